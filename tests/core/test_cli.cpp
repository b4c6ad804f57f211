/*
 * Runs the command-line front end through starte and checks status, standard output and standard
 * error for each case. It covers the version and binomial commands, the systems list as JSON, the
 * help text of every command, refused options, unknown commands, the JSON writer's number and
 * string rules, and the filter's output cap and option order. Refusals share one pattern: status
 * kFehlerEingabe, an empty standard output, and the message on standard error, with the usage text
 * for commands that print one.
 */
#include "cli_lauf.h"
#include "json.h"
#include "spieltag_bytes.h"

#include "common/binomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace remis::cli {
namespace {

TEST(Cli, VersionUndBinom) {
    EXPECT_EQ(starte({"--version"}).out, "Remisfuchs 5.7.3.0\n");
    // 45 choose 6 is 8,145,060.
    EXPECT_EQ(starte({"binom", "45", "6"}).out, "8145060\n");
    const struct {
        Argumente args;
        std::string meldung;
    } fehler[] = {
        {{"binom", "0", "6"}, "Sie müssen für \"n\" und \"k\" eine Zahl größer Null eingeben.\n"},
        {{"binom", "x", "6"}, "Sie müssen für \"n\" und \"k\" eine Zahl größer Null eingeben.\n"},
        {{"binom", "5", "6"}, "Die Zahl für \"n\" muss größer als die für \"k\" sein.\n"},
    };
    // Zero and non-numbers share one message, and n ≤ k has its own.
    for (const auto& f : fehler) {
        const Lauf l = starte(f.args);
        EXPECT_EQ(l.status, kFehlerEingabe);
        EXPECT_EQ(l.err, f.meldung);
        EXPECT_EQ(l.out, "");
    }
    // 99 choose 49 exceeds the 64-bit range, and the command refuses it with no output.
    const Lauf gross = starte({"binom", "99", "49"});
    EXPECT_EQ(gross.status, kFehlerEingabe);
    EXPECT_EQ(gross.out, "");
}

TEST(Cli, SystemeAlsJson) {
    const Lauf l = starte({"systeme", "--json"});
    ASSERT_EQ(l.status, 0);
    // rfind(…, 0) == 0 is a starts-with test: the list opens with position 0.
    EXPECT_EQ(l.out.rfind("[{\"pos\":0,\"RG\":3,\"WZ\":4,\"GA\":2,\"TR\":3,\"spielschein\":false,"
                          "\"zeile\":\"4 Wahlzahlen plus 3 BZ in 3 Reihen mit 2er Garantie\",",
                          0),
              0u);
    EXPECT_NE(l.out.find("{\"pos\":504,\"RG\":6,\"WZ\":13,\"GA\":6,\"TR\":1716,\"spielschein\":true,"),
              std::string::npos);
    // The escaped "\\r" shows that the stored description text holds a carriage return.
    EXPECT_NE(l.out.find("\\rEin klassisches Vollsystem."), std::string::npos);
}

// Every command and subcommand answers --help (and -h) with its usage line and its options on
// standard output, exit status 0, whatever else stands on the line.
TEST(Cli, HilfeJedesBefehls) {
    const struct {
        Argumente args;
        std::string aufruf;
        std::string option; // one option the help must list
    } faelle[] = {
        {{"--help"}, "Aufruf: remisfuchs-cli BEFEHL [OPTIONEN]\n", "--version"},
        {{"-h"}, "Aufruf: remisfuchs-cli BEFEHL [OPTIONEN]\n", "auswerten"},
        {{"binom", "--help"}, "Aufruf: remisfuchs-cli binom N K\n", "-h,--help"},
        {{"systeme", "--help"}, "Aufruf: remisfuchs-cli systeme --json\n", "--json"},
        {{"filter", "--help"}, "Aufruf: remisfuchs-cli filter EINGABE", "--kombi-datei"},
        {{"filter", "ein.txt", "--max", "99", "-h"}, "Aufruf: remisfuchs-cli filter EINGABE", "--nachbarn"},
        {{"bereiche", "--help"}, "Aufruf: remisfuchs-cli bereiche --pruefen", "--pruefen"},
        {{"system", "--help"}, "Aufruf: remisfuchs-cli system tabelle|reihen|test|pruefen", "pruefen"},
        {{"system", "reihen", "--help"}, "Aufruf: remisfuchs-cli system reihen POS", "--bank"},
        {{"system", "test", "0", "--help"}, "Aufruf: remisfuchs-cli system test POS", "--literal"},
        {{"system", "tabelle", "--help"}, "Aufruf: remisfuchs-cli system tabelle POS", "--json"},
        {{"system", "pruefen", "--help"}, "Aufruf: remisfuchs-cli system pruefen\n", "-h,--help"},
        {{"spieltag", "--help"}, "Aufruf: remisfuchs-cli spieltag DATEI.sp45", "--alle-zu"},
        {{"auswerten", "--help"}, "Aufruf: remisfuchs-cli auswerten SPIELPLAN.sp45", "--direkt"},
        {{"suche", "--help"}, "Aufruf: remisfuchs-cli suche SCHEIN.n45", "ZAHLEN"},
        {{"spielplan", "import", "--help"}, "Aufruf: remisfuchs-cli spielplan import TEXTDATEI", "--zelle"},
        {{"spielplan", "zeigen", "--help"}, "Aufruf: remisfuchs-cli spielplan zeigen DATEI.sp45", "--jetzt"},
    };
    for (const auto& f : faelle) {
        const Lauf l = starte(f.args);
        // The first and last argument label each failing case.
        const std::string zeile = f.args.front() + " " + f.args.back();
        EXPECT_EQ(l.status, 0) << zeile;
        EXPECT_EQ(l.err, "") << zeile;
        // The usage line is searched after a newline, so it must not be the first line of the
        // help.
        EXPECT_NE(l.out.find('\n' + f.aufruf), std::string::npos) << zeile << '\n' << l.out;
        EXPECT_NE(l.out.find(f.option), std::string::npos) << zeile << '\n' << l.out;
        EXPECT_NE(l.out.find("Diese Hilfe zeigen"), std::string::npos) << zeile;
        // No English "Usage" line may appear.
        EXPECT_EQ(l.out.find("Usage"), std::string::npos) << zeile;
    }
}

// A bad command line: status 2, a German message on standard error, nothing on standard output.
TEST(Cli, FalscheOptionen) {
    const std::string filterAufruf =
        "Aufruf: remisfuchs-cli filter EINGABE [--kombi \"7,8\"]... [--kombi-datei F.kbi] [--max N]\n"
        "        [--bereiche VON-BIS,...] [--bereich-min a,b,c,d,e --bereich-max a,b,c,d,e]\n"
        "        [--abstand a,b,c,d,e] [--nachbarn 1x2,2x2,...|alle] [--kongruenz 2..5] [--ziel N]\n"
        "        [--mischen [--saat N]] [-o AUSGABE.(n45|txt|csv|xlsx)] [--json]\n\n";
    const FehlerFall faelle[] = {
        {{"--bunt"}, "Unbekannte Option \"--bunt\".\n"},
        {{"filter", "ein.txt", "--bunt"}, "Unbekannte Option \"--bunt\".\n" + filterAufruf},
        {{"filter", "ein.txt", "-x"}, "Unbekannte Option \"-x\".\n" + filterAufruf},
        {{"filter", "ein.txt", "zwei.txt"}, "Überzähliges Argument \"zwei.txt\".\n" + filterAufruf},
        {{"filter", "ein.txt", "--max"}, "Zur Option --max fehlt der Wert.\n" + filterAufruf},
        {{"filter", "ein.txt", "--json=ja"}, "Die Option --json nimmt keinen Wert.\n" + filterAufruf},
        // A value that is no number once ended the program (found by the fuzzer).
        {{"filter", "ein.txt", "--mischen=au"}, "Die Option --mischen nimmt keinen Wert.\n" + filterAufruf},
        {{"spieltag", "tag.sp45", "--bunt"}, "Unbekannte Option \"--bunt\".\n"},
        {{"spieltag", "tag.sp45", "--tor"}, "Zur Option --tor fehlt der Wert.\n"},
        {{"auswerten", "tag.sp45", "k.n45", "--zu"}, "Zur Option --zu fehlt der Wert.\n"},
        {{"spieltag", "tag.sp45", "--zu", "46"},
         "Ungültiger Wert \"46\" für --zu. Erwartet: eine Spielnummer von 1 bis 45.\n"},
        {{"binom", "45", "6", "--bunt"}, std::string(kBinomKeineNull) + '\n'},
        {{"binom", "45", "6", "7"}, std::string(kBinomKeineNull) + '\n'},
        {{"systeme", "--json", "--bunt"}, "Aufruf: remisfuchs-cli systeme --json\n"},
        {{"bereiche", "--pruefen"},
         "Aufruf: remisfuchs-cli bereiche --pruefen VON-BIS,VON-BIS,...\n"
         "        remisfuchs-cli bereiche --statistik EINGABE [--bereiche VON-BIS,...] [--json]\n"},
        {{"suche", "k.n45", "7", "--bunt"}, "Aufruf: remisfuchs-cli suche SCHEIN.n45 \"ZAHLEN\"\n"},
        {{"system", "--bunt"},
         "Aufruf: remisfuchs-cli system tabelle|reihen|test|pruefen ... (siehe docs/cli.md)\n"},
        {{"system", "pruefen", "--bunt"}, "Aufruf: remisfuchs-cli system pruefen\n"},
        {{"system", "tabelle", "0", "--wahl", "1"}, "Aufruf: remisfuchs-cli system tabelle POS [--json]\n"},
    };
    erwarteFehler(faelle);
}

// An unknown command is refused with the overview of the commands.
TEST(Cli, UnbekannterBefehl) {
    // An empty argument list is refused like an unknown command.
    for (const Argumente& args : {Argumente{"rechnen"}, Argumente{}}) {
        const Lauf l = starte(args);
        EXPECT_EQ(l.status, kFehlerEingabe);
        EXPECT_EQ(l.out, "");
        EXPECT_NE(l.err.find("Aufruf: remisfuchs-cli BEFEHL [OPTIONEN]\n"), std::string::npos);
        EXPECT_NE(l.err.find("spieltag"), std::string::npos);
    }
    // The named command comes first in the message, ahead of the command overview.
    EXPECT_EQ(starte({"rechnen"}).err.rfind("Unbekannter Befehl \"rechnen\".\n", 0), 0u);
}

// Doubles print with 17 significant digits and no trailing zeros, as scripts have always read
// them; keys keep their order; strings keep UTF-8 and escape quotes and control characters.
TEST(CliJson, ZahlenUndTexte) {
    const struct {
        Json wert;
        std::string text;
    } faelle[] = {
        {Json(0.0), "0"},
        {Json(45367.0), "45367"},
        {Json(-3.0), "-3"},
        {Json(45367.645833333336), "45367.645833333336"},
        {Json(0.1), "0.10000000000000001"},
        {Json(std::numeric_limits<double>::quiet_NaN()), "null"},
        {Json(1e300), "1.0000000000000001e+300"},
        {Json(std::uint64_t{18446744073709551615u}), "18446744073709551615"},
        {Json{{"z", 1}, {"a", Json::array({0.5, nullptr, true})}}, "{\"z\":1,\"a\":[0.5,null,true]}"},
        {Json("Gäste \"A\"\r\n\t\x01"), "\"Gäste \\\"A\\\"\\r\\n\\t\\u0001\""},
        {Json("k\xff.n45"), "\"k\xef\xbf\xbd.n45\""},
    };
    for (const auto& f : faelle) {
        std::ostringstream out;
        ausgeben(out, f.wert);
        EXPECT_EQ(out.str(), f.text + '\n');
    }
}

// More survivors than the output holds: the first 300,000 rows, a note on standard error and
// exit status 3; the JSON still gives the full count.
TEST(CliFilter, AusgabeGekapptMitStatus3) {
    testbytes::TempOrdner ordner("cli_kappe");
    std::string reihen;
    // Each row "1,2,3,4,5,6\r\n" is 13 bytes, and 300,001 rows are one more than the cap.
    for (int i = 0; i < 300001; ++i) reihen += "1,2,3,4,5,6\r\n";
    testbytes::schreiben(ordner / "viele.txt", reihen);
    const Lauf l = starte({"filter", (ordner / "viele.txt").string(), "--json"});
    // The input count and survivor count stay 300001, while only the rows printed are capped.
    EXPECT_EQ(l.status, kAusgabeGekappt);
    EXPECT_EQ(l.err,
              "Es können maximal 300.000 Reihen angezeigt werden; ausgegeben sind die ersten 300.000 von "
              "300.001 Reihen.\n");
    EXPECT_EQ(l.out.rfind("{\"eingabe\":300001,", 0), 0u);
    EXPECT_NE(l.out.find("\"ueberlebende\":300001,"), std::string::npos);
    std::size_t zeilen = 0;
    // Counts the printed rows by stepping from each match one past its start.
    for (std::size_t p = l.out.find("[1,2,3,4,5,6]"); p != std::string::npos;
         p = l.out.find("[1,2,3,4,5,6]", p + 1))
        ++zeilen;
    EXPECT_EQ(zeilen, 300000u);

    // One row fewer: all of them, status 0.
    reihen.resize(reihen.size() - 13);
    testbytes::schreiben(ordner / "genug.txt", reihen);
    const Lauf genug = starte({"filter", (ordner / "genug.txt").string()});
    EXPECT_EQ(genug.status, 0);
    EXPECT_EQ(genug.err, "");
    EXPECT_NE(genug.out.find("Übrig: 300000 Reihen\n"), std::string::npos);
}

// Options act in command-line order: a repeated maximum counts as the last one given.
TEST(CliFilter, OptionenInReihenfolge) {
    testbytes::TempOrdner ordner("cli_reihenfolge");
    const std::string ein = (ordner / "ein.txt").string();
    testbytes::schreiben(ein, "1,2,3,4,5,6\r\n10,11,12,13,14,15\r\n30,31,32,33,34,35\r\n");
    // The last --max wins: 5 leaves one of the three rows and 40 leaves all three.
    EXPECT_NE(starte({"filter", ein, "--max", "40", "--max", "5"}).out.find("Übrig: 1 Reihen"),
              std::string::npos);
    EXPECT_NE(starte({"filter", ein, "--max", "5", "--max", "40"}).out.find("Übrig: 3 Reihen"),
              std::string::npos);
}

} // namespace
} // namespace remis::cli

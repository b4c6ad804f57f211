// The command eingabe normal|system.
#include "spieltag_bytes.h"

#include "cli_lauf.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace remis::cli {
namespace {

using namespace testbytes;
using nlohmann::json;

// Appends two typed rows to a five-row file in one run and checks the JSON report and the written
// file.
TEST(CliEingabe, NormalUebertragen) {
    TempOrdner ordner("eingabe_normal");
    const std::string fuenf = (ordner / "fuenf.n45").string();
    // Five identical rows {1..6} are written in n45 form.
    schreiben(fuenf, n45(std::vector<std::vector<int>>(5, {1, 2, 3, 4, 5, 6})));
    const std::string neu = (ordner / "neu.n45").string();

    // Tabs become commas; two rows appended to five give rows 6 and 7.
    Lauf l = starte({"eingabe", "normal", "4\t9\t13\t20\t31\t44\n1,7,8,9,10,11", "--anhaengen", fuenf,
                     "--statistik", "-o", neu, "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    const json j = json::parse(l.out);
    // Besides tabs becoming commas, the line break in the typed text is written back as CRLF.
    EXPECT_EQ(j["text"], "4,9,13,20,31,44\r\n1,7,8,9,10,11");
    // The count covers the rows from the file as well as the typed ones.
    EXPECT_EQ(j["anzahl"], 7);
    EXPECT_EQ(j["reihen"][5], json({4, 9, 13, 20, 31, 44}));
    EXPECT_EQ(j["reihen"][6], json({1, 7, 8, 9, 10, 11}));
    // The statistic is indexed by number minus one. Number 1 appears in the five file rows and in
    // the second typed row: 5 + 1 = 6.
    EXPECT_EQ(j["statistik"][0], 6);
    EXPECT_EQ(j["statistik"][43], 1); // 44
    EXPECT_EQ(j["statistik"][44], 0); // 45
    EXPECT_EQ(j["statistik"][11], 0);
    // 7 rows × 6 numbers = 42 bytes, one byte per number and nothing else.
    EXPECT_EQ(std::filesystem::file_size(neu), 42u);

    // Without --anhaengen the text alone makes the table.
    l = starte({"eingabe", "normal", "1 2 3 4 5 6", "--leerzeichen", "ja", "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    // With --leerzeichen ja the spaces count as separators; the same text without it is refused in
    // NormalVerweigert.
    EXPECT_EQ(json::parse(l.out)["reihen"], json({{1, 2, 3, 4, 5, 6}}));
    // Without --statistik the statistic key is null.
    EXPECT_EQ(json::parse(l.out)["statistik"], nullptr);
}

TEST(CliEingabe, NormalVerweigert) {
    TempOrdner ordner("eingabe_normal_fehler");
    const std::string ziel = (ordner / "x.n45").string();
    // The cases: a 0 in row 1, a repeated 5 in row 2, spaces without --leerzeichen, an empty text,
    // and a missing file to append to.
    const struct {
        Argumente args;
        const char* anfang;
    } faelle[] = {
        {{"eingabe", "normal", "1,2,3,4,5,0", "-o", ziel}, "In Zeile 1"},
        {{"eingabe", "normal", "1,2,3,4,5,6\n1,2,3,4,5,5", "-o", ziel}, "In Zeile 2"},
        {{"eingabe", "normal", "1 2 3 4 5 6", "-o", ziel}, "Dienen die Leerzeichen der Trennung der Zahlen?"},
        {{"eingabe", "normal", "", "-o", ziel}, "Das Textfeld ist leer."},
        {{"eingabe", "normal", "1,2,3,4,5,6", "--anhaengen", (ordner / "fehlt.n45").string(), "-o", ziel},
         "Die Datei"},
    };
    for (const auto& f : faelle) {
        const Lauf l = starte(f.args);
        // f.args[2] is the typed text, printed to identify the failing case.
        EXPECT_EQ(l.status, kFehlerEingabe) << f.args[2];
        // rfind from position 0 can only match at 0, so this is a starts-with check.
        EXPECT_EQ(l.err.rfind(f.anfang, 0), 0u) << l.err;
        EXPECT_EQ(l.out, "");
    }
    // All cases share one target, and none of them may create it.
    EXPECT_FALSE(std::filesystem::exists(ziel));
}

TEST(CliEingabe, SystemKlicksTastenSpeichern) {
    TempOrdner ordner("eingabe_system");
    const std::string datei = (ordner / "s.s45").string();
    // Field 1 by clicks (system 8 "9/12" and ten numbers: nine crossed), field 2 typed, field 4 typed;
    // a number click without a system gives its message.
    Argumente a = {"eingabe", "system", "--klick", "3:10,10", "--klick", "1:30,239"};
    for (int n = 1; n <= 10; ++n) {
        // Nine columns 22 apart and rows 24 apart: number 1 is clicked at (4,3), 9 at (180,3) and
        // 10 at (4,27).
        const int r = (n - 1) / 9, c = (n - 1) % 9;
        a.push_back("--klick");
        a.push_back("1:" + std::to_string(4 + 22 * c) + "," + std::to_string(3 + 24 * r));
    }
    // Each typed entry ends with a separator; the refused case "1:007,1" shows that a last number
    // without one is treated as unfinished.
    for (const char* t : {"--taste", "2:007,1,2,3,4,5,6,7,", "--taste", "4:9/12 10 11 12 13 14 15 16 17 18 "})
        a.push_back(t);
    a.insert(a.end(), {"-o", datei, "--json"});
    Lauf l = starte(a);
    ASSERT_EQ(l.status, 0) << l.err;
    const json j = json::parse(l.out);
    EXPECT_EQ(j["meldungen"], json({"Bitte wählen Sie zuächst das System aus."}));
    // Field 3 had only the refused click and no system, so it is left out of the save.
    EXPECT_EQ(j["frage"], "Es werden die Felder 1, 2 und 4 gespeichert.\n\nIst das korrekt?");
    const json& f1 = j["felder"][0];
    EXPECT_EQ(f1["name"], "9/12");
    // Ten numbers were clicked, but the field holds 9.
    EXPECT_EQ(f1["anzahl"], 9);
    EXPECT_EQ(f1["farbe"], "#00FF00");
    EXPECT_EQ(f1["kreuze"][0], json({{"name", "SysKreuz8"}, {"links", 29}, {"oben", 235}}));
    // The typed field 4 keeps the colour "normal", while clicked field 1 shows #00FF00.
    EXPECT_EQ(j["felder"][2]["farbe"], "normal");
    // Three saved fields at 46 bytes each.
    EXPECT_EQ(std::filesystem::file_size(datei), 3u * 46u);

    // Reloaded: fields 1, 2, 3; field 2 switched to 12/22 keeps its numbers and turns light red.
    l = starte({"eingabe", "system", "--laden", datei, "--klick", "2:50,239", "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    const json r = json::parse(l.out);
    // The saved field 4 comes back as the third field.
    EXPECT_EQ(r["felder"][2]["name"], "9/12");
    EXPECT_EQ(r["felder"][2]["zahlen"], json({10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(r["felder"][1]["name"], "12/22");
    EXPECT_EQ(r["felder"][1]["farbe"], "#FF8080");
    // The fourth field is now empty, with system 0.
    EXPECT_EQ(r["felder"][3]["system"], 0);

    // Clearing a field after its system was removed takes every cross.
    l = starte({"eingabe", "system", "--laden", datei, "--klick", "1:30,239", "--leeren", "1", "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    // The second click on the system cross removes the system, and clearing then leaves no crosses
    // at all.
    EXPECT_EQ(json::parse(l.out)["felder"][0]["kreuze"], json::array());
}

TEST(CliEingabe, SystemVerweigert) {
    TempOrdner ordner("eingabe_system_fehler");
    const std::string ziel = (ordner / "x.s45").string();
    const std::string kaputt = (ordner / "kaputt.s45").string();
    // A file with a single field built by the helper; loading it must give an error naming field 1
    // and the file.
    schreiben(kaputt, s45Feld(20, {1}));
    // The cases: a click giving no complete field, field number 7, the typed system "9/13", a
    // number left unfinished after 007, the broken file, and --leeren 0.
    const struct {
        Argumente args;
        const char* anfang;
    } faelle[] = {
        {{"eingabe", "system", "--klick", "1:30,120", "-o", ziel}, "Kein Feld enthält vollständige Angaben."},
        {{"eingabe", "system", "--klick", "7:30,150", "-o", ziel},
         "Ungültiger Wert \"7:30,150\" für --klick."},
        {{"eingabe", "system", "--taste", "1:9/13,", "-o", ziel}, "Die Eingabe \"9/13\" in Feld 1"},
        {{"eingabe", "system", "--taste", "1:007,1", "-o", ziel},
         "Die Eingabe \"1\" in Feld 1 ist nicht abgeschlossen"},
        {{"eingabe", "system", "--laden", kaputt, "-o", ziel}, "Feld 1 der Datei kaputt.s45"},
        {{"eingabe", "system", "--leeren", "0"}, "Ungültiger Wert \"0\" für --leeren."},
    };
    for (const auto& f : faelle) {
        const Lauf l = starte(f.args);
        // f.args[3] is the value after the first option, which tells the cases apart.
        EXPECT_EQ(l.status, kFehlerEingabe) << f.args[3];
        EXPECT_EQ(l.err.rfind(f.anfang, 0), 0u) << l.err;
        EXPECT_EQ(l.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(ziel));
}

} // namespace
} // namespace remis::cli

// The command baukasten.
#include "spieltag_bytes.h"

#include "cli_lauf.h"
#include "matchday/spielplan.h"
#include "pools/baukasten.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace remis::cli {
namespace {

using namespace testbytes;
using nlohmann::json;

// Writes a plan in which match 3's tendency fails the digit check and matches 4 to 45 read "5 - 3
// - 2". The write returns a value that tests false on success.
std::string planDatei(const TempOrdner& ordner) {
    Spielplan plan;
    plan.Heim[1] = "FC Nordstadt";
    plan.Gast[1] = "SV Südhafen";
    plan.Tendenz[1] = "4 - 2 - 4";
    plan.Tendenz[2] = "6 - 4 - 0";
    plan.Tendenz[3] = "4 - x - 2";
    for (int n = 4; n <= kSpiele; ++n) plan.Tendenz[static_cast<std::size_t>(n)] = "5 - 3 - 2";
    const std::string pfad = (ordner / "tag.sp45").string();
    EXPECT_FALSE(spielplanSchreiben(pfad, plan));
    return pfad;
}

// Options act in command-line order. Bank 4 comes before the rules so they skip it. Fav 2 is
// replaced by the later Bank 2. Matches 5 to 45 (3 zeros, 5 ≠ 2) take no decision.
TEST(CliBaukasten, SchritteInReihenfolge) {
    TempOrdner ordner("cli_baukasten");
    const std::string plan = planDatei(ordner);
    const std::string sptd = (ordner / "meine.sptd").string();
    // "0 kleiner 3" excludes 1 and 3 (3 keeps 0-0-0); "1 gleich 2" moves 1 to the favourites.
    Lauf l = starte({"baukasten", plan, "--bank", "4", "--regel", "out1", "--regel", "fav1", "--fav", "2",
                     "--bank", "2", "-o", sptd, "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    // The unreadable tendency goes to standard error while the run still succeeds with status 0.
    EXPECT_EQ(l.err,
              "Die Tendenz von Spiel 3 ist nicht lesbar: An einer der drei Stellen steht keine Ziffer.\n\n"
              "Dieses Spiel behält seine bisherigen Tendenzen, alle anderen Spiele sind eingelesen.\n");
    const json j = json::parse(l.out);
    EXPECT_EQ(j["spiele"][0],
              json::parse(R"({"nr":1,"heim":"FC Nordstadt","gast":"SV Südhafen","tipps":[4,2,4],
                                             "entscheidung":"fav","herkunft":"fav1"})"));
    EXPECT_EQ(j["spiele"][1]["entscheidung"], "bank"); // the Fav click was replaced by the Bank click
    EXPECT_EQ(j["spiele"][1]["herkunft"], "manuell");
    EXPECT_EQ(j["spiele"][2]["herkunft"], "fav1"); // 0 = 0 after "0 kleiner 3"
    EXPECT_EQ(j["spiele"][4]["entscheidung"], nullptr);
    // Banks 2 and 4, favourites 1 and 3 by rule 1, and no exclusions, because both rule exclusions
    // were taken over by rule 1.
    EXPECT_EQ(j["zaehler"],
              json::parse(R"({"PBZEin":2,"PFav1":2,"PFav2":0,"PFav":2,"POut1":0,"POut2":0,"POut":0})"));
    EXPECT_EQ(j["system"]["bank"], json({2, 4}));
    EXPECT_EQ(j["system"]["ausgeschlossen"], json::array());
    // 43 = 45 − 2 banks, and no exclusions are left.
    EXPECT_EQ(j["system"]["wahl"].size(), 43u);

    // The written file, read back: every decision manual; a later rule undo finds nothing.
    l = starte({"baukasten", "--einschaetzungen", sptd, "--loeschen", "fav1", "--out", "5", "--bank", "6",
                "--bank", "7", "--bank", "8", "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    const json k = json::parse(l.out);
    EXPECT_EQ(k["spiele"][0]["herkunft"], "manuell");
    EXPECT_EQ(k["spiele"][0]["tipps"], json({4, 2, 4}));
    EXPECT_EQ(k["spiele"][0]["heim"], "");
    EXPECT_EQ(k["zaehler"]["PFav"], 2);
    // With five banks the system part holds only the message text, no sets.
    EXPECT_EQ(k["system"],
              json::parse(R"({"meldung":"Für 5 Bankzahlen stehen keine Systeme zur Verfügung.\n\n)"
                          R"(Bitte reduzieren Sie die Anzahl der Bankzahlen auf maximal drei."})"));

    // Text form: one line per match, the counters.
    l = starte({"baukasten", plan, "--loeschen", "alle"});
    ASSERT_EQ(l.status, 0);
    EXPECT_EQ(l.out.substr(0, l.out.find('\n')), "1\tFC Nordstadt : SV Südhafen\t4 - 2 - 4\t-\t-");
    EXPECT_NE(
        l.out.find("Bank 0, Favoriten 0 (Regel 1: 0, Regel 2: 0), Ausschlüsse 0 (Regel 1: 0, Regel 2: 0)\n"),
        std::string::npos);
}

// Each refused run leaves standard output empty. starts_with is used because a usage text may
// follow the message.
TEST(CliBaukasten, Verweigert) {
    TempOrdner ordner("cli_baukasten_fehler");
    const std::string kurz = (ordner / "kurz.sptd").string();
    schreiben(kurz, std::string(269, '\0'));
    const std::string ziel = (ordner / "x.sptd").string();
    const FehlerFall faelle[] = {
        {{"baukasten", "--bank", "46", "-o", ziel},
         "Ungültiger Wert \"46\" für --bank. Erwartet: eine Spielnummer von 1 bis 45.\n"},
        {{"baukasten", "--regel", "fav3", "-o", ziel},
         "Ungültiger Wert \"fav3\" für --regel. Erwartet: fav1, fav2, out1 oder out2.\n"},
        {{"baukasten", "--loeschen", "x", "-o", ziel},
         "Ungültiger Wert \"x\" für --loeschen. Erwartet: fav1, fav2, out1, out2, fav, out, bank oder "
         "alle.\n"},
        {{"baukasten", "--einschaetzungen", kurz, "-o", ziel},
         "Die Datei kurz.sptd enthält keine vollständigen Einschätzungen: Sie hat 269 Bytes, nötig sind 270 "
         "(45 Spiele).\n\nIch breche ab.\n"},
    };
    for (const auto& f : faelle) {
        const Lauf l = starte(f.args);
        EXPECT_EQ(l.status, kFehlerEingabe) << f.args[2];
        EXPECT_TRUE(l.err.starts_with(f.meldung)) << l.err;
        EXPECT_EQ(l.out, "");
    }
    const Lauf fehlt = starte({"baukasten", (ordner / "fehlt.sp45").string(), "-o", ziel});
    EXPECT_EQ(fehlt.status, kFehlerEingabe);
    EXPECT_FALSE(fehlt.err.empty());
    // A failed run leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(ziel));
}

} // namespace
} // namespace remis::cli

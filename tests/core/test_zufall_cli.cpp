/*
 * Runs the "zufall" command through starte and checks the exit status, stdout and stderr that come
 * back. With --json, stdout is parsed and each row is checked against the bank, exclusion and
 * distribution options. With -o, the rows go to a CSV file and stdout carries only a summary.
 * Invalid options must produce an exact German message on stderr.
 */
#include "cli_lauf.h"
#include "json.h"

#include "common/dateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace remis::cli {
namespace {

TEST(ZufallCli, JsonMitSaatWiederholbar) {
    // Bank 1 and exclusion 40-45 leave rows of the form 1 plus five numbers from 2 to 39. The
    // fixed seed makes both runs below draw the same rows.
    const Argumente args = {"zufall", "--anzahl",    "30",    "--bank",          "1", "--ausschluss",
                            "40-45",  "--favoriten", "2,3",   "--top-favoriten", "4", "--kontrolle",
                            "--saat", "17",          "--json"};
    const Lauf l = starte(args);
    ASSERT_EQ(l.status, 0) << l.err;
    EXPECT_EQ(starte(args).out, l.out); // same seed, same rows
    const Json j = Json::parse(l.out);
    EXPECT_EQ(j["anzahl"], 30);
    // With --kontrolle the generator may need several attempts, so only a lower bound is checked.
    EXPECT_GE(j["versuche"].get<int>(), 1);
    EXPECT_EQ(j["kappe"], 9); // 12 * 30 / 38 = 9.47
    const std::string k = j["kontrolle"].get<std::string>();
    EXPECT_TRUE(k == "kontrolliert" || k == "unkontrolliert");
    // stderr stays empty exactly when the control succeeded; the give-up message of the next test
    // goes there.
    EXPECT_EQ(l.err.empty(), k == "kontrolliert");
    ASSERT_EQ(j["reihen"].size(), 30u);
    // The distribution has 46 slots so that a drawn number indexes it directly; slot 0 is never
    // counted and stays zero.
    ASSERT_EQ(j["verteilung"].size(), 46u);
    std::set<std::vector<int>> verschieden;
    std::vector<int> zaehler(46);
    for (const auto& r : j["reihen"]) {
        const auto v = r.get<std::vector<int>>();
        ASSERT_EQ(v.size(), 6u);
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        // The bank number 1 is in every row and, being the smallest, sorts first.
        EXPECT_EQ(v.front(), 1);
        // The exclusion 40-45 keeps every drawn number below 40.
        EXPECT_LT(v.back(), 40);
        verschieden.insert(v);
        for (int n : v) ++zaehler[static_cast<std::size_t>(n)];
    }
    // The set collapses equal rows, so 30 entries mean all 30 rows differ.
    EXPECT_EQ(verschieden.size(), 30u);
    // Each slot must equal how often that number occurs across all rows.
    EXPECT_EQ(j["verteilung"].get<std::vector<int>>(), zaehler);

    // Without the control: no cap, no control state.
    const Json ohne = Json::parse(starte({"zufall", "--anzahl", "5", "--saat", "1", "--json"}).out);
    EXPECT_TRUE(ohne["kappe"].is_null());
    EXPECT_TRUE(ohne["kontrolle"].is_null());
    // Without the control, a single attempt is reported.
    EXPECT_EQ(ohne["versuche"], 1);
}

TEST(ZufallCli, UnkontrolliertMeldetAufStderr) {
    const Lauf l = starte({"zufall", "--anzahl", "24", "--bank", "1-5", "--favoriten", "6", "--kontrolle",
                           "--saat", "3", "--json"});
    // Giving up is not an error: the status is 0 and the JSON is still printed.
    ASSERT_EQ(l.status, 0);
    EXPECT_EQ(Json::parse(l.out)["kontrolle"], "unkontrolliert");
    // The attempt count is 100001, while the message below speaks of 100.000 runs.
    EXPECT_EQ(Json::parse(l.out)["versuche"], 100001);
    EXPECT_EQ(l.err, "Nach 100.000 Durchläufen gebe ich auf. Die Anzahl der Tippreihen ist zu gering, um die "
                     "Favoriten-Privilegien zufällig und zugleich verlässlich umzusetzen.\n\nSie können aber "
                     "gerne noch einmal starten, ich probiere es dann erneut.\n");
}

TEST(ZufallCli, DateiUndText) {
    const auto ordner = std::filesystem::temp_directory_path() / "remis_zufall_cli";
    std::filesystem::create_directories(ordner);
    const auto csv = (ordner / "z.csv").string();
    const Lauf l = starte(
        {"zufall", "--anzahl", "3", "--bank", "1-5", "--ausschluss", "14-45", "--saat", "2", "-o", csv});
    ASSERT_EQ(l.status, 0) << l.err;
    // With -o, stdout gets only the summary, here with the singular "Versuch".
    EXPECT_EQ(l.out, "3 Zufallsreihen, 1 Versuch\n");
    const auto inhalt = dateiLesen(csv);
    ASSERT_TRUE(inhalt);
    // One line per row, so three rows give three newlines.
    EXPECT_EQ(std::count(inhalt->begin(), inhalt->end(), '\n'), 3);
    // rfind at position 0 is a prefix test: the first row must begin with the five bank numbers 1
    // to 5.
    EXPECT_EQ(inhalt->rfind("1;2;3;4;5;", 0), 0u);
    std::filesystem::remove_all(ordner);
}

TEST(ZufallCli, FehlerhafteEingaben) {
    // Each case pairs an argument list with the exact stderr text that erwarteFehler compares it
    // against.
    const FehlerFall faelle[] = {
        {{"zufall", "--anzahl", "0"},
         "Bitte geben Sie eine Anzahl größer Null ein.\n\nIch breche erst einmal ab.\n"},
        {{"zufall", "--anzahl", "10000"},
         "Die Anzahl der Tippreihen ist eine ganze Zahl mit höchstens vier Ziffern.\n"},
        {{"zufall", "--anzahl", "5", "--bank", "1-6"},
         "Mehr als fünf Bankzahlen lässt dem Zufall keinen Raum.\n"},
        {{"zufall", "--anzahl", "5", "--bank", "1-5", "--ausschluss", "6-38"},
         "Noch ein Spielausschluss mehr und der Zufall hat gar keine Chance mehr.\n\nIch breche ab.\n"},
        {{"zufall", "--anzahl", "5", "--bank", "3", "--favoriten", "3"}, "Die 3 ist schon Bankzahl.\n"},
        {{"zufall", "--anzahl", "5", "--favoriten", "3,3"}, "Die 3 steht zweimal in einer Liste.\n"},
        {{"zufall", "--anzahl", "11", "--bank", "1-5", "--ausschluss", "16-45"},
         "Ihre \"Manipulationen\" lassen dem Zufall keine Chance, 11 Tippreihen zu bilden.\n\nich muss "
         "abbrechen.\n"},
        {{"zufall", "--anzahl", "5", "-o", "x.pdf"},
         "Die Ausgabe muss eine .n45-, .txt-, .csv- oder .xlsx-Datei sein.\n"},
    };
    erwarteFehler(faelle);
    // A bank of "0" is rejected with a longer message, so only a fragment of it is checked,
    // together with the input-error status.
    const Lauf liste = starte({"zufall", "--anzahl", "5", "--bank", "0"});
    EXPECT_EQ(liste.status, kFehlerEingabe);
    EXPECT_NE(liste.err.find("keine Liste von Spielnummern"), std::string::npos) << liste.err;
}

} // namespace
} // namespace remis::cli

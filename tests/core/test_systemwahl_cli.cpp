/*
 * Runs the "systemwahl" command, whose options set the same filter state as the system-choice
 * window, and checks its JSON and text output. The checks cover the listed positions, the count
 * text, the row-count label and its info flag, and how option order changes the result. Later
 * options act on the state left by earlier ones, as slider moves do in the window. Bad values and
 * conflicting options must fail with an input error.
 */
#include "cli_lauf.h"

#include <nlohmann/json.hpp>

namespace remis::cli {
namespace {

// Puts the command name first and --json last, requires success with empty stderr, then parses
// stdout.
nlohmann::json jsonLauf(Argumente args) {
    args.insert(args.begin(), "systemwahl");
    args.push_back("--json");
    const Lauf l = starte(args);
    EXPECT_EQ(l.status, 0) << l.err;
    EXPECT_EQ(l.err, "");
    return nlohmann::json::parse(l.out);
}

std::vector<int> positionen(const nlohmann::json& j) {
    std::vector<int> p;
    for (const auto& z : j["liste"]) p.push_back(z["pos"].get<int>());
    return p;
}

TEST(SystemwahlCli, Pool10UndNurSchein) {
    // The same pool-10 list as the window filter gives: bank counts 0 to 3 in turn.
    const auto j = jsonLauf({"--bank", "egal", "--garantie", "egal", "--reihen", "egal", "--pool", "10"});
    EXPECT_EQ(positionen(j), (std::vector<int>{255, 279, 299, 311, 355, 356, 357, 501, 53, 71, 116, 141, 493,
                                               38, 223, 482, 3, 463}));
    EXPECT_EQ(j["LSysAnz"], "18 Systeme gefunden");
    EXPECT_EQ(j["liste"][5]["zeile"], "* 10 Wahlzahlen ohne BZ in 30 Reihen mit 4er Garantie");
    EXPECT_EQ(j["LSlider4"], "X");
    EXPECT_EQ(j["BInfo4"], false);

    // The same options in another order, plus --nur-schein, leave only 356 and 501.
    const auto schein = jsonLauf(
        {"--pool", "10", "--bank", "egal", "--garantie", "egal", "--reihen", "egal", "--nur-schein"});
    EXPECT_EQ(positionen(schein), (std::vector<int>{356, 501}));
}

TEST(SystemwahlCli, ReihenfolgeDerOptionen) {
    // Full guarantee on pool 10: the row count is fixed, the full system alone is listed.
    auto j = jsonLauf({"--pool", "10", "--garantie", "6"});
    EXPECT_EQ(positionen(j), (std::vector<int>{501}));
    EXPECT_EQ(j["BInfo4"], true);
    EXPECT_EQ(j["LSlider4"], "210");
    EXPECT_EQ(j["LSysAnz"], "Ein System gefunden");

    // Bank numbers after the guarantee pull it down to 6 − 3; before it, they cap its value.
    j = jsonLauf({"--garantie", "5", "--garantie-mindestens", "--bank", "3"});
    EXPECT_EQ(j["garantie"], 3);
    EXPECT_EQ(j["garantieArt"], "mindestens");
    EXPECT_EQ(j["BInfo4"], true);
    EXPECT_EQ(j["LSlider4"], "120");
    // Given first, with --bank-maximal, the bank count caps the guarantee at 3 without fixing the
    // row count.
    j = jsonLauf({"--bank", "3", "--bank-maximal", "--garantie", "5"});
    EXPECT_EQ(j["garantie"], 3);
    EXPECT_EQ(j["BInfo4"], false);

    // Banks "egal" with guarantee 5: the run lowers it to 3 "genau", as the window does.
    j = jsonLauf({"--bank", "egal", "--garantie", "5", "--garantie-mindestens", "--pool", "egal"});
    EXPECT_EQ(j["garantie"], 3);
    EXPECT_EQ(j["garantieArt"], "genau");
    for (const auto& z : j["liste"])
        EXPECT_NE(z["zeile"].get<std::string>().find("mit 3er Garantie"), std::string::npos);

    // A later value unticks the "egal" of an earlier option.
    j = jsonLauf({"--reihen", "egal", "--reihen", "100"});
    EXPECT_EQ(j["LSlider4"], "100");
}

TEST(SystemwahlCli, Textausgabe) {
    const Lauf l = starte({"systemwahl", "--pool", "10", "--garantie", "6"});
    EXPECT_EQ(l.status, 0);
    // Text output is position, tab, row text, one line per system, followed by the count line.
    EXPECT_EQ(l.out, "501\t* 10 Wahlzahlen ohne BZ in 210 Reihen mit 6er Garantie\nEin System gefunden\n");
}

TEST(SystemwahlCli, Fehler) {
    // The failing cases are a non-numeric pool, an empty bank value, "3x" as guarantee, a row
    // count against a fixed full-guarantee count, and an unknown option.
    for (const Argumente& a :
         {Argumente{"systemwahl", "--pool", "zehn"}, Argumente{"systemwahl", "--bank", ""},
          Argumente{"systemwahl", "--garantie", "3x"},
          Argumente{"systemwahl", "--pool", "10", "--garantie", "6", "--reihen", "20"},
          Argumente{"systemwahl", "--unbekannt"}}) {
        const Lauf l = starte(a);
        EXPECT_EQ(l.status, kFehlerEingabe) << a.back();
        EXPECT_EQ(l.out, "");
        EXPECT_NE(l.err, "");
    }
    const Lauf l = starte({"systemwahl", "--pool", "zehn"});
    EXPECT_NE(l.err.find("Ungültiger Wert \"zehn\" für --pool."), std::string::npos) << l.err;
}

} // namespace
} // namespace remis::cli

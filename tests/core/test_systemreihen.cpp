/*
 * Checks the built-in system tables against the catalogue and the table checker. Each table is a
 * flat list of TR rows with RG positions each, and an empty text from systemtabellePruefen means
 * no fault was found. Fixed tables pin the delivered rows, and the deviation list must only add
 * rows. Broken tables must produce the checker's exact messages. The "system tabelle" and "system
 * pruefen" commands are checked through captured output streams.
 */
#include "systems/katalog.h"
#include "systems/scheinsysteme.h"
#include "systems/systemreihen.h"

#include "befehle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace remis {
namespace {

// Every built-in table: the catalogue's shape and, for GA > 0, the guarantee proven by the
// exhaustive check.
class AlleTabellen : public ::testing::TestWithParam<int> {};

TEST_P(AlleTabellen, FormUndGarantie) {
    const int pos = GetParam();
    const Systemkatalog katalog;
    const TSysteme& s = katalog[pos];
    // The rows come back flat, so the size check below multiplies rows by row length: position 0
    // has TR 3 and RG 3, giving 9 entries.
    const auto reihen = Systemreihen(pos);
    ASSERT_EQ(systemreihenAnzahl(pos), s.TR);
    ASSERT_EQ(reihen.size(), static_cast<std::size_t>(s.TR) * s.RG);
    EXPECT_EQ(systemtabellePruefen(s, reihen).text, "");
}

// Range excludes its upper end, so positions 0 through kEingebauteSysteme − 1 each get one run.
INSTANTIATE_TEST_SUITE_P(Systemreihen, AlleTabellen, ::testing::Range(0, kEingebauteSysteme));

TEST(Systemreihen, GedruckteTabellenUnveraendert) {
    for (int pos : {347, 349, 350, 351, 353, 354, 356}) {
        const auto gedruckt = ScheinSystemTabelle(pos);
        const auto geliefert = Systemreihen(pos);
        // The four-iterator std::equal also fails on a length mismatch, so a missing or extra row
        // is caught and not just a differing entry.
        EXPECT_TRUE(std::equal(gedruckt.begin(), gedruckt.end(), geliefert.begin(), geliefert.end())) << pos;
    }
    const struct {
        int pos;
        std::vector<std::uint8_t> reihen;
    } faelle[] = {
        {0, {1, 2, 3, 1, 2, 4, 1, 3, 4}},
        {1, {1, 2, 3, 1, 4, 5, 2, 3, 4, 2, 3, 5}},
        {220, {1, 2, 3, 4, 1, 2, 3, 5, 1, 2, 4, 5}},
        {252, {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 7, 1, 2, 3, 4, 6, 7}},
    };
    for (const auto& f : faelle) {
        const auto geliefert = Systemreihen(f.pos);
        EXPECT_TRUE(std::equal(f.reihen.begin(), f.reihen.end(), geliefert.begin(), geliefert.end()))
            << f.pos;
    }
    // The expected 3 matches the second entry of the third row {1, 3, 4} of table 0.
    EXPECT_EQ(systemreihenWert(0, 3, 2), 3);
    EXPECT_EQ(systemreihenWert(353, 132, 6), 12);
    // Positions outside the built-in range, above or negative, give an empty table and not an
    // error.
    EXPECT_TRUE(Systemreihen(421).empty());
    EXPECT_TRUE(Systemreihen(-1).empty());
}

// A deviation only ever adds rows, and the catalogue reports the shipped count. Position 31
// (RG 3, WZ 35, GA 2) cannot have the stated 196 rows: the Schönheim bound is 199.
TEST(Systemreihen, AbweichungenImKatalog) {
    const Systemkatalog k;
    bool pos31 = false;
    for (const auto& a : systemreihenAbweichungen()) {
        EXPECT_GT(a.geliefert, a.angegeben) << a.position;
        EXPECT_EQ(k[a.position].TR, a.geliefert) << a.position;
        // pos31 stays false unless position 31 is listed with the stated 196 and at least 199
        // shipped rows, so a missing entry also fails.
        if (a.position == 31) pos31 = a.angegeben == 196 && a.geliefert >= 199;
    }
    EXPECT_TRUE(pos31);
}

TEST(Systemreihen, PruefungFindetFehler) {
    // Read against the messages below: 3 positions per row out of 1..5, a 2-guarantee, 4 rows.
    const TSysteme s{3, 5, 2, 4};
    const struct {
        std::vector<std::uint8_t> reihen;
        std::string befund;
    } faelle[] = {
        {{1, 2, 3, 1, 4, 5, 2, 3, 4, 2, 3, 5}, ""},
        {{1, 2, 3, 1, 4, 5, 2, 3, 4, 1, 2, 5}, "Die 2er-Teilmenge {3, 5} liegt in keiner Reihe."},
        {{1, 2, 3, 1, 4, 5, 2, 3, 4, 3, 2, 1}, "Reihe 4 wiederholt Reihe 1."},
        {{1, 2, 3, 1, 4, 4, 2, 3, 4, 2, 3, 5}, "Reihe 2 enthält die Position 4 doppelt."},
        {{1, 2, 3, 1, 4, 6, 2, 3, 4, 2, 3, 5}, "Reihe 2 enthält die Position 6 außerhalb von 1..5."},
        {{0, 2, 3, 1, 4, 5, 2, 3, 4, 2, 3, 5}, "Reihe 1 enthält die Position 0 außerhalb von 1..5."},
        {{1, 2, 3, 1, 4, 5, 2, 3, 4}, "Die Tabelle hat 9 Einträge statt 12 (4 Reihen zu 3)."},
    };
    // Each faulty table changes the valid first one in one place. For example, {1, 2, 5} as the
    // last row leaves the pair {3, 5} in no row, and {3, 2, 1} counts as a repeat of row 1 because
    // order inside a row does not matter.
    for (const auto& f : faelle) EXPECT_EQ(systemtabellePruefen(s, f.reihen).text, f.befund);
    // Without a guarantee only the shape counts.
    EXPECT_EQ(systemtabellePruefen({3, 5, 0, 2}, std::vector<std::uint8_t>{1, 2, 3, 1, 2, 4}).text, "");
}

struct Lauf {
    int status;
    std::string out, err;
};

// Runs the command-line entry point with string streams in place of stdout and stderr, so tests
// can compare exact text and the exit status.
Lauf starte(const cli::Argumente& args) {
    std::ostringstream out, err;
    const int status = cli::ausfuehren(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(Systemreihen, KommandozeileTabelleUndPruefen) {
    EXPECT_EQ(starte({"system", "tabelle", "0", "--json"}).out,
              "{\"pos\":0,\"RG\":3,\"WZ\":4,\"GA\":2,\"TR\":3,\"reihen\":[[1,2,3],[1,2,4],[1,3,4]]}\n");
    EXPECT_EQ(starte({"system", "tabelle", "220"}).out, "1 2 3 4\n1 2 3 5\n1 2 4 5\n");
    // An unknown position, a non-numeric one and a missing one must each fail with kFehlerEingabe,
    // write to stderr and leave stdout empty.
    for (const cli::Argumente& args :
         {cli::Argumente{"system", "tabelle", "421", "--json"}, cli::Argumente{"system", "tabelle", "x"},
          cli::Argumente{"system", "tabelle"}}) {
        const Lauf l = starte(args);
        EXPECT_EQ(l.status, cli::kFehlerEingabe);
        EXPECT_EQ(l.out, "");
        EXPECT_NE(l.err, "");
    }
    const Lauf p = starte({"system", "pruefen"});
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out.find("FEHLER"), std::string::npos);
    EXPECT_NE(p.out.find("421 Tabellen geprüft: alle Garantien erfüllt; "), std::string::npos);
    EXPECT_NE(p.out.find("Position 31 (RG 3, WZ 35, GA 2): "), std::string::npos);
}

} // namespace
} // namespace remis

/*
 * Tests the coverage test of systems in a fast and a literal implementation, which must agree. For
 * each k from a lower bound k0 up to RG, a result row counts the k-subsets of the pool and sorts
 * them by the best overlap any system row has with them, in treffer[0..k]. The number of
 * operations is the number of rows times the sum of the subset counts. A SystemtestSteuerung can
 * carry a stop flag, a progress callback and a per-row callback. The command-line "system test"
 * output and its errors are checked at the end.
 */
#include "cli_lauf.h"
#include "common/binomial.h"
#include "common/seams.h"
#include "systems/kopfreihen.h"
#include "systems/systemanwendung.h"
#include "systems/systemtest.h"

#include <gtest/gtest.h>

namespace remis {
namespace {

using TestFunktion = Ergebnis<SystemtestErgebnis> (*)(const Systemkatalog&, int, TestAufruf,
                                                      const SystemtestSteuerung&);
using Zaehlung = std::vector<std::pair<int, std::vector<std::uint64_t>>>; // k, treffer[0..k]

// The counts of a test that ran; a refusal fails the test with its message.
SystemtestErgebnis gelaufen(const Ergebnis<SystemtestErgebnis>& e) {
    // A refused run is reported through EXPECT_TRUE with its message and yields an empty result,
    // so the calling test goes on instead of dereferencing a failed Ergebnis.
    EXPECT_TRUE(e) << e.meldung().text;
    return e ? *e : SystemtestErgebnis{};
}

// Reduces each row to k and its treffer histogram, so results can be compared without the other
// per-row fields.
Zaehlung zaehlung(const SystemtestErgebnis& e) {
    Zaehlung z;
    for (const auto& zeile : e.zeilen) z.emplace_back(zeile.k, zeile.treffer);
    return z;
}

class BeideTests : public ::testing::TestWithParam<TestFunktion> {};
// The name generator labels the first parameter, systemtest, "Schnell" and the second "Literal".
INSTANTIATE_TEST_SUITE_P(Systemtest, BeideTests, ::testing::Values(&systemtest, &systemtestLiteral),
                         [](const auto& p) { return p.index == 0 ? "Schnell" : "Literal"; });

TEST(Systemtest, UntergrenzeUndRechenoperationen) {
    const Systemkatalog katalog;
    const struct {
        int pos, auswahl, zauber;
    } faelle[] = {
        {0, 2, 2},     // RG 3, WZ 4
        {106, 5, 4},   // RG 5, WZ 44: one bank number leaves no number outside the pool
        {420, 6, 6},   // RG 6, WZ 45
        {459, 2, 2},   // RG 2, WZ 41 with four bank numbers
        {112, 11, 10}, // RG 5, WZ 50: more chosen numbers than matches
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(systemtestK0(katalog[f.pos], TestAufruf::Auswahl), f.auswahl) << f.pos;
        EXPECT_EQ(systemtestK0(katalog[f.pos], TestAufruf::Zauber), f.zauber) << f.pos;
    }
    // 3 rows × (C(4,2) + C(4,3)) = 3 × (6 + 4) = 30.
    EXPECT_EQ(LKombiAnz(katalog[0], 2), 30u);
    // Position 414 from the selection window: TR * (C(37,2) + .. + C(37,6)); TR is the stated
    // 74993 unless the catalogue ships a larger verified table.
    EXPECT_EQ(LKombiAnz(katalog[414], 2), static_cast<std::uint64_t>(katalog[414].TR) * 2835162u);
    EXPECT_EQ(LKombiAnz(katalog[106], 5), static_cast<std::uint64_t>(katalog[106].TR) * 1086008u);
}

TEST_P(BeideTests, PositionNullAusDemAuswahlfenster) {
    const Systemkatalog katalog;
    const SystemtestErgebnis e = gelaufen(GetParam()(katalog, 0, TestAufruf::Auswahl, {}));
    EXPECT_FALSE(e.abgebrochen);
    EXPECT_EQ(e.k0, 2);
    EXPECT_EQ(e.operationen, 30u);
    ASSERT_EQ(e.zeilen.size(), 2u);
    EXPECT_EQ(e.zeilen[0].kombinationen, 6u);
    EXPECT_EQ(e.zeilen[1].kombinationen, 4u);
    // Rows {1,2,3}, {1,2,4} and {1,3,4} cover all 6 pairs of 1..4. Of the 4 triples, three are
    // rows themselves, and {2,3,4} shares at most 2 with any row: hence {0,0,1,3}.
    EXPECT_EQ(zaehlung(e), (Zaehlung{{2, {0, 0, 6}}, {3, {0, 0, 1, 3}}}));
    // The cells of the result grid.
    EXPECT_EQ(systemtestAnzahlText(e.zeilen[0].treffer[1]), "---");
    EXPECT_EQ(systemtestProzentText(e.zeilen[0].treffer[1], 6), "---");
    EXPECT_EQ(systemtestProzentText(e.zeilen[0].treffer[2], 6), "100,00");
    EXPECT_EQ(systemtestProzentText(e.zeilen[1].treffer[2], 4), "25,00");
    EXPECT_EQ(systemtestProzentText(e.zeilen[1].treffer[3], 4), "75,00");
    EXPECT_EQ(systemtestAnzahlText(2324784), "2.324.784");
    EXPECT_EQ(systemtestProzentText(1, 3), "33,33");
}

// For a full system, each k-subset lies inside some row, so only the last entry is filled, with
// C(WZ, k). There is one row per k from k0 to RG.
TEST_P(BeideTests, VollsystemTrifftImmerAlle) {
    const Systemkatalog katalog;
    for (int pos : {421, 459, 460, 490, 503}) {
        const TSysteme& s = katalog[pos];
        const SystemtestErgebnis e = gelaufen(GetParam()(katalog, pos, TestAufruf::Auswahl, {}));
        ASSERT_EQ(e.zeilen.size(), static_cast<std::size_t>(s.RG - e.k0 + 1)) << pos;
        for (const auto& z : e.zeilen) {
            std::vector<std::uint64_t> erwartet(static_cast<std::size_t>(z.k) + 1, 0);
            erwartet.back() = binomialKlein(s.WZ, z.k);
            EXPECT_EQ(z.treffer, erwartet) << pos << " k " << z.k;
            EXPECT_EQ(systemtestProzentText(z.treffer.back(), z.kombinationen), "100,00");
        }
    }
}

TEST_P(BeideTests, StoppWaehrendKVier) {
    // Full system 6 of 12: 66 pairs, 220 triples, then 495 quadruples; stop after 300 in all.
    const Systemkatalog katalog;
    std::atomic<bool> stopp{false};
    std::vector<std::uint64_t> gemeldet;
    Zaehlung zeilen; // reported per finished k, as the test window shows them
    SystemtestSteuerung st;
    st.stopp = &stopp;
    st.zeileFertig = [&](const SystemtestZeile& z) { zeilen.emplace_back(z.k, z.treffer); };
    st.fortschritt = [&](std::uint64_t erledigt, std::uint64_t gesamt) {
        // 2497 in total, the counts of 2- to 6-subsets of 12.
        EXPECT_EQ(gesamt, 66u + 220u + 495u + 792u + 924u);
        gemeldet.push_back(erledigt);
        // Setting the flag at 300 is seen during k = 4, so only the finished k = 2 and k = 3 rows
        // are reported and returned.
        if (erledigt >= 300) stopp = true;
    };
    const SystemtestErgebnis e = gelaufen(GetParam()(katalog, 503, TestAufruf::Auswahl, st));
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_EQ(zaehlung(e), (Zaehlung{{2, {0, 0, 66}}, {3, {0, 0, 0, 220}}}));
    EXPECT_EQ(gemeldet, (std::vector<std::uint64_t>{100, 200, 300}));
    EXPECT_EQ(zeilen, zaehlung(e));

    // Run to its end, the last report is the total.
    gemeldet.clear();
    stopp = false;
    // The per-row callback is kept, so zeilen still holds the two rows of the stopped run, which
    // is why those are erased before comparing.
    st.fortschritt = [&](std::uint64_t erledigt, std::uint64_t) { gemeldet.push_back(erledigt); };
    const SystemtestErgebnis ganz = gelaufen(GetParam()(katalog, 503, TestAufruf::Auswahl, st));
    EXPECT_FALSE(ganz.abgebrochen);
    EXPECT_EQ(ganz.zeilen.size(), 5u);
    zeilen.erase(zeilen.begin(), zeilen.begin() + 2);
    EXPECT_EQ(zeilen, zaehlung(ganz));
    ASSERT_FALSE(gemeldet.empty());
    EXPECT_EQ(gemeldet.back(), 2497u);
}

TEST(Systemtest, UntergrenzeUeberRG) {
    // k0 above RG (a system with more chosen numbers than matches): nothing to test, and the
    // progress still reaches its end once.
    int fortschritt = 0;
    SystemtestSteuerung st;
    st.fortschritt = [&](std::uint64_t erledigt, std::uint64_t gesamt) {
        EXPECT_EQ(erledigt, gesamt);
        ++fortschritt;
    };
    const std::vector<Zahlenmenge> reihen = {{1, 2, 3, 4, 5}, {46, 47, 48, 49, 50}};
    for (auto test : {&abdeckungstest, &abdeckungstestLiteral}) {
        const SystemtestErgebnis e = gelaufen(test(reihen, 5, 50, 11, st));
        EXPECT_EQ(e.operationen, 0u);
        EXPECT_TRUE(e.zeilen.empty());
    }
    EXPECT_EQ(fortschritt, 2);
}

TEST(Systemtest, UngueltigeAngabenWerdenAbgelehnt) {
    const std::vector<Zahlenmenge> reihen = {{1, 2, 3}};
    // The cases are no positions per row, seven per row, more per row than the pool holds, and a
    // pool of 64. Each implementation must refuse all of them with the same message.
    const struct { int rg, wz; } faelle[] = {{0, 5}, {7, 10}, {4, 3}, {3, 64}};
    for (const auto& f : faelle)
        for (auto test : {&abdeckungstest, &abdeckungstestLiteral}) {
            const auto e = test(reihen, f.rg, f.wz, 2, {});
            EXPECT_FALSE(e) << f.rg << " aus " << f.wz;
            EXPECT_EQ(e.meldung().text, "Ungültige Systemangaben.") << f.rg << " aus " << f.wz;
        }
}

// Random distinct rows of rg positions out of 1..wz (every position then likely, not surely,
// in some row, so 0 right can occur).
std::vector<Zahlenmenge> zufallsReihen(int rg, int wz, int anzahl, Zufallsquelle& zufall) {
    // Duplicate rows are dropped, so anzahl must not exceed C(wz, rg), or the outer loop never
    // ends.
    std::vector<Zahlenmenge> reihen;
    while (static_cast<int>(reihen.size()) < anzahl) {
        Zahlenmenge r;
        while (r.groesse() < rg)
            r.einfuegen(1 + static_cast<int>(zufall.zufall(static_cast<std::uint32_t>(wz))));
        if (std::find(reihen.begin(), reihen.end(), r) == reihen.end()) reihen.push_back(r);
    }
    return reihen;
}

TEST(Systemtest, SchnellGleichLiteralAufZufallsreihen) {
    // A fixed seed makes the random rows, and thus any failure, reproducible.
    MtZufall zufall(20240316);
    const struct {
        int rg, wz, reihen, k0;
    } formen[] = {
        {2, 9, 5, 2},   {3, 12, 4, 2},   {3, 12, 30, 2}, {4, 15, 20, 2}, {5, 16, 40, 3},
        {6, 18, 60, 2}, {6, 20, 300, 4}, {6, 14, 1, 2},  {5, 25, 0, 2},  {6, 22, 120, 6},
    };
    for (const auto& f : formen) {
        const auto reihen = zufallsReihen(f.rg, f.wz, f.reihen, zufall);
        const SystemtestErgebnis schnell = gelaufen(abdeckungstest(reihen, f.rg, f.wz, f.k0));
        const SystemtestErgebnis literal = gelaufen(abdeckungstestLiteral(reihen, f.rg, f.wz, f.k0));
        EXPECT_EQ(zaehlung(schnell), zaehlung(literal))
            << f.rg << " aus " << f.wz << ", " << f.reihen << " Reihen";
        EXPECT_EQ(schnell.operationen, literal.operationen);
        EXPECT_EQ(schnell.zeilen.size(), static_cast<std::size_t>(f.rg - f.k0 + 1));
    }
    // No rows at all: every combination has 0 right.
    const SystemtestErgebnis leer = gelaufen(abdeckungstest({}, 3, 5, 2));
    // With 3 of 5 and k0 2, there are C(5,2) = 10 pairs and C(5,3) = 10 triples, all in
    // treffer[0].
    EXPECT_EQ(zaehlung(leer), (Zaehlung{{2, {10, 0, 0}}, {3, {10, 0, 0, 0}}}));
}

TEST(Systemtest, SchnellGleichLiteralAufDemKatalog) {
    // Every position with rows whose literal test stays small, from both windows.
    const Systemkatalog katalog;
    constexpr std::uint64_t kGrenze = 3'000'000;
    int verglichen = 0;
    for (int pos = 0; pos < katalog.anzahl(); ++pos) {
        if (!systemPositionsReihen(katalog, pos)) continue;
        for (TestAufruf von : {TestAufruf::Auswahl, TestAufruf::Zauber}) {
            const TSysteme& s = katalog[pos];
            // The fast count of operations for the run is compared with kGrenze to skip positions
            // whose literal run would be too large.
            if (LKombiAnz(s, systemtestK0(s, von)) > kGrenze) continue;
            const SystemtestErgebnis schnell = gelaufen(systemtest(katalog, pos, von));
            const SystemtestErgebnis literal = gelaufen(systemtestLiteral(katalog, pos, von));
            EXPECT_EQ(zaehlung(schnell), zaehlung(literal)) << "Position " << pos;
            // Catalogue systems are expected to leave no combination with 0 right.
            for (const auto& z : schnell.zeilen) EXPECT_EQ(z.treffer[0], 0u) << "Position " << pos;
            ++verglichen;
        }
    }
    // A lower bound on comparisons, so that the size limit cannot quietly skip nearly everything.
    EXPECT_GE(verglichen, 2 * 84);
}

} // namespace
} // namespace remis

namespace remis::cli {
namespace {

TEST(CliSystemTest, JsonSchnellUndLiteral) {
    // The JSON treffer list starts at index 1: {0,0,6} internally becomes [0,6].
    EXPECT_EQ(starte({"system", "test", "0", "--json"}).out,
              "{\"k0\":2,\"operationen\":30,\"zeilen\":[{\"k\":2,\"kombinationen\":6,\"treffer\":[0,6]},"
              "{\"k\":3,\"kombinationen\":4,\"treffer\":[0,1,3]}]}\n");
    for (const char* pos : {"1", "349", "354"}) {
        const auto schnell = starte({"system", "test", pos, "--von", "zauber", "--json"});
        // The options are given in a different order here, so the output must not depend on their
        // order.
        const auto literal = starte({"system", "test", pos, "--json", "--literal", "--von", "zauber"});
        EXPECT_EQ(schnell.status, 0) << schnell.err;
        EXPECT_EQ(schnell.out, literal.out) << pos;
    }
    const auto text = starte({"system", "test", "0"});
    EXPECT_EQ(text.status, 0);
    // The percentage line for k = 3 of position 0: 0 of 4 with 1 right, 1 with 2 and 3 with 3.
    EXPECT_NE(text.out.find("      in %                       ---       25,00       75,00\n"),
              std::string::npos)
        << text.out;
}

TEST(CliSystemTest, FalscheEingaben) {
    const std::string aufruf =
        "Aufruf: remisfuchs-cli system test POS [--von auswahl|zauber] [--literal] [--json]\n";
    // An unknown --von value, an unknown option and a missing POS print the usage line, while -1
    // gets the range message.
    const FehlerFall faelle[] = {
        {{"system", "test", "0", "--von", "fenster"}, aufruf},
        {{"system", "test", "0", "--schnell"}, aufruf},
        {{"system", "test"}, aufruf},
        {{"system", "test", "-1"}, "Die Systemnummer muss eine ganze Zahl von 0 bis 504 sein.\n"},
    };
    erwarteFehler(faelle);
}

} // namespace
} // namespace remis::cli

/*
 * Tests the filter pipeline from prepared rows to the written result. bearbeiten turns a
 * Reihentabelle into FilterReihe entries and shuffles them only when given an MtZufall. filterLauf
 * applies the criteria switched on in Filtereinstellungen, counts the struck rows per criterion
 * and writes the survivors into a second table. A randomised differential test checks the fast
 * criteria and target search against the plain referenz loops on the same input. The command-line
 * tests run the filter and bereiche commands through starte and check their JSON, exit status,
 * error prefixes and files.
 */
#include "befehle.h"
#include "common/dateien.h"
#include "filter_referenz.h"
#include "pools/filter.h"
#include "pools/reihendateien.h"
#include "pools/zaehlordnung.h"
#include "pools/zielsuche.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "cli_lauf.h"

#include <gtest/gtest.h>

#include <atomic>

namespace remis {
namespace {

using Reihe = std::array<int, 6>;

// Data rows start at row 1 and the row count is the number of data rows plus one, so row 0 is
// never filled here; columns 1 to 6 take the six numbers.
Reihentabelle tabelle(const std::vector<Reihe>& reihen) {
    Reihentabelle t;
    t.setzeZeilenAnzahl(static_cast<int>(reihen.size()) + 1);
    for (std::size_t z = 0; z < reihen.size(); ++z)
        for (int s = 0; s < 6; ++s) t.setzeZahl(s + 1, static_cast<int>(z) + 1, reihen[z][s]);
    return t;
}

// Reads the table back row by row from row 1, the inverse of tabelle. An empty table gives no
// rows, and a cell without a number reads as -1, so a broken row still compares cleanly.
std::vector<Reihe> zeilen(const Reihentabelle& t) {
    std::vector<Reihe> v;
    if (t.leer()) return v;
    for (int z = 1; z < t.zeilenAnzahl(); ++z) {
        Reihe r{};
        for (int s = 0; s < 6; ++s) r[s] = t.zahl(s + 1, z).value_or(-1);
        v.push_back(r);
    }
    return v;
}

// Keeps the run's result, with its counters or message, together with the survivors read back from
// the output table.
struct Filterung {
    Ergebnis<Filterlauf> lauf;
    std::vector<Reihe> reihen;
};

// Prepares the rows without shuffling (nullptr), so the output order depends only on the filter.
// Callers that need the FilterReihe flags themselves call bearbeiten and filterLauf directly.
Filterung filtere(const std::vector<Reihe>& eingabe, const Filtereinstellungen& e,
                  const Bereichsmengen& m = Zahlenbereiche::standard().mengen()) {
    std::vector<FilterReihe> vor;
    // bearbeiten returns a message that tests false when preparation succeeded.
    EXPECT_FALSE(bearbeiten(tabelle(eingabe), vor, nullptr));
    Reihentabelle g2;
    Filterung erg{filterLauf(vor, e, m, g2), {}};
    erg.reihen = zeilen(g2);
    return erg;
}

// Box numbers start at 1 and are stored at index b-1. Only the neighbour criterion is switched on.
Filtereinstellungen nurNachbarn(std::initializer_list<int> boxen) {
    Filtereinstellungen e;
    e.nachbarn = true;
    for (int b : boxen) e.nachbar[b - 1] = true;
    return e;
}

// Box numbers: 2 "1x2", 3 "2x2", 4 "3x2", 5 "1x3", 6 "2x3", 7 "1x2 1x3", 8 "1x4", 9 "1x2 1x4", 10 "1x5", 11
// "1x6".
TEST(Filter, NachbarKonstellationen) {
    // Each case gives a row, the boxes switched on and whether that single row is struck. The
    // constellations must match exactly: {3,4,5,6,20,30} holds a run of four, so box 8 strikes it
    // but box 5 (1x3) does not. {1,2,3,10,11,30} holds a run of three and a pair, so box 7 strikes
    // it while boxes 3 and 4 do not.
    const struct {
        Reihe reihe;
        std::initializer_list<int> boxen;
        bool gestrichen;
    } faelle[] = {
        {{1, 2, 3, 10, 11, 30}, {2}, true},  {{1, 2, 3, 10, 11, 30}, {5}, true},
        {{1, 2, 3, 10, 11, 30}, {7}, true},  {{1, 2, 3, 10, 11, 30}, {3, 4}, false},
        {{3, 4, 5, 6, 20, 30}, {8}, true},   {{3, 4, 5, 6, 20, 30}, {5}, false},
        {{3, 4, 5, 6, 20, 21}, {9}, true},   {{3, 4, 5, 6, 7, 30}, {10}, true},
        {{3, 4, 5, 6, 7, 8}, {11}, true},    {{3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
        {{1, 2, 10, 11, 20, 21}, {4}, true}, {{1, 2, 10, 11, 20, 21}, {2, 3}, false},
        {{1, 2, 3, 10, 11, 12}, {6}, true},  {{1, 2, 3, 10, 11, 12}, {5}, false},
        {{1, 2, 10, 11, 30, 40}, {3}, true}, {{1, 3, 5, 7, 9, 11}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false},
        {{1, 2, 3, 10, 11, 30}, {1}, false}, // "alle" alone removes nothing; the window sets the others
    };
    for (const auto& f : faelle) {
        const Filterung e = filtere({f.reihe}, nurNachbarn(f.boxen));
        // Each case filters one row, so the neighbour counter is either 1 or 0.
        EXPECT_EQ(e.lauf->zaehler.nachbarn, f.gestrichen ? 1 : 0)
            << f.reihe[0] << "," << f.reihe[1] << " box " << *f.boxen.begin();
    }
}

TEST(Filter, AbstandBereicheMaximumKombis) {
    Filtereinstellungen abstand;
    abstand.abstand = true;
    // One limit for each of the five gaps between six numbers. Gaps of 1 still pass under "0".
    // Worked case: the last gap of {1,2,3,4,5,12} is 7, above 5, so the row is struck; in
    // {1,2,3,4,5,10} the last gap is 5 and the row is kept.
    abstand.maxAbstand = {"0", "0", "0", "0", "5"};
    auto e = filtere({{1, 2, 3, 4, 5, 12}, {1, 2, 3, 4, 5, 10}}, abstand);
    EXPECT_EQ(e.lauf->zaehler.abstand, 1);
    EXPECT_EQ(e.reihen, (std::vector<Reihe>{{1, 2, 3, 4, 5, 10}}));

    Filtereinstellungen bereiche;
    bereiche.bereiche = true;
    // With the standard ranges the first row puts three numbers in the first range and none in the
    // second and is struck. {1,10,19,28,37,45} spreads its numbers over all five ranges and
    // survives.
    e = filtere({{1, 2, 3, 20, 30, 40}, {1, 10, 19, 28, 37, 45}}, bereiche);
    EXPECT_EQ(e.lauf->zaehler.bereiche, 1);
    EXPECT_EQ(e.reihen, (std::vector<Reihe>{{1, 10, 19, 28, 37, 45}}));

    bereiche.bereichMin[2] = 3; // minimum above maximum: every row goes
    e = filtere({{1, 10, 19, 28, 37, 45}, {2, 11, 20, 29, 38, 44}}, bereiche);
    EXPECT_EQ(e.lauf->zaehler.bereiche, 2);
    EXPECT_TRUE(e.reihen.empty());

    Filtereinstellungen max;
    max.max = true;
    // A row whose first number is above 12 is struck, so only {13,...} is counted.
    max.maxErste = 12;
    e = filtere({{12, 13, 14, 15, 16, 17}, {13, 14, 15, 16, 17, 18}}, max);
    EXPECT_EQ(e.lauf->zaehler.max, 1);

    Filtereinstellungen kombi;
    kombi.kombi = true;
    // Both numbers of "7,8" must be in a row to strike it. The empty line is skipped, and "  44  "
    // is read as the single number 44 despite its spaces. Rows 1 and 3 go, so the counter is 2.
    kombi.streichListe = {"7,8", "", "  44  "};
    e = filtere({{7, 8, 9, 10, 11, 12}, {7, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 5, 44}, {8, 9, 10, 11, 12, 13}},
                kombi);
    EXPECT_EQ(e.lauf->zaehler.kombi, 2);
    EXPECT_EQ(e.reihen, (std::vector<Reihe>{{7, 9, 10, 11, 12, 13}, {8, 9, 10, 11, 12, 13}}));

    // A line without any usable number excludes nothing (instead of every row).
    kombi.streichListe = {"50,60"};
    e = filtere({{7, 8, 9, 10, 11, 12}}, kombi);
    EXPECT_EQ(e.lauf->zaehler.kombi, 0);
}

TEST(Filter, MeldungenWiderspruchUndUmwandlung) {
    Filtereinstellungen e;
    e.bereiche = e.max = true;
    e.maxErste = 5;
    // The first range may hold exactly zero numbers, while every row's first number must be at
    // most 5 and so falls in the first range. Every row is excluded, so the run stops with this
    // message.
    e.bereichMin[0] = e.bereichMax[0] = 0;
    const auto erg = filtere({{1, 10, 19, 28, 37, 45}}, e);
    EXPECT_EQ(erg.lauf.meldung().text, "Die Definiton der Zahlenbereiche und das Maximum der 1. Tippzahl "
                                       "schließen sämtliche Tippreihen aus.\n\n"
                                       "Ich breche erst einmal ab.");
    EXPECT_TRUE(erg.reihen.empty()); // result table untouched (still empty)

    e.bereichMax[0] = 1; // {0, 1} is not only zero: no contradiction
    EXPECT_TRUE(filtere({{1, 10, 19, 28, 37, 45}}, e).lauf);

    Filtereinstellungen falsch;
    falsch.kombi = true;
    // The message names the token that is not a whole number, not the whole line.
    falsch.streichListe = {"1,x"};
    EXPECT_EQ(filtere({{1, 2, 3, 4, 5, 6}}, falsch).lauf.meldung().text,
              "In der Ausschlussliste \"x\" ist keine ganze Zahl.\n\nIch breche erst einmal ab.");
    falsch = {};
    // Only the target criterion is on, with its size left at the default, and the run gives an
    // error message.
    falsch.ziel = true;
    EXPECT_EQ(filtere({{1, 2, 3, 4, 5, 6}}, falsch).lauf.meldung().art, Meldung::Art::Fehler);

    std::vector<FilterReihe> vor;
    // The empty table is refused during preparation, before any criterion runs.
    EXPECT_EQ(bearbeiten(Reihentabelle{}, vor, nullptr).text,
              "Die Tabelle ist leer. Es gibt nichts zu filtern.\n\nIch breche erst einmal ab.");
    Reihentabelle t = tabelle({{1, 2, 3, 4, 5, 6}});
    // A non-numeric cell is an error here, while zahlenHaeufigkeit below skips the same kind of
    // cell.
    t.setzeZelle(3, 1, "x");
    EXPECT_EQ(bearbeiten(t, vor, nullptr).art, Meldung::Art::Fehler);
}

TEST(Filter, KongruenzBeispiele) {
    Filtereinstellungen e;
    e.kongruenz = true;
    e.kongruenzIndex = 0; // "2"
    // With index 0 (limit 2), {1,2,3,4,5,6} and {1,2,3,7,8,9} share three numbers, and the
    // expected result strikes the first of them. {10,...,15} shares nothing and stays.
    auto erg = filtere({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {10, 11, 12, 13, 14, 15}}, e);
    EXPECT_EQ(erg.reihen, (std::vector<Reihe>{{1, 2, 3, 7, 8, 9}, {10, 11, 12, 13, 14, 15}}));
    EXPECT_EQ(erg.lauf->zaehler.kongruenz, 1);

    e.kongruenzIndex = 3; // "5": only identical rows, the first survives
    std::vector<FilterReihe> vor;
    ASSERT_FALSE(
        bearbeiten(tabelle({{4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}),
                   vor, nullptr));
    Reihentabelle g2;
    // Run directly, without filtere, so the gestrichen flags of the prepared rows can be checked
    // afterwards.
    const auto lauf = filterLauf(vor, e, Zahlenbereiche::standard().mengen(), g2);
    EXPECT_EQ(lauf->zaehler.kongruenz, 2);
    EXPECT_FALSE(vor[1].gestrichen);
    EXPECT_TRUE(vor[2].gestrichen && vor[3].gestrichen);
}

TEST(Filter, AusgabeSortierenErstUnter3000) {
    // 3000 distinct rows in descending order: kept as they came; 2999 are sorted.
    std::vector<Reihe> reihen;
    // a counts down from 40 and b from 45, and c lies below b and above a+3. Each row is therefore
    // strictly increasing and the rows come in descending order, so sorting would visibly change
    // them.
    for (int a = 40; a >= 1 && reihen.size() < 3000; --a)
        for (int b = 45; b > a + 4 && reihen.size() < 3000; --b)
            for (int c = b - 1; c > a + 3 && reihen.size() < 3000; --c)
                reihen.push_back({a, a + 1, a + 2, a + 3, c, b});
    ASSERT_EQ(reihen.size(), 3000u);
    // Default settings switch on no criterion, so every row survives.
    auto erg = filtere(reihen, {});
    EXPECT_EQ(erg.reihen, reihen);
    reihen.pop_back();
    erg = filtere(reihen, {});
    auto sortiert = reihen;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(erg.reihen, sortiert);

    // No survivor: one empty data row.
    Filtereinstellungen max;
    max.max = true;
    // No row can have a first number of at most 1 here, so {5,6,7,8,9,10} is struck.
    max.maxErste = 1;
    Reihentabelle g2;
    std::vector<FilterReihe> vor;
    ASSERT_FALSE(bearbeiten(tabelle({{5, 6, 7, 8, 9, 10}}), vor, nullptr));
    ASSERT_TRUE(filterLauf(vor, max, Zahlenbereiche::standard().mengen(), g2));
    EXPECT_TRUE(g2.leer());
    // Two rows are row 0 plus the one empty data row.
    EXPECT_EQ(g2.zeilenAnzahl(), 2);
}

TEST(Filter, AusgabeHoechstens300000) {
    // Over 300,000 survivors; only the last one differs from the rest.
    std::vector<FilterReihe> reihen(300001, filterReihe(Zahlenmenge{1, 2, 3, 4, 5, 6}));
    reihen.back() = filterReihe(Zahlenmenge{7, 8, 9, 10, 11, 12});
    Reihentabelle g2;
    // Writes the output directly, without running any criterion, so all 300,001 rows count as
    // survivors.
    const Filterausgabe a = ausgabeSchreiben(reihen, g2);
    EXPECT_TRUE(a.gekappt);
    EXPECT_EQ(a.ueberlebende, 300001);
    EXPECT_EQ(g2.datenzeilen(), 300000);
    // Row 300,000 still holds a copy of {1..6}, so the cap cuts at the end and keeps the input
    // order.
    EXPECT_EQ(g2.zelle(1, 300000), "1"); // the first 300,000 survivors, the last one is left out
    EXPECT_EQ(a.hinweis.text,
              "Es können maximal 300.000 Reihen angezeigt werden.\n\nIch breche erst einmal ab.");
}

TEST(Filter, VorbereitungMischenUndStop) {
    // Cells out of 1..45 and repeated numbers give rows with fewer numbers (missing places 0).
    std::vector<FilterReihe> vor;
    // Worked row {9,3,3,50,0,46}: zahlen keeps the distinct numbers in 1..45 sorted, 3 and 9, and
    // fills the rest with 0. menge also holds 0 and 46 but not 50, and the second 3 appears only
    // once.
    ASSERT_FALSE(bearbeiten(tabelle({{9, 3, 3, 50, 0, 46}}), vor, nullptr));
    EXPECT_EQ(vor[0].zahlen, (std::array<std::uint8_t, 6>{3, 9, 0, 0, 0, 0}));
    EXPECT_EQ(vor[0].menge, (Zahlenmenge{0, 3, 9, 46}));

    std::vector<Reihe> viele;
    for (int i = 1; i <= 40; ++i) viele.push_back({i, i + 1, i + 2, i + 3, i + 4, i + 5});
    // The same seed must give the same shuffle for both preparations.
    MtZufall z1(7), z2(7);
    std::vector<FilterReihe> a, b;
    ASSERT_FALSE(bearbeiten(tabelle(viele), a, &z1));
    ASSERT_FALSE(bearbeiten(tabelle(viele), b, &z2));
    std::vector<int> erste;
    for (const auto& r : a) erste.push_back(r.zahlen[0]);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].menge, b[i].menge);
    // The shuffle must change the input order of the first numbers.
    EXPECT_NE(erste, std::vector<int>({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                       15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                       29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
    std::sort(erste.begin(), erste.end());
    EXPECT_EQ(erste.front(), 1);
    EXPECT_EQ(erste.back(), 40);
    // Sorted, they run from 1 to 40 with no repeats, so the shuffle is a permutation of the 40
    // rows.
    EXPECT_EQ(std::adjacent_find(erste.begin(), erste.end()), erste.end());

    // The stop flag is set before the run starts, so filterLauf aborts and leaves the pre-filled
    // output table as it was.
    std::atomic<bool> stop{true};
    Fortschritt f;
    f.stop = &stop;
    Filtereinstellungen e;
    e.kongruenz = true;
    Reihentabelle g2 = tabelle({{1, 2, 3, 4, 5, 6}});
    const auto lauf = filterLauf(a, e, Zahlenbereiche::standard().mengen(), g2, f);
    EXPECT_TRUE(lauf->abgebrochen);
    EXPECT_EQ(zeilen(g2), (std::vector<Reihe>{{1, 2, 3, 4, 5, 6}}));
}

TEST(Filter, FortschrittZaehltDieAktivenKriterien) {
    std::vector<Reihe> reihen;
    for (int i = 1; i <= 39; ++i) reihen.push_back({i, i + 1, i + 2, i + 3, i + 4, i + 6});
    std::vector<FilterReihe> vor;
    ASSERT_FALSE(bearbeiten(tabelle(reihen), vor, nullptr));
    Filtereinstellungen e;
    // Three criteria are on, so the progress stages are expected to be exactly 1, 2 and 3.
    e.kombi = e.max = e.kongruenz = true;
    e.streichListe = {"1,2"};
    std::set<int> stufen;
    std::int64_t hoechste = 0;
    Fortschritt f;
    f.melden = [&](int stufe, std::int64_t pos, std::int64_t gesamt) {
        stufen.insert(stufe);
        hoechste = std::max(hoechste, pos);
        // The total is the row count, 39, for every stage.
        EXPECT_EQ(gesamt, 39);
    };
    Reihentabelle g2;
    ASSERT_TRUE(filterLauf(vor, e, Zahlenbereiche::standard().mengen(), g2, f));
    EXPECT_EQ(stufen, (std::set<int>{1, 2, 3}));
    // The highest reported position is 38 for 39 rows, so positions start at 0.
    EXPECT_EQ(hoechste, 38);
}

TEST(Filter, Zahlenhaeufigkeit) {
    // Indexed directly by number, 1 to 45; slot 0 stays unused.
    std::array<std::int64_t, 46> n{};
    EXPECT_EQ(zahlenHaeufigkeit(Reihentabelle{}, n).text,
              "Die Tabelle ist leer. Eine statistische Auswertung macht keinen Sinn.\n\nIch breche erst "
              "einmal ab.");
    Reihentabelle t = tabelle({{1, 2, 3, 4, 5, 45}, {1, 7, 8, 9, 10, 0}});
    // Column 2 of row 2 held 7. That cell is skipped without an error, so 7 is never counted, and
    // the 0 in row 2 is not counted either.
    t.setzeZelle(2, 2, "x");
    ASSERT_FALSE(zahlenHaeufigkeit(t, n));
    EXPECT_EQ(n[1], 2);
    EXPECT_EQ(n[45], 1);
    EXPECT_EQ(n[7], 0);
    EXPECT_EQ(n[0], 0);
}

// ---- the fast congruence against the plain loops ----

struct Zufallsfall {
    // The random rows together with random settings, which both implementations get.
    std::vector<Reihe> reihen;
    Filtereinstellungen e;
};

Zufallsfall zufallsfall(MtZufall& z, int fall) {
    Zufallsfall f;
    // From the range of values in the comment below, zufall(k) gives 0..k-1, so there are 20 to
    // 419 rows and the pool holds 8 to 45 numbers.
    const int n = 20 + static_cast<int>(z.zufall(400));
    const int pool = 8 + static_cast<int>(z.zufall(38)); // small pools give many shared numbers
    for (int i = 0; i < n; ++i) {
        Reihe r{};
        // About one row in twenty is raw, which exercises the cleanup in preparation.
        if (z.zufall(20) == 0) {
            for (auto& x : r) x = static_cast<int>(z.zufall(49)); // repeats, 0, 46..48
        } else {
            // The other rows draw six distinct numbers from 1..pool, in ascending order from the
            // set. About one in ten then has its first and last numbers swapped, so it is no
            // longer sorted.
            Zahlenmenge m;
            while (m.groesse() < 6)
                m.einfuegen(1 + static_cast<int>(z.zufall(static_cast<std::uint32_t>(pool))));
            int p = 0;
            for (int x : m) r[p++] = x;
            if (z.zufall(10) == 0) std::swap(r[0], r[5]);
        }
        f.reihen.push_back(r);
        // About one row in eight is followed by a copy of an earlier row, which gives the
        // congruence criterion identical rows.
        if (z.zufall(8) == 0 && !f.reihen.empty())
            f.reihen.push_back(f.reihen[z.zufall(static_cast<std::uint32_t>(f.reihen.size()))]);
    }
    auto& e = f.e;
    e.kombi = z.zufall(3) == 0;
    for (int i = 0, k = static_cast<int>(z.zufall(4)); i < k; ++i)
        e.streichListe.push_back(std::to_string(1 + z.zufall(pool)) + "," +
                                 std::to_string(1 + z.zufall(pool)));
    e.max = z.zufall(3) == 0;
    e.maxErste = 1 + static_cast<int>(z.zufall(20));
    e.bereiche = z.zufall(3) == 0;
    for (int i = 0; i < 5; ++i) {
        e.bereichMin[i] = static_cast<int>(z.zufall(2));
        e.bereichMax[i] = 1 + static_cast<int>(z.zufall(5));
    }
    e.abstand = z.zufall(3) == 0;
    for (auto& a : e.maxAbstand) a = std::to_string(z.zufall(12));
    e.nachbarn = z.zufall(3) == 0;
    for (auto& b : e.nachbar) b = z.zufall(4) == 0;
    // Even cases always switch congruence on, and fall % 4 cycles through the indices, which give
    // limits 2 to 5.
    e.kongruenz = fall % 2 == 0 || z.zufall(2) == 0;
    e.kongruenzIndex = fall % 4;
    e.wuerfeln = z.zufall(2) == 0;
    e.ziel = fall % 3 == 0;
    // Every third case searches for a target size somewhere from 0 to the row count plus 19.
    e.zielGroesse = std::to_string(z.zufall(static_cast<std::uint32_t>(f.reihen.size() + 20)));
    return f;
}

// Every number counted equally often except 7 (never): the tip-number view puts 7 first, the
// winning-number view last; equal counts keep number order, smaller counts come first.
TEST(Filter, ZaehlReihenfolge) {
    // Every number is counted 4 times except 7 (0), 30 (2) and 12 (9).
    std::array<std::int64_t, kSpiele + 1> anzahl{};
    for (int n = 1; n <= kSpiele; ++n) anzahl[static_cast<std::size_t>(n)] = 4;
    anzahl[7] = 0;
    anzahl[30] = 2;
    anzahl[12] = 9;
    // Zero counts first: 7, then 30, then the count-4 numbers in number order starting 1, 2, and
    // 12 at the last index, 44.
    const auto zuerst = zaehlReihenfolge(anzahl, NullAnzahl::Zuerst);
    EXPECT_EQ((std::array{zuerst[0], zuerst[1], zuerst[2], zuerst[3], zuerst[44]}),
              (std::array{7, 30, 1, 2, 12}));
    // Zero counts last: 7 moves from the front to index 44, and 12 moves to 43.
    const auto zuletzt = zaehlReihenfolge(anzahl, NullAnzahl::Zuletzt);
    EXPECT_EQ((std::array{zuletzt[0], zuletzt[1], zuletzt[2], zuletzt[43], zuletzt[44]}),
              (std::array{30, 1, 2, 12, 7}));
}

TEST(FilterDifferenz, SchnelleUndSchlichteSchleifenGleich) {
    // A fixed seed makes every failing case repeatable by its number.
    MtZufall z(20261212);
    const Bereichsmengen mengen = Zahlenbereiche::standard().mengen();
    int mitZiel = 0, mitKongruenz = 0, gestrichenGesamt = 0;
    for (int fall = 0; fall < 400; ++fall) {
        const Zufallsfall f = zufallsfall(z, fall);
        // Seeded by the case number, so the shuffle depends only on the case.
        MtZufall mischer(static_cast<std::uint64_t>(fall));
        std::vector<FilterReihe> schnell;
        ASSERT_FALSE(bearbeiten(tabelle(f.reihen), schnell, f.e.wuerfeln ? &mischer : nullptr));
        // Both implementations start from an identical copy of the prepared rows.
        std::vector<FilterReihe> schlicht = schnell;
        Kriterien k;
        // A message from the preparation means the settings contradict each other. Neither
        // implementation would run, so the case is skipped.
        if (kriterienVorbereiten(f.e, mengen, k)) continue; // contradiction: nothing runs
        Zaehler zs, zr;
        std::int64_t entferntSchnell = 0, entferntSchlicht = 0;
        // The target search reports how many rows it removed, and that count is compared as well
        // as the flags.
        if (k.ziel) {
            ASSERT_TRUE(zielErreichen(schnell, k, zs, {}, entferntSchnell));
            entferntSchlicht = referenz::ziel(schlicht, k, zr);
            ++mitZiel;
        } else {
            ASSERT_TRUE(kriterienAnwenden(schnell, k, zs, {}));
            referenz::kriterien(schlicht, k, zr);
            mitKongruenz += k.kongruenz ? 1 : 0;
        }
        ASSERT_EQ(zs, zr) << "Fall " << fall;
        ASSERT_EQ(entferntSchnell, entferntSchlicht) << "Fall " << fall;
        for (std::size_t i = 0; i < schnell.size(); ++i) {
            ASSERT_EQ(schnell[i].gestrichen, schlicht[i].gestrichen) << "Fall " << fall << " Reihe " << i;
            gestrichenGesamt += schnell[i].gestrichen ? 1 : 0;
        }
    }
    // These minimums make sure the random cases really reach the target search, the congruence
    // check and many struck rows, so the comparison is not passing on almost-empty runs.
    EXPECT_GT(mitZiel, 100);
    EXPECT_GT(mitKongruenz, 100);
    EXPECT_GT(gestrichenGesamt, 1000);
}

// The in-memory rows of the system wizard take the same way.
TEST(FilterDifferenz, KopfReihen) {
    MtZufall z(5);
    std::vector<Zahlenmenge> kopf;
    for (int i = 0; i < 300; ++i) {
        Zahlenmenge m;
        while (m.groesse() < 6) m.einfuegen(1 + static_cast<int>(z.zufall(12)));
        kopf.push_back(m);
    }
    for (int index = 0; index < 4; ++index) {
        std::vector<FilterReihe> schnell;
        bearbeitenKopf(kopf, schnell, nullptr);
        auto schlicht = schnell;
        Kriterien k;
        k.kongruenz = true;
        // The limit is index+2, so 2 to 5, the same offset as kongruenzIndex.
        k.k = index + 2;
        Zaehler zs, zr;
        kriterienAnwenden(schnell, k, zs, {});
        referenz::kriterien(schlicht, k, zr);
        EXPECT_EQ(zs, zr);
        // Each limit must strike something, so every pass compares real work.
        EXPECT_GT(zs.kongruenz, 0);
        for (std::size_t i = 0; i < schnell.size(); ++i)
            ASSERT_EQ(schnell[i].gestrichen, schlicht[i].gestrichen);
    }
}

// ---- command line ----

namespace cli_test {

using cli::Lauf;
using cli::starte;

TEST(FilterCli, DateienUndJson) {
    namespace fs = std::filesystem;
    const fs::path o = fs::temp_directory_path() / "remis_filter_cli";
    // Leftovers from an earlier run are removed so that the existence checks below are meaningful.
    fs::remove_all(o);
    fs::create_directories(o);
    const std::string ein = (o / "ein.txt").string();
    // atomarSchreiben reports success with an empty message text.
    ASSERT_EQ(
        atomarSchreiben(ein, "1,2,3,4,5,6\r\n1,2,3,7,8,9\r\n10,11,12,13,14,15\r\n7,8,20,30,40,41\r\n").text,
        "");

    Lauf l = starte({"filter", ein, "--kongruenz", "2", "--json"});
    EXPECT_EQ(l.status, 0);
    // One congruence strike out of four rows. The three survivors come out sorted: {7,8,20,...} is
    // placed before {10,...}, unlike the input order.
    EXPECT_EQ(l.out,
              "{\"eingabe\":4,\"zaehler\":{\"LKK\":0,\"LKM\":0,\"LKZ\":0,\"LKA\":0,\"LKN\":0,\"LKU\":1},"
              "\"ueberlebende\":3,\"reihen\":[[1,2,3,7,8,9],[7,8,20,30,40,41],[10,11,12,13,14,15]]}\n");

    // Through every output format and back in: the same rows.
    const std::string n45 = (o / "a.n45").string(), xlsx = (o / "a.xlsx").string(),
                      csv = (o / "a.csv").string();
    // --kombi 7,8 strikes the two rows holding both 7 and 8. What is left then passes through n45,
    // xlsx and csv, and the csv uses semicolons and CRLF.
    ASSERT_EQ(starte({"filter", ein, "--kombi", "7,8", "-o", n45}).status, 0);
    ASSERT_EQ(starte({"filter", n45, "-o", xlsx}).status, 0);
    ASSERT_EQ(starte({"filter", xlsx, "-o", csv}).status, 0);
    EXPECT_EQ(dateiLesen(csv).wert(), "1;2;3;4;5;6\r\n10;11;12;13;14;15\r\n");

    // Bad input: message on the error stream, status 2, nothing written.
    const std::string nichts = (o / "nichts.txt").string();
    // Each case pairs its arguments with the start of the expected error text. One case has
    // overlapping ranges that stop at 44; the same overlap ending at 45 is accepted by bereiche
    // --pruefen below, so the ranges must together cover 1 to 45.
    const struct {
        cli::Argumente args;
        std::string anfang;
    } fehler[] = {
        {{"filter", ein, "--bereich-min", "0,1,1,1,1", "--bereich-max", "0,2,2,2,2", "--max", "5", "-o",
          nichts},
         "Die Definiton der Zahlenbereiche"},
        {{"filter", ein, "--bereich-min", "1,1,1,1,1", "-o", nichts}, "--bereich-min und --bereich-max"},
        {{"filter", ein, "--kombi", "7", "-o", nichts}, "Bitte tragen Sie mindestens zwei"},
        {{"filter", ein, "--kongruenz", "6"}, "Die Anzahl max. Übereinstimmungen"},
        {{"filter", ein, "--nachbarn", "1x7"}, "Unbekannte Nachbar-Konstellation"},
        {{"filter", ein, "--bereiche", "1-20,15-30,31-44"}, "Die Zahlenbereiche müssen"},
        {{"filter", (o / "fehlt.n45").string()}, "Die Datei \"fehlt.n45\" konnte ich nicht öffnen."},
        {{"filter", (o / "x.doc").string()}, "Die Eingabe muss"},
    };
    for (const auto& f : fehler) {
        l = starte(f.args);
        EXPECT_EQ(l.status, cli::kFehlerEingabe) << f.anfang;
        // A prefix compare: only the start of each message is fixed here.
        EXPECT_EQ(l.err.substr(0, f.anfang.size()), f.anfang);
        EXPECT_EQ(l.out, "");
    }
    EXPECT_FALSE(fs::exists(nichts));

    // Overlapping ranges pass the check once 45 is covered; the output begins by listing range 1
    // with its 20 numbers.
    l = starte({"bereiche", "--pruefen", "1-20,15-30,31-45"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.out.substr(0, 20), "1. 1 - 20 (20 Zahlen");
    l = starte({"bereiche", "--pruefen", "1-9,10-18,19-27,28-36,37-50"});
    EXPECT_EQ(l.status, cli::kFehlerEingabe);
    EXPECT_EQ(l.err, "Die Zahlenbereiche müssen in Summe alle Zahlen von 1 bis 45 umfassen.\n\nIch breche "
                     "erst einmal ab.\n");
    fs::remove_all(o);
}

// Pool statistics of a row file: every range counts the pool numbers of its own set, so with
// overlapping ranges a number counts in each of them.
TEST(FilterCli, BereichsstatistikJson) {
    namespace fs = std::filesystem;
    const fs::path o = fs::temp_directory_path() / "remis_bereiche_cli";
    fs::create_directories(o);
    const std::string ein = (o / "pool.txt").string();
    {
        std::ofstream f(ein, std::ios::binary);
        f << "1,2,3,4,5,6\r\n40,41,42,43,44,45\r\n";
    }
    // Worked case 2: the pool is 1..6 and 40..45, 12 numbers. 1-20 gets 1..6 (6), 5-41 gets 5, 6,
    // 40 and 41 (4), and 42-45 gets 42..45 (4). The sum of 14 is above 12 because of the overlap,
    // and unused columns are empty with 0.
    const struct {
        std::vector<std::string> bereiche;
        std::string json;
    } faelle[] = {
        {{},
         R"({"kopf":["1 - 9","10 - 18","19 - 27","28 - 36","37 - 45"],"poolgroesse":12,)"
         R"("verteilung":[6,0,0,0,6]})"},
        {{"--bereiche", "1-20,5-41,42-45"},
         R"({"kopf":["1 - 20","5 - 41","42 - 45","",""],"poolgroesse":12,"verteilung":[6,4,4,0,0]})"},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> args{"bereiche", "--statistik", ein, "--json"};
        args.insert(args.end(), f.bereiche.begin(), f.bereiche.end());
        const Lauf l = starte(args);
        EXPECT_EQ(l.status, 0) << l.err;
        EXPECT_EQ(l.out, f.json + "\n");
    }
    const Lauf text = starte({"bereiche", "--statistik", ein});
    // Without --json the first line gives the pool size as text.
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "Zahlenpoolgröße: 12");
    const struct {
        std::vector<std::string> args;
        std::string anfang;
    } fehler[] = {
        {{"bereiche", "--statistik", ein, "--bereiche", "1-9,10-18,19-27,28-36,37-44"},
         "Die Zahlenbereiche müssen"},
        {{"bereiche", "--statistik", (o / "fehlt.txt").string()}, "Die Datei"},
        {{"bereiche", "--statistik", ein, "--pruefen", "1-45"}, "Aufruf:"},
    };
    for (const auto& f : fehler) {
        const Lauf l = starte(f.args);
        EXPECT_EQ(l.status, cli::kFehlerEingabe);
        EXPECT_EQ(l.err.substr(0, f.anfang.size()), f.anfang);
        EXPECT_EQ(l.out, "");
    }
    fs::remove_all(o);
}

} // namespace cli_test
} // namespace
} // namespace remis

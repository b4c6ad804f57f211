// Evaluation of the result grids: prize classes, chances, draw exclusions, display switch,
// class sort, and the program's evaluation against the plain one on random match days.
#include "../referenz/auswertung_wortlaut.h"
#include "spieltag_bytes.h"

#include "common/seams.h"
#include "matchday/spieltag.h"
#include "tickets/auswertung.h"
#include "tickets/scheinregister.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace remis {
namespace {

using namespace testbytes;

struct Lauf {
    FesteUhr uhr{45367.0};
    Spieltag tag{uhr};
};

Rasterergebnis auswerten(const std::vector<Reihenzahlen>& reihen, const Spieltag& tag) {
    Rasterergebnis e;
    TrefferAuswertung(tippdatenAus(reihen), lageVon(tag), e);
    return e;
}

TEST(Auswertung, Gewinnklassen) {
    Lauf l; // every match 0:0: winning numbers 1..6, additional number 7
    l.tag.setzeAlles(true);
    const struct {
        Reihenzahlen reihe;
        int klasse;
        const char* text;
        char schluessel;
        int summenSpalte; // 0-based column of the hit summary, -1 none
    } faelle[] = {
        {{1, 2, 3, 4, 5, 6}, 1, "6", '1', 0},    {{6, 5, 4, 3, 2, 7}, 2, "5 + ZZ", '2', 1},
        {{1, 2, 3, 4, 5, 8}, 3, "5", '3', 2},    {{1, 2, 3, 4, 7, 8}, 4, "4", '4', 3},
        {{1, 2, 3, 4, 8, 9}, 4, "4", '4', 3},    {{1, 2, 3, 7, 8, 9}, 5, "3 + ZZ", '5', 4},
        {{1, 2, 3, 8, 9, 10}, 6, "3", '6', 5},   {{1, 2, 7, 8, 9, 10}, 0, "0", '7', 6},
        {{1, 8, 9, 10, 11, 12}, 0, "0", '7', 7}, {{8, 9, 10, 11, 12, 13}, 0, "0", '7', -1},
        {{0, 1, 2, 3, 4, 5}, 3, "5", '3', 2},
    };
    for (const auto& f : faelle) {
        const Rasterergebnis e = auswerten({f.reihe}, l.tag);
        EXPECT_EQ(e.klasse[0], f.klasse) << f.text;
        EXPECT_STREQ(klassenText(e.klasse[0]), f.text);
        EXPECT_EQ(klassenschluessel(e.klasse[0]), f.schluessel);
        std::array<int, 8> summe{};
        if (f.summenSpalte >= 0) summe[static_cast<std::size_t>(f.summenSpalte)] = 1;
        EXPECT_EQ(e.treffer, summe) << f.text;
    }
}

TEST(Auswertung, RemisAusschluesse) {
    Lauf l;
    l.tag.setzeTore(12, 3, 3); // 12 ranks first
    l.tag.setzeTore(7, 1, 0);  // so 1..5 follow and 6 is the additional number
    l.tag.setzeZu(20, true);   // an exclusion that came true
    l.tag.setzeZu(6, true);
    // The rows leave out 6 and 12 (winning and additional number) and 20..45.
    std::vector<Reihenzahlen> reihen = {{1, 2, 3, 4, 5, 7}, {8, 9, 10, 11, 13, 14}, {15, 16, 17, 18, 19, 1}};
    const Rasterergebnis e = auswerten(reihen, l.tag);
    EXPECT_EQ(e.remis, (Remiszahlen{28, 26, 2, 1}));
    EXPECT_EQ(e.nonRemisOffen, 26);
}

TEST(Auswertung, Chancen) {
    const struct {
        const char* name;
        std::vector<std::pair<int, Torstand>> tore;
        std::vector<int> zu;
        Reihenzahlen reihe;
        const char* text;
        char schluessel;
    } faelle[] = {
        {"alle sechs offen", {{1, {3, 0}}, {2, {0, 4}}}, {7, 8}, {1, 2, 3, 4, 5, 6}, "6", '1'},
        {"drei offen, drei Nicht-Remis zu",
         {{10, {1, 0}}, {11, {2, 0}}, {12, {0, 3}}},
         {10, 11, 12},
         {1, 2, 3, 10, 11, 12},
         "3",
         '6'},
        {"drei offen, 2:2 mit genau sechs höheren",
         {{10, {1, 0}},
          {11, {2, 0}},
          {12, {2, 2}},
          {20, {3, 3}},
          {21, {3, 3}},
          {22, {3, 3}},
          {23, {3, 3}},
          {24, {3, 3}},
          {25, {3, 3}}},
         {10, 11, 12},
         {1, 2, 3, 10, 11, 12},
         "3 + ZZ",
         '5'},
        {"fünf offen, Remis mit genau sechs höheren",
         {{12, {2, 2}}, {20, {3, 3}}, {21, {3, 3}}, {22, {3, 3}}, {23, {3, 3}}, {24, {3, 3}}, {25, {3, 3}}},
         {12},
         {1, 2, 3, 4, 5, 12},
         "5 + ZZ",
         '2'},
        {"Beispiel: vier offen, 0:0 mit 20 und 1:1 mit 5 höheren",
         {{11, {1, 1}}, {41, {2, 2}}, {42, {2, 2}}, {43, {2, 2}}, {44, {2, 2}}, {45, {2, 2}}},
         {11, 20},
         {1, 2, 3, 4, 11, 20},
         "5",
         '3'},
        {"zwei offen, vier Nicht-Remis zu",
         {{10, {1, 0}}, {11, {2, 0}}, {12, {0, 3}}, {13, {0, 1}}},
         {10, 11, 12, 13},
         {1, 2, 10, 11, 12, 13},
         "0",
         '7'},
        {"Remis mit sieben höheren zählt nicht",
         {{12, {2, 2}},
          {20, {3, 3}},
          {21, {3, 3}},
          {22, {3, 3}},
          {23, {3, 3}},
          {24, {3, 3}},
          {25, {3, 3}},
          {26, {3, 3}}},
         {12},
         {1, 2, 3, 4, 5, 12},
         "5",
         '3'},
    };
    for (const auto& f : faelle) {
        Lauf l;
        for (const auto& [n, t] : f.tore) l.tag.setzeTore(n, t.heim, t.gast);
        for (int n : f.zu) l.tag.setzeZu(n, true);
        const Rasterergebnis e = auswerten({f.reihe}, l.tag);
        EXPECT_STREQ(klassenText(e.klasse[0]), f.text) << f.name;
        EXPECT_EQ(klassenschluessel(e.klasse[0]), f.schluessel) << f.name;
        std::array<int, 6> chancen{};
        if (e.klasse[0] != 0) chancen[e.klasse[0] - 1u] = 1;
        EXPECT_EQ(e.chancen, chancen) << f.name;
    }
}

TEST(Auswertung, AnzeigeUndSortierung) {
    TempOrdner ordner("anzeige");
    schreiben(ordner / "a.n45", n45({{8, 9, 10, 11, 12, 13},
                                     {1, 2, 3, 4, 5, 6},
                                     {1, 2, 3, 8, 9, 10},
                                     {1, 2, 3, 4, 5, 6},
                                     {20, 21, 22, 23, 24, 25},
                                     {1, 2, 3, 4, 5, 40}}));
    schreiben(ordner / "b.s45", s45Feld(1, {1, 2, 3, 4, 5, 6, 7}));
    Lauf l;
    Scheinregister reg;
    ASSERT_EQ(reg.laden(ordner / "a.n45").text, "");
    ASSERT_EQ(reg.laden(ordner / "b.s45").text, "");
    l.tag.beobachten(&reg);
    l.tag.setzeAlles(true);
    Raster& r = *reg.alleRaster()[0];
    EXPECT_TRUE(r.ergebnis().ergebnisanzeige);
    r.nachKlasseSortieren();
    const auto nummern = [&] {
        std::vector<int> v;
        for (std::size_t i = 0; i < r.zeilen(); ++i) v.push_back(r.zeile(i).nr);
        return v;
    };
    EXPECT_EQ(nummern(), (std::vector<int>{2, 4, 6, 3, 1, 5})) << "equal classes keep their loading order";

    // One score change evaluates every grid once and the sorted grid stays sorted.
    const std::uint64_t stand0 = r.stand(), stand1 = reg.alleRaster()[1]->stand();
    l.tag.setzeTore(40, 4, 4); // 40 first: 1..5 remain winning numbers, 6 becomes the additional number
    EXPECT_EQ(r.stand(), stand0 + 1);
    EXPECT_EQ(reg.alleRaster()[1]->stand(), stand1 + 1);
    EXPECT_EQ(nummern(), (std::vector<int>{6, 2, 4, 3, 1, 5}));
    EXPECT_STREQ(r.zeile(0).text(), "6");
    EXPECT_STREQ(r.zeile(1).text(), "5 + ZZ");
    r.reihenfolge();
    EXPECT_EQ(nummern(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Reopening a match: chance display again; direct entry: results even with open matches.
    l.tag.setzeZu(1, false);
    EXPECT_FALSE(r.ergebnis().ergebnisanzeige);
    EXPECT_STREQ(r.zeile(1).text(), "6") << "match 1 is open again";
    l.tag.setzeZu(1, true); // closing the last open match switches every grid to results at once
    EXPECT_TRUE(r.ergebnis().ergebnisanzeige);
    EXPECT_EQ(r.ergebnis().chancen, (std::array<int, 6>{}));
    ASSERT_EQ(l.tag.direkteingeben({8, 9, 10, 11, 12, 13}, 0).text, "");
    EXPECT_TRUE(r.ergebnis().ergebnisanzeige);
    EXPECT_EQ(r.ergebnis().chancen, (std::array<int, 6>{}));
    EXPECT_STREQ(r.zeile(0).text(), "6");
    EXPECT_STREQ(r.zeile(1).text(), "0");

    reg.alleSchliessen();
    l.tag.setzeTore(2, 1, 1); // no grid left: nothing to evaluate, nothing breaks
    EXPECT_EQ(reg.rasterAnzahl(), 0u);
}

// The class-sorted view of grids around the block size of its counts, against a stable sort of
// the row numbers by class key; read in order and backwards, and again after a re-evaluation.
TEST(Auswertung, SortierungUeberBloecke) {
    MtZufall zufall(77);
    Auswertungslage lage; // winning numbers 1..6 entered directly, additional number 7
    lage.gewinnzahlen = Zahlenmenge{1, 2, 3, 4, 5, 6}.maske();
    lage.zusatzzahl = 7;
    lage.direkteingabe = true;
    for (std::size_t zeilen : {0u, 1u, 63u, 64u, 65u, 1000u}) {
        std::vector<Reihenzahlen> reihen(zeilen);
        for (auto& r : reihen)
            for (auto& z : r) z = static_cast<std::uint8_t>(1 + zufall.zufall(10)); // every class occurs
        Raster raster(1, 0, "", tippdatenAus(reihen));
        raster.Auswerten(lage);
        raster.nachKlasseSortieren();
        for (int runde = 0; runde < 2; ++runde) {
            std::vector<int> erwartet(zeilen);
            for (std::size_t i = 0; i < zeilen; ++i) erwartet[i] = static_cast<int>(i) + 1;
            std::stable_sort(erwartet.begin(), erwartet.end(), [&](int x, int y) {
                return klassenschluessel(raster.ergebnis().klasse[static_cast<std::size_t>(x - 1)]) <
                       klassenschluessel(raster.ergebnis().klasse[static_cast<std::size_t>(y - 1)]);
            });
            std::vector<int> vorwaerts(zeilen), rueckwaerts(zeilen);
            for (std::size_t i = 0; i < zeilen; ++i) {
                vorwaerts[i] = raster.zeile(i).nr;
                rueckwaerts[zeilen - 1 - i] = raster.zeile(zeilen - 1 - i).nr;
            }
            ASSERT_EQ(vorwaerts, erwartet) << zeilen << " Zeilen, Runde " << runde;
            ASSERT_EQ(rueckwaerts, erwartet) << zeilen << " Zeilen, Runde " << runde;
            lage.gewinnzahlen = Zahlenmenge{2, 4, 6, 8, 9, 10}.maske(); // other classes, still sorted
            raster.Auswerten(lage);
        }
        raster.reihenfolge();
        for (std::size_t i = 0; i < zeilen; ++i) ASSERT_EQ(raster.zeile(i).nr, static_cast<int>(i) + 1);
        lage.gewinnzahlen = Zahlenmenge{1, 2, 3, 4, 5, 6}.maske();
    }
}

// What the differential runs reached: rows with open matches by chance class, and the match
// days with open matches by whether the table holds them.
struct Abdeckung {
    std::array<int, 7> chancenKlassen{};
    int tabelle = 0, schleife = 0;
};

// Every way of the program's evaluation (and the chance analysis on its own over the hit
// classes) against the plain one.
void vergleichen(const std::vector<Reihenzahlen>& reihen, const Auswertungslage& lage,
                 const wortlaut::Lage& plainLage, Abdeckung& a, int runde) {
    const Tippdaten daten = tippdatenAus(reihen);
    const wortlaut::Ergebnis plain = wortlaut::auswerten(reihen, plainLage);
    for (Chancenweg weg : {Chancenweg::Automatisch, Chancenweg::Tabelle, Chancenweg::TabelleOhneBitauszug,
                           Chancenweg::Schleife}) {
        const int w = static_cast<int>(weg);
        Rasterergebnis e;
        TrefferAuswertung(daten, lage, e, weg);
        ASSERT_EQ(std::vector<int>(e.klasse.begin(), e.klasse.end()), plain.klasse) << runde << " Weg " << w;
        ASSERT_EQ(e.treffer, plain.treffer) << runde << " Weg " << w;
        ASSERT_EQ(e.chancen, plain.chancen) << runde << " Weg " << w;
        if (lage.direkteingabe) continue;
        Auswertungslage nurTreffer = lage;
        nurTreffer.direkteingabe = true;
        Rasterergebnis einzeln;
        TrefferAuswertung(daten, nurTreffer, einzeln, weg);
        ChancenAuswertung(daten, lage, einzeln, weg);
        ASSERT_EQ(einzeln.klasse, e.klasse) << runde << " Weg " << w;
        ASSERT_EQ(einzeln.chancen, e.chancen) << runde << " Weg " << w;
    }
    const std::uint64_t offen = ~lage.zu & ((std::uint64_t{1} << 46) - 2); // open matches 1..45
    if (lage.direkteingabe || offen == 0) return;
    ++(ChancenTabelleMoeglich(lage) ? a.tabelle : a.schleife);
    for (std::size_t r = 0; r < reihen.size(); ++r)
        if ((daten.Tipps.Reihe[r].maske() & offen) != 0)
            ++a.chancenKlassen[static_cast<std::size_t>(plain.klasse[r])];
}

// 500 rows, about one cell in 25 empty, numbers may repeat within a row. Every other row is
// drawn from the 14 highest-ranked matches, where a closed draw's count depends on the row's
// other numbers (a row of one such draw and five open matches ranked above it, say).
std::vector<Reihenzahlen> zufallsreihen(MtZufall& zufall, const RangWerte& rangWert) {
    std::vector<int> oben(kSpiele);
    for (int n = 1; n <= kSpiele; ++n) oben[static_cast<std::size_t>(n - 1)] = n;
    std::stable_sort(oben.begin(), oben.end(), [&](int x, int y) { return rangWert[x] > rangWert[y]; });
    std::vector<Reihenzahlen> reihen(500);
    for (std::size_t i = 0; i < reihen.size(); ++i)
        for (auto& z : reihen[i])
            z = static_cast<std::uint8_t>(zufall.zufall(50) < 2 ? 0
                                          : i % 2 == 0          ? 1 + zufall.zufall(45)
                                                                : oben[zufall.zufall(14)]);
    return reihen;
}

// The program's evaluation against the plain one on random match days and tickets: from none
// to all matches closed, direct entry with and without additional number.
TEST(Auswertung, GleichWieWortlaut) {
    MtZufall zufall(20240316);
    Abdeckung a;
    for (int runde = 0; runde < 300; ++runde) {
        Lauf l;
        const int torGrenze = 1 + static_cast<int>(zufall.zufall(5));
        for (int n = 1; n <= kSpiele; ++n) {
            l.tag.setzeTore(n, static_cast<int>(zufall.zufall(static_cast<std::uint32_t>(torGrenze))),
                            static_cast<int>(zufall.zufall(static_cast<std::uint32_t>(torGrenze))));
            if (zufall.zufall(100) < static_cast<std::uint32_t>(runde % 101)) l.tag.setzeZu(n, true);
        }
        if (runde % 10 == 9) {
            std::vector<int> g;
            for (int z = 1; z <= 45 && g.size() < 1 + zufall.zufall(6);
                 z += 1 + static_cast<int>(zufall.zufall(8)))
                g.push_back(z);
            ASSERT_EQ(l.tag.direkteingeben(g, runde % 20 == 9 ? 0 : 45).text, "");
        }
        const std::vector<Reihenzahlen> reihen = zufallsreihen(zufall, l.tag.rangWert());

        wortlaut::Lage lage;
        for (int n : l.tag.Gewinnzahlen()) lage.gewinnzahl[static_cast<std::size_t>(n)] = true;
        lage.zusatzzahl = l.tag.Zusatzzahl();
        for (int n = 1; n <= kSpiele; ++n) {
            lage.zu[static_cast<std::size_t>(n)] = l.tag.plan().Zu[n];
            lage.rangWert[static_cast<std::size_t>(n)] = l.tag.rangWertVon(n);
        }
        lage.direkteingabe = l.tag.Direkteingabe();
        vergleichen(reihen, lageVon(l.tag), lage, a, runde);
        if (HasFatalFailure()) return;
    }
    for (int k = 0; k <= 6; ++k)
        EXPECT_GT(a.chancenKlassen[static_cast<std::size_t>(k)], 0) << "Klasse " << k;
    // Draws never share a rank value, so every match day from scores fits the table.
    EXPECT_EQ(a.schleife, 0);
    EXPECT_GT(a.tabelle, 0);
}

// The same on match days as the evaluation may see them from elsewhere: arbitrary rank values
// with ties and negative values, winning numbers not derived from the ranking. Many of these
// days have more undecided draws than the table holds.
TEST(Auswertung, GleichWieWortlautMitGleichstand) {
    MtZufall zufall(20260314);
    Abdeckung a;
    for (int runde = 0; runde < 300; ++runde) {
        Auswertungslage lage;
        wortlaut::Lage plain;
        const auto spanne = 1 + zufall.zufall(60);
        for (int n = 1; n <= kSpiele; ++n) {
            const auto i = static_cast<std::size_t>(n);
            lage.rangWert[i] = static_cast<std::int16_t>(static_cast<int>(zufall.zufall(spanne)) - 2);
            plain.rangWert[i] = lage.rangWert[i];
            if (zufall.zufall(100) < static_cast<std::uint32_t>(runde % 101)) {
                lage.zu |= std::uint64_t{1} << n;
                plain.zu[i] = true;
            }
        }
        const std::size_t anzahl = 1 + zufall.zufall(6);
        for (std::size_t g = 0; g < anzahl;) {
            const int z = 1 + static_cast<int>(zufall.zufall(45));
            if (plain.gewinnzahl[static_cast<std::size_t>(z)]) continue;
            plain.gewinnzahl[static_cast<std::size_t>(z)] = true;
            lage.gewinnzahlen |= std::uint64_t{1} << z;
            ++g;
        }
        const int zz = static_cast<int>(zufall.zufall(46));
        if (!plain.gewinnzahl[static_cast<std::size_t>(zz)]) lage.zusatzzahl = plain.zusatzzahl = zz;
        lage.direkteingabe = plain.direkteingabe = runde % 10 == 9;
        vergleichen(zufallsreihen(zufall, lage.rangWert), lage, plain, a, runde);
        if (HasFatalFailure()) return;
    }
    for (int k = 0; k <= 6; ++k)
        EXPECT_GT(a.chancenKlassen[static_cast<std::size_t>(k)], 0) << "Klasse " << k;
    EXPECT_GT(a.schleife, 0) << "days beyond the table";
    EXPECT_GT(a.tabelle, 0) << "days within the table";
}

} // namespace
} // namespace remis

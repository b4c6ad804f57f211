/*
 * Checks the system catalogue and the game-slip systems built on it. Systemkatalog holds 505
 * TSysteme entries, which the tests check at the edge positions, for identical parameters, for the
 * system count shown in the start window and for the text lines and descriptions. Tables that a
 * built-in source reports with a different row count are corrected through
 * systemreihenAbweichungen. The game-slip part checks that each slip system's position table fits
 * its stated rows and numbers, and that positions are mapped to the crossed numbers.
 */
#include "systems/katalog.h"
#include "systems/systemreihen.h"

#include <gtest/gtest.h>

namespace remis {
namespace {

TEST(Katalog, GroesseUndEckpositionen) {
    const Systemkatalog k;
    ASSERT_EQ(k.anzahl(), 505);
    struct Fall {
        int pos, rg, wz, ga, tr;
    };
    // Each case is {pos, rg, wz, ga, tr}. Comparing with the texts below, position 347 {6,9,4,12}
    // reads "9 Wahlzahlen … in 12 Reihen mit 4er Garantie", so wz, tr and ga match those parts of
    // the text.
    const Fall faelle[] = {
        {0, 3, 4, 2, 3},      {36, 3, 40, 2, 267},   {37, 4, 7, 3, 12},      {51, 5, 7, 3, 5},
        {68, 5, 6, 2, 3},     {141, 5, 9, 0, 2},     {183, 5, 12, 0, 4},     {184, 5, 14, 0, 6},
        {219, 5, 50, 0, 338}, {220, 4, 5, 2, 3},     {252, 6, 7, 2, 3},      {347, 6, 9, 4, 12},
        {353, 6, 12, 5, 132}, {358, 6, 12, 4, 52},   {414, 6, 37, 5, 74993}, {420, 6, 45, 4, 12696},
        {421, 2, 3, 2, 3},    {459, 2, 41, 2, 820},  {460, 3, 4, 3, 4},      {490, 5, 6, 5, 6},
        {498, 6, 7, 6, 7},    {504, 6, 13, 6, 1716},
    };
    for (auto f : faelle) {
        // A built-in table shipped with more rows than stated: the catalogue reports its count.
        for (const auto& a : systemreihenAbweichungen())
            if (a.position == f.pos && a.angegeben == f.tr) f.tr = a.geliefert;
        EXPECT_EQ(k[f.pos], (TSysteme{static_cast<std::uint8_t>(f.rg), static_cast<std::uint8_t>(f.wz),
                                      static_cast<std::uint8_t>(f.ga), f.tr}))
            << "Position " << f.pos;
    }
}

TEST(Katalog, DoppelteParameterSindEigeneEintraege) {
    const Systemkatalog k;
    // Three positions share {6,12,5,132}, and each one is still its own entry.
    for (int pos : {313, 353, 381}) EXPECT_EQ(k[pos], (TSysteme{6, 12, 5, 132})) << pos;
}

TEST(Katalog, StartfensterZaehlt951) {
    const Systemkatalog k;
    // 951 is more than the 505 entries, so the count is not one per entry.
    EXPECT_EQ(k.systemeZaehlen(), 951);
    EXPECT_EQ(systemAnzahlText(k.systemeZaehlen()), "   951 Systeme inside   ");
    // The count uses a dot as thousands separator and is padded with three spaces on each side.
    EXPECT_EQ(systemAnzahlText(1234), "   1.234 Systeme inside   ");
}

TEST(Katalog, Texte) {
    const Systemkatalog k;
    // The second argument sets the BZ part: 0 gives "ohne BZ", 1 "plus eine BZ" and 3 "plus 3 BZ".
    // A guarantee of 0 reads "ohne Garantie".
    EXPECT_EQ(k.SystemZeile(347, 0), "9 Wahlzahlen ohne BZ in 12 Reihen mit 4er Garantie");
    EXPECT_EQ(k.SystemZeile(68, 1), "6 Wahlzahlen plus eine BZ in 3 Reihen mit 2er Garantie");
    EXPECT_EQ(k.SystemZeile(141, 1), "9 Wahlzahlen plus eine BZ in 2 Reihen ohne Garantie");
    EXPECT_EQ(k.SystemZeile(0, 3), "4 Wahlzahlen plus 3 BZ in 3 Reihen mit 2er Garantie");
    EXPECT_EQ(k.ZauberSystemZeile(51), "8 WZ mit 1 BZ in 5 Reihen mit 3er Garantie");
    EXPECT_EQ(k.ZauberSystemZeile(347), "9 WZ mit 0 BZ in 12 Reihen mit 4er Garantie *");
    // A second sentence, when there is one, is joined with "\r"; position 141 has none.
    EXPECT_EQ(k.SystemBeschreibung(490),
              "Gewählt wurde ein System für 6 Wahlzahlen plus eine Bankzahl in 6 Tippreihen mit 5er Garantie."
              "\rEin \"Vollsystem\" auf einer Bankzahl.");
    EXPECT_EQ(k.SystemBeschreibung(501),
              "Gewählt wurde ein System für 10 Wahlzahlen ohne Bankzahl in 210 Tippreihen mit 6er Garantie."
              "\rEin klassisches Vollsystem.");
    EXPECT_EQ(k.SystemBeschreibung(421),
              "Gewählt wurde ein System für 3 Wahlzahlen plus 4 Bankzahlen in 3 Tippreihen mit 2er Garantie."
              "\rEin \"Vollsystem\" auf 4 Bankzahlen.");
    EXPECT_EQ(k.SystemBeschreibung(141),
              "Gewählt wurde ein System für 9 Wahlzahlen plus eine Bankzahl in 2 Tippreihen ohne Garantie.");
}

TEST(Katalog, Spielscheinsysteme) {
    int anzahl = 0;
    // Counted over all 505 positions.
    for (int pos = 0; pos < 505; ++pos) anzahl += Systemkatalog::Spielscheinsystem(pos) ? 1 : 0;
    EXPECT_EQ(anzahl, 14);
    EXPECT_TRUE(Systemkatalog::Spielscheinsystem(350));
    EXPECT_FALSE(Systemkatalog::Spielscheinsystem(352));
}

} // namespace
} // namespace remis

#include "systems/scheinsysteme.h"

namespace remis {
namespace {

TEST(Scheinsysteme, TabellenPassenZuIhrenAngaben) {
    for (int nr = 8; nr <= 14; ++nr) {
        const auto& s = scheinSystem(nr);
        const auto tab = ScheinSystemTabelle(s.katalogPosition);
        // Each table lists six positions per row, each one between 1 and the slip system's number
        // count.
        EXPECT_EQ(tab.size(), static_cast<std::size_t>(s.reihen) * 6) << s.name;
        for (auto p : tab) EXPECT_TRUE(p >= 1 && p <= s.wahlzahlen) << s.name;
    }
}

TEST(Scheinsysteme, FeldWirdZuReihen) {
    // 007 over 1..7: seven rows, the first {1..6}.
    auto r = scheinSystemReihen(1, Zahlenmenge{1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0], (Zahlenmenge{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r[6], (Zahlenmenge{2, 3, 4, 5, 6, 7}));
    // 9/12 maps positions to the crossed numbers: second row 1 2 3 4 7 8.
    auto s = scheinSystemReihen(8, Zahlenmenge{3, 5, 10, 11, 20, 21, 30, 40, 45});
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s[1], (Zahlenmenge{3, 5, 10, 11, 30, 40}));
    // Three numbers are too few for 9/12, so no rows are built.
    EXPECT_TRUE(scheinSystemReihen(8, Zahlenmenge{1, 2, 3}).empty());
}

} // namespace
} // namespace remis

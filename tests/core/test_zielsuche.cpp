#include "pools/filter.h"
#include "pools/zielsuche.h"

#include <gtest/gtest.h>

namespace remis {
namespace {

Reihentabelle tabelle(const std::vector<std::array<int, 6>>& reihen) {
    Reihentabelle t;
    t.setzeZeilenAnzahl(static_cast<int>(reihen.size()) + 1);
    for (std::size_t z = 0; z < reihen.size(); ++z)
        for (int s = 0; s < 6; ++s) t.setzeZahl(s + 1, static_cast<int>(z) + 1, reihen[z][s]);
    return t;
}

std::vector<std::array<int, 6>> zufallsReihen(int n, std::uint64_t saat, std::uint32_t pool = 45) {
    MtZufall z(saat);
    std::vector<std::array<int, 6>> v;
    for (int i = 0; i < n; ++i) {
        Zahlenmenge m;
        while (m.groesse() < 6) m.einfuegen(1 + static_cast<int>(z.zufall(pool)));
        std::array<int, 6> r{};
        int p = 0;
        for (int x : m) r[p++] = x;
        v.push_back(r);
    }
    return v;
}

struct Lauf {
    Filterlauf lauf;
    Reihentabelle g2;
};

Lauf zielLauf(const std::vector<std::array<int, 6>>& eingabe, Filtereinstellungen e) {
    std::vector<FilterReihe> vor;
    EXPECT_FALSE(bearbeiten(tabelle(eingabe), vor, nullptr));
    Lauf l;
    auto gelaufen = filterLauf(vor, e, Zahlenbereiche::standard().mengen(), l.g2);
    EXPECT_TRUE(gelaufen) << gelaufen.meldung().text; // no target run here is refused
    if (gelaufen) l.lauf = std::move(*gelaufen);
    return l;
}

TEST(Zielsuche, OhneKriterienLaufenDieKongruenzpaesse) {
    Filtereinstellungen e; // every switch off, congruence too
    e.ziel = true;
    e.zielGroesse = "100";
    const auto eingabe = zufallsReihen(1000, 11, 10); // 10 numbers: rows overlap a lot
    const Lauf l = zielLauf(eingabe, e);
    EXPECT_EQ(l.lauf.entfernt, 900);
    EXPECT_EQ(l.lauf.zaehler.kongruenz, 900);
    EXPECT_EQ(l.lauf.ausgabe.ueberlebende, 100);
    EXPECT_EQ(l.g2.datenzeilen(), 100);
    // Same input and settings: same result.
    const Lauf nochmal = zielLauf(eingabe, e);
    for (int z = 1; z <= 100; ++z)
        for (int s = 1; s <= 6; ++s) ASSERT_EQ(l.g2.zelle(s, z), nochmal.g2.zelle(s, z));

    // A target below what the pass k = 2 can reach: the passes end there, no message.
    e.zielGroesse = "1";
    const Lauf tief = zielLauf(zufallsReihen(1000, 11), e);
    EXPECT_GT(tief.lauf.ausgabe.ueberlebende, 1);
    EXPECT_FALSE(tief.lauf.ausgabe.hinweis);
}

TEST(Zielsuche, ZielUeberEingabeLaesstAllesStehen) {
    Filtereinstellungen e;
    e.ziel = true;
    e.zielGroesse = "5000";
    e.kombi = true;
    e.streichListe = {"1,2"};
    const auto eingabe = zufallsReihen(300, 3);
    const Lauf l = zielLauf(eingabe, e);
    EXPECT_EQ(l.lauf.entfernt, 0);
    EXPECT_EQ(l.lauf.zaehler, Zaehler{});
    EXPECT_EQ(l.lauf.ausgabe.ueberlebende, 300);
}

TEST(Zielsuche, StufenfolgeUndSpaetereReiheFaellt) {
    // Passes remove the later row: A and B share five numbers, B goes, A stays.
    const std::array<int, 6> A{1, 2, 3, 4, 5, 6}, B{1, 2, 3, 4, 5, 7}, C{20, 21, 30, 31, 40, 41};
    Filtereinstellungen e;
    e.ziel = true;
    e.zielGroesse = "2";
    Lauf l = zielLauf({A, B, C}, e);
    EXPECT_EQ(l.lauf.zaehler.kongruenz, 1);
    EXPECT_EQ(l.g2.zelle(6, 1), "6");
    EXPECT_EQ(l.g2.zelle(1, 2), "20");

    // Exclusions run first and stop as soon as the target is met.
    e.kombi = true;
    e.streichListe = {"1,2"};
    e.zielGroesse = "2";
    l = zielLauf({A, B, C}, e);
    EXPECT_EQ(l.lauf.zaehler.kombi, 1); // A (first) goes, then the target holds
    EXPECT_EQ(l.lauf.zaehler.kongruenz, 0);
    EXPECT_EQ(l.g2.zelle(6, 1), "7");

    // Ranges run backwards: of two rows breaking the range rule, the last one goes first.
    Filtereinstellungen b;
    b.ziel = true;
    b.zielGroesse = "2";
    b.bereiche = true;
    l = zielLauf({A, B, C}, b);
    EXPECT_EQ(l.lauf.zaehler.bereiche, 1);
    EXPECT_EQ(l.g2.zelle(6, 1), "6");
}

TEST(Zielsuche, Bereichsstatistik) {
    EXPECT_FALSE(bereichsstatistik(Reihentabelle{}, Zahlenbereiche::standard()));
    const auto p = bereichsstatistik(tabelle({{1, 2, 3, 4, 5, 6}, {40, 41, 42, 43, 44, 45}}),
                                     Zahlenbereiche::standard());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->poolgroesse, 12);
    EXPECT_EQ(p->verteilung, (std::array<int, 5>{6, 0, 0, 0, 6}));
    EXPECT_EQ(p->kopf[0], "1 - 9");
    EXPECT_EQ(p->kopf[4], "37 - 45");
}

} // namespace
} // namespace remis

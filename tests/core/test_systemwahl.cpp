#include "systems/systemwahl.h"

#include <gtest/gtest.h>

#include <vector>

namespace remis {
namespace {

std::vector<int> positionen(const Systemliste& l) {
    std::vector<int> p;
    for (const auto& z : l.zeilen) p.push_back(z.position);
    return p;
}

TEST(Systemwahl, ReihenzahlPasst) {
    struct Fall {
        int v;
        std::int64_t T;
        bool passt;
    };
    const Fall faelle[] = {// 24: the band 18–30 and the proportional rule agree.
                           {24, 17, false},
                           {24, 18, true},
                           {24, 30, true},
                           {24, 31, false},
                           // 200: beyond the bands, 150 .. 250.
                           {200, 149, false},
                           {200, 150, true},
                           {200, 250, true},
                           {200, 251, false},
                           // 5: every system with at most 12 rows, no more.
                           {5, 1, true},
                           {5, 12, true},
                           {5, 13, false},
                           // 15: the band 10–20 is wider than 11 .. 19.
                           {15, 9, false},
                           {15, 10, true},
                           {15, 20, true},
                           {15, 21, false},
                           // 130: 130 · 1.25 = 162.5 goes to the even 162; 130 / 1.333333 = 97.50002 to 98.
                           {130, 97, false},
                           {130, 98, true},
                           {130, 162, true},
                           {130, 163, false}};
    for (const Fall& f : faelle) EXPECT_EQ(reihenzahlPasst(f.T, f.v), f.passt) << f.v << " / " << f.T;
}

TEST(Systemwahl, Pool10AllesAndereEgal) {
    const Systemkatalog katalog;
    Systemwahlfilter f;
    f.allesEgal();
    f.setzeSlider1(10);
    ASSERT_FALSE(f.cb1());
    Systemliste l = f.filtern(katalog);
    // Bank counts 0, 1, 2, 3 in turn, each in catalogue order.
    EXPECT_EQ(positionen(l), (std::vector<int>{255, 279, 299, 311, 355, 356, 357, 501, 53, 71, 116, 141, 493,
                                               38, 223, 482, 3, 463}));
    EXPECT_EQ(l.LSysAnz, "18 Systeme gefunden");
    EXPECT_EQ(l.zeilen[5].zeile, "* 10 Wahlzahlen ohne BZ in 30 Reihen mit 4er Garantie");
    EXPECT_EQ(l.zeilen[7].zeile.substr(0, 2), "* ");
    EXPECT_EQ(l.zeilen[8].zeile, "9 Wahlzahlen plus eine BZ in 12 Reihen mit 3er Garantie");
    for (std::size_t i : {0u, 6u, 9u, 17u}) EXPECT_NE(l.zeilen[i].zeile.substr(0, 2), "* ") << i;

    f.setzeNurSchein(true);
    l = f.filtern(katalog);
    EXPECT_EQ(positionen(l), (std::vector<int>{356, 501}));
}

TEST(Systemwahl, VolleGarantieFixiertDieReihenzahl) {
    const Systemkatalog katalog;
    Systemwahlfilter f;
    f.setzeSlider1(10);
    f.setzeCb4(true); // the earlier state of the row-count box
    f.setzeSlider3(6);
    EXPECT_TRUE(f.bInfo4());
    EXPECT_EQ(f.lSlider4(), "210");
    const Systemliste l = f.filtern(katalog);
    EXPECT_EQ(positionen(l), (std::vector<int>{501}));
    EXPECT_EQ(l.LSysAnz, "Ein System gefunden");
    // The pool size moves the fixed count with it.
    f.setzeSlider1(12);
    EXPECT_EQ(f.lSlider4(), "924");
    // Back to a lower guarantee: the slider's value returns, and the box as it was.
    f.setzeSlider3(5);
    EXPECT_FALSE(f.bInfo4());
    EXPECT_TRUE(f.cb4());
    EXPECT_EQ(f.lSlider4(), "X");
}

TEST(Systemwahl, VolleGarantieMitBankzahlen) {
    Systemwahlfilter f;
    f.setzeSlider3(3);
    EXPECT_FALSE(f.bInfo4());
    // Three bank numbers with guarantee 3 ask for a full system: shown at once, even though the
    // guarantee slider itself did not move.
    f.setzeSlider5(3);
    EXPECT_TRUE(f.bInfo4());
    EXPECT_EQ(f.lSlider4(), "120"); // C(13 − 3, 3)
    // "maximal" asks for no full system any more.
    f.setzeRadio5(Bankart::Maximal);
    EXPECT_FALSE(f.bInfo4());
    f.setzeRadio5(Bankart::Genau);
    EXPECT_TRUE(f.bInfo4());
    f.setzeCb5(true);
    EXPECT_FALSE(f.bInfo4());
}

TEST(Systemwahl, Kopplungen) {
    Systemwahlfilter f;
    EXPECT_EQ(f.lSlider1(), "13");
    EXPECT_FALSE(f.bInfo3());

    // Ticking shows "X"; moving the slider unticks its box and shows the value again.
    f.setzeCb1(true);
    EXPECT_EQ(f.lSlider1(), "X");
    f.setzeSlider1(20);
    EXPECT_FALSE(f.cb1());
    EXPECT_EQ(f.lSlider1(), "20");
    f.setzeCb4(true);
    f.setzeSlider4(40);
    EXPECT_FALSE(f.cb4());
    EXPECT_EQ(f.lSlider4(), "40");

    // Bank numbers limit the guarantee scale; a higher guarantee moves down, and that move
    // unticks its box.
    f.setzeSlider3(5);
    f.setzeCb3(true);
    f.setzeSlider5(2);
    EXPECT_TRUE(f.bInfo3());
    EXPECT_EQ(f.slider3().max, 4);
    EXPECT_EQ(f.slider3().wert, 4);
    EXPECT_FALSE(f.cb3());
    // Banks "egal": the scale reaches 6 again; unticked: back to 6 − banks.
    f.setzeCb5(true);
    EXPECT_EQ(f.lSlider5(), "X");
    EXPECT_EQ(f.slider3().max, 6);
    f.setzeSlider3(6);
    f.setzeCb5(false);
    EXPECT_EQ(f.slider3().max, 4);
    EXPECT_EQ(f.slider3().wert, 4);
    f.setzeSlider5(0);
    EXPECT_FALSE(f.bInfo3());

    // Values stay within the sliders' ranges.
    f.setzeSlider1(99);
    EXPECT_EQ(f.slider1().wert, 45);
    f.setzeSlider4(1);
    EXPECT_EQ(f.slider4().wert, 5);
    f.setzeSlider5(4);
    EXPECT_EQ(f.slider5().wert, 3);

    f.allesEgal();
    EXPECT_TRUE(f.cb1() && f.cb3() && f.cb4() && f.cb5());
    EXPECT_EQ(f.lSlider3(), "X");
}

TEST(Systemwahl, FilterlaufBegrenztDieGarantie) {
    const Systemkatalog katalog;
    // Banks "egal" count as three bank numbers for the clamp: guarantee 5 becomes 3 "genau".
    Systemwahlfilter f;
    f.setzeCb5(true);
    f.setzeSlider3(5);
    f.setzeRadio3(Garantieart::Mindestens);
    f.setzeCb1(true);
    f.setzeCb4(true);
    const Systemliste l = f.filtern(katalog);
    EXPECT_EQ(f.slider3().wert, 3);
    EXPECT_EQ(f.radio3(), Garantieart::Genau);
    ASSERT_FALSE(l.zeilen.empty());
    for (const auto& z : l.zeilen) EXPECT_EQ(katalog[z.position].GA, 3) << z.position;

    // With the guarantee "egal" nothing is clamped.
    Systemwahlfilter g;
    g.setzeCb5(true);
    g.setzeSlider3(5);
    g.setzeCb3(true);
    (void)g.filtern(katalog);
    EXPECT_EQ(g.slider3().wert, 5);
}

TEST(Systemwahl, MindestensUndKeinSystem) {
    const Systemkatalog katalog;
    // The design values (pool 13, no bank numbers, guarantee 2, about 24 rows) find nothing:
    // the only such system has 7 rows.
    Systemwahlfilter f;
    Systemliste l = f.filtern(katalog);
    EXPECT_TRUE(l.zeilen.empty());
    EXPECT_EQ(l.LSysAnz, "Keine Systeme gefunden");
    // "mindestens" lets the higher guarantees in.
    f.setzeRadio3(Garantieart::Mindestens);
    l = f.filtern(katalog);
    ASSERT_FALSE(l.zeilen.empty());
    for (const auto& z : l.zeilen) {
        const TSysteme& s = katalog[z.position];
        EXPECT_TRUE(s.RG == 6 && s.WZ == 13 && s.GA >= 2 && reihenzahlPasst(s.TR, 24)) << z.position;
    }
    EXPECT_EQ(l.zeilen.front().position, 282);
}

TEST(Systemwahl, PoolOeffnen) {
    Systemwahlfilter f;
    f.setzeCb5(true);
    f.setzeRadio5(Bankart::Maximal);
    f.poolOeffnen(30, 2);
    EXPECT_EQ(f.slider1().wert, 15);
    EXPECT_EQ(f.slider5().wert, 2);
    EXPECT_EQ(f.radio5(), Bankart::Genau);
    EXPECT_FALSE(f.cb5());
    EXPECT_TRUE(f.cb3());
    EXPECT_TRUE(f.cb4());
    EXPECT_FALSE(f.cb1());
    // Four bank numbers are handed over; the slider ends at its three.
    f.poolOeffnen(10, 4);
    EXPECT_EQ(f.slider5().wert, 3);
}

TEST(Systemwahl, PoolVergleich) {
    EXPECT_EQ(poolVergleichen(2, 2), Poolvergleich::Passt);
    EXPECT_EQ(poolVergleichen(1, 2), Poolvergleich::ZuViele);
    EXPECT_EQ(poolVergleichen(3, 2), Poolvergleich::Anders);
}

} // namespace
} // namespace remis

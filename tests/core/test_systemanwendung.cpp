/*
 * Tests applying catalogue systems to a pool of chosen and bank numbers, and the CLI command
 * "system reihen" built on it. SystemAnwenden returns the sorted rows, the count per number and
 * the row count TR, or an information message. It writes KopfReihen for full systems and leaves it
 * alone for reduced ones and on refusal. markierteKopfReihen fills KopfReihen with a marker so
 * that any change shows. Kombinationsliste and alleKombinationen enumerate subsets in
 * lexicographic order.
 */
#include "cli_lauf.h"
#include "systems/kopfreihen.h"
#include "systems/systemanwendung.h"
#include "systems/systemreihen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace remis {
namespace {

// Inclusive range von..bis, which is empty when von > bis.
Zahlenmenge bereich(int von, int bis) {
    Zahlenmenge m;
    for (int z = von; z <= bis; ++z) m.einfuegen(z);
    return m;
}

// A KopfReihen content no system application produces, to see whether it was touched.
KopfReihen markierteKopfReihen() {
    KopfReihen k;
    k.ersetzen({Zahlenmenge{40, 41, 42, 43, 44, 45}});
    return k;
}

TEST(Kombinationsliste, ZeilenfolgeUndZeilenwert) {
    EXPECT_EQ(systemreihenWert(0, 3, 2), 3);
    KopfReihen k = markierteKopfReihen();
    // The marker content is replaced by all six 2-subsets of 1..4.
    Kombinationsliste(k, 4, 2);
    EXPECT_EQ(k.reihen(), (std::vector<Zahlenmenge>{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}));
    // The last index runs fastest, also across several places.
    const auto sechser = alleKombinationen(13, 6);
    // 1716 is C(13, 6). Index 8 follows the eight sets {1..5, x} for x = 6..13.
    ASSERT_EQ(sechser.size(), 1716u);
    EXPECT_EQ(sechser[1], (Zahlenmenge{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(sechser[8], (Zahlenmenge{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(sechser.back(), (Zahlenmenge{8, 9, 10, 11, 12, 13}));
    // Choosing more numbers than exist gives no rows.
    EXPECT_TRUE(alleKombinationen(3, 4).empty());
}

TEST(SystemAnwenden, VollsystemUeberSiebenZahlen) {
    const Systemkatalog katalog;
    KopfReihen kopf;
    // System 498 over seven numbers yields all seven 6-subsets, and each number appears in six of
    // them.
    const auto a = SystemAnwenden(katalog, 498, {bereich(1, 7), {}}, kopf, true);
    ASSERT_TRUE(a) << a.meldung().text;
    ASSERT_EQ(a->reihen.size(), 7u);
    EXPECT_EQ(a->reihen[0], (Zahlenmenge{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(a->reihen[1], (Zahlenmenge{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(a->reihen[6], (Zahlenmenge{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(kopf.reihen(), a->reihen); // a full system's generation order is already sorted
    EXPECT_EQ(a->tippreihenText, "7 Tippreihen");
    for (int z = 1; z <= 45; ++z) {
        EXPECT_EQ(a->verteilung[z], z <= 7 ? 6 : 0) << z;
        // In these cases a count of 0 is Fehlt, a count equal to TR is Hervorgehoben, and anything
        // between is Normal.
        EXPECT_EQ(werteStil(a->verteilung[z], a->TR),
                  z <= 7 ? VerteilungsStil::Normal : VerteilungsStil::Fehlt);
    }
}

TEST(SystemAnwenden, ReduziertesSystemMitDreiBankzahlen) {
    const Systemkatalog katalog;
    KopfReihen kopf = markierteKopfReihen();
    const KopfReihen vorher = kopf;
    const Zahlenpool pool{{3, 8, 12, 20}, {1, 44, 45}};
    // System 0 uses four chosen numbers and three bank numbers. The bank numbers are in all three
    // rows, and the rows hold three of the four chosen numbers, so {8, 12, 20} is never used.
    const auto a = SystemAnwenden(katalog, 0, pool, kopf, true);
    ASSERT_TRUE(a) << a.meldung().text;
    EXPECT_EQ(a->reihen, (std::vector<Zahlenmenge>{
                             {1, 3, 8, 12, 44, 45}, {1, 3, 8, 20, 44, 45}, {1, 3, 12, 20, 44, 45}}));
    for (int z : {1, 3, 44, 45}) {
        EXPECT_EQ(a->verteilung[z], 3) << z;
        EXPECT_EQ(werteStil(a->verteilung[z], a->TR), VerteilungsStil::Hervorgehoben) << z;
    }
    for (int z : {8, 12, 20}) {
        EXPECT_EQ(a->verteilung[z], 2) << z;
        EXPECT_EQ(werteStil(a->verteilung[z], a->TR), VerteilungsStil::Normal) << z;
    }
    // Three rows of six numbers sum to 18.
    EXPECT_EQ(std::accumulate(a->verteilung.begin(), a->verteilung.end(), 0), 18);
    EXPECT_EQ(kopf.reihen(), vorher.reihen()); // a reduced system leaves KopfReihen alone
}

TEST(SystemAnwenden, GitterIstSortiertUndPositionenWerdenZuZahlen) {
    // Slip system 26/130 stores "1 7 8 9 10 11" before "1 2 7 12 17 22"; the grid sorts them.
    const Systemkatalog katalog;
    KopfReihen kopf;
    const Zahlenpool pool{bereich(11, 36), {}}; // position p is number p + 10
    // System 350 takes 26 numbers, and position p maps to the p-th number of the pool.
    const auto a = SystemAnwenden(katalog, 350, pool, kopf, true);
    ASSERT_TRUE(a) << a.meldung().text;
    ASSERT_EQ(a->reihen.size(), 130u);
    EXPECT_EQ(a->reihen[0], (Zahlenmenge{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(a->reihen[1], (Zahlenmenge{11, 12, 17, 22, 27, 32}));
    EXPECT_EQ(a->reihen.back(), (Zahlenmenge{25, 26, 27, 30, 32, 36}));
    // Rows are ordered by comparing their number lists.
    EXPECT_TRUE(std::is_sorted(a->reihen.begin(), a->reihen.end(),
                               [](Zahlenmenge x, Zahlenmenge y) { return x.zahlen() < y.zahlen(); }));
}

TEST(SystemAnwenden, Verweigerungen) {
    const Systemkatalog katalog;
    const std::string abbruch = "\r\rIch breche erst einmal ab.";
    const struct {
        int system;
        Zahlenpool pool;
        std::string meldung;
    } faelle[] = {
        {-1, {bereich(1, 7), {}}, "Bitte wählen Sie rechts zunächst ein System aus."},
        {501, {bereich(1, 9), {}}, "Bitte wählen Sie oben 10 Tippahlen." + abbruch},
        // One bank number too many.
        {0,
         {{3, 8, 12, 20}, {1, 2, 44, 45}},
         "Bitte wählen Sie oben 4 Tippahlen und 3 Bankzahlen." + abbruch},
        {490, {bereich(1, 6), {}}, "Bitte wählen Sie oben 6 Tippahlen und eine Bankzahl." + abbruch},
    };
    // Each refusal is of kind Information and leaves the marker in KopfReihen. Apart from the
    // missing system, messages end in the \r\r abort text.
    for (const auto& f : faelle) {
        KopfReihen kopf = markierteKopfReihen();
        const auto a = SystemAnwenden(katalog, f.system, f.pool, kopf, true);
        EXPECT_FALSE(a) << f.system;
        EXPECT_EQ(a.meldung().art, Meldung::Art::Information) << f.system;
        EXPECT_EQ(a.meldung().text, f.meldung);
        EXPECT_EQ(kopf.reihen(), markierteKopfReihen().reihen());
    }
}

TEST(SystemAnwenden, NurVerteilung) {
    // Reihen = false hands back no grid rows, but counts and (full system) KopfReihen.
    const Systemkatalog katalog;
    KopfReihen kopf;
    // System 490 takes six chosen numbers and one bank number. The bank number 45 is in all six
    // rows, and each chosen number is in five.
    const auto a = SystemAnwenden(katalog, 490, {bereich(1, 6), {45}}, kopf, false);
    ASSERT_TRUE(a) << a.meldung().text;
    EXPECT_TRUE(a->reihen.empty());
    EXPECT_EQ(a->verteilung[45], 6);
    EXPECT_EQ(a->verteilung[1], 5);
    ASSERT_EQ(kopf.anzahl(), 6u);
    EXPECT_EQ(kopf.reihen()[0], (Zahlenmenge{1, 2, 3, 4, 5, 45}));
}

TEST(SystemAnwenden, JedesVorhandeneSystemPasstZuSeinenAngaben) {
    // Every position that has its rows (all full systems, every built-in table present) applied
    // to the pool 1..WZ plus bank numbers from 45 downwards.
    const Systemkatalog katalog;
    int angewendet = 0;
    for (int pos = 0; pos < katalog.anzahl(); ++pos) {
        const TSysteme& s = katalog[pos];
        // Positions are skipped when the chosen and bank numbers together would exceed 45, or when
        // the position has no rows.
        if (s.WZ + s.bankzahlen() > 45 || !systemPositionsReihen(katalog, pos)) continue;
        KopfReihen kopf;
        const auto a =
            SystemAnwenden(katalog, pos, {bereich(1, s.WZ), bereich(46 - s.bankzahlen(), 45)}, kopf, true);
        ASSERT_TRUE(a) << pos << ": " << a.meldung().text;
        ASSERT_EQ(a->reihen.size(), static_cast<std::size_t>(s.TR)) << pos;
        for (Zahlenmenge r : a->reihen) ASSERT_EQ(r.groesse(), 6) << pos;
        // Each row holds six numbers, so the counts must sum to 6 × TR.
        EXPECT_EQ(std::accumulate(a->verteilung.begin(), a->verteilung.end(), 0), 6 * s.TR) << pos;
        ++angewendet;
    }
    EXPECT_GE(angewendet, 84 + 11); // the full systems and the printed tables at least
}

} // namespace
} // namespace remis

namespace remis::cli {
namespace {

TEST(CliSystemReihen, ReihenUndVerteilungAlsJson) {
    // The chosen and bank numbers are given unsorted. The JSON count list has 46 entries, and
    // index 0 stays 0.
    const Lauf l = starte({"system", "reihen", "0", "--wahl", "20,3,12,8", "--bank", "45,1,44", "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    EXPECT_EQ(l.out,
              "{\"reihen\":[[1,3,8,12,44,45],[1,3,8,20,44,45],[1,3,12,20,44,45]],"
              "\"verteilung\":[0,3,0,3,0,0,0,0,2,0,0,0,2,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
              "0,0,0,0,0,3,3]}\n");
    const Lauf text = starte({"system", "reihen", "498", "--wahl", "1,2,3,4,5,6,7"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, 28), "1 2 3 4 5 6\n1 2 3 4 5 7\n1 2 ");
    // Text output lists the rows separated by spaces, then the row count and the non-zero counts
    // as number:count.
    EXPECT_NE(text.out.find("7 Tippreihen\nVerteilung: 1:6 2:6 3:6 4:6 5:6 6:6 7:6\n"), std::string::npos);
}

// The CLI repeats the system messages with \n\n in place of \r\r. It also refuses a position
// outside 0..504, empty list items, numbers above 45, repeated numbers and a number given both as
// chosen and bank. A missing --wahl prints the usage line.
TEST(CliSystemReihen, FalscheEingaben) {
    const FehlerFall faelle[] = {
        {{"system", "reihen", "501", "--wahl", "1,2,3,4,5,6,7,8,9"},
         "Bitte wählen Sie oben 10 Tippahlen.\n\nIch breche erst einmal ab.\n"},
        {{"system", "reihen", "0", "--wahl", "3,8,12,20", "--bank", "1,2,44,45"},
         "Bitte wählen Sie oben 4 Tippahlen und 3 Bankzahlen.\n\nIch breche erst einmal ab.\n"},
        {{"system", "reihen", "505", "--wahl", "1,2,3"},
         "Die Systemnummer muss eine ganze Zahl von 0 bis 504 sein.\n"},
        {{"system", "reihen", "0", "--wahl", "3,8,,20"},
         "Die Wahlzahlen müssen ganze Zahlen von 1 bis 45 sein, durch Kommas getrennt.\n"},
        {{"system", "reihen", "0", "--wahl", "3,8,12,20", "--bank", "1,46"},
         "Die Bankzahlen müssen ganze Zahlen von 1 bis 45 sein, durch Kommas getrennt.\n"},
        {{"system", "reihen", "0", "--wahl", "3,8,8,20"},
         "Die Zahl 8 steht mehrfach unter den Wahlzahlen.\n"},
        {{"system", "reihen", "0", "--wahl", "3,8,12,20", "--bank", "1,8,45"},
         "Die Zahl 8 ist zugleich Wahl- und Bankzahl.\n"},
        {{"system", "reihen", "0", "--bank", "1,2,3"},
         "Aufruf: remisfuchs-cli system reihen POS --wahl a,b,... [--bank x,y,...] [--json]\n"},
    };
    erwarteFehler(faelle);
}

} // namespace
} // namespace remis::cli

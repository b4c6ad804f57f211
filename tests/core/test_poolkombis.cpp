/*
 * Tests the pool and combination tools: counting and listing the 2- and 3-number combinations of a
 * pool, reading a pasted pool with its messages, pool and combination files with CRLF lines, the
 * Streichindex exclusion lookup against a reference loop, and the "kombinationen" command.
 * Combinations come out as comma-joined ascending numbers in lexicographic order. The file tests
 * each work in their own folder under the temp directory, emptied first. Calls that report an
 * error return a falsy value on success, which is why writes are checked with ASSERT_FALSE.
 */
#include "common/dateien.h"
#include "common/seams.h"
#include "filter_referenz.h"
#include "pools/filter.h"
#include "pools/poolkombis.h"

#include "cli_lauf.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace remis {
namespace {

namespace fs = std::filesystem;

// Full pool: C(45,3) = 14190 in the tests below shows that kSpiele is 45 here.
Zahlenmenge alle45() {
    Zahlenmenge m;
    for (int z = 1; z <= kSpiele; ++z) m.einfuegen(z);
    return m;
}

// Leftovers from an earlier run are removed first, so each test starts with an empty folder.
fs::path frischerOrdner(const char* name) {
    const fs::path o = fs::temp_directory_path() / name;
    fs::remove_all(o);
    fs::create_directories(o);
    return o;
}

// Binomial counts as text with a dot as thousands separator: C(45,3) = 14190 becomes "14.190" and
// C(30,3) = 4060 becomes "4.060". A pool smaller than the group size gives "0".
TEST(Poolkombis, ErwarteteAnzahl) {
    struct Fall {
        int pool, k;
        const char* text;
    };
    for (const Fall& f : {Fall{10, 2, "45"}, Fall{10, 3, "120"}, Fall{2, 3, "0"}, Fall{3, 3, "1"},
                          Fall{2, 2, "1"}, Fall{0, 2, "0"}, Fall{45, 3, "14.190"}, Fall{30, 3, "4.060"}})
        EXPECT_EQ(erwarteteKombinationen(f.pool, f.k), f.text) << f.pool << " " << f.k;
}

// Output follows ascending values whatever the order of insertion; {30,3,22,17} with size 2 starts
// at "3,17" and ends at "22,30".
TEST(Poolkombis, EntwickelnInIndexordnung) {
    const Zahlenmenge pool{30, 3, 22, 17};
    EXPECT_EQ(kombinationenEntwickeln(pool, 2),
              (std::vector<std::string>{"3,17", "3,22", "3,30", "17,22", "17,30", "22,30"}));
    EXPECT_EQ(kombinationenEntwickeln(pool, 3),
              (std::vector<std::string>{"3,17,22", "3,17,30", "3,22,30", "17,22,30"}));
    Zahlenmenge zehn;
    for (int z = 1; z <= 10; ++z) zehn.einfuegen(z * 4);
    EXPECT_EQ(kombinationenEntwickeln(zehn, 2).size(), 45u);
    EXPECT_EQ(kombinationenEntwickeln(zehn, 3).size(), 120u);
    EXPECT_EQ(kombinationenEntwickeln(alle45(), 3).size(), 14190u);
    // Fewer numbers than the group size give nothing; exactly as many give one combination.
    EXPECT_TRUE(kombinationenEntwickeln(Zahlenmenge{3, 17}, 3).empty());
    EXPECT_EQ(kombinationenEntwickeln(Zahlenmenge{3, 17, 22}, 3), std::vector<std::string>{"3,17,22"});
}

// A pasted pool either yields a new pool or carries a message. The earlier pool {1,2} never shows
// up in the results, so it is replaced, not merged.
TEST(Poolkombis, PoolAusText) {
    const std::string nichts = "Aus der Zwischenablage kann ich nichts lesen.\n\nIch breche erst einmal ab.";
    const std::string keinTrenner = "Der Inhalt der Zwischeablage hat für mich keine erkennbaren "
                                    "Trennzeichen.\n\nIch breche erst einmal ab.";
    const std::string ungueltig =
        "In der Zwischeablage sind ungültige Zeichen.\n\nIch breche erst einmal ab.";
    const std::string leererTeil =
        "In der Zwischenablage steht zwischen zwei Trennzeichen keine Zahl.\n\nIch breche erst einmal ab.";
    const Zahlenmenge vorher{1, 2};
    struct Fall {
        const char* text;
        Zahlenmenge pool; // the pool afterwards, when accepted
        std::string meldung;
    };
    // Interior line breaks do not separate: "3\r\n7" has no separator at all, while "3,7\r\n9"
    // counts as invalid characters. An overflowing number is quoted in its message.
    const Fall faelle[] = {
        {"3;7 12", {3, 7, 12}, ""},
        {" 3, 7.12\t20 \r\n", {3, 7, 12, 20}, ""},
        {"3,3,7,7", {3, 7}, ""},  // repeats count once
        {"3,0,46,7", {3, 7}, ""}, // numbers outside 1..45 are left out
        {"3; 7", {}, leererTeil}, // ";" and " " each become a comma
        {",3,7", {}, leererTeil},
        {"", {}, nichts},
        {" \r\n\t", {}, nichts},
        {"12", {}, keinTrenner},
        {"3,a", {}, ungueltig},
        {"3\r\n7", {}, keinTrenner},
        {"3,7\r\n9", {}, ungueltig},
        {"3,99999999999", {}, "\"99999999999\" ist keine gültige Zahl.\n\nIch breche erst einmal ab."},
    };
    for (const Fall& f : faelle) {
        const auto e = poolAusText(f.text, vorher);
        if (f.meldung.empty()) {
            ASSERT_TRUE(e) << f.text;
            EXPECT_EQ(*e, f.pool) << f.text;
        } else {
            ASSERT_FALSE(e) << f.text;
            EXPECT_EQ(e.meldung().text, f.meldung) << f.text;
        }
    }
}

// Pasting into a full pool of 45 removes the pasted numbers, leaving 45 − 2 = 43. Any smaller pool
// is replaced instead.
TEST(Poolkombis, VollerPoolVerliertDieEingefuegten) {
    const auto e = poolAusText("5,9", alle45());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->groesse(), 43);
    EXPECT_FALSE(e->enthaelt(5));
    EXPECT_FALSE(e->enthaelt(9));
    // 44 numbers are no full pool: the pasted numbers replace it.
    Zahlenmenge fast = alle45();
    fast.entfernen(1);
    EXPECT_EQ(*poolAusText("5,9", fast), (Zahlenmenge{5, 9}));
}

// The writer sorts the numbers and puts one per line with CRLF. The reader also takes LF, blank
// lines, surrounding blanks and repeats. In its messages lines count from 1. A missing file, or a
// line with a letter, fails.
TEST(Poolkombis, PoolDatei) {
    const fs::path o = frischerOrdner("remis_poolkombis_datei");
    const fs::path p = o / "Optionen" / "Zahlen.kpool";
    ASSERT_FALSE(poolDateiSchreiben(p, Zahlenmenge{45, 3, 17}));
    EXPECT_EQ(*dateiLesen(p), "3\r\n17\r\n45\r\n");
    EXPECT_EQ(*poolDateiLesen(p), (Zahlenmenge{3, 17, 45}));

    // Written by hand: LF only, blank lines, a repeat.
    ASSERT_FALSE(atomarSchreiben(p, "7\n\n 9 \n7\n"));
    EXPECT_EQ(*poolDateiLesen(p), (Zahlenmenge{7, 9}));

    ASSERT_FALSE(atomarSchreiben(p, "3\r\n46\r\n"));
    const auto falsch = poolDateiLesen(p);
    ASSERT_FALSE(falsch);
    EXPECT_EQ(falsch.meldung().text, "In der Datei Zahlen.kpool steht in Zeile 2 \"46\", das ist keine Zahl "
                                     "von 1 bis 45.\n\nIch breche ab.");
    ASSERT_FALSE(atomarSchreiben(p, "3\r\nx\r\n"));
    EXPECT_FALSE(poolDateiLesen(p));
    EXPECT_FALSE(poolDateiLesen(o / "fehlt.kpool"));
}

TEST(Poolkombis, KombiDatei) {
    const fs::path p = frischerOrdner("remis_poolkombis_kbi") / "k.kbi";
    // The lines are written in the order given, each ending in CRLF.
    ASSERT_FALSE(kombinationenSchreiben(p, {"3,17", "3,22"}));
    EXPECT_EQ(*dateiLesen(p), "3,17\r\n3,22\r\n");
}

// ---- the exclusion lookup against the plain loop ----

Zahlenmenge zufallsmenge(MtZufall& z, int groesse, int bis) {
    // Draws until enough distinct values are found, so the caller keeps the size within the values
    // that can be drawn; the callers use at most min(14, bis) from bis ≥ 8.
    Zahlenmenge m;
    while (m.groesse() < groesse)
        m.einfuegen(static_cast<int>(z.zufall(static_cast<std::uint32_t>(bis + 1))));
    return m;
}

// Over 200 random cases, the indexed lookup must strike exactly the rows that the reference loop
// strikes with the same combinations.
TEST(Streichindex, WieDieSchlichteSchleife) {
    MtZufall z(17);
    for (int fall = 0; fall < 200; ++fall) {
        // Small number spaces give many hits; sizes 1..7, values 0..47 as the filter reads them.
        const int bis = 8 + static_cast<int>(z.zufall(40));
        std::vector<Zahlenmenge> kombis;
        // Long lists take the subset walk, short ones and those with a 7-number line the plain test.
        const int hoechstens = fall % 2 ? 3 : fall % 3 ? 6 : 7;
        // Cases with fall % 5 below 2 draw up to 3000 lines; the rest draw up to 30.
        for (int i = 0, n = static_cast<int>(z.zufall(fall % 5 < 2 ? 3000 : 30)); i < n; ++i)
            kombis.push_back(
                zufallsmenge(z, 1 + static_cast<int>(z.zufall(static_cast<std::uint32_t>(hoechstens))),
                             std::min(bis, 47)));
        // Every seventh case repeats its first line, to show that duplicates change nothing.
        if (fall % 7 == 0 && !kombis.empty()) kombis.push_back(kombis.front()); // a repeated line
        const Streichindex index(kombis);
        Kriterien k;
        k.streichkombis = kombis;
        for (int r = 0; r < 200; ++r) {
            // Now and then a set wider than a row, which the lookup tests against every combination.
            const int groesse = r % 50 == 0 ? std::min(14, bis) : 1 + static_cast<int>(z.zufall(6));
            const FilterReihe reihe = filterReihe(zufallsmenge(z, groesse, std::min(bis, 47)));
            ASSERT_EQ(kombiStreicht(reihe, index), referenz::kombi(reihe, k)) << "Fall " << fall;
        }
    }
    // Empty lists, an empty combination (a subset of every row) and a wide set.
    using Liste = std::vector<Zahlenmenge>;
    // An empty list strikes nothing, an empty combination strikes any row, {3,40} lies within
    // 1..45, and 46 does not.
    EXPECT_FALSE(Streichindex(Liste{}).streicht(Zahlenmenge{1, 2, 3}));
    EXPECT_TRUE(Streichindex(Liste{Zahlenmenge{}}).streicht(Zahlenmenge{1}));
    EXPECT_TRUE(Streichindex(Liste{Zahlenmenge{3, 40}}).streicht(alle45()));
    EXPECT_FALSE(Streichindex(Liste{Zahlenmenge{3, 46}}).streicht(alle45()));
}

// A 3er pool of 30 transferred to the filter: 4,060 lines; survivors and LKK as the plain loop.
TEST(Streichindex, FilterlaufMitPoolKombinationen) {
    // Thirty distinct numbers give C(30,3) = 4060 exclusion lines.
    MtZufall z(4060);
    Zahlenmenge pool;
    while (pool.groesse() < 30) pool.einfuegen(1 + static_cast<int>(z.zufall(45)));
    Filtereinstellungen e;
    e.kombi = true;
    e.streichListe = kombinationenEntwickeln(pool, 3);
    ASSERT_EQ(e.streichListe.size(), 4060u);
    std::vector<Zahlenmenge> reihen;
    for (int i = 0; i < 5000; ++i) {
        Zahlenmenge m;
        while (m.groesse() < 6) m.einfuegen(1 + static_cast<int>(z.zufall(45)));
        reihen.push_back(m);
    }
    std::vector<FilterReihe> schnell;
    bearbeitenKopf(reihen, schnell, nullptr);
    // The rows are copied before filtering, so both paths start from the same rows.
    auto schlicht = schnell;
    Kriterien k;
    // A falsy result means the criteria were prepared without a message.
    ASSERT_FALSE(kriterienVorbereiten(e, Zahlenbereiche::standard().mengen(), k));
    Zaehler zs, zr;
    ASSERT_TRUE(kriterienAnwenden(schnell, k, zs, {}));
    referenz::kriterien(schlicht, k, zr);
    // The counters must match. A kombi count strictly between 0 and 5000 shows the check neither
    // struck nothing nor struck everything.
    EXPECT_EQ(zs, zr);
    EXPECT_GT(zs.kombi, 0);
    EXPECT_LT(zs.kombi, 5000);
    for (std::size_t i = 0; i < schnell.size(); ++i) ASSERT_EQ(schnell[i].gestrichen, schlicht[i].gestrichen);
}

// ---- command line ----

using cli::Lauf;
using cli::starte;

// A pool accepts ranges such as "20-21" and the word "alle". Without --groesse the size is 2: 43
// numbers give C(43,2) = 903 and a three-number file gives 3 combinations.
TEST(KombinationenCli, JsonUndDatei) {
    Lauf l = starte({"kombinationen", "--pool", "3,17,20-21", "--groesse", "3", "--json"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.out, "{\"pool\":[3,17,20,21],\"erwartet\":\"4\",\"kombinationen\":"
                     "[\"3,17,20\",\"3,17,21\",\"3,20,21\",\"17,20,21\"]}\n");

    l = starte({"kombinationen", "--pool", "alle", "--groesse", "3", "--json"});
    EXPECT_NE(l.out.find("\"erwartet\":\"14.190\""), std::string::npos);

    l = starte({"kombinationen", "--pool", "alle", "--einfuegen", "5,9"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.out.substr(0, 24), "Pool (43): 1 2 3 4 6 7 8");
    EXPECT_NE(l.out.find("Kombinationen: 903\n1,2\n"), std::string::npos);

    const fs::path o = frischerOrdner("remis_kombinationen_cli");
    ASSERT_FALSE(poolDateiSchreiben(o / "Zahlen.kpool", Zahlenmenge{4, 8, 15}));
    l = starte(
        {"kombinationen", "--pool-datei", (o / "Zahlen.kpool").string(), "-o", (o / "k.kbi").string()});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.out, "Pool (3): 4 8 15\nKombinationen: 3\n");
    EXPECT_EQ(*dateiLesen(o / "k.kbi"), "4,8\r\n4,15\r\n8,15\r\n");
}

// Each bad call must fail with its exact message. Afterwards no output file may exist.
TEST(KombinationenCli, SchlechteEingabe) {
    const fs::path o = frischerOrdner("remis_kombinationen_cli_fehler");
    ASSERT_FALSE(atomarSchreiben(o / "Zahlen.kpool", "3\r\nx\r\n"));
    const std::string liste = "Der Pool ist als Liste von Zahlen und Bereichen aus 1 bis 45 anzugeben "
                              "(z. B. 3,7,20-25) oder als \"alle\".\n";
    const cli::FehlerFall faelle[] = {
        {{"kombinationen", "--pool", "3,46"}, liste},
        {{"kombinationen", "--pool", "9-3"}, liste},
        {{"kombinationen", "--pool", "3,,7"}, liste},
        {{"kombinationen", "--groesse", "4"}, "--groesse ist 2 oder 3.\n"},
        {{"kombinationen", "--pool", "3,7", "-o", (o / "k.csv").string()},
         "Die Ausgabe muss eine .kbi- oder .txt-Datei sein.\n"},
        {{"kombinationen", "--pool", "3", "--pool-datei", (o / "Zahlen.kpool").string()},
         "--pool und --pool-datei schließen einander aus.\n"},
        {{"kombinationen", "--pool-datei", (o / "Zahlen.kpool").string()},
         "In der Datei Zahlen.kpool steht in Zeile 2 \"x\", das ist keine Zahl von 1 bis 45.\n\nIch breche "
         "ab.\n"},
        {{"kombinationen", "--einfuegen", "3; 7", "-o", (o / "k.kbi").string()},
         "In der Zwischenablage steht zwischen zwei Trennzeichen keine Zahl.\n\nIch breche erst einmal "
         "ab.\n"},
    };
    cli::erwarteFehler(faelle);
    EXPECT_FALSE(fs::exists(o / "k.kbi"));
    EXPECT_FALSE(fs::exists(o / "k.csv"));
}

} // namespace
} // namespace remis

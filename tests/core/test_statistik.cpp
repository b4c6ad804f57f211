/*
 * Tests the binary history of winning rows and the statistics counted over it. satz writes a
 * 24-byte record field by field: the day number as an 8-byte little-endian double, seven number
 * bytes, then a bit set in bytes 15 to 23. Its output is compared with historieAusBytes and
 * historieBytes. historieSpeichern is checked to validate every row before it touches the file.
 * reihe builds in-memory TRMZ rows for gewinnstatistik, whose counts are checked against hand
 * counts, and beispielHistorie is checked for reproducibility by seed.
 */
#include "common/datumzeit.h"
#include "stats/beispiel.h"
#include "stats/historie.h"
#include "stats/statistik.h"

#include "spieltag_bytes.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>

namespace remis {
namespace {

namespace fs = std::filesystem;
using namespace testbytes;

// One 24-byte record written out field by field (independent of the program's writer).
std::string satz(double tag, std::array<int, 7> gz, std::array<int, 6> menge) {
    // Unset bytes of the 24 stay zero, so the set area starts empty.
    std::string b(24, '\0');
    const auto bits = std::bit_cast<std::uint64_t>(tag);
    // Bytes are written lowest first, whatever the byte order of the host.
    for (std::size_t i = 0; i < 8; ++i) b[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    for (std::size_t i = 0; i < 7; ++i) b[8 + i] = static_cast<char>(gz[i]);
    // Number z sets bit z % 8 of byte 15 + z / 8. For example, 27 sets bit 3 of byte 18. A
    // repeated number sets the same bit, which gives a five-number set, and 0 or 46 produce sets
    // outside 1..45.
    for (int z : menge) b[15 + static_cast<std::size_t>(z / 8)] |= static_cast<char>(1 << (z % 8));
    return b;
}

// The set holds the first six numbers, so the seventh (the extra number) stays out of it.
std::string satz(double tag, std::array<int, 7> gz) {
    return satz(tag, gz, {gz[0], gz[1], gz[2], gz[3], gz[4], gz[5]});
}

// gz is used from index 1 to 7, and index 7 holds the extra number, which defaults to 45.
TRMZ reihe(std::array<int, 6> zahlen, int zz = 45) {
    TRMZ r;
    for (std::size_t i = 0; i < 6; ++i) {
        r.gz[i + 1] = static_cast<std::uint8_t>(zahlen[i]);
        r.m.einfuegen(zahlen[i]);
    }
    r.gz[7] = static_cast<std::uint8_t>(zz);
    return r;
}

TEST(Historie, LiestDatensaetzeFeldFuerFeld) {
    // The first record spelled out: 6 Jan 2018, gz 27 5 7 41 12 13 14, set {5,7,12,13,27,41}.
    const std::string erster("\x00\x00\x00\x00\x40\x0c\xe5\x40"
                             "\x1b\x05\x07\x29\x0c\x0d\x0e"
                             "\xa0\x30\x00\x08\x00\x02"
                             "\x00\x00\x00",
                             24);
    // The hand-written bytes must equal satz's output, so that satz can serve as the reference in
    // the other tests.
    ASSERT_EQ(erster, satz(43106.0, {27, 5, 7, 41, 12, 13, 14}));
    // 43113 is seven days after 43106, the next weekly draw.
    const auto h = historieAusBytes(erster + satz(43113.0, {1, 2, 3, 4, 5, 6, 7}), "gesamt.rmz");
    ASSERT_TRUE(h.ok());
    ASSERT_EQ(h->reihen.size(), 2u);
    EXPECT_FALSE(h->unvollstaendig);
    const TRMZ& r = h->reihen[0];
    EXPECT_EQ(datumText(r.d), "06.01.2018");
    EXPECT_EQ((std::array<int, 7>{r.gz[1], r.gz[2], r.gz[3], r.gz[4], r.gz[5], r.gz[6], r.gz[7]}),
              (std::array<int, 7>{27, 5, 7, 41, 12, 13, 14}));
    EXPECT_EQ(r.aufsteigend(), (std::array<int, 6>{5, 7, 12, 13, 27, 41}));
    EXPECT_EQ(historieBytes(h->reihen), erster + satz(43113.0, {1, 2, 3, 4, 5, 6, 7})); // round trip
}

TEST(Historie, BeschaedigteDateien) {
    const std::string zwei = satz(43106.0, {1, 2, 3, 4, 5, 6, 7}) + satz(43113.0, {8, 9, 10, 11, 12, 13, 14});
    // 50 bytes: two complete records and a tail of 2 bytes, reported but not refused.
    const auto h = historieAusBytes(zwei + "xy", "gesamt.rmz");
    ASSERT_TRUE(h.ok());
    EXPECT_EQ(h->reihen.size(), 2u);
    EXPECT_EQ(h->unvollstaendig.text,
              "Die Datei gesamt.rmz endet mit einer unvollständigen Gewinnreihe: Die letzten 2 Bytes ergeben "
              "keinen ganzen Datensatz (24 Bytes je Gewinnreihe).\n\nEs werden nur die 2 vollständigen "
              "Gewinnreihen verwendet.");

    // Sets that are not six numbers 1..45: five, seven, 0, 46.
    for (const auto& menge : {std::array<int, 6>{1, 2, 3, 4, 5, 5}, std::array<int, 6>{0, 2, 3, 4, 5, 6},
                              std::array<int, 6>{1, 2, 3, 4, 5, 46}}) {
        // A bad set in the third record fails the whole read, and the message counts records from
        // 1.
        const auto f = historieAusBytes(zwei + satz(43120.0, {1, 2, 3, 4, 5, 6, 7}, menge), "gesamt.rmz");
        ASSERT_FALSE(f.ok());
        EXPECT_EQ(f.meldung().text,
                  "Die Datei gesamt.rmz ist keine gültige Gewinnreihen-Datei: Die Gewinnreihe 3 "
                  "enthält nicht sechs Zahlen von 1 bis 45.\n\nIch breche ab.");
    }
    std::string sieben = satz(43106.0, {1, 2, 3, 4, 5, 6, 7});
    sieben[15] = static_cast<char>(0xFE); // 1..7
    // A bad set is refused even when it is the only record.
    EXPECT_FALSE(historieAusBytes(sieben, "g").ok());
}

// A missing file reads as an empty history, not as an error.
TEST(Historie, KeineDateiIstLeer) {
    TempOrdner o("historie_keine");
    const auto h = historieLesen(o / "gesamt.rmz");
    ASSERT_TRUE(h.ok());
    EXPECT_TRUE(h->reihen.empty());
    EXPECT_FALSE(h->unvollstaendig);
}

// Copies seven text cells per row into indices 1 to 7 of a Gewinnzeile.
std::vector<Gewinnzeile> zeilen(std::initializer_list<std::array<const char*, 7>> z) {
    std::vector<Gewinnzeile> v;
    for (const auto& r : z) {
        Gewinnzeile e;
        for (std::size_t s = 0; s < 7; ++s) e[s + 1] = r[s];
        v.push_back(e);
    }
    return v;
}

// The dates come from the row position, not from the input: 43106, then seven days more per row.
// Spaces around numbers are accepted, and 72 bytes are three records.
TEST(Historie, SpeichernDatiertDieWochenreihe) {
    TempOrdner o("historie_speichern");
    const fs::path p = o / "gesamt.rmz";
    ASSERT_FALSE(historieSpeichern(p, zeilen({{"27", "5", "7", "41", "12", "13", "14"},
                                              {" 1", "2", "3", "4", "5", "6 ", "45"},
                                              {"45", "44", "43", "42", "41", "40", "1"}})));
    const std::string b = lesen(p);
    ASSERT_EQ(b.size(), 72u);
    EXPECT_EQ(b, satz(43106.0, {27, 5, 7, 41, 12, 13, 14}) + satz(43113.0, {1, 2, 3, 4, 5, 6, 45}) +
                     satz(43120.0, {45, 44, 43, 42, 41, 40, 1}));
}

// Every case must fail with its message, and the file written before must keep all its bytes. Rows
// and columns are counted from 1, and column 7 is the extra number.
TEST(Historie, SpeichernPrueftAlleZeilenVorDemSchreiben) {
    const std::string ab = "\n\nIch breche erst einmal ab.";
    const struct {
        std::vector<Gewinnzeile> zeilen;
        std::string meldung;
    } faelle[] = {
        {zeilen({{"1", "2", "3", "4", "5", "6", "7"}, {"1", "2", "x", "4", "5", "6", "7"}}),
         "In Zeile 2, Spalte 3 steht \"x\", das ist keine ganze Zahl." + ab},
        {zeilen({{"1", "2", "3", "4", "5", "6", ""}}),
         "In Zeile 1, Spalte 7 steht \"\", das ist keine ganze Zahl." + ab},
        {zeilen({{"1", "2", "3", "4", "5", "6", "7"}, {"1", "2", "3", "4", "5", "2,5", "7"}}),
         "In Zeile 2, Spalte 6 steht \"2,5\", das ist keine ganze Zahl." + ab},
        // Every cell is checked for a number before the ranges: row 2's letter comes first.
        {zeilen({{"46", "2", "3", "4", "5", "6", "7"}, {"a", "2", "3", "4", "5", "6", "7"}}),
         "In Zeile 2, Spalte 1 steht \"a\", das ist keine ganze Zahl." + ab},
        {zeilen({{"1", "2", "3", "4", "0", "6", "7"}}),
         "In Zeile 1 ist die 5. Zahl, die 0, keine gültige Tippzahl.\n\nDie sechs Tippzahlen sind aus der "
         "Zahlenreihe 1 bis 45 zu wählen." +
             ab},
        {zeilen({{"1", "2", "3", "4", "5", "6", "46"}}),
         "In Zeile 1 ist die Zusatzzahl, die 46, keine gültige Zahl.\n\nDie Zusatzzahl ist aus der "
         "Zahlenreihe 1 "
         "bis 45 zu wählen." +
             ab},
        {zeilen({{"1", "2", "3", "4", "2", "6", "7"}}),
         "In Zeile 1 ist die 2. und die 5. Zahl gleich.\n\nBitte wählen Sie sechs verschiedene Tippzahlen "
         "aus der "
         "Zahlenreihe 1 bis 45." +
             ab},
        {zeilen({{"1", "2", "3", "4", "5", "6", "7"}, {"1", "2", "3", "4", "5", "6", "3"}}),
         "In Zeile 2 ist die Zusatzzahl 3 zugleich eine Gewinnzahl." + ab},
    };
    TempOrdner o("historie_pruefen");
    const fs::path p = o / "gesamt.rmz";
    const std::string alt = satz(43106.0, {9, 8, 7, 6, 5, 4, 3});
    // A file exists before the refused saves, so it can be seen that none of them changes it.
    schreiben(p, alt);
    for (const auto& f : faelle) {
        EXPECT_EQ(historieSpeichern(p, f.zeilen).text, f.meldung);
        EXPECT_EQ(lesen(p), alt); // the old file byte for byte
    }
    EXPECT_EQ(fs::directory_iterator(p.parent_path())->path(), p); // no temporary file left
}

// Patterns name runs of consecutive numbers in an ascending set. For 10 11 12 20 21 30 the runs
// 10-12 and 20-21 give "1x2 1x3". For 1 2 3 4 8 9 they give "1x2 1x4". With no neighbours the
// pattern is "ohne".
TEST(Gewinnstatistik, NachbarmusterInIhrerRangfolge) {
    const struct {
        std::array<int, 6> s;
        const char* muster;
    } faelle[] = {
        {{5, 7, 12, 13, 27, 41}, "1x2"}, {{10, 11, 12, 20, 21, 30}, "1x2 1x3"},
        {{1, 2, 3, 4, 5, 6}, "1x6"},     {{1, 3, 5, 7, 9, 11}, "ohne"},
        {{1, 2, 4, 5, 7, 8}, "3x2"},     {{1, 2, 4, 5, 9, 11}, "2x2"},
        {{1, 2, 3, 7, 8, 9}, "2x3"},     {{1, 2, 3, 7, 9, 11}, "1x3"},
        {{1, 2, 3, 4, 8, 9}, "1x2 1x4"}, {{1, 2, 3, 4, 8, 10}, "1x4"},
        {{1, 2, 3, 4, 5, 45}, "1x5"},    {{40, 41, 42, 43, 44, 45}, "1x6"},
    };
    for (const auto& f : faelle)
        EXPECT_STREQ(kNachbarmuster[static_cast<std::size_t>(nachbarmuster(f.s))], f.muster);
}

// verteilung counts rows per number, so 5 and 12 each appear in two rows. bereiche[range][k]
// counts the rows with exactly k numbers in that range. In range 1, row 2 has 0, row 1 has 2 (12
// 13) and row 3 has 3 (10 11 12), which gives {1, 0, 1, 1}.
TEST(Gewinnstatistik, ZaehltAlleFuenfSichten) {
    const Statistikbereiche standard = Statistikbereiche::aus(Zahlenbereiche::standard());
    const Gewinnreihen reihen = {reihe({27, 5, 7, 41, 12, 13}), reihe({1, 2, 3, 4, 5, 6}),
                                 reihe({30, 21, 20, 12, 11, 10})};
    const Gewinnstatistik g = gewinnstatistik(reihen, standard);
    EXPECT_EQ(g.verteilung[5], 2);
    EXPECT_EQ(g.verteilung[12], 2);
    EXPECT_EQ(g.verteilung[7], 1);
    EXPECT_EQ(g.verteilung[45], 0);
    // 5 7 | 12 13 | 27 | 41; 1..6 all in range 1; 10 11 12 | 20 21 | 30.
    EXPECT_EQ(g.bereiche[0], (std::array<std::int64_t, 7>{1, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(g.bereiche[1], (std::array<std::int64_t, 7>{1, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(g.bereiche[4], (std::array<std::int64_t, 7>{2, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g.nachbarn[1], 1);  // 1x2
    EXPECT_EQ(g.nachbarn[6], 1);  // 1x2 1x3
    EXPECT_EQ(g.nachbarn[10], 1); // 1x6
    // Gaps of 5 7 12 13 27 41: 2, 5, 1, 14, 14; of 1..6: five of 1; of 10..30: 1, 1, 8, 1, 9.
    EXPECT_EQ(g.abstaende[2][0], 1);
    EXPECT_EQ(g.abstaende[5][1], 1);
    EXPECT_EQ(g.abstaende[1], (std::array<std::int64_t, 5>{2, 2, 2, 2, 1}));
    EXPECT_EQ(g.abstaende[14], (std::array<std::int64_t, 5>{0, 0, 0, 1, 1}));
    EXPECT_EQ(g.abstaende[8][2], 1);
    EXPECT_EQ(g.abstaende[9][4], 1);
    // kleinste counts the rows per smallest number: 5, 1 and 10.
    EXPECT_EQ(g.kleinste[5], 1);
    EXPECT_EQ(g.kleinste[1], 1);
    EXPECT_EQ(g.kleinste[10], 1);
    std::int64_t summe = 0;
    for (const auto& zeile : g.abstaende)
        for (auto n : zeile) summe += n;
    // Three rows of five gaps each sum to 15.
    EXPECT_EQ(summe, 15);
}

// Ten strings give five from/to pairs, and only the first three are filled.
TEST(Gewinnstatistik, UeberlappendeUndLeereBereiche) {
    Zahlenbereiche zb{{"1", "20", "15", "30", "31", "45", "", "", "", ""}};
    const Statistikbereiche b = Statistikbereiche::aus(zb);
    const Gewinnstatistik g = gewinnstatistik(Gewinnreihen{reihe({15, 16, 17, 18, 19, 20})}, b);
    // A number inside two ranges counts only in the first of them, so range 2 sees zero numbers.
    EXPECT_EQ(g.bereiche[0][6], 1); // 15..20 counts for the first range only
    EXPECT_EQ(g.bereiche[1][0], 1);
    EXPECT_EQ(g.bereiche[3], (std::array<std::int64_t, 7>{})); // a range without a name stays empty
}

TEST(Gewinnstatistik, Zeitraum) {
    // The count is bis - von + 1. For example, 2..5 gives 4, and a start after the end gives
    // nullopt.
    EXPECT_EQ(zeitraumReihen(3, 3), 1);
    EXPECT_EQ(zeitraumReihen(2, 5), 4);
    EXPECT_EQ(zeitraumReihen(5, 4), std::nullopt);
    EXPECT_EQ(zeitraumFehler().text, "Bitte korrigieren Sie den Auswertungszeitraum.");
}

// The same count and seed give the same bytes, and another seed gives others. The generated
// records read back unchanged.
TEST(BeispielHistorie, GleicheSaatGleicheReihen) {
    const Gewinnreihen a = beispielHistorie(60, 7);
    ASSERT_EQ(a.size(), 60u);
    EXPECT_EQ(historieBytes(a), historieBytes(beispielHistorie(60, 7)));
    EXPECT_NE(historieBytes(a), historieBytes(beispielHistorie(60, 8)));
    // Valid records of the weekly series: they read back as written.
    const auto h = historieAusBytes(historieBytes(a), "b");
    ASSERT_TRUE(h.ok());
    EXPECT_EQ(h->reihen, a);
    // The second record is one week after the first, 06.01.2018.
    EXPECT_EQ(datumText(a[1].d), "13.01.2018");
    for (const TRMZ& r : a)
        for (std::size_t i = 1; i <= 6; ++i) EXPECT_NE(r.gz[i], r.gz[7]);
}

} // namespace
} // namespace remis

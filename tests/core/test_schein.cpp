// Ticket files, the per-ticket working data and the registry of loaded tickets.
#include "spieltag_bytes.h"

#include "systems/scheinsysteme.h"
#include "tickets/scheindatei.h"
#include "tickets/scheinregister.h"
#include "tickets/tippdaten.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace remis {
namespace {

using namespace testbytes;

TEST(Scheindatei, ArtNurNachEndung) {
    const struct {
        const char* name;
        Scheinart art;
    } faelle[] = {
        {"a.n45", Scheinart::Normal}, {"A.N45", Scheinart::Normal},    {"b.s45", Scheinart::System},
        {"b.S45", Scheinart::System}, {"c.txt", Scheinart::Unbekannt}, {"n45", Scheinart::Unbekannt},
    };
    // The type depends only on the extension, regardless of case. The bare name "n45" has no dot,
    // so it counts as Unbekannt.
    for (const auto& f : faelle) EXPECT_EQ(scheinartVon(f.name), f.art) << f.name;

    // A small normal ticket stays a normal ticket: eight rows are 48 bytes.
    TempOrdner ordner("art");
    // Eight identical six-number rows, written through the n45 byte helper.
    schreiben(ordner / "klein.n45", n45(std::vector<std::vector<int>>(8, {1, 2, 3, 4, 5, 6})));
    Scheinregister reg;
    // laden returns a Meldung whose empty text means the file was taken; ASSERT stops the test
    // before alleRaster is indexed.
    ASSERT_EQ(reg.laden(ordner / "klein.n45").text, "");
    ASSERT_EQ(reg.rasterAnzahl(), 1u);
    EXPECT_EQ(reg.alleRaster()[0]->zeilen(), 8u);
}

TEST(Scheindatei, NormalscheinLesen) {
    // The three trailing bytes do not make a whole six-byte row and are dropped, so one row is
    // read. Its numbers keep their column order 3, 1, 2, 45.
    const auto eins = normalscheinAusBytes(n45({{3, 1, 2, 45, 5, 6}}) + "xyz", "a.n45");
    ASSERT_TRUE(eins) << eins.meldung().text;
    ASSERT_EQ(eins->size(), 1u);
    EXPECT_EQ((*eins)[0].WZ, (Reihenzahlen{3, 1, 2, 45, 5, 6}));
    // Both empty input and five bytes (less than one row) give the "keine Daten" message, which
    // names the file.
    for (const std::string& leer : {std::string(), std::string(5, '\1')})
        EXPECT_EQ(normalscheinAusBytes(leer, "leer.n45").meldung().text,
                  "Die Datei leer.n45 enthält keine Daten.\n\nIch breche ab.");

    // A 0 (or any byte outside 1..45) is an empty cell that counts nowhere.
    const Tippdaten d = tippdatenAus({{0, 7, 8, 9, 10, 99}, {7, 8, 9, 10, 11, 12}});
    // Reihe holds only the valid numbers as a set, while zahlen(0) returns all six bytes as read,
    // 0 and 99 included.
    EXPECT_EQ(d.Tipps.Reihe[0], (Zahlenmenge{7, 8, 9, 10}));
    EXPECT_EQ(d.Tipps.zahlen(0), (Reihenzahlen{0, 7, 8, 9, 10, 99}));
    // Oft counts the rows a number appears in: 7 is in both rows (2) and 11 only in the second
    // (1).
    EXPECT_EQ(d.Oft[7], 2u);
    EXPECT_EQ(d.Oft[11], 1u);
    // The used numbers are 7 to 12, which is six distinct values, so 45 - 6 = 39 numbers are in no
    // row; 12 is used and 1 is not.
    EXPECT_EQ(d.NonRemis.anz, 45 - 6);
    EXPECT_FALSE(d.NonRemis.m.enthaelt(12));
    EXPECT_TRUE(d.NonRemis.m.enthaelt(1));

    // Rows that together use all 45 matches leave no draw exclusion.
    std::vector<Reihenzahlen> alle;
    // s runs 1, 7, ..., 43, which gives eight rows. std::min holds the last row at 43, 44, 45, 45,
    // 45, 45, so together the rows cover 1 to 45.
    for (std::uint8_t s = 1; s <= 45; s += 6)
        alle.push_back(
            {s, static_cast<std::uint8_t>(std::min(s + 1, 45)),
             static_cast<std::uint8_t>(std::min(s + 2, 45)), static_cast<std::uint8_t>(std::min(s + 3, 45)),
             static_cast<std::uint8_t>(std::min(s + 4, 45)), static_cast<std::uint8_t>(std::min(s + 5, 45))});
    const Tippdaten voll = tippdatenAus(alle);
    EXPECT_EQ(voll.NonRemis.anz, 0);
    EXPECT_TRUE(voll.NonRemis.m.leer());
}

// A row is kept as its set and the order of its columns: every order of six numbers comes back
// as read, and so do rows with empty cells, bytes outside 1..45 or a number twice, wherever they
// stand among ordinary rows.
TEST(Scheindatei, SpaltenfolgeBleibtErhalten) {
    std::vector<Reihenzahlen> reihen;
    Reihenzahlen r{3, 9, 17, 28, 40, 45};
    do reihen.push_back(r);
    while (std::next_permutation(r.begin(), r.end()));
    // Starting from the sorted row, next_permutation walks all 6! = 720 orders.
    ASSERT_EQ(reihen.size(), 720u);
    const std::pair<std::ptrdiff_t, Reihenzahlen> sonder[] = {
        {0, {0, 7, 8, 9, 10, 99}}, {100, {5, 5, 6, 7, 8, 9}}, {400, {46, 255, 1, 2, 3, 4}}, {723, {}}};
    // The rows go in one after another, so each position counts the rows already inserted. 723
    // equals 720 + 3, which puts the empty row at the very end.
    for (const auto& [platz, zeile] : sonder) reihen.insert(reihen.begin() + platz, zeile);
    const Tippdaten d = tippdatenAus(reihen);
    ASSERT_EQ(d.Tipps.size(), reihen.size());
    for (std::size_t i = 0; i < reihen.size(); ++i) ASSERT_EQ(d.Tipps.zahlen(i), reihen[i]) << "Reihe " << i;
    // Exactly the four special rows are recorded in sonder; none of the 720 ordinary orders is.
    EXPECT_EQ(d.Tipps.sonder.size(), 4u);
    // The registry's rows show the same.
    Raster raster(1, 0, "", d);
    // A Raster built straight from the data returns the same row, in the same order, as the
    // reader.
    EXPECT_EQ(raster.zeile(5).zahlen, reihen[5]);
}

TEST(Scheindatei, SystemscheinLesen) {
    // 92 bytes: two fields, numbered 1 and 2 whatever form fields they came from.
    const std::vector<int> neun = {2, 5, 8, 11, 14, 17, 20, 23, 26};
    // Each field is 46 bytes (two make 92). The fields hold system 1 with seven numbers and system
    // 8 with nine.
    const auto l = systemscheinAusBytes(s45Feld(1, {1, 2, 3, 4, 5, 6, 7}) + s45Feld(8, neun), "s.s45");
    ASSERT_TRUE(l) << l.meldung().text;
    ASSERT_EQ(l->size(), 2u);
    EXPECT_EQ((*l)[1].Sys, 8);
    EXPECT_EQ((*l)[1].WZ.size(), 9u);

    const struct {
        std::string bytes;
        const char* warum;
    } kaputt[] = {
        {"", "leer"},
        {s45Feld(0, {1, 2, 3, 4, 5, 6, 7}), "System 0"},
        {s45Feld(15, {1, 2, 3, 4, 5, 6, 7}), "System 15"},
        {s45Feld(1, {1, 2, 3, 4, 5, 6}), "eine Zahl zu wenig"},
        {s45Feld(1, {1, 2, 3, 4, 5, 6, 6}), "doppelt"},
        {s45Feld(1, {1, 2, 3, 4, 5, 6, 46}), "46"},
        {std::string(7 * 46, '\0'), "sieben Felder"},
    };
    // Each broken input must fail with a message of type Fehler and non-empty text; the label
    // names the defect.
    for (const auto& k : kaputt) {
        const auto f = systemscheinAusBytes(k.bytes, "s.s45");
        EXPECT_FALSE(f) << k.warum;
        EXPECT_EQ(f.meldung().art, Meldung::Art::Fehler) << k.warum;
        EXPECT_NE(f.meldung().text, "") << k.warum;
    }

    TempOrdner ordner("system");
    schreiben(ordner / "s.s45", s45Feld(1, {1, 2, 3, 4, 5, 6, 7}) + s45Feld(8, neun));
    Scheinregister reg;
    ASSERT_EQ(reg.laden(ordner / "s.s45").text, "");
    // Each field becomes its own raster.
    ASSERT_EQ(reg.rasterAnzahl(), 2u);
    const Raster& f2 = *reg.alleRaster()[1];
    EXPECT_EQ(f2.nummer(), 2);
    EXPECT_EQ(f2.feld(), 2);
    // Field 2 with nine crossed numbers under system 8 shows as "9/12" and expands to 12 rows;
    // field 1 with seven numbers gives C(7,6) = 7 rows.
    EXPECT_EQ(f2.system(), "9/12");
    EXPECT_EQ(f2.zeilen(), 12u);
    EXPECT_EQ(reg.alleRaster()[0]->zeilen(), 7u);
    Zahlenmenge gekreuzt;
    for (int z : neun) gekreuzt.einfuegen(z);
    // The registry's rows for field 2 are the rows scheinSystemReihen produces for system 8 and
    // the nine crossed numbers.
    EXPECT_EQ(f2.daten().Tipps.Reihe, scheinSystemReihen(8, gekreuzt));
}

TEST(Scheindatei, SchreiberSindAtomar) {
    TempOrdner ordner("schreiben");
    const auto n = ordner / "n.n45";
    // The cell " 6" with a leading blank is accepted, and "0" is kept as an empty cell: it is
    // written as byte 0.
    const auto reihen = zellenZuReihen({{"1", "2", "3", "4", "5", " 6"}, {"7", "0", "9", "10", "11", "45"}});
    ASSERT_TRUE(reihen) << reihen.meldung().text;
    ASSERT_EQ(normalscheinSchreiben(n, *reihen).text, "");
    EXPECT_EQ(lesen(n), n45({{1, 2, 3, 4, 5, 6}, {7, 0, 9, 10, 11, 45}}));

    // A cell that is not a number: no rows at all, so nothing is written and the file stays.
    for (const char* falsch : {"x", "", "46", "-1", "1,5"}) {
        const auto keine =
            zellenZuReihen({{"1", "2", "3", "4", "5", "6"}, {"7", "8", falsch, "10", "11", "12"}});
        // A single bad cell rejects the whole table, and the message names the cell text and the
        // row counted from 1.
        EXPECT_FALSE(keine) << falsch;
        EXPECT_EQ(keine.meldung().text,
                  std::string("\"").append(falsch).append(
                      "\" in Reihe 2 ist keine gültige Zahl.\n\nEs wurde nichts gespeichert."));
    }
    // An empty row list writes nothing, and the file still holds the two rows from before.
    EXPECT_EQ(normalscheinSchreiben(n, {}).text,
              "Die Tabelle ist leer. Es gibt nichts zu speichern.\n\nIch breche erst einmal ab.");
    EXPECT_EQ(lesen(n), n45({{1, 2, 3, 4, 5, 6}, {7, 0, 9, 10, 11, 45}}));

    // System ticket: only complete fields, numbers ascending.
    const auto s = ordner / "s.s45";
    // The field with system 2 and only three numbers is left out, and field 1's numbers are sorted
    // ascending, so two 46-byte fields are written.
    ASSERT_EQ(systemscheinSchreiben(
                  s, {{1, {7, 6, 5, 4, 3, 2, 1}}, {2, {1, 2, 3}}, {8, {1, 2, 3, 4, 5, 6, 7, 8, 9}}})
                  .text,
              "");
    EXPECT_EQ(lesen(s), s45Feld(1, {1, 2, 3, 4, 5, 6, 7}) + s45Feld(8, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // When no field is complete, an error comes back and the file keeps its previous 92 bytes.
    EXPECT_EQ(systemscheinSchreiben(s, {{2, {1, 2, 3}}}).text,
              "Kein Feld enthält vollständige Angaben.\n\nDer Speichervorgang wird abgebrochen.");
    EXPECT_EQ(lesen(s).size(), 92u);
}

TEST(Scheinregister, NummernUndSchliessen) {
    TempOrdner ordner("register");
    schreiben(ordner / "a.n45", n45({{1, 2, 3, 4, 5, 6}}));
    schreiben(ordner / "b.s45", s45Feld(1, {1, 2, 3, 4, 5, 6, 7}) + s45Feld(1, {8, 9, 10, 11, 12, 13, 14}));
    schreiben(ordner / "leer.n45", "");
    schreiben(ordner / "c.txt", "abcdef");
    Scheinregister reg;
    EXPECT_EQ(reg.laden(ordner / "leer.n45").text,
              "Die Datei leer.n45 enthält keine Daten.\n\nIch breche ab.");
    // Neither the empty file nor the .txt file adds a ticket.
    EXPECT_NE(reg.laden(ordner / "c.txt").text, "");
    EXPECT_TRUE(reg.scheine().empty());
    ASSERT_EQ(reg.laden(ordner / "a.n45").text, "");
    ASSERT_EQ(reg.laden(ordner / "b.s45").text, "");
    ASSERT_EQ(reg.laden(ordner / "a.n45").text, "");
    EXPECT_EQ(reg.scheine()[1]->titel(), "b");
    // Numbers are given in load order: a gets raster 1, b gets 2 and 3, and the second a gets 4.
    EXPECT_EQ(reg.scheine()[2]->raster[0]->nummer(), 4);
    reg.setzeAktivesRaster(3);
    // Closing ticket b removes rasters 2 and 3. The active raster 3 was one of them, so
    // aktivesRaster becomes -1.
    reg.schliessen(1);
    EXPECT_EQ(reg.rasterAnzahl(), 2u);
    EXPECT_EQ(reg.aktivesRaster(), -1);
    EXPECT_EQ(reg.rasterNr(4), reg.scheine()[1]->raster[0]) << "numbers are not reused";
    ASSERT_EQ(reg.laden(ordner / "a.n45").text, "");
    // The next load gets 5; it does not fill the freed 2 or 3.
    EXPECT_EQ(reg.scheine().back()->raster[0]->nummer(), 5);
    reg.alleSchliessen();
    ASSERT_EQ(reg.laden(ordner / "a.n45").text, "");
    // After alleSchliessen the numbering starts again at 1.
    EXPECT_EQ(reg.alleRaster()[0]->nummer(), 1);
}

} // namespace
} // namespace remis

/*
 * Tests for slip printing. The format editor Formateingabe turns a few typed coordinates and the
 * spacings B and C into a position for every box of every field, stores them in the binary format
 * file, and the print plan places crosses for table rows onto slips. Editor tests check computed
 * strings, refusal messages and questions that must leave the tables untouched, and undo.
 * Format-file tests pin each value's byte offset and the conversion of the older 4416-byte layout.
 * Plan tests check the slip split, numbering and corrections, and Druckablauf is driven through
 * its answers and stop.
 */
#include "common/dateien.h"
#include "printing/druckplan.h"
#include "printing/formateingabe.h"
#include "printing/scheinformat.h"
#include "spieltag_bytes.h"

#include <gtest/gtest.h>

namespace remis {
namespace {

using testbytes::TempOrdner;

// An editor with the given arrangement, field rows and fields per row, B and C, and the X/Y of
// box row 1 of the given fields.
Formateingabe eingabe(int anordnung, int feldreihen, int proreihe, std::string b, std::string c) {
    Formateingabe e = Formateingabe::leer();
    // The setters run in the order arrangement, field rows, per row. The tests then fill only the
    // table cells they need.
    e.anordnungSetzen(anordnung);
    e.feldreihenSetzen(feldreihen);
    e.proreiheSetzen(proreihe);
    e.b = std::move(b);
    e.c = std::move(c);
    return e;
}

TEST(Formateingabe, SchrittweitenRundenHalbGerade) {
    // Y of box rows 1.. from C; X of the boxes of a box row from B.
    const struct {
        int anordnung;
        std::string b, c;
        std::vector<std::string> ys;
        int kaestchen; // a box of box row 1
        int x;         // its x with X = 100
    } faelle[] = {
        {0, "296", "160", {"500", "527", "554", "581", "608", "635", "662"}, 7, 100 + 6 * 49}, // 160/6, 296/6
        {1, "296", "130", {"500", "532", "564", "596", "628"}, 9, 396},                        // 32.5 -> 32
        {1, "296", "134", {"500", "534", "568", "602", "636"}, 9, 396},                        // 33.5 -> 34
        {2, "300", "160", {"500", "520", "540", "560", "580", "600", "620", "640", "660"}, 5, 400},
    };
    for (const auto& f : faelle) {
        Formateingabe e = eingabe(f.anordnung, 0, 0, f.b, f.c);
        e.tabellen[0].x(1) = "100";
        e.tabellen[0].y(1) = "500";
        // Field 2 gets only an X, so its Y values must come from field 1.
        e.tabellen[1].x(1) = "600";
        ASSERT_TRUE(e.automatischAusfuellen(true).fertig());
        for (std::size_t r = 0; r < f.ys.size(); ++r) {
            EXPECT_EQ(e.tabellen[0].y(static_cast<int>(r) + 1), f.ys[r]) << f.c << " Reihe " << r + 1;
            EXPECT_EQ(e.tabellen[1].y(static_cast<int>(r) + 1), f.ys[r]); // every field from field 1
            EXPECT_EQ(e.tabellen[0].x(static_cast<int>(r) + 1), "100");
        }
        EXPECT_TRUE(e.extrahierenMoeglich());
        ASSERT_TRUE(e.extrahieren(true).fertig());
        // Extraction spreads each box row across its boxes using B. Arrangement 1 puts box 9 at
        // 100 + 8 × 37 = 396, and arrangement 2 puts box 5 at 100 + 4 × 75 = 400.
        // detail[field][box][0] holds the X as text.
        EXPECT_EQ(e.detail[0][static_cast<std::size_t>(f.kaestchen - 1)][0], std::to_string(f.x));
    }
}

TEST(Formateingabe, KaestchenDerReihenUndUeberzaehlige) {
    // "5 x 9": box 10 starts box row 2 at that row's own X.
    Formateingabe e = eingabe(1, 0, 0, "296", "");
    for (int r = 1; r <= 5; ++r) {
        e.tabellen[0].x(r) = r == 2 ? "120" : "100";
        e.tabellen[0].y(r) = std::to_string(500 + 30 * (r - 1));
        e.tabellen[1].x(r) = "600";
        e.tabellen[1].y(r) = "500";
    }
    ASSERT_TRUE(e.extrahieren().fertig());
    // Box 9 ends row 1 at 100 + 8 × 37 = 396. Box 45 ends row 5 at the same X with Y 500 + 4 × 30
    // = 620.
    EXPECT_EQ(e.detail[0][8], (std::array<std::string, 2>{"396", "500"}));
    EXPECT_EQ(e.detail[0][9], (std::array<std::string, 2>{"120", "530"}));
    EXPECT_EQ(e.detail[0][44], (std::array<std::string, 2>{"396", "620"}));
    EXPECT_TRUE(e.extrahiert() && e.positionenGueltig());

    // "7 x 7": box row 7 holds 43..45 only.
    Formateingabe s = eingabe(0, 0, 0, "300", "");
    for (int r = 1; r <= 7; ++r) {
        s.tabellen[0].x(r) = s.tabellen[1].x(r) = "10";
        s.tabellen[0].y(r) = s.tabellen[1].y(r) = std::to_string(r);
    }
    ASSERT_TRUE(s.extrahieren().fertig());
    // Box 45 is the third box of row 7, so its X is 10 + 2 × 50 = 110, with B = 300 over six gaps.
    EXPECT_EQ(s.detail[0][44], (std::array<std::string, 2>{"110", "7"}));
}

TEST(Formateingabe, FragenUndFehlendeWerteAendernNichts) {
    const std::string c7x7 =
        "Bitte geben Sie als C-Wert den vertikalen Abstand zwischen den Kästchen für die Zahl 1 "
        "und die Zahl 43 an.\n\nIch breche erst einmal ab.";
    // Each case ends in either a message or a question. Either way the tables must stay unchanged,
    // no undo may be offered and the editor must not count as extracted. Both C = 100 against a
    // plausible 160 and B = 200 against 296 are answered with a question, not a refusal.
    const struct {
        int anordnung, feldreihen;
        std::string b, c;
        bool zweitesFeldY; // Y of field 6 (first field of field row 2) given
        bool ausfuellen;   // auto-fill, else extraction
        std::string meldung, frage;
    } faelle[] = {
        {0, 0, "296", "", true, true, c7x7, ""},
        {1, 0, "296", "", true, true,
         "Bitte geben Sie als C-Wert den vertikalen Abstand zwischen den Kästchen für die Zahl 1 und die "
         "Zahl 37 "
         "an.\n\nIch breche erst einmal ab.",
         ""},
        {0, 0, "296", "100", true, true, "",
         "Der C-Wert, den Sie für den vertikalen Abstand zwischen den Kästchen für Zahl 1 und die Zahl 43 "
         "angegeben "
         "haben, ist zu 99 % falsch.\n\nSind Sie sicher, dass 100 der korrekte Wert ist?."},
        {1, 1, "296", "160", false, true,
         "Für das automatische Ausfüllen benötige ich im Tippfeld 6 für die Zahl 1 die y-Koordinate.\n\nIch "
         "breche ab.",
         ""},
        {2, 0, "", "160", true, false,
         "Bitte geben Sie als B-Wert den horizontalen Abstand zwischen den Kästchen für Zahl1 1 und die Zahl "
         "5 "
         "an.\n\nIch breche erst einmal ab.",
         ""},
        {1, 0, "200", "160", true, false, "",
         "Der B-Wert, den Sie für den horizontalen Abstand zwischen den Kästchen für Zahl1 1 und die Zahl 9 "
         "angegeben haben, ist zu 99 % falsch.\n\nSind Sie sicher, dass 200 der korrekte Wert ist?."},
        {1, 0, "29x", "160", true, false, "Der B-Wert \"29x\" ist keine Zahl.", ""},
    };
    for (const auto& f : faelle) {
        Formateingabe e = eingabe(f.anordnung, f.feldreihen, 2, f.b, f.c);
        e.tabellen[0].y(1) = "500";
        e.tabellen[0].x(1) = "100";
        if (f.zweitesFeldY) e.tabellen[5].y(1) = "900";
        // The tables are copied before the call so the comparison below proves that nothing was
        // changed.
        const Feldtabellen vorher = e.tabellen;
        const Schritt s = f.ausfuellen ? e.automatischAusfuellen() : e.extrahieren();
        EXPECT_EQ(s.meldung.text, f.meldung);
        EXPECT_EQ(s.frage, f.frage);
        EXPECT_TRUE(e.tabellen == vorher);
        EXPECT_FALSE(e.rueckgaengigMoeglich());
        EXPECT_FALSE(e.extrahiert());
    }
    // Field 1 without Y.
    Formateingabe e = eingabe(0, 0, 2, "296", "160");
    EXPECT_EQ(
        e.automatischAusfuellen(true).meldung.text,
        "Für das automatische Ausfüllen benötige ich im ersten Tippfeld für die Zahl 1 die y-Koordinate.\n\n"
        "Ich breche ab.");
}

TEST(Formateingabe, NichtZahlNenntFeldUndReiheOhneAenderung) {
    Formateingabe e = eingabe(1, 0, 0, "296", "160");
    for (int f = 0; f < 2; ++f)
        for (int r = 1; r <= 5; ++r) {
            e.tabellen[static_cast<std::size_t>(f)].x(r) = "100";
            e.tabellen[static_cast<std::size_t>(f)].y(r) = "500";
        }
    // A letter o in place of a zero is reported with the field and box row, both counted from 1.
    e.tabellen[1].x(3) = "1o0";
    EXPECT_EQ(e.extrahieren().meldung.text, "Im Feld 2 ist der X-Wert der Kästchenreihe 3 keine Zahl.");
    e.tabellen[1].x(3) = "100";
    e.tabellen[1].y(4) = "";
    EXPECT_EQ(e.extrahieren().meldung.text, "Im Feld 2 ist der Y-Wert der Kästchenreihe 4 leer.");
    // The error came before any detail cell was written, so box 1 of field 1 is still empty.
    EXPECT_EQ(e.detail[0][0][0], ""); // nothing written
    EXPECT_FALSE(e.extrahiert() || e.positionenGueltig());
}

TEST(Formateingabe, EineReiheFuelltLeereXZweiReihenUeberschreiben) {
    // One row of fields: empty X of box rows 2.. from box row 1, given values stay.
    Formateingabe eins = eingabe(1, 0, 0, "296", "160");
    eins.tabellen[0].x(1) = "100";
    eins.tabellen[0].y(1) = "500";
    eins.tabellen[0].x(3) = "130";
    eins.tabellen[0].y(2) = "545";
    // With one field row, empty X cells of box rows 2 onward take box row 1's X, and given values
    // stay. Empty Y cells are computed from box row 1, so row 3 gets 500 + 2 × 40 = 580 even
    // though row 2 was typed as 545.
    ASSERT_TRUE(eins.automatischAusfuellen().fertig());
    EXPECT_EQ(eins.tabellen[0].x(2), "100");
    EXPECT_EQ(eins.tabellen[0].x(3), "130");
    EXPECT_EQ(eins.tabellen[0].y(2), "545");
    EXPECT_EQ(eins.tabellen[0].y(3), "580");
    EXPECT_EQ(eins.tabellen[1].x(2), ""); // field 2 has no X in box row 1
    // The undo label names the last action.
    EXPECT_EQ(eins.rueckgaengigText(), "Ausfüllen rückgängig");

    // Two rows of 2 fields: every X of field row t from field m of row 0, Y from the row's start.
    Formateingabe zwei = eingabe(1, 1, 0, "296", "160");
    zwei.tabellen[0].x(1) = "100";
    zwei.tabellen[0].y(1) = "500";
    zwei.tabellen[0].x(3) = "130"; // overwritten
    zwei.tabellen[1].x(1) = "600";
    zwei.tabellen[2].y(1) = "1500";
    zwei.tabellen[3].x(1) = "999";  // overwritten from field 2
    zwei.tabellen[4].x(1) = "7777"; // beyond the layout: untouched
    // Field 4 is the second field of row 2. It gets field 2's X of 600 in every box row, and its Y
    // starts from field 3's 1500 and grows by 160 / 4 = 40 per row.
    ASSERT_TRUE(zwei.automatischAusfuellen().fertig());
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(zwei.tabellen[0].x(r), "100");
        EXPECT_EQ(zwei.tabellen[2].x(r), "100");
        EXPECT_EQ(zwei.tabellen[3].x(r), "600");
        EXPECT_EQ(zwei.tabellen[3].y(r), std::to_string(1500 + 40 * (r - 1)));
        EXPECT_EQ(zwei.tabellen[1].y(r), std::to_string(500 + 40 * (r - 1)));
    }
    EXPECT_EQ(zwei.tabellen[4].x(1), "7777");
    EXPECT_EQ(zwei.tabellen[4].y(1), "");

    // Undo restores the tables exactly.
    zwei.rueckgaengig();
    EXPECT_EQ(zwei.tabellen[0].x(3), "130");
    EXPECT_EQ(zwei.tabellen[3].x(1), "999");
    EXPECT_EQ(zwei.tabellen[3].y(2), "");
    // After undoing the only action, undo is no longer offered.
    EXPECT_FALSE(zwei.rueckgaengigMoeglich());
}

TEST(Formateingabe, AlleFelderUndRueckgaengig) {
    Formateingabe e = eingabe(1, 1, 2, "296", "160");
    // Every cell of all kFelderHoechstens fields gets a distinct value, so the restored tables can
    // be compared as a whole.
    for (std::size_t f = 0; f < kFelderHoechstens; ++f)
        for (int r = 1; r <= 9; ++r) {
            e.tabellen[f].x(r) = std::to_string(f * 100 + static_cast<std::size_t>(r));
            e.tabellen[f].y(r) = std::to_string(f * 1000 + static_cast<std::size_t>(r));
        }
    e.tabellen[0].y(1) = "500";
    e.tabellen[5].y(1) = "900";
    ASSERT_TRUE(e.automatischAusfuellen().fertig());
    const Feldtabellen gefuellt = e.tabellen;
    // Clearing empties the coordinates but keeps the number column. Row 2 of a 5 x 9 field still
    // shows its first number, 10. The clear then becomes the action to undo.
    e.alleFelderLoeschen();
    EXPECT_FALSE(e.extrahierenMoeglich());
    EXPECT_EQ(e.rueckgaengigText(), "Löschen rückgängig");
    EXPECT_EQ(e.tabellen[7].x(2), "");
    EXPECT_EQ(e.tabellen[7].zahl(2), "10");
    e.rueckgaengig();
    EXPECT_TRUE(e.tabellen == gefuellt);
}

TEST(Formateingabe, SechsReihenHabenZweiFelderProReihe) {
    Formateingabe e;
    // Setting six makes two fields per row, 12 fields in all. The per-row choice is then locked,
    // and a later 4 leaves it at two.
    e.proreiheSetzen(6);
    e.feldreihenSetzen(2);
    EXPECT_EQ(e.felderProReihe(), 2);
    EXPECT_EQ(e.felder(), 12);
    e.proreiheSetzen(4);
    EXPECT_EQ(e.felderProReihe(), 2);
    EXPECT_FALSE(e.proReiheWaehlbar());
}

TEST(Formateingabe, SpeichernMitVorgabenUndFeldernJenseitsDesLayouts) {
    Formateingabe e = eingabe(1, 0, 0, "296", "160");
    for (int r = 1; r <= 5; ++r)
        e.tabellen[0].x(r) = e.tabellen[1].x(r) = e.tabellen[0].y(r) = e.tabellen[1].y(r) = "100";
    e.b.clear();
    e.c.clear();
    Scheinformat vorher;
    // Values of the previous format that lie outside the editor's layout, such as field 3 and the
    // reserved slot, must be carried into the saved record.
    vorher.positionen[2][0] = {31, 32}; // field 3, beyond the two fields of the layout
    vorher.reserviert = 7;
    // Not extracted: the positions are computed first, which needs B.
    auto ohneB = e.zumSpeichern(vorher);
    EXPECT_FALSE(ohneB.format);
    EXPECT_TRUE(ohneB.schritt.meldung.text.starts_with("Bitte geben Sie als B-Wert"));
    e.b = "296";
    ASSERT_TRUE(e.extrahieren().fertig());
    e.b.clear();
    auto s = e.zumSpeichern(vorher);
    ASSERT_TRUE(s.format);
    const Scheinformat& f = *s.format;
    EXPECT_EQ(f.b, 78);
    EXPECT_EQ(f.c, 480);
    // Empty texts are saved as defaults: corrections 0, slip number position -1 and unused game
    // positions -1.
    EXPECT_EQ(f.korrekturH, 0);
    EXPECT_EQ(f.korrekturV, 0);
    EXPECT_EQ(f.nrX, -1);
    EXPECT_EQ(f.nrY, -1);
    EXPECT_EQ(f.zusatz[0], (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
    // Box 9 of field 1 is at 100 + 8 × 37 = 396, with the Y of 100 typed for box row 1.
    EXPECT_EQ(f.positionen[0][8], (Position{396, 100}));
    EXPECT_EQ(f.positionen[2][0], (Position{31, 32}));
    EXPECT_EQ(f.reserviert, 7);
    EXPECT_EQ(f.anordnung, 1);

    // A detail cell that is no number is named; nothing is built.
    e.detail[1][16][1] = "5a";
    const auto falsch = e.zumSpeichern(vorher);
    EXPECT_FALSE(falsch.format);
    EXPECT_EQ(falsch.schritt.meldung.text,
              "In den A-Werten ist die y-Koordinate der Zahl 17 im Feld 2 keine Zahl.");
    e.detail[1][16][1] = "100";
    e.korrekturH = "-";
    // A lone minus sign is not a number either.
    EXPECT_EQ(e.zumSpeichern(vorher).schritt.meldung.text,
              "Die horizontale Ausdruck-Korrektur \"-\" ist keine Zahl.");
}

// A record with a distinct value in every slot.
Scheinformat jederWertAnders() {
    Scheinformat f;
    f.anordnung = 2;
    f.feldreihen = 1;
    f.proreihe = 6;
    f.reserviert = 11;
    f.b = 296;
    f.c = -160;
    f.korrekturH = -12;
    f.korrekturV = 34;
    f.nrX = 700;
    f.nrY = -1;
    // Each position encodes its field and box: x = 100000 + 1000 × field + 2 × box, and y is one
    // more. A wrong offset therefore shows which value landed there.
    for (int feld = 0; feld < kFelderHoechstens; ++feld)
        for (int n = 0; n < kKaestchen; ++n)
            f.positionen[static_cast<std::size_t>(feld)][static_cast<std::size_t>(n)] = {
                100000 + feld * 1000 + n * 2, 100000 + feld * 1000 + n * 2 + 1};
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 4; ++i)
            f.zusatz[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)] = 5000 + g * 4 + i;
    return f;
}

// Encodes a 32-bit value as four little-endian bytes. Negative values go through the unsigned
// cast, so -1 becomes four 0xFF bytes.
std::string le(std::int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return s;
}

TEST(Scheinformatdatei, VersatzJedesWertes) {
    const Scheinformat f = jederWertAnders();
    const std::string s = formatBytes(f);
    // Ten 4-byte header values take 40 bytes. Then come 18 fields × 45 boxes × 8 bytes = 6480,
    // then 4 × 4 extra values = 64 bytes, for 6584 in all.
    ASSERT_EQ(s.size(), 6584u);
    // Offset 40 + 17 × 360 + 44 × 8 + 4 is the y of box 45 in field 18: 100000 + 17000 + 88 + 1 =
    // 117089.
    const struct {
        std::size_t versatz;
        std::int32_t wert;
    } faelle[] = {{0, 2},
                  {4, 1},
                  {8, 6},
                  {12, 11},
                  {16, 296},
                  {20, -160},
                  {24, -12},
                  {28, 34},
                  {32, 700},
                  {36, -1},
                  {40, 100000},
                  {44, 100001},
                  {40 + 8, 100002},
                  {40 + 360, 101000},
                  {40 + 17 * 360 + 44 * 8 + 4, 117089},
                  {6520, 5000},
                  {6520 + 3 * 16 + 12, 5015}};
    for (const auto& c : faelle) EXPECT_EQ(s.substr(c.versatz, 4), le(c.wert)) << c.versatz;
    // Decoding the new layout must flag it as not old and reproduce the record exactly.
    const auto zurueck = formatAusBytes(s, Scheinformat{});
    ASSERT_TRUE(zurueck);
    EXPECT_FALSE(zurueck->alt);
    EXPECT_TRUE(zurueck->format == f);
}

TEST(Scheinformatdatei, AltesFormatWirdUmgewandelt) {
    TempOrdner ordner("rmfdr_alt");
    // 4416 bytes: arrangement, field rows, B, C, corrections, slip number, 12 fields, games.
    std::string alt;
    // The old header has eight values with no per-row count or reserved slot: 32 bytes + 12 × 45 ×
    // 8 + 64 = 4416.
    for (std::int32_t v : {1, 1, 296, 130, -5, 6, 700, 130}) alt += le(v);
    for (int i = 0; i < 12 * 45 * 2; ++i) alt += le(1000 + i);
    for (int i = 0; i < 16; ++i) alt += le(i == 0 ? -1 : 200 + i);
    ASSERT_EQ(alt.size(), 4416u);
    testbytes::schreiben(ordner / "alt.rmfdr", alt);

    Scheinformat vorher;
    vorher.proreihe = 5;
    vorher.reserviert = 9;
    vorher.positionen[12][0] = {13, 14}; // field 13 keeps the held value
    // formatOeffnen converts the old file. It takes the per-row count, the reserved slot and
    // fields 13 onward from the held record, then rewrites the file in the new layout.
    const auto f = formatOeffnen(ordner / "alt.rmfdr", vorher);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->anordnung, 1);
    EXPECT_EQ(f->proreihe, 5);
    EXPECT_EQ(f->reserviert, 9);
    EXPECT_EQ(f->c, 130);
    EXPECT_EQ(f->korrekturH, -5);
    EXPECT_EQ(f->nrY, 130);
    EXPECT_EQ(f->positionen[0][0], (Position{1000, 1001}));
    // Field 12, box 45 is entry (11 × 45 + 44) × 2 = 1078 of the written list.
    EXPECT_EQ(f->positionen[11][44], (Position{1000 + 1078, 1000 + 1079}));
    EXPECT_EQ(f->positionen[12][0], (Position{13, 14}));
    EXPECT_EQ(f->zusatz[0], (std::array<std::int32_t, 4>{-1, 201, 202, 203}));
    const auto neu = dateiLesen(ordner / "alt.rmfdr");
    ASSERT_TRUE(neu);
    EXPECT_EQ(*neu, formatBytes(*f)); // rewritten as 6584 bytes

    // Read only: a fresh program holds "5" per row and zero positions.
    testbytes::schreiben(ordner / "alt2.rmfdr", alt);
    // formatLesen only reads. It reports the file as old and leaves its 4416 bytes on disk.
    const auto nurLesen = formatLesen(ordner / "alt2.rmfdr", Scheinformat{});
    ASSERT_TRUE(nurLesen);
    EXPECT_TRUE(nurLesen->alt);
    EXPECT_EQ(nurLesen->format.felderProReihe(), 5);
    EXPECT_EQ(nurLesen->format.positionen[17][44], (Position{0, 0}));
    EXPECT_EQ(dateiLesen(ordner / "alt2.rmfdr")->size(), 4416u);
}

TEST(Scheinformatdatei, FalscheGroessenUndIndexe) {
    const std::string gut = formatBytes(Scheinformat{});
    // Copies a valid file and overwrites one 4-byte value at the given offset.
    const auto mit = [&gut](std::size_t versatz, std::int32_t wert) {
        std::string s = gut;
        s.replace(versatz, 4, le(wert));
        return s;
    };
    // Below 4416 bytes a file is too short. Between the old and new sizes, up to one byte short of
    // 6584, it is incomplete. Header values outside the known ranges are named in the message.
    const struct {
        std::string bytes;
        std::string anfang;
    } faelle[] = {
        {gut.substr(0, 4415), "Die Schein-Format-Datei \"f.rmfdr\" ist zu kurz (4415 Bytes)"},
        {gut.substr(0, 5000), "Die Schein-Format-Datei \"f.rmfdr\" ist unvollständig (5000 Bytes)"},
        {gut.substr(0, 6583), "Die Schein-Format-Datei \"f.rmfdr\" ist unvollständig (6583 Bytes)"},
        {mit(0, 3), "Die Schein-Format-Datei \"f.rmfdr\" nennt eine unbekannte Kästchen-Anordnung (3)"},
        {mit(4, -1), "Die Schein-Format-Datei \"f.rmfdr\" nennt eine unbekannte Anzahl der Reihen"},
        {mit(8, 7),
         "Die Schein-Format-Datei \"f.rmfdr\" nennt eine unbekannte Anzahl der Tippfelder pro Reihe (7)"},
    };
    for (const auto& f : faelle) {
        const auto g = formatAusBytes(f.bytes, Scheinformat{}, "f.rmfdr");
        ASSERT_FALSE(g) << f.anfang;
        EXPECT_TRUE(g.meldung().text.starts_with(f.anfang)) << g.meldung().text;
    }
    // Six rows of fields read as two per row.
    const auto sechs = formatAusBytes(mit(4, 2).replace(8, 4, le(6)), Scheinformat{});
    ASSERT_TRUE(sechs);
    EXPECT_EQ(sechs->format.felderProReihe(), 2);
    EXPECT_EQ(sechs->format.felder(), 12);

    // A refused file stays as it is.
    TempOrdner ordner("rmfdr_kurz");
    testbytes::schreiben(ordner / "k.rmfdr", gut.substr(0, 4000));
    EXPECT_FALSE(formatOeffnen(ordner / "k.rmfdr", Scheinformat{}));
    EXPECT_EQ(std::filesystem::file_size(ordner / "k.rmfdr"), 4000u);
}

TEST(Scheinformatdatei, OeffnenUndSpeichernGleicheBytesAuchMitKorrektur) {
    Scheinformat f = jederWertAnders();
    f.feldreihen = 0; // one row of 9 fields: fields 10..18 beyond the layout
    Formateingabe e;
    // anzeigen loads a saved record back into the editor's text tables and marks it as extracted,
    // so saving without changes must give identical bytes.
    e.anzeigen(f);
    EXPECT_TRUE(e.extrahiert() && e.positionenGueltig() && e.extrahierenMoeglich());
    // An nrY of -1 shows as empty text.
    EXPECT_EQ(e.nrY, "");
    EXPECT_EQ(e.tabellen[1].x(2), std::to_string(101000 + 5 * 2)); // box 6 starts box row 2 of "9 x 5"
    auto unveraendert = e.zumSpeichern(f);
    ASSERT_TRUE(unveraendert.format);
    EXPECT_EQ(formatBytes(*unveraendert.format), formatBytes(f));

    // A box corrected by hand in the detail table is saved as typed.
    e.detail[3][20][0] = "4321";
    auto korrigiert = e.zumSpeichern(f);
    ASSERT_TRUE(korrigiert.format);
    Scheinformat erwartet = f;
    erwartet.positionen[3][20].x = 4321;
    EXPECT_EQ(formatBytes(*korrigiert.format), formatBytes(erwartet));

    // "Alle A-Werte" clears positions and flags: saving computes again from the entry tables.
    e.detailLeeren();
    EXPECT_FALSE(e.extrahiert() || e.positionenGueltig());
    EXPECT_EQ(e.detail[3][20][0], "");
}

// Rows 1..n of a table, row r = r, r+1, ..., r+5 (mod 45).
Reihentabelle reihen(int n) {
    Reihentabelle t;
    // Rows are filled from 1 to n, so n + 1 lines are set.
    t.setzeZeilenAnzahl(n + 1);
    for (int r = 1; r <= n; ++r)
        for (int s = 1; s <= 6; ++s) t.setzeZahl(s, r, (r + s - 2) % 45 + 1);
    return t;
}

// Five fields per row, two rows: field f has box n at (f * 1000 + n, 500 + n).
Scheinformat zehnFelder() {
    Scheinformat f;
    f.anordnung = 0;
    f.feldreihen = 1;
    f.proreihe = 2;
    for (int feld = 0; feld < kFelderHoechstens; ++feld)
        for (int n = 0; n < kKaestchen; ++n)
            f.positionen[static_cast<std::size_t>(feld)][static_cast<std::size_t>(n)] = {
                (feld + 1) * 1000 + n + 1, 500 + n + 1};
    return f;
}

TEST(Druckplan, ScheineFelderNummernUndZusatz) {
    const Reihentabelle t = reihen(23);
    const Scheinformat f = zehnFelder();
    Druckwerte w;
    w.korrekturH = "-10";
    w.korrekturV = "5";
    w.nrDrucken = true;
    w.nrX = "700";
    w.nrY = "130";
    // Slip numbers start at 5 and rise by one per slip.
    w.startNr = "5";
    w.zusatz[0] = {"192", "1995", "230", "1995"};
    w.zusatz[1] = {"", "1995", "340", "1995"}; // ja ticked but its x is empty: no cross
    w.zusatz[2] = {"1", "2", "3", "4"};
    // Game 3 has values but is not ticked, so it yields a mark with ja false.
    w.zusatzJa = {true, true, false, false};
    std::string start = "0", ende;
    // druckPlanen writes the range it used, 1 to 23, back into start and end.
    const auto a = druckPlanen(t, start, ende, &f, w);
    ASSERT_TRUE(a);
    EXPECT_EQ(start, "1");
    EXPECT_EQ(ende, "23");
    // 23 rows at ten fields per slip need three slips. The last slip holds 3 rows, which is 18
    // crosses.
    EXPECT_EQ(benoetigteScheine(start, ende, 10), 3);
    ASSERT_EQ(a->scheine.size(), 3u);
    const struct {
        int erste, letzte, nummer, kreuze;
    } erwartet[] = {{1, 10, 5, 60}, {11, 20, 6, 60}, {21, 23, 7, 18}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Scheinseite& s = a->scheine[i];
        EXPECT_EQ(s.ersteReihe, erwartet[i].erste);
        EXPECT_EQ(s.letzteReihe, erwartet[i].letzte);
        EXPECT_EQ(s.nummer, erwartet[i].nummer);
        int kreuze = 0;
        std::vector<std::pair<int, bool>> zusatz;
        for (const Marke& m : s.marken) {
            if (m.art == Marke::Art::Kreuz) ++kreuze;
            if (m.art == Marke::Art::Zusatz) zusatz.emplace_back(m.spiel, m.ja);
            if (m.art == Marke::Art::Nummer) {
                EXPECT_EQ(m.text, std::to_string(erwartet[i].nummer));
                // The number's position of 700, 130 with corrections -10 and 5 gives 690, 135.
                EXPECT_EQ(m.x, 690);
                EXPECT_EQ(m.y, 135);
            }
        }
        EXPECT_EQ(kreuze, erwartet[i].kreuze);
        // Game 2 is ticked but has an empty x, so it yields no mark.
        EXPECT_EQ(zusatz, (std::vector<std::pair<int, bool>>{{1, true}, {3, false}}));
    }
    // Row 21 in field 1 of slip 3: box 21 at field 1's position, corrected.
    const Marke& m = a->scheine[2].marken.front();
    EXPECT_EQ(m.feld, 1);
    EXPECT_EQ(m.reihe, 21);
    EXPECT_EQ(m.zahl, 21);
    EXPECT_EQ(m.x, 1021 - 10);
    EXPECT_EQ(m.y, 521 + 5);
    // Row 20 in field 10 of slip 2.
    const Marke& z = a->scheine[1].marken[59];
    EXPECT_EQ(z.feld, 10);
    EXPECT_EQ(z.zahl, 25);
    EXPECT_EQ(z.x, 10025 - 10);
}

TEST(Druckplan, Verweigerungen) {
    const Scheinformat f = zehnFelder();
    const std::string pruefen = "Bitte prüfen Sie Start und Ende des Tippreihen-Ausdrucks.\n\nIch breche ab.";
    // Each refusal must leave start and end as typed, unlike a successful plan, which writes the
    // range back.
    const struct {
        int zeilen;
        std::string start, ende;
        bool format;
        std::string korrektur;
        std::string meldung;
    } faelle[] = {
        {0, "1", "", true, "", "Es gibt nichts zu drucken, ich breche ab."},
        {23, "5", "4", true, "", pruefen},
        {23, "1", "24", true, "", pruefen}, // beyond the last row
        {23, "1", "", false, "",
         "Es ist noch kein Schein-Format geladen. Bitte öffnen oder speichern Sie zuerst ein "
         "Schein-Format.\n\nIch breche ab."},
        {23, "1", "", true, "1,5", "Die horizontale Ausdruck-Korrektur \"1,5\" ist keine Zahl."},
    };
    for (const auto& c : faelle) {
        const Reihentabelle t = c.zeilen == 0 ? Reihentabelle() : reihen(c.zeilen);
        Druckwerte w;
        w.korrekturH = c.korrektur;
        std::string start = c.start, ende = c.ende;
        const auto a = druckPlanen(t, start, ende, c.format ? &f : nullptr, w);
        ASSERT_FALSE(a);
        EXPECT_EQ(a.meldung().text, c.meldung);
        EXPECT_EQ(start, c.start); // the range fields are untouched
        EXPECT_EQ(ende, c.ende);
    }
    // Without an end, or with start after end, no count is given. Rows 3 to 12 fit on one slip,
    // while rows 1 to 21 need three.
    EXPECT_EQ(benoetigteScheine("1", "", 10), std::nullopt);
    EXPECT_EQ(benoetigteScheine("5", "4", 10), std::nullopt);
    EXPECT_EQ(benoetigteScheine("3", "12", 10), 1);
    EXPECT_EQ(benoetigteScheine("1", "21", 10), 3);
}

TEST(Druckablauf, JaNeinAbbrechenUndStopp) {
    const Reihentabelle t = reihen(23);
    const Scheinformat f = zehnFelder();
    std::string start = "1", ende;
    const auto a = druckPlanen(t, start, ende, &f, Druckwerte{});
    ASSERT_TRUE(a);

    // Ja, Ja, Nein (slip 3 again, same number), Abbrechen.
    Druckablauf lauf(*a, true);
    std::vector<int> nummern;
    for (Antwort antwort : {Antwort::Ja, Antwort::Ja, Antwort::Nein, Antwort::Abbrechen}) {
        const Scheinseite* s = lauf.naechsterSchein();
        ASSERT_NE(s, nullptr);
        nummern.push_back(s->nummer);
        lauf.gedruckt();
        EXPECT_TRUE(lauf.wartetAufAntwort());
        EXPECT_EQ(lauf.naechsterSchein(), nullptr);
        lauf.antworten(antwort);
    }
    EXPECT_EQ(nummern, (std::vector<int>{1, 2, 3, 3}));
    // The list holds slip indexes, with the repeated slip appearing twice.
    EXPECT_EQ(lauf.gedruckteScheine(), (std::vector<int>{0, 1, 2, 2}));
    EXPECT_TRUE(lauf.beendet());

    // Without questions every slip is printed once; a stop ends before the next slip.
    Druckablauf ohne(*a, false);
    ohne.gedruckt();
    EXPECT_FALSE(ohne.wartetAufAntwort());
    // A stop after the first slip prevents any further slip.
    ohne.stoppen();
    EXPECT_EQ(ohne.naechsterSchein(), nullptr);
    EXPECT_EQ(ohne.gedruckteScheine(), (std::vector<int>{0}));
    Druckablauf alle(*a, false);
    while (alle.naechsterSchein() != nullptr) alle.gedruckt();
    EXPECT_EQ(alle.gedruckteScheine(), (std::vector<int>{0, 1, 2}));
}

} // namespace
} // namespace remis

// The fixture-list table: reading pasted text, kick-off and score cells, the record the save
// builds, the table of a record, the first-day list and the spreadsheet export.
#include "common/datumzeit.h"
#include "fixtures/spielplaneingabe.h"
#include "fixtures/spielplanexport.h"
#include "pools/tabellenkalkulation.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace remis {
namespace {

// The lottery's table as it arrives: headings, then one block per match.
const char* const kMuster = "Spielplan\nNr.\tBeginn\tBegegnung\tTendenz\n\n"
                            "1\nSonntag 15:30\nFC Nordstadt\n:\nSV Südhafen\n4-4-2\n"
                            "2\nTSV   Oberdorf  1860\n:\nSC Westend\n5-3-2\n";

// Returns a copy of row n of the parsed table. The index must lie inside zeilen. Rows are
// addressed by match number, so the tests use 1 for the first block and gelesen + 1 for the first
// unused row.
Eingabezeile zeile(const Auslesung& a, int n) {
    return a.tabelle.zeilen[static_cast<std::size_t>(n)];
}

// Each case parses one text and checks four things: the number of blocks read, one chosen row, the
// Friday flag, and that the row after the last block read stays default-empty. In the Muster case,
// "Sonntag 15:30" becomes "So. 15:30". Block 2 has no kick-off line, so its first line after the
// number is taken as the home team and anpfiff stays "".
TEST(SpielplanText, MusterUndRandfaelle) {
    // Expectation fields: gelesen is the block count, n is the row compared with erwartet, and
    // freitag is the expected flag.
    const struct {
        const char* name;
        std::string text;
        int gelesen;
        int n; // the row checked
        Eingabezeile erwartet;
        bool freitag;
    } faelle[] = {
        {"Muster, Spiel 1", kMuster, 2, 1, {"So. 15:30", "FC Nordstadt", "SV Südhafen", "4-4-2", ""}, false},
        {"ohne Wochentag, Blanks zusammengezogen",
         kMuster,
         2,
         2,
         {"", "TSV Oberdorf 1860", "SC Westend", "5-3-2", ""},
         false},
        {"ohne Trenner",
         "1\nSamstag 18:30\nFC A\nSV Bbbb\n1-2-3\n",
         1,
         1,
         {"Sa. 18:30", "FC A", "SV Bbbb", "1-2-3", ""},
         false},
        // A guest of three characters is taken for the separator: the tendency becomes the guest.
        {"Gast mit drei Zeichen", "1\nHeim\nHSV\n1-2-3\n", 1, 1, {"", "Heim", "1-2-3", "", ""}, false},
        {"zwei Wochentage: der spätere zählt",
         "1\nSonntag/Samstag 15:30\nA-Team\n:\nB-Team\n1-1-1\n",
         1,
         1,
         {"Sa. 15:30", "A-Team", "B-Team", "1-1-1", ""},
         false},
        {"Freitag",
         "1\nFreitag 20:30\nA-Team\n:\nB-Team\n1-1-1\n",
         1,
         1,
         {"Fr. 20:30", "A-Team", "B-Team", "1-1-1", ""},
         true},
        {"Text endet früh",
         "  1 \r\n\r\nSonntag 15:30\r\nFC Nordstadt",
         1,
         1,
         {"So. 15:30", "FC Nordstadt", "", "", ""},
         false},
        {"Zeilen vor der 1 und fehlende 3",
         "Menü\n3\n1\nA-Team\n:\nB-Team\n1-1-1\n2\nC-Team\nD-Team\n2-2-2\nImpressum\n",
         2,
         2,
         {"", "C-Team", "D-Team", "2-2-2", ""},
         false},
    };
    // In the last case, reading starts at the line "1". The stray "3" before it is skipped, and
    // "Impressum" after block 2 does not count as a third block.
    for (const auto& f : faelle) {
        const auto a = spielplanTextAuslesen(f.text);
        ASSERT_TRUE(a) << f.name;
        EXPECT_EQ(a->gelesen, f.gelesen) << f.name;
        EXPECT_EQ(zeile(*a, f.n), f.erwartet) << f.name;
        EXPECT_EQ(a->freitag, f.freitag) << f.name;
        // For kMuster gelesen is 2, so row 3 must equal a default Eingabezeile.
        EXPECT_EQ(zeile(*a, f.gelesen + 1), Eingabezeile{}) << f.name;
    }
}

// Forty-six blocks are generated but only 45 are read, so block 46 is dropped without an error.
TEST(SpielplanText, SechsundvierzigBloeckeUndLeererText) {
    std::string text;
    for (int n = 1; n <= 46; ++n)
        text += std::to_string(n) + "\nSamstag 15:30\nHeim " + std::to_string(n) + "\n:\nGast\n1-2-3\n";
    const auto a = spielplanTextAuslesen(text);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->gelesen, 45);
    EXPECT_EQ(zeile(*a, 45).heim, "Heim 45");
    // spielHinweise is indexed by match number and joins the kick-off and the home team with " :
    // ".
    EXPECT_EQ(spielHinweise(a->tabelle)[45], "Sa. 15:30 : Heim 45");

    // Both the empty string and text made only of spaces, CR, LF and tab count as empty and yield
    // the same refusal.
    for (const char* leer : {"", " \r\n\t\n  "}) {
        const auto l = spielplanTextAuslesen(leer);
        ASSERT_FALSE(l);
        EXPECT_EQ(l.meldung().text,
                  "Das Textfeld ist leer. Es gibt nichts zu übertragen.\r\rIch breche erst einmal ab.");
    }
}

// Every kick-off is placed relative to Saturday 19.08.2023. "So." lands on the 20th. "Di." lands
// on the 22nd. "Fr." lands on the 18th when the freitag flag is set and on the 25th otherwise. An
// empty cell gives 0.0 unless the third argument is true, in which case it gives Saturday 15:30.
// Unrecognised text such as "abends" also gives 0.0, without an error.
TEST(SpielplanZellen, AnpfiffBerechnen) {
    const double samstag = zuTageszahl(2023, 8, 19);
    const struct {
        const char* zelle;
        bool ohne, freitag;
        double erwartet;
    } faelle[] = {
        {"So. 18:30", false, true, zuTageszahl(2023, 8, 20, 18, 30)},
        {"So.: 18:30", false, true, zuTageszahl(2023, 8, 20, 18, 30)},
        {"Fr. 20:30", false, true, zuTageszahl(2023, 8, 18, 20, 30)},
        {"Fr. 20:30", false, false, zuTageszahl(2023, 8, 25, 20, 30)},
        {"Di. 20:45", false, false, zuTageszahl(2023, 8, 22, 20, 45)},
        {"Sa. 9:30", false, false, zuTageszahl(2023, 8, 19, 9, 30)},
        {"", false, false, 0.0},
        {"", true, false, zuTageszahl(2023, 8, 19, 15, 30)},
        {"abends", false, false, 0.0},
    };
    for (const auto& f : faelle) {
        const auto a = AnpfiffBerechnen(f.zelle, f.ohne, samstag, f.freitag, 1);
        ASSERT_TRUE(a) << f.zelle;
        EXPECT_DOUBLE_EQ(*a, f.erwartet) << f.zelle;
    }
    // An out-of-range time, a dot separator and a missing colon all fail. The message starts with
    // the match number passed as the last argument.
    for (const char* falsch : {"Sa. 25:99", "Sa. 15.30", "Sa.: 1530"}) {
        const auto a = AnpfiffBerechnen(falsch, false, samstag, false, 5);
        ASSERT_FALSE(a) << falsch;
        EXPECT_EQ(a.meldung().text.substr(0, 9), "Spiel 5: ") << falsch;
    }
    EXPECT_EQ(AnpfiffBerechnen("Sa. 25:99", false, samstag, false, 5).meldung().text,
              "Spiel 5: \"25:99\" ist keine gültige Uhrzeit.");
}

// An empty cell and "2 - 1" both succeed with {10, 10}, the same pair an empty score gets in the
// saved record. Only a colon separates the goals, and spaces around the numbers are accepted.
// Negative home goals pass. A non-number, missing away goals and 128 are refused.
TEST(SpielplanZellen, ErgebnisLesen) {
    const struct {
        const char* zelle;
        std::optional<Torstand> erwartet;
    } faelle[] = {
        {"", Torstand{10, 10}},    {"2 - 1", Torstand{10, 10}}, {"2 : 1", Torstand{2, 1}},
        {" 0:0 ", Torstand{0, 0}}, {"-1:3", Torstand{-1, 3}},   {"x:1", std::nullopt},
        {"2:", std::nullopt},      {"128:0", std::nullopt},
    };
    for (const auto& f : faelle) {
        const auto e = ErgebnisLesen(f.zelle, 7);
        // ok() must agree with whether an expectation exists. On failure the message quotes the
        // raw cell.
        ASSERT_EQ(e.ok(), f.erwartet.has_value()) << f.zelle;
        if (f.erwartet)
            EXPECT_EQ(*e, *f.erwartet) << f.zelle;
        else
            EXPECT_EQ(e.meldung().text,
                      std::string("Spiel 7: \"") + f.zelle + "\" ist kein gültiges Ergebnis.");
    }
}

// The date passed is 0.7 days past Saturday, and the stored Datum is the Saturday itself, so the
// fraction is dropped. Home names are cut to 30 characters, which ends "...mit 35 Zeichen" before
// " äöü". Tendencies are cut to 10 characters, which keeps the trailing space of "1-2-3 und ".
TEST(SpielplanSpeichern, SatzAusTabelle) {
    auto a = spielplanTextAuslesen(kMuster);
    ASSERT_TRUE(a);
    Eingabetabelle t = a->tabelle;
    t.zeilen[1].heim = "Ein Vereinsname mit 35 Zeichen äöü";
    t.zeilen[1].tendenz = "1-2-3 und mehr";
    t.zeilen[1].ergebnis = "2 : 1";
    const double samstag = zuTageszahl(2023, 8, 19);
    const auto p = spielplanAusTabelle(t, samstag + 0.7, false, true);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->Datum, samstag);
    EXPECT_EQ(p->Heim[1], "Ein Vereinsname mit 35 Zeichen");
    EXPECT_EQ(p->Tendenz[1], "1-2-3 und ");
    EXPECT_EQ(p->Tore[1], (Torstand{2, 1}));
    EXPECT_EQ(p->Tore[2], (Torstand{10, 10}));
    EXPECT_DOUBLE_EQ(p->Anpfiff[1], zuTageszahl(2023, 8, 20, 15, 30));
    // A row without a kick-off cell and an unused row (45) both store 0.0.
    EXPECT_EQ(p->Anpfiff[2], 0.0);
    EXPECT_EQ(p->Anpfiff[45], 0.0);
    EXPECT_FALSE(p->Zu[1]);

    // Row 1 without home team: nothing to save, even with other rows filled.
    t.zeilen[1].heim.clear();
    // With the home team of row 1 cleared, the table counts as empty even though row 2 is still
    // filled.
    EXPECT_EQ(spielplanAusTabelle(t, samstag, false, true).meldung().text,
              "Die Tabelle ist leer. Es gibt nichts zu speichern.\r\rIch breche erst einmal ab.");
    // Row 5 has no teams, yet its bad kick-off cell is still checked and reported under match
    // number 5.
    t.zeilen[1].heim = "A";
    t.zeilen[5].anpfiff = "Sa. 25:99";
    EXPECT_EQ(spielplanAusTabelle(t, samstag, false, true).meldung().text,
              "Spiel 5: \"25:99\" ist keine gültige Uhrzeit.");
}

// Display of a saved record around the kick-off of match 1. Every score is first set to the
// no-goal pair, so only matches 1 and 4 carry goals.
TEST(SpielplanAnzeige, ZellenDerTabelle) {
    Spielplan p;
    for (int n = 1; n <= kSpiele; ++n) p.Tore[n] = {kKeinTor, kKeinTor};
    const double anstoss = zuTageszahl(2024, 3, 16, 15, 30);
    p.Anpfiff[1] = anstoss;
    p.Tore[1] = {2, 1};
    p.Anpfiff[2] = kAnpfiffUnbekannt;
    p.Anpfiff[3] = zuTageszahl(2024, 3, 15, 20, 30);
    p.Tore[4] = {-1, 0};
    p.Heim[1] = "FC Nordstadt";

    // 0.01 days (14.4 minutes) before kick-off, the score of match 1 stays hidden and its kick-off
    // cell uses the "Sa.:" form.
    auto vorher = ZeigeSpielplan(p, anstoss - 0.01);
    EXPECT_EQ(vorher.tabelle.zeilen[1], (Eingabezeile{"Sa.: 15:30", "FC Nordstadt", "", "", ""}));
    EXPECT_EQ(vorher.tabelle.zeilen[2].anpfiff, "");  // 1.0: no kick-off information
    EXPECT_EQ(vorher.tabelle.zeilen[5].anpfiff, "");  // 0: postponed
    EXPECT_EQ(vorher.tabelle.zeilen[4].ergebnis, ""); // negative home goals: no score
    // Only match 3 is on Friday 15.03, the day before the Saturday of match 1, and it sets the
    // flag.
    EXPECT_TRUE(vorher.freitag);
    // Once the shown time is past kick-off, the score appears as "2 : 1".
    EXPECT_EQ(ZeigeSpielplan(p, anstoss + 0.01).tabelle.zeilen[1].ergebnis, "2 : 1");
}

// ersteTage lists Saturdays one week apart, starting one week before the latest Saturday. Here
// that gives 02.03, 09.03, 16.03, 23.03 and 30.03. The default index points at 16.03.
TEST(SpielplanAnzeige, ErsteTageUndDateiname) {
    // Thursday 14.03.2024: the latest Saturday is 09.03.2024; on a Saturday it is that day.
    const auto tage = ersteTage(zuTageszahl(2024, 3, 14, 23, 59));
    EXPECT_EQ(datumText(tage[0]), "02.03.2024");
    EXPECT_EQ(datumText(tage[kErsterTagVorgabe]), "16.03.2024");
    EXPECT_EQ(datumText(tage[4]), "30.03.2024");
    // On Saturday morning, 08:00 already counts as that Saturday, so tage[1] is the 16th.
    EXPECT_EQ(datumText(ersteTage(zuTageszahl(2024, 3, 16, 8, 0))[1]), "16.03.2024");
    // The file name is the day as ddmmyyyy followed by ".sp45".
    EXPECT_EQ(spielplanDateiname(zuTageszahl(2023, 8, 19)), "19082023.sp45");
    // Text that is not valid UTF-8 is converted, and a leading UTF-8 byte-order mark is dropped.
    EXPECT_EQ(textDekodieren("S\xFC"
                             "dhafen"),
              "Südhafen");
    EXPECT_EQ(textDekodieren("\xEF\xBB\xBFSüdhafen"), "Südhafen");
}

// Round trip through a workbook in the temp directory. The sheet is named after the file name
// without its extension. The reader indexes cells as (column, row): column 1 is the home team, 2
// the guest and 3 the tendency.
TEST(SpielplanExport, ArbeitsmappeLiestSichZurueck) {
    const auto a = spielplanTextAuslesen(kMuster);
    ASSERT_TRUE(a);
    const auto pfad = std::filesystem::temp_directory_path() / "remis_spielplanexport_test.xlsx";
    // Both the export and excelImport signal success with a false result.
    ASSERT_FALSE(spielplanExcelExport(a->tabelle, pfad, exportBlattname("16032024.sp45")));
    Reihentabelle t;
    ASSERT_FALSE(excelImport(t, pfad));
    // The file is removed before the EXPECT checks, so a failing check does not leave it behind.
    std::filesystem::remove(pfad);
    EXPECT_EQ(t.datenzeilen(), 45);
    // Each exported text cell starts with a no-break space (U+00A0 in UTF-8). An empty home cell
    // holds only that space, while column 4 stays truly empty.
    EXPECT_EQ(t.zelle(1, 1), "\xC2\xA0"
                             "FC Nordstadt");
    EXPECT_EQ(t.zelle(2, 2), "\xC2\xA0"
                             "SC Westend");
    EXPECT_EQ(t.zelle(3, 2), "\xC2\xA0"
                             "5-3-2");
    EXPECT_EQ(t.zelle(1, 45), "\xC2\xA0");
    EXPECT_TRUE(t.zelleLeer(4, 1));
    EXPECT_EQ(exportBlattname(""), "Spielplan");
    EXPECT_EQ(exportBlattname("16032024.sp45"), "16032024");
}

} // namespace
} // namespace remis

/*
 * Tests the row table and everything that reads or writes it: text and CSV row files, ticket
 * files, sorting, pasted row text, exclusion combinations and spreadsheet import and export. Most
 * tests fill a table through the text reader or direct cell calls, run one operation, and compare
 * the rows flattened by zeilenText, so expectations read as "row:cells". Tests that touch files
 * work in a temporary folder that Ordner creates for each test and removes afterwards. A
 * randomized test checks the text reader against a plain reference version of its rules. The
 * spreadsheet tests build their input workbooks with libxlsxwriter, libzip or the xls::mappe
 * helper.
 */
#include "common/dateien.h"
#include "common/lesegrenzen.h"
#include "common/text.h"
#include "pools/reihendateien.h"
#include "pools/reihensortierung.h"
#include "pools/tabellenkalkulation.h"
#include "xls_mappe.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>

namespace remis {
namespace {

namespace fs = std::filesystem;

// Temporary folder for one test, named from the gtest random seed and the current test name so
// that tests do not share files.
struct Ordner {
    fs::path pfad;
    Ordner() {
        pfad = fs::temp_directory_path() /
               ("remis_rt_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first means files left by an aborted earlier run with the same seed and name
        // cannot leak into this test.
        fs::remove_all(pfad);
        fs::create_directories(pfad);
    }
    ~Ordner() { fs::remove_all(pfad); }
    // Writes a file atomically and returns its path; an empty message text means success, checked
    // with EXPECT so the test goes on and still gets the path.
    fs::path datei(const std::string& name, std::string_view inhalt) const {
        EXPECT_EQ(atomarSchreiben(pfad / name, inhalt).text, "");
        return pfad / name;
    }
};

// Rows as "a,b,c,..." over all number columns (empty cells stay empty).
std::vector<std::string> zeilenText(const Reihentabelle& t) {
    std::vector<std::string> v;
    // Row 0 holds the headers ("Reihe", "Z1".."Z6"), so data starts at row 1. Column 0 holds the
    // row number and is written before the colon.
    for (int z = 1; z < t.zeilenAnzahl(); ++z) {
        std::string s = t.zelle(0, z);
        s += ':';
        for (int c = 1; c < t.spaltenAnzahl(); ++c) {
            if (c > 1) s += ',';
            s += t.zelle(c, z);
        }
        v.push_back(s);
    }
    return v;
}

Reihentabelle ausText(const std::string& text) {
    // The returned row count is dropped; callers only need the table.
    Reihentabelle t;
    textLesen(t, text, Textart::Text);
    return t;
}

TEST(Reihentabelle, GrundregelnUndKompakteZellen) {
    Reihentabelle t;
    EXPECT_TRUE(t.leer());
    EXPECT_EQ(t.letzteBelegteZeile(), 0);
    EXPECT_EQ(t.zelle(0, 0), "Reihe");
    EXPECT_EQ(t.zelle(6, 0), "Z6");
    // The row count includes header row 0, so 5 gives data rows 1 to 4.
    t.setzeZeilenAnzahl(5);
    t.setzeZelle(1, 1, "7");
    t.setzeZelle(1, 2, "007"); // kept as written, still a number
    t.setzeZelle(2, 2, "abc");
    EXPECT_EQ(t.zelle(1, 2), "007");
    EXPECT_EQ(t.zahl(1, 2), 7);
    EXPECT_EQ(t.zahl(2, 2), std::nullopt);
    EXPECT_EQ(t.letzteBelegteZeile(), 2);
    // letzteBelegteZeile counts only the unbroken run of filled rows from row 1, so row 4 is not
    // reached past the empty row 3.
    t.setzeZelle(1, 4, "9"); // a gap in row 3 ends the filled part
    EXPECT_EQ(t.letzteBelegteZeile(), 2);
    // Swapping moves the cell contents, but column 0 still shows the row's own number.
    t.zeilenTauschen(2, 4);
    EXPECT_EQ(t.zelle(2, 4), "abc");
    EXPECT_EQ(t.zelle(0, 4), "4");
    // leeren clears every cell but keeps the row count.
    t.leeren();
    EXPECT_TRUE(t.leer());
    EXPECT_EQ(t.zeilenAnzahl(), 5);
    EXPECT_EQ(t.zelle(2, 4), "");
    // ganzzahl takes an optional sign and rejects a leading blank, an empty text, a decimal point
    // and 2147483648, one past the largest int.
    for (auto [text, wert] :
         std::vector<std::pair<std::string, std::optional<int>>>{{"12", 12},
                                                                 {"-3", -3},
                                                                 {"+4", 4},
                                                                 {" 5", std::nullopt},
                                                                 {"", std::nullopt},
                                                                 {"1.5", std::nullopt},
                                                                 {"2147483648", std::nullopt}})
        EXPECT_EQ(ganzzahl(text), wert) << text;
}

TEST(Reihentabelle, TextdateiLesenRegeln) {
    // Each case gives the input and the expected rows. A seventh or later field is dropped, and a
    // trailing comma adds no field. Empty lines and a line that is only "" are skipped, but a line
    // of blanks still takes a row. A lone LF also ends a line, and ";" is no separator in text
    // mode.
    const struct {
        std::string text;
        std::vector<std::string> zeilen;
    } faelle[] = {
        // "1," blank "2," two blanks "3,4,5,6": every blank becomes a comma, the one pass over ",,"
        // leaves one empty field
        {"1, 2,  3,4,5,6\r\n", {"1:1,2,,3,4,5"}},
        {"1 2  3 4 5 6\r\n", {"1:1,2,3,4,5,6"}},
        {"1,2,3,4,5,6,\r\n7,8,9,10,11,12\r\n", {"1:1,2,3,4,5,6", "2:7,8,9,10,11,12"}},
        {"1,2,3,4,5,6\r\n\r\n\"\"\r\n   \r\n", {"1:1,2,3,4,5,6", "2:,,,,,"}},
        {",1,2\n3;4", {"1:,1,2,,,", "2:3;4,,,,,"}},
        {"1,2,3,4,5,6,7,8\r\n", {"1:1,2,3,4,5,6"}},
        {"\t 9 , 10 \r\n", {"1:9,,10,,,"}}, // "9 , 10" -> "9,,,10" -> "9,,10"
    };
    for (const auto& f : faelle) EXPECT_EQ(zeilenText(ausText(f.text)), f.zeilen) << f.text;

    Reihentabelle csv;
    // CSV splits at ";" and does not trim, so " 7" keeps its blank. The return value is the number
    // of rows read.
    EXPECT_EQ(textLesen(csv, "1;2;3;4;5;6;\r\n 7;8\r\n", Textart::Csv), 2);
    EXPECT_EQ(zeilenText(csv), (std::vector<std::string>{"1:1,2,3,4,5,6", "2: 7,8,,,,"}));

    Ordner o;
    Reihentabelle t;
    // A missing file gives an error whose text names the file.
    const auto e = textdateiLesen(t, o.pfad / "fehlt.txt");
    EXPECT_EQ(e.meldung().art, Meldung::Art::Fehler);
    EXPECT_NE(e.meldung().text.find("fehlt.txt"), std::string::npos);
    // wert() holds the number of rows read.
    EXPECT_EQ(textdateiLesen(t, o.datei("a.txt", "1 2 3 4 5 6\r\n")).wert(), 1);
    EXPECT_EQ(zeilenText(t), (std::vector<std::string>{"1:1,2,3,4,5,6"}));
}

// The rules of a text row file in their plain form (every line through trimming, blanks,
// doubled commas, splitting and unquoting), against which the reader's shortcut for
// number-only lines is checked.
Reihentabelle textReferenz(std::string_view inhalt, Textart art) {
    Reihentabelle t;
    const char trenner = art == Textart::Csv ? ';' : ',';
    // Input that is not valid UTF-8 is taken as CP1252 and converted first. The random test mixes
    // in such a lone byte.
    const std::string utf8 = istUtf8(inhalt) ? std::string(inhalt) : cp1252ZuUtf8(inhalt);
    const auto zeilen = textZeilen(utf8);
    // The table is first sized for every line plus the header row, then cut down to the rows
    // really used at the end.
    t.setzeZeilenAnzahl(static_cast<int>(zeilen.size()) + 1);
    int k = 0;
    for (const std::string& roh : zeilen) {
        // These lines are skipped before k counts, so they take no row number.
        if (roh.empty() || roh == "\"\"") continue;
        std::string zeile = roh;
        if (art == Textart::Text) {
            zeile = trimmen(zeile);
            // Blanks become commas. One pass then keeps only the first comma of each ",," pair, so
            // "9 , 10" gives "9,,,10" and then "9,,10".
            std::replace(zeile.begin(), zeile.end(), ' ', ',');
            std::string ohne;
            for (std::size_t i = 0; i < zeile.size(); ++i) {
                ohne += zeile[i];
                if (zeile[i] == ',' && i + 1 < zeile.size() && zeile[i + 1] == ',') ++i;
            }
            zeile = ohne;
        }
        // k counts before the empty check, so a line that trims to nothing still takes a row and
        // leaves it empty.
        ++k;
        if (zeile.empty()) continue;
        auto felder = teilen(zeile, trenner);
        // Only one trailing empty field is dropped, and only when there are other fields, so
        // "1,2,3,4,5,6," gives six cells.
        if (felder.size() > 1 && felder.back().empty()) felder.pop_back();
        for (std::size_t s = 0; s < felder.size() && s < 6; ++s) {
            std::string f = felder[s];
            // For a quoted field, the outer quotes go. The search for a quote pair then restarts
            // from the front after each erase, so any run of adjacent quotes shrinks to a single
            // quote.
            if (f.size() >= 2 && f.front() == '"' && f.back() == '"') {
                f = f.substr(1, f.size() - 2);
                for (std::size_t q; (q = f.find("\"\"")) != std::string::npos;) f.erase(q, 1);
            }
            t.setzeZelle(static_cast<int>(s) + 1, k, f);
        }
    }
    // k + 1 counts header row 0 as well as the data rows.
    t.setzeZeilenAnzahl(k + 1);
    return t;
}

TEST(Reihentabelle, TextLesenGleichDenRegelnAufZufallszeilen) {
    // A fixed seed makes the 3000 cases the same on every run. The alphabet covers both
    // separators, quotes, all three line endings, a tab, a non-digit and a non-UTF-8 byte.
    std::mt19937 zufall(7);
    const std::string zeichen[] = {"1", "2",  "3",    "0",  "45", ",", ",",    ";",
                                   " ", "\"", "\r\n", "\n", "\r", "x", "\xE4", "\t"};
    for (int fall = 0; fall < 3000; ++fall) {
        std::string text;
        // Lengths run from 0 to 39, so empty input is among the cases.
        const int laenge = static_cast<int>(zufall() % 40);
        for (int i = 0; i < laenge; ++i) text += zeichen[zufall() % std::size(zeichen)];
        for (const Textart art : {Textart::Text, Textart::Csv}) {
            Reihentabelle t;
            textLesen(t, text, art);
            // PrintToString shows the input with its control bytes escaped when a case fails.
            EXPECT_EQ(zeilenText(t), zeilenText(textReferenz(text, art))) << testing::PrintToString(text);
        }
    }
}

TEST(Reihentabelle, TextdateiMitZuVielenReihenWirdAbgelehnt) {
    Ordner o;
    std::string text;
    // Each line "1\n" is two bytes, and there is one line more than kMaxTabellenzeilen, so the
    // text is just too large.
    text.reserve(std::size_t{kMaxTabellenzeilen + 1} * 2);
    for (int i = 0; i <= kMaxTabellenzeilen; ++i) text += "1\n";
    Reihentabelle t;
    const auto e = textdateiLesen(t, o.datei("viele.txt", text));
    // The rejected read gives a message naming the file as too large and leaves the table empty.
    ASSERT_FALSE(e.ok());
    EXPECT_NE(e.meldung().text.find("\"viele.txt\" ist zu groß"), std::string::npos);
    EXPECT_TRUE(t.leer());
    // Dropping the last "1\n" leaves exactly kMaxTabellenzeilen rows, which are accepted.
    text.resize(text.size() - 2); // one row fewer fits
    EXPECT_EQ(textdateiLesen(t, o.datei("genug.txt", text)).wert(), kMaxTabellenzeilen);
}

TEST(Reihentabelle, SchreibenUndZwischenablage) {
    Reihentabelle t = ausText("3,7,12,20,33,41\r\n \r\n1,2,3,4,5,6\r\n");
    // File output leaves out the empty row 2 and ends every line with CRLF. CSV joins fields with
    // ";", text with ",".
    EXPECT_EQ(textdateiInhalt(t, Textart::Csv), "3;7;12;20;33;41\r\n1;2;3;4;5;6\r\n");
    EXPECT_EQ(textdateiInhalt(t, Textart::Text), "3,7,12,20,33,41\r\n1,2,3,4,5,6\r\n");
    // The clipboard text keeps the empty row as a line of five commas.
    EXPECT_EQ(reihenInZwischenablage(t), "3,7,12,20,33,41\r\n,,,,,\r\n1,2,3,4,5,6\r\n");
    t.setzeZelle(2, 1, "a b");
    // A cell holding a blank is quoted in text output.
    EXPECT_EQ(textdateiInhalt(t, Textart::Text).substr(0, 8), "3,\"a b\",");
    EXPECT_EQ(textdateiInhalt(Reihentabelle{}, Textart::Text), "");

    Ordner o;
    // A falsy message means the write worked.
    ASSERT_FALSE(textdateiSchreiben(ausText("1,2,3,4,5,6"), o.pfad / "x.csv", Textart::Csv));
    EXPECT_EQ(dateiLesen(o.pfad / "x.csv").wert(), "1;2;3;4;5;6\r\n");
}

TEST(Reihentabelle, Spielschein) {
    Ordner o;
    Reihentabelle t;
    // Two records and a trailing part shorter than a record, which is ignored.
    const auto e = spielscheinLesen(
        t, o.datei("a.n45", std::string("\x01\x02\x03\x04\x05\x2d\x00\x07\x08\x09\x0a\x0b\x0c", 13)));
    // Each byte becomes one cell, six per row, so the zero byte starting the second record reads
    // as 0.
    EXPECT_EQ(e.wert(), 2);
    EXPECT_EQ(zeilenText(t), (std::vector<std::string>{"1:1,2,3,4,5,45", "2:0,7,8,9,10,11"}));
    // An empty file reads as zero rows and leaves the table empty.
    EXPECT_EQ(spielscheinLesen(t, o.datei("leer.n45", "")).wert(), 0);
    EXPECT_TRUE(t.leer());

    // An empty table is refused before any file is created, as the next check shows.
    EXPECT_EQ(spielscheinSchreiben(Reihentabelle{}, o.pfad / "b.n45").text,
              "Die Tabelle ist leer. Es gibt nichts zu speichern.\n\nIch breche erst einmal ab.");
    EXPECT_FALSE(fs::exists(o.pfad / "b.n45"));
    Reihentabelle zwei = ausText("45,1,2,3,4,5\r\n6,7,8,9,10,11");
    ASSERT_FALSE(spielscheinSchreiben(zwei, o.pfad / "b.n45"));
    // Each number is written as one byte in cell order, twelve bytes for two rows.
    EXPECT_EQ(dateiLesen(o.pfad / "b.n45").wert(),
              std::string("\x2d\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b", 12));
    // A non-number cell makes the write fail, and the earlier file is kept.
    zwei.setzeZelle(3, 2, "x");
    EXPECT_EQ(spielscheinSchreiben(zwei, o.pfad / "b.n45").art, Meldung::Art::Fehler);
    EXPECT_EQ(dateiLesen(o.pfad / "b.n45").wert().size(), 12u); // the old file stays

    // System tickets: each field expanded into its rows, field after field.
    std::string feld1(46, '\0'), feld2(46, '\0');
    feld1[0] = 1; // "007" on 1..7: seven rows
    for (int i = 1; i <= 7; ++i) feld1[i] = static_cast<char>(i);
    feld2[0] = 8; // "9/12" on 10..18: twelve rows
    for (int i = 1; i <= 9; ++i) feld2[i] = static_cast<char>(9 + i);
    Reihentabelle sys;
    // Seven rows from the first field and twelve from the second give 19.
    EXPECT_EQ(systemscheinInTabelleLesen(sys, o.datei("s.s45", feld1 + feld2)).wert(), 19);
    // The first row of field 1 takes its first six numbers. Its seventh row leaves out the first
    // number.
    EXPECT_EQ(zeilenText(sys)[0], "1:1,2,3,4,5,6");
    EXPECT_EQ(zeilenText(sys)[6], "7:2,3,4,5,6,7");
    // Row 8 is the first row from field 2, whose numbers are all 10 or more.
    EXPECT_GE(sys.zahl(1, 8).value_or(0), 10);
    feld2[9] = 0; // eight numbers for a nine-number system
    const auto falsch = systemscheinInTabelleLesen(sys, o.datei("f.s45", feld1 + feld2));
    EXPECT_EQ(falsch.meldung().text,
              "Feld 2 der Datei f.s45 enthält kein gültiges System.\n\nIch breche ab.");
    // The failed read left the table as the previous read filled it.
    EXPECT_EQ(sys.datenzeilen(), 19); // unchanged
}

TEST(Reihentabelle, Sortieren) {
    Reihentabelle t = ausText("5,6,7,8,9,10\r\n1,2,3,4,5,45\r\n1,2,3,4,5,6\r\n");
    // The standard sort orders rows by their cells, column after column, comparing numbers, so 6
    // comes before 45.
    ASSERT_FALSE(reihenSortierenStandard(t));
    EXPECT_EQ(zeilenText(t), (std::vector<std::string>{"1:1,2,3,4,5,6", "2:1,2,3,4,5,45", "3:5,6,7,8,9,10"}));

    // Empty cells count as the smallest positive value: before 1, after 0.
    Reihentabelle leer = ausText("1,2\r\n,5\r\n0,9\r\n");
    ASSERT_FALSE(reihenSortierenStandard(leer));
    EXPECT_EQ(zeilenText(leer), (std::vector<std::string>{"1:0,9,,,,", "2:,5,,,,", "3:1,2,,,,"}));

    // Column 1 holds "1.000", "2" and "3". With the dot removed, the first reads as 1000, so a
    // descending sort keeps it first.
    Reihentabelle gemischt = ausText("1.000,b\r\n2,A\r\n3,c\r\n");
    Sortiereinstellungen ab;
    ab.aufsteigend = false;
    ASSERT_FALSE(reihenSortieren(gemischt, {1}, {Sortiertyp::Zahl}, 1, 3, ab));
    EXPECT_EQ(gemischt.zelle(1, 1), "1.000"); // "." is removed before the conversion
    // Text sort ascending puts "A" ahead of "b" and "c".
    ASSERT_FALSE(reihenSortieren(gemischt, {2}, {Sortiertyp::Text}, 1, 3, {}));
    EXPECT_EQ(gemischt.zelle(2, 1), "A");

    const struct {
        std::vector<int> spalten;
        std::vector<Sortiertyp> typen;
        int erste, letzte;
        std::string meldung;
    } fehler[] = {
        {{1}, {Sortiertyp::Zahl}, 1, 4, "Falsche Zeilenangabe"},
        {{1}, {Sortiertyp::Zahl}, 3, 2, "Falsche Zeilenangabe"},
        {{1}, {Sortiertyp::Zahl}, -1, 2, "Falsche Zeilenangabe"},
        {{1, 2}, {Sortiertyp::Zahl}, 1, 3, "Falsche Anzahl bei Sortiertyp"},
        {{0}, {Sortiertyp::Zahl}, 1, 3, "Falsche Spaltenangabe"},
        {{7}, {Sortiertyp::Zahl}, 1, 3, "Falsche Spaltenangabe"},
        {{2}, {Sortiertyp::Zahl}, 1, 3, "Werte entsprechen nicht dem Typ Zahl"},
        {{2}, {Sortiertyp::DatumZeit}, 1, 3, "Werte entsprechen nicht dem Typ Datum/Zeit"},
    };
    for (const auto& f : fehler) {
        // Each case sorts a copy, expects its message, and checks that the copy is unchanged.
        Reihentabelle kopie = gemischt;
        EXPECT_EQ(reihenSortieren(kopie, f.spalten, f.typen, f.erste, f.letzte, {}).text, f.meldung);
        EXPECT_EQ(zeilenText(kopie), zeilenText(gemischt));
    }
    // With spaltenBegrenzen set, column 0 is accepted although it fails without it.
    Sortiereinstellungen begrenzt;
    begrenzt.spaltenBegrenzen = true;
    EXPECT_FALSE(reihenSortieren(gemischt, {0}, {Sortiertyp::Zahl}, 1, 3, begrenzt));

    Reihentabelle daten;
    // Dates are read with or without a time. The empty date sorts first, then 01.01.2020, then
    // 24.12.2020 18:00.
    textLesen(daten, "x;24.12.2020 18:00\r\nx;01.01.2020\r\nx;\r\n", Textart::Csv);
    ASSERT_FALSE(reihenSortieren(daten, {2}, {Sortiertyp::DatumZeit}, 1, 3, {}));
    EXPECT_EQ(zeilenText(daten),
              (std::vector<std::string>{"1:x,,,,,", "2:x,01.01.2020,,,,", "3:x,24.12.2020 18:00,,,,"}));
}

TEST(Reihentabelle, ReihentextUebertragen) {
    // Builds a question callback that checks the question text, counts calls through the pointer
    // and always gives the same answer.
    auto frage = [](Antwort a, int* gefragt) {
        return [a, gefragt](const std::string& f) {
            EXPECT_EQ(f.substr(0, 47), "Dienen die Leerzeichen der Trennung der Zahlen?");
            ++*gefragt;
            return a;
        };
    };
    int gefragt = 0;
    Reihentabelle t;
    std::string text = "2 7 12 22 38 41";
    // Blank-separated numbers lead to exactly one question. The answer Ja reads them as six
    // numbers.
    auto u = reihentextUebertragen(text, t, false, frage(Antwort::Ja, &gefragt));
    EXPECT_TRUE(u) << u.meldung().text;
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(zeilenText(t), (std::vector<std::string>{"1:2,7,12,22,38,41"}));

    text = "2 7 12 22 38 41";
    // With Nein the blanks are removed from the caller's text itself, leaving no six numbers to
    // find.
    u = reihentextUebertragen(text, t, false, frage(Antwort::Nein, &gefragt));
    EXPECT_EQ(text, "2712223841");
    EXPECT_EQ(u.meldung().text.substr(0, 48), "In Zeile 1 kann ich keine sechs Zahlen ausmachen");

    // Mixed separators, blanks around them, doubled commas and the trailing CRLF are cleaned up in
    // the text, which becomes "1,2,3,4,5,6".
    text = "1 ; 2;3 ,4, 5,,6,\r\n";
    u = reihentextUebertragen(text, t, false, frage(Antwort::Abbrechen, &gefragt));
    ASSERT_TRUE(u) << u.meldung().text;
    EXPECT_EQ(text, "1,2,3,4,5,6");
    EXPECT_EQ(u->reihen, 1);

    // Answering Abbrechen to the question reports abgebrochen. The table keeps the rows from the
    // first transfer.
    text = "1 2 3";
    u = reihentextUebertragen(text, t, false, frage(Antwort::Abbrechen, &gefragt));
    ASSERT_TRUE(u) << u.meldung().text;
    EXPECT_TRUE(u->abgebrochen);
    EXPECT_EQ(zeilenText(t), (std::vector<std::string>{"1:1,2,3,4,5,6"}));

    const struct {
        std::string text, meldung;
    } fehler[] = {
        {"", "Das Textfeld ist leer. Es gibt nichts zu übertragen.\n\nIch breche erst einmal ab."},
        {"1,2,3\r\n1,2,3,4,5,6", "In Zeile 1 kann ich keine sechs Zahlen ausmachen.\n\nBitte geben Sie Ihre "
                                 "Tippzahlen, 6 aus 45 zeilenweise, "
                                 "jeweils durch Kommata getrennt ein.\n\nIch breche erst einmal ab."},
        {"1,2,3,4,5,6\r\n1,2,3,4,46,6", "In Zeile 2 ist die 5. Zahl, die 46, keine gültige Tippzahl.\n\nDie "
                                        "sechs Tippzahlen sind aus der Zahlenreihe 1 "
                                        "bis 45 zu wählen.\n\nIch breche erst einmal ab."},
        {"1,2,3,4,5,6\r\n9,8,7,6,5,8", "In Zeile 2 ist die 2. und die 6. Zahl gleich.\n\nBitte wählen Sie "
                                       "sechs verschiedene Tippzahlen aus der "
                                       "Zahlenreihe 1 bis 45.\n\nIch breche erst einmal ab."},
        {"1,2,3,4,5,x", "In Zeile 1 ist \"x\" keine ganze Zahl.\n\nIch breche erst einmal ab."},
    };
    // No question callback is passed. Each faulty input must leave a filled table exactly as it
    // was.
    for (const auto& f : fehler) {
        Reihentabelle vorher = ausText("40,41,42,43,44,45");
        std::string eingabe = f.text;
        EXPECT_EQ(reihentextUebertragen(eingabe, vorher, false, {}).meldung().text, f.meldung);
        EXPECT_EQ(zeilenText(vorher), (std::vector<std::string>{"1:40,41,42,43,44,45"})); // nothing changed
    }

    // Appending after the last filled row 10: rows 11 to 13, row count 14.
    Reihentabelle zehn;
    // Rows 1 to 10 have only column 1 filled, which is enough for letzteBelegteZeile to reach 10.
    zehn.setzeZeilenAnzahl(20);
    for (int z = 1; z <= 10; ++z) zehn.setzeZahl(1, z, z);
    text = "6,5,4,3,2,1\r\n7,8,9,10,11,12\r\n13,14,15,16,17,18";
    // true means append after the last filled row. Afterwards the row count ends right after the
    // new rows, though it was 20 before.
    u = reihentextUebertragen(text, zehn, true, {});
    ASSERT_TRUE(u) << u.meldung().text;
    EXPECT_EQ(u->reihen, 3);
    EXPECT_EQ(zehn.zeilenAnzahl(), 14);
    // The first new row, given as "6,5,4,3,2,1", is stored in ascending order.
    EXPECT_EQ(zeilenText(zehn)[10], "11:1,2,3,4,5,6");
    EXPECT_EQ(zeilenText(zehn)[12], "13:13,14,15,16,17,18");
}

TEST(Reihentabelle, alleKombinationen) {
    const std::string ab = "\n\nIch breche erst einmal ab.";
    // kombiPruefen trims blanks around the numbers and returns the combination as "a,b,...". It
    // needs two to six different numbers, each from 1 to 45. Failing input returns no result, only
    // a message.
    const struct {
        std::string text, ergebnis, meldung;
    } faelle[] = {
        {" 3, 17,22", "3,17,22", ""},
        {"1,45", "1,45", ""},
        {"7", "", "Bitte tragen Sie mindestens zwei durch ein Komma getrennte Zahlen ein." + ab},
        {"1,", "", "Bitte tragen Sie mindestens zwei durch ein Komma getrennte Zahlen ein." + ab},
        {"1,2,3,4,5,6,7", "",
         "Sie müssen mindestens zwei Zahlen und dürfen maxiaml sechs Zahlen angeben." + ab},
        {"1,46", "",
         "Es dürfen nur Zahlen aus dem Bereich 1 bis 45 angegeben werden. Das trifft auf die 46 nicht zu." +
             ab},
        {"0,3", "",
         "Es dürfen nur Zahlen aus dem Bereich 1 bis 45 angegeben werden. Das trifft auf die 0 nicht zu." +
             ab},
        {"5,6,5", "",
         "In einer Kombination darf jede Zahl nur einmal vertreten sein. Das trifft auf die 5 nicht zu." +
             ab},
    };
    for (const auto& f : faelle) {
        const auto k = kombiPruefen(f.text);
        EXPECT_EQ(k.ok(), f.meldung.empty()) << f.text;
        EXPECT_EQ(k.ok() ? *k : std::string(), f.ergebnis) << f.text;
        EXPECT_EQ(k.meldung().text, f.meldung) << f.text;
    }
    // Too many numbers is reported as information, not as an error.
    EXPECT_EQ(kombiPruefen("1,2,3,4,5,6,7").meldung().art, Meldung::Art::Information);

    using L = std::vector<std::string>;
    const struct {
        // mKombiKlar works on the whole list. Blanks around numbers go, inner blanks become commas
        // and blank lines are dropped. Another separator is turned into commas only while no comma
        // exists in the list yet.
        L ein, aus;
    } klar[] = {
        {{" 1 2 ", "", "3 4"}, {"1,2", "3,4"}},
        {{"1, 2", "3 ,4"}, {"1,2", "3,4"}},
        {{"1+2", "3;4"}, {"1,2", "3;4"}}, // "+" first; then ";" stays because a "," exists now
        {{"1;2", "3-4"}, {"1,2", "3-4"}}, // ";" first; then "-" stays for the same reason
        {{"1;2", "3;4"}, {"1,2", "3,4"}},
        {{"1-2-3"}, {"1,2,3"}},
        {{"1\t2", "7,8"}, {"12", "7,8"}}, // tabs removed when a "," exists
        {{"1\t2"}, {"1,2"}},
        {{"  ", "\t"}, {}},
    };
    for (const auto& k : klar) EXPECT_EQ(mKombiKlar(k.ein), k.aus) << k.ein[0];
}

TEST(Reihentabelle, KombiDateien) {
    Ordner o;
    Datenordner d{o.pfad};
    // Slot files lie under "Optionen" as "Quick-<n>.kbi".
    const fs::path slot1 = kombiSlotPfad(d, 1);
    EXPECT_EQ(slot1, o.pfad / "Optionen" / "Quick-1.kbi");
    std::vector<std::string> liste;
    // An empty list is refused, and loading a missing slot file gives a not-found message.
    EXPECT_EQ(kombiDateiSpeichern(liste, slot1).text, "Die Liste enthält keine Ausschlusskombinationen, die "
                                                      "ich speichern könnte.\n\nIch breche erst einmal ab.");
    EXPECT_EQ(kombiDateiEinlesen(liste, slot1).text,
              "Es tut mir leid, die Datei Quick-1.kbi konnte ich nicht finden.");

    liste = {"   ", ""}; // blank lines pass the check, are normalised away and give an empty file
    ASSERT_FALSE(kombiDateiSpeichern(liste, slot1));
    EXPECT_EQ(dateiLesen(slot1).wert(), "");
    EXPECT_EQ(kombiDateiEinlesen(liste, slot1).text, "In der Datei Quick-1.kbi waren keine Kombinationen.");

    liste = {"7 8", "3 17"};
    ASSERT_FALSE(kombiDateiSpeichern(liste, kombiSlotPfad(d, 3)));
    // Saving normalises the list in place, so the caller sees "7,8" where "7 8" was.
    EXPECT_EQ(liste, (std::vector<std::string>{"7,8", "3,17"}));
    // Each combination is written as one line ending in CRLF.
    EXPECT_EQ(dateiLesen(kombiSlotPfad(d, 3)).wert(), "7,8\r\n3,17\r\n");
    std::vector<std::string> geladen;
    ASSERT_FALSE(kombiDateiEinlesen(geladen, kombiSlotPfad(d, 3)));
    EXPECT_EQ(geladen, liste);
}

// ---- spreadsheets ----

std::string zipEintrag(const fs::path& p, const char* name) {
    // Returns an empty string when the archive cannot be opened or has no such entry. Otherwise it
    // reads the whole entry, sized by zip_stat.
    int fehler = 0;
    zip_t* z = zip_open(p.string().c_str(), ZIP_RDONLY, &fehler);
    if (!z) return {};
    zip_stat_t st;
    std::string s;
    if (zip_stat(z, name, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, name, 0);
        s.resize(st.size);
        zip_fread(f, s.data(), st.size);
        zip_fclose(f);
    }
    // zip_discard closes the archive without writing anything back.
    zip_discard(z);
    return s;
}

TEST(Tabellenkalkulation, ExportUndImport) {
    Ordner o;
    Reihentabelle t = ausText("3,7,12,20,33,41\r\n \r\n1,2,3,4,5,45\r\n");
    t.setzeZelle(2, 3, "zwei");
    const fs::path p = o.pfad / "reihen.xlsx";
    // The third argument is written as the sheet name.
    ASSERT_FALSE(excelExport(t, p, "Tippreihen aus System"));
    EXPECT_NE(zipEintrag(p, "xl/workbook.xml").find("name=\"Tippreihen aus System\""), std::string::npos);
    const std::string blatt = zipEintrag(p, "xl/worksheets/sheet1.xml");
    EXPECT_NE(blatt.find("<c r=\"A1\""), std::string::npos); // data from A1, no header row
    // No cell reference starts with column G, so only the six number columns A to F are written.
    EXPECT_EQ(blatt.find("r=\"G"), std::string::npos);       // six columns

    Reihentabelle zurueck;
    ASSERT_FALSE(excelImport(zurueck, p));
    // The empty row 2 is kept as a row (its cells are simply not in the sheet).
    EXPECT_EQ(zeilenText(zurueck),
              (std::vector<std::string>{"1:3,7,12,20,33,41", "2:,,,,,", "3:1,zwei,3,4,5,45"}));
}

// An OpenDocument spreadsheet as the office suite writes it: values from the attributes,
// texts from the paragraphs, repeats expanded only where they hold something, later tables
// ignored.
TEST(Tabellenkalkulation, OdsMappe) {
    Ordner o;
    const fs::path p = o.pfad / "mappe.ods";
    const std::string inhalt =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>
<table:table table:name="Reihen">
<table:table-row><table:table-cell office:value-type="float" office:value="3"><text:p>3,00</text:p></table:table-cell>
<table:table-cell table:number-columns-repeated="2" office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell>
<table:table-cell office:value-type="date" office:date-value="2023-03-15"><text:p>15.03.23</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>a<text:s text:c="2"/>b</text:p><text:p>c</text:p></table:table-cell>
<table:table-cell table:number-columns-repeated="16379"/></table:table-row>
<table:table-row table:number-rows-repeated="2"><table:table-cell/><table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>WAHR</text:p></table:table-cell></table:table-row>
<table:table-row table:number-rows-repeated="1048572"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>
</table:table>
<table:table table:name="Anderes"><table:table-row><table:table-cell office:value-type="float" office:value="99"/></table:table-row></table:table>
</office:spreadsheet></office:body></office:document-content>)";
    // A minimal document holds just the mimetype entry and content.xml.
    zip_t* z = zip_open(p.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(z, nullptr);
    const std::string mime = "application/vnd.oasis.opendocument.spreadsheet";
    zip_file_add(z, "mimetype", zip_source_buffer(z, mime.data(), mime.size(), 0), 0);
    zip_file_add(z, "content.xml", zip_source_buffer(z, inhalt.data(), inhalt.size(), 0), 0);
    ASSERT_EQ(zip_close(z), 0);

    Reihentabelle t;
    const Meldung m = excelImport(t, p);
    ASSERT_FALSE(m) << m.text;
    // Values come from the attributes: 3 rather than "3,00", and the date as dd.mm.yyyy. Text
    // paragraphs are joined with a line break, and text:s with c="2" gives two blanks. The
    // repeated cell 7 fills two columns and the repeated row gives two rows. Empty repeats add
    // neither rows nor columns, a boolean reads as WAHR, and the second table is ignored.
    EXPECT_EQ(zeilenText(t),
              (std::vector<std::string>{"1:3,7,7,15.03.2023,a  b\nc,", "2:,WAHR,,,,", "3:,WAHR,,,,"}));
}

TEST(Tabellenkalkulation, ExportSchweigtUndBehaeltRechte) {
    Ordner o;
    const Reihentabelle t = ausText("1,2,3,4,5,6\r\n");
    const fs::path p = o.datei("alt.xlsx", "alt");
    // The existing file has owner read and write only. The export must keep exactly these rights.
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
    // A sheet name the library refuses: it falls back to its own name, and its English warning
    // does not reach the user.
    testing::internal::CaptureStderr();
    const Meldung m = excelExport(t, p, "Tipp[reihen]");
    // Nothing the library prints to stderr may reach the user.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_FALSE(m) << m.text;
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    Reihentabelle zurueck;
    ASSERT_FALSE(excelImport(zurueck, p));
    EXPECT_EQ(zeilenText(zurueck), (std::vector<std::string>{"1:1,2,3,4,5,6"}));

    // The target is a folder: the program's message and nothing else.
    fs::create_directories(o.pfad / "ordner.xlsx");
    testing::internal::CaptureStderr();
    // A folder in place of the target file gives the program's own message and no library output.
    EXPECT_EQ(excelExport(t, o.pfad / "ordner.xlsx", "Tippreihen").text,
              "Die Datei ordner.xlsx konnte ich nicht schreiben.\n\nIch breche ab.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Tabellenkalkulation, ImportFremderMappe) {
    Ordner o;
    const fs::path p = o.pfad / "fremd.xlsx";
    lxw_workbook* wb = workbook_new(p.string().c_str());
    lxw_worksheet* erstes = workbook_add_worksheet(wb, "Daten");
    lxw_worksheet* zweites = workbook_add_worksheet(wb, "Anderes");
    worksheet_write_string(erstes, 0, 0, "Z1", nullptr); // a header line becomes a data row
    worksheet_write_number(erstes, 1, 0, 4, nullptr);
    worksheet_write_number(erstes, 1, 1, 2.5, nullptr);
    worksheet_write_string(erstes, 1, 2, "Straße", nullptr);
    // The last used cell is H3, so eight data columns plus the row-number column give nine.
    worksheet_write_boolean(erstes, 2, 7, 1, nullptr); // last used cell H3: eight columns
    worksheet_write_number(zweites, 5, 5, 99, nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

    Reihentabelle t;
    ASSERT_FALSE(excelImport(t, p));
    EXPECT_EQ(t.spaltenAnzahl(), 9);
    // The header text becomes an ordinary row 1. The number 2.5 reads with a decimal comma as
    // "2,5", which shows here as two fields, and true reads as WAHR. The second sheet is ignored.
    EXPECT_EQ(zeilenText(t),
              (std::vector<std::string>{"1:Z1,,,,,,,", "2:4,2,5,Straße,,,,,", "3:,,,,,,,WAHR"}));

    // Date cells read as the office suite shows them (a custom and a built-in date format), so
    // that they are no row numbers; a number that only looks like a date stays a number.
    const fs::path d = o.pfad / "datum.xlsx";
    wb = workbook_new(d.string().c_str());
    lxw_worksheet* blatt = workbook_add_worksheet(wb, nullptr);
    lxw_format* eigen = workbook_add_format(wb);
    format_set_num_format(eigen, "dd.mm.yyyy");
    lxw_format* eingebaut = workbook_add_format(wb);
    // Built-in number format 14 is a date format.
    format_set_num_format_index(eingebaut, 14);
    lxw_format* prozent = workbook_add_format(wb);
    // The "d" is in quotes, so this format shows no date and 12 stays a number.
    format_set_num_format(prozent, "0.00\"d\"");
    worksheet_write_number(blatt, 0, 0, 7, nullptr);
    worksheet_write_number(blatt, 0, 1, 45000, eigen);
    worksheet_write_number(blatt, 0, 2, 45001, eingebaut);
    worksheet_write_number(blatt, 0, 3, 12, prozent);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    Reihentabelle datum;
    ASSERT_FALSE(excelImport(datum, d));
    // 45000 and 45001 read as 15.03.2023 and 16.03.2023 rather than as numbers.
    EXPECT_EQ(zeilenText(datum), (std::vector<std::string>{"1:7,15.03.2023,16.03.2023,12,,"}));

    // The same kind of sheet as an .xls workbook.
    Reihentabelle alt;
    // Shared strings hold one byte per character here (Latin-1).
    const std::string mappe = xls::mappe({"Z1", "Stra\xDF"
                                                "e"},
                                         {{0, 0, 0, 0}, {1, 0, 4}, {1, 1, 2.5}, {1, 2, 0, 1}, {3, 6, 45}});
    ASSERT_FALSE(excelImport(alt, o.datei("alt.xls", mappe)));
    // The empty row 3 still appears, and the cell in the seventh column of row 4 sets the column
    // count.
    EXPECT_EQ(zeilenText(alt),
              (std::vector<std::string>{"1:Z1,,,,,,", "2:4,2,5,Straße,,,,", "3:,,,,,,", "4:,,,,,,45"}));

    // Missing, broken and foreign files: a message, the table unchanged.
    const std::string ab = "\n\nIch breche ab.";
    EXPECT_EQ(excelImport(t, o.pfad / "fehlt.xlsx").text,
              "Es tut mir leid, die Datei fehlt.xlsx konnte ich nicht finden." + ab);
    const std::string kaputt = "Die Datei kaputt.xlsx ist keine lesbare Excel-Arbeitsmappe." + ab;
    // A file with a zip signature but no readable archive behind it.
    EXPECT_EQ(excelImport(t, o.datei("kaputt.xlsx", "PK\x03\x04 das ist kein zip")).text, kaputt);
    EXPECT_EQ(excelImport(t, o.datei("text.xls", "1,2,3,4,5,6")).text,
              "Die Datei text.xls ist keine lesbare Excel-Arbeitsmappe." + ab);
    // A short header followed by zeros, which holds no workbook.
    EXPECT_EQ(excelImport(t, o.datei("ole.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) +
                                                    std::string(600, '\0')))
                  .text,
              "Die Datei ole.xls ist keine lesbare Excel-Arbeitsmappe." + ab);
    // After all the failed imports, t still holds the rows of its earlier import.
    EXPECT_EQ(t.zelle(3, 2), "Straße");
}

} // namespace
} // namespace remis

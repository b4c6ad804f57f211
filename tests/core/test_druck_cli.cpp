// The commands format, format erstellen and drucken; the PDF read back with pdftotext.
// GCC 12 warns falsely inside std::regex when sanitizers and -O2 are on.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "spieltag_bytes.h"

#include "cli_lauf.h"
#include "common/dateien.h"
#include "json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>

namespace remis::cli {
namespace {

using namespace testbytes;

// A layout of two rows of five "5 x 9" fields as the window builds it from measured values.
const Argumente kErstellen{"format",       "erstellen",
                           "--anordnung",  "5x9",
                           "--feldreihen", "2",
                           "--proreihe",   "5",
                           "--b",          "296",
                           "--c",          "130",
                           "--a",          "1:1=100,500",
                           "--a",          "2:1=520,",
                           "--a",          "3:1=940,",
                           "--a",          "4:1=1360,",
                           "--a",          "5:1=1780,",
                           "--a",          "6:1=,1500",
                           "--korrektur",  "-10,20",
                           "--nr",         "700,130",
                           "--zusatz",     "1=192,1995,230,1995",
                           "--zusatz",     "2=,1995,340,1995"};

// Takes the arguments by value and appends the extra ones, so kErstellen stays unchanged for every
// test. Options added this way come after the base ones, and the tests rely on a repeated option
// replacing the earlier value: "--c 100" leads to a message about 100, not 130.
Argumente mit(Argumente a, std::initializer_list<std::string> mehr) {
    a.insert(a.end(), mehr);
    return a;
}

TEST(CliFormat, ErstellenUndZeigen) {
    TempOrdner ordner("cli_format");
    const std::string datei = (ordner / "f.rmfdr").string();
    const Lauf l = starte(mit(kErstellen, {"-o", datei, "--json"}));
    ASSERT_EQ(l.status, 0) << l.err;
    const Json j = Json::parse(l.out);
    EXPECT_EQ(j["felder"], 10);
    EXPECT_EQ(j["c"], 130);
    // The layout was created with correction "-10,20"; the file stores it unchanged and applies it
    // only when printing.
    EXPECT_EQ(j["korrektur"], Json({-10, 20}));
    // Index 1 is the option "--zusatz 2=...", so entries are numbered from 1 on the command line
    // and from 0 in the JSON. Its empty X value becomes -1.
    EXPECT_EQ(j["zusatz"][1], Json({-1, 1995, 340, 1995}));
    // Extra game 4 was never given, so all four of its values are -1.
    EXPECT_EQ(j["zusatz"][3], Json({-1, -1, -1, -1}));
    // Field 7 (second row): X of field 2, Y from 1500 in steps of 32 (130 / 4 = 32.5).
    EXPECT_EQ(j["positionen"][6][9], Json({520, 1532}));
    // Field 1, box row 9 (index 8): X is 100 plus the B value 296, giving 396, and Y stays at 500.
    EXPECT_EQ(j["positionen"][0][8], Json({396, 500}));
    EXPECT_EQ(j["positionen"][10][0], Json({0, 0})); // beyond the layout

    // Reads the written file back; the JSON must equal the creation output exactly, so every value
    // survives the round trip.
    const Lauf gelesen = starte({"format", datei, "--json"});
    ASSERT_EQ(gelesen.status, 0);
    Json erwartet = j;
    EXPECT_EQ(Json::parse(gelesen.out), erwartet);
}

// A file of 4416 zero bytes with only the arrangement byte set is read as the old format. Plain
// reading leaves it at 4416 bytes; only --umwandeln rewrites it to the 6584 bytes of the current
// format.
TEST(CliFormat, AltesFormatNurMitUmwandeln) {
    TempOrdner ordner("cli_format_alt");
    std::string alt(4416, '\0');
    alt[0] = 2; // "9 x 5"
    const std::string datei = (ordner / "a.rmfdr").string();
    schreiben(datei, alt);
    const Lauf l = starte({"format", datei, "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    const Json j = Json::parse(l.out);
    EXPECT_EQ(j["bytes"], 4416);
    EXPECT_EQ(j["alt"], true);
    EXPECT_EQ(j["proreihe"], 2); // "5" per row
    EXPECT_EQ(std::filesystem::file_size(datei), 4416u);
    ASSERT_EQ(starte({"format", datei, "--umwandeln"}).status, 0);
    EXPECT_EQ(std::filesystem::file_size(datei), 6584u);
}

// Every wrong input exits with kFehlerEingabe, writes only the message to err, prints nothing to
// out and creates no file.
TEST(CliFormat, FalscheEingabenSchreibenNichts) {
    TempOrdner ordner("cli_format_fehler");
    const std::string datei = (ordner / "f.rmfdr").string();
    const struct {
        Argumente args;
        std::string meldung;
    } faelle[] = {
        {mit(kErstellen, {"--c", "100", "-o", datei}),
         "Der C-Wert, den Sie für den vertikalen Abstand zwischen den Kästchen für Zahl 1 und die Zahl 37 "
         "angegeben "
         "haben, ist zu 99 % falsch.\n\nSind Sie sicher, dass 100 der korrekte Wert ist?.\n"},
        {mit(kErstellen, {"--b", "", "-o", datei}), "Der B-Wert \"\" ist keine Zahl.\n"},
        {mit(kErstellen, {"--a", "19:1=1,1", "-o", datei}),
         "Der A-Wert \"19:1=1,1\" ist als F:R=X,Y anzugeben (Feld 1..18, Kästchenreihe 1..9).\n"},
        {mit(kErstellen, {"--anordnung", "6x6", "-o", datei}),
         "Die Kästchen-Anordnung \"6x6\" ist nicht 7x7, 5x9 oder 9x5.\n"},
        {mit(kErstellen, {"--ohne-ausfuellen", "-o", datei}),
         "Im Feld 1 ist der X-Wert der Kästchenreihe 2 leer.\n"},
    };
    for (const auto& f : faelle) {
        const Lauf l = starte(f.args);
        EXPECT_EQ(l.status, kFehlerEingabe);
        EXPECT_EQ(l.err, f.meldung);
        EXPECT_EQ(l.out, "");
        // The file must still be missing after each case, so a refused run writes nothing, even
        // partially.
        EXPECT_FALSE(std::filesystem::exists(datei));
    }
    // --sicher answers the question.
    EXPECT_EQ(starte(mit(kErstellen, {"--c", "100", "--sicher", "-o", datei})).status, 0);

    // Overwrites the file written just before. 5000 bytes matches neither 4416 nor 6584, so
    // --umwandeln refuses. The message names only the file name, and the size check at the end
    // shows the file was left untouched.
    schreiben(datei, std::string(5000, '\0'));
    const Lauf kurz = starte({"format", datei, "--umwandeln"});
    EXPECT_EQ(kurz.status, kFehlerEingabe);
    EXPECT_EQ(kurz.err,
              "Die Schein-Format-Datei \"f.rmfdr\" ist unvollständig (5000 Bytes): ein Schein-Format hat "
              "6584 Bytes.\n");
    EXPECT_EQ(std::filesystem::file_size(datei), 5000u);
}

// One word of pdftotext -bbox output: its bounding box in PDF points, with y growing downwards,
// and its text.
struct Wort {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// Every word of every page of a PDF as pdftotext -bbox reads it (points).
std::vector<std::vector<Wort>> pdfWoerter(const std::string& pdf) {
    std::vector<std::vector<Wort>> seiten;
    // pdftotext writes its XML to stdout ("-") and its errors are discarded. If the process cannot
    // be started, an empty list is returned, which makes the caller's page-count assertion fail
    // with the hint about poppler-utils.
    FILE* p = ::popen(("pdftotext -bbox '" + pdf + "' - 2>/dev/null").c_str(), "r");
    if (p == nullptr) return seiten;
    std::string text;
    char puffer[4096];
    while (std::size_t n = std::fread(puffer, 1, sizeof puffer, p)) text.append(puffer, n);
    ::pclose(p);
    // The first alternative matches a page start and captures nothing. The second captures the
    // four coordinates and the text of one word.
    const std::regex zeile(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), zeile); it != std::sregex_iterator();
         ++it) {
        // An empty first group means the match was "<page ", so a new page starts and the
        // following words go to it.
        if ((*it)[1].length() == 0) {
            seiten.emplace_back();
            continue;
        }
        seiten.back().push_back(
            {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    }
    return seiten;
}

// Prints 23 rows with a layout of ten fields per slip, so three slips are needed: 10, 10 and 3
// rows. Slip numbers start at 5 through "--nr 5". The answers are taken in order: two "ja", then
// "nein", which prints slip 3 again, then "abbrechen".
TEST(CliDrucken, JsonUndPdfStimmenUeberein) {
    TempOrdner ordner("cli_drucken");
    const std::string format = (ordner / "f.rmfdr").string(), schein = (ordner / "r.n45").string(),
                      pdf = (ordner / "d.pdf").string();
    ASSERT_EQ(starte(mit(kErstellen, {"-o", format})).status, 0);
    std::vector<std::vector<int>> reihen;
    // Because r stays below 23, r % 40 is just r. Row r+1 therefore holds r+1, r+2, r+3, 41, 43,
    // 45. For example, row 21 holds 21, 22, 23, 41, 43, 45.
    for (int r = 0; r < 23; ++r) reihen.push_back({r % 40 + 1, r % 40 + 2, r % 40 + 3, 41, 43, 45});
    schreiben(schein, n45(reihen));

    const Lauf l = starte({"drucken", schein, "--layout", format, "--nr", "5", "--ja", "1,2", "--antworten",
                           "ja,ja,nein,abbrechen", "-o", pdf, "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    const Json j = Json::parse(l.out);
    EXPECT_EQ(j["felder"], 10);
    EXPECT_EQ(j["von"], 1);
    EXPECT_EQ(j["bis"], 23);
    EXPECT_EQ(j["scheine"], 3);
    ASSERT_EQ(j["seiten"].size(), 4u); // slip 3 twice ("Nein"), then "Abbrechen"
    std::vector<int> nummern;
    for (const Json& s : j["seiten"]) nummern.push_back(s["nummer"]);
    EXPECT_EQ(nummern, (std::vector<int>{5, 6, 7, 7}));
    const Json& s3 = j["seiten"][3];
    // The last page is slip 3 with rows 21 to 23, giving 3 × 6 = 18 crosses. Its first cross is
    // number 21 of row 21 in field 1.
    EXPECT_EQ(s3["kreuze"].size(), 18u);
    EXPECT_EQ(s3["kreuze"][0], Json({{"feld", 1},
                                     {"reihe", 21},
                                     {"zahl", 21},
                                     {"x", 16.4},
                                     {"y", 58.4}})); // box 21: box row 3, place 3
    // Super6 is ticked "ja" but its ja x is empty: only Spiel77.
    EXPECT_EQ(s3["zusatz"], Json::parse(R"([{"spiel":1,"ja":true,"x":18.2,"y":201.5}])"));
    // Positions are layout values in tenths of a millimetre plus the correction. For example,
    // "--nr 700,130" with correction -10,20 gives (700 − 10) / 10 = 69 and (130 + 20) / 10 = 15.
    // The same rule turns zusatz 1 = 192,1995 into 18.2 and 201.5.
    EXPECT_EQ(s3["nummerPos"], Json({{"x", 69.0}, {"y", 15.0}}));

    // Every mark of the JSON is a word of the PDF at the same anchor, 3.5 mm high.
    const auto seiten = pdfWoerter(pdf);
    ASSERT_EQ(seiten.size(), 4u) << "pdftotext (poppler-utils) is needed";
    // Millimetres per PDF point, since a point is 1/72 inch.
    constexpr double kMm = 25.4 / 72.0;
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        std::vector<std::tuple<std::string, double, double>> marken;
        const Json& s = j["seiten"][i];
        for (const Json& k : s["kreuze"]) marken.emplace_back("x", k["x"], k["y"]);
        for (const Json& k : s["zusatz"]) marken.emplace_back("x", k["x"], k["y"]);
        // Every page here has a slip number, so the conversion to int always has a value.
        marken.emplace_back(std::to_string(int(s["nummer"])), s["nummerPos"]["x"], s["nummerPos"]["y"]);
        // The PDF page must contain exactly the expected words, so no other text is printed: one
        // "x" per cross and per extra game, plus the slip number.
        ASSERT_EQ(seiten[i].size(), marken.size()) << "Seite " << i + 1;
        for (const auto& [text, x, y] : marken) {
            bool gefunden = false;
            for (const Wort& w : seiten[i])
                if (w.text == text && std::abs(w.xMin * kMm - x) <= 0.1 &&
                    std::abs(w.yMin * kMm - y) <= 0.1) {
                    gefunden = true;
                    EXPECT_NEAR((w.yMax - w.yMin) * kMm, 3.5, 0.01);
                }
            EXPECT_TRUE(gefunden) << "Seite " << i + 1 << ": " << text << " bei " << x << ", " << y;
        }
    }
}

// The slip file holds three rows. "--von 0" is raised to 1, and without "--nr" the pages carry no
// number, so both number fields are null.
TEST(CliDrucken, BereichUndVerweigerungen) {
    TempOrdner ordner("cli_drucken_fehler");
    const std::string format = (ordner / "f.rmfdr").string(), schein = (ordner / "r.n45").string(),
                      leer = (ordner / "leer.n45").string(), pdf = (ordner / "d.pdf").string();
    ASSERT_EQ(starte(mit(kErstellen, {"-o", format})).status, 0);
    schreiben(schein, n45({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}}));
    schreiben(leer, "");

    const Lauf teil = starte({"drucken", schein, "--layout", format, "--von", "0", "--bis", "2", "--json"});
    ASSERT_EQ(teil.status, 0) << teil.err;
    const Json j = Json::parse(teil.out);
    EXPECT_EQ(j["von"], 1);
    EXPECT_EQ(j["bis"], 2);
    EXPECT_EQ(j["seiten"][0]["nummer"], nullptr);
    EXPECT_EQ(j["seiten"][0]["nummerPos"], nullptr);

    // The same message is used for an end beyond the last row (4 of 3) and for a start after the
    // end.
    const std::string pruefen =
        "Bitte prüfen Sie Start und Ende des Tippreihen-Ausdrucks.\n\nIch breche ab.\n";
    const struct {
        Argumente args;
        std::string meldung;
    } faelle[] = {
        {{"drucken", schein, "--layout", format, "--bis", "4", "-o", pdf}, pruefen},
        {{"drucken", schein, "--layout", format, "--von", "3", "--bis", "2", "-o", pdf}, pruefen},
        {{"drucken", schein, "--layout", format, "--ja", "5", "-o", pdf},
         "Das Zusatzspiel \"5\" ist nicht 1, 2, 3 oder 4.\n"},
        {{"drucken", schein, "--layout", format, "--antworten", "vielleicht", "-o", pdf},
         "Die Antwort \"vielleicht\" ist nicht ja, nein oder abbrechen.\n"},
        {{"drucken", schein, "--layout", schein, "-o", pdf},
         "Die Schein-Format-Datei \"r.n45\" ist zu kurz (18 Bytes): ein Schein-Format hat 6584 Bytes, ein "
         "altes "
         "4416 Bytes.\n"},
    };
    for (const auto& f : faelle) {
        const Lauf l = starte(f.args);
        EXPECT_EQ(l.status, kFehlerEingabe);
        EXPECT_EQ(l.err, f.meldung);
        EXPECT_EQ(l.out, "");
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
    // An empty slip file is refused; only a non-empty message is required here, not its wording.
    const Lauf nichts = starte({"drucken", leer, "--layout", format});
    EXPECT_EQ(nichts.status, kFehlerEingabe);
    EXPECT_FALSE(nichts.err.empty());
}

} // namespace
} // namespace remis::cli

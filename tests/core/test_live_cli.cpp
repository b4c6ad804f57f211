// remisfuchs-cli live: day pages from files and from a server on 127.0.0.1.
#include "cli_lauf.h"
#include "testserver.h"

#include "common/datumzeit.h"
#include "common/text.h"
#include "live/zuordnung.h"
#include "matchday/spielplan.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace remis::cli {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// All kick-offs are counted from this day number, and a fraction of a day gives the clock time:
// 15.5 / 24 is 15:30 and 20.5 / 24 is 20:30.
const double kSamstag = zuTageszahl(2024, 3, 16);

// Saturday 15:30: 1 FC Nordstadt - SV Südhafen, 2 TSV Oberdorf - SC Unterdorf, 3 Rot-Weiß Ahlen -
// VfB Lübeck, 4 SV Ann'berg - FC Erzgebirge, 5 Eintracht Nord - Borussia Süd, 6 Union Ost - Fortuna
// West; 7 on Friday 20:30 (Alemannia Aachen - Preußen Münster); 8 tomorrow; the rest a month ahead.
Spielplan plan() {
    Spielplan p;
    p.Datum = kSamstag;
    const char* namen[][2] = {
        {"FC Nordstadt", "SV Südhafen"},         {"TSV Oberdorf", "SC Unterdorf"},
        {"Rot-Weiß Ahlen", "VfB Lübeck"},        {"SV Ann'berg", "FC Erzgebirge"},
        {"Eintracht Nord", "Borussia Süd"},      {"Union Ost", "Fortuna West"},
        {"Alemannia Aachen", "Preußen Münster"}, {"Kickers Morgen", "Dynamo Übermorgen"}};
    // Matches 1 to 8 take the named pairs and the rest get generated names. Every kick-off starts
    // a month ahead, so no match enters a day list unless it is moved below.
    for (int n = 1; n <= kSpiele; ++n) {
        p.Anpfiff[n] = kSamstag + 30 + 15.5 / 24;
        p.Heim[n] = n <= 8 ? namen[n - 1][0] : "Heim " + std::to_string(n);
        p.Gast[n] = n <= 8 ? namen[n - 1][1] : "Gast " + std::to_string(n);
        p.Tore[n] = {kKeinTor, kKeinTor};
    }
    // Matches 1 to 6 move to Saturday 15:30, match 7 to the day before at 20:30 and match 8 to the
    // day after.
    for (int n = 1; n <= 6; ++n) p.Anpfiff[n] = kSamstag + 15.5 / 24;
    p.Anpfiff[7] = kSamstag - 1 + 20.5 / 24;
    p.Anpfiff[8] = kSamstag + 1 + 15.5 / 24;
    return p;
}

// The script holds a matching line with 9:9 that no test expects to see, so script text must never
// reach the page lines. The body yields three heading lines before any match row.
const std::string kKopf =
    "<html><head><title>Live</title><script>var a='15:30FC Nordstadt - SV Südhafen 9:9';"
    "</script></head><body><h1>Live-Ergebnisse</h1><div>Fußball</div><div>Samstag</div>";

// The span, link and span of one div join into a single line such as "67'FC Nordstadt - SV
// Südhafen 1:0", with a space before the score.
std::string zeile(const std::string& vorn, const std::string& paarung, const std::string& stand) {
    return "<div><span>" + vorn + "</span><a href=\"#\">" + paarung + "</a> <span>" + stand + "</span></div>";
}

struct LiveCli : ::testing::Test {
    // The process id in the folder name keeps parallel test runs apart, and TearDown removes the
    // folder.
    fs::path ordner = fs::temp_directory_path() / ("remis-live-cli-" + std::to_string(::getpid()));
    std::string spielplan;
    void SetUp() override {
        fs::create_directories(ordner);
        spielplan = (ordner / "tag.sp45").string();
        // A false result from spielplanSchreiben means the write succeeded.
        ASSERT_FALSE(spielplanSchreiben(spielplan, plan()));
    }
    void TearDown() override { fs::remove_all(ordner); }
    std::string datei(const std::string& name, const std::string& inhalt) {
        std::ofstream(ordner / name, std::ios::binary) << inhalt;
        return (ordner / name).string();
    }
    // Match n is element n - 1 of the "spiele" array.
    json spiel(const json& j, int n) { return j["spiele"][static_cast<std::size_t>(n - 1)]; }
};

// The edge cases of the page rules, served by a local server and fetched as the window fetches.
TEST_F(LiveCli, RandfaelleVomServer) {
    test::Testserver server;
    // "/" serves page 0 and "/?d=-1" serves page 1, which is how the base address is extended for
    // the day before.
    server.setze("/", kKopf + zeile("67'", "FC Nordstadt - SV Südhafen", "1:0") +
                          zeile("15:30", "TSV Oberdorf - SC Unterdorf", "2:1") +
                          zeile("15:30", "Rot-Weiß Ahlen - VfB Lübeck", "-:-") +
                          zeile("Halbzeit", "SV Ann'berg - FC Erzgebirge", "0:0") +
                          zeile("15:30Verlegt", "Eintracht Nord - Borussia Süd", "-:-") +
                          zeile("90+3'", "Union Ost - Fortuna West", "2:2") + "</body></html>");
    server.setze("/?d=-1",
                 kKopf + zeile("20:30", "Alemannia Aachen - Preußen Münster", "3:3") + "</body></html>");
    // At Saturday 16:30, matches 1 to 6 are in today's list and the Friday match 7 is in list 1.
    // Match 8 falls on the next day and is never looked for.
    const Lauf l =
        starte({"live", spielplan, "--basis", server.adresse("/"), "--jetzt", "2024-03-16T16:30", "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    EXPECT_EQ(l.err, "");
    const json j = json::parse(l.out);
    struct Fall {
        int nr;
        std::vector<int> tore;
        bool zu;
        std::string status;
    } faelle[] = {
        {1, {1, 0}, false, "Sa.: 15:30   67. Min."},
        {2, {2, 1}, true, "Sa.: 15:30"},
        {3, {0, 0}, false, "Sa.: 15:30"},
        {4, {0, 0}, false, "Halbzeit"}, // the apostrophe in "Ann'berg" is no minute
        {5, {0, 0}, true, "verlegt"},
        {6, {2, 2}, false, "Nachspielzeit"},
        {7, {3, 3}, true, "Fr.: 20:30"},
        {8, {0, 0}, false, "So.: 15:30"}, // tomorrow: never looked for
    };
    for (const Fall& f : faelle) {
        const json s = spiel(j, f.nr);
        EXPECT_EQ(s["tore"], json(f.tore)) << f.nr;
        EXPECT_EQ(s["zu"], f.zu) << f.nr;
        EXPECT_EQ(s["status"], f.status) << f.nr;
    }
    // A postponed match reports its kick-off as 0.0 in the JSON.
    EXPECT_EQ(spiel(j, 5)["anpfiff"], 0.0);
    EXPECT_EQ(spiel(j, 1)["suchname"], "FC Nordstadt - SV Südhafen");
    EXPECT_EQ(j["tageslisten"][0], json({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(j["tageslisten"][1], json({7}));
    // Only matches whose score moved from 0:0 count as changed. Match 3 read -:-, match 4 read 0:0
    // and match 5 was only postponed, so none of them counts.
    EXPECT_EQ(j["geaendert"], json({1, 2, 6, 7}));
    EXPECT_EQ(j["blinken"], json({1, 2, 6, 7}));
    EXPECT_EQ(j["rangliste"][0], 7); // 3:3 ranks first
    // Page 0 as given, page 1 with "?d=-1", nothing else.
    EXPECT_EQ(server.anfragen(), (std::vector<std::string>{"GET / Remisfuchs", "GET /?d=-1 Remisfuchs"}));
}

TEST_F(LiveCli, SeitenAusDateienUndZweiAbfragen) {
    // Sunday morning, nothing on Sunday: Saturday's matches are on page 1. Those missing there are
    // carried to today's list, and the second query finds match 1 on page 0.
    Spielplan p = plan();
    // Moving match 8 a month ahead leaves Sunday with no match at all.
    p.Anpfiff[8] = kSamstag + 30;
    ASSERT_FALSE(spielplanSchreiben(spielplan, p));
    // The three lines a, b and c fill the heading, so the CRLF match line is the fourth line and
    // qualifies.
    const std::string tag1 = datei("gestern.txt", "a\r\nb\r\nc\r\n15:30TSV Oberdorf - SC Unterdorf 2:1\r\n");
    const std::string tag2 = datei("vorgestern.txt", "");
    const std::string tag0 = datei("heute.html", kKopf + zeile("15:30", "FC Nordstadt - SV Südhafen", "1:1"));
    // Pages are given by day number, so their order on the command line does not matter, and two
    // queries run.
    const Lauf l = starte({"live", spielplan, "--seite", "1=" + tag1, "--seite", "0=" + tag0, "--seite",
                           "2=" + tag2, "--jetzt", "2024-03-17T09:00", "--abfragen", "2", "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    EXPECT_EQ(l.err, "");
    const json j = json::parse(l.out);
    // Match 2 was found on page 1 and closed at 2:1. Matches 1, 3, 4, 5 and 6 were missing there,
    // so they were carried into today's list, while list 1 keeps all six.
    EXPECT_EQ(j["tageslisten"][0], json({1, 3, 4, 5, 6}));
    EXPECT_EQ(j["tageslisten"][1], json({1, 2, 3, 4, 5, 6}));
    // Match 7 started on Friday, two days before Sunday, so it sits in list 2.
    EXPECT_EQ(j["tageslisten"][2], json({7}));
    EXPECT_EQ(spiel(j, 1)["tore"], json({1, 1}));
    EXPECT_EQ(spiel(j, 2)["tore"], json({2, 1}));
    // Only the second query's changes are reported: match 1 went from 0:0 to 1:1 on page 0.
    EXPECT_EQ(j["geaendert"], json({1})); // the last query only
}

TEST_F(LiveCli, ZuordnungZeitkorrekturAusgabeUndNichtGeladen) {
    test::Testserver server;
    // One mapping record: byte 0 is the length of the own name and bytes 1 to 40 hold it in
    // cp1252. Byte 41 is the length of the page name, which starts at byte 42. The total size is
    // kTeamBezSatz, a multiple of which the error text below puts at 82.
    std::string satz(kTeamBezSatz, '\0');
    const std::string meine = utf8ZuCp1252("FC Nordstadt"), seine = "Nordstadt";
    satz[0] = static_cast<char>(meine.size());
    satz.replace(1, meine.size(), meine);
    satz[41] = static_cast<char>(seine.size());
    satz.replace(42, seine.size(), seine);
    const std::string zuordnung = datei("MeineSeine.dat", satz);
    // The page uses the mapped short name, so match 1 is found only through the mapping.
    server.setze("/heute", kKopf + zeile("67'", "Nordstadt - SV Südhafen", "0:1"));
    const std::string aus = (ordner / "aus.sp45").string();
    // The server has no "/fehlt", so page 1 fails with 404, which gives only a note on stderr and
    // exit status 0. "--tor 3=1:1" sets match 3 by hand, and "--zeitkorrektur -2" moves the clock
    // from 18:00 to 16:00.
    const Lauf l =
        starte({"live", spielplan, "--seite", "0=" + server.adresse("/heute"), "--seite",
                "1=" + server.adresse("/fehlt"), "--zuordnung", zuordnung, "--jetzt", "2024-03-16T18:00",
                "--zeitkorrektur", "-2", "--tor", "3=1:1", "-o", aus, "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    EXPECT_EQ(l.err, "Hinweis: Tagesseite 1 nicht geladen: der Server antwortete mit dem Status 404.\n");
    const json j = json::parse(l.out);
    EXPECT_EQ(spiel(j, 1)["suchname"], "Nordstadt - SV Südhafen");
    EXPECT_EQ(spiel(j, 1)["tore"], json({0, 1}));
    EXPECT_EQ(spiel(j, 1)["zustand"], "laeuft"); // 18:00 − 2 h
    EXPECT_EQ(spiel(j, 3)["tore"], json({1, 1}));
    EXPECT_EQ(spiel(j, 7)["tore"], json({0, 0})); // its page did not load
    // Reading the written file back shows that the live score was stored, not only printed.
    const auto geschrieben = spielplanLesen(aus, {});
    ASSERT_TRUE(geschrieben.ok());
    EXPECT_EQ(geschrieben->Tore[1], (Torstand{0, 1}));
}

TEST_F(LiveCli, FalscheEingaben) {
    const std::string seite = datei("s.html", kKopf);
    // 83 is not a multiple of 82, so the record check fails.
    const std::string kaputt = datei("kaputt.dat", std::string(83, 'x'));
    const std::string aus = (ordner / "aus.sp45").string();
    // The first two cases give neither a source nor both --seite and --basis, and both produce the
    // same message.
    const FehlerFall faelle[] = {
        {{"live", spielplan}, "Geben Sie entweder --seite (einmal je Tag) oder --basis an.\n"},
        {{"live", spielplan, "--seite", "0=" + seite, "--basis", "http://127.0.0.1:1/", "-o", aus},
         "Geben Sie entweder --seite (einmal je Tag) oder --basis an.\n"},
        {{"live", spielplan, "--seite", "8=" + seite},
         "Ungültiger Wert \"8=" + seite +
             "\" für --seite. Erwartet: Tag 0 bis 7 und eine Quelle, z. B. 0=heute.html.\n"},
        {{"live", spielplan, "--seite", "0=" + (ordner / "fehlt.html").string(), "-o", aus},
         "Die Datei fehlt.html kann nicht gelesen werden.\n"},
        {{"live", spielplan, "--basis", "https://live.remisfuchs.invalid/", "-o", aus},
         "Die Adresse \"https://live.remisfuchs.invalid/\" ist keine verwendbare http(s)-Adresse.\n"},
        {{"live", spielplan, "--basis", "heute.html"},
         "Die Adresse \"heute.html\" ist keine verwendbare http(s)-Adresse.\n"},
        {{"live", spielplan, "--seite", "0=" + seite, "--zuordnung", kaputt, "-o", aus},
         "Die Datei kaputt.dat ist beschädigt: Ihre Länge (83 Bytes) ist kein Vielfaches von 82 Bytes. Die "
         "Mannschaftsnamen werden in diesem Programmlauf nicht zugeordnet.\n"},
        {{"live", spielplan, "--seite", "0=" + seite, "--abfragen", "0"},
         "Ungültiger Wert \"0\" für --abfragen. Erwartet: 1 bis 100.\n"},
        {{"live", spielplan, "--seite", "0=" + seite, "--zeitkorrektur", "x"},
         "Ungültiger Wert \"x\" für --zeitkorrektur. Erwartet: ganze Stunden, z. B. -2.\n"},
    };
    erwarteFehler(faelle);
    // No failing case may create the output file, even when -o is given.
    EXPECT_FALSE(fs::exists(aus));
}

} // namespace
} // namespace remis::cli

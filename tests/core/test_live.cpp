// Live scores: the search on a day page, the line rules, the day lists and carrying, the page
// text of HTML, the team-name mapping.
#include "common/datumzeit.h"
#include "common/text.h"
#include "live/abfrage.h"
#include "live/namensabstand.h"
#include "live/seitentext.h"
#include "live/tagesseite.h"
#include "live/zuordnung.h"
#include "matchday/spieltag.h"
#include "state/programmzustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace remis {
namespace {

const double kSamstag = zuTageszahl(2024, 3, 16); // a Saturday
const double kAnstoss = kSamstag + 15.5 / 24;     // Sa.: 15:30
const std::string kPaarung = "FC Nordstadt - SV Südhafen";

// Match 1 is FC Nordstadt - SV Südhafen on Saturday 15:30; every other match lies a month
// ahead (never looked for) unless a test moves it.
Spielplan plan() {
    Spielplan p;
    p.Datum = kSamstag;
    for (int n = 1; n <= kSpiele; ++n) {
        p.Anpfiff[n] = kSamstag + 30 + 15.5 / 24;
        p.Heim[n] = "Heim " + std::to_string(n);
        p.Gast[n] = "Gast " + std::to_string(n);
        p.Tore[n] = {kKeinTor, kKeinTor};
    }
    p.Anpfiff[1] = kAnstoss;
    p.Heim[1] = "FC Nordstadt";
    p.Gast[1] = "SV Südhafen";
    return p;
}

// A day page: three lines of site heading, then the given lines.
Tagesseite seite(std::vector<std::string> zeilen) {
    zeilen.insert(zeilen.begin(), {"Live-Ergebnisse", "Fußball heute", "Alle Spiele"});
    return Tagesseite(std::move(zeilen));
}

struct Live : ::testing::Test {
    FesteUhr uhr{kSamstag + 16.5 / 24}; // Saturday 16:30: match 1 is running
    Spieltag tag{uhr};
    void SetUp() override { tag.uebernehmen(plan(), {}); }
};

TEST(Namensabstand, Beispiele) {
    struct Fall {
        std::string a, b;
        double erwartet;
    } faelle[] = {
        {"", "abc", 3},
        {"abc", "", 3},
        {"abc", "abd", 100.0 / 3},
        {"abc", "ABC", 100},
        {"", "", 0},
        // An umlaut is one character, not two bytes.
        {"Südhafen", "Sudhafen", 12.5},
        {"ü", "", 1},
    };
    for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(Namensabstand(f.a, f.b), f.erwartet) << f.a << " / " << f.b;
    // Long texts are computed in full (no 255-character table).
    const std::string lang(400, 'x');
    std::string anders = lang;
    anders[399] = 'y';
    EXPECT_DOUBLE_EQ(Namensabstand(lang, anders), 0.25);
    EXPECT_DOUBLE_EQ(Namensabstand(lang, lang + lang), 50);
}

TEST(Paarungsteil, JedeZeilenform) {
    struct Fall {
        std::string zeile, paarung;
    } faelle[] = {
        {"15:30FC Nordstadt - SV Südhafen -:-", kPaarung},
        {"67'FC Nordstadt - SV Südhafen 1:0", kPaarung},
        {"HalbzeitFC Nordstadt - SV Südhafen 1:0", kPaarung},
        {"15:30FC Nordstadt - SV Südhafen 2:1", kPaarung},
        {"15:30VerlegtFC Nordstadt - SV Südhafen -:-", kPaarung},
        {"15:30AbgesagtFC Nordstadt - SV Südhafen -:-", kPaarung},
        {"  \t67'FC Nordstadt - SV Südhafen 1:0 \r", kPaarung}, // trimmed first
        {"45+2'FC Nordstadt - SV Südhafen 1:1", kPaarung},
        {"FC Nordstadt - SV Südhafen 1:0", kPaarung},                    // no mark: from the start
        {"123456'FC Nordstadt - SV Südhafen 1:0", "123456'" + kPaarung}, // apostrophe beyond 5
        {"67'1:0", ""},                                                  // nothing left
        {"Halbzeit", ""},
        {"", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Paarungsteil(std::string_view(f.zeile)), f.paarung) << f.zeile;
}

TEST_F(Live, StatustextDerZeile) {
    struct Fall {
        std::string zeile, status;
    } faelle[] = {
        {"67'FC Nordstadt - SV Südhafen 1:0", "Sa.: 15:30   67. Min."},
        {"45+2'FC Nordstadt - SV Südhafen 1:0", "45+ Min."},
        {"90+3'FC Nordstadt - SV Südhafen 1:0", "Nachspielzeit"},
        {"120+1'FC Nordstadt - SV Südhafen 1:0", "Nachspielzeit"},
        {"85+1'FC Nordstadt - SV Südhafen 1:0", "Sa.: 15:30"}, // stays
        {"HalbzeitFC Nordstadt - SV Südhafen 1:0", "Halbzeit"},
        // An apostrophe in a team name is no minute mark.
        {"HalbzeitSV Ann'berg - FC Nordstadt 1:0", "Halbzeit"},
        {"15:30FC Nordstadt - SV Südhafen -:-", "Sa.: 15:30"},
    };
    for (const Fall& f : faelle) {
        tag.uebernehmen(plan(), {});
        Zahlenmenge geaendert;
        SpielzeileUebernehmen(tag, 1, f.zeile, geaendert);
        EXPECT_EQ(tag.statustext(1), f.status) << f.zeile;
    }
}

TEST_F(Live, ToreUndSchlussDerZeile) {
    struct Fall {
        std::string zeile;
        int heim, gast;
        bool zu, geaendert;
    } faelle[] = {
        {"67'FC Nordstadt - SV Südhafen 1:0", 1, 0, false, true},
        {"15:30FC Nordstadt - SV Südhafen 2:1", 2, 1, true, true},
        {"15:30FC Nordstadt - SV Südhafen -:-", 0, 0, false, false},
        {"15:30FC Nordstadt - SV Südhafen 0:0", 0, 0, true, false}, // closed, no score change
        {"67'FC Nordstadt - SV Südhafen 15:0", 12, 0, false, true}, // the spin limit
        {"67'FC Nordstadt - SV Südhafen 99999999999:3", 12, 3, false, true},
        {"Nordstadt, Südhafen, keine Tore", 0, 0, false, false},
    };
    for (const Fall& f : faelle) {
        tag.uebernehmen(plan(), {});
        Zahlenmenge geaendert;
        SpielzeileUebernehmen(tag, 1, f.zeile, geaendert);
        EXPECT_EQ(tag.plan().Tore[1],
                  (Torstand{static_cast<std::int8_t>(f.heim), static_cast<std::int8_t>(f.gast)}))
            << f.zeile;
        EXPECT_EQ(tag.plan().Zu[1], f.zu) << f.zeile;
        EXPECT_EQ(geaendert.enthaelt(1), f.geaendert) << f.zeile;
        if (f.zu) {
            EXPECT_EQ(tag.statustext(1), "Sa.: 15:30") << f.zeile;
        }
    }
    // 12:0 read again as 13:0 changes no stored value: not "changed".
    Zahlenmenge erst, dann;
    SpielzeileUebernehmen(tag, 1, "67'FC Nordstadt - SV Südhafen 12:0", erst);
    SpielzeileUebernehmen(tag, 1, "68'FC Nordstadt - SV Südhafen 13:0", dann);
    EXPECT_TRUE(erst.enthaelt(1));
    EXPECT_TRUE(dann.leer());
}

TEST_F(Live, StatuszeileImSpieltag) {
    Spielplan p = plan();
    p.Anpfiff[2] = kAnpfiffUnbekannt;
    p.Anpfiff[3] = kAnpfiffVerlegt;
    tag.uebernehmen(p, {});
    EXPECT_EQ(tag.statustext(1), "Sa.: 15:30");
    EXPECT_EQ(tag.statusfarbe(1), Spielzustand::Laeuft);
    EXPECT_EQ(tag.statustext(2), "keine Angabe");
    EXPECT_EQ(tag.statustext(3), "verlegt");
    EXPECT_TRUE(tag.plan().Zu[3]);
    // A live text stays until the match is closed, which shows the kick-off again.
    ASSERT_TRUE(tag.setzeStatustext(1, "Halbzeit"));
    tag.setzeTore(1, 1, 0);
    EXPECT_EQ(tag.statustext(1), "Halbzeit");
    tag.setzeZu(1, true);
    EXPECT_EQ(tag.statustext(1), "Sa.: 15:30");
    tag.markiereVerlegt(4);
    EXPECT_EQ(tag.statustext(4), "verlegt");
}

TEST_F(Live, Tageslisten) {
    Spielplan p = plan();
    p.Anpfiff[2] = kSamstag + 0.1;     // today early
    p.Anpfiff[3] = kSamstag - 1 + 0.8; // yesterday
    p.Anpfiff[4] = kSamstag - 7 + 0.5; // seven days back: list 7
    p.Anpfiff[5] = kSamstag - 8 + 0.5; // eight days back: never
    p.Anpfiff[6] = kSamstag + 1 + 0.5; // tomorrow: never
    p.Anpfiff[7] = kAnpfiffUnbekannt;  // no information: never
    p.Anpfiff[8] = kAnpfiffVerlegt;    // postponed: never
    p.Anpfiff[9] = kSamstag - 1 + 0.2; // yesterday, but closed
    p.Zu[9] = true;
    tag.uebernehmen(p, {});
    const Tageslisten l = TageslistenBauen(tag, uhr.jetzt());
    EXPECT_EQ(l[0], (std::vector<int>{1, 2}));
    EXPECT_EQ(l[1], (std::vector<int>{3}));
    for (int d = 2; d < 7; ++d) EXPECT_TRUE(l[static_cast<std::size_t>(d)].empty()) << d;
    EXPECT_EQ(l[7], (std::vector<int>{4}));
    // The matches of today are recoloured: match 1 is running at 16:30.
    EXPECT_EQ(tag.statusfarbe(1), Spielzustand::Laeuft);
}

TEST_F(Live, TagesseiteFindetUndUebernimmt) {
    Livezustand z;
    z.listen[0] = {1};
    // A short line, a line among the first three and lines of other matches never qualify.
    TagesseiteAuswerten(tag, z, 0,
                        seite({"Bundesliga", "67'", "90'Heim 1 - Gast 1 2:2",
                               "67'FC Nordstadt - SV Südhafen 1:0", "80'FC Nordstadt - SV Südhafen 3:0"}));
    EXPECT_EQ(tag.plan().Tore[1], (Torstand{1, 0})); // the first qualifying line, then stop
    EXPECT_EQ(tag.statustext(1), "Sa.: 15:30   67. Min.");
    EXPECT_TRUE(z.geaendert.enthaelt(1));
    EXPECT_FALSE(tag.plan().Zu[1]);

    // Only among the first three lines: nothing.
    tag.uebernehmen(plan(), {});
    z = {};
    z.listen[0] = {1};
    TagesseiteAuswerten(tag, z, 0, Tagesseite({"x", "y", "67'FC Nordstadt - SV Südhafen 1:0"}));
    EXPECT_EQ(tag.plan().Tore[1], (Torstand{0, 0}));

    // The site's error page and the empty page change nothing.
    for (const Tagesseite& s :
         {seite({"Fehler: Service nicht verfügbar", "67'FC Nordstadt - SV Südhafen 1:0"}), Tagesseite()}) {
        z = {};
        z.listen[0] = {1};
        TagesseiteAuswerten(tag, z, 0, s);
        EXPECT_EQ(tag.plan().Tore[1], (Torstand{0, 0}));
        EXPECT_TRUE(z.uebertrag);
    }
}

TEST_F(Live, VerlegtSchliesstUndSuchtWeiter) {
    Livezustand z;
    z.listen[0] = {1};
    TagesseiteAuswerten(
        tag, z, 0,
        seite({"15:30VerlegtFC Nordstadt - SV Südhafen -:-", "15:30FC Nordstadt - SV Südhafen 2:1"}));
    EXPECT_EQ(tag.plan().Anpfiff[1], kAnpfiffVerlegt);
    EXPECT_TRUE(tag.plan().Zu[1]);
    // The scan went on after the postponement.
    EXPECT_EQ(tag.plan().Tore[1], (Torstand{2, 1}));
    // A closed match is not looked for again.
    tag.setzeTore(1, 0, 0);
    TagesseiteAuswerten(tag, z, 0, seite({"15:30FC Nordstadt - SV Südhafen 4:4"}));
    EXPECT_EQ(tag.plan().Tore[1], (Torstand{0, 0}));
}

// A query on Sunday morning: Saturday's match is missing from page 1, so it is carried to
// list 0 and found on today's page by the next query; carrying stops after the first list.
TEST_F(Live, UebertragUeberZweiAbfragen) {
    uhr.setzen(kSamstag + 1 + 9.0 / 24);
    Spielplan p = plan();
    p.Anpfiff[2] = kAnstoss;
    p.Heim[2] = "TSV Oberdorf";
    p.Gast[2] = "SC Unterdorf";
    tag.uebernehmen(p, {});
    Ergebnisabfrage abfrage(tag, uhr);
    std::vector<int> geladen;
    const auto seiten = [&](std::vector<std::string> tag0, std::vector<std::string> tag1) {
        return [&geladen, tag0, tag1](int d) {
            geladen.push_back(d);
            return Seiteninhalt{true, d == 0 ? seite(tag0).zeilen() : seite(tag1).zeilen()};
        };
    };
    Abfrageschritt s = abfrageDurchlaufen(abfrage, seiten({}, {"15:30TSV Oberdorf - SC Unterdorf 1:1"}));
    EXPECT_EQ(s.art, Abfrageschritt::Art::Fertig);
    EXPECT_EQ(geladen, (std::vector<int>{1}));
    EXPECT_EQ(abfrage.tageslisten()[0], (std::vector<int>{1}));
    EXPECT_FALSE(abfrage.uebertrag());
    EXPECT_TRUE(tag.plan().Zu[2]);

    geladen.clear();
    s = abfrageDurchlaufen(abfrage, seiten({"15:30FC Nordstadt - SV Südhafen 3:3"}, {}));
    EXPECT_EQ(geladen, (std::vector<int>{0, 1}));
    EXPECT_EQ(tag.plan().Tore[1], (Torstand{3, 3}));
    EXPECT_TRUE(s.geaendert.enthaelt(1));
    // Carrying is over: nothing is appended again.
    EXPECT_EQ(abfrage.tageslisten()[0], (std::vector<int>{1}));
}

TEST(Seitentext, HtmlZuZeilen) {
    struct Fall {
        std::string html, typ;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"<html><head><title>T</title><style>p{}</style></head><body>"
         "<div><span>67'</span><a>FC A - SV B</a> <span>1:0</span></div>"
         "<div>15:30<b>FC C</b> - SV D -:-</div></body></html>",
         "",
         {"67'FC A - SV B 1:0", "15:30FC C - SV D -:-"}},
        {"<body><p>  a \n\t b  </p><p></p><script>var x = 1;</script>c<br>d<br/><br>e</body>",
         "",
         {"a b", "c", "d", "e"}},
        {"<body><p>K&ouml;ln &amp; M&#252;nchen&nbsp;1:0</p></body>", "", {"Köln & München 1:0"}},
        {"<table><tr><td>67'</td><td>FC A - SV B</td><td> 1:0</td></tr><tr><td>x</td></tr></table>",
         "",
         {"67'FC A - SV B 1:0", "x"}},
        {"<ul><li>eins<li>zwei</ul><noscript>aus</noscript>", "", {"eins", "zwei"}},
        // Charset from the header, from <meta>, else UTF-8 with Windows-1252 for bad bytes.
        {"<body>K\xF6ln \x80</body>", "text/html; charset=ISO-8859-1", {"Köln €"}},
        {"<head><meta charset=\"windows-1252\"></head><body>K\xF6ln</body>", "", {"Köln"}},
        {"<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-15\"></head>"
         "<body>\xA4</body>",
         "",
         {"€"}},
        {"<body>K\xC3\xB6ln</body>", "", {"Köln"}},
        {"<meta charset=windows-1252><body>K\xC3\xB6ln</body>", "", {"KÃ¶ln"}}, // the page's word counts
        {"<body>K\xF6ln</body>", "", {"Köln"}},
        {"", "", {}},
        {"<head><title>nur Kopf</title></head>", "", {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(seitenZeilen(f.html, f.typ), f.zeilen) << f.html;
}

TEST(Seitentext, Textdatei) {
    EXPECT_EQ(textdateiZeilen("a\r\n  b \n\nK\xF6ln\r\n"),
              (std::vector<std::string>{"a", "  b ", "", "Köln"}));
    EXPECT_EQ(textdateiZeilen("ohne Umbruch"), (std::vector<std::string>{"ohne Umbruch"}));
}

std::string satz(const std::string& meine, const std::string& seine, int laengeMeine = -1) {
    std::string b(kTeamBezSatz, '\0');
    const std::string m = utf8ZuCp1252(meine), s = utf8ZuCp1252(seine);
    b[0] = static_cast<char>(laengeMeine >= 0 ? laengeMeine : static_cast<int>(m.size()));
    b.replace(1, m.size(), m);
    b[41] = static_cast<char>(s.size());
    b.replace(42, s.size(), s);
    return b;
}

TEST(Teamzuordnung, Zuordnen) {
    const auto z = Teamzuordnung::ausBytes(satz("1. FC Köln", "Köln") + satz("Bor. Dortmund", "Dortmund") +
                                               satz("Dortmund", "BVB") + satz("1. FC Köln", "FC Köln") +
                                               satz("ÖSTERREICH", "Austria"),
                                           "MeineSeine.dat");
    ASSERT_TRUE(z.ok());
    EXPECT_EQ(z->Namensliste().size(), 10u);
    EXPECT_EQ(z->Namensliste()[2], "Bor. Dortmund");
    EXPECT_EQ(z->Namensliste()[3], "Dortmund");
    struct Fall {
        std::string name, erwartet;
    } faelle[] = {
        {"1. FC Köln", "Köln"},       // the first of two records
        {"1. fc KÖLN", "Köln"},       // case, umlauts alike
        {"österreich", "Austria"},    // Ö folds to ö
        {"Dortmund", "Dortmund"},     // first seen as a live-page name: unchanged
        {"Schalke 04", "Schalke 04"}, // unknown
    };
    for (const Fall& f : faelle) EXPECT_EQ(z->Zuordnen(f.name), f.erwartet) << f.name;
    EXPECT_EQ(Teamzuordnung().Zuordnen("1. FC Köln"), "1. FC Köln");
}

TEST(Teamzuordnung, DateiLaden) {
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("remis-zuordnung-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const auto schreiben = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(ordner / name, std::ios::binary) << bytes;
    };
    // No file: nothing mapped, nothing reported.
    auto z = zuordnungLaden(ordner);
    ASSERT_TRUE(z.ok());
    EXPECT_FALSE(z->ZuordnungVorhanden());
    // Found in any case; a length byte above 40 is cut to 40.
    schreiben("meineseine.DAT", satz("Heim 1", "Heimelf") + satz(std::string(40, 'a'), "A", 200));
    z = zuordnungLaden(ordner);
    ASSERT_TRUE(z.ok());
    EXPECT_TRUE(z->ZuordnungVorhanden());
    EXPECT_EQ(z->Namensliste()[2], std::string(40, 'a'));
    // The search names follow the installed mapping.
    FesteUhr uhr(kSamstag);
    Spieltag tag(uhr);
    tag.setNamenszuordnung(&*z);
    tag.uebernehmen(plan(), {});
    EXPECT_EQ(tag.suchnameVon(1), kPaarung);
    EXPECT_EQ(tag.suchnameVon(2), "Heim 2 - Gast 2");
    Spielplan p = plan();
    p.Heim[2] = "HEIM 1";
    tag.uebernehmen(p, {});
    EXPECT_EQ(tag.suchnameVon(2), "Heimelf - Gast 2");
    // A partial record: one message, nothing mapped.
    schreiben("meineseine.DAT", satz("Heim 1", "Heimelf") + "abc");
    z = zuordnungLaden(ordner);
    ASSERT_FALSE(z.ok());
    EXPECT_EQ(z.meldung().text,
              "Die Datei meineseine.DAT ist beschädigt: Ihre Länge (85 Bytes) ist kein Vielfaches "
              "von 82 Bytes. Die Mannschaftsnamen werden in diesem Programmlauf nicht zugeordnet.");
    tag.setNamenszuordnung(nullptr);

    // At start-up the program state loads the file of its options folder and installs it.
    Datenordner daten{ordner / "daten"};
    std::filesystem::create_directories(daten.optionen());
    std::ofstream(daten.optionen() / "MeineSeine.dat", std::ios::binary) << satz("Heim 2", "Zweite");
    Programmzustand zustand(daten, std::make_unique<FesteUhr>(kSamstag), std::make_unique<MtZufall>(1));
    ASSERT_FALSE(zustand.teamzuordnungLaden());
    zustand.spieltag().uebernehmen(plan(), {});
    EXPECT_EQ(zustand.spieltag().suchnameVon(2), "Zweite - Gast 2");
    std::filesystem::remove_all(ordner);
}

} // namespace
} // namespace remis

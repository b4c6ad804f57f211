// The live query's state machine and the downloads against an HTTP server on 127.0.0.1, through
// the command line's libcurl access, driven step by step as the main window drives it.
#include "curlzugang.h"
#include "testserver.h"

#include "common/datumzeit.h"
#include "common/text.h"
#include "live/abfrage.h"
#include "live/herunterladen.h"
#include "live/zuordnung.h"
#include "settings/adressen.h"
#include "settings/einstellungen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace remis {
namespace {

namespace fs = std::filesystem;
using Art = Abfrageschritt::Art;

const double kSamstag = zuTageszahl(2024, 3, 16);

struct Zaehler : SpieltagBeobachter {
    int laeufe = 0;
    void Auswerten(const Spieltag&) override { ++laeufe; }
};

// Team names of match k, far enough from every other match's names.
std::string name(char art, int k) {
    return art + std::string(6, static_cast<char>('a' + k % 26)) +
           std::string(6, static_cast<char>('a' + k / 26));
}

// Matches 1..n kick off on Saturday 15:30; the others a month later.
Spielplan plan(int n = 3) {
    Spielplan p;
    p.Datum = kSamstag;
    for (int k = 1; k <= kSpiele; ++k) {
        p.Anpfiff[k] = kSamstag + (k <= n ? 0 : 30) + 15.5 / 24;
        p.Heim[k] = name('H', k);
        p.Gast[k] = name('G', k);
        p.Tore[k] = {kKeinTor, kKeinTor};
    }
    return p;
}

std::string zeile(int k, const std::string& vorn, const std::string& stand) {
    return "<div><span>" + vorn + "</span><a>" + name('H', k) + " - " + name('G', k) + "</a> <span>" + stand +
           "</span></div>";
}

std::string html(const std::string& spiele) {
    return "<html><head><title>Live</title></head><body><h1>Live-Ergebnisse</h1><p>Fußball</p><p>Heute</p>" +
           spiele + "</body></html>";
}

struct Abfrage : ::testing::Test {
    test::Testserver server;
    cli::CurlZugang http;
    FesteUhr uhr{kSamstag + 16.5 / 24};
    Spieltag tag{uhr};
    Zaehler zaehler;
    Ergebnisabfrage abfrage{tag, uhr};
    std::vector<int> pausen;

    void SetUp() override {
        tag.uebernehmen(plan(), {});
        tag.beobachten(&zaehler);
    }
    void TearDown() override { tag.nichtMehrBeobachten(&zaehler); }

    // The window's loop: load each page through the HTTP access, hand over the answer, wait.
    Abfrageschritt durchlaufen(Abfrageschritt s, int zeitlimitMs = kZeitlimitMs) {
        while (s.art == Art::SeiteLaden || s.art == Art::Warten) {
            if (s.art == Art::SeiteLaden) {
                HttpAnfrage a{tagesseitenAdresse(server.adresse("/"), s.tag), zeitlimitMs};
                http.holen(a, [&](HttpAntwort antwort) { s = abfrage.seiteGeladen(antwort); });
            } else {
                pausen.push_back(s.wartenMs);
                s = abfrage.pauseVorbei();
            }
        }
        return s;
    }
};

TEST_F(Abfrage, StaendeStatusSchlussUndBlinken) {
    server.setze("/", html(zeile(1, "67'", "1:0") + zeile(2, "15:30", "2:2") + zeile(3, "15:30", "-:-")));
    zaehler.laeufe = 0;
    const Abfrageschritt s = durchlaufen(abfrage.starten(true));
    ASSERT_EQ(s.art, Art::Fertig);
    EXPECT_EQ(tag.plan().Tore[1], (Torstand{1, 0}));
    EXPECT_EQ(tag.statustext(1), "Sa.: 15:30   67. Min.");
    EXPECT_FALSE(tag.plan().Zu[1]);
    EXPECT_EQ(tag.plan().Tore[2], (Torstand{2, 2}));
    EXPECT_TRUE(tag.plan().Zu[2]);
    EXPECT_FALSE(tag.plan().Zu[3]);
    EXPECT_EQ(s.geaendert.zahlen(), (std::vector<int>{1, 2}));
    EXPECT_EQ(s.blinken.zahlen(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(s.klingeln);
    // Two score changes, one closing and the extra evaluation after the query.
    EXPECT_EQ(zaehler.laeufe, 4);
    // One page (only list 0 holds matches), one GET of the root address with the agent, one pause.
    EXPECT_EQ(server.anfragen(), (std::vector<std::string>{"GET / Remisfuchs"}));
    EXPECT_EQ(pausen, (std::vector<int>{kSeitenpauseMs}));
    EXPECT_EQ(abfrage.seitentext(0).front(), "Live-Ergebnisse");

    // The same page again: nothing changes, no evaluation, no sound, no blinking.
    zaehler.laeufe = 0;
    const Abfrageschritt wieder = durchlaufen(abfrage.starten(true));
    EXPECT_TRUE(wieder.geaendert.leer());
    EXPECT_FALSE(wieder.klingeln);
    EXPECT_TRUE(wieder.blinken.leer());
    EXPECT_EQ(zaehler.laeufe, 0);
}

TEST_F(Abfrage, AlleFuenfundvierzigGeaendertBlinktNicht) {
    tag.uebernehmen(plan(kSpiele), {});
    std::string spiele;
    for (int k = 1; k <= kSpiele; ++k) spiele += zeile(k, "50'", "1:0");
    server.setze("/", html(spiele));
    const Abfrageschritt s = durchlaufen(abfrage.starten(true));
    EXPECT_EQ(s.geaendert.groesse(), kSpiele);
    EXPECT_TRUE(s.klingeln);
    EXPECT_TRUE(s.blinken.leer());
}

TEST_F(Abfrage, SeitenUndPausenProTag) {
    // Matches today, yesterday and three days ago: pages 0, 1 and 3, a pause after each.
    Spielplan p = plan();
    p.Anpfiff[2] = kSamstag - 1 + 0.6;
    p.Anpfiff[3] = kSamstag - 3 + 0.6;
    tag.uebernehmen(p, {});
    server.setze("/", html(""));
    server.setze("/?d=-1", html(zeile(2, "15:30", "1:2")));
    server.setze("/?d=-3", html(""));
    const Abfrageschritt s = durchlaufen(abfrage.starten(true));
    EXPECT_EQ(s.art, Art::Fertig);
    EXPECT_EQ(server.anfragen(), (std::vector<std::string>{"GET / Remisfuchs", "GET /?d=-1 Remisfuchs",
                                                           "GET /?d=-3 Remisfuchs"}));
    EXPECT_EQ(pausen.size(), 3u);
    EXPECT_EQ(tag.plan().Tore[2], (Torstand{1, 2}));
}

TEST_F(Abfrage, NichtGeladenHeisstNichtAusgewertet) {
    // Only yesterday's match 2, not on its page: a loaded page carries it into list 0 and ends
    // carrying; a page that did not load (404, a silent server past the time limit) does neither.
    Spielplan p = plan(0);
    p.Anpfiff[2] = kSamstag - 1 + 0.6;
    tag.uebernehmen(p, {});
    for (const test::Testserver::Seite& fehler :
         {test::Testserver::Seite{404, html("")}, test::Testserver::Seite{200, html(""), "text/html", 800}}) {
        server.setze("/?d=-1", fehler);
        const Abfrageschritt s = durchlaufen(abfrage.starten(true), 200);
        EXPECT_EQ(s.art, Art::Fertig);
        EXPECT_TRUE(abfrage.tageslisten()[0].empty());
        EXPECT_TRUE(abfrage.uebertrag());
    }
    server.setze("/?d=-1", html(""));
    durchlaufen(abfrage.starten(true));
    EXPECT_EQ(abfrage.tageslisten()[0], (std::vector<int>{2}));
    EXPECT_FALSE(abfrage.uebertrag());
}

TEST_F(Abfrage, VerbindungAdresseUndZweiteAnfrage) {
    // Nothing without a fixture list.
    Spieltag leer(uhr);
    Ergebnisabfrage ohne(leer, uhr);
    EXPECT_EQ(ohne.starten(true).art, Art::Nichts);
    // No connection: the message, automatic mode off, the day lists not built yet.
    Abfrageschritt s = abfrage.starten(false);
    EXPECT_EQ(s.art, Art::Meldung);
    EXPECT_EQ(s.meldung.text, "Für den Abruf von Ergebnissen muss eine Verbindung zum Internet bestehen.\r\r"
                              "Ich breche ab.");
    EXPECT_TRUE(s.automatikAus);
    EXPECT_TRUE(abfrage.ersteAbfrage());
    // The placeholder address: which key to set, no request.
    const Meldung platzhalter =
        adressePruefen(kLiveSeite, std::string(kLiveSeite.vorgabe), "/home/x/Optionen/Einstellungen.ini");
    s = abfrage.starten(true, platzhalter);
    EXPECT_EQ(s.art, Art::Meldung);
    EXPECT_NE(s.meldung.text.find("\"LiveSeite\""), std::string::npos);
    EXPECT_NE(s.meldung.text.find("/home/x/Optionen/Einstellungen.ini"), std::string::npos);
    EXPECT_NE(s.meldung.text.find("[Adressen]"), std::string::npos);
    EXPECT_TRUE(server.anfragen().empty());
    // A second request while a page is awaited is dropped.
    s = abfrage.starten(true);
    ASSERT_EQ(s.art, Art::SeiteLaden);
    EXPECT_EQ(abfrage.starten(true).art, Art::Verworfen);
    EXPECT_EQ(abfrage.wartetAufSeite(), 0);
    // Another fixture list taken over: the late page is not evaluated.
    server.setze("/", html(zeile(1, "67'", "1:0")));
    tag.uebernehmen(plan(), {});
    EXPECT_EQ(durchlaufen(s).art, Art::Abgebrochen);
    EXPECT_EQ(tag.plan().Tore[1], (Torstand{0, 0}));
    EXPECT_FALSE(abfrage.laeuft());
}

// Lists built on Friday are built again for Saturday (and with carrying on again).
TEST_F(Abfrage, NeuerTagBautDieListenNeu) {
    uhr.setzen(kSamstag - 1 + 0.5);
    server.setze("/", html(""));
    EXPECT_EQ(durchlaufen(abfrage.starten(true)).art, Art::Fertig);
    EXPECT_TRUE(abfrage.tageslisten()[0].empty());
    uhr.setzen(kSamstag + 16.5 / 24);
    server.setze("/", html(zeile(1, "67'", "1:0")));
    durchlaufen(abfrage.starten(true));
    EXPECT_EQ(abfrage.tageslisten()[0], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tag.plan().Tore[1], (Torstand{1, 0}));
}

struct Download : ::testing::Test {
    test::Testserver server;
    cli::CurlZugang http;
    fs::path ordner = fs::temp_directory_path() / ("remis-download-" + std::to_string(::getpid()));
    std::string meldung;

    void SetUp() override { fs::create_directories(ordner); }
    void TearDown() override { fs::remove_all(ordner); }
    void schreiben(const std::string& name, const std::string& inhalt) {
        std::ofstream(ordner / name, std::ios::binary) << inhalt;
    }
    std::string lesen(const std::string& name) {
        std::ifstream ein(ordner / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), {});
    }
    std::vector<std::string> dateien() {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(ordner)) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    void laden(bool verbunden = true, const std::string& adresse = {}) {
        zuordnungHerunterladen(http, verbunden, adresse.empty() ? server.adresse("") : adresse,
                               "/x/Einstellungen.ini", ordner,
                               [this](const Meldung& m) { meldung = m.text; });
    }
};

TEST_F(Download, ErfolgMitSicherung) {
    const std::string neu(2 * kTeamBezSatz, 'n');
    server.setze("/downloads/meineseine.dat", test::Testserver::Seite{200, neu, "application/octet-stream"});
    schreiben("MeineSeine.dat", std::string(kTeamBezSatz, 'a'));
    schreiben("meineseine.bak", "ganz alt");
    laden();
    EXPECT_EQ(meldung,
              "Der Download war erfolgreich. Die vorhandene Datei wurde nicht überschrieben, sie wurde "
              "in \"meineseine.bak\" umbenannt.");
    EXPECT_EQ(dateien(), (std::vector<std::string>{"meineseine.bak", "meineseine.dat"}));
    EXPECT_EQ(lesen("meineseine.dat"), neu);
    EXPECT_EQ(lesen("meineseine.bak"), std::string(kTeamBezSatz, 'a'));
    EXPECT_EQ(server.anfragen(), (std::vector<std::string>{"GET /downloads/meineseine.dat Remisfuchs"}));
    // Without an earlier file the same message; the next start reads the new file.
    fs::remove(ordner / "meineseine.dat");
    fs::remove(ordner / "meineseine.bak");
    laden();
    EXPECT_EQ(dateien(), (std::vector<std::string>{"meineseine.dat"}));
    EXPECT_TRUE(zuordnungLaden(ordner)->ZuordnungVorhanden());
}

TEST_F(Download, FehlschlagAendertNichts) {
    const std::string alt(kTeamBezSatz, 'a');
    for (const test::Testserver::Seite& antwort : {
             test::Testserver::Seite{200, "abc"},                          // three bytes
             test::Testserver::Seite{404, std::string(kTeamBezSatz, 'n')}, // not found
             test::Testserver::Seite{200, std::string(83, 'n')},           // no multiple of 82
             test::Testserver::Seite{500, ""},
         }) {
        server.setze("/downloads/meineseine.dat", antwort);
        schreiben("MeineSeine.dat", alt);
        schreiben("meineseine.bak", "ganz alt");
        laden();
        EXPECT_EQ(meldung, "Der Download ist gescheitert. Versuchen Sie es bitte später noch einmal.")
            << antwort.status;
        EXPECT_EQ(dateien(), (std::vector<std::string>{"MeineSeine.dat", "meineseine.bak"}));
        EXPECT_EQ(lesen("MeineSeine.dat"), alt);
        EXPECT_EQ(lesen("meineseine.bak"), "ganz alt");
    }
    // No connection, or the placeholder address: the message and no request at all.
    const std::size_t vorher = server.anfragen().size();
    laden(false);
    EXPECT_EQ(meldung,
              "Für den Download der Datei muss eine Verbindung zum Internet bestehen.\r\rIch breche ab.");
    laden(true, std::string(kDownloadserver.vorgabe));
    EXPECT_NE(meldung.find("\"Downloadserver\""), std::string::npos);
    EXPECT_EQ(server.anfragen().size(), vorher);
}

TEST(Adressen, Platzhalter) {
    struct Fall {
        std::string adresse;
        bool platzhalter;
    } faelle[] = {
        {"https://live.remisfuchs.invalid/", true},
        {"https://LIVE.example.INVALID:8080/x", true},
        {"http://invalid", true},
        {"", true},
        {"ftp://example.org/", true},
        {"https://", true},
        {"http://127.0.0.1:8080/", false},
        {"https://example.org/live?x=1", false},
        {"https://invalid.example.org/", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(istPlatzhalter(f.adresse), f.platzhalter) << f.adresse;
    EXPECT_EQ(tagesseitenAdresse("http://h/", 0), "http://h/");
    EXPECT_EQ(tagesseitenAdresse("http://h/", 7), "http://h/?d=-7");
    EXPECT_EQ(zuordnungsAdresse("http://h/"), "http://h/downloads/meineseine.dat");
}

} // namespace
} // namespace remis

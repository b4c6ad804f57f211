// The published fixture lists: the Saturdays asked for, the HEAD check, the download with its
// checks, and "spielplan online" — against an HTTP server on 127.0.0.1.
#include "cli_lauf.h"
#include "curlzugang.h"
#include "spieltag_bytes.h"
#include "testserver.h"

#include "common/datumzeit.h"
#include "fixtures/onlinespielplaene.h"
#include "fixtures/spielplaneingabe.h"
#include "matchday/spielplan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace remis {
namespace {

namespace fs = std::filesystem;
using test::Testserver;

// The last Saturday listed is the first Saturday on or after today, plus seven days. Thursday
// 14.03.2024 gives 16.03 + 7 = 23.03, 107 Saturdays counted from 12.03.2022. Sunday 17.03 gives
// 23.03 + 7 = 30.03. Tuesday 01.03.2022 gives 05.03 + 7 = 12.03.2022, the first Saturday itself. A
// day before that gives an empty list.
TEST(Onlinespielplaene, SamstageBisZurNaechstenWoche) {
    struct Fall {
        double heute;
        std::size_t anzahl;
        double letzter;
    } faelle[] = {
        {zuTageszahl(2024, 3, 14, 20, 0), 107, zuTageszahl(2024, 3, 23)}, // Thursday
        {zuTageszahl(2024, 3, 16, 9, 0), 107, zuTageszahl(2024, 3, 23)},  // Saturday itself
        {zuTageszahl(2024, 3, 17), 108, zuTageszahl(2024, 3, 30)},        // Sunday
        {zuTageszahl(2022, 3, 1), 1, zuTageszahl(2022, 3, 12)},           // S + 7 is the first Saturday
        {zuTageszahl(2021, 1, 1), 0, 0},
    };
    // Each case checks the count, the fixed first Saturday, the last one, and that every day is a
    // Saturday (wochentag 6).
    for (const Fall& f : faelle) {
        const auto tage = onlineSamstage(f.heute);
        ASSERT_EQ(tage.size(), f.anzahl) << datumText(f.heute);
        if (tage.empty()) continue;
        EXPECT_EQ(tage.front(), zuTageszahl(2022, 3, 12));
        EXPECT_EQ(tage.back(), f.letzter);
        EXPECT_TRUE(std::all_of(tage.begin(), tage.end(), [](double t) { return wochentag(t) == 6; }));
    }
    // The file name is the day, the month and the four-digit year, with extension sp45.
    EXPECT_EQ(onlineSpielplanAdresse("http://h:1/", zuTageszahl(2024, 3, 16)),
              "http://h:1/downloads/spielplaene/16032024.sp45");
}

// A fixture list as the server publishes it.
std::string veroeffentlicht(double tag) {
    // Only match 1 is filled; spielplanBytes gives the byte form that the server hands out.
    Spielplan p;
    p.Datum = tag;
    p.Heim[1] = "FC Nordstadt";
    p.Gast[1] = "SV Südhafen";
    return spielplanBytes(p);
}

// kDonnerstag serves as "now", which gives 107 Saturdays to check. kTag is a Saturday in that
// range.
struct Online : ::testing::Test {
    Testserver server;
    testbytes::TempOrdner ordner{"online"};
    cli::CurlZugang http;
    const double kDonnerstag = zuTageszahl(2024, 3, 14, 12, 0);
    const double kTag = zuTageszahl(2024, 3, 9);

    // The same file name is used that the download address is built from, so check and download
    // find it.
    void veroeffentlichen(double tag) {
        server.setze("/downloads/spielplaene/" + spielplanDateiname(tag),
                     Testserver::Seite{200, veroeffentlicht(tag), "application/octet-stream"});
    }
    // The answer is read right after holen returns, so this relies on the callback having run by
    // then.
    HttpAntwort holen(const std::string& pfad) {
        HttpAntwort antwort;
        http.holen({server.adresse(pfad)}, [&antwort](HttpAntwort a) { antwort = std::move(a); });
        return antwort;
    }
};

// One HEAD request per Saturday, 107 for kDonnerstag. Answers may come in any order. Only
// Saturdays answered with success are listed; the 500 for 02.03.2024 is left out.
TEST_F(Online, PruefungFragtJedenSamstagMitHead) {
    veroeffentlichen(zuTageszahl(2024, 3, 16));
    veroeffentlichen(zuTageszahl(2022, 3, 12));
    server.setze("/downloads/spielplaene/02032024.sp45", Testserver::Seite{500, "x"});
    Onlinepruefung p(server.adresse(""), kDonnerstag);
    // Answers in any order: the second half first.
    std::vector<std::size_t> offen;
    while (const auto i = p.naechste()) offen.push_back(*i);
    // The answers are fed in reverse of the order in which they were handed out, to show that the
    // result does not depend on order.
    std::reverse(offen.begin(), offen.end());
    for (const std::size_t i : offen) {
        // Not finished while any answer is still outstanding.
        EXPECT_FALSE(p.fertig());
        EXPECT_EQ(p.anfrage(i).zeitlimitMs, 5000);
        http.holen(p.anfrage(i), [&p, i](HttpAntwort a) { p.antwort(i, a); });
    }
    EXPECT_TRUE(p.fertig());
    // The available days come sorted by date, in dotted form.
    EXPECT_EQ(p.verfuegbar(), (std::vector<std::string>{"12.03.2022", "16.03.2024"}));
    const auto anfragen = server.anfragen();
    ASSERT_EQ(anfragen.size(), 107u);
    EXPECT_TRUE(std::all_of(anfragen.begin(), anfragen.end(), [](const std::string& a) {
        return a.rfind("HEAD /downloads/spielplaene/", 0) == 0 && a.ends_with(".sp45 Remisfuchs");
    }));
}

// downloadPruefen gives a falsy value for an acceptable answer and a truthy one otherwise. Neither
// checking nor a refused takeover writes the target file.
TEST_F(Online, DownloadNurMitEinemSpielplan) {
    const Downloadziel ziel = onlineSpielplanZiel(ordner.pfad, kTag);
    EXPECT_EQ(ziel.datei, ordner.pfad / "09032024.sp45");
    struct Fall {
        Testserver::Seite seite;
        bool gut;
    } faelle[] = {
        {{200, veroeffentlicht(kTag)}, true},
        {{200, "abc"}, false},                           // three bytes
        {{404, veroeffentlicht(kTag)}, false},           // not found
        {{200, "<html>Wartungsarbeiten</html>"}, false}, // no fixture list
        {{200, std::string(2 * kAltSatz, 'x')}, true},   // the legacy form of older rounds
    };
    // The last case shows that a body of two legacy records also counts as a fixture list.
    for (const Fall& f : faelle) {
        server.setze("/s", f.seite);
        const HttpAntwort a = holen("/s");
        EXPECT_EQ(!downloadPruefen(a, ziel), f.gut) << f.seite.inhalt.substr(0, 20);
        // A rejected answer must also fail when taken over, and must leave no file.
        if (!f.gut) {
            EXPECT_TRUE(downloadUebernehmen(a, ziel)) << f.seite.status;
        }
        EXPECT_FALSE(fs::exists(ziel.datei));
    }
}

// vorhandeneDatei finds the target whatever the case of the name. It reports Nichts when the file
// is absent, Gleich for the same bytes and Anders for different bytes.
TEST_F(Online, VorhandeneDateiGleichOderAnders) {
    const Downloadziel ziel = onlineSpielplanZiel(ordner.pfad, kTag);
    const std::string neu = veroeffentlicht(kTag);
    EXPECT_EQ(vorhandeneDatei(ziel, neu), Vorhanden::Nichts);
    testbytes::schreiben((ordner / "09032024.SP45").string(), neu); // another case is the same file
    EXPECT_EQ(vorhandeneDatei(ziel, neu), Vorhanden::Gleich);
    testbytes::schreiben((ordner / "09032024.SP45").string(), veroeffentlicht(kTag + 7));
    EXPECT_EQ(vorhandeneDatei(ziel, neu), Vorhanden::Anders);
}

// --jetzt fixes today, so 107 Saturdays are checked; --laden with --ordner downloads one of them,
// and --json reports the result.
TEST_F(Online, BefehlListetUndLaedt) {
    veroeffentlichen(kTag);
    veroeffentlichen(zuTageszahl(2024, 3, 16));
    // The folder does not exist beforehand; the file is expected there, so the command creates it.
    const std::string dir = (ordner / "neu" / "Spielplaene").string();
    const cli::Argumente basis{"spielplan",        "online",  "--basis",
                               server.adresse(""), "--jetzt", "2024-03-14T12:00"};
    cli::Argumente args = basis;
    args.insert(args.end(), {"--laden", "09.03.2024", "--ordner", dir, "--json"});
    cli::Lauf l = cli::starte(args);
    ASSERT_EQ(l.status, 0) << l.err;
    const auto j = nlohmann::json::parse(l.out);
    EXPECT_EQ(j["gefragt"], 107);
    EXPECT_EQ(j["verfuegbar"], (std::vector<std::string>{"09.03.2024", "16.03.2024"}));
    const fs::path datei = fs::path(dir) / "09032024.sp45";
    EXPECT_EQ(testbytes::lesen(datei.string()), veroeffentlicht(kTag));
    const auto anfragen = server.anfragen();
    // The checks are HEAD requests; only the chosen download is a GET.
    const auto gets = std::count_if(anfragen.begin(), anfragen.end(),
                                    [](const std::string& a) { return a.rfind("GET ", 0) == 0; });
    EXPECT_EQ(gets, 1);

    // The same file again is no conflict; a differing one stays and is refused.
    l = cli::starte(args);
    // Running again with an identical file already in place still succeeds.
    EXPECT_EQ(l.status, 0) << l.err;
    // A different fixture list under the same name must make the next run fail and stay untouched.
    testbytes::schreiben(datei.string(), veroeffentlicht(kTag + 7));
    l = cli::starte(args);
    EXPECT_EQ(l.status, cli::kFehlerEingabe);
    EXPECT_EQ(l.err,
              "Die Datei \"09032024.sp45\" gibt es schon im Spielplan-Ordner; sie bleibt, wie sie ist.\n");
    EXPECT_EQ(testbytes::lesen(datei.string()), veroeffentlicht(kTag + 7));

    // Not on the server: the failure message, nothing written.
    args = basis;
    args.insert(args.end(), {"--laden", "02.03.2024", "--ordner", dir});
    l = cli::starte(args);
    EXPECT_EQ(l.status, cli::kFehlerEingabe);
    // The message begins with kDownloadGescheitert; more text may follow.
    EXPECT_EQ(l.err.rfind(kDownloadGescheitert, 0), 0u) << l.err;
    EXPECT_FALSE(fs::exists(fs::path(dir) / "02032024.sp45"));

    // Bad input.
    EXPECT_EQ(cli::starte({"spielplan", "online", "--basis", "ftp://x"}).status, cli::kFehlerEingabe);
    // --laden without --ordner is refused.
    EXPECT_EQ(
        cli::starte({"spielplan", "online", "--basis", server.adresse(""), "--laden", "09.03.2024"}).status,
        cli::kFehlerEingabe);
    // An impossible date is refused as well.
    EXPECT_EQ(cli::starte({"spielplan", "online", "--basis", server.adresse(""), "--laden", "31.02.2024",
                           "--ordner", dir})
                  .status,
              cli::kFehlerEingabe);
}

} // namespace
} // namespace remis

// remisfuchs-cli live: reads a fixture list, applies the match-day options, then runs live queries
// on day pages from files or web addresses, through the same core operations as the main window.
#include "befehle.h"
#include "curlzugang.h"
#include "json.h"
#include "spieltag_ausgabe.h"
#include "spieltag_optionen.h"

#include "common/dateien.h"
#include "common/lesegrenzen.h"
#include "common/text.h"
#include "live/abfrage.h"
#include "live/seitentext.h"
#include "live/zuordnung.h"
#include "matchday/spielplan.h"
#include "settings/adressen.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace remis::cli {

namespace {

bool istAdresse(std::string_view q) {
    const std::string k = asciiKlein(q.substr(0, 8));
    return k.rfind("http://", 0) == 0 || k == "https://";
}

// The whole text must be consumed by from_chars. An empty string, a leading '+', spaces or
// trailing characters all fail.
bool ganzzahl(std::string_view s, int& wert) {
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return !s.empty() && fehler == std::errc{} && ende == s.data() + s.size();
}

struct Quelle {
    std::string text; // file path or address
    bool adresse = false;
    // Set only for file sources, during the checks before the fixture list is loaded.
    std::optional<std::vector<std::string>> zeilen; // a file's lines, read before the queries
};

struct LiveAufruf {
    // Keyed by day; a later --seite for the same day replaces the earlier one.
    std::map<int, Quelle> seiten;
    std::optional<std::string> basis;
    int abfragen = 1;
    std::optional<std::string> zuordnung;
    int zeitkorrektur = 0;
    std::optional<std::string> ausgabe;
};

// A page file: ".txt" gives its lines as they stand, anything else is read as HTML.
Ergebnis<std::vector<std::string>> dateiZeilen(const std::string& pfad) {
    // The size limit is checked before the file is read.
    if (Meldung m = groesseHoechstens(pfad, kMaxSeitengroesse)) return m;
    const auto bytes = dateiLesen(pfad);
    if (!bytes) return bytes.meldung();
    const std::string endung = asciiKlein(std::filesystem::path(pfad).extension().string());
    return endung == ".txt" ? textdateiZeilen(*bytes) : seitenZeilen(*bytes);
}

std::string grund(const HttpAntwort& a) {
    // Prefers the transport error text; otherwise it reports the HTTP status.
    return !a.fehler.empty() ? a.fehler : "der Server antwortete mit dem Status " + std::to_string(a.status);
}

Json mengeJson(Zahlenmenge m) {
    return Json(m.zahlen());
}

} // namespace

// Order: parse, check every source and read every file, read the name mapping, load the fixture
// list with the mapping and time correction in place, apply the match-day options, then run the
// queries. Last comes the optional file output and the text or JSON report. Any failure before the
// queries ends the command without touching the output file.
int befehlLive(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Liest einen Spielplan, wendet die Spieltag-Optionen an und fragt dann Live-Ergebnisse von "
        "Tagesseiten ab (aus Dateien oder von Internetadressen), wie \"Ergebnisse abfragen\" im "
        "Hauptfenster.",
        "Aufruf: remisfuchs-cli live SPIELPLAN.sp45 (--seite T=QUELLE... | --basis ADRESSE) "
        "[OPTIONEN]");
    SpieltagAufruf aufruf;
    LiveAufruf live;
    SpieltagOptionenAnmelden(zeile, aufruf, "SPIELPLAN", "der Spielplan (*.sp45)");
    CLI::App& app = zeile.app();
    app.add_option_function<std::string>(
           "--seite",
           [&live](const std::string& w) {
               const auto gleich = w.find('=');
               int t = -1;
               // The day must be 0..kTagesseiten-1 and the source must not be empty; "0=" fails.
               if (gleich == std::string::npos || !ganzzahl(std::string_view(w).substr(0, gleich), t) ||
                   t < 0 || t > kTagesseiten - 1 || gleich + 1 == w.size())
                   throw Eingabefehler(
                       "Ungültiger Wert \"" + w +
                       "\" für --seite. Erwartet: Tag 0 bis 7 und eine Quelle, z. B. 0=heute.html.");
               Quelle q;
               q.text = w.substr(gleich + 1);
               q.adresse = istAdresse(q.text);
               live.seiten[t] = std::move(q);
           },
           "Tagesseite T (0 = heute, 1..7 Tage zurück) aus QUELLE: eine HTML-Datei, eine .txt-Datei mit den "
           "Zeilen oder eine http(s)-Adresse; fehlende Tage gelten als nicht geladen")
        ->type_name("T=QUELLE")
        ->trigger_on_parse();
    app.add_option_function<std::string>(
           "--basis", [&live](const std::string& w) { live.basis = w; },
           "Adresse der Tagesseite 0; Tagesseite d ist die Adresse mit \"?d=-d\"")
        ->type_name("ADRESSE")
        ->trigger_on_parse();
    app.add_option_function<std::string>(
           "--abfragen",
           [&live](const std::string& w) {
               // Accepts 1..100.
               if (!ganzzahl(w, live.abfragen) || live.abfragen < 1 || live.abfragen > 100)
                   throw Eingabefehler("Ungültiger Wert \"" + w + "\" für --abfragen. Erwartet: 1 bis 100.");
           },
           "Anzahl der Abfragen nacheinander, ohne Pause (Vorgabe 1)")
        ->type_name("N")
        ->trigger_on_parse();
    app.add_option_function<std::string>(
           "--zuordnung", [&live](const std::string& w) { live.zuordnung = w; },
           "Zuordnungsdatei der Mannschaftsnamen (MeineSeine.dat); ohne sie wird nichts zugeordnet")
        ->type_name("DATEI")
        ->trigger_on_parse();
    app.add_option_function<std::string>(
           "--zeitkorrektur",
           [&live](const std::string& w) {
               // Accepts -1000..1000 whole hours.
               if (!ganzzahl(w, live.zeitkorrektur) || live.zeitkorrektur < -1000 ||
                   live.zeitkorrektur > 1000)
                   throw Eingabefehler("Ungültiger Wert \"" + w +
                                       "\" für --zeitkorrektur. Erwartet: ganze Stunden, z. B. -2.");
           },
           "Zeitkorrektur in Stunden für die Zeitzustände (die Tageslisten verwenden die unkorrigierte Zeit)")
        ->type_name("H")
        ->trigger_on_parse();
    app.add_option_function<std::string>(
           "-o", [&live](const std::string& w) { live.ausgabe = w; },
           "den Spieltag danach in diese Datei schreiben")
        ->type_name("AUS.sp45")
        ->trigger_on_parse();
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    // Exactly one fixture-list file is required.
    if (aufruf.dateien.size() != 1) return zeile.aufrufFehler(err);
    const auto fehler = [&err](const std::string& text) {
        err << text << '\n';
        return kFehlerEingabe;
    };
    // Both given (true == true) and neither given (false == false) are both errors.
    if (live.basis.has_value() == !live.seiten.empty())
        return fehler("Geben Sie entweder --seite (einmal je Tag) oder --basis an.");

    // Every source is checked (and every file read) before anything is applied.
    if (live.basis) {
        // The base must be an http(s) address and must not be a placeholder by istPlatzhalter.
        if (!istAdresse(*live.basis) || istPlatzhalter(*live.basis))
            return fehler("Die Adresse \"" + *live.basis + "\" ist keine verwendbare http(s)-Adresse.");
    }
    // Addresses are only checked here and fetched later. Files are read now, so a missing file
    // fails before any query.
    for (auto& [t, q] : live.seiten) {
        if (q.adresse) {
            if (istPlatzhalter(q.text))
                return fehler("Die Adresse \"" + q.text + "\" ist keine verwendbare http(s)-Adresse.");
            continue;
        }
        auto z = dateiZeilen(q.text);
        if (!z) return fehler(z.meldung().text);
        q.zeilen = std::move(*z);
    }
    Teamzuordnung zuordnung;
    if (live.zuordnung) {
        // The mapping file is size-checked, read and parsed; its file name is passed along to
        // ausBytes.
        if (Meldung m = groesseHoechstens(*live.zuordnung, kMaxKleindatei)) return fehler(m.text);
        const auto bytes = dateiLesen(*live.zuordnung);
        if (!bytes) return fehler(bytes.meldung().text);
        auto z = Teamzuordnung::ausBytes(*bytes, std::filesystem::path(*live.zuordnung).filename().string());
        if (!z) return fehler(z.meldung().text);
        zuordnung = std::move(*z);
    }

    // The clock starts from aufruf.jetzt, and the match day and the query both use it.
    Laufuhr uhr(aufruf.jetzt);
    Spieltag tag(uhr);
    // The mapping is in place before the fixture list is read, so the search names follow it.
    tag.setNamenszuordnung(&zuordnung);
    if (std::string f = SpielplanLaden(aufruf.dateien.front(), tag); !f.empty()) return fehler(f);
    // The time correction is set after loading and before the match-day options are applied.
    tag.setzeZeitkorrektur(live.zeitkorrektur);
    if (std::string f = SpieltagOptionenAnwenden(aufruf, tag); !f.empty()) return fehler(f);

    std::unique_ptr<CurlZugang> http;
    // The HTTP client is created only on the first address fetch, so runs that use only files
    // never create one. antwort holds whatever the callback delivered by the time holen returns,
    // or a default HttpAntwort if the callback has not run.
    const auto holen = [&http](const std::string& adresse) {
        if (!http) http = std::make_unique<CurlZugang>();
        HttpAntwort antwort;
        http->holen({adresse}, [&antwort](HttpAntwort a) { antwort = std::move(a); });
        return antwort;
    };
    // With --basis, the address for day d comes from tagesseitenAdresse. Otherwise, a day without
    // a source yields an empty page with a hint, and a file yields its stored lines. A failed
    // fetch prints a hint, but the answer is still passed to seiteAus.
    const auto laden = [&](int d) -> Seiteninhalt {
        std::string adresse;
        if (live.basis) {
            adresse = tagesseitenAdresse(*live.basis, d);
        } else {
            const auto it = live.seiten.find(d);
            if (it == live.seiten.end()) {
                err << "Hinweis: Tagesseite " << d << " nicht geladen: keine Quelle angegeben.\n";
                return {};
            }
            // File lines are reused on every query, while addresses are fetched again on each one.
            if (it->second.zeilen) return {true, *it->second.zeilen};
            adresse = it->second.text;
        }
        const HttpAntwort antwort = holen(adresse);
        if (!antwort.geladen())
            err << "Hinweis: Tagesseite " << d << " nicht geladen: " << grund(antwort) << ".\n";
        return seiteAus(antwort);
    };

    Ergebnisabfrage abfrage(tag, uhr);
    Abfrageschritt letzter;
    // Each query runs directly after the previous one. Only the last step's changed and blinking
    // sets are reported.
    for (int i = 0; i < live.abfragen; ++i) letzter = abfrageDurchlaufen(abfrage, laden);

    if (live.ausgabe) {
        // The match day is written only after all queries, so the file holds the final state.
        if (Meldung m = spielplanSchreiben(*live.ausgabe, tag.plan())) return fehler(m.text);
    }
    if (aufruf.json) {
        Json j = spieltagJson(tag);
        // Adds the status and search name to each of the kSpiele game entries, which
        // spieltagJson's "spiele" array holds in game order.
        for (int n = 1; n <= kSpiele; ++n) {
            Json& s = j["spiele"][static_cast<std::size_t>(n - 1)];
            s["status"] = tag.statustext(n);
            s["suchname"] = tag.suchnameVon(n);
        }
        j["tageslisten"] = abfrage.tageslisten();
        j["geaendert"] = mengeJson(letzter.geaendert);
        j["blinken"] = mengeJson(letzter.blinken);
        ausgeben(out, j);
    } else {
        spieltagText(tag, out);
        out << "Status:\n";
        for (int n = 1; n <= kSpiele; ++n)
            out << (n < 10 ? " " : "") << n << "  " << tag.statustext(n) << '\n';
        out << "Geändert:";
        for (int n : letzter.geaendert.zahlen()) out << ' ' << n;
        out << '\n';
    }
    return 0;
}

} // namespace remis::cli

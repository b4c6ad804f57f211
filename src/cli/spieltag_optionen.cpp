/*
 * Turns the match-day command-line options into SpieltagOption records and later replays them on a
 * Spieltag. SpieltagOptionenAnmelden registers each option with a callback that runs as CLI11
 * parses it, checks its text with the small number parsers here and appends a record, so the
 * records keep command-line order. SpieltagVorbereiten then loads the fixture file into the match
 * day and applies the records in that order. It stops at the first refused direct entry.
 * zeitpunktLesen and JetztAnmelden turn --jetzt into a day count that fixes the run's clock.
 */
#include "spieltag_optionen.h"

#include "common/datumzeit.h"
#include "matchday/spielplan.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

namespace remis::cli {

namespace {

bool ganzzahl(std::string_view s, int& wert) {
    // At most four characters keeps every accepted value well inside int range. from_chars takes a
    // leading '-' but no '+', and `ende` must reach the end, so "7a" fails.
    if (s.empty() || s.size() > 4) return false;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return fehler == std::errc{} && ende == s.data() + s.size();
}

bool spielnummer(std::string_view s, int& n) {
    return ganzzahl(s, n) && n >= 1 && n <= kSpiele;
}

// "Z1,Z2,...[+ZZ]"
bool direkt(const std::string& s, SpieltagOption& o) {
    // For "1,2,3,4,5,6+7" the part after '+' sets zusatzzahl to 7, and "1,2,3,4,5,6" is split at
    // the commas.
    std::string zahlen = s;
    if (const auto plus = s.find('+'); plus != std::string::npos) {
        if (!spielnummer(std::string_view(s).substr(plus + 1), o.zusatzzahl)) return false;
        zahlen = s.substr(0, plus);
    }
    std::size_t anfang = 0;
    // The condition "<=" parses the last piece. For "1,2" the pieces are "1" and then "2", where
    // find returns npos and min clamps it to 3, and anfang becomes 4, which ends the loop.
    while (anfang <= zahlen.size()) {
        const std::size_t ende = std::min(zahlen.find(',', anfang), zahlen.size());
        int z = 0;
        // An empty piece, such as from "" or a trailing or doubled comma, fails ganzzahl. Pieces
        // read before the failure remain in o, which is then discarded.
        if (!spielnummer(std::string_view(zahlen).substr(anfang, ende - anfang), z)) return false;
        o.zahlen.push_back(z);
        anfang = ende + 1;
    }
    return true;
}

} // namespace

std::optional<double> zeitpunktLesen(const std::string& s) {
    int j = 0, mo = 0, t = 0, h = 0, mi = 0;
    // Exactly 16 characters with '-' at 4 and 7, 'T' at 10 and ':' at 13, as in
    // "JJJJ-MM-TTTHH:MM".
    if (s.size() != 16 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':') return std::nullopt;
    if (!ganzzahl(s.substr(0, 4), j) || !ganzzahl(s.substr(5, 2), mo) || !ganzzahl(s.substr(8, 2), t) ||
        !ganzzahl(s.substr(11, 2), h) || !ganzzahl(s.substr(14, 2), mi))
        return std::nullopt;
    // The date must pass gueltigesDatum. Hours above 23 and minutes above 59 are refused.
    if (!gueltigesDatum(j, mo, t) || h > 23 || mi > 59) return std::nullopt;
    return zuTageszahl(j, mo, t, h, mi);
}

void JetztAnmelden(Befehlszeile& zeile, std::optional<double>& jetzt) {
    zeile.app()
        .add_option_function<std::string>(
            "--jetzt",
            [&jetzt](const std::string& w) {
                jetzt = zeitpunktLesen(w);
                if (!jetzt)
                    throw Eingabefehler("Ungültiger Wert \"" + w +
                                        "\" für --jetzt. Erwartet: JJJJ-MM-TTTHH:MM.");
            },
            "\"jetzt\" für die Zeitzustände festlegen (Vorgabe: die Systemzeit)")
        ->type_name("JJJJ-MM-TTTHH:MM")
        ->trigger_on_parse();
}

void SpieltagOptionenAnmelden(Befehlszeile& zeile, SpieltagAufruf& a, const std::string& dateien,
                              const std::string& dateienHilfe) {
    CLI::App& app = zeile.app();
    // The positional arguments are registered under the name the caller passes, for example
    // "DATEI".
    app.add_option(dateien, a.dateien, dateienHilfe);
    // One option with a value: checked by `lesen` as it is read, then appended in order.
    const auto mitWert = [&](const std::string& name, const std::string& wert, const std::string& hilfe,
                             const std::string& erwartet, auto lesen) {
        app.add_option_function<std::string>(
               name,
               [&a, name, erwartet, lesen](const std::string& w) {
                   // A fresh record per occurrence. If lesen fails halfway, the partly filled
                   // record is dropped by the throw.
                   SpieltagOption o;
                   if (!lesen(w, o))
                       throw Eingabefehler("Ungültiger Wert \"" + w + "\" für " + name +
                                           ". Erwartet: " + erwartet);
                   a.optionen.push_back(std::move(o));
               },
               hilfe)
            ->type_name(wert)
            ->trigger_on_parse();
    };
    mitWert("--tor", "N=H:G", "Spielstand von Spiel N setzen (Tore 0..12); beendet eine Direkteingabe",
            "Spielnummer 1 bis 45 und Tore 0 bis 12, z. B. 7=1:1.",
            [](const std::string& w, SpieltagOption& o) {
                // Uses the first '=' and the first ':', which must follow it. For "7=1:1", gleich
                // is 1 and doppel is 3, giving n 7, heim 1 and gast 1. art stays at its default
                // Tor.
                const auto gleich = w.find('='), doppel = w.find(':');
                return gleich != std::string::npos && doppel != std::string::npos && doppel > gleich &&
                       spielnummer(std::string_view(w).substr(0, gleich), o.n) &&
                       ganzzahl(std::string_view(w).substr(gleich + 1, doppel - gleich - 1), o.heim) &&
                       ganzzahl(std::string_view(w).substr(doppel + 1), o.gast) && o.heim >= 0 &&
                       o.heim <= 12 && o.gast >= 0 && o.gast <= 12;
            });
    mitWert("--zu", "N", "Spiel N schließen", "eine Spielnummer von 1 bis 45.",
            [](const std::string& w, SpieltagOption& o) {
                o.art = SpieltagOption::Art::Zu;
                return spielnummer(w, o.n);
            });
    mitWert("--offen", "N", "Spiel N wieder öffnen (ein verlegtes Spiel bleibt zu)",
            "eine Spielnummer von 1 bis 45.", [](const std::string& w, SpieltagOption& o) {
                o.art = SpieltagOption::Art::Offen;
                return spielnummer(w, o.n);
            });
    mitWert("--direkt", "Z1,Z2,...[+ZZ]", "Gewinnzahlen direkt eingeben: Z1,Z2,...[+ZZ]",
            "Zahlen von 1 bis 45, z. B. 1,2,3,4,5,6+7.", [](const std::string& w, SpieltagOption& o) {
                o.art = SpieltagOption::Art::Direkt;
                return direkt(w, o);
            });
    // Also triggered on parse, so --alle-zu takes its place in the sequence among the other
    // options. The count argument is ignored.
    app.add_flag_function(
           "--alle-zu",
           [&a](std::int64_t) {
               SpieltagOption o;
               o.art = SpieltagOption::Art::AlleZu;
               a.optionen.push_back(std::move(o));
           },
           "alle Spiele schließen (\"Alles\")")
        ->trigger_on_parse();
    JetztAnmelden(zeile, a.jetzt);
    app.add_flag("--json", a.json, "als JSON ausgeben");
}

std::string SpieltagOptionenAnwenden(const SpieltagAufruf& a, Spieltag& tag) {
    // Options take effect in command-line order, so "--zu 3 --offen 3" leaves game 3 open.
    for (const SpieltagOption& o : a.optionen) {
        switch (o.art) {
        case SpieltagOption::Art::Tor:
            tag.setzeTore(o.n, o.heim, o.gast);
            break;
        case SpieltagOption::Art::Zu:
            tag.setzeZu(o.n, true);
            break;
        case SpieltagOption::Art::Offen:
            tag.setzeZu(o.n, false);
            break;
        case SpieltagOption::Art::AlleZu:
            tag.setzeAlles(true);
            break;
        case SpieltagOption::Art::Direkt:
            // Only a direct entry can be refused here. Options before it stay applied to tag, and
            // later ones are skipped.
            if (const Meldung m = tag.direkteingeben(o.zahlen, o.zusatzzahl)) return m.text;
            break;
        }
    }
    return {};
}

std::string SpielplanLaden(const std::string& pfad, Spieltag& tag) {
    std::error_code ec;
    // The error_code overload keeps filesystem errors from throwing. A path that is not a regular
    // file gives the German message.
    if (!std::filesystem::is_regular_file(pfad, ec)) return "Die Spielplan-Datei " + pfad + " gibt es nicht.";
    // Reads the file, handing it the tag's current plan, and takes the result into tag only on
    // success.
    const auto l = spielplanLesen(pfad, tag.plan());
    if (!l) return l.meldung().text;
    tag.uebernehmen(*l, pfad);
    return {};
}

std::string SpieltagVorbereiten(const SpieltagAufruf& aufruf, Spieltag& tag) {
    // Precondition: aufruf.dateien is not empty. befehlSpieltag checks for exactly one file before
    // calling.
    if (std::string f = SpielplanLaden(aufruf.dateien.front(), tag); !f.empty()) return f;
    return SpieltagOptionenAnwenden(aufruf, tag);
}

} // namespace remis::cli

#include "spieltag_optionen.h"

#include "common/datumzeit.h"
#include "matchday/spielplan.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

namespace remis::cli {

namespace {

bool ganzzahl(std::string_view s, int& wert) {
    if (s.empty() || s.size() > 4) return false;
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return fehler == std::errc{} && ende == s.data() + s.size();
}

bool spielnummer(std::string_view s, int& n) {
    return ganzzahl(s, n) && n >= 1 && n <= kSpiele;
}

// "JJJJ-MM-TTTHH:MM"
std::optional<double> zeitpunkt(const std::string& s) {
    int j = 0, mo = 0, t = 0, h = 0, mi = 0;
    if (s.size() != 16 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':') return std::nullopt;
    if (!ganzzahl(s.substr(0, 4), j) || !ganzzahl(s.substr(5, 2), mo) || !ganzzahl(s.substr(8, 2), t) ||
        !ganzzahl(s.substr(11, 2), h) || !ganzzahl(s.substr(14, 2), mi))
        return std::nullopt;
    if (!gueltigesDatum(j, mo, t) || h > 23 || mi > 59) return std::nullopt;
    return zuTageszahl(j, mo, t, h, mi);
}

// "Z1,Z2,...[+ZZ]"
bool direkt(const std::string& s, SpieltagOption& o) {
    std::string zahlen = s;
    if (const auto plus = s.find('+'); plus != std::string::npos) {
        if (!spielnummer(std::string_view(s).substr(plus + 1), o.zusatzzahl)) return false;
        zahlen = s.substr(0, plus);
    }
    std::size_t anfang = 0;
    while (anfang <= zahlen.size()) {
        const std::size_t ende = std::min(zahlen.find(',', anfang), zahlen.size());
        int z = 0;
        if (!spielnummer(std::string_view(zahlen).substr(anfang, ende - anfang), z)) return false;
        o.zahlen.push_back(z);
        anfang = ende + 1;
    }
    return true;
}

} // namespace

std::string SpieltagOptionenLesen(const Argumente& args, SpieltagAufruf& a) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& opt = args[i];
        if (opt.rfind("--", 0) != 0) {
            a.dateien.push_back(opt);
            continue;
        }
        if (opt == "--json") {
            a.json = true;
            continue;
        }
        if (opt == "--alle-zu") {
            SpieltagOption o;
            o.art = SpieltagOption::Art::AlleZu;
            a.optionen.push_back(std::move(o));
            continue;
        }
        if (opt != "--tor" && opt != "--zu" && opt != "--offen" && opt != "--direkt" && opt != "--jetzt")
            return "Unbekannte Option \"" + opt + "\".";
        if (i + 1 >= args.size()) return "Zur Option " + opt + " fehlt der Wert.";
        const std::string& w = args[++i];
        const std::string falsch = "Ungültiger Wert \"" + w + "\" für " + opt + ".";
        SpieltagOption o;
        if (opt == "--tor") {
            const auto gleich = w.find('='), doppel = w.find(':');
            if (gleich == std::string::npos || doppel == std::string::npos || doppel < gleich ||
                !spielnummer(std::string_view(w).substr(0, gleich), o.n) ||
                !ganzzahl(std::string_view(w).substr(gleich + 1, doppel - gleich - 1), o.heim) ||
                !ganzzahl(std::string_view(w).substr(doppel + 1), o.gast) || o.heim < 0 || o.heim > 12 ||
                o.gast < 0 || o.gast > 12)
                return falsch + " Erwartet: Spielnummer 1 bis 45 und Tore 0 bis 12, z. B. 7=1:1.";
        } else if (opt == "--zu" || opt == "--offen") {
            o.art = opt == "--zu" ? SpieltagOption::Art::Zu : SpieltagOption::Art::Offen;
            if (!spielnummer(w, o.n)) return falsch + " Erwartet: eine Spielnummer von 1 bis 45.";
        } else if (opt == "--direkt") {
            o.art = SpieltagOption::Art::Direkt;
            if (!direkt(w, o)) return falsch + " Erwartet: Zahlen von 1 bis 45, z. B. 1,2,3,4,5,6+7.";
        } else {
            a.jetzt = zeitpunkt(w);
            if (!a.jetzt) return falsch + " Erwartet: JJJJ-MM-TTTHH:MM.";
            continue;
        }
        a.optionen.push_back(std::move(o));
    }
    return {};
}

std::string SpieltagOptionenAnwenden(const SpieltagAufruf& a, Spieltag& tag) {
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
            if (const Meldung m = tag.direkteingeben(o.zahlen, o.zusatzzahl)) return m.text;
            break;
        }
    }
    return {};
}

std::string SpielplanLaden(const std::string& pfad, Spieltag& tag) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec)) return "Die Spielplan-Datei " + pfad + " gibt es nicht.";
    const auto l = spielplanLesen(pfad, tag.plan());
    if (!l) return l.meldung().text;
    tag.uebernehmen(*l, pfad);
    return {};
}

std::string SpieltagVorbereiten(const SpieltagAufruf& aufruf, Spieltag& tag) {
    if (std::string f = SpielplanLaden(aufruf.dateien.front(), tag); !f.empty()) return f;
    return SpieltagOptionenAnwenden(aufruf, tag);
}

} // namespace remis::cli

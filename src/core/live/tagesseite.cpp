/*
 * Finds each match's line on a day page and turns it into status text, goals, postponement and
 * closing through Spieltag calls. TageslistenBauen sorts the open matches into eight lists by the
 * days since kick-off. TagesseiteAuswerten goes through list d with a Tagesseite, whose
 * constructor converts each line from 3 on to characters and cuts its pairing part once, so the
 * repeated ersteZeileFuer searches only compare prepared data. A found line goes to
 * SpielzeileUebernehmen; a match not found may be carried into list d − 1.
 */
#include "live/tagesseite.h"

#include "common/datumzeit.h"
#include "common/text.h"
#include "live/namensabstand.h"

#include <cmath>

namespace remis {

namespace {

// Trims code points below 33 on both ends; U+00A0 is 160 and stays.
std::u32string_view getrimmt(std::u32string_view s) {
    std::size_t a = 0, e = s.size();
    while (a < e && s[a] < 33) ++a;
    while (e > a && s[e - 1] < 33) --e;
    return s.substr(a, e - a);
}

bool enthaelt(std::u32string_view s, std::u32string_view teil) {
    return s.find(teil) != std::u32string_view::npos;
}

// Position (from 1) of the first c in s, 0 when there is none.
std::size_t position(std::u32string_view s, char32_t c) {
    const std::size_t p = s.find(c);
    return p == std::u32string_view::npos ? 0 : p + 1;
}

bool ziffer(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// A run of digits as a number, held at 1000 (goals are cut to 12 anyway).
int zahl(std::u32string_view ziffern) {
    // Held at 1000 at every step, so long digit runs cannot overflow: "99999" goes 9, 99, 999,
    // 1000, 1000.
    int w = 0;
    for (char32_t c : ziffern) w = std::min(w * 10 + static_cast<int>(c - U'0'), 1000);
    return w;
}

constexpr int kHoechsteTore = 12; // the limit of the tiles' spin edits

} // namespace

// Positions count from 1 and start is the first character kept. An apostrophe at 1..5 (a minute
// mark) starts after it; else a status word sets a fixed start; else a colon at 1..5 (a kick-off
// time) starts at d + 3. Example: "67' A - B 1:0" (13 characters) has the apostrophe at 3, start
// 4, and keeps 13 − 4 − 3 = 6 characters, " A - B". Lines shorter than start + 4 give "".
std::u32string Paarungsteil(std::u32string_view zeile) {
    const std::u32string_view s = getrimmt(zeile);
    std::size_t start = 1;
    if (const std::size_t p = position(s, U'\''); p >= 1 && p <= 5)
        start = p + 1;
    else if (enthaelt(s, U"Halbzeit"))
        start = 9;
    else if (enthaelt(s, U"Verlegt"))
        start = 13;
    else if (enthaelt(s, U"Abgesagt"))
        start = 14;
    else if (const std::size_t d = position(s, U':'); d >= 1 && d <= 5)
        start = d + 3;
    // length(s) − start − 3 characters from `start`
    if (s.size() < start + 4) return {};
    return std::u32string(s.substr(start - 1, s.size() - start - 3));
}

std::string Paarungsteil(std::string_view zeile) {
    return zeichenZuUtf8(Paarungsteil(utf8ZuZeichen(zeile)));
}

// Every line gets an entry, so m_vorbereitet and m_zeilen share indices.
Tagesseite::Tagesseite(std::vector<std::string> zeilen) : m_zeilen(std::move(zeilen)) {
    m_vorbereitet.reserve(m_zeilen.size());
    for (std::size_t z = 0; z < m_zeilen.size(); ++z) {
        Zeile v;
        // Lines 0..2 are never looked at; they need no preparation.
        if (z >= 3) {
            v.zeichen = utf8ZuZeichen(m_zeilen[z]);
            // The 10-character test uses the trimmed text; the pairing part is cut only for lines
            // that pass it, since the others are never matched.
            v.langGenug = getrimmt(v.zeichen).size() >= 10;
            if (v.langGenug) v.paarung = Paarungsteil(v.zeichen);
        }
        m_vorbereitet.push_back(std::move(v));
    }
}

bool Tagesseite::enthaelt(std::string_view text) const {
    for (const std::string& z : m_zeilen)
        if (z.find(text) != std::string::npos) return true;
    return false;
}

// An `ab` below 3 is raised to 3. Both distances are scaled by the length of the line text, the
// second argument.
int Tagesseite::ersteZeileFuer(std::u32string_view suchname, int ab) const {
    for (std::size_t z = static_cast<std::size_t>(std::max(ab, 3)); z < m_vorbereitet.size(); ++z) {
        const Zeile& v = m_vorbereitet[z];
        // The pairing test first: with its cut-off it refuses nearly every line at once.
        if (v.langGenug && abstandUnter(suchname, v.paarung, 10) &&
            abstandHoechstens(suchname, v.zeichen, 60))
            return static_cast<int>(z);
    }
    return -1;
}

// Example: jetzt 45000.7 and a kick-off 44998.8 give heute 45000, tagVon 44998 and list 2.
// Non-finite kick-offs, a whole-day part of 0, closed matches and kick-offs after today or more
// than seven days back are left out.
Tageslisten TageslistenBauen(Spieltag& tag, double jetzt) {
    Tageslisten listen;
    const double heute = std::floor(jetzt);
    for (int m = 1; m <= kSpiele; ++m) {
        const double anpfiff = tag.plan().Anpfiff[m];
        if (!std::isfinite(anpfiff)) continue;
        const double tagVon = std::trunc(anpfiff);
        if (tagVon == 0 || tag.plan().Zu[m]) continue;
        const double abstand = heute - tagVon;
        if (abstand < 0 || abstand > kTagesseiten - 1) continue;
        const auto d = static_cast<std::size_t>(abstand);
        listen[d].push_back(m);
        if (d == 0) tag.FarbenspielEinzel(m);
    }
    return listen;
}

// For each open match, qualifying lines are tried in order: a line with both "-:-" and "Verlegt"
// marks the match postponed and the search goes on, so a later line of the match can still apply;
// the first other line is applied and ends the search. Only lists 1..6 carry into d − 1, and the
// flag is cleared after the list's last match has been looked for.
void TagesseiteAuswerten(Spieltag& tag, Livezustand& zustand, int d, const Tagesseite& seite) {
    if (d < 0 || d >= kTagesseiten || seite.leer() || seite.enthaelt(kServiceFehler)) return;
    const auto di = static_cast<std::size_t>(d);
    // Carrying appends to list d − 1 only, so list d keeps its length while it is gone through.
    const std::size_t anzahl = zustand.listen[di].size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        const int m = zustand.listen[di][i];
        if (tag.plan().Zu[m]) continue;
        const std::u32string suchname = utf8ZuZeichen(tag.suchnameVon(m));
        bool angewendet = false;
        for (int z = seite.ersteZeileFuer(suchname, 3); z >= 0; z = seite.ersteZeileFuer(suchname, z + 1)) {
            const std::string& zeile = seite.zeilen()[static_cast<std::size_t>(z)];
            if (zeile.find("-:-") != std::string::npos && zeile.find("Verlegt") != std::string::npos) {
                tag.markiereVerlegt(m);
                continue;
            }
            SpielzeileUebernehmen(tag, m, zeile, zustand.geaendert);
            angewendet = true;
            break;
        }
        if (!angewendet && zustand.uebertrag && d >= 1 && d <= 6) zustand.listen[di - 1].push_back(m);
        if (i + 1 == anzahl) zustand.uebertrag = false;
    }
}

void SpielzeileUebernehmen(Spieltag& tag, int m, std::string_view zeile, Zahlenmenge& geaendert) {
    if (!istSpielnummer(m)) return;
    const std::u32string l = utf8ZuZeichen(zeile);
    const std::u32string_view t = getrimmt(l);
    // Status text. The minute mark counts only at the start of the line: an apostrophe in a
    // team name ("SV Ann'berg") is no minute.
    const std::size_t apostroph = position(t, U'\'');
    // The mark is the text before the apostrophe and its leading digits are the minute. Example:
    // "90+3'" gives mark "90+3" and minute "90", hence "Nachspielzeit"; "67'" gives the kick-off
    // text, three blanks and "67. Min."; a '+' mark with another two-digit minute sets nothing.
    if (apostroph >= 1 && apostroph <= 6) {
        const std::u32string_view mark = t.substr(0, apostroph);
        std::size_t n = 0;
        while (n < mark.size() && ziffer(mark[n])) ++n;
        const std::string minute = zeichenZuUtf8(mark.substr(0, n));
        if (enthaelt(mark, U"45+"))
            tag.setzeStatustext(m, "45+ Min.");
        else if (!enthaelt(mark, U"+"))
            tag.setzeStatustext(m, anstossText(tag.plan().Anpfiff[m]) + "   " + minute + ". Min.");
        else if (minute == "90" || minute.size() == 3)
            tag.setzeStatustext(m, "Nachspielzeit");
    } else if (enthaelt(l, U"Halbzeit")) {
        tag.setzeStatustext(m, "Halbzeit");
    }
    if (tag.statusfarbe(m) != Spielzustand::Laeuft) tag.FarbenspielEinzel(m);

    // Goals from the last 11 characters.
    const std::u32string_view ende = std::u32string_view(l).substr(l.size() > 11 ? l.size() - 11 : 0);
    const std::size_t doppel = ende.find(U':');
    if (doppel == std::u32string_view::npos) return;
    std::size_t links = doppel;
    while (links > 0 && ziffer(ende[links - 1])) --links;
    std::size_t rechts = doppel + 1;
    while (rechts < ende.size() && ziffer(ende[rechts])) ++rechts;
    if (links == doppel || rechts == doppel + 1) return; // "-:-": not started
    const int heim = std::min(zahl(ende.substr(links, doppel - links)), kHoechsteTore);
    const int gast = std::min(zahl(ende.substr(doppel + 1, rechts - doppel - 1)), kHoechsteTore);
    const Torstand jetzt = tag.plan().Tore[m];
    if (heim != jetzt.heim || gast != jetzt.gast) {
        tag.setzeTore(m, heim, gast);
        geaendert.einfuegen(m);
    }
    // A line that begins with a kick-off time and carries a score is final.
    if (const std::size_t p = position(l, U':'); p >= 1 && p <= 4) tag.setzeZu(m, true);
}

} // namespace remis

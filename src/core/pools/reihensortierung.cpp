/*
 * Sorts a block of data rows of a Reihentabelle by several key columns, each read as a number, a
 * date/time or lower-cased text. reihenSortieren first checks the row and column arguments, then
 * turns every key cell into a Schluessel in one flat row-major array. It sorts a permutation of
 * row offsets with a gap-halving Shell sort that compares those keys, and only then hands the
 * permutation to zeilenAnordnen. Every failure returns a message before the table is touched.
 * reihenSortierenStandard fills in the settings for a plain six-column numeric sort.
 */
#include "pools/reihensortierung.h"

#include "common/datumzeit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace remis {

namespace {

Meldung sortFehler(const std::string& t) {
    return Meldung::fehler(t);
}

// Number text in the German format: "." removed, "," as decimal separator, optional exponent.
std::optional<double> zahlWert(std::string s) {
    // Every '.' is dropped wherever it stands, then a C-form copy is built for strtod:
    // "-1.234,5e2" becomes "-1234.5e2" and yields -123450.
    std::erase(s, '.');
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t e = s.size();
    while (e > i && s[e - 1] == ' ') --e;
    s = s.substr(i, e - i);
    if (s.empty()) return std::nullopt;
    std::string c;
    std::size_t p = 0;
    if (s[p] == '+' || s[p] == '-') c += s[p++];
    bool ziffern = false;
    while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) c += s[p++], ziffern = true;
    if (p < s.size() && s[p] == ',') {
        c += '.';
        ++p;
        while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) c += s[p++], ziffern = true;
    }
    // At least one digit must appear before or after the comma, so "," or "-" alone is rejected.
    if (!ziffern) return std::nullopt;
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
        c += 'e';
        ++p;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) c += s[p++];
        bool exp = false;
        while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) c += s[p++], exp = true;
        if (!exp) return std::nullopt;
    }
    // Any leftover character, such as a second comma or a letter, rejects the whole text rather
    // than parsing a prefix.
    if (p != s.size()) return std::nullopt;
    return std::strtod(c.c_str(), nullptr);
}

// German date and time "dd.mm.yyyy[ hh:nn[:ss]]" or a time "hh:nn[:ss]" as days since 30 Dec 1899.
std::optional<double> datumWert(const std::string& s) {
    int t = 0, m = 0, j = 0, h = 0, mi = 0, se = 0;
    char rest = 0;
    // The trailing %c only matches when something follows the seconds, which makes n 7 and rejects
    // the date form. An n of 4 or 5 accepts an hour without minutes or seconds, with the missing
    // parts left at 0. "12:30" stops after the first %d (n is 1) and falls through to the time
    // form.
    const int n = std::sscanf(s.c_str(), "%d.%d.%d %d:%d:%d%c", &t, &m, &j, &h, &mi, &se, &rest);
    if (n >= 3 && n <= 6) {
        if (!gueltigesDatum(j, m, t) || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59)
            return std::nullopt;
        return zuTageszahl(j, m, t, h, mi, se);
    }
    const int nz = std::sscanf(s.c_str(), "%d:%d:%d%c", &h, &mi, &se, &rest);
    // A bare time becomes a fraction of a day: "08:30" gives 30600 / 86400, about 0.354.
    if (nz >= 2 && nz <= 3 && h >= 0 && h <= 23 && mi >= 0 && mi <= 59)
        return (h * 3600 + mi * 60 + se) / 86400.0;
    return std::nullopt;
}

std::string klein(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Sort key of one cell: zahl is used for number and date/time columns, text for text columns.
struct Schluessel {
    double zahl = 0;
    std::string text;
};

} // namespace

Meldung reihenSortieren(Reihentabelle& t, const std::vector<int>& spaltenIn,
                        const std::vector<Sortiertyp>& typen, int erste, int letzte,
                        const Sortiereinstellungen& e) {
    // Row bounds are checked against the raw arguments before row 0 is excluded, and every key
    // column needs its own typen entry.
    if (letzte > t.zeilenAnzahl() - 1 || letzte < erste || erste < 0)
        return sortFehler("Falsche Zeilenangabe");
    if (typen.size() != spaltenIn.size()) return sortFehler("Falsche Anzahl bei Sortiertyp");
    const int minSpalte = e.festeSpalteMit ? 0 : 1;
    const int maxSpalte = t.spaltenAnzahl() - 1;
    std::vector<int> spalten = spaltenIn;
    // A column outside minSpalte..maxSpalte is an error unless spaltenBegrenzen is set; then it
    // moves to the nearest bound, so with 7 columns a 9 becomes 6.
    for (int& s : spalten)
        if (s < minSpalte || s > maxSpalte) {
            if (!e.spaltenBegrenzen) return sortFehler("Falsche Spaltenangabe");
            s = std::clamp(s, minSpalte, maxSpalte);
        }
    // Row 0 is the header; the sort touches data rows only.
    erste = std::max(erste, 1);
    // A range that held only the header row, such as erste = letzte = 0, succeeds without changing
    // anything.
    if (letzte < erste) return {};

    // Empty cells get the high sentinel when ascending with empties last, or when descending with
    // empties first, because vergleich negates its result for descending.
    const bool leerGross = e.leereZuletzt == e.aufsteigend;
    const int n = letzte - erste + 1;
    const std::size_t k = spalten.size();
    // Keys are laid out row by row with k per row, so key c of row offset r sits at r * k + c.
    std::vector<Schluessel> werte(static_cast<std::size_t>(n) * k);
    for (int r = 0; r < n; ++r)
        for (std::size_t c = 0; c < k; ++c) {
            Schluessel& w = werte[static_cast<std::size_t>(r) * k + c];
            const int spalte = spalten[c], zeile = erste + r;
            const bool leer = t.zelleLeer(spalte, zeile);
            switch (typen[c]) {
            // Empty cells take 0 or a sentinel according to leereExtrem. Otherwise a strict
            // integer read comes first, and column 0 yields the row number. After that the German
            // number reader runs, so "1.234,5" sorts as 1234.5.
            case Sortiertyp::Zahl:
                if (leer) {
                    w.zahl = !e.leereExtrem ? 0.0
                             : leerGross    ? std::numeric_limits<double>::max()
                                            : std::numeric_limits<double>::denorm_min();
                } else if (const auto z = t.zahl(spalte, zeile)) {
                    w.zahl = *z;
                } else if (const auto d = zahlWert(t.zelle(spalte, zeile))) {
                    w.zahl = *d;
                } else {
                    return sortFehler("Werte entsprechen nicht dem Typ Zahl");
                }
                break;
            case Sortiertyp::DatumZeit:
                if (leer) {
                    // Empty date cells take the parsed value of a far-future or a far-past date as
                    // their sentinel.
                    w.zahl = leerGross ? *datumWert("31.12.9999 23:59") : *datumWert("01.01.0001");
                } else if (const auto d = datumWert(t.zelle(spalte, zeile))) {
                    w.zahl = *d;
                } else {
                    return sortFehler("Werte entsprechen nicht dem Typ Datum/Zeit");
                }
                break;
            case Sortiertyp::Text:
                // Empty text cells sort as 255 'z' characters or as the empty string; filled cells
                // compare lower-cased, byte by byte.
                w.text = leer ? (leerGross ? std::string(255, 'z') : std::string())
                              : klein(t.zelle(spalte, zeile));
                break;
            }
        }
    // Returns the sign of the first differing key, scanning columns in the given order, so later
    // columns only break ties.
    auto vergleich = [&](int a, int b) {
        for (std::size_t c = 0; c < k; ++c) {
            const Schluessel& x = werte[static_cast<std::size_t>(a) * k + c];
            const Schluessel& y = werte[static_cast<std::size_t>(b) * k + c];
            int d = 0;
            if (typen[c] == Sortiertyp::Text)
                d = x.text < y.text ? -1 : (x.text > y.text ? 1 : 0);
            else
                d = x.zahl < y.zahl ? -1 : (x.zahl > y.zahl ? 1 : 0);
            if (d != 0) return e.aufsteigend ? d : -d;
        }
        return 0;
    };
    // Shell sort with the gap starting at (last row div 2), halved down to 1, on row indices.
    std::vector<int> perm(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) perm[static_cast<std::size_t>(i)] = i;
    // Each pass is an insertion sort over the perm entries that lie gap apart; the inner loop
    // stops at the first pair already in order.
    for (int gap = letzte / 2; gap > 0; gap /= 2)
        for (int i = gap; i < n; ++i)
            for (int j = i - gap; j >= 0; j -= gap) {
                int& a = perm[static_cast<std::size_t>(j)];
                int& b = perm[static_cast<std::size_t>(j + gap)];
                if (vergleich(a, b) <= 0) break;
                std::swap(a, b);
            }
    // New row erste+i receives old row erste+perm[i]; this is the only place where the table is
    // changed.
    t.zeilenAnordnen(erste, perm);
    return {};
}

// With fewer than six number columns this returns the column error, because spaltenBegrenzen is
// off.
Meldung reihenSortierenStandard(Reihentabelle& t) {
    Sortiereinstellungen e;
    e.aufsteigend = true;
    e.festeSpalteMit = false;
    e.spaltenBegrenzen = false;
    e.leereZuletzt = false;
    e.leereExtrem = true;
    const std::vector<int> spalten{1, 2, 3, 4, 5, 6};
    const std::vector<Sortiertyp> typen(6, Sortiertyp::Zahl);
    return reihenSortieren(t, spalten, typen, 1, t.zeilenAnzahl() - 1, e);
}

} // namespace remis

// Reading the day pages of the live-score site: which matches are looked for on which page
// (the day lists), how a match's line is found in a page's text and how that line becomes the
// match's status text, goals, postponement and closing. Every effect goes through a Spieltag
// operation, so the evaluation chain runs as for a score typed into a tile.
#pragma once

#include "common/zahlenmenge.h"
#include "matchday/spieltag.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace remis {

// Today and the seven days before: day page d shows the matches of d days ago.
inline constexpr int kTagesseiten = 8;
using Tageslisten = std::array<std::vector<int>, kTagesseiten>;

// The text of a page that must not be evaluated (the site's error page).
inline constexpr std::string_view kServiceFehler = "Fehler: Service nicht verfügbar";

// The lines of one loaded day page (numbered from 0), prepared once for the search: each line
// as characters, whether it is long enough, and its pairing part.
class Tagesseite {
public:
    Tagesseite() = default;
    explicit Tagesseite(std::vector<std::string> zeilen);

    const std::vector<std::string>& zeilen() const { return m_zeilen; }
    bool leer() const { return m_zeilen.empty(); }
    // Whether a line contains the text (the error page's text, say).
    bool enthaelt(std::string_view text) const;
    // The first line from `ab` on that qualifies for the search name: trimmed at least 10
    // characters, Namensabstand to the line at most 60, to its pairing part below 10. -1: none.
    // Lines 0..2 are never match lines: the page evaluation starts at 3.
    int ersteZeileFuer(std::u32string_view suchname, int ab) const;

private:
    struct Zeile {
        std::u32string zeichen;
        std::u32string paarung;
        bool langGenug = false;
    };
    std::vector<std::string> m_zeilen;
    std::vector<Zeile> m_vorbereitet;
};

// The pairing part of a line: the trimmed line from the position after its minute mark,
// "Halbzeit", "Verlegt", "Abgesagt" or kick-off time up to and without its last four
// characters (the blank and the score).
std::u32string Paarungsteil(std::u32string_view zeile);
std::string Paarungsteil(std::string_view zeile);

// What the live query keeps for a run: the day lists, the carrying flag and the matches whose
// goals the current query changed.
struct Livezustand {
    Tageslisten listen;
    // While set, matches missing from their page are looked for on the following day's page.
    bool uebertrag = true;
    Zahlenmenge geaendert;
};

// Sorts the open matches with a kick-off date 0..7 days before today (`jetzt`, the uncorrected
// clock) into the day lists; the matches of today are recoloured.
Tageslisten TageslistenBauen(Spieltag& tag, double jetzt);

// Evaluates loaded day page d for the matches of list d (carrying into list d − 1 while
// `uebertrag` is set). An empty page or the site's error page changes nothing.
void TagesseiteAuswerten(Spieltag& tag, Livezustand& zustand, int d, const Tagesseite& seite);

// Applies a found line to match m: status text, goals (one setzeTore when a side differs; m is
// then added to `geaendert`) and, for a final line, the closing.
void SpielzeileUebernehmen(Spieltag& tag, int m, std::string_view zeile, Zahlenmenge& geaendert);

} // namespace remis

// Evaluation of one result grid against the match day: hits and prize class of every row
// (TrefferAuswertung), the best class a row can still reach while matches are open
// (ChancenAuswertung), the hit summary, the chance counts and the draw-exclusion counts.
// This is the hot path of every score change: rows are 64-bit masks, hits are popcounts.
#pragma once

#include "common/zahlenmenge.h"
#include "matchday/rangliste.h"
#include "tickets/tippdaten.h"

#include <array>
#include <cstdint>
#include <vector>

namespace remis {

class Spieltag;

// What the evaluation reads from the match day.
struct Auswertungslage {
    std::uint64_t gewinnzahlen = 0; // bit n = match n
    int zusatzzahl = 0;             // 0 = none
    std::uint64_t zu = 0;           // closed matches
    RangWerte rangWert{};
    bool direkteingabe = false;
    bool ergebnisanzeige = false; // all 45 closed or direct entry
};
Auswertungslage lageVon(const Spieltag& tag);

// Gewinnklasse 1..6 of a row; 0 = no prize.
// Row label: "6", "5 + ZZ", "5", "4", "3 + ZZ", "3"; "0" without prize.
const char* klassenText(int klasse);
// Sort key: "1".."6", "7" without prize.
char klassenschluessel(int klasse);
// Captions of the hit summary (classes 1..8) and of the chance table (classes 1..6).
extern const std::array<const char*, 8> kTrefferUeberschriften;
extern const std::array<const char*, 6> kChancenUeberschriften;

struct Remiszahlen {
    int offen = 0; // shown as "offen": the number of exclusions (TNonRemis.anz)
    int pos = 0;   // exclusions that are not winning or additional numbers
    int neg = 0;   // exclusions that are winning or additional numbers
    int ziel = 0;  // closed exclusions outside the winning numbers: the bet came true
    bool operator==(const Remiszahlen&) const = default;
};

struct Rasterergebnis {
    std::vector<std::uint8_t> klasse; // per row in loading order: 1..6, 0 = none
    std::array<int, 8> treffer{};     // hit summary: rows in Gewinnklasse 1..8
    std::array<int, 6> chancen{};     // rows whose chance is in class 1..6
    Remiszahlen remis;
    int nonRemisOffen = 0;        // TNonRemis.offen: exclusions still open
    bool ergebnisanzeige = false; // "Ergebnis" (chance table hidden) or "Chance"
    bool operator==(const Rasterergebnis&) const = default;
};

// How the chance analysis runs; every way gives the same classes and counts. `Tabelle` looks
// every row up in a table of the match day, packing the row's bits with the processor's
// bit-extract instruction where it is fast and by byte tables otherwise;
// `TabelleOhneBitauszug` always by byte tables. The table holds match days whose undecided
// draws fit it (every match day from scores does); otherwise both fall back to `Schleife`, which
// walks each row's closed draws. `Automatisch` is `Tabelle`. Tests and benchmarks pick a way to
// compare them.
enum class Chancenweg { Automatisch, Tabelle, TabelleOhneBitauszug, Schleife };
// Whether the table holds this match day.
bool ChancenTabelleMoeglich(const Auswertungslage& lage);

// Hits, classes, summary and exclusion counts of every row, then (unless the winning
// numbers were entered directly) the chance analysis.
void TrefferAuswertung(const Tippdaten& daten, const Auswertungslage& lage, Rasterergebnis& ergebnis,
                       Chancenweg weg = Chancenweg::Automatisch);
// The chance analysis alone: overwrites the class of every row with open matches and
// counts the chances. Expects the classes of TrefferAuswertung in `ergebnis`.
void ChancenAuswertung(const Tippdaten& daten, const Auswertungslage& lage, Rasterergebnis& ergebnis,
                       Chancenweg weg = Chancenweg::Automatisch);

} // namespace remis

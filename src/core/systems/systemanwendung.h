// System application: turns the player's pool (chosen and bank numbers) into ticket rows with
// a catalogue system, counts how often every number occurs (Verteilung) and, for a full
// system, leaves the rows in KopfReihen. Also the rows of a system as sets of positions into
// the chosen numbers, shared with the coverage test.
#pragma once

#include "common/meldung.h"
#include "common/zahlenmenge.h"
#include "systems/katalog.h"
#include "systems/kopfreihen.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace remis {

// The pool of the system selection, shared with the number-pool kit. The two sets are
// disjoint: bank numbers are not among the chosen numbers.
struct Zahlenpool {
    Zahlenmenge WahlMenge;
    Zahlenmenge BankMenge;

    int WahlAnzahl() const { return WahlMenge.groesse(); }
    int BankAnzahl() const { return BankMenge.groesse(); }
};

// Occurrences per match number; index = number 1..45, index 0 unused.
using Verteilung = std::array<std::int32_t, kSpiele + 1>;

struct SystemAnwendung {
    std::int32_t TR = 0;             // rows of the system
    std::vector<Zahlenmenge> reihen; // with Reihen = true: the rows in grid order (sorted)
    Verteilung verteilung{};         // counted over all rows
    std::string tippreihenText;      // "7 Tippreihen", the caption under the grid
};

// The rows of catalogue position `position` as sets of positions 1..WZ into the ascending
// chosen numbers, in stored order (full systems: all RG-subsets in lexicographic order).
// keineReihentabelleMeldung when the position is outside the catalogue or its row table is
// missing or does not match TR, RG and WZ.
Ergebnis<std::vector<Zahlenmenge>> systemPositionsReihen(const Systemkatalog& katalog, int position);
// "Für dieses System ist keine Reihentabelle vorhanden." (information, closing line).
Meldung keineReihentabelleMeldung();
// "Bitte wählen Sie rechts zunächst ein System aus." (information): no system is selected.
Meldung keinSystemGewaehlt();

// The system selection's "apply": the catalogue system's rows over the ascending chosen
// numbers, the bank numbers added to every row (see docs/systems.md). `SystemNr` -1 (or any position outside
// the catalogue) means no system is selected. Reihen = false builds the rows only for the Verteilung (and
// KopfReihen); the result then carries no rows, so the caller keeps its grid. A refusal (an information
// message: no system chosen, the pool does not fit it) changes nothing, KopfReihen included. Only a full
// system writes KopfReihen, in generation order, bank numbers included.
Ergebnis<SystemAnwendung> SystemAnwenden(const Systemkatalog& katalog, int SystemNr, const Zahlenpool& pool,
                                         KopfReihen& kopfReihen, bool Reihen);

// Sorts rows the way the row grid sorts them: ascending by their numbers read left to right
// (rows of equal size).
void reihenGitterSortieren(std::vector<Zahlenmenge>& reihen);

// Look of a count label of the distribution plate.
enum class VerteilungsStil {
    Hervorgehoben, // the number is in every row (count > 1 and count = TR), as a bank number is
    Normal,        // in some rows
    Fehlt,         // in no row: empty caption
};
VerteilungsStil werteStil(std::int32_t anzahl, std::int32_t TR);

} // namespace remis

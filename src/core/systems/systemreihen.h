// Row tables of the 421 built-in systems (Systemreihen): TR x RG bytes per system, row after
// row, each entry a 1-based position into the ascending chosen numbers. Compiled-in constant
// data (data/systemreihen.bin), addressed in place; the exhaustive check of a table's guarantee.
#pragma once

#include "common/meldung.h"
#include "systems/katalog.h"

#include <cstdint>
#include <span>
#include <string>

namespace remis {

// The whole table of a built-in position (0..420), RG bytes per row. Empty for positions
// outside 0..420 (full systems have no table).
std::span<const std::uint8_t> Systemreihen(int position);

// Number of rows of the shipped table of a built-in position (0 outside 0..420).
int systemreihenAnzahl(int position);

// Row lookup: position into the chosen numbers of row r (1..TR), place p (1..RG).
std::uint8_t systemreihenWert(int position, int reihe, int platz);

// A built-in position whose shipped table has another row count than the stated one.
struct SystemreihenAbweichung {
    int position;
    int angegeben; // rows stated for the system
    int geliefert; // rows of the shipped (verified) table
};
std::span<const SystemreihenAbweichung> systemreihenAbweichungen();

// Checks a row table against its system: TR rows of RG distinct positions within 1..WZ, no row
// twice, and for GA > 0 every GA-element subset of 1..WZ inside some row (each subset of each
// row is marked by its combinatorial rank, then all C(WZ, GA) marks are checked).
// Returns no message for a sound table, otherwise the German description of the first fault.
Meldung systemtabellePruefen(const TSysteme& system, std::span<const std::uint8_t> reihen);

} // namespace remis

// Row tables of the 421 built-in systems (Systemreihen): TR x RG bytes per system, row after
// row, each entry a 1-based position into the ascending chosen numbers. Compiled-in constant
// data, addressed in place.
#pragma once

#include <cstdint>
#include <span>

namespace remis {

// The whole table of a built-in position (0..420), RG bytes per row. Empty for positions
// outside 0..420 (full systems have no table).
std::span<const std::uint8_t> Systemreihen(int position);

// Row lookup: position into the chosen numbers of row r (1..TR), place p (1..RG).
std::uint8_t SystemreihenWert(int position, int reihe, int platz);

} // namespace remis

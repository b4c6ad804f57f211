// The ranking of a match day: rank values (`RangWert`) and the ranked list (`Rangliste`)
// whose first six entries are the winning numbers and whose seventh is the additional number.
#pragma once

#include "matchday/spielplan.h"

#include <array>
#include <cstdint>
#include <vector>

namespace remis {

using RangWerte = std::array<std::int16_t, kSpiele + 1>; // index 1..45

// s * 100 + 46 - n for a draw s:s, -1 for any other score.
std::int16_t RangWert(int n, Torstand t);
RangWerte rangWerteAus(const Spielplan& plan);

// Draws first (highest score first, lower match number first within a score), then the
// non-draws with goal difference 1, 2, 3 (highest goal sum first). Stops at seven entries;
// shorter when fewer than seven matches qualify.
std::vector<int> Rangliste(const Spielplan& plan);

} // namespace remis

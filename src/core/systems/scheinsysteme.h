// The 14 systems of the official system slip (ScheinSystemTabelle) and the expansion of a
// slip field into rows. Slip systems 1..7 are full systems over six numbers; 8..14 take
// their rows from the printed tables of their catalogue positions.
#pragma once

#include "common/zahlenmenge.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace remis {

struct TScheinSystem {
    std::uint8_t wahlzahlen = 0; // numbers to be crossed
    const char* name = "";       // printed name, at most 9 characters
    std::int32_t reihen = 0;
    std::int32_t katalogPosition = 0;
};

inline constexpr int kScheinSysteme = 14;

// Slip system 1..14; throws std::out_of_range otherwise.
const TScheinSystem& scheinSystem(int nummer);

// Printed row table (six positions per row) of a reduced slip system's catalogue position
// (347, 349, 350, 351, 353, 354, 356); empty for any other position.
std::span<const std::uint8_t> ScheinSystemTabelle(int katalogPosition);

// Rows of a slip field: slip system `nummer` applied to the crossed numbers. An empty
// result when the number of crossed numbers does not match the system.
std::vector<Zahlenmenge> scheinSystemReihen(int nummer, Zahlenmenge gekreuzt);

} // namespace remis

// The working data of one result grid (one normal ticket or one system-ticket field):
// its rows as sets and in column order, how often each match occurs, and the draw
// exclusions (matches in no row).
#pragma once

#include "common/zahlenmenge.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace remis {

using Reihenzahlen = std::array<std::uint8_t, 6>;

struct TTipps {
    std::vector<Zahlenmenge> Reihe; // numbers 1..45 only; other bytes are empty cells
    std::vector<Reihenzahlen> ar;   // the six bytes in column order, as read
};

struct TNonRemis {
    int anz = 0;   // matches in no row
    int offen = 0; // of these, still open (set by the evaluation)
    Zahlenmenge m; // the matches in no row
};

// Per-match row counts. 32 bits: a grid may hold far more than 65,535 rows.
using OftZaehler = std::array<std::uint32_t, kSpiele + 1>;

struct Tippdaten {
    TTipps Tipps;
    OftZaehler Oft{};
    TNonRemis NonRemis;
};

Tippdaten tippdatenAus(const std::vector<Reihenzahlen>& reihen);
// The same, taking over the rows (no second copy of a large ticket while it loads). `weiter`, when
// given, is told the rows done every 65,536 rows; when it returns false the data stay incomplete
// and are to be dropped.
Tippdaten tippdatenAus(std::vector<Reihenzahlen>&& reihen,
                       const std::function<bool(std::size_t fertig)>& weiter = {});

// 0 for a byte outside 1..45 (an empty cell).
inline int Zelle(std::uint8_t z) {
    return istSpielnummer(z) ? z : 0;
}

} // namespace remis

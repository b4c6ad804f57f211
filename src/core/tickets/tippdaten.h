// The working data of one result grid (one normal ticket or one system-ticket field):
// its rows as sets and in column order, how often each match occurs, and the draw
// exclusions (matches in no row).
#pragma once

#include "common/zahlenmenge.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace remis {

using Reihenzahlen = std::array<std::uint8_t, 6>;

// The rows of a grid. Each row is its set (the evaluation works on these) and its six bytes in
// column order, as read (what the grid shows). The bytes are kept compactly: a row of six
// distinct numbers 1..45 is its set plus the order of its columns, one of 720 (`folge`, 0 =
// ascending, as the program writes rows); any other row (an empty cell, a number twice) keeps
// its six bytes in `sonder`. A row costs 10 bytes instead of 14.
struct TTipps {
    std::vector<Zahlenmenge> Reihe; // numbers 1..45 only; other bytes are empty cells
    std::vector<std::uint16_t> folge;
    std::vector<std::pair<std::uint32_t, Reihenzahlen>> sonder; // (row, bytes), by row

    static constexpr std::uint16_t kSonder = 0xFFFF;
    std::size_t size() const { return Reihe.size(); }
    // The six bytes of row i in column order, as read.
    Reihenzahlen zahlen(std::size_t i) const;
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

// Builds the working data row by row, so a large ticket is never held twice while it loads.
class TippdatenBau {
public:
    explicit TippdatenBau(std::size_t erwartet = 0);
    void hinzu(const Reihenzahlen& reihe);
    std::size_t zeilen() const { return m_daten.Tipps.Reihe.size(); }
    Tippdaten fertig() &&;

private:
    Tippdaten m_daten;
};

Tippdaten tippdatenAus(const std::vector<Reihenzahlen>& reihen);

// 0 for a byte outside 1..45 (an empty cell).
inline int Zelle(std::uint8_t z) {
    return istSpielnummer(z) ? z : 0;
}

} // namespace remis

#include "systems/systemreihen.h"

#include "systems/katalog.h"
#include "systems/scheinsysteme.h"

namespace remis {

namespace {

// The tables of the positions whose rows are printed in full.
constexpr std::uint8_t kPos0[] = {1, 2, 3, 1, 2, 4, 1, 3, 4};
constexpr std::uint8_t kPos1[] = {1, 2, 3, 1, 4, 5, 2, 3, 4, 2, 3, 5};
constexpr std::uint8_t kPos220[] = {1, 2, 3, 4, 1, 2, 3, 5, 1, 2, 4, 5};
constexpr std::uint8_t kPos252[] = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 7, 1, 2, 3, 4, 6, 7};

} // namespace

std::span<const std::uint8_t> Systemreihen(int position) {
    switch (position) {
    case 0: return kPos0;
    case 1: return kPos1;
    case 220: return kPos220;
    case 252: return kPos252;
    default: return ScheinSystemTabelle(position);
    }
}

std::uint8_t SystemreihenWert(int position, int reihe, int platz) {
    const int rg = eingebauteSystemParameter().at(static_cast<std::size_t>(position)).RG;
    return Systemreihen(position)[static_cast<std::size_t>(rg * (reihe - 1) + (platz - 1))];
}

} // namespace remis

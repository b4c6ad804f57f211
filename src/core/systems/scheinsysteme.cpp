/*
 * Holds the 14 slip systems and expands a slip field into rows. Systems 1..7 list every
 * six-element subset of the crossed numbers. Systems 8..14 read a printed table of their catalogue
 * position and map each of its six 1-based positions onto the crossed numbers.
 */
#include "systems/scheinsysteme.h"

#include <array>
#include <stdexcept>

namespace remis {

namespace {

#include "systems/scheinsysteme_daten.inc"

// Slip number = index + 1. Each entry holds the numbers to cross, the printed name, the rows and
// the catalogue position; entries 1..7 have C(n, 6) rows, for example 13 numbers give 1716.
const std::array<TScheinSystem, kScheinSysteme> kTabelle = {{
    {7, "007", 7, 498},
    {8, "008", 28, 499},
    {9, "009", 84, 500},
    {10, "010", 210, 501},
    {11, "011", 462, 502},
    {12, "012", 924, 503},
    {13, "013", 1716, 504},
    {9, "9/12", 12, 347},
    {12, "12/22", 22, 349},
    {10, "10/30", 30, 356},
    {11, "11/66", 66, 354},
    {22, "22/77", 77, 351},
    {26, "26/130", 130, 350},
    {12, "12/132", 132, 353},
}};

// All six-element subsets of the given numbers in lexicographic order.
void sechserAus(const std::vector<int>& z, std::vector<Zahlenmenge>& out) {
    // Six nested index loops keep i[0] < ... < i[5]; fewer than six numbers give no rows.
    const int n = static_cast<int>(z.size());
    int i[6];
    for (i[0] = 0; i[0] < n; ++i[0])
        for (i[1] = i[0] + 1; i[1] < n; ++i[1])
            for (i[2] = i[1] + 1; i[2] < n; ++i[2])
                for (i[3] = i[2] + 1; i[3] < n; ++i[3])
                    for (i[4] = i[3] + 1; i[4] < n; ++i[4])
                        for (i[5] = i[4] + 1; i[5] < n; ++i[5])
                            out.push_back(Zahlenmenge{z[i[0]], z[i[1]], z[i[2]], z[i[3]], z[i[4]], z[i[5]]});
}

} // namespace

const TScheinSystem& scheinSystem(int nummer) {
    // Slip numbers are 1-based, 1..14.
    if (nummer < 1 || nummer > kScheinSysteme) throw std::out_of_range("Spielscheinsystem");
    return kTabelle[static_cast<std::size_t>(nummer - 1)];
}

// Only the seven reduced slip systems have tables. Positions 498..504 fall to the default case,
// and scheinSystemReihen enumerates those systems instead of asking for a table.
std::span<const std::uint8_t> ScheinSystemTabelle(int katalogPosition) {
    switch (katalogPosition) {
    case 347:
        return kReihen347;
    case 349:
        return kReihen349;
    case 350:
        return kReihen350;
    case 351:
        return kReihen351;
    case 353:
        return kReihen353;
    case 354:
        return kReihen354;
    case 356:
        return kReihen356;
    default:
        return {};
    }
}

std::vector<Zahlenmenge> scheinSystemReihen(int nummer, Zahlenmenge gekreuzt) {
    const TScheinSystem& sys = scheinSystem(nummer);
    std::vector<Zahlenmenge> reihen;
    // The crossed count must equal the system's, for example 9 for "9/12".
    if (gekreuzt.groesse() != sys.wahlzahlen) return reihen;
    const std::vector<int> zahlen = gekreuzt.zahlen();
    reihen.reserve(static_cast<std::size_t>(sys.reihen));
    // Slip numbers 1..7 are the full systems.
    if (nummer <= 7) {
        sechserAus(zahlen, reihen);
        return reihen;
    }
    const auto tabelle = ScheinSystemTabelle(sys.katalogPosition);
    // Only whole six-entry rows are read. A table entry p picks zahlen[p-1].
    for (std::size_t r = 0; r + 6 <= tabelle.size(); r += 6) {
        Zahlenmenge m;
        for (std::size_t p = 0; p < 6; ++p) m.einfuegen(zahlen[tabelle[r + p] - 1u]);
        reihen.push_back(m);
    }
    return reihen;
}

} // namespace remis

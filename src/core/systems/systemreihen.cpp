/*
 * Reads the row tables of the built-in systems in place from a byte block linked into the program,
 * and checks any row table against its system's parameters. Each lookup goes through eintrag,
 * which validates the block header and the position's index entry against the catalogue's RG, WZ
 * and GA before handing out an offset and a row count. Systemreihen, systemreihenAnzahl and
 * systemreihenWert build on that entry, so a block that does not fit yields an empty table.
 * systemtabellePruefen works on any span: it checks shape, range and repeats with bit masks, then
 * the GA guarantee by marking colex ranks.
 */
#include "systems/systemreihen.h"

#include <algorithm>
#include <array>
#include <vector>

// Start and end of data/systemreihen.bin, assembled in by systemreihen_daten.S.
extern "C" const std::uint8_t remis_systemreihen_daten[];
extern "C" const std::uint8_t remis_systemreihen_ende[];

namespace remis {

namespace {

// File layout (little-endian): "RFSR", u32 version 1, u32 count of positions; per position
// 12 bytes: u8 RG, u8 WZ, u8 GA, u8 0, u32 rows, u32 offset of the rows from the file start;
// then the rows, RG bytes each.
constexpr std::size_t kKopf = 12;
constexpr std::size_t kEintrag = 12;

// Filled from the included list and handed out unchanged by systemreihenAbweichungen.
constexpr SystemreihenAbweichung kAbweichungen[] = {
#include "systems/systemreihen_abweichungen.inc"
};

std::span<const std::uint8_t> datei() {
    // The block's size is the distance between the two linked symbols.
    return {remis_systemreihen_daten,
            static_cast<std::size_t>(remis_systemreihen_ende - remis_systemreihen_daten)};
}

// Assembles four bytes at `at` least significant first; the caller keeps at + 4 within d.
std::uint32_t u32(std::span<const std::uint8_t> d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
           static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// The all-zero default stands for "not usable": zero rows give an empty span at offset 0.
struct Eintrag {
    int rg = 0;
    std::uint32_t reihen = 0;
    std::uint32_t offset = 0;
};

// The index entry of a position; rows 0 when the position or the data is not usable.
Eintrag eintrag(int position) {
    const auto d = datei();
    // A position outside the built-in range, or a block shorter than its header, gives the zero
    // entry.
    if (position < 0 || position >= kEingebauteSysteme || d.size() < kKopf) return {};
    // The header must carry the tag, version 1 and exactly one index entry per built-in position.
    if (d[0] != 'R' || d[1] != 'F' || d[2] != 'S' || d[3] != 'R' || u32(d, 4) != 1 ||
        u32(d, 8) != static_cast<std::uint32_t>(kEingebauteSysteme))
        return {};
    const std::size_t at = kKopf + kEintrag * static_cast<std::size_t>(position);
    if (at + kEintrag > d.size()) return {};
    // the stored shape must be the catalogue's
    const TSysteme& s = eingebauteSystemParameter()[static_cast<std::size_t>(position)];
    // The stored RG, WZ and GA must equal the catalogue's; otherwise the table is treated as
    // absent.
    if (d[at] != s.RG || d[at + 1] != s.WZ || d[at + 2] != s.GA) return {};
    Eintrag e{d[at], u32(d, at + 4), u32(d, at + 8)};
    // Computed in 64 bits so that offset plus rows times RG cannot wrap around and pass the bound
    // check.
    const std::uint64_t ende =
        e.offset + static_cast<std::uint64_t>(e.reihen) * static_cast<std::uint64_t>(e.rg);
    if (ende > d.size()) return {};
    return e;
}

// Formats {2, 4} for the fault message.
std::string mengeText(const std::vector<int>& m) {
    std::string s = "{";
    for (std::size_t i = 0; i < m.size(); ++i) s += (i ? ", " : "") + std::to_string(m[i]);
    return s + "}";
}

} // namespace

std::span<const std::uint8_t> Systemreihen(int position) {
    const Eintrag e = eintrag(position);
    // For the zero entry this is subspan(0, 0), an empty table.
    return datei().subspan(e.offset, static_cast<std::size_t>(e.reihen) * static_cast<std::size_t>(e.rg));
}

int systemreihenAnzahl(int position) {
    return static_cast<int>(eintrag(position).reihen);
}

std::uint8_t systemreihenWert(int position, int reihe, int platz) {
    // The table is row-major with RG bytes per row: with RG 6, row 2 place 3 reads byte 6 * 1 + 2
    // = 8.
    const int rg = eingebauteSystemParameter().at(static_cast<std::size_t>(position)).RG;
    return Systemreihen(position)[static_cast<std::size_t>(rg * (reihe - 1) + (platz - 1))];
}

std::span<const SystemreihenAbweichung> systemreihenAbweichungen() {
    return kAbweichungen;
}

Meldung systemtabellePruefen(const TSysteme& s, std::span<const std::uint8_t> reihen) {
    const int rg = s.RG, wz = s.WZ, ga = s.GA;
    // WZ is capped at 63 because each row becomes a mask over bits 1..WZ of a 64-bit word.
    if (rg < 1 || rg > 6 || wz < rg || wz > 63 || ga > rg)
        return Meldung::fehler("Ungültige Systemparameter.");
    const std::size_t soll = static_cast<std::size_t>(s.TR) * static_cast<std::size_t>(rg);
    if (s.TR < 1 || reihen.size() != soll)
        return Meldung::fehler("Die Tabelle hat " + std::to_string(reihen.size()) + " Einträge statt " +
                               std::to_string(soll) + " (" + std::to_string(s.TR) + " Reihen zu " +
                               std::to_string(rg) + ").");

    // Rows as bit masks: range, repeated positions, repeated rows.
    std::vector<std::pair<std::uint64_t, int>> masken;
    for (int r = 0; r < s.TR; ++r) {
        std::uint64_t m = 0;
        for (int p = 0; p < rg; ++p) {
            const int x = reihen[static_cast<std::size_t>(r * rg + p)];
            if (x < 1 || x > wz)
                return Meldung::fehler("Reihe " + std::to_string(r + 1) + " enthält die Position " +
                                       std::to_string(x) + " außerhalb von 1.." + std::to_string(wz) + ".");
            // A bit already set means the position occurs twice in this row.
            if (m >> x & 1)
                return Meldung::fehler("Reihe " + std::to_string(r + 1) + " enthält die Position " +
                                       std::to_string(x) + " doppelt.");
            m |= std::uint64_t{1} << x;
        }
        masken.emplace_back(m, r + 1);
    }
    // Sorting by mask brings equal rows together; the message names the later row as repeating the
    // earlier one.
    std::sort(masken.begin(), masken.end());
    for (std::size_t i = 1; i < masken.size(); ++i)
        if (masken[i].first == masken[i - 1].first)
            return Meldung::fehler("Reihe " +
                                   std::to_string(std::max(masken[i].second, masken[i - 1].second)) +
                                   " wiederholt Reihe " +
                                   std::to_string(std::min(masken[i].second, masken[i - 1].second)) + ".");
    // GA 0 promises nothing, so a table that passed the shape checks is sound.
    if (ga == 0) return {};

    // Guarantee: mark every GA-subset of every row by its colex rank sum C(a_i, i) over the
    // ascending 0-based elements a_1 < .. < a_GA, then look for an unmarked rank.
    std::array<std::array<std::uint64_t, 7>, 64> c{};
    // Pascal's triangle: c[n][k] = C(n, k), with C(0, k) = 0 for k > 0.
    for (int n = 0; n < 64; ++n)
        for (int k = 0; k <= 6; ++k) c[n][k] = k == 0 ? 1 : (n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k]);
    // One flag per GA-subset of the 0-based positions 0..WZ-1; colex ranks run 0..C(WZ, GA)-1.
    std::vector<std::uint8_t> markiert(c[wz][ga], 0);
    std::array<int, 6> zeile{}, idx{};
    for (int r = 0; r < s.TR; ++r) {
        // Rank computation needs the row's elements 0-based and ascending.
        for (int p = 0; p < rg; ++p) zeile[p] = reihen[static_cast<std::size_t>(r * rg + p)] - 1;
        std::sort(zeile.begin(), zeile.begin() + rg);
        // idx walks all GA-element index choices of the row's RG places in lexicographic order,
        // e.g. RG 3, GA 2: (0,1), (0,2), (1,2).
        for (int i = 0; i < ga; ++i) idx[i] = i;
        while (true) {
            std::uint64_t rang = 0;
            // Example: the 0-based subset {1, 3} has rank C(1, 1) + C(3, 2) = 1 + 3 = 4.
            for (int i = 0; i < ga; ++i) rang += c[zeile[idx[i]]][i + 1];
            markiert[rang] = 1;
            int i = ga - 1;
            while (i >= 0 && idx[i] == rg - ga + i) --i;
            if (i < 0) break;
            ++idx[i];
            for (int j = i + 1; j < ga; ++j) idx[j] = idx[j - 1] + 1;
        }
    }
    // The first unmarked rank is a GA-subset that lies in no row.
    const auto luecke = std::find(markiert.begin(), markiert.end(), 0);
    if (luecke == markiert.end()) return {};
    // Unrank the first uncovered subset for the message.
    std::uint64_t rang = static_cast<std::uint64_t>(luecke - markiert.begin());
    std::vector<int> menge(static_cast<std::size_t>(ga));
    // For each i from GA down, the largest x with C(x, i) <= rang gives element i; e.g. rang 4, GA
    // 2: x = 3 leaves 4 - 3 = 1, then x = 1, so 1-based {2, 4}.
    for (int i = ga; i >= 1; --i) {
        int x = i - 1;
        while (c[x + 1][i] <= rang) ++x;
        menge[static_cast<std::size_t>(i - 1)] = x + 1;
        rang -= c[x][i];
    }
    return Meldung::fehler("Die " + std::to_string(ga) + "er-Teilmenge " + mengeText(menge) +
                           " liegt in keiner Reihe.");
}

} // namespace remis

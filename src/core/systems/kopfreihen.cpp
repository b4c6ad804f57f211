/*
 * Enumerates all k-element subsets of 1..n as bit masks, keeping an index array and the mask in
 * step. Kombinationsliste only stores that list in a KopfReihen and replaces whatever it held.
 */
#include "systems/kopfreihen.h"

#include "common/binomial.h"

#include <array>

namespace remis {

std::vector<Zahlenmenge> alleKombinationen(int n, int k) {
    std::vector<Zahlenmenge> liste;
    // The limit n ≤ 63 keeps every bit position 1..n inside the 64-bit mask.
    if (k < 0 || k > n || n > 63) return liste;
    liste.reserve(static_cast<std::size_t>(binomialKlein(n, k)));
    // i[0] < i[1] < ... < i[k-1] over 1..n; the last index runs fastest.
    std::array<int, 64> i{};
    // The mask mirrors the indices and starts as {1..k}. For k 0 it stays empty, one empty set is
    // listed, and the search below ends at once.
    std::uint64_t maske = 0;
    for (int j = 0; j < k; ++j) {
        i[static_cast<std::size_t>(j)] = j + 1;
        maske |= std::uint64_t{1} << (j + 1);
    }
    for (;;) {
        liste.push_back(Zahlenmenge::ausMaske(maske));
        // Rightmost index that can still move up.
        int j = k - 1;
        while (j >= 0 && i[static_cast<std::size_t>(j)] == n - (k - 1 - j)) --j;
        if (j < 0) break;
        // The old bits of the indices from j onward are cleared before they move, then the new
        // positions are set.
        for (int m = j; m < k; ++m) maske &= ~(std::uint64_t{1} << i[static_cast<std::size_t>(m)]);
        ++i[static_cast<std::size_t>(j)];
        for (int m = j + 1; m < k; ++m)
            i[static_cast<std::size_t>(m)] = i[static_cast<std::size_t>(m - 1)] + 1;
        for (int m = j; m < k; ++m) maske |= std::uint64_t{1} << i[static_cast<std::size_t>(m)];
    }
    return liste;
}

void Kombinationsliste(KopfReihen& ziel, int n, int k) {
    ziel.ersetzen(alleKombinationen(n, k));
}

} // namespace remis

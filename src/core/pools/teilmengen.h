// Index helpers of the congruence reductions: the (s)-subsets of a row's set over 0..47, each
// named by its rank in the combinatorial number system, so rows sharing more than k numbers are
// exactly rows with a common (k+1)-subset and can be found through an array instead of by pairs.
#pragma once

#include "common/zahlenmenge.h"

#include <array>
#include <cstdint>

namespace remis::teilmengen {

inline constexpr int kElemente = 48;

// C(n, k) for n 0..48, k 0..6.
struct Binomtafel {
    std::array<std::array<std::uint32_t, 7>, kElemente + 1> c{};
    constexpr Binomtafel() {
        for (int n = 0; n <= kElemente; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 6; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
inline constexpr Binomtafel kBinom{};

// Number of ranks for subsets of size s.
constexpr std::uint32_t anzahl(int s) {
    return kBinom.c[kElemente][s];
}

// Calls f(rank) for every s-subset of the set (members 0..47, at most 6 of them).
template <typename F> inline void fuerTeilmengen(Zahlenmenge menge, int s, F&& f) {
    std::array<int, 6> e{};
    int m = 0;
    for (int z : menge) {
        if (m == 6 || z >= kElemente) return; // not a row of the filter
        e[static_cast<std::size_t>(m++)] = z;
    }
    if (m < s) return;
    // Walk the index combinations i0 < i1 < ... < i(s-1) of 0..m-1.
    std::array<int, 6> idx{};
    for (int t = 0; t < s; ++t) idx[static_cast<std::size_t>(t)] = t;
    for (;;) {
        std::uint32_t rang = 0;
        for (int t = 0; t < s; ++t)
            rang += kBinom.c[static_cast<std::size_t>(e[static_cast<std::size_t>(
                idx[static_cast<std::size_t>(t)])])][static_cast<std::size_t>(t + 1)];
        f(rang);
        int t = s - 1;
        while (t >= 0 && idx[static_cast<std::size_t>(t)] == m - s + t) --t;
        if (t < 0) return;
        ++idx[static_cast<std::size_t>(t)];
        for (int u = t + 1; u < s; ++u)
            idx[static_cast<std::size_t>(u)] = idx[static_cast<std::size_t>(u - 1)] + 1;
    }
}

} // namespace remis::teilmengen

/*
 * Computes C(n, k) exactly as a 64-bit value, or std::nullopt when it does not fit. `binomial`
 * uses the smaller of k and n - k and cancels each denominator factor against a numerator factor.
 * It then multiplies what is left in 128 bits and divides once. When either 128-bit product would
 * overflow, it falls back to the step-by-step `exakt`. `binomialKlein` unwraps the result for
 * callers that know it fits.
 */
#include "common/binomial.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <vector>

namespace remis {

namespace {

using u128 = unsigned __int128;
constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// Exact multiplicative form: C(n, i+1) = C(n, i) * (n - i) / (i + 1) is integral at every
// step and the intermediate stays below 2^64 * n, so 128 bits hold it.
std::optional<std::uint64_t> exakt(int n, int k) {
    u128 r = 1;
    for (int i = 0; i < k; ++i) {
        r = r * static_cast<u128>(n - i) / static_cast<u128>(i + 1);
        // Since kk never exceeds n / 2, C(n, i) grows with i, so a value above 64 bits at one step
        // means the final result is too large as well.
        if (r > kMax) return std::nullopt;
    }
    return static_cast<std::uint64_t>(r);
}

} // namespace

std::optional<std::uint64_t> binomial(int n, int k) {
    // Invalid arguments give the value 0, not std::nullopt, so only overflow yields an empty
    // result.
    if (n < 0 || k < 0 || k > n) return 0;
    const int kk = std::min(k, n - k);
    if (kk == 0) return 1;

    std::vector<std::uint64_t> zaehler;
    for (int f = n; f > n - kk; --f) zaehler.push_back(static_cast<std::uint64_t>(f));
    std::vector<std::uint64_t> nenner;
    // Example C(10, 3): the numerators are {10, 9, 8}. d = 3 divides 9, giving 3, and d = 2 picks
    // 8 (the smallest even numerator), giving 4. That leaves {10, 3, 4} with no denominator, so
    // the result is 120.
    for (int d = kk; d >= 2; --d) {
        std::uint64_t* kleinster = nullptr;
        for (auto& z : zaehler)
            if (z % static_cast<std::uint64_t>(d) == 0 && (kleinster == nullptr || z < *kleinster))
                kleinster = &z;
        if (kleinster != nullptr)
            *kleinster /= static_cast<std::uint64_t>(d);
        else
            nenner.push_back(static_cast<std::uint64_t>(d));
    }

    u128 oben = 1;
    for (auto z : zaehler) {
        // If the 128-bit product would overflow, the exact multiplicative loop is used instead.
        if (z != 0 && oben > std::numeric_limits<u128>::max() / z) return exakt(n, kk);
        oben *= z;
    }
    u128 unten = 1;
    for (auto d : nenner) {
        if (unten > std::numeric_limits<u128>::max() / d) return exakt(n, kk);
        unten *= d;
    }
    const u128 ergebnis = oben / unten;
    if (ergebnis > kMax) return std::nullopt;
    return static_cast<std::uint64_t>(ergebnis);
}

std::uint64_t binomialKlein(int n, int k) {
    auto r = binomial(n, k);
    // In a build without assertions, an overflowing result gives 0 instead of stopping.
    assert(r.has_value());
    return r.value_or(0);
}

} // namespace remis

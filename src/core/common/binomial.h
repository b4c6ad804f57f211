// The binomial coefficient C(n, k) shared by the systems, generators and the n-over-k tool.
#pragma once

#include <cstdint>
#include <optional>

namespace remis {

// C(n, k) as a 64-bit unsigned integer. Follows the program's long-standing way of
// computing it (cancel each denominator factor k', ..., 2 against the smallest numerator
// factor divisible by it, then multiply both sides and divide) but never returns a wrong
// number: a result that does not fit into 64 bits gives std::nullopt.
// k < 0 or k > n gives 0; C(n, 0) = C(n, n) = 1.
std::optional<std::uint64_t> binomial(int n, int k);

// The messages of the n-over-k tool (the window adds its "Ich breche erst einmal ab.").
inline constexpr const char* kBinomKeineNull =
    "Sie müssen für \"n\" und \"k\" eine Zahl größer Null eingeben.";
inline constexpr const char* kBinomNKleinerK = "Die Zahl für \"n\" muss größer als die für \"k\" sein.";
inline constexpr const char* kBinomZuGross =
    "Das Ergebnis ist größer als 18.446.744.073.709.551.615 und lässt sich hier nicht genau anzeigen.";

// For callers whose arguments are known to be small (n <= 60): the value, never overflowing.
std::uint64_t binomialKlein(int n, int k);

} // namespace remis

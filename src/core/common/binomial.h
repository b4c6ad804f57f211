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

// For callers whose arguments are known to be small (n <= 60): the value, never overflowing.
std::uint64_t binomialKlein(int n, int k);

} // namespace remis

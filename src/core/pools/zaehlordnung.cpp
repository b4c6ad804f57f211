/*
 * Sorts the numbers 1..45 by count with a stable sort, so equal counts keep ascending number
 * order; in Zuletzt mode a leading flag pushes count 0 behind every other count.
 */
#include "pools/zaehlordnung.h"

#include <algorithm>
#include <numeric>

namespace remis {

std::array<int, kSpiele> zaehlReihenfolge(const std::array<std::int64_t, kSpiele + 1>& anzahl,
                                          NullAnzahl nullen) {
    std::array<int, kSpiele> folge{};
    std::iota(folge.begin(), folge.end(), 1);
    const auto schluessel = [&](int n) {
        const std::int64_t a = anzahl[static_cast<std::size_t>(n)];
        // Count 0 last: it sorts behind every other count.
        const bool hinten = nullen == NullAnzahl::Zuletzt && a == 0;
        // The pair compares the flag first, e.g. (false, 3) < (true, 0).
        return std::pair{hinten, a};
    };
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) { return schluessel(a) < schluessel(b); });
    return folge;
}

} // namespace remis

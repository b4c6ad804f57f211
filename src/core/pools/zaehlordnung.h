// The order of the count panels of the statistics windows when sorted by count: ascending by
// count, equal counts by number. The tip-number view puts numbers with count 0 first (pure
// ascending order); the winning-number view puts them last.
#pragma once

#include "common/zahlenmenge.h"

#include <array>
#include <cstdint>

namespace remis {

enum class NullAnzahl { Zuerst, Zuletzt };

// anzahl[n] for n = 1..45 (index 0 unused); the result lists the numbers 1..45 slot by slot.
std::array<int, kSpiele> zaehlReihenfolge(const std::array<std::int64_t, kSpiele + 1>& anzahl,
                                          NullAnzahl nullen);

} // namespace remis

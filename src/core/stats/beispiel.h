// Sample histories for trying the statistics and for tests (no real history ships with the
// program): simulated match days, ranked as every match day is, one round a week from
// 6 January 2018. The same seed gives the same rounds on every machine.
#pragma once

#include "stats/historie.h"

#include <cstdint>

namespace remis {

// `runden` rounds. Goals per side are Poisson-distributed (means 1.5 at home, 1.2 away); a day
// with fewer than seven ranked matches is played again.
Gewinnreihen beispielHistorie(int runden, std::uint64_t saat);

} // namespace remis

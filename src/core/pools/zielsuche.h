// The target-size run of the filter (remove rows only until a requested number remains, in its
// own stage order, ending with congruence passes k = 5, 4, 3, 2 that remove the later row) and the
// pool statistics of the input table over the five number ranges.
#pragma once

#include "pools/filter.h"
#include "pools/reihentabelle.h"
#include "pools/zahlenbereiche.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace remis {

// Runs the stages on prepared rows; `entfernt` gets the total of removed rows. The congruence
// passes run whether or not the congruence switch is on. False when stopped.
bool zielErreichen(std::vector<FilterReihe>& reihen, const Kriterien& k, Zaehler& z, const Fortschritt& f,
                   std::int64_t& entfernt);

struct Poolstatistik {
    int poolgroesse = 0;             // "Zahlenpoolgröße:"
    std::array<int, 5> verteilung{}; // pool numbers per range
    std::array<std::string, 5> kopf; // range captions as column headers
};
// Nothing (no change) for an empty table; cells that are not whole numbers are left out.
std::optional<Poolstatistik> bereichsstatistik(const Reihentabelle& g1, const Zahlenbereiche& bereiche);

} // namespace remis

// The row search of a normal ticket: which rows contain all of up to six given numbers,
// in any order.
#pragma once

#include "common/meldung.h"
#include "common/zahlenmenge.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace remis {

struct Suchergebnis {
    std::vector<std::size_t> reihen; // indices of the matching rows, in list order
    std::string text;                // "1 Reihe", "n Reihen" or "Keine Reihe"
};

// The input with ";" and blanks turned into single commas, split into items; empty items
// (a trailing comma) are dropped.
std::vector<std::string> kombiTeile(std::string_view eingabe);

// "1 Reihe", "n Reihen", or "Keine Reihe" for none: the count of the rows listed.
std::string reihenText(std::size_t n);

// A German message when the input is not a combination of up to six match numbers.
Ergebnis<Suchergebnis> reihensuche(const std::vector<Zahlenmenge>& reihen, std::string_view eingabe);

} // namespace remis

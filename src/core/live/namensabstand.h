// How close a line of a live-score page is to a match's search name: the edit distance of two
// texts in characters (not UTF-8 bytes), as a percentage of the second text's length.
#pragma once

#include <cstddef>
#include <string_view>

namespace remis {

// Edit distance of a and b (insertion, deletion, substitution of one character cost 1; exact
// comparison) × 100 / length of b. Empty a: the length of b; empty b (a not empty): the length
// of a, neither scaled. Texts of any length are computed in full.
double Namensabstand(std::u32string_view a, std::u32string_view b);
// The same for UTF-8 texts.
double Namensabstand(std::string_view a, std::string_view b);

// The edit distance of a and b when it is at most `grenze`, else grenze + 1. Only the band of
// the distance table within `grenze` of its diagonal is computed.
std::size_t editierabstandBis(std::u32string_view a, std::u32string_view b, std::size_t grenze);

// Namensabstand(a, b) <= prozent and Namensabstand(a, b) < prozent, decided in whole numbers
// with the cut-off above (the same answers as comparing the percentage).
bool abstandHoechstens(std::u32string_view a, std::u32string_view b, std::size_t prozent);
bool abstandUnter(std::u32string_view a, std::u32string_view b, std::size_t prozent);

} // namespace remis

// Text helpers: Windows-1252 <-> UTF-8, trimming, German number formatting, rounding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace remis {

// Files carry Windows-1252; in memory every string is UTF-8.
std::string cp1252ZuUtf8(std::string_view cp1252);
// Characters without a Windows-1252 form become '?'.
std::string utf8ZuCp1252(std::string_view utf8);
// True when the bytes are well-formed UTF-8.
bool istUtf8(std::string_view bytes);
// Bytes of unknown origin (a downloaded page, a text file): UTF-8 when well-formed, else read
// as Windows-1252.
std::string alsUtf8(std::string_view bytes);
// The characters (code points) of a UTF-8 text and back; a malformed byte counts as its
// Windows-1252 character.
std::u32string utf8ZuZeichen(std::string_view utf8);
std::string zeichenZuUtf8(std::u32string_view zeichen);

// ASCII letters in lower case, every other byte unchanged (names of charsets, hosts, extensions).
std::string asciiKlein(std::string_view s);

// Removes leading and trailing characters with code up to 32 (blank and control characters).
std::string trimmen(std::string_view s);

// Thousands grouping with a dot, as the format "#," prints it: 8145060 -> "8.145.060".
std::string tausender(std::int64_t wert);
std::string tausenderU(std::uint64_t wert);

// Rounding half to even, as the program has always rounded its shares (2.5 -> 2, 3.5 -> 4).
std::int64_t rundenHalbGerade(double wert);

// German decimal text with a comma and the given number of places, e.g. (12.5, 1) -> "12,5".
std::string dezimal(double wert, int stellen);

// Splits at every separator; "a,,b" gives "a", "", "b" and "" gives one empty part.
std::vector<std::string> teilen(std::string_view s, char trenner);

// Number of Unicode characters in a UTF-8 string.
std::size_t utf8Laenge(std::string_view s);
// Cuts a UTF-8 string to at most n characters.
std::string utf8Kuerzen(std::string_view s, std::size_t n);

} // namespace remis

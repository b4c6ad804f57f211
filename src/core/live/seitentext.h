// The text lines of a live-score page, read by an HTML parser (libxml2), so that the window and
// the command line see the same lines. The rules (docs/live.md): the body's text only (no head,
// script, style), entities decoded, whitespace runs as one blank, block elements and <br> end a
// line while inline elements continue it with nothing inserted, lines trimmed, empty lines
// dropped. The encoding comes from the Content-Type header or the page's <meta>, else UTF-8;
// bytes that are not UTF-8 are read as Windows-1252.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace remis {

// Pages beyond this size are not read (a day page has some hundred kilobytes).
inline constexpr std::size_t kMaxSeitengroesse = std::size_t{16} << 20;

// `inhaltstyp`: the Content-Type header of the answer ("" when there is none, a file say).
std::vector<std::string> seitenZeilen(std::string_view html, std::string_view inhaltstyp = {});

// The lines of a text file as they stand (CR LF or LF; a trailing line break ends the last line),
// UTF-8, bytes that are not UTF-8 read as Windows-1252.
std::vector<std::string> textdateiZeilen(std::string_view bytes);

// The charset named in a Content-Type value ("text/html; charset=ISO-8859-1"), lower case,
// "" when there is none.
std::string zeichensatzAus(std::string_view inhaltstyp);

} // namespace remis

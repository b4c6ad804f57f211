// Limits of what a reader accepts from a file, checked while reading and before anything is
// allocated by a number taken from the file. Beyond them a file is refused with a message.
#pragma once

#include <cstddef>
#include <cstdint>

namespace remis {

// Rows of a row table read from any file (text, CSV, tickets, workbooks): ten million rows
// (60 MB in the table) is more than any window or filter run can use.
inline constexpr int kMaxTabellenzeilen = 10'000'000;
// Columns of a row table read from a file: a row has six numbers; workbooks with notes beside
// them stay readable up to the column count of an old .xls sheet.
inline constexpr int kMaxTabellenspalten = 256;
// Cells of a row table read from a workbook (rows times columns, at least six columns): ten
// million rows of seven columns.
inline constexpr std::size_t kMaxTabellenzellen = 70'000'000;

// File sizes read at most, checked before a file is read into memory.
inline constexpr std::uintmax_t kMaxScheindatei = std::uintmax_t{kMaxTabellenzeilen} * 6; // .n45: 60 MB
inline constexpr std::uintmax_t kMaxTextdatei = std::uintmax_t{256} << 20;                // .txt, .csv
inline constexpr std::uintmax_t kMaxKleindatei = std::uintmax_t{1} << 20; // .s45, .kbi, fixture lists
// The winning-row history: 24 bytes a round, so 4 MB hold about 3,000 years of weekly rounds.
inline constexpr std::uintmax_t kMaxHistoriendatei = std::uintmax_t{4} << 20;
// The settings file: the program writes a few kilobytes; a larger file reads as no settings.
inline constexpr std::uintmax_t kMaxEinstellungsdatei = std::uintmax_t{4} << 20;

} // namespace remis

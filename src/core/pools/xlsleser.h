// The .xls reader in its own process. libfreexl is a third-party parser that malformed files
// can crash (it over-reads the stack in its string conversion), so the program never runs it
// itself: the helper program "remisfuchs-xls" reads the workbook and prints its cells, and
// the program reads that output. A crash, a hang, too much memory or output that is not the
// helper's form all mean "no readable workbook".
#pragma once

#include "common/kindprozess.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace remis {

// One non-empty cell of sheet 1, as the cell shows it; rows and columns from 1.
struct XlsZelle {
    int zeile = 0;
    int spalte = 0;
    std::string text;
    bool operator==(const XlsZelle&) const = default;
};

// A number as a spreadsheet cell shows it: whole numbers without decimals, else a German
// decimal comma.
std::string zellZahlText(double d);

// Runs libfreexl in this process: only the helper program calls it. std::nullopt when the
// file is no readable workbook or its sheet exceeds the row-table limits.
std::optional<std::vector<XlsZelle>> xlsImProzessLesen(const std::filesystem::path& pfad);

// The helper's output: a first line "remisfuchs-xls 1", one line per cell
// "row<TAB>column<TAB>text" (backslash, tab, CR and LF in the text escaped as \\ \t \r \n),
// and a last line "ende".
std::string xlsAusgabe(const std::vector<XlsZelle>& zellen);
// Reads that output strictly: anything else (a cut-off output, a row or column outside the
// limits, a bad escape) gives std::nullopt.
std::optional<std::vector<XlsZelle>> xlsAusgabeLesen(std::string_view ausgabe);

// Where the helper program is: $REMIS_XLS_LESER when set, else "remisfuchs-xls" beside the
// running program or in its installed place (libexec/remisfuchs/ beside bin/), else, for a
// program of the build tree, the one of the build tree.
std::filesystem::path xlsLeserPfad();

// Reads sheet 1 of an .xls workbook through the helper within `grenzen`.
std::optional<std::vector<XlsZelle>> xlsImKindLesen(const std::filesystem::path& pfad,
                                                    const Kindgrenzen& grenzen = {});

} // namespace remis

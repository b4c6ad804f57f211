// Spreadsheet workbooks of the row tables, read and written directly (no spreadsheet program):
// export to .xlsx with the data from cell A1 (six number columns, no header row, one sheet with
// the given name); import of sheet 1 of .xlsx, .xls and .ods files (every cell up to the last used
// one as text as the office suite shows it, sheet row 1 = data row 1).
#pragma once

#include "common/meldung.h"
#include "pools/reihentabelle.h"

#include <filesystem>
#include <string>

namespace remis {

// Writes the workbook atomically. Sheet names of the program: "Tippreihen", "Tippreihen aus System".
Meldung excelExport(const Reihentabelle& t, const std::filesystem::path& pfad, const std::string& blattname);

// Fills the table from sheet 1 (.xlsx, .xlsm, .xls or .ods, told apart by content). A missing or
// broken file gives a German message and leaves the table unchanged.
Meldung excelImport(Reihentabelle& t, const std::filesystem::path& pfad);

} // namespace remis

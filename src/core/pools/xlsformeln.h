// The cached results of formula cells in an .xls workbook. libfreexl leaves formula cells
// empty; a spreadsheet program stores each formula's last result beside it, which is what the
// cell shows. This reader finds the workbook stream in the compound file, then the FORMULA
// records of sheet 1 (and the STRING record after a text result). Like libfreexl it runs only
// in the helper program (pools/xlsleser.h); it checks every offset and length it reads.
#pragma once

#include "pools/xlsleser.h"

#include <string_view>
#include <vector>

namespace remis {

// The non-empty formula results of the first worksheet, rows and columns from 1, numbers as
// zellZahlText shows them, TRUE/FALSE as "WAHR"/"FALSCH", errors as "#DIV/0!" etc. Empty when
// the file is no compound file with a workbook stream or holds no formula.
std::vector<XlsZelle> xlsFormelErgebnisse(std::string_view datei);

} // namespace remis

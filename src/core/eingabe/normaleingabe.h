// The normal-ticket entry's rules on its text and tables: what a number button appends, tabs
// becoming ",", the import table's rows as text lines and the number statistics of the result
// table.
#pragma once

#include "common/meldung.h"
#include "pools/reihentabelle.h"

#include <array>
#include <string>
#include <string_view>

namespace remis {

// What number button `zahl` appends to `text`: when the last line splits at "," into exactly six
// fields (five numbers and a trailing ","), the number and `umbruch`; otherwise the number and ",".
std::string zahlAnhang(std::string_view text, int zahl, std::string_view umbruch = "\r\n");

// Every tab character becomes ","; true when something changed.
bool tabsZuKommas(std::string& text);

// "Ins Textfeld übertragen": one comma line per data row of the import table (a cell holding a
// blank, a "," or a double quote is put in double quotes); the empty-table error otherwise.
Ergebnis<std::vector<std::string>> tabellenzeilen(const Reihentabelle& t);

// How often each number 1..45 stands in columns 1..6 of the data rows (index 0 = number 1). The
// empty-table error, or the conversion error of a cell that is no whole number.
using Zahlenzaehlung = std::array<int, 45>;
Ergebnis<Zahlenzaehlung> zahlenStatistik(const Reihentabelle& t);

} // namespace remis

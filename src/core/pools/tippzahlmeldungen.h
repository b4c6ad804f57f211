// The messages of typed rows shared by every place where rows are typed (the text transfer of
// the row windows, the history rows of the statistics window): a number outside 1..45 and two
// equal numbers in a row.
#pragma once

#include "common/meldung.h"

namespace remis {

// The p-th number of row `zeile` is `wert`, not 1..45.
Meldung tippzahlUngueltig(int zeile, int position, int wert);
// The numbers at positions a and b of row `zeile` are equal.
Meldung tippzahlenGleich(int zeile, int a, int b);

} // namespace remis

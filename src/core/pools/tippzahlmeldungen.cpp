/*
 * Builds the two German error messages for typed rows, each wrapped by mitAbbruch: the first part
 * names the row and the positions, and after kAbsatz comes the rule of six different numbers from
 * 1 to 45.
 */
#include "pools/tippzahlmeldungen.h"

#include <string>

namespace remis {

// For row 3, position 2 and value 50, the text begins "In Zeile 3 ist die 2. Zahl, die 50".
Meldung tippzahlUngueltig(int zeile, int position, int wert) {
    return Meldung::fehler(mitAbbruch("In Zeile " + std::to_string(zeile) + " ist die " +
                                      std::to_string(position) + ". Zahl, die " + std::to_string(wert) +
                                      ", keine gültige Tippzahl." + kAbsatz +
                                      "Die sechs Tippzahlen sind aus der Zahlenreihe 1 bis 45 zu wählen."));
}

Meldung tippzahlenGleich(int zeile, int a, int b) {
    return Meldung::fehler(
        mitAbbruch("In Zeile " + std::to_string(zeile) + " ist die " + std::to_string(a) + ". und die " +
                   std::to_string(b) + ". Zahl gleich." + kAbsatz +
                   "Bitte wählen Sie sechs verschiedene Tippzahlen aus der Zahlenreihe 1 bis 45."));
}

} // namespace remis

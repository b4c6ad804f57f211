/*
 * Builds the set of match numbers a tile view shows, testing each match's closed flag and, for the
 * running view, whether its kick-off lies before jetzt.
 */
#include "matchday/kachelansicht.h"

#include <cstddef>

namespace remis {

Zahlenmenge sichtbareSpiele(const Spielplan& plan, Kachelansicht ansicht, double jetzt) {
    Zahlenmenge sichtbar;
    for (int n = 1; n <= kSpiele; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const bool zu = plan.Zu[i];
        bool zeigen = true;
        switch (ansicht) {
        case Kachelansicht::Laufende:
            // A kick-off equal to jetzt is not yet running.
            zeigen = !zu && plan.Anpfiff[i] < jetzt;
            break;
        case Kachelansicht::Beendete:
            zeigen = zu;
            break;
        case Kachelansicht::Offene:
            zeigen = !zu;
            break;
        case Kachelansicht::Alle:
            break;
        }
        if (zeigen) sichtbar.einfuegen(n);
    }
    return sichtbar;
}

} // namespace remis

// Which match tiles a view of the match-day window shows. The four views are the window's
// "Anzeigen" buttons; the rule reads only the fixture list and the time.
#pragma once

#include "common/zahlenmenge.h"
#include "matchday/spielplan.h"

namespace remis {

enum class Kachelansicht {
    Laufende = 1, // open matches whose kick-off has passed
    Alle = 2,
    Beendete = 3, // closed matches
    Offene = 4,   // open matches
};

// The match numbers (1..45) the view shows. `jetzt` is the clock as a day count without the
// user's time correction: the window's clock display is corrected, this rule is not.
Zahlenmenge sichtbareSpiele(const Spielplan& plan, Kachelansicht ansicht, double jetzt);

} // namespace remis

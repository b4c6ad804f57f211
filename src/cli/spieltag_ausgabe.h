// The evaluated match day as the "spieltag" command prints it, shared with "live".
#pragma once

#include "json.h"

#include "matchday/spieltag.h"

#include <ostream>

namespace remis::cli {

// {"datum", "spiele": [...], "rangliste", "gewinnzahlen", "zusatzzahl", "remis", "offen", "zu",
// "direkteingabe"} (docs/cli.md).
Json spieltagJson(const Spieltag& tag);
// The readable table.
void spieltagText(const Spieltag& tag, std::ostream& out);

} // namespace remis::cli

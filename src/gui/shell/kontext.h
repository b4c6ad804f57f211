// What every window is handed when it is created: the program state, the dialog seam, the
// desktop seam and the window registry. Windows hold a reference; nothing here is global.
#pragma once

#include "core_fwd.h"
#include "remis/version.h"

namespace remis {

class Desktop;
class Dialoge;
class Fensterverwaltung;

struct Kontext {
    Programmzustand& zustand;
    Dialoge& dialoge;
    Desktop& desktop;
    Fensterverwaltung& fenster;
};

inline const char* const kProgrammTitel = kVersionTitel;

} // namespace remis

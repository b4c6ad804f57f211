// The per-user data location. Everything else the program asks of the desktop goes through
// the desktop seam (desktop.h).
#pragma once

#include <filesystem>

namespace remis {

// The platform's per-user data location + "Remisfuchs" (on Linux ~/.local/share/Remisfuchs,
// honouring XDG_DATA_HOME).
std::filesystem::path datenWurzel();

// German as the program's language, for Qt's own texts too (buttons of message boxes, file and
// print dialogs): the default locale becomes German (Germany) and Qt's German translation from
// its translations folder is installed. False when that translation is missing.
bool deutschEinstellen();

} // namespace remis

// The per-user data location. Everything else the program asks of the desktop goes through
// the desktop seam (desktop.h).
#pragma once

#include <filesystem>

namespace remis {

// The platform's per-user data location + "Remisfuchs" (on Linux ~/.local/share/Remisfuchs,
// honouring XDG_DATA_HOME).
std::filesystem::path datenWurzel();

} // namespace remis

// Small adapters to the desktop: the per-user data location, the internet connection state,
// and starting programs or documents by name.
#pragma once

#include <QString>

#include <filesystem>

namespace remis {

// The platform's per-user data location + "Remisfuchs" (on Linux ~/.local/share/Remisfuchs,
// honouring XDG_DATA_HOME).
std::filesystem::path datenWurzel();

// True when an internet connection seems available; without a way to tell, true.
bool internetVerbindung();

// Opens a document or web address with the desktop's default program.
bool dokumentOeffnen(const QString& pfadOderUrl);

// Starts the first installed calculator program; false when none is installed.
bool taschenrechnerStarten();

} // namespace remis

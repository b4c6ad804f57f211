// File access shared by every reader and writer: whole-file reads and atomic writes
// (temporary file beside the target, then rename; a failed write leaves the old file).
#pragma once

#include "common/meldung.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace remis {

// Reads the whole file; when it cannot be read, the message "Die Datei <name> kann nicht
// gelesen werden." (readers that word it otherwise give their own).
Ergebnis<std::string> dateiLesen(const std::filesystem::path& pfad);

// Writes the bytes atomically. On failure a German message naming the file (its full path).
Meldung atomarSchreiben(const std::filesystem::path& pfad, std::string_view inhalt);

} // namespace remis

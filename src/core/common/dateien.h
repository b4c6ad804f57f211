// File access shared by every reader and writer: whole-file reads and atomic writes
// (temporary file beside the target, then rename; a failed write leaves the old file).
#pragma once

#include "common/meldung.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace remis {

// Reads the whole file; when it is no regular file (missing, a folder, ...) or cannot be
// read, the message "Die Datei <name> kann nicht gelesen werden." (readers that word it
// otherwise give their own). No exception leaves it.
Ergebnis<std::string> dateiLesen(const std::filesystem::path& pfad);

// Refuses a file larger than `hoechstens` bytes before anything is read: "Die Datei <name> ist
// zu groß: Ich lese höchstens <n> MB." (empty when it fits or its size cannot be known; the
// read then reports).
Meldung groesseHoechstens(const std::filesystem::path& pfad, std::uintmax_t hoechstens);

// Writes the bytes atomically: a temporary file beside the target, flushed to the disk, renamed
// over the target, then the folder flushed. A file that exists keeps its permissions; a
// symbolic link stays a link and its target is written. On failure a German message naming
// the file (its full path), the old file intact and no temporary file left.
Meldung atomarSchreiben(const std::filesystem::path& pfad, std::string_view inhalt);

// The file `name` in `ordner` found without regard to upper and lower case (the exact name
// first); an empty path when there is none.
std::filesystem::path findeOhneFall(const std::filesystem::path& ordner, std::string_view name);

// Seam for tests: the call that flushes a file descriptor to the disk (::fsync by default),
// so that a failing disk can be simulated without touching the system.
using FsyncFunktion = int (*)(int);
FsyncFunktion setzeFsync(FsyncFunktion f);

} // namespace remis

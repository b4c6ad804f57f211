// File access shared by every reader and writer: whole-file reads and atomic writes
// (temporary file beside the target, then rename; a failed write leaves the old file).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace remis {

// Reads the whole file; std::nullopt when it cannot be opened.
std::optional<std::string> dateiLesen(const std::filesystem::path& pfad);

// Writes the bytes atomically. Returns an empty string on success, otherwise a German
// message naming the file.
std::string atomarSchreiben(const std::filesystem::path& pfad, std::string_view inhalt);

} // namespace remis

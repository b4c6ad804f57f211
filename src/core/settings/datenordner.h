// The data root and its folders. The root itself is found by the platform layer
// (per-user data location + "Remisfuchs/"); everything below it is decided here.
#pragma once

#include <filesystem>

namespace remis {

struct Datenordner {
    std::filesystem::path wurzel; // data root

    std::filesystem::path optionen() const { return wurzel / "Optionen"; }
    std::filesystem::path spielstaende() const { return wurzel / "Spielstaende"; }
    std::filesystem::path spielscheine() const { return wurzel / "Spielscheine"; }
    std::filesystem::path spielplaene() const { return wurzel / "Spielplaene"; }
    std::filesystem::path shots() const { return wurzel / "shots"; }
    std::filesystem::path einstellungen() const { return optionen() / "Einstellungen.ini"; }

    // Start-up: creates the root and the four folders when missing, then moves an old
    // "Einstellungen.ini" from the root into "Optionen/" unless one is there already.
    // Failures are not reported (the program runs on with defaults).
    void anlegen() const;
};

} // namespace remis

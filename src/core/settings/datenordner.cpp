/*
 * Creates the data folders and moves an old settings file. One error_code passes through every
 * call, so nothing throws and no failure is reported.
 */
#include "settings/datenordner.h"

namespace remis {

void Datenordner::anlegen() const {
    std::error_code ec;
    std::filesystem::create_directories(wurzel, ec);
    for (const auto& ordner : {optionen(), spielstaende(), spielscheine(), spielplaene()})
        std::filesystem::create_directories(ordner, ec);

    const auto alt = wurzel / "Einstellungen.ini";
    // Renames only when the target is absent, so an existing settings file is never overwritten.
    if (std::filesystem::is_regular_file(alt, ec) && !std::filesystem::exists(einstellungen(), ec))
        std::filesystem::rename(alt, einstellungen(), ec);
}

} // namespace remis

// The settings file: a Windows-style INI file (sections in brackets, key=value lines).
// Section and key names are not case-sensitive; booleans are 1/0. Every write opens the
// file, changes one value and replaces the file atomically, so a failed write leaves the
// old settings; a missing or unreadable file yields the defaults.
#pragma once

#include "common/meldung.h"

#include <filesystem>
#include <string>
#include <vector>

namespace remis {

class IniDatei {
public:
    explicit IniDatei(std::filesystem::path pfad);

    const std::filesystem::path& pfad() const { return m_pfad; }
    bool existiert() const;

    std::string lesenText(const std::string& sektion, const std::string& schluessel,
                          const std::string& vorgabe = {}) const;
    int lesenZahl(const std::string& sektion, const std::string& schluessel, int vorgabe) const;
    bool lesenBool(const std::string& sektion, const std::string& schluessel, bool vorgabe) const;
    bool hatSchluessel(const std::string& sektion, const std::string& schluessel) const;

    // Each returns the German message of a failed write (empty on success).
    Meldung schreibenText(const std::string& sektion, const std::string& schluessel, const std::string& wert);
    Meldung schreibenZahl(const std::string& sektion, const std::string& schluessel, int wert);
    Meldung schreibenBool(const std::string& sektion, const std::string& schluessel, bool wert);

    struct Wert {
        std::string sektion, schluessel, wert;
    };
    // Several values in one open/replace (used where a window stores its settings on close).
    Meldung schreibenMehrere(const std::vector<Wert>& werte);
    // Removes a whole section with its keys (nothing happens when it does not exist).
    Meldung sektionLoeschen(const std::string& sektion);

private:
    std::filesystem::path m_pfad;
};

} // namespace remis

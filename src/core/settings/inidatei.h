// The settings file: a Windows-style INI file (sections in brackets, key=value lines).
// Section and key names are not case-sensitive; booleans are 1/0. Every write opens the
// file, changes one value and replaces the file atomically, so a failed write leaves the
// old settings; a missing or unreadable file yields the defaults.
#pragma once

#include "common/meldung.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace remis {

// One key of the settings file with its section, type and default. T is bool (stored 1/0),
// int or std::string_view (a text; read as std::string). Every key the program uses is
// declared once in settings/einstellungen.h.
template <typename T> struct Einstellung {
    std::string_view sektion;
    std::string_view schluessel;
    T vorgabe;
};

// A numbered family of keys "<praefix>1", "<praefix>2", ... of one type and default
// (the remembered tickets "Datei1".., the number ranges "Spanne1".."Spanne10").
template <typename T> struct Einstellungsreihe {
    std::string_view sektion;
    std::string_view praefix;
    T vorgabe;

    Einstellung<T> nummer(int n, std::string& schluessel) const {
        schluessel = std::string(praefix) + std::to_string(n);
        return {sektion, schluessel, vorgabe};
    }
};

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

    // Typed access to a declared key. A missing key, and a number or boolean that is not a
    // whole number, read as the key's default.
    bool lesen(const Einstellung<bool>& e) const;
    int lesen(const Einstellung<int>& e) const;
    std::string lesen(const Einstellung<std::string_view>& e) const;
    template <typename T> auto lesen(const Einstellungsreihe<T>& r, int n) const {
        std::string schluessel;
        return lesen(r.nummer(n, schluessel));
    }
    Meldung schreiben(const Einstellung<bool>& e, bool wert);
    Meldung schreiben(const Einstellung<int>& e, int wert);
    Meldung schreiben(const Einstellung<std::string_view>& e, const std::string& wert);

    struct Wert {
        std::string sektion, schluessel, wert;
    };
    // A value of a declared key for schreibenMehrere, in the file's form.
    static Wert eintrag(const Einstellung<bool>& e, bool wert);
    static Wert eintrag(const Einstellung<int>& e, int wert);
    static Wert eintrag(const Einstellung<std::string_view>& e, const std::string& wert);
    template <typename T, typename W>
    static Wert eintrag(const Einstellungsreihe<T>& r, int n, const W& wert) {
        std::string schluessel;
        return eintrag(r.nummer(n, schluessel), wert);
    }
    // Several values in one open/replace (used where a window stores its settings on close).
    Meldung schreibenMehrere(const std::vector<Wert>& werte);
    // Removes a whole section with its keys (nothing happens when it does not exist).
    Meldung sektionLoeschen(const std::string& sektion);

private:
    std::filesystem::path m_pfad;
};

} // namespace remis

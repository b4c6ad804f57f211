// A message for the user as core returns it: kind (for the window's icon) and German text.
// Two line breaks between the parts of a message are written as kAbsatz.
#pragma once

#include <string>

namespace remis {

inline constexpr const char* kAbsatz = "\n\n";

struct Meldung {
    enum class Art { Keine, Fehler, Information };
    Art art = Art::Keine;
    std::string text;

    explicit operator bool() const { return art != Art::Keine; }
    static Meldung fehler(std::string t) { return {Art::Fehler, std::move(t)}; }
    static Meldung information(std::string t) { return {Art::Information, std::move(t)}; }
};

} // namespace remis

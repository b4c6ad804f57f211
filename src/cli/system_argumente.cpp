/*
 * Parses the arguments shared by the system subcommands: a catalogue position and a comma list of
 * distinct numbers 1..45. Both rest on ganzeZahl, a strict whole-string integer reader.
 * meldungFuerTerminal turns the carriage returns in core messages into line breaks.
 */
#include "system_argumente.h"

#include <charconv>

namespace remis::cli {

namespace {

// Strings longer than nine characters are refused, so from_chars cannot overflow an int. The whole
// string must be consumed, so "12a" or " 5" fail. A leading minus sign parses, which leaves
// negatives to the callers' range checks.
bool ganzeZahl(std::string_view s, int& wert) {
    if (s.empty() || s.size() > 9) return false;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return fehler == std::errc{} && ende == s.data() + s.size();
}

} // namespace

std::optional<int> systemPosition(const std::string& text, const Systemkatalog& katalog, std::ostream& err) {
    int pos = -1;
    if (!ganzeZahl(text, pos) || pos < 0 || pos >= katalog.anzahl()) {
        err << "Die Systemnummer muss eine ganze Zahl von 0 bis " << katalog.anzahl() - 1 << " sein.\n";
        return std::nullopt;
    }
    return pos;
}

std::optional<Zahlenmenge> zahlenListe(const std::string& text, const std::string& was, std::ostream& err) {
    Zahlenmenge menge;
    std::size_t anfang = 0;
    // Reads one comma-separated field per pass. An empty field, as in "3,,8" or "3,8,", fails
    // ganzeZahl. A repeat such as "3,8,3" is refused when the second 3 is reached.
    for (;;) {
        const std::size_t komma = text.find(',', anfang);
        const std::string_view feld = std::string_view(text).substr(
            anfang, komma == std::string::npos ? std::string::npos : komma - anfang);
        int zahl = 0;
        if (!ganzeZahl(feld, zahl) || zahl < 1 || zahl > 45) {
            err << "Die " << was << " müssen ganze Zahlen von 1 bis 45 sein, durch Kommas getrennt.\n";
            return std::nullopt;
        }
        if (menge.enthaelt(zahl)) {
            err << "Die Zahl " << zahl << " steht mehrfach unter den " << was << ".\n";
            return std::nullopt;
        }
        menge.einfuegen(zahl);
        // The last field has no comma after it, so the set built so far is the result.
        if (komma == std::string::npos) return menge;
        anfang = komma + 1;
    }
}

std::string meldungFuerTerminal(const std::string& meldung) {
    std::string t = meldung;
    for (char& c : t)
        if (c == '\r') c = '\n';
    return t;
}

} // namespace remis::cli

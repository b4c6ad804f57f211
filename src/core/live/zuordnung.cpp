/*
 * Reads the team-name mapping of 82-byte records, each holding two names, a fixture-list name and
 * a live-page name, and maps names ignoring case. ausBytes puts both names of every record into
 * one list, fixture-list names at even positions and live-page names at odd ones, and indexes each
 * folded name by its first position; Zuordnen maps only when that position is even. zuordnungLaden
 * finds the file and checks its size and reading before ausBytes.
 */
#include "live/zuordnung.h"

#include "common/dateien.h"
#include "common/lesegrenzen.h"
#include "common/text.h"

#include <algorithm>

namespace remis {

namespace {

// Upper-case ASCII and Latin-1 letters lie 32 below their lower case (0xC4 Ä gives 0xE4 ä); Š, Œ
// and Ž lie one below theirs. ß and every other code point stay.
char32_t falten(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32; // À..Þ without ×
    switch (c) {
    case 0x160: // Š
    case 0x152: // Œ
    case 0x17D: // Ž
        return c + 1;
    case 0x178: // Ÿ
        return 0xFF;
    default:
        return c;
    }
}

// The first byte is the length, held at 40, and the name's bytes follow; two such 41-byte fields,
// at 0 and 41, fill a record.
std::string name(std::string_view satz, std::size_t anfang) {
    const std::size_t laenge = std::min<std::size_t>(static_cast<unsigned char>(satz[anfang]), kTeamBezText);
    return cp1252ZuUtf8(satz.substr(anfang + 1, laenge));
}

} // namespace

std::string namensschluessel(std::string_view utf8) {
    std::u32string z = utf8ZuZeichen(utf8);
    for (char32_t& c : z) c = falten(c);
    return zeichenZuUtf8(z);
}

Ergebnis<Teamzuordnung> Teamzuordnung::ausBytes(std::string_view bytes, const std::string& dateiname) {
    if (bytes.size() % kTeamBezSatz != 0)
        return Meldung::fehler(
            "Die Datei " + dateiname + " ist beschädigt: Ihre Länge (" + std::to_string(bytes.size()) +
            " Bytes) ist kein Vielfaches von " + std::to_string(kTeamBezSatz) +
            " Bytes. Die Mannschaftsnamen werden in diesem Programmlauf nicht zugeordnet.");
    Teamzuordnung z;
    z.m_vorhanden = true;
    for (std::size_t a = 0; a < bytes.size(); a += kTeamBezSatz) {
        const std::string_view satz = bytes.substr(a, kTeamBezSatz);
        z.m_namen.push_back(name(satz, 0));
        z.m_namen.push_back(name(satz, 41));
    }
    // try_emplace keeps the first position of a key, so a later equal name does not replace it.
    for (std::size_t p = 0; p < z.m_namen.size(); ++p)
        z.m_erste.try_emplace(namensschluessel(z.m_namen[p]), p);
    return z;
}

std::string Teamzuordnung::Zuordnen(const std::string& name) const {
    if (!m_vorhanden) return name;
    const auto it = m_erste.find(namensschluessel(name));
    // Example: names [a, A', b, B'] and the lookup "B" find position 2 and return B'; an odd
    // position means the name first occurs as a live-page name.
    if (it == m_erste.end() || it->second % 2 != 0) return name;
    return m_namen[it->second + 1];
}

std::filesystem::path zuordnungsdateiIn(const std::filesystem::path& optionen) {
    return findeOhneFall(optionen, kZuordnungsdatei);
}

Ergebnis<Teamzuordnung> zuordnungLaden(const std::filesystem::path& optionen) {
    const std::filesystem::path pfad = zuordnungsdateiIn(optionen);
    if (pfad.empty()) return Teamzuordnung{};
    if (Meldung m = groesseHoechstens(pfad, kMaxKleindatei)) return m;
    const auto bytes = dateiLesen(pfad);
    if (!bytes) return bytes.meldung();
    return Teamzuordnung::ausBytes(*bytes, pfad.filename().string());
}

} // namespace remis

// The team-name mapping: "MeineSeine.dat" in "Optionen/" maps the names of the fixture lists to
// the names of the live-score pages. Installed into the match day (Spieltag::setNamenszuordnung)
// at start-up, before any fixture list is read, so that the search names follow it.
#pragma once

#include "common/meldung.h"
#include "matchday/namenszuordnung.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace remis {

inline constexpr std::string_view kZuordnungsdatei = "MeineSeine.dat";
inline constexpr std::size_t kTeamBezSatz = 82; // one TTeamBez record
inline constexpr std::size_t kTeamBezText = 40; // characters of one name at most

// Names compare without regard to case: every letter of Windows-1252 (umlauts, Š, Œ, Ž, Ÿ
// included) is folded to its lower-case form.
std::string namensschluessel(std::string_view utf8);

class Teamzuordnung final : public Namenszuordnung {
public:
    // No mapping: every name stays as it is.
    Teamzuordnung() = default;
    // The records of a mapping file; a length that is not a multiple of 82 is refused.
    static Ergebnis<Teamzuordnung> ausBytes(std::string_view bytes, const std::string& dateiname);

    bool ZuordnungVorhanden() const { return m_vorhanden; }
    // meine of record 1, seine of record 1, meine of record 2, ... (UTF-8).
    const std::vector<std::string>& Namensliste() const { return m_namen; }
    // The live-page name of the first record whose fixture-list name equals `name` ignoring
    // case; unchanged when the name first occurs as a live-page name or not at all.
    std::string Zuordnen(const std::string& name) const override;

private:
    bool m_vorhanden = false;
    std::vector<std::string> m_namen;
    std::unordered_map<std::string, std::size_t> m_erste; // folded text -> first position
};

// The mapping file of the options folder, found without regard to case; an empty path when
// there is none.
std::filesystem::path zuordnungsdateiIn(const std::filesystem::path& optionen);

// Loading at start-up: no file gives the empty mapping (nothing mapped, nothing reported); a
// file that cannot be read or whose length is not a multiple of 82 gives its message, and the
// caller keeps the empty mapping (nothing is mapped during this run).
Ergebnis<Teamzuordnung> zuordnungLaden(const std::filesystem::path& optionen);

} // namespace remis

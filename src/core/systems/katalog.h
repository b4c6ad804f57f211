// The system catalogue: 421 built-in reduced systems and 84 generated full systems, the
// texts that describe a system, and the count shown on the start window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace remis {

struct TSysteme {
    std::uint8_t RG = 0; // numbers of a row taken from the chosen numbers (2..6)
    std::uint8_t WZ = 0; // chosen numbers the system needs
    std::uint8_t GA = 0; // guarantee, 0 = none; GA == RG marks a full system
    std::int32_t TR = 0; // rows

    bool vollsystem() const { return GA == RG; }
    int bankzahlen() const { return 6 - RG; }
    bool operator==(const TSysteme&) const = default;
};

inline constexpr int kEingebauteSysteme = 421;
inline constexpr int kMaxVollReihen = 1716;

// The 421 built-in records in catalogue order.
const std::vector<TSysteme>& eingebauteSystemParameter();

class Systemkatalog {
public:
    // Builds the catalogue: the built-in records, then the full systems for RG 2..6.
    Systemkatalog();

    int anzahl() const { return static_cast<int>(m_systeme.size()); }
    const TSysteme& operator[](int position) const {
        return m_systeme.at(static_cast<std::size_t>(position));
    }
    const std::vector<TSysteme>& systeme() const { return m_systeme; }

    // True for the 14 catalogue positions of the official system slip.
    static bool Spielscheinsystem(int position);

    // Selection-list text: "9 Wahlzahlen ohne BZ in 12 Reihen mit 4er Garantie".
    std::string SystemZeile(int position, int bankzahlen) const;
    // Wizard text: "8 WZ mit 1 BZ in 5 Reihen mit 3er Garantie", " *" for slip systems.
    std::string ZauberSystemZeile(int position) const;
    // Description; lines are separated by a single '\r'.
    std::string SystemBeschreibung(int position) const;

    // The count of the start window (951 for the full catalogue).
    int systemeZaehlen() const;

private:
    std::vector<TSysteme> m_systeme;
};

// "   951 Systeme inside   "
std::string systemAnzahlText(int anzahl);

} // namespace remis

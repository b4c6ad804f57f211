// The six fields of the system-slip entry: per field the crossed slip system, the numbers that
// system needs, the crossed numbers and whether the field is complete; the hit test of a click
// on a field picture (200 x 291 picture coordinates), the crosses with their places, the typed
// entries, clearing, the save question and loading a ".s45" file into the fields.
#pragma once

#include "common/meldung.h"
#include "common/zahlenmenge.h"
#include "tickets/scheindatei.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace remis {

// Size of a field picture in picture coordinates.
inline constexpr int kFeldBildBreite = 200;
inline constexpr int kFeldBildHoehe = 291;
inline constexpr int kEingabeFelder = 6;

// A box of the field picture: top left corner and the size of its outline (the click area
// reaches from x..x + breite and y..y + hoehe, both ends included).
struct Kaestchen {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
};
Kaestchen zahlKaestchen(int zahl);     // 1..45: 16 x 18
Kaestchen systemKaestchen(int system); // 1..14: 15 x 15

// What a click or a typed entry means: a number box or a system box.
struct Feldziel {
    enum class Art { Zahl, System };
    Art art = Art::Zahl;
    int nummer = 0;
    bool operator==(const Feldziel&) const = default;
};

// Hit test in picture coordinates: numbers for Y <= 117, systems 1..7 for 118..163, systems
// 8..14 for 164..257; the first box whose click area holds the point wins.
std::optional<Feldziel> trefferTest(int x, int y);

// A widget coordinate at a uniform scale back in picture coordinates.
int bildKoordinate(double wert, double massstab);

// A typed entry: a slip system's printed name ("007", "9/12") or a number 1..45.
std::optional<Feldziel> eintragDeuten(std::string_view eintrag);

enum class Anzeigefarbe { Normal, Gruen, Hellrot };

// A cross on the field picture: its name ("WZKreuz" + n, "SysKreuz" + s), its tag and its place
// (left edge x + 3, top edge y - 4 of its box).
struct Kreuz {
    std::string name;
    int tag = 0;
    int links = 0;
    int oben = 0;
    Feldziel ziel;
};

class Systemfeld {
public:
    explicit Systemfeld(int feld = 1) : m_feld(feld) {}

    int feld() const { return m_feld; }
    int system() const { return m_system; }
    int benoetigt() const { return m_benoetigt; }
    Zahlenmenge zahlen() const { return m_zahlen; }
    int anzahl() const { return m_anzahl; }
    bool vollstaendig() const { return m_vollstaendig; }
    Anzeigefarbe farbe() const { return m_farbe; }
    // The system cross (if any) first, then the number crosses in ascending order.
    std::vector<Kreuz> kreuze() const;
    bool hatKreuze() const { return m_system != 0 || m_anzahl != 0; }

    // A number click: without a crossed system the information "Bitte wählen Sie zuächst das
    // System aus." and nothing changes.
    Meldung zahlKlick(int zahl);
    // A system click: the crossed system is removed; a different one is crossed instead.
    void systemKlick(int system);
    Meldung ausfuehren(const Feldziel& ziel);
    // Every cross gone, count 0 on the normal colour.
    void leeren();

private:
    void status();

    int m_feld;
    int m_system = 0;
    int m_benoetigt = 0;
    Zahlenmenge m_zahlen;
    int m_anzahl = 0;
    bool m_vollstaendig = false;
    Anzeigefarbe m_farbe = Anzeigefarbe::Normal;
};

class Systemeingabe {
public:
    Systemeingabe();

    Systemfeld& feld(int f) { return m_felder.at(static_cast<std::size_t>(f - 1)); }
    const Systemfeld& feld(int f) const { return m_felder.at(static_cast<std::size_t>(f - 1)); }

    // A click at picture coordinates on field f; nothing when no box is hit.
    Meldung klick(int f, int x, int y);
    void alleLeeren();

    // Saving: no complete field -> the error "Kein Feld enthält vollständige Angaben." and the
    // closing line; 1..5 complete fields -> the question to confirm; 6 -> neither.
    struct Speicherpruefung {
        Meldung fehler;
        std::optional<std::string> frage;
    };
    Speicherpruefung speicherPruefen() const;
    // The complete fields in field order, numbers ascending.
    std::vector<TSySSchein> saetze() const;

    // Loading: the file is read and checked first (the first six records; any further records
    // are ignored); only then are the fields cleared and record k filled into field k.
    Meldung laden(const std::filesystem::path& pfad);
    Meldung ladenAusBytes(std::string_view bytes, const std::string& dateiname);

private:
    std::array<Systemfeld, kEingabeFelder> m_felder;
};

// "Es werden die Felder 1, 2 und 4 gespeichert." + paragraph + "Ist das korrekt?"
std::string speicherFrage(const std::vector<int>& felder);

} // namespace remis

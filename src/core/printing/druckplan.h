// The print run of the slip-printing window: which rows go onto which slip, where every mark
// lands, and the run itself as a state machine (slip question Ja/Nein/Abbrechen, stop).
// Positions of marks are tenths of a millimetre from the paper's top-left corner: a slip
// position (x, y) plus the print correction (horizontal, vertical). A mark is a text cell of
// height kZellenhoehe whose top-left corner is that position.
#pragma once

#include "common/meldung.h"
#include "pools/reihendateien.h"
#include "pools/reihentabelle.h"
#include "printing/scheinformat.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace remis {

// Height of a mark's text cell (ascent + descent) in tenths of a millimetre.
inline constexpr int kZellenhoehe = 35;

// Values the window holds at print time (as typed).
struct Druckwerte {
    std::string korrekturH, korrekturV;
    std::array<std::array<std::string, 4>, 4> zusatz{}; // ja x, ja y, nein x, nein y
    std::array<bool, 4> zusatzJa{};
    bool nrDrucken = false;
    std::string nrX, nrY;
    std::string startNr = "1";
};

struct Marke {
    enum class Art { Kreuz, Zusatz, Nummer };
    Art art = Art::Kreuz;
    std::string text;                  // "x" or the slip number
    int x = 0, y = 0;                  // anchor, tenths of a millimetre from the top-left corner of the paper
    int feld = 0, reihe = 0, zahl = 0; // a cross: field (from 1), ticket row, number
    int spiel = 0;                     // an additional game (1..4)
    bool ja = false;                   // ... its "ja" box
};

struct Scheinseite {
    int ersteReihe = 0, letzteReihe = 0;
    int nummer = 0; // the slip number (whether printed or not)
    bool nummerGedruckt = false;
    std::vector<Marke> marken;
};

struct Druckauftrag {
    int von = 0, bis = 0, felder = 0;
    std::vector<Scheinseite> scheine;
};

// Slips needed for the range as typed; nullopt when a bound is empty or last < first
// (non-numbers count as 0).
std::optional<int> benoetigteScheine(const std::string& start, const std::string& ende, int felderProSchein);

// The plan of a run. `start`/`ende` are the range fields; "0" or empty start becomes "1", an
// empty end the last table row (both written back, as the window shows them). A refusal (no
// rows, a bad range, no format, a value that is no number) changes nothing else.
Ergebnis<Druckauftrag> druckPlanen(const Reihentabelle& reihen, std::string& start, std::string& ende,
                                   const Scheinformat* format, const Druckwerte& werte);

// The question after every slip when "Fragen, ob Ausdruck korrekt" is checked.
std::string druckFrage();
inline constexpr const char* kStoppFrage = "Soll der Ausdruck gestoppt werden?.";

// The answer to the slip question: `Antwort` of pools/reihendateien.h (Ja, Nein, Abbrechen).

// The run: the slip to print, then (with questions) the answer: Ja goes on, Nein prints the
// same slip again with the same number, Abbrechen ends. `stoppen` ends the run before the next
// slip is printed.
class Druckablauf {
public:
    Druckablauf(Druckauftrag auftrag, bool fragen) : m_auftrag(std::move(auftrag)), m_fragen(fragen) {}

    // The slip to print now, or nullptr when the run has ended (or waits for an answer).
    const Scheinseite* naechsterSchein() const;
    // The slip returned by naechsterSchein() has been printed.
    void gedruckt();
    // Whether the run waits for the answer to the slip question.
    bool wartetAufAntwort() const { return m_wartet; }
    void antworten(Antwort a);
    void stoppen() { m_abbruch = true; }
    bool gestoppt() const { return m_abbruch; }
    bool beendet() const { return naechsterSchein() == nullptr && !m_wartet; }
    // Every slip printed so far, in order (index into the plan's slips).
    const std::vector<int>& gedruckteScheine() const { return m_gedruckt; }
    const Druckauftrag& auftrag() const { return m_auftrag; }

private:
    Druckauftrag m_auftrag;
    bool m_fragen;
    std::size_t m_index = 0;
    bool m_wartet = false, m_abbruch = false, m_abgebrochen = false;
    std::vector<int> m_gedruckt;
};

} // namespace remis

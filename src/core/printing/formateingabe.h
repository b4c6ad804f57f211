// The entries of the slip-layout editor as text, and the operations on them: the arrangement
// change, "Automatisch ausfüllen", "A-Werte extrahieren" (the box positions of every field),
// "Alle Felder" with its undo, building the record to save, and showing an opened record.
// The window keeps its controls in step with this object; the command-line tool fills it from
// its options. Questions are returned as values: the caller asks and, on "Ja", runs the
// operation again with `sicher`.
#pragma once

#include "common/meldung.h"
#include "printing/scheinformat.h"

#include <array>
#include <optional>
#include <string>

namespace remis {

// The outcome of an editor operation: done, a message (nothing changed), or a Yes/No/Cancel
// question (nothing changed; on "Ja" repeat with `sicher` = true).
struct [[nodiscard]] Schritt {
    Meldung meldung;
    std::string frage;
    bool fertig() const { return !meldung && frage.empty(); }
};

// The entry table of one field: rows 1..9 stand for the box rows, columns "Zahl", X, Y.
struct Feldtabelle {
    std::array<std::array<std::string, 3>, 9> zellen{};
    std::string& zahl(int r) { return zellen[static_cast<std::size_t>(r - 1)][0]; }
    std::string& x(int r) { return zellen[static_cast<std::size_t>(r - 1)][1]; }
    std::string& y(int r) { return zellen[static_cast<std::size_t>(r - 1)][2]; }
    const std::string& x(int r) const { return zellen[static_cast<std::size_t>(r - 1)][1]; }
    const std::string& y(int r) const { return zellen[static_cast<std::size_t>(r - 1)][2]; }
    bool operator==(const Feldtabelle&) const = default;
};

using Feldtabellen = std::array<Feldtabelle, kFelderHoechstens>;
// The detail table: detail[f - 1][n - 1] = {x, y} of box n of field f as text.
using Detailtabelle = std::array<std::array<std::array<std::string, 2>, kKaestchen>, kFelderHoechstens>;

// A whole number as typed: optional "-" and digits only; nullopt otherwise (also when empty).
std::optional<int> zahlAusEingabe(const std::string& text);

class Formateingabe {
public:
    // The window's initial values ("7 x 7", "zwei", "5", B 296, C 160, slip number at 700/130,
    // Spiel77 and Super6 positions).
    Formateingabe();
    // Every value cell empty (the command-line tool starts from this).
    static Formateingabe leer();

    int anordnung() const { return m_anordnung; }
    int feldreihen() const { return m_feldreihen; }
    int proreihe() const { return m_proreihe; }
    const Anordnung& kaestchen() const { return kAnordnungen[static_cast<std::size_t>(m_anordnung)]; }
    int felderProReihe() const { return kFelderProReihe[static_cast<std::size_t>(m_proreihe)]; }
    int feldReihen() const { return kFeldReihen[static_cast<std::size_t>(m_feldreihen)]; }
    int felder() const { return felderProReihe() * feldReihen(); }
    // Whether the fields-per-row items other than "2" can be chosen (not with six rows).
    bool proReiheWaehlbar() const { return feldReihen() != 6; }

    // Arrangement change: the "Zahl" cells of all 18 tables show the first boxes.
    void anordnungSetzen(int index);
    // Field rows change; six rows set two fields per row.
    void feldreihenSetzen(int index);
    // Fields per row change (ignored with six rows, which keep two).
    void proreiheSetzen(int index);

    Feldtabellen tabellen;
    Detailtabelle detail{};
    std::string b, c, korrekturH, korrekturV, nrX, nrY;
    // zusatz[g - 1]: ja x, ja y, nein x, nein y as typed.
    std::array<std::array<std::string, 4>, 4> zusatz{};

    bool positionenGueltig() const { return m_gueltig; }
    bool extrahiert() const { return m_extrahiert; }
    bool extrahierenMoeglich() const { return m_extrahierenAn; }
    bool rueckgaengigMoeglich() const { return m_undo.has_value(); }
    // "Ausfüllen rückgängig" or "Löschen rückgängig".
    const std::string& rueckgaengigText() const { return m_undoText; }

    // "Automatisch ausfüllen".
    Schritt automatischAusfuellen(bool sicher = false);
    // "A-Werte extrahieren": the box positions of every field; `Extrahiert` only on success.
    Schritt extrahieren(bool sicher = false);
    // The box positions of the layout's fields from B and the entry tables.
    Schritt positionenBerechnen(bool sicher = false);
    // "Alle Felder": empties X and Y of every table, keeps a copy for the undo.
    void alleFelderLoeschen();
    // Restores the copied tables.
    void rueckgaengig();
    // "Alle A-Werte" in the detail window.
    void detailLeeren();

    // The record to save: positions computed first unless extracted; fields beyond the layout
    // keep the positions of `vorher`. A message or question leaves everything as it was when
    // nothing was computed; a computation that succeeded stays.
    struct Speichern {
        Schritt schritt;
        std::optional<Scheinformat> format;
    };
    Speichern zumSpeichern(const Scheinformat& vorher, bool sicher = false);

    // Shows an opened or saved record: radio groups, values (-1 as empty), the detail table
    // and the first box of every box row in the entry tables. An opened record counts as
    // extracted and valid.
    void anzeigen(const Scheinformat& f);

private:
    int m_anordnung = 0, m_feldreihen = 1, m_proreihe = 2;
    bool m_gueltig = false, m_extrahiert = false, m_extrahierenAn = false;
    std::optional<Feldtabellen> m_undo;
    std::string m_undoText;
};

} // namespace remis

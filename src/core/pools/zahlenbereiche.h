// The five number ranges of the match numbers: bounds as the user typed them ("von"/"bis",
// two digits each), the defaults rule, captions, range number sets, the two save checks and
// their storage as "Spanne1".."Spanne10" in section "Filter" of the settings file.
#pragma once

#include "common/meldung.h"
#include "common/zahlenmenge.h"
#include "settings/inidatei.h"

#include <array>
#include <string>

namespace remis {

using Bereichsmengen = std::array<Zahlenmenge, 5>;

struct Zahlenbereiche {
    // "von" and "bis" of ranges 1..5: grenzen[2*(i-1)] and grenzen[2*(i-1)+1].
    std::array<std::string, 10> grenzen;

    std::string& von(int bereich) { return grenzen[static_cast<std::size_t>(2 * (bereich - 1))]; }
    std::string& bis(int bereich) { return grenzen[static_cast<std::size_t>(2 * (bereich - 1) + 1)]; }
    const std::string& von(int bereich) const { return grenzen[static_cast<std::size_t>(2 * (bereich - 1))]; }
    const std::string& bis(int bereich) const {
        return grenzen[static_cast<std::size_t>(2 * (bereich - 1) + 1)];
    }

    // 1 - 9, 10 - 18, 19 - 27, 28 - 36, 37 - 45.
    static Zahlenbereiche standard();
    // Reads "Spanne1".."Spanne10" (at most two characters each) and applies the defaults rule:
    // when "von" and "bis" of range 1 and "von" of range 2 are all empty, the defaults hold.
    static Zahlenbereiche laden(const IniDatei& ini);
    void vorgabenAnwenden();

    // "von - bis" when both are filled, else empty.
    std::array<std::string, 5> beschriftungen() const;
    // Numbers von..bis (within 0..47) of every range with a caption and bis >= von; else empty.
    Bereichsmengen mengen() const;

    // The checks of "Bereiche speichern": bis below von, then the union must be exactly 1..45.
    Meldung pruefen() const;
    // The two checks one by one (the range window shows the captions between them).
    Meldung pruefenGrenzen() const;
    Meldung pruefenVereinigung() const;
    // Checks, then writes the ten keys. The message of a failed check or write, else none.
    Meldung speichern(IniDatei& ini) const;
};

// The range of a number: the first range (1..5) whose set holds it, 0 when none does.
int bereichVon(const Bereichsmengen& mengen, int zahl);

} // namespace remis

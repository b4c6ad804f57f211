// The numeric row sort of the row tables (and its general form with date and text columns).
#pragma once

#include "common/meldung.h"
#include "pools/reihentabelle.h"

#include <vector>

namespace remis {

enum class Sortiertyp { Zahl = 0, DatumZeit = 1, Text = 2 };

struct Sortiereinstellungen {
    bool aufsteigend = true;
    bool festeSpalteMit = false;   // column 0 may be a sort column
    bool spaltenBegrenzen = false; // out-of-range columns move to the nearest allowed one
    bool leereZuletzt = false;
    bool leereExtrem = true; // empty number cells as extreme values (else 0)
};

// Sorts data rows erste..letzte by the given columns (Shell sort with halving gaps; column 0 keeps
// its numbering). Returns a message on bad arguments or a cell that does not fit its type; the
// table is then unchanged.
Meldung reihenSortieren(Reihentabelle& t, const std::vector<int>& spalten,
                        const std::vector<Sortiertyp>& typen, int erste, int letzte,
                        const Sortiereinstellungen& e);

// What every row window does: rows 1..n by columns 1..6 as numbers, ascending, empty cells first.
Meldung reihenSortierenStandard(Reihentabelle& t);

} // namespace remis

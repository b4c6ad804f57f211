// Pool combinations: a pool of draw-exclusion candidates, every 2er or 3er combination of it
// for the filter's exclusion list, the pool taken from pasted text, the pool file
// "Optionen/Zahlen.kpool" and the combination files (.kbi/.txt) the window saves.
#pragma once

#include "common/meldung.h"
#include "common/zahlenmenge.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace remis {

struct Datenordner;

// The count the list will get: C(pool size, k) with thousands dots ("14.190"); "1" when the pool
// has exactly k numbers, "0" when fewer.
std::string erwarteteKombinationen(int poolGroesse, int k);

// Every combination of k (2 or 3) pool numbers: ascending numbers joined by "," ("3,17,22"), in
// lexicographic order of the index tuples.
std::vector<std::string> kombinationenEntwickeln(Zahlenmenge pool, int k);

// The pool after "Zahlen aus Zwischenablage": with all 45 numbers in the pool the pasted numbers
// leave it, otherwise the pasted numbers 1..45 become the pool. A message (and the pool stays
// as it was) for empty text, text without separators, other characters or an empty part.
Ergebnis<Zahlenmenge> poolAusText(std::string_view text, Zahlenmenge pool);

// "Optionen/Zahlen.kpool" below the data root.
std::filesystem::path poolDateiPfad(const Datenordner& ordner);
// One pool number per line, ascending, CR LF; creates the folder when missing.
Meldung poolDateiSchreiben(const std::filesystem::path& pfad, Zahlenmenge pool);
// The numbers of a pool file. Blank lines are skipped, a number twice counts once; any other
// line that is not a number 1..45 refuses the whole file with a message naming the line.
Ergebnis<Zahlenmenge> poolDateiLesen(const std::filesystem::path& pfad);

// The combination list as a file: one entry per line, CR LF (the line form of the filter's
// exclusion list and its quick slots).
Meldung kombinationenSchreiben(const std::filesystem::path& pfad, const std::vector<std::string>& kombis);

} // namespace remis

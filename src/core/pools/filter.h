// The row filter: preparation of the input rows, the fixed sequence of criteria (exclusion
// combinations, first-number maximum, number ranges, maximum gaps, neighbour constellations,
// row congruence), their counters, the output into the result table and the number frequencies.
// The target-size run that can replace the criteria sequence lives in zielsuche.h.
#pragma once

#include "common/fortschritt.h"
#include "common/meldung.h"
#include "common/seams.h"
#include "common/zahlenmenge.h"
#include "pools/reihentabelle.h"
#include "pools/zahlenbereiche.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace remis {

// One prepared row: its numbers 1..45 ascending (missing places 0), its set over 0..47 and the
// removed flag that criteria set (rows are marked, never moved).
struct FilterReihe {
    std::array<std::uint8_t, 6> zahlen{};
    Zahlenmenge menge;
    bool gestrichen = false;
};

FilterReihe filterReihe(Zahlenmenge menge);

// The window's criteria settings. Texts where the window has edit fields (gap limits, target size).
struct Filtereinstellungen {
    bool kombi = false;
    std::vector<std::string> streichListe; // the exclusion-combination list, one combination a line
    bool max = false;
    int maxErste = 12;
    bool bereiche = false;
    std::array<int, 5> bereichMin{1, 1, 1, 1, 1};
    std::array<int, 5> bereichMax{2, 2, 2, 2, 2};
    bool abstand = false;
    std::array<std::string, 5> maxAbstand{"0", "0", "0", "0", "0"};
    bool nachbarn = false;
    // Constellation boxes 1..11: "alle", "1x2", "2x2", "3x2", "1x3", "2x3", "1x2 1x3", "1x4",
    // "1x2 1x4", "1x5", "1x6" (index = box - 1).
    std::array<bool, 11> nachbar{};
    bool kongruenz = false;
    int kongruenzIndex = 1; // item of "Anzahl max. Übereinstimmungen:" 0..3 = "2".."5"
    bool wuerfeln = false;
    bool ziel = false;
    std::string zielGroesse;
};

// Rows removed per criterion in the last run (labels LKK, LKM, LKZ, LKA, LKN, LKU).
struct Zaehler {
    std::int64_t kombi = 0, max = 0, bereiche = 0, abstand = 0, nachbarn = 0, kongruenz = 0;
    bool operator==(const Zaehler&) const = default;
};

// The exclusion combinations as a lookup: a row is removed when one of its subsets (of a size
// some combination has) is a combination. Each combination of 1..6 numbers 0..47 sets the bit of
// its rank among the subsets of its size (teilmengen.h); a row walks its subsets of the sizes
// present (20 for a 6-number row and 3er combinations), so a list of thousands of combinations
// (a pool's 3er combinations) costs no more per row than a short one. Short lists, rows with
// more than six members and combinations with more than six members are tested one by one.
class Streichindex {
public:
    Streichindex() = default;
    explicit Streichindex(const std::vector<Zahlenmenge>& kombis);
    bool streicht(Zahlenmenge reihe) const;

private:
    bool schlichtStreicht(Zahlenmenge reihe) const;
    std::vector<Zahlenmenge> m_kombis;                // every combination, for the plain test
    std::array<std::vector<std::uint64_t>, 7> m_rang; // per size 1..6: a bit per rank, empty when absent
    bool m_schlicht = true; // test one by one (a short list, or a combination the ranks cannot name)
    bool m_alle = false;    // an empty combination: a subset of every row
};

// The settings turned into what the criteria loops need.
struct Kriterien {
    bool kombi = false;
    std::vector<Zahlenmenge> streichkombis;
    Streichindex streichindex; // the same combinations, for the criteria loops
    bool max = false;
    int maxErste = 12;
    bool bereiche = false;
    Bereichsmengen mengen{};
    std::array<std::array<bool, 7>, 5> erlaubt{}; // allowed counts 0..6 per range
    bool abstand = false;
    std::array<int, 5> abstandGrenze{};
    bool nachbarn = false;
    std::array<bool, 11> nachbar{};
    bool kongruenz = false;
    int k = 3; // shares at most k numbers (2..5)
    bool ziel = false;
    std::int64_t zielGroesse = 0;
};

// Progress of a filter run (common/fortschritt.h): `stufe` counts the active criteria (Gauge1),
// `pos`/`gesamt` the position within the current one (Gauge2, throttled to about a hundredth of
// the rows).

// Preparation from the input table (one prepared row per data row, in table order, then shuffled
// when a random source is given). Message on an empty table or a cell that is not a whole number.
Meldung bearbeiten(const Reihentabelle& g1, std::vector<FilterReihe>& reihen, Zufallsquelle* mischen);
// Preparation from the system wizard's rows held in memory.
void bearbeitenKopf(const std::vector<Zahlenmenge>& kopfReihen, std::vector<FilterReihe>& reihen,
                    Zufallsquelle* mischen);
// Uniform shuffle: for every position i, exchange with a position chosen among i..last.
void mischen(std::vector<FilterReihe>& reihen, Zufallsquelle& zufall);

// Steps before the criteria: exclusion list, contradiction check, gap limits, target size.
Meldung kriterienVorbereiten(const Filtereinstellungen& e, const Bereichsmengen& mengen, Kriterien& k);

// The criteria sequence on prepared rows (marks rows, counts per criterion). False when stopped.
bool kriterienAnwenden(std::vector<FilterReihe>& reihen, const Kriterien& k, Zaehler& z,
                       const Fortschritt& f);

// Single-row tests shared by the filter and the target search.
bool kombiStreicht(const FilterReihe& r, const Streichindex& kombis);
bool bereicheStreichen(const FilterReihe& r, const Kriterien& k);
bool abstandStreicht(const FilterReihe& r, const std::array<int, 5>& grenzen);
bool nachbarnStreichen(const FilterReihe& r, const std::array<bool, 11>& boxen);

// Writes the survivors into the result table (at most 300,000; the message says when more
// survived); sorts them when fewer than 3000 survived.
struct Filterausgabe {
    std::int64_t ueberlebende = 0;
    bool gekappt = false;
    Meldung hinweis; // the note on a cut output (information, not a refusal)
};
inline constexpr std::int64_t kMaxAusgabe = 300000;
inline constexpr std::int64_t kSortierGrenze = 3000;
Filterausgabe ausgabeSchreiben(const std::vector<FilterReihe>& reihen, Reihentabelle& g2);

// The whole run on prepared rows: criteria (or the target-size run) and output.
// A contradiction or conversion message refuses the run: nothing changed then.
struct Filterlauf {
    bool abgebrochen = false; // stopped by the stop flag: result table unchanged
    Zaehler zaehler;
    std::int64_t entfernt = 0; // target-size run: rows it removed
    Filterausgabe ausgabe;
};
Ergebnis<Filterlauf> filterLauf(std::vector<FilterReihe>& reihen, const Filtereinstellungen& e,
                                const Bereichsmengen& mengen, Reihentabelle& g2, const Fortschritt& f = {});

// Number frequencies of a table for the count view: counts[n] for n = 1..45.
Meldung zahlenHaeufigkeit(const Reihentabelle& t, std::array<std::int64_t, kSpiele + 1>& anzahl);

} // namespace remis

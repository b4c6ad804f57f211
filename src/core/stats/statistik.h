// The statistics of the winning-row history over a range of records: how often each number won,
// how the six numbers fall into the five number ranges, the neighbour patterns, the gaps between
// neighbouring numbers and the smallest number; the period of records the user picks.
#pragma once

#include "pools/zahlenbereiche.h"
#include "stats/historie.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace remis {

inline constexpr int kMusterAnzahl = 11;
// The neighbour patterns in the order of the view's columns.
inline constexpr std::array<const char*, kMusterAnzahl> kNachbarmuster = {
    "ohne", "1x2", "2x2", "3x2", "1x3", "2x3", "1x2 1x3", "1x4", "1x2 1x4", "1x5", "1x6"};
// Gaps and smallest numbers: six different numbers of 1..45 lie at most 40 apart, and the
// smallest is at most 40.
inline constexpr int kMaxAbstand = 40;
inline constexpr int kMaxKleinste = 40;

// The column of `kNachbarmuster` of six ascending numbers (runs of consecutive numbers, the
// longer runs taking precedence).
int nachbarmuster(const std::array<int, 6>& s);

// The five ranges as the statistics use them: name (the range window's caption, empty for an
// unused range) and set; a number counts for the first range that holds it.
struct Statistikbereiche {
    std::array<std::string, 5> namen;
    Bereichsmengen mengen{};
    static Statistikbereiche aus(const Zahlenbereiche& b);
};

struct Gewinnstatistik {
    using Zahl = std::int64_t;
    std::array<Zahl, kSpiele + 1> verteilung{};                   // index 1..45
    std::array<std::array<Zahl, 7>, 5> bereiche{};                // [range][0..6 numbers in it]
    std::array<Zahl, kMusterAnzahl> nachbarn{};                   // by kNachbarmuster
    std::array<std::array<Zahl, 5>, kMaxAbstand + 1> abstaende{}; // [distance 1..40][gap 1..5 - 1]
    std::array<Zahl, kMaxKleinste + 1> kleinste{};                // index 1..40
};

// All five statistics over `reihen`.
Gewinnstatistik gewinnstatistik(std::span<const TRMZ> reihen, const Statistikbereiche& bereiche);

// Records von..bis (1-based, both inclusive) of the period lists: their number, or nullopt
// (shown as "---") when "bis" lies before "von".
std::optional<int> zeitraumReihen(int von, int bis);
// The message of the period button when "bis" lies before "von".
Meldung zeitraumFehler();

} // namespace remis

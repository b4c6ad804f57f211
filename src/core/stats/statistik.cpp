/*
 * Computes the statistics of a span of winning records. Each record's six numbers are taken in
 * ascending order and counted five ways: how often each number won, how many fall into each named
 * range, which neighbour pattern they form, the five gaps between neighbours, and the smallest
 * number. The period helpers turn a von..bis choice into a record count or a message.
 */
#include "stats/statistik.h"

namespace remis {

// Counts the runs of consecutive numbers by length, then picks the pattern from the longest run
// down. Example: {3,4,5,10,11,30} gives one run of 3, one of 2 and one of 1, so the result is 6
// ("1x2 1x3").
int nachbarmuster(const std::array<int, 6>& s) {
    std::array<int, 7> laeufe{}; // number of runs of each length 1..6
    int laenge = 1;
    for (std::size_t k = 1; k <= 6; ++k) {
        // At k == 6 nothing is compared, so the else branch always records the last run.
        if (k < 6 && s[k] == s[k - 1] + 1) {
            ++laenge;
        } else {
            ++laeufe[static_cast<std::size_t>(laenge)];
            laenge = 1;
        }
    }
    const int p2 = laeufe[2], p3 = laeufe[3], p4 = laeufe[4], p5 = laeufe[5], p6 = laeufe[6];
    if (p6 >= 1) return 10;           // 1x6
    if (p5 >= 1) return 9;            // 1x5
    if (p4 >= 1 && p2 >= 1) return 8; // 1x2 1x4
    if (p4 >= 1) return 7;            // 1x4
    if (p3 >= 1 && p2 >= 1) return 6; // 1x2 1x3
    if (p3 == 2) return 5;            // 2x3
    if (p3 == 1) return 4;            // 1x3
    if (p2 == 3) return 3;            // 3x2
    if (p2 == 2) return 2;            // 2x2
    if (p2 == 1) return 1;            // 1x2
    return 0;                         // ohne
}

Statistikbereiche Statistikbereiche::aus(const Zahlenbereiche& b) {
    return {b.beschriftungen(), b.mengen()};
}

Gewinnstatistik gewinnstatistik(std::span<const TRMZ> reihen, const Statistikbereiche& bereiche) {
    Gewinnstatistik g;
    for (const TRMZ& r : reihen) {
        const std::array<int, 6> s = r.aufsteigend();
        std::array<int, 5> imBereich{};
        for (int z : s) {
            ++g.verteilung[static_cast<std::size_t>(z)];
            // A result of 0 means no range holds the number; any other value is a 1-based range.
            if (const int b = bereichVon(bereiche.mengen, z)) ++imBereich[static_cast<std::size_t>(b - 1)];
        }
        // Only named ranges are counted; the inner index is how many of the six numbers fell into
        // that range, 0..6.
        for (std::size_t b = 0; b < 5; ++b)
            if (!bereiche.namen[b].empty()) ++g.bereiche[b][static_cast<std::size_t>(imBereich[b])];
        ++g.nachbarn[static_cast<std::size_t>(nachbarmuster(s))];
        // Gap k is s[k+1] - s[k]; for {2,5,...} a distance of 3 is counted in column 0.
        for (std::size_t k = 0; k < 5; ++k) ++g.abstaende[static_cast<std::size_t>(s[k + 1] - s[k])][k];
        ++g.kleinste[static_cast<std::size_t>(s[0])];
    }
    return g;
}

// Both ends are inclusive, so von 3, bis 7 gives 5 records.
std::optional<int> zeitraumReihen(int von, int bis) {
    if (bis < von) return std::nullopt;
    return bis - von + 1;
}

Meldung zeitraumFehler() {
    return Meldung::fehler("Bitte korrigieren Sie den Auswertungszeitraum.");
}

} // namespace remis

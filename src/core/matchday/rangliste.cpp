/*
 * Ranks a match day from its scores alone. The rank value and the ranked list order draws the same
 * way, by higher score and then by lower match number, so the draw part of the list is the draws
 * sorted by rank value, highest first.
 */
#include "matchday/rangliste.h"

#include <algorithm>
#include <cstdlib>

namespace remis {

std::int16_t RangWert(int n, Torstand t) {
    if (t.heim != t.gast) return -1;
    // With 45 matches, match 3 at 2:2 gives 200 + 46 - 3 = 243 and match 45 at 0:0 gives 1. Every
    // draw is therefore positive, and a higher draw score outranks any lower one.
    return static_cast<std::int16_t>(t.heim * 100 + kSpiele + 1 - n);
}

RangWerte rangWerteAus(const Spielplan& plan) {
    RangWerte r{};
    for (int n = 1; n <= kSpiele; ++n) r[n] = RangWert(n, plan.Tore[n]);
    return r;
}

std::vector<int> Rangliste(const Spielplan& plan) {
    constexpr std::size_t kPlaetze = 7;
    std::vector<int> liste;
    liste.reserve(kPlaetze);
    const auto& tore = plan.Tore;

    int g = -1;
    for (int n = 1; n <= kSpiele; ++n)
        if (tore[n].heim == tore[n].gast) g = std::max(g, int{tore[n].heim});
    for (int s = g; s >= 0 && liste.size() < kPlaetze; --s)
        for (int n = 1; n <= kSpiele && liste.size() < kPlaetze; ++n)
            if (tore[n].heim == tore[n].gast && tore[n].heim == s) liste.push_back(n);

    // Example: 3:2 at match 8 and 1:0 at match 2 both have difference 1, and the sum 5 puts match
    // 8 first. Differences above 3 never enter the list.
    for (int d = 1; d <= 3 && liste.size() < kPlaetze; ++d) {
        const auto passt = [&](int n) {
            return tore[n].heim != tore[n].gast && std::abs(tore[n].heim - tore[n].gast) == d;
        };
        int t = 0;
        for (int n = 1; n <= kSpiele; ++n)
            if (passt(n)) t = std::max(t, tore[n].heim + tore[n].gast);
        for (int summe = t; summe >= 0 && liste.size() < kPlaetze; --summe)
            for (int n = 1; n <= kSpiele && liste.size() < kPlaetze; ++n)
                if (passt(n) && tore[n].heim + tore[n].gast == summe) liste.push_back(n);
    }
    return liste;
}

} // namespace remis

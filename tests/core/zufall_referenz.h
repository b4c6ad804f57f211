// The generator's attempt written plainly: every new row is compared with every accepted row.
// The differential test and the benchmark hold the hash-set attempt against it; for inputs
// where the pot can always complete a row both draw the same numbers and keep the same rows.
#pragma once

#include "pools/zufallsreihen.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace remis::referenz {

inline std::vector<Zahlenmenge> zufallsVersuchSchlicht(const Zufallsauswahl& a, std::int64_t anzahl,
                                                       std::optional<int> kappe, Zufallsquelle& zufall) {
    std::vector<std::uint8_t> topf = topfBauen(a);
    std::array<std::int64_t, kSpiele + 1> nrCount{};
    std::vector<Zahlenmenge> reihen;
    while (static_cast<std::int64_t>(reihen.size()) < anzahl) {
        Zahlenmenge reihe = a.bank;
        while (reihe.groesse() < 6) {
            const int n = topf[zufall.zufall(static_cast<std::uint32_t>(topf.size()))];
            if (reihe.enthaelt(n)) continue;
            const bool bevorzugt = a.favoriten.enthaelt(n) || a.topFavoriten.enthaelt(n);
            if (kappe && !bevorzugt && nrCount[static_cast<std::size_t>(n)] >= *kappe - 1) {
                const auto letzte = std::find(topf.rbegin(), topf.rend(), static_cast<std::uint8_t>(n));
                topf.erase(std::next(letzte).base());
                continue;
            }
            reihe.einfuegen(n);
        }
        bool neu = true;
        for (const Zahlenmenge& r : reihen)
            if (r == reihe) {
                neu = false;
                break;
            }
        if (!neu) continue;
        reihen.push_back(reihe);
        for (int n : reihe) ++nrCount[static_cast<std::size_t>(n)];
    }
    return reihen;
}

} // namespace remis::referenz

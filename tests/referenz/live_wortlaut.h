// The search for a match's line on a day page, plain and word by word: the full distance table
// for every pair, the three tests in the documented order (length, whole line, pairing part).
// The benchmark measures the program's search against it and the differential test proves that
// both find the same lines.
#pragma once

#include "live/tagesseite.h"

#include <string>
#include <string_view>
#include <vector>

namespace remis::wortlaut {

inline double namensabstand(std::u32string_view a, std::u32string_view b) {
    if (a.empty()) return static_cast<double>(b.size());
    if (b.empty()) return static_cast<double>(a.size());
    std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int kosten = a[i - 1] == b[j - 1] ? 0 : 1;
            int w = d[i - 1][j] + 1;
            if (d[i][j - 1] + 1 < w) w = d[i][j - 1] + 1;
            if (d[i - 1][j - 1] + kosten < w) w = d[i - 1][j - 1] + kosten;
            d[i][j] = w;
        }
    return d[a.size()][b.size()] * 100.0 / static_cast<double>(b.size());
}

inline std::size_t getrimmteLaenge(std::u32string_view s) {
    std::size_t a = 0, e = s.size();
    while (a < e && s[a] < 33) ++a;
    while (e > a && s[e - 1] < 33) --e;
    return e - a;
}

// The first line z >= max(ab, 3) that qualifies for `suchname`, or -1.
inline int ersteZeile(const std::vector<std::u32string>& zeilen, std::u32string_view suchname, int ab) {
    for (std::size_t z = static_cast<std::size_t>(ab < 3 ? 3 : ab); z < zeilen.size(); ++z) {
        const std::u32string& l = zeilen[z];
        if (getrimmteLaenge(l) >= 10 && namensabstand(suchname, l) <= 60 &&
            namensabstand(suchname, Paarungsteil(l)) < 10)
            return static_cast<int>(z);
    }
    return -1;
}

} // namespace remis::wortlaut

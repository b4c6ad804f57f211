// A plain evaluation that follows the documented steps word by word, with arrays over
// 1..45 and no bit tricks. The benchmark measures the program's evaluation against it and
// the differential test proves that both give the same results.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace remis::wortlaut {

struct Lage {
    std::array<bool, 46> gewinnzahl{}; // the six winning numbers
    int zusatzzahl = 0;
    std::array<bool, 46> zu{};
    std::array<std::int16_t, 46> rangWert{};
    bool direkteingabe = false;
};

struct Ergebnis {
    std::vector<int> klasse; // per row: 1..6, 0 without prize
    std::array<int, 8> treffer{};
    std::array<int, 6> chancen{};
};

inline Ergebnis auswerten(const std::vector<std::array<std::uint8_t, 6>>& ar, const Lage& lage) {
    Ergebnis e;
    e.klasse.resize(ar.size());
    for (std::size_t r = 0; r < ar.size(); ++r) {
        std::array<bool, 46> inReihe{};
        for (std::uint8_t v : ar[r])
            if (v >= 1 && v <= 45) inReihe[v] = true;
        int hits = 0;
        for (int n = 1; n <= 45; ++n)
            if (inReihe[n] && lage.gewinnzahl[n]) ++hits;
        const bool z = lage.zusatzzahl >= 1 && lage.zusatzzahl <= 45 && inReihe[lage.zusatzzahl];
        int c = 0;
        if (hits == 6)
            c = 1;
        else if (hits == 5)
            c = z ? 2 : 3;
        else if (hits == 4)
            c = 4;
        else if (hits == 3)
            c = z ? 5 : 6;
        else if (hits == 2)
            c = 7;
        else if (hits == 1)
            c = 8;
        if (c >= 1 && c <= 8) ++e.treffer[c - 1];
        e.klasse[r] = c == 7 || c == 8 ? 0 : c;
    }
    if (lage.direkteingabe) return e;

    for (std::size_t r = 0; r < ar.size(); ++r) {
        // S: the row's numbers whose matches are open; C: closed ones, in column order.
        std::array<bool, 46> inS{};
        std::vector<int> c;
        for (std::uint8_t v : ar[r]) {
            if (v < 1 || v > 45) continue;
            if (!lage.zu[v]) {
                inS[v] = true;
            } else {
                bool schon = false;
                for (int x : c) schon = schon || x == v;
                if (!schon) c.push_back(v);
            }
        }
        int s = 0;
        for (int n = 1; n <= 45; ++n) s += inS[n] ? 1 : 0;
        if (s == 0) continue;
        int rr = s;
        bool flag = false;
        for (int cc : c) {
            if (lage.rangWert[cc] < 0) continue;
            int anzahl = 0;
            for (int j = 1; j <= 45; ++j)
                if (!inS[j] && j != cc && lage.rangWert[j] > lage.rangWert[cc]) ++anzahl;
            if (anzahl == 6) flag = true;
            if (anzahl <= 6) ++rr;
        }
        if (flag) --rr;
        if (rr < 0) rr = 0;
        if (rr != 3 && rr != 5) flag = false;
        int k = 0;
        if (rr == 3)
            k = flag ? 5 : 6;
        else if (rr == 4)
            k = 4;
        else if (rr == 5)
            k = flag ? 2 : 3;
        else if (rr == 6)
            k = 1;
        e.klasse[r] = k;
        if (k != 0) ++e.chancen[k - 1];
    }
    return e;
}

} // namespace remis::wortlaut

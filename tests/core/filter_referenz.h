// Plain reference of the filter criteria and the target-size run: the loops exactly as the
// program's rules state them (pairwise congruence comparisons included), for the differential
// tests and the benchmark. Not used by the program.
#pragma once

#include "pools/filter.h"

#include <vector>

namespace remis::referenz {

inline int gemeinsame(const FilterReihe& a, const FilterReihe& b) {
    return a.menge.schnittAnzahl(b.menge);
}

// A row goes when some strike combination lies wholly inside it: every bit of the combination's
// mask is also set in the row's mask.
inline bool kombi(const FilterReihe& r, const Kriterien& k) {
    for (const auto& c : k.streichkombis)
        if ((c.maske() & ~r.menge.maske()) == 0) return true;
    return false;
}
// A row goes when, for any of the five sets, the count of its six numbers inside that set is not
// allowed; three hits in set 0 with erlaubt[0][3] false removes it.
inline bool bereiche(const FilterReihe& r, const Kriterien& k) {
    for (int i = 0; i < 5; ++i) {
        int anzahl = 0;
        for (int p = 0; p < 6; ++p)
            if (k.mengen[i].enthaelt(r.zahlen[p])) ++anzahl;
        if (!k.erlaubt[i][anzahl]) return true;
    }
    return false;
}
// Checks the five gaps between positions i and i+1, and a limit of 0 switches that gap's check
// off; numbers 3 and 12 under a limit of 5 differ by 9 and remove the row.
inline bool abstand(const FilterReihe& r, const Kriterien& k) {
    for (int i = 0; i < 5; ++i)
        if (k.abstandGrenze[i] > 0 && r.zahlen[i + 1] - r.zahlen[i] > k.abstandGrenze[i]) return true;
    return false;
}
inline bool nachbarn(const FilterReihe& r, const Kriterien& k) {
    int P = 0, T = 0, V = 0, F = 0, S = 0;
    int i = 0;
    // Splits the six numbers into runs of consecutive values and counts the runs by length;
    // 4,5,6,10,11,20 gives one triple (T=1) and one pair (P=1).
    while (i < 6) {
        int j = i;
        while (j + 1 < 6 && r.zahlen[j + 1] == r.zahlen[j] + 1) ++j;
        const int laenge = j - i + 1;
        if (laenge == 2) ++P;
        if (laenge == 3) ++T;
        if (laenge == 4) ++V;
        if (laenge == 5) ++F;
        if (laenge == 6) ++S;
        i = j + 1;
    }
    const auto& b = k.nachbar;
    // Any switched-on rule that matches removes the row; with T=1 and P=1, the example above
    // matches b[6], b[4] and b[1].
    if (b[10] && S > 0) return true;
    if (b[9] && F > 0) return true;
    if (b[8] && V > 0 && P > 0) return true;
    if (b[7] && V > 0) return true;
    if (b[6] && T > 0 && P > 0) return true;
    if (b[5] && T == 2) return true;
    if (b[4] && T == 1) return true;
    if (b[3] && P == 3) return true;
    if (b[2] && P == 2) return true;
    if (b[1] && P == 1) return true;
    return false;
}

// The criteria sequence, steps in order, with the pairwise congruence loops.
inline void kriterien(std::vector<FilterReihe>& r, const Kriterien& k, Zaehler& z) {
    // Each enabled criterion runs in turn over the rows still in, and each removal counts once in
    // that criterion's counter; max runs forwards, the others backwards.
    const int n = static_cast<int>(r.size());
    if (k.kombi)
        for (int i = n - 1; i >= 0; --i)
            if (!r[i].gestrichen && kombi(r[i], k)) r[i].gestrichen = true, ++z.kombi;
    if (k.max)
        for (int i = 0; i < n; ++i)
            if (!r[i].gestrichen && r[i].zahlen[0] > k.maxErste) r[i].gestrichen = true, ++z.max;
    if (k.bereiche)
        for (int i = n - 1; i >= 0; --i)
            if (!r[i].gestrichen && bereiche(r[i], k)) r[i].gestrichen = true, ++z.bereiche;
    if (k.abstand)
        for (int i = n - 1; i >= 0; --i)
            if (!r[i].gestrichen && abstand(r[i], k)) r[i].gestrichen = true, ++z.abstand;
    if (k.nachbarn)
        for (int i = n - 1; i >= 0; --i)
            if (!r[i].gestrichen && nachbarn(r[i], k)) r[i].gestrichen = true, ++z.nachbarn;
    if (k.kongruenz) {
        // With k equal to 5, a row goes when an earlier surviving row has exactly the same set, so
        // the first of equal rows stays.
        if (k.k == 5) {
            for (int i = n - 1; i >= 1; --i) {
                if (r[i].gestrichen) continue;
                for (int j = i - 1; j >= 0; --j)
                    if (!r[j].gestrichen && r[j].menge == r[i].menge) {
                        r[i].gestrichen = true, ++z.kongruenz;
                        break;
                    }
            }
        } else {
            // Otherwise a row goes when some later surviving row shares more than k numbers with
            // it; here the earlier row of the pair is removed.
            for (int i = 0; i < n - 1; ++i) {
                if (r[i].gestrichen) continue;
                for (int j = n - 1; j >= i + 1; --j)
                    if (!r[j].gestrichen && gemeinsame(r[i], r[j]) > k.k) {
                        r[i].gestrichen = true, ++z.kongruenz;
                        break;
                    }
            }
        }
    }
}

// The target-size run with ZielErreicht recomputed after every removal (from a running count).
inline std::int64_t ziel(std::vector<FilterReihe>& r, const Kriterien& k, Zaehler& z) {
    // Unlike kriterien, removals stop as soon as the surviving count reaches zielGroesse. The
    // returned value is the number of rows this run removed.
    const int n = static_cast<int>(r.size());
    std::int64_t vorher = 0;
    for (const auto& x : r) vorher += x.gestrichen ? 0 : 1;
    std::int64_t lebend = vorher; // rows not removed, kept up to date after every removal
    bool erreicht = lebend <= k.zielGroesse;
    auto streichen = [&](FilterReihe& x, std::int64_t& zaehler) {
        x.gestrichen = true;
        ++zaehler;
        --lebend;
        erreicht = lebend <= k.zielGroesse;
    };
    // The order differs from kriterien (bereiche before max), and most loops run forwards; each
    // loop stops the moment the target is met.
    if (!erreicht && k.kombi)
        for (int i = 0; i < n && !erreicht; ++i)
            if (!r[i].gestrichen && kombi(r[i], k)) streichen(r[i], z.kombi);
    if (!erreicht && k.bereiche)
        for (int i = n - 1; i >= 0 && !erreicht; --i)
            if (!r[i].gestrichen && bereiche(r[i], k)) streichen(r[i], z.bereiche);
    if (!erreicht && k.max)
        for (int i = 0; i < n && !erreicht; ++i)
            if (!r[i].gestrichen && r[i].zahlen[0] > k.maxErste) streichen(r[i], z.max);
    if (!erreicht && k.abstand)
        for (int i = 0; i < n && !erreicht; ++i)
            if (!r[i].gestrichen && abstand(r[i], k)) streichen(r[i], z.abstand);
    if (!erreicht && k.nachbarn)
        for (int i = 0; i < n && !erreicht; ++i)
            if (!r[i].gestrichen && nachbarn(r[i], k)) streichen(r[i], z.nachbarn);
    // Congruence loosens step by step: first pairs sharing more than 5 numbers, then more than 4,
    // down to more than 2. The later row j of a pair is the one removed.
    for (int kk = 5; kk >= 2 && !erreicht; --kk)
        for (int i = 0; i < n - 1 && !erreicht; ++i) {
            if (r[i].gestrichen) continue;
            for (int j = n - 1; j >= i + 1; --j)
                if (!r[j].gestrichen && gemeinsame(r[i], r[j]) > kk) {
                    streichen(r[j], z.kongruenz);
                    break;
                }
        }
    std::int64_t nachher = 0;
    for (const auto& x : r) nachher += x.gestrichen ? 0 : 1;
    return vorher - nachher;
}

} // namespace remis::referenz

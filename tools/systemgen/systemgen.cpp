// systemgen: builds the row tables of the 421 built-in systems offline.
//
//   systemgen run [SECONDS]   build missing tables, then improve the ones above their row count
//   systemgen pack            write data/systemreihen.bin and the list of row-count deviations
//   systemgen status          one line per position: stated rows, best verified rows
//
// Tables with a guarantee are covering designs: every GA-subset of 1..WZ must lie in a row.
// Sources, in this order: the printed tables, constructions, a greedy cover, then simulated
// annealing at a fixed row count (cost = uncovered GA-sets, a move swaps one point of a row so
// that a random uncovered set becomes covered) and a descent that drops one row at a time.
// Every table is verified exhaustively before it is written; the best one per position is
// kept in tools/out/ and a later run continues from there.
#include "systems/katalog.h"
#include "systems/scheinsysteme.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using Block = std::array<std::uint8_t, 6>; // 0-based points, sorted, first k used
using Tabelle = std::vector<Block>;
using Clock = std::chrono::steady_clock;

namespace {

std::string g_root = ".";
double g_abstiegT0 = 0.3;  // start temperature of each descent step
double g_kuehlung = 0.999; // cooling factor per period
double g_tEnde = 0.05;     // reheat below this temperature
double g_tStart = 0.4;     // start temperature of a run from random rows
double g_lFaktor = 4;      // moves per cooling period = factor * rows * k
int g_dfSpiel = 3;         // difference families: classes that may be met more than once

struct Abweichung {
    int position;
    int angegeben;
    int geliefert;
};
const Abweichung kAbweichungen[] = {
#include "systems/systemreihen_abweichungen.inc"
};

struct Param {
    int pos, v, k, t, b; // b = stated row count
};

std::vector<Param> parameter() {
    std::vector<Param> p;
    const auto& s = remis::eingebauteSystemParameter();
    for (int i = 0; i < (int)s.size(); ++i) p.push_back({i, s[i].WZ, s[i].RG, s[i].GA, s[i].TR});
    for (const auto& a : kAbweichungen) p[a.position].b = a.angegeben; // back to the stated count
    return p;
}

std::uint64_t B[64][8];
void initBinom() {
    for (int n = 0; n < 64; ++n)
        for (int r = 0; r < 8; ++r) B[n][r] = r == 0 ? 1 : (n == 0 ? 0 : B[n - 1][r - 1] + B[n - 1][r]);
}

// colex rank of a sorted set of 0-based points
inline std::uint32_t rankOf(const std::uint8_t* a, int t) {
    std::uint32_t r = 0;
    for (int i = 0; i < t; ++i) r += (std::uint32_t)B[a[i]][i + 1];
    return r;
}
void unrank(std::uint32_t r, int t, std::uint8_t* a) {
    for (int i = t; i >= 1; --i) {
        int x = i - 1;
        while (B[x + 1][i] <= r) ++x;
        a[i - 1] = (std::uint8_t)x;
        r -= (std::uint32_t)B[x][i];
    }
}

// all t-subsets (as index lists into a k-block)
std::vector<std::array<std::uint8_t, 6>> teilmengen(int k, int t) {
    std::vector<std::array<std::uint8_t, 6>> out;
    std::array<std::uint8_t, 6> idx{};
    for (int i = 0; i < t; ++i) idx[i] = (std::uint8_t)i;
    if (t == 0) return out;
    while (true) {
        out.push_back(idx);
        int i = t - 1;
        while (i >= 0 && idx[i] == k - t + i) --i;
        if (i < 0) break;
        ++idx[i];
        for (int j = i + 1; j < t; ++j) idx[j] = (std::uint8_t)(idx[j - 1] + 1);
    }
    return out;
}

std::uint64_t maske(const Block& b, int k) {
    std::uint64_t m = 0;
    for (int i = 0; i < k; ++i) m |= 1ull << b[i];
    return m;
}

// Exhaustive check: shape, distinct points, every t-set covered. Returns "" or the fault.
std::string pruefe(const Param& p, const Tabelle& tab, bool verlangeZeilenzahl) {
    if (verlangeZeilenzahl && (int)tab.size() != p.b) return "Zeilenzahl";
    std::set<std::uint64_t> zeilen;
    for (const auto& b : tab) {
        for (int i = 0; i < p.k; ++i)
            if (b[i] >= p.v || (i > 0 && b[i] <= b[i - 1])) return "Zeile ungueltig";
        if (!zeilen.insert(maske(b, p.k)).second) return "doppelte Zeile";
    }
    if (p.t == 0) return "";
    std::vector<std::uint8_t> mark(B[p.v][p.t], 0);
    const auto ts = teilmengen(p.k, p.t);
    for (const auto& b : tab)
        for (const auto& s : ts) {
            std::uint8_t a[6];
            for (int i = 0; i < p.t; ++i) a[i] = b[s[i]];
            mark[rankOf(a, p.t)] = 1;
        }
    for (auto m : mark)
        if (!m) return "Garantie verletzt";
    return "";
}

// ---------------------------------------------------------------- files

// pos < 0: an auxiliary covering C(v, k, t) that is no catalogue entry (a part of a construction)
std::string datei(const Param& p) {
    char buf[64];
    if (p.pos < 0)
        std::snprintf(buf, sizeof buf, "/tools/out/hilf_v%d_k%d_t%d.txt", p.v, p.k, p.t);
    else
        std::snprintf(buf, sizeof buf, "/tools/out/p%03d.txt", p.pos);
    return g_root + buf;
}

bool lade(const Param& p, Tabelle& tab) {
    std::ifstream in(datei(p));
    if (!in) return false;
    int v, k, t, n;
    if (!(in >> v >> k >> t >> n) || v != p.v || k != p.k || t != p.t) return false;
    tab.assign(n, Block{});
    for (auto& b : tab)
        for (int i = 0; i < k; ++i) {
            int x;
            in >> x;
            b[i] = (std::uint8_t)(x - 1);
        }
    if (!in) return false;
    for (auto& b : tab) std::sort(b.begin(), b.begin() + k);
    return pruefe(p, tab, false).empty();
}

// Writes a verified table (atomically); only when it beats the stored one.
bool speichere(const Param& p, Tabelle tab, const char* herkunft) {
    for (auto& b : tab) std::sort(b.begin(), b.begin() + p.k);
    const std::string f = pruefe(p, tab, false);
    if (!f.empty()) {
        std::fprintf(stderr, "pos %d: %s table rejected: %s\n", p.pos, herkunft, f.c_str());
        return false;
    }
    Tabelle alt;
    if (lade(p, alt) && alt.size() <= tab.size()) return false;
    fs::create_directories(g_root + "/tools/out");
    const std::string tmp = datei(p) + ".tmp";
    {
        std::ofstream out(tmp);
        out << p.v << ' ' << p.k << ' ' << p.t << ' ' << tab.size() << '\n';
        for (const auto& b : tab) {
            for (int i = 0; i < p.k; ++i) out << (i ? " " : "") << int(b[i]) + 1;
            out << '\n';
        }
    }
    fs::rename(tmp, datei(p));
    std::printf("pos %3d  v%2d k%d t%d  stated %6d  saved %6zu  (%s)\n", p.pos, p.v, p.k, p.t, p.b,
                tab.size(), herkunft);
    // where each saved table came from, for docs/systems.md
    std::ofstream(g_root + "/tools/out/herkunft.txt", std::ios::app)
        << p.pos << '\t' << p.v << '\t' << p.k << '\t' << p.t << '\t' << tab.size() << '\t' << herkunft
        << '\n';
    std::fflush(stdout);
    return true;
}

// ---------------------------------------------------------------- printed tables

bool gedruckt(int pos, const Param& p, Tabelle& tab) {
    static const std::map<int, std::vector<std::uint8_t>> klein = {
        {0, {1, 2, 3, 1, 2, 4, 1, 3, 4}},
        {1, {1, 2, 3, 1, 4, 5, 2, 3, 4, 2, 3, 5}},
        {220, {1, 2, 3, 4, 1, 2, 3, 5, 1, 2, 4, 5}},
        {252, {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 7, 1, 2, 3, 4, 6, 7}},
    };
    std::vector<std::uint8_t> d;
    if (auto it = klein.find(pos); it != klein.end())
        d = it->second;
    else {
        auto s = remis::ScheinSystemTabelle(pos);
        d.assign(s.begin(), s.end());
    }
    if (d.empty()) return false;
    tab.clear();
    for (std::size_t i = 0; i < d.size(); i += p.k) {
        Block b{};
        for (int j = 0; j < p.k; ++j) b[j] = (std::uint8_t)(d[i + j] - 1);
        tab.push_back(b);
    }
    return true;
}

// ---------------------------------------------------------------- coverage state

struct Abdeckung {
    int v, k, t;
    std::vector<std::uint16_t> cov;
    std::vector<std::array<std::uint8_t, 6>> ts; // t-subsets of a k-block
    std::uint64_t offen = 0;

    Abdeckung(int v_, int k_, int t_) : v(v_), k(k_), t(t_), cov(B[v_][t_], 0), ts(teilmengen(k_, t_)) {
        offen = cov.size();
    }
    template <class F> void fuerTeilmengen(const Block& b, F f) const {
        for (const auto& s : ts) {
            std::uint8_t a[6];
            for (int i = 0; i < t; ++i) a[i] = b[s[i]];
            f(rankOf(a, t));
        }
    }
    void add(const Block& b) {
        fuerTeilmengen(b, [&](std::uint32_t r) {
            if (cov[r]++ == 0) --offen;
        });
    }
    void remove(const Block& b) {
        fuerTeilmengen(b, [&](std::uint32_t r) {
            if (--cov[r] == 0) ++offen;
        });
    }
};

// uncovered t-subsets of the sorted set `s` (size n) that contain the point x (x in s)
int neuGedeckt(const Abdeckung& a, const std::uint8_t* s, int n, std::uint8_t x) {
    // enumerate (t-1)-subsets of s\{x}
    std::uint8_t rest[6];
    int m = 0;
    for (int i = 0; i < n; ++i)
        if (s[i] != x) rest[m++] = s[i];
    int gain = 0;
    const int r = a.t - 1;
    if (r > m) return 0;
    std::uint8_t idx[6];
    for (int i = 0; i < r; ++i) idx[i] = (std::uint8_t)i;
    while (true) {
        std::uint8_t u[6];
        int j = 0;
        bool drin = false;
        for (int i = 0; i < r; ++i) {
            std::uint8_t y = rest[idx[i]];
            if (!drin && x < y) u[j++] = x, drin = true;
            u[j++] = y;
        }
        if (!drin) u[j++] = x;
        if (a.cov[rankOf(u, a.t)] == 0) ++gain;
        int i = r - 1;
        while (i >= 0 && idx[i] == m - r + i) --i;
        if (i < 0) break;
        ++idx[i];
        for (int q = i + 1; q < r; ++q) idx[q] = (std::uint8_t)(idx[q - 1] + 1);
    }
    return gain;
}

// Extends the points of `b` (first n given) to k points, each step taking the point that covers
// most uncovered t-sets (random tie-break).
void erweitere(const Abdeckung& a, Block& b, int n, std::mt19937_64& rng) {
    while (n < a.k) {
        int best = -1;
        std::uint8_t bx = 0;
        int ties = 0;
        std::uint64_t used = 0;
        for (int i = 0; i < n; ++i) used |= 1ull << b[i];
        for (int x = 0; x < a.v; ++x) {
            if (used >> x & 1) continue;
            std::uint8_t s[7];
            int m = 0;
            bool drin = false;
            for (int i = 0; i < n; ++i) {
                if (!drin && x < b[i]) s[m++] = (std::uint8_t)x, drin = true;
                s[m++] = b[i];
            }
            if (!drin) s[m++] = (std::uint8_t)x;
            int g = m >= a.t ? neuGedeckt(a, s, m, (std::uint8_t)x) : 0;
            if (g > best) {
                best = g, bx = (std::uint8_t)x, ties = 1;
            } else if (g == best && rng() % ++ties == 0)
                bx = (std::uint8_t)x;
        }
        b[n++] = bx;
        std::sort(b.begin(), b.begin() + n);
    }
}

// Greedy cover: completes `start` (may be empty) until every t-set is covered.
Tabelle gierig(const Param& p, Tabelle start, std::mt19937_64& rng) {
    Abdeckung a(p.v, p.k, p.t);
    for (const auto& b : start) a.add(b);
    std::vector<std::uint32_t> order(a.cov.size());
    std::iota(order.begin(), order.end(), 0u);
    std::shuffle(order.begin(), order.end(), rng);
    for (auto r : order) {
        if (a.cov[r]) continue;
        Block b{};
        unrank(r, p.t, b.data());
        erweitere(a, b, p.t, rng);
        a.add(b);
        start.push_back(b);
    }
    return start;
}

// Greedy with lazy evaluation: every uncovered t-set is extended to a row (point by point, as
// above); the row covering the most uncovered sets is taken first. Gains only fall, so a popped
// entry whose recomputed gain still beats the next one is taken.
Tabelle gierigLazy(const Param& p, Tabelle start, std::mt19937_64& rng) {
    Abdeckung a(p.v, p.k, p.t);
    for (const auto& b : start) a.add(b);
    auto zeile = [&](std::uint32_t r, Block& b) {
        b = Block{};
        unrank(r, p.t, b.data());
        erweitere(a, b, p.t, rng);
        int g = 0;
        a.fuerTeilmengen(b, [&](std::uint32_t x) { g += a.cov[x] == 0; });
        return g;
    };
    std::vector<std::pair<int, std::uint32_t>> heap;
    Block b{};
    for (std::uint32_t r = 0; r < a.cov.size(); ++r)
        if (!a.cov[r]) heap.emplace_back(zeile(r, b), r);
    std::make_heap(heap.begin(), heap.end());
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end());
        const auto [g, r] = heap.back();
        heap.pop_back();
        if (a.cov[r]) continue;
        const int neu = zeile(r, b);
        if (heap.empty() || neu >= heap.front().first) {
            a.add(b);
            start.push_back(b);
        } else {
            heap.emplace_back(neu, r);
            std::push_heap(heap.begin(), heap.end());
        }
        (void)g;
    }
    return start;
}

// Blocks of Z_v with point sum = j (mod v): a packing for t = k-1, completed greedily.
Tabelle summenKonstruktion(const Param& p, int j, std::mt19937_64& rng) {
    Tabelle tab;
    Block b{};
    // enumerate k-subsets
    std::array<int, 6> idx{};
    for (int i = 0; i < p.k; ++i) idx[i] = i;
    while (true) {
        int s = 0;
        for (int i = 0; i < p.k; ++i) s += idx[i];
        if (s % p.v == j) {
            for (int i = 0; i < p.k; ++i) b[i] = (std::uint8_t)idx[i];
            tab.push_back(b);
        }
        int i = p.k - 1;
        while (i >= 0 && idx[i] == p.v - p.k + i) --i;
        if (i < 0) break;
        ++idx[i];
        for (int q = i + 1; q < p.k; ++q) idx[q] = idx[q - 1] + 1;
    }
    return gierigLazy(p, tab, rng);
}

// ---------------------------------------------------------------- simulated annealing

// The uncovered t-sets of a search, in a list that takes and gives up a set in constant time.
struct OffeneMengen {
    std::vector<std::int32_t> wo; // index of an uncovered set in `liste`, or -1
    std::vector<std::uint32_t> liste;

    void beginne(const std::vector<std::uint16_t>& cov) {
        wo.assign(cov.size(), -1);
        liste.clear();
        for (std::uint32_t i = 0; i < cov.size(); ++i)
            if (!cov[i]) zu(i);
    }
    void zu(std::uint32_t r) { // r became uncovered
        wo[r] = (std::int32_t)liste.size();
        liste.push_back(r);
    }
    void ab(std::uint32_t r) { // r became covered
        const std::int32_t i = wo[r];
        liste[i] = liste.back();
        wo[liste[i]] = i;
        liste.pop_back();
        wo[r] = -1;
    }
};

struct Annealer : OffeneMengen {
    const Param& p;
    Abdeckung a;
    Tabelle blocks;
    std::vector<std::uint64_t> masks;
    std::mt19937_64& rng;

    // For large tables with t >= 3: the rows through each pair of points, so that the rows
    // meeting a t-set S in t-1 points are found among the rows through {s0,s1}, {s0,s2}, {s1,s2}.
    bool paare = false;
    std::vector<std::vector<int>> paarZeilen;

    Annealer(const Param& p_, const Tabelle& start, std::mt19937_64& r)
        : p(p_), a(p_.v, p_.k, p_.t), blocks(start), rng(r) {
        for (const auto& b : blocks) a.add(b), masks.push_back(maske(b, p.k));
        beginne(a.cov);
        paare = p.t >= 3 && blocks.size() > 1500;
        if (paare) {
            paarZeilen.assign(p.v * p.v, {});
            for (int bi = 0; bi < (int)blocks.size(); ++bi) paarEin(bi);
        }
    }
    void paarEin(int bi) {
        const Block& b = blocks[bi];
        for (int i = 0; i < p.k; ++i)
            for (int j = i + 1; j < p.k; ++j) paarZeilen[b[i] * p.v + b[j]].push_back(bi);
    }
    void paarAus(int bi) {
        const Block& b = blocks[bi];
        for (int i = 0; i < p.k; ++i)
            for (int j = i + 1; j < p.k; ++j) {
                auto& l = paarZeilen[b[i] * p.v + b[j]];
                auto it = std::find(l.begin(), l.end(), bi);
                *it = l.back();
                l.pop_back();
            }
    }
    void kandidaten(const std::uint8_t* s, std::uint64_t sm, std::vector<int>& kand) const {
        kand.clear();
        if (!paare) {
            for (int i = 0; i < (int)masks.size(); ++i)
                if (__builtin_popcountll(masks[i] & sm) == p.t - 1) kand.push_back(i);
            return;
        }
        const int x = s[0], y = s[1], z = s[2];
        for (int bi : paarZeilen[x * p.v + y])
            if (__builtin_popcountll(masks[bi] & sm) == p.t - 1) kand.push_back(bi);
        for (int bi : paarZeilen[x * p.v + z])
            if (!(masks[bi] >> y & 1) && __builtin_popcountll(masks[bi] & sm) == p.t - 1) kand.push_back(bi);
        for (int bi : paarZeilen[y * p.v + z])
            if (!(masks[bi] >> x & 1) && __builtin_popcountll(masks[bi] & sm) == p.t - 1) kand.push_back(bi);
    }
    // delta of replacing point `alt` by `neu` in block bi
    int delta(int bi, std::uint8_t alt, std::uint8_t neu) {
        const Block& b = blocks[bi];
        std::uint8_t rest[6];
        int m = 0;
        for (int i = 0; i < p.k; ++i)
            if (b[i] != alt) rest[m++] = b[i];
        int d = 0;
        const int r = p.t - 1;
        std::uint8_t idx[6];
        for (int i = 0; i < r; ++i) idx[i] = (std::uint8_t)i;
        while (true) {
            std::uint8_t u[6], w[6];
            int j1 = 0, j2 = 0;
            bool d1 = false, d2 = false;
            for (int i = 0; i < r; ++i) {
                std::uint8_t y = rest[idx[i]];
                if (!d1 && alt < y) u[j1++] = alt, d1 = true;
                u[j1++] = y;
                if (!d2 && neu < y) w[j2++] = neu, d2 = true;
                w[j2++] = y;
            }
            if (!d1) u[j1++] = alt;
            if (!d2) w[j2++] = neu;
            if (a.cov[rankOf(u, p.t)] == 1) ++d;
            if (a.cov[rankOf(w, p.t)] == 0) --d;
            int i = r - 1;
            while (i >= 0 && idx[i] == m - r + i) --i;
            if (i < 0) break;
            ++idx[i];
            for (int q = i + 1; q < r; ++q) idx[q] = (std::uint8_t)(idx[q - 1] + 1);
        }
        return d;
    }
    void ersetze(int bi, std::uint8_t alt, std::uint8_t neu) {
        Block& b = blocks[bi];
        a.fuerTeilmengen(b, [&](std::uint32_t r) {
            if (--a.cov[r] == 0) ++a.offen, zu(r);
        });
        if (paare) paarAus(bi);
        for (int i = 0; i < p.k; ++i)
            if (b[i] == alt) b[i] = neu;
        std::sort(b.begin(), b.begin() + p.k);
        if (paare) paarEin(bi);
        masks[bi] = maske(b, p.k);
        a.fuerTeilmengen(b, [&](std::uint32_t r) {
            if (a.cov[r]++ == 0) --a.offen, ab(r);
        });
    }

    // Runs until no set is uncovered or the deadline passes. True when solved.
    // T0: start temperature (1 from a random table, lower from a near-cover). The cooling
    // period shrinks when the time budget would not allow one full cooling run.
    bool lauf(Clock::time_point ende, double T0 = 1.0) {
        if (liste.empty()) return true;
        double T = T0;
        std::int64_t L = std::max<std::int64_t>(2000, (std::int64_t)(blocks.size() * p.k * g_lFaktor));
        std::int64_t schritt = 0;
        std::uint64_t bestOffen = liste.size();
        std::vector<int> kand;
        std::uniform_real_distribution<double> u01(0, 1);
        const auto beginn = Clock::now();
        while (true) {
            if ((schritt & 1023) == 0 && Clock::now() > ende) {
                if (std::getenv("SG_DEBUG")) {
                    Abdeckung frisch(p.v, p.k, p.t);
                    for (const auto& b : blocks) frisch.add(b);
                    std::fprintf(stderr, "moves %lld, best %llu, now %zu, recomputed %llu, T %.3f\n",
                                 (long long)schritt, (unsigned long long)bestOffen, liste.size(),
                                 (unsigned long long)frisch.offen, T);
                }
                return false;
            }
            ++schritt;
            if (schritt == 4096) {
                const double proSchritt = std::chrono::duration<double>(Clock::now() - beginn).count() / 4096;
                const double moeglich =
                    std::chrono::duration<double>(ende - Clock::now()).count() / proSchritt;
                const double perioden = std::max(1.0, std::log(g_tEnde / T0) / std::log(g_kuehlung));
                L = std::max<std::int64_t>(1000,
                                           std::min<std::int64_t>(L, (std::int64_t)(moeglich / perioden)));
            }
            if (schritt % L == 0) {
                T *= g_kuehlung;
                if (T < g_tEnde) T = T0 * 0.6;
            }
            const std::uint32_t r = liste[rng() % liste.size()];
            std::uint8_t s[6];
            unrank(r, p.t, s);
            std::uint64_t sm = 0;
            for (int i = 0; i < p.t; ++i) sm |= 1ull << s[i];
            kandidaten(s, sm, kand);
            int bi;
            std::uint8_t alt, neu;
            if (kand.empty()) {
                bi = (int)(rng() % blocks.size());
                alt = blocks[bi][rng() % p.k];
                std::uint64_t frei = ~masks[bi] & ((1ull << p.v) - 1);
                int c = __builtin_popcountll(frei);
                int z = (int)(rng() % c);
                neu = 0;
                for (int x = 0; x < p.v; ++x)
                    if (frei >> x & 1 && z-- == 0) {
                        neu = (std::uint8_t)x;
                        break;
                    }
            } else {
                bi = kand[rng() % kand.size()];
                std::uint64_t fehlt = sm & ~masks[bi];
                neu = (std::uint8_t)__builtin_ctzll(fehlt);
                std::uint64_t weg = masks[bi] & ~sm;
                int c = __builtin_popcountll(weg);
                int z = (int)(rng() % c);
                alt = 0;
                for (int x = 0; x < p.v; ++x)
                    if (weg >> x & 1 && z-- == 0) {
                        alt = (std::uint8_t)x;
                        break;
                    }
            }
            const int d = delta(bi, alt, neu);
            if (d <= 0 || u01(rng) < std::exp(-d / T)) {
                ersetze(bi, alt, neu);
                if (liste.empty()) return true;
                if (liste.size() < bestOffen) bestOffen = liste.size();
            }
        }
    }

    // Tabu search for near-covers: every step looks at all moves that cover one of (up to 16)
    // uncovered t-sets (a row meeting the set in t-1 points takes its missing point in place of
    // one of its other points), makes the best one and forbids the point it removed to come
    // back into that row for `tenure` .. 2*tenure steps, unless that gives a new best.
    bool tabu(Clock::time_point ende, int tenure) {
        std::vector<std::int64_t> verbot(blocks.size() * p.v, 0);
        struct Zug {
            int bi;
            std::uint8_t alt, neu;
        };
        std::vector<Zug> beste;
        std::vector<int> kand;
        std::size_t best = liste.size();
        for (std::int64_t it = 1;; ++it) {
            if (liste.empty()) return true;
            if ((it & 63) == 0 && Clock::now() > ende) {
                if (std::getenv("SG_DEBUG"))
                    std::fprintf(stderr, "tabu: %lld steps, best %zu uncovered, now %zu\n", (long long)it,
                                 best, liste.size());
                return false;
            }
            const std::size_t n = liste.size(), m = std::min<std::size_t>(n, 16);
            int bestD = std::numeric_limits<int>::max();
            beste.clear();
            for (std::size_t j = 0; j < m; ++j) {
                const std::uint32_t r = n <= 16 ? liste[j] : liste[rng() % n];
                std::uint8_t s[6];
                unrank(r, p.t, s);
                std::uint64_t sm = 0;
                for (int i = 0; i < p.t; ++i) sm |= 1ull << s[i];
                kandidaten(s, sm, kand);
                for (int bi : kand) {
                    const auto neu = (std::uint8_t)__builtin_ctzll(sm & ~masks[bi]);
                    for (std::uint64_t weg = masks[bi] & ~sm; weg; weg &= weg - 1) {
                        const auto alt = (std::uint8_t)__builtin_ctzll(weg);
                        const int d = delta(bi, alt, neu);
                        const bool verboten = verbot[(std::size_t)bi * p.v + neu] > it;
                        if (verboten && (std::int64_t)n + d >= (std::int64_t)best) continue;
                        if (d < bestD) bestD = d, beste.clear();
                        if (d == bestD) beste.push_back({bi, alt, neu});
                    }
                }
            }
            if (beste.empty()) { // every move is forbidden: a random one
                const int bi = (int)(rng() % blocks.size());
                const std::uint64_t frei = ~masks[bi] & ((1ull << p.v) - 1);
                std::uint8_t neu = 0, alt = blocks[bi][rng() % p.k];
                for (int z = (int)(rng() % __builtin_popcountll(frei)), x = 0; x < p.v; ++x)
                    if (frei >> x & 1 && z-- == 0) neu = (std::uint8_t)x;
                beste.push_back({bi, alt, neu});
            }
            const Zug z = beste[rng() % beste.size()];
            ersetze(z.bi, z.alt, z.neu);
            verbot[(std::size_t)z.bi * p.v + z.alt] = it + tenure + (std::int64_t)(rng() % (tenure + 1));
            best = std::min(best, liste.size());
        }
    }
};

Tabelle zufaellig(const Param& p, int b, std::mt19937_64& rng);

// Annealing over rows that are invariant under the cyclic shift x -> x + 1 (mod n) of the
// points 0..n-1 (points n..v-1 stay fixed): the table consists of `m` orbits of n rows each
// (developed from a base row) and `frei` single rows. A move changes one point of one row and
// with it its whole orbit; the cost change is found by applying the change.
// A second cyclic factor c for the group Z_(n/c) x Z_c (not isomorphic to Z_n, so c shares
// a factor with n/c), chosen at random; 1 (the cyclic group) half of the time.
int zweiteKomponente(int n, std::mt19937_64& rng) {
    std::vector<int> c;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0 && std::gcd(d, n / d) > 1) c.push_back(d);
    if (c.empty() || rng() % 2) return 1;
    return c[rng() % c.size()];
}

struct OrbitAnnealer : OffeneMengen {
    const Param& p;
    int n, m, frei;
    Abdeckung a;
    std::vector<Block> basis; // m orbit bases then `frei` single rows
    std::vector<std::uint64_t> masks;
    std::vector<int> einheit, shift; // per developed row
    std::mt19937_64& rng;

    int kurz = 0; // length of the frozen short orbit (unit m), 0 = none

    int c2 = 1; // group Z_(n/c2) x Z_c2 on the points x = i*c2 + j; 1 = cyclic

    int plus(int x, int s) const { // x + s in the group
        if (c2 == 1) return (x + s) % n;
        const int g = n / c2;
        return ((x / c2 + s / c2) % g) * c2 + (x % c2 + s % c2) % c2;
    }
    int minus(int s) const { // -s
        if (c2 == 1) return (n - s) % n;
        const int g = n / c2;
        return ((g - s / c2) % g) * c2 + (c2 - s % c2) % c2;
    }

    OrbitAnnealer(const Param& p_, int n_, int b, std::mt19937_64& r, int c2_ = 1)
        : p(p_), n(n_), m(b / n_), frei(b - (b / n_) * n_), a(p_.v, p_.k, p_.t), rng(r), c2(c2_) {
        basis = zufaellig(p, m + frei, rng);
        // A short orbit {0, n/k, 2n/k, ..} (or {inf, 0, n/(k-1), ..} with a fixed point) when the
        // rows beyond the full orbits allow it.
        const int fix = p.v - n;
        const int teiler = fix == 0 ? p.k : (fix == 1 ? p.k - 1 : 0);
        if (c2 == 1 && teiler > 0 && n % teiler == 0 && frei >= n / teiler) {
            kurz = n / teiler;
            Block b0{};
            for (int i = 0; i < teiler; ++i) b0[i] = (std::uint8_t)(i * kurz);
            if (fix == 1) b0[teiler] = (std::uint8_t)n;
            std::sort(b0.begin(), b0.begin() + p.k);
            frei -= kurz - 1;
            basis.resize(m + frei);
            basis[m] = b0;
        }
        beginne(a.cov); // all uncovered
        for (int u = 0; u < m + frei; ++u) {
            auto z = entwickle(u, basis[u]);
            for (int s = 0; s < (int)z.size(); ++s) {
                masks.push_back(maske(z[s], p.k));
                einheit.push_back(u);
                shift.push_back(s);
                addBlock(z[s]);
            }
        }
    }
    Block verschiebe(const Block& b, int s) const {
        Block c = b;
        for (int i = 0; i < p.k; ++i)
            if (c[i] < n) c[i] = (std::uint8_t)plus(c[i], s);
        std::sort(c.begin(), c.begin() + p.k);
        return c;
    }
    std::vector<Block> entwickle(int u, const Block& b) const {
        std::vector<Block> z;
        const int anz = u < m ? n : (u == m && kurz > 0 ? kurz : 1);
        for (int s = 0; s < anz; ++s) z.push_back(verschiebe(b, s));
        return z;
    }
    void addBlock(const Block& b) {
        a.fuerTeilmengen(b, [&](std::uint32_t r) {
            if (a.cov[r]++ == 0) ab(r);
        });
    }
    void removeBlock(const Block& b) {
        a.fuerTeilmengen(b, [&](std::uint32_t r) {
            if (--a.cov[r] == 0) zu(r);
        });
    }
    int start(int u) const {
        if (u <= m) return u * n;
        return m * n + (kurz > 0 ? kurz - 1 : 0) + (u - m);
    }
    void setze(int u, const Block& neu) {
        const auto alt = entwickle(u, basis[u]);
        for (const auto& b : alt) removeBlock(b);
        basis[u] = neu;
        const auto z = entwickle(u, neu);
        for (int s = 0; s < (int)z.size(); ++s) {
            addBlock(z[s]);
            masks[start(u) + s] = maske(z[s], p.k);
        }
    }
    Tabelle tabelle() const {
        Tabelle t;
        for (int u = 0; u < m + frei; ++u)
            for (const auto& b : entwickle(u, basis[u])) t.push_back(b);
        return t;
    }
    bool lauf(Clock::time_point ende) {
        std::uniform_real_distribution<double> u01(0, 1);
        const double T0 = g_tStart;
        double T = T0;
        const std::int64_t L = std::max<std::int64_t>(500, (std::int64_t)(m + frei) * p.k * 8);
        std::vector<int> kand;
        for (std::int64_t schritt = 1;; ++schritt) {
            if (liste.empty()) return true;
            if ((schritt & 255) == 0 && Clock::now() > ende) return false;
            if (schritt % L == 0) {
                T *= g_kuehlung;
                if (T < g_tEnde) T = T0;
            }
            const std::uint32_t r = liste[rng() % liste.size()];
            std::uint8_t s[6];
            unrank(r, p.t, s);
            std::uint64_t sm = 0;
            for (int i = 0; i < p.t; ++i) sm |= 1ull << s[i];
            kand.clear();
            for (int i = 0; i < (int)masks.size(); ++i)
                if (__builtin_popcountll(masks[i] & sm) == p.t - 1) kand.push_back(i);
            if (kand.empty()) continue;
            const int bi = kand[rng() % kand.size()];
            const std::uint64_t weg = masks[bi] & ~sm;
            const int q = __builtin_ctzll(sm & ~masks[bi]);
            int z = (int)(rng() % __builtin_popcountll(weg)), x = 0;
            for (x = 0; x < p.v; ++x)
                if (weg >> x & 1 && z-- == 0) break;
            const int u = einheit[bi], sh = shift[bi];
            if (u == m && kurz > 0) continue; // the short orbit stays
            // back to base coordinates
            auto zurueck = [&](int y) { return y < n ? plus(y, minus(sh)) : y; };
            Block nb = basis[u];
            const int xb = zurueck(x), qb = zurueck(q);
            bool ok = false;
            for (int i = 0; i < p.k; ++i)
                if (nb[i] == xb) nb[i] = (std::uint8_t)qb, ok = true;
            if (!ok) continue;
            std::sort(nb.begin(), nb.begin() + p.k);
            const Block alt = basis[u];
            const std::int64_t vorher = (std::int64_t)liste.size();
            setze(u, nb);
            const std::int64_t d = (std::int64_t)liste.size() - vorher;
            const double skal = u < m ? n : 1;
            if (d > 0 && u01(rng) >= std::exp(-(double)d / (T * skal))) setze(u, alt);
        }
    }
};

// Drops the `anzahl` rows that cover the fewest t-sets no other row covers.
Tabelle ohneSchwaechste(const Param& p, Tabelle tab, int anzahl = 1) {
    Abdeckung a(p.v, p.k, p.t);
    for (const auto& b : tab) a.add(b);
    std::vector<std::pair<int, int>> einzig;
    for (int i = 0; i < (int)tab.size(); ++i) {
        int c = 0;
        a.fuerTeilmengen(tab[i], [&](std::uint32_t r) { c += a.cov[r] == 1; });
        einzig.emplace_back(c, i);
    }
    std::sort(einzig.begin(), einzig.end());
    std::vector<char> weg(tab.size(), 0);
    for (int i = 0; i < anzahl && i < (int)einzig.size(); ++i) weg[einzig[i].second] = 1;
    Tabelle rest;
    for (int i = 0; i < (int)tab.size(); ++i)
        if (!weg[i]) rest.push_back(tab[i]);
    return rest;
}

Tabelle zufaellig(const Param& p, int b, std::mt19937_64& rng) {
    Tabelle tab;
    std::vector<std::uint8_t> pts(p.v);
    std::iota(pts.begin(), pts.end(), 0);
    for (int i = 0; i < b; ++i) {
        std::shuffle(pts.begin(), pts.end(), rng);
        Block bl{};
        std::copy(pts.begin(), pts.begin() + p.k, bl.begin());
        std::sort(bl.begin(), bl.begin() + p.k);
        tab.push_back(bl);
    }
    return tab;
}

// Removes duplicate rows (a covering stays a covering).
Tabelle eindeutig(const Param& p, Tabelle tab) {
    std::set<std::uint64_t> s;
    Tabelle out;
    for (auto b : tab) {
        std::sort(b.begin(), b.begin() + p.k);
        if (s.insert(maske(b, p.k)).second) out.push_back(b);
    }
    return out;
}

// ---------------------------------------------------------------- tables without guarantee

// Distinct rows, balanced use of the positions, as many different pairs as possible.
Tabelle ohneGarantie(const Param& p, std::mt19937_64& rng) {
    Tabelle tab;
    std::vector<int> nutz(p.v, 0);
    std::vector<std::uint8_t> paar(p.v * p.v, 0);
    std::set<std::uint64_t> masken;
    for (int r = 0; r < p.b; ++r) {
        Block best{};
        long bestScore = 0;
        bool gefunden = false;
        for (int versuch = 0; versuch < 400; ++versuch) {
            std::vector<int> pts(p.v);
            std::iota(pts.begin(), pts.end(), 0);
            std::shuffle(pts.begin(), pts.end(), rng);
            std::stable_sort(pts.begin(), pts.end(), [&](int x, int y) { return nutz[x] < nutz[y]; });
            // the least used points first, a few random swaps with the next ones
            const int pool = std::min(p.v, p.k + 3);
            std::shuffle(pts.begin(), pts.begin() + pool, rng);
            Block b{};
            for (int i = 0; i < p.k; ++i) b[i] = (std::uint8_t)pts[i];
            std::sort(b.begin(), b.begin() + p.k);
            if (masken.count(maske(b, p.k))) continue;
            long neu = 0, last = 0;
            for (int i = 0; i < p.k; ++i) {
                last += nutz[b[i]];
                for (int j = i + 1; j < p.k; ++j) neu += paar[b[i] * p.v + b[j]] == 0;
            }
            long score = neu * 1000 - last;
            if (!gefunden || score > bestScore) bestScore = score, best = b, gefunden = true;
        }
        if (!gefunden) { // every sampled row taken: first unused row in order
            std::array<int, 6> idx{};
            for (int i = 0; i < p.k; ++i) idx[i] = i;
            while (true) {
                Block b{};
                for (int i = 0; i < p.k; ++i) b[i] = (std::uint8_t)idx[i];
                if (!masken.count(maske(b, p.k))) {
                    best = b;
                    break;
                }
                int i = p.k - 1;
                while (i >= 0 && idx[i] == p.v - p.k + i) --i;
                ++idx[i];
                for (int q = i + 1; q < p.k; ++q) idx[q] = idx[q - 1] + 1;
            }
        }
        masken.insert(maske(best, p.k));
        for (int i = 0; i < p.k; ++i) {
            ++nutz[best[i]];
            for (int j = i + 1; j < p.k; ++j) paar[best[i] * p.v + best[j]] = 1;
        }
        tab.push_back(best);
    }
    return tab;
}

// ---------------------------------------------------------------- fill up to the stated count

// Adds distinct rows until the table has `b` rows, each time the candidate that covers the most
// (t+1)-sets not yet covered. Deterministic for a given table.
Tabelle auffuellen(const Param& p, Tabelle tab, int b) {
    if ((int)tab.size() >= b) return tab;
    std::mt19937_64 rng(12345 + p.pos);
    Param q = p;
    q.t = p.t + 1;
    Abdeckung a(q.v, q.k, q.t);
    std::set<std::uint64_t> masken;
    for (const auto& bl : tab) a.add(bl), masken.insert(maske(bl, p.k));
    while ((int)tab.size() < b) {
        Block best{};
        int bestG = -1;
        for (int versuch = 0; versuch < 200; ++versuch) {
            Block bl{};
            if (a.offen > 0) {
                // extend a random uncovered (t+1)-set
                std::uint32_t r;
                do r = (std::uint32_t)(rng() % a.cov.size());
                while (a.cov[r] && a.offen * 50 > a.cov.size());
                unrank(r, q.t, bl.data());
                erweitere(a, bl, q.t, rng);
            } else {
                bl = zufaellig(p, 1, rng)[0];
            }
            if (masken.count(maske(bl, p.k))) continue;
            int g = 0;
            a.fuerTeilmengen(bl, [&](std::uint32_t r) { g += a.cov[r] == 0; });
            if (g > bestG) bestG = g, best = bl;
        }
        if (bestG < 0) continue;
        masken.insert(maske(best, p.k));
        a.add(best);
        tab.push_back(best);
    }
    return tab;
}

// ---------------------------------------------------------------- PSL(2,q) orbits

// A finite field GF(q), q = p^e, as tables; elements 0..q-1 are polynomials over GF(p) in
// base-p digits, reduced by the given monic polynomial of degree e (coefficients low first).
struct Feld {
    int q = 0, p = 0, e = 1;
    std::vector<int> add, mul;
};

Feld baueFeld(int p, int e, std::vector<int> modul) {
    Feld f;
    f.p = p, f.e = e, f.q = 1;
    for (int i = 0; i < e; ++i) f.q *= p;
    auto ziffern = [&](int x) {
        std::vector<int> d(e);
        for (int i = 0; i < e; ++i) d[i] = x % p, x /= p;
        return d;
    };
    auto zahl = [&](const std::vector<int>& d) {
        int x = 0;
        for (int i = e - 1; i >= 0; --i) x = x * p + d[i];
        return x;
    };
    f.add.assign(f.q * f.q, 0);
    f.mul.assign(f.q * f.q, 0);
    for (int x = 0; x < f.q; ++x)
        for (int y = 0; y < f.q; ++y) {
            auto a = ziffern(x), b = ziffern(y);
            std::vector<int> c(e), pr(2 * e, 0);
            for (int i = 0; i < e; ++i) c[i] = (a[i] + b[i]) % p;
            f.add[x * f.q + y] = zahl(c);
            for (int i = 0; i < e; ++i)
                for (int j = 0; j < e; ++j) pr[i + j] = (pr[i + j] + a[i] * b[j]) % p;
            for (int i = 2 * e - 1; i >= e; --i) // x^e = -(modul[0] + .. + modul[e-1] x^(e-1))
                if (pr[i]) {
                    const int c0 = pr[i];
                    pr[i] = 0;
                    for (int j = 0; j < e; ++j) pr[i - e + j] = ((pr[i - e + j] - c0 * modul[j]) % p + p) % p;
                }
            f.mul[x * f.q + y] = zahl(std::vector<int>(pr.begin(), pr.begin() + e));
        }
    return f;
}

Tabelle bahnenDesign(int v, int t, int k, const std::vector<std::vector<int>>& gen, int modus, int inf);

// The Steiner system S(t,k,q+1) from orbits of PSL(2,q) on the projective line
// {0..q-1, inf = q}: the group's orbits on k-sets are chosen so that every orbit on t-sets is
// met exactly once (Kramer-Mesner with lambda 1, solved by backtracking). Empty when no
// choice exists.
Tabelle steinerAusPSL(const Feld& F, int t, int k, bool ueberdeckung = false, int fest = 0) {
    const int q = F.q, v = q + 1 + fest, inf = q; // points beyond inf stay fixed
    auto mul = [&](int x, int y) { return F.mul[x * q + y]; };
    auto add = [&](int x, int y) { return F.add[x * q + y]; };
    std::vector<int> inv(q, 0), neg(q, 0);
    for (int x = 0; x < q; ++x)
        for (int y = 0; y < q; ++y) {
            if (mul(x, y) == 1) inv[x] = y;
            if (add(x, y) == 0) neg[x] = y;
        }
    int prim = 0; // a primitive element; its square generates the nonzero squares
    for (int g = 2; g < q && !prim; ++g) {
        int x = g, ord = 1;
        while (x != 1) x = mul(x, g), ++ord;
        if (ord == q - 1) prim = g;
    }
    if (q == 2 || q == 3) prim = q - 1;
    const int w = mul(prim, prim);
    // generators: x+p^i (an additive basis), w*x, -1/x
    std::vector<std::vector<int>> gen;
    for (int i = 0, b = 1; i < F.e; ++i, b *= F.p) {
        std::vector<int> g(v);
        for (int x = 0; x < q; ++x) g[x] = add(x, b);
        g[inf] = inf;
        gen.push_back(g);
    }
    {
        std::vector<int> g(v);
        for (int x = 0; x < q; ++x) g[x] = mul(x, w);
        g[inf] = inf;
        gen.push_back(g);
        for (int x = 1; x < q; ++x) g[x] = neg[inv[x]];
        g[0] = inf, g[inf] = 0;
        gen.push_back(g);
    }
    for (auto& g : gen)
        for (int x = q + 1; x < v; ++x) g[x] = x;
    return bahnenDesign(v, t, k, gen, ueberdeckung ? 1 : 0, inf);
}

// Designs from the orbits of a permutation group (generators `gen` on the points 0..v-1):
// modus 0: every orbit on t-sets met exactly once (a Steiner system, by backtracking);
// modus 1: the covering with the fewest rows (branch and bound); modus 2: a greedy cover
// (most newly covered t-sets per row first). For k = 7 only the rows through the point
// `inf` are returned, without it (the derived design).
Tabelle bahnenDesign(int v, int t, int k, const std::vector<std::vector<int>>& gen, int modus, int inf) {
    const int q = v - 1;
    const bool ueberdeckung = modus != 0;
    auto bild = [&](const std::vector<int>& g, std::uint64_t m) {
        std::uint64_t r = 0;
        for (int x = 0; x < v; ++x)
            if (m >> x & 1) r |= 1ull << g[x];
        return r;
    };
    auto rangVon = [&](std::uint64_t m, int tt) {
        std::uint8_t a[8];
        int j = 0;
        for (int x = 0; x < v; ++x)
            if (m >> x & 1) a[j++] = (std::uint8_t)x;
        return rankOf(a, tt);
    };
    auto maskeVon = [&](std::uint32_t r, int tt) {
        std::uint8_t a[8];
        unrank(r, tt, a);
        std::uint64_t m = 0;
        for (int i = 0; i < tt; ++i) m |= 1ull << a[i];
        return m;
    };
    auto bahnen = [&](int tt, std::vector<int>& id, std::vector<std::vector<std::uint32_t>>& mitglieder) {
        id.assign(B[v][tt], -1);
        for (std::uint32_t r = 0; r < id.size(); ++r) {
            if (id[r] >= 0) continue;
            const int nr = (int)mitglieder.size();
            mitglieder.emplace_back();
            std::vector<std::uint32_t> stapel = {r};
            id[r] = nr;
            while (!stapel.empty()) {
                std::uint32_t x = stapel.back();
                stapel.pop_back();
                mitglieder[nr].push_back(x);
                for (const auto& g : gen) {
                    std::uint32_t y = rangVon(bild(g, maskeVon(x, tt)), tt);
                    if (id[y] < 0) id[y] = nr, stapel.push_back(y);
                }
            }
        }
    };
    std::vector<int> idT, idK;
    std::vector<std::vector<std::uint32_t>> oT, oK;
    bahnen(t, idT, oT);
    bahnen(k, idK, oK);
    std::vector<std::vector<int>> spalten;
    std::vector<int> spalteBahn;
    for (int j = 0; j < (int)oK.size(); ++j) {
        std::vector<long> zaehl(oT.size(), 0);
        const std::uint64_t m = maskeVon(oK[j][0], k);
        std::vector<int> pts;
        for (int x = 0; x < v; ++x)
            if (m >> x & 1) pts.push_back(x);
        // the t-subsets of the representative
        std::vector<int> idx(t);
        std::iota(idx.begin(), idx.end(), 0);
        while (true) {
            std::uint64_t sm = 0;
            for (int i = 0; i < t; ++i) sm |= 1ull << pts[idx[i]];
            zaehl[idT[rangVon(sm, t)]]++;
            int i = t - 1;
            while (i >= 0 && idx[i] == k - t + i) --i;
            if (i < 0) break;
            ++idx[i];
            for (int j2 = i + 1; j2 < t; ++j2) idx[j2] = idx[j2 - 1] + 1;
        }
        std::vector<int> zeilen;
        bool gut = true;
        for (int i = 0; i < (int)oT.size(); ++i) {
            if (!zaehl[i]) continue;
            const long a = (long)oK[j].size() * zaehl[i];
            if (a % (long)oT[i].size() || a / (long)oT[i].size() != 1) gut = false;
            zeilen.push_back(i);
        }
        if (gut || ueberdeckung) spalten.push_back(zeilen), spalteBahn.push_back(j);
    }
    if (modus == 2) {
        std::vector<long> offen(oT.size());
        for (std::size_t i = 0; i < oT.size(); ++i) offen[i] = (long)oT[i].size();
        long rest = (long)B[v][t];
        std::vector<char> genommen(spalten.size(), 0);
        Tabelle tab;
        while (rest > 0) {
            double bestQ = -1;
            int bc = -1;
            for (int c = 0; c < (int)spalten.size(); ++c) {
                if (genommen[c]) continue;
                long neu = 0;
                for (int i : spalten[c]) neu += offen[i];
                const double qu = (double)neu / (double)oK[spalteBahn[c]].size();
                if (qu > bestQ) bestQ = qu, bc = c;
            }
            if (bc < 0 || bestQ <= 0) return {};
            genommen[bc] = 1;
            for (int i : spalten[bc]) rest -= offen[i], offen[i] = 0;
            for (std::uint32_t r : oK[spalteBahn[bc]]) {
                Block b{};
                unrank(r, k, b.data());
                tab.push_back(b);
            }
        }
        std::fprintf(stderr, "orbit greedy C(%d,%d,%d): %zu rows\n", v, k, t, tab.size());
        return tab;
    }
    if (ueberdeckung) {
        // the union of orbits with the fewest rows that meets every orbit on t-sets
        // (branch and bound over the orbits meeting the first uncovered t-orbit)
        std::vector<int> reihenfolge(spalten.size());
        std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
        std::sort(reihenfolge.begin(), reihenfolge.end(),
                  [&](int x, int y) { return oK[spalteBahn[x]].size() < oK[spalteBahn[y]].size(); });
        long best = -1, aktuell = 0, knoten = 0;
        std::vector<int> bestWahl, wahl, anz(oT.size(), 0);
        std::function<void(void)> bb = [&]() {
            if (++knoten > 50000000L) return;
            if (best >= 0 && aktuell >= best) return;
            int frei = -1;
            for (int i = 0; i < (int)oT.size(); ++i)
                if (!anz[i]) {
                    frei = i;
                    break;
                }
            if (frei < 0) {
                best = aktuell, bestWahl = wahl;
                return;
            }
            for (int c : reihenfolge) {
                const auto& z = spalten[c];
                if (std::find(z.begin(), z.end(), frei) == z.end()) continue;
                for (int i : z) ++anz[i];
                aktuell += (long)oK[spalteBahn[c]].size();
                wahl.push_back(c);
                bb();
                wahl.pop_back();
                aktuell -= (long)oK[spalteBahn[c]].size();
                for (int i : z) --anz[i];
            }
        };
        bb();
        std::fprintf(stderr, "PSL(2,%d) covering C(%d,%d,%d): %ld rows\n", q, v, k, t, best);
        Tabelle tab;
        for (int c : bestWahl)
            for (std::uint32_t r : oK[spalteBahn[c]]) {
                Block b{};
                unrank(r, k, b.data());
                tab.push_back(b);
            }
        return tab;
    }
    std::vector<int> gewaehlt;
    std::vector<int> gedeckt(oT.size(), 0);
    std::function<bool(void)> suche = [&]() -> bool {
        int frei = -1;
        for (int i = 0; i < (int)oT.size(); ++i)
            if (!gedeckt[i]) {
                frei = i;
                break;
            }
        if (frei < 0) return true;
        for (int c = 0; c < (int)spalten.size(); ++c) {
            const auto& z = spalten[c];
            if (std::find(z.begin(), z.end(), frei) == z.end()) continue;
            bool passt = true;
            for (int i : z) passt = passt && !gedeckt[i];
            if (!passt) continue;
            for (int i : z) gedeckt[i] = 1;
            gewaehlt.push_back(c);
            if (suche()) return true;
            gewaehlt.pop_back();
            for (int i : z) gedeckt[i] = 0;
        }
        return false;
    };
    std::fprintf(stderr, "PSL(2,%d): %zu orbits on %d-sets, %zu on %d-sets, %zu usable\n", q, oT.size(), t,
                 oK.size(), k, spalten.size());
    Tabelle tab;
    if (!suche()) return tab;
    for (int c : gewaehlt)
        for (std::uint32_t r : oK[spalteBahn[c]]) {
            std::uint8_t a[8];
            unrank(r, k, a);
            Block b{};
            // k may be 7 (a design on q+1 points whose derived design is wanted): the caller
            // takes the rows through the point inf and drops it
            if (k <= 6) {
                std::copy(a, a + k, b.begin());
                tab.push_back(b);
            } else if (a[k - 1] == inf) {
                std::copy(a, a + k - 1, b.begin());
                tab.push_back(b);
            }
        }
    return tab;
}

Tabelle steinerAusPSL(int q) {
    return steinerAusPSL(baueFeld(q, 1, {0}), 5, 6);
}

// ---------------------------------------------------------------- difference families

// A 2-covering with a group G = Z_(n/n2) x Z_n2 (n2 = 1: cyclic; element x = (x / n2, x % n2)):
// `m` base rows whose differences +-d meet every class {d, -d} of G at least once (at most
// `maxSpiel` classes more than once), plus the cosets of the subgroup H of order s
// ({0, n/s, ..} for the cyclic group, {(0, j n2/s)} otherwise), joined with the fixed point
// inf = n when `mitUnendlich`. Depth-first search; empty when nothing is found within the
// step limit.
Tabelle differenzFamilie(int n, int n2, int k, int m, int s, bool mitUnendlich, int maxSpiel) {
    const int n1 = n / n2;
    auto plus = [&](int x, int y) { return ((x / n2 + y / n2) % n1) * n2 + (x % n2 + y % n2) % n2; };
    auto neg = [&](int x) { return ((n1 - x / n2) % n1) * n2 + (n2 - x % n2) % n2; };
    auto klasse = [&](int x, int y) {
        const int d = plus(x, neg(y));
        return std::min(d, neg(d));
    };
    std::vector<int> untergruppe;
    if (s > 0) {
        if (n2 == 1 && n % s == 0)
            for (int i = 0; i < s; ++i) untergruppe.push_back(i * (n / s));
        else if (n2 > 1 && n2 % s == 0)
            for (int j = 0; j < s; ++j) untergruppe.push_back(j * (n2 / s));
        else
            return {};
    }
    std::vector<int> belegt(n, 0), istKlasse(n, 0);
    int klassen = 0;
    for (int d = 1; d < n; ++d)
        if (std::min(d, neg(d)) == d) istKlasse[d] = 1, ++klassen;
    int kurz = 0;
    for (int h : untergruppe)
        if (h != 0 && !belegt[std::min(h, neg(h))]) belegt[std::min(h, neg(h))] = 1, ++kurz;
    int spiel = m * k * (k - 1) / 2 + kurz - klassen;
    if (spiel < 0 || spiel > maxSpiel) return {};
    std::vector<std::vector<int>> bloecke(m, std::vector<int>{0});
    long schritte = 0;
    std::function<bool(int)> suche = [&](int bi) -> bool {
        if (++schritte > 20000000L) return false;
        if (bi == m) {
            for (int d = 1; d < n; ++d)
                if (istKlasse[d] && !belegt[d]) return false;
            return true;
        }
        auto& b = bloecke[bi];
        if ((int)b.size() == k) return suche(bi + 1);
        const int von = b.back() + 1;
        for (int x = von; x < n; ++x) {
            int doppelt = 0;
            std::vector<int> neu;
            for (int y : b) {
                const int c = klasse(x, y);
                if (belegt[c] || std::find(neu.begin(), neu.end(), c) != neu.end()) ++doppelt;
                neu.push_back(c);
            }
            if (doppelt > spiel) continue;
            spiel -= doppelt;
            for (int c : neu) ++belegt[c];
            b.push_back(x);
            if (suche(bi)) return true;
            b.pop_back();
            for (int c : neu) --belegt[c];
            spiel += doppelt;
        }
        return false;
    };
    Tabelle tab;
    if (!suche(0)) return tab;
    for (const auto& b : bloecke)
        for (int g = 0; g < n; ++g) {
            Block c{};
            for (int i = 0; i < k; ++i) c[i] = (std::uint8_t)plus(b[i], g);
            std::sort(c.begin(), c.begin() + k);
            tab.push_back(c);
        }
    if (s > 0) {
        std::set<std::uint64_t> nebenklassen;
        for (int g = 0; g < n; ++g) {
            Block c{};
            int j = 0;
            for (int h : untergruppe) c[j++] = (std::uint8_t)plus(h, g);
            if (mitUnendlich) c[j++] = (std::uint8_t)n;
            std::sort(c.begin(), c.begin() + j);
            if (nebenklassen.insert(maske(c, j)).second) tab.push_back(c);
        }
    }
    return tab;
}

// GF(q) for the prime powers q used here (0 = not available).
bool feldFuer(int q, Feld& f) {
    static const std::map<int, std::tuple<int, int, std::vector<int>>> potenzen = {
        {8, {2, 3, {1, 1, 0}}}, {9, {3, 2, {2, 1}}},     {16, {2, 4, {1, 1, 0, 0}}},
        {25, {5, 2, {2, 1}}},   {27, {3, 3, {1, 2, 0}}}, {32, {2, 5, {1, 0, 1, 0, 0}}},
    };
    if (auto it = potenzen.find(q); it != potenzen.end()) {
        f = baueFeld(std::get<0>(it->second), std::get<1>(it->second), std::get<2>(it->second));
        return true;
    }
    for (int d = 2; d * d <= q; ++d)
        if (q % d == 0) return false;
    if (q < 5) return false;
    f = baueFeld(q, 1, {0});
    return true;
}

// The Hermitian unital in PG(2,9): the 28 points with x^4 + y^4 + z^4 = 0 (x^4 = the norm
// from GF(9) to GF(3)); its secant lines meet it in 4 points: the Steiner system S(2,4,28).
Tabelle hermiteUnital() {
    const Feld f = baueFeld(3, 2, {2, 1});
    const int q = f.q;
    auto mul = [&](int a, int b) { return f.mul[a * q + b]; };
    auto add = [&](int a, int b) { return f.add[a * q + b]; };
    auto norm = [&](int a) { return mul(mul(a, a), mul(a, a)); };
    // projective points, normalised: first nonzero coordinate 1
    std::vector<std::array<int, 3>> punkte;
    for (int x = 0; x < q; ++x)
        for (int y = 0; y < q; ++y)
            for (int z = 0; z < q; ++z) {
                const std::array<int, 3> c = {x, y, z};
                int erste = -1;
                for (int i = 0; i < 3; ++i)
                    if (c[i] && erste < 0) erste = i;
                if (erste < 0 || c[erste] != 1) continue;
                punkte.push_back(c);
            }
    std::vector<int> unital;
    for (int i = 0; i < (int)punkte.size(); ++i)
        if (add(add(norm(punkte[i][0]), norm(punkte[i][1])), norm(punkte[i][2])) == 0) unital.push_back(i);
    Tabelle tab;
    for (const auto& l : punkte) { // lines have the same coordinates: ax + by + cz = 0
        Block b{};
        int n = 0;
        for (int j = 0; j < (int)unital.size(); ++j) {
            const auto& pt = punkte[unital[j]];
            if (add(add(mul(l[0], pt[0]), mul(l[1], pt[1])), mul(l[2], pt[2])) == 0 && n < 6)
                b[n++] = (std::uint8_t)j;
        }
        if (n == 4) tab.push_back(b);
    }
    std::fprintf(stderr, "unital: %zu points, %zu blocks\n", unital.size(), tab.size());
    return tab;
}

// Greedy cover from the orbits of {x -> a x + b : a^d = 1} on Z_q, q prime (q = WZ, or
// q = WZ - 1 with a fixed point).
Tabelle affineUeberdeckung(const Param& p, int d) {
    for (int fix = 0; fix <= 1; ++fix) {
        const int q = p.v - fix;
        bool prim = q >= 5;
        for (int x = 2; x * x <= q; ++x) prim = prim && q % x != 0;
        if (!prim || (q - 1) % d) continue;
        int a = 1; // an element of order d
        for (int g = 2; g < q; ++g) {
            int x = g, ord = 1;
            while (x != 1) x = x * g % q, ++ord;
            if (ord == q - 1) {
                a = 1;
                for (int i = 0; i < (q - 1) / d; ++i) a = a * g % q;
                break;
            }
        }
        std::vector<std::vector<int>> gen(2, std::vector<int>(p.v));
        for (int x = 0; x < q; ++x) gen[0][x] = (x + 1) % q, gen[1][x] = x * a % q;
        if (fix) gen[0][q] = gen[1][q] = q;
        return bahnenDesign(p.v, p.t, p.k, gen, 2, -1);
    }
    return {};
}

// The smallest covering that is a union of PSL(2,q)-orbits, q = WZ - 1, for the k 6 entries.
// (With one or two further points fixed by the group: WZ = q + 2, q + 3.)
void pslUeberdeckungen(const std::vector<Param>& ps) {
    for (const auto& p : ps)
        for (int fest = 0; fest <= 2; ++fest) {
            Tabelle t;
            Feld f;
            if (p.k != 6 || p.t < 3 - (fest == 0) || p.v > 38 || !lade(p, t) || (int)t.size() <= p.b ||
                !feldFuer(p.v - 1 - fest, f))
                continue;
            speichere(p, steinerAusPSL(f, p.t, p.k, true, fest), "PSL(2,q) orbits");
        }
}

// Difference families for the t = 2 entries whose stated count fits m full orbits of a group
// of order WZ (or WZ - 1 with a fixed point) plus possibly one short orbit.
void differenzFamilien(const std::vector<Param>& ps) {
    for (const auto& p : ps) {
        Tabelle t;
        // Steiner systems from PSL(2,q): S(5,6,24) (q = 23) and S(4,6,27), the rows through one
        // point of S(5,7,28) (q = 27, GF(27) = GF(3)[x]/(x^3 + 2x + 1))
        if (p.k == 6 && p.t == 5 && p.v == 24) speichere(p, steinerAusPSL(23), "PSL(2,23) orbits");
        if (p.k == 4 && p.t == 2 && p.v == 28) speichere(p, hermiteUnital(), "Hermitian unital");
        if (p.k == 6 && p.t == 4 && p.v == 27)
            speichere(p, steinerAusPSL(baueFeld(3, 3, {1, 2, 0}), 5, 7), "PSL(2,27) orbits, derived");
        if (p.t != 2 || !lade(p, t) || (int)t.size() <= p.b) continue;
        for (int fix = 0; fix <= 1; ++fix) {
            const int n = p.v - fix, m = p.b / n, rest = p.b - m * n;
            const int s = rest == 0 ? 0 : (fix == 0 ? p.k : p.k - 1);
            if (fix == 1 && rest == 0) continue;
            if (s > 0 && (n % s || n / s != rest)) continue;
            for (int n2 = 1; n2 < n; ++n2) {
                if (n % n2 || (n2 > 1 && std::gcd(n2, n / n2) == 1)) continue;
                Tabelle d = differenzFamilie(n, n2, p.k, m, s, fix == 1, g_dfSpiel);
                if (!d.empty() &&
                    speichere(p, d, n2 == 1 ? "difference family" : "difference family, Z_a x Z_b"))
                    break;
            }
        }
    }
}

// ---------------------------------------------------------------- Kramer-Mesner with a solver

// Reads a permutation group written by tools/systemgen/gruppen.py: the degree, then one
// generator per line.
bool leseGruppe(const std::string& datei, int& v, std::vector<std::vector<int>>& gen) {
    std::ifstream in(datei);
    if (!(in >> v)) return false;
    gen.clear();
    std::string zeile;
    std::getline(in, zeile);
    while (std::getline(in, zeile)) {
        std::istringstream z(zeile);
        std::vector<int> g;
        for (int x; z >> x;) g.push_back(x);
        if (g.empty()) continue;
        if ((int)g.size() != v) return false;
        gen.push_back(g);
    }
    return true;
}

// The generators of the group `spec` (tools/systemgen/gruppen.py) on v points.
bool gruppeAus(const std::string& spec, int v, std::vector<std::vector<int>>& gen) {
    const std::string datei = g_root + "/tools/out/gruppe_" + std::to_string(::getpid()) + ".txt";
    fs::create_directories(g_root + "/tools/out");
    if (std::system(("python3 " + g_root + "/tools/systemgen/gruppen.py '" + spec + "' > " + datei).c_str()))
        return false;
    int grad = 0;
    const bool ok = leseGruppe(datei, grad, gen);
    std::remove(datei.c_str());
    if (ok && grad == v) return true;
    std::fprintf(stderr, "group %s: degree %d, need %d\n", spec.c_str(), grad, v);
    return false;
}

// Orbits of the group on the s-subsets of 0..v-1 (by colex rank): orbit number per rank.
// Union-find over the generators; the orbits are numbered in the order of their smallest rank.
std::vector<std::int32_t> bahnenAuf(int v, int s, const std::vector<std::vector<int>>& gen, int& anzahl) {
    const std::uint32_t n = (std::uint32_t)B[v][s];
    std::vector<std::int32_t> eltern(n);
    std::iota(eltern.begin(), eltern.end(), 0);
    auto wurzel = [&](std::int32_t x) {
        while (eltern[x] != x) x = eltern[x] = eltern[eltern[x]];
        return x;
    };
    std::uint8_t a[8], b[8];
    for (int i = 0; i < s; ++i) a[i] = (std::uint8_t)i;
    for (std::uint32_t r = 0; r < n; ++r) {
        for (const auto& g : gen) {
            for (int i = 0; i < s; ++i) b[i] = (std::uint8_t)g[a[i]];
            std::sort(b, b + s);
            const std::int32_t x = wurzel((std::int32_t)r), y = wurzel((std::int32_t)rankOf(b, s));
            if (x != y) eltern[std::max(x, y)] = std::min(x, y);
        }
        // next set in colex order
        int i = 0;
        while (i + 1 < s && a[i] + 1 == a[i + 1]) a[i] = (std::uint8_t)i, ++i;
        ++a[i];
    }
    anzahl = 0;
    // a parent has a smaller rank, so it is numbered (as -1 - orbit) before its children
    for (std::uint32_t r = 0; r < n; ++r)
        eltern[r] = eltern[r] == (std::int32_t)r ? -(++anzahl) : eltern[eltern[r]];
    for (auto& e : eltern) e = -e - 1;
    return eltern;
}

// Exact cover by dancing links (Knuth's Algorithm X, the column with the fewest options first):
// rows `optionen` over the items 0..n-1; returns the chosen options, empty when none was found
// before the time limit or none exists (`vollstaendig` tells which).
std::vector<int> exakteUeberdeckung(int n, const std::vector<std::vector<int>>& optionen, double sekunden,
                                    bool& vollstaendig) {
    struct Knoten {
        int l, r, u, d, spalte, option;
    };
    std::vector<Knoten> k(n + 1);
    std::vector<int> groesse(n + 1, 0);
    for (int i = 0; i <= n; ++i) k[i] = {i == 0 ? n : i - 1, i == n ? 0 : i + 1, i, i, i, -1};
    // item i is column i + 1; column 0 is the head
    for (int o = 0; o < (int)optionen.size(); ++o) {
        int erster = -1;
        for (int item : optionen[o]) {
            const int c = item + 1, x = (int)k.size();
            k.push_back({x, x, k[c].u, c, c, o});
            k[k[c].u].d = x, k[c].u = x, ++groesse[c];
            if (erster < 0)
                erster = x;
            else
                k[x].l = k[erster].l, k[x].r = erster, k[k[erster].l].r = x, k[erster].l = x;
        }
    }
    auto bedecke = [&](int c) {
        k[k[c].r].l = k[c].l, k[k[c].l].r = k[c].r;
        for (int i = k[c].d; i != c; i = k[i].d)
            for (int j = k[i].r; j != i; j = k[j].r)
                k[k[j].d].u = k[j].u, k[k[j].u].d = k[j].d, --groesse[k[j].spalte];
    };
    auto aufdecke = [&](int c) {
        for (int i = k[c].u; i != c; i = k[i].u)
            for (int j = k[i].l; j != i; j = k[j].l) ++groesse[k[j].spalte], k[k[j].d].u = j, k[k[j].u].d = j;
        k[k[c].r].l = c, k[k[c].l].r = c;
    };
    const auto ende = Clock::now() + std::chrono::milliseconds((long)(sekunden * 1000));
    std::vector<int> stapel, loesung;
    long schritte = 0;
    bool abbruch = false;
    std::function<bool()> suche = [&]() -> bool {
        if (k[0].r == 0) return true;
        if ((++schritte & 0xffff) == 0 && Clock::now() > ende) abbruch = true;
        if (abbruch) return false;
        int c = k[0].r;
        for (int j = k[c].r; j != 0; j = k[j].r)
            if (groesse[j] < groesse[c]) c = j;
        if (groesse[c] == 0) return false;
        bedecke(c);
        for (int r = k[c].d; r != c; r = k[r].d) {
            stapel.push_back(k[r].option);
            for (int j = k[r].r; j != r; j = k[j].r) bedecke(k[j].spalte);
            if (suche()) return true;
            for (int j = k[r].l; j != r; j = k[j].l) aufdecke(k[j].spalte);
            stapel.pop_back();
        }
        aufdecke(c);
        return false;
    };
    const bool ok = suche();
    vollstaendig = ok || !abbruch;
    std::fprintf(stderr, "exact cover: %s after %ld nodes\n",
                 ok        ? "found"
                 : abbruch ? "time limit"
                           : "none",
                 schritte);
    return ok ? stapel : std::vector<int>{};
}

// Local search for a cheap set cover: items 0..n-1, options with a cost (for Kramer-Mesner: the
// t-orbits to cover, the k-orbits with their sizes). It follows the row-weighting scheme for
// unicost set covering: every step the uncovered items grow heavier; an option's score is the
// weight it would newly cover (outside the cover) or leave uncovered (inside). A step takes,
// for a random uncovered item, the option through it that gains most per cost (not one dropped
// in the last `tenure` steps) and drops cover options that lose least per cost (not the one
// just taken); whenever everything is covered below the best cost so far, `neu` receives
// the cover, then the cheapest loss is dropped again. Options are taken one at a time and
// dropped only while the cover costs as much as the best one, so the cost stays just below it.
// The search starts from the options `start` (may be empty), completed greedily.
// Returns the best cover found.
std::vector<int> ueberdeckungSuche(int n, const std::vector<std::vector<int>>& optionen,
                                   const std::vector<long>& kosten, double sekunden, int tenure,
                                   const std::vector<int>& start,
                                   const std::function<void(const std::vector<int>&, long)>& neu) {
    const int m = (int)optionen.size();
    std::vector<std::vector<int>> durch(n); // options through each item
    for (int j = 0; j < m; ++j)
        for (int i : optionen[j]) durch[i].push_back(j);
    std::vector<std::uint16_t> cov(n, 0);
    std::vector<int> einzige(n, 0); // xor of the cover options through the item: the only one at cov 1
    std::vector<std::int64_t> w(n, 1), score(m), zeit(m, -1000000);
    for (int j = 0; j < m; ++j) score[j] = (std::int64_t)optionen[j].size();
    std::vector<int> wahl, platz(m, -1); // the cover and each option's place in it
    OffeneMengen offen;
    offen.beginne(cov);
    long summe = 0;
    std::mt19937_64 rng(std::random_device{}());
    auto nimm = [&](int j) {
        std::int64_t s = 0;
        for (int i : optionen[j]) {
            if (cov[i] == 0) {
                for (int c : durch[i])
                    if (c != j) score[c] -= w[i];
                offen.ab(i);
            } else if (cov[i] == 1)
                score[einzige[i]] += w[i];
            ++cov[i], einzige[i] ^= j;
            if (cov[i] == 1) s += w[i];
        }
        score[j] = -s;
        platz[j] = (int)wahl.size(), wahl.push_back(j), summe += kosten[j];
    };
    auto gib = [&](int j) {
        std::int64_t s = 0;
        for (int i : optionen[j]) {
            --cov[i], einzige[i] ^= j;
            if (cov[i] == 0) {
                for (int c : durch[i])
                    if (c != j) score[c] += w[i];
                offen.zu(i);
                s += w[i];
            } else if (cov[i] == 1)
                score[einzige[i]] -= w[i];
        }
        score[j] = s;
        const int p = platz[j];
        wahl[p] = wahl.back(), platz[wahl[p]] = p, wahl.pop_back(), platz[j] = -1, summe -= kosten[j];
    };
    // per cost, compared without division: score a / kosten[a] > score b / kosten[b]
    auto besser = [&](int a, int b) {
        const std::int64_t l = score[a] * kosten[b], r = score[b] * kosten[a];
        return l > r || (l == r && zeit[a] < zeit[b]);
    };
    auto gibBilligste = [&](std::int64_t schritt) { // not what the last step took
        if (wahl.empty()) return;
        int best = -1;
        for (int j : wahl)
            if (zeit[j] < schritt - 1 && (best < 0 || besser(j, best))) best = j;
        if (best < 0) best = wahl[0];
        gib(best);
        zeit[best] = schritt;
    };
    // the given start, completed by the best option per cost while something is uncovered,
    // then the redundant options dropped
    for (int j : start)
        if (platz[j] < 0) nimm(j);
    while (!offen.liste.empty()) {
        int best = -1;
        for (int j = 0; j < m; ++j)
            if (platz[j] < 0 && score[j] > 0 && (best < 0 || besser(j, best))) best = j;
        if (best < 0) return {}; // an item in no option
        nimm(best);
    }
    for (int j : std::vector<int>(wahl)) // the scores follow each drop, so one pass suffices
        if (score[j] == 0) gib(j);
    long bestSumme = std::numeric_limits<long>::max();
    std::vector<int> beste;
    const auto t0 = Clock::now(), ende = t0 + std::chrono::milliseconds((long)(sekunden * 1000));
    auto meldung = t0;
    for (std::int64_t schritt = 1;; ++schritt) {
        if (offen.liste.empty()) {
            if (summe < bestSumme) {
                bestSumme = summe, beste = wahl;
                neu(beste, bestSumme);
            }
            gibBilligste(schritt);
            continue;
        }
        if ((schritt & 63) == 0) {
            const auto jetzt = Clock::now();
            if (jetzt > ende) break;
            if (jetzt - meldung > std::chrono::seconds(30)) {
                meldung = jetzt;
                std::fprintf(stderr, "cover search: %.0f s, best %ld, now %ld with %zu uncovered\n",
                             std::chrono::duration<double>(jetzt - t0).count(), bestSumme, summe,
                             offen.liste.size());
            }
        }
        const int r = (int)offen.liste[rng() % offen.liste.size()];
        int best = -1;
        for (int c : durch[r])
            if (zeit[c] + tenure < schritt && (best < 0 || besser(c, best))) best = c;
        if (best < 0) best = durch[r][rng() % durch[r].size()];
        nimm(best);
        zeit[best] = schritt;
        while (summe >= bestSumme && wahl.size() > 1) gibBilligste(schritt);
        for (std::uint32_t i : offen.liste) {
            ++w[i];
            for (int c : durch[i]) ++score[c];
        }
    }
    return beste;
}

struct KmErgebnis {
    Tabelle tab;
    std::string status;
    int bahnenT = 0, bahnenK = 0; // orbits on t-sets (to cover) and usable orbits on k-sets
};

enum class KmWeg {
    Cbc,     // the 0/1 program, solved by CBC
    Steiner, // every t-orbit met exactly once, by dancing links
    Suche,   // the local search for a cheap cover
};

// The smallest union of orbits of the group on k-sets that covers every t-set not covered by
// the rows `fest` (Kramer-Mesner matrix over the t-orbits), found by `weg`. With
// `KmWeg::Steiner` every t-orbit must be met exactly once (lambda 1, only orbits meeting each
// t-set at most once are used) and `fest` must be empty. The local search hands every cover
// with fewer than `ziel` rows (with `fest`) to `zwischen` as it finds it; it starts from the
// k-orbits that lie wholly in `start` (for the trivial group: the rows of `start`).
KmErgebnis kramerMesner(int v, int k, int t, const std::vector<std::vector<int>>& gen, const Tabelle& fest,
                        KmWeg weg, double sekunden, const std::string& name, long ziel = 0,
                        const std::function<void(const Tabelle&, const KmErgebnis&)>& zwischen = {},
                        const Tabelle& start = {}) {
    const bool steiner = weg == KmWeg::Steiner;
    KmErgebnis erg;
    int nT = 0, nK = 0;
    const auto idT = bahnenAuf(v, t, gen, nT);
    const auto idK = bahnenAuf(v, k, gen, nK);
    // t-orbits still to be covered
    std::vector<char> gedeckt(B[v][t], 0);
    const auto ts = teilmengen(k, t);
    for (const auto& b : fest)
        for (const auto& s : ts) {
            std::uint8_t a[6];
            for (int i = 0; i < t; ++i) a[i] = b[s[i]];
            gedeckt[rankOf(a, t)] = 1;
        }
    std::vector<char> noetig(nT, 0);
    std::vector<long> groesseT(nT, 0);
    for (std::uint32_t r = 0; r < gedeckt.size(); ++r) {
        ++groesseT[idT[r]];
        if (!gedeckt[r]) noetig[idT[r]] = 1;
    }
    // per k-orbit: size, representative, the t-orbits it meets (with multiplicity)
    std::vector<long> groesseK(nK, 0);
    std::vector<std::uint32_t> rep(nK, UINT32_MAX);
    for (std::uint32_t r = 0; r < idK.size(); ++r) {
        ++groesseK[idK[r]];
        if (rep[idK[r]] == UINT32_MAX) rep[idK[r]] = r;
    }
    std::vector<std::vector<std::pair<int, int>>> spalten(nK);
    std::vector<char> brauchbar(nK, 1);
    for (int j = 0; j < nK; ++j) {
        std::uint8_t a[8];
        unrank(rep[j], k, a);
        std::map<int, int> zaehl;
        for (const auto& s : ts) {
            std::uint8_t c[6];
            for (int i = 0; i < t; ++i) c[i] = a[s[i]];
            ++zaehl[idT[rankOf(c, t)]];
        }
        for (auto [i, n] : zaehl) {
            if (!noetig[i]) continue;
            // blocks of orbit j through one t-set of orbit i
            const long lam = groesseK[j] * n / groesseT[i];
            if (steiner && (lam != 1 || (groesseK[j] * n) % groesseT[i])) brauchbar[j] = 0;
            spalten[j].push_back({i, (int)lam});
        }
        if (spalten[j].empty()) brauchbar[j] = 0;
    }
    int zeilen = 0;
    for (int i = 0; i < nT; ++i) zeilen += noetig[i];
    int nutzbar = 0;
    for (int j = 0; j < nK; ++j) nutzbar += brauchbar[j];
    std::fprintf(stderr, "%s: %d orbits on %d-sets (%d to cover), %d on %d-sets (%d usable)\n", name.c_str(),
                 nT, t, zeilen, nK, k, nutzbar);
    erg.bahnenT = zeilen, erg.bahnenK = nutzbar;
    // the rows of the chosen orbits
    auto zeilenAus = [&](const std::vector<char>& gewaehlt) {
        Tabelle tab;
        for (std::uint32_t r = 0; r < idK.size(); ++r)
            if (gewaehlt[idK[r]]) {
                Block b{};
                unrank(r, k, b.data());
                tab.push_back(b);
            }
        return tab;
    };
    if (weg != KmWeg::Cbc) { // the t-orbits to cover as items, the usable k-orbits as options
        std::vector<int> spalteVon;
        std::vector<std::vector<int>> optionen;
        std::vector<long> kosten;
        std::vector<int> zeileNr(nT, -1);
        int nz = 0;
        for (int i = 0; i < nT; ++i)
            if (noetig[i]) zeileNr[i] = nz++;
        for (int j = 0; j < nK; ++j)
            if (brauchbar[j]) {
                optionen.emplace_back();
                for (auto [i, lam] : spalten[j]) optionen.back().push_back(zeileNr[i]);
                spalteVon.push_back(j), kosten.push_back(groesseK[j]);
            }
        auto tabelleAus = [&](const std::vector<int>& wahl) {
            std::vector<char> gewaehlt(nK, 0);
            for (int o : wahl) gewaehlt[spalteVon[o]] = 1;
            Tabelle tab = zeilenAus(gewaehlt);
            tab.insert(tab.end(), fest.begin(), fest.end());
            return tab;
        };
        if (weg == KmWeg::Suche) {
            std::vector<long> drin(nK, 0); // rows of `start` per k-orbit
            for (const auto& b : start) ++drin[idK[rankOf(b.data(), k)]];
            std::vector<int> anfang;
            for (int o = 0; o < (int)spalteVon.size(); ++o)
                if (drin[spalteVon[o]] == groesseK[spalteVon[o]]) anfang.push_back(o);
            if (!start.empty())
                std::fprintf(stderr, "%s: %zu orbits of the start table\n", name.c_str(), anfang.size());
            const auto wahl = ueberdeckungSuche(nz, optionen, kosten, sekunden, 10, anfang,
                                                [&](const std::vector<int>& w, long summe) {
                                                    std::fprintf(stderr, "cover search: %ld rows\n", summe);
                                                    if (summe + (long)fest.size() < ziel && zwischen)
                                                        zwischen(tabelleAus(w), erg);
                                                });
            erg.status = "local search";
            if (!wahl.empty()) erg.tab = tabelleAus(wahl);
            return erg;
        }
        bool vollstaendig = false;
        const auto wahl = exakteUeberdeckung(nz, optionen, sekunden, vollstaendig);
        erg.status = !wahl.empty()  ? "exact cover (dancing links)"
                     : vollstaendig ? "no exact cover"
                                    : "time limit";
        if (!wahl.empty()) erg.tab = tabelleAus(wahl);
        return erg;
    }
    // the 0/1 program in LP format
    const std::string basis = g_root + "/tools/out/km_" + std::to_string(::getpid());
    {
        std::ofstream lp(basis + ".lp");
        lp << "Minimize\n obj:";
        int n = 0;
        for (int j = 0; j < nK; ++j)
            if (brauchbar[j]) lp << (n++ % 8 == 7 ? "\n" : "") << " + " << groesseK[j] << " x" << j;
        lp << "\nSubject To\n";
        std::vector<std::vector<std::pair<int, int>>> proZeile(nT);
        for (int j = 0; j < nK; ++j)
            if (brauchbar[j])
                for (auto [i, lam] : spalten[j]) proZeile[i].push_back({j, lam});
        for (int i = 0; i < nT; ++i) {
            if (!noetig[i]) continue;
            if (proZeile[i].empty()) {
                erg.status = "a t-orbit lies in no usable orbit";
                return erg;
            }
            lp << " c" << i << ":";
            int m = 0;
            for (auto [j, lam] : proZeile[i]) lp << (m++ % 8 == 7 ? "\n" : "") << " + x" << j;
            lp << " >= 1\n";
        }
        lp << "Binaries\n";
        n = 0;
        for (int j = 0; j < nK; ++j)
            if (brauchbar[j]) lp << (n++ % 10 == 9 ? "\n" : "") << " x" << j;
        lp << "\nEnd\n";
    }
    std::remove((basis + ".sol").c_str());
    const std::string befehl = "cbc " + basis + ".lp -sec " + std::to_string((long)sekunden) +
                               " -solve -solu " + basis + ".sol > " + basis + ".log 2>&1";
    if (std::system(befehl.c_str()) != 0) std::fprintf(stderr, "cbc ended with an error\n");
    std::ifstream sol(basis + ".sol");
    std::string kopf;
    if (!std::getline(sol, kopf)) {
        erg.status = "no solution file";
        return erg;
    }
    erg.status = kopf;
    std::vector<char> gewaehlt(nK, 0);
    std::string zeile;
    while (std::getline(sol, zeile)) {
        std::istringstream z(zeile);
        std::string idx, var;
        double wert;
        if (!(z >> idx >> var >> wert) || var.size() < 2 || var[0] != 'x' || wert < 0.5) continue;
        gewaehlt[std::stoi(var.substr(1))] = 1;
    }
    erg.tab = zeilenAus(gewaehlt);
    if (kopf.rfind("Infeasible", 0) == 0 || kopf.find("infeasible") != std::string::npos) erg.tab.clear();
    erg.tab.insert(erg.tab.end(), fest.begin(), fest.end());
    std::remove((basis + ".lp").c_str());
    std::remove((basis + ".sol").c_str());
    std::remove((basis + ".log").c_str());
    return erg;
}

// ---------------------------------------------------------------- driver

std::string status(const Param& p) {
    Tabelle t;
    return lade(p, t) ? std::to_string(t.size()) : std::string("-");
}

// first pass: every position gets a verified table
void ersteTabellen(const std::vector<Param>& ps) {
    for (const auto& p : ps) {
        Tabelle t;
        if (lade(p, t)) continue;
        std::mt19937_64 rng(p.pos * 7919 + 1);
        if (gedruckt(p.pos, p, t)) {
            speichere(p, t, "printed");
            continue;
        }
        if (p.t == 0) {
            speichere(p, ohneGarantie(p, rng), "balanced");
            continue;
        }
        Tabelle best = eindeutig(p, gierig(p, {}, rng));
        if (p.k == 6 && p.t == 5 && p.v == 24) { // S(5,6,24)
            Tabelle s = steinerAusPSL(23);
            if (!s.empty() && s.size() < best.size()) best = s;
        }
        if (p.t == p.k - 1) {
            for (int j = 0; j < std::min(p.v, 3); ++j) {
                Tabelle s = eindeutig(p, summenKonstruktion(p, j, rng));
                if (s.size() < best.size()) best = s;
            }
        }
        speichere(p, best, "greedy");
    }
}

// Direct annealing at the stated count for a few seconds; then the descent.
bool annealeBei(const Param& p, int b, double sekunden, std::mt19937_64& rng, const Tabelle* start) {
    Tabelle s = start ? *start : zufaellig(p, b, rng);
    Annealer an(p, s, rng);
    auto ende = Clock::now() + std::chrono::milliseconds((long)(sekunden * 1000));
    if (an.lauf(ende, g_tStart)) {
        speichere(p, eindeutig(p, an.blocks), "annealing");
        return true;
    }
    return false;
}

void abstieg(const Param& p, double sekunden, std::mt19937_64& rng) {
    Tabelle t;
    if (!lade(p, t)) return;
    const auto ende = Clock::now() + std::chrono::milliseconds((long)(sekunden * 1000));
    // far from the stated count several rows go at once; after a failure fewer
    int schritt = std::max(1, ((int)t.size() - p.b) / 40);
    while ((int)t.size() > p.b && Clock::now() < ende) {
        schritt = std::min(schritt, (int)t.size() - p.b);
        Tabelle kleiner = ohneSchwaechste(p, t, schritt);
        Annealer an(p, kleiner, rng);
        const auto teilEnde = schritt > 1 ? std::min(ende, Clock::now() + (ende - Clock::now()) / 4) : ende;
        if (!an.lauf(teilEnde, g_abstiegT0)) {
            if (schritt == 1) break;
            schritt /= 2;
            continue;
        }
        t = eindeutig(p, an.blocks);
        speichere(p, t, "descent (annealing)");
    }
}

// The descent with tabu search instead of annealing: one row less each time the search
// covers everything again. With `neustart` > 0 the search starts instead from random rows at
// the stated count, anew every `neustart` seconds.
void tabuAbstieg(const Param& p, double sekunden, int tenure, double neustart, std::mt19937_64& rng) {
    Tabelle t;
    if (!lade(p, t)) return;
    const auto ende = Clock::now() + std::chrono::milliseconds((long)(sekunden * 1000));
    while (neustart > 0 && Clock::now() < ende) {
        Annealer an(p, zufaellig(p, p.b, rng), rng);
        if (an.tabu(std::min(ende, Clock::now() + std::chrono::milliseconds((long)(neustart * 1000))),
                    tenure)) {
            speichere(p, eindeutig(p, an.blocks), "tabu search from random rows");
            return;
        }
    }
    while ((int)t.size() > p.b && Clock::now() < ende) {
        Annealer an(p, ohneSchwaechste(p, t, 1), rng);
        if (!an.tabu(ende, tenure)) break;
        t = eindeutig(p, an.blocks);
        speichere(p, t, "descent (tabu search)");
    }
}

// ---------------------------------------------------------------- tabu search over orbits

// All elements of the group generated by `gen` (closure; at most `grenze` elements, else empty).
std::vector<std::vector<std::uint8_t>> gruppenElemente(int v, const std::vector<std::vector<int>>& gen,
                                                       std::size_t grenze) {
    std::vector<std::uint8_t> eins(v);
    std::iota(eins.begin(), eins.end(), 0);
    std::vector<std::vector<std::uint8_t>> el{eins};
    std::set<std::vector<std::uint8_t>> gesehen{eins};
    for (std::size_t i = 0; i < el.size(); ++i)
        for (const auto& g : gen) {
            std::vector<std::uint8_t> h(v);
            for (int x = 0; x < v; ++x) h[x] = (std::uint8_t)g[el[i][x]];
            if (gesehen.insert(h).second) {
                if (el.size() >= grenze) return {};
                el.push_back(h);
            }
        }
    return el;
}

// Tabu search for a table that is a union of `m` orbits of the group (each developed from a
// base row by all elements, so a row with a stabiliser appears more than once and counts
// once) and `frei` single rows. The cost is the number of uncovered t-sets; a step takes an
// uncovered set S, looks at every developed row that meets S in t-1 points and at every point
// it could give up for the missing one, and makes the best such change in the base row (with
// it, in the whole orbit). The removed point may not return to that base row for a while.
struct OrbitTabu : OffeneMengen {
    const Param& p;
    std::vector<std::vector<std::uint8_t>> g; // group elements
    std::vector<std::vector<std::uint8_t>> ginv;
    int m, frei;
    std::vector<Block> basis; // m base rows, then the single rows
    Abdeckung a;
    std::mt19937_64& rng;

    OrbitTabu(const Param& p_, std::vector<std::vector<std::uint8_t>> g_, int m_, int frei_,
              std::mt19937_64& r)
        : p(p_), g(std::move(g_)), m(m_), frei(frei_), a(p_.v, p_.k, p_.t), rng(r) {
        for (const auto& e : g) {
            std::vector<std::uint8_t> inv(p.v);
            for (int x = 0; x < p.v; ++x) inv[e[x]] = (std::uint8_t)x;
            ginv.push_back(inv);
        }
        basis = zufaellig(p, m + frei, rng);
        for (int u = 0; u < m + frei; ++u) setze(u, +1);
        beginne(a.cov);
    }
    int bilder(int u) const { return u < m ? (int)g.size() : 1; }
    Block bild(const Block& b, int e) const {
        Block c{};
        for (int i = 0; i < p.k; ++i) c[i] = g[e][b[i]];
        std::sort(c.begin(), c.begin() + p.k);
        return c;
    }
    // adds (+1) or removes (-1) the developed rows of unit u; with `buch` the uncovered list follows
    void setze(int u, int d, bool buch = false) {
        for (int e = 0; e < bilder(u); ++e)
            a.fuerTeilmengen(bild(basis[u], e), [&](std::uint32_t r) {
                if (d > 0) {
                    if (a.cov[r]++ == 0 && buch) ab(r);
                } else if (--a.cov[r] == 0 && buch)
                    zu(r);
            });
    }
    // change in uncovered sets when point `alt` of base row u becomes `neu`
    int delta(int u, std::uint8_t alt, std::uint8_t neu) {
        const Block vorher = basis[u];
        int d = 0;
        for (int e = 0; e < bilder(u); ++e)
            a.fuerTeilmengen(bild(vorher, e), [&](std::uint32_t r) { d += --a.cov[r] == 0; });
        Block nachher = vorher;
        *std::find(nachher.begin(), nachher.begin() + p.k, alt) = neu;
        std::sort(nachher.begin(), nachher.begin() + p.k);
        for (int e = 0; e < bilder(u); ++e)
            a.fuerTeilmengen(bild(nachher, e), [&](std::uint32_t r) { d -= a.cov[r]++ == 0; });
        for (int e = 0; e < bilder(u); ++e)
            a.fuerTeilmengen(bild(nachher, e), [&](std::uint32_t r) { --a.cov[r]; });
        for (int e = 0; e < bilder(u); ++e)
            a.fuerTeilmengen(bild(vorher, e), [&](std::uint32_t r) { ++a.cov[r]; });
        return d;
    }
    void ersetze(int u, std::uint8_t alt, std::uint8_t neu) {
        setze(u, -1, true);
        *std::find(basis[u].begin(), basis[u].begin() + p.k, alt) = neu;
        std::sort(basis[u].begin(), basis[u].begin() + p.k);
        setze(u, +1, true);
    }
    bool lauf(Clock::time_point ende, int tenure) {
        std::vector<std::int64_t> verbot((std::size_t)(m + frei) * p.v, 0);
        struct Zug {
            int u;
            std::uint8_t alt, neu;
        };
        std::vector<Zug> beste;
        std::size_t best = liste.size();
        for (std::int64_t it = 1;; ++it) {
            if (liste.empty()) return true;
            if ((it & 63) == 0 && Clock::now() > ende) {
                if (std::getenv("SG_DEBUG"))
                    std::fprintf(stderr, "orbit tabu: %lld steps, best %zu uncovered\n", (long long)it, best);
                return false;
            }
            std::uint8_t s[6];
            unrank(liste[rng() % liste.size()], p.t, s);
            std::uint64_t sm = 0;
            for (int i = 0; i < p.t; ++i) sm |= 1ull << s[i];
            int bestD = std::numeric_limits<int>::max();
            beste.clear();
            for (int u = 0; u < m + frei; ++u)
                for (int e = 0; e < bilder(u); ++e) {
                    const Block b = bild(basis[u], e);
                    const std::uint64_t bm = maske(b, p.k);
                    if (__builtin_popcountll(bm & sm) != p.t - 1) continue;
                    // in the base row: the point that S is missing, and the points that may go
                    const auto neu = ginv[u < m ? e : 0][__builtin_ctzll(sm & ~bm)];
                    if (std::find(basis[u].begin(), basis[u].begin() + p.k, neu) != basis[u].begin() + p.k)
                        continue; // (a row with a stabiliser)
                    for (std::uint64_t weg = bm & ~sm; weg; weg &= weg - 1) {
                        const auto alt = ginv[u < m ? e : 0][__builtin_ctzll(weg)];
                        const int d = delta(u, alt, neu);
                        const bool verboten = verbot[(std::size_t)u * p.v + neu] > it;
                        if (verboten && (std::int64_t)liste.size() + d >= (std::int64_t)best) continue;
                        if (d < bestD) bestD = d, beste.clear();
                        if (d == bestD) beste.push_back({u, alt, neu});
                    }
                }
            if (beste.empty()) continue;
            const Zug z = beste[rng() % beste.size()];
            ersetze(z.u, z.alt, z.neu);
            verbot[(std::size_t)z.u * p.v + z.alt] = it + tenure + (std::int64_t)(rng() % (tenure + 1));
            best = std::min(best, liste.size());
        }
    }
    Tabelle tabelle() const {
        Tabelle t;
        for (int u = 0; u < m + frei; ++u)
            for (int e = 0; e < bilder(u); ++e) t.push_back(bild(basis[u], e));
        return t;
    }
};

// gtabu: the orbit tabu search at `zeilen` rows (< 0: the stated count) for `sekunden`, from new
// random base rows every `neustart` seconds (0: one run); false if the group does not fit.
bool orbitTabuLauf(const Param& p, const std::string& spec, double sekunden, int tenure, int zeilen,
                   double neustart) {
    std::vector<std::vector<int>> gen;
    if (!gruppeAus(spec, p.v, gen)) return false;
    const auto el = gruppenElemente(p.v, gen, 2000);
    if (zeilen < 0) zeilen = p.b;
    if (el.empty() || (int)el.size() > zeilen) return false;
    const int n = (int)el.size();
    std::mt19937_64 rng(std::random_device{}());
    const auto ende = Clock::now() + std::chrono::milliseconds((long)(sekunden * 1000));
    int laeufe = 0;
    std::size_t rest = 0;
    bool fertig = false;
    while (!fertig && Clock::now() < ende) {
        OrbitTabu ot(p, el, zeilen / n, zeilen % n, rng);
        const auto teilEnde =
            neustart > 0 ? std::min(ende, Clock::now() + std::chrono::milliseconds((long)(neustart * 1000)))
                         : ende;
        fertig = ot.lauf(teilEnde, tenure);
        ++laeufe, rest = ot.liste.size();
        if (fertig)
            speichere(p, eindeutig(p, ot.tabelle()), ("tabu search over the orbits of " + spec).c_str());
    }
    std::printf("%s (order %d, %d orbits + %d rows, %d runs): %s, %zu uncovered\n", spec.c_str(), n,
                zeilen / n, zeilen % n, laeufe, fertig ? "covered" : "not covered", rest);
    return true;
}

// A covering for v+1 points gives one for v points (the last point replaced by the smallest
// point not in the row); equal parameters share their best table.
bool uebertrageEinmal(const std::vector<Param>& ps);
void uebertrage(const std::vector<Param>& ps) {
    for (int i = 0; i < 20 && uebertrageEinmal(ps); ++i) {
    }
}

bool uebertrageEinmal(const std::vector<Param>& ps) {
    bool geaendert = false;
    std::vector<Param> sortiert = ps;
    std::sort(sortiert.begin(), sortiert.end(), [](const Param& x, const Param& y) { return x.v > y.v; });
    for (const auto& p : sortiert) {
        if (p.t == 0) continue;
        Tabelle eigene;
        if (!lade(p, eigene)) continue;
        for (const auto& q : ps) {
            if (q.pos == p.pos || q.k != p.k || q.t != p.t || (q.v != p.v && q.v != p.v + 1)) continue;
            Tabelle t;
            if (!lade(q, t) || t.size() >= eigene.size()) continue;
            if (q.v == p.v + 1)
                for (auto& b : t) {
                    if (b[p.k - 1] != p.v) continue;
                    std::uint64_t m = maske(b, p.k);
                    b[p.k - 1] = (std::uint8_t)__builtin_ctzll(~m);
                    std::sort(b.begin(), b.begin() + p.k);
                }
            t = eindeutig(p, t);
            if (t.size() < eigene.size() &&
                speichere(p, t, q.v == p.v ? "same parameters" : "one point less"))
                eigene = t, geaendert = true;
        }
        // m points more: C(v, k, t) <= C(v-m, k, t) + C(v-m, k-m, t-1), the second part's rows
        // joined with all m new points (a t-set with j >= 1 new points lies in such a row).
        // For t-1 = 1 the second part is a plain partition; for k-m = t-1 all (t-1)-sets.
        for (int m = 1; p.t >= 2 && m <= p.k - p.t + 1; ++m) {
            const int w = p.v - m, kk = p.k - m, tt = p.t - 1;
            if (w < p.k || kk > w) continue;
            Tabelle basis, teil;
            for (const auto& q : ps) {
                Tabelle h;
                if (q.v == w && q.k == p.k && q.t == p.t && lade(q, h) &&
                    (basis.empty() || h.size() < basis.size()))
                    basis = h;
                if (tt > 1 && kk > tt && q.v == w && q.k == kk && q.t == tt && lade(q, h) &&
                    (teil.empty() || h.size() < teil.size()))
                    teil = h;
            }
            { // auxiliary coverings that are no catalogue entry (tools/out/hilf_*.txt)
                Tabelle h;
                if (lade(Param{-1, w, p.k, p.t, 0}, h) && (basis.empty() || h.size() < basis.size()))
                    basis = h;
                if (tt > 1 && kk > tt && lade(Param{-1, w, kk, tt, 0}, h) &&
                    (teil.empty() || h.size() < teil.size()))
                    teil = h;
            }
            if (tt == 1)
                for (int x = 0; x < w; x += kk) {
                    Block b{};
                    for (int i = 0; i < kk; ++i) b[i] = (std::uint8_t)(x + i < w ? x + i : w - 1 - i);
                    std::sort(b.begin(), b.begin() + kk);
                    teil.push_back(b);
                }
            if (kk == tt && B[w][tt] <= 2000) {
                teil.clear();
                for (std::uint32_t r = 0; r < B[w][tt]; ++r) {
                    Block b{};
                    unrank(r, tt, b.data());
                    teil.push_back(b);
                }
            }
            if (basis.empty() || teil.empty()) continue;
            Tabelle t = basis;
            for (auto b : teil) {
                for (int i = 0; i < m; ++i) b[kk + i] = (std::uint8_t)(w + i);
                t.push_back(b);
            }
            t = eindeutig(p, t);
            char wie[160];
            std::snprintf(wie, sizeof wie,
                          "%s: C(%d,%d,%d) %zu rows + C(%d,%d,%d) %zu rows with the new point%s",
                          m == 1 ? "one point more" : "points more", w, p.k, p.t, basis.size(), w, kk, tt,
                          teil.size(), m == 1 ? "" : "s");
            if (t.size() < eigene.size() && speichere(p, t, wie)) eigene = t, geaendert = true;
        }
        // Doubling (k 4, t 3): points (x, i), x of a covering on v/2 points, i in {0, 1}; for each
        // row {a, b, c, d} the eight rows {(a,i), (b,j), (c,k), (d,l)} with i+j+k+l even, and
        // {(a,0), (a,1), (b,0), (b,1)} for each pair {a, b}. From SQS(v/2) this is SQS(v).
        if (p.k == 4 && p.t == 3 && p.v % 2 == 0)
            for (const auto& q : ps) {
                Tabelle h;
                if (q.k != 4 || q.t != 3 || q.v * 2 != p.v || !lade(q, h)) continue;
                Tabelle t;
                for (const auto& b : h)
                    for (int m = 0; m < 16; ++m) {
                        if (__builtin_popcount(m) % 2) continue;
                        Block c{};
                        for (int i = 0; i < 4; ++i) c[i] = (std::uint8_t)(b[i] * 2 + (m >> i & 1));
                        t.push_back(c);
                    }
                for (int x = 0; x < q.v; ++x)
                    for (int y = x + 1; y < q.v; ++y)
                        t.push_back(Block{(std::uint8_t)(2 * x), (std::uint8_t)(2 * x + 1),
                                          (std::uint8_t)(2 * y), (std::uint8_t)(2 * y + 1)});
                t = eindeutig(p, t);
                if (t.size() < eigene.size() && speichere(p, t, "doubling")) eigene = t, geaendert = true;
            }
    }
    return geaendert;
}

void run(double gesamt, int ersteRunde) {
    auto ps = parameter();
    const auto start = Clock::now();
    ersteTabellen(ps);
    differenzFamilien(ps);
    pslUeberdeckungen(ps);
    uebertrage(ps);
    auto rest = [&] { return gesamt - std::chrono::duration<double>(Clock::now() - start).count(); };
    // positions still above their stated count, easiest first
    auto offen = [&] {
        std::vector<Param> o;
        for (const auto& p : ps) {
            Tabelle t;
            if (p.t > 0 && lade(p, t) && (int)t.size() > p.b) o.push_back(p);
        }
        std::sort(o.begin(), o.end(), [](const Param& x, const Param& y) {
            return (double)B[x.v][x.t] * x.b < (double)B[y.v][y.t] * y.b;
        });
        return o;
    };
    std::mt19937_64 rng(20261212);
    for (int runde = ersteRunde; rest() > 0; ++runde) {
        const double budget = 5.0 * std::pow(2.0, runde);
        uebertrage(ps);
        auto o = offen();
        if (o.empty()) break;
        std::printf("round %d: %zu open, %.0f s each\n", runde, o.size(), budget);
        std::fflush(stdout);
        for (const auto& p : o) {
            if (rest() <= 0) break;
            const double zeit = std::min(budget, rest());
            Tabelle t;
            lade(p, t);
            std::printf("  pos %d: %zu rows, stated %d, %.0f s\n", p.pos, t.size(), p.b, zeit);
            std::fflush(stdout);
            if ((double)t.size() > 1.08 * p.b) { // far off: only the descent gets anywhere
                abstieg(p, zeit, rng);
                continue;
            }
            const bool orbits = p.v >= 13 && p.b >= 2 * (p.v - 1);
            if (annealeBei(p, p.b, orbits ? zeit / 4 : zeit / 2, rng, nullptr)) continue;
            if (orbits) {
                const int ziele[2] = {p.b, (p.b + (int)t.size()) / 2};
                bool geloest = false;
                for (int z = 0; z < 2 && !geloest; ++z) {
                    if (ziele[z] >= (int)t.size()) continue;
                    const int n = (runde + z) % 2 == 0 ? p.v : p.v - 1;
                    OrbitAnnealer oa(p, n, ziele[z], rng, zweiteKomponente(n, rng));
                    const auto ende = Clock::now() + std::chrono::milliseconds((long)(zeit * 1000 / 4));
                    if (oa.lauf(ende))
                        geloest = speichere(p, eindeutig(p, oa.tabelle()), "cyclic orbits") && z == 0;
                }
                if (geloest) continue;
            }
            abstieg(p, zeit / 2, rng);
        }
    }
}

// Schönheim lower bound L(v,k,t) = ceil(v/k * L(v-1,k-1,t-1)), L(v,k,1) = ceil(v/k)
long schoenheim(int v, int k, int t) {
    if (t == 0) return 1;
    const long innen = t == 1 ? 1 : schoenheim(v - 1, k - 1, t - 1);
    return (v * innen + k - 1) / k;
}

void schreibeDaten(const std::vector<Param>& ps) {
    // Layout: "RFSR", u32 version 1, u32 count; per position u8 RG, u8 WZ, u8 GA, u8 0,
    // u32 rows, u32 byte offset of the rows from the file start; then the rows.
    std::vector<std::uint8_t> kopf, daten;
    auto u32 = [](std::vector<std::uint8_t>& v, std::uint32_t x) {
        for (int i = 0; i < 4; ++i) v.push_back((std::uint8_t)(x >> (8 * i)));
    };
    const std::uint32_t kopfLaenge = 12 + 12 * (std::uint32_t)ps.size();
    std::vector<Abweichung> abw;
    for (const auto& p : ps) {
        Tabelle t;
        if (!gedruckt(p.pos, p, t)) {
            if (!lade(p, t)) {
                std::fprintf(stderr, "pos %d: no table\n", p.pos);
                std::exit(1);
            }
            t = auffuellen(p, t, p.b);
        }
        Param q = p;
        q.b = (int)t.size();
        std::string f = pruefe(q, t, true);
        if (!f.empty()) {
            std::fprintf(stderr, "pos %d: %s\n", p.pos, f.c_str());
            std::exit(1);
        }
        if ((int)t.size() != p.b) abw.push_back({p.pos, p.b, (int)t.size()});
        kopf.push_back((std::uint8_t)p.k);
        kopf.push_back((std::uint8_t)p.v);
        kopf.push_back((std::uint8_t)p.t);
        kopf.push_back(0);
        u32(kopf, (std::uint32_t)t.size());
        u32(kopf, kopfLaenge + (std::uint32_t)daten.size());
        for (const auto& b : t)
            for (int i = 0; i < p.k; ++i) daten.push_back((std::uint8_t)(b[i] + 1));
    }
    std::vector<std::uint8_t> datei = {'R', 'F', 'S', 'R'};
    u32(datei, 1);
    u32(datei, (std::uint32_t)ps.size());
    datei.insert(datei.end(), kopf.begin(), kopf.end());
    datei.insert(datei.end(), daten.begin(), daten.end());
    fs::create_directories(g_root + "/data");
    {
        std::ofstream out(g_root + "/data/systemreihen.bin.tmp", std::ios::binary);
        out.write((const char*)datei.data(), (std::streamsize)datei.size());
    }
    fs::rename(g_root + "/data/systemreihen.bin.tmp", g_root + "/data/systemreihen.bin");
    {
        std::ofstream out(g_root + "/src/core/systems/systemreihen_abweichungen.inc.tmp");
        out << "// Written by tools/systemgen (pack): positions whose shipped row table has a different\n"
               "// row count than stated, as {position, stated rows, shipped rows}. See docs/systems.md.\n";
        for (const auto& a : abw)
            out << "{" << a.position << ", " << a.angegeben << ", " << a.geliefert << "},\n";
    }
    fs::rename(g_root + "/src/core/systems/systemreihen_abweichungen.inc.tmp",
               g_root + "/src/core/systems/systemreihen_abweichungen.inc");
    // the deviation table of docs/systems.md
    {
        std::ofstream md(g_root + "/tools/out/abweichungen.md");
        md << "| position | RG | WZ | GA | stated | shipped | more | Schönheim bound | why "
              "|\n|---|---|---|---|---|---|---|---|---|\n";
        Tabelle c3654;
        const bool mitHilfe = lade(Param{-1, 36, 5, 4, 0}, c3654);
        for (const auto& a : abw) {
            const Param& p = ps[a.position];
            std::string warum = "stated count not reached by the generator; smallest verified table";
            if (a.angegeben < schoenheim(p.v, p.k, p.t))
                warum = "impossible: below the Schönheim bound";
            else if (a.position == 106)
                warum = "below the best covering published (99 rows); none known";
            else if (a.position == 414 && mitHilfe)
                warum =
                    "S(5,6,36) + a C(36,5,4) joined with the 37th point; the stated count needs a C(36,5,4) "
                    "at its Schönheim bound 12,161, the best found here has " +
                    std::to_string(c3654.size()) + " rows";
            else if (a.position >= 416 && a.position <= 418)
                warum = "S(5,6,36) with " + std::to_string(36 - p.v) +
                        " points deleted; the stated count is the best covering published, made otherwise";
            char mehr[32];
            std::snprintf(mehr, sizeof mehr, "%.1f %%", 100.0 * (a.geliefert - a.angegeben) / a.angegeben);
            md << "| " << a.position << " | " << p.k << " | " << p.v << " | " << p.t << " | " << a.angegeben
               << " | " << a.geliefert << " | " << mehr << " | " << schoenheim(p.v, p.k, p.t) << " | "
               << warum << " |\n";
        }
    }
    std::printf("%zu bytes, %zu deviations\n", datei.size(), abw.size());
    for (const auto& a : abw)
        std::printf("  pos %d: stated %d, shipped %d\n", a.position, a.angegeben, a.geliefert);
}

} // namespace

int main(int argc, char** argv) {
    initBinom();
    if (const char* r = std::getenv("REMIS_ROOT")) g_root = r;
    if (const char* e = std::getenv("SG_KUEHLUNG")) g_kuehlung = std::atof(e);
    if (const char* e = std::getenv("SG_TENDE")) g_tEnde = std::atof(e);
    if (const char* e = std::getenv("SG_TSTART")) g_tStart = std::atof(e);
    if (const char* e = std::getenv("SG_L")) g_lFaktor = std::atof(e);
    if (const char* e = std::getenv("SG_DFSPIEL")) g_dfSpiel = std::atoi(e);
    const std::string cmd = argc > 1 ? argv[1] : "status";
    const auto ps = parameter();
    if (cmd == "run") {
        run(argc > 2 ? std::atof(argv[2]) : 3600, argc > 3 ? std::atoi(argv[3]) : 0);
    } else if (cmd == "orbit" && argc > 4) { // orbit POS ROWS SECONDS: one orbit annealing run
        const Param& p = ps.at(std::atoi(argv[2]));
        std::mt19937_64 rng(std::random_device{}());
        const int c2 = argc > 5 ? std::atoi(argv[5]) : 1;
        for (int n : {p.v, p.v - 1}) {
            if (n % c2) continue;
            OrbitAnnealer oa(p, n, std::atoi(argv[3]), rng, c2);
            const bool ok =
                oa.lauf(Clock::now() + std::chrono::milliseconds((long)(std::atof(argv[4]) * 1000)));
            std::printf("n %d: %s, %zu uncovered\n", n, ok ? "solved" : "not solved", oa.liste.size());
            if (ok) speichere(p, eindeutig(p, oa.tabelle()), "cyclic orbits");
        }
    } else if (cmd == "psl") { // psl POS: S(5,6,q+1) for a position with k 6, t 5 (q prime)
        const Param& p = ps.at(std::atoi(argv[2]));
        Tabelle s = steinerAusPSL(p.v - 1);
        std::printf("%zu rows\n", s.size());
        if (!s.empty()) speichere(p, s, "PSL(2,q) orbits");
    } else if (cmd == "s4627") { // S(4,6,27): derived design of S(5,7,28) from PSL(2,27)
        const Param& p = ps.at(std::atoi(argv[2]));
        Tabelle s = steinerAusPSL(baueFeld(3, 3, {1, 2, 0}), 5, 7); // x^3 + 2x + 1
        std::printf("%zu rows\n", s.size());
        if (!s.empty()) speichere(p, s, "PSL(2,q) orbits");
    } else if (cmd == "first") { // build the missing tables only
        ersteTabellen(ps);
    } else if (cmd == "tabu" && argc > 4) { // tabu POS SECONDS TENURE [rN]: descent by tabu search
        std::mt19937_64 rng(std::random_device{}());
        // rN: from random rows at the stated count, a new start every N seconds
        const double neustart = argc > 5 && argv[5][0] == 'r' ? std::atof(argv[5] + 1) : 0;
        tabuAbstieg(ps.at(std::atoi(argv[2])), std::atof(argv[3]), std::atoi(argv[4]), neustart, rng);
    } else if (cmd == "gtabu" && argc > 5) {
        // gtabu POS GROUP SECONDS TENURE [ROWS] [rN]: tabu search over orbits of the group GROUP
        // (gruppen.py) at ROWS rows (default: the stated count), from random base rows, anew
        // every N seconds (a run either succeeds soon or stays stuck)
        int zeilen = -1;
        double neustart = 0;
        for (int i = 6; i < argc; ++i)
            if (argv[i][0] == 'r')
                neustart = std::atof(argv[i] + 1);
            else
                zeilen = std::atoi(argv[i]);
        if (!orbitTabuLauf(ps.at(std::atoi(argv[2])), argv[3], std::atof(argv[4]), std::atoi(argv[5]), zeilen,
                           neustart))
            return 1;
    } else if (cmd == "descend" && argc > 4) { // descend POS SECONDS T0 (POS may be V,K,T)
        g_abstiegT0 = std::atof(argv[4]);
        std::mt19937_64 rng(std::random_device{}());
        Param p{};
        if (std::string a = argv[2]; a.find(',') != std::string::npos) {
            p.pos = -1;
            std::sscanf(a.c_str(), "%d,%d,%d", &p.v, &p.k, &p.t);
            p.b = (int)schoenheim(p.v, p.k, p.t); // the descent aims at the lower bound
        } else
            p = ps.at(std::atoi(argv[2]));
        abstieg(p, std::atof(argv[3]), rng);
    } else if (cmd == "lazy") { // lazy POS...: lazy greedy (from the point-sum packing for t = k-1)
        for (int i = 2; i < argc; ++i) {
            const Param& p = ps.at(std::atoi(argv[i]));
            std::mt19937_64 rng(p.pos);
            Tabelle t = eindeutig(p, gierigLazy(p, {}, rng));
            if (p.t == p.k - 1) {
                Tabelle s = eindeutig(p, summenKonstruktion(p, 0, rng));
                if (s.size() < t.size()) t = s;
            }
            std::printf("pos %d: %zu rows\n", p.pos, t.size());
            std::fflush(stdout);
            speichere(p, t, "lazy greedy");
        }
    } else if (cmd == "anneal" && argc > 4) { // anneal POS ROWS SECONDS: one annealing run at a fixed count
        const Param& p = ps.at(std::atoi(argv[2]));
        std::mt19937_64 rng(std::random_device{}());
        const auto t0 = Clock::now();
        const bool ok = annealeBei(p, std::atoi(argv[3]), std::atof(argv[4]), rng, nullptr);
        std::printf("%s after %.1f s\n", ok ? "solved" : "not solved",
                    std::chrono::duration<double>(Clock::now() - t0).count());
    } else if (cmd == "df" && argc > 7) { // df POS n m s inf(0/1)
        const Param& p = ps.at(std::atoi(argv[2]));
        const int n = std::atoi(argv[3]), m = std::atoi(argv[4]), sk = std::atoi(argv[5]);
        Tabelle t =
            differenzFamilie(n, argc > 8 ? std::atoi(argv[8]) : 1, p.k, m, sk, std::atoi(argv[6]) != 0, 3);
        std::printf("%zu rows\n", t.size());
        if (!t.empty()) speichere(p, t, "difference family");
    } else if (cmd == "affin" && argc > 3) { // affin POS d: greedy cover from x -> ax+b, a of order d
        const Param& p = ps.at(std::atoi(argv[2]));
        const int d = std::atoi(argv[3]);
        Tabelle t = affineUeberdeckung(p, d);
        if (!t.empty()) speichere(p, t, "affine group orbits");
    } else if ((cmd == "km" || cmd == "kms" || cmd == "kmt" || cmd == "steiner") && argc > 4) {
        // km POS SPEC SECONDS [FIXED]: smallest union of orbits of the group SPEC (gruppen.py)
        // covering the t-sets (those not covered by the rows of the table file FIXED, if given);
        // kms: the same by the local search, each improvement saved at once; kmt: kms started
        // from the orbits that lie wholly in the saved table (with fix:V, the table itself);
        // steiner POS SPEC SECONDS: lambda 1. POS may be V,K,T for an auxiliary covering.
        Param p{};
        if (std::string a = argv[2]; a.find(',') != std::string::npos) {
            p.pos = -1, p.b = 0;
            std::sscanf(a.c_str(), "%d,%d,%d", &p.v, &p.k, &p.t);
        } else
            p = ps.at(std::atoi(argv[2]));
        const std::string spec = argv[3];
        std::vector<std::vector<int>> gen;
        if (!gruppeAus(spec, p.v, gen)) return 1;
        Tabelle fest;
        std::string festName;
        if (argc > 5) {
            std::ifstream in(argv[5]);
            int fv, fk, ft, n;
            in >> fv >> fk >> ft >> n;
            if (!in || fk != p.k || fv > p.v) return 1;
            fest.assign(n, Block{});
            for (auto& b : fest)
                for (int i = 0; i < fk; ++i) {
                    int x;
                    in >> x;
                    b[i] = (std::uint8_t)(x - 1);
                }
            festName = std::string(", with the rows of ") + fs::path(argv[5]).filename().string();
        }
        const auto t0 = Clock::now();
        const KmWeg weg = cmd == "km" ? KmWeg::Cbc : cmd == "steiner" ? KmWeg::Steiner : KmWeg::Suche;
        Tabelle alt;
        const long ziel = lade(p, alt) ? (long)alt.size() : std::numeric_limits<long>::max();
        const std::string h = "Kramer-Mesner, group " + spec + festName;
        auto sichere = [&](const Tabelle& tab, int bahnenT, int bahnenK, const std::string& wie) {
            const std::string text = h + ", " + std::to_string(bahnenT) + " t-orbits, " +
                                     std::to_string(bahnenK) + " k-orbits, " + wie;
            speichere(p, eindeutig(p, tab), text.c_str());
        };
        KmErgebnis e = kramerMesner(
            p.v, p.k, p.t, gen, fest, weg, std::atof(argv[4]), spec, ziel,
            [&](const Tabelle& tab, const KmErgebnis& z) {
                sichere(tab, z.bahnenT, z.bahnenK,
                        cmd == "kmt" ? "local search from the saved table" : "local search");
            },
            cmd == "kmt" && fest.empty() ? alt : Tabelle{});
        const double dauer = std::chrono::duration<double>(Clock::now() - t0).count();
        std::printf("%s: %zu rows, %.0f s, %s\n", spec.c_str(), e.tab.size(), dauer, e.status.c_str());
        if (!e.tab.empty() && weg != KmWeg::Suche)
            sichere(e.tab, e.bahnenT, e.bahnenK, weg == KmWeg::Cbc ? "CBC: " + e.status : e.status);
    } else if (cmd == "streiche" && argc > 3) {
        // streiche FROM TO: the rows of position FROM that avoid the points beyond WZ of TO,
        // completed greedily (each uncovered set extended by the points covering most others)
        const Param& q = ps.at(std::atoi(argv[2]));
        const Param& p = ps.at(std::atoi(argv[3]));
        Tabelle t, rest;
        if (q.k != p.k || q.t != p.t || q.v <= p.v || !lade(q, t)) return 1;
        if (argc > 4) { // the points to delete (1-based), instead of the last ones
            std::vector<int> bild(q.v);
            std::iota(bild.begin(), bild.end(), 0);
            for (int i = 4, z = p.v; i < argc && z < q.v; ++i, ++z)
                std::swap(bild[std::atoi(argv[i]) - 1], bild[z]);
            for (auto& b : t) {
                for (int i = 0; i < q.k; ++i) b[i] = (std::uint8_t)bild[b[i]];
                std::sort(b.begin(), b.begin() + q.k);
            }
        }
        for (const auto& b : t)
            if (b[p.k - 1] < p.v) rest.push_back(b);
        const std::size_t behalten = rest.size();
        std::mt19937_64 rng(std::random_device{}());
        // Points deleted from a Steiner system with t = k - 1: the sets left uncovered are the
        // rows through exactly one deleted point, without it (class = that point). Sets of
        // different classes sharing t - 1 points lie together in one new row: first rows that
        // hold three such sets (one per class, chosen greedily), then maximum matchings
        // (augmenting paths) between the classes; the rest is completed greedily.
        std::size_t gepaart = 0, dreier = 0;
        if (q.v - p.v >= 2 && p.t == p.k - 1) {
            std::vector<std::uint64_t> menge;
            std::vector<int> klasse;
            std::map<std::uint64_t, int> nummer;
            for (const auto& b : t) {
                int d = -1, n = 0;
                for (int i = 0; i < q.k; ++i)
                    if (b[i] >= p.v) d = b[i], ++n;
                if (n != 1) continue;
                nummer[maske(b, q.k) & ~(1ull << d)] = (int)menge.size();
                menge.push_back(maske(b, q.k) & ~(1ull << d));
                klasse.push_back(d - p.v);
            }
            std::vector<char> frei(menge.size(), 1);
            auto neueZeile = [&](std::uint64_t m) {
                Block r{};
                int n = 0;
                for (int x = 0; x < p.v; ++x)
                    if (m >> x & 1) r[n++] = (std::uint8_t)x;
                rest.push_back(r);
            };
            // neighbours: sets of another class that differ in one point
            std::vector<std::vector<int>> nach(menge.size());
            for (int i = 0; i < (int)menge.size(); ++i)
                for (int x = 0; x < p.v; ++x) {
                    if (!(menge[i] >> x & 1)) continue;
                    for (int y = 0; y < p.v; ++y) {
                        if (menge[i] >> y & 1) continue;
                        auto it = nummer.find((menge[i] & ~(1ull << x)) | (1ull << y));
                        if (it != nummer.end() && klasse[it->second] != klasse[i])
                            nach[i].push_back(it->second);
                    }
                }
            std::vector<int> reihe(menge.size());
            std::iota(reihe.begin(), reihe.end(), 0);
            std::shuffle(reihe.begin(), reihe.end(), rng);
            for (int i : reihe) { // rows with three uncovered sets
                if (!frei[i]) continue;
                for (int j : nach[i]) {
                    if (!frei[j]) continue;
                    const std::uint64_t u = menge[i] | menge[j];
                    int drittes = -1;
                    for (int l : nach[i])
                        if (l != j && frei[l] && (menge[l] | u) == u && klasse[l] != klasse[j]) drittes = l;
                    if (drittes < 0) continue;
                    frei[i] = frei[j] = frei[drittes] = 0;
                    neueZeile(u);
                    ++dreier;
                    break;
                }
            }
            // maximum matchings: class c against the classes before it
            for (int c = 1; c < q.v - p.v; ++c) {
                std::vector<int> partner(menge.size(), -1), besucht(menge.size(), -1);
                std::function<bool(int, int)> erweitern = [&](int i, int runde) -> bool {
                    for (int j : nach[i]) {
                        if (!frei[j] || klasse[j] >= c || besucht[j] == runde) continue;
                        besucht[j] = runde;
                        if (partner[j] < 0 || erweitern(partner[j], runde)) {
                            partner[j] = i;
                            return true;
                        }
                    }
                    return false;
                };
                for (int i = 0; i < (int)menge.size(); ++i)
                    if (frei[i] && klasse[i] == c) erweitern(i, i);
                for (int j = 0; j < (int)menge.size(); ++j)
                    if (partner[j] >= 0) {
                        neueZeile(menge[j] | menge[partner[j]]);
                        frei[j] = frei[partner[j]] = 0;
                        ++gepaart;
                    }
            }
            std::printf("%zu uncovered sets: %zu rows with three, %zu with two\n", menge.size(), dreier,
                        gepaart);
        }
        Tabelle neu = eindeutig(p, gierig(p, rest, rng));
        std::printf("%zu rows kept, %zu added\n", behalten, neu.size() - behalten);
        char wie[260];
        std::snprintf(wie, sizeof wie,
                      "points deleted: the %zu rows of C(%d,%d,%d) (position %d, %zu rows) that avoid the %d "
                      "deleted points, %zu rows holding three and %zu holding two of the uncovered sets "
                      "(matching), completed greedily by %zu rows",
                      behalten, q.v, q.k, q.t, q.pos, t.size(), q.v - p.v, dreier, gepaart,
                      neu.size() - behalten - gepaart - dreier);
        speichere(p, neu, wie);
    } else if (cmd == "punktmehr" && argc > 2) {
        // punktmehr V,K,T: C(V,K,T) <= C(V-1,K,T) + C(V-1,K-1,T-1) joined with the new point, from
        // the smallest tables of both parts (catalogue positions or auxiliary coverings)
        Param p{};
        p.pos = -1;
        std::sscanf(argv[2], "%d,%d,%d", &p.v, &p.k, &p.t);
        auto kleinste = [&](int v, int k, int t) {
            Tabelle best, h;
            if (lade(Param{-1, v, k, t, 0}, h)) best = h;
            for (const auto& q : ps)
                if (q.v == v && q.k == k && q.t == t && lade(q, h) &&
                    (best.empty() || h.size() < best.size()))
                    best = h;
            return best;
        };
        const Tabelle basis = kleinste(p.v - 1, p.k, p.t), teil = kleinste(p.v - 1, p.k - 1, p.t - 1);
        if (basis.empty() || teil.empty()) return 1;
        Tabelle t = basis;
        for (auto b : teil) {
            b[p.k - 1] = (std::uint8_t)(p.v - 1);
            t.push_back(b);
        }
        char wie[160];
        std::snprintf(wie, sizeof wie,
                      "one point more: C(%d,%d,%d) %zu rows + C(%d,%d,%d) %zu rows with the new point",
                      p.v - 1, p.k, p.t, basis.size(), p.v - 1, p.k - 1, p.t - 1, teil.size());
        std::printf("%zu rows\n", t.size());
        speichere(p, eindeutig(p, t), wie);
    } else if (cmd == "abgeleitet" && argc > 2) {
        // abgeleitet POS: the rows through the last point, without it (the derived design)
        const Param& q = ps.at(std::atoi(argv[2]));
        Tabelle t, d;
        if (!lade(q, t)) return 1;
        for (const auto& b : t)
            if (b[q.k - 1] == q.v - 1) d.push_back(b), d.back()[q.k - 1] = 0;
        Param p{-1, q.v - 1, q.k - 1, q.t - 1, 0};
        char wie[120];
        std::snprintf(wie, sizeof wie, "derived: the rows of position %d through its last point, without it",
                      q.pos);
        std::printf("%zu rows\n", d.size());
        speichere(p, d, wie);
    } else if (cmd == "unpack") { // unpack: data/systemreihen.bin -> tools/out (verified)
        std::ifstream in(g_root + "/data/systemreihen.bin", std::ios::binary);
        std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto u32 = [&](std::size_t o) {
            return d[o] | d[o + 1] << 8 | d[o + 2] << 16 | (std::uint32_t)d[o + 3] << 24;
        };
        for (const auto& p : ps) {
            const std::size_t h = 12 + 12 * (std::size_t)p.pos;
            const std::uint32_t n = u32(h + 4), off = u32(h + 8);
            Tabelle t(n);
            for (std::uint32_t r = 0; r < n; ++r)
                for (int i = 0; i < p.k; ++i) t[r][i] = (std::uint8_t)(d[off + r * p.k + i] - 1);
            speichere(p, t, "shipped table");
        }
    } else if (cmd == "pslall") {
        pslUeberdeckungen(ps);
    } else if (cmd == "dfall") {
        differenzFamilien(ps);
    } else if (cmd == "share") {
        uebertrage(ps);
    } else if (cmd == "pack") {
        schreibeDaten(ps);
    } else if (cmd == "status") {
        int erreicht = 0;
        for (const auto& p : ps) {
            std::string s = status(p);
            if (s != "-" && std::stoi(s) <= p.b) ++erreicht;
            std::printf("%3d v%2d k%d t%d stated %6d best %s\n", p.pos, p.v, p.k, p.t, p.b, s.c_str());
        }
        std::printf("%d of %zu at or below the stated count\n", erreicht, ps.size());
    } else {
        std::fprintf(stderr, "usage: systemgen run [SECONDS] | pack | status\n");
        return 2;
    }
}

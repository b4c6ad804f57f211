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
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Block = std::array<std::uint8_t, 6>; // 0-based points, sorted, first k used
using Tabelle = std::vector<Block>;
using Clock = std::chrono::steady_clock;

namespace {

std::string g_root = ".";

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
        for (int r = 0; r < 8; ++r)
            B[n][r] = r == 0 ? 1 : (n == 0 ? 0 : B[n - 1][r - 1] + B[n - 1][r]);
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

std::string datei(int pos) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "/tools/out/p%03d.txt", pos);
    return g_root + buf;
}

bool lade(const Param& p, Tabelle& tab) {
    std::ifstream in(datei(p.pos));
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
    const std::string tmp = datei(p.pos) + ".tmp";
    {
        std::ofstream out(tmp);
        out << p.v << ' ' << p.k << ' ' << p.t << ' ' << tab.size() << '\n';
        for (const auto& b : tab) {
            for (int i = 0; i < p.k; ++i) out << (i ? " " : "") << int(b[i]) + 1;
            out << '\n';
        }
    }
    fs::rename(tmp, datei(p.pos));
    std::printf("pos %3d  v%2d k%d t%d  stated %6d  saved %6zu  (%s)\n", p.pos, p.v, p.k, p.t, p.b, tab.size(),
                herkunft);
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
    return gierig(p, tab, rng);
}

// ---------------------------------------------------------------- simulated annealing

struct Annealer {
    const Param& p;
    Abdeckung a;
    Tabelle blocks;
    std::vector<std::uint64_t> masks;
    std::vector<std::int32_t> wo; // index of an uncovered set in `liste`, or -1
    std::vector<std::uint32_t> liste;
    std::mt19937_64& rng;

    Annealer(const Param& p_, const Tabelle& start, std::mt19937_64& r)
        : p(p_), a(p_.v, p_.k, p_.t), blocks(start), rng(r) {
        for (const auto& b : blocks) a.add(b), masks.push_back(maske(b, p.k));
        wo.assign(a.cov.size(), -1);
        for (std::uint32_t i = 0; i < a.cov.size(); ++i)
            if (!a.cov[i]) wo[i] = (std::int32_t)liste.size(), liste.push_back(i);
    }
    void zu(std::uint32_t r) { // r became uncovered
        wo[r] = (std::int32_t)liste.size();
        liste.push_back(r);
    }
    void ab(std::uint32_t r) { // r became covered
        std::int32_t i = wo[r];
        liste[i] = liste.back();
        wo[liste[i]] = i;
        liste.pop_back();
        wo[r] = -1;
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
        for (int i = 0; i < p.k; ++i)
            if (b[i] == alt) b[i] = neu;
        std::sort(b.begin(), b.begin() + p.k);
        masks[bi] = maske(b, p.k);
        a.fuerTeilmengen(b, [&](std::uint32_t r) {
            if (a.cov[r]++ == 0) --a.offen, ab(r);
        });
    }

    // Runs until no set is uncovered or the deadline passes. True when solved.
    bool lauf(Clock::time_point ende) {
        if (liste.empty()) return true;
        const double T0 = 1.0;
        double T = T0;
        const std::int64_t L = std::max<std::int64_t>(2000, (std::int64_t)blocks.size() * p.k * 4);
        std::int64_t schritt = 0;
        std::uint64_t bestOffen = liste.size();
        std::vector<int> kand;
        std::uniform_real_distribution<double> u01(0, 1);
        while (true) {
            if ((schritt & 1023) == 0 && Clock::now() > ende) return false;
            ++schritt;
            if (schritt % L == 0) {
                T *= 0.97;
                if (T < 0.02) T = T0 * 0.6;
            }
            const std::uint32_t r = liste[rng() % liste.size()];
            std::uint8_t s[6];
            unrank(r, p.t, s);
            std::uint64_t sm = 0;
            for (int i = 0; i < p.t; ++i) sm |= 1ull << s[i];
            kand.clear();
            for (int i = 0; i < (int)masks.size(); ++i)
                if (__builtin_popcountll(masks[i] & sm) == p.t - 1) kand.push_back(i);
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
};

// Drops the row whose removal uncovers the fewest t-sets.
Tabelle ohneSchwaechste(const Param& p, Tabelle tab) {
    Abdeckung a(p.v, p.k, p.t);
    for (const auto& b : tab) a.add(b);
    int best = -1, bi = 0;
    for (int i = 0; i < (int)tab.size(); ++i) {
        int c = 0;
        a.fuerTeilmengen(tab[i], [&](std::uint32_t r) { c += a.cov[r] == 1; });
        if (best < 0 || c < best) best = c, bi = i;
    }
    tab.erase(tab.begin() + bi);
    return tab;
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
        long bestScore = -1;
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
            if (score > bestScore) bestScore = score, best = b;
        }
        if (bestScore < 0) { // every sampled row taken: first unused row in order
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
    if (an.lauf(ende)) {
        speichere(p, eindeutig(p, an.blocks), "annealing");
        return true;
    }
    return false;
}

void abstieg(const Param& p, double sekunden, std::mt19937_64& rng) {
    Tabelle t;
    if (!lade(p, t)) return;
    const auto ende = Clock::now() + std::chrono::milliseconds((long)(sekunden * 1000));
    while ((int)t.size() > p.b && Clock::now() < ende) {
        Tabelle kleiner = ohneSchwaechste(p, t);
        Annealer an(p, kleiner, rng);
        if (!an.lauf(ende)) break;
        t = eindeutig(p, an.blocks);
        speichere(p, t, "descent");
    }
}

// A covering for v+1 points gives one for v points (the last point replaced by the smallest
// point not in the row); equal parameters share their best table.
void uebertrage(const std::vector<Param>& ps) {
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
            if (t.size() < eigene.size() && speichere(p, t, q.v == p.v ? "same parameters" : "one point less"))
                eigene = t;
        }
    }
}

void run(double gesamt) {
    auto ps = parameter();
    const auto start = Clock::now();
    ersteTabellen(ps);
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
    for (int runde = 0; rest() > 0; ++runde) {
        const double budget = 5.0 * std::pow(2.0, runde);
        uebertrage(ps);
        auto o = offen();
        if (o.empty()) break;
        std::printf("round %d: %zu open, %.0f s each\n", runde, o.size(), budget);
        std::fflush(stdout);
        for (const auto& p : o) {
            if (rest() <= 0) break;
            const double zeit = std::min(budget, rest());
            if (annealeBei(p, p.b, zeit / 2, rng, nullptr)) continue;
            abstieg(p, zeit / 2, rng);
        }
    }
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
    std::printf("%zu bytes, %zu deviations\n", datei.size(), abw.size());
    for (const auto& a : abw) std::printf("  pos %d: stated %d, shipped %d\n", a.position, a.angegeben, a.geliefert);
}

} // namespace

int main(int argc, char** argv) {
    initBinom();
    if (const char* r = std::getenv("REMIS_ROOT")) g_root = r;
    const std::string cmd = argc > 1 ? argv[1] : "status";
    const auto ps = parameter();
    if (cmd == "run") {
        run(argc > 2 ? std::atof(argv[2]) : 3600);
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

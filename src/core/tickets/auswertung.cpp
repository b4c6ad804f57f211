#include "tickets/auswertung.h"

#include "matchday/spieltag.h"

#include <bit>

namespace remis {

namespace {

// Gewinnklasse by hits * 2 + additional number, and the class a row shows (7 and 8 show none).
constexpr std::uint8_t kKlasse[14] = {0, 0, 8, 8, 7, 7, 6, 5, 4, 4, 3, 2, 1, 1};
constexpr std::uint8_t kAnzeige[14] = {0, 0, 0, 0, 0, 0, 6, 5, 4, 4, 3, 2, 1, 1};
constexpr std::uint64_t kSpieleMaske = ((std::uint64_t{1} << (kSpiele + 1)) - 1) & ~std::uint64_t{1};

// Four histograms over hits * 2 + additional number, so that consecutive rows of the same
// class do not wait for each other's counter.
using Histogramm = std::array<std::array<std::uint32_t, 16>, 4>;

// The hot loop of every score change. Built twice, with and without the processor's popcount
// instruction; the loader picks the one the machine has.
__attribute__((target_clones("popcnt", "default"))) void trefferSchleife(const Zahlenmenge* reihen,
                                                                         std::size_t n, std::uint64_t g,
                                                                         unsigned zzBit, std::uint8_t* klasse,
                                                                         Histogramm& h) {
    const auto index = [&](std::size_t i) {
        const std::uint64_t r = reihen[i].maske();
        return static_cast<unsigned>(__builtin_popcountll(r & g)) * 2u +
               static_cast<unsigned>((r >> zzBit) & 1u);
    };
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const unsigned a = index(i), b = index(i + 1), c = index(i + 2), d = index(i + 3);
        ++h[0][a];
        ++h[1][b];
        ++h[2][c];
        ++h[3][d];
        klasse[i] = kAnzeige[a];
        klasse[i + 1] = kAnzeige[b];
        klasse[i + 2] = kAnzeige[c];
        klasse[i + 3] = kAnzeige[d];
    }
    for (; i < n; ++i) {
        const unsigned a = index(i);
        ++h[0][a];
        klasse[i] = kAnzeige[a];
    }
}

// Chance of every row with open matches (see ChancenAuswertung), walking the row's closed
// draws; built like trefferSchleife. Serves the match days the table cannot hold.
__attribute__((target_clones("popcnt", "default"))) void
chancenSchleife(const Zahlenmenge* reihen, std::size_t n, std::uint64_t offen, std::uint64_t zuRemis,
                const std::array<std::uint64_t, kSpiele + 1>& hoeher, std::uint8_t* klasse,
                std::array<std::uint32_t, 7>& zaehler) {
    // Class by r (0..6) and flag; the flag only counts for r = 3 and r = 5.
    static constexpr std::uint8_t kChance[7][2] = {{0, 0}, {0, 0}, {0, 0}, {6, 5}, {4, 4}, {3, 2}, {1, 1}};
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t reihe = reihen[i].maske();
        const std::uint64_t s = reihe & offen;
        if (s == 0) continue;
        int r = __builtin_popcountll(s);
        bool flag = false;
        for (std::uint64_t c = reihe & zuRemis; c != 0; c &= c - 1) {
            const int hoehere =
                __builtin_popcountll(hoeher[static_cast<std::size_t>(__builtin_ctzll(c))] & ~s);
            flag |= hoehere == 6;
            r += hoehere <= 6;
        }
        // A set flag always comes with the draw it counted, so r stays at least 0.
        r -= flag;
        if (r > 6) r = 6; // rows hold six numbers; guards the table against a longer set
        const std::uint8_t k = kChance[r][flag];
        klasse[i] = k;
        ++zaehler[k];
    }
}

// The chance analysis as a table lookup.
//
// A row's chance is r = |S| + (closed draws c of the row with at most six matches outside S
// ranked above c), less one when such a c has exactly six (the flag). How c counts depends on
// H(c), the number of all matches ranked above it, and on how many of the row's open numbers
// are among them (at most five, since c takes one of the six places):
//   H(c) <= 5        c always counts and never sets the flag;
//   6 <= H(c) <= 11  it depends on the row's open numbers ranked above c ("undecided" draws);
//   H(c) >= 12       c never counts.
// So every row number outside `feld` (the undecided draws and the open matches ranked above
// one of them) adds 0 or 1 on its own (`immer` holds those adding 1), and the numbers inside
// `feld` are looked up together: the row's bits in `feld`, packed by the bit-extract
// instruction (or through byte tables), index a table of (r - flag) * 2 + flag over those
// numbers. Draws of a match day never tie (the rank value holds the match number), so `feld`
// lies within the twelve highest-ranked matches and the table has at most 4096 entries.
constexpr int kFeldBits = 12;

struct Chancenplan {
    // The match day the plan was built for.
    bool gebaut = false;
    std::uint64_t zu = 0;
    RangWerte rangWert{};

    std::uint64_t offen = 0;                // open matches 1..45
    std::uint64_t zuRemis = 0;              // closed draws
    std::array<std::uint64_t, 46> hoeher{}; // per closed draw: the matches ranked above it
    std::uint64_t immer = 0;                // row numbers outside `feld` that add one
    std::uint64_t feld = 0;                 // row numbers looked up together
    bool tabelle = false;                   // `feld` fits the table
    std::array<std::uint8_t, std::size_t{1} << kFeldBits> eintrag{};
    // Without the bit-extract instruction: the packed field bits of each byte of a row.
    std::array<std::array<std::uint16_t, 256>, 6> byteIndex{};
};

// Class by (r - flag) * 2 + flag of the whole row (as kAnzeige by hits * 2 + additional number);
// beyond 13 only for sets longer than six numbers, which count as six.
constexpr std::array<std::uint8_t, 128> kZiel = [] {
    std::array<std::uint8_t, 128> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = i < 14 ? kAnzeige[i] : 1;
    return t;
}();

void planBauen(Chancenplan& p, const Auswertungslage& lage) {
    p.gebaut = true;
    p.zu = lage.zu;
    p.rangWert = lage.rangWert;
    p.offen = ~lage.zu & kSpieleMaske;
    p.zuRemis = 0;
    p.hoeher = {};
    std::uint64_t sicher = 0, offenFeld = 0, unentschieden = 0;
    for (int c = 1; c <= 45; ++c) {
        if (((lage.zu >> c) & 1u) == 0 || lage.rangWert[c] < 0) continue;
        const std::uint64_t bit = std::uint64_t{1} << c;
        p.zuRemis |= bit;
        std::uint64_t h = 0;
        for (int j = 1; j <= 45; ++j)
            if (lage.rangWert[j] > lage.rangWert[c]) h |= std::uint64_t{1} << j;
        p.hoeher[static_cast<std::size_t>(c)] = h;
        const int anzahl = std::popcount(h);
        if (anzahl <= 5) {
            sicher |= bit;
        } else if (anzahl <= 11) {
            unentschieden |= bit;
            offenFeld |= h & p.offen;
        }
    }
    p.feld = unentschieden | offenFeld;
    p.immer = (p.offen & ~offenFeld) | sicher;
    const int k = std::popcount(p.feld);
    p.tabelle = k <= kFeldBits;
    if (!p.tabelle) return;

    std::array<std::uint64_t, kFeldBits> bits{};
    {
        std::size_t b = 0;
        for (std::uint64_t f = p.feld; f != 0; f &= f - 1) bits[b++] = f & (~f + 1);
    }
    // Field bit number b is bit b of the table index (the order of the bit-extract instruction).
    for (std::size_t byte = 0; byte < 6; ++byte)
        for (std::uint32_t v = 0; v < 256; ++v) {
            std::uint16_t idx = 0;
            for (std::size_t b = 0; b < static_cast<std::size_t>(k); ++b)
                if (((std::uint64_t{v} << (8 * byte)) & bits[b]) != 0)
                    idx = static_cast<std::uint16_t>(idx | (1u << b));
            p.byteIndex[byte][v] = idx;
        }
    for (std::uint32_t x = 0; x < (std::uint32_t{1} << k); ++x) {
        std::uint64_t m = 0;
        for (std::uint32_t y = x; y != 0; y &= y - 1)
            m |= bits[static_cast<std::size_t>(std::countr_zero(y))];
        const std::uint64_t s = m & offenFeld;
        int r = std::popcount(s);
        bool flag = false;
        for (std::uint64_t c = m & unentschieden; c != 0; c &= c - 1) {
            const int hoehere = std::popcount(p.hoeher[static_cast<std::size_t>(std::countr_zero(c))] & ~s);
            flag |= hoehere == 6;
            r += hoehere <= 6;
        }
        r -= flag;
        p.eintrag[x] = static_cast<std::uint8_t>(r * 2 + flag);
    }
}

// The plan of the match day: built once per evaluation run and shared by all its grids
// (every grid of a run sees the same match day).
const Chancenplan& planFuer(const Auswertungslage& lage) {
    thread_local Chancenplan plan;
    if (!plan.gebaut || plan.zu != lage.zu || plan.rangWert != lage.rangWert) planBauen(plan, lage);
    return plan;
}

// One index per row for its class and its counts: (hits * 2 + additional number) * 32 +
// (chance index) * 2 + (row has an open match). Rows hold at most six numbers, so the index
// stays below 448; the mask to 9 bits only keeps a malformed set inside the tables.
constexpr std::size_t kKombi = 512;
constexpr std::array<std::uint8_t, kKombi> kKombiKlasse = [] {
    std::array<std::uint8_t, kKombi> t{};
    for (std::size_t i = 0; i < kKombi; ++i) {
        const std::size_t ti = i >> 5, ci = (i >> 1) & 15;
        t[i] = (i & 1) != 0 ? kZiel[ci] : ti < 14 ? kAnzeige[ti] : 1;
    }
    return t;
}();
// Rows by that index, four times so that consecutive rows do not wait for each other's counter.
using Kombihistogramm = std::array<std::array<std::uint32_t, kKombi>, 4>;

// Hits, class and chance of every row in one pass; the class of a row with open matches is its
// chance. No branch per row: rows with and without open matches mix freely late in a match day.
// FELDINDEX(r) is the row's table index; the loop is written once for both ways of packing the
// field bits (a macro, as the two loops are built for different processor features).
#define REMIS_KETTE(FELDINDEX)                                                                               \
    const std::uint64_t offen = p.offen, immer = p.immer, g7 = g | (std::uint64_t{1} << zzBit);              \
    const std::uint8_t* eintrag = p.eintrag.data();                                                          \
    std::size_t i = 0;                                                                                       \
    for (; i + 4 <= n; i += 4) {                                                                             \
        REMIS_EINE_REIHE(i, h[0], FELDINDEX)                                                                 \
        REMIS_EINE_REIHE(i + 1, h[1], FELDINDEX)                                                             \
        REMIS_EINE_REIHE(i + 2, h[2], FELDINDEX)                                                             \
        REMIS_EINE_REIHE(i + 3, h[3], FELDINDEX)                                                             \
    }                                                                                                        \
    for (; i < n; ++i) REMIS_EINE_REIHE(i, h[0], FELDINDEX)
// One row (a statement, not a lambda: a lambda would not share the enclosing function's
// processor features).
#define REMIS_EINE_REIHE(I, HIST, FELDINDEX)                                                                 \
    {                                                                                                        \
        const std::size_t j = (I);                                                                           \
        const std::uint64_t r = reihen[j].maske();                                                           \
        const unsigned ti = static_cast<unsigned>(__builtin_popcountll(r & g)) +                             \
                            static_cast<unsigned>(__builtin_popcountll(r & g7));                             \
        const unsigned ci =                                                                                  \
            static_cast<unsigned>(__builtin_popcountll(r & immer)) * 2u + eintrag[FELDINDEX(r)];             \
        const unsigned idx = (ti * 32u + ci * 2u + static_cast<unsigned>((r & offen) != 0)) & (kKombi - 1);  \
        klasse[j] = kKombiKlasse[idx];                                                                       \
        ++(HIST)[idx];                                                                                       \
    }

// Without the bit-extract instruction: the field bits of each byte of the row, from six small
// tables of the plan.
__attribute__((target_clones("popcnt", "default"))) void ketteBytes(const Zahlenmenge* reihen, std::size_t n,
                                                                    const Chancenplan& p, std::uint64_t g,
                                                                    unsigned zzBit, std::uint8_t* klasse,
                                                                    Kombihistogramm& h) {
    const auto& b = p.byteIndex;
    const auto feldindex = [&b](std::uint64_t r) {
        return b[0][r & 0xFF] | b[1][(r >> 8) & 0xFF] | b[2][(r >> 16) & 0xFF] | b[3][(r >> 24) & 0xFF] |
               b[4][(r >> 32) & 0xFF] | b[5][(r >> 40) & 0xFF];
    };
    REMIS_KETTE(feldindex)
}

#if defined(__x86_64__)
#define REMIS_BITAUSZUG 1

// The bit-extract instruction takes a cycle or three on most processors that have it; the first
// two AMD Zen generations run it in microcode at many cycles per call, so they take the bytes.
bool pextSchnell() {
    static const bool schnell = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt") &&
               !__builtin_cpu_is("znver1") && !__builtin_cpu_is("znver2");
    }();
    return schnell;
}

__attribute__((target("popcnt,bmi2"))) void kettePext(const Zahlenmenge* reihen, std::size_t n,
                                                      const Chancenplan& p, std::uint64_t g, unsigned zzBit,
                                                      std::uint8_t* klasse, Kombihistogramm& h) {
    const std::uint64_t feld = p.feld;
#define REMIS_PEXT(r) __builtin_ia32_pext_di(r, feld)
    REMIS_KETTE(REMIS_PEXT)
#undef REMIS_PEXT
}
#else
bool pextSchnell() {
    return false;
}
#endif
#undef REMIS_KETTE
#undef REMIS_EINE_REIHE

// The chance alone, for rows with open matches (bytes: this is not the hot path).
__attribute__((target_clones("popcnt", "default"))) void
chancenTabelle(const Zahlenmenge* reihen, std::size_t n, const Chancenplan& p, std::uint8_t* klasse,
               std::array<std::uint32_t, 7>& zaehler) {
    const auto& b = p.byteIndex;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t r = reihen[i].maske();
        if ((r & p.offen) == 0) continue;
        const unsigned feldindex = b[0][r & 0xFF] | b[1][(r >> 8) & 0xFF] | b[2][(r >> 16) & 0xFF] |
                                   b[3][(r >> 24) & 0xFF] | b[4][(r >> 32) & 0xFF] | b[5][(r >> 40) & 0xFF];
        const std::uint8_t k =
            kZiel[static_cast<unsigned>(__builtin_popcountll(r & p.immer)) * 2u + p.eintrag[feldindex]];
        klasse[i] = k;
        ++zaehler[k];
    }
}

// Which loop serves the chance analysis for this plan and way.
enum class Schleifenart { Pext, Bytes, Schleife };
Schleifenart schleifeFuer(const Chancenplan& p, Chancenweg weg) {
    if (!p.tabelle || weg == Chancenweg::Schleife) return Schleifenart::Schleife;
    if (weg == Chancenweg::TabelleOhneBitauszug || !pextSchnell()) return Schleifenart::Bytes;
    return Schleifenart::Pext;
}

} // namespace

const std::array<const char*, 8> kTrefferUeberschriften = {" 6",     "5 + ZZ", "  5",  "  4",
                                                           "3 + ZZ", "   3",   "   2", "     1"};
const std::array<const char*, 6> kChancenUeberschriften = {"   6", "5 + ZZ", "   5",
                                                           "   4", "3 + ZZ", "   3"};

const char* klassenText(int klasse) {
    static const char* const texte[7] = {"0", "6", "5 + ZZ", "5", "4", "3 + ZZ", "3"};
    return klasse >= 1 && klasse <= 6 ? texte[klasse] : texte[0];
}

char klassenschluessel(int klasse) {
    return klasse >= 1 && klasse <= 6 ? static_cast<char>('0' + klasse) : '7';
}

Auswertungslage lageVon(const Spieltag& tag) {
    Auswertungslage l;
    l.gewinnzahlen = tag.Gewinnzahlen().maske();
    l.zusatzzahl = tag.Zusatzzahl();
    l.zu = tag.zuMenge().maske();
    l.rangWert = tag.rangWert();
    l.direkteingabe = tag.Direkteingabe();
    l.ergebnisanzeige = tag.ergebnisanzeige();
    return l;
}

bool ChancenTabelleMoeglich(const Auswertungslage& lage) {
    return planFuer(lage).tabelle;
}

void TrefferAuswertung(const Tippdaten& daten, const Auswertungslage& lage, Rasterergebnis& e,
                       Chancenweg weg) {
    const std::uint64_t w7 =
        lage.gewinnzahlen | (lage.zusatzzahl > 0 ? std::uint64_t{1} << lage.zusatzzahl : 0);
    const std::uint64_t m = daten.NonRemis.m.maske();
    const int x = std::popcount(w7 & m);
    e.nonRemisOffen = std::popcount(m & ~lage.zu & kSpieleMaske);
    e.remis = {daten.NonRemis.anz, daten.NonRemis.anz - x, x, std::popcount(lage.zu & m & ~w7)};
    e.chancen = {};
    e.ergebnisanzeige = lage.ergebnisanzeige;

    const std::size_t n = daten.Tipps.Reihe.size();
    e.klasse.resize(n);
    // Without an additional number the shift goes to bit 63, which no row carries.
    const unsigned zzBit = lage.zusatzzahl > 0 ? static_cast<unsigned>(lage.zusatzzahl) : 63;
    e.treffer = {};

    // With open matches: hits and chance in one pass over the rows.
    if (!lage.direkteingabe && (lage.zu & kSpieleMaske) != kSpieleMaske) {
        const Chancenplan& p = planFuer(lage);
        const Schleifenart art = schleifeFuer(p, weg);
        if (art != Schleifenart::Schleife) {
            Kombihistogramm h{};
#ifdef REMIS_BITAUSZUG
            if (art == Schleifenart::Pext)
                kettePext(daten.Tipps.Reihe.data(), n, p, lage.gewinnzahlen, zzBit, e.klasse.data(), h);
            else
#endif
                ketteBytes(daten.Tipps.Reihe.data(), n, p, lage.gewinnzahlen, zzBit, e.klasse.data(), h);
            for (const auto& teil : h)
                for (std::size_t idx = 0; idx < 14 * 32; ++idx) {
                    const int anzahl = static_cast<int>(teil[idx]);
                    const std::size_t ti = idx >> 5;
                    if (kKlasse[ti] != 0) e.treffer[kKlasse[ti] - 1u] += anzahl;
                    const std::uint8_t k = kKombiKlasse[idx];
                    if ((idx & 1) != 0 && k != 0) e.chancen[k - 1u] += anzahl;
                }
            return;
        }
    }

    Histogramm h{};
    trefferSchleife(daten.Tipps.Reihe.data(), n, lage.gewinnzahlen, zzBit, e.klasse.data(), h);
    for (const auto& teil : h)
        for (std::size_t idx = 0; idx < 14; ++idx)
            if (kKlasse[idx] != 0) e.treffer[kKlasse[idx] - 1u] += static_cast<int>(teil[idx]);

    if (!lage.direkteingabe) ChancenAuswertung(daten, lage, e, weg);
}

void ChancenAuswertung(const Tippdaten& daten, const Auswertungslage& lage, Rasterergebnis& e,
                       Chancenweg weg) {
    std::array<std::uint32_t, 7> zaehler{};
    // All matches closed: no row has a chance left to show.
    if ((lage.zu & kSpieleMaske) != kSpieleMaske) {
        const Chancenplan& p = planFuer(lage);
        if (schleifeFuer(p, weg) != Schleifenart::Schleife)
            chancenTabelle(daten.Tipps.Reihe.data(), daten.Tipps.Reihe.size(), p, e.klasse.data(), zaehler);
        else
            chancenSchleife(daten.Tipps.Reihe.data(), daten.Tipps.Reihe.size(), p.offen, p.zuRemis, p.hoeher,
                            e.klasse.data(), zaehler);
    }
    for (int k = 1; k <= 6; ++k)
        e.chancen[static_cast<std::size_t>(k - 1)] = static_cast<int>(zaehler[static_cast<std::size_t>(k)]);
}

} // namespace remis

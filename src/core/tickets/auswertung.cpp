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

// Chance of every row with open matches (see ChancenAuswertung); built like trefferSchleife.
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

void TrefferAuswertung(const Tippdaten& daten, const Auswertungslage& lage, Rasterergebnis& e) {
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
    Histogramm h{};
    trefferSchleife(daten.Tipps.Reihe.data(), n, lage.gewinnzahlen, zzBit, e.klasse.data(), h);
    e.treffer = {};
    for (const auto& teil : h)
        for (std::size_t idx = 0; idx < 14; ++idx)
            if (kKlasse[idx] != 0) e.treffer[kKlasse[idx] - 1u] += static_cast<int>(teil[idx]);

    if (!lage.direkteingabe) ChancenAuswertung(daten, lage, e);
}

void ChancenAuswertung(const Tippdaten& daten, const Auswertungslage& lage, Rasterergebnis& e) {
    // For every closed draw c: the matches ranked above it.
    std::array<std::uint64_t, kSpiele + 1> hoeher{};
    std::uint64_t zuRemis = 0;
    for (int c = 1; c <= kSpiele; ++c) {
        if (((lage.zu >> c) & 1u) == 0 || lage.rangWert[c] < 0) continue;
        zuRemis |= std::uint64_t{1} << c;
        std::uint64_t h = 0;
        for (int j = 1; j <= kSpiele; ++j)
            if (lage.rangWert[j] > lage.rangWert[c]) h |= std::uint64_t{1} << j;
        hoeher[static_cast<std::size_t>(c)] = h;
    }
    std::array<std::uint32_t, 7> zaehler{};
    chancenSchleife(daten.Tipps.Reihe.data(), daten.Tipps.Reihe.size(), ~lage.zu, zuRemis, hoeher,
                    e.klasse.data(), zaehler);
    for (int k = 1; k <= 6; ++k)
        e.chancen[static_cast<std::size_t>(k - 1)] = static_cast<int>(zaehler[static_cast<std::size_t>(k)]);
}

} // namespace remis

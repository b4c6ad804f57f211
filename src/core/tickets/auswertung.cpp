#include "tickets/auswertung.h"

#include "matchday/spieltag.h"

#include <bit>

namespace remis {

namespace {

// Gewinnklasse by hits (0..6) and additional number (0/1).
constexpr std::uint8_t kKlasse[7][2] = {{0, 0}, {8, 8}, {7, 7}, {6, 5}, {4, 4}, {3, 2}, {1, 1}};
constexpr std::uint64_t kSpieleMaske = ((std::uint64_t{1} << 46) - 1) & ~std::uint64_t{1};

} // namespace

const std::array<const char*, 8> kTrefferUeberschriften = {" 6", "5 + ZZ", "  5", "  4", "3 + ZZ", "   3", "   2", "     1"};
const std::array<const char*, 6> kChancenUeberschriften = {"   6", "5 + ZZ", "   5", "   4", "3 + ZZ", "   3"};

const char* KlassenText(int klasse) {
    static const char* const texte[7] = {"0", "6", "5 + ZZ", "5", "4", "3 + ZZ", "3"};
    return klasse >= 1 && klasse <= 6 ? texte[klasse] : texte[0];
}

char Klassenschluessel(int klasse) { return klasse >= 1 && klasse <= 6 ? static_cast<char>('0' + klasse) : '7'; }

Auswertungslage LageVon(const Spieltag& tag) {
    Auswertungslage l;
    l.gewinnzahlen = tag.Gewinnzahlen().maske();
    l.zusatzzahl = tag.Zusatzzahl();
    l.zu = tag.ZuMenge().maske();
    l.rangWert = tag.rangWert();
    l.direkteingabe = tag.Direkteingabe();
    l.ergebnisanzeige = tag.Ergebnisanzeige();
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
    const Zahlenmenge* reihen = daten.Tipps.Reihe.data();
    std::uint8_t* klasse = e.klasse.data();
    const std::uint64_t g = lage.gewinnzahlen;
    const unsigned zz = static_cast<unsigned>(lage.zusatzzahl);
    // Without an additional number the shift goes to bit 63, which no row carries.
    const unsigned zzBit = zz > 0 ? zz : 63;
    std::array<std::uint32_t, 9> zaehler{};
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t r = reihen[i].maske();
        const std::uint8_t c = kKlasse[std::popcount(r & g)][(r >> zzBit) & 1u];
        ++zaehler[c];
        klasse[i] = c <= 6 ? c : 0;
    }
    for (int k = 0; k < 8; ++k) e.treffer[static_cast<std::size_t>(k)] = static_cast<int>(zaehler[static_cast<std::size_t>(k + 1)]);

    if (!lage.direkteingabe) ChancenAuswertung(daten, lage, e);
}

void ChancenAuswertung(const Tippdaten& daten, const Auswertungslage& lage, Rasterergebnis& e) {
    // For every closed draw c: the matches ranked above it.
    std::array<std::uint64_t, 46> hoeher{};
    std::uint64_t zuRemis = 0;
    for (int c = 1; c <= 45; ++c) {
        if (((lage.zu >> c) & 1u) == 0 || lage.rangWert[c] < 0) continue;
        zuRemis |= std::uint64_t{1} << c;
        std::uint64_t h = 0;
        for (int j = 1; j <= 45; ++j)
            if (lage.rangWert[j] > lage.rangWert[c]) h |= std::uint64_t{1} << j;
        hoeher[static_cast<std::size_t>(c)] = h;
    }
    const std::uint64_t offen = ~lage.zu;
    std::array<std::uint32_t, 7> zaehler{};
    const std::size_t n = daten.Tipps.Reihe.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t reihe = daten.Tipps.Reihe[i].maske();
        const std::uint64_t s = reihe & offen;
        if (s == 0) continue;
        int r = std::popcount(s);
        bool flag = false;
        for (std::uint64_t c = reihe & zuRemis; c != 0; c &= c - 1) {
            const int hoehere = std::popcount(hoeher[static_cast<std::size_t>(std::countr_zero(c))] & ~s);
            flag |= hoehere == 6;
            r += hoehere <= 6;
        }
        if (flag) --r;
        // r >= 1 here: flag needs a counted draw, which raised r first.
        std::uint8_t k = 0;
        switch (r) {
        case 3: k = flag ? 5 : 6; break;
        case 4: k = 4; break;
        case 5: k = flag ? 2 : 3; break;
        case 6: k = 1; break;
        default: k = 0; break;
        }
        e.klasse[i] = k;
        ++zaehler[k];
    }
    for (int k = 1; k <= 6; ++k) e.chancen[static_cast<std::size_t>(k - 1)] = static_cast<int>(zaehler[static_cast<std::size_t>(k)]);
}

} // namespace remis

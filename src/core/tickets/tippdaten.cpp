#include "tickets/tippdaten.h"

#include <algorithm>

namespace remis {

namespace {

// The column order of a row of six distinct numbers as a number 0..719: the rank of each
// column's number among the six, written as a Lehmer code (digit p counts the later columns
// with a smaller number; ascending rows give 0).
std::uint16_t folgeVon(const Reihenzahlen& r) {
    unsigned code = 0;
    for (std::size_t p = 0; p < 6; ++p) {
        unsigned kleiner = 0;
        for (std::size_t q = p + 1; q < 6; ++q) kleiner += r[q] < r[p] ? 1u : 0u;
        code = code * static_cast<unsigned>(6 - p) + kleiner;
    }
    return static_cast<std::uint16_t>(code);
}

} // namespace

Reihenzahlen TTipps::zahlen(std::size_t i) const {
    if (folge[i] == kSonder) {
        const auto it = std::lower_bound(sonder.begin(), sonder.end(), i,
                                         [](const auto& e, std::size_t zeile) { return e.first < zeile; });
        return it->second;
    }
    std::array<std::uint8_t, 6> aufsteigend{};
    std::size_t k = 0;
    for (int z : Reihe[i]) aufsteigend[k++] = static_cast<std::uint8_t>(z);
    // Digits of the code, last column first; each picks among the ranks not yet taken.
    std::array<unsigned, 6> ziffer{};
    unsigned code = folge[i];
    for (std::size_t p = 6; p-- > 0;) {
        ziffer[p] = code % static_cast<unsigned>(6 - p);
        code /= static_cast<unsigned>(6 - p);
    }
    std::array<std::uint8_t, 6> frei = aufsteigend;
    std::size_t freiAnzahl = 6;
    Reihenzahlen r{};
    for (std::size_t p = 0; p < 6; ++p) {
        r[p] = frei[ziffer[p]];
        std::copy(frei.begin() + ziffer[p] + 1, frei.begin() + static_cast<std::ptrdiff_t>(freiAnzahl),
                  frei.begin() + ziffer[p]);
        --freiAnzahl;
    }
    return r;
}

TippdatenBau::TippdatenBau(std::size_t erwartet) {
    m_daten.Tipps.Reihe.reserve(erwartet);
    m_daten.Tipps.folge.reserve(erwartet);
}

void TippdatenBau::hinzu(const Reihenzahlen& reihe) {
    Zahlenmenge m;
    for (std::uint8_t v : reihe)
        if (Zelle(v) != 0) m.einfuegen(v);
    TTipps& t = m_daten.Tipps;
    const std::size_t i = t.Reihe.size();
    t.Reihe.push_back(m);
    if (m.groesse() == 6) {
        t.folge.push_back(folgeVon(reihe));
    } else {
        t.folge.push_back(TTipps::kSonder);
        t.sonder.emplace_back(static_cast<std::uint32_t>(i), reihe);
    }
    // A number twice in one row is one occurrence of that row.
    for (int v : m) ++m_daten.Oft[static_cast<std::size_t>(v)];
}

Tippdaten TippdatenBau::fertig() && {
    Tippdaten& d = m_daten;
    d.Tipps.sonder.shrink_to_fit();
    for (int n = 1; n <= kSpiele; ++n)
        if (d.Oft[static_cast<std::size_t>(n)] == 0) d.NonRemis.m.einfuegen(n);
    d.NonRemis.anz = d.NonRemis.m.groesse();
    d.NonRemis.offen = d.NonRemis.anz;
    return std::move(d);
}

Tippdaten tippdatenAus(const std::vector<Reihenzahlen>& reihen) {
    TippdatenBau bau(reihen.size());
    for (const Reihenzahlen& r : reihen) bau.hinzu(r);
    return std::move(bau).fertig();
}

} // namespace remis

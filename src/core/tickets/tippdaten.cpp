#include "tickets/tippdaten.h"

namespace remis {

Tippdaten tippdatenAus(const std::vector<Reihenzahlen>& reihen) {
    return tippdatenAus(std::vector<Reihenzahlen>(reihen));
}

Tippdaten tippdatenAus(std::vector<Reihenzahlen>&& zeilen, const std::function<bool(std::size_t)>& weiter) {
    constexpr std::size_t kSchritt = std::size_t{1} << 16;
    Tippdaten d;
    d.Tipps.ar = std::move(zeilen);
    const std::vector<Reihenzahlen>& reihen = d.Tipps.ar;
    d.Tipps.Reihe.resize(reihen.size());
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        if (weiter && i % kSchritt == 0 && i > 0 && !weiter(i)) return d;
        Zahlenmenge m;
        for (std::uint8_t v : reihen[i])
            if (Zelle(v) != 0) m.einfuegen(v);
        d.Tipps.Reihe[i] = m;
        // A number twice in one row is one occurrence of that row.
        for (int v : m) ++d.Oft[static_cast<std::size_t>(v)];
    }
    for (int n = 1; n <= kSpiele; ++n)
        if (d.Oft[static_cast<std::size_t>(n)] == 0) d.NonRemis.m.einfuegen(n);
    d.NonRemis.anz = d.NonRemis.m.groesse();
    d.NonRemis.offen = d.NonRemis.anz;
    return d;
}

} // namespace remis

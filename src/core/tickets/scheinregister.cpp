#include "tickets/scheinregister.h"

#include "systems/scheinsysteme.h"

#include <algorithm>
#include <array>

namespace remis {

Raster::Raster(int nummer, int feld, std::string system, Tippdaten daten)
    : m_nummer(nummer), m_feld(feld), m_system(std::move(system)), m_daten(std::move(daten)) {
    m_ergebnis.klasse.assign(zeilen(), 0);
}

Rasterzeile Raster::zeile(std::size_t i) const {
    const std::size_t r = m_ordnung.empty() ? i : m_ordnung[i];
    return {static_cast<int>(r) + 1, &m_daten.Tipps.ar[r], m_ergebnis.klasse[r]};
}

void Raster::sortieren() {
    // Counting sort over the seven keys: stable, linear in the rows.
    const auto schluessel = [&](std::size_t r) {
        const int k = m_ergebnis.klasse[r];
        return k == 0 ? 6 : k - 1;
    };
    std::array<std::uint32_t, 8> start{};
    for (std::size_t r = 0; r < zeilen(); ++r) ++start[static_cast<std::size_t>(schluessel(r)) + 1];
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    m_ordnung.resize(zeilen());
    for (std::size_t r = 0; r < zeilen(); ++r)
        m_ordnung[start[static_cast<std::size_t>(schluessel(r))]++] = static_cast<std::uint32_t>(r);
}

void Raster::nachKlasseSortieren() {
    m_sortiert = true;
    sortieren();
}

void Raster::reihenfolge() {
    m_sortiert = false;
    m_ordnung.clear();
}

void Raster::Auswerten(const Auswertungslage& lage) {
    TrefferAuswertung(m_daten, lage, m_ergebnis);
    if (m_sortiert) sortieren();
    ++m_stand;
}

Meldung Scheinregister::laden(const std::filesystem::path& pfad) {
    auto schein = std::make_unique<GeladenerSchein>();
    schein->pfad = pfad;
    schein->art = scheinartVon(pfad);
    const std::string name = pfad.filename().string();
    std::vector<std::unique_ptr<Raster>> neu;
    int nummer = m_naechsteNummer;
    if (schein->art == Scheinart::Normal) {
        auto l = normalscheinLesen(pfad);
        if (!l) return l.meldung();
        std::vector<Reihenzahlen> reihen(l->size());
        for (std::size_t i = 0; i < reihen.size(); ++i) reihen[i] = (*l)[i].WZ;
        neu.push_back(std::make_unique<Raster>(nummer++, 0, std::string{}, tippdatenAus(reihen)));
    } else if (schein->art == Scheinart::System) {
        auto l = systemscheinLesen(pfad);
        if (!l) return l.meldung();
        for (std::size_t f = 0; f < l->size(); ++f) {
            const TSySSchein& feld = (*l)[f];
            std::vector<Reihenzahlen> reihen;
            for (const Zahlenmenge& r : FeldReihen(feld)) {
                Reihenzahlen a{};
                std::size_t p = 0;
                for (int z : r) a[p++] = static_cast<std::uint8_t>(z);
                reihen.push_back(a);
            }
            neu.push_back(std::make_unique<Raster>(nummer++, static_cast<int>(f) + 1,
                                                   scheinSystem(feld.Sys).name, tippdatenAus(reihen)));
        }
        schein->felder = std::move(*l);
    } else {
        return Meldung::fehler(mitAbbruch(
            "Die Datei " + name + " ist kein Spielschein (Normalschein *.n45 oder Systemschein *.s45).",
            Abbruch::Endgueltig));
    }
    m_naechsteNummer = nummer;
    for (auto& r : neu) {
        schein->raster.push_back(r.get());
        m_raster.push_back(std::move(r));
    }
    m_scheine.push_back(std::move(schein));
    return {};
}

Raster* Scheinregister::rasterNr(int nummer) {
    for (auto& r : m_raster)
        if (r->nummer() == nummer) return r.get();
    return nullptr;
}

void Scheinregister::schliessen(std::size_t tab) {
    if (tab >= m_scheine.size()) return;
    const GeladenerSchein& s = *m_scheine[tab];
    bool aktivWeg = false;
    std::erase_if(m_raster, [&](const std::unique_ptr<Raster>& r) {
        const bool weg = std::find(s.raster.begin(), s.raster.end(), r.get()) != s.raster.end();
        aktivWeg |= weg && r->nummer() == m_aktiv;
        return weg;
    });
    m_scheine.erase(m_scheine.begin() + static_cast<std::ptrdiff_t>(tab));
    if (m_scheine.empty())
        alleSchliessen();
    else if (aktivWeg)
        m_aktiv = -1;
}

void Scheinregister::alleSchliessen() {
    m_scheine.clear();
    m_raster.clear();
    m_naechsteNummer = 1;
    m_aktiv = -1;
}

void Scheinregister::Auswerten(const Spieltag& tag) {
    Auswerten(lageVon(tag));
}

void Scheinregister::Auswerten(const Auswertungslage& lage) {
    for (auto& r : m_raster) r->Auswerten(lage);
}

} // namespace remis

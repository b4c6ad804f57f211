#include "tickets/scheinregister.h"

#include "systems/scheinsysteme.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace remis {

Raster::Raster(int nummer, int feld, std::string system, Tippdaten daten)
    : m_nummer(nummer), m_feld(feld), m_system(std::move(system)), m_daten(std::move(daten)) {
    m_ergebnis.klasse.assign(zeilen(), 0);
}

namespace {

// Sort key of a class: 1..6 as 0..5, no class as 6.
std::size_t schluesselVon(std::uint8_t klasse) {
    return klasse >= 1 && klasse <= 6 ? klasse - 1u : 6u;
}

// A normal ticket is its rows, six bytes each (a partial record at the end is ignored): read in
// blocks straight into the working data, so that a ticket of a million rows is never held twice
// while it loads. std::nullopt when the file cannot be read or holds no complete row; a message
// when it was stopped.
Meldung abgebrochen() {
    return Meldung::information("Das Laden wurde abgebrochen.");
}

constexpr std::size_t kLeseblock = std::size_t{1} << 16; // rows

std::optional<Ergebnis<Tippdaten>> normalscheinDirekt(const std::filesystem::path& pfad, const Fortschritt& f,
                                                      int stufe) {
    static_assert(sizeof(Reihenzahlen) == kNormalSatz);
    std::ifstream ein(pfad, std::ios::binary | std::ios::ate);
    if (!ein) return std::nullopt;
    const std::streamoff groesse = ein.tellg();
    if (groesse < static_cast<std::streamoff>(kNormalSatz)) return std::nullopt;
    const std::size_t n = static_cast<std::size_t>(groesse) / kNormalSatz;
    ein.seekg(0);
    TippdatenBau bau(n);
    std::vector<Reihenzahlen> block(std::min(n, kLeseblock));
    f(stufe, 0, static_cast<std::int64_t>(n));
    while (bau.zeilen() < n) {
        const std::size_t anzahl = std::min(block.size(), n - bau.zeilen());
        if (!ein.read(reinterpret_cast<char*>(block.data()),
                      static_cast<std::streamsize>(anzahl * kNormalSatz)))
            return std::nullopt;
        for (std::size_t i = 0; i < anzahl; ++i) bau.hinzu(block[i]);
        f(stufe, static_cast<std::int64_t>(bau.zeilen()), static_cast<std::int64_t>(n));
        if (f.gestoppt()) return Ergebnis<Tippdaten>(abgebrochen());
    }
    return Ergebnis<Tippdaten>(std::move(bau).fertig());
}

} // namespace

Rasterzeile Raster::zeile(std::size_t i) const {
    const std::size_t r = m_sortiert ? sortierteZeile(i) : i;
    return {static_cast<int>(r) + 1, m_daten.Tipps.zahlen(r), m_ergebnis.klasse[r]};
}

std::size_t Raster::sortierteZeile(std::size_t i) const {
    // Key k of position i, then the j-th row of key k: the last block with at most j rows of k
    // before it, and within it the row itself.
    const std::size_t k = static_cast<std::size_t>(std::upper_bound(m_start.begin(), m_start.begin() + 8, i) -
                                                   m_start.begin()) -
                          1;
    const std::uint32_t j = static_cast<std::uint32_t>(i - m_start[k]);
    const auto b = static_cast<std::size_t>(
        std::upper_bound(
            m_vorBlock.begin(), m_vorBlock.end(), j,
            [k](std::uint32_t wert, const std::array<std::uint32_t, 7>& vor) { return wert < vor[k]; }) -
        m_vorBlock.begin() - 1);
    std::uint32_t rest = j - m_vorBlock[b][k];
    const std::uint8_t* klasse = m_ergebnis.klasse.data();
    for (std::size_t r = b * kBlock;; ++r)
        if (schluesselVon(klasse[r]) == k && rest-- == 0) return r;
}

namespace {

// Rows of each sort key in every block of `block` rows before it (`vorBlock`, one entry per
// block and one more) and in all (`summe`). Each class is counted by comparing the block's bytes
// with it, which the compiler turns into vector compares; the rest of a block has no class.
// (No template: clang cannot build processor-specific versions of one.)
__attribute__((target_clones("avx2", "default"))) void blockZaehlen(const std::uint8_t* klasse, std::size_t n,
                                                                    std::size_t block,
                                                                    std::array<std::uint32_t, 7>* vorBlock,
                                                                    std::size_t bloecke,
                                                                    std::array<std::uint32_t, 7>& summe) {
    summe = {};
    for (std::size_t b = 0; b < bloecke; ++b) {
        vorBlock[b] = summe;
        const std::uint8_t* z = klasse + b * block;
        const std::size_t laenge = std::min(block, n - b * block);
        std::uint32_t mitKlasse = 0;
        for (std::uint8_t k = 1; k <= 6; ++k) {
            std::uint32_t anzahl = 0;
            for (std::size_t r = 0; r < laenge; ++r) anzahl += z[r] == k;
            summe[k - 1u] += anzahl;
            mitKlasse += anzahl;
        }
        summe[6] += static_cast<std::uint32_t>(laenge) - mitKlasse;
    }
}

} // namespace

void Raster::sortieren() {
    // Counts per key, per block of rows: linear in the rows, nothing moved.
    const std::size_t n = zeilen();
    m_vorBlock.resize(n / kBlock + 1);
    std::array<std::uint32_t, 7> summe{};
    blockZaehlen(m_ergebnis.klasse.data(), n, kBlock, m_vorBlock.data(), m_vorBlock.size(), summe);
    m_start[0] = 0;
    for (std::size_t k = 0; k < 7; ++k) m_start[k + 1] = m_start[k] + summe[k];
}

void Raster::nachKlasseSortieren() {
    m_sortiert = true;
    sortieren();
}

void Raster::reihenfolge() {
    m_sortiert = false;
    m_vorBlock = {};
}

void Raster::Auswerten(const Auswertungslage& lage) {
    TrefferAuswertung(m_daten, lage, m_ergebnis);
    if (m_sortiert) sortieren();
    ++m_stand;
}

Ergebnis<Scheinvorlage> scheinVorbereiten(const std::filesystem::path& pfad, const Fortschritt& f,
                                          int stufe) {
    Scheinvorlage v;
    v.pfad = pfad;
    v.art = scheinartVon(pfad);
    const std::string name = pfad.filename().string();
    f(stufe, 0, 0);
    if (f.gestoppt()) return abgebrochen();
    if (v.art == Scheinart::Normal) {
        std::optional<Ergebnis<Tippdaten>> daten = normalscheinDirekt(pfad, f, stufe);
        if (!daten) {
            // Not readable or empty: the ticket reader says which.
            auto l = normalscheinLesen(pfad);
            if (!l) return l.meldung();
            std::vector<Reihenzahlen> reihen(l->size());
            for (std::size_t i = 0; i < reihen.size(); ++i) reihen[i] = (*l)[i].WZ;
            daten.emplace(tippdatenAus(reihen));
        }
        if (!*daten) return daten->meldung();
        v.raster.push_back({0, std::string{}, std::move(**daten)});
    } else if (v.art == Scheinart::System) {
        auto l = systemscheinLesen(pfad);
        if (!l) return l.meldung();
        std::int64_t gesamt = 0, fertig = 0;
        for (const TSySSchein& feld : *l) gesamt += scheinSystem(feld.Sys).reihen;
        f(stufe, 0, gesamt);
        for (std::size_t i = 0; i < l->size(); ++i) {
            const TSySSchein& feld = (*l)[i];
            const std::vector<Zahlenmenge> mengen = FeldReihen(feld);
            TippdatenBau bau(mengen.size());
            for (const Zahlenmenge& m : mengen) {
                Reihenzahlen r{};
                std::size_t p = 0;
                for (int z : m) r[p++] = static_cast<std::uint8_t>(z);
                bau.hinzu(r);
            }
            v.raster.push_back(
                {static_cast<int>(i) + 1, scheinSystem(feld.Sys).name, std::move(bau).fertig()});
            fertig += static_cast<std::int64_t>(mengen.size());
            f(stufe, fertig, gesamt);
            if (f.gestoppt()) return abgebrochen();
        }
        v.felder = std::move(*l);
    } else {
        return Meldung::fehler(mitAbbruch(
            "Die Datei " + name + " ist kein Spielschein (Normalschein *.n45 oder Systemschein *.s45).",
            Abbruch::Endgueltig));
    }
    return v;
}

Meldung Scheinregister::laden(const std::filesystem::path& pfad) {
    auto v = scheinVorbereiten(pfad);
    if (!v) return v.meldung();
    aufnehmen(std::move(*v));
    return {};
}

void Scheinregister::aufnehmen(Scheinvorlage vorlage) {
    auto schein = std::make_unique<GeladenerSchein>();
    schein->pfad = std::move(vorlage.pfad);
    schein->art = vorlage.art;
    schein->felder = std::move(vorlage.felder);
    for (Scheinvorlage::Feld& f : vorlage.raster) {
        auto r =
            std::make_unique<Raster>(m_naechsteNummer++, f.feld, std::move(f.system), std::move(f.daten));
        schein->raster.push_back(r.get());
        m_raster.push_back(std::move(r));
    }
    m_scheine.push_back(std::move(schein));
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

// Evaluation of one result grid of 1,000,000 rows: hits and class alone, and with the chance
// analysis, the program's evaluation against the plain one that follows the documented steps.
// Before measuring, both are run on the same data and must agree.
// The chance analysis is measured on a match day in the middle of play (about half the matches
// closed: nearly every row still has an open match) and late in the day (40 of 45 closed: rows
// with and without open matches mix), by the table (with the bit-extract instruction where the
// processor has it, and without) and by the loop over closed draws, and with
// a match day that changes before every evaluation (so the per-match-day table is rebuilt
// every time, as after a score change); and a grid sorted by class, evaluated and re-sorted.
#include "../tests/referenz/auswertung_wortlaut.h"

#include "common/seams.h"
#include "tickets/auswertung.h"
#include "tickets/scheinregister.h"
#include "tickets/tippdaten.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace remis;

constexpr std::size_t kReihen = 1'000'000;

struct Daten {
    std::vector<Reihenzahlen> reihen; // as read, for the plain evaluation
    Tippdaten tipp;
    Auswertungslage lage;
    wortlaut::Lage plainLage;

    // spaet: exactly 40 matches closed, otherwise each match closed with chance 1/2.
    Daten(std::uint32_t seed, bool spaet) {
        MtZufall zufall(seed);
        reihen.resize(kReihen);
        for (auto& r : reihen) {
            Zahlenmenge m;
            std::size_t p = 0;
            while (p < 6) {
                const int z = 1 + static_cast<int>(zufall.zufall(45));
                if (m.enthaelt(z)) continue;
                m.einfuegen(z);
                r[p++] = static_cast<std::uint8_t>(z);
            }
        }
        tipp = tippdatenAus(reihen);
        // Many draws; in the middle of play about half the matches closed.
        Spielplan plan;
        for (int n = 1; n <= 45; ++n) {
            plan.Tore[n] = {static_cast<std::int8_t>(zufall.zufall(3)),
                            static_cast<std::int8_t>(zufall.zufall(3))};
            if (!spaet && zufall.zufall(2) == 0) lage.zu |= std::uint64_t{1} << n;
        }
        if (spaet) {
            lage.zu = ((std::uint64_t{1} << 46) - 1) & ~std::uint64_t{1};
            for (int offen = 0; offen < 5;) {
                const int n = 1 + static_cast<int>(zufall.zufall(45));
                if (((lage.zu >> n) & 1u) == 0) continue;
                lage.zu &= ~(std::uint64_t{1} << n);
                ++offen;
            }
        }
        lage.rangWert = rangWerteAus(plan);
        const std::vector<int> rang = Rangliste(plan);
        for (std::size_t i = 0; i < rang.size() && i < 6; ++i)
            lage.gewinnzahlen |= std::uint64_t{1} << rang[i];
        lage.zusatzzahl = rang.size() > 6 ? rang[6] : 0;
        for (int n = 1; n <= 45; ++n) {
            plainLage.gewinnzahl[static_cast<std::size_t>(n)] = ((lage.gewinnzahlen >> n) & 1u) != 0;
            plainLage.zu[static_cast<std::size_t>(n)] = ((lage.zu >> n) & 1u) != 0;
            plainLage.rangWert[static_cast<std::size_t>(n)] = lage.rangWert[n];
        }
        plainLage.zusatzzahl = lage.zusatzzahl;
    }
};

// Both ways of the chance analysis and the hits alone must agree with the plain evaluation.
void pruefen(const Daten& x) {
    for (Chancenweg weg : {Chancenweg::Tabelle, Chancenweg::TabelleOhneBitauszug, Chancenweg::Schleife})
        for (bool direkt : {true, false}) {
            Auswertungslage l = x.lage;
            l.direkteingabe = direkt;
            wortlaut::Lage p = x.plainLage;
            p.direkteingabe = direkt;
            Rasterergebnis e;
            TrefferAuswertung(x.tipp, l, e, weg);
            const wortlaut::Ergebnis w = wortlaut::auswerten(x.reihen, p);
            if (std::vector<int>(e.klasse.begin(), e.klasse.end()) != w.klasse || e.treffer != w.treffer ||
                e.chancen != w.chancen) {
                std::fprintf(stderr, "Auswertungen weichen voneinander ab\n");
                std::abort();
            }
        }
    if (!ChancenTabelleMoeglich(x.lage)) {
        std::fprintf(stderr, "Die Chancentabelle fasst den Spieltag nicht\n");
        std::abort();
    }
}

const Daten& daten() {
    static const Daten d = [] {
        Daten x(45, false);
        pruefen(x);
        return x;
    }();
    return d;
}

const Daten& spaeteDaten() {
    static const Daten d = [] {
        Daten x(46, true);
        pruefen(x);
        return x;
    }();
    return d;
}

void lauf(benchmark::State& state, const Daten& d, bool mitChancen,
          Chancenweg weg = Chancenweg::Automatisch) {
    Auswertungslage l = d.lage;
    l.direkteingabe = !mitChancen; // direct entry skips the chance analysis
    Rasterergebnis e;
    for (auto _ : state) {
        TrefferAuswertung(d.tipp, l, e, weg);
        benchmark::DoNotOptimize(e.klasse.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kReihen));
}

// A score change before every evaluation: two match days that differ in one draw take turns.
void wechselLauf(benchmark::State& state) {
    const Daten& d = daten();
    Auswertungslage l[2] = {d.lage, d.lage};
    l[1].rangWert[1] = static_cast<std::int16_t>(l[1].rangWert[1] == 45 ? 145 : 45); // match 1: 0:0 or 1:1
    Rasterergebnis e;
    std::size_t i = 0;
    for (auto _ : state) {
        TrefferAuswertung(d.tipp, l[i ^= 1], e);
        benchmark::DoNotOptimize(e.klasse.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kReihen));
}

// A grid sorted by class: the evaluation and the re-sort that keeps it sorted.
void sortiertLauf(benchmark::State& state) {
    const Daten& d = daten();
    Raster raster(1, 0, "", d.tipp);
    raster.Auswerten(d.lage);
    raster.nachKlasseSortieren();
    for (auto _ : state) {
        raster.Auswerten(d.lage);
        benchmark::DoNotOptimize(raster.zeile(0).nr);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kReihen));
}

void plainLauf(benchmark::State& state, bool mitChancen) {
    const Daten& d = daten();
    wortlaut::Lage p = d.plainLage;
    p.direkteingabe = !mitChancen;
    for (auto _ : state) {
        wortlaut::Ergebnis e = wortlaut::auswerten(d.reihen, p);
        benchmark::DoNotOptimize(e.klasse.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kReihen));
}

void BM_TrefferKlasse(benchmark::State& s) {
    lauf(s, daten(), false);
}
void BM_TrefferKlasseChancen(benchmark::State& s) {
    lauf(s, daten(), true);
}
void BM_TrefferKlasseChancenSpaet(benchmark::State& s) {
    lauf(s, spaeteDaten(), true);
}
void BM_TrefferKlasseChancenWechsel(benchmark::State& s) {
    wechselLauf(s);
}
void BM_TrefferKlasseChancenOhneBitauszug(benchmark::State& s) {
    lauf(s, daten(), true, Chancenweg::TabelleOhneBitauszug);
}
void BM_TrefferKlasseChancenOhneBitauszugSpaet(benchmark::State& s) {
    lauf(s, spaeteDaten(), true, Chancenweg::TabelleOhneBitauszug);
}
void BM_TrefferKlasseChancenSchleife(benchmark::State& s) {
    lauf(s, daten(), true, Chancenweg::Schleife);
}
void BM_TrefferKlasseChancenSchleifeSpaet(benchmark::State& s) {
    lauf(s, spaeteDaten(), true, Chancenweg::Schleife);
}
void BM_TrefferKlasseChancenSortiert(benchmark::State& s) {
    sortiertLauf(s);
}
void BM_Wortlaut_TrefferKlasse(benchmark::State& s) {
    plainLauf(s, false);
}
void BM_Wortlaut_TrefferKlasseChancen(benchmark::State& s) {
    plainLauf(s, true);
}

BENCHMARK(BM_TrefferKlasse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrefferKlasseChancen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrefferKlasseChancenSpaet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrefferKlasseChancenWechsel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrefferKlasseChancenOhneBitauszug)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrefferKlasseChancenOhneBitauszugSpaet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrefferKlasseChancenSchleife)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrefferKlasseChancenSchleifeSpaet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrefferKlasseChancenSortiert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wortlaut_TrefferKlasse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wortlaut_TrefferKlasseChancen)->Unit(benchmark::kMillisecond);

} // namespace

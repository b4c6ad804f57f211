// Evaluation of one result grid of 1,000,000 rows: hits and class alone, and with the chance
// analysis, the program's evaluation against the plain one that follows the documented steps.
// Before measuring, both are run on the same data and must agree.
#include "../tests/referenz/auswertung_wortlaut.h"

#include "common/seams.h"
#include "tickets/auswertung.h"
#include "tickets/tippdaten.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace remis;

constexpr std::size_t kReihen = 1'000'000;

struct Daten {
    Tippdaten tipp;
    Auswertungslage lage;
    wortlaut::Lage plainLage;

    Daten() {
        MtZufall zufall(45);
        std::vector<Reihenzahlen> reihen(kReihen);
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
        // A match day in the middle of play: about half the matches closed, many draws.
        Spielplan plan;
        for (int n = 1; n <= 45; ++n) {
            plan.Tore[n] = {static_cast<std::int8_t>(zufall.zufall(3)),
                            static_cast<std::int8_t>(zufall.zufall(3))};
            if (zufall.zufall(2) == 0) lage.zu |= std::uint64_t{1} << n;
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

const Daten& daten() {
    static const Daten d = [] {
        Daten x;
        for (bool direkt : {true, false}) {
            Auswertungslage l = x.lage;
            l.direkteingabe = direkt;
            wortlaut::Lage p = x.plainLage;
            p.direkteingabe = direkt;
            Rasterergebnis e;
            TrefferAuswertung(x.tipp, l, e);
            const wortlaut::Ergebnis w = wortlaut::auswerten(x.tipp.Tipps.ar, p);
            if (std::vector<int>(e.klasse.begin(), e.klasse.end()) != w.klasse || e.treffer != w.treffer ||
                e.chancen != w.chancen) {
                std::fprintf(stderr, "Auswertungen weichen voneinander ab\n");
                std::abort();
            }
        }
        return x;
    }();
    return d;
}

void lauf(benchmark::State& state, bool mitChancen) {
    const Daten& d = daten();
    Auswertungslage l = d.lage;
    l.direkteingabe = !mitChancen; // direct entry skips the chance analysis
    Rasterergebnis e;
    for (auto _ : state) {
        TrefferAuswertung(d.tipp, l, e);
        benchmark::DoNotOptimize(e.klasse.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kReihen));
}

void plainLauf(benchmark::State& state, bool mitChancen) {
    const Daten& d = daten();
    wortlaut::Lage p = d.plainLage;
    p.direkteingabe = !mitChancen;
    for (auto _ : state) {
        wortlaut::Ergebnis e = wortlaut::auswerten(d.tipp.Tipps.ar, p);
        benchmark::DoNotOptimize(e.klasse.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kReihen));
}

void BM_TrefferKlasse(benchmark::State& s) {
    lauf(s, false);
}
void BM_TrefferKlasseChancen(benchmark::State& s) {
    lauf(s, true);
}
void BM_Wortlaut_TrefferKlasse(benchmark::State& s) {
    plainLauf(s, false);
}
void BM_Wortlaut_TrefferKlasseChancen(benchmark::State& s) {
    plainLauf(s, true);
}

BENCHMARK(BM_TrefferKlasse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrefferKlasseChancen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wortlaut_TrefferKlasse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wortlaut_TrefferKlasseChancen)->Unit(benchmark::kMillisecond);

} // namespace

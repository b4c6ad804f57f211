// The filter's exclusion combinations after a "Transfer" of pool combinations: every 3er
// combination of a pool of 30 (4,060 lines) on 1,000,000 random rows, the subset lookup
// (Streichindex) against the plain loop over every combination per row.
#include "../tests/core/filter_referenz.h"
#include "pools/filter.h"
#include "pools/poolkombis.h"

#include <benchmark/benchmark.h>

namespace {

using namespace remis;

const std::vector<FilterReihe>& zufallsReihen(std::size_t n) {
    static std::vector<FilterReihe> v;
    if (v.size() != n) {
        MtZufall z(42);
        v.clear();
        v.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            Zahlenmenge m;
            while (m.groesse() < 6) m.einfuegen(1 + static_cast<int>(z.zufall(45)));
            v.push_back(filterReihe(m));
        }
    }
    return v;
}

// The filter's prepared criteria for the 3er combinations of a pool of `poolGroesse` numbers.
Kriterien poolKriterien(int poolGroesse) {
    Zahlenmenge pool;
    for (int n = 1; n <= poolGroesse; ++n) pool.einfuegen(n);
    Filtereinstellungen e;
    e.kombi = true;
    e.streichListe = kombinationenEntwickeln(pool, 3);
    Kriterien k;
    if (kriterienVorbereiten(e, Zahlenbereiche::standard().mengen(), k)) std::abort();
    return k;
}

void BM_Streichen_Index(benchmark::State& st) {
    const auto& basis = zufallsReihen(static_cast<std::size_t>(st.range(0)));
    const Kriterien k = poolKriterien(static_cast<int>(st.range(1)));
    std::int64_t gestrichen = 0;
    for (auto _ : st) {
        auto r = basis;
        Zaehler z;
        kriterienAnwenden(r, k, z, {});
        gestrichen = z.kombi;
        benchmark::DoNotOptimize(r.data());
    }
    st.counters["kombis"] = static_cast<double>(k.streichkombis.size());
    st.counters["gestrichen"] = static_cast<double>(gestrichen);
}

void BM_Streichen_Schlicht(benchmark::State& st) {
    const auto& basis = zufallsReihen(static_cast<std::size_t>(st.range(0)));
    const Kriterien k = poolKriterien(static_cast<int>(st.range(1)));
    std::int64_t gestrichen = 0;
    for (auto _ : st) {
        auto r = basis;
        Zaehler z;
        referenz::kriterien(r, k, z);
        gestrichen = z.kombi;
        benchmark::DoNotOptimize(r.data());
    }
    st.counters["kombis"] = static_cast<double>(k.streichkombis.size());
    st.counters["gestrichen"] = static_cast<double>(gestrichen);
}

} // namespace

BENCHMARK(BM_Streichen_Index)->Args({1000000, 30})->Args({1000000, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Streichen_Schlicht)
    ->Args({1000000, 30})
    ->Args({1000000, 10})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

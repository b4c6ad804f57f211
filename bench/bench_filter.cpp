// Congruence reduction and target-size run of the row filter: the subset index against the plain
// pairwise loops on 20,000 rows, and the index alone on 1,000,000 rows.
#include "../tests/core/filter_referenz.h"
#include "pools/filter.h"
#include "pools/zielsuche.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace remis;

// Builds the rows for each size once, from seed 42: n rows of six numbers in 1..45. Later calls
// with the same n return the cached vector.
const std::vector<FilterReihe>& zufallsReihen(std::size_t n) {
    static std::map<std::size_t, std::vector<FilterReihe>> cache;
    // operator[] inserts an empty vector for a new size, and an empty vector marks a size not yet
    // built. References to it stay valid because std::map never moves its nodes.
    auto& v = cache[n];
    if (v.empty()) {
        MtZufall z(42);
        v.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            Zahlenmenge m;
            while (m.groesse() < 6) m.einfuegen(1 + static_cast<int>(z.zufall(45)));
            v.push_back(filterReihe(m));
        }
    }
    return v;
}

Kriterien kongruenz(int k) {
    Kriterien c;
    c.kongruenz = true;
    c.k = k;
    return c;
}

Kriterien ziel(std::int64_t groesse) {
    Kriterien c;
    c.ziel = true;
    c.zielGroesse = groesse;
    return c;
}

void BM_Kongruenz_Index(benchmark::State& st) {
    // The rows are fetched before the timed loop, so building them on first use is not measured.
    const auto& basis = zufallsReihen(static_cast<std::size_t>(st.range(0)));
    const Kriterien k = kongruenz(static_cast<int>(st.range(1)));
    std::int64_t gestrichen = 0;
    for (auto _ : st) {
        // Every iteration filters a fresh copy of all rows, so each run starts from the same
        // input. The copy is timed here and in the plain variant alike.
        auto r = basis;
        Zaehler z;
        kriterienAnwenden(r, k, z, {});
        // Only the count of the last iteration reaches the counter, and all iterations count the
        // same input.
        gestrichen = z.kongruenz;
        benchmark::DoNotOptimize(r.data());
    }
    st.counters["gestrichen"] = static_cast<double>(gestrichen);
}

void BM_Kongruenz_Schlicht(benchmark::State& st) {
    const auto& basis = zufallsReihen(static_cast<std::size_t>(st.range(0)));
    const Kriterien k = kongruenz(static_cast<int>(st.range(1)));
    std::int64_t gestrichen = 0;
    for (auto _ : st) {
        auto r = basis;
        Zaehler z;
        referenz::kriterien(r, k, z);
        gestrichen = z.kongruenz;
        benchmark::DoNotOptimize(r.data());
    }
    st.counters["gestrichen"] = static_cast<double>(gestrichen);
}

// Every switch off: only the congruence passes k = 5..2 work towards the target.
void BM_Ziel_Index(benchmark::State& st) {
    const auto& basis = zufallsReihen(static_cast<std::size_t>(st.range(0)));
    const Kriterien k = ziel(st.range(1));
    std::int64_t entfernt = 0;
    for (auto _ : st) {
        auto r = basis;
        Zaehler z;
        // zielErreichen reports the removed rows through its last argument, while the plain
        // variant returns them.
        zielErreichen(r, k, z, {}, entfernt);
        benchmark::DoNotOptimize(r.data());
    }
    st.counters["entfernt"] = static_cast<double>(entfernt);
}

void BM_Ziel_Schlicht(benchmark::State& st) {
    const auto& basis = zufallsReihen(static_cast<std::size_t>(st.range(0)));
    const Kriterien k = ziel(st.range(1));
    std::int64_t entfernt = 0;
    for (auto _ : st) {
        auto r = basis;
        Zaehler z;
        entfernt = referenz::ziel(r, k, z);
        benchmark::DoNotOptimize(r.data());
    }
    st.counters["entfernt"] = static_cast<double>(entfernt);
}

} // namespace

// Arguments: rows, k (congruence) or target size.
BENCHMARK(BM_Kongruenz_Index)
    ->Args({20000, 2})
    ->Args({20000, 3})
    ->Args({20000, 4})
    ->Args({20000, 5})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kongruenz_Schlicht)
    ->Args({20000, 2})
    ->Args({20000, 3})
    ->Args({20000, 4})
    ->Args({20000, 5})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ziel_Index)->Args({20000, 500})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ziel_Schlicht)->Args({20000, 500})->Unit(benchmark::kMillisecond);
// Registering the same function again adds runs with 1,000,000 rows. These rows are built once,
// outside the timing, and are then cached next to the 20,000.
BENCHMARK(BM_Kongruenz_Index)
    ->Args({1000000, 2})
    ->Args({1000000, 3})
    ->Args({1000000, 4})
    ->Args({1000000, 5})
    ->Unit(benchmark::kMillisecond);
// A target of 1,000 rows out of 1,000,000, against 500 out of 20,000 above.
BENCHMARK(BM_Ziel_Index)->Args({1000000, 1000})->Unit(benchmark::kMillisecond);

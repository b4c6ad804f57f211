// The random generator's attempt: 1,000,000 rows from a weighted pot with the hash set of row
// masks (with and without the favourite cap), and the plain loop that compares each new row with
// every accepted row against the hash set on 20,000 rows (both draw the same rows for a seed).
#include "../tests/core/zufall_referenz.h"
#include "pools/zufallsreihen.h"

#include <benchmark/benchmark.h>

namespace {

using namespace remis;

Zufallsauswahl gewichtet() {
    Zufallsauswahl a;
    for (int tag : {301, 302, 303, 304, 304, 305, 305, 210, 220})
        if (lotAuswerten(a, tag)) std::abort();
    return a;
}

void BM_Zufall_Hash(benchmark::State& st) {
    const Zufallsauswahl a = gewichtet();
    const std::int64_t anzahl = st.range(0);
    const bool mitKappe = st.range(1) != 0;
    // The cap the control would apply: 12 * N / d with d = 43 drawable numbers.
    const std::optional<int> kappe = mitKappe ? std::optional<int>(zufallsKappe(anzahl, 43)) : std::nullopt;
    std::uint64_t saat = 1;
    for (auto _ : st) {
        MtZufall z(saat++);
        const Zufallsversuch v = zufallsVersuch(a, anzahl, kappe, z);
        if (!v.vollstaendig) st.SkipWithError("Versuch unvollständig");
        benchmark::DoNotOptimize(v.reihen.data());
    }
}

void BM_Zufall_Schlicht(benchmark::State& st) {
    const Zufallsauswahl a = gewichtet();
    const std::int64_t anzahl = st.range(0);
    std::uint64_t saat = 1;
    for (auto _ : st) {
        MtZufall z(saat++);
        const auto reihen = referenz::zufallsVersuchSchlicht(a, anzahl, std::nullopt, z);
        benchmark::DoNotOptimize(reihen.data());
    }
}

} // namespace

BENCHMARK(BM_Zufall_Hash)
    ->Args({20000, 0})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zufall_Schlicht)->Arg(20000)->Unit(benchmark::kMillisecond);

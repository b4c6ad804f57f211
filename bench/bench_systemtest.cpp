// Coverage test: the fast count against the plain loop over every combination and every row.
// Position 414 (74993 rows, 37 chosen numbers) is the largest system the test must finish in
// reasonable time; position 393 (7084 rows, 24 chosen numbers) gives the speed-up over the
// plain loop. A position whose row table is not in this build is skipped with a message; the
// stand-ins of the same shape (random distinct rows) are measured in any case.
#include "common/seams.h"
#include "systems/katalog.h"
#include "systems/systemanwendung.h"
#include "systems/systemtest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <unordered_set>

namespace {

using namespace remis;

const Systemkatalog& katalog() {
    static const Systemkatalog k;
    return k;
}

// Random distinct rows of RG positions out of 1..WZ, TR of them, like the position's table.
std::vector<Zahlenmenge> ersatzReihen(int position) {
    const TSysteme& s = katalog()[position];
    MtZufall zufall(static_cast<std::uint64_t>(position));
    std::unordered_set<std::uint64_t> gesehen;
    std::vector<Zahlenmenge> reihen;
    while (static_cast<int>(reihen.size()) < s.TR) {
        Zahlenmenge r;
        while (r.groesse() < s.RG) r.einfuegen(1 + static_cast<int>(zufall.zufall(s.WZ)));
        if (gesehen.insert(r.maske()).second) reihen.push_back(r);
    }
    return reihen;
}

// The rows of the position, or nothing (and the benchmark skipped) when its table is missing.
std::optional<std::vector<Zahlenmenge>> tabelle(benchmark::State& state, int position) {
    auto reihen = systemPositionsReihen(katalog(), position);
    if (reihen) return std::move(*reihen);
    state.SkipWithError(("Reihentabelle von Position " + std::to_string(position) +
                         " fehlt in diesem Stand; gemessen wird der Ersatz gleicher Form")
                            .c_str());
    return std::nullopt;
}

void messen(benchmark::State& state, const std::vector<Zahlenmenge>& reihen, int position, bool literal) {
    const TSysteme& s = katalog()[position];
    const int k0 = systemtestK0(s, TestAufruf::Auswahl);
    std::uint64_t summe = 0;
    for (auto _ : state) {
        const auto e =
            literal ? abdeckungstestLiteral(reihen, s.RG, s.WZ, k0) : abdeckungstest(reihen, s.RG, s.WZ, k0);
        summe += e.wert().zeilen.back().treffer.back();
        benchmark::DoNotOptimize(summe);
    }
    state.counters["Vergleiche"] = static_cast<double>(LKombiAnz(s, k0));
}

void BM_Systemtest414(benchmark::State& state) {
    if (auto reihen = tabelle(state, 414)) messen(state, *reihen, 414, false);
}
void BM_Systemtest414Ersatz(benchmark::State& state) {
    messen(state, ersatzReihen(414), 414, false);
}
void BM_Systemtest393(benchmark::State& state) {
    if (auto reihen = tabelle(state, 393)) messen(state, *reihen, 393, false);
}
void BM_Systemtest393Literal(benchmark::State& state) {
    if (auto reihen = tabelle(state, 393)) messen(state, *reihen, 393, true);
}
void BM_Systemtest393Ersatz(benchmark::State& state) {
    messen(state, ersatzReihen(393), 393, false);
}
void BM_Systemtest393ErsatzLiteral(benchmark::State& state) {
    messen(state, ersatzReihen(393), 393, true);
}

// Both ways on the same rows in one run; the counter "Faktor" is literal time / fast time.
void faktor(benchmark::State& state, const std::vector<Zahlenmenge>& reihen, int position) {
    const TSysteme& s = katalog()[position];
    const int k0 = systemtestK0(s, TestAufruf::Auswahl);
    using Uhr = std::chrono::steady_clock;
    double schnell = 0, literal = 0;
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        constexpr int kWiederholungen = 20;
        for (int i = 0; i < kWiederholungen; ++i)
            benchmark::DoNotOptimize(abdeckungstest(reihen, s.RG, s.WZ, k0));
        const auto t1 = Uhr::now();
        benchmark::DoNotOptimize(abdeckungstestLiteral(reihen, s.RG, s.WZ, k0));
        const auto t2 = Uhr::now();
        schnell += std::chrono::duration<double>(t1 - t0).count() / kWiederholungen;
        literal += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["Faktor"] = literal / schnell;
}
void BM_Faktor393(benchmark::State& state) {
    if (auto reihen = tabelle(state, 393)) faktor(state, *reihen, 393);
}
void BM_Faktor393Ersatz(benchmark::State& state) {
    faktor(state, ersatzReihen(393), 393);
}

BENCHMARK(BM_Systemtest414)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Systemtest414Ersatz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Systemtest393)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Systemtest393Literal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Systemtest393Ersatz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Systemtest393ErsatzLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Faktor393)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Faktor393Ersatz)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// Memory of loaded rows in the core: a normal ticket of 1,000,000 rows loaded through the ticket
// registry, evaluated against a match day in play and sorted by class. Reported in bytes per
// row: the peak of the resident set while loading, evaluating and sorting, and the resident set
// that stays while the ticket is open. Measured from the process's own figures (VmHWM, VmRSS);
// the peak is reset just before loading, so this benchmark tells the truth only in a process of
// its own (its own executable, as here).
#include "speicherstand.h"

#include "common/seams.h"
#include "tickets/scheinregister.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace remis;
using speicherstand::spitzeZuruecksetzen;
using speicherstand::statusBytes;

constexpr std::size_t kReihen = 1'000'000;

std::filesystem::path scheinSchreiben() {
    const auto pfad =
        std::filesystem::temp_directory_path() / ("remis_speicher_" + std::to_string(::getpid()) + ".n45");
    MtZufall zufall(7);
    std::string bytes(kReihen * 6, '\0');
    for (std::size_t i = 0; i < kReihen; ++i) {
        Zahlenmenge m;
        for (std::size_t p = 0; p < 6;) {
            const int z = 1 + static_cast<int>(zufall.zufall(45));
            if (m.enthaelt(z)) continue;
            m.einfuegen(z);
            bytes[i * 6 + p++] = static_cast<char>(z);
        }
    }
    std::ofstream(pfad, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return pfad;
}

void BM_SpeicherNormalschein(benchmark::State& state) {
    const auto pfad = scheinSchreiben();
    FesteUhr uhr{45367.0};
    Spieltag tag{uhr};
    for (int n = 1; n <= 45; n += 2) tag.setzeTore(n, n % 3, n % 3); // draws and open matches
    for (int n = 1; n <= 30; ++n) tag.setzeZu(n, true);
    double spitze = 0, bleibend = 0;
    for (auto _ : state) {
        const double vorher = statusBytes("VmRSS");
        spitzeZuruecksetzen();
        Scheinregister reg;
        if (!reg.laden(pfad).ok()) {
            state.SkipWithError("Schein nicht geladen");
            break;
        }
        reg.Auswerten(tag);
        reg.alleRaster()[0]->nachKlasseSortieren();
        reg.Auswerten(tag);
        spitze = (statusBytes("VmHWM") - vorher) / kReihen;
        bleibend = (statusBytes("VmRSS") - vorher) / kReihen;
        benchmark::DoNotOptimize(reg.alleRaster()[0]->ergebnis().chancen);
    }
    std::filesystem::remove(pfad);
    state.counters["Spitze_B_je_Reihe"] = spitze;
    state.counters["bleibend_B_je_Reihe"] = bleibend;
}

BENCHMARK(BM_SpeicherNormalschein)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

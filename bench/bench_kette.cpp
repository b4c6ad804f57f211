// The whole chain of a score change with the match-day window on the offscreen platform: one
// `Spieltag::setzeTore` with three loaded tickets of 1,000,000 rows in all → every grid
// evaluated (hits, classes, chances) → each grid model signals its change → the visible part
// of the shown grid repaints. Reported per score change: the median and the 99th percentile
// (goal: under 16 ms, one frame at 60 Hz, on one core), the change notifications per score
// change (one per grid) and the memory the loaded rows cost (goal: about 16 bytes a row).
#include "bench_fenster.h"

#include "matchday/tfmain.h"
#include "tickets/rastermodell.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace remis;
namespace fs = std::filesystem;

// The resident memory now, in MB.
double jetztMb() {
    long seiten = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &seiten, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double spitzeMb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

void BM_Kette_Torwechsel_1Mio(benchmark::State& st) {
    benchfenster::Umgebung u("remis_bench_kette");
    // Three tickets of random rows: 400,000 + 300,000 + 300,000.
    std::vector<fs::path> dateien;
    for (const std::size_t anzahl : {400'000u, 300'000u, 300'000u}) {
        dateien.push_back(u.zufallsschein("schein" + std::to_string(dateien.size() + 1) + ".n45", anzahl,
                                          static_cast<unsigned>(5 + dateien.size()), true));
        if (dateien.back().empty()) {
            st.SkipWithError("Schein nicht geschrieben");
            return;
        }
    }

    TFMain haupt(u.kontext);
    haupt.resize(1280, 900);
    haupt.show();
    QApplication::processEvents();
    const double vorDenScheinen = jetztMb();
    for (const fs::path& d : dateien)
        if (!benchfenster::ladenUndWarten(*haupt.scheintabs(), d)) {
            st.SkipWithError("Schein nicht geladen");
            return;
        }
    QApplication::processEvents();

    // Counts the change notifications of the grid models (one per grid and score change).
    int meldungen = 0;
    for (RasterModell* m : haupt.findChildren<RasterModell*>())
        QObject::connect(m, &QAbstractItemModel::dataChanged, [&meldungen] { ++meldungen; });

    Spieltag& tag = u.zustand.spieltag();
    std::vector<double> zeiten;
    int schritt = 0;
    for (auto _ : st) {
        // Matches 1..40 become draws and go back, so that classes and chances keep changing.
        const int spiel = 1 + schritt % 40;
        const int tore = (schritt / 40) % 2 == 0 ? 1 : 0;
        ++schritt;
        const auto start = std::chrono::steady_clock::now();
        tag.setzeTore(spiel, tore, tore);
        QApplication::processEvents(); // the posted repaint of the visible rows
        const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;
        st.SetIterationTime(dauer.count());
        zeiten.push_back(dauer.count() * 1e3);
    }
    std::sort(zeiten.begin(), zeiten.end());
    st.counters["median_ms"] = zeiten[zeiten.size() / 2];
    st.counters["p99_ms"] = zeiten[std::min(zeiten.size() - 1, zeiten.size() * 99 / 100)];
    st.counters["meldungen_je_wechsel"] = static_cast<double>(meldungen) / static_cast<double>(zeiten.size());
    st.counters["spitze_mb"] = spitzeMb();
    // What the loaded rows cost in core data and models (the peak after the runs, less the
    // memory of the shown window without tickets).
    st.counters["bytes_je_reihe"] = (spitzeMb() - vorDenScheinen) * 1024.0 * 1024.0 / 1'000'000.0;
    haupt.close();
}

BENCHMARK(BM_Kette_Torwechsel_1Mio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    return remis::benchfenster::ausfuehren(argc, argv);
}

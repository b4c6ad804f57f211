// The whole chain of a score change with the match-day window on the offscreen platform: one
// `Spieltag::setzeTore` with three loaded tickets of 1,000,000 rows in all → every grid
// evaluated (hits, classes, chances) → each grid model signals its change → the visible part
// of the shown grid repaints. Reported per score change: the median and the 99th percentile
// (goal: under 16 ms, one frame at 60 Hz, on one core), the change notifications per score
// change (one per grid) and the memory the loaded rows cost (goal: about 16 bytes a row).
#include "desktop.h"
#include "dialoge.h"
#include "matchday/tfmain.h"
#include "shell/fensterverwaltung.h"
#include "shell/kontext.h"
#include "state/programmzustand.h"
#include "tickets/rastermodell.h"
#include "tickets/scheindatei.h"
#include "tickets/scheintabs.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace remis;
namespace fs = std::filesystem;

// No dialog is expected while the chain runs; one would be a fault of the set-up.
class StilleDialoge final : public Dialoge {
public:
    void meldung(QWidget*, Symbol, const QString& text) override { qFatal("Meldung: %s", qPrintable(text)); }
    Antwort frage(QWidget*, const QString&, bool, const QString&) override { return Antwort::Nein; }
    QStringList dateienOeffnen(QWidget*, DateiWahl&, bool) override { return {}; }
    QString dateiSpeichern(QWidget*, DateiWahl&) override { return {}; }
    void piep() override {}
};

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
    const fs::path wurzel = fs::temp_directory_path() / "remis_bench_kette";
    fs::remove_all(wurzel);
    Programmzustand zustand(Datenordner{wurzel / "Remisfuchs"}, std::make_unique<FesteUhr>(45367.5),
                            std::make_unique<MtZufall>(1));
    StilleDialoge dialoge;
    SystemDesktop desktop;
    Fensterverwaltung fenster;
    Kontext kontext{zustand, dialoge, desktop, fenster};
    zustand.ordner().anlegen();

    // Three tickets of random rows: 400,000 + 300,000 + 300,000.
    std::mt19937 zufall(5);
    std::vector<fs::path> dateien;
    for (const int anzahl : {400'000, 300'000, 300'000}) {
        std::vector<TNormalSchein> reihen(static_cast<std::size_t>(anzahl));
        for (TNormalSchein& r : reihen) {
            std::array<std::uint8_t, 45> zahlen{};
            for (int i = 0; i < 45; ++i)
                zahlen[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
            for (int i = 0; i < 6; ++i)
                std::swap(zahlen[static_cast<std::size_t>(i)], zahlen[i + zufall() % (45 - i)]);
            std::copy_n(zahlen.begin(), 6, r.WZ.begin());
            std::sort(r.WZ.begin(), r.WZ.end());
        }
        dateien.push_back(wurzel / ("schein" + std::to_string(dateien.size() + 1) + ".n45"));
        if (normalscheinSchreiben(dateien.back(), reihen)) {
            st.SkipWithError("Schein nicht geschrieben");
            return;
        }
    }

    TFMain haupt(kontext);
    haupt.resize(1280, 900);
    haupt.show();
    QApplication::processEvents();
    const double vorDenScheinen = jetztMb();
    for (const fs::path& d : dateien)
        if (!haupt.scheintabs()->scheinLaden(QString::fromStdString(d.string()))) {
            st.SkipWithError("Schein nicht geladen");
            return;
        }
    QApplication::processEvents();

    // Counts the change notifications of the grid models (one per grid and score change).
    int meldungen = 0;
    for (RasterModell* m : haupt.findChildren<RasterModell*>())
        QObject::connect(m, &QAbstractItemModel::dataChanged, [&meldungen] { ++meldungen; });

    Spieltag& tag = zustand.spieltag();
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
    fs::remove_all(wurzel);
}

BENCHMARK(BM_Kette_Torwechsel_1Mio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

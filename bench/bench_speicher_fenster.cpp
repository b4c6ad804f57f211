// Memory of a loaded ticket in the real window objects: a normal ticket of 1,000,000 rows opened
// in the match-day window on the offscreen platform (the load, its tab with the grid model and
// view, one evaluation, the visible rows painted, then sorted by class and painted again).
// Reported in bytes per row: the peak of the resident set from just before the load to the end
// (goal: about 16), the resident set that stays while the ticket is open, and the peak of the
// core data alone (the load into the ticket registry without a window). Measured from the
// process's own figures (VmHWM, VmRSS) with the peak reset before each step, so the figures tell
// the truth only in a process of its own (this executable).
#include "bench_fenster.h"
#include "speicherstand.h"

#include "matchday/tfmain.h"
#include "tickets/scheintabs.h"
#include "tickets/tffrgrid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

using namespace remis;
using speicherstand::spitzeZuruecksetzen;
using speicherstand::statusBytes;
namespace fs = std::filesystem;

constexpr std::size_t kReihen = 1'000'000;

void BM_SpeicherFenster_1Mio(benchmark::State& st) {
    benchfenster::Umgebung u("remis_bench_speicher_fenster");
    const fs::path datei = u.zufallsschein("gross.n45", kReihen, 11, false);
    Spieltag& tag = u.zustand.spieltag();
    for (int n = 1; n <= 45; n += 2) tag.setzeTore(n, n % 3, n % 3); // draws and open matches
    for (int n = 1; n <= 30; ++n) tag.setzeZu(n, true);

    double kern = 0;
    {
        // The core alone: the ticket registry without a window.
        Scheinregister reg;
        const double vorher = statusBytes("VmRSS");
        spitzeZuruecksetzen();
        if (reg.laden(datei)) {
            st.SkipWithError("Schein nicht geladen");
            return;
        }
        reg.Auswerten(tag);
        reg.alleRaster()[0]->nachKlasseSortieren();
        reg.Auswerten(tag);
        kern = (statusBytes("VmHWM") - vorher) / kReihen;
    }

    TFMain haupt(u.kontext);
    haupt.resize(1280, 900);
    haupt.show();
    QApplication::processEvents();
    double spitze = 0, bleibend = 0;
    for (auto _ : st) {
        const double vorher = statusBytes("VmRSS");
        spitzeZuruecksetzen();
        if (!benchfenster::ladenUndWarten(*haupt.scheintabs(), datei)) {
            st.SkipWithError("Schein nicht geladen");
            return;
        }
        QApplication::processEvents();
        TFfrGrid* grid = haupt.findChild<TFfrGrid*>();
        grid->nachKlasseSortieren();
        tag.setzeTore(2, 1, 1);
        QApplication::processEvents();
        spitze = (statusBytes("VmHWM") - vorher) / kReihen;
        bleibend = (statusBytes("VmRSS") - vorher) / kReihen;
    }
    st.counters["Spitze_B_je_Reihe"] = spitze;
    st.counters["bleibend_B_je_Reihe"] = bleibend;
    st.counters["Kern_Spitze_B_je_Reihe"] = kern;
    haupt.close();
}

BENCHMARK(BM_SpeicherFenster_1Mio)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return remis::benchfenster::ausfuehren(argc, argv);
}

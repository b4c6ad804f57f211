// Reading large row files: 5,000,000 text rows and a 1,000,000-row .xlsx workbook into a row
// table. Aims: text under 3 s and 200 MB, workbook under 4 s and 300 MB (the counter
// "spitze_mb" is the process's peak resident memory after the run, so run one benchmark per
// process to read it: --benchmark_filter=BM_Textdatei).
#include "pools/reihendateien.h"
#include "pools/reihentabelle.h"
#include "pools/tabellenkalkulation.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

using namespace remis;
namespace fs = std::filesystem;

double spitzeMb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

// The files are written row by row, so that their set-up does not raise the peak memory.
int zahl(int zeile, int spalte) {
    return 1 + (zeile + spalte * 7) % 45;
}

const fs::path& textdatei() {
    static const fs::path p = [] {
        const fs::path d = fs::temp_directory_path() / "remis_bench_lesen.txt";
        std::ofstream f(d, std::ios::binary);
        for (int z = 0; z < 5'000'000; ++z)
            for (int s = 0; s < 6; ++s) f << zahl(z, s) << (s < 5 ? "," : "\r\n");
        return d;
    }();
    return p;
}

const fs::path& mappe() {
    static const fs::path p = [] {
        const fs::path d = fs::temp_directory_path() / "remis_bench_lesen.xlsx";
        lxw_workbook_options o{};
        o.constant_memory = LXW_TRUE;
        lxw_workbook* wb = workbook_new_opt(d.c_str(), &o);
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Tippreihen");
        for (int z = 0; z < 1'000'000; ++z)
            for (int s = 0; s < 6; ++s)
                worksheet_write_number(ws, static_cast<lxw_row_t>(z), static_cast<lxw_col_t>(s), zahl(z, s),
                                       nullptr);
        workbook_close(wb);
        return d;
    }();
    return p;
}

void BM_Textdatei_5Mio(benchmark::State& st) {
    const fs::path& p = textdatei();
    for (auto _ : st) {
        Reihentabelle t;
        benchmark::DoNotOptimize(textdateiLesen(t, p).ok());
    }
    st.counters["spitze_mb"] = spitzeMb();
}

void BM_Xlsx_1Mio(benchmark::State& st) {
    const fs::path& p = mappe();
    for (auto _ : st) {
        Reihentabelle t;
        benchmark::DoNotOptimize(excelImport(t, p).text.size());
    }
    st.counters["spitze_mb"] = spitzeMb();
}

BENCHMARK(BM_Textdatei_5Mio)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Xlsx_1Mio)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

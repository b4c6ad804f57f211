// The search of a day page: one page of 1,500 lines and 45 search names none of which is on it
// (the common case: most lines belong to other leagues), the program's search (pairing part first,
// banded distance with a cut-off, the page prepared once) against the plain search of the
// documented steps (full distance table, the tests in their documented order).
#include "../tests/referenz/live_wortlaut.h"

#include "common/seams.h"
#include "common/text.h"
#include "live/seitentext.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace remis;

const char* const kOrte[] = {"Nordstadt",  "Südhafen",  "Oberdorf", "Unterdorf", "Ahlen",      "Lübeck",
                             "Erzgebirge", "Aachen",    "Münster",  "Bergheim",  "Talstadt",   "Seehausen",
                             "Waldau",     "Feldkirch", "Bruchsal", "Steinach",  "Marktbreit", "Hochfeld"};
const char* const kVereine[] = {"FC",  "SV",    "TSV",       "SC",    "VfB",
                                "VfL", "SpVgg", "Eintracht", "Union", "Borussia"};

std::string verein(MtZufall& z) {
    return std::string(kVereine[z.zufall(10)]) + " " + kOrte[z.zufall(18)] + (z.zufall(3) == 0 ? " II" : "");
}

struct Fall {
    std::vector<std::string> zeilen;
    std::vector<std::u32string> zeichen;
    std::vector<std::u32string> suchnamen;
};

const Fall& fall() {
    static const Fall fest = [] {
        Fall f;
        MtZufall z(2024);
        const char* vorn[] = {"67'", "15:30", "Halbzeit", "20:45", "45+1'", "12'"};
        for (int i = 0; i < 1500; ++i) {
            const std::string l = std::string(vorn[z.zufall(6)]) + verein(z) + " - " + verein(z) + " " +
                                  std::to_string(z.zufall(4)) + ":" + std::to_string(z.zufall(4));
            f.zeilen.push_back(l);
            f.zeichen.push_back(utf8ZuZeichen(l));
        }
        // Clubs that play on no line of the page.
        for (int m = 1; m <= 45; ++m)
            f.suchnamen.push_back(utf8ZuZeichen("Rasensport " + std::to_string(m) +
                                                " Fernwald - Kickers Irgendwo " + std::to_string(m)));
        for (const std::u32string& s : f.suchnamen) {
            const Tagesseite seite(f.zeilen);
            if (seite.ersteZeileFuer(s, 3) != -1 || wortlaut::ersteZeile(f.zeichen, s, 3) != -1) std::abort();
        }
        return f;
    }();
    return fest;
}

// The page prepared once per load, then 45 searches.
void BM_Tagesseite(benchmark::State& state) {
    const Fall& f = fall();
    for (auto _ : state) {
        const Tagesseite seite(f.zeilen);
        int treffer = 0;
        for (const std::u32string& s : f.suchnamen) treffer += seite.ersteZeileFuer(s, 3) >= 0;
        benchmark::DoNotOptimize(treffer);
    }
}
BENCHMARK(BM_Tagesseite)->Unit(benchmark::kMillisecond);

void BM_TagesseiteWortlaut(benchmark::State& state) {
    const Fall& f = fall();
    for (auto _ : state) {
        int treffer = 0;
        for (const std::u32string& s : f.suchnamen) treffer += wortlaut::ersteZeile(f.zeichen, s, 3) >= 0;
        benchmark::DoNotOptimize(treffer);
    }
}
BENCHMARK(BM_TagesseiteWortlaut)->Unit(benchmark::kMillisecond);

// Reading the same page from HTML (one <div> per line, the usual markup).
void BM_SeitenZeilen(benchmark::State& state) {
    std::string html = "<html><head><title>Live</title></head><body><h1>Live</h1><p>a</p><p>b</p>";
    for (const std::string& l : fall().zeilen) html += "<div><span>" + l + "</span></div>";
    html += "</body></html>";
    for (auto _ : state) benchmark::DoNotOptimize(seitenZeilen(html, "text/html; charset=utf-8"));
}
BENCHMARK(BM_SeitenZeilen)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Generates simulated win-row histories. Each round draws goals for every match with the
 * library-independent helpers below, ranks the day with Rangliste and stores its first seven
 * ranked matches. Rounds are spaced seven days apart.
 */
#include "stats/beispiel.h"

#include "matchday/rangliste.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace remis {

namespace {

// Uniform in [0, 1) from the generator's bits alone: the standard distributions may differ
// between libraries, the samples must not.
double gleichverteilt(std::mt19937_64& gen) {
    // The top 53 bits, scaled by 2^-53, give a multiple of 2^-53 in [0, 1), the same on every
    // library.
    return static_cast<double>(gen() >> 11) * 0x1.0p-53;
}

int poisson(std::mt19937_64& gen, double mittel) {
    const double grenze = std::exp(-mittel);
    int k = 0;
    double p = gleichverteilt(gen);
    // Multiplies uniform values until the product falls to e^-mittel, giving the count. The count
    // is capped at 9, which keeps it within the int8 goal field.
    while (p > grenze && k < 9) {
        ++k;
        p *= gleichverteilt(gen);
    }
    return k;
}

} // namespace

Gewinnreihen beispielHistorie(int runden, std::uint64_t saat) {
    std::mt19937_64 gen(saat);
    Gewinnreihen reihen;
    reihen.reserve(static_cast<std::size_t>(std::max(runden, 0)));
    double datum = historieStartdatum();
    while (static_cast<int>(reihen.size()) < runden) {
        Spielplan tag;
        tag.Datum = datum;
        for (std::size_t n = 1; n <= kSpiele; ++n)
            tag.Tore[n] = {static_cast<std::int8_t>(poisson(gen, 1.5)),
                           static_cast<std::int8_t>(poisson(gen, 1.2))};
        const std::vector<int> rang = Rangliste(tag);
        // A rejected day does not advance the date; the generator has moved on, so the retry
        // differs.
        if (rang.size() < 7) continue;
        TRMZ r;
        r.d = datum;
        for (std::size_t i = 0; i < 7; ++i) r.gz[i + 1] = static_cast<std::uint8_t>(rang[i]);
        for (std::size_t i = 0; i < 6; ++i) r.m.einfuegen(rang[i]);
        reihen.push_back(r);
        datum += 7;
    }
    return reihen;
}

} // namespace remis

/*
 * Provides the system versions of the time and random seams: the local wall-clock time passed to
 * zuTageszahl, and a Mersenne Twister seeded from two clocks.
 */
#include "common/seams.h"

#include "common/datumzeit.h"

#include <chrono>
#include <ctime>

namespace remis {

double SystemUhr::jetzt() const {
    const auto jetzt = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(jetzt);
    std::tm lokal{};
    localtime_r(&t, &lokal);
    // std::tm holds only whole seconds, so the milliseconds come from the epoch count of the same
    // time point.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000;
    return zuTageszahl(DatumZeit{lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday, lokal.tm_hour,
                                 lokal.tm_min, lokal.tm_sec, static_cast<int>(ms)});
}

MtZufall MtZufall::ausUhrzeit() {
    // XOR of the steady-clock and system-clock counts gives a seed that changes from run to run.
    return MtZufall(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                    static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

} // namespace remis

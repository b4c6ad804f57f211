/*
 * Converts between calendar date-times and a day count measured from 30 Dec 1899, using the
 * std::chrono civil calendar. The whole part of the count is the day and the fraction is the time
 * of day. `zuTageszahl` builds the count. `ausTageszahl` splits it into whole days and rounded
 * milliseconds. The weekday and both text forms go through `ausTageszahl`, so they share its
 * clamping and rounding.
 */
#include "common/datumzeit.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace remis {

namespace {

using namespace std::chrono;

// Day 0 of every count, so 31 Dec 1899 is day 1 and 1 Jan 1900 is day 2.
const sys_days kNullpunkt = sys_days{year{1899} / December / 30};

} // namespace

bool gueltigesDatum(int jahr, int monat, int tag) {
    return year_month_day{year{jahr}, month{static_cast<unsigned>(monat)}, day{static_cast<unsigned>(tag)}}
        .ok();
}

double zuTageszahl(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
    const sys_days d{year{jahr} / month{static_cast<unsigned>(monat)} / day{static_cast<unsigned>(tag)}};
    const double tage = static_cast<double>((d - kNullpunkt).count());
    // Example: 15:30 adds 55800 / 86400 ≈ 0.645833 to the day count.
    return tage + (stunde * 3600.0 + minute * 60.0 + sekunde) / 86400.0;
}

double zuTageszahl(const DatumZeit& dz) {
    return zuTageszahl(dz.jahr, dz.monat, dz.tag, dz.stunde, dz.minute, dz.sekunde) +
           dz.millisekunde / 86400000.0;
}

bool imProgrammbereich(double tage) {
    // The upper bound is exclusive, so the last accepted moment lies in 31 Dec 2200.
    return std::isfinite(tage) && tage >= zuTageszahl(1900, 1, 1) && tage < zuTageszahl(2201, 1, 1);
}

DatumZeit ausTageszahl(double tage) {
    if (!std::isfinite(tage) || std::fabs(tage) > 3'000'000.0) tage = 0.0; // keeps the conversion defined
    // Whole milliseconds since the zero point; negative values keep the time-of-day as
    // the absolute fraction, the way such date-times have always been read.
    const double ganz = std::trunc(tage);
    // Example: -1.25 gives ganz = -1 and bruch = 0.25, that is 29 Dec 1899 at 06:00.
    const double bruch = std::fabs(tage - ganz);
    long long ms = std::llround(bruch * 86400000.0);
    long long tagZahl = static_cast<long long>(ganz);
    // Rounding a fraction just below 1 can reach a full day. The carry moves the day one step away
    // from zero and restarts the time at midnight.
    if (ms >= 86400000LL) {
        ms -= 86400000LL;
        tagZahl += (tage < 0 ? -1 : 1);
    }
    const year_month_day ymd{kNullpunkt + days{tagZahl}};
    DatumZeit dz;
    dz.jahr = static_cast<int>(ymd.year());
    dz.monat = static_cast<int>(static_cast<unsigned>(ymd.month()));
    dz.tag = static_cast<int>(static_cast<unsigned>(ymd.day()));
    dz.stunde = static_cast<int>(ms / 3600000);
    dz.minute = static_cast<int>(ms / 60000 % 60);
    dz.sekunde = static_cast<int>(ms / 1000 % 60);
    dz.millisekunde = static_cast<int>(ms % 1000);
    return dz;
}

int wochentag(double tage) {
    const DatumZeit dz = ausTageszahl(tage);
    const sys_days d{year{dz.jahr} / month{static_cast<unsigned>(dz.monat)} /
                     day{static_cast<unsigned>(dz.tag)}};
    // c_encoding numbers Sunday as 0, matching the index order of kKurz in anstossText.
    return static_cast<int>(weekday{d}.c_encoding());
}

std::string anstossText(double tage) {
    static const char* const kKurz[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    const DatumZeit dz = ausTageszahl(tage);
    char puffer[32];
    // Example: a Saturday at 15:30 prints "Sa.: 15:30". The buffer of 32 bytes holds the longest
    // possible output.
    std::snprintf(puffer, sizeof puffer, "%s.: %02d:%02d", kKurz[wochentag(tage)], dz.stunde, dz.minute);
    return puffer;
}

std::string datumText(double tage) {
    const DatumZeit dz = ausTageszahl(tage);
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", dz.tag, dz.monat, dz.jahr);
    return puffer;
}

} // namespace remis

// Date-times as the files carry them: days since 30 Dec 1899 as a double, the fraction
// being the time of day.
#pragma once

#include <string>

namespace remis {

struct DatumZeit {
    int jahr = 1899;
    int monat = 12;
    int tag = 30;
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
    int millisekunde = 0;
    bool operator==(const DatumZeit&) const = default;
};

double zuTageszahl(const DatumZeit& dz);
double zuTageszahl(int jahr, int monat, int tag, int stunde = 0, int minute = 0, int sekunde = 0);
// Inverse of zuTageszahl, to the millisecond (rounded). A day count that is not finite or lies
// more than 3,000,000 days (about 8,000 years) from the zero point reads as the zero point.
DatumZeit ausTageszahl(double tage);

// 0 = Sunday ... 6 = Saturday.
int wochentag(double tage);

// Kick-off text: two-letter German weekday, ".: " and "hh:nn", e.g. "Sa.: 15:30".
std::string anstossText(double tage);

// "dd.MM.yyyy", the German date form that file names are derived from.
std::string datumText(double tage);

bool gueltigesDatum(int jahr, int monat, int tag);

// Whether a day count lies in the years the program works with, 1900 to 2200 (a file with a
// date outside them is refused). Not finite: false.
bool imProgrammbereich(double tage);

} // namespace remis

// The winning-row history "gesamt.rmz" in the data folder: one 24-byte record `TRMZ` per round
// (date, the six winning numbers in rank order and the additional number, the set of the six),
// its reading with the messages of a damaged file, and its saving from the rows the user typed:
// every row is checked before anything is written, the dates form the weekly series from
// 6 January 2018, and the file is replaced atomically.
#pragma once

#include "common/meldung.h"
#include "common/zahlenmenge.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace remis {

inline constexpr const char* kHistorieDatei = "gesamt.rmz";
inline constexpr std::size_t kTRMZGroesse = 24;

// One round of the history, as the file holds it.
struct TRMZ {
    double d = 0.0;                   // date: days since 30 Dec 1899
    std::array<std::uint8_t, 8> gz{}; // gz[1..6] winning numbers in rank order, gz[7] additional number
    Zahlenmenge m;                    // the six winning numbers
    // The six winning numbers in ascending order (from `m`).
    std::array<int, 6> aufsteigend() const;
    bool operator==(const TRMZ&) const = default;
};

using Gewinnreihen = std::vector<TRMZ>;

// The date of record 1 of a saved file (6 January 2018); each further record is 7 days later.
double historieStartdatum();

struct Historie {
    Gewinnreihen reihen;
    // Set when the file ends in an incomplete record: the complete records are in `reihen`
    // (the window works with them, the command line refuses the file).
    Meldung unvollstaendig;
};

// Decodes the bytes of a history file. A record whose set does not hold exactly six numbers
// 1..45 refuses the file with a message naming the record.
Ergebnis<Historie> historieAusBytes(std::string_view bytes, const std::string& dateiname);
// Reads the file: a missing file is an empty history without message.
Ergebnis<Historie> historieLesen(const std::filesystem::path& pfad);

// 24 bytes per record, `ut` and padding zero.
std::string historieBytes(const Gewinnreihen& reihen);

// A row as the user typed it: columns 1..6 the winning numbers in rank order, column 7 the
// additional number (index 0 unused).
using Gewinnzeile = std::array<std::string, 8>;

// Checks every row (whole numbers, 1..45, six different winning numbers, the additional number
// 1..45 and not among them) and builds the records with the dates of the weekly series. The
// message names row and column of the first fault.
Ergebnis<Gewinnreihen> historieAusZeilen(const std::vector<Gewinnzeile>& zeilen);
// Checks, then writes the file in one atomic replace; on a fault the old file stays as it was.
Meldung historieSpeichern(const std::filesystem::path& pfad, const std::vector<Gewinnzeile>& zeilen);
// Writes checked records in one atomic replace (their dates as they are).
Meldung historieSchreiben(const std::filesystem::path& pfad, const Gewinnreihen& reihen);

// A record's rows as typed text (the window's grid and the command line's appending).
Gewinnzeile alsGewinnzeile(const TRMZ& r);

} // namespace remis

// The match-day record (`Spielplan`) and its files: the ".sp45" fixture-list file
// (3792-byte records), the legacy 73-byte-per-match file and the score snapshot
// "Spielstaende.rm45". Pure data and bytes; the live match-day object is spieltag.h.
#pragma once

#include "common/meldung.h"
#include "common/zahlenmenge.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace remis {

inline constexpr std::size_t kSpielplanSatz = 3792; // one ".sp45" record
inline constexpr std::size_t kAltSatz = 73;         // one legacy record (one match)
inline constexpr std::size_t kAltGrenze = 3500;     // smaller files are legacy files
inline constexpr std::int8_t kKeinTor = 10;         // 10:10 = no score entered
inline constexpr double kAnpfiffVerlegt = 0.0;
inline constexpr double kAnpfiffUnbekannt = 1.0;

struct Torstand {
    std::int8_t heim = 0;
    std::int8_t gast = 0;
    bool operator==(const Torstand&) const = default;
};

// One match day. Arrays are indexed by match number 1..45; index 0 is unused.
// Strings are UTF-8 in memory (at most 30 / 10 characters in the file).
struct Spielplan {
    double Datum = 0.0;
    std::array<double, kSpiele + 1> Anpfiff{};
    std::array<std::string, kSpiele + 1> Heim;
    std::array<std::string, kSpiele + 1> Gast;
    std::array<std::string, kSpiele + 1> Tendenz;
    std::array<Torstand, kSpiele + 1> Tore{};
    std::array<bool, kSpiele + 1> Zu{};
    bool operator==(const Spielplan&) const = default;
};

// Decodes ".sp45" bytes: the last complete record wins, a partial tail is ignored, string
// lengths beyond their slot are cut to the slot. No complete record: an error message.
Ergebnis<Spielplan> spielplanAusBytes(std::string_view bytes, const std::string& dateiname);
// One 3792-byte record, strings cut to their slot, unused slot bytes and padding zero.
std::string spielplanBytes(const Spielplan& plan);

// Legacy file: up to 45 records of tendency, home and away team. The converted record keeps
// `Datum` of `basis`, has every kick-off 1.0 ("keine Angabe"), every score 10:10 and every
// match open; matches without a record get empty texts. No complete record: an error.
Ergebnis<Spielplan> altSpielplanAusBytes(std::string_view bytes, const Spielplan& basis,
                                         const std::string& dateiname);
bool istAltdatei(std::uintmax_t groesse);

// Reads a fixture-list file as it is (a legacy file is converted in memory, not rewritten).
Ergebnis<Spielplan> spielplanLesen(const std::filesystem::path& pfad, const Spielplan& basis);

// The open command of the windows: a legacy file is converted and the file rewritten as one
// ".sp45" record (atomically: a failed write leaves the original untouched), then read. The
// original is kept beside it first, as sicherungsPfad(pfad).
Ergebnis<Spielplan> spielplanOeffnen(const std::filesystem::path& pfad, const Spielplan& basis);

// Where the original of a converted legacy file is kept: "<name>.bak", or "<name>.2.bak", ...
// when that exists already.
std::filesystem::path sicherungsPfad(const std::filesystem::path& pfad);

// Writes one record, replacing the file atomically.
Meldung spielplanSchreiben(const std::filesystem::path& pfad, const Spielplan& plan);

// The score snapshot: the 45 rank values as signed 16-bit little-endian values (90 bytes).
inline constexpr const char* kSpielstaendeDatei = "Spielstaende.rm45";
std::string spielstaendeBytes(const std::array<std::int16_t, kSpiele + 1>& rangWert);

} // namespace remis

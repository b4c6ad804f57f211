// The slip layout (`Scheinformat`): how many tip fields a betting slip has, how the 45 boxes of
// a field are arranged and where every box lies, plus the slip number and the additional games.
// All positions are whole tenths of a millimetre, x to the right and y downward on the slip.
//
// The file ".rmfdr" is one 6584-byte record of little-endian int32; the older 4416-byte record
// (12 fields, no fields-per-row index) is converted on reading.
#pragma once

#include "common/meldung.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace remis {

inline constexpr int kFelderHoechstens = 18;
inline constexpr int kKaestchen = 45;
inline constexpr std::size_t kFormatGroesse = 6584;
inline constexpr std::size_t kAltformatGroesse = 4416;
// A file smaller than this holds the older record.
inline constexpr std::size_t kAltformatGrenze = 5000;

// A box arrangement of a field ("7 x 7", "5 x 9", "9 x 5").
struct Anordnung {
    const char* text;
    int proReihe; // boxes per box row
    int reihen;   // box rows
    // Number of the first box of box row r (from 1).
    int ersteZahl(int r) const { return (r - 1) * proReihe + 1; }
    int letzteDerErstenReihe() const { return proReihe; }
    int ersteDerLetztenReihe() const { return ersteZahl(reihen); }
};
inline constexpr std::array<Anordnung, 3> kAnordnungen{{{"7 x 7", 7, 7}, {"5 x 9", 9, 5}, {"9 x 5", 5, 9}}};
// Items of "Anzahl der Tippfelder pro Reihe" and "Anzahl der Reihen mit Tippfeldern".
inline constexpr std::array<int, 7> kFelderProReihe{2, 4, 5, 6, 7, 8, 9};
inline constexpr std::array<int, 3> kFeldReihen{1, 2, 6};
inline constexpr std::array<const char*, 3> kFeldReihenText{"eine", "zwei", "sechs"};
// Six rows of fields always go with two fields per row.
inline constexpr int kSechsReihen = 2;
// The additional games in their order.
inline constexpr std::array<const char*, 4> kZusatzspiele{"Spiel77", "Super6", "Joker1", "Joker2"};

struct Position {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Position&) const = default;
};

struct Scheinformat {
    std::int32_t anordnung = 0;  // index into kAnordnungen
    std::int32_t feldreihen = 1; // index into kFeldReihen
    std::int32_t proreihe = 2;   // index into kFelderProReihe
    std::int32_t reserviert = 0;
    std::int32_t b = 78;
    std::int32_t c = 480;
    std::int32_t korrekturH = 0;
    std::int32_t korrekturV = 0;
    std::int32_t nrX = -1; // -1 = none
    std::int32_t nrY = -1;
    // positionen[f - 1][n - 1]: box n of field f.
    std::array<std::array<Position, kKaestchen>, kFelderHoechstens> positionen{};
    // zusatz[g - 1]: ja x, ja y, nein x, nein y; -1 = empty.
    std::array<std::array<std::int32_t, 4>, 4> zusatz{
        {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}}};

    const Anordnung& kaestchen() const { return kAnordnungen[static_cast<std::size_t>(anordnung)]; }
    int felderProReihe() const { return kFelderProReihe[static_cast<std::size_t>(proreihe)]; }
    int feldReihen() const { return kFeldReihen[static_cast<std::size_t>(feldreihen)]; }
    int felder() const { return felderProReihe() * feldReihen(); }

    bool operator==(const Scheinformat&) const = default;
};

// The 6584 bytes of the record.
std::string formatBytes(const Scheinformat& f);

// A record read from bytes. `alt` tells that it was the older 4416-byte record; its
// fields-per-row index, reserved word and fields 13..18 are taken from `vorher`.
struct GelesenesFormat {
    Scheinformat format;
    bool alt = false;
};
Ergebnis<GelesenesFormat> formatAusBytes(std::string_view bytes, const Scheinformat& vorher,
                                         const std::string& name = {});

// Reads a slip-format file (the older record converted, the file itself untouched).
Ergebnis<GelesenesFormat> formatLesen(const std::filesystem::path& pfad, const Scheinformat& vorher);
// Opens a slip format as the window does: an older file is rewritten as 6584 bytes.
Ergebnis<Scheinformat> formatOeffnen(const std::filesystem::path& pfad, const Scheinformat& vorher);
// Writes the whole record atomically.
Meldung formatSchreiben(const std::filesystem::path& pfad, const Scheinformat& f);

} // namespace remis

// Ticket files: normal tickets ".n45" (6-byte rows) and system tickets ".s45" (46-byte
// fields of the official system slip), their classification, readers and atomic writers.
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

enum class Scheinart { Normal, System, Unbekannt };

// By extension alone, without regard to case: ".n45" normal, ".s45" system.
Scheinart scheinartVon(const std::filesystem::path& pfad);

// One row of a normal ticket: six bytes in column order; a byte outside 1..45 is an empty cell.
struct TNormalSchein {
    std::array<std::uint8_t, 6> WZ{};
};

// One field of a system ticket: slip system 1..14 and its k numbers, ascending.
struct TSySSchein {
    int Sys = 0;
    std::vector<std::uint8_t> WZ;
};

inline constexpr std::size_t kNormalSatz = 6;
inline constexpr std::size_t kSystemSatz = 46;
inline constexpr std::size_t kMaxFelder = 6;

// Number count k of a slip system (1 -> 7 ... 14 -> 12); 0 for an unknown system.
int scheinWahlzahlen(int sys);

// Decoders of the file bytes; a trailing partial record is ignored. An empty file (or one
// without a complete record) and, for system tickets, a field with an unknown system or
// with numbers that do not fit it are refused with a German message.
Ergebnis<std::vector<TNormalSchein>> normalscheinAusBytes(std::string_view bytes,
                                                          const std::string& dateiname);
Ergebnis<std::vector<TSySSchein>> systemscheinAusBytes(std::string_view bytes, const std::string& dateiname);
Ergebnis<std::vector<TNormalSchein>> normalscheinLesen(const std::filesystem::path& pfad);
Ergebnis<std::vector<TSySSchein>> systemscheinLesen(const std::filesystem::path& pfad);

// The rows of a system-ticket field: its slip system applied to the crossed numbers.
std::vector<Zahlenmenge> FeldReihen(const TSySSchein& feld);

// "Die Datei <name> enthält keine Daten." with the closing line "Ich breche ab.".
Meldung keineDatenMeldung(const std::string& dateiname);

// Cell texts of a row table -> rows. Every cell must be a whole number 0..45 (0 = empty);
// otherwise a German message and no rows, so that a writer writes nothing at all.
Ergebnis<std::vector<TNormalSchein>> zellenZuReihen(const std::vector<std::array<std::string, 6>>& zellen);

// Writers: replace the file atomically. A German message when nothing was written (the file
// is then untouched).
Meldung normalscheinSchreiben(const std::filesystem::path& pfad, const std::vector<TNormalSchein>& reihen);
// Writes the complete fields (known system, exactly k distinct numbers 1..45) in their
// order; no complete field: "Kein Feld enthält vollständige Angaben." and nothing written.
Meldung systemscheinSchreiben(const std::filesystem::path& pfad, const std::vector<TSySSchein>& felder);

} // namespace remis

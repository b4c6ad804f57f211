// Moving rows into and out of a row table: text and CSV row files, normal-ticket files
// (".n45", six bytes per row), the clipboard text form, typed or pasted row text, and the
// exclusion-combination list of the filter with its quick-slot files "Quick-1..3.kbi".
#pragma once

#include "common/meldung.h"
#include "pools/reihentabelle.h"
#include "settings/datenordner.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace remis {

enum class Textart { Text, Csv };

// Rows with a filled column 1, fields joined by "," (CSV: ";"), every line ending in CR LF.
Meldung textdateiSchreiben(const Reihentabelle& t, const std::filesystem::path& pfad, Textart art);
// The file text TextdateiSchreiben would write (Windows-1252).
std::string textdateiInhalt(const Reihentabelle& t, Textart art);

// Readers into a table: the number of rows read, or a message when the file could not be read
// (the table is then unchanged).
Ergebnis<int> textdateiLesen(Reihentabelle& t, const std::filesystem::path& pfad);
Ergebnis<int> csvdateiLesen(Reihentabelle& t, const std::filesystem::path& pfad);
// The same from file bytes already in memory (Windows-1252).
int textLesen(Reihentabelle& t, std::string_view inhalt, Textart art);

// Normal-ticket rows: every six-byte record is one row, numbers in stored order.
Ergebnis<int> spielscheinLesen(Reihentabelle& t, const std::filesystem::path& pfad);
Meldung spielscheinSchreiben(const Reihentabelle& t, const std::filesystem::path& pfad);
// System tickets (".s45", 46-byte fields) offered by the same open dialog: every field is
// expanded into its rows (numbers ascending), field after field. A field with an unknown slip
// system or numbers that do not fit it gives a message and leaves the table unchanged.
Ergebnis<int> systemscheinInTabelleLesen(Reihentabelle& t, const std::filesystem::path& pfad);
// Byte form of a normal ticket for the table's rows; a message on an empty table or a bad cell.
Ergebnis<std::string> spielscheinBytes(const Reihentabelle& t);

// Clipboard text: every data row's columns joined by ",", lines ending in CR LF.
std::string reihenInZwischenablage(const Reihentabelle& t);

// Typed or pasted rows into a table.
enum class Antwort { Ja, Nein, Abbrechen };
using Frage = std::function<Antwort(const std::string& frage)>;
struct Uebertragung {
    int reihen = 0;           // rows written
    bool abgebrochen = false; // the user cancelled the blank question
};
// `text` is the memo text; the normalised text is written back into it (as the window shows it).
// A message when a line is not a row of six distinct numbers 1..45 (nothing written then).
Ergebnis<Uebertragung> reihentextUebertragen(std::string& text, Reihentabelle& ziel, bool anhaengen,
                                             const Frage& frage);

// A new exclusion combination typed into the entry field: the cleaned text or a message.
Ergebnis<std::string> kombiPruefen(const std::string& text);

// Normalisation of the exclusion-combination list (one combination per line).
std::vector<std::string> mKombiKlar(const std::vector<std::string>& zeilen);
// Lines of a memo text (a final line break starts no new line).
std::vector<std::string> textZeilen(std::string_view text);

// Quick slots: data root + "Optionen/Quick-" + slot + ".kbi".
std::filesystem::path kombiSlotPfad(const Datenordner& ordner, int slot);
// Normalises `liste` in place and writes it; message when it has no lines or the write fails.
Meldung kombiDateiSpeichern(std::vector<std::string>& liste, const std::filesystem::path& pfad);
// Replaces `liste` with the file's lines; message when missing or without lines.
Meldung kombiDateiEinlesen(std::vector<std::string>& liste, const std::filesystem::path& pfad);

} // namespace remis

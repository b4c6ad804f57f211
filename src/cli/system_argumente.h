// Argument helpers shared by the "system" subcommands: the catalogue position and lists of
// match numbers such as "3,8,12,20".
#pragma once

#include "befehle.h"

#include "common/zahlenmenge.h"
#include "systems/katalog.h"

#include <optional>
#include <string>

namespace remis::cli {

// A catalogue position 0..anzahl-1; otherwise the German message on `err` and nothing.
std::optional<int> systemPosition(const std::string& text, const Systemkatalog& katalog, std::ostream& err);

// Comma-separated distinct match numbers 1..45; otherwise the German message on `err` and
// nothing. `was` names the list in the message ("Wahlzahlen", "Bankzahlen").
std::optional<Zahlenmenge> zahlenListe(const std::string& text, const std::string& was, std::ostream& err);

// A message of the core for the terminal: its carriage returns become line breaks.
std::string meldungFuerTerminal(const std::string& meldung);

} // namespace remis::cli

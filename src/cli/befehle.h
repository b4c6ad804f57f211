// remisfuchs-cli: the core's operations for scripting and end-to-end tests.
// Every command writes to the streams it is given and returns the exit status
// (see docs/cli.md: 0 done, 1 a check found a fault, 2 bad input with the German message on
// the error stream and nothing written, 3 output cut to a limit with a note on the error stream).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace remis::cli {

using Argumente = std::vector<std::string>;
using Befehl = int (*)(const Argumente& args, std::ostream& out, std::ostream& err);

struct BefehlEintrag {
    const char* name;
    Befehl ausfuehren;
    const char* beschreibung; // one line of the overall help
};

// Runs one command line (without the program name).
int ausfuehren(const Argumente& args, std::ostream& out, std::ostream& err);

// Exit statuses besides 0 (done).
inline constexpr int kPruefungFehler = 1; // a check found a fault
inline constexpr int kFehlerEingabe = 2;  // bad input or refused: nothing written
inline constexpr int kAusgabeGekappt = 3; // output cut to a limit, with a note on the error stream

// The commands, one function each (defined in the file named after the command).
int befehlBinom(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlSysteme(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlSystem(const Argumente& args, std::ostream& out, std::ostream& err);       // system <unterbefehl>
int befehlSystemReihen(const Argumente& args, std::ostream& out, std::ostream& err); // system reihen
int befehlSystemTest(const Argumente& args, std::ostream& out, std::ostream& err);   // system test
int befehlSpieltag(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlAuswerten(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlSuche(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlFilter(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlBereiche(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlSystemTabelle(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlSystemPruefen(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlLive(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlSpielplan(const Argumente& args, std::ostream& out, std::ostream& err); // spielplan <unterbefehl>
int befehlFormat(const Argumente& args, std::ostream& out, std::ostream& err);    // format [erstellen]
int befehlDrucken(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlEingabe(const Argumente& args, std::ostream& out, std::ostream& err); // eingabe normal|system
int befehlZauber(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlSystemwahl(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlZufall(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlKombinationen(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlHistorie(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlStatistik(const Argumente& args, std::ostream& out, std::ostream& err);
int befehlBaukasten(const Argumente& args, std::ostream& out, std::ostream& err);

} // namespace remis::cli

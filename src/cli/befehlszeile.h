// The command line of one command, parsed by CLI11: German help (--help on every command) and
// German messages for bad input. Options that act in command-line order are registered with
// callbacks that run as each option is read (CLI11's trigger_on_parse), so a later option sees
// the effect of an earlier one exactly as typed.
#pragma once

#include "befehle.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace remis::cli {

// Thrown by an option callback for a bad value: its text is the German message for the user.
class Eingabefehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Befehlszeile {
public:
    // `beschreibung` opens the help; `aufruf` is the usage line ("Aufruf: remisfuchs-cli ...").
    Befehlszeile(const std::string& beschreibung, std::string aufruf);

    CLI::App& app() { return m_app; }
    const std::string& aufruf() const { return m_aufruf; }

    // Every bad command line (unknown option, missing value, surplus argument) is answered with
    // this text alone, as the command has always answered.
    void fehlertext(std::string text) { m_fehlertext = std::move(text); }
    // After the specific message of a bad command line the usage line follows.
    void aufrufNachFehler() { m_aufrufNachFehler = true; }

    // Parses `args`. nullopt: go on with the command. Otherwise the exit status: 0 after --help
    // (the help on `out`), kFehlerEingabe after bad input (the German message on `err`).
    std::optional<int> parsen(const Argumente& args, std::ostream& out, std::ostream& err);

    // The usage line on `err`; returns kFehlerEingabe.
    int aufrufFehler(std::ostream& err) const;

private:
    int fehler(const std::string& meldung, std::ostream& err) const;

    CLI::App m_app;
    std::string m_aufruf;
    std::optional<std::string> m_fehlertext;
    bool m_aufrufNachFehler = false;
};

// A command with subcommands ("system", "spielplan"): runs the subcommand named by the first
// argument; without one (or with --help) the command's own help or usage line.
struct Unterbefehl {
    const char* name;
    Befehl ausfuehren;
    const char* beschreibung;
};
int unterbefehlAusfuehren(std::span<const Unterbefehl> unterbefehle, const std::string& beschreibung,
                          const std::string& aufruf, const Argumente& args, std::ostream& out,
                          std::ostream& err);

} // namespace remis::cli

/*
 * Dispatches `remisfuchs-cli system` through unterbefehlAusfuehren using the table kUnterbefehle,
 * where each entry pairs a subcommand name with its handler and a help line. The dispatcher gets
 * the args, both streams and the description and usage texts.
 */
#include "befehle.h"
#include "befehlszeile.h"

namespace remis::cli {

namespace {

// "system" subcommands; each lives in its own file (system_<name>.cpp).
const Unterbefehl kUnterbefehle[] = {
    {"reihen", befehlSystemReihen, "Tippreihen eines Katalogsystems bilden"},
    {"test", befehlSystemTest, "Garantietest eines Katalogsystems"},
    {"tabelle", befehlSystemTabelle, "Reihentabelle eines eingebauten Systems"},
    {"pruefen", befehlSystemPruefen, "alle eingebauten Reihentabellen prüfen"},
};

} // namespace

// Returns the dispatcher's status unchanged, so the exit code is whatever the chosen subcommand
// returned.
int befehlSystem(const Argumente& args, std::ostream& out, std::ostream& err) {
    return unterbefehlAusfuehren(
        kUnterbefehle, "Die Systeme des Katalogs. Jeder Unterbefehl zeigt mit --help seine Optionen.",
        "Aufruf: remisfuchs-cli system tabelle|reihen|test|pruefen ... (siehe docs/cli.md)", args, out, err);
}

} // namespace remis::cli

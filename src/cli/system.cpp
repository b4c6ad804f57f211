#include "befehle.h"
#include "befehlszeile.h"

#include <iterator>

namespace remis::cli {

namespace {

struct Unterbefehl {
    const char* name;
    Befehl ausfuehren;
    const char* beschreibung;
};

// "system" subcommands; each lives in its own file (system_<name>.cpp).
const Unterbefehl kUnterbefehle[] = {
    {"reihen", befehlSystemReihen, "Tippreihen eines Katalogsystems bilden"},
    {"test", befehlSystemTest, "Garantietest eines Katalogsystems"},
    {"tabelle", befehlSystemTabelle, "Reihentabelle eines eingebauten Systems"},
    {"pruefen", befehlSystemPruefen, "alle eingebauten Reihentabellen prüfen"},
};

} // namespace

int befehlSystem(const Argumente& args, std::ostream& out, std::ostream& err) {
    if (!args.empty())
        for (const auto& u : kUnterbefehle)
            if (args[0] == u.name)
                return u.ausfuehren(Argumente(std::next(args.begin()), args.end()), out, err);
    Befehlszeile zeile("Die Systeme des Katalogs. Jeder Unterbefehl zeigt mit --help seine Optionen.",
                       "Aufruf: remisfuchs-cli system tabelle|reihen|test|pruefen ... (siehe docs/cli.md)");
    zeile.fehlertext(zeile.aufruf());
    for (const auto& u : kUnterbefehle)
        zeile.app().add_subcommand(u.name, u.beschreibung)->group("Unterbefehle");
    if (args.empty() || args[0].empty() || args[0][0] != '-') return zeile.aufrufFehler(err);
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    return zeile.aufrufFehler(err);
}

} // namespace remis::cli

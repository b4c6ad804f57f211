#include "befehle.h"

#include <iterator>

namespace remis::cli {

namespace {

struct Unterbefehl {
    const char* name;
    Befehl ausfuehren;
};

// "system" subcommands; each lives in its own file (system_<name>.cpp).
const Unterbefehl kUnterbefehle[] = {
    {"", nullptr}, // placeholder so the table is never empty
    {"tabelle", befehlSystemTabelle},
    {"pruefen", befehlSystemPruefen},
};

} // namespace

int befehlSystem(const Argumente& args, std::ostream& out, std::ostream& err) {
    if (!args.empty())
        for (const auto& u : kUnterbefehle)
            if (u.ausfuehren != nullptr && args[0] == u.name)
                return u.ausfuehren(Argumente(std::next(args.begin()), args.end()), out, err);
    err << "Aufruf: remisfuchs-cli system tabelle|reihen|test|pruefen ... (siehe docs/cli.md)\n";
    return kFehlerEingabe;
}

} // namespace remis::cli

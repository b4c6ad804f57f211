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
    {"reihen", befehlSystemReihen},
    {"test", befehlSystemTest},
    {"tabelle", befehlSystemTabelle},
    {"pruefen", befehlSystemPruefen},
};

} // namespace

int befehlSystem(const Argumente& args, std::ostream& out, std::ostream& err) {
    if (!args.empty())
        for (const auto& u : kUnterbefehle)
            if (args[0] == u.name)
                return u.ausfuehren(Argumente(std::next(args.begin()), args.end()), out, err);
    err << "Aufruf: remisfuchs-cli system tabelle|reihen|test|pruefen ... (siehe docs/cli.md)\n";
    return kFehlerEingabe;
}

} // namespace remis::cli

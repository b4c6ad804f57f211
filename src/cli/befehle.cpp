#include "befehle.h"

#include "remis/version.h"

#include <iterator>

namespace remis::cli {

namespace {

// One line per command; commands of later modules are added here.
const BefehlEintrag kBefehle[] = {
    {"binom", befehlBinom, "binom N K                 Binomialkoeffizient C(N, K)"},
    {"systeme", befehlSysteme, "systeme --json            Systemkatalog als JSON"},
    {"filter", befehlFilter, "filter EINGABE [OPTIONEN]  Reihenfilter und Zielsuche (siehe docs/cli.md)"},
    {"bereiche", befehlBereiche, "bereiche --pruefen VON-BIS,...  Zahlenbereiche prüfen"},
    {"system", befehlSystem,
     "system UNTERBEFEHL ...    Systemtabellen, -anwendung und -test (siehe docs/cli.md)"},
    {"spieltag", befehlSpieltag, "spieltag DATEI.sp45 [--tor N=H:G] ... [--json]  Spieltag auswerten"},
    {"auswerten", befehlAuswerten, "auswerten SPIELPLAN.sp45 SCHEIN... [--json]  Spielscheine auswerten"},
    {"suche", befehlSuche, "suche SCHEIN.n45 \"7 12\"  Zahlenkombi-Suche"},
};

void hilfe(std::ostream& out) {
    out << "Aufruf: remisfuchs-cli BEFEHL [OPTIONEN]\n\n  --version                 Programmversion\n";
    for (const auto& b : kBefehle) out << "  " << b.kurzhilfe << '\n';
}

} // namespace

int ausfuehren(const Argumente& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        hilfe(args.empty() ? err : out);
        return args.empty() ? kFehlerEingabe : 0;
    }
    if (args[0] == "--version") {
        out << kVersionTitel << '\n';
        return 0;
    }
    for (const auto& b : kBefehle)
        if (args[0] == b.name) return b.ausfuehren(Argumente(std::next(args.begin()), args.end()), out, err);
    err << "Unbekannter Befehl \"" << args[0] << "\".\n";
    hilfe(err);
    return kFehlerEingabe;
}

} // namespace remis::cli

#include "befehle.h"
#include "json.h"

#include "systems/katalog.h"

namespace remis::cli {

int befehlSysteme(const Argumente& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || args[0] != "--json") {
        err << "Aufruf: remisfuchs-cli systeme --json\n";
        return kFehlerEingabe;
    }
    const Systemkatalog katalog;
    Json j(out);
    j.liste();
    for (int pos = 0; pos < katalog.anzahl(); ++pos) {
        const TSysteme& s = katalog[pos];
        j.objekt()
            .feld("pos", pos)
            .feld("RG", int{s.RG})
            .feld("WZ", int{s.WZ})
            .feld("GA", int{s.GA})
            .feld("TR", int{s.TR})
            .feld("spielschein", Systemkatalog::Spielscheinsystem(pos))
            .feld("zeile", katalog.SystemZeile(pos, 6 - s.RG))
            .feld("zauberzeile", katalog.ZauberSystemZeile(pos))
            .feld("beschreibung", katalog.SystemBeschreibung(pos))
            .objektEnde();
    }
    j.listeEnde();
    return 0;
}

} // namespace remis::cli

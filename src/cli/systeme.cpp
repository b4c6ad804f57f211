/*
 * Prints the whole system catalogue as a JSON array with one object per position 0..anzahl-1. Each
 * object holds RG, WZ, GA and TR, the Spielschein flag, and the catalogue's line, wizard line and
 * description texts. JSON is the only output form, so a call without --json gets the usage error.
 */
#include "befehle.h"
#include "befehlszeile.h"
#include "json.h"

#include "systems/katalog.h"

namespace remis::cli {

int befehlSysteme(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Der Systemkatalog (alle Systeme mit Kennzahlen und Texten).",
                       "Aufruf: remisfuchs-cli systeme --json");
    zeile.fehlertext(zeile.aufruf());
    bool json = false;
    zeile.app().add_flag("--json", json, "als JSON ausgeben (die einzige Ausgabeform)");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    if (!json) return zeile.aufrufFehler(err);
    const Systemkatalog katalog;
    Json liste = Json::array();
    for (int pos = 0; pos < katalog.anzahl(); ++pos) {
        const TSysteme& s = katalog[pos];
        liste.push_back({{"pos", pos},
                         {"RG", int{s.RG}},
                         {"WZ", int{s.WZ}},
                         {"GA", int{s.GA}},
                         {"TR", int{s.TR}},
                         {"spielschein", Systemkatalog::Spielscheinsystem(pos)},
                         {"zeile", katalog.SystemZeile(pos, 6 - s.RG)},
                         {"zauberzeile", katalog.ZauberSystemZeile(pos)},
                         {"beschreibung", katalog.SystemBeschreibung(pos)}});
    }
    ausgeben(out, liste);
    return 0;
}

} // namespace remis::cli

// remisfuchs-cli suche: the row search of a normal ticket.
#include "befehle.h"
#include "befehlszeile.h"

#include "tickets/reihensuche.h"
#include "tickets/scheindatei.h"
#include "tickets/tippdaten.h"

#include <filesystem>

namespace remis::cli {

// Checks both positionals and requires a normal ticket. It then reads the ticket's rows, builds
// Tippdaten from them and runs reihensuche with the numbers text.
int befehlSuche(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Die Reihen eines Normalscheins, die alle angegebenen Zahlen enthalten.",
                       "Aufruf: remisfuchs-cli suche SCHEIN.n45 \"ZAHLEN\"");
    zeile.fehlertext(zeile.aufruf());
    std::string datei, zahlen;
    const CLI::Option* schein = zeile.app().add_option("SCHEIN", datei, "Normalschein (*.n45)");
    const CLI::Option* kombi = zeile.app().add_option(
        "ZAHLEN", zahlen, "bis zu sechs Zahlen, durch Leerzeichen, Kommas oder Semikola getrennt");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    // Both positionals are optional to the parser, so a missing one is reported here with the
    // usage line.
    if (schein->count() == 0 || kombi->count() == 0) return zeile.aufrufFehler(err);
    const std::filesystem::path pfad = datei;
    // The ticket kind is checked before the file's existence, so a wrong kind is refused even if
    // no such file exists.
    if (scheinartVon(pfad) != Scheinart::Normal) {
        err << "Die Zahlenkombi-Suche arbeitet mit Normalscheinen (*.n45).\n";
        return kFehlerEingabe;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec)) {
        err << "Die Datei " << datei << " gibt es nicht.\n";
        return kFehlerEingabe;
    }
    const auto l = normalscheinLesen(pfad);
    if (!l) {
        err << l.meldung().text << '\n';
        return kFehlerEingabe;
    }
    std::vector<Reihenzahlen> reihen;
    for (const auto& r : *l) reihen.push_back(r.WZ);
    const Tippdaten daten = tippdatenAus(reihen);
    // e->reihen holds 0-based indices into reihen, which are printed 1-based.
    const auto e = reihensuche(daten.Tipps.Reihe, zahlen);
    if (!e) {
        err << e.meldung().text << '\n';
        return kFehlerEingabe;
    }
    for (std::size_t i : e->reihen) {
        out << i + 1;
        for (std::uint8_t v : reihen[i]) {
            out << '\t';
            // A cell whose Zelle value tests false prints nothing. Its tab is still written, so
            // the columns stay aligned.
            if (Zelle(v)) out << Zelle(v);
        }
        out << '\n';
    }
    // The search's summary text follows the matching rows, even when no row matched.
    out << e->text << '\n';
    return 0;
}

} // namespace remis::cli

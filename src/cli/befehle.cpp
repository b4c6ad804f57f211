/*
 * Dispatches a command line to one of the commands in the table kBefehle by its first word, hands
 * that command the remaining words and both streams, and returns its exit status. When no command
 * matches, the same table fills the overall help, with each entry listed as a subcommand under
 * "Befehle". The top-level flags --help and --version are handled there, and anything else is
 * refused with kFehlerEingabe.
 */
#include "befehle.h"
#include "befehlszeile.h"

#include "remis/version.h"

#include <iterator>

namespace remis::cli {

namespace {

// One line per command; commands of later modules are added here.
const BefehlEintrag kBefehle[] = {
    {"binom", befehlBinom, "Binomialkoeffizient C(N, K)"},
    {"systeme", befehlSysteme, "Systemkatalog als JSON"},
    {"filter", befehlFilter, "Reihenfilter und Zielsuche"},
    {"bereiche", befehlBereiche, "Zahlenbereiche prüfen"},
    {"system", befehlSystem, "Systemtabellen, -anwendung und -test"},
    {"spieltag", befehlSpieltag, "Spieltag auswerten"},
    {"auswerten", befehlAuswerten, "Spielscheine gegen einen Spieltag auswerten"},
    {"suche", befehlSuche, "Zahlenkombi-Suche in einem Normalschein"},
    {"live", befehlLive, "Live-Ergebnisse von Tagesseiten abfragen"},
    {"spielplan", befehlSpielplan, "Spielplan-Text auslesen, Spielplan-Datei zeigen"},
    {"format", befehlFormat, "Schein-Format zeigen, umwandeln oder erstellen"},
    {"drucken", befehlDrucken, "Tippscheine bedrucken (JSON, PDF)"},
    {"eingabe", befehlEingabe, "Normal- und Systemscheine eingeben"},
    {"zauber", befehlZauber, "Systemzauberer: Pool, Systeme, Tippreihen"},
    {"systemwahl", befehlSystemwahl, "Systemauswahl: Systeme nach Pool, Bankzahlen, Garantie, Reihen"},
    {"zufall", befehlZufall, "Tippreihen mit dem Zufallsgenerator bilden"},
    {"kombinationen", befehlKombinationen, "2er-/3er-Kombinationen eines Pools für den Filter"},
    {"historie", befehlHistorie, "Gewinnreihen-Datei: Beispiel schreiben, Runden anhängen"},
    {"statistik", befehlStatistik, "Gewinnzahlen-Statistik einer Gewinnreihen-Datei"},
    {"baukasten", befehlBaukasten, "Tippzahlen-Baukasten: Entscheidungen, Regeln, Übergabe"},
};

} // namespace

int ausfuehren(const Argumente& args, std::ostream& out, std::ostream& err) {
    // The first word must equal a name exactly, checked in table order. The command gets a copy of
    // args without that word, e.g. "binom 5 2" passes {"5","2"} to befehlBinom.
    if (!args.empty())
        for (const auto& b : kBefehle)
            if (args[0] == b.name)
                return b.ausfuehren(Argumente(std::next(args.begin()), args.end()), out, err);

    // Reached only when no command matched, so the help is built only for the top-level cases
    // below.
    Befehlszeile zeile("Remisfuchs auf der Kommandozeile. Jeder Befehl zeigt mit --help seine Optionen.",
                       "Aufruf: remisfuchs-cli BEFEHL [OPTIONEN]");
    bool version = false;
    zeile.app().add_flag("--version", version, "Programmversion");
    // These subcommands exist only so the help lists them. A word naming one has already returned
    // above, so parsing never selects them.
    for (const auto& b : kBefehle) zeile.app().add_subcommand(b.name, b.beschreibung)->group("Befehle");
    if (args.empty()) {
        err << zeile.app().help();
        return kFehlerEingabe;
    }
    // A first word without a leading '-' (or an empty one) can only be an unknown command name, so
    // it is refused together with the help rather than parsed.
    if (args[0].empty() || args[0][0] != '-') {
        err << "Unbekannter Befehl \"" << args[0] << "\".\n" << zeile.app().help();
        return kFehlerEingabe;
    }
    // parsen answers -h/--help with status 0 and a bad option with kFehlerEingabe. nullopt means
    // only known flags were given.
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    if (version) out << kVersionTitel << '\n';
    return 0;
}

} // namespace remis::cli

// remisfuchs-cli historie: the winning-row history file without a window. "beispiel" writes a
// simulated history (no real one ships with the program); "ergaenzen" appends rounds through
// the same checks and save as "Gewinnreihen speichern" in the statistics window.
#include "befehle.h"
#include "befehlszeile.h"

#include "common/text.h"
#include "stats/beispiel.h"
#include "stats/historie.h"

namespace remis::cli {

namespace {

// Writes the text and a newline to err and returns kFehlerEingabe.
int fehler(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

// "r1,...,r6+zz" as the seven cells of a typed row; nullopt when the form does not fit.
std::optional<Gewinnzeile> reiheAusText(const std::string& text) {
    // Exactly one '+' and then exactly six comma parts are required. For example,
    // "3,17,22,8,41,5+12" gives cells 1..6 = "3".."5" and cell 7 = "12". The parts are taken as
    // text, and cell 0 is not set here.
    const auto teile = teilen(text, '+');
    if (teile.size() != 2) return std::nullopt;
    const auto zahlen = teilen(teile[0], ',');
    if (zahlen.size() != 6) return std::nullopt;
    Gewinnzeile z;
    for (std::size_t i = 0; i < 6; ++i) z[i + 1] = zahlen[i];
    z[7] = teile[1];
    return z;
}

// --runden is limited to 1..100000 by CLI::Range. The seed defaults to 1. The simulated rows from
// beispielHistorie are written in one call, and the count printed is the requested number of
// rounds.
int befehlHistorieBeispiel(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Schreibt eine simulierte Gewinnreihen-Datei: Spieltage mit zufälligen Ergebnissen, "
                       "gewertet wie jeder Spieltag, eine Runde je Woche ab dem 06.01.2018.",
                       "Aufruf: remisfuchs-cli historie beispiel --runden N [--saat S] -o DATEI");
    zeile.aufrufNachFehler();
    int runden = 0;
    std::uint64_t saat = 1;
    std::string ausgabe;
    CLI::App& app = zeile.app();
    app.add_option("--runden", runden, "Anzahl der Runden (1 bis 100000)")
        ->required()
        ->check(CLI::Range(1, 100000));
    app.add_option("--saat", saat, "Startwert des Zufalls (gleiche Saat, gleiche Datei)");
    app.add_option("-o", ausgabe, "die Gewinnreihen-Datei (gesamt.rmz)")->required()->type_name("DATEI");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    if (const Meldung m = historieSchreiben(ausgabe, beispielHistorie(runden, saat)))
        return fehler(err, m.text);
    out << runden << " Gewinnreihen in " << ausgabe << " geschrieben.\n";
    return 0;
}

// Reads the existing rows, stops if the file is incomplete, converts each stored row to the
// typed-row form, and appends the --reihe values in command-line order. The whole list is then
// saved in one call. A malformed --reihe stops the command before anything is saved, and the count
// printed is the total, old rows included.
int befehlHistorieErgaenzen(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Hängt Runden an eine Gewinnreihen-Datei an (sie wird angelegt, wenn es sie nicht "
                       "gibt); geprüft und gespeichert wie \"Gewinnreihen speichern\".",
                       "Aufruf: remisfuchs-cli historie ergaenzen DATEI --reihe R1,R2,R3,R4,R5,R6+ZZ ...");
    zeile.aufrufNachFehler();
    std::string datei;
    std::vector<std::string> reihen;
    CLI::App& app = zeile.app();
    app.add_option("DATEI", datei, "die Gewinnreihen-Datei (gesamt.rmz)")->required();
    app.add_option("--reihe", reihen, "eine Runde: die sechs Gewinnzahlen in Rangfolge, + die Zusatzzahl")
        ->required()
        ->type_name("R1,...,R6+ZZ");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    const auto h = historieLesen(datei);
    if (!h) return fehler(err, h.meldung().text);
    // An incomplete file is refused with its own message instead of being extended.
    if (h->unvollstaendig) return fehler(err, h->unvollstaendig.text);
    std::vector<Gewinnzeile> zeilen;
    for (const TRMZ& r : h->reihen) zeilen.push_back(alsGewinnzeile(r));
    for (const std::string& text : reihen) {
        const auto z = reiheAusText(text);
        if (!z) return fehler(err, "Die Reihe \"" + text + "\" ist als R1,R2,R3,R4,R5,R6+ZZ anzugeben.");
        zeilen.push_back(*z);
    }
    if (const Meldung m = historieSpeichern(datei, zeilen)) return fehler(err, m.text);
    out << zeilen.size() << " Gewinnreihen in " << datei << " gespeichert.\n";
    return 0;
}

// Table of subcommands; unterbefehlAusfuehren picks the entry by its first word.
const Unterbefehl kUnterbefehle[] = {
    {"beispiel", befehlHistorieBeispiel, "simulierte Gewinnreihen-Datei schreiben"},
    {"ergaenzen", befehlHistorieErgaenzen, "Runden an eine Gewinnreihen-Datei anhängen"},
};

} // namespace

int befehlHistorie(const Argumente& args, std::ostream& out, std::ostream& err) {
    return unterbefehlAusfuehren(
        kUnterbefehle, "Die Gewinnreihen-Datei. Jeder Unterbefehl zeigt mit --help seine Optionen.",
        "Aufruf: remisfuchs-cli historie beispiel|ergaenzen ... (siehe docs/cli.md)", args, out, err);
}

} // namespace remis::cli

// remisfuchs-cli zufall: the random row generator with its four number lists and the favourite
// control, seeded from --saat (repeatable) or the clock.
#include "befehle.h"
#include "befehlszeile.h"
#include "json.h"

#include "common/seams.h"
#include "pools/reihendateien.h"
#include "pools/tabellenkalkulation.h"
#include "pools/zufallsreihen.h"

#include <cctype>
#include <filesystem>
#include <optional>

namespace remis::cli {

namespace {

// Usage text handed to Befehlszeile. Every list option takes the comma-and-range form shown on the
// last line.
const char* kAufruf =
    "Aufruf: remisfuchs-cli zufall --anzahl N [--bank L] [--ausschluss L] [--favoriten L]\n"
    "        [--top-favoriten L] [--kontrolle] [--saat S] [-o AUSGABE.(n45|txt|csv|xlsx)] [--json]\n"
    "        Listen L: \"3,7,20-25\"\n";

// Every input failure ends with the same status, kFehlerEingabe, after writing the message and a
// newline to err.
int fehler(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

std::string endung(const std::filesystem::path& p) {
    std::string e = p.extension().string();
    // The extension is lower-cased so that "AUS.XLSX" matches ".xlsx". The unsigned char cast
    // keeps tolower defined for bytes above 127.
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

const char* kontrollText(Kontrollstand k) {
    switch (k) {
    case Kontrollstand::Kontrolliert:
        return "kontrolliert";
    case Kontrollstand::Unkontrolliert:
        return "unkontrolliert";
    case Kontrollstand::Keiner:
        break;
    }
    // Kontrollstand::Keiner gives nullptr, which the JSON output turns into null and the text
    // output leaves out.
    return nullptr;
}

// The messages of the generator are written for message boxes ("\r\r").
std::string zeilen(std::string text) {
    // Each '\r' becomes '\n', so a "\r\r" paragraph break prints as a blank line on a terminal.
    for (std::size_t i = 0; (i = text.find('\r', i)) != std::string::npos;) text[i] = '\n';
    return text;
}

} // namespace

// Parses the options, then checks the count, the output type and the number selection in that
// order. Only after that are the rows generated. A file, if requested, is written before anything
// is printed, so a failed write returns an error with no rows on out.
int befehlZufall(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Der Zufallsgenerator: N verschiedene Tippreihen, gewichtet nach Bankzahlen, "
                       "Spielausschlüssen, Favoriten (doppelt) und Top-Favoriten (dreifach).",
                       kAufruf);
    zeile.aufrufNachFehler();
    std::string anzahlText, ausgabe;
    std::vector<int> bank, ausschluss, favoriten, top;
    bool kontrolle = false, json = false;
    std::optional<std::uint64_t> saat;

    CLI::App& app = zeile.app();
    app.add_option("--anzahl", anzahlText, "Anzahl der Tippreihen, 1 bis 9999")->type_name("N");
    // Registers one list option whose callback appends to `ziel`. Giving "--bank 3 --bank 7"
    // therefore collects both numbers. `name` is captured by value because the callback outlives
    // this lambda.
    const auto liste = [&app](const std::string& name, std::vector<int>& ziel, const std::string& hilfe) {
        app.add_option_function<std::string>(
               name,
               [&ziel, name](const std::string& w) {
                   const auto z = zahlenlisteLesen(w);
                   if (!z)
                       throw Eingabefehler("Die Liste \"" + w + "\" von " + name +
                                           " ist keine Liste von Spielnummern 1 bis 45 wie \"3,7,20-25\".");
                   ziel.insert(ziel.end(), z->begin(), z->end());
               },
               hilfe)
            ->type_name("L");
    };
    liste("--bank", bank, "Bankzahlen (höchstens fünf)");
    liste("--ausschluss", ausschluss, "Spielausschlüsse (mit den Bankzahlen höchstens 37)");
    liste("--favoriten", favoriten, "Favoriten (doppelt gewichtet)");
    liste("--top-favoriten", top, "Top-Favoriten (dreifach gewichtet)");
    app.add_flag("--kontrolle", kontrolle, "Favoriten-Kontrolle (ab 24 Reihen)");
    app.add_option_function<std::string>(
           "--saat",
           [&](const std::string& w) {
               const auto z = ganzzahl(w);
               // A negative seed is refused rather than wrapped by the cast to uint64; 0 is a
               // valid seed.
               if (!z || *z < 0) throw Eingabefehler("Die Saat muss eine ganze Zahl ab 0 sein.");
               saat = static_cast<std::uint64_t>(*z);
           },
           "Startwert des Zufalls (wiederholbares Ergebnis), ganze Zahl ab 0")
        ->type_name("S");
    app.add_option("-o", ausgabe, "die Reihen in eine Datei schreiben: .n45, .txt, .csv oder .xlsx")
        ->type_name("AUSGABE");
    app.add_flag("--json", json, "als JSON ausgeben");
    // A status from parsen (an error or help) ends the command with it. An empty result means the
    // options are ready.
    if (const auto status = zeile.parsen(args, out, err)) return *status;

    // --anzahl is required. Without it the call is reported as a usage error.
    if (anzahlText.empty()) return zeile.aufrufFehler(err);
    // This check rejects only text that is not 1 to 4 digits, such as "12345", "-3" or "+5". The
    // range itself is left to zufallsAnzahl, whose message is shown.
    if (anzahlText.size() > 4 || anzahlText.find_first_not_of("0123456789") != std::string::npos)
        return fehler(err, "Die Anzahl der Tippreihen ist eine ganze Zahl mit höchstens vier Ziffern.");
    const auto anzahl = zufallsAnzahl(anzahlText);
    if (!anzahl) return fehler(err, zeilen(anzahl.meldung().text));
    const std::string art = ausgabe.empty() ? "" : endung(ausgabe);
    if (!ausgabe.empty() && art != ".n45" && art != ".txt" && art != ".csv" && art != ".xlsx")
        return fehler(err, "Die Ausgabe muss eine .n45-, .txt-, .csv- oder .xlsx-Datei sein.");
    // The four lists are combined and checked together. Any limit they break, such as too many
    // Bankzahlen, comes back as a message.
    const auto auswahl = auswahlAusListen(bank, ausschluss, favoriten, top);
    if (!auswahl) return fehler(err, zeilen(auswahl.meldung().text));

    // The same --saat value repeats the same rows. Without it the generator is seeded from the
    // clock.
    MtZufall zufall = saat ? MtZufall(*saat) : MtZufall::ausUhrzeit();
    const auto erzeugt = zufallsreihenErzeugen({*auswahl, *anzahl, kontrolle}, zufall);
    if (!erzeugt) return fehler(err, zeilen(erzeugt.meldung().text));
    const Zufallsergebnis& e = *erzeugt;

    Reihentabelle t;
    // The table is needed only for writing a file. The text and JSON output read the rows from `e`
    // directly.
    zufallsreihenInTabelle(e.reihen, t);
    if (!ausgabe.empty()) {
        Meldung w;
        if (art == ".n45")
            w = spielscheinSchreiben(t, ausgabe);
        else if (art == ".xlsx")
            w = excelExport(t, ausgabe, "Tippreihen");
        else
            w = textdateiSchreiben(t, ausgabe, art == ".csv" ? Textart::Csv : Textart::Text);
        // A Meldung that tests true carries the writer's error and ends the command before any
        // output.
        if (w) return fehler(err, w.text);
    }

    if (json) {
        Json reihen = Json::array();
        for (Zahlenmenge r : e.reihen) reihen.push_back(r.zahlen());
        const char* k = kontrollText(e.kontrolle);
        ausgeben(out, Json{{"anzahl", *anzahl},
                           {"versuche", e.versuche},
                           {"kappe", e.kappe ? Json(*e.kappe) : Json(nullptr)},
                           {"kontrolle", k ? Json(k) : Json(nullptr)},
                           {"reihen", std::move(reihen)},
                           {"verteilung", e.nrCount}});
    } else {
        // Example: one attempt prints "1 Versuch", any other count prints "Versuche".
        out << *anzahl << " Zufallsreihen, " << e.versuche << (e.versuche == 1 ? " Versuch" : " Versuche");
        if (const char* k = kontrollText(e.kontrolle)) out << ", " << k;
        out << '\n';
        // The rows are listed on out only when they did not go to a file.
        if (ausgabe.empty())
            for (Zahlenmenge r : e.reihen) out << listenText(r) << '\n';
    }
    // A hint from the generator goes to err after the output and does not change the exit status
    // 0.
    if (e.hinweis) err << zeilen(e.hinweis.text) << '\n';
    return 0;
}

} // namespace remis::cli

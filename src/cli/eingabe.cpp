// remisfuchs-cli eingabe normal|system: the ticket entry windows' core calls.
#include "befehle.h"
#include "befehlszeile.h"
#include "json.h"

#include "eingabe/normaleingabe.h"
#include "eingabe/systemfeld.h"
#include "pools/reihendateien.h"
#include "systems/scheinsysteme.h"
#include "tickets/scheindatei.h"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <sstream>

namespace remis::cli {

namespace {

// Prints the message and returns kFehlerEingabe, so every failure below is a single return.
int abbrechen(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

// Uses the error_code overload so a missing or unreadable path gives false instead of throwing; a
// directory also gives false.
bool pfadVorhanden(const std::string& datei) {
    std::error_code ec;
    return std::filesystem::is_regular_file(datei, ec);
}

// ---------------------------------------------------------------------------------------
// eingabe normal

int befehlEingabeNormal(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Tippreihen wie im Textfeld der Normalschein-Eingabe in eine Tabelle übertragen.",
                       "Aufruf: remisfuchs-cli eingabe normal TEXT|- [--anhaengen SCHEIN.n45] "
                       "[--leerzeichen ja|nein] [--statistik] [-o SCHEIN.n45] [--json]");
    zeile.aufrufNachFehler();
    std::string text, anhaengen, leerzeichen, ausgabe;
    bool statistik = false, json = false;
    CLI::App& app = zeile.app();
    // TEXT is not marked required, so count() is checked after parsing, and a missing text gives
    // the usage error. An explicitly empty text still counts as given.
    const CLI::Option* textOption =
        app.add_option("TEXT", text, "die Reihen wie im Textfeld getippt, \"-\" liest die Standardeingabe");
    app.add_option("--anhaengen", anhaengen, "die Reihen an die Reihen dieses Normalscheins anhängen");
    app.add_option("--leerzeichen", leerzeichen, "Antwort auf die Frage nach den Leerzeichen");
    app.add_flag("--statistik", statistik, "Zahlenstatistik der Tabelle");
    app.add_option("-o", ausgabe, "die Tabelle als Normalschein speichern");
    app.add_flag("--json", json, "Ausgabe als JSON");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    if (textOption->count() == 0) return zeile.aufrufFehler(err);
    // --leerzeichen accepts only "ja" or "nein"; leaving it out means the question, if it comes,
    // is reported rather than answered.
    if (!leerzeichen.empty() && leerzeichen != "ja" && leerzeichen != "nein")
        return abbrechen(err, "Ungültiger Wert \"" + leerzeichen +
                                  "\" für --leerzeichen. Erwartet: ja oder nein.");
    // "-" reads all of standard input up to end of file as the text.
    if (text == "-") text.assign(std::istreambuf_iterator<char>(std::cin), {});
    (void)tabsZuKommas(text);

    // With --anhaengen the named .n45 must be an existing regular file. Its rows are loaded first,
    // and the third argument of reihentextUebertragen tells it the table already holds rows.
    Reihentabelle tabelle;
    if (!anhaengen.empty()) {
        if (!pfadVorhanden(anhaengen)) return abbrechen(err, "Die Datei " + anhaengen + " gibt es nicht.");
        const auto gelesen = spielscheinLesen(tabelle, anhaengen);
        if (!gelesen) return abbrechen(err, gelesen.meldung().text);
    }
    std::optional<std::string> offeneFrage;
    // The callback answers the blank-space question from --leerzeichen. Without that option it
    // records the question and answers Abbrechen. The command then fails at the check below with
    // the question and a hint, instead of guessing.
    const auto e = reihentextUebertragen(text, tabelle, !anhaengen.empty(), [&](const std::string& frage) {
        if (leerzeichen == "ja") return Antwort::Ja;
        if (leerzeichen == "nein") return Antwort::Nein;
        offeneFrage = frage;
        return Antwort::Abbrechen;
    });
    if (!e) return abbrechen(err, e.meldung().text);
    if (offeneFrage) return abbrechen(err, *offeneFrage + "\n(Antwort mit --leerzeichen ja|nein)");

    // The statistics are computed only with --statistik; a failure there aborts before anything is
    // written.
    std::optional<Zahlenzaehlung> zaehlung;
    if (statistik) {
        const auto z = zahlenStatistik(tabelle);
        if (!z) return abbrechen(err, z.meldung().text);
        zaehlung = *z;
    }
    // The table is saved only after the transfer and the statistics succeeded.
    if (!ausgabe.empty())
        if (const Meldung m = spielscheinSchreiben(tabelle, ausgabe)) return abbrechen(err, m.text);

    // Row count is the last occupied row, 0 for an empty table; rows up to it are listed even if
    // some cells are empty.
    const int reihen = tabelle.leer() ? 0 : tabelle.letzteBelegteZeile();
    if (json) {
        Json j;
        j["text"] = text;
        Json liste = Json::array();
        // Each JSON row holds six numbers, with 0 standing in for an empty cell.
        for (int z = 1; z <= reihen; ++z) {
            Json r = Json::array();
            for (int s = 1; s <= 6; ++s) r.push_back(tabelle.zahl(s, z).value_or(0));
            liste.push_back(std::move(r));
        }
        j["reihen"] = std::move(liste);
        j["anzahl"] = reihen;
        j["statistik"] = zaehlung ? Json(*zaehlung) : Json(nullptr);
        ausgeben(out, j);
        return 0;
    }
    // Text output shows each row's six cells as their text, separated by commas.
    for (int z = 1; z <= reihen; ++z) {
        for (int s = 1; s <= 6; ++s) out << (s > 1 ? "," : "") << tabelle.zelle(s, z);
        out << '\n';
    }
    // One line per number 1..kSpiele: the number, a tab and its count at index n-1.
    if (zaehlung)
        for (int n = 1; n <= kSpiele; ++n)
            out << n << '\t' << (*zaehlung)[static_cast<std::size_t>(n - 1)] << '\n';
    return 0;
}

// ---------------------------------------------------------------------------------------
// eingabe system

struct Schritt {
    // One command-line action, kept in the order the options appear. feld is used by Klick, Taste
    // and Leeren, x and y only by Klick, and wert holds the file for Laden or the typed text for
    // Taste.
    enum class Art { Laden, Klick, Taste, Leeren };
    Art art = Art::Klick;
    int feld = 0; // 0 with Leeren: all fields
    int x = 0, y = 0;
    std::string wert;
};

// Accepts only 1..kEingabeFelder and writes f only on success, so a failed check leaves the field
// untouched.
bool feldnummer(std::string_view s, int& f) {
    const auto n = ganzzahl(s);
    if (!n || *n < 1 || *n > kEingabeFelder) return false;
    f = *n;
    return true;
}

// "F:..." -> field and the rest.
bool feldUndRest(const std::string& w, Schritt& s) {
    // Splits at the first colon: "2:9/12,1" gives feld 2 and wert "9/12,1". Later colons stay in
    // the rest. A missing colon or an invalid field number fails.
    const auto doppel = w.find(':');
    if (doppel == std::string::npos || !feldnummer(std::string_view(w).substr(0, doppel), s.feld))
        return false;
    s.wert = w.substr(doppel + 1);
    return true;
}

// Green and light red map to their hex colours; every other colour is reported as "normal".
const char* farbtext(Anzeigefarbe f) {
    switch (f) {
    case Anzeigefarbe::Gruen:
        return "#00FF00";
    case Anzeigefarbe::Hellrot:
        return "#FF8080";
    default:
        return "normal";
    }
}

// Entries typed into a field, each ended by "," or a blank; empty on success, else the message.
std::string tippen(Systemeingabe& e, int feld, const std::string& text, Json& meldungen) {
    // Characters collect in eintrag until a comma or blank ends the entry; consecutive separators
    // produce no empty entries. "9/12,1,2,3," yields the entries "9/12", "1", "2" and "3".
    std::string eintrag;
    for (char c : text) {
        if (c != ',' && c != ' ') {
            eintrag += c;
            continue;
        }
        if (eintrag.empty()) continue;
        // An entry eintragDeuten cannot resolve aborts the whole command. Messages from carrying
        // out a resolved entry are only collected in meldungen.
        const auto ziel = eintragDeuten(eintrag);
        if (!ziel)
            return "Die Eingabe \"" + eintrag + "\" in Feld " + std::to_string(feld) +
                   " ist weder eine Zahl von 1 bis 45 noch ein System des Scheins.";
        if (const Meldung m = e.feld(feld).ausfuehren(*ziel)) meldungen.push_back(m.text);
        eintrag.clear();
    }
    // Text left without a closing separator is an error: "1,2" leaves "2" unfinished.
    if (!eintrag.empty())
        return "Die Eingabe \"" + eintrag + "\" in Feld " + std::to_string(feld) +
               " ist nicht abgeschlossen: jede Eingabe endet mit \",\" oder einem Leerzeichen.";
    return {};
}

// The options only record steps while parsing. After parsing the steps run in command-line order
// on one Systemeingabe, and the result is checked, optionally saved, and reported.
int befehlEingabeSystem(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Die Felder eines Systemscheins wie im Fenster der Systemschein-Eingabe ausfüllen.",
                       "Aufruf: remisfuchs-cli eingabe system [--laden S.s45] [--klick F:X,Y]... "
                       "[--taste F:TEXT]... [--leeren F|alle]... [-o S.s45] [--json]");
    zeile.aufrufNachFehler();
    // trigger_on_parse makes each option's callback run as it is parsed, so the steps keep the
    // exact command-line order, repeats included.
    std::vector<Schritt> schritte;
    std::string ausgabe;
    bool json = false;
    CLI::App& app = zeile.app();
    // Registers one repeatable option whose callback turns its value into a Schritt through lesen
    // and appends it, or throws Eingabefehler naming the expected form. name, erwartet and lesen
    // are captured by value because the callback runs after mitWert has returned.
    const auto mitWert = [&](const std::string& name, const std::string& typ, const std::string& hilfe,
                             const std::string& erwartet, auto lesen) {
        app.add_option_function<std::string>(
               name,
               [&schritte, name, erwartet, lesen](const std::string& w) {
                   Schritt s;
                   if (!lesen(w, s))
                       throw Eingabefehler("Ungültiger Wert \"" + w + "\" für " + name +
                                           ". Erwartet: " + erwartet);
                   schritte.push_back(std::move(s));
               },
               hilfe)
            ->type_name(typ)
            ->trigger_on_parse();
    };
    // Any non-empty value is accepted here; whether the file exists is checked only when the step
    // runs.
    mitWert("--laden", "S.s45", "einen Systemschein in die Felder laden (die ersten sechs Felder)",
            "eine Datei.", [](const std::string& w, Schritt& s) {
                s.art = Schritt::Art::Laden;
                s.wert = w;
                return !w.empty();
            });
    // "1:30,150" gives feld 1, x 30 and y 150. The rest is split at its first comma, and both
    // parts must parse as whole numbers.
    mitWert("--klick", "F:X,Y", "Klick auf das Bild von Feld F an der Bildstelle X,Y (Maßstab 1)",
            "Feld 1 bis 6 und Bildkoordinaten, z. B. 1:30,150.", [](const std::string& w, Schritt& s) {
                s.art = Schritt::Art::Klick;
                if (!feldUndRest(w, s)) return false;
                const auto komma = s.wert.find(',');
                if (komma == std::string::npos) return false;
                const auto x = ganzzahl(std::string_view(s.wert).substr(0, komma));
                const auto y = ganzzahl(std::string_view(s.wert).substr(komma + 1));
                if (!x || !y) return false;
                s.x = *x;
                s.y = *y;
                return true;
            });
    mitWert("--taste", "F:TEXT",
            "in Feld F tippen: Zahlen und Systemnamen, jede mit \",\" oder Leerzeichen beendet",
            "Feld 1 bis 6 und Eingaben, z. B. 1:9/12,1,2,3,.", [](const std::string& w, Schritt& s) {
                s.art = Schritt::Art::Taste;
                return feldUndRest(w, s);
            });
    // "alle" leaves feld at 0, which the run below treats as clearing every field.
    mitWert("--leeren", "F|alle", "Feld F leeren, \"alle\": alle Angaben löschen", "Feld 1 bis 6 oder alle.",
            [](const std::string& w, Schritt& s) {
                s.art = Schritt::Art::Leeren;
                return w == "alle" || feldnummer(w, s.feld);
            });
    app.add_option("-o", ausgabe, "die vollständigen Felder als Systemschein speichern");
    app.add_flag("--json", json, "Ausgabe als JSON");
    if (const auto status = zeile.parsen(args, out, err)) return *status;

    Systemeingabe eingabe;
    Json meldungen = Json::array();
    // A Laden step aborts on a missing file or a failed load, and a Taste step aborts on bad
    // input. Click messages are only collected, and Leeren clears one field or, with feld 0,
    // everything.
    for (const Schritt& s : schritte) {
        switch (s.art) {
        case Schritt::Art::Laden:
            if (!pfadVorhanden(s.wert)) return abbrechen(err, "Die Datei " + s.wert + " gibt es nicht.");
            if (const Meldung m = eingabe.laden(s.wert)) return abbrechen(err, m.text);
            break;
        case Schritt::Art::Klick:
            if (const Meldung m = eingabe.klick(s.feld, s.x, s.y)) meldungen.push_back(m.text);
            break;
        case Schritt::Art::Taste:
            if (const std::string f = tippen(eingabe, s.feld, s.wert, meldungen); !f.empty())
                return abbrechen(err, f);
            break;
        case Schritt::Art::Leeren:
            if (s.feld == 0)
                eingabe.alleLeeren();
            else
                eingabe.feld(s.feld).leeren();
            break;
        }
    }
    // The check always runs. Its error blocks only saving with -o, and its question is shown in
    // either output form.
    const auto pruefung = eingabe.speicherPruefen();
    if (!ausgabe.empty()) {
        if (pruefung.fehler) return abbrechen(err, pruefung.fehler.text);
        if (const Meldung m = systemscheinSchreiben(ausgabe, eingabe.saetze())) return abbrechen(err, m.text);
    }

    if (json) {
        Json felder = Json::array();
        for (int f = 1; f <= kEingabeFelder; ++f) {
            const Systemfeld& feld = eingabe.feld(f);
            Json j;
            j["feld"] = f;
            // system() is used as a truth value: when it is false the name is null, otherwise the
            // name comes from scheinSystem.
            j["system"] = feld.system();
            j["name"] = feld.system() ? Json(scheinSystem(feld.system()).name) : Json(nullptr);
            j["benoetigt"] = feld.benoetigt();
            Json zahlen = Json::array();
            // Lists the field's numbers in ascending order by testing each of 1..kSpiele.
            for (int n = 1; n <= kSpiele; ++n)
                if (feld.zahlen().enthaelt(n)) zahlen.push_back(n);
            j["zahlen"] = std::move(zahlen);
            j["anzahl"] = feld.anzahl();
            j["vollstaendig"] = feld.vollstaendig();
            j["farbe"] = farbtext(feld.farbe());
            Json kreuze = Json::array();
            for (const Kreuz& k : feld.kreuze()) {
                Json kj;
                kj["name"] = k.name;
                kj["links"] = k.links;
                kj["oben"] = k.oben;
                kreuze.push_back(std::move(kj));
            }
            j["kreuze"] = std::move(kreuze);
            felder.push_back(std::move(j));
        }
        Json j;
        j["felder"] = std::move(felder);
        j["meldungen"] = std::move(meldungen);
        j["frage"] = pruefung.frage ? Json(*pruefung.frage) : Json(nullptr);
        ausgeben(out, j);
        return 0;
    }
    // Text output: the collected messages first, then one summary line per field.
    for (const auto& m : meldungen) out << m.get<std::string>() << '\n';
    for (int f = 1; f <= kEingabeFelder; ++f) {
        const Systemfeld& feld = eingabe.feld(f);
        out << "Feld " << f << ": ";
        if (feld.system())
            out << scheinSystem(feld.system()).name;
        else
            out << "kein System";
        out << ", " << feld.anzahl() << " von " << feld.benoetigt() << " Zahlen";
        for (int n = 1; n <= kSpiele; ++n)
            if (feld.zahlen().enthaelt(n)) out << ' ' << n;
        out << (feld.vollstaendig() ? ", vollständig" : "") << '\n';
    }
    if (pruefung.frage) out << *pruefung.frage << '\n';
    return 0;
}

// The subcommand table: befehlEingabe dispatches on name, and each beschreibung appears in the
// help listing.
struct Unterbefehl {
    const char* name;
    Befehl ausfuehren;
    const char* beschreibung;
};

const Unterbefehl kUnterbefehle[] = {
    {"normal", befehlEingabeNormal, "Normalschein: Reihentext übertragen"},
    {"system", befehlEingabeSystem, "Systemschein: Felder ausfüllen"},
};

} // namespace

// An exact name match in the first argument runs that subcommand with the remaining arguments.
// Otherwise the subcommands are registered only so the help lists them. A missing or non-option
// first argument is a usage error, and options that do not end the command through parsen (such as
// --help) still end in the usage error.
int befehlEingabe(const Argumente& args, std::ostream& out, std::ostream& err) {
    if (!args.empty())
        for (const auto& u : kUnterbefehle)
            if (args[0] == u.name)
                return u.ausfuehren(Argumente(std::next(args.begin()), args.end()), out, err);
    Befehlszeile zeile("Spielscheine eingeben. Jeder Unterbefehl zeigt mit --help seine Optionen.",
                       "Aufruf: remisfuchs-cli eingabe normal|system ... (siehe docs/cli.md)");
    zeile.fehlertext(zeile.aufruf());
    for (const auto& u : kUnterbefehle)
        zeile.app().add_subcommand(u.name, u.beschreibung)->group("Unterbefehle");
    if (args.empty() || args[0].empty() || args[0][0] != '-') return zeile.aufrufFehler(err);
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    return zeile.aufrufFehler(err);
}

} // namespace remis::cli

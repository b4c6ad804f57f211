// remisfuchs-cli spielplan: the fixture-list window's table without a window. "import" reads a
// pasted text as "Daten auslesen" does and builds the record as "Spieltag speichern..." does;
// "zeigen" shows a fixture-list file as the window's table; "online" asks the download server which
// fixture lists it holds and fetches one, as "Prüfen [dauert]" and "Herunter- laden" do.
#include "befehle.h"
#include "befehlszeile.h"
#include "curlzugang.h"
#include "json.h"
#include "spieltag_optionen.h"

#include "common/dateien.h"
#include "common/datumzeit.h"
#include "common/lesegrenzen.h"
#include "fixtures/onlinespielplaene.h"
#include "fixtures/spielplaneingabe.h"
#include "matchday/spielplan.h"
#include "settings/adressen.h"

#include <charconv>

namespace remis::cli {

namespace {

// The core's messages use "\r" for their line breaks, as the windows show them.
int fehler(std::ostream& err, std::string text) {
    // Core messages separate their lines with "\r", so each one becomes a terminal newline. The
    // function returns kFehlerEingabe so that callers can write `return fehler(...)`.
    for (char& c : text)
        if (c == '\r') c = '\n';
    err << text << '\n';
    return kFehlerEingabe;
}

// An edit of one cell, as in the window's edit mode.
struct Zellaenderung {
    // Game number, from 1 to kSpiele once zelleLesen has accepted it.
    int n = 0;
    // Pointer to the Eingabezeile string member that the edit overwrites, picked from the column
    // name.
    std::string Eingabezeile::*spalte = nullptr;
    // Replacement cell text. It may be empty, and it may contain commas or further '=' signs.
    std::string text;
};

// Parses "N,SPALTE=TEXT" at the first comma and the first '=' after it. For "5,ergebnis=2 : 1" the
// comma is at 1 and the '=' at 10, so n is 5, the name is substr(2, 8) = "ergebnis" and the text
// is "2 : 1". Any failure gives nullopt.
std::optional<Zellaenderung> zelleLesen(const std::string& w) {
    static const struct {
        const char* name;
        std::string Eingabezeile::*spalte;
    } kSpalten[] = {{"anpfiff", &Eingabezeile::anpfiff},
                    {"heim", &Eingabezeile::heim},
                    {"gast", &Eingabezeile::gast},
                    {"tendenz", &Eingabezeile::tendenz},
                    {"ergebnis", &Eingabezeile::ergebnis}};
    const auto komma = w.find(','), gleich = w.find('=');
    // A '=' before the first comma would give a negative name length, so that case is refused
    // here.
    if (komma == std::string::npos || gleich == std::string::npos || gleich < komma) return std::nullopt;
    Zellaenderung z;
    const auto [ende, e] = std::from_chars(w.data(), w.data() + komma, z.n);
    // `ende` must reach the comma, so "5x,heim=A" fails instead of reading 5.
    if (e != std::errc{} || ende != w.data() + komma || z.n < 1 || z.n > kSpiele) return std::nullopt;
    const std::string name = w.substr(komma + 1, gleich - komma - 1);
    for (const auto& s : kSpalten)
        if (name == s.name) z.spalte = s.spalte;
    if (z.spalte == nullptr) return std::nullopt;
    z.text = w.substr(gleich + 1);
    return z;
}

// Kick-off text of the match day, empty for a postponed match or without kick-off information.
std::string anstoss(double a) {
    return a > 0 && a != kAnpfiffUnbekannt ? anstossText(a) : std::string{};
}

// Flow: parse the options, read the size-limited file, decode the text and read the table, apply
// the --zelle edits, pick the first day, build the match day, write it if -o is given, then print
// it.
int importieren(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Liest eine eingefügte Spielplan-Tabelle aus einer Textdatei wie \"Daten auslesen\" und "
        "bildet den Spieltag wie \"Spieltag speichern...\".",
        "Aufruf: remisfuchs-cli spielplan import TEXTDATEI [--erster-tag TT.MM.JJJJ] "
        "[--ohne-anstoss] [--ohne-freitag] [--zelle N,SPALTE=TEXT]... "
        "[--jetzt JJJJ-MM-TTTHH:MM] [-o AUS.sp45] [--json]");
    CLI::App& app = zeile.app();
    std::vector<std::string> dateien;
    std::optional<double> ersterTag, jetzt;
    bool ohneAnstoss = false, ohneFreitag = false, json = false;
    std::vector<Zellaenderung> zellen;
    std::string ausgabe;
    app.add_option("TEXTDATEI", dateien, "der eingefügte Text (UTF-8, sonst Windows-1252)");
    // trigger_on_parse runs the check while CLI11 parses, so a bad date throws Eingabefehler
    // before any file is read.
    app.add_option_function<std::string>(
           "--erster-tag",
           [&ersterTag](const std::string& w) {
               ersterTag = tagesdatumLesen(w);
               if (!ersterTag)
                   throw Eingabefehler("Ungültiger Wert \"" + w +
                                       "\" für --erster-tag. Erwartet: TT.MM.JJJJ.");
           },
           "1. Tag des Spieltags (Vorgabe: der dritte Eintrag der Liste, Samstag der nächsten Woche)")
        ->type_name("TT.MM.JJJJ")
        ->trigger_on_parse();
    app.add_flag("--ohne-anstoss", ohneAnstoss, "\"Ohne Anstoßzeit\": ein leerer Anpfiff wird Samstag 15:30");
    app.add_flag("--ohne-freitag", ohneFreitag, "\"Spieltag startet am Freitag\" abhaken");
    // Each --zelle occurrence is checked and appended as it is parsed, so edits keep command-line
    // order.
    app.add_option_function<std::string>(
           "--zelle",
           [&zellen](const std::string& w) {
               const auto z = zelleLesen(w);
               if (!z)
                   throw Eingabefehler(
                       "Ungültiger Wert \"" + w +
                       "\" für --zelle. Erwartet: Spielnummer 1 bis 45, Spalte anpfiff, heim, "
                       "gast, tendenz oder ergebnis und der Text, z. B. 5,ergebnis=2 : 1.");
               zellen.push_back(*z);
           },
           "eine Zelle ändern wie im Bearbeitungsmodus (wiederholbar)")
        ->type_name("N,SPALTE=TEXT")
        ->trigger_on_parse();
    JetztAnmelden(zeile, jetzt);
    app.add_option("-o", ausgabe, "den Spieltag in diese Spielplan-Datei schreiben")->type_name("AUS.sp45");
    app.add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    // Zero or several text files give the usage error.
    if (dateien.size() != 1) return zeile.aufrufFehler(err);

    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (const Meldung m = groesseHoechstens(dateien.front(), kMaxKleindatei)) return fehler(err, m.text);
    const auto bytes = dateiLesen(dateien.front());
    if (!bytes) return fehler(err, bytes.meldung().text);
    auto gelesen = spielplanTextAuslesen(textDekodieren(*bytes));
    if (!gelesen) return fehler(err, gelesen.meldung().text);
    // Edits run after the table is read and before the plan is built, in command-line order. A
    // later edit of the same cell therefore wins. zeilen is indexed directly by the 1-based game
    // number.
    for (const Zellaenderung& z : zellen)
        gelesen->tabelle.zeilen[static_cast<std::size_t>(z.n)].*z.spalte = z.text;
    // An explicit --erster-tag wins. Otherwise the entry at kErsterTagVorgabe of the list computed
    // from "now" is used, and that "now" follows --jetzt when it is given.
    const double tag = ersterTag ? *ersterTag : ersteTage(Laufuhr(jetzt).jetzt())[kErsterTagVorgabe];
    const auto plan =
        spielplanAusTabelle(gelesen->tabelle, tag, ohneAnstoss, gelesen->freitag && !ohneFreitag);
    if (!plan) return fehler(err, plan.meldung().text);
    // The file is written before anything is printed, so a write failure leaves stdout empty.
    if (!ausgabe.empty())
        if (const Meldung m = spielplanSchreiben(ausgabe, *plan)) return fehler(err, m.text);

    if (json) {
        Json spiele = Json::array();
        for (int n = 1; n <= kSpiele; ++n) {
            const auto i = static_cast<std::size_t>(n);
            // "zelle" is the raw kick-off cell text, kept next to the parsed value. Goals are
            // converted to int so they are emitted as numbers.
            spiele.push_back({{"nr", n},
                              {"zelle", gelesen->tabelle.zeilen[i].anpfiff},
                              {"anpfiff", plan->Anpfiff[i]},
                              {"anstoss", anstoss(plan->Anpfiff[i])},
                              {"heim", plan->Heim[i]},
                              {"gast", plan->Gast[i]},
                              {"tendenz", plan->Tendenz[i]},
                              {"tore", Json::array({int{plan->Tore[i].heim}, int{plan->Tore[i].gast}})}});
        }
        Json j;
        j["datum"] = plan->Datum;
        j["freitag"] = gelesen->freitag;
        j["gelesen"] = gelesen->gelesen;
        j["spiele"] = std::move(spiele);
        ausgeben(out, j);
    } else if (ausgabe.empty()) {
        out << "Spieltag " << datumText(plan->Datum) << ", " << gelesen->gelesen << " Spiele gelesen\n";
        // Rows run from 1 to kSpiele. Index 0 of the plan arrays is never printed.
        for (std::size_t n = 1; n <= kSpiele; ++n)
            out << n << '\t' << anstoss(plan->Anpfiff[n]) << '\t' << plan->Heim[n] << '\t' << plan->Gast[n]
                << '\t' << plan->Tendenz[n] << '\n';
    }
    return 0;
}

// Shows a fixture-list file as the window's table, using the display texts that ZeigeSpielplan
// computes for the current time.
int zeigen(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Zeigt eine Spielplan-Datei als Tabelle des Spielplan-Fensters.",
        "Aufruf: remisfuchs-cli spielplan zeigen DATEI.sp45 [--jetzt JJJJ-MM-TTTHH:MM] [--json]");
    std::vector<std::string> dateien;
    std::optional<double> jetzt;
    bool json = false;
    zeile.app().add_option("DATEI", dateien, "der Spielplan (*.sp45)");
    JetztAnmelden(zeile, jetzt);
    zeile.app().add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    if (dateien.size() != 1) return zeile.aufrufFehler(err);
    // The error_code overload keeps filesystem errors from throwing. Such an error counts as a
    // missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(dateien.front(), ec))
        return fehler(err, "Die Spielplan-Datei " + dateien.front() + " gibt es nicht.");
    // Reads the file against an empty Spielplan{}, not against a loaded match day.
    const auto plan = spielplanLesen(dateien.front(), Spielplan{});
    if (!plan) return fehler(err, plan.meldung().text);
    const Spielplananzeige a = ZeigeSpielplan(*plan, Laufuhr(jetzt).jetzt());
    if (json) {
        Json zeilen = Json::array();
        for (int n = 1; n <= kSpiele; ++n) {
            const Eingabezeile& z = a.tabelle.zeilen[static_cast<std::size_t>(n)];
            zeilen.push_back({{"nr", n},
                              {"anpfiff", z.anpfiff},
                              {"heim", z.heim},
                              {"gast", z.gast},
                              {"tendenz", z.tendenz},
                              {"ergebnis", z.ergebnis}});
        }
        Json j;
        j["freitag"] = a.freitag;
        j["zeilen"] = std::move(zeilen);
        ausgeben(out, j);
    } else {
        out << "Nr.\tAnpfiff\tHeim\tGast\tTendenz\tErgebnis\n";
        for (std::size_t n = 1; n <= kSpiele; ++n) {
            const Eingabezeile& z = a.tabelle.zeilen[n];
            out << n << '\t' << z.anpfiff << '\t' << z.heim << '\t' << z.gast << '\t' << z.tendenz << '\t'
                << z.ergebnis << '\n';
        }
    }
    return 0;
}

// Checks availability for the match days from "now", then optionally downloads one list into the
// given folder and reports both results.
int online(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Fragt wie \"Prüfen [dauert]\" den Download-Server, welche Spielpläne online verfügbar sind, "
        "und lädt mit --laden einen davon wie \"Herunter- laden\".",
        "Aufruf: remisfuchs-cli spielplan online --basis ADRESSE [--jetzt JJJJ-MM-TTTHH:MM] "
        "[--laden TT.MM.JJJJ --ordner DIR] [--json]");
    CLI::App& app = zeile.app();
    std::string basis, ordner;
    std::optional<double> jetzt, laden;
    bool json = false;
    app.add_option("--basis", basis, "die Adresse des Download-Servers (http:// oder https://)")
        ->type_name("ADRESSE");
    JetztAnmelden(zeile, jetzt);
    app.add_option_function<std::string>(
           "--laden",
           [&laden](const std::string& w) {
               laden = tagesdatumLesen(w);
               if (!laden)
                   throw Eingabefehler("Ungültiger Wert \"" + w + "\" für --laden. Erwartet: TT.MM.JJJJ.");
           },
           "den Spielplan dieses Spieltags herunterladen")
        ->type_name("TT.MM.JJJJ")
        ->trigger_on_parse();
    app.add_option("--ordner", ordner, "der Spielplan-Ordner für --laden (wird angelegt)")->type_name("DIR");
    app.add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    // --basis is required, and --laden and --ordner must come together. With --laden alone, true
    // != false gives the usage error. With neither, false != false passes.
    if (basis.empty() || laden.has_value() != !ordner.empty()) return zeile.aufrufFehler(err);
    if (adressHost(basis).empty())
        return fehler(err, "Ungültiger Wert \"" + basis +
                               "\" für --basis. Erwartet: eine Adresse mit http:// oder https://.");

    CurlZugang http;
    Onlinepruefung pruefung(basis, Laufuhr(jetzt).jetzt());
    // Each index that naechste yields becomes one request. Its answer goes back through the
    // callback, and the loop ends when naechste returns empty. The callback copies i because i is
    // local to the loop.
    while (const auto i = pruefung.naechste())
        http.holen(pruefung.anfrage(*i), [&pruefung, i](HttpAntwort a) { pruefung.antwort(*i, a); });

    std::string geladen;
    if (laden) {
        Downloadziel ziel = onlineSpielplanZiel(ordner, *laden);
        HttpAnfrage anfrage;
        anfrage.adresse = onlineSpielplanAdresse(basis, *laden);
        // The request carries the target's size limit.
        anfrage.hoechstens = ziel.hoechstens;
        HttpAntwort antwort;
        // antwort is read right after holen, so the callback must already have run when holen
        // returns.
        http.holen(anfrage, [&antwort](HttpAntwort a) { antwort = std::move(a); });
        if (const Meldung m = downloadPruefen(antwort, ziel))
            return fehler(err, std::string(kDownloadGescheitert) + "\r" + m.text);
        const std::string name = ziel.datei.filename().string();
        // A different existing file is kept and the command fails. An identical file counts as
        // loaded without being written. Only when there is no file is the download stored.
        switch (vorhandeneDatei(ziel, antwort.koerper)) {
        case Vorhanden::Anders:
            return fehler(err, "Die Datei \"" + name +
                                   "\" gibt es schon im Spielplan-Ordner; sie bleibt, wie sie ist.");
        case Vorhanden::Gleich:
            break;
        case Vorhanden::Nichts:
            if (const Meldung m = downloadUebernehmen(antwort, ziel))
                return fehler(err, std::string(kDownloadGescheitert) + "\r" + m.text);
            break;
        }
        geladen = ziel.datei.string();
    }

    // "geladen" is present only when --laden was given.
    if (json) {
        Json j;
        j["gefragt"] = pruefung.anzahl();
        j["verfuegbar"] = pruefung.verfuegbar();
        if (laden) j["geladen"] = geladen;
        ausgeben(out, j);
    } else {
        out << "Gefragt: " << pruefung.anzahl() << " Spieltage\n";
        for (const std::string& t : pruefung.verfuegbar()) out << t << '\n';
        if (laden) out << "Gespeichert: " << geladen << '\n';
    }
    return 0;
}

// Subcommand name, handler and help line, looked up by unterbefehlAusfuehren.
const Unterbefehl kUnterbefehle[] = {
    {"import", importieren, "eingefügten Spielplan-Text auslesen und als Spieltag speichern"},
    {"zeigen", zeigen, "Spielplan-Datei als Tabelle zeigen"},
    {"online", online, "online verfügbare Spielpläne prüfen und einen herunterladen"},
};

} // namespace

int befehlSpielplan(const Argumente& args, std::ostream& out, std::ostream& err) {
    return unterbefehlAusfuehren(
        kUnterbefehle, "Spielpläne. Jeder Unterbefehl zeigt mit --help seine Optionen.",
        "Aufruf: remisfuchs-cli spielplan import|zeigen|online ... (siehe docs/cli.md)", args, out, err);
}

} // namespace remis::cli

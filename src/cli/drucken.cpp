// remisfuchs-cli drucken: the print run of the slip-printing window for the rows of a ticket,
// as JSON (every printed slip with its marks) and as a PDF (one A4 page per printed slip).
#include "befehle.h"
#include "befehlszeile.h"
#include "common/dateien.h"
#include "common/text.h"
#include "json.h"

#include "pools/reihendateien.h"
#include "printing/druckplan.h"
#include "printing/formateingabe.h"
#include "printing/pdfdruck.h"
#include "settings/datenordner.h"
#include "settings/einstellungen.h"

#include <cstdlib>
#include <filesystem>

namespace remis::cli {

namespace {

// Writes the message and a newline to err and returns kFehlerEingabe, so every check below can end
// the command with `return fehler(...)`.
int fehler(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

// Lowercased extension with its dot, so case does not matter: "Schein.N45" gives ".n45". A path
// without an extension gives an empty string, which matches none of the endings compared below.
// The cast to unsigned char keeps tolower defined for bytes above 127.
std::string endungKlein(const std::string& pfad) {
    std::string e = std::filesystem::path(pfad).extension().string();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

// The data root as the program finds it (the per-user data location + "Remisfuchs").
std::filesystem::path datenwurzel() {
    // XDG_DATA_HOME counts only when it is set and non-empty; otherwise the root is
    // HOME/.local/share/Remisfuchs. If HOME is unset too, it falls back to
    // "./.local/share/Remisfuchs", relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "Remisfuchs";
    const char* heim = std::getenv("HOME");
    return std::filesystem::path(heim != nullptr ? heim : ".") / ".local" / "share" / "Remisfuchs";
}

// -1 becomes an empty text and any other value its decimal form: 17 gives "17", -1 gives "".
std::string alsText(std::int32_t wert) {
    return wert == -1 ? std::string() : std::to_string(wert);
}

// Tenths to whole units as a double: 125 gives 12.5. The JSON output shows every mark position in
// these units.
double mm(int zehntel) {
    return zehntel / 10.0;
}

} // namespace

// Parses and validates every option, finds the format file (from --layout or the settings), and
// reads the ticket. It then plans the print job and runs Druckablauf slip by slip, answering each
// of its questions. Finally it writes the PDF if -o was given and reports the printed slips as
// JSON or text.
int befehlDrucken(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Der Tippschein-Druck des Druckfensters: die Reihen eines Spielscheins auf Tippscheine, "
        "als JSON und als PDF (eine A4-Seite je gedrucktem Schein).",
        "Aufruf: remisfuchs-cli drucken SCHEIN.(n45|s45) [--layout DATEI.rmfdr] [--von N] [--bis N] "
        "[--nr START]\n"
        "        [--ja G,...] [--antworten ja|nein|abbrechen,...] [-o AUSGABE.pdf] [--json]");
    zeile.aufrufNachFehler();
    std::string schein, layout, von, bis, nr, ja, antworten, ausgabe;
    bool json = false;
    CLI::App& app = zeile.app();
    app.add_option("schein", schein, "der Spielschein (.n45 oder .s45)")->required();
    // The option object is kept so that count() can tell later whether --layout was given at all;
    // only when it was not are the settings read. TakeLast keeps the last value when an option is
    // repeated.
    const CLI::Option* mitLayout =
        app.add_option("--layout", layout, "das Schein-Format (Vorgabe: die Formatdatei der Einstellungen)")
            ->type_name("DATEI.rmfdr")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--von", von, "Ausdruck ab Tippreihe (Vorgabe 1)")
        ->type_name("N")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--bis", bis, "bis Tippreihe (Vorgabe: die letzte)")
        ->type_name("N")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Kept because the slip numbers are printed exactly when --nr was given (count() > 0), not
    // when its value is non-empty.
    const CLI::Option* mitNr = app.add_option("--nr", nr, "Tippschein-Nummern ab START drucken")
                                   ->type_name("START")
                                   ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--ja", ja, "Zusatzspiele (1..4), die \"ja\" angekreuzt bekommen")
        ->type_name("G,...")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Kept because whether --antworten appeared decides two things: whether the list is parsed and
    // what Druckablauf is told at construction.
    const CLI::Option* mitAntworten =
        app.add_option("--antworten", antworten,
                       "Antworten auf \"War der Ausdruck in Ordnung?\" (Vorgabe ja)")
            ->type_name("ja|nein|abbrechen,...")
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("-o", ausgabe, "die gedruckten Scheine als PDF")
        ->type_name("AUSGABE.pdf")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--json", json, "als JSON ausgeben");
    // A returned status means parsing ended the command (help or a parse error), and that status
    // becomes the exit code.
    if (const auto status = zeile.parsen(args, out, err)) return *status;

    // Every value is checked before anything is read or written.
    for (const std::string* s : {&von, &bis, &nr})
        if (!s->empty() && (!zahlAusEingabe(*s) || *zahlAusEingabe(*s) < 0))
            return fehler(err, "\"" + *s + "\" ist keine Zahl ab 0.");
    // Collects the values druckPlanen needs, all as text except the flags. The --ja flags are set
    // here; the format positions are filled after the format is read.
    Druckwerte werte;
    if (!ja.empty())
        for (const std::string& g : teilen(ja, ',')) {
            // Each comma-separated game must be 1..4 and sets zusatzJa[n-1]: "--ja 2,4" sets
            // indices 1 and 3. A repeated game sets the same flag again.
            const auto n = zahlAusEingabe(g);
            if (!n || *n < 1 || *n > 4)
                return fehler(err, "Das Zusatzspiel \"" + g + "\" ist nicht 1, 2, 3 oder 4.");
            werte.zusatzJa[static_cast<std::size_t>(*n - 1)] = true;
        }
    std::vector<Antwort> antwortliste;
    // Each word maps to one Antwort in order; an unknown word aborts before any file is touched.
    if (mitAntworten->count() > 0)
        for (const std::string& a : teilen(antworten, ',')) {
            if (a == "ja")
                antwortliste.push_back(Antwort::Ja);
            else if (a == "nein")
                antwortliste.push_back(Antwort::Nein);
            else if (a == "abbrechen")
                antwortliste.push_back(Antwort::Abbrechen);
            else
                return fehler(err, "Die Antwort \"" + a + "\" ist nicht ja, nein oder abbrechen.");
        }
    // The -o target must end in .pdf, in any letter case, and is checked before any reading.
    if (!ausgabe.empty() && endungKlein(ausgabe) != ".pdf")
        return fehler(err, "Die Ausgabe muss eine .pdf-Datei sein.");

    // Without --layout, the format path comes from the settings INI under the data root. An empty
    // entry there aborts the command.
    if (mitLayout->count() == 0) {
        const IniDatei ini(Datenordner{datenwurzel()}.einstellungen());
        layout = ini.lesen(kDruckFormatdatei);
        if (layout.empty())
            return fehler(err,
                          "Es ist kein Schein-Format angegeben (--layout) und in den Einstellungen keine "
                          "Formatdatei eingetragen.");
    }
    // On failure the result carries a message, which becomes the error text.
    const auto format = formatLesen(layout, Scheinformat{});
    if (!format) return fehler(err, format.meldung().text);

    Reihentabelle reihen;
    // The ticket kind is chosen by its lowercased extension. Both kinds read into the same row
    // table, and any other extension yields an error Meldung, so every branch leaves m set.
    const std::string art = endungKlein(schein);
    Meldung m;
    if (art == ".n45")
        m = spielscheinLesen(reihen, schein).meldung();
    else if (art == ".s45")
        m = systemscheinInTabelleLesen(reihen, schein).meldung();
    else
        m = Meldung::fehler("Der Spielschein muss eine .n45- oder .s45-Datei sein.");
    // A Meldung tests true when it holds an error, so a failed read stops here.
    if (m) return fehler(err, m.text);

    // Copies the format's corrections, the 4×4 extra-game positions and the number position into
    // werte as text. Each -1 becomes an empty string through alsText.
    const Scheinformat& f = format->format;
    werte.korrekturH = std::to_string(f.korrekturH);
    werte.korrekturV = std::to_string(f.korrekturV);
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t i = 0; i < 4; ++i) werte.zusatz[g][i] = alsText(f.zusatz[g][i]);
    werte.nrDrucken = mitNr->count() > 0;
    werte.nrX = alsText(f.nrX);
    werte.nrY = alsText(f.nrY);
    // Numbering starts at the --nr value when given, otherwise at "1"; that value was checked
    // above to be a number of at least 0.
    werte.startNr = werte.nrDrucken ? nr : std::string("1");
    // von and bis go in as the validated text; an empty one stays empty.
    auto auftrag = druckPlanen(reihen, von, bis, &f, werte);
    if (!auftrag) return fehler(err, auftrag.meldung().text);

    // Told whether answers were given at all, so the run can know whether answers were supplied.
    Druckablauf lauf(*auftrag, mitAntworten->count() > 0);
    std::size_t naechsteAntwort = 0;
    std::vector<const Scheinseite*> seiten;
    // The loop takes slips until naechsterSchein returns null. Each slip is kept and marked as
    // printed. A pending question gets the next listed answer, or Ja once the list runs out:
    // "--antworten nein" with three questions answers Nein, Ja, Ja. The kept pointers are used
    // after the loop while lauf and auftrag are still in scope.
    while (const Scheinseite* s = lauf.naechsterSchein()) {
        seiten.push_back(s);
        lauf.gedruckt();
        if (lauf.wartetAufAntwort())
            lauf.antworten(naechsteAntwort < antwortliste.size() ? antwortliste[naechsteAntwort++]
                                                                 : Antwort::Ja);
    }

    // The PDF is written only with -o, through atomarSchreiben. A failure aborts before anything
    // goes to out.
    if (!ausgabe.empty())
        if (const Meldung w = atomarSchreiben(ausgabe, pdfDokument(seiten))) return fehler(err, w.text);

    if (json) {
        Json liste = Json::array();
        for (std::size_t i = 0; i < seiten.size(); ++i) {
            const Scheinseite& s = *seiten[i];
            // nummerPos stays null if a slip has no number mark; with several such marks, the last
            // one wins.
            Json kreuze = Json::array(), zusatz = Json::array(), nummerPos = nullptr;
            // Kreuz marks go to kreuze and Zusatz marks to zusatz; every other kind is taken as
            // the number position.
            for (const Marke& k : s.marken) {
                if (k.art == Marke::Art::Kreuz)
                    kreuze.push_back(Json{{"feld", k.feld},
                                          {"reihe", k.reihe},
                                          {"zahl", k.zahl},
                                          {"x", mm(k.x)},
                                          {"y", mm(k.y)}});
                else if (k.art == Marke::Art::Zusatz)
                    zusatz.push_back(Json{{"spiel", k.spiel}, {"ja", k.ja}, {"x", mm(k.x)}, {"y", mm(k.y)}});
                else
                    nummerPos = Json{{"x", mm(k.x)}, {"y", mm(k.y)}};
            }
            // seite counts from 1 in print order; nummer is null unless the slip had its number
            // printed.
            liste.push_back(Json{{"seite", i + 1},
                                 {"nummer", s.nummerGedruckt ? Json(s.nummer) : Json(nullptr)},
                                 {"kreuze", std::move(kreuze)},
                                 {"zusatz", std::move(zusatz)},
                                 {"nummerPos", std::move(nummerPos)}});
        }
        // scheine is the number of slips the plan needs, while seiten lists the slips the run
        // actually produced.
        ausgeben(out, Json{{"felder", auftrag->felder},
                           {"von", auftrag->von},
                           {"bis", auftrag->bis},
                           {"scheine", auftrag->scheine.size()},
                           {"seiten", std::move(liste)}});
        return 0;
    }
    // Text output: one line per printed slip with its row range, its number if printed and its
    // mark count, then a summary line.
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        const Scheinseite& s = *seiten[i];
        out << "Schein " << i + 1 << ": Reihen " << s.ersteReihe << ".." << s.letzteReihe;
        if (s.nummerGedruckt) out << ", Nr. " << s.nummer;
        out << ", " << s.marken.size() << " Zeichen\n";
    }
    out << auftrag->scheine.size() << " Tippscheine benötigt, " << seiten.size() << " gedruckt.\n";
    return 0;
}

} // namespace remis::cli

// remisfuchs-cli format: shows a slip-format file (and converts an older one), or builds one
// from measured values as the slip-printing window does ("Automatisch ausfüllen",
// "A-Werte extrahieren", "Scheinformat speichern...").
#include "befehle.h"
#include "befehlszeile.h"
#include "common/text.h"
#include "json.h"

#include "printing/formateingabe.h"
#include "printing/scheinformat.h"

#include <filesystem>

namespace remis::cli {

namespace {

// Writes the text and a newline to err and returns kFehlerEingabe, so a caller can report and
// leave in one statement.
int fehler(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

// The caller supplies bytes and alt. The "erstellen" path passes kFormatGroesse and false; the
// show path passes the size of the file on disk and the old-format flag from reading. Json is
// ordered_json, so the keys appear in the order listed here.
Json formatJson(const Scheinformat& f, std::size_t bytes, bool alt) {
    Json zusatz = Json::array();
    // Each additional game becomes four numbers in index order 0..3. formatText labels them yes-x,
    // yes-y, no-x and no-y.
    for (const auto& z : f.zusatz) zusatz.push_back(Json{z[0], z[1], z[2], z[3]});
    Json positionen = Json::array();
    for (const auto& feld : f.positionen) {
        Json kaestchen = Json::array();
        // Each tick field becomes an array of [x, y] pairs, one per box.
        for (const Position& p : feld) kaestchen.push_back(Json{p.x, p.y});
        positionen.push_back(std::move(kaestchen));
    }
    return Json{{"bytes", bytes},
                {"alt", alt},
                {"anordnung", f.anordnung},
                {"feldreihen", f.feldreihen},
                {"proreihe", f.proreihe},
                {"felder", f.felder()},
                {"b", f.b},
                {"c", f.c},
                {"korrektur", Json{f.korrekturH, f.korrekturV}},
                {"nummer", Json{f.nrX, f.nrY}},
                {"zusatz", std::move(zusatz)},
                {"positionen", std::move(positionen)}};
}

// Plain-text form of the same data. It prints only the first felder() tick fields, even if
// positionen holds more entries.
void formatText(std::ostream& out, const Scheinformat& f) {
    out << "Kästchen-Anordnung: " << f.kaestchen().text << '\n'
        << "Tippfelder: " << f.feldReihen() << " Reihe(n) zu " << f.felderProReihe() << " = " << f.felder()
        << '\n'
        << "B: " << f.b << ", C: " << f.c << '\n'
        << "Ausdruck-Korrektur: " << f.korrekturH << ", " << f.korrekturV << '\n'
        << "Tippschein-Nummer: " << f.nrX << ", " << f.nrY << '\n';
    // Exactly four additional games are printed, each named by kZusatzspiele[g] for g = 0..3.
    for (std::size_t g = 0; g < 4; ++g)
        out << kZusatzspiele[g] << ": ja " << f.zusatz[g][0] << ", " << f.zusatz[g][1] << "; nein "
            << f.zusatz[g][2] << ", " << f.zusatz[g][3] << '\n';
    for (int feld = 0; feld < f.felder(); ++feld) {
        // Fields are numbered from 1 for the reader, while positionen is indexed from 0.
        out << "Feld " << feld + 1 << ':';
        for (const Position& p : f.positionen[static_cast<std::size_t>(feld)])
            out << ' ' << p.x << '/' << p.y;
        out << '\n';
    }
}

// "X,Y" with parts that may be empty; each part a whole number.
bool paarLesen(const std::string& text, std::size_t anzahl, std::vector<std::string>& teile) {
    // The text must split into exactly anzahl comma parts: "5" or "1,2,3" fails when two are
    // wanted. Empty parts are allowed, so ",7" gives "" and "7". teile is an out-parameter that
    // the option callbacks share; each callback refills it here before reading it.
    teile = teilen(text, ',');
    if (teile.size() != anzahl) return false;
    for (const auto& t : teile)
        if (!t.empty() && !zahlAusEingabe(t)) return false;
    return true;
}

// Order of work: parse, map the three choice texts to indices, set the arrangement while keeping
// the entered A-values, set the rows, then automatic fill (unless switched off), extraction,
// building the format to save, writing it, and reporting. Any step that is not finished ends the
// command with its message.
int befehlFormatErstellen(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Erstellt ein Schein-Format aus gemessenen Werten wie das Druckfenster: automatisch "
        "ausfüllen, A-Werte extrahieren, speichern. Maße in 10tel Millimeter.",
        "Aufruf: remisfuchs-cli format erstellen --anordnung 7x7|5x9|9x5 --feldreihen 1|2|6 "
        "--proreihe N [--b N] [--c N]\n"
        "        [--a F:R=[X],[Y]]... [--korrektur H,V] [--nr X,Y] [--zusatz G=JX,JY,NX,NY]...\n"
        "        [--ohne-ausfuellen] [--sicher] -o DATEI.rmfdr [--json]");
    zeile.aufrufNachFehler();
    // All measured values are held as text in e. The options only check that each one is a whole
    // number.
    Formateingabe e = Formateingabe::leer();
    std::string ausgabe, anordnung, feldreihen, proreihe;
    bool json = false, ohneAusfuellen = false, sicher = false;
    std::vector<std::string> teile;
    CLI::App& app = zeile.app();
    // Registers an option whose callback runs as each occurrence is parsed, because of
    // trigger_on_parse. Repeated --a or --zusatz options are therefore applied one by one in
    // command-line order, and a bad one throws Eingabefehler.
    const auto option = [&app](const std::string& name, const std::string& wert, const std::string& hilfe,
                               auto anwenden) {
        app.add_option_function<std::string>(name, anwenden, hilfe)->type_name(wert)->trigger_on_parse();
    };
    // TakeLast means a repeated option keeps its last value. The text is only matched against the
    // allowed choices after parsing.
    app.add_option("--anordnung", anordnung, "Kästchen-Anordnung")
        ->type_name("7x7|5x9|9x5")
        ->required()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--feldreihen", feldreihen, "Reihen mit Tippfeldern")
        ->type_name("1|2|6")
        ->required()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Not required: with six rows, an empty value is turned into index 0 further down.
    app.add_option("--proreihe", proreihe, "Tippfelder pro Reihe (2, 4..9)")
        ->type_name("N")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Builds a callback bound to a field of e. It rejects text that zahlAusEingabe cannot read and
    // stores the original text, not the parsed number.
    const auto wert = [](std::string& ziel, const char* name) {
        return [&ziel, name](const std::string& s) {
            if (!zahlAusEingabe(s)) throw Eingabefehler(std::string(name) + " \"" + s + "\" ist keine Zahl.");
            ziel = s;
        };
    };
    option("--b", "N", "B-Wert: Abstand von Zahl 1 zur letzten Zahl der ersten Kästchenreihe",
           wert(e.b, "Der B-Wert"));
    option("--c", "N", "C-Wert: Abstand von Zahl 1 zur ersten Zahl der letzten Kästchenreihe",
           wert(e.c, "Der C-Wert"));
    // Sets one row of the A-value table of one field. For example, "3:2=120," sets x of box row 2
    // in field 3 to "120" and leaves y as it was, because empty parts are skipped.
    option("--a", "F:R=[X],[Y]", "A-Wert: X und Y der Kästchenreihe R im Feld F", [&](const std::string& s) {
        const auto doppelpunkt = s.find(':'), gleich = s.find('=');
        // The colon must come before the equals sign; otherwise feld and reihe stay 0.
        const bool form =
            doppelpunkt != std::string::npos && gleich != std::string::npos && doppelpunkt < gleich;
        // A part that is not a number becomes 0 through value_or, and the range check below then
        // rejects it.
        const int feld = form ? zahlAusEingabe(s.substr(0, doppelpunkt)).value_or(0) : 0;
        const int reihe =
            form ? zahlAusEingabe(s.substr(doppelpunkt + 1, gleich - doppelpunkt - 1)).value_or(0) : 0;
        // When the form is wrong, feld is 0, so the first comparison is true and the check stops.
        // s.substr(gleich + 1) is then never reached with gleich equal to npos.
        if (feld < 1 || feld > kFelderHoechstens || reihe < 1 || reihe > 9 ||
            !paarLesen(s.substr(gleich + 1), 2, teile))
            throw Eingabefehler("Der A-Wert \"" + s +
                                "\" ist als F:R=X,Y anzugeben (Feld 1..18, Kästchenreihe 1..9).");
        // F is counted from 1, so the table index is feld - 1.
        Feldtabelle& t = e.tabellen[static_cast<std::size_t>(feld - 1)];
        if (!teile[0].empty()) t.x(reihe) = teile[0];
        if (!teile[1].empty()) t.y(reihe) = teile[1];
    });
    option("--korrektur", "H,V", "Ausdruck-Korrektur horizontal und vertikal", [&](const std::string& s) {
        if (!paarLesen(s, 2, teile))
            throw Eingabefehler("Die Ausdruck-Korrektur \"" + s + "\" ist als H,V anzugeben.");
        // Unlike --a, empty parts are stored as they are, so "--korrektur ,5" sets H to empty
        // text.
        e.korrekturH = teile[0];
        e.korrekturV = teile[1];
    });
    option("--nr", "X,Y", "Position der Tippschein-Nummer", [&](const std::string& s) {
        if (!paarLesen(s, 2, teile))
            throw Eingabefehler("Die Position der Tippschein-Nummer \"" + s + "\" ist als X,Y anzugeben.");
        e.nrX = teile[0];
        e.nrY = teile[1];
    });
    option("--zusatz", "G=JX,JY,NX,NY", "Ja- und Nein-Position des Zusatzspiels G (1..4)",
           [&](const std::string& s) {
               const auto gleich = s.find('=');
               // Without an equals sign, g stays empty and the check fails before substr(gleich +
               // 1) is evaluated.
               const auto g =
                   gleich == std::string::npos ? std::nullopt : zahlAusEingabe(s.substr(0, gleich));
               if (!g || *g < 1 || *g > 4 || !paarLesen(s.substr(gleich + 1), 4, teile))
                   throw Eingabefehler("Das Zusatzspiel \"" + s +
                                       "\" ist als G=JX,JY,NX,NY anzugeben (G = 1..4).");
               // All four parts are copied into game g - 1, empty ones included.
               for (std::size_t i = 0; i < 4; ++i) e.zusatz[static_cast<std::size_t>(*g - 1)][i] = teile[i];
           });
    app.add_flag("--ohne-ausfuellen", ohneAusfuellen, "nicht automatisch ausfüllen");
    app.add_flag("--sicher", sicher, "die Rückfragen zu B- und C-Wert mit Ja beantworten");
    app.add_option("-o", ausgabe, "die Formatdatei")
        ->type_name("DATEI.rmfdr")
        ->required()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--json", json, "das geschriebene Format als JSON ausgeben");
    // A status means parsing already ended the command, for example after --help or an error. That
    // status is the return value.
    if (const auto status = zeile.parsen(args, out, err)) return *status;

    // Maps 7x7, 5x9 and 9x5 to indices 0, 1 and 2, and anything else to -1.
    const int a = anordnung == "7x7" ? 0 : anordnung == "5x9" ? 1 : anordnung == "9x5" ? 2 : -1;
    if (a < 0)
        return fehler(err, "Die Kästchen-Anordnung \"" + anordnung + "\" ist nicht 7x7, 5x9 oder 9x5.");
    // Maps "1", "2" and "6" to indices 0, 1 and 2; with index 2 (six rows), only per-row index 0
    // is accepted.
    const int r = feldreihen == "1" ? 0 : feldreihen == "2" ? 1 : feldreihen == "6" ? 2 : -1;
    if (r < 0)
        return fehler(err,
                      "Die Anzahl der Reihen mit Tippfeldern \"" + feldreihen + "\" ist nicht 1, 2 oder 6.");
    int p = -1;
    // p becomes the index of the kFelderProReihe entry whose decimal text equals the option text
    // exactly, so "05" matches nothing.
    for (std::size_t i = 0; i < kFelderProReihe.size(); ++i)
        if (proreihe == std::to_string(kFelderProReihe[i])) p = static_cast<int>(i);
    // With six rows and no --proreihe, index 0 is used. With one or two rows, an empty value
    // leaves p at -1 and the command fails.
    if (r == 2 && proreihe.empty()) p = 0;
    if (p < 0 || (r == 2 && p != 0))
        return fehler(err, "Die Anzahl der Tippfelder pro Reihe \"" + proreihe +
                               "\" ist nicht 2, 4, 5, 6, 7, 8 oder 9 "
                               "(bei sechs Reihen nur 2).");
    // The arrangement keeps the entered values, as the window does.
    const Feldtabellen eingetragen = e.tabellen;
    // The tables were copied just before this call. Rows 1..9 of every field are then written
    // back, so the values given with --a survive whatever anordnungSetzen does to e.tabellen.
    e.anordnungSetzen(a);
    for (std::size_t f = 0; f < eingetragen.size(); ++f)
        for (int z = 1; z <= 9; ++z) {
            e.tabellen[f].x(z) = eingetragen[f].x(z);
            e.tabellen[f].y(z) = eingetragen[f].y(z);
        }
    // Rows and per-row count are set after the arrangement, in that order.
    e.feldreihenSetzen(r);
    e.proreiheSetzen(p);

    const auto melden = [&err](const Schritt& s) {
        // A step that is not finished is reported by its message when it has one, otherwise by its
        // question. With --sicher, the B and C questions are answered yes inside the steps.
        return fehler(err, s.meldung ? s.meldung.text : s.frage);
    };
    if (!ohneAusfuellen)
        if (const Schritt s = e.automatischAusfuellen(sicher); !s.fertig()) return melden(s);
    // Extraction runs even with --ohne-ausfuellen; only the automatic fill is skipped.
    if (const Schritt s = e.extrahieren(sicher); !s.fertig()) return melden(s);
    // Without a format, the step that stopped the save is reported and nothing is written.
    auto gespeichert = e.zumSpeichern(Scheinformat{}, sicher);
    if (!gespeichert.format) return melden(gespeichert.schritt);
    if (const Meldung m = formatSchreiben(ausgabe, *gespeichert.format)) return fehler(err, m.text);
    if (json)
        ausgeben(out, formatJson(*gespeichert.format, kFormatGroesse, false));
    else
        out << "Schein-Format gespeichert: " << ausgabe << '\n';
    return 0;
}

} // namespace

// When the first argument is "erstellen", the rest of the arguments go to befehlFormatErstellen.
// Otherwise the single file is read and shown, and it is first rewritten when it is old and
// --umwandeln is given.
int befehlFormat(const Argumente& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args[0] == "erstellen")
        return befehlFormatErstellen(Argumente(std::next(args.begin()), args.end()), out, err);
    Befehlszeile zeile(
        "Zeigt eine Schein-Format-Datei (.rmfdr); eine alte Datei (4416 Bytes) wird mit --umwandeln "
        "als 6584-Byte-Datei neu geschrieben. \"format erstellen\" legt ein Format an.",
        "Aufruf: remisfuchs-cli format DATEI.rmfdr [--umwandeln] [--json]\n"
        "        remisfuchs-cli format erstellen ... (siehe format erstellen --help)");
    zeile.aufrufNachFehler();
    std::string datei;
    bool json = false, umwandeln = false;
    zeile.app().add_option("datei", datei, "die Formatdatei")->required();
    zeile.app().add_flag("--umwandeln", umwandeln, "eine alte Datei als 6584-Byte-Datei neu schreiben");
    zeile.app().add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;

    auto gelesen = formatLesen(datei, Scheinformat{});
    if (!gelesen) return fehler(err, gelesen.meldung().text);
    std::error_code fehlercode;
    // With an error_code, file_size does not throw; on failure it returns the all-ones value of
    // uintmax_t. The size is taken before any rewrite, so the JSON shows the size as it was read.
    const auto bytes = static_cast<std::size_t>(std::filesystem::file_size(datei, fehlercode));
    // Only an old file is rewritten, and only with --umwandeln; it is written back in place under
    // the same path.
    if (umwandeln && gelesen->alt)
        if (const Meldung m = formatSchreiben(datei, gelesen->format)) return fehler(err, m.text);
    if (json) {
        ausgeben(out, formatJson(gelesen->format, bytes, gelesen->alt));
        return 0;
    }
    // For an old file, the text output starts with a line saying so and whether it was rewritten.
    if (gelesen->alt)
        out << (umwandeln ? "Altes Format (4416 Bytes), als 6584-Byte-Datei neu geschrieben.\n"
                          : "Altes Format (4416 Bytes).\n");
    formatText(out, gelesen->format);
    return 0;
}

} // namespace remis::cli

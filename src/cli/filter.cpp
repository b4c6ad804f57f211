// remisfuchs-cli filter: the row filter on a row file (.n45, .txt, .csv, .xlsx, .xls, .ods).
// Every criterion is off unless its option is given.
#include "befehle.h"
#include "befehlszeile.h"
#include "common/text.h"
#include "json.h"

#include "common/seams.h"
#include "pools/filter.h"
#include "pools/reihendateien.h"
#include "pools/tabellenkalkulation.h"
#include "pools/zielsuche.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace remis::cli {

namespace {

namespace fs = std::filesystem;

// Usage text shown with the help and after parse errors.
const char* kAufruf =
    "Aufruf: remisfuchs-cli filter EINGABE [--kombi \"7,8\"]... [--kombi-datei F.kbi] [--max N]\n"
    "        [--bereiche VON-BIS,...] [--bereich-min a,b,c,d,e --bereich-max a,b,c,d,e]\n"
    "        [--abstand a,b,c,d,e] [--nachbarn 1x2,2x2,...|alle] [--kongruenz 2..5] [--ziel N]\n"
    "        [--mischen [--saat N]] [-o AUSGABE.(n45|txt|csv|xlsx)] [--json]\n";

// Lowercased extension with its dot: "Reihen.XLSX" gives ".xlsx".
std::string endung(const fs::path& p) {
    std::string e = p.extension().string();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

// Five whole numbers lo..hi separated by ",".
std::optional<std::array<int, 5>> fuenfZahlen(const std::string& s, int lo, int hi) {
    // Exactly five parts, each a whole number in lo..hi: "0,1,2,3,4" passes. "1,2,3" fails, and
    // with hi 6 so does any part of 7.
    const auto teile = teilen(s, ',');
    if (teile.size() != 5) return std::nullopt;
    std::array<int, 5> w{};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto z = ganzzahl(teile[i]);
        if (!z || *z < lo || *z > hi) return std::nullopt;
        w[i] = *z;
    }
    return w;
}

// A name's index is its box in e.nachbar, and index 0 is "alle". Combined constellations are
// stored with a space; the command line writes them with "+", which is mapped before the lookup.
const char* kNachbarn[11] = {"alle",    "1x2", "2x2",     "3x2", "1x3", "2x3",
                             "1x2 1x3", "1x4", "1x2 1x4", "1x5", "1x6"};

// Prints the message and returns kFehlerEingabe.
int fehler(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

} // namespace

// The rows of an input file, its kind told by the extension (shared with "bereiche --statistik").
Meldung reihendateiLesen(Reihentabelle& g1, const std::string& eingabe) {
    // Dispatches on the lowercased extension; .xlsm is accepted along with .xlsx, .xls and .ods.
    const std::string ein = endung(eingabe);
    if (ein == ".n45") return spielscheinLesen(g1, eingabe).meldung();
    if (ein == ".s45") return systemscheinInTabelleLesen(g1, eingabe).meldung();
    if (ein == ".txt") return textdateiLesen(g1, eingabe).meldung();
    if (ein == ".csv") return csvdateiLesen(g1, eingabe).meldung();
    if (ein == ".xlsx" || ein == ".xls" || ein == ".xlsm" || ein == ".ods") return excelImport(g1, eingabe);
    return Meldung::fehler(
        "Die Eingabe muss eine .n45-, .s45-, .txt-, .csv-, .xlsx-, .xls- oder .ods-Datei sein.");
}

// Ranges as typed on the command line (bereiche.cpp).
std::optional<Zahlenbereiche> bereicheAusText(const std::string& text);

int befehlFilter(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Der Reihenfilter des Filterfensters auf den Reihen einer Datei. Jedes Kriterium ist aus, "
        "solange seine Option fehlt; die Optionen gelten in der angegebenen Reihenfolge.",
        kAufruf);
    zeile.aufrufNachFehler();
    // Filled only by the option callbacks; each criterion's switch is set by its own option.
    Filtereinstellungen e;
    std::string eingabe, ausgabe;
    bool json = false, minGesetzt = false, maxGesetzt = false;
    std::optional<std::uint64_t> saat;
    // The standard ranges hold unless --bereiche replaces them. They are used only after parsing,
    // so the option's position does not change the result.
    Zahlenbereiche bereiche = Zahlenbereiche::standard();

    CLI::App& app = zeile.app();
    // Every option is checked and applied as it is read, in command-line order.
    const auto option = [&app](const std::string& name, const std::string& wert, const std::string& hilfe,
                               auto anwenden) {
        // trigger_on_parse runs the callback for each occurrence as it is parsed. So repeated
        // --kombi options each append, and a later value of a single-valued option overwrites an
        // earlier one.
        app.add_option_function<std::string>(name, anwenden, hilfe)->type_name(wert)->trigger_on_parse();
    };
    app.add_option("EINGABE", eingabe, "die Reihen: .n45, .s45, .txt, .csv, .xlsx, .xls oder .ods");
    // Each combination is checked by kombiPruefen before it is appended, and a bad one aborts
    // parsing with that check's message.
    option("--kombi", "\"a,b\"", "Ausschluss-Kombination, 2 bis 6 Zahlen (wiederholbar)",
           [&](const std::string& w) {
               const auto k = kombiPruefen(w);
               if (!k) throw Eingabefehler(k.meldung().text);
               e.kombi = true;
               e.streichListe.push_back(*k);
           });
    // Every line read from the .kbi file is appended to the same exclusion list as --kombi.
    option("--kombi-datei", "F.kbi", "Ausschluss-Kombinationen aus einer Kombinationsdatei (.kbi)",
           [&](const std::string& w) {
               std::vector<std::string> zeilen;
               if (const Meldung m = kombiDateiEinlesen(zeilen, w)) throw Eingabefehler(m.text);
               e.kombi = true;
               e.streichListe.insert(e.streichListe.end(), zeilen.begin(), zeilen.end());
           });
    // The maximum of the first number must be 1..40.
    option("--max", "N", "Maximum der 1. Tippzahl, 1..40", [&](const std::string& w) {
        const auto z = ganzzahl(w);
        if (!z || *z < 1 || *z > 40)
            throw Eingabefehler("Das Maximum der 1. Tippzahl muss zwischen 1 und 40 liegen.");
        e.max = true;
        e.maxErste = *z;
    });
    // The text must parse through bereicheAusText and then pass the ranges' own check; the result
    // feeds bereiche.mengen() for the run.
    option("--bereiche", "VON-BIS,...",
           "die Zahlenbereiche für --bereich-* und --max (Vorgabe 1-9,...,37-45)", [&](const std::string& w) {
               const auto b = bereicheAusText(w);
               if (!b)
                   throw Eingabefehler(
                       "Die Bereiche sind als VON-BIS,... mit höchstens zweistelligen Grenzen anzugeben.");
               if (const Meldung m = b->pruefen()) throw Eingabefehler(m.text);
               bereiche = *b;
           });
    const std::string bereichFehler =
        "Minimum und Maximum der Bereiche sind fünf Zahlen von 0 bis 6, durch Kommata getrennt.";
    // --bereich-min and --bereich-max each note that they were seen. The range criterion is
    // switched on only when both were given, which is checked after parsing.
    option("--bereich-min", "a,b,c,d,e", "Mindestanzahl je Bereich, fünf Zahlen 0..6 (nur mit --bereich-max)",
           [&](const std::string& w) {
               const auto z = fuenfZahlen(w, 0, 6);
               if (!z) throw Eingabefehler(bereichFehler);
               e.bereichMin = *z;
               minGesetzt = true;
           });
    option("--bereich-max", "a,b,c,d,e", "Höchstanzahl je Bereich, fünf Zahlen 0..6 (nur mit --bereich-min)",
           [&](const std::string& w) {
               const auto z = fuenfZahlen(w, 0, 6);
               if (!z) throw Eingabefehler(bereichFehler);
               e.bereichMax = *z;
               maxGesetzt = true;
           });
    // The five maximum gaps are stored as decimal text, one per neighbouring pair of numbers.
    option("--abstand", "a,b,c,d,e", "Maximal-Abstände 1/2 ... 5/6, fünf Zahlen 0..99 (0 = beliebig)",
           [&](const std::string& w) {
               const auto z = fuenfZahlen(w, 0, 99);
               if (!z)
                   throw Eingabefehler(
                       "Die Maximal-Abstände sind fünf Zahlen von 0 bis 99, durch Kommata getrennt.");
               e.abstand = true;
               for (std::size_t k = 0; k < 5; ++k) e.maxAbstand[k] = std::to_string((*z)[k]);
           });
    // "alle" sets every box, index 0 included. "1x2,1x2+1x3" sets boxes 1 and 6, and any unknown
    // name aborts.
    option("--nachbarn", "LISTE",
           "Nachbar-Konstellationen: alle oder 1x2,2x2,3x2,1x3,2x3,1x2+1x3,1x4,1x2+1x4,1x5,1x6",
           [&](const std::string& w) {
               for (const std::string& name : teilen(w, ',')) {
                   const std::string n = name == "1x2+1x3" ? "1x2 1x3" : name == "1x2+1x4" ? "1x2 1x4" : name;
                   const auto* f = std::find_if(std::begin(kNachbarn), std::end(kNachbarn),
                                                [&](const char* k) { return n == k; });
                   if (f == std::end(kNachbarn))
                       throw Eingabefehler(
                           "Unbekannte Nachbar-Konstellation \"" + name +
                           "\". Möglich: alle, 1x2, 2x2, 3x2, 1x3, 2x3, 1x2+1x3, 1x4, 1x2+1x4, 1x5, 1x6.");
                   const auto box = static_cast<std::size_t>(f - std::begin(kNachbarn));
                   if (box == 0)
                       e.nachbar.fill(true); // "alle" sets every box
                   else
                       e.nachbar[box] = true;
               }
               e.nachbarn = true;
           });
    // K maps to index K-2: 2 gives 0 and 5 gives 3.
    option("--kongruenz", "K", "Reihenkongruenz: höchstens K gleiche Zahlen, K = 2..5",
           [&](const std::string& w) {
               const auto z = ganzzahl(w);
               if (!z || *z < 2 || *z > 5)
                   throw Eingabefehler("Die Anzahl max. Übereinstimmungen muss 2, 3, 4 oder 5 sein.");
               e.kongruenz = true;
               e.kongruenzIndex = *z - 2;
           });
    // The value is checked to be a whole number of at least 0 but stored as the original text.
    option("--ziel", "N", "Zielsuche auf N Reihen statt der Kriterienfolge", [&](const std::string& w) {
        const auto z = ganzzahl(w);
        if (!z || *z < 0) throw Eingabefehler("Die Ziel-Größe muss eine ganze Zahl ab 0 sein.");
        e.ziel = true;
        e.zielGroesse = w;
    });
    app.add_flag_function(
           "--mischen", [&](std::int64_t) { e.wuerfeln = true; }, "die Reihen vor dem Filtern mischen")
        ->trigger_on_parse();
    // The seed matters only with --mischen; without it, mixing is seeded from the clock.
    option("--saat", "N", "Startwert des Mischens (wiederholbare Reihenfolge), ganze Zahl ab 0",
           [&](const std::string& w) {
               const auto z = ganzzahl(w);
               if (!z || *z < 0) throw Eingabefehler("Die Saat muss eine ganze Zahl ab 0 sein.");
               saat = static_cast<std::uint64_t>(*z);
           });
    option("-o", "AUSGABE", "das Ergebnis in eine Datei schreiben: .n45, .txt, .csv oder .xlsx",
           [&](const std::string& w) { ausgabe = w; });
    app.add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;

    // EINGABE is not marked required, so an empty value is caught here with the usage error.
    if (eingabe.empty()) return zeile.aufrufFehler(err);
    if (minGesetzt != maxGesetzt) return fehler(err, "--bereich-min und --bereich-max gehören zusammen.");
    e.bereiche = minGesetzt;
    // The output kind is checked before the input is read; .xls and .ods can be read but not
    // written.
    const std::string art = ausgabe.empty() ? "" : endung(ausgabe);
    if (!ausgabe.empty() && art != ".n45" && art != ".txt" && art != ".csv" && art != ".xlsx")
        return fehler(err, "Die Ausgabe muss eine .n45-, .txt-, .csv- oder .xlsx-Datei sein.");

    Reihentabelle g1;
    Meldung m = reihendateiLesen(g1, eingabe);
    if (m) return fehler(err, m.text);

    // A random source exists only with --mischen; otherwise bearbeiten gets a null pointer.
    std::optional<MtZufall> zufall;
    if (e.wuerfeln) zufall.emplace(saat ? MtZufall(*saat) : MtZufall::ausUhrzeit());
    std::vector<FilterReihe> reihen;
    if ((m = bearbeiten(g1, reihen, zufall ? &*zufall : nullptr))) return fehler(err, m.text);
    // The row count before filtering, reported as "eingabe".
    const auto anzahl = static_cast<std::int64_t>(reihen.size());

    Reihentabelle g2;
    // Runs the filter over the prepared rows with the settings and the range sets, writing the
    // survivors into g2.
    const auto gelaufen = filterLauf(reihen, e, bereiche.mengen(), g2);
    if (!gelaufen) return fehler(err, gelaufen.meldung().text);
    const Filterlauf& lauf = *gelaufen;

    // The output format follows the extension; .txt and .csv share textdateiSchreiben and differ
    // only in Textart.
    if (!ausgabe.empty()) {
        Meldung w;
        if (art == ".n45")
            w = spielscheinSchreiben(g2, ausgabe);
        else if (art == ".xlsx")
            w = excelExport(g2, ausgabe, "Tippreihen");
        else
            w = textdateiSchreiben(g2, ausgabe, art == ".csv" ? Textart::Csv : Textart::Text);
        if (w) return fehler(err, w.text);
    }

    const Zaehler& z = lauf.zaehler;
    if (json) {
        Json ueberlebende = Json::array();
        // Lists rows 1 up to but excluding zeilenAnzahl(), each as six numbers, with 0 for an
        // empty cell.
        if (!g2.leer())
            for (int r = 1; r < g2.zeilenAnzahl(); ++r) {
                std::vector<int> v;
                for (int s = 1; s <= 6; ++s) v.push_back(g2.zahl(s, r).value_or(0));
                ueberlebende.push_back(std::move(v));
            }
        // Each counter appears under its short key, alongside the input count and the number of
        // survivors.
        ausgeben(out, Json{{"eingabe", anzahl},
                           {"zaehler",
                            {{"LKK", z.kombi},
                             {"LKM", z.max},
                             {"LKZ", z.bereiche},
                             {"LKA", z.abstand},
                             {"LKN", z.nachbarn},
                             {"LKU", z.kongruenz}}},
                           {"ueberlebende", lauf.ausgabe.ueberlebende},
                           {"reihen", std::move(ueberlebende)}});
    } else {
        out << "Eingabe: " << anzahl << " Reihen\n"
            << "Gestrichen: Kombinationen " << z.kombi << ", Maximum " << z.max << ", Bereiche " << z.bereiche
            << ", Abstand " << z.abstand << ", Nachbarn " << z.nachbarn << ", Kongruenz " << z.kongruenz
            << '\n'
            << "Übrig: " << lauf.ausgabe.ueberlebende << " Reihen\n";
        // Without -o the surviving rows are printed in their clipboard form; an empty result
        // prints none.
        if (ausgabe.empty() && !g2.leer()) out << reihenInZwischenablage(g2);
    }
    // More survivors than the table holds: the output (and a written file) has the first
    // kMaxAusgabe rows only.
    if (lauf.ausgabe.gekappt) {
        // The notice goes to err after the normal output. The distinct exit code kAusgabeGekappt
        // lets a caller tell a capped result from full success.
        err << "Es können maximal 300.000 Reihen angezeigt werden; ausgegeben sind die ersten "
            << tausender(kMaxAusgabe) << " von " << tausender(lauf.ausgabe.ueberlebende) << " Reihen.\n";
        return kAusgabeGekappt;
    }
    return 0;
}

} // namespace remis::cli

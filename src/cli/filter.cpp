// remisfuchs-cli filter: the row filter on a row file (.n45, .txt, .csv, .xlsx, .xls).
// Every criterion is off unless its option is given.
#include "befehle.h"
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

const char* kAufruf =
    "Aufruf: remisfuchs-cli filter EINGABE [--kombi \"7,8\"]... [--kombi-datei F.kbi] [--max N]\n"
    "        [--bereiche VON-BIS,...] [--bereich-min a,b,c,d,e --bereich-max a,b,c,d,e]\n"
    "        [--abstand a,b,c,d,e] [--nachbarn 1x2,2x2,...|alle] [--kongruenz 2..5] [--ziel N]\n"
    "        [--mischen [--saat N]] [-o AUSGABE.(n45|txt|csv|xlsx)] [--json]\n";

std::string endung(const fs::path& p) {
    std::string e = p.extension().string();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

// Five whole numbers lo..hi separated by ",".
std::optional<std::array<int, 5>> fuenfZahlen(const std::string& s, int lo, int hi) {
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

const char* kNachbarn[11] = {"alle",    "1x2", "2x2",     "3x2", "1x3", "2x3",
                             "1x2 1x3", "1x4", "1x2 1x4", "1x5", "1x6"};

int fehler(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

} // namespace

// Ranges as typed on the command line (bereiche.cpp).
std::optional<Zahlenbereiche> bereicheAusText(const std::string& text);

int befehlFilter(const Argumente& args, std::ostream& out, std::ostream& err) {
    Filtereinstellungen e;
    std::string eingabe, ausgabe;
    bool json = false, minGesetzt = false, maxGesetzt = false;
    std::optional<std::uint64_t> saat;
    Zahlenbereiche bereiche = Zahlenbereiche::standard();
    std::vector<std::string> kombiDateiZeilen;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto wert = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--json") {
            json = true;
        } else if (a == "--mischen") {
            e.wuerfeln = true;
        } else if (a == "--saat") {
            const auto w = wert();
            const auto z = w ? ganzzahl(*w) : std::nullopt;
            if (!z || *z < 0) return fehler(err, "Die Saat muss eine ganze Zahl ab 0 sein.");
            saat = static_cast<std::uint64_t>(*z);
        } else if (a == "--kombi") {
            const auto w = wert();
            if (!w) return fehler(err, kAufruf);
            const auto k = kombiPruefen(*w);
            if (!k) return fehler(err, k.meldung().text);
            e.kombi = true;
            e.streichListe.push_back(*k);
        } else if (a == "--kombi-datei") {
            const auto w = wert();
            if (!w) return fehler(err, kAufruf);
            std::vector<std::string> zeilen;
            if (const Meldung m = kombiDateiEinlesen(zeilen, *w)) return fehler(err, m.text);
            e.kombi = true;
            e.streichListe.insert(e.streichListe.end(), zeilen.begin(), zeilen.end());
        } else if (a == "--max") {
            const auto w = wert();
            const auto z = w ? ganzzahl(*w) : std::nullopt;
            if (!z || *z < 1 || *z > 40)
                return fehler(err, "Das Maximum der 1. Tippzahl muss zwischen 1 und 40 liegen.");
            e.max = true;
            e.maxErste = *z;
        } else if (a == "--bereiche") {
            const auto w = wert();
            const auto b = w ? bereicheAusText(*w) : std::nullopt;
            if (!b)
                return fehler(
                    err, "Die Bereiche sind als VON-BIS,... mit höchstens zweistelligen Grenzen anzugeben.");
            if (const Meldung m = b->pruefen()) return fehler(err, m.text);
            bereiche = *b;
        } else if (a == "--bereich-min" || a == "--bereich-max") {
            const auto w = wert();
            const auto z = w ? fuenfZahlen(*w, 0, 6) : std::nullopt;
            if (!z)
                return fehler(
                    err,
                    "Minimum und Maximum der Bereiche sind fünf Zahlen von 0 bis 6, durch Kommata getrennt.");
            (a == "--bereich-min" ? e.bereichMin : e.bereichMax) = *z;
            (a == "--bereich-min" ? minGesetzt : maxGesetzt) = true;
        } else if (a == "--abstand") {
            const auto w = wert();
            const auto z = w ? fuenfZahlen(*w, 0, 99) : std::nullopt;
            if (!z)
                return fehler(err,
                              "Die Maximal-Abstände sind fünf Zahlen von 0 bis 99, durch Kommata getrennt.");
            e.abstand = true;
            for (std::size_t k = 0; k < 5; ++k) e.maxAbstand[k] = std::to_string((*z)[k]);
        } else if (a == "--nachbarn") {
            const auto w = wert();
            if (!w) return fehler(err, kAufruf);
            for (const std::string& name : teilen(*w, ',')) {
                const std::string n = name == "1x2+1x3" ? "1x2 1x3" : name == "1x2+1x4" ? "1x2 1x4" : name;
                const auto* f = std::find_if(std::begin(kNachbarn), std::end(kNachbarn),
                                             [&](const char* k) { return n == k; });
                if (f == std::end(kNachbarn))
                    return fehler(
                        err,
                        "Unbekannte Nachbar-Konstellation \"" + name +
                            "\". Möglich: alle, 1x2, 2x2, 3x2, 1x3, 2x3, 1x2+1x3, 1x4, 1x2+1x4, 1x5, 1x6.");
                const auto box = static_cast<std::size_t>(f - std::begin(kNachbarn));
                if (box == 0)
                    e.nachbar.fill(true); // "alle" sets every box
                else
                    e.nachbar[box] = true;
            }
            e.nachbarn = true;
        } else if (a == "--kongruenz") {
            const auto w = wert();
            const auto z = w ? ganzzahl(*w) : std::nullopt;
            if (!z || *z < 2 || *z > 5)
                return fehler(err, "Die Anzahl max. Übereinstimmungen muss 2, 3, 4 oder 5 sein.");
            e.kongruenz = true;
            e.kongruenzIndex = *z - 2;
        } else if (a == "--ziel") {
            const auto w = wert();
            const auto z = w ? ganzzahl(*w) : std::nullopt;
            if (!z || *z < 0) return fehler(err, "Die Ziel-Größe muss eine ganze Zahl ab 0 sein.");
            e.ziel = true;
            e.zielGroesse = *w;
        } else if (a == "-o") {
            const auto w = wert();
            if (!w) return fehler(err, kAufruf);
            ausgabe = *w;
        } else if (!a.empty() && a[0] == '-') {
            return fehler(err, "Unbekannte Option \"" + a + "\".\n" + kAufruf);
        } else if (eingabe.empty()) {
            eingabe = a;
        } else {
            return fehler(err, kAufruf);
        }
    }
    if (eingabe.empty()) return fehler(err, kAufruf);
    if (minGesetzt != maxGesetzt) return fehler(err, "--bereich-min und --bereich-max gehören zusammen.");
    e.bereiche = minGesetzt;
    const std::string art = ausgabe.empty() ? "" : endung(ausgabe);
    if (!ausgabe.empty() && art != ".n45" && art != ".txt" && art != ".csv" && art != ".xlsx")
        return fehler(err, "Die Ausgabe muss eine .n45-, .txt-, .csv- oder .xlsx-Datei sein.");

    Reihentabelle g1;
    const std::string ein = endung(eingabe);
    Meldung m;
    if (ein == ".n45")
        m = spielscheinLesen(g1, eingabe).meldung();
    else if (ein == ".s45")
        m = systemscheinInTabelleLesen(g1, eingabe).meldung();
    else if (ein == ".txt")
        m = textdateiLesen(g1, eingabe).meldung();
    else if (ein == ".csv")
        m = csvdateiLesen(g1, eingabe).meldung();
    else if (ein == ".xlsx" || ein == ".xls" || ein == ".xlsm")
        m = excelImport(g1, eingabe);
    else
        return fehler(err, "Die Eingabe muss eine .n45-, .s45-, .txt-, .csv-, .xlsx- oder .xls-Datei sein.");
    if (m) return fehler(err, m.text);

    std::optional<MtZufall> zufall;
    if (e.wuerfeln) zufall.emplace(saat ? MtZufall(*saat) : MtZufall::ausUhrzeit());
    std::vector<FilterReihe> reihen;
    if ((m = bearbeiten(g1, reihen, zufall ? &*zufall : nullptr))) return fehler(err, m.text);
    const auto anzahl = static_cast<std::int64_t>(reihen.size());

    Reihentabelle g2;
    const auto gelaufen = filterLauf(reihen, e, bereiche.mengen(), g2);
    if (!gelaufen) return fehler(err, gelaufen.meldung().text);
    const Filterlauf& lauf = *gelaufen;
    if (lauf.ausgabe.hinweis) err << lauf.ausgabe.hinweis.text << '\n';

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
        Json j(out);
        j.objekt().feld("eingabe", anzahl);
        j.feld_("zaehler").objekt();
        j.feld("LKK", z.kombi).feld("LKM", z.max).feld("LKZ", z.bereiche).feld("LKA", z.abstand);
        j.feld("LKN", z.nachbarn).feld("LKU", z.kongruenz).objektEnde();
        j.feld("ueberlebende", lauf.ausgabe.ueberlebende);
        j.feld_("reihen").liste();
        if (!g2.leer())
            for (int r = 1; r < g2.zeilenAnzahl(); ++r) {
                std::vector<int> v;
                for (int s = 1; s <= 6; ++s) v.push_back(g2.zahl(s, r).value_or(0));
                j.zahlenliste(v);
            }
        j.listeEnde().objektEnde();
        return 0;
    }
    out << "Eingabe: " << anzahl << " Reihen\n"
        << "Gestrichen: Kombinationen " << z.kombi << ", Maximum " << z.max << ", Bereiche " << z.bereiche
        << ", Abstand " << z.abstand << ", Nachbarn " << z.nachbarn << ", Kongruenz " << z.kongruenz << '\n'
        << "Übrig: " << lauf.ausgabe.ueberlebende << " Reihen\n";
    if (ausgabe.empty() && !g2.leer()) out << reihenInZwischenablage(g2);
    return 0;
}

} // namespace remis::cli

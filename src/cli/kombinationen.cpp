// remisfuchs-cli kombinationen: the pool-combination window without a window. A pool (a list, all
// 45 numbers or the pool file), optionally changed by pasted text as "Zahlen aus
// Zwischenablage" does, and every 2er or 3er combination of it, printed or written as a
// combination file for the filter's exclusion list.
#include "befehle.h"
#include "befehlszeile.h"
#include "common/text.h"
#include "json.h"

#include "pools/poolkombis.h"
#include "pools/reihentabelle.h"

#include <filesystem>
#include <optional>

namespace remis::cli {

namespace {

// Usage text, given to Befehlszeile for display.
constexpr const char* kAufruf =
    "Aufruf: remisfuchs-cli kombinationen [--pool LISTE|alle] [--pool-datei DATEI] [--einfuegen TEXT]\n"
    "        [--groesse 2|3] [-o AUSGABE.(kbi|txt)] [--json]\n";

// Writes the text and a newline to err and returns kFehlerEingabe.
int fehler(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

// "3,7,20-25": numbers and ranges 1..45, or "alle".
std::optional<Zahlenmenge> poolListe(const std::string& text) {
    Zahlenmenge m;
    // "alle" inserts every number from 1 to kSpiele.
    if (text == "alle") {
        for (int z = 1; z <= kSpiele; ++z) m.einfuegen(z);
        return m;
    }
    for (const std::string& teil : teilen(text, ',')) {
        // A single number gives one part, so front and back are the same number. More than one '-'
        // fails, and a reversed range such as "25-20" fails at the von > bis test.
        const auto vb = teilen(teil, '-');
        if (vb.size() > 2) return std::nullopt;
        const auto von = ganzzahl(vb.front());
        const auto bis = ganzzahl(vb.back());
        if (!von || !bis || !istSpielnummer(*von) || !istSpielnummer(*bis) || *von > *bis)
            return std::nullopt;
        for (int z = *von; z <= *bis; ++z) m.einfuegen(z);
    }
    return m;
}

std::string endungKlein(const std::string& pfad) {
    // Compares the extension lower-cased and including the dot, so "A.KBI" counts as ".kbi".
    return asciiKlein(std::filesystem::path(pfad).extension().string());
}

} // namespace

// The pool is built in a fixed order: --pool or --pool-datei (never both), and then --einfuegen
// applied to the result. --einfuegen alone works on an empty pool. The combinations are then
// developed, written when -o is given, and printed as text or JSON.
int befehlKombinationen(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Alle 2er- oder 3er-Kombinationen eines Pools an Remis-Ausschluss-Kandidaten, "
                       "wie das Fenster \"Alle Kombis aus Pool\" sie entwickelt.",
                       kAufruf);
    zeile.aufrufNachFehler();
    std::string liste, datei, text, ausgabe;
    int groesse = 2;
    bool json = false;
    CLI::App& app = zeile.app();
    const CLI::Option* mitListe =
        app.add_option("--pool", liste, "die Pool-Zahlen, z. B. 3,7,20-25, oder \"alle\"")
            ->type_name("LISTE");
    const CLI::Option* mitDatei =
        app.add_option("--pool-datei", datei, "Pool-Datei wie \"Zahlen.kpool\" (eine Zahl je Zeile)")
            ->type_name("DATEI");
    const CLI::Option* mitText =
        app.add_option("--einfuegen", text,
                       "Text wie aus der Zwischenablage: ersetzt den Pool, bei vollem Pool "
                       "nimmt er die Zahlen heraus")
            ->type_name("TEXT");
    app.add_option("--groesse", groesse, "2er- oder 3er-Kombinationen (Vorgabe 2)")->type_name("2|3");
    app.add_option("-o", ausgabe, "die Kombinationen in eine Datei schreiben: .kbi oder .txt")
        ->type_name("AUSGABE");
    app.add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;

    // --groesse is only checked after parsing; any value other than 2 or 3 stops the command
    // before anything is read.
    if (groesse != 2 && groesse != 3) return fehler(err, "--groesse ist 2 oder 3.");
    if (mitListe->count() > 0 && mitDatei->count() > 0)
        return fehler(err, "--pool und --pool-datei schließen einander aus.");
    // The output extension is checked before any pool is read or any file is written.
    if (!ausgabe.empty() && endungKlein(ausgabe) != ".kbi" && endungKlein(ausgabe) != ".txt")
        return fehler(err, "Die Ausgabe muss eine .kbi- oder .txt-Datei sein.");

    Zahlenmenge pool;
    if (mitListe->count() > 0) {
        const auto m = poolListe(liste);
        if (!m)
            return fehler(err, "Der Pool ist als Liste von Zahlen und Bereichen aus 1 bis 45 anzugeben "
                               "(z. B. 3,7,20-25) oder als \"alle\".");
        pool = *m;
    }
    if (mitDatei->count() > 0) {
        const auto m = poolDateiLesen(datei);
        if (!m) return fehler(err, m.meldung().text);
        pool = *m;
    }
    if (mitText->count() > 0) {
        // The pasted text is applied to the pool built so far; per the help text, it replaces the
        // pool, or removes its numbers when the pool is full.
        const auto m = poolAusText(text, pool);
        if (!m) return fehler(err, m.meldung().text);
        pool = *m;
    }

    // The combinations are developed even when only the file is wanted, because the JSON output
    // lists them as well.
    const std::vector<std::string> kombis = kombinationenEntwickeln(pool, groesse);
    if (!ausgabe.empty())
        if (const Meldung m = kombinationenSchreiben(ausgabe, kombis)) return fehler(err, m.text);

    // The expected count comes from the pool size and the group size, not from the length of
    // kombis.
    const std::string erwartet = erwarteteKombinationen(pool.groesse(), groesse);
    if (json) {
        ausgeben(out, Json{{"pool", pool.zahlen()}, {"erwartet", erwartet}, {"kombinationen", kombis}});
        return 0;
    }
    out << "Pool (" << pool.groesse() << "):";
    for (int z : pool) out << ' ' << z;
    out << "\nKombinationen: " << erwartet << '\n';
    // With -o, the text output shows only the pool and the count, not every combination.
    if (ausgabe.empty())
        for (const std::string& k : kombis) out << k << '\n';
    return 0;
}

} // namespace remis::cli

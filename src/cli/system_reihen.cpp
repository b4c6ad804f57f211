/*
 * Applies a catalogue system to choice and bank numbers. It checks the position, --wahl and the
 * optional --bank, refuses a number given in both lists, and then runs SystemAnwenden with a fresh
 * KopfReihen. The resulting rows and per-number distribution are printed as text or JSON. Every
 * failed check writes a message on err and returns kFehlerEingabe.
 */
#include "befehle.h"
#include "befehlszeile.h"
#include "json.h"
#include "system_argumente.h"

#include "systems/kopfreihen.h"
#include "systems/systemanwendung.h"

namespace remis::cli {

int befehlSystemReihen(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Wendet ein Katalogsystem auf Wahl- und Bankzahlen an, wie \"Tippreihen bilden\" in "
                       "der Systemauswahl.",
                       "Aufruf: remisfuchs-cli system reihen POS --wahl a,b,... [--bank x,y,...] [--json]");
    zeile.fehlertext(zeile.aufruf());
    std::string posText, wahlText, bankText;
    bool json = false;
    CLI::App& app = zeile.app();
    const CLI::Option* posOption = app.add_option("POS", posText, "Katalogposition 0..504");
    const CLI::Option* wahlOption =
        app.add_option("--wahl", wahlText, "die Wahlzahlen (1..45), durch Kommas getrennt")
            ->type_name("a,b,...");
    const CLI::Option* bankOption =
        app.add_option("--bank", bankText, "die Bankzahlen (1..45), durch Kommas getrennt")
            ->type_name("x,y,...");
    app.add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    // POS is not marked required, so a missing position is reported here with the usage line. The
    // checks run in a fixed order: POS present, then POS in range, then --wahl present. A bad
    // position is therefore reported before a missing --wahl.
    if (posOption->count() == 0) return zeile.aufrufFehler(err);
    const Systemkatalog katalog;
    const auto pos = systemPosition(posText, katalog, err);
    if (!pos) return kFehlerEingabe;
    if (wahlOption->count() == 0) return zeile.aufrufFehler(err);
    Zahlenpool pool;
    const auto wahl = zahlenListe(wahlText, "Wahlzahlen", err);
    if (!wahl) return kFehlerEingabe;
    pool.WahlMenge = *wahl;
    if (bankOption->count() > 0) {
        const auto bank = zahlenListe(bankText, "Bankzahlen", err);
        if (!bank) return kFehlerEingabe;
        pool.BankMenge = *bank;
    }
    // Only the smallest shared number that the set yields first is reported; for example --wahl
    // 3,8,12 --bank 8 names 8.
    const Zahlenmenge doppelt = pool.WahlMenge.schnitt(pool.BankMenge);
    if (!doppelt.leer()) {
        err << "Die Zahl " << *doppelt.begin() << " ist zugleich Wahl- und Bankzahl.\n";
        return kFehlerEingabe;
    }

    KopfReihen kopfReihen;
    const auto angewendet = SystemAnwenden(katalog, *pos, pool, kopfReihen, true);
    // Core messages may contain carriage returns, so the text goes through meldungFuerTerminal
    // before it is printed.
    if (!angewendet) {
        err << meldungFuerTerminal(angewendet.meldung().text) << '\n';
        return kFehlerEingabe;
    }
    const SystemAnwendung& a = *angewendet;
    if (json) {
        Json reihen = Json::array();
        for (Zahlenmenge r : a.reihen) reihen.push_back(r.zahlen());
        ausgeben(out, Json{{"reihen", std::move(reihen)}, {"verteilung", a.verteilung}});
        return 0;
    }
    for (Zahlenmenge r : a.reihen) {
        const char* trenner = "";
        // Each row is printed as space-separated numbers in the set's iteration order.
        for (int z : r) {
            out << trenner << z;
            trenner = " ";
        }
        out << '\n';
    }
    out << a.tippreihenText << "\nVerteilung:";
    // Only numbers with a positive count appear, as "z:count"; numbers that occur in no row are
    // left out.
    for (int z = 1; z <= 45; ++z)
        if (a.verteilung[static_cast<std::size_t>(z)] > 0)
            out << ' ' << z << ':' << a.verteilung[static_cast<std::size_t>(z)];
    out << '\n';
    return 0;
}

} // namespace remis::cli

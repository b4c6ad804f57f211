#include "befehle.h"
#include "json.h"
#include "system_argumente.h"

#include "systems/kopfreihen.h"
#include "systems/systemanwendung.h"

namespace remis::cli {

namespace {

int aufruf(std::ostream& err) {
    err << "Aufruf: remisfuchs-cli system reihen POS --wahl a,b,... [--bank x,y,...] [--json]\n";
    return kFehlerEingabe;
}

} // namespace

int befehlSystemReihen(const Argumente& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return aufruf(err);
    const Systemkatalog katalog;
    const auto pos = systemPosition(args[0], katalog, err);
    if (!pos) return kFehlerEingabe;

    std::optional<std::string> wahlText, bankText;
    bool json = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--json")
            json = true;
        else if (args[i] == "--wahl" && i + 1 < args.size() && !wahlText)
            wahlText = args[++i];
        else if (args[i] == "--bank" && i + 1 < args.size() && !bankText)
            bankText = args[++i];
        else
            return aufruf(err);
    }
    if (!wahlText) return aufruf(err);
    Zahlenpool pool;
    const auto wahl = zahlenListe(*wahlText, "Wahlzahlen", err);
    if (!wahl) return kFehlerEingabe;
    pool.WahlMenge = *wahl;
    if (bankText) {
        const auto bank = zahlenListe(*bankText, "Bankzahlen", err);
        if (!bank) return kFehlerEingabe;
        pool.BankMenge = *bank;
    }
    const Zahlenmenge doppelt = pool.WahlMenge.schnitt(pool.BankMenge);
    if (!doppelt.leer()) {
        err << "Die Zahl " << *doppelt.begin() << " ist zugleich Wahl- und Bankzahl.\n";
        return kFehlerEingabe;
    }

    KopfReihen kopfReihen;
    const auto angewendet = SystemAnwenden(katalog, *pos, pool, kopfReihen, true);
    if (!angewendet) {
        err << meldungFuerTerminal(angewendet.meldung().text) << '\n';
        return kFehlerEingabe;
    }
    const SystemAnwendung& a = *angewendet;
    if (json) {
        Json j(out);
        j.objekt().feld_("reihen").liste();
        for (Zahlenmenge r : a.reihen) j.zahlenliste(r.zahlen());
        j.listeEnde().feld_("verteilung").liste();
        for (std::int32_t n : a.verteilung) j.wert(n);
        j.listeEnde().objektEnde();
        return 0;
    }
    for (Zahlenmenge r : a.reihen) {
        const char* trenner = "";
        for (int z : r) {
            out << trenner << z;
            trenner = " ";
        }
        out << '\n';
    }
    out << a.tippreihenText << "\nVerteilung:";
    for (int z = 1; z <= 45; ++z)
        if (a.verteilung[static_cast<std::size_t>(z)] > 0)
            out << ' ' << z << ':' << a.verteilung[static_cast<std::size_t>(z)];
    out << '\n';
    return 0;
}

} // namespace remis::cli

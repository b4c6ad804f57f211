#include "befehle.h"
#include "json.h"
#include "system_argumente.h"

#include "common/text.h"
#include "systems/systemtest.h"

#include <iomanip>

namespace remis::cli {

namespace {

int aufruf(std::ostream& err) {
    err << "Aufruf: remisfuchs-cli system test POS [--von auswahl|zauber] [--literal] [--json]\n";
    return kFehlerEingabe;
}

// The result grid of the test window as text: counts and percentages per k.
void alsTabelle(const SystemtestErgebnis& e, std::ostream& out) {
    out << "k0: " << e.k0 << "\nRechenoperationen: " << tausenderU(e.operationen) << "\n\n";
    constexpr int kBreite = 12;
    out << std::setw(10) << "" << std::setw(kBreite + 2) << "Kombinationen";
    int rg = 0;
    for (const auto& z : e.zeilen) rg = std::max(rg, z.k);
    for (int m = 1; m <= rg; ++m) out << std::setw(kBreite) << (std::to_string(m) + " Richtige");
    out << '\n';
    for (const auto& z : e.zeilen) {
        out << std::setw(10) << std::left << (std::to_string(z.k) + " Treffer") << std::right
            << std::setw(kBreite + 2) << tausenderU(z.kombinationen);
        for (int m = 1; m <= z.k; ++m)
            out << std::setw(kBreite) << systemtestAnzahlText(z.treffer[static_cast<std::size_t>(m)]);
        out << '\n'
            << std::setw(10) << std::left << "      in %" << std::right << std::setw(kBreite + 2) << "";
        for (int m = 1; m <= z.k; ++m)
            out << std::setw(kBreite)
                << systemtestProzentText(z.treffer[static_cast<std::size_t>(m)], z.kombinationen);
        out << '\n';
    }
}

} // namespace

int befehlSystemTest(const Argumente& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return aufruf(err);
    const Systemkatalog katalog;
    const auto pos = systemPosition(args[0], katalog, err);
    if (!pos) return kFehlerEingabe;

    TestAufruf von = TestAufruf::Auswahl;
    bool literal = false, json = false, vonGesetzt = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--literal") {
            literal = true;
        } else if (args[i] == "--von" && i + 1 < args.size() && !vonGesetzt) {
            const std::string& wert = args[++i];
            if (wert != "auswahl" && wert != "zauber") return aufruf(err);
            von = wert == "auswahl" ? TestAufruf::Auswahl : TestAufruf::Zauber;
            vonGesetzt = true;
        } else {
            return aufruf(err);
        }
    }

    const auto getestet = literal ? systemtestLiteral(katalog, *pos, von) : systemtest(katalog, *pos, von);
    if (!getestet) {
        err << meldungFuerTerminal(getestet.meldung().text) << '\n';
        return kFehlerEingabe;
    }
    const SystemtestErgebnis& e = *getestet;
    if (!json) {
        alsTabelle(e, out);
        return 0;
    }
    Json j(out);
    j.objekt().feld("k0", e.k0).feld("operationen", e.operationen).feld_("zeilen").liste();
    for (const auto& z : e.zeilen) {
        // Combinations with no position in any row (index 0) have no column, as in the window.
        j.objekt().feld("k", z.k).feld("kombinationen", z.kombinationen).feld_("treffer");
        j.zahlenliste(std::vector<std::uint64_t>(z.treffer.begin() + 1, z.treffer.end()));
        j.objektEnde();
    }
    j.listeEnde().objektEnde();
    return 0;
}

} // namespace remis::cli

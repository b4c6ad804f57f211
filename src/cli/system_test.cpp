/*
 * Runs the guarantee test of a catalogue system. For each k it prints how many k-combinations
 * there are and how many of them reach 1..k matches, either as a table with percentages or as
 * JSON. --von picks the lower bound used by the selection window ("auswahl") or by the wizard
 * ("zauber"). --literal switches to the simple loop instead of the fast count.
 */
#include "befehle.h"
#include "befehlszeile.h"
#include "json.h"
#include "system_argumente.h"

#include "common/text.h"
#include "systems/systemtest.h"

#include <iomanip>

namespace remis::cli {

namespace {

// The result grid of the test window as text: counts and percentages per k.
void alsTabelle(const SystemtestErgebnis& e, std::ostream& out) {
    // The header gives k0 and the operation count, with thousands separators.
    out << "k0: " << e.k0 << "\nRechenoperationen: " << tausenderU(e.operationen) << "\n\n";
    constexpr int kBreite = 12;
    out << std::setw(10) << "" << std::setw(kBreite + 2) << "Kombinationen";
    int rg = 0;
    // The largest k sets how many "m Richtige" columns the header gets. Rows with a smaller k
    // leave the right-hand columns empty.
    for (const auto& z : e.zeilen) rg = std::max(rg, z.k);
    for (int m = 1; m <= rg; ++m) out << std::setw(kBreite) << (std::to_string(m) + " Richtige");
    out << '\n';
    for (const auto& z : e.zeilen) {
        out << std::setw(10) << std::left << (std::to_string(z.k) + " Treffer") << std::right
            << std::setw(kBreite + 2) << tausenderU(z.kombinationen);
        for (int m = 1; m <= z.k; ++m)
            out << std::setw(kBreite) << systemtestAnzahlText(z.treffer[static_cast<std::size_t>(m)]);
        // Each k gets a second line with percentages. It is labelled "in %" and leaves the
        // combinations column blank.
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
    Befehlszeile zeile("Der Garantietest eines Katalogsystems: für jedes k die Trefferverteilung aller "
                       "k-Kombinationen.",
                       "Aufruf: remisfuchs-cli system test POS [--von auswahl|zauber] [--literal] [--json]");
    zeile.fehlertext(zeile.aufruf());
    std::string posText, vonText = "auswahl";
    bool literal = false, json = false;
    CLI::App& app = zeile.app();
    const CLI::Option* posOption = app.add_option("POS", posText, "Katalogposition 0..504");
    app.add_option("--von", vonText,
                   "Untergrenze wie in der Systemauswahl (auswahl, Vorgabe) oder im Systemzauberer (zauber)")
        ->type_name("auswahl|zauber");
    app.add_flag("--literal", literal, "die einfache Schleife statt der schnellen Zählung (gleiche Zahlen)");
    app.add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    if (posOption->count() == 0) return zeile.aufrufFehler(err);
    const Systemkatalog katalog;
    const auto pos = systemPosition(posText, katalog, err);
    if (!pos) return kFehlerEingabe;
    // Only the two spellings are accepted; anything else is a usage error. This check comes after
    // the position has been validated.
    if (vonText != "auswahl" && vonText != "zauber") return zeile.aufrufFehler(err);
    const TestAufruf von = vonText == "auswahl" ? TestAufruf::Auswahl : TestAufruf::Zauber;

    // Both test paths give the same result type. A failure is printed with its carriage returns
    // turned into line breaks.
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
    Json zeilen = Json::array();
    for (const auto& z : e.zeilen) {
        // Combinations with no position in any row (index 0) have no column, as in the window.
        zeilen.push_back({{"k", z.k},
                          {"kombinationen", z.kombinationen},
                          {"treffer", std::vector<std::uint64_t>(z.treffer.begin() + 1, z.treffer.end())}});
    }
    ausgeben(out, Json{{"k0", e.k0}, {"operationen", e.operationen}, {"zeilen", std::move(zeilen)}});
    return 0;
}

} // namespace remis::cli

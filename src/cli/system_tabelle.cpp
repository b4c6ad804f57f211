// system tabelle: the stored row table of a built-in system.
// system pruefen: the exhaustive check of all 421 built-in tables.
#include "befehle.h"
#include "befehlszeile.h"
#include "json.h"

#include "systems/katalog.h"
#include "systems/systemreihen.h"

#include <charconv>

namespace remis::cli {

namespace {

// Accepts at most four characters, which must all be consumed, and only positions
// 0..kEingebauteSysteme-1. This is narrower than the catalogue range, because only the built-in
// systems have a stored table.
bool position(const std::string& s, int& pos) {
    if (s.empty() || s.size() > 4) return false;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), pos);
    return fehler == std::errc{} && ende == s.data() + s.size() && pos >= 0 && pos < kEingebauteSysteme;
}

} // namespace

// Systemreihen(pos) yields a flat sequence of entries, which is cut into rows of s.RG entries
// each. Text output prints one row per line; JSON output wraps the rows with the system's
// parameters.
int befehlSystemTabelle(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Die gespeicherte Reihentabelle eines eingebauten Systems, in gespeicherter Reihenfolge.",
        "Aufruf: remisfuchs-cli system tabelle POS [--json]");
    zeile.fehlertext(zeile.aufruf());
    std::string posText;
    bool json = false;
    const CLI::Option* posOption = zeile.app().add_option(
        "POS", posText, "Katalogposition 0.." + std::to_string(kEingebauteSysteme - 1));
    zeile.app().add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    if (posOption->count() == 0) return zeile.aufrufFehler(err);
    int pos = 0;
    if (!position(posText, pos)) {
        err << "Die Systemnummer muss eine Zahl von 0 bis " << kEingebauteSysteme - 1
            << " sein (nur die eingebauten Systeme haben eine Reihentabelle).\n";
        return kFehlerEingabe;
    }
    const TSysteme& s = eingebauteSystemParameter()[static_cast<std::size_t>(pos)];
    const auto reihen = Systemreihen(pos);
    const std::size_t rg = s.RG;
    if (!json) {
        // Steps through the table in blocks of RG entries; for example, RG 6 and 60 entries give
        // 10 lines. A leftover block shorter than RG is not printed.
        for (std::size_t i = 0; i + rg <= reihen.size(); i += rg) {
            for (std::size_t p = 0; p < rg; ++p) out << (p ? " " : "") << int{reihen[i + p]};
            out << '\n';
        }
        return 0;
    }
    Json liste = Json::array();
    for (std::size_t i = 0; i + rg <= reihen.size(); i += rg) {
        Json reihe = Json::array();
        for (std::size_t p = 0; p < rg; ++p) reihe.push_back(int{reihen[i + p]});
        liste.push_back(std::move(reihe));
    }
    // Besides the rows, the JSON carries the system's RG, WZ, GA and TR values, so a reader can
    // check the row width.
    ausgeben(out, Json{{"pos", pos},
                       {"RG", int{s.RG}},
                       {"WZ", int{s.WZ}},
                       {"GA", int{s.GA}},
                       {"TR", int{s.TR}},
                       {"reihen", std::move(liste)}});
    return 0;
}

// Runs systemtabellePruefen on every built-in table and prints each finding. It then lists the
// row-count deviations reported by systemreihenAbweichungen. Only failed table checks make the
// status kPruefungFehler; row-count deviations on their own still end with 0.
int befehlSystemPruefen(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Prüft alle eingebauten Reihentabellen vollständig (Form, Reihen, Garantie). "
                       "Exit-Status 1, wenn eine Tabelle fehlerhaft ist.",
                       "Aufruf: remisfuchs-cli system pruefen");
    zeile.fehlertext(zeile.aufruf());
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    const auto& parameter = eingebauteSystemParameter();
    int fehler = 0;
    for (int pos = 0; pos < kEingebauteSysteme; ++pos) {
        const TSysteme& s = parameter[static_cast<std::size_t>(pos)];
        // A non-empty Meldung means the table failed the check; its text says why.
        if (const Meldung befund = systemtabellePruefen(s, Systemreihen(pos))) {
            out << "Position " << pos << ": FEHLER: " << befund.text << '\n';
            ++fehler;
        }
    }
    const auto abweichungen = systemreihenAbweichungen();
    for (const auto& a : abweichungen) {
        const TSysteme& s = parameter[static_cast<std::size_t>(a.position)];
        // Each deviation is printed with the system's RG, WZ and GA, followed by the delivered and
        // the stated row counts.
        out << "Position " << a.position << " (RG " << int{s.RG} << ", WZ " << int{s.WZ} << ", GA "
            << int{s.GA} << "): " << a.geliefert << " statt " << a.angegeben << " Reihen\n";
    }
    // For example, two failures and three deviations print "2 fehlerhaft", then kEingebauteSysteme
    // minus 3 tables with the stated count and 3 with a deviating one.
    out << kEingebauteSysteme << " Tabellen geprüft: "
        << (fehler == 0 ? std::string("alle Garantien erfüllt") : std::to_string(fehler) + " fehlerhaft")
        << "; " << kEingebauteSysteme - static_cast<int>(abweichungen.size())
        << " mit der angegebenen Reihenzahl, " << abweichungen.size() << " mit abweichender Reihenzahl.\n";
    return fehler == 0 ? 0 : kPruefungFehler;
}

} // namespace remis::cli

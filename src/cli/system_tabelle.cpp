// system tabelle: the stored row table of a built-in system.
// system pruefen: the exhaustive check of all 421 built-in tables.
#include "befehle.h"
#include "json.h"

#include "systems/katalog.h"
#include "systems/systemreihen.h"

#include <charconv>

namespace remis::cli {

namespace {

bool position(const std::string& s, int& pos) {
    if (s.empty() || s.size() > 4) return false;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), pos);
    return fehler == std::errc{} && ende == s.data() + s.size() && pos >= 0 && pos < kEingebauteSysteme;
}

} // namespace

int befehlSystemTabelle(const Argumente& args, std::ostream& out, std::ostream& err) {
    int pos = 0;
    const bool json = args.size() == 2 && args[1] == "--json";
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !json)) {
        err << "Aufruf: remisfuchs-cli system tabelle POS [--json]\n";
        return kFehlerEingabe;
    }
    if (!position(args[0], pos)) {
        err << "Die Systemnummer muss eine Zahl von 0 bis " << kEingebauteSysteme - 1
            << " sein (nur die eingebauten Systeme haben eine Reihentabelle).\n";
        return kFehlerEingabe;
    }
    const TSysteme& s = eingebauteSystemParameter()[static_cast<std::size_t>(pos)];
    const auto reihen = Systemreihen(pos);
    const std::size_t rg = s.RG;
    if (!json) {
        for (std::size_t i = 0; i + rg <= reihen.size(); i += rg) {
            for (std::size_t p = 0; p < rg; ++p) out << (p ? " " : "") << int{reihen[i + p]};
            out << '\n';
        }
        return 0;
    }
    Json j(out);
    j.objekt()
        .feld("pos", pos)
        .feld("RG", int{s.RG})
        .feld("WZ", int{s.WZ})
        .feld("GA", int{s.GA})
        .feld("TR", int{s.TR});
    j.feld_("reihen").liste();
    for (std::size_t i = 0; i + rg <= reihen.size(); i += rg) {
        j.liste();
        for (std::size_t p = 0; p < rg; ++p) j.wert(int{reihen[i + p]});
        j.listeEnde();
    }
    j.listeEnde().objektEnde();
    return 0;
}

int befehlSystemPruefen(const Argumente& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "Aufruf: remisfuchs-cli system pruefen\n";
        return kFehlerEingabe;
    }
    const auto& parameter = eingebauteSystemParameter();
    int fehler = 0;
    for (int pos = 0; pos < kEingebauteSysteme; ++pos) {
        const TSysteme& s = parameter[static_cast<std::size_t>(pos)];
        if (const Meldung befund = systemtabellePruefen(s, Systemreihen(pos))) {
            out << "Position " << pos << ": FEHLER: " << befund.text << '\n';
            ++fehler;
        }
    }
    const auto abweichungen = systemreihenAbweichungen();
    for (const auto& a : abweichungen) {
        const TSysteme& s = parameter[static_cast<std::size_t>(a.position)];
        out << "Position " << a.position << " (RG " << int{s.RG} << ", WZ " << int{s.WZ} << ", GA "
            << int{s.GA} << "): " << a.geliefert << " statt " << a.angegeben << " Reihen\n";
    }
    out << kEingebauteSysteme << " Tabellen geprüft: "
        << (fehler == 0 ? std::string("alle Garantien erfüllt") : std::to_string(fehler) + " fehlerhaft")
        << "; " << kEingebauteSysteme - static_cast<int>(abweichungen.size())
        << " mit der angegebenen Reihenzahl, " << abweichungen.size() << " mit abweichender Reihenzahl.\n";
    return fehler == 0 ? 0 : 1;
}

} // namespace remis::cli

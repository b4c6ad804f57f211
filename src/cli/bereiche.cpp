// remisfuchs-cli bereiche: checks a definition of the five number ranges as the range window does.
#include "befehle.h"
#include "befehlszeile.h"
#include "common/text.h"

#include "pools/zahlenbereiche.h"

#include <algorithm>
#include <optional>

namespace remis::cli {

namespace {

int fehler(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

} // namespace

// "1-20,15-30,31-45": up to five ranges, each bound at most two digits (a bound may be empty).
std::optional<Zahlenbereiche> bereicheAusText(const std::string& s) {
    const auto teile = teilen(s, ',');
    if (teile.size() > 5) return std::nullopt;
    Zahlenbereiche b;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const auto vb = teilen(teile[i], '-');
        if (vb.size() != 2) return std::nullopt;
        for (const auto& g : vb)
            if (g.size() > 2 || !std::all_of(g.begin(), g.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return std::nullopt;
        b.von(static_cast<int>(i) + 1) = vb[0];
        b.bis(static_cast<int>(i) + 1) = vb[1];
    }
    return b;
}

int befehlBereiche(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Prüft bis zu fünf Zahlenbereiche wie \"Bereiche speichern\" im Bereichsfenster.",
                       "Aufruf: remisfuchs-cli bereiche --pruefen VON-BIS,VON-BIS,...");
    zeile.fehlertext(zeile.aufruf());
    std::string text;
    const CLI::Option* pruefen = zeile.app()
                                     .add_option("--pruefen", text, "die Bereiche, z. B. 1-20,15-30,31-45")
                                     ->type_name("VON-BIS,...");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    if (pruefen->count() == 0) return zeile.aufrufFehler(err);
    const auto b = bereicheAusText(text);
    if (!b)
        return fehler(err,
                      "Die Bereiche sind als VON-BIS,... mit höchstens zweistelligen Grenzen anzugeben.");
    if (const Meldung m = b->pruefen()) return fehler(err, m.text);
    const auto beschriftung = b->beschriftungen();
    const Bereichsmengen mengen = b->mengen();
    for (int i = 0; i < 5; ++i)
        out << i + 1 << ". " << (beschriftung[i].empty() ? "(leer)" : beschriftung[i]) << " ("
            << mengen[i].groesse() << " Zahlen)\n";
    out << "Die Bereiche sind in Ordnung.\n";
    return 0;
}

} // namespace remis::cli

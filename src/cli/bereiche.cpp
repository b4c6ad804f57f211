// remisfuchs-cli bereiche: checks a definition of the five number ranges as the range window does,
// or prints the pool statistics of a row file over the ranges as the filter window shows them.
#include "befehle.h"
#include "befehlszeile.h"
#include "common/text.h"
#include "json.h"

#include "pools/reihentabelle.h"
#include "pools/zahlenbereiche.h"
#include "pools/zielsuche.h"

#include <algorithm>
#include <optional>

namespace remis::cli {

namespace {

// Writes the message and a newline to err and returns kFehlerEingabe, so a caller can return the
// result directly.
int fehler(std::ostream& err, const std::string& text) {
    err << text << '\n';
    return kFehlerEingabe;
}

} // namespace

// The rows of an input file, its kind told by the extension (filter.cpp).
Meldung reihendateiLesen(Reihentabelle& g1, const std::string& eingabe);

// "1-20,15-30,31-45": up to five ranges, each bound at most two digits (a bound may be empty).
std::optional<Zahlenbereiche> bereicheAusText(const std::string& s) {
    // Checks only the written form and stores the bounds as text; their values are checked later
    // by pruefen. With fewer than five parts, the later ranges keep what a default-constructed
    // Zahlenbereiche holds.
    const auto teile = teilen(s, ',');
    if (teile.size() > 5) return std::nullopt;
    Zahlenbereiche b;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const auto vb = teilen(teile[i], '-');
        // Each part needs exactly one '-', so "20" and "1-20-30" are refused. A bound may have up
        // to two digits and may be empty, so "-20" passes.
        if (vb.size() != 2) return std::nullopt;
        for (const auto& g : vb)
            if (g.size() > 2 || !std::all_of(g.begin(), g.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return std::nullopt;
        // Ranges are numbered from 1: "1-20,15-30" sets range 1 to "1".."20" and range 2 to
        // "15".."30".
        b.von(static_cast<int>(i) + 1) = vb[0];
        b.bis(static_cast<int>(i) + 1) = vb[1];
    }
    return b;
}

int befehlBereiche(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile(
        "Prüft bis zu fünf Zahlenbereiche wie \"Bereiche speichern\" im Bereichsfenster, "
        "oder zeigt die Zahlenpool-Statistik einer Reihendatei über die Bereiche.",
        "Aufruf: remisfuchs-cli bereiche --pruefen VON-BIS,VON-BIS,...\n"
        "        remisfuchs-cli bereiche --statistik EINGABE [--bereiche VON-BIS,...] [--json]");
    // Every bad command line is answered with the usage line alone, not with a specific message.
    zeile.fehlertext(zeile.aufruf());
    std::string text, eingabe, bereicheText;
    bool json = false;
    CLI::App& app = zeile.app();
    const CLI::Option* pruefen =
        app.add_option("--pruefen", text, "die Bereiche, z. B. 1-20,15-30,31-45")->type_name("VON-BIS,...");
    const CLI::Option* statistik =
        app.add_option("--statistik", eingabe,
                       "Zahlenpool der Reihen: .n45, .s45, .txt, .csv, .xlsx oder .xls")
            ->type_name("EINGABE");
    const CLI::Option* mitBereichen =
        app.add_option("--bereiche", bereicheText, "die Bereiche der Statistik (Vorgabe 1-9,...,37-45)")
            ->type_name("VON-BIS,...");
    app.add_flag("--json", json, "als JSON ausgeben");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    // Exactly one mode is allowed. Both --pruefen and --statistik, or neither, gets the usage
    // line.
    if ((pruefen->count() == 0) == (statistik->count() == 0)) return zeile.aufrufFehler(err);

    if (statistik->count() > 0) {
        // The standard ranges apply unless --bereiche is given. A given text must pass both the
        // form check and pruefen before it replaces them.
        Zahlenbereiche b = Zahlenbereiche::standard();
        if (mitBereichen->count() > 0) {
            const auto gelesen = bereicheAusText(bereicheText);
            if (!gelesen)
                return fehler(err, "Die Bereiche sind als VON-BIS,... mit höchstens zweistelligen Grenzen "
                                   "anzugeben.");
            if (const Meldung m = gelesen->pruefen()) return fehler(err, m.text);
            b = *gelesen;
        }
        Reihentabelle t;
        if (const Meldung m = reihendateiLesen(t, eingabe)) return fehler(err, m.text);
        // An empty table is refused with a message instead of printing statistics for no rows.
        if (t.leer())
            return fehler(err, mitAbbruch("Die Tabelle ist leer. Eine statistische Auswertung macht "
                                          "keinen Sinn."));
        const auto s = bereichsstatistik(t, b);
        if (json) {
            ausgeben(out,
                     Json{{"kopf", s->kopf}, {"poolgroesse", s->poolgroesse}, {"verteilung", s->verteilung}});
            return 0;
        }
        out << "Zahlenpoolgröße: " << s->poolgroesse << '\n';
        // Always prints five lines, one per range, with "(leer)" for an empty header.
        for (int i = 0; i < 5; ++i)
            out << i + 1 << ". " << (s->kopf[i].empty() ? "(leer)" : s->kopf[i]) << ": " << s->verteilung[i]
                << '\n';
        return 0;
    }

    // --bereiche and --json belong only to --statistik, so check mode refuses them with the usage
    // line.
    if (mitBereichen->count() > 0 || json) return zeile.aufrufFehler(err);
    const auto b = bereicheAusText(text);
    if (!b)
        return fehler(err,
                      "Die Bereiche sind als VON-BIS,... mit höchstens zweistelligen Grenzen anzugeben.");
    if (const Meldung m = b->pruefen()) return fehler(err, m.text);
    // After a successful check, each range is listed with its label and the size of its number
    // set.
    const auto beschriftung = b->beschriftungen();
    const Bereichsmengen mengen = b->mengen();
    for (int i = 0; i < 5; ++i)
        out << i + 1 << ". " << (beschriftung[i].empty() ? "(leer)" : beschriftung[i]) << " ("
            << mengen[i].groesse() << " Zahlen)\n";
    out << "Die Bereiche sind in Ordnung.\n";
    return 0;
}

} // namespace remis::cli

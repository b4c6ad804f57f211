// remisfuchs-cli spieltag: reads a fixture list, applies score and closing options and
// prints the evaluated match day.
#include "befehle.h"
#include "json.h"
#include "spieltag_ausgabe.h"
#include "spieltag_optionen.h"

#include "common/datumzeit.h"

#include <iomanip>
#include <sstream>

namespace remis::cli {

namespace {

// Kick-off text of the tile: empty for a postponed match or without kick-off information.
std::string anstoss(double a) {
    return a > 0 && a != kAnpfiffUnbekannt ? anstossText(a) : std::string{};
}

} // namespace

// Builds one object per game with its display, score, closing and ranking state, then the
// match-day totals. The tag must already be loaded and evaluated.
Json spieltagJson(const Spieltag& tag) {
    const Spielplan& p = tag.plan();
    Json spiele = Json::array();
    // Games run from 1 to kSpiele, matching the 1-based plan arrays.
    for (int n = 1; n <= kSpiele; ++n)
        spiele.push_back({{"nr", n},
                          {"heim", p.Heim[n]},
                          {"gast", p.Gast[n]},
                          {"tendenz", p.Tendenz[n]},
                          {"anpfiff", p.Anpfiff[n]},
                          {"anstoss", anstoss(p.Anpfiff[n])},
                          {"tore", Json::array({int{p.Tore[n].heim}, int{p.Tore[n].gast}})},
                          {"zu", bool{p.Zu[n]}},
                          {"rangwert", int{tag.rangWertVon(n)}},
                          {"zustand", spielzustandText(tag.zustand(n))}});
    Json j;
    j["datum"] = p.Datum;
    j["spiele"] = std::move(spiele);
    j["rangliste"] = tag.Rangliste();
    j["gewinnzahlen"] = tag.Gewinnzahlen().zahlen();
    j["zusatzzahl"] = tag.Zusatzzahl();
    j["remis"] = tag.remiszaehler();
    j["offen"] = tag.offen();
    j["zu"] = tag.zuAnzahl();
    j["direkteingabe"] = tag.Direkteingabe();
    return j;
}

// One line per game, then the winning numbers, the bonus number, the draw counters and the open
// and closed counts.
void spieltagText(const Spieltag& tag, std::ostream& out) {
    const Spielplan& p = tag.plan();
    out << "Spieltag " << datumText(p.Datum) << '\n';
    for (int n = 1; n <= kSpiele; ++n) {
        std::ostringstream zeile;
        // setw(2) right-aligns the game numbers so that 1 to 9 line up with the two-digit ones.
        zeile << std::setw(2) << n << "  " << p.Heim[n] << " - " << p.Gast[n] << "  ";
        const std::string a = anstoss(p.Anpfiff[n]);
        // The kick-off and its two-space gap are left out when anstoss returns empty.
        zeile << (a.empty() ? "" : a + "  ") << int{p.Tore[n].heim} << ':' << int{p.Tore[n].gast}
              << (p.Zu[n] ? "  zu" : "  offen") << "  " << spielzustandText(tag.zustand(n));
        out << zeile.str() << '\n';
    }
    out << "Gewinnzahlen:";
    // Prints at most the first six entries of Rangliste, or fewer if it is shorter.
    for (std::size_t i = 0; i < tag.Rangliste().size() && i < 6; ++i) out << ' ' << tag.Rangliste()[i];
    out << "\nZusatzzahl: " << tag.Zusatzzahl() << '\n';
    // Labels for the six draw counters. Index 5 is shown as "X : X".
    static const char* const kRemis[6] = {"0 : 0", "1 : 1", "2 : 2", "3 : 3", "4 : 4", "X : X"};
    for (int i = 0; i < 6; ++i)
        out << (i ? "  " : "") << kRemis[i] << " = " << tag.remiszaehler()[static_cast<std::size_t>(i)];
    out << "\nOffen: " << tag.offen() << "  Zu: " << tag.zuAnzahl() << '\n';
    // Shown only when the numbers were entered directly, because then the scores do not decide
    // them.
    if (tag.Direkteingabe()) out << "Spielstände werden ignoriert (Gewinnzahlen direkt eingegeben).\n";
}

// Every failure, whether from parsing, the file count, loading or a refused option, returns before
// any output, so stdout stays empty on error.
int befehlSpieltag(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Liest einen Spielplan, wendet die Optionen in der angegebenen Reihenfolge an und "
                       "zeigt den ausgewerteten Spieltag.",
                       "Aufruf: remisfuchs-cli spieltag DATEI.sp45 [OPTIONEN]");
    SpieltagAufruf aufruf;
    SpieltagOptionenAnmelden(zeile, aufruf, "DATEI", "der Spielplan (*.sp45)");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    if (aufruf.dateien.size() != 1) return zeile.aufrufFehler(err);
    // uhr is declared before tag, so it is destroyed after it.
    Laufuhr uhr(aufruf.jetzt);
    Spieltag tag(uhr);
    if (std::string f = SpieltagVorbereiten(aufruf, tag); !f.empty()) {
        err << f << '\n';
        return kFehlerEingabe;
    }
    if (aufruf.json)
        ausgeben(out, spieltagJson(tag));
    else
        spieltagText(tag, out);
    return 0;
}

} // namespace remis::cli

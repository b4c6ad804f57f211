// remisfuchs-cli spieltag: reads a fixture list, applies score and closing options and
// prints the evaluated match day.
#include "befehle.h"
#include "json.h"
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

void alsJson(const Spieltag& tag, std::ostream& out) {
    const Spielplan& p = tag.plan();
    Json j(out);
    j.objekt().feld("datum", p.Datum);
    j.feld_("spiele").liste();
    for (int n = 1; n <= kSpiele; ++n) {
        j.objekt()
            .feld("nr", n)
            .feld("heim", p.Heim[n])
            .feld("gast", p.Gast[n])
            .feld("tendenz", p.Tendenz[n])
            .feld("anpfiff", p.Anpfiff[n])
            .feld("anstoss", anstoss(p.Anpfiff[n]));
        j.feld_("tore").liste().wert(int{p.Tore[n].heim}).wert(int{p.Tore[n].gast}).listeEnde();
        j.feld("zu", bool{p.Zu[n]})
            .feld("rangwert", int{tag.rangWertVon(n)})
            .feld("zustand", spielzustandText(tag.zustand(n)))
            .objektEnde();
    }
    j.listeEnde();
    j.feld_("rangliste").zahlenliste(tag.Rangliste());
    j.feld_("gewinnzahlen").zahlenliste(tag.Gewinnzahlen().zahlen());
    j.feld("zusatzzahl", tag.Zusatzzahl());
    j.feld_("remis").liste();
    for (int c : tag.remiszaehler()) j.wert(c);
    j.listeEnde();
    j.feld("offen", tag.offen()).feld("zu", tag.zuAnzahl()).feld("direkteingabe", tag.Direkteingabe());
    j.objektEnde();
}

void alsText(const Spieltag& tag, std::ostream& out) {
    const Spielplan& p = tag.plan();
    out << "Spieltag " << datumText(p.Datum) << '\n';
    for (int n = 1; n <= kSpiele; ++n) {
        std::ostringstream zeile;
        zeile << std::setw(2) << n << "  " << p.Heim[n] << " - " << p.Gast[n] << "  ";
        const std::string a = anstoss(p.Anpfiff[n]);
        zeile << (a.empty() ? "" : a + "  ") << int{p.Tore[n].heim} << ':' << int{p.Tore[n].gast}
              << (p.Zu[n] ? "  zu" : "  offen") << "  " << spielzustandText(tag.zustand(n));
        out << zeile.str() << '\n';
    }
    out << "Gewinnzahlen:";
    for (std::size_t i = 0; i < tag.Rangliste().size() && i < 6; ++i) out << ' ' << tag.Rangliste()[i];
    out << "\nZusatzzahl: " << tag.Zusatzzahl() << '\n';
    static const char* const kRemis[6] = {"0 : 0", "1 : 1", "2 : 2", "3 : 3", "4 : 4", "X : X"};
    for (int i = 0; i < 6; ++i)
        out << (i ? "  " : "") << kRemis[i] << " = " << tag.remiszaehler()[static_cast<std::size_t>(i)];
    out << "\nOffen: " << tag.offen() << "  Zu: " << tag.zuAnzahl() << '\n';
    if (tag.Direkteingabe()) out << "Spielstände werden ignoriert (Gewinnzahlen direkt eingegeben).\n";
}

} // namespace

int befehlSpieltag(const Argumente& args, std::ostream& out, std::ostream& err) {
    SpieltagAufruf aufruf;
    if (std::string f = SpieltagOptionenLesen(args, aufruf); !f.empty()) {
        err << f << '\n';
        return kFehlerEingabe;
    }
    if (aufruf.dateien.size() != 1) {
        err << "Aufruf: remisfuchs-cli spieltag DATEI.sp45 [OPTIONEN]\n";
        return kFehlerEingabe;
    }
    Laufuhr uhr(aufruf.jetzt);
    Spieltag tag(uhr);
    if (std::string f = SpieltagVorbereiten(aufruf, tag); !f.empty()) {
        err << f << '\n';
        return kFehlerEingabe;
    }
    if (aufruf.json)
        alsJson(tag, out);
    else
        alsText(tag, out);
    return 0;
}

} // namespace remis::cli

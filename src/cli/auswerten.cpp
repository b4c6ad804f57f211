// remisfuchs-cli auswerten: evaluates ticket files against a match day.
#include "befehle.h"
#include "json.h"
#include "spieltag_optionen.h"

#include "tickets/scheinregister.h"

#include <filesystem>

namespace remis::cli {

namespace {

void alsJson(const Spieltag& tag, const Scheinregister& reg, std::ostream& out) {
    Json j(out);
    j.objekt().feld("anzeige", tag.ergebnisanzeige() ? "Ergebnis" : "Chance");
    j.feld_("scheine").liste();
    for (const auto& s : reg.scheine()) {
        j.objekt()
            .feld("datei", s->pfad.filename().string())
            .feld("art", s->art == Scheinart::System ? "system" : "normal");
        j.feld_("raster").liste();
        for (const Raster* r : s->raster) {
            j.objekt();
            j.feld_("feld");
            if (r->feld() > 0)
                j.wert(r->feld());
            else
                j.null();
            j.feld_("system");
            if (r->feld() > 0)
                j.wert(r->system());
            else
                j.null();
            j.feld_("reihen").liste();
            for (std::size_t i = 0; i < r->zeilen(); ++i) {
                const Rasterzeile z = r->zeile(i);
                j.objekt().feld("nr", z.nr);
                j.feld_("zahlen").liste();
                for (std::uint8_t v : *z.zahlen) j.wert(Zelle(v));
                j.listeEnde();
                j.feld("klasse", z.text()).feld("schluessel", std::string(1, z.schluessel())).objektEnde();
            }
            j.listeEnde();
            const Rasterergebnis& e = r->ergebnis();
            j.feld_("treffer").liste();
            for (int t : e.treffer) j.wert(t);
            j.listeEnde();
            j.feld_("chancen");
            if (e.ergebnisanzeige) {
                j.null();
            } else {
                j.liste();
                for (int c : e.chancen) j.wert(c);
                j.listeEnde();
            }
            j.feld_("remis")
                .objekt()
                .feld("offen", e.remis.offen)
                .feld("pos", e.remis.pos)
                .feld("neg", e.remis.neg)
                .feld("ziel", e.remis.ziel)
                .objektEnde();
            j.objektEnde();
        }
        j.listeEnde().objektEnde();
    }
    j.listeEnde().objektEnde();
}

void alsText(const Spieltag& tag, const Scheinregister& reg, std::ostream& out) {
    const bool ergebnis = tag.ergebnisanzeige();
    for (const auto& s : reg.scheine()) {
        out << "Datei: " << s->pfad.filename().string() << '\n';
        for (const Raster* r : s->raster) {
            if (r->feld() > 0) out << "Feld " << r->feld() << ", System " << r->system() << '\n';
            out << "Reihe\t Z1\t Z2\t Z3\t Z4\t Z5\t Z6\t" << (ergebnis ? "Ergebnis" : "Chance") << '\n';
            for (std::size_t i = 0; i < r->zeilen(); ++i) {
                const Rasterzeile z = r->zeile(i);
                out << z.nr;
                for (std::uint8_t v : *z.zahlen) {
                    out << '\t';
                    if (Zelle(v)) out << Zelle(v);
                }
                out << '\t' << (z.klasse ? z.text() : "") << '\n';
            }
            const Rasterergebnis& e = r->ergebnis();
            out << "Trefferauswertung:";
            for (std::size_t k = 0; k < 8; ++k)
                out << " [" << kTrefferUeberschriften[k] << "] " << e.treffer[k];
            out << '\n';
            if (!ergebnis) {
                out << "Chancenauswertung:";
                for (std::size_t k = 0; k < 6; ++k)
                    out << " [" << kChancenUeberschriften[k] << "] " << e.chancen[k];
                out << '\n';
            }
            out << "Remis-Ausschlüsse: " << e.remis.offen << ", keine Gewinnzahl " << e.remis.pos
                << ", Gewinnzahl " << e.remis.neg << ", passt " << e.remis.ziel << "\n\n";
        }
    }
}

} // namespace

int befehlAuswerten(const Argumente& args, std::ostream& out, std::ostream& err) {
    SpieltagAufruf aufruf;
    if (std::string f = SpieltagOptionenLesen(args, aufruf); !f.empty()) {
        err << f << '\n';
        return kFehlerEingabe;
    }
    if (aufruf.dateien.size() < 2) {
        err << "Aufruf: remisfuchs-cli auswerten SPIELPLAN.sp45 SCHEIN... [OPTIONEN]\n";
        return kFehlerEingabe;
    }
    Laufuhr uhr(aufruf.jetzt);
    Spieltag tag(uhr);
    Scheinregister reg;
    for (std::size_t i = 1; i < aufruf.dateien.size(); ++i) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(aufruf.dateien[i], ec)) {
            err << "Die Datei " << aufruf.dateien[i] << " gibt es nicht.\n";
            return kFehlerEingabe;
        }
        if (const Meldung m = reg.laden(aufruf.dateien[i])) {
            err << m.text << '\n';
            return kFehlerEingabe;
        }
    }
    tag.beobachten(&reg);
    // Loading the match day runs the evaluation of every grid.
    if (std::string f = SpieltagVorbereiten(aufruf, tag); !f.empty()) {
        err << f << '\n';
        return kFehlerEingabe;
    }
    if (aufruf.json)
        alsJson(tag, reg, out);
    else
        alsText(tag, reg, out);
    return 0;
}

} // namespace remis::cli

// remisfuchs-cli auswerten: evaluates ticket files against a match day.
#include "befehle.h"
#include "json.h"
#include "spieltag_optionen.h"

#include "tickets/scheinregister.h"

#include <filesystem>

namespace remis::cli {

namespace {

// Each row becomes one object holding its number, its six cells, its class text and its key as a
// one-character string. The grid-level values (field, system, hit counts, chance counts and the
// four remis exclusion counters) are added afterwards from the grid's result.
Json rasterAlsJson(const Raster& r) {
    Json reihen = Json::array();
    for (std::size_t i = 0; i < r.zeilen(); ++i) {
        const Rasterzeile z = r.zeile(i);
        Json zahlen = Json::array();
        for (std::uint8_t v : z.zahlen) zahlen.push_back(Zelle(v));
        reihen.push_back({{"nr", z.nr},
                          {"zahlen", std::move(zahlen)},
                          {"klasse", z.text()},
                          {"schluessel", std::string(1, z.schluessel())}});
    }
    const Rasterergebnis& e = r.ergebnis();
    Json j;
    // A normal ticket has one grid without field and system.
    j["feld"] = r.feld() > 0 ? Json(r.feld()) : Json(nullptr);
    j["system"] = r.feld() > 0 ? Json(r.system()) : Json(nullptr);
    j["reihen"] = std::move(reihen);
    j["treffer"] = e.treffer;
    // When the match day shows results instead of chances, the chance counts are reported as null.
    // This matches alsText, which drops the chance line in that mode.
    j["chancen"] = e.ergebnisanzeige ? Json(nullptr) : Json(e.chancen);
    j["remis"] = {
        {"offen", e.remis.offen}, {"pos", e.remis.pos}, {"neg", e.remis.neg}, {"ziel", e.remis.ziel}};
    return j;
}

// Tickets appear in the register's order, each with its file name only (not the full path), its
// kind and its grids. The top level also states which display mode, "Ergebnis" or "Chance", the
// counts belong to.
void alsJson(const Spieltag& tag, const Scheinregister& reg, std::ostream& out) {
    Json scheine = Json::array();
    for (const auto& s : reg.scheine()) {
        Json raster = Json::array();
        for (const Raster* r : s->raster) raster.push_back(rasterAlsJson(*r));
        scheine.push_back({{"datei", s->pfad.filename().string()},
                           {"art", s->art == Scheinart::System ? "system" : "normal"},
                           {"raster", std::move(raster)}});
    }
    ausgeben(out, Json{{"anzeige", tag.ergebnisanzeige() ? "Ergebnis" : "Chance"},
                       {"scheine", std::move(scheine)}});
}

// Prints one tab-separated table per grid. A cell whose Zelle is false still writes its tab but no
// value, so the columns stay aligned under the Z1–Z6 heading.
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
                for (std::uint8_t v : z.zahlen) {
                    out << '\t';
                    if (Zelle(v)) out << Zelle(v);
                }
                out << '\t' << (z.klasse ? z.text() : "") << '\n';
            }
            const Rasterergebnis& e = r->ergebnis();
            out << "Trefferauswertung:";
            // Eight hit classes and six chance classes are printed, indexed straight into the
            // heading arrays.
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

// The first file is the match plan and every further file is a ticket, so fewer than two files is
// a usage error. The first ticket that is missing or fails to load ends the command with
// kFehlerEingabe before anything is written to out.
int befehlAuswerten(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Wertet Spielscheine (*.n45, *.s45) gegen einen Spieltag aus; die Optionen wie bei "
                       "spieltag, in der angegebenen Reihenfolge.",
                       "Aufruf: remisfuchs-cli auswerten SPIELPLAN.sp45 SCHEIN... [OPTIONEN]");
    SpieltagAufruf aufruf;
    SpieltagOptionenAnmelden(zeile, aufruf, "DATEIEN", "der Spielplan (*.sp45), dann die Spielscheine");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    if (aufruf.dateien.size() < 2) return zeile.aufrufFehler(err);
    Laufuhr uhr(aufruf.jetzt);
    Spieltag tag(uhr);
    Scheinregister reg;
    // Starts at 1 because dateien[0] is the match plan, which SpieltagVorbereiten reads through
    // aufruf.
    for (std::size_t i = 1; i < aufruf.dateien.size(); ++i) {
        std::error_code ec;
        // The error_code overload does not throw. A missing path, an unreadable path and a
        // directory all give false and the same message.
        if (!std::filesystem::is_regular_file(aufruf.dateien[i], ec)) {
            err << "Die Datei " << aufruf.dateien[i] << " gibt es nicht.\n";
            return kFehlerEingabe;
        }
        if (const Meldung m = reg.laden(aufruf.dateien[i])) {
            err << m.text << '\n';
            return kFehlerEingabe;
        }
    }
    // The register must be attached before the match day is prepared; otherwise the evaluation run
    // by loading would not reach the loaded grids.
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

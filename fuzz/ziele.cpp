#include "ziele.h"

#include "befehle.h"
#include "common/dateien.h"
#include "common/datumzeit.h"
#include "common/lesegrenzen.h"
#include "common/text.h"
#include "fixtures/spielplaneingabe.h"
#include "live/seitentext.h"
#include "live/tagesseite.h"
#include "live/zuordnung.h"
#include "matchday/spielplan.h"
#include "matchday/spieltag.h"
#include "pools/baukasten.h"
#include "pools/poolkombis.h"
#include "pools/reihendateien.h"
#include "pools/reihentabelle.h"
#include "pools/tabellenkalkulation.h"
#include "pools/xlsformeln.h"
#include "pools/xlsleser.h"
#include "pools/zufallsreihen.h"
#include "printing/scheinformat.h"
#include "settings/einstellungen.h"
#include "settings/inidatei.h"
#include "stats/historie.h"
#include "stats/statistik.h"
#include "systems/zauber.h"
#include "tickets/scheindatei.h"
#include "tickets/scheinregister.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace remis::fuzz {

namespace {

namespace fs = std::filesystem;

// One private folder per process for the files a reader needs on disk, removed at exit.
const fs::path& arbeitsordner() {
    static const fs::path ordner = [] {
        const fs::path p =
            fs::temp_directory_path() / (std::string("remis-fuzz-") + std::to_string(::getpid()));
        fs::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(arbeitsordner(), ec);
        });
        return p;
    }();
    return ordner;
}

fs::path alsDatei(const std::string& name, std::string_view daten) {
    const fs::path p = arbeitsordner() / name;
    if (atomarSchreiben(p, daten)) std::abort(); // the harness itself cannot work
    return p;
}

// The table as text (every cell), to see whether a refused file left it unchanged.
std::string tabellenText(const Reihentabelle& t) {
    std::string s =
        std::to_string(t.zeilenAnzahl()) + std::string("x") + std::to_string(t.spaltenAnzahl()) + "\n";
    for (int z = 1; z < t.zeilenAnzahl(); ++z) {
        for (int sp = 1; sp < t.spaltenAnzahl(); ++sp) s += t.zelle(sp, z) + ",";
        s += "\n";
    }
    return s;
}

Reihentabelle vorbelegt() {
    Reihentabelle t;
    textLesen(t, "1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n", Textart::Text);
    return t;
}

// The date range the program works with: 1 Jan 1900 up to 31 Dec 2200.
bool imDatumsbereich(double tage) {
    return std::isfinite(tage) && tage >= zuTageszahl(1900, 1, 1) && tage < zuTageszahl(2201, 1, 1);
}

// ---- fixture lists (".sp45" record and the legacy 73-byte form) ----

std::string pruefePlan(const Ergebnis<Spielplan>& l) {
    if (!l) return l.meldung().text.empty() ? "Ablehnung ohne Meldungstext" : "";
    const Spielplan& p = *l;
    // Shown as the windows and the CLI show an accepted plan (the sanitizers watch the
    // conversion), then the rule: every date lies in the program's range.
    (void)datumText(p.Datum);
    for (int n = 1; n <= kSpiele; ++n) (void)anstossText(p.Anpfiff[static_cast<std::size_t>(n)]);
    // Date 0 is "no date yet": a converted legacy file keeps the date of the plan in memory,
    // which is 0 before any plan was opened, and is written back with it.
    if (p.Datum != 0.0 && !imDatumsbereich(p.Datum)) return "Spielplan mit unmöglichem Datum angenommen";
    for (int n = 1; n <= kSpiele; ++n) {
        const double a = p.Anpfiff[static_cast<std::size_t>(n)];
        if (a == kAnpfiffVerlegt || a == kAnpfiffUnbekannt) continue;
        if (!imDatumsbereich(a)) return std::string("Anpfiff von Spiel ") + std::to_string(n) + " unmöglich";
    }
    return {};
}

std::string spielplan(std::string_view daten) {
    if (auto f = pruefePlan(spielplanAusBytes(daten, "fuzz.sp45")); !f.empty()) return f;
    Spielplan basis;
    basis.Datum = zuTageszahl(2026, 5, 9);
    return pruefePlan(altSpielplanAusBytes(daten, basis, "fuzz.sp45"));
}

// Pasted fixture-list text: read as "Daten auslesen" reads it, then built into the record as the
// save builds it, with and without the Friday box.
std::string spielplantext(std::string_view daten) {
    const auto a = spielplanTextAuslesen(textDekodieren(daten));
    if (!a) return a.meldung().text.empty() ? "Ablehnung ohne Meldungstext" : "";
    if (a->gelesen < 0 || a->gelesen > kSpiele) return "Anzahl gelesener Spiele außerhalb 0..45";
    bool freitag = false;
    for (int n = 1; n <= kSpiele; ++n) {
        const Eingabezeile& z = a->tabelle.zeilen[static_cast<std::size_t>(n)];
        if (n > a->gelesen && !(z == Eingabezeile{})) return "Zeile hinter den gelesenen Spielen gefüllt";
        if (!z.ergebnis.empty()) return "Ergebnis aus dem Text gelesen";
        if (z.anpfiff.find("Fr.") != std::string::npos) freitag = true;
    }
    if (freitag != a->freitag) return "Freitag-Kästchen passt nicht zu den Anpfiffzellen";
    const double samstag = zuTageszahl(2024, 3, 16);
    for (const bool davor : {false, true}) {
        const auto p = spielplanAusTabelle(a->tabelle, samstag, davor, davor);
        if (!p) {
            if (p.meldung().text.empty()) return "Ablehnung ohne Meldungstext";
            continue;
        }
        for (std::size_t n = 1; n <= kSpiele; ++n) {
            const double t = p->Anpfiff[n];
            if (t != kAnpfiffVerlegt && (t < samstag - 1 || t >= samstag + 7))
                return "Anpfiff außerhalb der Woche";
            if (utf8Laenge(p->Heim[n]) > 30 || utf8Laenge(p->Gast[n]) > 30 || utf8Laenge(p->Tendenz[n]) > 10)
                return "Text länger als sein Feld";
        }
        const auto zurueck = spielplanAusBytes(spielplanBytes(*p), "fuzz.sp45");
        if (!zurueck) return "gebildeter Spielplan nicht wieder lesbar";
    }
    return {};
}

// ---- tickets ----

std::string normalschein(std::string_view daten) {
    const auto l = normalscheinAusBytes(daten, "fuzz.n45");
    if (l && l->empty()) return "Schein ohne Reihen angenommen";
    Reihentabelle t = vorbelegt();
    const std::string vorher = tabellenText(t);
    const auto e = spielscheinLesen(t, alsDatei("fuzz.n45", daten));
    if (!e && tabellenText(t) != vorher) return "Tabelle trotz Meldung verändert";
    // The ticket tabs' reader: the same rows, each shown in the column order of the file.
    const auto v = scheinVorbereiten(alsDatei("fuzz.n45", daten));
    if (static_cast<bool>(v) != static_cast<bool>(l)) return "Schein-Tab und Schein-Leser uneinig";
    if (v) {
        const TTipps& tipps = v->raster.front().daten.Tipps;
        if (tipps.size() != l->size()) return "Schein-Tab mit anderer Reihenzahl";
        for (std::size_t i = 0; i < tipps.size(); ++i)
            if (tipps.zahlen(i) != (*l)[i].WZ) return "Reihe im Schein-Tab anders als in der Datei";
    }
    return {};
}

std::string systemschein(std::string_view daten) {
    const auto l = systemscheinAusBytes(daten, "fuzz.s45");
    if (l && l->empty()) return "Schein ohne Felder angenommen";
    for (const TSySSchein& f : l ? *l : std::vector<TSySSchein>{}) {
        const int k = scheinWahlzahlen(f.Sys);
        if (k == 0 || static_cast<int>(f.WZ.size()) != k) return "Feld mit unbekanntem System angenommen";
        Zahlenmenge gesehen;
        for (const std::uint8_t z : f.WZ) {
            if (z < 1 || z > 45 || gesehen.enthaelt(z)) return "Feld mit ungültigen Zahlen angenommen";
            gesehen.einfuegen(z);
        }
        for (const Zahlenmenge& r : FeldReihen(f))
            if (r.groesse() != 6) return "Reihe eines Systemfelds ohne sechs Zahlen";
    }
    Reihentabelle t = vorbelegt();
    const std::string vorher = tabellenText(t);
    const auto e = systemscheinInTabelleLesen(t, alsDatei("fuzz.s45", daten));
    if (!e && tabellenText(t) != vorher) return "Tabelle trotz Meldung verändert";
    return {};
}

// ---- row text: text file, CSV file, typed or pasted rows ----

std::string reihentext(std::string_view daten) {
    for (const Textart art : {Textart::Text, Textart::Csv}) {
        Reihentabelle t;
        const int n = textLesen(t, daten, art);
        // The table always keeps one data row, also for a file without rows.
        if (n < 0 || std::max(n, 1) != t.datenzeilen()) return "Zeilenzahl passt nicht zur Tabelle";
    }
    std::string text(daten);
    Reihentabelle ziel = vorbelegt();
    const auto u = reihentextUebertragen(text, ziel, true, [](const std::string&) { return Antwort::Ja; });
    if (u && u->reihen < 0) return "negative Reihenzahl";
    return {};
}

// ---- spreadsheets ----

// The workbook import into a filled table: a refusal has a text and leaves the table as it was.
std::string mappePruefen(const fs::path& p) {
    Reihentabelle t = vorbelegt();
    const std::string vorher = tabellenText(t);
    const Meldung m = excelImport(t, p);
    if (m && tabellenText(t) != vorher) return "Tabelle trotz Meldung verändert";
    if (m && m.text.empty()) return "Meldung ohne Text";
    return {};
}

std::string mappeLesen(std::string_view daten, const char* name) {
    return mappePruefen(alsDatei(name, daten));
}

std::string xlsx(std::string_view daten) {
    return mappeLesen(daten, "fuzz.xlsx");
}

std::string xls(std::string_view daten) {
    return mappeLesen(daten, "fuzz.xls");
}

// The program's own reader of stored formula results in .xls files (compound file, records).
std::string xlsFormeln(std::string_view daten) {
    for (const XlsZelle& z : xlsFormelErgebnisse(daten))
        if (z.zeile < 1 || z.zeile > kMaxTabellenzeilen || z.spalte < 1 || z.spalte > kMaxTabellenspalten ||
            z.text.empty())
            return "Formelzelle außerhalb der Grenzen angenommen";
    return {};
}

// The parts of a workbook that are not fuzzed: content types, workbook and its relations.
constexpr const char* kInhaltstypen =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>)";
constexpr const char* kWurzelBeziehungen =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
constexpr const char* kArbeitsmappe =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Tippreihen" sheetId="1" r:id="rId1"/></sheets></workbook>)";
constexpr const char* kMappenBeziehungen =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";

} // namespace

std::pair<std::string_view, std::string_view> xmlTeile(std::string_view daten) {
    const std::size_t p = daten.find(kXmlTrenner);
    if (p == std::string_view::npos) return {daten, {}};
    return {daten.substr(0, p), daten.substr(p + kXmlTrenner.size())};
}

namespace {

// Writes a stored (uncompressed) zip container of the given parts; aborts when it cannot.
void zipSchreiben(const fs::path& p, std::span<const std::pair<const char*, std::string_view>> teile) {
    int fehler = 0;
    zip_t* z = zip_open(p.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    if (!z) std::abort();
    for (const auto& [name, inhalt] : teile) {
        zip_source_t* q = zip_source_buffer(z, inhalt.data(), inhalt.size(), 0);
        const zip_int64_t i = q ? zip_file_add(z, name, q, ZIP_FL_OVERWRITE) : -1;
        if (i < 0) std::abort();
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    }
    if (zip_close(z) != 0) std::abort();
}

// A valid .xlsx container around fuzzed sheet and shared-string parts.
std::string xlsxXml(std::string_view daten) {
    const auto [blatt, texte] = xmlTeile(daten);
    const fs::path p = arbeitsordner() / "xml.xlsx";
    const std::array<std::pair<const char*, std::string_view>, 6> teile{{
        {"[Content_Types].xml", kInhaltstypen},
        {"_rels/.rels", kWurzelBeziehungen},
        {"xl/workbook.xml", kArbeitsmappe},
        {"xl/_rels/workbook.xml.rels", kMappenBeziehungen},
        {"xl/worksheets/sheet1.xml", blatt},
        {"xl/sharedStrings.xml", texte},
    }};
    zipSchreiben(p, teile);
    return mappePruefen(p);
}

// content.xml of an OpenDocument spreadsheet, fuzzed inside a valid container.
std::string odsXml(std::string_view daten) {
    const fs::path p = arbeitsordner() / "xml.ods";
    constexpr std::string_view kMime = "application/vnd.oasis.opendocument.spreadsheet";
    const std::array<std::pair<const char*, std::string_view>, 2> teile{
        {{"mimetype", kMime}, {"content.xml", daten}}};
    zipSchreiben(p, teile);
    return mappePruefen(p);
}

// Slip-format files (.rmfdr, both record sizes): a record read is written back and reads the same.
std::string scheinformat(std::string_view daten) {
    const auto f = formatAusBytes(daten, Scheinformat{}, "fuzz.rmfdr");
    if (!f) return f.meldung().text.empty() ? "Meldung ohne Text" : "";
    const std::string bytes = formatBytes(f->format);
    const auto wieder = formatAusBytes(bytes, Scheinformat{}, "fuzz.rmfdr");
    if (!wieder || formatBytes(wieder->format) != bytes) return "Format nicht verlustfrei";
    return {};
}

// The winning-row history (gesamt.rmz): complete records only, every record six numbers 1..45
// that the statistics count without leaving their tables, written back the same.
std::string historie(std::string_view daten) {
    const auto h = historieAusBytes(daten, "gesamt.rmz");
    if (!h) return h.meldung().text.empty() ? "Meldung ohne Text" : "";
    if (h->reihen.size() != daten.size() / kTRMZGroesse) return "falsche Anzahl Gewinnreihen";
    if (static_cast<bool>(h->unvollstaendig) != (daten.size() % kTRMZGroesse != 0))
        return "unvollständiger Rest nicht gemeldet";
    const auto g = gewinnstatistik(h->reihen, Statistikbereiche::aus(Zahlenbereiche::standard()));
    std::int64_t summe = 0;
    for (auto n : g.verteilung) summe += n;
    if (summe != 6 * static_cast<std::int64_t>(h->reihen.size()))
        return "Verteilung zählt nicht sechs Zahlen je Reihe";
    // Compared as bytes: a date that is no number (NaN) is kept as it stands and never equals itself.
    const std::string bytes = historieBytes(h->reihen);
    const auto wieder = historieAusBytes(bytes, "gesamt.rmz");
    if (!wieder || historieBytes(wieder->reihen) != bytes) return "Gewinnreihen nicht verlustfrei";
    return {};
}

// ---- decision files of the number pool kit (".sptd", "Spieltendenzen.rm45") and the tendency text ----

std::string einschaetzungen(std::string_view daten) {
    // The same bytes as a fixture list's tendency text: digits only when read.
    const Tendenzlesung t = tendenzLesen(daten);
    if (t.form == TendenzForm::Gelesen)
        for (int z : {t.tendenz.t1, t.tendenz.t0, t.tendenz.t2})
            if (z < 0 || z > 9) return "Tendenz mit einer Zahl außer 0 bis 9 angenommen";
    const auto e = einschaetzungenAusBytes(daten, "fuzz.sptd");
    if (!e) return e.meldung().text.empty() ? "Ablehnung ohne Meldungstext" : "";
    for (int n = 1; n <= kSpiele; ++n) {
        const Einschaetzung& s = (*e)[static_cast<std::size_t>(n)];
        if (s.Bank > 1 || s.Out > 1 || s.Fav > 1 || s.Bank + s.Out + s.Fav > 1)
            return "Spiel " + std::to_string(n) + " mit mehr als einer Entscheidung angenommen";
    }
    const std::string bytes = einschaetzungenBytes(*e);
    const auto wieder = einschaetzungenAusBytes(bytes, "fuzz.sptd");
    if (!wieder || *wieder != *e) return "Einschätzungen nicht verlustfrei";
    // The kit takes the records as they are, and the rules keep one decision per match.
    Baukasten b;
    b.einlesen(*e);
    if (b.einschaetzungen() != *e) return "Baukasten ändert gelesene Einschätzungen";
    b.outRegelnAnwenden(true, true);
    b.favRegelnAnwenden(true, true);
    const Baukastenzaehler z = b.zaehler();
    if (z.PBZEin + z.PFav + z.POut > kSpiele) return "mehr Entscheidungen als Spiele";
    return {};
}

// The output of the .xls helper program as the program reads it (the helper runs libfreexl in
// its own process; this parser runs in the program).
std::string xlsAusgabeZiel(std::string_view daten) {
    const auto zellen = xlsAusgabeLesen(daten);
    if (!zellen) return {};
    for (const XlsZelle& z : *zellen)
        if (z.zeile < 1 || z.zeile > kMaxTabellenzeilen || z.spalte < 1 || z.spalte > kMaxTabellenspalten ||
            z.text.empty())
            return "Zelle außerhalb der Grenzen angenommen";
    if (xlsAusgabeLesen(xlsAusgabe(*zellen)) != zellen) return "Ausgabe nicht verlustfrei";
    return {};
}

// ---- combination files (".kbi") ----

std::string kombidatei(std::string_view daten) {
    std::vector<std::string> liste{"1,2"};
    const Meldung m = kombiDateiEinlesen(liste, alsDatei("fuzz.kbi", daten));
    // A missing file leaves the list; a file without lines empties it (as the window does) and
    // says so.
    if (m)
        return liste.empty() || liste == std::vector<std::string>{"1,2"} ? ""
                                                                         : "Liste trotz Meldung verändert";
    if (liste.empty()) return "leere Liste ohne Meldung";
    // What the filter window does with the list: normalise it, check every combination.
    for (const std::string& z : mKombiKlar(liste)) {
        const auto k = kombiPruefen(z);
        if (k && k->empty()) return "Kombination ohne Text angenommen";
    }
    return {};
}

// ---- the system wizard's pool file ("Zahlen.pool") ----

std::string zauberpool(std::string_view daten) {
    Zauber z;
    z.klick(20);
    const Meldung m = zauberPoolLaden(alsDatei("Zahlen.pool", daten), z);
    if (m) return z.wahl() == Zahlenmenge{20} && z.bank().leer() ? "" : "Pool trotz Meldung verändert";
    if (!z.wahl().schnitt(z.bank()).leer()) return "Zahl zugleich Wahl- und Bankzahl";
    const std::uint64_t gueltig = ((std::uint64_t{1} << (kSpiele + 1)) - 1) & ~std::uint64_t{1};
    if ((z.wahl().vereinigung(z.bank()).maske() & ~gueltig) != 0) return "Zahl außerhalb 1..45 angenommen";
    if (z.comboWZ() < kZauberPoolMin || z.comboWZ() > kZauberPoolMax || z.comboBZ() < 0 ||
        z.comboBZ() > kZauberBankMax || z.spVoll() < kZauberVollMin || z.spVoll() > kZauberVollMax)
        return "Auswahlfeld außerhalb seines Bereichs";
    // What the program writes reads back as the same pool.
    Zauber wieder;
    if (wieder.poolTextLesen(z.poolText()) || wieder.wahl() != z.wahl() || wieder.bank() != z.bank())
        return "Pool-Datei nicht verlustfrei";
    return {};
}

// The pool file "Zahlen.kpool" of the pool-combination window, and the same bytes as pasted
// text for "Zahlen aus Zwischenablage": a refusal has a text; an accepted pool holds only numbers
// 1..45 and survives a round trip through the program's writer.
std::string kpool(std::string_view daten) {
    const auto pool = poolDateiLesen(alsDatei("Zahlen.kpool", daten));
    if (!pool) {
        if (pool.meldung().text.empty()) return "Ablehnung ohne Text";
    } else {
        if ((pool->maske() & ~std::uint64_t{0x3FFFFFFFFFFE}) != 0) return "Zahl außerhalb 1..45";
        const fs::path p = arbeitsordner() / "Zahlen2.kpool";
        if (poolDateiSchreiben(p, *pool)) return "Pool nicht geschrieben";
        const auto wieder = poolDateiLesen(p);
        if (!wieder || *wieder != *pool) return "Pool anders zurückgelesen";
    }
    const Zahlenmenge vorher{1, 2, 3};
    const auto eingefuegt = poolAusText(daten, vorher);
    if (!eingefuegt) return eingefuegt.meldung().text.empty() ? "Einfügen abgelehnt ohne Text" : "";
    if ((eingefuegt->maske() & ~std::uint64_t{0x3FFFFFFFFFFE}) != 0) return "eingefügte Zahl außerhalb 1..45";
    return {};
}

// ---- live-score pages and the team-name mapping ----

// A page as the query reads it: HTML to lines, then the evaluation of day page 0 for all 45
// matches (each looked for by its search name on the page's own lines).
std::string seitentext(std::string_view daten) {
    const std::vector<std::string> zeilen = seitenZeilen(daten, "text/html");
    for (const std::string& z : zeilen) {
        if (z.empty()) return "leere Zeile";
        if (!istUtf8(z)) return "Zeile ist kein UTF-8";
        if (trimmen(z) != z) return "Zeile nicht getrimmt";
        if (z.find("  ") != std::string::npos) return "Leerzeichenfolge nicht zusammengefasst";
        if (z.find_first_of("\r\n\t") != std::string::npos) return "Steuerzeichen in der Zeile";
    }
    static const FesteUhr uhr(zuTageszahl(2024, 3, 16, 16, 30));
    Spieltag tag(uhr);
    Spielplan p;
    for (int n = 1; n <= kSpiele; ++n) {
        p.Anpfiff[n] = zuTageszahl(2024, 3, 16, 15, 30);
        // Match n is looked for under the pairing part of line n + 2, when there is one.
        const std::size_t z = static_cast<std::size_t>(n) + 2;
        p.Heim[n] = z < zeilen.size() ? utf8Kuerzen(Paarungsteil(std::string_view(zeilen[z])), 30)
                                      : std::string(1, 'H');
        p.Gast[n] = std::string(1, 'G');
    }
    tag.uebernehmen(p, {});
    Livezustand zustand;
    for (int n = 1; n <= kSpiele; ++n) zustand.listen[0].push_back(n);
    TagesseiteAuswerten(tag, zustand, 0, Tagesseite(zeilen));
    for (int n = 1; n <= kSpiele; ++n) {
        const Torstand t = tag.plan().Tore[n];
        if (t.heim < 0 || t.heim > 12 || t.gast < 0 || t.gast > 12) return "Tore außerhalb 0..12";
        if (zustand.geaendert.enthaelt(n) != (t != Torstand{0, 0})) return "geänderte Spiele stimmen nicht";
    }
    return {};
}

std::string zuordnung(std::string_view daten) {
    const auto z = Teamzuordnung::ausBytes(daten, "MeineSeine.dat");
    if (daten.size() % kTeamBezSatz != 0) return z ? "Teilsatz angenommen" : "";
    if (!z) return "ganze Sätze abgelehnt";
    const std::vector<std::string>& namen = z->Namensliste();
    if (namen.size() != 2 * (daten.size() / kTeamBezSatz)) return "falsche Anzahl Namen";
    for (std::size_t p = 0; p < namen.size(); ++p) {
        if (!istUtf8(namen[p]) || utf8Laenge(namen[p]) > kTeamBezText) return "Name zu lang oder kein UTF-8";
        // The first position with the same name (ignoring case) decides.
        std::size_t erste = 0;
        while (namensschluessel(namen[erste]) != namensschluessel(namen[p])) ++erste;
        const std::string erwartet = erste % 2 == 0 ? namen[erste + 1] : namen[p];
        if (z->Zuordnen(namen[p]) != erwartet) return "Zuordnung nicht vom ersten Eintrag";
    }
    return {};
}

// ---- the settings file ----

std::string einstellungen(std::string_view daten) {
    IniDatei ini(alsDatei("Remisfuchs.ini", daten));
    const std::string ton = ini.lesenText("Spieltag", "Ton");
    (void)ini.lesenZahl("Fenster", "FMain-Left", -1000);
    (void)ini.lesenBool("Spieltag", "Ton", true);
    if (ini.schreibenText("Fuzz", "Wert", "17")) return "Schreiben gescheitert";
    if (ini.lesenText("Fuzz", "Wert") != "17") return "geschriebener Wert nicht wieder gelesen";
    if (ini.lesenText("Spieltag", "Ton") != ton) return "ein anderer Schlüssel hat sich verändert";
    return {};
}

// ---- command-line arguments ----

// Files the commands can name, in the private folder.
void cliDateienAnlegen() {
    static bool angelegt = false;
    if (angelegt) return;
    angelegt = true;
    // Every relative name a command reads or writes (also "-o n" without an extension) resolves
    // in the private folder; the other targets use absolute paths.
    fs::current_path(arbeitsordner());
    Spielplan p;
    p.Datum = zuTageszahl(2026, 5, 9);
    for (std::size_t n = 1; n <= kSpiele; ++n) {
        // Appended, not added: GCC 12 warns falsely (-Wrestrict) on "H" + text once this is inlined.
        p.Heim[n].append("H").append(std::to_string(n));
        p.Gast[n].append("G").append(std::to_string(n));
        p.Anpfiff[n] = p.Datum + 15.5 / 24;
        p.Tore[n] = {static_cast<std::int8_t>(n % 4), static_cast<std::int8_t>(n % 3)};
    }
    alsDatei("p.sp45", spielplanBytes(p));
    alsDatei("a.n45", std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c", 12));
    alsDatei("r.txt", "1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n1,2,3,4,5,7\r\n");
    alsDatei("k.kbi", "1,2\r\n3,4,5\r\n");
    TRMZ r;
    r.d = 43106;
    r.gz = {0, 27, 5, 7, 41, 12, 13, 14};
    r.m = Zahlenmenge{5, 7, 12, 13, 27, 41};
    alsDatei("g.rmz", historieBytes({r}));
}

std::string cli(std::string_view daten) {
    cliDateienAnlegen();
    cli::Argumente args;
    std::size_t pos = 0;
    while (pos <= daten.size() && args.size() < 40) {
        std::size_t ende = daten.find('\n', pos);
        if (ende == std::string_view::npos) ende = daten.size();
        args.emplace_back(daten.substr(pos, ende - pos));
        pos = ende + 1;
    }
    for (const std::string& a : args) {
        // Only files in the private folder; the full coverage tests run for hours by design.
        // The generator's favourite control may repeat up to 100,001 attempts, also by design.
        if (a.find('/') != std::string::npos || a == "--literal" || a == "pruefen" || a == "test" ||
            a == "--kontrolle")
            return {};
    }
    std::ostringstream out, err;
    const int status = cli::ausfuehren(args, out, err);
    if (status < 0 || status > 3) return std::string("unbekannter Exit-Status ") + std::to_string(status);
    if (status == cli::kFehlerEingabe && err.str().empty()) return "Exit-Status 2 ohne Meldung";
    return {};
}

// ---- the random generator's saved selection (section "Zufall" of the settings file) ----

// A hand-edited settings file read back by "Auswahl öffnen": whatever it holds, the lists keep
// the generator's rules and a second save and open gives the same selection without a message.
std::string zufallsauswahl(std::string_view daten) {
    const IniDatei ini(alsDatei("Einstellungen.ini", daten));
    const AuswahlGeladen l =
        auswahlLaden({ini.lesen(kZufallAnzahl), ini.lesen(kZufallBankzahlen), ini.lesen(kZufallAusschluesse),
                      ini.lesen(kZufallFavoriten), ini.lesen(kZufallFavoritenII)});
    const Zufallsauswahl& a = l.auswahl;
    if (l.anzahl.empty() || l.anzahl.size() > 4 ||
        l.anzahl.find_first_not_of("0123456789") != std::string::npos)
        return "Anzahl ist keine Zahl mit höchstens vier Ziffern";
    const Zahlenmenge listen[] = {a.bank, a.ausschluss, a.favoriten, a.topFavoriten};
    Zahlenmenge alle;
    for (const Zahlenmenge m : listen) {
        if (!m.schnitt(alle).leer()) return "Zahl in zwei Listen";
        if (m.enthaelt(0) || m.maske() >> 46) return "Zahl außerhalb 1..45";
        alle = alle.vereinigung(m);
    }
    if (a.bank.groesse() > kMaxBankZufall ||
        a.bank.groesse() + a.ausschluss.groesse() > kMaxBankUndAusschluss)
        return "Grenze der Bankzahlen oder Ausschlüsse überschritten";
    const AuswahlGeladen wieder = auswahlLaden(auswahlSpeichern(l.anzahl, a));
    if (!(wieder.auswahl == a) || !wieder.meldungen.empty() || wieder.anzahl != l.anzahl)
        return "Auswahl übersteht Speichern und Öffnen nicht";
    return {};
}

constexpr Ziel kZiele[] = {
    {"spielplan", spielplan},
    {"spielplantext", spielplantext},
    {"normalschein", normalschein},
    {"systemschein", systemschein},
    {"reihentext", reihentext},
    {"xlsx", xlsx},
    {"xlsx_xml", xlsxXml},
    {"ods_xml", odsXml},
    {"xls", xls},
    {"xls_formeln", xlsFormeln},
    {"xls_ausgabe", xlsAusgabeZiel},
    {"kombidatei", kombidatei},
    {"einstellungen", einstellungen},
    {"seitentext", seitentext},
    {"zuordnung", zuordnung},
    {"scheinformat", scheinformat},
    {"einschaetzungen", einschaetzungen},
    {"cli", cli},
    {"zauberpool", zauberpool},
    {"zufallsauswahl", zufallsauswahl},
    {"kpool", kpool},
    {"historie", historie},
};

} // namespace

std::span<const Ziel> ziele() {
    return kZiele;
}

const Ziel* zielNamens(std::string_view name) {
    for (const Ziel& z : kZiele)
        if (name == z.name) return &z;
    return nullptr;
}

} // namespace remis::fuzz

// Writes the seed corpus of the fuzz targets: small valid files made by the program's own
// writers (the .xls workbook, which the program only reads, by the test support's builder).
//   remis_fuzz_saat fuzz/corpus
#include "xls_mappe.h"
#include "ziele.h"

#include "common/dateien.h"
#include "common/datumzeit.h"
#include "live/zuordnung.h"
#include "matchday/spielplan.h"
#include "pools/baukasten.h"
#include "pools/poolkombis.h"
#include "pools/reihendateien.h"
#include "pools/reihentabelle.h"
#include "pools/tabellenkalkulation.h"
#include "pools/xlsleser.h"
#include "pools/zufallsreihen.h"
#include "printing/scheinformat.h"
#include "settings/einstellungen.h"
#include "settings/inidatei.h"
#include "stats/beispiel.h"
#include "stats/historie.h"
#include "systems/zauber.h"
#include "tickets/scheindatei.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace remis;

namespace {

// Counts the failed writes and failed checks; main exits with 1 when it is not zero, so one run
// reports every problem instead of stopping at the first.
int fehler = 0;

// Never aborts: a failure is printed and counted, and the remaining seeds are still written and
// checked.
void pruefen(bool ok, const std::string& was) {
    if (!ok) {
        std::fprintf(stderr, "remis_fuzz_saat: %s\n", was.c_str());
        ++fehler;
    }
}

// Writes bytes exactly as given, for hand-made inputs and for forms the program only reads;
// atomarSchreiben reports a failure with a true result, hence the negation.
void roh(const fs::path& p, std::string_view inhalt) {
    pruefen(!atomarSchreiben(p, inhalt), "kann " + p.string() + " nicht schreiben");
}

// Returns the named entry of a zip archive, or an empty string when the archive does not open, the
// entry is missing or the read comes up short; callers treat empty as failure.
std::string zipEintrag(const fs::path& p, const char* name) {
    int f = 0;
    zip_t* z = zip_open(p.string().c_str(), ZIP_RDONLY, &f);
    if (!z) return {};
    std::string s;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        if (zip_file_t* d = zip_fopen(z, name, 0)) {
            // The buffer is sized from the entry's stat first, and a short read clears it, so a
            // partial part never ends up in a seed.
            s.resize(st.size);
            if (zip_fread(d, s.data(), st.size) != static_cast<zip_int64_t>(st.size)) s.clear();
            zip_fclose(d);
        }
    }
    // zip_discard closes the archive without writing anything back, as the archive was opened
    // read-only.
    zip_discard(z);
    return s;
}

// The count returned by textLesen is ignored; the seed texts below are known to parse.
Reihentabelle tabelle(const char* text) {
    Reihentabelle t;
    textLesen(t, text, Textart::Text);
    return t;
}

// A plan that fills every field with varied values: tendency '1' for every third match, goals only
// below match 30, closed flags only below match 20.
Spielplan plan() {
    Spielplan p;
    p.Datum = zuTageszahl(2026, 5, 9);
    for (std::size_t n = 1; n <= kSpiele; ++n) {
        p.Heim[n] = std::string("Heim ") + std::to_string(n);
        p.Gast[n] = std::string("Gäste ") + std::to_string(n);
        p.Tendenz[n] = std::string(1, n % 3 == 0 ? '1' : '0');
        // Kick-off is the day number plus hours / 24; n % 4 cycles 0..3, so times run from 15:30
        // to 18:30 (n = 1 gives 16.5 / 24, i.e. 16:30). Matches 7 and 8 carry the two special
        // kick-off constants instead.
        p.Anpfiff[n] = n == 7 ? kAnpfiffVerlegt : n == 8 ? kAnpfiffUnbekannt : p.Datum + (15.5 + n % 4) / 24;
        p.Tore[n] = n < 30 ? Torstand{static_cast<std::int8_t>(n % 5), static_cast<std::int8_t>(n % 3)}
                           : Torstand{kKeinTor, kKeinTor};
        p.Zu[n] = n < 20;
    }
    return p;
}

// The legacy fixture list: per match an 11-byte tendency slot and two 31-byte name slots, each
// a length byte and the text. The program only reads this form.
std::string altform(int spiele) {
    // Each record starts as zero bytes and gets three length-prefixed texts at offsets 0, 11 and
    // 42, the starts of the 11-byte tendency slot and the two 31-byte name slots.
    std::string b;
    for (int n = 1; n <= spiele; ++n) {
        std::string satz(kAltSatz, '\0');
        // replace() overwrites exactly s.size() zero bytes after the length byte, so the record
        // keeps its fixed size; the texts here are at most 7 bytes, well inside each slot.
        auto text = [&](std::size_t off, const std::string& s) {
            satz[off] = static_cast<char>(s.size());
            satz.replace(off + 1, s.size(), s);
        };
        text(0, n % 2 ? "1" : "2");
        text(11, std::string("Heim ") + std::to_string(n));
        text(42, std::string("Gast ") + std::to_string(n));
        b += satz;
    }
    return b;
}

} // namespace

// Takes exactly one argument, the corpus folder; a wrong call exits with 2 before anything is
// written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: remis_fuzz_saat ZIELORDNER\n");
        return 2;
    }
    const fs::path ziel = argv[1];
    // One folder per target, also for targets without seeds below, so the final check loop can
    // iterate every folder; directory_iterator throws on a folder that does not exist.
    for (const fuzz::Ziel& z : fuzz::ziele()) fs::create_directories(ziel / z.name);

    // Fixture lists.
    const fs::path sp = ziel / "spielplan";
    pruefen(!spielplanSchreiben(sp / "spieltag.sp45", plan()), "spielplan");
    // A plan with only a date and the no-goal marker in every match, so the names are all empty.
    Spielplan leer;
    leer.Datum = zuTageszahl(2026, 8, 22);
    for (std::size_t n = 1; n <= kSpiele; ++n) leer.Tore[n] = {kKeinTor, kKeinTor};
    pruefen(!spielplanSchreiben(sp / "ohne_namen.sp45", leer), "spielplan leer");
    // The full 45-match legacy form and a 3-record one, giving the reader both a complete and a
    // short file.
    roh(sp / "alt_45.sp45", altform(45));
    roh(sp / "alt_3.sp45", altform(3));
    // Pasted fixture-list text: the lottery's table, and one in Windows-1252 with CR LF.
    const fs::path st = ziel / "spielplantext";
    // The literal is split after the hex escape so the following 'd' is not taken as one more hex
    // digit of the escape.
    roh(st / "muster.txt", "Spielplan\nNr. Beginn Begegnung Tendenz\n1\nSonntag 15:30\nFC Nordstadt\n:\n"
                           "SV S\xC3\xBC"
                           "dhafen\n4-4-2\n2\nFreitag 20:30\nTSV   Oberdorf\nSC Westend\n5-3-2\n"
                           "3\nBSV Ost\n:\nHSV\n3-3-4\n4\nSamstag 9:30\nA\n:\nB\n1-2-3\n");
    // Same split after the escape; this text has CR LF line ends.
    roh(st / "windows.txt", "1\r\nSamstag 15:30\r\nFC S\xFC"
                            "dhafen\r\n:\r\nSV Nord\r\n1-2-3\r\n");

    // Tickets.
    std::vector<TNormalSchein> reihen{
        {{1, 2, 3, 4, 5, 6}}, {{45, 7, 19, 0, 22, 30}}, {{8, 9, 10, 11, 12, 13}}};
    // The second row holds 45 and 0 out of order, so the seed starts the fuzzer at the edge values
    // and at unsorted input.
    pruefen(!normalscheinSchreiben(ziel / "normalschein" / "drei.n45", reihen), "normalschein");
    pruefen(!systemscheinSchreiben(
                ziel / "systemschein" / "zwei_felder.s45",
                {{1, {1, 5, 9, 13, 17, 21, 45}}, {14, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}}}),
            "systemschein");
    pruefen(!systemscheinSchreiben(ziel / "systemschein" / "ein_feld.s45",
                                   {{8, {3, 6, 9, 12, 15, 18, 21, 24, 27}}}),
            "systemschein");

    // Row text.
    const Reihentabelle t = tabelle("3,7,12,20,33,41\r\n1,2,3,4,5,45\r\n8,9,10,11,12,13\r\n");
    const fs::path rt = ziel / "reihentext";
    pruefen(!textdateiSchreiben(t, rt / "reihen.txt", Textart::Text), "text");
    pruefen(!textdateiSchreiben(t, rt / "reihen.csv", Textart::Csv), "csv");
    // Typed input with a leading space, an empty field between commas, a blank line and a quoted
    // number.
    roh(rt / "eingetippt.txt", "1 2 3 4 5 6\n 7,8,,9 10 11 12\n\n\"13\",14,15,16,17,18\n");

    // Spreadsheets.
    Reihentabelle mitText = tabelle("3,7,12,20,33,41\r\n1,2,3,4,5,45\r\n");
    // One cell set to a word, so the exported workbook gets a shared-strings part next to the
    // sheet.
    mitText.setzeZelle(2, 2, "zwei");
    pruefen(!excelExport(t, ziel / "xlsx" / "tippreihen.xlsx", "Tippreihen"), "xlsx");
    pruefen(!excelExport(mitText, ziel / "xlsx" / "mit_text.xlsx", "Tippreihen aus System"), "xlsx");
    // Sheet and shared strings are cut out of the written workbook and joined with kXmlTrenner,
    // the form the xlsx_xml target splits again with xmlTeile and puts back into a fixed
    // container.
    const std::string blatt = zipEintrag(ziel / "xlsx" / "mit_text.xlsx", "xl/worksheets/sheet1.xml");
    const std::string texte = zipEintrag(ziel / "xlsx" / "mit_text.xlsx", "xl/sharedStrings.xml");
    pruefen(!blatt.empty() && !texte.empty(), "Teile der .xlsx-Mappe");
    roh(ziel / "xlsx_xml" / "mit_text.xml", blatt + std::string(fuzz::kXmlTrenner) + texte);
    // Cell kinds beyond plain numbers: an inline string, a boolean, cells without a reference and
    // a string-typed cell.
    roh(ziel / "xlsx_xml" / "inline.xml",
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        R"(<row r="1"><c r="A1"><v>7</v></c><c r="B1" t="inlineStr"><is><t>8</t></is></c><c t="b"><v>1</v></c></row>)"
        R"(<row><c><v>2.5</v></c><c r="F2" t="str"><v>x</v></c></row></sheetData></worksheet>)");
    // Only content.xml is fuzzed; odsXml adds the mimetype entry. This seed covers repeated
    // columns and rows, the text:s element, and date and boolean cells.
    roh(ziel / "ods_xml" / "tabelle.xml",
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
        R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>)"
        R"(<table:table><table:table-row><table:table-cell office:value-type="float" office:value="3"/>)"
        R"(<table:table-cell table:number-columns-repeated="2" office:value-type="string"><text:p>a<text:s/>b</text:p>)"
        R"(</table:table-cell><table:table-cell office:value-type="date" office:date-value="2023-03-15"/></table:table-row>)"
        R"(<table:table-row table:number-rows-repeated="3"><table:table-cell office:value-type="boolean" )"
        R"(office:boolean-value="true"/></table:table-row></table:table></office:spreadsheet></office:body>)"
        R"(</office:document-content>)");
    // Built by the test support's workbook builder from a shared-string list and cell records; the
    // split after the hex escape keeps the 'e' out of it.
    roh(ziel / "xls" / "zahlen_und_texte.xls",
        xls::mappe({"Z1", "Stra\xDF"
                          "e"},
                   {{0, 0, 0, 0}, {1, 0, 4}, {1, 1, 2.5}, {1, 2, 0, 1}, {3, 5, 45}}));

    roh(ziel / "xls_formeln" / "formeln.xls", xls::mappe({"Z1"}, {{0, 0, 0, 0},
                                                                  {1, 0, 7, -1, 1},
                                                                  {1, 1, 0, -1, 2, "sieben"},
                                                                  {1, 2, 1, -1, 3},
                                                                  {1, 3, 7, -1, 4}}));
    // The format bytes of a default Scheinformat, and a 4416-byte prefix of the same bytes as a
    // second file.
    const std::string format = formatBytes(Scheinformat{});
    roh(ziel / "scheinformat" / "leer.rmfdr", format);
    roh(ziel / "scheinformat" / "alt.rmfdr", format.substr(0, 4416));
    // The cell with tab, backslash and CR LF gives the seed the characters the round trip in
    // xlsAusgabeZiel must carry through unchanged.
    roh(ziel / "xls_ausgabe" / "zellen.txt",
        xlsAusgabe({{1, 1, "Z1"}, {2, 1, "4"}, {2, 2, "2,5"}, {2, 3, "a\tb\\c\r\n"}, {4, 6, "45"}}));

    // Winning-row histories: a simulated one, and one cut inside its third record.
    const std::string historie = historieBytes(beispielHistorie(8, 3));
    roh(ziel / "historie" / "gesamt.rmz", historie);
    roh(ziel / "historie" / "unvollstaendig.rmz", historie.substr(0, 50));

    // Combination files.
    std::vector<std::string> kombis{"1,2", "7 8 9", "10;11", "12-13", "1+2+3+4+5+6"};
    // The lines use comma, space, semicolon, hyphen and plus as separators.
    pruefen(!kombiDateiSpeichern(kombis, ziel / "kombidatei" / "Quick-1.kbi"), "kbi");
    // The pool file of the pool-combination window.
    pruefen(!poolDateiSchreiben(ziel / "kpool" / "Zahlen.kpool", Zahlenmenge{3, 9, 17, 22, 45}), "kpool");

    // The system wizard's pool file, as the wizard writes it.
    Zauber zauber;
    zauber.setzeKeineBZ(false);
    // 12 is clicked twice, so the saved pool shows whatever a second click on the same number
    // leaves in the wizard.
    for (int n : {5, 9, 12, 12, 44}) zauber.klick(n);
    pruefen(!zauberPoolSpeichern(ziel / "zauberpool" / "Zahlen.pool", zauber), "zauberpool");

    // The settings file.
    IniDatei ini(ziel / "einstellungen" / "Remisfuchs.ini");
    // A negative window position and a range list, read back by the program's settings code.
    pruefen(!ini.schreibenMehrere({{"Fenster", "FMain-Left", "120"},
                                   {"Fenster", "FMain-Top", "-1000"},
                                   {"Spieltag", "Ton", "1"},
                                   {"Filter", "Bereiche", "1-9,10-18,19-27,28-36,37-45"}}),
            "einstellungen");
    // A CR LF file with a comment line and non-UTF-8 bytes in a section name and a value; the
    // split keeps the 'e' out of the escape.
    roh(ziel / "einstellungen" / "alt_windows.ini", "[Spieltag]\r\nTon=0\r\n; Kommentar\r\n[Gr\xF6\xDF"
                                                    "e]\r\nX=\xE4\r\n");

    // Live-score pages and a mapping file.
    roh(ziel / "seitentext" / "tagesseite.html",
        "<html><head><meta charset=\"utf-8\"><title>Live</title><script>var x;</script></head><body>"
        "<h1>Live</h1><p>Fu&szlig;ball</p><p>Heute</p>"
        "<div><span>67'</span><a>H1 - G</a> <span>1:0</span></div>"
        "<div>15:30<b>H2</b> - G 2:1</div><div>15:30VerlegtH3 - G -:-</div>"
        "<table><tr><td>Halbzeit</td><td>H4 - G</td><td> 0:0</td></tr></table>br<br>x</body></html>");
    // The charset is declared only through http-equiv, and the match line holds a non-UTF-8 byte.
    roh(ziel / "seitentext" / "latin1.html",
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"></head>"
        "<body><p>a</p><p>b</p><p>c</p><p>90+3'K\xF6ln - G 12:3</p></body></html>");
    // A mapping record: length byte at 0 and text from 1, second length byte at 41 and text from
    // 42, the rest zero.
    const auto satz = [](const std::string& meine, const std::string& seine) {
        std::string b(kTeamBezSatz, '\0');
        b[0] = static_cast<char>(meine.size());
        b.replace(1, meine.size(), meine);
        b[41] = static_cast<char>(seine.size());
        b.replace(42, seine.size(), seine);
        return b;
    };
    // The third record repeats the first name in other capitals ('fc' for 'FC'), so the target's
    // rule that the first matching entry decides is reached.
    roh(ziel / "zuordnung" / "MeineSeine.dat",
        satz("1. FC K\xF6ln", "K\xF6ln") + satz("Dortmund", "BVB") + satz("1. fc K\xD6LN", "FC"));

    // Decision files of the number pool kit, written by the kit itself.
    {
        Baukasten b;
        Spielplan tendenzen;
        tendenzen.Tendenz[1] = "4 - 2 - 4";
        tendenzen.Tendenz[2] = "5 - 4 - 1";
        tendenzen.Tendenz[3] = "2 - 2 - 6";
        (void)b.tendenzenUebernehmen(tendenzen);
        b.klickBank(7);
        b.klickFav(8);
        b.outRegelnAnwenden(true, true);
        b.favRegelnAnwenden(true, true);
        pruefen(
            !einschaetzungenSchreiben(ziel / "einschaetzungen" / kSpieltendenzenDatei, b.einschaetzungen()),
            "einschaetzungen");
        // Tendency text with spaces around it, for the same target's tendenzLesen.
        roh(ziel / "einschaetzungen" / "tendenz.txt", " 4 - 4 - 2 ");
    }

    // Command lines, one argument per line; the files named are those the target provides.
    const std::pair<const char*, const char*> aufrufe[] = {
        {"spieltag", "spieltag\np.sp45\n--tor\n3=2:1\n--zu\n4\n--jetzt\n2026-05-09T16:00\n--json"},
        {"auswerten", "auswerten\np.sp45\na.n45\n--direkt\n1,2,3,4,5,6+7\n--json"},
        {"suche", "suche\na.n45\n7 12"},
        {"filter", "filter\nr.txt\n--kombi\n1,2\n--kombi-datei\nk.kbi\n--kongruenz\n4\n--json"},
        {"filter_ausgabe", "filter\nr.txt\n--max\n10\n--abstand\n0,0,0,0,0\n-o\naus.csv"},
        {"binom", "binom\n45\n6"},
        {"bereiche", "bereiche\n--pruefen\n1-20,21-30,31-45"},
        {"system_reihen", "system\nreihen\n3\n--wahl\n1,2,3,4,5,6,7,8\n--json"},
        {"system_tabelle", "system\ntabelle\n5\n--json"},
        {"hilfe", "--help"},
        {"spielplan_zeigen", "spielplan\nzeigen\np.sp45\n--jetzt\n2026-05-09T16:00\n--json"},
        {"zufall",
         "zufall\n--anzahl\n30\n--bank\n1\n--favoriten\n2-4\n--top-favoriten\n5\n--saat\n7\n--json"},
        {"statistik", "statistik\ng.rmz\n--von\n1\n--bis\n1\n--bereiche\n1-20,15-30,31-45\n--json"},
        {"historie_ergaenzen", "historie\nergaenzen\nneu.rmz\n--reihe\n1,2,3,4,5,6+7"},
        {"baukasten", "baukasten\np.sp45\n--bank\n3\n--regel\nout1\n--regel\nfav1\n--loeschen\nout1\n--json"},
    };
    for (const auto& [name, inhalt] : aufrufe) roh(ziel / "cli" / (std::string(name) + ".args"), inhalt);

    // The generator's saved selection, written as "Auswahl speichern" writes it.
    {
        Zufallsauswahl a;
        // Tag 320 appears twice, so the saved selection passes through a repeated tag.
        for (int tag : {103, 140, 201, 245, 307, 320, 320}) pruefen(!lotAuswerten(a, tag), "zufallsauswahl");
        // The count is stored as the text "24", within the four digits the target accepts.
        const GespeicherteAuswahl g = auswahlSpeichern("24", a);
        fs::create_directories(ziel / "zufallsauswahl");
        IniDatei zufallIni(ziel / "zufallsauswahl" / "Einstellungen.ini");
        pruefen(!zufallIni.schreibenMehrere({IniDatei::eintrag(kZufallAnzahl, g.anzahl),
                                             IniDatei::eintrag(kZufallBankzahlen, g.bank),
                                             IniDatei::eintrag(kZufallAusschluesse, g.ausschluesse),
                                             IniDatei::eintrag(kZufallFavoriten, g.favoriten),
                                             IniDatei::eintrag(kZufallFavoritenII, g.favoritenII)}),
                "zufallsauswahl");
    }

    // Every seed must pass its own target.
    for (const fuzz::Ziel& z : fuzz::ziele())
        for (const auto& e : fs::directory_iterator(ziel / z.name)) {
            // An unreadable file is counted as a failure; a readable one must give an empty result
            // from its own target.
            const auto inhalt = dateiLesen(e.path());
            pruefen(inhalt.ok(), "kann " + e.path().string() + " nicht lesen");
            if (inhalt) {
                const std::string f = z.lauf(*inhalt);
                pruefen(f.empty(), e.path().string() + ": " + f);
            }
        }
    // Exit 0 only when every write and every check succeeded.
    return fehler == 0 ? 0 : 1;
}

/*
 * Imports the first sheet of a spreadsheet file into a Reihentabelle and exports a table as an
 * .xlsx workbook. excelImport picks a reader from the file's leading bytes. Zip containers go to
 * zipMappeLesen, which streams either content.xml through OdsLeser or the first worksheet through
 * BlattLeser; the other signature goes to the .xls helper. All three readers feed their cells into
 * a Blatt, which grows the table as cells arrive and stops at the row, column and cell limits, and
 * Gelesen carries either the table or the too-large flag back. excelExport writes through
 * libxlsxwriter into a temporary file with stderr muted, then passes the bytes to atomarSchreiben.
 */
#include "pools/tabellenkalkulation.h"

#include "common/dateien.h"
#include "common/datumzeit.h"
#include "common/lesegrenzen.h"
#include "common/text.h"
#include "pools/xlsleser.h"

#include <libxml/parser.h>
#include <pugixml.hpp>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace remis {

namespace {

// eintragLesen compares this to the size the archive declares before it allocates anything; the
// streamed sheet parts are not bound by it.
constexpr zip_uint64_t kMaxEintrag = 512ull * 1024 * 1024; // refuse absurd unpacked sizes

std::string name(const std::filesystem::path& p) {
    return p.filename().string();
}

Meldung nichtGefunden(const std::filesystem::path& p) {
    return Meldung::fehler(mitAbbruch("Es tut mir leid, die Datei " + name(p) + " konnte ich nicht finden.",
                                      Abbruch::Endgueltig));
}
Meldung defekt(const std::filesystem::path& p) {
    return Meldung::fehler(
        mitAbbruch("Die Datei " + name(p) + " ist keine lesbare Excel-Arbeitsmappe.", Abbruch::Endgueltig));
}

Meldung zuGross(const std::filesystem::path& p) {
    return Meldung::fehler(mitAbbruch(
        "Die Arbeitsmappe " + name(p) + " ist zu groß: Ich lese höchstens " + tausender(kMaxTabellenzeilen) +
            " Zeilen, " + std::to_string(kMaxTabellenspalten) + " Spalten und " +
            tausender(static_cast<std::int64_t>(kMaxTabellenzellen)) + " Zellen.",
        Abbruch::Endgueltig));
}

// The cells of sheet 1, written straight into a row table. Rows, columns and the cell count
// are checked as the cells come in, so that no size taken from the file is allocated before it
// is known to fit the row table; rows and columns grow as cells arrive.
class Blatt {
public:
    // Starts with six number columns and one data row, the same minimum that fertig keeps.
    Blatt() {
        m_tabelle.setzeSpaltenAnzahl(7);
        m_tabelle.setzeZeilenAnzahl(2);
    }
    bool zuGross() const { return m_zuGross; }

    void setzen(long long r, long long c, std::string_view text) {
        // Empty texts and positions below 1 are dropped. Once the sheet is too large the flag
        // stays set and every later cell is ignored.
        if (text.empty() || r < 1 || c < 1 || m_zuGross) return;
        // The product bounds the byte grid the table will hold: the row times the widest column
        // seen so far, and never fewer than six. A cell at row r in column 3 that comes after one
        // in column 10 is still charged as r * 10.
        if (r > kMaxTabellenzeilen || c > kMaxTabellenspalten || m_zellen >= kMaxTabellenzellen ||
            r * std::max<long long>(std::max<long long>(c, m_spalten), 6) >
                static_cast<long long>(kMaxTabellenzellen)) {
            m_zuGross = true;
            return;
        }
        // Columns grow in large steps (each step moves the whole table) and are cut to the used
        // ones at the end; rows grow with the table's vector.
        if (c + 1 > m_tabelle.spaltenAnzahl())
            m_tabelle.setzeSpaltenAnzahl(
                static_cast<int>(std::min<long long>(std::max<long long>(c, 2LL * m_tabelle.spaltenAnzahl()),
                                                     kMaxTabellenspalten) +
                                 1));
        // Rows grow to exactly r. Columns were widened just before to the larger of c and twice
        // the current count, capped at the limit, so 7 columns and a cell in column 8 become 15.
        if (r + 1 > m_tabelle.zeilenAnzahl()) m_tabelle.setzeZeilenAnzahl(static_cast<int>(r) + 1);
        // Counted before the write, so a cell written twice counts only once toward the cell
        // limit.
        if (m_tabelle.zelleLeer(static_cast<int>(c), static_cast<int>(r))) ++m_zellen;
        m_zeilen = std::max(m_zeilen, static_cast<int>(r));
        m_spalten = std::max(m_spalten, static_cast<int>(c));
        m_tabelle.setzeZelle(static_cast<int>(c), static_cast<int>(r), text);
    }

    // The table as the cells left it: as many rows as the last used one, columns up to the last
    // used one (at least six number columns).
    Reihentabelle fertig() && {
        // Rvalue-only because it moves the table out. With no cell at all m_zeilen is 0, and the
        // row count clamps back to one data row.
        m_tabelle.setzeSpaltenAnzahl(std::max(m_spalten + 1, 7));
        m_tabelle.setzeZeilenAnzahl(m_zeilen + 1);
        return std::move(m_tabelle);
    }

private:
    Reihentabelle m_tabelle;
    std::size_t m_zellen = 0;
    int m_zeilen = 0, m_spalten = 0;
    bool m_zuGross = false;
};

// ---- .xlsx ----

std::optional<std::string> eintragLesen(zip_t* z, const std::string& eintrag) {
    // Fails when the entry is missing, its size is unknown or above kMaxEintrag; a short read also
    // fails instead of returning partial data.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, eintrag.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEintrag)
        return std::nullopt;
    zip_file_t* f = zip_fopen(z, eintrag.c_str(), 0);
    if (!f) return std::nullopt;
    std::string daten(static_cast<std::size_t>(st.size), '\0');
    const zip_int64_t n = zip_fread(f, daten.data(), st.size);
    zip_fclose(f);
    if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) return std::nullopt;
    return daten;
}

// Strips a namespace prefix, so "x:sheet" gives "sheet"; a name without ':' stays whole.
std::string lokal(const char* n) {
    const char* p = std::strrchr(n, ':');
    return p ? p + 1 : n;
}

// Concatenates the t children and, through recursion, the t children of r runs; any other child is
// skipped.
std::string texteVon(const pugi::xml_node& knoten) {
    std::string s;
    for (pugi::xml_node k : knoten.children()) {
        const std::string n = lokal(k.name());
        if (n == "t")
            s += k.text().get();
        else if (n == "r")
            s += texteVon(k);
    }
    return s;
}

// Beyond every limit of the row table, still far from overflowing a long long.
constexpr long long kUebergross = 1'000'000'000'000LL;

// "B12" -> (12, 2); (0, 0) when malformed. Numbers beyond the limits come back as kUebergross.
std::pair<long long, long long> zellbezug(std::string_view r) {
    // The std::min caps keep both accumulators at most kUebergross, so multiplying by 26 or 10
    // never overflows. "B12" gives (12, 2) and "AA3" gives (3, 27); "$B$2" or "b2" give (0, 0),
    // and "B" alone gives (0, 2).
    long long spalte = 0, zeile = 0;
    std::size_t i = 0;
    for (; i < r.size() && r[i] >= 'A' && r[i] <= 'Z'; ++i)
        spalte = std::min(spalte * 26 + (r[i] - 'A' + 1), kUebergross);
    for (; i < r.size() && r[i] >= '0' && r[i] <= '9'; ++i)
        zeile = std::min(zeile * 10 + (r[i] - '0'), kUebergross);
    if (i != r.size()) return {0, 0};
    return {zeile, spalte};
}

// A row number attribute: digits only, else 0 (ignored); beyond the limits kUebergross.
long long zeilennummer(std::string_view r) {
    long long z = 0;
    std::size_t i = 0;
    for (; i < r.size() && r[i] >= '0' && r[i] <= '9'; ++i) z = std::min(z * 10 + (r[i] - '0'), kUebergross);
    // A trailing non-digit makes the whole attribute 0, and an empty view also gives 0.
    return i == r.size() ? z : 0;
}

// Whether a number format shows a date or a time: the built-in ones 14..22 and 45..47, or a
// format code with a day, month, year, hour or second letter outside quotes and brackets.
bool datumsformat(int id, std::string_view code) {
    // Built-in ids count as dates whatever their code. Otherwise the code is scanned: "dd.mm.yyyy"
    // is a date, while "[Red]0.00" and 0 "h" are not, because bracketed and quoted letters are
    // skipped.
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47)) return true;
    bool inZitat = false, inKlammer = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (!inZitat && (c == '\\' || c == '_' || c == '*')) {
            ++i; // the next character is shown as it is
        } else if (c == '"') {
            inZitat = !inZitat;
        } else if (!inZitat && c == '[') {
            inKlammer = true;
        } else if (!inZitat && c == ']') {
            inKlammer = false;
        } else if (!inZitat && !inKlammer && std::strchr("dDmMyYhHsS", c) != nullptr) {
            return true;
        }
    }
    return false;
}

// Per cell style (index into cellXfs): whether it shows a date.
std::vector<bool> datumsstile(zip_t* z) {
    // An empty result, from a missing or unparsable styles part, makes every cell a non-date.
    std::vector<bool> stile;
    const auto xml = eintragLesen(z, "xl/styles.xml");
    if (!xml) return stile;
    pugi::xml_document d;
    if (!d.load_buffer(xml->data(), xml->size())) return stile;
    std::map<int, std::string> formate;
    // Custom formats are collected first because cellXfs refers to them by id; an id with no entry
    // is judged by the built-in ranges alone.
    for (pugi::xml_node n : d.document_element().children())
        if (lokal(n.name()) == "numFmts")
            for (pugi::xml_node f : n.children())
                formate[f.attribute("numFmtId").as_int(-1)] = f.attribute("formatCode").value();
    for (pugi::xml_node n : d.document_element().children())
        if (lokal(n.name()) == "cellXfs")
            for (pugi::xml_node xf : n.children()) {
                if (lokal(xf.name()) != "xf") continue;
                const int id = xf.attribute("numFmtId").as_int(0);
                const auto f = formate.find(id);
                stile.push_back(datumsformat(id, f == formate.end() ? std::string_view{} : f->second));
            }
    return stile;
}

// Feeds an XML entry of the container to libxml2's event parser as it is unpacked, block by
// block. False when the XML is broken; a sheet found too large ends the reading early.
bool xmlStrom(zip_file_t* f, xmlSAXHandler& h, void* leser, const Blatt& blatt) {
    h.serror = [](void*, xmlErrorPtr) {}; // the file's faults become one message of ours
    xmlParserCtxtPtr ctx = xmlCreatePushParserCtxt(&h, leser, nullptr, 0, nullptr);
    if (!ctx) return false;
    // No network access while parsing, and libxml's own error and warning output is off.
    xmlCtxtUseOptions(ctx, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // The XML is fed in blocks of 256 KiB; the last call, with n of 0, tells the parser that the
    // input has ended.
    std::vector<char> block(std::size_t{1} << 18);
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(f, block.data(), block.size());
        if (n < 0 || xmlParseChunk(ctx, block.data(), static_cast<int>(n), n == 0 ? 1 : 0) != 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        // Checked after every block, so a too-large sheet stops the unpacking instead of reading
        // on to the end.
        if (blatt.zuGross()) {
            xmlStopParser(ctx);
            break;
        }
    }
    // A too-large stop counts as success, so the caller reports the size rather than a broken
    // file; otherwise the parser must also have seen well-formed XML.
    ok = blatt.zuGross() || (ok && ctx->wellFormed != 0);
    if (ctx->myDoc) xmlFreeDoc(ctx->myDoc);
    xmlFreeParserCtxt(ctx);
    return ok;
}

// Reads the sheet XML as it is unpacked, block by block, with libxml2's event parser: neither
// the XML nor a tree of it is held in memory.
class BlattLeser {
public:
    // Holds references to the shared strings and the style flags; both must outlive the reader, as
    // the locals of zipMappeLesen do.
    BlattLeser(const std::vector<std::string>& geteilt, const std::vector<bool>& datum, bool datum1904)
        : m_geteilt(geteilt), m_datum(datum), m_datum1904(datum1904) {}

    // False when the XML is broken.
    bool lesen(zip_file_t* f) {
        // SAX2 callbacks receive namespace-resolved local names, and the parser passes this object
        // back as ctx.
        xmlSAXHandler h{};
        h.initialized = XML_SAX2_MAGIC;
        h.startElementNs = &BlattLeser::anfang;
        h.endElementNs = &BlattLeser::ende;
        h.characters = &BlattLeser::zeichen;
        return xmlStrom(f, h, this, m_blatt);
    }
    Blatt& blatt() { return m_blatt; }

private:
    static std::string_view attribut(int n, const xmlChar** attr, const char* name) {
        for (int i = 0; i < n; ++i) {
            // Only unprefixed attributes match, so a namespaced attribute with the same local name
            // is not taken. The view points into the parser's buffer and is valid only during the
            // callback.
            const xmlChar** a = attr + 5 * i; // localname, prefix, URI, value, end of value
            if (a[1] == nullptr && std::strcmp(reinterpret_cast<const char*>(a[0]), name) == 0)
                return {reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(a[4] - a[3])};
        }
        return {};
    }
    static bool ist(const xmlChar* name, const char* wie) {
        return std::strcmp(reinterpret_cast<const char*>(name), wie) == 0;
    }

    static void anfang(void* ctx, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**,
                       int nAttr, int, const xmlChar** attr) {
        auto& l = *static_cast<BlattLeser*>(ctx);
        // Every element before sheetData is ignored.
        if (ist(name, "sheetData")) {
            l.m_inDaten = true;
        } else if (!l.m_inDaten) {
            return;
        } else if (ist(name, "row")) {
            const std::string_view r = attribut(nAttr, attr, "r");
            // A row without r follows the previous row.
            l.m_zeile = r.empty() ? l.m_zeile + 1 : zeilennummer(r);
            l.m_spalte = 0;
        } else if (ist(name, "c")) {
            const std::string_view r = attribut(nAttr, attr, "r");
            if (!r.empty()) {
                // A reference without digits keeps the current row, and a cell without r advances
                // one column.
                const auto [zeile, spalte] = zellbezug(r);
                if (zeile > 0) l.m_zeile = zeile;
                l.m_spalte = spalte;
            } else {
                ++l.m_spalte;
            }
            // Assigned into a std::string, so the type outlives the callback's attribute buffer.
            l.m_typ = attribut(nAttr, attr, "t");
            const auto stil = ganzzahl(attribut(nAttr, attr, "s"));
            // A style index outside the range of m_datum counts as no date.
            l.m_datumsstil = stil && *stil >= 0 && static_cast<std::size_t>(*stil) < l.m_datum.size() &&
                             l.m_datum[static_cast<std::size_t>(*stil)];
            l.m_v.clear();
            l.m_inline.clear();
        } else if (ist(name, "v")) {
            l.m_sammeln = Sammeln::V;
        } else if (ist(name, "is")) {
            l.m_inIs = true;
        } else if (ist(name, "t") && l.m_inIs) {
            l.m_sammeln = Sammeln::Inline;
        }
    }

    static void ende(void* ctx, const xmlChar* name, const xmlChar*, const xmlChar*) {
        auto& l = *static_cast<BlattLeser*>(ctx);
        if (!l.m_inDaten) return;
        if (ist(name, "sheetData")) {
            l.m_inDaten = false;
        } else if (ist(name, "v") || ist(name, "t")) {
            l.m_sammeln = Sammeln::Nichts;
        } else if (ist(name, "is")) {
            l.m_inIs = false;
        } else if (ist(name, "c")) {
            l.zelleFertig();
        }
    }

    static void zeichen(void* ctx, const xmlChar* text, int n) {
        auto& l = *static_cast<BlattLeser*>(ctx);
        // Text can arrive in several calls per element, so it is appended.
        if (l.m_sammeln == Sammeln::V)
            l.m_v.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(n));
        else if (l.m_sammeln == Sammeln::Inline)
            l.m_inline.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(n));
    }

    void zelleFertig() {
        const std::string& v = m_v;
        // Shared-string cells hold an index, and an index out of range writes nothing.
        if (m_typ == "s") {
            const auto i = ganzzahl(v);
            if (i && *i >= 0 && static_cast<std::size_t>(*i) < m_geteilt.size())
                m_blatt.setzen(m_zeile, m_spalte, m_geteilt[static_cast<std::size_t>(*i)]);
        } else if (m_typ == "inlineStr") {
            m_blatt.setzen(m_zeile, m_spalte, m_inline);
        } else if (m_typ == "b") {
            // Booleans become the German words: "0" is FALSCH and any other non-empty value is
            // WAHR.
            m_blatt.setzen(m_zeile, m_spalte, v.empty() ? "" : (v == "0" ? "FALSCH" : "WAHR"));
        } else if (m_typ == "str" || m_typ == "e") {
            m_blatt.setzen(m_zeile, m_spalte, v);
        } else if (!v.empty()) {
            // The common case first: a plain whole number is its own text.
            if (!m_datumsstil && v.size() <= 9 && v[0] != '0' &&
                v.find_first_not_of("0123456789") == std::string::npos) {
                m_blatt.setzen(m_zeile, m_spalte, v);
                return;
            }
            // "0", other texts with a leading zero, numbers longer than nine digits and
            // date-styled values all reach strtod.
            char* endeZ = nullptr;
            const double dv = std::strtod(v.c_str(), &endeZ);
            // Text that strtod does not consume fully is kept as written.
            if (!endeZ || *endeZ != '\0') {
                m_blatt.setzen(m_zeile, m_spalte, v);
            } else if (m_datumsstil) {
                // A date is shown as the office suite shows it: no number of a row.
                const double tage = m_datum1904 ? dv + 1462.0 : dv;
                // With the 1904 setting the serial is shifted by 1462 days before the range test;
                // outside imProgrammbereich the unshifted value is written as a number.
                m_blatt.setzen(m_zeile, m_spalte,
                               imProgrammbereich(tage) ? datumText(tage) : zellZahlText(dv));
            } else {
                m_blatt.setzen(m_zeile, m_spalte, zellZahlText(dv));
            }
        }
    }

    enum class Sammeln { Nichts, V, Inline };
    const std::vector<std::string>& m_geteilt;
    const std::vector<bool>& m_datum;
    bool m_datum1904;
    Blatt m_blatt;
    bool m_inDaten = false, m_inIs = false, m_datumsstil = false;
    Sammeln m_sammeln = Sammeln::Nichts;
    // Kept across cells, so rows and cells without r continue from the last position.
    long long m_zeile = 0, m_spalte = 0;
    std::string m_typ, m_v, m_inline;
};

// ---- .ods ----

// The first table of an OpenDocument spreadsheet's content.xml. Repeated rows and cells are
// expanded only when they hold something (a sheet ends in a million repeated empty rows).
class OdsLeser {
public:
    bool lesen(zip_file_t* f) {
        xmlSAXHandler h{};
        h.initialized = XML_SAX2_MAGIC;
        h.startElementNs = &OdsLeser::anfang;
        h.endElementNs = &OdsLeser::ende;
        h.characters = &OdsLeser::zeichen;
        return xmlStrom(f, h, this, m_blatt);
    }
    Blatt& blatt() { return m_blatt; }

private:
    static std::string_view attribut(int n, const xmlChar** attr, const char* name) {
        for (int i = 0; i < n; ++i) {
            const xmlChar** a = attr + 5 * i;
            // Matches the local name whatever its prefix, unlike the .xlsx reader.
            if (std::strcmp(reinterpret_cast<const char*>(a[0]), name) == 0)
                return {reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(a[4] - a[3])};
        }
        return {};
    }
    static bool ist(const xmlChar* name, const char* wie) {
        return std::strcmp(reinterpret_cast<const char*>(name), wie) == 0;
    }
    // A repeat count: 1 when missing or malformed, else at most beyond every limit.
    static long long wiederholung(std::string_view v) {
        const auto n = ganzzahl(v);
        // ganzzahl limits the count to the int range, and zero, negative or malformed values give
        // 1.
        return n && *n > 1 ? *n : 1;
    }

    static void anfang(void* ctx, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**,
                       int nAttr, int, const xmlChar** attr) {
        auto& l = *static_cast<OdsLeser*>(ctx);
        if (ist(name, "table")) {
            // Counts table starts, and only the first table, while the count is 1, is read.
            ++l.m_tabellen;
        } else if (l.m_tabellen != 1) {
            return;
        } else if (ist(name, "table-row")) {
            l.m_zeilenWdh = wiederholung(attribut(nAttr, attr, "number-rows-repeated"));
            // The cells of a row are buffered because they are written once per row repeat when
            // the row ends.
            l.m_zeile_.clear();
            l.m_spalte = 0;
        } else if (ist(name, "table-cell") || ist(name, "covered-table-cell")) {
            l.m_zelleWdh = wiederholung(attribut(nAttr, attr, "number-columns-repeated"));
            const std::string_view typ = attribut(nAttr, attr, "value-type");
            l.m_text.clear();
            l.m_wert.clear();
            l.m_absaetze = 0;
            if (typ == "float" || typ == "percentage" || typ == "currency") {
                char* e = nullptr;
                const std::string v(attribut(nAttr, attr, "value"));
                const double d = std::strtod(v.c_str(), &e);
                // A fully numeric value is normalised through zellZahlText; otherwise the raw
                // attribute text is kept.
                l.m_wert = (e && *e == '\0' && !v.empty()) ? zellZahlText(d) : v;
            } else if (typ == "date") {
                const std::string_view v = attribut(nAttr, attr, "date-value");
                int j = 0, m = 0, t = 0;
                // Only the leading yyyy-mm-dd part is used, so a time part is dropped, and an
                // invalid date keeps the raw attribute.
                if (v.size() >= 10 &&
                    std::sscanf(std::string(v.substr(0, 10)).c_str(), "%4d-%2d-%2d", &j, &m, &t) == 3 &&
                    gueltigesDatum(j, m, t))
                    l.m_wert = datumText(zuTageszahl(j, m, t));
                else
                    l.m_wert = std::string(v);
            } else if (typ == "boolean") {
                l.m_wert = attribut(nAttr, attr, "boolean-value") == "true" ? "WAHR" : "FALSCH";
            }
            // When a value attribute has set m_wert, it wins over the paragraph text at the end of
            // the cell.
            l.m_inZelle = true;
        } else if (l.m_inZelle && ist(name, "p")) {
            // Several paragraphs of one cell are joined with newlines.
            if (l.m_absaetze++ > 0) l.m_text += '\n';
            l.m_inText = true;
        } else if (l.m_inText && ist(name, "s")) {
            // An s element stands for c spaces, at most 1000 per element.
            l.m_text.append(
                static_cast<std::size_t>(std::min<long long>(wiederholung(attribut(nAttr, attr, "c")), 1000)),
                ' ');
        } else if (l.m_inText && ist(name, "tab")) {
            l.m_text += '\t';
        }
    }

    static void ende(void* ctx, const xmlChar* name, const xmlChar*, const xmlChar*) {
        auto& l = *static_cast<OdsLeser*>(ctx);
        if (ist(name, "table")) {
            // Once the first table has ended, the count never returns to 1.
            if (l.m_tabellen == 1) l.m_tabellen = 2; // later tables are not read
            return;
        }
        if (l.m_tabellen != 1) return;
        if (ist(name, "p")) {
            l.m_inText = false;
        } else if (ist(name, "table-cell") || ist(name, "covered-table-cell")) {
            l.m_inZelle = false;
            const std::string& text = l.m_wert.empty() ? l.m_text : l.m_wert;
            if (!text.empty()) {
                // Repeats stop one column beyond kMaxTabellenspalten, which is enough for Blatt to
                // see the overflow without expanding a huge repeat.
                for (long long i = 0; i < l.m_zelleWdh && l.m_spalte + i < kMaxTabellenspalten + 1; ++i)
                    l.m_zeile_.push_back({l.m_spalte + i + 1, text});
            }
            // Empty cells, however often repeated, only move the column.
            l.m_spalte += l.m_zelleWdh;
        } else if (ist(name, "table-row")) {
            if (!l.m_zeile_.empty()) {
                // A repeated row is written once per repeat until Blatt reports too large;
                // repeated empty rows only advance m_zeile.
                for (long long i = 0; i < l.m_zeilenWdh && !l.m_blatt.zuGross(); ++i)
                    for (const auto& [spalte, text] : l.m_zeile_)
                        l.m_blatt.setzen(std::min(l.m_zeile + i + 1, kUebergross), spalte, text);
            }
            // Capped so that large repeat counts cannot overflow m_zeile.
            l.m_zeile = std::min(l.m_zeile + l.m_zeilenWdh, kUebergross);
        }
    }

    static void zeichen(void* ctx, const xmlChar* text, int n) {
        auto& l = *static_cast<OdsLeser*>(ctx);
        if (l.m_inText) l.m_text.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(n));
    }

    Blatt m_blatt;
    int m_tabellen = 0; // 1 while inside the first table
    long long m_zeile = 0, m_spalte = 0, m_zeilenWdh = 1, m_zelleWdh = 1;
    bool m_inZelle = false, m_inText = false;
    int m_absaetze = 0;
    std::string m_text, m_wert;
    // Pairs of a 1-based column and its text.
    std::vector<std::pair<long long, std::string>> m_zeile_; // the cells of the row being read
};

// A set zuGross with an empty table separates a too-large sheet from a broken file, which is
// reported as nullopt.
struct Gelesen {
    Reihentabelle tabelle;
    bool zuGross = false;
};

std::optional<Gelesen> zipMappeLesen(const std::filesystem::path& pfad) {
    int fehler = 0;
    zip_t* z = zip_open(pfad.string().c_str(), ZIP_RDONLY, &fehler);
    if (!z) return std::nullopt;
    // Discards the archive on every return path.
    struct Schliessen {
        zip_t* z;
        ~Schliessen() { zip_discard(z); }
    } schliessen{z};

    // An OpenDocument file is recognised by content.xml together with a missing .xlsx workbook
    // part.
    if (zip_name_locate(z, "content.xml", 0) >= 0 && zip_name_locate(z, "xl/workbook.xml", 0) < 0) {
        // An OpenDocument spreadsheet (the office suite's own format, same container idea).
        zip_file_t* f = zip_fopen(z, "content.xml", 0);
        if (!f) return std::nullopt;
        OdsLeser leser;
        const bool ok = leser.lesen(f);
        zip_fclose(f);
        if (!ok) return std::nullopt;
        // The partial table of a too-large sheet is dropped.
        if (leser.blatt().zuGross()) return Gelesen{Reihentabelle{}, true};
        return Gelesen{std::move(leser.blatt()).fertig(), false};
    }

    const auto wb = eintragLesen(z, "xl/workbook.xml");
    const auto rels = eintragLesen(z, "xl/_rels/workbook.xml.rels");
    if (!wb || !rels) return std::nullopt;
    pugi::xml_document dWb, dRels;
    if (!dWb.load_buffer(wb->data(), wb->size()) || !dRels.load_buffer(rels->data(), rels->size()))
        return std::nullopt;
    pugi::xml_node sheets;
    bool datum1904 = false;
    for (pugi::xml_node n : dWb.document_element().children()) {
        if (lokal(n.name()) == "sheets") sheets = n;
        if (lokal(n.name()) == "workbookPr") {
            // A date1904 of "1" or "true" makes BlattLeser shift date serials.
            const std::string w = n.attribute("date1904").value();
            datum1904 = w == "1" || w == "true";
        }
    }
    // The first sheet element in document order is the one that is read.
    pugi::xml_node erstes;
    for (pugi::xml_node n : sheets.children())
        if (lokal(n.name()) == "sheet") {
            erstes = n;
            break;
        }
    if (!erstes) return std::nullopt;
    std::string rid;
    // The relationship id is taken from the attribute whose local name is id, whatever its prefix.
    for (pugi::xml_attribute a : erstes.attributes())
        if (lokal(a.name()) == "id" && std::string(a.name()) != "sheetId") rid = a.value();
    std::string ziel;
    // The relationship with that Id names the sheet part.
    for (pugi::xml_node n : dRels.document_element().children())
        if (std::string(n.attribute("Id").value()) == rid) ziel = n.attribute("Target").value();
    if (ziel.empty()) return std::nullopt;
    // Targets are relative to xl/ unless they are absolute: "worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml", and "/xl/x.xml" becomes "xl/x.xml".
    ziel = ziel[0] == '/' ? ziel.substr(1) : "xl/" + ziel;

    std::vector<std::string> geteilt;
    // The shared strings part is optional, but if it is present it must parse.
    if (const auto sst = eintragLesen(z, "xl/sharedStrings.xml")) {
        pugi::xml_document d;
        if (!d.load_buffer(sst->data(), sst->size())) return std::nullopt;
        for (pugi::xml_node si : d.document_element().children())
            if (lokal(si.name()) == "si") geteilt.push_back(texteVon(si));
    }
    const std::vector<bool> datum = datumsstile(z);

    zip_file_t* f = zip_fopen(z, ziel.c_str(), 0);
    if (!f) return std::nullopt;
    BlattLeser leser(geteilt, datum, datum1904);
    const bool ok = leser.lesen(f);
    zip_fclose(f);
    if (!ok) return std::nullopt;
    if (leser.blatt().zuGross()) return Gelesen{Reihentabelle{}, true};
    return Gelesen{std::move(leser.blatt()).fertig(), false};
}

// ---- .xls ----

// libfreexl runs in the helper program (pools/xlsleser.h): its crash or hang is no readable
// workbook here.
std::optional<Gelesen> xlsLesen(const std::filesystem::path& pfad) {
    const auto zellen = xlsImKindLesen(pfad);
    if (!zellen) return std::nullopt;
    Blatt b;
    // The helper's cells go through Blatt, so the same limits apply to them.
    for (const XlsZelle& z : *zellen) b.setzen(z.zeile, z.spalte, z.text);
    if (b.zuGross()) return Gelesen{Reihentabelle{}, true};
    return Gelesen{std::move(b).fertig(), false};
}

// The first bytes of a file (fewer when it is shorter); nullopt when it cannot be read.
std::optional<std::string> dateianfang(const std::filesystem::path& pfad, std::size_t n) {
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string kopf(n, '\0');
    // fread's count trims the buffer, so a short file yields fewer bytes.
    kopf.resize(std::fread(kopf.data(), 1, n, f));
    std::fclose(f);
    return kopf;
}

} // namespace

Meldung excelImport(Reihentabelle& t, const std::filesystem::path& pfad) {
    std::error_code ec;
    // A missing path and a path that is not a regular file both report not found.
    if (!std::filesystem::is_regular_file(pfad, ec)) return nichtGefunden(pfad);
    const auto kopf = dateianfang(pfad, 8);
    if (!kopf) return nichtGefunden(pfad);
    std::optional<Gelesen> g;
    // Only the leading signatures choose the reader, not the file extension; any other start
    // leaves g empty and reports a broken workbook.
    if (kopf->size() >= 4 && kopf->compare(0, 4, "PK\x03\x04") == 0)
        g = zipMappeLesen(pfad);
    else if (kopf->size() >= 8 && kopf->compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") == 0)
        g = xlsLesen(pfad);
    if (!g) return defekt(pfad);
    if (g->zuGross) return zuGross(pfad);
    // The caller's table is replaced only on success.
    t = std::move(g->tabelle);
    return {};
}

namespace {

// libxlsxwriter reports its faults on the standard error channel in English; while it writes,
// that channel goes nowhere, and its failure becomes the program's message.
class FehlerkanalStumm {
public:
    FehlerkanalStumm() {
        // Flushed first, so output buffered before the switch still reaches the real stderr.
        std::fflush(stderr);
        m_alt = ::dup(STDERR_FILENO);
        const int leer = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // When dup fails, stderr is left as it is, and the destructor then has nothing to restore.
        if (m_alt >= 0 && leer >= 0) ::dup2(leer, STDERR_FILENO);
        if (leer >= 0) ::close(leer);
    }
    ~FehlerkanalStumm() {
        std::fflush(stderr);
        if (m_alt >= 0) {
            ::dup2(m_alt, STDERR_FILENO);
            ::close(m_alt);
        }
    }
    // Not copyable, because it owns the saved descriptor.
    FehlerkanalStumm(const FehlerkanalStumm&) = delete;
    FehlerkanalStumm& operator=(const FehlerkanalStumm&) = delete;

private:
    int m_alt = -1;
};

} // namespace

Meldung excelExport(const Reihentabelle& t, const std::filesystem::path& pfad, const std::string& blattname) {
    const Meldung fehler = Meldung::fehler(
        mitAbbruch("Die Datei " + name(pfad) + " konnte ich nicht schreiben.", Abbruch::Endgueltig));
    // The workbook is built in a private file of the temporary folder, then put in place by the
    // atomic writer (permissions, links and flushing as for every file of the program).
    std::string muster = (std::filesystem::temp_directory_path() / "remisfuchs-XXXXXX.xlsx").string();
    // The last 5 characters, ".xlsx", stay as the suffix while XXXXXX is replaced. The descriptor
    // is closed because libxlsxwriter opens the file by name.
    const int fd = ::mkstemps(muster.data(), 5);
    if (fd < 0) return fehler;
    ::close(fd);
    const std::filesystem::path tmp = muster;
    // Removes the temporary file on every return, success included.
    struct Aufraeumen {
        std::filesystem::path p;
        ~Aufraeumen() {
            std::error_code ec;
            std::filesystem::remove(p, ec);
        }
    } aufraeumen{tmp};

    lxw_error e = LXW_NO_ERROR;
    {
        // stderr is muted only for this block and is restored before the file is read back.
        FehlerkanalStumm stumm;
        lxw_workbook* wb = workbook_new(tmp.string().c_str());
        if (!wb) return fehler;
        lxw_worksheet* ws = workbook_add_worksheet(wb, blattname.c_str());
        // If the given sheet name is refused, a sheet with a default name is added.
        if (!ws) ws = workbook_add_worksheet(wb, nullptr);
        std::array<std::size_t, 6> breite{};
        for (int z = 1; z < t.zeilenAnzahl(); ++z)
            for (int s = 1; s < t.spaltenAnzahl(); ++s) {
                if (t.zelleLeer(s, z)) continue;
                const std::string text = t.zelle(s, z);
                // Data row 1 goes to sheet row 0, and the header row is not written.
                const auto zeile = static_cast<lxw_row_t>(z - 1);
                const auto spalte = static_cast<lxw_col_t>(s - 1);
                // Strict integers become numeric cells, and all other texts become strings.
                if (const auto w = t.zahl(s, z))
                    worksheet_write_number(ws, zeile, spalte, *w, nullptr);
                else
                    worksheet_write_string(ws, zeile, spalte, text.c_str(), nullptr);
                if (s <= 6)
                    breite[static_cast<std::size_t>(s - 1)] =
                        std::max(breite[static_cast<std::size_t>(s - 1)], text.size());
            }
        // Columns A..F as wide as their longest text (the width an auto-fit gives).
        for (std::size_t s = 0; s < 6; ++s)
            if (breite[s] > 0)
                worksheet_set_column(ws, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s),
                                     static_cast<double>(breite[s]) + 1.0, nullptr);
        // Closing writes the workbook to tmp and frees wb.
        e = workbook_close(wb);
    }
    if (e != LXW_NO_ERROR) return fehler;
    const auto bytes = dateiLesen(tmp);
    if (!bytes) return fehler;
    // A true result from atomarSchreiben counts as failure.
    if (atomarSchreiben(pfad, *bytes)) return fehler;
    return {};
}

} // namespace remis

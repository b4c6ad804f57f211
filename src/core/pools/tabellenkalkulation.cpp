#include "pools/tabellenkalkulation.h"

#include "common/dateien.h"
#include "common/lesegrenzen.h"
#include "common/text.h"
#include "pools/xlsleser.h"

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

namespace remis {

namespace {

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

// The cells of sheet 1. Rows, columns and the cell count are checked as the cells come in, so
// that no size taken from the file is allocated before it is known to fit the row table.
struct Blatt {
    std::map<std::pair<int, int>, std::string> zellen; // (row, column) from 1
    int zeilen = 0, spalten = 0;
    bool zuGross = false;
    void setzen(long long r, long long c, std::string text) {
        if (text.empty() || r < 1 || c < 1 || zuGross) return;
        if (r > kMaxTabellenzeilen || c > kMaxTabellenspalten || zellen.size() >= kMaxTabellenzellen ||
            r * std::max<long long>(std::max<long long>(c, spalten), 6) >
                static_cast<long long>(kMaxTabellenzellen)) {
            zuGross = true;
            return;
        }
        zeilen = std::max(zeilen, static_cast<int>(r));
        spalten = std::max(spalten, static_cast<int>(c));
        zellen[{static_cast<int>(r), static_cast<int>(c)}] = std::move(text);
    }
};

void inTabelle(const Blatt& b, Reihentabelle& t) {
    t.leeren();
    t.setzeSpaltenAnzahl(std::max(b.spalten + 1, 7));
    t.setzeZeilenAnzahl(b.zeilen + 1);
    for (const auto& [pos, text] : b.zellen) t.setzeZelle(pos.second, pos.first, text);
}

// ---- .xlsx ----

std::optional<std::string> eintragLesen(zip_t* z, const std::string& eintrag) {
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

std::string lokal(const char* n) {
    const char* p = std::strrchr(n, ':');
    return p ? p + 1 : n;
}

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
std::pair<long long, long long> zellbezug(const char* r) {
    long long spalte = 0, zeile = 0;
    const char* p = r;
    for (; *p >= 'A' && *p <= 'Z'; ++p) spalte = std::min(spalte * 26 + (*p - 'A' + 1), kUebergross);
    for (; *p >= '0' && *p <= '9'; ++p) zeile = std::min(zeile * 10 + (*p - '0'), kUebergross);
    if (*p != '\0') return {0, 0};
    return {zeile, spalte};
}

// A row number attribute: digits only, else 0 (ignored); beyond the limits kUebergross.
long long zeilennummer(const char* r) {
    long long z = 0;
    const char* p = r;
    for (; *p >= '0' && *p <= '9'; ++p) z = std::min(z * 10 + (*p - '0'), kUebergross);
    return *p == '\0' ? z : 0;
}

std::optional<Blatt> xlsxLesen(const std::filesystem::path& pfad) {
    int fehler = 0;
    zip_t* z = zip_open(pfad.string().c_str(), ZIP_RDONLY, &fehler);
    if (!z) return std::nullopt;
    struct Schliessen {
        zip_t* z;
        ~Schliessen() { zip_discard(z); }
    } schliessen{z};

    const auto wb = eintragLesen(z, "xl/workbook.xml");
    const auto rels = eintragLesen(z, "xl/_rels/workbook.xml.rels");
    if (!wb || !rels) return std::nullopt;
    pugi::xml_document dWb, dRels;
    if (!dWb.load_buffer(wb->data(), wb->size()) || !dRels.load_buffer(rels->data(), rels->size()))
        return std::nullopt;
    pugi::xml_node sheets;
    for (pugi::xml_node n : dWb.document_element().children())
        if (lokal(n.name()) == "sheets") sheets = n;
    pugi::xml_node erstes;
    for (pugi::xml_node n : sheets.children())
        if (lokal(n.name()) == "sheet") {
            erstes = n;
            break;
        }
    if (!erstes) return std::nullopt;
    std::string rid;
    for (pugi::xml_attribute a : erstes.attributes())
        if (lokal(a.name()) == "id" && std::string(a.name()) != "sheetId") rid = a.value();
    std::string ziel;
    for (pugi::xml_node n : dRels.document_element().children())
        if (std::string(n.attribute("Id").value()) == rid) ziel = n.attribute("Target").value();
    if (ziel.empty()) return std::nullopt;
    ziel = ziel[0] == '/' ? ziel.substr(1) : "xl/" + ziel;

    std::vector<std::string> geteilt;
    if (const auto sst = eintragLesen(z, "xl/sharedStrings.xml")) {
        pugi::xml_document d;
        if (!d.load_buffer(sst->data(), sst->size())) return std::nullopt;
        for (pugi::xml_node si : d.document_element().children())
            if (lokal(si.name()) == "si") geteilt.push_back(texteVon(si));
    }

    const auto blattXml = eintragLesen(z, ziel);
    if (!blattXml) return std::nullopt;
    pugi::xml_document d;
    if (!d.load_buffer(blattXml->data(), blattXml->size())) return std::nullopt;
    Blatt b;
    for (pugi::xml_node daten : d.document_element().children()) {
        if (lokal(daten.name()) != "sheetData") continue;
        long long zeile = 0;
        for (pugi::xml_node row : daten.children()) {
            if (lokal(row.name()) != "row") continue;
            if (b.zuGross) break;
            zeile = row.attribute("r") ? zeilennummer(row.attribute("r").value()) : zeile + 1;
            long long spalte = 0;
            for (pugi::xml_node c : row.children()) {
                if (lokal(c.name()) != "c") continue;
                if (c.attribute("r")) {
                    const auto [r, s] = zellbezug(c.attribute("r").value());
                    if (r > 0) zeile = r;
                    spalte = s;
                } else {
                    ++spalte;
                }
                const std::string typ = c.attribute("t").value();
                std::string v;
                for (pugi::xml_node k : c.children())
                    if (lokal(k.name()) == "v") v = k.text().get();
                std::string text;
                if (typ == "s") {
                    const int i = std::atoi(v.c_str());
                    if (!v.empty() && i >= 0 && static_cast<std::size_t>(i) < geteilt.size())
                        text = geteilt[i];
                } else if (typ == "inlineStr") {
                    for (pugi::xml_node k : c.children())
                        if (lokal(k.name()) == "is") text = texteVon(k);
                } else if (typ == "b") {
                    text = v.empty() ? "" : (v == "0" ? "FALSCH" : "WAHR");
                } else if (typ == "str" || typ == "e") {
                    text = v;
                } else if (!v.empty()) {
                    char* ende = nullptr;
                    const double dv = std::strtod(v.c_str(), &ende);
                    text = (ende && *ende == '\0') ? zellZahlText(dv) : v;
                }
                b.setzen(zeile, spalte, std::move(text));
            }
        }
    }
    return b;
}

// ---- .xls ----

// libfreexl runs in the helper program (pools/xlsleser.h): its crash or hang is no readable
// workbook here.
std::optional<Blatt> xlsLesen(const std::filesystem::path& pfad) {
    const auto zellen = xlsImKindLesen(pfad);
    if (!zellen) return std::nullopt;
    Blatt b;
    for (const XlsZelle& z : *zellen) b.setzen(z.zeile, z.spalte, z.text);
    return b;
}

} // namespace

Meldung excelImport(Reihentabelle& t, const std::filesystem::path& pfad) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec)) return nichtGefunden(pfad);
    const auto kopf = dateiLesen(pfad);
    if (!kopf) return nichtGefunden(pfad);
    std::optional<Blatt> b;
    if (kopf->size() >= 4 && kopf->compare(0, 4, "PK\x03\x04") == 0)
        b = xlsxLesen(pfad);
    else if (kopf->size() >= 8 && kopf->compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") == 0)
        b = xlsLesen(pfad);
    if (!b) return defekt(pfad);
    if (b->zuGross) return zuGross(pfad);
    inTabelle(*b, t);
    return {};
}

Meldung excelExport(const Reihentabelle& t, const std::filesystem::path& pfad, const std::string& blattname) {
    const std::filesystem::path tmp = pfad.string() + ".tmp~";
    lxw_workbook* wb = workbook_new(tmp.string().c_str());
    if (!wb)
        return Meldung::fehler(
            mitAbbruch("Die Datei " + name(pfad) + " konnte ich nicht anlegen.", Abbruch::Endgueltig));
    lxw_worksheet* ws = workbook_add_worksheet(wb, blattname.c_str());
    if (!ws) ws = workbook_add_worksheet(wb, nullptr);
    std::array<std::size_t, 6> breite{};
    for (int z = 1; z < t.zeilenAnzahl(); ++z)
        for (int s = 1; s < t.spaltenAnzahl(); ++s) {
            if (t.zelleLeer(s, z)) continue;
            const std::string text = t.zelle(s, z);
            const auto zeile = static_cast<lxw_row_t>(z - 1);
            const auto spalte = static_cast<lxw_col_t>(s - 1);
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
    const lxw_error e = workbook_close(wb);
    std::error_code ec;
    if (e != LXW_NO_ERROR) {
        std::filesystem::remove(tmp, ec);
        return Meldung::fehler(
            mitAbbruch("Die Datei " + name(pfad) + " konnte ich nicht schreiben.", Abbruch::Endgueltig));
    }
    std::filesystem::rename(tmp, pfad, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return Meldung::fehler(
            mitAbbruch("Die Datei " + name(pfad) + " konnte ich nicht schreiben.", Abbruch::Endgueltig));
    }
    return {};
}

} // namespace remis

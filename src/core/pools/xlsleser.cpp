/*
 * Reads sheet 1 of an .xls workbook into (row, column, text) cells, either in this process through
 * libfreexl or in a child process whose output is parsed back. xlsImProzessLesen turns each
 * libfreexl cell into the text the sheet shows and adds the formula results that libfreexl leaves
 * empty, in row-then-column order. xlsAusgabe writes the cells as a header, one escaped line per
 * cell and a trailer, and xlsAusgabeLesen reverses this. xlsImKindLesen runs the helper found by
 * xlsLeserPfad under the given limits and parses its output.
 */
#include "pools/xlsleser.h"

#include "common/dateien.h"
#include "common/lesegrenzen.h"
#include "pools/xlsformeln.h"

#include <freexl.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <system_error>
#include <unistd.h>

#ifndef REMIS_XLS_LESER_BAU
#define REMIS_XLS_LESER_BAU ""
#endif
#ifndef REMIS_XLS_LESER_INSTALLIERT
#define REMIS_XLS_LESER_INSTALLIERT "../libexec/remisfuchs/remisfuchs-xls"
#endif
#ifndef REMIS_BAUORDNER
#define REMIS_BAUORDNER ""
#endif

namespace remis {

namespace {

// These are the header and trailer of the helper's output. xlsAusgabeLesen rejects text that lacks
// either, so output cut short is never taken as complete.
constexpr std::string_view kKopf = "remisfuchs-xls 1\n";
constexpr std::string_view kEnde = "ende\n";

// The whole view must be a decimal number in 1..hoechstens, so an empty field, "+5", "3a" or 0 all
// give nullopt.
std::optional<int> zahlLesen(std::string_view s, int hoechstens) {
    int w = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), w);
    if (ec != std::errc() || p != s.data() + s.size() || w < 1 || w > hoechstens) return std::nullopt;
    return w;
}

// Reverses the escaping done by xlsAusgabe: a backslash followed by a backslash, t, r or n gives
// that character. Any other escape, or a lone backslash at the end, rejects the field.
std::optional<std::string> entschluesseln(std::string_view s) {
    std::string t;
    t.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            t += s[i];
            continue;
        }
        if (++i == s.size()) return std::nullopt;
        switch (s[i]) {
        case '\\':
            t += '\\';
            break;
        case 't':
            t += '\t';
            break;
        case 'r':
            t += '\r';
            break;
        case 'n':
            t += '\n';
            break;
        default:
            return std::nullopt;
        }
    }
    return t;
}

} // namespace

// Integral values below 1e15 print without decimals, so 3.0 becomes "3". Other values use 15
// significant digits with a decimal comma, so 2.5 becomes "2,5" and 1e20 becomes "1e+20".
std::string zellZahlText(double d) {
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
        char b[32];
        std::snprintf(b, sizeof b, "%lld", static_cast<long long>(d));
        return b;
    }
    char b[40];
    std::snprintf(b, sizeof b, "%.15g", d);
    std::string s = b;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::optional<std::vector<XlsZelle>> xlsImProzessLesen(const std::filesystem::path& pfad) {
    const void* h = nullptr;
    // A handle that is set despite a failed open is closed here. After a successful open,
    // Schliessen closes the handle on every return.
    if (freexl_open(pfad.string().c_str(), &h) != FREEXL_OK) {
        if (h) freexl_close(h);
        return std::nullopt;
    }
    struct Schliessen {
        const void* h;
        ~Schliessen() { freexl_close(h); }
    } schliessen{h};
    unsigned int zeilen = 0;
    unsigned short spalten = 0;
    if (freexl_select_active_worksheet(h, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(h, &zeilen, &spalten) != FREEXL_OK)
        return std::nullopt;
    // A sheet beyond the limits fails as a whole rather than being cut.
    if (zeilen > static_cast<unsigned>(kMaxTabellenzeilen) || spalten > kMaxTabellenspalten)
        return std::nullopt;
    std::vector<XlsZelle> zellen;
    for (unsigned int r = 0; r < zeilen; ++r)
        for (unsigned short c = 0; c < spalten; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK) continue;
            std::string text;
            switch (v.type) {
            case FREEXL_CELL_INT:
                text = std::to_string(v.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = zellZahlText(v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_TIME:
                text = v.value.text_value ? v.value.text_value : "";
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME: {
                // "YYYY-MM-DD[ hh:mm:ss]" -> "DD.MM.YYYY[ hh:mm:ss]"
                const std::string s = v.value.text_value ? v.value.text_value : "";
                text = s.size() >= 10
                           ? s.substr(8, 2) + "." + s.substr(5, 2) + "." + s.substr(0, 4) + s.substr(10)
                           : s;
                break;
            }
            default:
                break;
            }
            // Zero-based rows and columns become 1-based. Empty texts and other cell types give no
            // cell.
            if (!text.empty()) zellen.push_back({static_cast<int>(r) + 1, c + 1, std::move(text)});
        }
    // libfreexl leaves formula cells empty: their stored results fill them.
    if (!groesseHoechstens(pfad, kMaxTextdatei)) {
        if (const auto datei = dateiLesen(pfad)) {
            // Formula results only fill cells that libfreexl left empty within its dimensions. The
            // sort, needed only when some results were added, restores row-then-column order.
            std::set<std::pair<int, int>> belegt;
            for (const XlsZelle& z : zellen) belegt.insert({z.zeile, z.spalte});
            bool neu = false;
            for (XlsZelle& f : xlsFormelErgebnisse(*datei))
                if (f.zeile <= static_cast<int>(zeilen) && f.spalte <= spalten &&
                    !belegt.contains({f.zeile, f.spalte})) {
                    zellen.push_back(std::move(f));
                    neu = true;
                }
            if (neu)
                std::sort(zellen.begin(), zellen.end(), [](const XlsZelle& a, const XlsZelle& b) {
                    return std::pair(a.zeile, a.spalte) < std::pair(b.zeile, b.spalte);
                });
        }
    }
    return zellen;
}

std::string xlsAusgabe(const std::vector<XlsZelle>& zellen) {
    std::string s(kKopf);
    for (const XlsZelle& z : zellen) {
        s += std::to_string(z.zeile);
        s += '\t';
        s += std::to_string(z.spalte);
        s += '\t';
        for (const char c : z.text) {
            switch (c) {
            case '\\':
                s += "\\\\";
                break;
            case '\t':
                s += "\\t";
                break;
            case '\r':
                s += "\\r";
                break;
            case '\n':
                s += "\\n";
                break;
            default:
                s += c;
            }
        }
        s += '\n';
    }
    s += kEnde;
    return s;
}

// A missing header or trailer, a malformed line, a number out of range or an empty text rejects
// the whole output.
std::optional<std::vector<XlsZelle>> xlsAusgabeLesen(std::string_view a) {
    if (!a.starts_with(kKopf) || !a.ends_with(kEnde)) return std::nullopt;
    a = a.substr(kKopf.size(), a.size() - kKopf.size() - kEnde.size());
    std::vector<XlsZelle> zellen;
    while (!a.empty()) {
        const std::size_t ende = a.find('\n');
        if (ende == std::string_view::npos) return std::nullopt;
        const std::string_view zeile = a.substr(0, ende);
        a.remove_prefix(ende + 1);
        const std::size_t t1 = zeile.find('\t');
        const std::size_t t2 = t1 == std::string_view::npos ? t1 : zeile.find('\t', t1 + 1);
        if (t2 == std::string_view::npos) return std::nullopt;
        const auto r = zahlLesen(zeile.substr(0, t1), kMaxTabellenzeilen);
        const auto c = zahlLesen(zeile.substr(t1 + 1, t2 - t1 - 1), kMaxTabellenspalten);
        auto text = entschluesseln(zeile.substr(t2 + 1));
        if (!r || !c || !text || text->empty()) return std::nullopt;
        zellen.push_back({*r, *c, std::move(*text)});
    }
    return zellen;
}

std::filesystem::path xlsLeserPfad() {
    // A non-empty REMIS_XLS_LESER takes precedence. Otherwise the running program's path is read
    // from /proc/self/exe; if that fails, the build tree's helper path is returned. If it
    // succeeds, the helper is looked for beside the program, then at the install path relative to
    // it.
    if (const char* p = std::getenv("REMIS_XLS_LESER"); p && *p) return p;
    std::error_code ec;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return REMIS_XLS_LESER_BAU;
    for (const std::filesystem::path& kandidat :
         {selbst.parent_path() / "remisfuchs-xls", selbst.parent_path() / REMIS_XLS_LESER_INSTALLIERT})
        if (std::filesystem::is_regular_file(kandidat, ec)) return kandidat.lexically_normal();
    // The helper of the build tree only for programs of that build tree: an installed program
    // never reaches back into the folder it was built in.
    if (const std::filesystem::path bau = REMIS_BAUORDNER; !bau.empty()) {
        // The program counts as inside the build folder when its path relative to the canonical
        // folder is non-empty and does not begin with a .. component. Only then is the build
        // tree's helper returned.
        const std::filesystem::path relativ =
            selbst.lexically_relative(std::filesystem::weakly_canonical(bau, ec));
        if (!ec && !relativ.empty() && *relativ.begin() != "..") return REMIS_XLS_LESER_BAU;
    }
    return selbst.parent_path() / "remisfuchs-xls";
}

std::optional<std::vector<XlsZelle>> xlsImKindLesen(const std::filesystem::path& pfad,
                                                    const Kindgrenzen& grenzen) {
    const Kindergebnis e = kindprozessAusfuehren(xlsLeserPfad(), {pfad.string()}, grenzen);
    // Any end of the child other than Fertig gives nullopt, as does output that xlsAusgabeLesen
    // rejects.
    if (e.ende != Kindende::Fertig) return std::nullopt;
    return xlsAusgabeLesen(e.ausgabe);
}

} // namespace remis

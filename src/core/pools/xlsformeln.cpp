/*
 * Extracts the cached formula results of the first worksheet from an .xls workbook held in memory.
 * Verbunddatei checks the compound file header and collects the sector allocation table from the
 * header and its DIFAT chain. It then finds the stream named Workbook or Book in the directory and
 * rebuilds it from regular sectors or from 64-byte mini sectors. xlsFormelErgebnisse walks that
 * stream's records: the globals give the offset of the first worksheet, where each FORMULA record
 * becomes a cell text, and a text result comes from the STRING record after it. Chain walks give
 * up after more steps than the file has sectors, so a cycle cannot hang the reader.
 */
#include "pools/xlsformeln.h"

#include "common/lesegrenzen.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace remis {

namespace {

constexpr std::uint32_t kKette = 0xFFFFFFFE; // end of a sector chain
constexpr std::uint32_t kFrei = 0xFFFFFFFF;

// These are little-endian reads with no bounds check, so callers must keep o + 2 (or o + 4 for
// u32) within d.
std::uint16_t u16(std::string_view d, std::size_t o) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(d[o]) |
                                      (static_cast<unsigned char>(d[o + 1]) << 8));
}
std::uint32_t u32(std::string_view d, std::size_t o) {
    return static_cast<std::uint32_t>(u16(d, o)) | (static_cast<std::uint32_t>(u16(d, o + 2)) << 16);
}

// A compound file (the container of .xls workbooks) read from memory.
class Verbunddatei {
public:
    // The object holds only a view, so the bytes must outlive it. arbeitsmappe sets the sector
    // size, the FAT and the mini stream start that the private readers rely on.
    explicit Verbunddatei(std::string_view d) : m_d(d) {}

    // The stream "Workbook" (or "Book" of older files); nullopt when malformed.
    std::optional<std::string> arbeitsmappe() {
        if (m_d.size() < 512 || m_d.substr(0, 8) != std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
            return std::nullopt;
        const unsigned shift = u16(m_d, 0x1E);
        const unsigned miniShift = u16(m_d, 0x20);
        if ((shift != 9 && shift != 12) || miniShift != 6) return std::nullopt;
        m_sektor = std::size_t{1} << shift;
        m_sektoren = (m_d.size() + m_sektor - 1) / m_sektor; // an upper bound for any chain
        if (!fatLesen()) return std::nullopt;
        const auto dir = kette(u32(m_d, 0x30));
        if (!dir) return std::nullopt;
        const std::uint32_t grenze = u32(m_d, 0x38);
        std::optional<std::string> wurzelStrom;
        for (std::size_t o = 0; o + 128 <= dir->size(); o += 128) {
            const std::string_view e = std::string_view(*dir).substr(o, 128);
            const unsigned laenge = u16(e, 64);
            const int typ = static_cast<unsigned char>(e[66]);
            const std::uint32_t start = u32(e, 116);
            const std::uint32_t groesse = u32(e, 120);
            // Only the first entry counts as the root. Its start sector begins the chain that
            // holds the mini stream, and it precedes every stream entry in the loop.
            if (typ == 5 && o == 0) {
                m_wurzelStart = start;
                continue;
            }
            if (typ != 2 || laenge < 2 || laenge > 64) continue;
            std::string name;
            // laenge counts the bytes of the UTF-16 name, including a two-byte terminator, and the
            // low byte of each unit is enough to match the ASCII names. Workbook has laenge 18, so
            // i runs 0, 2, ..., 14, which gives eight characters.
            for (unsigned i = 0; i + 2 < laenge; i += 2) name += static_cast<char>(e[i]);
            if (name != "Workbook" && name != "Book") continue;
            // Streams below the header's cutoff live in the mini stream. A chain holds whole
            // sectors, so a 1000-byte stream in 512-byte sectors arrives as 1024 bytes and is
            // trimmed to 1000.
            std::optional<std::string> s = groesse < grenze ? miniStrom(start) : kette(start);
            if (!s || s->size() < groesse) return std::nullopt;
            s->resize(groesse);
            return s;
        }
        return std::nullopt;
    }

private:
    bool fatLesen() {
        std::vector<std::uint32_t> fatSektoren;
        // The header holds the first 109 FAT sector numbers, which end exactly at byte 0x4C + 4 *
        // 109 = 512. The last four bytes of a DIFAT sector link to the next one, so the inner loop
        // stops before them.
        for (std::size_t i = 0; i < 109; ++i) fatSektoren.push_back(u32(m_d, 0x4C + 4 * i));
        std::uint32_t difat = u32(m_d, 0x44);
        for (std::size_t n = 0; difat != kKette && difat != kFrei; ++n) {
            const auto s = sektor(difat);
            if (!s || n > m_sektoren) return false;
            for (std::size_t i = 0; i + 4 < m_sektor; i += 4) fatSektoren.push_back(u32(*s, i));
            difat = u32(*s, m_sektor - 4);
        }
        for (const std::uint32_t f : fatSektoren) {
            if (f == kFrei || f == kKette) continue;
            const auto s = sektor(f);
            if (!s) return false;
            for (std::size_t i = 0; i < m_sektor; i += 4) m_fat.push_back(u32(*s, i));
            if (m_fat.size() > 4 * m_sektoren + 1024) break; // more entries than sectors: enough
        }
        return !m_fat.empty();
    }
    std::optional<std::string_view> sektor(std::uint32_t i) const {
        // The 512-byte header comes before sector 0, scaled to the sector size: with 512-byte
        // sectors, sector 0 starts at 512 and sector 3 at 2048. Numbers from 0xFFFFFFFA up, which
        // include kKette and kFrei, are not sectors.
        const std::size_t o = (std::size_t{i} + 1) * m_sektor;
        if (i >= 0xFFFFFFFA || o + m_sektor > m_d.size()) return std::nullopt;
        return m_d.substr(o, m_sektor);
    }
    std::optional<std::string> kette(std::uint32_t start) const {
        std::string s;
        // Counting steps against m_sektoren turns a cyclic chain into nullopt. Each successor
        // comes from m_fat, so fatLesen must have run first.
        for (std::size_t n = 0; start != kKette; ++n) {
            const auto sek = sektor(start);
            if (!sek || n > m_sektoren || start >= m_fat.size()) return std::nullopt;
            s.append(*sek);
            start = m_fat[start];
        }
        return s;
    }
    std::optional<std::string> miniStrom(std::uint32_t start) const {
        // Both chains are rebuilt on each call. Mini sector k lies at byte 64 * k of the mini
        // stream, and its successor is in the k-th four-byte entry of the mini FAT.
        const auto mini = kette(m_wurzelStart);
        const auto miniFat = kette(u32(m_d, 0x3C));
        if (!mini || !miniFat) return std::nullopt;
        std::string s;
        for (std::size_t n = 0; start != kKette; ++n) {
            const std::size_t o = std::size_t{start} * 64;
            if (n > mini->size() / 64 || o + 64 > mini->size() ||
                4 * std::size_t{start} + 4 > miniFat->size())
                return std::nullopt;
            s.append(*mini, o, 64);
            start = u32(*miniFat, 4 * std::size_t{start});
        }
        return s;
    }

    std::string_view m_d;
    std::size_t m_sektor = 512, m_sektoren = 0;
    std::vector<std::uint32_t> m_fat;
    std::uint32_t m_wurzelStart = kKette;
};

// Callers pass a byte or a 16-bit unit, so three UTF-8 bytes are enough; for example, 0xE4 becomes
// 0xC3 0xA4.
void alsUtf8(std::string& s, unsigned zeichen) {
    if (zeichen < 0x80) {
        s += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        s += static_cast<char>(0xC0 | (zeichen >> 6));
        s += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (zeichen >> 12));
        s += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

// The text of a STRING record: character count, flags (bit 0: two bytes per character), the
// characters (surrogate pairs are kept as they come: a row number is never one).
std::string stringSatz(std::string_view d) {
    if (d.size() < 3) return {};
    const unsigned anzahl = u16(d, 0);
    // Narrow characters are taken as code points 0 to 255. A record shorter than its count ends at
    // the last whole character.
    const bool breit = (static_cast<unsigned char>(d[2]) & 1) != 0;
    std::string s;
    std::size_t o = 3;
    for (unsigned i = 0; i < anzahl; ++i) {
        if (breit) {
            if (o + 2 > d.size()) break;
            alsUtf8(s, u16(d, o));
            o += 2;
        } else {
            if (o + 1 > d.size()) break;
            alsUtf8(s, static_cast<unsigned char>(d[o]));
            o += 1;
        }
    }
    return s;
}

std::string fehlerText(unsigned code) {
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#WERT!";
    case 0x17:
        return "#BEZUG!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#ZAHL!";
    case 0x2A:
        return "#NV";
    default:
        return "#FEHLER";
    }
}

} // namespace

std::vector<XlsZelle> xlsFormelErgebnisse(std::string_view datei) {
    std::vector<XlsZelle> zellen;
    const auto strom = Verbunddatei(datei).arbeitsmappe();
    if (!strom) return zellen;
    const std::string_view s = *strom;
    // The globals: the first BOUNDSHEET of a worksheet gives the sheet's offset.
    std::optional<std::size_t> blatt;
    for (std::size_t o = 0; o + 4 <= s.size();) {
        const unsigned typ = u16(s, o), laenge = u16(s, o + 2);
        if (o + 4 + laenge > s.size()) break;
        const std::string_view d = s.substr(o + 4, laenge);
        if (typ == 0x002F) return zellen; // FILEPASS: an encrypted workbook
        // A body byte 5 of 0 marks a worksheet, and its first four bytes give the stream offset of
        // that sheet's records.
        if (typ == 0x0085 && laenge >= 6 && d[5] == 0 && !blatt) blatt = u32(d, 0);
        if (typ == 0x000A) break; // EOF of the globals
        o += 4 + laenge;
    }
    if (!blatt) return zellen;
    bool textFolgt = false;
    XlsZelle offen;
    for (std::size_t o = *blatt; o + 4 <= s.size();) {
        const unsigned typ = u16(s, o), laenge = u16(s, o + 2);
        if (o + 4 + laenge > s.size()) break;
        const std::string_view d = s.substr(o + 4, laenge);
        o += 4 + laenge;
        if (typ == 0x000A) break;
        // A STRING record counts only right after a FORMULA with a text result, and an empty text
        // yields no cell.
        if (typ == 0x0207 && textFolgt) { // STRING: the text result of the formula before
            offen.text = stringSatz(d);
            if (!offen.text.empty()) zellen.push_back(offen);
            textFolgt = false;
            continue;
        }
        // Twenty bytes cover every field read below: the row at 0, the column at 2 and the result
        // in bytes 6 to 13.
        if (typ != 0x0006 || laenge < 20) continue; // FORMULA
        textFolgt = false;
        // Record rows and columns count from 0, so row 0, column 2 becomes cell (1, 3).
        offen = XlsZelle{u16(d, 0) + 1, u16(d, 2) + 1, {}};
        if (offen.zeile > kMaxTabellenzeilen || offen.spalte > kMaxTabellenspalten) continue;
        // 0xFFFF in bytes 12 and 13 marks a non-numeric result, with its kind in byte 6 and its
        // value in byte 8. Otherwise bytes 6 to 13 hold a double.
        if (u16(d, 12) == 0xFFFF) {
            switch (static_cast<unsigned char>(d[6])) {
            case 0:
                textFolgt = true;
                continue;
            case 1:
                offen.text = d[8] != 0 ? "WAHR" : "FALSCH";
                break;
            case 2:
                offen.text = fehlerText(static_cast<unsigned char>(d[8]));
                break;
            default:
                continue; // an empty text
            }
        } else {
            double wert = 0; // little-endian IEEE 754, as the host's
            std::memcpy(&wert, d.data() + 6, 8);
            offen.text = zellZahlText(wert);
        }
        zellen.push_back(offen);
    }
    return zellen;
}

} // namespace remis

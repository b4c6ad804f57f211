// Test support without a test framework: a small .xls workbook written byte by byte, used by the
// core tests and by the fuzzing seed generator (the program itself writes no .xls).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace remis::xls {

// A small .xls workbook built byte by byte: a compound file with one "Workbook" stream holding
// BIFF8 records (globals with one sheet and a shared-string table, then the sheet's cells).
inline void u16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF), s += static_cast<char>((v >> 8) & 0xFF);
}
inline void u32(std::string& s, std::uint32_t v) {
    u16(s, v & 0xFFFF), u16(s, v >> 16);
}
inline void satz(std::string& s, unsigned typ, const std::string& daten) {
    u16(s, typ), u16(s, static_cast<unsigned>(daten.size())), s += daten;
}
inline std::string bof(unsigned art) {
    std::string d;
    u16(d, 0x0600), u16(d, art), u16(d, 0x0DBB), u16(d, 0x07CC), u32(d, 0), u32(d, 6);
    return d;
}

struct Zelle {
    unsigned zeile, spalte;
    double zahl;
    int text = -1; // index into the shared strings, or -1 for the number
    // A formula cell ("=7") with its stored result: 1 the number `zahl`, 2 the text
    // `formelText`, 3 TRUE/FALSE by `zahl`, 4 the error code `zahl`.
    int formel = 0;
    std::string formelText{};
};

inline std::string mappe(const std::vector<std::string>& texte, const std::vector<Zelle>& zellen) {
    std::string glob, blatt;
    satz(glob, 0x0809, bof(0x0005));
    std::string cp;
    u16(cp, 1200);
    satz(glob, 0x0042, cp);
    std::string sst;
    u32(sst, static_cast<std::uint32_t>(texte.size())), u32(sst, static_cast<std::uint32_t>(texte.size()));
    for (const auto& t : texte) u16(sst, static_cast<unsigned>(t.size())), sst += '\0', sst += t;
    // BOUNDSHEET needs the sheet's offset: its length is fixed (8 + 6 + name).
    const std::string name = "Tabelle1";
    const std::size_t boundLaenge = 4 + 8 + name.size();
    const std::uint32_t blattPos = static_cast<std::uint32_t>(glob.size() + boundLaenge + 4 + sst.size() + 4);
    std::string bs;
    u32(bs, blattPos), bs += '\0', bs += '\0', bs += static_cast<char>(name.size()), bs += '\0', bs += name;
    satz(glob, 0x0085, bs);
    satz(glob, 0x00FC, sst);
    satz(glob, 0x000A, "");
    satz(blatt, 0x0809, bof(0x0010));
    unsigned zeilen = 0, spalten = 0;
    for (const auto& z : zellen)
        zeilen = std::max(zeilen, z.zeile + 1), spalten = std::max(spalten, z.spalte + 1);
    std::string dim;
    u32(dim, 0), u32(dim, zeilen), u16(dim, 0), u16(dim, spalten), u16(dim, 0);
    satz(blatt, 0x0200, dim);
    for (const auto& z : zellen) {
        std::string d;
        u16(d, z.zeile), u16(d, z.spalte), u16(d, 0);
        if (z.formel != 0) {
            std::string ergebnis(8, '\0');
            if (z.formel == 1) {
                std::memcpy(ergebnis.data(), &z.zahl, 8);
            } else {
                ergebnis[0] = static_cast<char>(z.formel == 2 ? 0 : z.formel - 2);
                ergebnis[2] = static_cast<char>(z.zahl);
                ergebnis[6] = ergebnis[7] = '\xFF';
            }
            d += ergebnis;
            u16(d, 0), u32(d, 0), u16(d, 3), d += '\x1E', u16(d, 7); // flags, chn, "=7"
            satz(blatt, 0x0006, d);
            if (z.formel == 2) {
                std::string t;
                u16(t, static_cast<unsigned>(z.formelText.size())), t += '\0', t += z.formelText;
                satz(blatt, 0x0207, t);
            }
        } else if (z.text >= 0) {
            u32(d, static_cast<std::uint32_t>(z.text));
            satz(blatt, 0x00FD, d);
        } else {
            std::uint64_t bits;
            std::memcpy(&bits, &z.zahl, 8);
            u32(d, static_cast<std::uint32_t>(bits)), u32(d, static_cast<std::uint32_t>(bits >> 32));
            satz(blatt, 0x0203, d);
        }
    }
    satz(blatt, 0x000A, "");
    std::string strom = glob + blatt;
    if (glob.size() != blattPos) throw std::logic_error("xls::mappe: sheet offset");
    const std::size_t groesse = std::max<std::size_t>(strom.size(), 4096); // no mini stream
    strom.resize((groesse + 511) / 512 * 512, '\0');
    const std::uint32_t sektoren = static_cast<std::uint32_t>(strom.size() / 512);

    std::string kopf;
    kopf += std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(16, '\0');
    u16(kopf, 0x003E), u16(kopf, 0x0003), u16(kopf, 0xFFFE), u16(kopf, 9), u16(kopf, 6);
    kopf += std::string(6, '\0');
    u32(kopf, 0), u32(kopf, 1), u32(kopf, 1), u32(kopf, 0), u32(kopf, 4096);
    u32(kopf, 0xFFFFFFFE), u32(kopf, 0), u32(kopf, 0xFFFFFFFE), u32(kopf, 0);
    u32(kopf, 0); // the FAT is sector 0
    for (int i = 1; i < 109; ++i) u32(kopf, 0xFFFFFFFF);
    std::string fat;
    u32(fat, 0xFFFFFFFD), u32(fat, 0xFFFFFFFE); // FAT, directory
    for (std::uint32_t i = 0; i < sektoren; ++i) u32(fat, i + 1 < sektoren ? 3 + i : 0xFFFFFFFE);
    while (fat.size() < 512) u32(fat, 0xFFFFFFFF);
    auto eintrag = [](const std::string& n, unsigned typ, std::uint32_t kind, std::uint32_t start,
                      std::uint32_t laenge) {
        std::string e;
        for (char c : n) e += c, e += '\0';
        e.resize(64, '\0');
        u16(e, static_cast<unsigned>(2 * (n.size() + 1)));
        e += static_cast<char>(typ), e += '\1';
        u32(e, 0xFFFFFFFF), u32(e, 0xFFFFFFFF), u32(e, kind);
        e += std::string(16 + 4 + 16, '\0');
        u32(e, start), u32(e, laenge), u32(e, 0);
        return e;
    };
    std::string dir = eintrag("Root Entry", 5, 1, 0xFFFFFFFE, 0) +
                      eintrag("Workbook", 2, 0xFFFFFFFF, 2, static_cast<std::uint32_t>(groesse));
    dir.resize(512, '\0');
    for (std::size_t off = 256; off < 512; off += 128) {
        for (std::size_t b = 68; b < 80; ++b) dir[off + b] = '\xFF'; // no siblings, no child
    }
    return kopf + fat + dir + strom;
}

} // namespace remis::xls

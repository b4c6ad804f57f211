// Fixture files of the match-day and ticket tests, built byte by byte at the offsets given in
// docs/spieltag.md ("File formats"), independent of the program's own writers.
#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace remis::testbytes {

inline void doubleAn(std::string& b, std::size_t off, double d) {
    const auto v = std::bit_cast<std::uint64_t>(d);
    for (std::size_t i = 0; i < 8; ++i) b[off + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline void textAn(std::string& b, std::size_t off, const std::string& cp1252) {
    b[off] = static_cast<char>(cp1252.size());
    for (std::size_t i = 0; i < cp1252.size(); ++i) b[off + 1 + i] = cp1252[i];
}

// One ".sp45" record: every match "Heim n" - "Gast n", tendency "1-0-2", the given kick-off,
// score 10:10 (none entered), open.
struct Sp45 {
    std::string b = std::string(3792, '\0');
    explicit Sp45(double datum = 45367.0, double anpfiff = 45367.0 + 15.5 / 24) {
        doubleAn(b, 0, datum);
        for (int n = 1; n <= 45; ++n) {
            setAnpfiff(n, anpfiff);
            textAn(b, 368 + 62 * static_cast<std::size_t>(n - 1), "Heim " + std::to_string(n));
            textAn(b, 368 + 62 * static_cast<std::size_t>(n - 1) + 31, "Gast " + std::to_string(n));
            textAn(b, 3158 + 11 * static_cast<std::size_t>(n - 1), "1-0-2");
            setTore(n, 10, 10);
        }
    }
    Sp45& setAnpfiff(int n, double a) {
        doubleAn(b, 8 + 8 * static_cast<std::size_t>(n - 1), a);
        return *this;
    }
    Sp45& setTore(int n, int h, int g) {
        b[3653 + 2 * static_cast<std::size_t>(n - 1)] = static_cast<char>(h);
        b[3654 + 2 * static_cast<std::size_t>(n - 1)] = static_cast<char>(g);
        return *this;
    }
    Sp45& setZu(int n, bool zu) {
        b[3743 + static_cast<std::size_t>(n - 1)] = zu ? 1 : 0;
        return *this;
    }
};

// One legacy record: tendency, home and away team.
inline std::string altSatz(const std::string& tendenz, const std::string& heim, const std::string& gast) {
    std::string b(73, '\0');
    textAn(b, 0, tendenz);
    textAn(b, 11, heim);
    textAn(b, 42, gast);
    return b;
}

inline std::string n45(const std::vector<std::vector<int>>& reihen) {
    std::string b;
    for (const auto& r : reihen)
        for (int z : r) b.push_back(static_cast<char>(z));
    return b;
}

inline std::string s45Feld(int sys, const std::vector<int>& zahlen) {
    std::string b(46, '\0');
    b[0] = static_cast<char>(sys);
    for (std::size_t i = 0; i < zahlen.size(); ++i) b[1 + i] = static_cast<char>(zahlen[i]);
    return b;
}

inline void schreiben(const std::filesystem::path& p, const std::string& inhalt) {
    std::ofstream(p, std::ios::binary) << inhalt;
}

inline std::string lesen(const std::filesystem::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// A fresh folder below the system's temporary folder, removed at the end of the test.
struct TempOrdner {
    std::filesystem::path pfad;
    explicit TempOrdner(const std::string& name) {
        pfad = std::filesystem::temp_directory_path() / ("remis_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(pfad);
        std::filesystem::create_directories(pfad);
    }
    ~TempOrdner() { std::filesystem::remove_all(pfad); }
    std::filesystem::path operator/(const std::string& n) const { return pfad / n; }
};

} // namespace remis::testbytes

// Sets of match numbers (1..45, room for 0..63) as one 64-bit mask, and their
// 6-byte file form (bit n mod 8 of byte n div 8).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace remis {

// The matches of a round, and so the match numbers 1..45 every row, winning number and
// range is taken from.
inline constexpr int kSpiele = 45;
constexpr bool istSpielnummer(int zahl) {
    return zahl >= 1 && zahl <= kSpiele;
}

class Zahlenmenge {
public:
    constexpr Zahlenmenge() = default;
    constexpr explicit Zahlenmenge(std::uint64_t maske) : m_bits(maske) {}
    constexpr Zahlenmenge(std::initializer_list<int> zahlen) {
        for (int z : zahlen) einfuegen(z);
    }

    static constexpr Zahlenmenge ausMaske(std::uint64_t maske) { return Zahlenmenge(maske); }

    constexpr std::uint64_t maske() const { return m_bits; }
    constexpr void einfuegen(int zahl) { m_bits |= std::uint64_t{1} << zahl; }
    constexpr void entfernen(int zahl) { m_bits &= ~(std::uint64_t{1} << zahl); }
    constexpr bool enthaelt(int zahl) const { return zahl >= 0 && zahl < 64 && ((m_bits >> zahl) & 1u) != 0; }
    constexpr int groesse() const { return std::popcount(m_bits); }
    constexpr bool leer() const { return m_bits == 0; }
    constexpr bool teilmengeVon(Zahlenmenge andere) const { return (m_bits & ~andere.m_bits) == 0; }
    constexpr int schnittAnzahl(Zahlenmenge andere) const { return std::popcount(m_bits & andere.m_bits); }
    constexpr Zahlenmenge schnitt(Zahlenmenge andere) const { return Zahlenmenge(m_bits & andere.m_bits); }
    constexpr Zahlenmenge vereinigung(Zahlenmenge andere) const {
        return Zahlenmenge(m_bits | andere.m_bits);
    }
    constexpr Zahlenmenge ohne(Zahlenmenge andere) const { return Zahlenmenge(m_bits & ~andere.m_bits); }
    constexpr bool operator==(const Zahlenmenge&) const = default;

    // Ascending iteration over the members.
    class Iterator {
    public:
        constexpr explicit Iterator(std::uint64_t rest) : m_rest(rest) {}
        constexpr int operator*() const { return std::countr_zero(m_rest); }
        constexpr Iterator& operator++() {
            m_rest &= m_rest - 1;
            return *this;
        }
        constexpr bool operator!=(const Iterator& o) const { return m_rest != o.m_rest; }

    private:
        std::uint64_t m_rest;
    };
    constexpr Iterator begin() const { return Iterator(m_bits); }
    constexpr Iterator end() const { return Iterator(0); }

    std::vector<int> zahlen() const {
        std::vector<int> v;
        v.reserve(groesse());
        for (int z : *this) v.push_back(z);
        return v;
    }

    // File form: six bytes, bit n mod 8 of byte n div 8 (numbers 0..47).
    std::array<std::uint8_t, 6> alsBytes() const {
        std::array<std::uint8_t, 6> b{};
        for (int i = 0; i < 6; ++i) b[i] = static_cast<std::uint8_t>(m_bits >> (8 * i));
        return b;
    }
    static Zahlenmenge ausBytes(const std::uint8_t* b) {
        std::uint64_t m = 0;
        for (int i = 0; i < 6; ++i) m |= std::uint64_t{b[i]} << (8 * i);
        return Zahlenmenge(m);
    }

private:
    std::uint64_t m_bits = 0;
};

} // namespace remis

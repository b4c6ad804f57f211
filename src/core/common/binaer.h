// Little-endian fields of the binary files, decoded and encoded byte by byte.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace remis {

// The IEEE double at `off` (8 bytes, little-endian).
inline double leseDouble(std::string_view b, std::size_t off) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[off + static_cast<std::size_t>(i)]);
    return std::bit_cast<double>(v);
}

inline void schreibeDouble(std::string& b, std::size_t off, double d) {
    const auto v = std::bit_cast<std::uint64_t>(d);
    for (std::size_t i = 0; i < 8; ++i)
        b[off + i] = static_cast<char>(static_cast<std::uint8_t>(v >> (8 * i)));
}

} // namespace remis

/*
 * Converts between Windows-1252 bytes, UTF-8 and code points through one table for the bytes
 * 0x80..0x9F and two helpers that write or read one UTF-8 sequence. Malformed UTF-8 never makes a
 * conversion fail: the offending byte is kept or read as Windows-1252, and the conversion goes on.
 * The rest are byte-level string helpers: ASCII lower case, trimming, German thousands and decimal
 * formatting, splitting, and counting or cutting by UTF-8 lead bytes.
 */
#include "common/text.h"

#include <cmath>
#include <cstdio>

namespace remis {

namespace {

// Code points of 0x80..0x9F in Windows-1252; 0 marks the five undefined bytes.
constexpr char32_t kCp1252Hoch[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The range of the code point picks 1 to 4 bytes. For example, U+00E9 (233) is below 0x800, so it
// becomes 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
void utf8Anhaengen(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one code point; returns the number of bytes used, 0 when malformed.
std::size_t utf8Lesen(std::string_view s, std::size_t i, char32_t& cp) {
    // The lead byte gives the sequence length and its payload bits. A stray continuation byte
    // (10xxxxxx) or a byte of 0xF8 and above is malformed.
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the string is malformed, so no byte past the end is read.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    return n;
}

} // namespace

std::string cp1252ZuUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes below 0x80 are copied, and 0xA0..0xFF equal their code point. Bytes 0x80..0x9F go
        // through the table; a byte whose table entry is 0 keeps its own value as a code point,
        // which utf8ZuCp1252 maps back.
        if (b < 0x80)
            out += c;
        else if (b < 0xA0)
            utf8Anhaengen(out, kCp1252Hoch[b - 0x80] ? kCp1252Hoch[b - 0x80] : char32_t{b});
        else
            utf8Anhaengen(out, b);
    }
    return out;
}

std::string utf8ZuCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        // A malformed sequence uses one byte, so decoding resumes at the very next byte.
        std::size_t n = utf8Lesen(utf8, i, cp);
        if (n == 0) { // not UTF-8: keep the byte as it is
            out += utf8[i];
            ++i;
            continue;
        }
        i += n;
        // ASCII and U+00A0..U+00FF map to the byte of the same value.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252; they are read as
        // U+0081 ... and must go back to the same byte so a file survives a round trip.
        char ersatz = '?';
        if (cp < 0xA0 && kCp1252Hoch[cp - 0x80] == 0) ersatz = static_cast<char>(cp);
        // A match in the table gives the byte 0x80 plus its index; any code point without a match
        // stays '?'.
        for (int k = 0; k < 32; ++k)
            if (kCp1252Hoch[k] == cp) ersatz = static_cast<char>(0x80 + k);
        out += ersatz;
    }
    return out;
}

bool istUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        std::size_t n = utf8Lesen(bytes, i, cp);
        // The first malformed sequence decides, without looking further.
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string alsUtf8(std::string_view bytes) {
    // ASCII text is well-formed UTF-8 and comes back unchanged; a single malformed byte makes the
    // whole text be read as Windows-1252.
    return istUtf8(bytes) ? std::string(bytes) : cp1252ZuUtf8(bytes);
}

std::u32string utf8ZuZeichen(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t n = utf8Lesen(utf8, i, cp);
        if (n == 0) {
            const auto b = static_cast<unsigned char>(utf8[i]);
            // A malformed byte becomes its Windows-1252 character, as in cp1252ZuUtf8: the table
            // value for 0x80..0x9F when it is not 0, otherwise the byte value.
            out += b >= 0x80 && b < 0xA0 && kCp1252Hoch[b - 0x80] ? kCp1252Hoch[b - 0x80] : char32_t{b};
            ++i;
            continue;
        }
        out += cp;
        i += n;
    }
    return out;
}

std::string zeichenZuUtf8(std::u32string_view zeichen) {
    std::string out;
    out.reserve(zeichen.size());
    for (char32_t cp : zeichen) utf8Anhaengen(out, cp);
    return out;
}

std::string asciiKlein(std::string_view s) {
    std::string k(s);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

std::string trimmen(std::string_view s) {
    std::size_t a = 0, e = s.size();
    while (a < e && static_cast<unsigned char>(s[a]) <= 32) ++a;
    while (e > a && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return std::string(s.substr(a, e - a));
}

std::string tausenderU(std::uint64_t wert) {
    std::string ziffern = std::to_string(wert);
    std::string out;
    const std::size_t n = ziffern.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A dot goes before each digit that starts a group of three counted from the right. For
        // example, 8145060 has n = 7, so dots go before i = 1 and i = 4.
        if (i > 0 && (n - i) % 3 == 0) out += '.';
        out += ziffern[i];
    }
    return out;
}

std::string tausender(std::int64_t wert) {
    if (wert < 0) {
        // -(wert + 1) + 1 gets the magnitude without negating INT64_MIN, which has no positive
        // int64 counterpart. INT64_MIN gives 9223372036854775807 in int64, then + 1 in uint64.
        std::string s = tausenderU(static_cast<std::uint64_t>(-(wert + 1)) + 1);
        s.insert(s.begin(), '-');
        return s;
    }
    return tausenderU(static_cast<std::uint64_t>(wert));
}

std::int64_t rundenHalbGerade(double wert) {
    // The result depends on the thread's rounding mode, which nothing here sets; under that
    // default, -2.5 gives -2.
    return static_cast<std::int64_t>(std::nearbyint(wert)); // default FE_TONEAREST: ties to even
}

std::string dezimal(double wert, int stellen) {
    char puffer[64];
    // The decimal point that snprintf prints becomes a comma, e.g. (3.14159, 2) gives "3.14", then
    // "3,14".
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
    std::string s = puffer;
    for (auto& c : s)
        if (c == '.') c = ',';
    return s;
}

std::vector<std::string> teilen(std::string_view s, char trenner) {
    std::vector<std::string> teile;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t f = s.find(trenner, pos);
        // Each pass takes the text up to the next separator, and the last pass takes the rest. For
        // example, "a,b," gives "a", "b" and "", because the trailing separator starts one more
        // part.
        teile.emplace_back(s.substr(pos, f == std::string_view::npos ? std::string_view::npos : f - pos));
        if (f == std::string_view::npos) return teile;
        pos = f + 1;
    }
}

std::size_t utf8Laenge(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string utf8Kuerzen(std::string_view s, std::size_t n) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The cut falls before the lead byte of character n+1, so no sequence is split. For
        // example, "äbc" with n = 2 stops at byte 3 and gives "äb".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (zeichen == n) return std::string(s.substr(0, i));
            ++zeichen;
        }
    }
    return std::string(s);
}

} // namespace remis

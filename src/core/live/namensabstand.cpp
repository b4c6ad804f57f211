/*
 * Measures how far two names are apart as an edit distance over code points (insertion, deletion,
 * substitution each cost 1), in percent of the second name's length. editierabstand fills the full
 * table one row at a time. editierabstandBis computes only a diagonal band of width grenze and
 * stops once a whole row exceeds it, so the threshold tests abstandHoechstens and abstandUnter
 * avoid the full table.
 */
#include "live/namensabstand.h"

#include "common/text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace remis {

namespace {

std::size_t editierabstand(std::u32string_view a, std::u32string_view b) {
    std::vector<std::size_t> zeile(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) zeile[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // `diagonal` holds the previous row's value at j-1 before it is overwritten; "Kiel"
        // against "Kiez" gives 1.
        std::size_t diagonal = zeile[0];
        zeile[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t oben = zeile[j];
            zeile[j] = std::min({oben + 1, zeile[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1] ? 1u : 0u)});
            diagonal = oben;
        }
    }
    return zeile[b.size()];
}

} // namespace

double Namensabstand(std::u32string_view a, std::u32string_view b) {
    // With an empty name the result is a raw length, not a percentage: "" against "Bonn" gives 4;
    // this also avoids a division by zero.
    if (a.empty()) return static_cast<double>(b.size());
    if (b.empty()) return static_cast<double>(a.size());
    // "Mainz" against "Mains": distance 1 × 100 / 5 = 20.
    return static_cast<double>(editierabstand(a, b)) * 100.0 / static_cast<double>(b.size());
}

double Namensabstand(std::string_view a, std::string_view b) {
    return Namensabstand(utf8ZuZeichen(a), utf8ZuZeichen(b));
}

std::size_t editierabstandBis(std::u32string_view a, std::u32string_view b, std::size_t grenze) {
    const std::size_t m = a.size(), n = b.size();
    const std::size_t zuViel = grenze + 1;
    // The length difference is a lower bound of the distance: lengths 3 and 8 with grenze 4 end
    // here with 5.
    if ((m > n ? m - n : n - m) > grenze) return zuViel;
    if (m == 0 || n == 0) return std::max(m, n);
    // Two rows of the table; cells outside the band count as "too far" (grenze + 1).
    thread_local std::vector<std::uint32_t> vorige, aktuelle;
    vorige.assign(n + 2, static_cast<std::uint32_t>(std::min(zuViel, std::size_t{UINT32_MAX})));
    aktuelle.assign(n + 2, vorige[0]);
    // The cap is limited to UINT32_MAX so it fits the 32-bit cells.
    const auto deckel = static_cast<std::uint32_t>(std::min(zuViel, std::size_t{UINT32_MAX}));
    for (std::size_t j = 0; j <= std::min(n, grenze); ++j) vorige[j] = static_cast<std::uint32_t>(j);
    for (std::size_t i = 1; i <= m; ++i) {
        const std::size_t von = i > grenze ? i - grenze : 1;
        const std::size_t bis = std::min(n, i + grenze);
        // The band's left neighbour is the real column-0 value i while the band reaches column 1,
        // else "too far".
        aktuelle[von - 1] = von == 1 ? static_cast<std::uint32_t>(std::min(i, zuViel)) : deckel;
        std::uint32_t kleinste = aktuelle[von - 1];
        const char32_t ai = a[i - 1];
        for (std::size_t j = von; j <= bis; ++j) {
            std::uint32_t w = vorige[j - 1] + (ai != b[j - 1] ? 1u : 0u);
            w = std::min(w, vorige[j] + 1);
            w = std::min(w, aktuelle[j - 1] + 1);
            // Capping keeps every cell at most grenze + 1, so adding 1 cannot overflow.
            w = std::min(w, deckel);
            aktuelle[j] = w;
            kleinste = std::min(kleinste, w);
        }
        // The cell right of the band is set to "too far", so the next row never reads a stale
        // value at the band edge.
        if (bis < n) aktuelle[bis + 1] = deckel;
        // A row's minimum never decreases further down, so once every cell exceeds grenze the
        // final distance does too.
        if (kleinste >= deckel) return zuViel;
        std::swap(vorige, aktuelle);
    }
    // The result is exact when it is at most grenze, else grenze + 1.
    return std::min<std::size_t>(vorige[n], zuViel);
}

bool abstandHoechstens(std::u32string_view a, std::u32string_view b, std::size_t prozent) {
    if (a.empty()) return b.size() <= prozent;
    if (b.empty()) return a.size() <= prozent;
    // d × 100 / n <= p  <=>  d <= p × n / 100 (rounded down)
    const std::size_t grenze = prozent * b.size() / 100;
    return editierabstandBis(a, b, grenze) <= grenze;
}

bool abstandUnter(std::u32string_view a, std::u32string_view b, std::size_t prozent) {
    if (a.empty()) return b.size() < prozent;
    if (b.empty()) return a.size() < prozent;
    // d × 100 / n < p  <=>  d × 100 < p × n  <=>  d <= (p × n − 1) / 100
    if (prozent == 0) return false;
    // With 20 % and length 10, grenze is (200 − 1) / 100 = 1: distance 1 (10 %) passes, distance 2
    // (exactly 20 %) fails.
    const std::size_t grenze = (prozent * b.size() - 1) / 100;
    return editierabstandBis(a, b, grenze) <= grenze;
}

} // namespace remis

/*
 * Stores the number cells of a row table in one byte each, laid out row-major over data rows and
 * number columns; the header row and column 0 are computed on read and never stored. Code 0 means
 * empty and 255 marks text kept in m_text under the same flat index. Any other code is the number
 * plus one. Every writer keeps m_text holding exactly the indices whose code is kText, so resizing
 * and reordering rebuild or move the map entries together with the codes.
 */
#include "pools/reihentabelle.h"

#include <algorithm>
#include <charconv>

namespace remis {

namespace {

// Code of a plain number text "0".."253" (no sign, no leading zero), 0 when it is none.
std::uint8_t zahlCode(std::string_view t) {
    // Only texts that read back identically get a code: "0" gives 1 and "253" gives 254, while
    // "007", "254" or "-1" give 0 and are stored as text.
    if (t.empty() || t.size() > 3 || (t.size() > 1 && t[0] == '0')) return 0;
    int w = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return 0;
        w = w * 10 + (c - '0');
    }
    return w <= 253 ? static_cast<std::uint8_t>(w + 1) : 0;
}

} // namespace

std::optional<int> ganzzahl(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t pos = 0;
    bool negativ = false;
    if (text[0] == '+' || text[0] == '-') {
        negativ = text[0] == '-';
        pos = 1;
    }
    if (pos == text.size()) return std::nullopt;
    std::int64_t w = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') return std::nullopt;
        w = w * 10 + (c - '0');
        // The bound 2147483648 admits -2147483648 and keeps w * 10 + 9 well inside 64 bits.
        // "2147483648" passes here and then fails the final check unless it is negative.
        if (w > 2147483648LL) return std::nullopt;
    }
    if (negativ) w = -w;
    if (w > 2147483647LL || w < -2147483648LL) return std::nullopt;
    return static_cast<int>(w);
}

Reihentabelle::Reihentabelle() : m_zellen(6, kLeer) {}

void Reihentabelle::setzeZeilenAnzahl(int zeilen) {
    // Counts include the header, so a zeilen below 2 still leaves one data row.
    const int neu = std::max(zeilen, 2) - 1;
    // In the row-major layout, dropping trailing rows is a truncation; with 6 columns and 3 rows
    // left, side texts at index 18 or above are removed.
    if (neu < m_datenzeilen && !m_text.empty()) {
        const std::size_t grenze = static_cast<std::size_t>(neu) * static_cast<std::size_t>(m_spalten);
        std::erase_if(m_text, [grenze](const auto& e) { return e.first >= grenze; });
    }
    m_datenzeilen = neu;
    m_zellen.resize(static_cast<std::size_t>(neu) * static_cast<std::size_t>(m_spalten), kLeer);
}

void Reihentabelle::setzeSpaltenAnzahl(int spalten) {
    const int neu = std::max(spalten, 2) - 1;
    if (neu == m_spalten) return;
    // The row stride changes, so every cell moves: going from 6 to 8 columns, column 2 of row 3
    // goes from index 13 to 17. Added columns start empty, and dropped ones vanish together with
    // their texts.
    std::vector<std::uint8_t> zellen(static_cast<std::size_t>(m_datenzeilen) * static_cast<std::size_t>(neu),
                                     kLeer);
    std::unordered_map<std::size_t, std::string> text;
    const int gemeinsam = std::min(neu, m_spalten);
    for (int z = 1; z <= m_datenzeilen; ++z)
        for (int s = 1; s <= gemeinsam; ++s) {
            const std::size_t alt = index(s, z);
            const std::size_t ziel = static_cast<std::size_t>(z - 1) * static_cast<std::size_t>(neu) +
                                     static_cast<std::size_t>(s - 1);
            zellen[ziel] = m_zellen[alt];
            if (m_zellen[alt] == kText) text[ziel] = m_text[alt];
        }
    m_spalten = neu;
    m_zellen = std::move(zellen);
    m_text = std::move(text);
}

std::string Reihentabelle::zelle(int spalte, int zeile) const {
    if (zeile == 0) {
        if (spalte == 0) return "Reihe";
        if (spalte <= 0 || spalte > m_spalten) return {};
        std::string kopf = std::to_string(spalte);
        kopf.insert(kopf.begin(), 'Z');
        return kopf;
    }
    if (spalte == 0) return zeile >= 1 && zeile <= m_datenzeilen ? std::to_string(zeile) : std::string();
    if (!gueltig(spalte, zeile)) return {};
    const std::size_t i = index(spalte, zeile);
    const std::uint8_t c = m_zellen[i];
    if (c == kLeer) return {};
    if (c == kText) return m_text.at(i);
    return std::to_string(c - 1);
}

bool Reihentabelle::zelleLeer(int spalte, int zeile) const {
    // Column 0 counts as filled for every data row; any position outside the grid reads as empty.
    if (spalte == 0) return zeile < 1 || zeile > m_datenzeilen;
    return !gueltig(spalte, zeile) || m_zellen[index(spalte, zeile)] == kLeer;
}

void Reihentabelle::setzeZelle(int spalte, int zeile, std::string_view text) {
    if (!gueltig(spalte, zeile)) return;
    const std::size_t i = index(spalte, zeile);
    // The old side text is erased first, so a cell that becomes a number or empty leaves no stale
    // entry behind.
    if (m_zellen[i] == kText) m_text.erase(i);
    if (text.empty()) {
        m_zellen[i] = kLeer;
    } else if (const std::uint8_t c = zahlCode(text); c != 0) {
        m_zellen[i] = c;
    } else {
        m_zellen[i] = kText;
        m_text[i] = std::string(text);
    }
}

void Reihentabelle::setzeZahl(int spalte, int zeile, int wert) {
    if (wert >= 0 && wert <= 253 && gueltig(spalte, zeile)) {
        const std::size_t i = index(spalte, zeile);
        if (m_zellen[i] == kText) m_text.erase(i);
        m_zellen[i] = static_cast<std::uint8_t>(wert + 1);
    } else {
        // Negative values and values above 253 are written as decimal text, which zahlCode
        // rejects, so they land in m_text.
        setzeZelle(spalte, zeile, std::to_string(wert));
    }
}

std::optional<int> Reihentabelle::zahl(int spalte, int zeile) const {
    if (spalte == 0) return zeile;
    if (!gueltig(spalte, zeile)) return std::nullopt;
    const std::size_t i = index(spalte, zeile);
    const std::uint8_t c = m_zellen[i];
    if (c == kLeer) return std::nullopt;
    // Text cells count only when they are strictly an integer, so "12,5" or " 7" give nullopt.
    if (c == kText) return ganzzahl(m_text.at(i));
    return c - 1;
}

int Reihentabelle::letzteBelegteZeile() const {
    if (leer()) return 0;
    // Stops at the first gap in column 1, so rows after a gap are not counted.
    for (int z = 1; z <= m_datenzeilen; ++z)
        if (zelleLeer(1, z)) return z - 1;
    return m_datenzeilen;
}

void Reihentabelle::leeren() {
    std::fill(m_zellen.begin(), m_zellen.end(), kLeer);
    m_text.clear();
}

void Reihentabelle::zeilenTauschen(int a, int b) {
    if (a == b || !gueltig(1, a) || !gueltig(1, b)) return;
    for (int s = 1; s <= m_spalten; ++s) {
        const std::size_t ia = index(s, a), ib = index(s, b);
        std::swap(m_zellen[ia], m_zellen[ib]);
        // After the code swap, the codes show where each text must live: if only ia now holds
        // kText, its text is still under ib and is moved over.
        const bool ta = m_zellen[ia] == kText, tb = m_zellen[ib] == kText;
        if (ta && tb) {
            std::swap(m_text[ia], m_text[ib]);
        } else if (ta) {
            m_text[ia] = std::move(m_text[ib]);
            m_text.erase(ib);
        } else if (tb) {
            m_text[ib] = std::move(m_text[ia]);
            m_text.erase(ia);
        }
    }
}

void Reihentabelle::zeilenAnordnen(int erste, const std::vector<int>& perm) {
    const int n = static_cast<int>(perm.size());
    if (n == 0 || !gueltig(1, erste) || !gueltig(1, erste + n - 1)) return;
    std::vector<std::uint8_t> neu(static_cast<std::size_t>(n) * static_cast<std::size_t>(m_spalten));
    std::unordered_map<std::size_t, std::string> text;
    for (int i = 0; i < n; ++i)
        for (int s = 1; s <= m_spalten; ++s) {
            const std::size_t von = index(s, erste + perm[static_cast<std::size_t>(i)]);
            const std::size_t nach = index(s, erste + i);
            // The block rows are contiguous, so neu is indexed relative to the start of the block;
            // perm must hold offsets 0..n-1.
            neu[nach - index(1, erste)] = m_zellen[von];
            if (m_zellen[von] == kText) text[nach] = m_text.at(von);
        }
    std::copy(neu.begin(), neu.end(), m_zellen.begin() + static_cast<std::ptrdiff_t>(index(1, erste)));
    // The side texts of the whole block are replaced at once. Collecting them in text first keeps
    // a text that moves between two block rows from being overwritten during the copy.
    if (!m_text.empty() || !text.empty()) {
        const std::size_t lo = index(1, erste), hi = index(m_spalten, erste + n - 1);
        std::erase_if(m_text, [lo, hi](const auto& e) { return e.first >= lo && e.first <= hi; });
        for (auto& [k, v] : text) m_text[k] = std::move(v);
    }
}

} // namespace remis

// The row table shared by every row window: column 0 "Reihe" (the row number), columns 1..n
// the numbers of a row as text. Held compactly so that a million rows fit: a cell is one byte
// (empty, or a number 0..253 in its plain decimal form); any other text a file put into a cell
// lives in a side table keyed by the cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace remis {

class Reihentabelle {
public:
    // Header row plus one empty data row, six number columns.
    Reihentabelle();

    // Grid size as the window sees it: rows including the header, columns including column 0.
    int zeilenAnzahl() const { return m_datenzeilen + 1; }
    int spaltenAnzahl() const { return m_spalten + 1; }
    int datenzeilen() const { return m_datenzeilen; }
    // At least two rows (one data row); new rows are empty, dropped rows are gone.
    void setzeZeilenAnzahl(int zeilen);
    // At least two columns (one number column); the caller's grids use 7.
    void setzeSpaltenAnzahl(int spalten);

    // Cell text. Row 0 is the header ("Reihe", "Z1".."Zn"), column 0 of data row k reads k.
    std::string zelle(int spalte, int zeile) const;
    bool zelleLeer(int spalte, int zeile) const;
    // Columns 1.. of data rows only.
    void setzeZelle(int spalte, int zeile, std::string_view text);
    void setzeZahl(int spalte, int zeile, int wert); // wert >= 0
    // Strict decimal whole number of a cell (optional sign, digits only); nullopt otherwise.
    std::optional<int> zahl(int spalte, int zeile) const;

    // Empty when column 1 of data row 1 is empty.
    bool leer() const { return zelleLeer(1, 1); }
    // Scanning from row 1: the row before the first row with an empty column 1, else the last row.
    int letzteBelegteZeile() const;
    // Empties columns 1..n of all data rows; row count and column count stay.
    void leeren();

    // Swaps the number cells of two data rows (column 0 keeps its numbering).
    void zeilenTauschen(int a, int b);
    // Reorders data rows first..first+n-1 so that new row first+i gets old row first+perm[i].
    void zeilenAnordnen(int erste, const std::vector<int>& perm);

private:
    static constexpr std::uint8_t kLeer = 0;
    static constexpr std::uint8_t kText = 255;
    std::size_t index(int spalte, int zeile) const {
        return static_cast<std::size_t>(zeile - 1) * static_cast<std::size_t>(m_spalten) +
               static_cast<std::size_t>(spalte - 1);
    }
    bool gueltig(int spalte, int zeile) const {
        return spalte >= 1 && spalte <= m_spalten && zeile >= 1 && zeile <= m_datenzeilen;
    }

    int m_spalten = 6;
    int m_datenzeilen = 1;
    std::vector<std::uint8_t> m_zellen;                  // code per cell
    std::unordered_map<std::size_t, std::string> m_text; // cells with code kText
};

// Strict decimal whole-number conversion of a text (optional sign, digits, 32-bit range).
std::optional<int> ganzzahl(std::string_view text);

} // namespace remis

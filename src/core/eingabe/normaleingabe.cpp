/*
 * Implements the normal-ticket entry's rules on plain strings and on a Reihentabelle, whose row 0
 * and column 0 the table loops skip. Both table functions refuse an empty table with a Cr-style
 * message. Otherwise they walk the data rows in order and the columns within each row.
 */
#include "eingabe/normaleingabe.h"

#include "common/zahlenmenge.h"

#include <algorithm>

namespace remis {

std::string zahlAnhang(std::string_view text, int zahl, std::string_view umbruch) {
    // Only the text after the last '\n' counts. A trailing '\r' is dropped from that line before
    // counting.
    const auto beginn = text.find_last_of('\n');
    std::string_view zeile = beginn == std::string_view::npos ? text : text.substr(beginn + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    // The number of fields is the number of commas plus one. For example, "3,7,12,20,33," has five
    // commas and so six fields, and the next number closes the row with `umbruch`.
    const auto felder = std::count(zeile.begin(), zeile.end(), ',') + 1;
    return std::to_string(zahl) + (felder == 6 ? std::string(umbruch) : std::string(","));
}

bool tabsZuKommas(std::string& text) {
    if (text.find('\t') == std::string::npos) return false;
    std::replace(text.begin(), text.end(), '\t', ',');
    return true;
}

Ergebnis<std::vector<std::string>> tabellenzeilen(const Reihentabelle& t) {
    if (t.leer())
        return Meldung::fehler(mitAbbruch("Die Tabelle ist leer. Es gibt nichts zu übertragen.",
                                          Abbruch::ErstEinmal, Umbruch::Cr));
    std::vector<std::string> zeilen;
    zeilen.reserve(static_cast<std::size_t>(t.datenzeilen()));
    for (int z = 1; z < t.zeilenAnzahl(); ++z) {
        std::string zeile;
        for (int s = 1; s < t.spaltenAnzahl(); ++s) {
            if (s > 1) zeile += ',';
            const std::string zelle = t.zelle(s, z);
            // A cell holding a blank, comma or double quote is put in quotes, and its own quotes
            // are doubled, so a"b becomes "a""b".
            if (zelle.find_first_of(" ,\"") == std::string::npos) {
                zeile += zelle;
                continue;
            }
            zeile += '"';
            for (char c : zelle) {
                if (c == '"') zeile += '"';
                zeile += c;
            }
            zeile += '"';
        }
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

Ergebnis<Zahlenzaehlung> zahlenStatistik(const Reihentabelle& t) {
    if (t.leer())
        return Meldung::fehler(
            mitAbbruch("Die Tabelle ist leer. Eine statistische Auswertung macht keinen Sinn.",
                       Abbruch::ErstEinmal, Umbruch::Cr));
    Zahlenzaehlung anzahl{};
    // At most six columns are counted, fewer when the table has fewer. Whole numbers outside 1..45
    // pass without being counted.
    const int spalten = std::min(6, t.spaltenAnzahl() - 1);
    for (int z = 1; z < t.zeilenAnzahl(); ++z)
        for (int s = 1; s <= spalten; ++s) {
            const auto w = t.zahl(s, z);
            // The first cell that is no whole number ends the count, and its text goes into the
            // message.
            if (!w) {
                std::string text(1, '"');
                text += t.zelle(s, z);
                text += "\" ist kein gültiger ganzzahliger Wert.";
                return Meldung::fehler(text);
            }
            if (istSpielnummer(*w)) ++anzahl[static_cast<std::size_t>(*w - 1)];
        }
    return anzahl;
}

} // namespace remis

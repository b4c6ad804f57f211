/*
 * Splits the typed combination into items, turns each item into a match number of one set, and
 * returns every row that contains that whole set, with a count label. kombiTeile feeds
 * reihensuche, and reihenText builds the label from the number of rows found.
 */
#include "tickets/reihensuche.h"

#include "common/text.h"

#include <charconv>

namespace remis {

std::vector<std::string> kombiTeile(std::string_view eingabe) {
    // Semicolons count as commas; any run of commas and blanks separates two items.
    const std::string s = trimmen(eingabe);
    std::vector<std::string> teile;
    std::string teil;
    for (char c : s) {
        if (c == ',' || c == ';' || c == ' ') {
            // A moved-from string is valid but its contents are unspecified, so clear() makes sure
            // the next item starts empty.
            if (!teil.empty()) teile.push_back(std::move(teil));
            teil.clear();
        } else {
            teil.push_back(c);
        }
    }
    // Keeps the last item when the input does not end in a separator.
    if (!teil.empty()) teile.push_back(std::move(teil));
    return teile;
}

Ergebnis<Suchergebnis> reihensuche(const std::vector<Zahlenmenge>& reihen, std::string_view eingabe) {
    const std::vector<std::string> teile = kombiTeile(eingabe);
    if (teile.empty())
        return Meldung::fehler(mitAbbruch("Das Textfeld ist leer. Bitte eine Zahlenkombination eintragen."));
    // The count is checked before any item is parsed, so "1,2,3,4,5,6,7" is refused even though
    // every item is a valid number.
    if (teile.size() > 6)
        return Meldung::fehler(mitAbbruch("Bitte geben Sie maximal sechs Zahlen als Kombination ein."));
    Zahlenmenge k;
    for (const std::string& t : teile) {
        int v = 0;
        const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), v);
        // The item must be consumed to its end: "12a" stops at 'a' and is refused, and so is "+3",
        // which from_chars does not accept.
        if (fehler != std::errc{} || ende != t.data() + t.size() || !istSpielnummer(v))
            return Meldung::fehler(mitAbbruch("\"" + t + "\" ist keine Spielnummer von 1 bis 45."));
        k.einfuegen(v);
    }
    Suchergebnis e;
    for (std::size_t i = 0; i < reihen.size(); ++i)
        if (k.teilmengeVon(reihen[i])) e.reihen.push_back(i);
    e.text = reihenText(e.reihen.size());
    return e;
}

std::string reihenText(std::size_t n) {
    // For example, 1 gives "1 Reihe" and 3 gives "3 Reihen".
    return n == 0 ? "Keine Reihe" : std::to_string(n) + (n == 1 ? " Reihe" : " Reihen");
}

} // namespace remis

#include "tickets/reihensuche.h"

#include "common/text.h"

#include <charconv>

namespace remis {

namespace {

const std::string kAbbruch = "\n\nIch breche erst einmal ab.";

} // namespace

std::vector<std::string> KombiTeile(std::string_view eingabe) {
    // Semicolons count as commas; any run of commas and blanks separates two items.
    const std::string s = trimmen(eingabe);
    std::vector<std::string> teile;
    std::string teil;
    for (char c : s) {
        if (c == ',' || c == ';' || c == ' ') {
            if (!teil.empty()) teile.push_back(std::move(teil));
            teil.clear();
        } else {
            teil.push_back(c);
        }
    }
    if (!teil.empty()) teile.push_back(std::move(teil));
    return teile;
}

Suchergebnis Reihensuche(const std::vector<Zahlenmenge>& reihen, std::string_view eingabe) {
    Suchergebnis e;
    const std::vector<std::string> teile = KombiTeile(eingabe);
    if (teile.empty()) {
        e.fehler = "Das Textfeld ist leer. Bitte eine Zahlenkombination eintragen." + kAbbruch;
        return e;
    }
    if (teile.size() > 6) {
        e.fehler = "Bitte geben Sie maximal sechs Zahlen als Kombination ein." + kAbbruch;
        return e;
    }
    Zahlenmenge k;
    for (const std::string& t : teile) {
        int v = 0;
        const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (fehler != std::errc{} || ende != t.data() + t.size() || v < 1 || v > 45) {
            e.fehler = "\"" + t + "\" ist keine Spielnummer von 1 bis 45." + kAbbruch;
            return e;
        }
        k.einfuegen(v);
    }
    for (std::size_t i = 0; i < reihen.size(); ++i)
        if (k.teilmengeVon(reihen[i])) e.reihen.push_back(i);
    const std::size_t n = e.reihen.size();
    e.text = n == 0 ? "Keine Reihe" : std::to_string(n) + (n == 1 ? " Reihe" : " Reihen");
    return e;
}

} // namespace remis

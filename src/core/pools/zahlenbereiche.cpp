/*
 * Keeps the five ranges as ten typed bound strings. laden cuts each bound to two characters and
 * applies the defaults rule, and mengen and beschriftungen derive sets and captions only from
 * filled pairs. speichern writes only after pruefen passes. pruefen runs the bounds check first,
 * so a non-number or reversed pair is reported before any gap or overflow of the union.
 */
#include "pools/zahlenbereiche.h"

#include "pools/reihentabelle.h"
#include "settings/einstellungen.h"

#include <algorithm>

namespace remis {

namespace {

// First two characters of a stored bound (UTF-8 aware is not needed: bounds are digits).
std::string zweiZeichen(const std::string& s) {
    // substr keeps shorter strings whole: "7" stays "7", while "123" becomes "12".
    return s.substr(0, 2);
}
} // namespace

Zahlenbereiche Zahlenbereiche::standard() {
    return {{"1", "9", "10", "18", "19", "27", "28", "36", "37", "45"}};
}

void Zahlenbereiche::vorgabenAnwenden() {
    // Only these three fields decide: if any of them is set, the stored bounds stay as they are,
    // empty ones included.
    if (von(1).empty() && bis(1).empty() && von(2).empty()) *this = standard();
}

Zahlenbereiche Zahlenbereiche::laden(const IniDatei& ini) {
    Zahlenbereiche b;
    for (int n = 1; n <= 10; ++n)
        b.grenzen[static_cast<std::size_t>(n - 1)] = zweiZeichen(ini.lesen(kSpanne, n));
    b.vorgabenAnwenden();
    return b;
}

std::array<std::string, 5> Zahlenbereiche::beschriftungen() const {
    std::array<std::string, 5> b;
    for (int i = 1; i <= 5; ++i)
        if (!von(i).empty() && !bis(i).empty()) b[static_cast<std::size_t>(i - 1)] = von(i) + " - " + bis(i);
    return b;
}

Bereichsmengen Zahlenbereiche::mengen() const {
    Bereichsmengen m{};
    for (int i = 1; i <= 5; ++i) {
        if (von(i).empty() || bis(i).empty()) continue;
        const auto v = ganzzahl(von(i)), b = ganzzahl(bis(i));
        if (!v || !b || *b < *v) continue;
        // Clamped to 0..47, so bounds 40 and 99 give 40..47.
        for (int z = std::max(*v, 0); z <= std::min(*b, 47); ++z)
            m[static_cast<std::size_t>(i - 1)].einfuegen(z);
    }
    return m;
}

Meldung Zahlenbereiche::pruefen() const {
    // Stops at the first failing check.
    if (Meldung m = pruefenGrenzen()) return m;
    return pruefenVereinigung();
}

Meldung Zahlenbereiche::pruefenGrenzen() const {
    for (int i = 1; i <= 5; ++i) {
        if (von(i).empty() || bis(i).empty()) continue;
        const auto v = ganzzahl(von(i)), b = ganzzahl(bis(i));
        if (!v || !b)
            return Meldung::fehler(
                mitAbbruch("Die Grenzen des " + std::to_string(i) + ". Bereichs müssen ganze Zahlen sein."));
        if (*b < *v)
            return Meldung::fehler(
                mitAbbruch("Der \"von\"-Wert darf nicht größer als der \"bis\"-Wert sein."));
    }
    return {};
}

Meldung Zahlenbereiche::pruefenVereinigung() const {
    Zahlenmenge vereinigung;
    for (const Zahlenmenge& m : mengen()) vereinigung = vereinigung.vereinigung(m);
    Zahlenmenge alle;
    for (int z = 1; z <= kSpiele; ++z) alle.einfuegen(z);
    // A range reaching 0, 46 or 47 also fails here, since alle holds only 1..kSpiele.
    if (!(vereinigung == alle))
        return Meldung::fehler(
            mitAbbruch("Die Zahlenbereiche müssen in Summe alle Zahlen von 1 bis 45 umfassen."));
    return {};
}

Meldung Zahlenbereiche::speichern(IniDatei& ini) const {
    if (Meldung m = pruefen()) return m;
    std::vector<IniDatei::Wert> werte;
    for (int n = 1; n <= 10; ++n)
        werte.push_back(IniDatei::eintrag(kSpanne, n, grenzen[static_cast<std::size_t>(n - 1)]));
    // All ten keys go out in one write, empty bounds included.
    return ini.schreibenMehrere(werte);
}

int bereichVon(const Bereichsmengen& mengen, int zahl) {
    // Ranges may overlap: the lowest-numbered range that holds the number wins.
    for (int i = 0; i < 5; ++i)
        if (mengen[static_cast<std::size_t>(i)].enthaelt(zahl)) return i + 1;
    return 0;
}

} // namespace remis

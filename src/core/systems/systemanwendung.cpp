/*
 * Applies a catalogue system to the user's pool. It checks the pool sizes against the system, gets
 * the rows as positions 1..WZ, maps each position to a chosen number and adds the bank numbers to
 * every row. It counts how often each number appears in the rows and can return the rows sorted
 * for the grid. Only a full system also replaces the shared KopfReihen; failures come back as
 * information messages.
 */
#include "systems/systemanwendung.h"

#include "systems/systemreihen.h"

#include <algorithm>
#include <bit>

namespace remis {

namespace {

const char* const kKeinSystem = "Bitte wählen Sie rechts zunächst ein System aus.";
Meldung abbruch(std::string text) {
    return Meldung::information(mitAbbruch(std::move(text), Abbruch::ErstEinmal, Umbruch::Cr));
}

// The message asks for exactly the counts the system needs, with a singular sentence for one bank
// number.
Meldung poolMeldung(const TSysteme& s) {
    const int d = s.bankzahlen();
    std::string t = "Bitte wählen Sie oben " + std::to_string(s.WZ) + " Tippahlen";
    if (d == 0)
        t += ".";
    else if (d == 1)
        t += " und eine Bankzahl.";
    else
        t += " und " + std::to_string(d) + " Bankzahlen.";
    return abbruch(t);
}

bool imKatalog(const Systemkatalog& katalog, int position) {
    return position >= 0 && position < katalog.anzahl();
}

// Ascending comparison of two rows of equal size: the row that holds the smallest number of
// their symmetric difference comes first.
bool aufsteigend(Zahlenmenge a, Zahlenmenge b) {
    const std::uint64_t d = a.maske() ^ b.maske();
    // d & (~d + 1) isolates the lowest differing bit, so a comes first when it holds that number.
    // Example: {1,4} before {2,3}. Equal rows give false, as std::sort needs.
    return d != 0 && (a.maske() & (d & (~d + 1))) != 0;
}

} // namespace

// A full system's rows are all RG-subsets of 1..WZ. Any other table must hold exactly TR·RG
// entries, each in 1..WZ and none repeated within a row; otherwise the no-table message is
// returned.
Ergebnis<std::vector<Zahlenmenge>> systemPositionsReihen(const Systemkatalog& katalog, int position) {
    if (!imKatalog(katalog, position)) return keineReihentabelleMeldung();
    const TSysteme& s = katalog[position];
    if (s.vollsystem()) return alleKombinationen(s.WZ, s.RG);
    const auto tabelle = Systemreihen(position);
    const std::size_t rg = s.RG;
    if (s.TR < 0 || tabelle.size() != static_cast<std::size_t>(s.TR) * rg) return keineReihentabelleMeldung();
    std::vector<Zahlenmenge> reihen;
    reihen.reserve(static_cast<std::size_t>(s.TR));
    for (std::size_t r = 0; r < tabelle.size(); r += rg) {
        Zahlenmenge reihe;
        for (std::size_t p = 0; p < rg; ++p) {
            const int e = tabelle[r + p];
            if (e < 1 || e > s.WZ || reihe.enthaelt(e)) return keineReihentabelleMeldung();
            reihe.einfuegen(e);
        }
        reihen.push_back(reihe);
    }
    return reihen;
}

Meldung keineReihentabelleMeldung() {
    return abbruch("Für dieses System ist keine Reihentabelle vorhanden.");
}

Meldung keinSystemGewaehlt() {
    return Meldung::information(kKeinSystem);
}

Ergebnis<SystemAnwendung> SystemAnwenden(const Systemkatalog& katalog, int SystemNr, const Zahlenpool& pool,
                                         KopfReihen& kopfReihen, bool Reihen) {
    if (!imKatalog(katalog, SystemNr)) return keinSystemGewaehlt();
    const TSysteme& s = katalog[SystemNr];
    // Both sizes must match. Example: RG 5, WZ 7 needs 7 chosen numbers and 1 bank number.
    if (pool.WahlAnzahl() != s.WZ || pool.BankAnzahl() != s.bankzahlen()) return poolMeldung(s);
    // Only a build without the row table of this position fails here.
    const auto positionsReihen = systemPositionsReihen(katalog, SystemNr);
    if (!positionsReihen) return positionsReihen.meldung();

    // C[p] = the p-th smallest chosen number.
    std::array<int, 64> C{};
    // p starts at 1, so a table position e indexes C[e] directly.
    int p = 1;
    for (int zahl : pool.WahlMenge) C[static_cast<std::size_t>(p++)] = zahl;

    std::vector<Zahlenmenge> reihen;
    reihen.reserve(positionsReihen->size());
    for (Zahlenmenge positionen : *positionsReihen) {
        // Each row starts from the bank numbers and then gets RG chosen numbers.
        Zahlenmenge reihe = pool.BankMenge;
        for (int e : positionen) reihe.einfuegen(C[static_cast<std::size_t>(e)]);
        reihen.push_back(reihe);
    }

    SystemAnwendung a;
    for (Zahlenmenge reihe : reihen)
        for (int zahl : reihe)
            if (istSpielnummer(zahl)) ++a.verteilung[static_cast<std::size_t>(zahl)];

    a.TR = s.TR;
    a.tippreihenText = std::to_string(s.TR) + " Tippreihen";
    if (Reihen) {
        // The grid gets a sorted copy; reihen keeps table order for KopfReihen.
        a.reihen = reihen;
        reihenGitterSortieren(a.reihen);
    }
    // reihen is moved only after the copy above, and only full systems write KopfReihen.
    if (s.vollsystem()) kopfReihen.ersetzen(std::move(reihen));
    return a;
}

void reihenGitterSortieren(std::vector<Zahlenmenge>& reihen) {
    std::sort(reihen.begin(), reihen.end(), aufsteigend);
}

// Example TR 12: a number in all 12 rows is highlighted, and one in no row is Fehlt. With TR 1, a
// count of 1 stays Normal because highlighting needs more than one.
VerteilungsStil werteStil(std::int32_t anzahl, std::int32_t TR) {
    if (anzahl > 1 && anzahl == TR) return VerteilungsStil::Hervorgehoben;
    return anzahl >= 1 ? VerteilungsStil::Normal : VerteilungsStil::Fehlt;
}

} // namespace remis

/*
 * Implements the system wizard on two disjoint number sets, the chosen numbers and the bank
 * numbers. Clicks, the random draw, pasted text and the pool file change these sets. After a
 * change, comboAktualisieren or direct setter calls bring the three selectors in line with the
 * pool. systeme and systemReihen read the selectors and the sets to list the fitting catalogue
 * systems and to map a system's position rows onto the real numbers. vollsystem builds every
 * six-number subset of the chosen numbers.
 */
#include "systems/zauber.h"

#include "common/binomial.h"
#include "common/dateien.h"
#include "common/lesegrenzen.h"
#include "common/text.h"
#include "pools/reihentabelle.h"
#include "systems/kopfreihen.h"
#include "systems/systemanwendung.h"

#include <algorithm>
#include <numeric>

namespace remis {

namespace {

// Both helpers pass their text through mitAbbruch with the same settings, so error and information
// messages of the wizard break lines alike.
Meldung fehler(std::string text) {
    return Meldung::fehler(mitAbbruch(std::move(text), Abbruch::ErstEinmal, Umbruch::Cr));
}

Meldung information(std::string text) {
    return Meldung::information(mitAbbruch(std::move(text), Abbruch::ErstEinmal, Umbruch::Cr));
}

// Every ", " becomes ",", then blanks, full stops, semicolons and tabs become ",".
std::string trennerVereinheitlichen(std::string_view s) {
    std::string neu;
    neu.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // Skips the blank after a comma, so "3, 7" gives "3,7" rather than "3,,7".
        if (c == ',' && i + 1 < s.size() && s[i + 1] == ' ') ++i;
        neu += (c == ' ' || c == '.' || c == ';' || c == '\t') ? ',' : c;
    }
    return neu;
}

std::string keineZahl(std::string_view feld) {
    std::string s = "\"";
    s.append(feld);
    s.append("\" ist keine ganze Zahl.");
    return s;
}

} // namespace

// Fills the shuffle list with 1..kSpiele once; zufall shuffles it in place and never resets it, so
// each draw starts from the previous permutation.
Zauber::Zauber() {
    std::iota(m_mischliste.begin(), m_mischliste.end(), 1);
}

ZauberZahl Zauber::zahl(int n) const {
    // Bank is tested first, so a number in both sets would show as bank; klick and poolTextLesen
    // move a number out of one set before adding it to the other.
    if (m_bank.enthaelt(n)) return ZauberZahl::Bank;
    if (m_wahl.enthaelt(n)) return ZauberZahl::Gewaehlt;
    return ZauberZahl::Normal;
}

void Zauber::setzeComboWZ(int wert) {
    m_comboWZ = std::clamp(wert, kZauberPoolMin, kZauberPoolMax);
}

void Zauber::setzeComboBZ(int wert) {
    m_comboBZ = std::clamp(wert, 0, kZauberBankMax);
}

void Zauber::setzeSpVoll(int wert) {
    m_spVoll = std::clamp(wert, kZauberVollMin, kZauberVollMax);
}

void Zauber::setzeComboZuf(int wert) {
    m_comboZuf = std::clamp(wert, kZauberPoolMin, kZauberPoolMax);
}

void Zauber::comboAktualisieren(bool vollMitnehmen) {
    // Only a pool of more than seven chosen numbers moves the selectors. With 9 chosen and 2 bank
    // numbers, comboWZ becomes 11, spVoll 11 (when taken along) and comboBZ 2.
    if (wahlAnzahl() <= 7) return;
    setzeComboWZ(poolGroesse());
    if (vollMitnehmen) setzeSpVoll(m_comboWZ);
    setzeComboBZ(bankAnzahl());
}

void Zauber::klick(int n) {
    if (!istSpielnummer(n)) return;
    if (m_keineBZ) {
        if (m_bank.enthaelt(n)) {
            m_bank.entfernen(n);
            m_wahl.einfuegen(n);
        } else if (m_wahl.enthaelt(n)) {
            m_wahl.entfernen(n);
        } else {
            m_wahl.einfuegen(n);
        }
    } else {
        if (m_bank.enthaelt(n)) {
            m_bank.entfernen(n);
        } else if (m_wahl.enthaelt(n)) {
            m_wahl.entfernen(n);
            // The chosen number becomes a bank number only while fewer than three exist; otherwise
            // it just drops out and shows as normal.
            if (bankAnzahl() < kZauberBankMax) m_bank.einfuegen(n);
        } else {
            m_wahl.einfuegen(n);
        }
    }
    comboAktualisieren(true);
}

void Zauber::leeren() {
    m_wahl = {};
    m_bank = {};
}

void Zauber::alle() {
    m_wahl = {};
    for (int n = 1; n <= kSpiele; ++n) m_wahl.einfuegen(n);
    m_bank = {};
    comboAktualisieren(true);
}

void Zauber::zufall(Zufallsquelle& zufall) {
    leeren();
    for (int i = 0; i < kSpiele; ++i) {
        // Each step swaps position i with one of positions i..kSpiele−1, picked by an offset below
        // kSpiele − i.
        const int r = static_cast<int>(zufall.zufall(static_cast<std::uint32_t>(kSpiele - i)));
        std::swap(m_mischliste[static_cast<std::size_t>(i)], m_mischliste[static_cast<std::size_t>(i + r)]);
    }
    // leeren has already cleared the bank, so a random pool holds only chosen numbers; comboBZ
    // keeps its value.
    for (int i = 0; i < m_comboZuf; ++i) m_wahl.einfuegen(m_mischliste[static_cast<std::size_t>(i)]);
    setzeComboWZ(m_comboZuf);
    setzeSpVoll(m_comboZuf);
}

Meldung Zauber::einfuegen(std::string_view eingabe) {
    const std::string nichtsLesbar = "Aus der Zwischeablage kann ich nichts lesen.";
    std::string text = trimmen(eingabe);
    if (text.empty()) return fehler(nichtsLesbar);
    text = trennerVereinheitlichen(text);
    // At least one separator is required, so a single number such as "17" is refused as
    // unreadable.
    if (text.find(',') == std::string::npos) return fehler(nichtsLesbar);
    // After the separators are unified, only digits and commas may remain; a sign or a letter
    // refuses the whole input.
    if (text.find_first_not_of("0123456789,") != std::string::npos)
        return fehler("In der Zwischeablage sind ungültige Zeichen.");
    std::vector<int> zahlen;
    for (const std::string& feld : teilen(text, ',')) {
        const auto z = ganzzahl(trimmen(feld));
        if (!z) return fehler("In der Zwischeablage steht " + keineZahl(feld));
        zahlen.push_back(*z);
    }
    // Only the chosen set loses the listed numbers; bank numbers stay.
    if (poolGroesse() == kSpiele) {
        for (int z : zahlen)
            if (istSpielnummer(z)) m_wahl.entfernen(z);
    } else {
        leeren();
        for (int z : zahlen)
            if (istSpielnummer(z)) m_wahl.einfuegen(z);
    }
    // Unlike comboAktualisieren, this leaves comboBZ unchanged.
    if (wahlAnzahl() > 7) {
        setzeComboWZ(wahlAnzahl());
        setzeSpVoll(wahlAnzahl());
    }
    return {};
}

std::string Zauber::poolText() const {
    std::string s;
    for (int n = 1; n <= kSpiele; ++n) {
        if (m_bank.enthaelt(n))
            s += std::to_string(n + 100) + "\r\n";
        else if (m_wahl.enthaelt(n))
            s += std::to_string(n) + "\r\n";
    }
    return s;
}

Meldung Zauber::poolTextLesen(std::string_view text, std::string_view dateiname) {
    // The file is read into local sets, so a refusal returns before the pool changes.
    Zahlenmenge wahl, bank;
    int zeile = 0;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string inhalt = trimmen(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
        ++zeile;
        if (inhalt.empty()) continue;
        const auto v = ganzzahl(inhalt);
        if (!v)
            return fehler("In der Datei \"" + std::string(dateiname) + "\" steht in Zeile " +
                          std::to_string(zeile) + " " + keineZahl(alsUtf8(inhalt)));
        // A later line overrides an earlier one for the same number: "7" followed by "107" leaves
        // 7 as a bank number.
        if (*v > 100 && istSpielnummer(*v - 100)) {
            wahl.entfernen(*v - 100);
            bank.einfuegen(*v - 100);
        } else if (istSpielnummer(*v)) {
            bank.entfernen(*v);
            wahl.einfuegen(*v);
        }
    }
    m_wahl = wahl;
    m_bank = bank;
    // The full-system size follows only while the pool fits its range.
    comboAktualisieren(poolGroesse() <= kZauberVollMax);
    return {};
}

std::vector<int> Zauber::systeme(const Systemkatalog& katalog) const {
    std::vector<int> liste;
    for (int p = 0; p < kEingebauteSysteme && p < katalog.anzahl(); ++p) {
        const TSysteme& s = katalog[p];
        // With comboWZ 12 and comboBZ 2, this lists the systems with WZ 10 and RG 4.
        if (s.WZ + m_comboBZ == m_comboWZ && s.RG + m_comboBZ == 6) liste.push_back(p);
    }
    return liste;
}

Ergebnis<std::vector<Zahlenmenge>> Zauber::systemReihen(const Systemkatalog& katalog, int position) const {
    if (position < 0 || position >= katalog.anzahl()) return keineReihentabelleMeldung();
    const TSysteme& s = katalog[position];
    // The pool must match the system exactly in both its chosen and its bank count.
    if (wahlAnzahl() != s.WZ || bankAnzahl() != s.bankzahlen())
        return Meldung::information("Gewähltes System für " + std::to_string(s.WZ) +
                                    " Tippzahlen und die Anzahl der gewählten Zahlen stimmt nicht überein.");
    const auto positionen = systemPositionsReihen(katalog, position);
    if (!positionen) return positionen.meldung();
    const std::vector<int> C = m_wahl.zahlen();
    std::vector<Zahlenmenge> reihen;
    reihen.reserve(positionen->size());
    for (Zahlenmenge p : *positionen) {
        Zahlenmenge r = m_bank;
        // Row elements are 1-based positions into the ascending chosen numbers. With chosen {3, 8,
        // 20, …}, position 2 becomes 8. Every row also receives all bank numbers.
        for (int e : p) r.einfuegen(C[static_cast<std::size_t>(e - 1)]);
        reihen.push_back(r);
    }
    reihenGitterSortieren(reihen);
    return reihen;
}

Ergebnis<ZauberVollsystem> Zauber::vollsystem(std::size_t grenze) const {
    const int n = m_spVoll;
    if (bankAnzahl() > 0) return information("Für ein Vollsystem bitte keine Bankzahlen wählen.");
    if (wahlAnzahl() != n)
        return information("Gewähltes Vollsystem für " + std::to_string(n) +
                           " Tippzahlen und die Anzahl der gewählten Zahlen stimmt nicht überein.");
    const std::vector<int> C = m_wahl.zahlen();
    ZauberVollsystem v;
    // Position rows over 1..n are replaced by the chosen numbers. 10 chosen numbers give C(10,6) =
    // 210 rows, 26 give 230230.
    v.reihen = alleKombinationen(n, 6);
    for (Zahlenmenge& r : v.reihen) {
        Zahlenmenge zahlen;
        for (int e : r) zahlen.einfuegen(C[static_cast<std::size_t>(e - 1)]);
        r = zahlen;
    }
    v.imKopf = v.reihen.size() > grenze;
    return v;
}

std::string zauberKombiText(int n) {
    // Gives the row count of a full system over n numbers, e.g. n = 8 gives 28.
    return tausenderU(binomialKlein(n, 6));
}

std::filesystem::path zauberPoolPfad(const std::filesystem::path& optionen) {
    return optionen / kZauberPoolDatei;
}

Meldung zauberPoolSpeichern(const std::filesystem::path& datei, const Zauber& zauber) {
    std::error_code ec;
    // The directory error is left in ec and not checked; the Meldung of the write is what the
    // caller receives.
    std::filesystem::create_directories(datei.parent_path(), ec);
    return atomarSchreiben(datei, zauber.poolText());
}

Meldung zauberPoolLaden(const std::filesystem::path& datei, Zauber& zauber) {
    // The size limit is checked before any bytes are read, so an oversized file is refused without
    // loading it.
    if (Meldung m = groesseHoechstens(datei, kMaxKleindatei)) return m;
    const auto inhalt = dateiLesen(datei);
    if (!inhalt) return inhalt.meldung();
    return zauber.poolTextLesen(*inhalt, datei.filename().string());
}

} // namespace remis

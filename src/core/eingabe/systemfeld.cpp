/*
 * Maps clicks on the system-ticket picture to a number box or a system box, and keeps the crosses
 * of six fields. Each Systemfeld holds a chosen system, the crossed numbers and how many numbers
 * that system needs; status() recomputes the colour and completeness after every change.
 * Systemeingabe passes clicks to a field and checks before saving which fields are complete. It
 * turns the complete fields into TSySSchein records and loads such records back by replaying the
 * same clicks.
 */
#include "eingabe/systemfeld.h"

#include "common/dateien.h"
#include "common/lesegrenzen.h"
#include "pools/reihentabelle.h"
#include "systems/scheinsysteme.h"

#include <algorithm>
#include <cmath>

namespace remis {

Kaestchen zahlKaestchen(int zahl) {
    // Numbers sit in rows of nine. For example, number 23 is row 2 (counted from 0) and column 5,
    // so its box starts at x = 4 + 22*4 = 92, y = 3 + 24*2 = 51.
    const int r = (zahl - 1) / 9;
    const int c = (zahl - 1) % 9 + 1;
    return {4 + 22 * (c - 1), 3 + 24 * r, 16, 18};
}

Kaestchen systemKaestchen(int system) {
    // Systems sit in rows of seven, 94 pixels apart. For example, system 9 is row 1, column 2, so
    // its box starts at x = 48, y = 239.
    const int r = (system - 1) / 7;
    const int c = (system - 1) % 7 + 1;
    return {26 + 22 * (c - 1), 145 + 94 * r, 15, 15};
}

namespace {

bool innen(const Kaestchen& k, int x, int y) {
    // Edges count as inside, so a box covers breite+1 by hoehe+1 pixels.
    return x >= k.x && x <= k.x + k.breite && y >= k.y && y <= k.y + k.hoehe;
}

std::optional<Feldziel> systemTreffer(int von, int bis, int x, int y) {
    for (int s = von; s <= bis; ++s)
        if (innen(systemKaestchen(s), x, y)) return Feldziel{Feldziel::Art::System, s};
    return std::nullopt;
}

} // namespace

std::optional<Feldziel> trefferTest(int x, int y) {
    // The y bands limit which boxes are tested: up to 117 only numbers, up to 163 systems 1..7, up
    // to 257 systems 8..14. Below that nothing is hit; the bands end just below the last row of
    // each kind of box.
    if (y <= 117) {
        for (int n = 1; n <= kSpiele; ++n)
            if (innen(zahlKaestchen(n), x, y)) return Feldziel{Feldziel::Art::Zahl, n};
        return std::nullopt;
    }
    if (y <= 163) return systemTreffer(1, 7, x, y);
    if (y <= 257) return systemTreffer(8, 14, x, y);
    return std::nullopt;
}

int bildKoordinate(double wert, double massstab) {
    // Floor instead of truncation, so -0.5 at scale 1 gives -1 and misses every box instead of
    // landing on 0.
    return static_cast<int>(std::floor(wert / massstab));
}

std::optional<Feldziel> eintragDeuten(std::string_view eintrag) {
    // A system name is tried first. Otherwise only one or two digits that form a match number
    // 1..45 count, so "+5" or "123" give nothing.
    for (int s = 1; s <= kScheinSysteme; ++s)
        if (eintrag == scheinSystem(s).name) return Feldziel{Feldziel::Art::System, s};
    if (eintrag.empty() || eintrag.size() > 2) return std::nullopt;
    for (char c : eintrag)
        if (c < '0' || c > '9') return std::nullopt;
    const auto n = ganzzahl(eintrag);
    if (!n || !istSpielnummer(*n)) return std::nullopt;
    return Feldziel{Feldziel::Art::Zahl, *n};
}

// ---------------------------------------------------------------------------------------
// One field

std::vector<Kreuz> Systemfeld::kreuze() const {
    std::vector<Kreuz> k;
    if (m_system != 0) {
        const Kaestchen b = systemKaestchen(m_system);
        // The id is the system plus 1000 times the field number, e.g. 2003 for system 3 in field
        // 2; numbers use 100 times the field number. A cross sits 3 right of and 4 above the box
        // corner.
        k.push_back({"SysKreuz" + std::to_string(m_system),
                     m_system + 1000 * m_feld,
                     b.x + 3,
                     b.y - 4,
                     {Feldziel::Art::System, m_system}});
    }
    for (int n = 1; n <= kSpiele; ++n)
        if (m_zahlen.enthaelt(n)) {
            const Kaestchen b = zahlKaestchen(n);
            k.push_back({"WZKreuz" + std::to_string(n),
                         n + 100 * m_feld,
                         b.x + 3,
                         b.y - 4,
                         {Feldziel::Art::Zahl, n}});
        }
    return k;
}

Meldung Systemfeld::zahlKlick(int zahl) {
    // Without a system, a number click changes nothing and returns only the information message.
    if (m_system == 0) return Meldung::information("Bitte wählen Sie zuächst das System aus.");
    // A crossed number is removed. A new one is added only while fewer numbers are crossed than
    // the system needs, so extra clicks are ignored.
    if (m_zahlen.enthaelt(zahl)) {
        m_zahlen.entfernen(zahl);
        --m_anzahl;
    } else if (m_anzahl < m_benoetigt) {
        m_zahlen.einfuegen(zahl);
        ++m_anzahl;
    }
    status();
    return {};
}

void Systemfeld::systemKlick(int system) {
    const bool warDasselbe = m_system == system;
    // Clicking the chosen system again clears it, and another system replaces it. Crossed numbers
    // stay, so a system that needs fewer leaves the count above the need and the field light red.
    m_system = 0;
    if (!warDasselbe) m_system = system;
    m_benoetigt = m_system == 0 ? 0 : scheinWahlzahlen(m_system);
    status();
}

Meldung Systemfeld::ausfuehren(const Feldziel& ziel) {
    if (ziel.art == Feldziel::Art::Zahl) return zahlKlick(ziel.nummer);
    systemKlick(ziel.nummer);
    return {};
}

void Systemfeld::leeren() {
    // Every cross goes, also numbers crossed under a system that was removed since.
    m_zahlen = {};
    m_anzahl = 0;
    m_system = 0;
    m_benoetigt = 0;
    m_vollstaendig = false;
    m_farbe = Anzeigefarbe::Normal;
}

void Systemfeld::status() {
    // Green only when exactly the needed count is crossed. With no system and no numbers that is 0
    // = 0: green, but not complete.
    m_farbe = m_anzahl == m_benoetigt ? Anzeigefarbe::Gruen : Anzeigefarbe::Hellrot;
    m_vollstaendig = m_system != 0 && m_anzahl == m_benoetigt;
}

// ---------------------------------------------------------------------------------------
// All six fields

Systemeingabe::Systemeingabe()
    : m_felder{Systemfeld(1), Systemfeld(2), Systemfeld(3), Systemfeld(4), Systemfeld(5), Systemfeld(6)} {}

Meldung Systemeingabe::klick(int f, int x, int y) {
    const auto ziel = trefferTest(x, y);
    if (!ziel) return {};
    return feld(f).ausfuehren(*ziel);
}

void Systemeingabe::alleLeeren() {
    for (auto& f : m_felder) f.leeren();
}

std::string speicherFrage(const std::vector<int>& felder) {
    std::string liste;
    if (felder.size() == 1) {
        liste = "wird nur Feld " + std::to_string(felder[0]);
    } else {
        liste = "werden die Felder ";
        for (std::size_t i = 0; i < felder.size(); ++i) {
            // Fields are joined by commas with "und" before the last, so {1, 3, 4} gives "werden
            // die Felder 1, 3 und 4".
            if (i > 0) liste += i + 1 == felder.size() ? " und " : ", ";
            liste += std::to_string(felder[i]);
        }
    }
    return "Es " + liste + " gespeichert." + kAbsatz + "Ist das korrekt?";
}

// Three outcomes: an error when no field is complete, a question naming the complete fields when
// only some are, and an empty result when all are.
Systemeingabe::Speicherpruefung Systemeingabe::speicherPruefen() const {
    std::vector<int> vollstaendig;
    for (const auto& f : m_felder)
        if (f.vollstaendig()) vollstaendig.push_back(f.feld());
    if (vollstaendig.empty())
        return {Meldung::fehler(std::string("Kein Feld enthält vollständige Angaben.") + kAbsatz +
                                "Der Speichervorgang wird abgebrochen."),
                std::nullopt};
    if (vollstaendig.size() < m_felder.size()) return {{}, speicherFrage(vollstaendig)};
    return {};
}

std::vector<TSySSchein> Systemeingabe::saetze() const {
    std::vector<TSySSchein> s;
    for (const auto& f : m_felder) {
        if (!f.vollstaendig()) continue;
        TSySSchein satz;
        satz.Sys = f.system();
        for (int n = 1; n <= kSpiele; ++n)
            if (f.zahlen().enthaelt(n)) satz.WZ.push_back(static_cast<std::uint8_t>(n));
        s.push_back(std::move(satz));
    }
    return s;
}

Meldung Systemeingabe::ladenAusBytes(std::string_view bytes, const std::string& dateiname) {
    // Records after the sixth are not looked at.
    const auto gelesen =
        systemscheinAusBytes(bytes.substr(0, std::min(bytes.size(), kMaxFelder * kSystemSatz)), dateiname);
    if (!gelesen) return gelesen.meldung();
    // Fields are cleared only after the records parsed, so a refused file leaves the entry as it
    // was.
    alleLeeren();
    for (std::size_t k = 0; k < gelesen->size(); ++k) {
        Systemfeld& f = m_felder[k];
        const TSySSchein& satz = (*gelesen)[k];
        // Every field starts empty, so this click selects the system rather than clearing it.
        // Replaying the clicks for the first `benoetigt` numbers then gives the same counts and
        // status as entry by hand.
        f.systemKlick(satz.Sys);
        for (int p = 0; p < f.benoetigt(); ++p) (void)f.zahlKlick(satz.WZ[static_cast<std::size_t>(p)]);
    }
    return {};
}

Meldung Systemeingabe::laden(const std::filesystem::path& pfad) {
    // The size is checked before reading, so an oversized file is refused without being loaded.
    if (Meldung m = groesseHoechstens(pfad, kMaxKleindatei)) return m;
    const auto b = dateiLesen(pfad);
    if (!b) return b.meldung();
    return ladenAusBytes(*b, pfad.filename().string());
}

} // namespace remis

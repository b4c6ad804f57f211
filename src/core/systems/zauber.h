// The system wizard's rules: its own pool of chosen and bank numbers (clicks, random draw,
// pasted numbers, the pool file "Zahlen.pool"), the values of its three selectors (pool size,
// bank count, full-system size) as the window's controls hold them, the listing of the systems
// that fit, and the rows it builds (a listed system, or a full system over the pool).
//
// The window and the CLI command "zauber" both work through `Zauber`, so every reaction of a
// control (the combo update after a click, the clamps of the selectors) is written once here.
#pragma once

#include "common/meldung.h"
#include "common/seams.h"
#include "common/zahlenmenge.h"
#include "systems/katalog.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace remis {

// Ranges of the selectors: pool size and random count 8..45, bank count 0..3, full system 8..26.
inline constexpr int kZauberPoolMin = 8;
inline constexpr int kZauberPoolMax = 45;
inline constexpr int kZauberBankMax = 3;
inline constexpr int kZauberVollMin = 8;
inline constexpr int kZauberVollMax = 26;
// More rows than this stay in memory only (KopfReihen) instead of the row table.
inline constexpr std::size_t kZauberImKopfGrenze = 299999;
// The pool file in the options folder.
inline constexpr const char* kZauberPoolDatei = "Zahlen.pool";

// A full system's rows: all six-element subsets of the chosen numbers in lexicographic order;
// `imKopf` when there are too many for the row table.
struct ZauberVollsystem {
    std::vector<Zahlenmenge> reihen;
    bool imKopf = false;
};

// How a number button looks.
enum class ZauberZahl { Normal, Gewaehlt, Bank };

class Zauber {
public:
    Zauber();

    Zahlenmenge wahl() const { return m_wahl; }
    Zahlenmenge bank() const { return m_bank; }
    int wahlAnzahl() const { return m_wahl.groesse(); }
    int bankAnzahl() const { return m_bank.groesse(); }
    // PAnz: chosen plus bank numbers.
    int poolGroesse() const { return wahlAnzahl() + bankAnzahl(); }
    ZauberZahl zahl(int n) const;

    // "Keine BZ-Wahl": clicks never make bank numbers (the window's design state: ticked).
    bool keineBZ() const { return m_keineBZ; }
    void setzeKeineBZ(bool an) { m_keineBZ = an; }

    // The selectors, clamped to their ranges as the controls clamp them.
    int comboWZ() const { return m_comboWZ; }
    int comboBZ() const { return m_comboBZ; }
    int spVoll() const { return m_spVoll; }
    int comboZuf() const { return m_comboZuf; }
    void setzeComboWZ(int wert);
    void setzeComboBZ(int wert);
    void setzeSpVoll(int wert);
    void setzeComboZuf(int wert);

    // A click on number n (1..45): with "Keine BZ-Wahl" bank -> chosen, chosen -> normal,
    // normal -> chosen; without it the cycle normal -> chosen -> bank -> normal, where a
    // fourth bank number is not made (the chosen number becomes normal). Then the combo update.
    void klick(int n);
    // BG2Del: both sets empty (the selectors keep their values).
    void leeren();
    // All 45 numbers chosen, no bank numbers, then the combo update.
    void alle();
    // "Zufall": comboZuf() numbers drawn by shuffling the list 1..45 (Fisher-Yates with `zufall`)
    // and taking its head; pool size and full-system size follow.
    void zufall(Zufallsquelle& zufall);
    // "Zahlen aus Zwischenablage". A refusal (nothing readable, a character other than digits
    // and separators, a field that is not a whole number) leaves the pool as it was. On a pool
    // of all 45 numbers the listed numbers are removed from the chosen ones; otherwise they
    // become the new pool. Numbers outside 1..45 are ignored.
    Meldung einfuegen(std::string_view text);

    // The pool file's text: one line per number in ascending order, n chosen, n + 100 bank, CR LF.
    std::string poolText() const;
    // Loads the pool file's text: 1..45 chosen, 101..145 bank, other numbers ignored; a line
    // that is not a whole number refuses the whole file (the pool stays as it was).
    Meldung poolTextLesen(std::string_view text, std::string_view dateiname = kZauberPoolDatei);

    // The built-in positions listed for comboWZ() and comboBZ(): WZ + bank count = pool size
    // and RG + bank count = 6, in catalogue order.
    std::vector<int> systeme(const Systemkatalog& katalog) const;
    // "Tippreihen bilden" with the built-in position `position`: the rows over the ascending
    // chosen numbers with the bank numbers added, sorted as the row table sorts them. Refused
    // when the pool does not fit the system.
    Ergebnis<std::vector<Zahlenmenge>> systemReihen(const Systemkatalog& katalog, int position) const;
    // "Vollsystem entwickeln" over spVoll() numbers; `grenze` is the row count beyond which the
    // rows stay in memory only.
    Ergebnis<ZauberVollsystem> vollsystem(std::size_t grenze = kZauberImKopfGrenze) const;

private:
    void comboAktualisieren(bool vollMitnehmen);

    Zahlenmenge m_wahl;
    Zahlenmenge m_bank;
    bool m_keineBZ = true;
    int m_comboWZ = 24;
    int m_comboBZ = 0;
    int m_spVoll = 24;
    int m_comboZuf = 24;
    std::array<int, kSpiele> m_mischliste{};
};

// LKombi: C(n, 6) with thousands separators.
std::string zauberKombiText(int n);

// The pool file below the options folder: written atomically (the folder is created), read
// with the size limit of small files. Reading a missing file is refused.
std::filesystem::path zauberPoolPfad(const std::filesystem::path& optionen);
Meldung zauberPoolSpeichern(const std::filesystem::path& datei, const Zauber& zauber);
Meldung zauberPoolLaden(const std::filesystem::path& datei, Zauber& zauber);

} // namespace remis

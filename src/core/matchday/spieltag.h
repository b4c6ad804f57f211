// The one match day of a run: the `Spielplan` record plus everything derived from it
// (rank values, ranking, winning numbers, draw counters, open/closed counts, time states),
// and the operations that change it. Every score change goes through setzeTore, every
// change runs the evaluation (Ergebnisauswertung), which also lets the observers (the
// ticket registry) evaluate their grids once.
#pragma once

#include "common/meldung.h"
#include "common/seams.h"
#include "common/zahlenmenge.h"
#include "matchday/namenszuordnung.h"
#include "matchday/rangliste.h"
#include "matchday/spielplan.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace remis {

enum class Spielzustand { Verlegt, KeineAngabe, Vor, Gleich, Laeuft, Vorbei };
// "verlegt", "keine Angabe", "vor", "gleich", "laeuft", "vorbei"
const char* spielzustandText(Spielzustand z);

class Spieltag;

// Told after every evaluation run, before the open/closed recount is reported.
class SpieltagBeobachter {
public:
    virtual ~SpieltagBeobachter() = default;
    virtual void Auswerten(const Spieltag& tag) = 0;
};

class Spieltag {
public:
    explicit Spieltag(const Uhr& uhr);

    // --- the record and what is derived from it ---
    const Spielplan& plan() const { return m_plan; }
    const RangWerte& rangWert() const { return m_rangWert; }
    std::int16_t rangWertVon(int n) const { return m_rangWert[n]; }
    Zahlenmenge Gewinnzahlen() const { return m_gewinnzahlen; }
    int Zusatzzahl() const { return m_zusatzzahl; }
    // Ranked list; in direct entry the chosen numbers ascending, then the additional number.
    const std::vector<int>& Rangliste() const { return m_rangliste; }
    bool Direkteingabe() const { return m_direkteingabe; }
    bool SpielplanGeladen() const { return m_geladen; }
    const std::filesystem::path& SpielplanDatei() const { return m_datei; }
    int Zeitkorrektur() const { return m_zeitkorrektur; }
    bool alles() const { return m_alles; }
    // Draw counters "0 : 0" .. "4 : 4", "X : X".
    const std::array<int, 6>& remiszaehler() const { return m_remis; }
    int offen() const { return kSpiele - m_zuAnzahl; }
    int zuAnzahl() const { return m_zuAnzahl; }
    // Closed matches as a set (bit n = match n closed).
    Zahlenmenge zuMenge() const { return m_zuMenge; }
    // Result display (all 45 closed or direct entry) instead of chance display.
    bool ergebnisanzeige() const { return m_zuAnzahl == kSpiele || m_direkteingabe; }
    const std::string& suchnameVon(int n) const { return m_suchname[n]; }
    // Time state of match n against the clock plus Zeitkorrektur.
    Spielzustand zustand(int n) const;
    // The status line of match n: the kick-off text after reading, "verlegt" / "keine Angabe"
    // from the time colouring, the kick-off text again on closing, the live query's texts.
    const std::string& statustext(int n) const { return m_status[n]; }
    // The time state the status line was last coloured with (nullopt: not coloured yet). The
    // tile takes its status colours from it; the live query asks whether it is the running one.
    std::optional<Spielzustand> statusfarbe(int n) const { return m_farbe[n]; }
    // Counts the fixture lists taken over (uebernehmen), so that a running live query and its
    // day lists notice that another match day is loaded.
    unsigned planNummer() const { return m_planNummer; }

    // --- operations ---
    // Evaluation runs only once the main window has been shown; until then the start-up
    // code runs it itself. Default: running (command line, tests).
    void setAuswertungAktiv(bool aktiv) { m_aktiv = aktiv; }
    void beobachten(SpieltagBeobachter* b);
    void nichtMehrBeobachten(SpieltagBeobachter* b);
    void setNamenszuordnung(const Namenszuordnung* z);

    // Takes over a record read from a file: 10:10 becomes 0:0, rank values, search names,
    // time colouring (postponed matches are closed), then the evaluation.
    void uebernehmen(const Spielplan& plan, const std::filesystem::path& datei);

    // The one path for every score change (tiles, live query, command line). Goals 0..12;
    // false and no change otherwise. Ends a direct entry.
    bool setzeTore(int n, int heim, int gast);
    // Closes or reopens match n (a postponed match stays closed).
    bool setzeZu(int n, bool zu);
    // The live query's postponement: kick-off 0, the match is closed.
    bool markiereVerlegt(int n);
    // "Alles": sets every match closed (true) or open (false) and remembers the toggle value.
    void setzeAlles(bool zu);
    bool allesUmschalten() {
        setzeAlles(!m_alles);
        return m_alles;
    }
    // Reset: every score 0:0, every match open, toggle off.
    void nullsetzen();
    // Direct entry of up to six winning numbers and an optional additional number (0 = none).
    // A German message refuses the entry (nothing changes then).
    Meldung direkteingeben(const std::vector<int>& zahlen, int zusatzzahl);
    void setzeZeitkorrektur(int stunden);
    // The live query's status texts (minute mark, "Halbzeit", ...).
    bool setzeStatustext(int n, std::string text);
    // Time colouring of all matches / of match n: the state is remembered for the status
    // colours, a postponed match is closed and shows "verlegt", one without kick-off
    // information "keine Angabe". Does nothing until a fixture list has been loaded.
    void Farbenspiel();
    void FarbenspielEinzel(int n);
    void Ergebnisauswertung();

private:
    void neuZaehlen();
    void zustandAnwenden(int n);

    const Uhr& m_uhr;
    IdentischeZuordnung m_identisch;
    const Namenszuordnung* m_zuordnung = &m_identisch;
    Spielplan m_plan;
    RangWerte m_rangWert{};
    std::vector<int> m_rangliste;
    Zahlenmenge m_gewinnzahlen;
    int m_zusatzzahl = 0;
    bool m_direkteingabe = false;
    bool m_geladen = false;
    std::filesystem::path m_datei;
    int m_zeitkorrektur = 0;
    bool m_alles = false;
    bool m_aktiv = true;
    std::array<int, 6> m_remis{};
    int m_zuAnzahl = 0;
    Zahlenmenge m_zuMenge;
    std::array<std::string, kSpiele + 1> m_suchname;
    std::array<std::string, kSpiele + 1> m_status;
    std::array<std::optional<Spielzustand>, kSpiele + 1> m_farbe;
    unsigned m_planNummer = 0;
    std::vector<SpieltagBeobachter*> m_beobachter;
};

// Save on close: unless `nichtSpeichern`, writes the snapshot into `spielstaendeOrdner`
// (created when missing) and the record to SpielplanDatei when one is set.
// The German message of the first failed step, if any.
Meldung speichernBeimSchliessen(const Spieltag& tag, const std::filesystem::path& spielstaendeOrdner,
                                bool nichtSpeichern);

} // namespace remis

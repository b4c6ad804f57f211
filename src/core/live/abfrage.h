// The live query as a state machine on the match day: the window (or the command line) asks it
// what to do next and feeds it the result of each step. It never waits and never touches the
// network itself:
//
//   starten()        -> Meldung | Nichts | Verworfen | SeiteLaden(d) | Fertig
//   seiteGeladen(a)  -> Warten(1000 ms)                (after the page of the last SeiteLaden)
//   pauseVorbei()    -> SeiteLaden(next d) | Fertig
//   any step         -> Abgebrochen                    (another fixture list was taken over)
//
// One query runs at a time: starten() while one runs is dropped (Verworfen). abbrechen() ends it
// at once (quitting, another fixture list); a late page or pause is then ignored.
#pragma once

#include "common/meldung.h"
#include "common/seams.h"
#include "common/zahlenmenge.h"
#include "live/http.h"
#include "live/tagesseite.h"
#include "matchday/spieltag.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace remis {

// The pause after each day page.
inline constexpr int kSeitenpauseMs = 1000;

// What the caller does next.
struct Abfrageschritt {
    enum class Art {
        Nichts,      // no fixture list loaded: nothing happens, nothing is shown
        Verworfen,   // a query is running; this request is dropped
        Meldung,     // show `meldung`; with `automatikAus` uncheck "Automatisch"
        SeiteLaden,  // load day page `tag` and hand the answer to seiteGeladen
        Warten,      // wait `wartenMs`, then call pauseVorbei (a timer, never a sleep)
        Fertig,      // the query is over: see `geaendert`, `klingeln`, `blinken`
        Abgebrochen, // the query was ended (another fixture list); nothing more to do
    };
    Art art = Art::Nichts;
    int tag = -1;
    int wartenMs = 0;
    remis::Meldung meldung;
    bool automatikAus = false;
    // Fertig: the matches whose goals changed; the evaluation has already run once more for them.
    Zahlenmenge geaendert;
    // Fertig: a score changed, so the sound is due when "Ton" is ticked.
    bool klingeln = false;
    // Fertig: the matches to blink (a copy; empty when nothing or all 45 changed).
    Zahlenmenge blinken;
};

class Ergebnisabfrage {
public:
    // `uhr` is the uncorrected clock (the day lists do not follow the time correction).
    Ergebnisabfrage(Spieltag& tag, const Uhr& uhr);

    // One query ("Ergebnisse abfragen", a tick of the timer, ticking "Automatisch", "+"/"-"
    // while automatic). `verbunden`: the platform's connection state; `adressfehler`: the
    // placeholder message of the live-score address (settings/adressen.h), shown instead of
    // trying the network.
    Abfrageschritt starten(bool verbunden, const Meldung& adressfehler = {});
    // The answer to the last SeiteLaden. A page that did not load (no 2xx, time-out, error)
    // changes nothing: no evaluation, no carrying.
    Abfrageschritt seiteGeladen(const HttpAntwort& antwort);
    // The same with the page's lines already read (text files of the command line).
    Abfrageschritt seiteGeladen(std::vector<std::string> zeilen);
    // A page that could not be loaded.
    Abfrageschritt seiteNichtGeladen();
    Abfrageschritt pauseVorbei();
    void abbrechen();

    bool laeuft() const { return m_phase != Phase::Ruhe; }
    // The day page the running query waits for (-1 when it waits for none).
    int wartetAufSeite() const { return m_phase == Phase::Seite ? m_tag : -1; }

    // State of the run, for display and tests.
    const Tageslisten& tageslisten() const { return m_zustand.listen; }
    bool uebertrag() const { return m_zustand.uebertrag; }
    bool ersteAbfrage() const { return m_ersteAbfrage; }
    // The matches changed by the current (or the last) query.
    Zahlenmenge geaenderteSpiele() const { return m_zustand.geaendert; }
    // The lines of day page d from its last successful load.
    const std::vector<std::string>& seitentext(int d) const;

private:
    enum class Phase { Ruhe, Seite, Pause };
    Abfrageschritt naechsteSeite(int ab);
    Abfrageschritt abgebrochen();
    bool veraltet() const;

    Spieltag& m_spieltag;
    const Uhr& m_uhr;
    Livezustand m_zustand;
    bool m_ersteAbfrage = true;
    // Which match day and which date the day lists were built for.
    unsigned m_listenPlan = 0;
    double m_listenTag = 0;
    unsigned m_abfragePlan = 0;
    Phase m_phase = Phase::Ruhe;
    int m_tag = -1;
    std::array<std::vector<std::string>, kTagesseiten> m_texte;
};

// ---- a synchronous driver (command line, tests) ----

// One loaded day page as lines, or not loaded.
struct Seiteninhalt {
    bool geladen = false;
    std::vector<std::string> zeilen;
};
// An HTTP answer as page lines: loaded only with 2xx and no transfer error.
Seiteninhalt seiteAus(const HttpAntwort& antwort);

// Runs one query to its end: every SeiteLaden is answered by `laden(d)`, every pause by
// `warten(ms)` (nothing: no pause). Returns the last step (Fertig, Meldung, Nichts, ...).
Abfrageschritt abfrageDurchlaufen(Ergebnisabfrage& abfrage, const std::function<Seiteninhalt(int)>& laden,
                                  bool verbunden = true, const Meldung& adressfehler = {},
                                  const std::function<void(int)>& warten = {});

} // namespace remis

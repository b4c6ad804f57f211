// The program state shared for the whole run: created once in main (or fresh per test) and
// handed to the windows by reference. Each domain owns its part; windows read and call it.
#pragma once

#include "common/seams.h"
#include "live/zuordnung.h"
#include "matchday/spieltag.h"
#include "pools/zahlenbereiche.h"
#include "settings/datenordner.h"
#include "settings/inidatei.h"
#include "systems/katalog.h"
#include "systems/kopfreihen.h"
#include "tickets/scheinregister.h"

#include <array>
#include <memory>
#include <string>

namespace remis {

class Programmzustand {
public:
    Programmzustand(Datenordner ordner, std::unique_ptr<Uhr> uhr, std::unique_ptr<Zufallsquelle> zufall)
        : m_ordner(std::move(ordner)), m_uhr(std::move(uhr)), m_zufall(std::move(zufall)),
          m_spieltag(*m_uhr) {
        // The loaded tickets are evaluated by every evaluation run of the match day.
        m_spieltag.beobachten(&m_scheine);
    }
    ~Programmzustand() { m_spieltag.nichtMehrBeobachten(&m_scheine); }
    Programmzustand(const Programmzustand&) = delete;
    Programmzustand& operator=(const Programmzustand&) = delete;

    const Datenordner& ordner() const { return m_ordner; }
    IniDatei einstellungen() const { return IniDatei(m_ordner.einstellungen()); }
    const Uhr& uhr() const { return *m_uhr; }
    Zufallsquelle& zufall() { return *m_zufall; }

    const Systemkatalog& katalog() const { return m_katalog; }

    // The one match day and the registry of loaded tickets with their result grids.
    Spieltag& spieltag() { return m_spieltag; }
    const Spieltag& spieltag() const { return m_spieltag; }
    Scheinregister& scheine() { return m_scheine; }
    const Scheinregister& scheine() const { return m_scheine; }

    // The team-name mapping of the options folder: loaded once at start-up, before any fixture
    // list is read, and installed into the match day so that its search names follow it. A file
    // whose length is not a multiple of 82 gives its message; nothing is mapped during the run.
    Meldung teamzuordnungLaden() {
        auto z = zuordnungLaden(m_ordner.optionen());
        if (!z) return z.meldung();
        m_teamzuordnung = std::move(*z);
        m_spieltag.setNamenszuordnung(&m_teamzuordnung);
        return {};
    }
    const Teamzuordnung& teamzuordnung() const { return m_teamzuordnung; }

    // The shared row list written by full systems and read by the system tests and the filter.
    KopfReihen& kopfReihen() { return m_kopfReihen; }
    // True while the system wizard holds its last result only in memory (KopfReihen): the
    // filter then works on those rows. Every action that fills the filter's input clears it.
    bool kopfReihenAktiv() const { return m_kopfReihenAktiv; }
    void setzeKopfReihenAktiv(bool aktiv) { m_kopfReihenAktiv = aktiv; }

    // The five number ranges in effect (the filter reads them when it is created; the range
    // window replaces them when it saves), used by the filter, the pool statistics and the
    // statistics windows.
    const Zahlenbereiche& zahlenbereiche() const { return m_bereiche; }
    void setzeZahlenbereiche(const Zahlenbereiche& b) { m_bereiche = b; }

    // Per match the hint "kick-off : home team" of the fixture list read last from pasted text;
    // the number pool kit and the system selection show them on their number fields.
    std::array<std::string, kSpiele + 1>& spielHinweise() { return m_spielHinweise; }

private:
    Datenordner m_ordner;
    std::unique_ptr<Uhr> m_uhr;
    std::unique_ptr<Zufallsquelle> m_zufall;
    Systemkatalog m_katalog;
    Teamzuordnung m_teamzuordnung; // before the match day, which points to it
    Spieltag m_spieltag;
    Scheinregister m_scheine;
    KopfReihen m_kopfReihen;
    bool m_kopfReihenAktiv = false;
    Zahlenbereiche m_bereiche = Zahlenbereiche::standard();
    std::array<std::string, kSpiele + 1> m_spielHinweise;
};

} // namespace remis

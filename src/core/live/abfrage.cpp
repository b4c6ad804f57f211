/*
 * Drives the phases of Ergebnisabfrage. starten checks connection and address, rebuilds the day
 * lists when needed and hands out the first non-empty day page. Each loaded or failed page leads
 * to a pause, and each end of a pause to the next non-empty page or to Fertig. m_phase gates every
 * entry point, so an answer in the wrong phase gets a default step (Nichts) and changes nothing.
 * m_abfragePlan, taken at the start, lets every later step notice another fixture list and end
 * with Abgebrochen.
 */
#include "live/abfrage.h"

#include "live/seitentext.h"

#include <cmath>

namespace remis {

Ergebnisabfrage::Ergebnisabfrage(Spieltag& tag, const Uhr& uhr) : m_spieltag(tag), m_uhr(uhr) {}

// An index outside 0..kTagesseiten-1 gets a reference to a static empty vector, so callers always
// receive a valid reference.
const std::vector<std::string>& Ergebnisabfrage::seitentext(int d) const {
    static const std::vector<std::string> kLeer;
    return d >= 0 && d < kTagesseiten ? m_texte[static_cast<std::size_t>(d)] : kLeer;
}

Abfrageschritt Ergebnisabfrage::starten(bool verbunden, const Meldung& adressfehler) {
    Abfrageschritt s;
    if (laeuft()) {
        s.art = Abfrageschritt::Art::Verworfen;
        return s;
    }
    // Without a loaded fixture list the default step (Nichts) is returned and no state is touched.
    if (!m_spieltag.SpielplanGeladen()) return s;
    if (!verbunden || adressfehler) {
        s.art = Abfrageschritt::Art::Meldung;
        // With no connection the connection text wins, even when the address is also a
        // placeholder.
        s.meldung = verbunden ? adressfehler
                              : Meldung::information(mitAbbruch("Für den Abruf von Ergebnissen muss eine "
                                                                "Verbindung zum Internet bestehen.",
                                                                Abbruch::Endgueltig, Umbruch::Cr));
        s.automatikAus = true;
        return s;
    }
    // The day lists are built at the first query, and again for another match day or a new date
    // (with carrying switched on again): lists of yesterday's run would never look for today's
    // matches.
    const double jetzt = m_uhr.jetzt();
    // Only the whole-day part of the clock value is compared, so any time on the same date
    // matches: 45123.7 and 45123.2 both give 45123.
    const double heute = std::floor(jetzt);
    if (m_ersteAbfrage || m_listenPlan != m_spieltag.planNummer() || m_listenTag != heute) {
        m_zustand.listen = TageslistenBauen(m_spieltag, jetzt);
        m_zustand.uebertrag = true;
        m_listenPlan = m_spieltag.planNummer();
        m_listenTag = heute;
    }
    m_ersteAbfrage = false;
    // Only the changed set is reset per query; the day lists and carrying persist from one query
    // to the next.
    m_zustand.geaendert = {};
    m_abfragePlan = m_spieltag.planNummer();
    return naechsteSeite(0);
}

Abfrageschritt Ergebnisabfrage::naechsteSeite(int ab) {
    // Empty day lists are skipped with neither a request nor a pause.
    for (int d = ab; d < kTagesseiten; ++d)
        if (!m_zustand.listen[static_cast<std::size_t>(d)].empty()) {
            m_phase = Phase::Seite;
            m_tag = d;
            Abfrageschritt s;
            s.art = Abfrageschritt::Art::SeiteLaden;
            s.tag = d;
            return s;
        }
    m_phase = Phase::Ruhe;
    m_tag = -1;
    Abfrageschritt s;
    s.art = Abfrageschritt::Art::Fertig;
    s.geaendert = m_zustand.geaendert;
    if (!s.geaendert.leer()) {
        m_spieltag.Ergebnisauswertung();
        s.klingeln = true;
        // When every one of the kSpiele matches changed, blinken stays empty.
        if (s.geaendert.groesse() != kSpiele) s.blinken = s.geaendert;
    }
    return s;
}

bool Ergebnisabfrage::veraltet() const {
    return m_spieltag.planNummer() != m_abfragePlan;
}

Abfrageschritt Ergebnisabfrage::abgebrochen() {
    m_phase = Phase::Ruhe;
    m_tag = -1;
    Abfrageschritt s;
    s.art = Abfrageschritt::Art::Abgebrochen;
    return s;
}

Abfrageschritt Ergebnisabfrage::seiteGeladen(const HttpAntwort& antwort) {
    // A late answer, after abbrechen or during a pause, returns the default step and changes
    // nothing.
    if (m_phase != Phase::Seite) return {};
    if (!antwort.geladen()) return seiteNichtGeladen();
    return seiteGeladen(seitenZeilen(antwort.koerper, antwort.inhaltstyp));
}

Abfrageschritt Ergebnisabfrage::seiteGeladen(std::vector<std::string> zeilen) {
    if (m_phase != Phase::Seite) return {};
    // The plan is checked before evaluation, so a page of the old fixture list is never evaluated
    // into a new one.
    if (veraltet()) return abgebrochen();
    const Tagesseite seite(std::move(zeilen));
    TagesseiteAuswerten(m_spieltag, m_zustand, m_tag, seite);
    // The text is stored only on a successful load, so seitentext keeps the last good page.
    m_texte[static_cast<std::size_t>(m_tag)] = seite.zeilen();
    return seiteNichtGeladen();
}

Abfrageschritt Ergebnisabfrage::seiteNichtGeladen() {
    if (m_phase != Phase::Seite) return {};
    if (veraltet()) return abgebrochen();
    m_phase = Phase::Pause;
    Abfrageschritt s;
    s.art = Abfrageschritt::Art::Warten;
    s.tag = m_tag;
    s.wartenMs = kSeitenpauseMs;
    return s;
}

Abfrageschritt Ergebnisabfrage::pauseVorbei() {
    if (m_phase != Phase::Pause) return {};
    if (veraltet()) return abgebrochen();
    // The search continues after the last day, so each day page is requested at most once per
    // query.
    return naechsteSeite(m_tag + 1);
}

void Ergebnisabfrage::abbrechen() {
    m_phase = Phase::Ruhe;
    m_tag = -1;
}

Seiteninhalt seiteAus(const HttpAntwort& antwort) {
    if (!antwort.geladen()) return {};
    return {true, seitenZeilen(antwort.koerper, antwort.inhaltstyp)};
}

Abfrageschritt abfrageDurchlaufen(Ergebnisabfrage& abfrage, const std::function<Seiteninhalt(int)>& laden,
                                  bool verbunden, const Meldung& adressfehler,
                                  const std::function<void(int)>& warten) {
    Abfrageschritt s = abfrage.starten(verbunden, adressfehler);
    while (s.art == Abfrageschritt::Art::SeiteLaden || s.art == Abfrageschritt::Art::Warten) {
        if (s.art == Abfrageschritt::Art::SeiteLaden) {
            Seiteninhalt inhalt = laden(s.tag);
            s = inhalt.geladen ? abfrage.seiteGeladen(std::move(inhalt.zeilen)) : abfrage.seiteNichtGeladen();
        } else {
            // Without `warten` the pause is skipped, but pauseVorbei is still called because it
            // moves the phase on.
            if (warten) warten(s.wartenMs);
            s = abfrage.pauseVorbei();
        }
    }
    return s;
}

} // namespace remis

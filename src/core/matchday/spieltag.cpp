/*
 * Holds the loaded match-day record and keeps everything derived from it in step. Each changing
 * operation edits the record or its rank values. It then runs the full evaluation when evaluation
 * is active, or only recounts otherwise. The evaluation rebuilds ranking, winning numbers and
 * additional number unless a direct entry fixes them, then recounts and calls each observer. Time
 * colouring compares kick-offs with the clock plus the hour correction and closes postponed
 * matches; it does nothing before a fixture list is taken over.
 */
#include "matchday/spieltag.h"

#include "common/dateien.h"
#include "common/datumzeit.h"

#include <algorithm>
#include <system_error>

namespace remis {

const char* spielzustandText(Spielzustand z) {
    switch (z) {
    case Spielzustand::Verlegt:
        return "verlegt";
    case Spielzustand::KeineAngabe:
        return "keine Angabe";
    case Spielzustand::Vor:
        return "vor";
    case Spielzustand::Gleich:
        return "gleich";
    case Spielzustand::Laeuft:
        return "laeuft";
    case Spielzustand::Vorbei:
        return "vorbei";
    }
    return "";
}

namespace {
// Times are counted in days, with the fraction as time of day, so one minute is 1/1440.
constexpr double kMinute = 1.0 / (24 * 60);

// The kick-off text of the status line: empty for a postponed match.
std::string anstossOderLeer(double anpfiff) {
    // Kick-off 1.0 is positive and still becomes a kick-off text; the time colouring then replaces
    // it with "keine Angabe".
    return anpfiff > 0 ? anstossText(anpfiff) : std::string{};
}
} // namespace

// With the default record every match is 0:0, so match n has rank value 46 - n. The ranking is
// matches 1 to 7, the winning numbers are 1 to 6 with 7 as additional number, and all 45 matches
// count in the 0:0 counter.
Spieltag::Spieltag(const Uhr& uhr) : m_uhr(uhr) {
    m_rangWert = rangWerteAus(m_plan);
    for (int n = 1; n <= kSpiele; ++n) m_suchname[n] = Suchname(*m_zuordnung, {}, {});
    neuZaehlen();
    m_rangliste = remis::Rangliste(m_plan);
    for (std::size_t i = 0; i < m_rangliste.size() && i < 6; ++i) m_gewinnzahlen.einfuegen(m_rangliste[i]);
    m_zusatzzahl = m_rangliste.size() > 6 ? m_rangliste[6] : 0;
}

Spielzustand Spieltag::zustand(int n) const {
    const double a = m_plan.Anpfiff[n];
    if (a == kAnpfiffVerlegt) return Spielzustand::Verlegt;
    if (a == kAnpfiffUnbekannt) return Spielzustand::KeineAngabe;
    // The hour correction is turned into days: a correction of 2 adds 2/24 of a day to the clock.
    const double jetzt = m_uhr.jetzt() + m_zeitkorrektur / 24.0;
    // Example for a kick-off at 15:30: at 15:00 the match is Vor and at 15:20 Gleich. At 17:00 it
    // is Laeuft and at 17:30 Vorbei, since the running window lasts 115 minutes from kick-off.
    if (a > jetzt + 15 * kMinute) return Spielzustand::Vor;
    if (a > jetzt) return Spielzustand::Gleich;
    // The kick-off minute itself already counts as running.
    if (jetzt < a + 115 * kMinute) return Spielzustand::Laeuft;
    return Spielzustand::Vorbei;
}

void Spieltag::beobachten(SpieltagBeobachter* b) {
    // A pointer already registered is not added twice. Observers are not owned and are called on
    // every evaluation, so an observer has to be removed before it is destroyed.
    if (std::find(m_beobachter.begin(), m_beobachter.end(), b) == m_beobachter.end())
        m_beobachter.push_back(b);
}

void Spieltag::nichtMehrBeobachten(SpieltagBeobachter* b) {
    std::erase(m_beobachter, b);
}

void Spieltag::setNamenszuordnung(const Namenszuordnung* z) {
    // A null mapping falls back to the identity mapping. All search names are rebuilt at once from
    // the current team names.
    m_zuordnung = z ? z : &m_identisch;
    for (int n = 1; n <= kSpiele; ++n) m_suchname[n] = Suchname(*m_zuordnung, m_plan.Heim[n], m_plan.Gast[n]);
}

void Spieltag::uebernehmen(const Spielplan& plan, const std::filesystem::path& datei) {
    m_plan = plan;
    for (int n = 1; n <= kSpiele; ++n) {
        // An unentered match (10:10, as every converted legacy match is) becomes 0:0 and so counts
        // as a 0:0 draw in ranking and counters.
        if (m_plan.Tore[n] == Torstand{kKeinTor, kKeinTor}) m_plan.Tore[n] = {0, 0};
        m_suchname[n] = Suchname(*m_zuordnung, m_plan.Heim[n], m_plan.Gast[n]);
        m_status[n] = anstossOderLeer(m_plan.Anpfiff[n]);
        m_farbe[n].reset();
    }
    m_rangWert = rangWerteAus(m_plan);
    m_geladen = true;
    ++m_planNummer;
    m_datei = datei;
    // A new match day brings its own scores: a direct entry of the previous one ends.
    m_direkteingabe = false;
    // The colouring runs before the evaluation, so postponed matches are already closed when
    // ranking, counters and observers see the new record.
    Farbenspiel();
    if (m_aktiv)
        Ergebnisauswertung();
    else
        neuZaehlen();
}

bool Spieltag::setzeTore(int n, int heim, int gast) {
    // The match number is checked before any array is indexed; a negative count or 13 goals is
    // refused.
    if (!istSpielnummer(n) || heim < 0 || heim > 12 || gast < 0 || gast > 12) return false;
    m_plan.Tore[n] = {static_cast<std::int8_t>(heim), static_cast<std::int8_t>(gast)};
    m_rangWert[n] = RangWert(n, m_plan.Tore[n]);
    m_direkteingabe = false;
    if (m_aktiv)
        Ergebnisauswertung();
    else
        neuZaehlen();
    return true;
}

bool Spieltag::setzeZu(int n, bool zu) {
    if (!istSpielnummer(n)) return false;
    m_plan.Zu[n] = zu;
    // A closed match shows its kick-off again; the time colouring below may replace it.
    if (zu) m_status[n] = anstossOderLeer(m_plan.Anpfiff[n]);
    // Once a fixture list is loaded, this closes a postponed match again, so reopening one leaves
    // it closed.
    zustandAnwenden(n);
    if (m_aktiv)
        Ergebnisauswertung();
    else
        neuZaehlen();
    return true;
}

bool Spieltag::markiereVerlegt(int n) {
    if (!istSpielnummer(n)) return false;
    m_plan.Anpfiff[n] = kAnpfiffVerlegt;
    // With kick-off 0, the colouring inside setzeZu finds Verlegt and replaces the empty status
    // text with "verlegt".
    return setzeZu(n, true);
}

void Spieltag::setzeAlles(bool zu) {
    m_alles = zu;
    // The flags are set directly, without time colouring or status texts.
    for (int n = 1; n <= kSpiele; ++n) m_plan.Zu[n] = zu;
    if (m_aktiv)
        Ergebnisauswertung();
    else
        neuZaehlen();
}

void Spieltag::nullsetzen() {
    // Kick-offs, status texts and colours stay. Every match becomes a 0:0 draw, so match n again
    // has rank value 46 - n.
    for (int n = 1; n <= kSpiele; ++n) {
        m_plan.Tore[n] = {0, 0};
        m_plan.Zu[n] = false;
    }
    m_rangWert = rangWerteAus(m_plan);
    m_direkteingabe = false;
    m_alles = false;
    if (m_aktiv)
        Ergebnisauswertung();
    else
        neuZaehlen();
}

Meldung Spieltag::direkteingeben(const std::vector<int>& zahlen, int zusatzzahl) {
    if (zahlen.empty()) return Meldung::fehler("Es wurde keine Gewinnzahl gewählt.");
    if (zahlen.size() > 6)
        return Meldung::fehler("Es können höchstens sechs Gewinnzahlen eingegeben werden.");
    // Nothing changes until every check has passed. For example, 4, 9, 4 is refused with a message
    // naming 4, and so is an additional number equal to a winning number.
    Zahlenmenge menge;
    for (int z : zahlen) {
        if (!istSpielnummer(z)) return Meldung::fehler("Gewinnzahlen müssen zwischen 1 und 45 liegen.");
        if (menge.enthaelt(z))
            return Meldung::fehler("Die Gewinnzahl " + std::to_string(z) + " wurde doppelt eingegeben.");
        menge.einfuegen(z);
    }
    if (zusatzzahl != 0 && !istSpielnummer(zusatzzahl))
        return Meldung::fehler("Die Zusatzzahl muss zwischen 1 und 45 liegen.");
    if (menge.enthaelt(zusatzzahl))
        return Meldung::fehler("Die Zusatzzahl darf keine der Gewinnzahlen sein.");
    m_gewinnzahlen = menge;
    m_zusatzzahl = zusatzzahl;
    m_rangliste = menge.zahlen();
    if (zusatzzahl != 0) m_rangliste.push_back(zusatzzahl);
    m_direkteingabe = true;
    // This evaluates even while evaluation is not active.
    Ergebnisauswertung();
    return {};
}

void Spieltag::setzeZeitkorrektur(int stunden) {
    m_zeitkorrektur = stunden;
    Farbenspiel();
}

bool Spieltag::setzeStatustext(int n, std::string text) {
    if (!istSpielnummer(n)) return false;
    m_status[n] = std::move(text);
    return true;
}

void Spieltag::zustandAnwenden(int n) {
    if (!m_geladen) return;
    const Spielzustand z = zustand(n);
    m_farbe[n] = z;
    if (z == Spielzustand::Verlegt) {
        // A postponed match is closed here even if it was opened before.
        m_plan.Zu[n] = true;
        m_status[n] = "verlegt";
    } else if (z == Spielzustand::KeineAngabe) {
        m_status[n] = "keine Angabe";
    }
}

void Spieltag::Farbenspiel() {
    if (!m_geladen) return;
    for (int n = 1; n <= kSpiele; ++n) zustandAnwenden(n);
    neuZaehlen();
}

void Spieltag::FarbenspielEinzel(int n) {
    if (!m_geladen || !istSpielnummer(n)) return;
    zustandAnwenden(n);
    neuZaehlen();
}

void Spieltag::neuZaehlen() {
    m_zuMenge = {};
    for (int n = 1; n <= kSpiele; ++n)
        if (m_plan.Zu[n]) m_zuMenge.einfuegen(n);
    m_zuAnzahl = m_zuMenge.groesse();
    m_remis = {};
    for (int n = 1; n <= kSpiele; ++n) {
        const int v = m_rangWert[n];
        // Rank values are grouped by hundreds. A 0:0 draw gives 1..45 and counts in slot 0, and
        // 3:3 gives 301..345 in slot 3. Draws of 5:5 and higher share slot 5, and non-draws (-1)
        // count nowhere.
        if (v > 500)
            ++m_remis[5];
        else if (v > 400)
            ++m_remis[4];
        else if (v > 300)
            ++m_remis[3];
        else if (v > 200)
            ++m_remis[2];
        else if (v > 100)
            ++m_remis[1];
        else if (v > 0)
            ++m_remis[0];
    }
}

void Spieltag::Ergebnisauswertung() {
    // In direct entry the chosen numbers are kept as they are.
    if (!m_direkteingabe) {
        m_rangliste = remis::Rangliste(m_plan);
        // Cleared first, so no number from an earlier run stays.
        m_gewinnzahlen = {};
        for (std::size_t i = 0; i < m_rangliste.size() && i < 6; ++i)
            m_gewinnzahlen.einfuegen(m_rangliste[i]);
        m_zusatzzahl = m_rangliste.size() > 6 ? m_rangliste[6] : 0;
    }
    // Counted before the tickets, so that each grid is evaluated once with the display
    // (result or chance) that the recount decides.
    neuZaehlen();
    for (SpieltagBeobachter* b : m_beobachter) b->Auswerten(*this);
}

Meldung speichernBeimSchliessen(const Spieltag& tag, const std::filesystem::path& spielstaendeOrdner,
                                bool nichtSpeichern) {
    // The steps run in the order folder, snapshot, record, and stop at the first failure; an
    // existing folder is no error. The record is written as held in memory, so a 10:10 marker
    // turned into 0:0 on take-over is saved as 0:0.
    if (nichtSpeichern) return {};
    std::error_code ec;
    std::filesystem::create_directories(spielstaendeOrdner, ec);
    if (ec)
        return Meldung::fehler("Der Ordner " + spielstaendeOrdner.string() + " kann nicht angelegt werden.");
    if (Meldung m =
            atomarSchreiben(spielstaendeOrdner / kSpielstaendeDatei, spielstaendeBytes(tag.rangWert())))
        return m;
    if (!tag.SpielplanDatei().empty()) return spielplanSchreiben(tag.SpielplanDatei(), tag.plan());
    return {};
}

} // namespace remis

/*
 * Turns a row table and a slip format into a print plan, and steps a print run through that plan.
 * druckPlanen reads and checks every typed value first, then the range, and only then writes the
 * range fields back and lays the rows out slip by slip, adding the additional-game and slip-number
 * marks to each slip. Druckablauf walks the plan's slips by index: gedruckt records the current
 * slip and then either advances or waits, and antworten settles the wait.
 */
#include "printing/druckplan.h"

#include "printing/formateingabe.h"

namespace remis {

namespace {

// Text that is not a number reads as 0, so a range like "abc" to "5" counts from 0.
int alsZahl(const std::string& s) {
    const auto z = zahlAusEingabe(s);
    return z ? *z : 0;
}

std::string umbruch() {
    return mitAbbruch("Bitte prüfen Sie Start und Ende des Tippreihen-Ausdrucks.", Abbruch::Endgueltig);
}

} // namespace

// Rounds up to whole slips. For example, "3" to "10" is n = 8 rows: with 4 fields that is 8/4 = 2
// slips, and with 3 fields it is 8/3 = 2 plus 1 for the remainder, so 3.
std::optional<int> benoetigteScheine(const std::string& start, const std::string& ende, int felderProSchein) {
    if (start.empty() || ende.empty() || felderProSchein <= 0) return std::nullopt;
    const int erste = alsZahl(start), letzte = alsZahl(ende);
    if (letzte < erste) return std::nullopt;
    const int n = letzte - erste + 1;
    // When n fits on one slip (n <= felderProSchein), the answer is always 1.
    if (felderProSchein < n) return n / felderProSchein + (n % felderProSchein != 0 ? 1 : 0);
    return 1;
}

std::string druckFrage() {
    // The lines are separated by "\r", not "\n".
    return "War der Ausdruck in Ordnung?\r"
           "- \"Ja\" macht mit dem nächsten Schein weiter,\r"
           "- \"Nein\" wiederholt den Ausdruck des letzten Scheins,\r"
           "- \"Abbrechen\" bricht den Ausdruck ab.";
}

Ergebnis<Druckauftrag> druckPlanen(const Reihentabelle& reihen, std::string& start, std::string& ende,
                                   const Scheinformat* format, const Druckwerte& werte) {
    // An empty first cell (column 1, row 1) counts as an empty table.
    if (!reihen.zahl(1, 1)) return Meldung::information("Es gibt nichts zu drucken, ich breche ab.");
    if (format == nullptr)
        return Meldung::information(
            mitAbbruch("Es ist noch kein Schein-Format geladen. Bitte öffnen oder speichern "
                       "Sie zuerst ein Schein-Format.",
                       Abbruch::Endgueltig));
    // Every value is read before anything changes.
    const auto wert = [](const std::string& text, int leer, const std::string& name) -> Ergebnis<int> {
        // An empty field takes the default `leer`. Any other text must pass zahlAusEingabe, or the
        // refusal names the field and quotes the text.
        if (text.empty()) return leer;
        if (const auto z = zahlAusEingabe(text)) return *z;
        return Meldung::fehler(name + " \"" + text + "\" ist keine Zahl.");
    };
    const auto hx = wert(werte.korrekturH, 0, "Die horizontale Ausdruck-Korrektur");
    if (!hx) return hx.meldung();
    const auto vy = wert(werte.korrekturV, 0, "Die vertikale Ausdruck-Korrektur");
    if (!vy) return vy.meldung();
    const auto startNr = wert(werte.startNr, 0, "Die Start-Nr.");
    if (!startNr) return startNr.meldung();
    std::optional<Position> nrPos;
    // The slip number gets a position only when printing is on and both coordinates are filled.
    // Otherwise nrPos stays empty and no number mark is added.
    if (werte.nrDrucken && !werte.nrX.empty() && !werte.nrY.empty()) {
        const auto x = wert(werte.nrX, 0, "Die x-Position der Tippschein-Nummer");
        if (!x) return x.meldung();
        const auto y = wert(werte.nrY, 0, "Die y-Position der Tippschein-Nummer");
        if (!y) return y.meldung();
        nrPos = Position{*x, *y};
    }
    std::vector<Marke> zusatz;
    static constexpr std::array<const char*, 4> kZelle{"ja x", "ja y", "nein x", "nein y"};
    for (std::size_t g = 0; g < 4; ++g) {
        // Each game uses its "ja" pair (cells 0 and 1) when zusatzJa is set, and its "nein" pair
        // (cells 2 and 3) otherwise. The pair not chosen is never read.
        const std::size_t i = werte.zusatzJa[g] ? 0 : 2;
        const std::string &xt = werte.zusatz[g][i], &yt = werte.zusatz[g][i + 1];
        // A game with a missing coordinate gets no mark. It is not refused.
        if (xt.empty() || yt.empty()) continue;
        const auto x = wert(xt, 0, std::string("Die Position ") + kZelle[i] + " von " + kZusatzspiele[g]);
        if (!x) return x.meldung();
        const auto y = wert(yt, 0, std::string("Die Position ") + kZelle[i + 1] + " von " + kZusatzspiele[g]);
        if (!y) return y.meldung();
        Marke m;
        m.art = Marke::Art::Zusatz;
        m.text = "x";
        m.x = *x + *hx;
        m.y = *y + *vy;
        m.spiel = static_cast<int>(g) + 1;
        m.ja = werte.zusatzJa[g];
        // These marks already include the correction, and the same list is copied onto every slip.
        zusatz.push_back(m);
    }

    const int letzteZeile = reihen.datenzeilen();
    // The defaults are applied to local copies. start and ende are written back only after the
    // whole range passes the check below, so a refusal leaves the fields as typed.
    const std::string startText = start.empty() || start == "0" ? std::string("1") : start;
    const std::string endeText = ende.empty() ? std::to_string(letzteZeile) : ende;
    const auto erste = zahlAusEingabe(startText), letzte = zahlAusEingabe(endeText);
    if (!erste || !letzte || *erste < 1 || *letzte < *erste || *letzte > letzteZeile)
        return Meldung::information(umbruch());
    start = startText;
    ende = endeText;

    Druckauftrag a;
    a.von = *erste;
    a.bis = *letzte;
    a.felder = format->felder();
    // Starts one below the start number because each slip pre-increments it. A start number of 5
    // gives slips 5, 6, 7 and so on.
    int nummer = *startNr - 1;
    // The outer loop advances zeile only through the inner loop. Each slip takes up to a.felder
    // rows: rows 1..10 with 4 fields give slips 1-4, 5-8 and 9-10.
    for (int zeile = a.von; zeile <= a.bis;) {
        Scheinseite s;
        s.ersteReihe = zeile;
        for (int feld = 0; feld < a.felder && zeile <= a.bis; ++feld, ++zeile) {
            for (int spalte = 1; spalte <= 6; ++spalte) {
                const auto k = reihen.zahl(spalte, zeile);
                // Empty cells and numbers outside 1..kKaestchen get no cross. The rest of the row
                // is still marked.
                if (!k || *k < 1 || *k > kKaestchen) continue;
                // The cross position comes from the format entry for this field on the slip
                // (0-based) and for number k. The print correction is then added.
                const Position& p =
                    format->positionen[static_cast<std::size_t>(feld)][static_cast<std::size_t>(*k - 1)];
                Marke m;
                m.text = "x";
                m.x = p.x + *hx;
                m.y = p.y + *vy;
                m.feld = feld + 1;
                m.reihe = zeile;
                m.zahl = *k;
                s.marken.push_back(m);
            }
        }
        // zeile has already moved past the slip's last row, so the slip ends at zeile - 1.
        s.letzteReihe = zeile - 1;
        // Mark order on a slip is crosses first, then additional games, then the slip number.
        s.marken.insert(s.marken.end(), zusatz.begin(), zusatz.end());
        s.nummer = ++nummer;
        if (nrPos) {
            Marke m;
            m.art = Marke::Art::Nummer;
            m.text = std::to_string(s.nummer);
            m.x = nrPos->x + *hx;
            m.y = nrPos->y + *vy;
            s.marken.push_back(m);
            s.nummerGedruckt = true;
        }
        a.scheine.push_back(std::move(s));
    }
    return a;
}

const Scheinseite* Druckablauf::naechsterSchein() const {
    // Returns nullptr while an answer is pending, after stoppen or Abbrechen, and once every slip
    // has been handed out.
    if (m_wartet || m_abbruch || m_abgebrochen || m_index >= m_auftrag.scheine.size()) return nullptr;
    return &m_auftrag.scheine[m_index];
}

void Druckablauf::gedruckt() {
    // A call with no current slip is ignored, so it cannot record anything twice while a question
    // is pending.
    if (naechsterSchein() == nullptr) return;
    // The index is recorded on every print. A slip repeated after Nein therefore appears more than
    // once in gedruckteScheine.
    m_gedruckt.push_back(static_cast<int>(m_index));
    if (m_fragen)
        m_wartet = true;
    else
        ++m_index;
}

// Nein only clears the wait. m_index stays put, so naechsterSchein returns the same slip again,
// with the number fixed in the plan.
void Druckablauf::antworten(Antwort a) {
    if (!m_wartet) return;
    m_wartet = false;
    if (a == Antwort::Ja) ++m_index;
    if (a == Antwort::Abbrechen) m_abgebrochen = true;
}

} // namespace remis

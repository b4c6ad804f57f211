/*
 * Holds the system selection's filter state (sliders, their "any value" check boxes, and the
 * guarantee and bank choices) and lists the catalogue systems that pass it. Each setter stores its
 * value and then runs anpassen, which caps the guarantee slider by the bank count. anpassen also
 * decides whether the row-count slider is replaced by the fixed row count of a full guarantee, and
 * remembers the check box that this hides. filtern reads the state, may pull the guarantee down
 * once more, and walks the catalogue once per allowed bank count. Also builds the selection's
 * information messages and fills a row grid from row sets.
 */
#include "systems/systemwahl.h"

#include "common/binomial.h"
#include "common/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace remis {

namespace {

// Row counts that count as alike although the proportional rule would part them.
constexpr std::array<std::pair<int, int>, 9> kBaender{
    {{10, 20}, {18, 30}, {28, 40}, {36, 48}, {44, 60}, {54, 72}, {66, 88}, {80, 104}, {96, 124}}};

// Sets a slider; true when its value changed.
bool schieben(Schieber& s, int wert) {
    // Values are clamped into the slider's range before they are compared with the current one.
    wert = std::clamp(wert, s.min, s.max);
    if (wert == s.wert) return false;
    s.wert = wert;
    return true;
}

std::string wertOderX(const Schieber& s, bool egal) {
    return egal ? std::string("X") : std::to_string(s.wert);
}

} // namespace

// T is the system's row count and v the slider's. E.g. T 50, v 40 share no band, but lo = 30 and
// hi = 50, so they still match.
bool reihenzahlPasst(std::int64_t T, int v) {
    if (T <= 12 && v <= 12) return true;
    for (const auto& [von, bis] : kBaender)
        if (T >= von && T <= bis && v >= von && v <= bis) return true;
    const std::int64_t lo = rundenHalbGerade(v / 1.333333);
    const std::int64_t hi = rundenHalbGerade(v * 1.25);
    return T >= lo && T <= hi;
}

std::int64_t Systemwahlfilter::zwingendeReihen() const {
    const int b = m_slider5.wert;
    // With b bank numbers fixed, the other 6 - b come from the pool minus the bank, e.g. pool 12,
    // bank 2: C(10, 4) = 210.
    return static_cast<std::int64_t>(binomialKlein(m_slider1.wert - b, 6 - b));
}

std::string Systemwahlfilter::lSlider1() const {
    return wertOderX(m_slider1, m_cb1);
}
std::string Systemwahlfilter::lSlider3() const {
    return wertOderX(m_slider3, m_cb3);
}
std::string Systemwahlfilter::lSlider4() const {
    // While the forced count is shown, it replaces the slider value and the "X".
    return m_bInfo4 ? std::to_string(zwingendeReihen()) : wertOderX(m_slider4, m_cb4);
}
std::string Systemwahlfilter::lSlider5() const {
    return wertOderX(m_slider5, m_cb5);
}

void Systemwahlfilter::setzeSlider1(int wert) {
    // An unchanged value does nothing; a real move clears the slider's "any value" box.
    if (!schieben(m_slider1, wert)) return;
    m_cb1 = false;
    anpassen();
}

void Systemwahlfilter::setzeSlider3(int wert) {
    if (!schieben(m_slider3, wert)) return;
    m_cb3 = false;
    anpassen();
}

void Systemwahlfilter::setzeSlider4(int wert) {
    if (!schieben(m_slider4, wert)) return;
    m_cb4 = false;
    anpassen();
}

void Systemwahlfilter::setzeSlider5(int wert) {
    if (!schieben(m_slider5, wert)) return;
    m_cb5 = false;
    anpassen();
}

void Systemwahlfilter::setzeCb1(bool an) {
    m_cb1 = an;
    anpassen();
}
void Systemwahlfilter::setzeCb3(bool an) {
    m_cb3 = an;
    anpassen();
}
void Systemwahlfilter::setzeCb4(bool an) {
    m_cb4 = an;
    anpassen();
}
void Systemwahlfilter::setzeCb5(bool an) {
    m_cb5 = an;
    anpassen();
}
void Systemwahlfilter::setzeRadio3(Garantieart art) {
    m_radio3 = art;
    anpassen();
}
void Systemwahlfilter::setzeRadio5(Bankart art) {
    m_radio5 = art;
    anpassen();
}

// Each setter runs anpassen, so it runs four times here.
void Systemwahlfilter::allesEgal() {
    setzeCb1(true);
    setzeCb3(true);
    setzeCb4(true);
    setzeCb5(true);
}

void Systemwahlfilter::poolOeffnen(int ausgeschlossen, int bankAnzahl) {
    // The pool size is all numbers minus the excluded ones; setzeCb5(false) afterwards covers the
    // case where the bank count did not change.
    setzeSlider1(kSpiele - ausgeschlossen);
    setzeSlider5(bankAnzahl);
    setzeRadio5(Bankart::Genau);
    setzeCb5(false);
    setzeCb3(true);
    setzeCb4(true);
}

void Systemwahlfilter::anpassen() {
    // The guarantee scale ends where the bank numbers leave no room; a slider at a lower maximum
    // moves down with it, which counts as a move of the slider.
    m_slider3.max = m_cb5 ? 6 : 6 - m_slider5.wert;
    if (m_slider3.wert > m_slider3.max) {
        m_slider3.wert = m_slider3.max;
        m_cb3 = false;
    }
    // The full-guarantee test follows every change of what it looks at, so the fixed row count
    // never stays shown (or missing) after the bank numbers or their option changed.
    const bool zwang = m_radio5 == Bankart::Genau && !m_cb5 && !m_cb3 && m_slider3.wert + m_slider5.wert >= 6;
    // The user's row-count box is saved only when the forced display begins, and restored when it
    // ends.
    if (zwang && !m_bInfo4) m_cb4Vorher = m_cb4;
    if (!zwang && m_bInfo4) m_cb4 = m_cb4Vorher;
    m_bInfo4 = zwang;
}

Systemliste Systemwahlfilter::filtern(const Systemkatalog& katalog) {
    // With the bank box set, every bank count 0..max is listed.
    int bMin = 0, bMax = m_slider5.max;
    if (!m_cb5) {
        bMax = std::min(m_slider5.wert, m_slider5.max);
        // Genau lists only the slider's bank count; otherwise every count up to it.
        bMin = m_radio5 == Bankart::Genau ? bMax : 0;
    }
    // Goes through the setters, so filtering can change the visible guarantee and its option.
    if (!m_cb3 && m_slider3.wert > 6 - bMax) {
        setzeSlider3(6 - bMax);
        setzeRadio3(Garantieart::Genau);
    }
    Systemliste liste;
    for (int b = bMin; b <= bMax; ++b) {
        for (int p = 0; p < katalog.anzahl(); ++p) {
            const TSysteme& s = katalog[p];
            // A system with RG row numbers fits bank count b only when RG + b = 6 and the chosen
            // numbers plus the bank fit into the game.
            if (s.RG + b != 6 || b + s.WZ > kSpiele) continue;
            // The pool size of a system is WZ plus its 6 - RG bank numbers.
            if (!m_cb1 && s.WZ + 6 - s.RG != m_slider1.wert) continue;
            if (!m_cb3 &&
                (m_radio3 == Garantieart::Mindestens ? s.GA < m_slider3.wert : s.GA != m_slider3.wert))
                continue;
            // While the forced row count is shown, rows are not filtered by count.
            if (!m_cb4 && !m_bInfo4 && !reihenzahlPasst(s.TR, m_slider4.wert)) continue;
            const bool schein = Systemkatalog::Spielscheinsystem(p);
            if (m_nurSchein && !schein) continue;
            // Ticket systems are marked with a leading "* ".
            liste.zeilen.push_back({p, (schein ? "* " : "") + katalog.SystemZeile(p, 6 - s.RG)});
        }
    }
    const std::size_t n = liste.zeilen.size();
    liste.LSysAnz = n == 0   ? std::string("Keine Systeme gefunden")
                    : n == 1 ? std::string("Ein System gefunden")
                             : std::to_string(n) + " Systeme gefunden";
    return liste;
}

Poolvergleich poolVergleichen(int bedarf, int vorhanden) {
    // A pool smaller than needed is Anders, one larger is ZuViele.
    if (bedarf == vorhanden) return Poolvergleich::Passt;
    return bedarf < vorhanden ? Poolvergleich::ZuViele : Poolvergleich::Anders;
}

} // namespace remis

namespace remis {

Meldung keinSystemGelistet() {
    return Meldung::information(
        mitAbbruch("Es ist noch kein System gelistet. Bitte prüfen Sie gegebenenfalls "
                   "Ihre Filtereinstellungen.",
                   Abbruch::ErstEinmal, Umbruch::Cr));
}

Meldung nichtsZuSpeichern() {
    return Meldung::information(mitAbbruch("Es gibt nichts zu speichern.", Abbruch::ErstEinmal, Umbruch::Cr));
}

Meldung nichtsZuExportieren() {
    return Meldung::information(
        mitAbbruch("Es gibt nichts zu exportieren.", Abbruch::ErstEinmal, Umbruch::Cr));
}

} // namespace remis

namespace remis {

Reihentabelle systemReihenTabelle(const std::vector<Zahlenmenge>& reihen) {
    Reihentabelle t;
    t.setzeZeilenAnzahl(static_cast<int>(reihen.size()) + 1);
    int zeile = 1;
    for (const Zahlenmenge& r : reihen) {
        int spalte = 1;
        for (int z : r) {
            // Numbers beyond column spaltenAnzahl() - 1 are not written.
            if (spalte > t.spaltenAnzahl() - 1) break;
            t.setzeZahl(spalte++, zeile, z);
        }
        ++zeile;
    }
    return t;
}

} // namespace remis

/*
 * Lays out kSpiele TFfrErg2 tiles on a fixed-size board in rows of seven and pushes match-day data
 * into them: fixtures, scores, evaluation colours, status colour and text, pattern counts and
 * visibility. Every view except the fixture display reads the Spieltag given at construction. Tile
 * signals are forwarded unchanged as the board's own. blinken makes the numbers of changed tiles
 * alternate between green and yellow every 500 ms for 9 seconds, then leaves them yellow.
 */
#include "matchday/kachelbrett.h"

#include "common/datumzeit.h"
#include "matchday/spieltag.h"
#include "matchday/tffrerg2.h"
#include "tickets/scheinregister.h"

#include <QTimer>

namespace remis {

namespace {

constexpr int kSpalten = 7;
constexpr int kRandLinks = 3;
constexpr int kRandOben = 5;
constexpr int kAbstandX = 2;
constexpr int kAbstandY = 4;

const QColor kNummerGelb(0xFFFF00);
const QColor kNummerGruen(0x00FF00);

// For example, n = 9 gives row 1 and column 1, so x = 3 + (tile width + 2) and y = 5 + (tile
// height + 4).
QPoint kachelOrt(int n) {
    const int zeile = (n - 1) / kSpalten;
    const int spalte = (n - 1) % kSpalten;
    return {kRandLinks + spalte * (TFfrErg2::breite() + kAbstandX),
            kRandOben + zeile * (TFfrErg2::hoehe() + kAbstandY)};
}

} // namespace

QSize Kachelbrett::groesse() {
    // Seven tile widths and seven tile heights, plus fixed extra room.
    return {kSpalten * TFfrErg2::breite() + 22, kSpalten * TFfrErg2::hoehe() + 34};
}

Kachelbrett::Kachelbrett(const Spieltag& tag, QWidget* eltern) : QWidget(eltern), m_tag(tag) {
    setObjectName(QStringLiteral("PBase"));
    setFixedSize(groesse());
    for (int n = 1; n <= kSpiele; ++n) {
        auto* k = new TFfrErg2(n, this);
        k->move(kachelOrt(n));
        connect(k, &TFfrErg2::torGeaendert, this, &Kachelbrett::torGeaendert);
        connect(k, &TFfrErg2::zuUmschalten, this, &Kachelbrett::zuUmschalten);
        // m_kacheln is indexed by game number 1..kSpiele.
        m_kacheln[static_cast<std::size_t>(n)] = k;
    }

    m_blink = new QTimer(this);
    m_blink->setObjectName(QStringLiteral("TimerBlink"));
    m_blink->setInterval(500);
    connect(m_blink, &QTimer::timeout, this, [this] {
        // Phase 1 paints green and switches to 2, phase 2 paints yellow and switches back, so the
        // colour alternates on each 500 ms tick.
        const QColor farbe = m_blinkPhase == 1 ? kNummerGruen : kNummerGelb;
        for (int n : m_geaendert) kachel(n)->setNummerFarbe(farbe);
        m_blinkPhase = m_blinkPhase == 1 ? 2 : 1;
    });
    m_blinkDauer = new QTimer(this);
    m_blinkDauer->setObjectName(QStringLiteral("TimerBlinkDauer"));
    m_blinkDauer->setInterval(9000);
    m_blinkDauer->setSingleShot(true);
    // Single-shot: after 9 s, about 18 ticks, the blinking stops and the changed numbers end
    // yellow; blinken restarts it.
    connect(m_blinkDauer, &QTimer::timeout, this, [this] {
        m_blink->stop();
        for (int n : m_geaendert) kachel(n)->setNummerFarbe(kNummerGelb);
    });
}

void Kachelbrett::restfeldEinsetzen(QWidget* feld) {
    feld->setParent(this);
    // The remaining panel takes the row of the last tile, from the next column out to the right
    // margin.
    const int spalte = (kSpiele - 1) % kSpalten + 1; // the first column right of tile 45
    const int links = kRandLinks + spalte * (TFfrErg2::breite() + kAbstandX);
    feld->setGeometry(links, kachelOrt(kSpiele).y(), width() - links - kRandLinks, TFfrErg2::hoehe());
    feld->show();
}

void Kachelbrett::spielplanZeigen(const Spielplan& plan) {
    for (int n = 1; n <= kSpiele; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // A kick-off value of 0 or less shows no time text.
        const double a = plan.Anpfiff[i];
        kachel(n)->zeigeSpiel(QString::fromStdString(plan.Heim[i]), QString::fromStdString(plan.Gast[i]),
                              a > 0 ? QString::fromStdString(anstossText(a)) : QString());
    }
}

void Kachelbrett::spielstaendeZeigen() {
    const Spielplan& plan = m_tag.plan();
    for (int n = 1; n <= kSpiele; ++n) {
        const Torstand t = plan.Tore[static_cast<std::size_t>(n)];
        kachel(n)->zeigeTore(t.heim, t.gast);
        kachel(n)->zeigeZu(plan.Zu[static_cast<std::size_t>(n)]);
    }
}

void Kachelbrett::auswertungZeigen() {
    const Zahlenmenge gewinn = m_tag.Gewinnzahlen();
    const int zz = m_tag.Zusatzzahl();
    const Spielplan& plan = m_tag.plan();
    for (int n = 1; n <= kSpiele; ++n) {
        TFfrErg2* k = kachel(n);
        // Winning numbers take precedence over the additional number; all other tiles are white.
        k->setHintergrund(gewinn.enthaelt(n) ? QColor(0xB3FFB3)
                          : n == zz          ? QColor(0xB0FFFF)
                                             : QColor(Qt::white));
        k->zeigeZu(plan.Zu[static_cast<std::size_t>(n)]);
    }
}

void Kachelbrett::zeitFarben() {
    if (!m_tag.SpielplanGeladen()) return;
    for (int n = 1; n <= kSpiele; ++n) zeitFarbe(n);
}

void Kachelbrett::zeitFarbe(int n) {
    if (!m_tag.SpielplanGeladen()) return;
    // The match day owns the status line: its colouring state and its text ("verlegt", the
    // kick-off, a live minute mark) are rendered as they are.
    kachel(n)->zeitFarbe(m_tag.statusfarbe(n).value_or(m_tag.zustand(n)));
    kachel(n)->setStatustext(QString::fromStdString(m_tag.statustext(n)));
    kachel(n)->zeigeZu(m_tag.plan().Zu[static_cast<std::size_t>(n)]);
}

void Kachelbrett::musterZeigen(const Raster* raster) {
    // With no raster, or an empty one, every tile shows light green and "0".
    if (raster == nullptr || raster->zeilen() == 0) {
        for (int n = 1; n <= kSpiele; ++n) kachel(n)->setMuster(QColor(0x9DFF9D), QStringLiteral("0"));
        return;
    }
    const OftZaehler& oft = raster->daten().Oft;
    for (int n = 1; n <= kSpiele; ++n) {
        const std::uint32_t o = oft[static_cast<std::size_t>(n)];
        // Each tile's count is compared with the row count: equal means dark green, some means
        // light green, none means red. With 10 rows, counts 10, 3 and 0 give those three colours.
        const QColor farbe = o == raster->zeilen() ? QColor(0x008000)
                             : o > 0               ? QColor(0x9DFF9D)
                                                   : QColor(0xFF0000);
        kachel(n)->setMuster(farbe, QString::number(o));
    }
}

void Kachelbrett::ansichtZeigen(Zahlenmenge sichtbar) {
    for (int n = 1; n <= kSpiele; ++n) kachel(n)->setVisible(sichtbar.enthaelt(n));
}

void Kachelbrett::blinken(Zahlenmenge geaendert) {
    // The mask keeps bits 1..kSpiele and drops bit 0, so only real game numbers remain; with
    // kSpiele = 3 it would be 0b1110.
    geaendert = geaendert.schnitt(Zahlenmenge(((std::uint64_t{1} << (kSpiele + 1)) - 1) & ~std::uint64_t{1}));
    // An empty set, or one holding every game, starts nothing and leaves any blinking already
    // running untouched.
    if (geaendert.leer() || geaendert.groesse() == kSpiele) return;
    // The previous set goes back to yellow first, so a tile missing from the new set cannot stay
    // green.
    for (int n : m_geaendert) kachel(n)->setNummerFarbe(kNummerGelb);
    m_geaendert = geaendert;
    m_blinkPhase = 1;
    // Restarting both timers gives the new set a full 9 seconds, starting in the green phase.
    m_blink->start();
    m_blinkDauer->start();
}

} // namespace remis

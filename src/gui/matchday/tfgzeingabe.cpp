/*
 * A stay-on-top window for entering the official winning numbers. It shows a seven-column grid of
 * buttons 1..kSpiele, and each click moves a number between chosen, additional and unset. The
 * choice lives in m_gewaehlt (indexed by the number, slot 0 unused), m_anzahl and m_zusatzzahl,
 * and aussehen recolours one button from that state. uebertragen hands the chosen numbers and the
 * additional number to the match day. The window's position is read from the settings before its
 * first show and stored on close.
 */
#include "matchday/tfgzeingabe.h"

#include "dialoge.h"
#include "matchday/tffrerg2.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "state/programmzustand.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace remis {

namespace {

QLabel* text(QWidget* eltern, const char* t, QRect geo, bool fett = false) {
    auto* l = new QLabel(QString::fromUtf8(t), eltern);
    l->setGeometry(geo);
    l->setWordWrap(true);
    if (fett) l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

} // namespace

TFGZEingabe::TFGZEingabe(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::WindowStaysOnTopHint), m_kontext(kontext) {
    setObjectName(fensternamen::kFGZEingabe);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    // Freed when closed and created anew on the next request: a new window starts empty.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(skaliert(520), skaliert(250));

    auto* feld = new QWidget(this);
    feld->setGeometry(skaliert(QRect(8, 8, 305, 205)));
    QFont fett = font();
    fett.setBold(true);
    for (int a = 1; a <= kSpiele; ++a) {
        auto* b = new QPushButton(QString::number(a), feld);
        b->setObjectName(QStringLiteral("BGZ%1").arg(a));
        // Column (a−1) % 7 and row (a−1) / 7: number 1 sits at (1, 5), number 8 at (1, 33), and
        // number 45 in column 2, row 6, at (87, 173). A 42-pixel button on a 43-pixel pitch leaves
        // a one-pixel gap.
        b->setGeometry(skaliert(QRect(1 + 43 * ((a - 1) % 7), 5 + 28 * ((a - 1) / 7), 42, 28)));
        b->setFont(fett);
        b->setAutoFillBackground(true);
        connect(b, &QPushButton::clicked, this, [this, a] { zahlWaehlen(a); });
        m_knoepfe[static_cast<std::size_t>(a)] = b;
        // Nothing is chosen yet, so every button starts in the application's button colour.
        aussehen(a);
    }

    auto* rechts = new QWidget(this);
    rechts->setGeometry(skaliert(QRect(322, 4, 192, 212)));
    auto* spalte = new QVBoxLayout(rechts);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(3);
    for (const char* t : {"Geben Sie hier die Gewinnzahlen ein. ",
                          "Klicken Sie zunächst die sechs Richtigen an, dann die Zusatzzahl.",
                          "Es müssen nicht alle Gewinnzahlen ein- gegeben werden."}) {
        auto* l = new QLabel(QString::fromUtf8(t), rechts);
        l->setWordWrap(true);
        // Only the first text, added while the column is still empty, is bold.
        if (spalte->count() == 0) l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        spalte->addWidget(l);
    }
    spalte->addStretch(1);
    auto* uebertragen = new QPushButton(QStringLiteral("Gewinnzahlen übertragen"), rechts);
    uebertragen->setObjectName(QStringLiteral("BOK"));
    connect(uebertragen, &QPushButton::clicked, this, &TFGZEingabe::uebertragen);
    auto* loeschen = new QPushButton(QStringLiteral("Auswahl löschen"), rechts);
    loeschen->setObjectName(QStringLiteral("BDel"));
    connect(loeschen, &QPushButton::clicked, this, &TFGZEingabe::loeschen);
    auto* schliessen = new QPushButton(QStringLiteral("Sch&ließen"), rechts);
    schliessen->setObjectName(QStringLiteral("BClose"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* k : {uebertragen, loeschen, schliessen}) spalte->addWidget(k);
    auto* hinweis =
        text(this, "Fensterposition wird automatisch gespeichert", skaliert(QRect(8, 222, 500, 20)));
    hinweis->setStyleSheet(QStringLiteral("color: #606060; font-size: 8pt;"));
}

void TFGZEingabe::aussehen(int a) {
    QPushButton* b = m_knoepfe[static_cast<std::size_t>(a)];
    // A chosen number shows green even if it also equals m_zusatzzahl; the additional number is
    // teal; anything else takes the default button colour.
    if (m_gewaehlt[static_cast<std::size_t>(a)])
        faerben(b, QColor(0x00B900), Qt::white);
    else if (a == m_zusatzzahl)
        faerben(b, QColor(0x00B0B0), Qt::white);
    else
        faerben(b, QApplication::palette().color(QPalette::Button), Qt::black);
}

// Numbers outside 1..kSpiele are ignored. Clicking a chosen number unchooses it, and clicking the
// additional number clears it. Once six are chosen, a click makes the number the additional one
// and repaints the one it replaces. For example, with 3, 7, 12, 20, 31 and 44 chosen, clicking 9
// makes 9 the additional number; clicking 15 then moves it to 15 and 9 turns plain again.
// Unchoosing 7 then leaves 15 as the additional number, and the next free click is chosen.
void TFGZEingabe::zahlWaehlen(int a) {
    if (a < 1 || a > kSpiele) return;
    const auto i = static_cast<std::size_t>(a);
    if (m_gewaehlt[i]) {
        m_gewaehlt[i] = false;
        --m_anzahl;
    } else if (a == m_zusatzzahl) {
        m_zusatzzahl = 0;
    } else if (m_anzahl == 6) {
        const int vorher = m_zusatzzahl;
        m_zusatzzahl = a;
        if (vorher != 0) aussehen(vorher);
    } else {
        m_gewaehlt[i] = true;
        ++m_anzahl;
    }
    aussehen(a);
}

void TFGZEingabe::uebertragen() {
    // Nothing is sent while no number is chosen; an additional number alone is not enough.
    if (m_anzahl == 0) return;
    std::vector<int> zahlen;
    for (int a = 1; a <= kSpiele; ++a)
        if (m_gewaehlt[static_cast<std::size_t>(a)]) zahlen.push_back(a);
    // The numbers go in ascending order, with 0 when there is no additional number. Whatever
    // message the match day returns is shown over this window.
    m_kontext.dialoge.zeigen(this, m_kontext.zustand.spieltag().direkteingeben(zahlen, m_zusatzzahl));
}

void TFGZEingabe::loeschen() {
    m_gewaehlt.fill(false);
    m_anzahl = 0;
    m_zusatzzahl = 0;
    for (int a = 1; a <= kSpiele; ++a) aussehen(a);
}

// m_platziert limits placement to the first show of this window object; after close it is deleted
// and a new one places itself again.
void TFGZEingabe::setVisible(bool sichtbar) {
    // Placed before the window system shows the window, so that the stored frame position
    // is the one restored.
    if (sichtbar && !m_platziert) {
        m_platziert = true;
        const QPoint p = fensterposition::lesen(m_kontext.zustand.einstellungen(), kPositionGZEingabe);
        if (p.x() == kFensterMitte2 || p.y() == kFensterMitte2) {
            // Beside the main window's left edge, at its top.
            const QWidget* haupt = m_kontext.fenster.fenster(fensternamen::kFMain);
            const QPoint bezug = haupt ? fensterposition::position(haupt) : QPoint(0, 0);
            // Offset by this window's own width from the main window's corner: with the main
            // window at (0, 0) and this window 520 scaled pixels wide, it opens at (520, 0).
            // Without a main window it is placed from (0, 0).
            fensterposition::setzen(this, {bezug.x() + width(), bezug.y()});
        } else {
            fensterposition::setzen(this, p);
        }
    }
    QWidget::setVisible(sichtbar);
}

void TFGZEingabe::closeEvent(QCloseEvent* e) {
    // Runs before the close completes and the window is deleted, so the position stored is the one
    // the user left it at; a failure to write is shown as a message.
    IniDatei ini = m_kontext.zustand.einstellungen();
    m_kontext.dialoge.zeigen(this, fensterposition::speichern(this, ini, kPositionGZEingabe));
    QWidget::closeEvent(e);
}

} // namespace remis

/*
 * Builds the number-distribution window. It puts a count plate with a sort button beside a bar
 * chart. Toggling the sort reorders the plate and redraws the chart in the plate's slot order.
 */
#include "pools/tfstat1.h"

#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "state/programmzustand.h"
#include "stats/statistikdiagramme.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace remis {

TFStat1::TFStat1(Kontext& kontext, const Zaehlplatte::Anzahlen& anzahl, QWidget* eltern)
    : QWidget(eltern, Qt::Window) {
    setObjectName(fensternamen::kFStat1);
    // The window deletes itself when closed, so the pointer that `zeigen` returns is valid only
    // while it is open.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Verteilung der Tippzahlen"));
    auto* zeile = new QHBoxLayout(this);
    auto* spalte = new QVBoxLayout;
    zeile->addLayout(spalte);
    m_platte = new Zaehlplatte(NullAnzahl::Zuerst, QSize(32, 17), QSize(32, 21), this);
    QFont f(QStringLiteral("calibri"));
    f.setPointSize(8);
    m_platte->setFont(f);
    m_platte->setzeAnzahlen(anzahl);
    spalte->addWidget(m_platte);
    m_auf = knopf(this, "BAuf", "Aufsteigend sortieren");
    connect(m_auf, &QPushButton::clicked, this, &TFStat1::umsortieren);
    spalte->addWidget(m_auf, 0, Qt::AlignHCenter);
    spalte->addStretch(1);
    m_diagramm =
        new Diagramm(QStringLiteral("DiaVerteilung"), kontext.dialoge, kontext.zustand.ordner().wurzel, this);
    m_diagramm->setMinimumWidth(520);
    zeile->addWidget(m_diagramm, 1);
    zeichnen();
    adjustSize();
    // After `adjustSize` the window is centred on the primary screen, if there is one.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

TFStat1* TFStat1::zeigen(Kontext& kontext, const Zaehlplatte::Anzahlen& anzahl) {
    auto* f = new TFStat1(kontext, anzahl);
    f->show();
    f->raise();
    return f;
}

void TFStat1::umsortieren() {
    const bool sortiert = !m_platte->sortiert();
    m_platte->sortieren(sortiert);
    m_auf->setText(sortiert ? QStringLiteral("Von 1 - 45 sortieren")
                            : QStringLiteral("Aufsteigend sortieren"));
    zeichnen();
}

// The chart takes the number in each slot, 1..`kSpiele`, in display order. The sum runs over the
// counts of all numbers, so the mean does not depend on the sort. For example, 6 rows of 6 numbers
// give 36 / 45 = 0.8. The sum is 64-bit so that large counts do not overflow.
void TFStat1::zeichnen() {
    std::array<int, kSpiele> reihenfolge{};
    std::int64_t summe = 0;
    for (int platz = 1; platz <= kSpiele; ++platz) {
        reihenfolge[static_cast<std::size_t>(platz - 1)] = m_platte->zahlImPlatz(platz);
        summe += m_platte->anzahlen()[static_cast<std::size_t>(platz)];
    }
    m_diagramm->verteilung(m_platte->anzahlen(), reihenfolge, static_cast<double>(summe) / kSpiele,
                           QStringLiteral("Verteilung der Tippzahlen"));
}

} // namespace remis

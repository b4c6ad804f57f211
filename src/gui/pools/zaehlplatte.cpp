/*
 * Builds the count plate as a grid in which each slot owns a fixed number panel and each number
 * owns a count panel that moves between slots. The constructor creates both panels for every
 * number, then lets platzieren put the count panels down in number order. sortieren replaces the
 * slot order m_imPlatz and calls platzieren again. setzeAnzahlen stores the counts that a later
 * sortieren orders by, and faerben recolours one count panel wherever it stands.
 */
#include "pools/zaehlplatte.h"

#include <QGridLayout>
#include <QLabel>

#include <numeric>

namespace remis {

Zaehlplatte::Zaehlplatte(NullAnzahl nullen, QSize nummerGroesse, QSize anzahlGroesse, QWidget* eltern)
    : QWidget(eltern), m_nullen(nullen), m_gitter(new QGridLayout(this)) {
    m_gitter->setHorizontalSpacing(4);
    m_gitter->setVerticalSpacing(0);
    m_gitter->setContentsMargins(4, 4, 4, 4);
    for (int n = 1; n <= kSpiele; ++n) {
        auto* nr = new QLabel(QString::number(n), this);
        nr->setObjectName(QStringLiteral("BStatNr%1").arg(n));
        nr->setAlignment(Qt::AlignCenter);
        nr->setMinimumSize(nummerGroesse);
        nr->setStyleSheet(QStringLiteral("background: #003737; color: #B7FFB7;"));
        auto* w = new QLabel(QStringLiteral("0"), this);
        w->setObjectName(QStringLiteral("BStatW%1").arg(n));
        w->setAlignment(Qt::AlignCenter);
        w->setMinimumSize(anzahlGroesse);
        w->setAutoFillBackground(true);
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
        m_nummer[static_cast<std::size_t>(n)] = nr;
        m_wert[static_cast<std::size_t>(n)] = w;
        // Every row of slots: the number panel row, then the count panel row, then a small gap.
        const int zeile = (n - 1) / 7, spalte = (n - 1) % 7;
        // Number 45 sits in slot row 6, column 2: its number panel goes to grid row 18, and
        // platzieren later puts its count panel in row 19.
        m_gitter->addWidget(nr, 3 * zeile, spalte);
        m_gitter->setRowMinimumHeight(3 * zeile + 2, 4);
    }
    // This is the identity order, so the first platzieren puts count panel n under slot n; count
    // panels enter the grid only through platzieren.
    std::iota(m_imPlatz.begin(), m_imPlatz.end(), 1);
    platzieren();
}

void Zaehlplatte::setzeAnzahlen(const Anzahlen& anzahl) {
    // The counts are kept for sortieren, but no panel moves here, so a sorted plate keeps its old
    // order until sortieren is called again.
    m_anzahl = anzahl;
    for (int n = 1; n <= kSpiele; ++n)
        m_wert[static_cast<std::size_t>(n)]->setText(QString::number(anzahl[static_cast<std::size_t>(n)]));
}

void Zaehlplatte::faerben(int zahl, const QColor& farbe, const QColor& text) {
    QLabel* w = m_wert[static_cast<std::size_t>(zahl)];
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    // An invalid text colour falls back to the default palette's text colour, which also resets an
    // earlier custom text colour.
    p.setColor(QPalette::WindowText, text.isValid() ? text : QPalette().color(QPalette::WindowText));
    w->setPalette(p);
}

void Zaehlplatte::sortieren(bool sortiert) {
    m_sortiert = sortiert;
    if (sortiert)
        m_imPlatz = zaehlReihenfolge(m_anzahl, m_nullen);
    else
        std::iota(m_imPlatz.begin(), m_imPlatz.end(), 1);
    platzieren();
}

void Zaehlplatte::platzieren() {
    for (int platz = 1; platz <= kSpiele; ++platz) {
        const int n = m_imPlatz[static_cast<std::size_t>(platz - 1)];
        const int zeile = (platz - 1) / 7, spalte = (platz - 1) % 7;
        m_nummer[static_cast<std::size_t>(platz)]->setText(QString::number(n));
        QLabel* w = m_wert[static_cast<std::size_t>(n)];
        // Removing the panel before adding it again keeps one layout item per count panel as it
        // moves.
        m_gitter->removeWidget(w);
        m_gitter->addWidget(w, 3 * zeile + 1, spalte);
    }
}

} // namespace remis

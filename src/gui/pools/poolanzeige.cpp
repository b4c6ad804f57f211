/*
 * Builds a group box with a bold pool-size label over a read-only table of one row and five
 * columns. kopfZeigen sets the column captions and zeigen fills the row and the label from a
 * Poolstatistik. The widget keeps no data of its own: captions and statistics come from the caller
 * each time.
 */
#include "pools/poolanzeige.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace remis {

Poolanzeige::Poolanzeige(QWidget* eltern) : QGroupBox(QStringLiteral("Verteilung"), eltern) {
    auto* p = new QVBoxLayout(this);
    auto* groesse = new QHBoxLayout;
    groesse->addWidget(new QLabel(QStringLiteral("Zahlenpoolgröße:"), this));
    m_groesse = new QLabel(this);
    m_groesse->setObjectName(QStringLiteral("LPool"));
    m_groesse->setStyleSheet(QStringLiteral("font-weight: bold;"));
    groesse->addWidget(m_groesse);
    groesse->addStretch(1);
    p->addLayout(groesse);
    // One row, with one column per range, matching the five entries of the caption array and of
    // s.verteilung.
    m_tabelle = new QTableWidget(1, 5, this);
    m_tabelle->setObjectName(QStringLiteral("G4"));
    m_tabelle->verticalHeader()->hide();
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_tabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is the header height plus one row plus 4 pixels, so the single row fits with both
    // scroll bars off.
    m_tabelle->setFixedHeight(m_tabelle->horizontalHeader()->sizeHint().height() +
                              m_tabelle->verticalHeader()->defaultSectionSize() + 4);
    p->addWidget(m_tabelle);
}

void Poolanzeige::kopfZeigen(const std::array<std::string, 5>& beschriftungen) {
    QStringList kopf;
    for (const auto& t : beschriftungen) kopf << QString::fromStdString(t);
    m_tabelle->setHorizontalHeaderLabels(kopf);
}

void Poolanzeige::zeigen(const Poolstatistik& s) {
    for (int i = 0; i < 5; ++i) {
        // A new item is created on every call, set bold and centred, so the counts stand out like
        // LPool.
        auto* zelle = new QTableWidgetItem(QString::number(s.verteilung[static_cast<std::size_t>(i)]));
        zelle->setTextAlignment(Qt::AlignCenter);
        QFont f = zelle->font();
        f.setBold(true);
        zelle->setFont(f);
        m_tabelle->setItem(0, i, zelle);
    }
    m_groesse->setText(QString::number(s.poolgroesse));
}

} // namespace remis

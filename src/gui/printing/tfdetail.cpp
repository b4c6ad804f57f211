/*
 * Shows the detail table of the print entries as an editable grid: one row per box and, after the
 * number column, an x and a y column for each field. Cell edits go straight into the shared
 * entries of TFDruck. anzeigen copies those entries back into every cell; it runs at construction,
 * after clearing, and on each detailGeaendert from TFDruck. The m_fuellt flag keeps anzeigen's own
 * writes from being taken back as edits.
 */
#include "printing/tfdetail.h"

#include "pools/tastenfilter.h"
#include "printing/tfdruck.h"
#include "printing/zifferndelegat.h"
#include "shell/fensternamen.h"
#include "shell/hilfe.h"
#include "shell/kontext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace remis {

TFDetail::TFDetail(Kontext& kontext, TFDruck& druck, QWidget* eltern)
    : QWidget(eltern), m_kontext(kontext), m_druck(druck) {
    setObjectName(fensternamen::kFDetail);
    setWindowTitle(QStringLiteral("Alle A-Werte"));
    auto* l = new QVBoxLayout(this);
    m_tabelle = new QTableWidget(kKaestchen, 1 + 2 * kFelderHoechstens, this);
    m_tabelle->setObjectName(QStringLiteral("GDetail"));
    QStringList kopf{QStringLiteral("Zahl")};
    for (int f = 1; f <= kFelderHoechstens; ++f)
        kopf << QStringLiteral("Feld %1\nx").arg(f) << QStringLiteral("Feld %1\ny").arg(f);
    m_tabelle->setHorizontalHeaderLabels(kopf);
    m_tabelle->verticalHeader()->hide();
    auto* tasten = new Tastenfilter(kontext.dialoge, {}, this);
    m_tabelle->installEventFilter(tasten);
    m_tabelle->setItemDelegate(new ZiffernDelegat(tasten, m_tabelle));
    for (int n = 0; n < kKaestchen; ++n)
        for (int c = 0; c < m_tabelle->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(c == 0 ? QString::number(n + 1) : QString());
            // The number column is read-only, and the itemChanged handler ignores it as well.
            if (c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_tabelle->setItem(n, c, item);
        }
    l->addWidget(m_tabelle, 1);
    auto* alle = new QPushButton(QStringLiteral("Alle A-Werte"), this);
    alle->setObjectName(QStringLiteral("BDel"));
    auto* hilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    hilfe->setObjectName(QStringLiteral("BHilfe"));
    connect(hilfe, &QPushButton::clicked, this, [this] { hilfeZeigen(m_kontext, 1160); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(alle);
    knoepfe->addWidget(hilfe);
    knoepfe->addStretch();
    l->addLayout(knoepfe);
    connect(alle, &QPushButton::clicked, this, &TFDetail::alleLoeschen);
    connect(m_tabelle, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_fuellt || item->column() == 0) return;
        // Column c maps to field (c-1)/2, and to x when c-1 is even and y when it is odd; for
        // example, column 5 gives field index 2, x.
        const int f = (item->column() - 1) / 2, k = (item->column() - 1) % 2;
        m_druck.eingabe().detail[static_cast<std::size_t>(f)][static_cast<std::size_t>(item->row())]
                                [static_cast<std::size_t>(k)] = item->text().toStdString();
    });
    // The table refreshes on every change that TFDruck announces, for example after extracting
    // values or loading a format.
    connect(&m_druck, &TFDruck::detailGeaendert, this, &TFDetail::anzeigen);
    anzeigen();
    resize(900, 700);
}

void TFDetail::anzeigen() {
    m_fuellt = true;
    const Detailtabelle& d = m_druck.eingabe().detail;
    for (std::size_t f = 0; f < kFelderHoechstens; ++f)
        for (std::size_t n = 0; n < kKaestchen; ++n)
            for (std::size_t k = 0; k < 2; ++k)
                m_tabelle->item(static_cast<int>(n), static_cast<int>(1 + 2 * f + k))
                    ->setText(QString::fromStdString(d[f][n][k]));
    m_fuellt = false;
}

void TFDetail::alleLoeschen() {
    // Clears the shared entries and redraws directly; no detailGeaendert is emitted here.
    m_druck.eingabe().detailLeeren();
    anzeigen();
}

} // namespace remis

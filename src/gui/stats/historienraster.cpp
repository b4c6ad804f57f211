/*
 * Two eight-column QStandardItemModels back the two views. anzeigen refills both from the records,
 * and only model 1 ever receives an added row. ergaenzen appends one editable row, abbrechen
 * removes it, and zeilen reads model 1's cell texts back. m_ergaenzt records whether the last row
 * of model 1 is the added one.
 */
#include "stats/historienraster.h"

#include "common/datumzeit.h"
#include "stats/statistiktabellen.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace remis {

namespace {

// The date cell stores its day number next to the displayed text, so ergaenzen can add 7 days
// without parsing the text.
constexpr int kTagRolle = Qt::UserRole + 1; // the day count of a row's date cell

QStringList koepfe() {
    return {QStringLiteral("Datum"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("4"),     QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("ZZ")};
}

QStandardItem* datumZelle(double tag) {
    auto* z = new QStandardItem(QString::fromStdString(datumText(tag)));
    z->setData(tag, kTagRolle);
    z->setEditable(false);
    z->setTextAlignment(Qt::AlignCenter);
    return z;
}

// Number cells of loaded records are read-only; only the cells of the added row are created
// editable.
QStandardItem* zahlZelle(const QString& text, bool editierbar) {
    auto* z = new QStandardItem(text);
    z->setEditable(editierbar);
    z->setTextAlignment(Qt::AlignCenter);
    z->setFont(fetteSchrift());
    z->setBackground(Qt::white);
    return z;
}

} // namespace

Historienraster::Historienraster(QWidget* eltern)
    : QWidget(eltern), m_modell1(new QStandardItemModel(0, 8, this)),
      m_modell2(new QStandardItemModel(0, 8, this)) {
    m_modell1->setHorizontalHeaderLabels(koepfe());
    m_modell2->setHorizontalHeaderLabels(koepfe());
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    m_g1 = ansicht("G1", m_modell1);
    m_g2 = ansicht("g2", m_modell2);
    spalte->addWidget(m_g1);
    spalte->addWidget(m_g2);
    m_g2->hide();
}

QTableView* Historienraster::ansicht(const char* name, QStandardItemModel* modell) {
    auto* v = new QTableView(this);
    v->setObjectName(QString::fromLatin1(name));
    v->setModel(modell);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 6);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    v->horizontalHeader()->setMinimumSectionSize(30);
    v->setEditTriggers(QAbstractItemView::AllEditTriggers);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    // The minimum width is the width of a date text plus 7 number columns of 34 px plus 40 px.
    v->setMinimumWidth(v->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 7 * 34 + 40);
    return v;
}

// Clearing both models also drops an added row, so m_ergaenzt is reset. gz is read at indices 1 to
// 7, where 7 is the ZZ column. g2 takes aufsteigend() first and then the same ZZ value.
void Historienraster::anzeigen(const Gewinnreihen& reihen) {
    m_ergaenzt = false;
    m_modell1->setRowCount(0);
    m_modell2->setRowCount(0);
    for (const TRMZ& r : reihen) {
        QList<QStandardItem*> rang{datumZelle(r.d)}, auf{datumZelle(r.d)};
        for (std::size_t k = 1; k <= 7; ++k) rang << zahlZelle(QString::number(r.gz[k]), false);
        for (int z : r.aufsteigend()) auf << zahlZelle(QString::number(z), false);
        auf << zahlZelle(QString::number(r.gz[7]), false);
        m_modell1->appendRow(rang);
        m_modell2->appendRow(auf);
    }
}

// rowAt(0) is the row at the top of the view being hidden, or -1 when it is empty. That row index
// is used directly as the new view's scrollbar value, which matches a per-item scroll mode.
void Historienraster::aufsteigendZeigen(bool aufsteigend) {
    QTableView* von = aufsteigend ? m_g1 : m_g2;
    QTableView* nach = aufsteigend ? m_g2 : m_g1;
    const int erste = von->rowAt(0);
    von->hide();
    nach->show();
    if (erste >= 0) nach->verticalScrollBar()->setValue(erste);
}

bool Historienraster::ergaenzen() {
    const int n = m_modell1->rowCount();
    // A last row with an empty column 1 is an added row that has not been typed in yet, so only
    // one can be pending at a time.
    if (n > 0 && m_modell1->item(n - 1, 1)->text().isEmpty()) return false;
    // The date is taken from the last row plus 7 days; for example, a last row on day 45000 gives
    // 45007. With no rows, historieStartdatum is used.
    const double tag =
        n == 0 ? historieStartdatum() : m_modell1->item(n - 1, 0)->data(kTagRolle).toDouble() + 7;
    QList<QStandardItem*> zeile{datumZelle(tag)};
    for (int s = 1; s <= 7; ++s) zeile << zahlZelle(QString(), true);
    m_modell1->appendRow(zeile);
    m_ergaenzt = true;
    // The last rows in view, the first number cell open for typing.
    m_g1->scrollToBottom();
    // The new row has index n (the old row count), and column 1 is its first number cell.
    const QModelIndex erste = m_modell1->index(n, 1);
    m_g1->setCurrentIndex(erste);
    m_g1->edit(erste);
    return true;
}

void Historienraster::abbrechen() {
    if (!m_ergaenzt) return;
    // Clearing the current index first closes any editor open on the row before that row is
    // removed.
    m_g1->setCurrentIndex(QModelIndex());
    m_modell1->removeRow(m_modell1->rowCount() - 1);
    m_ergaenzt = false;
}

void Historienraster::eingabeUebernehmen() {
    // Moving the current cell commits and closes the editor of the cell left.
    m_g1->setCurrentIndex(QModelIndex());
}

// Reading stops at the first row whose column 1 is empty, so an added row left blank is not
// returned. Texts are copied as typed, without any number check.
std::vector<Gewinnzeile> Historienraster::zeilen() const {
    std::vector<Gewinnzeile> v;
    for (int r = 0; r < m_modell1->rowCount(); ++r) {
        if (m_modell1->item(r, 1)->text().isEmpty()) break;
        Gewinnzeile z;
        for (int s = 1; s <= 7; ++s)
            z[static_cast<std::size_t>(s)] = m_modell1->item(r, s)->text().toStdString();
        v.push_back(z);
    }
    return v;
}

} // namespace remis

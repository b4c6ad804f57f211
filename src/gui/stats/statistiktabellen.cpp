/*
 * Builds the read-only statistics tables and fills their cells from a Gewinnstatistik result.
 * statistiktabelle stores on each table, as the property "zeilenKopf", whether column 0 holds row
 * names. tabelleLeeren reads that property back so it blanks only the data columns. Every fill
 * function writes through setze, which puts a new bold, centred item on white into a cell, so a
 * table must already have enough rows and columns before it is filled.
 */
#include "stats/statistiktabellen.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace remis {

namespace {

// Column 0 names the rows when the table has a row heading.
int datenStart(const QTableWidget* t) {
    // A table built elsewhere without this property yields false here, so all of its columns count
    // as data.
    return t->property("zeilenKopf").toBool() ? 1 : 0;
}

// Builds a new item on each call. The cell is enabled and selectable but not editable, because
// ItemIsEditable is not in the flags.
void setze(QTableWidget* t, int zeile, int spalte, const QString& text) {
    auto* z = new QTableWidgetItem(text);
    z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    z->setTextAlignment(Qt::AlignCenter);
    z->setFont(fetteSchrift());
    z->setBackground(Qt::white);
    t->setItem(zeile, spalte, z);
}

} // namespace

QFont fetteSchrift() {
    QFont f = QApplication::font();
    f.setBold(true);
    return f;
}

QTableWidget* statistiktabelle(QWidget* eltern, const char* name, const QString& zeilenKopf,
                               const QStringList& spalten, const QStringList& zeilen) {
    const bool mitKopf = !zeilenKopf.isEmpty();
    // A row heading adds one column in front: 7 data columns with a heading give a table of 8
    // columns.
    auto* t = new QTableWidget(static_cast<int>(zeilen.size()),
                               static_cast<int>(spalten.size()) + (mitKopf ? 1 : 0), eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setProperty("zeilenKopf", mitKopf);
    t->setHorizontalHeaderLabels(mitKopf ? QStringList{zeilenKopf} + spalten : spalten);
    t->verticalHeader()->hide();
    // Row height is the font height plus 6 pixels of padding.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setMinimumSectionSize(28);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    // Row names go into column 0 only when there is a heading. Unlike the data cells written by
    // setze, they are not selectable.
    if (mitKopf)
        for (int r = 0; r < zeilen.size(); ++r) {
            auto* z = new QTableWidgetItem(zeilen[r]);
            z->setFlags(Qt::ItemIsEnabled);
            z->setTextAlignment(Qt::AlignCenter);
            t->setItem(r, 0, z);
        }
    return t;
}

// Needs five rows and at least eight columns, with an item already in column 0 of each row (placed
// by statistiktabelle when it was given a row heading), because item(b, 0) is used directly.
// Column c+1 shows the records that have c numbers in range b.
void bereicheFuellen(QTableWidget* g3, const Gewinnstatistik& g, const std::array<std::string, 5>& namen) {
    for (int b = 0; b < 5; ++b) {
        const auto i = static_cast<std::size_t>(b);
        g3->item(b, 0)->setText(QString::fromStdString(namen[i]));
        for (int c = 0; c <= 6; ++c) {
            // A range with an empty name gets blank cells instead of its counts.
            if (namen[i].empty())
                setze(g3, b, c + 1, QString());
            else
                setze(g3, b, c + 1, QString::number(g.bereiche[i][static_cast<std::size_t>(c)]));
        }
    }
}

void nachbarnFuellen(QTableWidget* g4, const Gewinnstatistik& g) {
    for (int i = 0; i < kMusterAnzahl; ++i)
        setze(g4, 0, i, QString::number(g.nachbarn[static_cast<std::size_t>(i)]));
}

void abstaendeFuellen(QTableWidget* g5, const Gewinnstatistik& g) {
    // Gap d goes to row d-1 and pair k (1.-2. .. 5.-6.) to column k+1, after the heading column;
    // index 0 of abstaende is not read.
    for (int d = 1; d <= kMaxAbstand; ++d)
        for (int k = 0; k < 5; ++k)
            setze(g5, d - 1, k + 1,
                  QString::number(g.abstaende[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)]));
}

void kleinsteFuellen(QTableWidget* g6, const Gewinnstatistik& g) {
    // There is no heading column here, so smallest number z goes to column z-1; index 0 of
    // kleinste is not read.
    for (int z = 1; z <= kMaxKleinste; ++z)
        setze(g6, 0, z - 1, QString::number(g.kleinste[static_cast<std::size_t>(z)]));
}

void tabelleLeeren(QTableWidget* t) {
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = datenStart(t); c < t->columnCount(); ++c) setze(t, r, c, QString());
}

} // namespace remis

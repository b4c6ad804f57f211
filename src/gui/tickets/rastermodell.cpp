/*
 * Supplies the text, colours and header labels of a nine-column result grid, and sets up the grid
 * widgets that show it. ErgebnisModellBasis turns each Zeile from zeileAn into display text, cell
 * colours and a bold centred font per column. RasterModell reads those rows and the
 * ergebnisanzeige flag from a Raster. ergebnisGitterEinrichten gives a QTableView or a
 * Rastergitter the same column widths, hidden key column, row selection and a copy shortcut that
 * puts the selected rows on the clipboard as tab-separated text.
 */
#include "tickets/rastermodell.h"

#include "shell/bausteine.h"
#include "tickets/rastergitter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QTableView>

#include <algorithm>

namespace remis {

// The checks run in order: a number both winning and in zuMenge gets the first colour, a winning
// number the second, the Zusatzzahl the third only when not winning, a number only in zuMenge the
// fourth; out-of-range values, 0 included, stay white.
QColor zahlFarbe(int n, const Spieltag& tag) {
    if (n < 1 || n > kSpiele) return Qt::white;
    const bool gewinn = tag.Gewinnzahlen().enthaelt(n);
    const bool zu = tag.zuMenge().enthaelt(n);
    if (gewinn && zu) return QColor(0x00D900);
    if (gewinn) return QColor(0xB3FFB3);
    if (n == tag.Zusatzzahl()) return QColor(0xB0FFFF);
    if (zu) return QColor(0xFFE6E6);
    return Qt::white;
}

// Keys '1' to '6' index the two six-entry tables, one for results and one for chances; any other
// key, such as '7', takes the window colour of the application palette.
QColor klassenFarbe(char schluessel, bool ergebnis) {
    static const QRgb gelb[6] = {0xE7BA0A, 0xF8D752, 0xFAE287, 0xF5FC03, 0xE3E903, 0xFFFFB9};
    static const QRgb blau[6] = {0x0066CC, 0x3399FF, 0x42A0FF, 0xB0D8FF, 0xD2E8FF, 0xE1EFFF};
    if (schluessel >= '1' && schluessel <= '6') return QColor((ergebnis ? gelb : blau)[schluessel - '1']);
    return QApplication::palette().color(QPalette::Window);
}

ErgebnisModellBasis::ErgebnisModellBasis(const Spieltag& tag, QObject* eltern)
    : QAbstractTableModel(eltern), m_tag(tag) {}

int ErgebnisModellBasis::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : 9;
}

QVariant ErgebnisModellBasis::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    const int spalte = index.column();
    switch (rolle) {
    case Qt::DisplayRole: {
        const Zeile z = zeileAn(index.row());
        // Column 0 holds the row number, 1 to 6 the numbers, kSpalteKlasse the class text, and any
        // other column the class key as one character.
        if (spalte == 0) return z.nr;
        if (spalte <= 6) {
            const int n = Zelle(z.zahlen[static_cast<std::size_t>(spalte - 1)]);
            // A cell value of 0 shows as an empty string.
            return n == 0 ? QVariant(QString()) : QVariant(n);
        }
        if (spalte == kSpalteKlasse) return QString::fromLatin1(klassenText(z.klasse));
        return QString(QChar::fromLatin1(klassenschluessel(z.klasse)));
    }
    case Qt::BackgroundRole: {
        if (spalte == 0) return {};
        const Zeile z = zeileAn(index.row());
        if (spalte <= 6) return zahlFarbe(Zelle(z.zahlen[static_cast<std::size_t>(spalte - 1)]), m_tag);
        return klassenFarbe(klassenschluessel(z.klasse), ergebnisanzeige());
    }
    case Qt::ForegroundRole: {
        if (spalte == kSpalteKlasse) {
            const Zeile z = zeileAn(index.row());
            // A row without prize shows no label: text in the colour of its background.
            if (z.klasse == 0) return klassenFarbe('7', ergebnisanzeige());
        }
        return QColor(Qt::black);
    }
    case Qt::FontRole: {
        QFont f;
        f.setBold(true);
        return f;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant ErgebnisModellBasis::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    if (abschnitt == 0) return QStringLiteral("Reihe");
    if (abschnitt <= 6) return QStringLiteral(" Z%1").arg(abschnitt);
    if (abschnitt == kSpalteKlasse)
        return ergebnisanzeige() ? QStringLiteral("Ergebnis") : QStringLiteral("Chance");
    return QString();
}

void ErgebnisModellBasis::aktualisieren() {
    const int zeilen = rowCount();
    // One dataChanged covers the whole grid, so Rastergitter repaints only its visible band; the
    // class header is refreshed because its label depends on ergebnisanzeige.
    if (zeilen > 0) emit dataChanged(index(0, 0), index(zeilen - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, kSpalteKlasse, kSpalteKlasse);
}

RasterModell::RasterModell(const Raster& raster, const Spieltag& tag, QObject* eltern)
    : ErgebnisModellBasis(tag, eltern), m_raster(raster) {}

int RasterModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(m_raster.zeilen());
}

ErgebnisModellBasis::Zeile RasterModell::zeileAn(int i) const {
    const Rasterzeile z = m_raster.zeile(static_cast<std::size_t>(i));
    return {z.nr, z.zahlen, z.klasse};
}

bool RasterModell::ergebnisanzeige() const {
    return m_raster.ergebnis().ergebnisanzeige;
}

namespace {

// What both grid views share: columns, selection, focus, copying.
template <typename Gitter> void gitterEinrichten(Gitter* gitter) {
    // The documented pixel sizes, larger with larger fonts.
    gitter->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Minimum 0 lets the fixed widths below go under the style's minimum section size.
    gitter->horizontalHeader()->setMinimumSectionSize(0);
    gitter->setColumnWidth(0, skaliert(41));
    for (int s = 1; s <= 6; ++s) gitter->setColumnWidth(s, skaliert(27));
    gitter->setColumnWidth(kSpalteKlasse, skaliert(55));
    // The key column stays in the model but is hidden, and auswahlAlsText leaves it out of copied
    // text.
    gitter->setColumnHidden(kSpalteSchluessel, true);
    gitter->setSelectionBehavior(QAbstractItemView::SelectRows);
    gitter->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gitter->setFocusPolicy(Qt::StrongFocus);
    gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* kopieren = new QAction(gitter);
    kopieren->setShortcut(QKeySequence::Copy);
    // The copy shortcut fires only while this grid has focus, so two grids in one window do not
    // clash.
    kopieren->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(kopieren, &QAction::triggered, gitter, [gitter] { gitterKopieren(gitter); });
    gitter->addAction(kopieren);
    gitter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool spalteVerborgen(const QAbstractItemView* gitter, int spalte) {
    // isColumnHidden is not part of QAbstractItemView, so each known grid type is cast; any other
    // view counts every column as shown.
    if (const auto* t = qobject_cast<const QTableView*>(gitter)) return t->isColumnHidden(spalte);
    if (const auto* r = qobject_cast<const Rastergitter*>(gitter)) return r->isColumnHidden(spalte);
    return false;
}

} // namespace

void ergebnisGitterEinrichten(QTableView* gitter) {
    gitterEinrichten(gitter);
    // The table view's row header is hidden and fixed to the same row height the Rastergitter
    // variant sets with setRowHeight.
    gitter->verticalHeader()->hide();
    gitter->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gitter->verticalHeader()->setDefaultSectionSize(skaliert(18));
    gitter->setWordWrap(false);
}

void ergebnisGitterEinrichten(Rastergitter* gitter) {
    gitterEinrichten(gitter);
    gitter->setRowHeight(skaliert(18));
}

QString auswahlAlsText(const QAbstractItemView* gitter) {
    const QAbstractItemModel* m = gitter->model();
    if (m == nullptr || gitter->selectionModel() == nullptr) return {};
    // Sorting by row copies rows top to bottom, whatever order they were selected in.
    QModelIndexList zeilen = gitter->selectionModel()->selectedRows();
    std::sort(zeilen.begin(), zeilen.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList text;
    for (const QModelIndex& z : zeilen) {
        QStringList zellen;
        for (int s = 0; s < m->columnCount(); ++s)
            if (!spalteVerborgen(gitter, s)) zellen << m->index(z.row(), s).data().toString();
        // Cells are joined with tabs and rows with newlines, one text line per grid row.
        text << zellen.join(QLatin1Char('\t'));
    }
    return text.join(QLatin1Char('\n'));
}

void gitterKopieren(const QAbstractItemView* gitter) {
    const QString text = auswahlAlsText(gitter);
    // An empty selection or a missing model leaves the clipboard unchanged.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

} // namespace remis

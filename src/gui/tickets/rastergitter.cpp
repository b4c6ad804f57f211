/*
 * Draws and drives a grid view that keeps no per-row state: the vertical scroll bar's value is the
 * index of the first row on screen, and every row position, hit test, selection band and repaint
 * is computed from that value and the fixed row height. The horizontal header owns column widths,
 * order and hiding. It sits in the top viewport margin and follows the horizontal scroll bar,
 * which counts pixels. updateGeometries must run after the model, row height, header or viewport
 * size changes so the scroll ranges match. paintEvent then has the item delegate draw only the
 * cells inside the exposed rectangle.
 */
#include "tickets/rastergitter.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace remis {

// The header is a child placed by updateGeometries, not by a layout; resizing a section changes
// the horizontal scroll range and the x of every cell, hence both calls in the handler.
Rastergitter::Rastergitter(QWidget* eltern)
    : QAbstractItemView(eltern), m_kopf(new QHeaderView(Qt::Horizontal, this)) {
    m_kopf->setSectionsClickable(false);
    m_kopf->setHighlightSections(false);
    connect(m_kopf, &QHeaderView::sectionResized, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    setSelectionBehavior(SelectRows);
    setHorizontalScrollMode(ScrollPerPixel);
    // Per-item vertical scrolling makes the scroll bar value a row index, which ersteZeile and
    // verticalOffset rely on.
    setVerticalScrollMode(ScrollPerItem);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void Rastergitter::setModel(QAbstractItemModel* modell) {
    QAbstractItemView::setModel(modell);
    // The header needs the same model to learn the column count; without it sectionSize and
    // logicalIndexAt see no sections.
    m_kopf->setModel(modell);
    updateGeometries();
}

void Rastergitter::setColumnWidth(int spalte, int breite) {
    m_kopf->resizeSection(spalte, breite);
}

int Rastergitter::columnWidth(int spalte) const {
    return m_kopf->sectionSize(spalte);
}

void Rastergitter::setColumnHidden(int spalte, bool verborgen) {
    m_kopf->setSectionHidden(spalte, verborgen);
    updateGeometries();
    viewport()->update();
}

bool Rastergitter::isColumnHidden(int spalte) const {
    return m_kopf->isSectionHidden(spalte);
}

void Rastergitter::setRowHeight(int hoehe) {
    // Clamped to 1 because the height is a divisor in sichtbareZeilen, zeileBei and paintEvent.
    m_zeilenhoehe = std::max(1, hoehe);
    updateGeometries();
    viewport()->update();
}

int Rastergitter::zeilen() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int Rastergitter::ersteZeile() const {
    return verticalScrollBar()->value();
}

int Rastergitter::sichtbareZeilen() const {
    // Example: a 190-pixel viewport with 18-pixel rows gives 10; the partly shown eleventh row is
    // not counted.
    return std::max(1, viewport()->height() / m_zeilenhoehe);
}

// With 18-pixel rows, y = 17 gives 0, y = 18 gives 1 and y = -1 gives -1 rather than the truncated
// 0, so indexAt rejects a point above the first shown row.
int Rastergitter::zeileBei(int y) const {
    // Floor division, so that a point above the first row is a row above it.
    const int z = y >= 0 ? y / m_zeilenhoehe : -((-y + m_zeilenhoehe - 1) / m_zeilenhoehe);
    return ersteZeile() + z;
}

QRect Rastergitter::visualRect(const QModelIndex& index) const {
    // Rows off screen still get a rectangle above or below the viewport, since y is relative to
    // the first shown row; only invalid, foreign-parent or hidden-column indexes give an empty
    // one.
    if (!index.isValid() || index.parent() != rootIndex() || isColumnHidden(index.column())) return {};
    const int y = (index.row() - ersteZeile()) * m_zeilenhoehe;
    return {m_kopf->sectionViewportPosition(index.column()), y, m_kopf->sectionSize(index.column()),
            m_zeilenhoehe};
}

void Rastergitter::scrollTo(const QModelIndex& index, ScrollHint hinweis) {
    if (!index.isValid()) return;
    const int zeile = index.row();
    const int sichtbar = sichtbareZeilen();
    int erste = ersteZeile();
    // Each hint sets the wanted first row and the scroll bar clamps it to its range. Example: 10
    // rows visible, first row 0, row 25 with EnsureVisible gives 16, so row 25 becomes the last
    // row shown.
    switch (hinweis) {
    case PositionAtTop:
        erste = zeile;
        break;
    case PositionAtBottom:
        erste = zeile - sichtbar + 1;
        break;
    case PositionAtCenter:
        erste = zeile - sichtbar / 2;
        break;
    case EnsureVisible:
        if (zeile < erste)
            erste = zeile;
        else if (zeile >= erste + sichtbar)
            erste = zeile - sichtbar + 1;
        break;
    }
    verticalScrollBar()->setValue(erste);
    // Columns: the same for the horizontal position.
    const int x = m_kopf->sectionPosition(index.column());
    const int breite = m_kopf->sectionSize(index.column());
    QScrollBar* waagerecht = horizontalScrollBar();
    if (x < waagerecht->value())
        waagerecht->setValue(x);
    else if (x + breite > waagerecht->value() + viewport()->width())
        waagerecht->setValue(x + breite - viewport()->width());
}

QModelIndex Rastergitter::indexAt(const QPoint& punkt) const {
    const int zeile = zeileBei(punkt.y());
    const int spalte = m_kopf->logicalIndexAt(punkt.x());
    // Points below the last row, above the first or right of the last column give an invalid
    // index.
    if (zeile < 0 || zeile >= zeilen() || spalte < 0) return {};
    return model()->index(zeile, spalte, rootIndex());
}

QModelIndex Rastergitter::moveCursor(CursorAction aktion, Qt::KeyboardModifiers) {
    const int n = zeilen();
    if (n == 0) return {};
    const QModelIndex jetzt = currentIndex();
    int zeile = jetzt.isValid() ? jetzt.row() : 0;
    // Without a current index the cursor lands on row 0 in the column at visual position 0,
    // whatever the action.
    int spalte = jetzt.isValid() ? jetzt.column() : m_kopf->logicalIndex(0);
    // Walks the header in visual order, skipping hidden sections; at either end the column stays
    // unchanged.
    const auto nachbarSpalte = [this](int s, int schritt) {
        for (int v = m_kopf->visualIndex(s) + schritt; v >= 0 && v < m_kopf->count(); v += schritt)
            if (!m_kopf->isSectionHidden(m_kopf->logicalIndex(v))) return m_kopf->logicalIndex(v);
        return s;
    };
    if (!jetzt.isValid()) return model()->index(0, spalte, rootIndex());
    switch (aktion) {
    case MoveUp:
    case MovePrevious:
        --zeile;
        break;
    case MoveDown:
    case MoveNext:
        ++zeile;
        break;
    case MovePageUp:
        zeile -= sichtbareZeilen();
        break;
    case MovePageDown:
        zeile += sichtbareZeilen();
        break;
    case MoveHome:
        zeile = 0;
        break;
    case MoveEnd:
        zeile = n - 1;
        break;
    case MoveLeft:
        spalte = nachbarSpalte(spalte, -1);
        break;
    case MoveRight:
        spalte = nachbarSpalte(spalte, 1);
        break;
    }
    // Clamping keeps page and step moves inside the grid: row 3 with PageUp on a 10-row screen
    // gives row 0.
    return model()->index(std::clamp(zeile, 0, n - 1), spalte, rootIndex());
}

int Rastergitter::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int Rastergitter::verticalOffset() const {
    // In pixels, as the base class expects, although the scroll bar itself counts rows.
    return ersteZeile() * m_zeilenhoehe;
}

bool Rastergitter::isIndexHidden(const QModelIndex& index) const {
    return isColumnHidden(index.column());
}

// Only the vertical extent of the rectangle matters: every row it touches is selected across all
// columns, hidden ones included.
void Rastergitter::setSelection(const QRect& rechteck, QItemSelectionModel::SelectionFlags art) {
    const int n = zeilen();
    if (n == 0 || selectionModel() == nullptr) return;
    const QRect r = rechteck.normalized();
    const int von = std::clamp(zeileBei(r.top()), 0, n - 1);
    const int bis = std::clamp(zeileBei(r.bottom()), 0, n - 1);
    const int letzteSpalte = model()->columnCount(rootIndex()) - 1;
    const QItemSelection auswahl(model()->index(von, 0, rootIndex()),
                                 model()->index(bis, letzteSpalte, rootIndex()));
    selectionModel()->select(auswahl, art);
}

QRegion Rastergitter::visualRegionForSelection(const QItemSelection& auswahl) const {
    // Only the part on screen: a selection of a million rows is one band here.
    const int erste = ersteZeile();
    // letzte also takes in the partly shown row below the last full one.
    const int letzte = erste + sichtbareZeilen();
    QRegion region;
    for (const QItemSelectionRange& b : auswahl) {
        const int von = std::max(b.top(), erste);
        const int bis = std::min(b.bottom(), letzte);
        if (von > bis) continue;
        region +=
            QRect(0, (von - erste) * m_zeilenhoehe, viewport()->width(), (bis - von + 1) * m_zeilenhoehe);
    }
    return region;
}

void Rastergitter::updateGeometries() {
    const int kopfHoehe =
        m_kopf->isHidden() ? 0 : std::max(m_kopf->minimumHeight(), m_kopf->sizeHint().height());
    setViewportMargins(0, kopfHoehe, 0, 0);
    const QRect vp = viewport()->geometry();
    m_kopf->setGeometry(vp.left(), vp.top() - kopfHoehe, vp.width(), kopfHoehe);
    const int sichtbar = sichtbareZeilen();
    // The vertical range counts rows, so the last page ends with the last row: 100 rows and 10
    // visible give 0 to 90.
    verticalScrollBar()->setRange(0, std::max(0, zeilen() - sichtbar));
    verticalScrollBar()->setPageStep(sichtbar);
    verticalScrollBar()->setSingleStep(1);
    // The horizontal range counts the pixels of total header length beyond the viewport width.
    horizontalScrollBar()->setRange(0, std::max(0, m_kopf->length() - vp.width()));
    horizontalScrollBar()->setPageStep(vp.width());
    horizontalScrollBar()->setSingleStep(20);
    m_kopf->setOffset(horizontalOffset());
    QAbstractItemView::updateGeometries();
}

// Nothing is moved pixel by pixel; painting recomputes positions from both scroll bars, so the
// whole viewport is repainted and dy is not needed.
void Rastergitter::scrollContentsBy(int dx, int) {
    if (dx != 0) m_kopf->setOffset(horizontalOffset());
    viewport()->update();
}

QSize Rastergitter::viewportSizeHint() const {
    // Reports at most 20 rows, so a long grid does not ask for a huge viewport.
    return {m_kopf->length(), std::min(zeilen(), 20) * m_zeilenhoehe};
}

// The base handler is not called. Example: rows 0 to 999999 changed, first row 500, 10 visible:
// only rows 500 to 510 are repainted.
void Rastergitter::dataChanged(const QModelIndex& oben, const QModelIndex& unten, const QList<int>&) {
    if (!oben.isValid() || !unten.isValid()) {
        viewport()->update();
        return;
    }
    const int erste = ersteZeile();
    const int von = std::max(oben.row(), erste);
    const int bis = std::min(unten.row(), erste + sichtbareZeilen());
    if (von <= bis)
        viewport()->update(
            QRect(0, (von - erste) * m_zeilenhoehe, viewport()->width(), (bis - von + 1) * m_zeilenhoehe));
}

void Rastergitter::paintEvent(QPaintEvent* e) {
    if (model() == nullptr) return;
    QPainter maler(viewport());
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    const QColor linie =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &opt, this)));
    const int erste = ersteZeile();
    const QRect bereich = e->rect();
    // Rows come from the exposed rectangle only; bis is capped at the last model row, so a short
    // grid paints nothing below it.
    const int von = erste + bereich.top() / m_zeilenhoehe;
    const int bis = std::min(zeilen() - 1, erste + bereich.bottom() / m_zeilenhoehe);
    const int spalten = model()->columnCount(rootIndex());
    const QModelIndex aktuell = currentIndex();
    const bool aktiv = isActiveWindow();
    const QItemSelectionModel* auswahl = selectionModel();
    // rechts ends as the right edge of the rightmost visible column, the length of the horizontal
    // grid lines.
    int rechts = 0;
    for (int z = von; z <= bis; ++z) {
        const int y = (z - erste) * m_zeilenhoehe;
        for (int s = 0; s < spalten; ++s) {
            if (isColumnHidden(s)) continue;
            const int x = m_kopf->sectionViewportPosition(s);
            const int breite = m_kopf->sectionSize(s);
            rechts = std::max(rechts, x + breite);
            // Columns outside the exposed strip are skipped for painting, but they have already
            // counted for rechts.
            if (x + breite <= bereich.left() || x > bereich.right()) continue;
            const QModelIndex index = model()->index(z, s, rootIndex());
            QStyleOptionViewItem zelle = opt;
            // Each cell is one pixel narrower and lower, so the grid lines drawn afterwards do not
            // cover its contents.
            zelle.rect = QRect(x, y, breite - 1, m_zeilenhoehe - 1);
            // Selection and focus come per cell from this view's own state, not from the shared
            // option.
            zelle.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            if (auswahl && auswahl->isSelected(index)) zelle.state |= QStyle::State_Selected;
            if (index == aktuell && hasFocus()) zelle.state |= QStyle::State_HasFocus;
            zelle.palette.setCurrentColorGroup(aktiv ? QPalette::Active : QPalette::Inactive);
            itemDelegateForIndex(index)->paint(&maler, zelle, index);
        }
    }
    // With no rows in the exposed area there are no lines to draw, and rechts would still be 0.
    if (von > bis) return;
    // Grid lines right and below each cell, as in the other tables of the program.
    maler.setPen(linie);
    for (int s = 0; s < spalten; ++s) {
        if (isColumnHidden(s)) continue;
        const int x = m_kopf->sectionViewportPosition(s) + m_kopf->sectionSize(s) - 1;
        maler.drawLine(x, 0, x, (bis - erste + 1) * m_zeilenhoehe - 1);
    }
    for (int z = von; z <= bis; ++z) {
        const int y = (z - erste + 1) * m_zeilenhoehe - 1;
        maler.drawLine(0, y, rechts - 1, y);
    }
}

} // namespace remis

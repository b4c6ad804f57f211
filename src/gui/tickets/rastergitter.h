// The view of a result grid (G3, G1): rows of one height, painted straight from the model and
// only where they are on screen. A table view keeps a record for every row in its row header
// (8 bytes each, 8 MB for a ticket of a million rows); this view keeps nothing per row, so a grid
// costs the same whatever its length. Columns come from a horizontal header (widths, the hidden
// key column); rows are selected whole, with mouse and keyboard, and scrolled row by row.
#pragma once

#include <QAbstractItemView>

class QHeaderView;

namespace remis {

class Rastergitter final : public QAbstractItemView {
    Q_OBJECT
public:
    explicit Rastergitter(QWidget* eltern = nullptr);

    void setModel(QAbstractItemModel* modell) override;

    QHeaderView* horizontalHeader() const { return m_kopf; }
    void setColumnWidth(int spalte, int breite);
    int columnWidth(int spalte) const;
    void setColumnHidden(int spalte, bool verborgen);
    bool isColumnHidden(int spalte) const;
    void setRowHeight(int hoehe);
    int rowHeight() const { return m_zeilenhoehe; }
    // The first row on screen.
    int ersteZeile() const;
    // Rows that fit on screen in full (at least 1).
    int sichtbareZeilen() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hinweis = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& punkt) const override;

protected:
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rechteck, QItemSelectionModel::SelectionFlags art) override;
    QRegion visualRegionForSelection(const QItemSelection& auswahl) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* e) override;
    // Repaints the changed rows that are on screen, whatever the length of the change: one
    // notification for a whole grid costs no work per row.
    void dataChanged(const QModelIndex& oben, const QModelIndex& unten,
                     const QList<int>& rollen = {}) override;
    QSize viewportSizeHint() const override;

private:
    int zeileBei(int y) const;
    int zeilen() const;

    QHeaderView* m_kopf;
    int m_zeilenhoehe = 18;
};

} // namespace remis

// The table model of a result grid: nine columns ("Reihe", the six numbers, the class label
// and the hidden class key) read row by row from a core grid, with the cell colours of the
// evaluation given as model roles. A grid of 100,000 rows costs one row lookup per painted
// cell, nothing per row that is not on screen.
#pragma once

#include "tickets/scheinregister.h"

#include <QAbstractTableModel>
#include <QColor>

class QAbstractItemView;
class QTableView;

namespace remis {

inline constexpr int kSpalteKlasse = 7;
inline constexpr int kSpalteSchluessel = 8;

// Background of a number cell: winning number and closed, winning number, additional
// number, closed, otherwise white.
QColor zahlFarbe(int n, const Spieltag& tag);
// Background of the class column by the class key '1'..'7', in result or chance display.
// Key '7' (no prize) returns the menu colour, which also serves as the text colour.
QColor klassenFarbe(char schluessel, bool ergebnis);

// Common part of the result grid models: cell texts, colours, header.
class ErgebnisModellBasis : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ErgebnisModellBasis(const Spieltag& tag, QObject* eltern = nullptr);

    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

    // Repaints every cell and the header after an evaluation or a new order.
    void aktualisieren();

protected:
    struct Zeile {
        int nr = 0;
        Reihenzahlen zahlen{};
        int klasse = 0;
    };
    virtual Zeile zeileAn(int i) const = 0;
    virtual bool ergebnisanzeige() const = 0;

    const Spieltag& m_tag;
};

// The live grid of a loaded ticket (G3 or G1).
class RasterModell final : public ErgebnisModellBasis {
    Q_OBJECT
public:
    RasterModell(const Raster& raster, const Spieltag& tag, QObject* eltern = nullptr);
    int rowCount(const QModelIndex& eltern = {}) const override;
    const Raster& raster() const { return m_raster; }

protected:
    Zeile zeileAn(int i) const override;
    bool ergebnisanzeige() const override;

private:
    const Raster& m_raster;
};

class Rastergitter;

// Column widths, fixed row height, hidden key column, no row header: the common look of
// every result grid. The grid takes focus, rows are selected with mouse and keyboard, and
// Ctrl+C copies them (gitterKopieren).
void ergebnisGitterEinrichten(QTableView* gitter);
void ergebnisGitterEinrichten(Rastergitter* gitter);

// The selected rows of a grid as text: the shown columns separated by tabs, one line per row,
// in grid order; empty when nothing is selected.
QString auswahlAlsText(const QAbstractItemView* gitter);

// Puts the selected rows on the clipboard as text.
void gitterKopieren(const QAbstractItemView* gitter);

} // namespace remis

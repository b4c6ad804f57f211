// The two history grids of the statistics window: `G1` with the winning numbers in rank order,
// `g2` with them in ascending order, both headed "Datum", 1..6, "ZZ". Only `G1` can take a new
// round: one added row, dated a week after the row above (the first round of an empty history
// on 06.01.2018), typed in place and read back as the rows to save.
#pragma once

#include "stats/historie.h"

#include <QWidget>

#include <vector>

class QStandardItemModel;
class QTableView;

namespace remis {

class Historienraster : public QWidget {
    Q_OBJECT
public:
    explicit Historienraster(QWidget* eltern = nullptr);

    // Fills both grids from the records (an added row is dropped).
    void anzeigen(const Gewinnreihen& reihen);
    // `g2` instead of `G1`; the grid that becomes visible scrolls to the first row the other showed.
    void aufsteigendZeigen(bool aufsteigend);

    // Adds the row for a new round to `G1` and opens its first cell; false when the last row is
    // not complete.
    bool ergaenzen();
    // Removes the added row.
    void abbrechen();
    bool ergaenzt() const { return m_ergaenzt; }
    // Takes an open cell editor's text into the grid (a save by keyboard leaves it open).
    void eingabeUebernehmen();
    // The rows of `G1` as typed, up to the first row whose column 1 is empty.
    std::vector<Gewinnzeile> zeilen() const;

    QTableView* g1() const { return m_g1; }
    QTableView* g2() const { return m_g2; }
    QStandardItemModel* modell1() const { return m_modell1; }

private:
    QTableView* ansicht(const char* name, QStandardItemModel* modell);

    QStandardItemModel* m_modell1;
    QStandardItemModel* m_modell2;
    QTableView* m_g1;
    QTableView* m_g2;
    bool m_ergaenzt = false;
};

} // namespace remis

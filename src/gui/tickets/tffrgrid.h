// The evaluation view of one result grid: the grid itself (G3 of a normal ticket, G1 of a
// system-ticket field), the draw-exclusion labels, the hit summary, the chance table with its
// notice, and the buttons for class sort, row order and screenshot.
#pragma once

#include "shell/kontext.h"
#include "tickets/rastermodell.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace remis {

class Rastergitter;

class TFfrGrid final : public QWidget {
    Q_OBJECT
public:
    // gitterName "G3" or "G1", summenName "G3a" or "G4a".
    TFfrGrid(Kontext& kontext, Raster& raster, const QString& gitterName, const QString& summenName,
             QWidget* eltern = nullptr);

    Raster& raster() const { return m_raster; }
    RasterModell* modell() const { return m_modell; }
    Rastergitter* gitter() const { return m_gitter; }

    // Shows the last evaluation: grid cells, header, summary, chances, exclusion labels.
    void anzeigen();
    void nachKlasseSortieren();
    void inReihenfolge();

    // Extra buttons of the holder (the normal ticket's row search) go into this row.
    QWidget* knopfLeiste() const { return m_knoepfe; }

signals:
    // The screenshot button: the holder decides which frame is captured.
    void fotoGewuenscht();

private:
    Kontext& m_kontext;
    Raster& m_raster;
    RasterModell* m_modell;
    Rastergitter* m_gitter;
    QWidget* m_knoepfe;
    QTableWidget* m_summe;
    QTableWidget* m_chancen;
    QWidget* m_chancenBox;
    QLabel* m_hinweis;
    QLabel* m_remisOffen;
    QLabel* m_remisPos;
    QLabel* m_remisNeg;
    QLabel* m_ziel;
    std::uint64_t m_stand = ~std::uint64_t{0};
    bool m_ergebnis = false;
};

// A one-row table with a caption row: the hit summary and the chance table.
QTableWidget* zaehlTabelle(QWidget* eltern, const QString& name, const QStringList& kopf,
                           const QList<int>& breiten);
// Writes the counts; columns widen for long numbers (the given widths are the least), and
// the font gets smaller when the table would grow wider than `hoechstens`.
void zaehlTabelleFuellen(QTableWidget* t, const QList<int>& breiten, const std::vector<int>& werte,
                         int hoechstens);

} // namespace remis

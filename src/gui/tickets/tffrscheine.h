// The frames of a ticket tab: TFFrScheineN for a normal ticket (file, row count, row
// search, one evaluation view) and TFFrScheineS for a system ticket (an overview of the six
// fields, TFfrView, and one page per field with its evaluation view). Both are a TFFrSchein:
// the ticket tabs ask any frame for its active grid and take its screenshot requests.
#pragma once

#include "shell/kontext.h"
#include "tickets/scheinregister.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;

namespace remis {

class TFfrGrid;

// One ticket tab's frame ("fr" + tab counter).
class TFFrSchein : public QWidget {
    Q_OBJECT
public:
    const GeladenerSchein& schein() const { return m_schein; }
    // Number of the grid whose pattern the tiles show; 0 when the frame shows no single grid.
    virtual int aktivesRaster() const = 0;

signals:
    // The frame now shows another grid (or none).
    void aktivesRasterGewechselt();
    // A screenshot of `ziel`, titled `titel` (empty: the window's own title).
    void fotoGewuenscht(QWidget* ziel, const QString& titel);

protected:
    TFFrSchein(const GeladenerSchein& schein, int tabZaehler, QWidget* eltern);

private:
    const GeladenerSchein& m_schein;
};

class TFFrScheineN final : public TFFrSchein {
    Q_OBJECT
public:
    TFFrScheineN(Kontext& kontext, const GeladenerSchein& schein, int tabZaehler, QWidget* eltern = nullptr);
    TFfrGrid* grid() const { return m_grid; }
    int aktivesRaster() const override;

signals:
    void sucheGewuenscht(TFFrScheineN* rahmen);

private:
    TFfrGrid* m_grid;
};

// One field in the overview of a system ticket.
class TFfrView final : public QWidget {
    Q_OBJECT
public:
    TFfrView(int feld, QWidget* eltern = nullptr);
    void zeigeFeld(const TSySSchein& feld);

signals:
    void reihenZeigen(int feld);

private:
    int m_feld;
    QLabel* m_system;
    QLabel* m_reihen;
    QLabel* m_zahlen;
    QPushButton* m_knopf;
};

class TFFrScheineS final : public TFFrSchein {
    Q_OBJECT
public:
    TFFrScheineS(Kontext& kontext, const GeladenerSchein& schein, int tabZaehler, QWidget* eltern = nullptr);
    const std::vector<TFfrGrid*>& grids() const { return m_grids; }
    QTabWidget* seiten() const { return m_seiten; }
    // Grid number of the page shown, 0 on the overview.
    int aktivesRaster() const override;

private:
    QTabWidget* m_seiten;
    std::vector<TFfrGrid*> m_grids;
};

} // namespace remis

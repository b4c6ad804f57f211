// The frames of a ticket tab: TFFrScheineN for a normal ticket (file, row count, row
// search, one evaluation view) and TFFrScheineS for a system ticket (an overview of the six
// fields, TFfrView, and one page per field with its evaluation view).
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

class TFFrScheineN final : public QWidget {
    Q_OBJECT
public:
    TFFrScheineN(Kontext& kontext, const GeladenerSchein& schein, int tabZaehler, QWidget* eltern = nullptr);
    TFfrGrid* grid() const { return m_grid; }
    const GeladenerSchein& schein() const { return m_schein; }

signals:
    void sucheGewuenscht(TFFrScheineN* rahmen);
    void fotoGewuenscht(QWidget* rahmen, const QString& titel);

private:
    const GeladenerSchein& m_schein;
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

class TFFrScheineS final : public QWidget {
    Q_OBJECT
public:
    TFFrScheineS(Kontext& kontext, const GeladenerSchein& schein, int tabZaehler, QWidget* eltern = nullptr);
    const std::vector<TFfrGrid*>& grids() const { return m_grids; }
    QTabWidget* seiten() const { return m_seiten; }
    // Grid number of the page shown, 0 on the overview.
    int aktivesRaster() const;

signals:
    void seiteGewechselt();
    void fotoGewuenscht(QWidget* rahmen, const QString& titel);

private:
    const GeladenerSchein& m_schein;
    QTabWidget* m_seiten;
    std::vector<TFfrGrid*> m_grids;
};

} // namespace remis

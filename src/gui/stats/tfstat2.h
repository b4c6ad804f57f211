// "FStat2", the winning-number statistics: the history grids with appending and saving of
// rounds, the count plate of the winning numbers, the range, neighbour, gap and smallest-number
// tables, each with its chart, and the period the counts are taken over. Created on request,
// freed when closed.
#pragma once

#include "pools/zaehlplatte.h"
#include "shell/kontext.h"
#include "stats/statistik.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace remis {

class Diagramm;
class Historienraster;

class TFStat2 : public QWidget {
    Q_OBJECT
public:
    explicit TFStat2(Kontext& kontext, QWidget* eltern = nullptr);

    // Reads "gesamt.rmz" and shows it with the statistics of the whole history.
    void gewinnreihenLesen();
    // "Gewinnreihen speichern...": true when the rows were checked and written.
    bool speichern();

    Zaehlplatte* platte() const { return m_platte; }
    Historienraster* raster() const { return m_raster; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void setVisible(bool sichtbar) override;

private:
    QWidget* historieSeite();
    QWidget* verteilungSeite();
    QWidget* zeitraumLeiste();
    QWidget* tabellenSeite(QTableWidget* tabelle, Diagramm* diagramm, const QString& titel,
                           bool nebeneinander, QWidget* zusatz = nullptr);
    std::filesystem::path datei() const;

    void statistikZeigen(int von, int bis, bool mitKleinster);
    void verteilungZeichnen();
    void umsortieren();
    void zeitraumGeaendert();
    void zeitraumBerechnen();
    void ergaenzen();
    void ergaenzungAbbrechen();
    void bearbeitenBeenden();

    Kontext& m_kontext;
    Statistikbereiche m_bereiche;
    Gewinnreihen m_reihen;
    int m_periodeReihen = 0; // records of the counts shown (for the chart's mean line)
    bool m_platziert = false;

    Historienraster* m_raster;
    QLabel* m_lDatei;
    QCheckBox* m_cbSort;
    QPushButton* m_bNeu;
    QPushButton* m_bCancel;
    QPushButton* m_bSave;
    Zaehlplatte* m_platte;
    QPushButton* m_bAuf;
    QComboBox* m_von;
    QComboBox* m_bis;
    QLabel* m_lReihen;
    QTableWidget* m_g3;
    QTableWidget* m_g4;
    QTableWidget* m_g5;
    QTableWidget* m_g6;
    Diagramm* m_diaVerteilung;
    Diagramm* m_diaG3;
    Diagramm* m_diaG4;
    Diagramm* m_diaG5;
    Diagramm* m_diaG6;
};

} // namespace remis

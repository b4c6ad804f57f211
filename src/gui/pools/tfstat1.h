// "Verteilung der Tippzahlen": how often each number 1..45 occurs in the rows another window
// handed over (the filter's two tables, the ticket entry). A new window per hand-over, freed
// when closed; `BAuf` sorts the count plate by count (count 0 first) and back; the bar chart
// beside it follows the sort.
#pragma once

#include "pools/zaehlplatte.h"
#include "shell/kontext.h"

#include <QWidget>

class QPushButton;

namespace remis {

class Diagramm;

class TFStat1 : public QWidget {
    Q_OBJECT
public:
    TFStat1(Kontext& kontext, const Zaehlplatte::Anzahlen& anzahl, QWidget* eltern = nullptr);

    // Creates a window for the counts and shows it.
    static TFStat1* zeigen(Kontext& kontext, const Zaehlplatte::Anzahlen& anzahl);

    Zaehlplatte* platte() const { return m_platte; }
    Diagramm* diagramm() const { return m_diagramm; }

private:
    void umsortieren();
    // The bar chart of the counts in slot order, with the mean.
    void zeichnen();

    Zaehlplatte* m_platte;
    QPushButton* m_auf;
    Diagramm* m_diagramm;
};

} // namespace remis

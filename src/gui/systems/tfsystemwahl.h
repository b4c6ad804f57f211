// "FSystemwahl": the system selection. It shows the pool the number-pool kit handed over
// (`PZahlen`, `PBZ3`, `PWZ2`, `POut`), filters the catalogue with the controls of
// `Systemfilterleiste` into the list `l1`, describes the selected system, builds its rows into
// `G1` and their distribution into `P1`, and passes the rows on: ticket, text or CSV file,
// workbook, the row filter, or the coverage test of the system test window.
//
// The kit opens it with `tippsPerSystem`. A start-up window: closing hides it and writes the
// filter controls and the position; the controls start with their design values after every
// program start.
#pragma once

#include "common/zahlenmenge.h"
#include "shell/kontext.h"
#include "systems/systemanwendung.h"
#include "systems/systemwahl.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace remis {

class Hintergrundlauf;
class Lotplatte;
class Reihenansicht;
class Systemfilterleiste;
class Zaehlplatte;

class TFSystemwahl : public QWidget {
    Q_OBJECT
public:
    explicit TFSystemwahl(Kontext& kontext, QWidget* eltern = nullptr);

    // The opening by the number-pool kit ("Tipps per System"): the pool of chosen and bank
    // numbers (every other number is excluded) with its looks and counts, the filter set for it
    // (pool size, bank count "genau", guarantee and row count "egal"), a filter run, the
    // distribution cleared, the window shown.
    void tippsPerSystem(Zahlenmenge wahl, Zahlenmenge bank);
    // The number buttons' hints from the pool kit's own fixture list ("home : away", match 1
    // first); until the kit has read one, they come from the match day.
    void spielHinweiseSetzen(const QStringList& paarungen);
    // The pairings of the loaded fixture list as hints of the number buttons.
    void hinweiseSetzen();

    // "Filtern".
    void filtern();
    // `SystemAnwenden`: with `reihen` the rows into G1 ("Tippreihen bilden"), else only the
    // distribution ("Verteilung anzeigen"). False when refused (nothing changed).
    bool systemAnwenden(bool reihen);

    int systemNr() const { return m_systemNr; }
    const Zahlenpool& pool() const { return m_pool; }
    Systemwahlfilter& filter() { return m_filter; }
    Reihenansicht* g1() const { return m_g1; }
    Hintergrundlauf* lauf() const { return m_lauf; }

protected:
    void setVisible(bool sichtbar) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* baueLinks();
    QWidget* baueRechts();
    void auswahl(int zeile);
    void werteAnzeigen(const Verteilung& verteilung, std::int32_t TR);
    void systemTesten();
    void zumFilter();
    void einstellungenSchreiben();

    Kontext& m_kontext;
    Hintergrundlauf* m_lauf;
    Systemwahlfilter m_filter;
    Zahlenpool m_pool;
    int m_systemNr = -1;
    std::vector<int> m_listenPositionen; // the list map: catalogue position per line of l1
    bool m_platziert = false;
    QStringList m_kitHinweise;

    Systemfilterleiste* m_leiste = nullptr;
    Lotplatte* m_zahlen = nullptr;
    QLabel* m_pbz3 = nullptr;
    QLabel* m_pwz2 = nullptr;
    QLabel* m_pOut = nullptr;
    QListWidget* m_l1 = nullptr;
    QLabel* m_sysAnz = nullptr;
    QLabel* m_img1 = nullptr;
    QLabel* m_beschreibung = nullptr;
    Reihenansicht* m_g1 = nullptr;
    QLabel* m_label9 = nullptr;
    QLabel* m_lDatei = nullptr;
    Zaehlplatte* m_p1 = nullptr;
};

} // namespace remis

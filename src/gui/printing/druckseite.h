// The print run of the slip-printing window: the rows of a normal ticket in the shared row-table
// view, the range to print, the slips needed, the question after each slip, stop, preview and
// PDF. The window hands in what the run needs from the slip layout (the current format, the field
// count and the values of the layout side) through `Druckquelle`.
#pragma once

#include "printing/druckplan.h"
#include "printing/scheinformat.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace remis {

struct Kontext;
class Drucker;
class Hintergrundlauf;
class Reihenansicht;

// What the layout side of the window contributes to a print run.
struct Druckquelle {
    std::function<const Scheinformat*()> format; // the current format, nullptr when none
    std::function<int()> felder;                 // fields per slip of the entries when no format
    std::function<Druckwerte()> werte;           // correction, additional games, slip number
};

class Druckseite : public QWidget {
    Q_OBJECT
public:
    Druckseite(Kontext& kontext, Drucker& drucker, Druckquelle quelle, QWidget* eltern = nullptr);

    void reihenOeffnen();
    void druckenStarten();
    void druckenStoppen();
    void vorschau();
    void alsPdf();
    // "Benötigte Tippscheine" after a change of range, rows or format.
    void scheineAnzeigen();

    bool fragen() const;
    void setzeFragen(bool an);

private:
    std::optional<Druckauftrag> planen();

    Kontext& m_kontext;
    Drucker& m_drucker;
    Druckquelle m_quelle;
    bool m_abbruch = false;
    Hintergrundlauf* m_lauf;
    Reihenansicht* m_gReihen;
    QPushButton *m_oeffnen, *m_ausdruck, *m_stop;
    QLabel *m_datei2, *m_anzahl;
    QLineEdit *m_start, *m_ende;
    QCheckBox* m_fragen;
};

} // namespace remis

// One field of the system-slip entry: `TFfrFeld` ("Feld" + f) with the drawn field picture
// `Image1`, the click panel `Panel1` over it that holds the crosses (`TKreuz`), the field number
// `LNr` and the bottom bar "Gewählt:" `PAnz`, the pending typed entry and the clear button
// `BDel`. The picture is drawn by the program in a 200 x 291 coordinate system and scales
// uniformly with the frame; clicks and typed entries are reported in picture terms.
#pragma once

#include "eingabe/systemfeld.h"

#include <QLabel>
#include <QWidget>

class QPainter;
class QPushButton;

namespace remis {

// The field picture in picture coordinates: paper, the 45 number boxes and the 14 system boxes
// with their printed names.
void feldbildZeichnen(QPainter& p);

// A cross on the click panel: a blue "x"; a click on it acts like a click on its box.
class TKreuz : public QLabel {
    Q_OBJECT
public:
    TKreuz(const Kreuz& kreuz, QWidget* eltern);
    const Feldziel& ziel() const { return m_ziel; }

signals:
    void geklickt(const Feldziel& ziel);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    Feldziel m_ziel;
};

class TFfrFeld : public QWidget {
    Q_OBJECT
public:
    TFfrFeld(int feld, QWidget* eltern = nullptr);

    int feld() const { return m_feld; }
    // Scale of the picture in its widget and the picture's top-left corner there.
    double massstab() const;
    QPoint ursprung() const;
    // A point of `Panel1` in picture coordinates.
    QPoint bildPunkt(const QPointF& p) const;
    QWidget* panel() const { return m_panel; }
    const QString& eintrag() const { return m_eintrag; }

    // Shows the field's crosses, count and colour.
    void anzeigen(const Systemfeld& f);

signals:
    void ziel(int feld, const Feldziel& ziel);
    void leeren(int feld);
    void unbekannt(); // a typed entry that is neither a number nor a system

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void kreuzePlatzieren();
    void eintragZeigen();

    int m_feld;
    QWidget* m_bild;
    QWidget* m_panel;
    QLabel* m_nr;
    QLabel* m_anz;
    QLabel* m_eingabe;
    QString m_eintrag;
    std::vector<Kreuz> m_kreuze;
};

} // namespace remis

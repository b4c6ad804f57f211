// One match tile (frame "frSpiel" + match number): number, open/closed button, per-ticket
// count, teams, status line and the score area with two spin edits that only their arrows
// change. The tile renders the match day; a score change is handed on through torGeaendert,
// a close/reopen through zuUmschalten, and the owner passes it to the match day.
#pragma once

#include "matchday/spieltag.h"

#include <QFrame>
#include <QSpinBox>

#include <algorithm>
#include <cstdlib>

class QLabel;
class QToolButton;

namespace remis {

// A goal spin edit 0..12: its arrows, the Up/Down keys and the mouse wheel change it one step
// at a time (each step one change, one evaluation); nothing can be typed.
class TTorEdit final : public QSpinBox {
    Q_OBJECT
public:
    explicit TTorEdit(QWidget* eltern = nullptr);
    void stepBy(int schritte) override;

protected:
    void wheelEvent(QWheelEvent* e) override;

private:
    int m_rad = 0; // wheel movement not yet a whole notch
};

class TFfrErg2 final : public QFrame {
    Q_OBJECT
public:
    // 100 x 82 pixels at the usual font resolution, larger with larger fonts.
    static int breite();
    static int hoehe();

    TFfrErg2(int nr, QWidget* eltern = nullptr);

    int nr() const { return m_nr; }

    // Score-area colouring for h:a (panel and both spin edits).
    void torFarbe(int heim, int gast);
    // Puts a score into the spin edits without reporting it as a change.
    void zeigeTore(int heim, int gast);
    // Closed state: button picture, score area hidden while closed.
    void zeigeZu(bool zu);
    // Teams and kick-off text of a newly read fixture list.
    void zeigeSpiel(const QString& heim, const QString& gast, const QString& anstoss);
    // Status-line colours by time state; postponed and no information bring their own text.
    void zeitFarbe(Spielzustand zustand);
    // The status text the match day holds (kick-off, "verlegt", a live minute mark, ...).
    void setStatustext(const QString& text);
    QString statustext() const;
    // Tile background by the evaluation: winning number, additional number, other.
    void setHintergrund(QColor farbe);
    // Tile pattern of the active ticket: strip colour and count.
    void setMuster(QColor streifen, const QString& anzahl);
    // Colour of the number panel (yellow; the live query blinks it).
    void setNummerFarbe(QColor farbe);

signals:
    void torGeaendert(int nr, int heim, int gast);
    void zuUmschalten(int nr);

private:
    void torWechsel();

    int m_nr;
    QColor m_hintergrund;
    QWidget* m_kopf;
    QLabel* m_nummer;
    QToolButton* m_zuKnopf;
    QLabel* m_musterAnzahl;
    QLabel* m_heim;
    QLabel* m_gast;
    QLabel* m_status;
    QWidget* m_torbereich;
    QLabel* m_doppelpunkt;
    TTorEdit* m_heimTore;
    TTorEdit* m_gastTore;
    bool m_zu = false;
};

// Filled widget background through the palette (cheap to change on every evaluation).
void faerben(QWidget* w, QColor hintergrund, QColor text = Qt::black);

} // namespace remis

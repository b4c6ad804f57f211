// The tile board ("PBase") of the match-day window: the 45 match tiles in their fixed grid of
// seven columns, and the renderings of the match day on them — teams and kick-off, scores,
// closed state, time colours, evaluation backgrounds, the pattern of the active ticket grid,
// the blinking of changed matches and which tiles a view shows. The board changes nothing
// itself: score arrows and the closed button are handed on as signals.
#pragma once

#include "common/zahlenmenge.h"
#include "matchday/spielplan.h"

#include <QWidget>

#include <array>

class QTimer;

namespace remis {

class Raster;
class Spieltag;
class TFfrErg2;

class Kachelbrett final : public QWidget {
    Q_OBJECT
public:
    explicit Kachelbrett(const Spieltag& tag, QWidget* eltern = nullptr);

    // Size of the board: seven tiles wide and high plus the margins.
    static QSize groesse();

    TFfrErg2* kachel(int n) const { return m_kacheln[static_cast<std::size_t>(n)]; }

    // Puts a panel into the free cells of the last row (columns 4..7 beside tile 45).
    void restfeldEinsetzen(QWidget* feld);

    // Teams and kick-off texts of a newly read fixture list.
    void spielplanZeigen(const Spielplan& plan);
    // Scores and closed state of every tile, without reporting them as changes.
    void spielstaendeZeigen();
    // Evaluation: winning numbers and the additional number as tile backgrounds, closed state.
    void auswertungZeigen();
    // The status line of every tile (or of tile n) as the match day holds it: its text and its
    // time colour; nothing before a fixture list is loaded.
    void zeitFarben();
    void zeitFarbe(int n);
    // Pattern of one ticket grid: a strip colour and count per match; nullptr or an empty
    // grid shows the neutral pattern.
    void musterZeigen(const Raster* raster);
    // Shows the tiles in the set, hides the others.
    void ansichtZeigen(Zahlenmenge sichtbar);
    // Blinks the number panels of the changed matches for a while (not when nothing or every
    // match changed).
    void blinken(Zahlenmenge geaendert);

signals:
    void torGeaendert(int n, int heim, int gast);
    void zuUmschalten(int n);

private:
    const Spieltag& m_tag;
    std::array<TFfrErg2*, kSpiele + 1> m_kacheln{};
    QTimer* m_blink;
    QTimer* m_blinkDauer;
    Zahlenmenge m_geaendert;
    int m_blinkPhase = 1;
};

} // namespace remis

// The panel beside the last tile row ("PRest"): the winning row (six winning numbers in rank
// order and the additional number), the open/closed counts, the draw counters "0 : 0" ..
// "X : X" (replaced by the note "Spielstände werden ignoriert" during a direct entry) and
// the buttons for the evaluation and the direct entry.
#pragma once

#include <QFrame>

#include <array>

class QLabel;

namespace remis {

class Spieltag;
class TPGewZ;

class Gewinnleiste final : public QFrame {
    Q_OBJECT
public:
    explicit Gewinnleiste(QWidget* eltern = nullptr);

    // Renders the last evaluation of the match day.
    void anzeigen(const Spieltag& tag);

signals:
    void auswertenGewuenscht();
    void direkteingabeGewuenscht();

private:
    std::array<TPGewZ*, 8> m_gewinnzahlen{};
    std::array<QLabel*, 6> m_remisAnzahl{};
    QLabel* m_offenAnzahl;
    QLabel* m_zuAnzahl;
    QWidget* m_remisZaehler;
    QLabel* m_ignoriertHinweis;
};

} // namespace remis

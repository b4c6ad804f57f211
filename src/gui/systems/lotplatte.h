// The number plate `PZahlen` of the system selection: 45 display buttons ("lot" + n, 40 × 22,
// bold, 7 to a line) in the look of their pool category (bank, chosen, excluded, none) and,
// once a fixture list is loaded, with the pairing of their match as hint. The buttons only
// show the pool; clicking them does nothing.
#pragma once

#include "common/zahlenmenge.h"

#include <QWidget>

#include <array>

class QPushButton;

namespace remis {

enum class LotArt { Keine, Bank, Wahl, Aus };

class Lotplatte : public QWidget {
    Q_OBJECT
public:
    explicit Lotplatte(QWidget* eltern = nullptr);

    // Bank numbers and chosen numbers in their looks, every other number as excluded.
    void poolZeigen(Zahlenmenge wahl, Zahlenmenge bank);
    // Hint per number 1..45 (index 0 unused); an empty text removes the hint.
    void setzeHinweise(const std::array<QString, kSpiele + 1>& hinweise);
    LotArt art(int zahl) const { return m_art[static_cast<std::size_t>(zahl)]; }

private:
    void setzeArt(int zahl, LotArt art);

    std::array<QPushButton*, kSpiele + 1> m_knopf{};
    std::array<LotArt, kSpiele + 1> m_art{};
};

} // namespace remis

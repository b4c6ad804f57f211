// The count plate of the statistics windows: for each number 1..45 a number panel
// ("BStatNr" + n) above its count panel ("BStatW" + n), in 7 rows of 7 slots in number order.
// Sorting moves the count panels to the slots of the count order (core/pools/zaehlordnung.h) and
// lets each slot's number panel show its new number; unsorting puts everything back. New counts
// are written without moving anything. Used by the tip-number view (TFStat1) and the
// winning-number statistics.
#pragma once

#include "pools/zaehlordnung.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QGridLayout;
class QLabel;

namespace remis {

class Zaehlplatte : public QWidget {
    Q_OBJECT
public:
    using Anzahlen = std::array<std::int64_t, kSpiele + 1>; // index 1..45

    Zaehlplatte(NullAnzahl nullen, QSize nummerGroesse, QSize anzahlGroesse, QWidget* eltern = nullptr);

    void setzeAnzahlen(const Anzahlen& anzahl);
    const Anzahlen& anzahlen() const { return m_anzahl; }
    // Background of a number's count panel, and its text colour when one is given.
    void faerben(int zahl, const QColor& farbe, const QColor& text = QColor());

    bool sortiert() const { return m_sortiert; }
    void sortieren(bool sortiert);
    // The number whose count panel stands in slot 1..45.
    int zahlImPlatz(int platz) const { return m_imPlatz[static_cast<std::size_t>(platz - 1)]; }

private:
    void platzieren();

    NullAnzahl m_nullen;
    QGridLayout* m_gitter;
    std::array<QLabel*, kSpiele + 1> m_nummer{}; // number panel of slot n (fixed place)
    std::array<QLabel*, kSpiele + 1> m_wert{};   // count panel of number n (moves)
    std::array<int, kSpiele> m_imPlatz{};
    Anzahlen m_anzahl{};
    bool m_sortiert = false;
};

} // namespace remis

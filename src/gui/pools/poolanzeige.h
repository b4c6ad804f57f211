// The pool statistics of the filter window: "Zahlenpoolgröße:" with LPool and the table G4 (the
// range captions as headers, one row with the pool numbers per range).
#pragma once

#include "pools/zielsuche.h"

#include <QGroupBox>

#include <array>
#include <string>

class QLabel;
class QTableWidget;

namespace remis {

class Poolanzeige : public QGroupBox {
    Q_OBJECT
public:
    explicit Poolanzeige(QWidget* eltern = nullptr);

    void kopfZeigen(const std::array<std::string, 5>& beschriftungen);
    void zeigen(const Poolstatistik& s);

private:
    QLabel* m_groesse;
    QTableWidget* m_tabelle;
};

} // namespace remis

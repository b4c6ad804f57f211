// One panel of the winning-number row: 27 x 21 pixels, bold 10-point caption in #003333 on
// #B3FFB3 (the seventh, the additional number, on #B0FFFF); the caption is the match number
// or empty.
#pragma once

#include <QLabel>

namespace remis {

class TPGewZ final : public QLabel {
    Q_OBJECT
public:
    TPGewZ(int platz, QWidget* eltern = nullptr);
    void setZahl(int n); // 0 = empty
};

} // namespace remis

/*
 * Builds a fixed-size, sunken label with a bold caption for one place of the winning-number row.
 */
#include "matchday/tpgewz.h"

#include "matchday/tffrerg2.h"
#include "shell/bausteine.h"

namespace remis {

TPGewZ::TPGewZ(int platz, QWidget* eltern) : QLabel(eltern) {
    setObjectName(QStringLiteral("PGewZ%1").arg(platz));
    setFixedSize(skaliert(27), skaliert(21));
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    QFont f = font();
    f.setBold(true);
    f.setPointSize(10);
    setFont(f);
    faerben(this, QColor(platz == 7 ? 0xB0FFFF : 0xB3FFB3), QColor(0x003333));
}

void TPGewZ::setZahl(int n) {
    // Zero and negative values both leave the caption empty rather than showing a number.
    setText(n > 0 ? QString::number(n) : QString());
}

} // namespace remis

// Where a window may go on the desktop: inside the available area of its screen and not
// under an always-on-top bar along the screen's top edge.
#pragma once

#include <QRect>

class QWidget;

namespace remis {

// The frame rectangle moved inside `bereich` (a frame larger than the area keeps the area's
// left or top edge) and, when it then overlaps `gesperrt`, moved down below it.
QRect einpassen(QRect rahmen, const QRect& bereich, const QRect& gesperrt);

// The available area of the screen that holds most of `rahmen`, the primary screen when none does.
QRect verfuegbarerBereich(const QRect& rahmen);

// Places a dialog that is about to be shown centred over its parent window, inside the screen
// and below an always-on-top bar at the screen's top edge.
void dialogPlatzieren(QWidget& dialog, const QWidget* eltern);

} // namespace remis

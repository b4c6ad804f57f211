/*
 * Places a dialog: dialogPlatzieren centres its frame over the parent window, verfuegbarerBereich
 * picks the screen area under that frame, and einpassen moves the frame inside that area and below
 * an always-on-top bar.
 */
#include "bildschirmbereich.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace remis {

QRect einpassen(QRect rahmen, const QRect& bereich, const QRect& gesperrt) {
    if (bereich.isValid()) {
        // The frame is clamped to the right edge first, then to the left: in an area 0..1919, a
        // 400-wide frame at 1700 moves to 1520, and a frame wider than the area ends at the left
        // edge.
        rahmen.moveLeft(
            std::max(bereich.left(), std::min(rahmen.left(), bereich.right() - rahmen.width() + 1)));
        rahmen.moveTop(
            std::max(bereich.top(), std::min(rahmen.top(), bereich.bottom() - rahmen.height() + 1)));
    }
    if (gesperrt.isValid() && rahmen.intersects(gesperrt)) rahmen.moveTop(gesperrt.bottom() + 1);
    return rahmen;
}

QRect verfuegbarerBereich(const QRect& rahmen) {
    const QScreen* bester = nullptr;
    long long besteFlaeche = 0;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect schnitt = s->geometry().intersected(rahmen);
        const long long flaeche = static_cast<long long>(schnitt.width()) * schnitt.height();
        // The strict comparison lets the first of equally covered screens win; with no overlap at
        // all, the primary screen is used.
        if (flaeche > besteFlaeche) {
            besteFlaeche = flaeche;
            bester = s;
        }
    }
    if (bester == nullptr) bester = QGuiApplication::primaryScreen();
    return bester ? bester->availableGeometry() : QRect(0, 0, 1024, 768);
}

void dialogPlatzieren(QWidget& dialog, const QWidget* eltern) {
    if (eltern == nullptr || !eltern->window()->isVisible()) return; // the window system centres it
    const QWidget* fenster = eltern->window();
    // The dialog's frame is assumed as large as its parent's frame is around the client area.
    const QRect g = fenster->geometry();
    const QRect f = fenster->frameGeometry();
    // rand is the frame thickness: a client of 800 by 600 in a frame of 810 by 631 gives 10 by 31,
    // which is added to the dialog's size.
    const QSize rand(f.width() - g.width(), f.height() - g.height());
    QRect rahmen(QPoint(), dialog.size() + rand);
    rahmen.moveCenter(f.center());
    const QRect bereich = verfuegbarerBereich(rahmen);
    QRect leiste;
    // The last visible stay-on-top window whose top lies within 8 pixels of the area's top is
    // taken as the bar.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != &dialog && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
            w->frameGeometry().top() <= bereich.top() + 8)
            leiste = w->frameGeometry();
    dialog.move(einpassen(rahmen, bereich, leiste).topLeft());
}

} // namespace remis

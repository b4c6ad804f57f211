/*
 * Positions windows by the top-left corner of their frame and converts between frame and
 * client-area coordinates with the margins a Fensterrahmen reports. The desktop Fensterrahmen
 * reads margins from the window itself. When the window is not framed yet, it borrows them from
 * another visible framed top-level window, and it finds the menu bar among the top-level widgets
 * by object name. setzen adds the margins to the client size, fits that frame with einpassen into
 * the screen area and below the menu bar, then moves either the frame or the client area depending
 * on whether the window is created. speichern stores what position reads back, so saving and then
 * loading gives the same frame corner. startgroesse shrinks a default client size to what fits
 * below the menu bar.
 */
#include "shell/fensterposition.h"

#include "bildschirmbereich.h"
#include "settings/inidatei.h"
#include "shell/fensternamen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace remis {

namespace {

// The margins the window system reported for this window, or none while it is unframed.
QMargins eigeneRaender(const QWidget& w) {
    // The margins are the difference between client and frame geometry. For example, client at
    // (108,130) and frame at (100,100) give left 8 and top 30.
    const QRect g = w.geometry();
    const QRect r = w.frameGeometry();
    const QMargins m(g.left() - r.left(), g.top() - r.top(), r.right() - g.right(), r.bottom() - g.bottom());
    // Null margins mean the frame still equals the client area. The platform window's margins are
    // asked only while the window is visible.
    if (!m.isNull()) return m;
    if (const QWindow* fenster = w.windowHandle(); fenster && w.isVisible()) return fenster->frameMargins();
    return {};
}

// Only ordinary windows and dialogs without the frameless hint count, so tool windows, popups and
// frameless windows never lend their margins.
bool gerahmt(const QWidget& w) {
    const Qt::WindowType typ = w.windowType();
    return (typ == Qt::Window || typ == Qt::Dialog) && !w.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// For example, content 840x600 with margins (8,30,8,8) gives a frame of 856x638 at the given
// corner.
QRect mitRaendern(QPoint rahmenLinksOben, QSize inhalt, const QMargins& m) {
    return {rahmenLinksOben,
            QSize(inhalt.width() + m.left() + m.right(), inhalt.height() + m.top() + m.bottom())};
}

} // namespace

// The window's own margins come first. Otherwise the first other visible framed top-level window
// supplies them. With none, the result is empty margins, and the frame is then taken as equal to
// the client area.
QMargins Fensterrahmen::raender(const QWidget& fenster) const {
    if (const QMargins m = eigeneRaender(fenster); !m.isNull()) return m;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &fenster || !w->isVisible() || !gerahmt(*w)) continue;
        if (const QMargins m = eigeneRaender(*w); !m.isNull()) return m;
    }
    return {};
}

QRect Fensterrahmen::bereich(const QRect& rahmen) const {
    return verfuegbarerBereich(rahmen);
}

// The first top-level widget with the menu bar's name decides. A hidden menu bar still yields the
// rectangle it will occupy, built from its position, size and margins.
QRect Fensterrahmen::gesperrt(const QWidget& fenster) const {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &fenster || w->objectName() != fensternamen::kFMenuleiste) continue;
        if (w->isVisible()) return w->frameGeometry();
        // Created at start-up and shown shortly after the splash: its place is kept free already.
        return mitRaendern(w->pos(), w->size(), raender(*w));
    }
    return {};
}

// A function-local static, built on first call and kept until the program ends.
const Fensterrahmen& Fensterrahmen::desktop() {
    static const Fensterrahmen rahmen;
    return rahmen;
}

namespace fensterposition {

QPoint lesen(const IniDatei& ini, const Fensterposition& position) {
    return {ini.lesen(position.links), ini.lesen(position.oben)};
}

// Expects a non-null window. For a created window with its client area at (108,130) and margins
// (8,30), the frame corner is (100,100).
QPoint position(const QWidget* fenster, const Fensterrahmen& r) {
    // A window that was never shown still holds the position it was given.
    if (!fenster->testAttribute(Qt::WA_WState_Created)) return fenster->pos();
    const QMargins m = r.raender(*fenster);
    return fenster->geometry().topLeft() - QPoint(m.left(), m.top());
}

void setzen(QWidget* fenster, QPoint rahmenLinksOben, const Fensterrahmen& r) {
    const QMargins m = r.raender(*fenster);
    QRect rahmen = mitRaendern(rahmenLinksOben, fenster->size(), m);
    // The whole frame, title bar included, is fitted before converting back, so the clamping also
    // keeps the title bar on screen.
    rahmen = einpassen(rahmen, r.bereich(rahmen), r.gesperrt(*fenster));
    if (!fenster->testAttribute(Qt::WA_WState_Created)) {
        // Before a window is created, a move means the frame's position: the window system adds
        // the frame itself when it shows the window.
        fenster->move(rahmen.topLeft());
        return;
    }
    // A created window takes its client area's position.
    fenster->setGeometry(QRect(rahmen.topLeft() + QPoint(m.left(), m.top()), fenster->size()));
}

void anwenden(QWidget* fenster, QPoint position, int sentinel, const Fensterrahmen& r) {
    // One sentinel coordinate is enough to centre both. Centring uses the full screen size,
    // falling back to 1024x768 without a primary screen. For a 1920x1080 screen and an 856x638
    // frame the corner becomes (532,221), which setzen then fits.
    if (position.x() == sentinel || position.y() == sentinel) {
        const QScreen* bildschirm = QGuiApplication::primaryScreen();
        const QSize groesse = bildschirm ? bildschirm->size() : QSize(1024, 768);
        const QSize f = mitRaendern({}, fenster->size(), r.raender(*fenster)).size();
        position = {(groesse.width() - f.width()) / 2, (groesse.height() - f.height()) / 2};
    }
    setzen(fenster, position, r);
}

void laden(QWidget* fenster, const IniDatei& ini, const Fensterposition& position) {
    // The sentinel is the left key's default, and the desktop Fensterrahmen is used.
    anwenden(fenster, lesen(ini, position), position.links.vorgabe);
}

Meldung speichern(QWidget* fenster, IniDatei& ini, const Fensterposition& position, const Fensterrahmen& r) {
    // Reads through the same Fensterrahmen as placement, then writes both keys in one call and
    // returns that call's Meldung.
    const QPoint p = fensterposition::position(fenster, r);
    return ini.schreibenMehrere(
        {IniDatei::eintrag(position.links, p.x()), IniDatei::eintrag(position.oben, p.y())});
}

void linksNichtNegativ(QWidget* fenster) {
    // Only with exactly one screen, since with several a negative x can lie on a screen to the
    // left. Only x changes.
    if (QGuiApplication::screens().size() == 1 && fenster->x() < 0) fenster->move(0, fenster->y());
}

void startgroesse(QWidget* fenster, QSize standard, const Fensterrahmen& r) {
    const QMargins m = r.raender(*fenster);
    // The screen is chosen by the frame the default size would have at the current position.
    const QRect bereich = r.bereich(mitRaendern(position(fenster, r), standard, m));
    int oben = bereich.top();
    // The menu bar lies along the top edge: a window fits below it.
    if (const QRect leiste = r.gesperrt(*fenster); leiste.isValid() && leiste.top() <= bereich.top() + 8)
        oben = std::max(oben, leiste.bottom() + 1);
    // QRect::bottom is inclusive, hence the +1. An area of rows 0 to 1039 with oben 40 and margins
    // 30 and 8 leaves 962 pixels of client height.
    const QSize frei(bereich.width() - m.left() - m.right(),
                     bereich.bottom() + 1 - oben - m.top() - m.bottom());
    // The minimum size wins over the fit, so a window with a large minimum can still exceed the
    // area.
    fenster->resize(standard.boundedTo(frei).expandedTo(fenster->minimumSize()));
}

QScrollArea* rollflaeche(QWidget* inhalt) {
    // Created without a parent: the caller places it, and setWidget hands it the content.
    auto* flaeche = new QScrollArea;
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setWidgetResizable(true);
    flaeche->setWidget(inhalt);
    return flaeche;
}

} // namespace fensterposition
} // namespace remis

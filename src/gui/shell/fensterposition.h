// Window positions in the settings file: each window's pair of keys is declared once in
// settings/einstellungen.h (kPositionHaupt, kPositionLook, ...). A missing key gives the
// key's default, often a sentinel (kFensterMitte or kFensterMitte2) after which the window
// places itself, mostly centred on the primary screen; some windows use fixed defaults.
//
// A stored position is the top-left corner of the window's frame (title bar and border
// included), on saving and on restoring alike, so that a window reopens where it was left.
// Every placement keeps the frame inside the available area of its screen and out from under
// the always-on-top menu bar.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "bildschirmbereich.h"
#include "common/meldung.h"
#include "settings/einstellungen.h"

class QScrollArea;
class QWidget;

namespace remis {

class IniDatei;

// What the desktop adds around a window and where windows may go. The program asks the window
// system; tests give fixed margins and screens, so no window manager is needed.
class Fensterrahmen {
public:
    virtual ~Fensterrahmen() = default;
    // Title bar and borders around the client area. Before the window manager has framed a
    // window, the margins of another framed window of the program (they share one decoration).
    virtual QMargins raender(const QWidget& fenster) const;
    // The available area (without task bars) of the screen that holds most of `rahmen`, the
    // primary screen when none does.
    virtual QRect bereich(const QRect& rahmen) const;
    // The frame of the always-on-top menu bar while it is shown, else an empty rectangle.
    virtual QRect gesperrt(const QWidget& fenster) const;

    // The window system of the running program.
    static const Fensterrahmen& desktop();
};

namespace fensterposition {

// The stored position, or the keys' defaults.
QPoint lesen(const IniDatei& ini, const Fensterposition& position);

// The frame rectangle moved inside `bereich` and below `gesperrt` (bildschirmbereich.h).
using remis::einpassen;

// The top-left corner of the window's frame: what `speichern` stores.
QPoint position(const QWidget* fenster, const Fensterrahmen& r = Fensterrahmen::desktop());

// Puts the frame's top-left corner at `rahmenLinksOben`, kept in view (einpassen).
void setzen(QWidget* fenster, QPoint rahmenLinksOben, const Fensterrahmen& r = Fensterrahmen::desktop());

// Places the window: a stored position as it was saved, a sentinel centres it on the primary
// screen ((screen - window) / 2, truncated toward zero). Kept in view either way.
void anwenden(QWidget* fenster, QPoint position, int sentinel = kFensterMitte,
              const Fensterrahmen& r = Fensterrahmen::desktop());

// Reads and applies in one step (the sentinel is the one the keys default to).
void laden(QWidget* fenster, const IniDatei& ini, const Fensterposition& position);

Meldung speichern(QWidget* fenster, IniDatei& ini, const Fensterposition& position,
                  const Fensterrahmen& r = Fensterrahmen::desktop());

// A negative left position is set to 0 on a one-screen system.
void linksNichtNegativ(QWidget* fenster);

// Sizes a window to its default client size, or smaller so that its frame fits the available
// area of its screen below the menu bar; a window with a scroll area (rollflaeche) stays usable.
void startgroesse(QWidget* fenster, QSize standard, const Fensterrahmen& r = Fensterrahmen::desktop());

// The window content in a frameless scroll area that resizes it: scroll bars appear only when
// the window is smaller than what the content needs.
QScrollArea* rollflaeche(QWidget* inhalt);

} // namespace fensterposition
} // namespace remis

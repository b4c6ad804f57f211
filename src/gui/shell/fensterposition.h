// Window positions in section "Fenster" of the settings file: keys "<name>-Left" and
// "<name>-Top". A missing key gives a sentinel (-1000 or -10000) after which the window
// places itself, mostly centred on the primary screen; some windows use fixed defaults.
#pragma once

#include <QPoint>
#include <QString>

#include "common/meldung.h"

class QWidget;

namespace remis {

class IniDatei;

namespace fensterposition {

inline constexpr int kMitte = -1000;
inline constexpr int kMitte2 = -10000;

// The stored position, or the defaults given.
QPoint lesen(const IniDatei& ini, const QString& name, int vorgabeLinks, int vorgabeOben);

// Places the window: a stored position unchanged, a sentinel centres it on the primary screen
// ((screen - window) / 2, truncated toward zero).
void anwenden(QWidget* fenster, QPoint position, int sentinel = kMitte);

// Reads and applies in one step.
void laden(QWidget* fenster, const IniDatei& ini, const QString& name, int sentinel = kMitte);

Meldung speichern(QWidget* fenster, IniDatei& ini, const QString& name);

// A negative left position is set to 0 on a one-screen system.
void linksNichtNegativ(QWidget* fenster);

} // namespace fensterposition
} // namespace remis

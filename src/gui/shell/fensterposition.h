// Window positions in the settings file: each window's pair of keys is declared once in
// settings/einstellungen.h (kPositionHaupt, kPositionLook, ...). A missing key gives the
// key's default, often a sentinel (kFensterMitte or kFensterMitte2) after which the window
// places itself, mostly centred on the primary screen; some windows use fixed defaults.
#pragma once

#include <QPoint>

#include "common/meldung.h"
#include "settings/einstellungen.h"

class QWidget;

namespace remis {

class IniDatei;

namespace fensterposition {

// The stored position, or the keys' defaults.
QPoint lesen(const IniDatei& ini, const Fensterposition& position);

// Places the window: a stored position unchanged, a sentinel centres it on the primary screen
// ((screen - window) / 2, truncated toward zero).
void anwenden(QWidget* fenster, QPoint position, int sentinel = kFensterMitte);

// Reads and applies in one step (the sentinel is the one the keys default to).
void laden(QWidget* fenster, const IniDatei& ini, const Fensterposition& position);

Meldung speichern(QWidget* fenster, IniDatei& ini, const Fensterposition& position);

// A negative left position is set to 0 on a one-screen system.
void linksNichtNegativ(QWidget* fenster);

} // namespace fensterposition
} // namespace remis

// Pictures for the picture-only buttons: drawn at run time, a short glyph on a coloured tile.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace remis {

QIcon symbol(const QString& zeichen, QColor farbe);

// The program's own icon (the fox head of data/symbole/hicolor) in every size of the theme:
// the window icon and the about window's picture.
QIcon programmSymbol();

// Makes the program known to the desktop: its window icon and the name of its desktop entry
// (the Wayland app id; the entry's StartupWMClass names the same).
void programmAnmelden();

} // namespace remis

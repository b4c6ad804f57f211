// Pictures for the picture-only buttons: drawn at run time, a short glyph on a coloured tile.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace remis {

QIcon symbol(const QString& zeichen, QColor farbe);

} // namespace remis

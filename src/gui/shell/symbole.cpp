/*
 * Paints button icons at run time, loads the program icon in its themed sizes and registers icon
 * and desktop entry with the application.
 */
#include "shell/symbole.h"

#include "remis/version.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace remis {

QIcon symbol(const QString& zeichen, QColor farbe) {
    QPixmap bild(64, 64);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);
    QFont f = p.font();
    f.setBold(true);
    // Pixel size falls with glyph length: 34 for one character or none, 26 for two, 19 for more.
    f.setPixelSize(zeichen.size() <= 1 ? 34 : zeichen.size() == 2 ? 26 : 19);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, zeichen);
    return QIcon(bild);
}

QIcon programmSymbol() {
    QIcon symbol;
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/symbole/hicolor/%1x%1/apps/remisfuchs.png").arg(n), QSize(n, n));
    return symbol;
}

void programmAnmelden() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QApplication::setWindowIcon(programmSymbol());
}

} // namespace remis

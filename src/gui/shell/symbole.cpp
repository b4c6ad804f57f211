#include "shell/symbole.h"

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
    f.setPixelSize(zeichen.size() <= 1 ? 34 : zeichen.size() == 2 ? 26 : 19);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, zeichen);
    return QIcon(bild);
}

} // namespace remis

#include "shell/fensterposition.h"

#include "settings/inidatei.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace remis::fensterposition {

QPoint lesen(const IniDatei& ini, const Fensterposition& position) {
    return {ini.lesen(position.links), ini.lesen(position.oben)};
}

void anwenden(QWidget* fenster, QPoint position, int sentinel) {
    if (position.x() == sentinel || position.y() == sentinel) {
        const QScreen* bildschirm = QGuiApplication::primaryScreen();
        const QSize groesse = bildschirm ? bildschirm->size() : QSize(1024, 768);
        const QSize f = fenster->frameGeometry().size();
        position = {(groesse.width() - f.width()) / 2, (groesse.height() - f.height()) / 2};
    }
    fenster->move(position);
}

void laden(QWidget* fenster, const IniDatei& ini, const Fensterposition& position) {
    anwenden(fenster, lesen(ini, position), position.links.vorgabe);
}

Meldung speichern(QWidget* fenster, IniDatei& ini, const Fensterposition& position) {
    return ini.schreibenMehrere(
        {IniDatei::eintrag(position.links, fenster->x()), IniDatei::eintrag(position.oben, fenster->y())});
}

void linksNichtNegativ(QWidget* fenster) {
    if (QGuiApplication::screens().size() == 1 && fenster->x() < 0) fenster->move(0, fenster->y());
}

} // namespace remis::fensterposition

#include "shell/fensterposition.h"

#include "settings/inidatei.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace remis::fensterposition {

QPoint lesen(const IniDatei& ini, const QString& name, int vorgabeLinks, int vorgabeOben) {
    const std::string n = name.toStdString();
    return {ini.lesenZahl("Fenster", n + "-Left", vorgabeLinks),
            ini.lesenZahl("Fenster", n + "-Top", vorgabeOben)};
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

void laden(QWidget* fenster, const IniDatei& ini, const QString& name, int sentinel) {
    anwenden(fenster, lesen(ini, name, sentinel, sentinel), sentinel);
}

Meldung speichern(QWidget* fenster, IniDatei& ini, const QString& name) {
    const std::string n = name.toStdString();
    return ini.schreibenMehrere({{"Fenster", n + "-Left", std::to_string(fenster->x())},
                                 {"Fenster", n + "-Top", std::to_string(fenster->y())}});
}

void linksNichtNegativ(QWidget* fenster) {
    if (QGuiApplication::screens().size() == 1 && fenster->x() < 0) fenster->move(0, fenster->y());
}

} // namespace remis::fensterposition

// Remisfuchs: start-up wiring. Creates the program state, the dialog seam and the window
// registry, then runs the start-up sequence and the message loop.
#include "dialoge.h"
#include "plattform.h"
#include "shell/fensterverwaltung.h"
#include "shell/programmstart.h"
#include "state/programmzustand.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the program ends through "Programm schließen"

    remis::Programmzustand zustand(remis::Datenordner{remis::datenWurzel()}, std::make_unique<remis::SystemUhr>(),
                                   std::make_unique<remis::MtZufall>(remis::MtZufall::ausUhrzeit()));
    remis::QtDialoge dialoge;
    remis::Fensterverwaltung fenster;
    remis::Kontext kontext{zustand, dialoge, fenster};
    remis::fensterAnmelden(kontext);

    remis::Programmstart start(kontext);
    start.starten();
    return QApplication::exec();
}

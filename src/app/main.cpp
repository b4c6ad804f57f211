// Remisfuchs: start-up wiring. Creates the program state, the dialog and desktop seams and the
// window registry, then runs the start-up sequence and the message loop.
#include "desktop.h"
#include "dialoge.h"
#include "plattform.h"
#include "shell/fensterverwaltung.h"
#include "shell/hilfe.h"
#include "shell/programmstart.h"
#include "shell/symbole.h"
#include "state/programmzustand.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the program ends through "Programm schließen"
    remis::programmAnmelden();                      // window icon and desktop entry, before the first window

    // The program speaks German whatever the system locale: Qt's own dialogs too.
    remis::deutschEinstellen();

    remis::Programmzustand zustand(remis::Datenordner{remis::datenWurzel()},
                                   std::make_unique<remis::SystemUhr>(),
                                   std::make_unique<remis::MtZufall>(remis::MtZufall::ausUhrzeit()));
    remis::QtDialoge dialoge;
    remis::SystemDesktop desktop;
    remis::Fensterverwaltung fenster;
    remis::Kontext kontext{zustand, dialoge, desktop, fenster};
    remis::fensterAnmelden(kontext);
    remis::hilfeTasteEinrichten(kontext);

    remis::Programmstart start(kontext);
    start.starten();
    return QApplication::exec();
}

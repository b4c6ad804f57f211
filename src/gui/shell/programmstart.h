// The start-up sequence: splash, data folders, catalogue count, creation of the start-up
// windows in their fixed order, and the hand-over from the splash to the launcher and the
// menu bar. The window list lives in fensterListe.cpp so that every new window is added there.
#pragma once

#include "shell/kontext.h"
#include "shell/tfstart.h"

#include <QObject>
#include <QPointer>

namespace remis {

// Registers every window of the program with its factory: the start-up windows in the order
// they are created, then the windows created on request.
void fensterAnmelden(Kontext& kontext);

class Programmstart : public QObject {
    Q_OBJECT
public:
    explicit Programmstart(Kontext& kontext, QObject* eltern = nullptr);

    // Steps up to the enabled "Weiter" button: shows the splash, creates the windows.
    void starten();
    TFStart* splash() const { return m_splash; }
    // Milliseconds per cross-fade step (1 in the program; tests may set 0).
    void setSchrittPause(int ms) { m_pause = ms; }

signals:
    void uebergeben(); // the splash is gone, launcher and menu bar are up

private:
    void weiter();
    void ueberblenden(int schritt);

    Kontext& m_kontext;
    QPointer<TFStart> m_splash;
    bool m_nichtZeigen = false;
    int m_pause = 1;
};

} // namespace remis

// The menu strip placed at the top of the tool windows: picture buttons that lead to every
// window, the note on saved positions and the help button. A button whose window is not
// part of the program is disabled; the holder hides the button that opens itself.
#pragma once

#include "shell/kontext.h"

#include <QStringList>
#include <QWidget>

class QToolButton;

namespace remis {

class TFfrMenu : public QWidget {
    Q_OBJECT
public:
    // fensterName: the holder's window name (its own button "B" + name is hidden);
    // hilfeKontext: the topic the help button opens.
    TFfrMenu(Kontext& kontext, QWidget* halter, const QString& fensterName, int hilfeKontext,
             const QStringList& auchVerbergen = {});

    QToolButton* knopf(const QString& objektName) const;

private:
    void geklickt(const QString& knopfName, const QString& fensterName);

    Kontext& m_kontext;
    QWidget* m_halter;
    int m_hilfeKontext;
};

// The strip in its own panel "PMenu", as the top row of a window `halter` (the panel is a child
// of the holder; the caller adds it to its layout).
QWidget* menuPanel(Kontext& kontext, QWidget* halter, const QString& fensterName, int hilfeKontext);

} // namespace remis

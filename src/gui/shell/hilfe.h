// The program's help: a help window showing the topic of a help context number, and a
// search page over all topics. Topics are HTML pages among the program's resources
// (data/hilfe/<context>.html).
#pragma once

#include "shell/kontext.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace remis {

class TFHilfe : public QWidget {
    Q_OBJECT
public:
    explicit TFHilfe(QWidget* eltern = nullptr);
    void thema(int kontext);
    void suchen();

    // The topic page of a context number; the overview for numbers without a page of their own.
    static QString themaPfad(int kontext);
    // The help context number of a window, by its window name (screenshot windows carry a counter
    // after "FAbbild"); 1010 for a name without a number of its own.
    static int fensterThema(const QString& fensterName);

private:
    void sucheAusfuehren();
    QTextBrowser* m_browser;
    QLineEdit* m_suche;
    QListWidget* m_treffer;
};

void hilfeZeigen(Kontext& kontext, int hilfeKontext);
void hilfeSuchen(Kontext& kontext);
// F1 in any window of the program shows that window's topic (the help viewer's own F1 is left
// alone). Installed once, on the application, which owns the returned filter.
QObject* hilfeTasteEinrichten(Kontext& kontext);

} // namespace remis

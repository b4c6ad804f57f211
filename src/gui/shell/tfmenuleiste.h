// The menu bar: a small always-on-top window with the menu strip and, at its left, the
// button that ends the program. Closing it ends the program as well.
#pragma once

#include "shell/kontext.h"

#include <QWidget>

namespace remis {

class TFMenuleiste : public QWidget {
    Q_OBJECT
public:
    explicit TFMenuleiste(Kontext& kontext, QWidget* eltern = nullptr);

    // End of program: store the launcher position, close the row search, the filter, the
    // number pool kit, the main window and every other open window whose close handler stores
    // settings, hide the launcher and quit. False when the player cancelled a window's save
    // question: the program keeps running.
    bool programmSchliessen();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    Kontext& m_kontext;
    bool m_endet = false;
};

} // namespace remis

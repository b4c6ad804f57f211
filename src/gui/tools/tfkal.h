// The calendar: a month calendar and a close button, centred on the main window.
#pragma once

#include "shell/kontext.h"

#include <QWidget>

namespace remis {

class TFKal final : public QWidget {
    Q_OBJECT
public:
    explicit TFKal(Kontext& kontext, QWidget* eltern = nullptr);
};

// Centres `fenster` on the main window when it is shown, else on the primary screen.
void aufHauptfensterZentrieren(Kontext& kontext, QWidget* fenster);

} // namespace remis

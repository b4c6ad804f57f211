// The update window "FNeu": for now only the group "Teambezeichnungen aktualisieren", which
// downloads the current team-name mapping file from the download server into "Optionen/" (the
// old file is kept as "meineseine.bak"; the new one takes effect at the next start).
#pragma once

#include "shell/kontext.h"

#include <QWidget>

class QPushButton;

namespace remis {

class NetzZugang;

class TFNeu final : public QWidget {
    Q_OBJECT
public:
    explicit TFNeu(Kontext& kontext, QWidget* eltern = nullptr);

    // "Teambe- zeichnungen": the mapping download with its messages.
    void teambezeichnungenLaden();

private:
    Kontext& m_kontext;
    QPushButton* m_team;
    NetzZugang* m_http;
};

} // namespace remis

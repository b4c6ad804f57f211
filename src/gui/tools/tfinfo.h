// The about window "FInfo": the program's picture, name and version, a few lines on what the
// program is, and, when the settings name one (section "Info", key "EMail"), a contact address
// whose click starts a new message in the user's mail program. Created on request, freed when
// closed.
#pragma once

#include "shell/kontext.h"

#include <QString>
#include <QWidget>

namespace remis {

class TFInfo final : public QWidget {
    Q_OBJECT
public:
    explicit TFInfo(Kontext& kontext, QWidget* eltern = nullptr);

    // The address of the e-mail line as an opened message: "mailto:<adresse>?subject=Remisfuchs".
    static QString mailAdresse(const QString& adresse);

private:
    void mailSchreiben();

    Kontext& m_kontext;
    QString m_email;
};

} // namespace remis

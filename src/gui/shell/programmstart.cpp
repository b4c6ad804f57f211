/*
 * Runs start-up in two phases joined by the splash's weiter signal. starten prepares folders and
 * data, shows the splash, creates the start-up windows and shows the launcher fully transparent.
 * weiter starts the launcher's menu bar timer and begins the cross-fade. ueberblenden reschedules
 * itself one step at a time, then hides or shows the launcher, closes the splash and emits
 * uebergeben.
 */
#include "shell/programmstart.h"

#include "dialoge.h"
#include "settings/einstellungen.h"
#include "shell/fensternamen.h"
#include "shell/fensterverwaltung.h"
#include "shell/tfauswertung.h"
#include "shell/tfstart.h"
#include "state/programmzustand.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace remis {

Programmstart::Programmstart(Kontext& kontext, QObject* eltern) : QObject(eltern), m_kontext(kontext) {}

void Programmstart::starten() {
    m_splash = new TFStart;
    m_splash->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        m_splash->move(s->geometry().center() - m_splash->rect().center());

    m_kontext.zustand.ordner().anlegen();
    // The team-name mapping is read before any fixture list, so the search names follow it.
    m_kontext.dialoge.zeigen(nullptr, m_kontext.zustand.teamzuordnungLaden());
    m_splash->systemeEinlesen(m_kontext.zustand.katalog().systemeZaehlen());
    const IniDatei ini = m_kontext.zustand.einstellungen();
    // The flag is read only when a settings file exists; otherwise the launcher is shown.
    m_nichtZeigen = ini.existiert() && ini.lesen(kNichtZeigen);
    m_splash->show();
    // Lets the splash paint before the slower window creation that follows.
    QApplication::processEvents();

    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QStringLiteral("Remisfuchs"));
    m_kontext.fenster.erzeugeStartfenster();
    if (QWidget* launcher = m_kontext.fenster.fenster(fensternamen::kFAuswertung)) {
        // Showing it now places it through its first show, while opacity 0 keeps it unseen.
        launcher->setWindowOpacity(0.0);
        launcher->show(); // the application's main form, fully transparent until the hand-over
    }
    m_splash->raise(); // stays in front even where the desktop ignores "always on top"
    connect(m_splash, &TFStart::weiter, this, &Programmstart::weiter);
    m_splash->bereit();
}

void Programmstart::weiter() {
    QApplication::processEvents();
    if (auto* launcher = qobject_cast<TFAuswertung*>(m_kontext.fenster.fenster(fensternamen::kFAuswertung)))
        launcher->menuleistenTimer()->start();
    ueberblenden(1);
}

void Programmstart::ueberblenden(int schritt) {
    QWidget* launcher = m_kontext.fenster.fenster(fensternamen::kFAuswertung);
    // Steps of 3 over 85 steps reach 255 exactly: at step 85 the splash is at opacity 0 and the
    // launcher at 1. With m_nichtZeigen the launcher stays at 0.
    if (schritt <= 85) {
        if (m_splash) m_splash->setWindowOpacity((255 - 3 * schritt) / 255.0);
        if (launcher && !m_nichtZeigen) launcher->setWindowOpacity(3 * schritt / 255.0);
        // The timer's context is this, so pending steps are dropped if Programmstart is destroyed.
        QTimer::singleShot(m_pause, this, [this, schritt] { ueberblenden(schritt + 1); });
        return;
    }
    if (launcher) {
        if (m_nichtZeigen)
            launcher->close(); // only hides it
        else
            launcher->show();
    }
    // m_splash is a QPointer and reads null once the delete-on-close splash is gone.
    if (m_splash) m_splash->close();
    emit uebergeben();
}

} // namespace remis

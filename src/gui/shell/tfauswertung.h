// The launcher: the application's main form with the overview page "Das bietet der
// Remisfuchs:" that leads to every part of the program. Closing it only hides it.
#pragma once

#include "shell/kontext.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QGridLayout;
class QTimer;

namespace remis {

class TFfrMenu;

class TFAuswertung : public QWidget {
    Q_OBJECT
public:
    explicit TFAuswertung(Kontext& kontext, QWidget* eltern = nullptr);

    // The one-shot timer started when the splash is left: shows the menu bar after 500 ms.
    QTimer* menuleistenTimer() const { return m_timer; }
    void positionSpeichern();

    void setVisible(bool sichtbar) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool m_platziert = false;
    void textzeile(QGridLayout* gitter, int zeile, const QString& text);
    void eintrag(QGridLayout* gitter, int zeile, const char* knopfName, const QString& hinweis,
                 const QString& ziel, const QString& text, const QString& zeichen, QRgb farbe);
    void newsUmschalten(bool auf);

    Kontext& m_kontext;
    TFfrMenu* m_menu;
    QCheckBox* m_nichtMehr;
    QGroupBox* m_news;
    QTimer* m_timer;
};

} // namespace remis

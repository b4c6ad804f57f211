// The splash window shown while the program starts: the number of systems and the
// "Weiter" button that hands over to the launcher with a cross-fade.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace remis {

class TFStart : public QWidget {
    Q_OBJECT
public:
    explicit TFStart(QWidget* eltern = nullptr);

    // Writes the count of systems into LSysAnz.
    void systemeEinlesen(int anzahl);
    // Start-up done (or failed): the user may continue.
    void bereit();

signals:
    void weiter();

protected:
    // The close box counts as "Weiter": closing the splash must not leave a running program
    // without a visible window. Once handed over, the window closes as usual.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QLabel* m_systemAnzahl;
    QPushButton* m_weiter;
    bool m_uebergeben = false;
};

} // namespace remis

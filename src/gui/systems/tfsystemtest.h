// "FSystemtest": the coverage test of a catalogue system, started by the system selection and
// by the system wizard (`testStarten`; the caller shows the window). The test runs in the
// window's Hintergrundlauf: the gauge follows its progress, every finished k puts its row of
// counts and percentages into G2 at once, and "Test stoppen" ends it at the next combination.
// A new test request stops a running test first. A start-up window: closing hides it (and stops
// a running test).
#pragma once

#include "shell/kontext.h"
#include "systems/systemtest.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace remis {

class Hintergrundlauf;

class TFSystemtest : public QWidget {
    Q_OBJECT
public:
    explicit TFSystemtest(Kontext& kontext, QWidget* eltern = nullptr);
    ~TFSystemtest() override;

    // The test of catalogue position `systemNr`; `aufruf` is static_cast<int>(TestAufruf::...)
    // and decides the lower bound k0.
    Q_INVOKABLE void testStarten(int systemNr, int aufruf);

    Hintergrundlauf& lauf() const { return *m_lauf; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void G2Fuellen();
    void datenLeeren();
    void zeileZeigen(const SystemtestZeile& z);
    void stoppen();
    void quelleOeffnen();
    void testEnde(bool gestoppt);

    Kontext& m_kontext;
    Hintergrundlauf* m_lauf;
    QTableWidget* m_g2 = nullptr;
    QLabel* m_kombiAnz = nullptr;
    QProgressBar* m_gauge = nullptr;
    QPushButton* m_stoppen = nullptr;
    QLabel* m_abbruch = nullptr;
    QTimer* m_timer = nullptr;
    quint64 m_testNummer = 0;
    bool m_nutzerStopp = false;
};

} // namespace remis

// "Programm schließen": the end of the program stores what the open windows store on closing.
#include "settings/einstellungen.h"
#include "settings/inidatei.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/programmstart.h"
#include "shell/tfmenuleiste.h"
#include "state/programmzustand.h"
#include "testdialoge.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace remis;

class TestProgrammende : public QObject {
    Q_OBJECT
private slots:
    // Every window is registered and the start windows are created before the menu bar is shown,
    // so each slot can open any window by name.
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_umgebung->zustand->ordner().anlegen();
        fensterAnmelden(*m_umgebung->kontext);
        m_umgebung->fenster.erzeugeStartfenster();
        m_leiste = qobject_cast<TFMenuleiste*>(m_umgebung->fenster.zeigen("FMenuleiste"));
    }
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        // Each named window is deleted before the environment is reset.
        for (const char* n :
             {"FAuswertung", "FMain",       "FMenuleiste", "FSystemwahl", "FEingabe",  "FSystemtest",
              "FEingabeSys", "FFilter",     "FOptionen",   "FZauber",     "FAbbild",   "FBaukasten",
              "FGZEingabe",  "FPoolkombis", "FZufall",     "FAbbild",     "FNueberK",  "FKal",
              "FLook",       "FHilfe",      "FStat1",      "FStat2",      "FEingabeN", "FDruck",
              "FNeu",        "FInfo"})
            delete m_umgebung->fenster.fenster(QString::fromLatin1(n));
        m_umgebung.reset();
    }

    void schreibtDieEinstellungenOffenerFenster() {
        QWidget* zufall = m_umgebung->fenster.zeigen("FZufall");
        QWidget* kombis = m_umgebung->fenster.zeigen("FPoolkombis");
        fensterposition::setzen(zufall, QPoint(310, 220));
        fensterposition::setzen(kombis, QPoint(420, 260));
        zufall->findChild<QCheckBox*>("cbKontrolle")->setChecked(true);
        const QPoint zufallOrt = fensterposition::position(zufall);
        // The expected positions are read back from the windows instead of being taken from the
        // points that were set.
        const QPoint kombisOrt = fensterposition::position(kombis);

        // Only a direct child named BClose of the menu bar is clicked.
        QTest::mouseClick(m_leiste->findChild<QToolButton*>("BClose", Qt::FindDirectChildrenOnly),
                          Qt::LeftButton);
        QVERIFY(!m_leiste->isVisible());
        QVERIFY(!kombis->isVisible());
        const IniDatei ini = m_umgebung->zustand->einstellungen();
        // Both open windows must have written their positions, and FZufall also its checkbox,
        // while the program ended.
        QCOMPARE(fensterposition::lesen(ini, kPositionZufall), zufallOrt);
        QCOMPARE(fensterposition::lesen(ini, kPositionPoolkombis), kombisOrt);
        QVERIFY(ini.lesen(kZufallKontrolle));
        // A window that was never opened leaves its stored position alone.
        QCOMPARE(fensterposition::lesen(ini, kPositionGZEingabe), QPoint(kFensterMitte2, kFensterMitte2));
    }

    void endetDieEreignisschleifeAuchMitOffenenFenstern() {
        // Several windows keep their contents by hiding instead of closing, and some are no
        // window the program end closes: none of them may keep the program running.
        for (const char* n :
             {"FAbbild",     "FGZEingabe", "FNueberK", "FKal",       "FLook",       "FHilfe", "FStat1",
              "FStat2",      "FFilter",    "FEingabe", "FEingabeN",  "FEingabeSys", "FDruck", "FSystemwahl",
              "FSystemtest", "FZauber",    "FZufall",  "FBaukasten", "FPoolkombis", "FNeu",   "FInfo"})
            m_umgebung->fenster.zeigen(QString::fromLatin1(n));
        // The zero timer runs programmSchliessen only once exec below has started the event loop,
        // so the end of the program happens inside a running loop.
        QTimer::singleShot(0, m_leiste, [this] { QVERIFY(m_leiste->programmSchliessen()); });
        QTimer notbremse; // ends a loop that would not end; gone with this test
        notbremse.setSingleShot(true);
        // exit(1) makes exec return 1, so a loop that keeps running fails the QCOMPARE instead of
        // hanging the test.
        connect(&notbremse, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        notbremse.start(5000);
        QCOMPARE(QApplication::exec(), 0);
    }

    void abbrechenInEinerSicherheitsabfrageLaesstDasProgrammLaufen() {
        // Typing into Spanne1 leaves the options window with a change, which makes the end of the
        // program ask.
        QWidget* optionen = m_umgebung->fenster.zeigen("FOptionen");
        QTest::keyClicks(optionen->findChild<QLineEdit*>("Spanne1"), "2");
        QWidget* launcher = m_umgebung->fenster.zeigen("FAuswertung");

        m_umgebung->dialoge.antworten.enqueue(Dialoge::Antwort::Abbrechen);
        // With Abbrechen the program must not end: every window stays visible, and FAuswertung's
        // position is either unwritten or still (0, 70).
        QVERIFY(!m_leiste->programmSchliessen());
        QCOMPARE(m_umgebung->dialoge.fragen.size(), 1);
        QVERIFY(optionen->isVisible());
        QVERIFY(launcher->isVisible());
        QVERIFY(m_leiste->isVisible());
        QVERIFY(!m_umgebung->zustand->einstellungen().existiert() ||
                fensterposition::lesen(m_umgebung->zustand->einstellungen(), kPositionAuswertung) ==
                    QPoint(0, 70));

        // Closing the menu bar asks again; "Nein" discards the edit and ends the program.
        m_umgebung->dialoge.antworten.enqueue(Dialoge::Antwort::Nein);
        // close() must succeed after Nein, and it asks a second question.
        QVERIFY(m_leiste->close());
        QCOMPARE(m_umgebung->dialoge.fragen.size(), 2);
        QVERIFY(!optionen->isVisible());
        QVERIFY(!launcher->isVisible());
    }

private:
    std::unique_ptr<TestUmgebung> m_umgebung;
    TFMenuleiste* m_leiste = nullptr;
};

QTEST_MAIN(TestProgrammende)
#include "tst_programmende.moc"

// The system test window: the result grid of a test, the stop while the worker is held, a new
// request during a test, the stop button without a test, and the logo's address.
#include "pools/hintergrundlauf.h"
#include "settings/einstellungen.h"
#include "state/programmzustand.h"
#include "systems/testaufruf.h"
#include "systems/tfsystemtest.h"
#include "testdialoge.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace remis;

class TestSystemtest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    TFSystemtest* m_fenster = nullptr;

    QString zelle(int zeile, int spalte) const {
        return m_fenster->findChild<QTableWidget*>("G2")->item(zeile, spalte)->text();
    }
    QColor grund(int zeile, int spalte) const {
        return m_fenster->findChild<QTableWidget*>("G2")->item(zeile, spalte)->background().color();
    }
    QWidget* teil(const char* name) const { return m_fenster->findChild<QWidget*>(name); }
    // Starts a test and waits for its end.
    void testen(int pos, TestAufruf von) {
        QSignalSpy ende(&m_fenster->lauf(), &Hintergrundlauf::beendet);
        m_fenster->testStarten(pos, static_cast<int>(von));
        QVERIFY(ende.wait(20000));
    }

private slots:
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        (void)m_umgebung->zustand->ordner().anlegen();
        m_fenster = new TFSystemtest(*m_umgebung->kontext);
        m_fenster->show();
    }
    void cleanup() {
        delete m_fenster;
        m_fenster = nullptr;
        const QString fehler = m_umgebung->dialoge.pruefen();
        m_umgebung.reset();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    // Position 0 (RG 3, WZ 4) from the selection window: k0 = 2, 30 comparisons.
    void positionNull() {
        QVERIFY(!teil("BStoppen")->isVisible());
        QCOMPARE(zelle(0, 1), QStringLiteral("Kombinationen"));
        QCOMPARE(zelle(0, 7), QStringLiteral("6 Richtige"));
        QCOMPARE(zelle(9, 0), QStringLiteral("6 Treffer"));
        QCOMPARE(zelle(10, 0), QStringLiteral("      in %"));
        testen(0, TestAufruf::Auswahl);
        QCOMPARE(m_fenster->findChild<QLabel*>("LKombiAnz")->text(), QStringLiteral("30"));
        const struct {
            int zeile, spalte;
            const char* text;
            QColor farbe;
        } zellen[] = {
            {1, 1, "6", Qt::white},
            {1, 2, "---", Qt::white},
            {1, 3, "6", QColor(0, 213, 0)},
            {2, 2, "---", QColor(255, 223, 128)},
            {2, 3, "100,00", QColor(0, 213, 0)},
            {3, 1, "4", Qt::white},
            {3, 3, "1", Qt::white},
            {3, 4, "3", Qt::white},
            {4, 3, "25,00", QColor(255, 223, 128)},
            {4, 4, "75,00", QColor(255, 223, 128)},
            {5, 1, "", Qt::white},
            {6, 2, "", QColor(255, 223, 128)},
        };
        for (const auto& z : zellen) {
            QCOMPARE(zelle(z.zeile, z.spalte), QString::fromUtf8(z.text));
            QCOMPARE(grund(z.zeile, z.spalte), z.farbe);
        }
        auto* gauge = m_fenster->findChild<QProgressBar*>("Gauge1");
        QCOMPARE(gauge->maximum(), 10);
        QCOMPARE(gauge->value(), 10);
        // The stop button stays after the test until it is clicked; without a test it only goes.
        QVERIFY(teil("BStoppen")->isVisible());
        QTest::mouseClick(static_cast<QPushButton*>(teil("BStoppen")), Qt::LeftButton);
        QVERIFY(!teil("BStoppen")->isVisible());
        QVERIFY(!teil("LAbbruch")->isVisible());
    }

    // Full system 6 of 12 held at its first progress report (100 combinations: k = 2 done):
    // the window answers, the stop acts at once, k = 2 stays and the later rows stay empty.
    void stoppWaehrendDerWorkerWartet() {
        m_fenster->lauf().anhaltenBeiErsterMeldung(true);
        QSignalSpy ende(&m_fenster->lauf(), &Hintergrundlauf::beendet);
        m_fenster->testStarten(503, static_cast<int>(TestAufruf::Zauber));
        QTRY_VERIFY(m_fenster->lauf().haeltAn());
        QTRY_COMPARE(zelle(1, 3), QStringLiteral("66")); // the finished k is shown while the test runs
        QCOMPARE(m_fenster->findChild<QLabel*>("LKombiAnz")->text(), QStringLiteral("2.307.228"));
        QTest::mouseClick(static_cast<QPushButton*>(teil("BStoppen")), Qt::LeftButton);
        QVERIFY(teil("LAbbruch")->isVisible());
        QVERIFY(!teil("BStoppen")->isVisible());
        QVERIFY(ende.wait(10000));
        QCOMPARE(zelle(2, 3), QStringLiteral("100,00"));
        for (int zeile = 3; zeile <= 10; ++zeile)
            for (int spalte = 1; spalte <= 7; ++spalte) QCOMPARE(zelle(zeile, spalte), QString());
        // The message goes three seconds after the stopped test ended.
        QVERIFY(teil("LAbbruch")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!teil("LAbbruch")->isVisible(), 6000);
    }

    // A new request stops the running test and shows the new one alone.
    void neuerTestStopptDenLaufenden() {
        m_fenster->lauf().anhaltenBeiErsterMeldung(true);
        m_fenster->testStarten(503, static_cast<int>(TestAufruf::Auswahl));
        QTRY_VERIFY(m_fenster->lauf().haeltAn());
        m_fenster->lauf().anhaltenBeiErsterMeldung(false);
        testen(0, TestAufruf::Zauber);
        QCOMPARE(m_fenster->findChild<QLabel*>("LKombiAnz")->text(), QStringLiteral("30"));
        QCOMPARE(zelle(1, 3), QStringLiteral("6"));
        QCOMPARE(zelle(5, 1), QString());
        QVERIFY(!teil("LAbbruch")->isVisible());
    }

    // The logo: offline its message; online the address of "Projektseite" once it is set.
    void logo() {
        auto* logo = m_fenster->findChild<QToolButton*>("Image3");
        m_umgebung->desktop.verbunden = false;
        QTest::mouseClick(logo, Qt::LeftButton);
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList{"Für den Aufruf der Quelle muss eine Verbindung zum Internet bestehen."});
        m_umgebung->desktop.verbunden = true;
        QTest::mouseClick(logo, Qt::LeftButton);
        const QStringList platzhalter = m_umgebung->dialoge.nimmMeldungen();
        QCOMPARE(platzhalter.size(), 1);
        QVERIFY2(platzhalter.front().contains(QStringLiteral("Projektseite")),
                 qPrintable(platzhalter.front()));
        QVERIFY(m_umgebung->desktop.geoeffnet.isEmpty());
        IniDatei ini = m_umgebung->zustand->einstellungen();
        QVERIFY(!ini.schreiben(kProjektseite, std::string("https://remisfuchs.example.org/")));
        QTest::mouseClick(logo, Qt::LeftButton);
        QCOMPARE(m_umgebung->desktop.geoeffnet, QStringList{"https://remisfuchs.example.org/"});
    }
};

QTEST_MAIN(TestSystemtest)
#include "tst_systemtest.moc"

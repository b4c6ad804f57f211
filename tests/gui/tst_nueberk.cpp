// The n-over-k tool.
#include "shell/programmstart.h"
#include "testdialoge.h"
#include "tools/tfnueberk.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace remis;

// Each test slot gets a fresh TestUmgebung and a freshly shown TFNueberK from init, and cleanup
// tears both down, so typed text and recorded messages never carry over from one slot to the next.
class TestNueberK : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_fenster = new TFNueberK(*m_umgebung->kontext);
        m_fenster->show();
    }
    // The test fails unless dialoge.pruefen() returns an empty string. The window is deleted
    // before the environment is reset because the window was built from that environment's
    // kontext.
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        delete m_fenster;
        m_umgebung.reset();
    }

    void berechnet_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("meldung");
        // The "k null" and "k leer" rows share this message, so an empty k field must be refused
        // exactly like 0.
        const QString nullMeldung = QStringLiteral(
            "Sie müssen für \"n\" und \"k\" eine Zahl größer Null eingeben.\r\rIch breche erst einmal ab.");
        // Worked: 45·44·43·42·41·40 = 5,864,443,200, and dividing by 6! = 720 gives 8,145,060. The
        // label shows this with dots as thousands separators.
        QTest::newRow("45 über 6") << "45"
                                   << "6"
                                   << "8.145.060"
                                   << "";
        // Equal n and k are accepted and give 1, so only an n strictly smaller than k reaches the
        // refusal in the next row.
        QTest::newRow("6 über 6") << "6"
                                  << "6"
                                  << "1"
                                  << "";
        QTest::newRow("n kleiner k")
            << "5"
            << "6"
            << ""
            << "Die Zahl für \"n\" muss größer als die für \"k\" sein.\r\rIch breche erst einmal ab.";
        QTest::newRow("k null") << "45"
                                << "0"
                                << "" << nullMeldung;
        QTest::newRow("k leer") << "45"
                                << ""
                                << "" << nullMeldung;
        // 99 over 49 exceeds 18,446,744,073,709,551,615, the largest unsigned 64-bit value. The
        // tool therefore refuses with a message and leaves the result label empty.
        QTest::newRow("über 64 Bit")
            << "99"
            << "49"
            << ""
            << "Das Ergebnis ist größer als 18.446.744.073.709.551.615 und lässt sich hier "
               "nicht genau anzeigen.\r\rIch breche erst einmal ab.";
    }
    // n and k are typed as key events, so the edits' input filtering applies, and then BCalc is
    // clicked. An empty meldung in the row means the slot must find no message at all.
    void berechnet() {
        QFETCH(QString, n);
        QFETCH(QString, k);
        QFETCH(QString, ergebnis);
        QFETCH(QString, meldung);
        auto* e1 = m_fenster->findChild<QLineEdit*>("e1");
        auto* e2 = m_fenster->findChild<QLineEdit*>("e2");
        QTest::keyClicks(e1, n);
        QTest::keyClicks(e2, k);
        QTest::mouseClick(m_fenster->findChild<QWidget*>("BCalc"), Qt::LeftButton);
        QCOMPARE(m_fenster->findChild<QLabel*>("P1")->text(), ergebnis);
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 meldung.isEmpty() ? QStringList() : QStringList{meldung});
    }

    // After a successful result, a refused input must blank P1 instead of leaving 8.145.060
    // standing, and it must raise exactly one message.
    void abgelehnteEingabeLeertDasErgebnis() {
        auto* e1 = m_fenster->findChild<QLineEdit*>("e1");
        auto* e2 = m_fenster->findChild<QLineEdit*>("e2");
        auto* p1 = m_fenster->findChild<QLabel*>("P1");
        QTest::keyClicks(e1, "45");
        QTest::keyClicks(e2, "6");
        QTest::mouseClick(m_fenster->findChild<QWidget*>("BCalc"), Qt::LeftButton);
        QCOMPARE(p1->text(), QStringLiteral("8.145.060"));
        // setText replaces k without key events, which sets k to 46 so that n = 45 is now smaller
        // than k.
        e2->setText(QStringLiteral("46"));
        QTest::mouseClick(m_fenster->findChild<QWidget*>("BCalc"), Qt::LeftButton);
        QCOMPARE(p1->text(), QString());
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen().size(), 1);
    }

    void nurZiffernUndEnterRechnet() {
        auto* e1 = m_fenster->findChild<QLineEdit*>("e1");
        auto* e2 = m_fenster->findChild<QLineEdit*>("e2");
        QTest::keyClicks(e1, "4a5x9"); // letters refused with a beep, at most two characters
        QCOMPARE(e1->text(), QStringLiteral("45"));
        // Only a and x beep, giving a count of 2, so the trailing 9 must be dropped by the length
        // limit without a beep.
        QCOMPARE(m_umgebung->dialoge.piepse, 2);
        QTest::keyClick(e1, Qt::Key_Return); // k still empty: nothing happens
        QCOMPARE(m_fenster->findChild<QLabel*>("P1")->text(), QString());
        QTest::keyClicks(e2, "6");
        // Return in the k field calculates just as the BCalc button does.
        QTest::keyClick(e2, Qt::Key_Return);
        QCOMPARE(m_fenster->findChild<QLabel*>("P1")->text(), QStringLiteral("8.145.060"));
    }

private:
    std::unique_ptr<TestUmgebung> m_umgebung;
    TFNueberK* m_fenster = nullptr;
};

QTEST_MAIN(TestNueberK)
#include "tst_nueberk.moc"

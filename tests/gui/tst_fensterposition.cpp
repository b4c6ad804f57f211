// Window positions: the frame's top-left is stored and restored, kept inside the screen and
// below the menu bar; windows larger than the screen shrink to it. The desktop is a fake with
// fixed frame margins, so no window manager is needed.
#include "settings/inidatei.h"
#include "shell/fensterposition.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace remis;

namespace {

// A desktop whose window manager draws a 20-pixel title bar and 1-pixel borders.
struct FesterRahmen final : Fensterrahmen {
    QMargins m{1, 20, 1, 1};
    QRect flaeche{0, 0, 1920, 1200};
    QRect leiste;
    QMargins raender(const QWidget&) const override { return m; }
    QRect bereich(const QRect&) const override { return flaeche; }
    QRect gesperrt(const QWidget&) const override { return leiste; }
};

} // namespace

class TestFensterposition : public QObject {
    Q_OBJECT
private slots:
    void einpassen_data() {
        QTest::addColumn<QRect>("rahmen");
        QTest::addColumn<QRect>("leiste");
        QTest::addColumn<QPoint>("erwartet");
        const QRect keine;
        const QRect leiste(0, 0, 962, 64);
        QTest::newRow("passt") << QRect(100, 200, 400, 300) << keine << QPoint(100, 200);
        QTest::newRow("rechts unten hinaus") << QRect(1200, 700, 400, 300) << keine << QPoint(966, 468);
        QTest::newRow("links oben hinaus") << QRect(-50, -30, 400, 300) << keine << QPoint(0, 0);
        QTest::newRow("groesser als der Bildschirm") << QRect(300, 100, 2000, 900) << keine << QPoint(0, 0);
        QTest::newRow("unter der Menuleiste") << QRect(0, 0, 400, 300) << leiste << QPoint(0, 64);
        QTest::newRow("neben der Menuleiste") << QRect(970, 0, 300, 300) << leiste << QPoint(970, 0);
    }
    void einpassen() {
        QFETCH(QRect, rahmen);
        QFETCH(QRect, leiste);
        QFETCH(QPoint, erwartet);
        QCOMPARE(fensterposition::einpassen(rahmen, QRect(0, 0, 1366, 768), leiste).topLeft(), erwartet);
    }

    // Three restarts: each run restores the stored frame position and stores it again on close.
    void dreiNeustarts_ohneWandern() {
        QTemporaryDir ordner;
        const FesterRahmen rahmen;
        IniDatei ini((ordner.path() + QStringLiteral("/Einstellungen.ini")).toStdString());
        QVERIFY(!ini.schreibenMehrere(
            {IniDatei::eintrag(kPositionHaupt.links, 80), IniDatei::eintrag(kPositionHaupt.oben, 80)}));
        for (int lauf = 0; lauf < 3; ++lauf) {
            QWidget fenster;
            fenster.resize(500, 400);
            fenster.show();
            fensterposition::anwenden(&fenster, fensterposition::lesen(ini, kPositionHaupt), kFensterMitte,
                                      rahmen);
            // The client area sits inside the frame.
            QCOMPARE(fenster.geometry().topLeft(), QPoint(81, 100));
            QVERIFY(!fensterposition::speichern(&fenster, ini, kPositionHaupt, rahmen));
            QCOMPARE(fensterposition::lesen(ini, kPositionHaupt), QPoint(80, 80));
        }
    }

    // A position stored on a larger screen, or under the menu bar, is moved into view.
    void inDenSichtbarenBereich() {
        FesterRahmen rahmen;
        rahmen.flaeche = QRect(0, 0, 1024, 768);
        rahmen.leiste = QRect(0, 0, 962, 64);
        QWidget fenster;
        fenster.resize(500, 400);
        fenster.show();
        fensterposition::setzen(&fenster, QPoint(1500, 900), rahmen);
        QCOMPARE(fensterposition::position(&fenster, rahmen), QPoint(1024 - 502, 768 - 421));
        fensterposition::setzen(&fenster, QPoint(10, 0), rahmen);
        QCOMPARE(fensterposition::position(&fenster, rahmen), QPoint(10, 64));
    }

    // A window larger than the screen shrinks so that its frame fits below the menu bar.
    void startgroesse() {
        FesterRahmen rahmen;
        rahmen.flaeche = QRect(0, 0, 1366, 768);
        rahmen.leiste = QRect(0, 0, 962, 64);
        QWidget fenster;
        fensterposition::startgroesse(&fenster, QSize(1050, 850), rahmen);
        QCOMPARE(fenster.size(), QSize(1050, 768 - 64 - 21));
        fensterposition::startgroesse(&fenster, QSize(600, 500), rahmen);
        QCOMPARE(fenster.size(), QSize(600, 500));
    }
};

QTEST_MAIN(TestFensterposition)
#include "tst_fensterposition.moc"

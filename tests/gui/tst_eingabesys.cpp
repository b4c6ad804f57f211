// The system-ticket entry: clicks and typed entries on the drawn fields, crosses, clearing,
// saving and opening, and the picture's box outlines at device pixel ratio 1 and 2.
#include "eingabe/systemfeld.h"
#include "eingabe/tfeingabesys.h"
#include "eingabe/tffrfeld.h"
#include "shell/fensterverwaltung.h"
#include "shell/programmstart.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"
#include "testdialoge.h"

#include <QAction>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <fstream>

using namespace remis;

// Clicks are given in picture points and converted with each field's massstab and ursprung, so
// every test depends on the field geometry after showing.
class TestEingabeSys : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_umgebung->zustand->ordner().anlegen();
        m_f = new TFEingabeSys(*m_umgebung->kontext);
        m_f->show();
        // Waiting for exposure lets the fields reach their final size before any picture point is
        // converted.
        QVERIFY(QTest::qWaitForWindowExposed(m_f));
    }
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        delete m_f;
        m_umgebung.reset();
    }

    // Picture points on the panel, at the frame's own scale.
    void klicksMitKreuzen() {
        // A number clicked before a system is chosen gives a message and draws no cross.
        TFfrFeld* feld = m_f->feld(2);
        klick(feld, zahlMitte(5));
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList(QStringLiteral("Bitte wählen Sie zuächst das System aus.")));
        QVERIFY(feld->panel()->findChildren<QLabel*>().isEmpty());

        // Ten numbers are clicked, but system 8 takes nine: PAnz reads 9 on green and the tenth
        // gets no cross.
        klick(feld, QPoint(30, 240)); // system 8: 9/12
        for (int n = 1; n <= 10; ++n) klick(feld, zahlMitte(n));
        auto* anz = feld->findChild<QLabel*>("PAnz");
        QCOMPARE(anz->text(), QStringLiteral("9"));
        QCOMPARE(anz->palette().color(QPalette::Window), QColor(0, 255, 0));
        auto* kreuz = feld->panel()->findChild<QLabel*>("WZKreuz1");
        QVERIFY(kreuz);
        QCOMPARE(kreuz->text(), QStringLiteral("x"));
        QCOMPARE(kreuz->property("tag").toInt(), 201);
        // The cross sits 7 picture points right and 1 up of ursprung, scaled and rounded like any
        // click.
        const double s = feld->massstab();
        QCOMPARE(kreuz->pos(), feld->ursprung() + QPoint(qRound(7 * s), qRound(-1 * s)));
        QVERIFY(!feld->panel()->findChild<QLabel*>("WZKreuz10"));

        // A click on a cross removes it; a click between the system rows does nothing.
        QTest::mouseClick(kreuz, Qt::LeftButton);
        // Removing one cross drops the count to 8, shown on the light red used for an incomplete
        // field.
        QCOMPARE(anz->text(), QStringLiteral("8"));
        QCOMPARE(anz->palette().color(QPalette::Window), QColor(255, 128, 128));
        klick(feld, QPoint(30, 120));
        QCOMPARE(m_f->eingabe().feld(2).system(), 8);

        // The system removed, then the field cleared: every cross is gone.
        klick(feld, QPoint(30, 240));
        QTest::mouseClick(feld->findChild<QPushButton*>("BDel"), Qt::LeftButton);
        QVERIFY(feld->panel()->findChildren<QLabel*>().isEmpty());
        QCOMPARE(anz->text(), QStringLiteral("0"));
    }

    // At twice the size every device point of a box maps back to it.
    void klicksBeiMassstabZwei() {
        // A field on its own, sized 400 by 700, gets massstab 2.0, so each picture point covers
        // two device pixels in each direction.
        TFfrFeld feld(1);
        feld.resize(400, 700);
        feld.show();
        QVERIFY(QTest::qWaitForWindowExposed(&feld));
        QCOMPARE(feld.massstab(), 2.0);
        // All click positions are offsets from ursprung in panel coordinates.
        const QPoint o = feld.ursprung();
        QList<Feldziel> ziele;
        // Records every target the field emits, in order.
        connect(&feld, &TFfrFeld::ziel, this, [&](int, const Feldziel& z) { ziele << z; });
        for (const QPoint p : {QPoint(3, 10), QPoint(4, 10), QPoint(20, 10), QPoint(21, 10), QPoint(30, 144),
                               QPoint(30, 145), QPoint(173, 254), QPoint(174, 254)})
            for (int d : {0, 1})
                QTest::mouseClick(feld.panel(), Qt::LeftButton, {}, o + QPoint(2 * p.x() + d, 2 * p.y() + d));
        using A = Feldziel::Art;
        // Eight expected targets compared with everything emitted over the sixteen clicks; the
        // points pair box edges with their neighbours.
        const QList<Feldziel> erwartet = {{A::Zahl, 1},   {A::Zahl, 1},   {A::Zahl, 1},    {A::Zahl, 1},
                                          {A::System, 1}, {A::System, 1}, {A::System, 14}, {A::System, 14}};
        QCOMPARE(ziele, erwartet);
    }

    // Typing acts like clicking: the same rules and messages; an unknown entry beeps.
    void tastatur() {
        // Typing uses the same rules as clicking: a number before a system gives the same message.
        TFfrFeld* feld = m_f->feld(3);
        feld->setFocus();
        QTest::keyClicks(feld, QStringLiteral("5,"));
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList(QStringLiteral("Bitte wählen Sie zuächst das System aus.")));
        QTest::keyClicks(feld, QStringLiteral("9/12"));
        QCOMPARE(feld->findChild<QLabel*>("LEingabe")->text(), QStringLiteral("9/12"));
        // Return confirms the typed system.
        QTest::keyClick(feld, Qt::Key_Return);
        QTest::keyClicks(feld, QStringLiteral("1 2,3 99 4"));
        // 99 is no number of the field: one beep, no message.
        QCOMPARE(m_umgebung->dialoge.piepse, 1);
        QTest::keyClick(feld, Qt::Key_Escape);
        // After Escape the unfinished "4" is gone; "007," then replaces the system, leaving 1, 2
        // and 3 of seven.
        QTest::keyClicks(feld, QStringLiteral("007,"));
        // The field's colour stays when the focus moves on.
        QFocusEvent hinein(QEvent::FocusIn), hinaus(QEvent::FocusOut);
        QCoreApplication::sendEvent(feld, &hinein);
        QCoreApplication::sendEvent(feld, &hinaus);
        // Three of seven is incomplete, and the light red survives the focus change.
        QCOMPARE(feld->findChild<QLabel*>("PAnz")->palette().color(QPalette::Window), QColor(255, 128, 128));
        const Systemfeld& f = m_f->eingabe().feld(3);
        QCOMPARE(f.system(), 1); // 9/12 replaced by 007
        QCOMPARE(f.anzahl(), 3);
        QVERIFY(!f.zahlen().enthaelt(4));
    }

    // Fields 1, 2 and 4 complete: the question, three records, loaded back into 1, 2 and 3.
    void speichernUndOeffnen() {
        // Saving with no complete field is refused before any question or file dialog.
        QTest::mouseClick(m_f->findChild<QPushButton*>("BSave"), Qt::LeftButton);
        QCOMPARE(
            m_umgebung->dialoge.nimmMeldungen(),
            QStringList(QStringLiteral("Kein Feld enthält vollständige Angaben.\n\nDer Speichervorgang wird "
                                       "abgebrochen.")));
        // Each field gets system 007 and seven numbers; for field 4 these are 4, 14, 24, 34, 35,
        // 36, 37. The trailing space ends the last entry.
        for (int f : {1, 2, 4}) {
            m_f->feld(f)->setFocus();
            QTest::keyClicks(m_f->feld(f), QStringLiteral("007 %1 %2 %3 %4 %5 %6 %7 ")
                                               .arg(f)
                                               .arg(f + 10)
                                               .arg(f + 20)
                                               .arg(f + 30)
                                               .arg(f + 31)
                                               .arg(f + 32)
                                               .arg(f + 33));
        }
        const QString datei =
            QString::fromStdString((m_umgebung->zustand->ordner().spielscheine() / "s").string());
        // The question's answer and the file name are queued before the click, because both are
        // asked inside it.
        m_umgebung->dialoge.antworten.enqueue(Dialoge::Antwort::Ja);
        m_umgebung->dialoge.speichernAntworten.enqueue(datei);
        QTest::mouseClick(m_f->findChild<QPushButton*>("BSave"), Qt::LeftButton);
        QCOMPARE(
            m_umgebung->dialoge.fragen,
            QStringList(QStringLiteral("Es werden die Felder 1, 2 und 4 gespeichert.\n\nIst das korrekt?")));
        QCOMPARE(m_umgebung->dialoge.dateiDialoge.last().titel, QStringLiteral("Systemschein speichern"));
        QCOMPARE(m_f->findChild<QLabel*>("LDatei")->text(), QStringLiteral("Gespeichert: s.s45"));
        // ".s45" is appended to the chosen name "s"; three complete fields give three records of
        // 46 bytes, 138 in all.
        QCOMPARE(QFileInfo(datei + ".s45").size(), 3 * 46);

        // A bad file changes nothing.
        const std::string kaputt = (m_umgebung->zustand->ordner().spielscheine() / "kaputt.s45").string();
        // One record's worth of spaces is no valid ticket: one message, and field 4 keeps its
        // system cross.
        std::ofstream(kaputt, std::ios::binary) << std::string(46, '\x20');
        m_umgebung->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(kaputt)});
        QTest::mouseClick(m_f->findChild<QPushButton*>("BOpen"), Qt::LeftButton);
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen().size(), 1);
        QVERIFY(m_f->feld(4)->panel()->findChild<QLabel*>("SysKreuz1"));

        // Records load into fields 1, 2 and 3 in order, so old field 4 lands in field 3 (cross 34,
        // count 7) and field 4 is emptied.
        m_umgebung->dialoge.oeffnenAntworten.enqueue({datei + ".s45"});
        QTest::mouseClick(m_f->findChild<QPushButton*>("BOpen"), Qt::LeftButton);
        QCOMPARE(m_umgebung->dialoge.dateiDialoge.last().titel,
                 QStringLiteral("Systemschein-Datei einlesen"));
        QCOMPARE(m_f->findChild<QLabel*>("LDatei")->text(), QStringLiteral("Geöffnet: s.s45"));
        QVERIFY(m_f->feld(3)->panel()->findChild<QLabel*>("WZKreuz34"));
        QVERIFY(!m_f->feld(4)->panel()->findChild<QLabel*>("SysKreuz1"));
        QCOMPARE(m_f->feld(3)->findChild<QLabel*>("PAnz")->text(), QStringLiteral("7"));

        // Hidden and shown again, the crosses are still there.
        m_f->close();
        QVERIFY(m_f->isHidden());
        m_f->show();
        QVERIFY(m_f->feld(3)->panel()->findChild<QLabel*>("WZKreuz34"));
    }

    // Outlines of boxes 1 and 45 and of systems 1 and 14 on their columns, at ratio 1 and 2.
    void umrisseImBild() {
        // The picture is drawn at ratio 1 and 2; coordinates below are picture pixels, each
        // covering dpr by dpr device pixels.
        for (int dpr : {1, 2}) {
            QImage bild(kFeldBildBreite * dpr, kFeldBildHoehe * dpr, QImage::Format_RGB32);
            bild.setDevicePixelRatio(dpr);
            {
                QPainter p(&bild);
                feldbildZeichnen(p);
            }
            // A paper sample read directly in device pixels, checked for lightness after the loop.
            const QColor papier = bild.pixelColor(1, 1 * dpr + 125 * dpr);
            // A picture pixel counts as dark only if all its device pixels have lightness 180 or
            // less.
            const auto dunkel = [&](int x, int y) {
                // Every device pixel of the picture pixel.
                for (int dx = 0; dx < dpr; ++dx)
                    for (int dy = 0; dy < dpr; ++dy)
                        if (bild.pixelColor(x * dpr + dx, y * dpr + dy).lightness() > 180) return false;
                return true;
            };
            for (const Kaestchen& k :
                 {zahlKaestchen(1), zahlKaestchen(45), systemKaestchen(1), systemKaestchen(14)}) {
                // Each outline must be dark exactly on x and x + breite, and on y and y + hoehe,
                // at the box's middle; one pixel outside and the pixel just inside the corner must
                // be light.
                const int mitteY = k.y + k.hoehe / 2, mitteX = k.x + k.breite / 2;
                QVERIFY2(dunkel(k.x, mitteY) && dunkel(k.x + k.breite, mitteY),
                         qPrintable(QString::number(k.x)));
                QVERIFY(dunkel(mitteX, k.y) && dunkel(mitteX, k.y + k.hoehe));
                QVERIFY(!dunkel(k.x - 1, mitteY) && !dunkel(k.x + 1, k.y + 1));
                QVERIFY(!dunkel(k.x + k.breite + 1, mitteY) && !dunkel(mitteX, k.y + k.hoehe + 1));
            }
            QVERIFY(papier.lightness() > 200);
        }
    }

    // Both entry windows are part of the program: the strips enable their buttons; the normal
    // entry, created on request, only hides when closed.
    void angemeldet() {
        // fensterAnmelden registers the program's windows with this environment, so zeigen can
        // create the normal entry by name.
        TestUmgebung u;
        fensterAnmelden(*u.kontext);
        QWidget* n = u.fenster.zeigen(QStringLiteral("FEingabeN"));
        QVERIFY(n);
        auto* strip = n->findChild<TFfrMenu*>();
        // Its strip enables the system-entry button and hides the button of its own window.
        QVERIFY(strip->knopf(QStringLiteral("BFEingabeSys"))->isEnabled());
        QVERIFY(strip->knopf(QStringLiteral("BFEingabeN"))->isHidden());
        n->close();
        // Deferred deletes are processed, so a window deleted on close would be gone before the
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Still the same pointer after close: the normal entry only hides.
        QCOMPARE(u.fenster.fenster(QStringLiteral("FEingabeN")), n);
        QVERIFY(u.fenster.verfuegbar(QStringLiteral("FEingabeSys")));
        // Owned by the test from here on.
        delete n;
    }

    // The main window's "Datei" menu opens both entry windows.
    void hauptmenue() {
        // The main window is fetched by name; its menu actions are found by their text.
        TestUmgebung u;
        u.zustand->ordner().anlegen();
        fensterAnmelden(*u.kontext);
        QWidget* haupt = u.fenster.holen(QStringLiteral("FMain"));
        QVERIFY(haupt);
        const struct {
            const char* eintrag;
            const char* fenster;
        } faelle[] = {{"Neuen Normalschein eingeben...", "FEingabeN"},
                      {"Neuen Systemschein eingeben...", "FEingabeSys"}};
        for (const auto& f : faelle) {
            QAction* a = nullptr;
            for (QAction* x : haupt->findChildren<QAction*>())
                if (x->text() == QString::fromUtf8(f.eintrag)) a = x;
            QVERIFY2(a && a->isEnabled(), f.eintrag);
            // Triggering the action must create and show the window registered under that name.
            a->trigger();
            QWidget* w = u.fenster.fenster(QString::fromLatin1(f.fenster));
            QVERIFY2(w && w->isVisible(), f.fenster);
            // Hidden so the next case starts with only the main window visible.
            w->hide();
        }
        // All three windows are deleted by the test, since the environment on the stack does not.
        for (const char* name : {"FEingabeN", "FEingabeSys", "FMain"})
            delete u.fenster.fenster(QString::fromLatin1(name));
    }

private:
    // A point 8 right and 9 down of the box's top-left corner, in picture points.
    static QPoint zahlMitte(int n) {
        const Kaestchen k = zahlKaestchen(n);
        return {k.x + 8, k.y + 9};
    }
    // Scales the picture point by massstab, rounds each coordinate and adds ursprung; at massstab
    // 2, (30, 240) becomes ursprung + (60, 480).
    static void klick(TFfrFeld* feld, QPoint bild) {
        const double s = feld->massstab();
        QTest::mouseClick(feld->panel(), Qt::LeftButton, {},
                          feld->ursprung() + QPoint(qRound(bild.x() * s), qRound(bild.y() * s)));
    }

    // Recreated in each init and released in cleanup.
    std::unique_ptr<TestUmgebung> m_umgebung;
    // Created and shown in init, deleted in cleanup.
    TFEingabeSys* m_f = nullptr;
};

// QTEST_MAIN runs every private slot with init and cleanup around it; the moc include supplies the
// class's meta-object code.
QTEST_MAIN(TestEingabeSys)
#include "tst_eingabesys.moc"

// The about window and the program's icon.
#include "settings/einstellungen.h"
#include "settings/inidatei.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/hilfe.h"
#include "shell/programmstart.h"
#include "shell/symbole.h"
#include "state/programmzustand.h"
#include "testdialoge.h"
#include "tools/tfinfo.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <cstdlib>

using namespace remis;

// Qt Test fixture for the info window and the application icon. Every test gets a fresh
// TestUmgebung from init, and cleanup tears it down again, so no window or setting carries over
// from one test to the next.
class TestInfo : public QObject {
    Q_OBJECT
private slots:
    // Builds a fresh environment and creates its folders. It then registers the windows with the
    // context, which has to happen before any test asks for a window by name through
    // fenster.zeigen or fenster.fenster.
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_umgebung->zustand->ordner().anlegen();
        fensterAnmelden(*m_umgebung->kontext);
    }
    void cleanup() {
        // pruefen returns an empty string only when the dialog layer has nothing left over. A test
        // that raises a message must therefore take it with nimmMeldungen, or it fails here.
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        // A name that has no window gives nullptr (see the check after closing FInfo), and
        // deleting nullptr does nothing, so tests that never opened FInfo or FMain pass through
        // this loop unchanged.
        for (const char* n : {"FInfo", "FMain"}) delete m_umgebung->fenster.fenster(QString::fromLatin1(n));
        m_umgebung.reset();
    }

    void ohneEMailEinstellung() {
        // A QPointer clears itself when the widget is destroyed, which lets the end of the test
        // see that closing really freed the window.
        QPointer<QWidget> info = m_umgebung->fenster.zeigen("FInfo");
        QVERIFY(qobject_cast<TFInfo*>(info.data()));
        QCOMPARE(info->windowTitle(), QStringLiteral("Remisfuchs"));
        QCOMPARE(info->findChild<QLabel*>("LVersion")->text(), QStringLiteral("Version 5.7.3.0"));
        const QPixmap bild = info->findChild<QLabel*>("Image1")->pixmap();
        QVERIFY(!bild.isNull());
        // The icon label must carry a pixmap at least 128 pixels wide; a smaller or missing image
        // fails.
        QVERIFY(bild.width() >= 128);
        // The contact lines speak of the program, the e-mail line is not there.
        QVERIFY(info->findChild<QLabel*>("LKontakt")->text().contains("Auswahlwette"));
        QVERIFY(info->findChild<QLabel*>("LEMail")->isHidden());
        // Minimum size of the window, checked on the frameless widget size.
        QVERIFY(info->width() >= 400 && info->height() >= 300);

        // "Schließen" frees the window; the next request creates a new one.
        QTest::mouseClick(info->findChild<QPushButton*>("BClose"), Qt::LeftButton);
        // The window can be freed through a deferred delete, so the check polls the event loop
        // until the pointer clears instead of testing once.
        QTRY_VERIFY(info.isNull());
        // The registry no longer knows the window either; only then does the next zeigen build a
        // fresh instance.
        QCOMPARE(m_umgebung->fenster.fenster("FInfo"), nullptr);
        // Closing must not open any URL on the desktop.
        QVERIFY(m_umgebung->desktop.geoeffnet.isEmpty());
    }

    void eMailZeileOeffnetNeueNachricht() {
        IniDatei ini = m_umgebung->zustand->einstellungen();
        // The stored address carries a leading and a trailing space, yet the expected mailto URL
        // below has none, so the window trims the setting before using it. schreiben gives a false
        // result on success.
        QVERIFY(!ini.schreiben(kInfoEMail, std::string(" post@remisfuchs.example ")));
        QWidget* info = m_umgebung->fenster.zeigen("FInfo");
        auto* mail = info->findChild<QLabel*>("LEMail");
        QVERIFY(mail->isVisible());
        QVERIFY(mail->text().contains("post@remisfuchs.example"));

        // Emitting the label's linkActivated signal drives the same slot that a click on the link
        // would.
        emit mail->linkActivated(QStringLiteral("mail"));
        QCOMPARE(m_umgebung->desktop.geoeffnet,
                 QStringList{QStringLiteral("mailto:post@remisfuchs.example?subject=Remisfuchs")});

        // Without a mail program the address is shown, so the player can write by hand.
        m_umgebung->desktop.oeffnenGelingt = false;
        // With opening turned off on the desktop, the second activation must produce exactly one
        // message that contains the address. nimmMeldungen takes it, so cleanup finds the dialog
        // layer empty.
        emit mail->linkActivated(QStringLiteral("mail"));
        const QStringList meldungen = m_umgebung->dialoge.nimmMeldungen();
        QCOMPARE(meldungen.size(), 1);
        QVERIFY(meldungen.first().contains("post@remisfuchs.example"));
    }

    void f1ZeigtDieHilfe() {
        QWidget* info = m_umgebung->fenster.zeigen("FInfo");
        // The key press only reaches the window once it is active, hence the wait.
        QVERIFY(QTest::qWaitForWindowActive(info));
        QTest::keyClick(info, Qt::Key_F1);
        QWidget* hilfe = m_umgebung->fenster.fenster("FHilfe");
        QVERIFY(hilfe && hilfe->isVisible());
        // The help browser's source is the resource URL "qrc" plus the path of help topic 1350 as
        // given by TFHilfe::themaPfad.
        QCOMPARE(hilfe->findChild<QTextBrowser*>("Browser")->source(),
                 QUrl(QStringLiteral("qrc") + TFHilfe::themaPfad(1350)));
        // cleanup deletes only FInfo and FMain, so the help window is freed here.
        delete hilfe;
    }

    void mailAdresseWirdKodiert() {
        QCOMPARE(TFInfo::mailAdresse(QStringLiteral("a b@x.example")),
                 QStringLiteral("mailto:a%20b@x.example?subject=Remisfuchs"));
    }

    void mittigAufDemHauptfenster() {
        m_umgebung->fenster.erzeugeStartfenster();
        QWidget* haupt = m_umgebung->fenster.zeigen("FMain");
        // Moves the main window off the origin, so that centring on it differs from centring on
        // the screen.
        haupt->move(200, 150);
        // "Programm-&Info" in the main window's help menu opens the window.
        QAction* eintrag = nullptr;
        // Matches the exact menu text, mnemonic ampersand included. If several actions match, the
        // last one found wins.
        for (QAction* a : haupt->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Programm-&Info")) eintrag = a;
        QVERIFY(eintrag && eintrag->isEnabled());
        eintrag->trigger();
        QWidget* info = m_umgebung->fenster.fenster("FInfo");
        QVERIFY(info && info->isVisible());
        // A tolerance of 2 pixels per axis absorbs rounding when halving odd frame sizes.
        const QPoint abstand = info->frameGeometry().center() - haupt->frameGeometry().center();
        QVERIFY2(std::abs(abstand.x()) <= 2 && std::abs(abstand.y()) <= 2,
                 qPrintable(QStringLiteral("Abstand %1/%2").arg(abstand.x()).arg(abstand.y())));
        // These windows are deleted by name because cleanup removes only FInfo and FMain; a name
        // without a window deletes nullptr, which does nothing.
        for (const char* n :
             {"FAuswertung", "FMenuleiste", "FSystemwahl", "FEingabe", "FSystemtest", "FEingabeSys",
              "FFilter", "FOptionen", "FZauber", "FAbbild", "FBaukasten", "FGZEingabe", "FPoolkombis"})
            delete m_umgebung->fenster.fenster(QString::fromLatin1(n));
    }

    void programmSymbolUndDesktopEintrag() {
        // programmAnmelden must set both the desktop file name and the application icon before
        // they are read.
        programmAnmelden();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("remisfuchs"));
        const QList<QSize> groessen = QApplication::windowIcon().availableSizes();
        // Every listed square size must be present in the icon; the size that is missing becomes
        // the failure message.
        for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(groessen.contains(QSize(n, n)), qPrintable(QString::number(n)));
    }

private:
    std::unique_ptr<TestUmgebung> m_umgebung;
};

QTEST_MAIN(TestInfo)
#include "tst_info.moc"

// Start-up, launcher, menu bar and menu strip.
#include "settings/inidatei.h"
#include "shell/fensterverwaltung.h"
#include "shell/hilfe.h"
#include "shell/programmstart.h"
#include "shell/tfauswertung.h"
#include "shell/tffrmenu.h"
#include "shell/tfmenuleiste.h"
#include "shell/tfstart.h"
#include "testdialoge.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace remis;

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        // Registers the program's windows with the environment's window manager, so fenster() and
        // zeigen() can find and create them by name.
        fensterAnmelden(*m_umgebung->kontext);
    }
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        // Deletes the windows a test may have created; if fenster() gives null for one never made,
        // delete does nothing.
        for (const char* n : {"FAuswertung", "FMain", "FMenuleiste", "FAbbild", "FGZEingabe", "FNueberK"})
            delete m_umgebung->fenster.fenster(QString::fromLatin1(n));
        m_umgebung.reset();
    }

    void splashZeigtSystemanzahlUndLegtOrdnerAn() {
        Programmstart start(*m_umgebung->kontext);
        // A pause of 0 lets the start steps run without waiting between them.
        start.setSchrittPause(0);
        start.starten();
        TFStart* splash = start.splash();
        QVERIFY(splash);
        QCOMPARE(splash->windowTitle(), QStringLiteral("Remisfuchs 5.7.3.0"));
        QCOMPARE(splash->findChild<QLabel*>("LSysAnz")->text(), QStringLiteral("   951 Systeme inside   "));
        // Starting creates these four folders under the root.
        for (const char* o : {"Optionen", "Spielstaende", "Spielscheine", "Spielplaene"})
            QVERIFY(std::filesystem::is_directory(m_umgebung->wurzel() / o));
        // Start-up windows exist; the launcher is up but transparent, the menu bar not yet shown.
        QWidget* launcher = m_umgebung->fenster.fenster("FAuswertung");
        QVERIFY(launcher && launcher->isVisible());
        // The launcher already exists and is shown, but it stays invisible at opacity 0 until the
        // hand-over.
        QCOMPARE(launcher->windowOpacity(), 0.0);
        QVERIFY(!m_umgebung->fenster.fenster("FMenuleiste")->isVisible());

        auto* weiter = splash->findChild<QPushButton*>("BWeiter");
        QVERIFY(weiter->isEnabled());
        QSignalSpy uebergeben(&start, &Programmstart::uebergeben);
        QTest::mouseClick(weiter, Qt::LeftButton);
        // The hand-over happens asynchronously, so the test waits up to 5 seconds for uebergeben.
        QVERIFY(uebergeben.wait(5000));
        QVERIFY(launcher->isVisible());
        QCOMPARE(launcher->windowOpacity(), 1.0);
        // The menu bar appears after the hand-over signal, hence the retrying check.
        QTRY_VERIFY(m_umgebung->fenster.fenster("FMenuleiste")->isVisible());
    }

    void schliessfeldDesSplashWirktWieWeiter() {
        Programmstart start(*m_umgebung->kontext);
        start.setSchrittPause(0);
        start.starten();
        QSignalSpy uebergeben(&start, &Programmstart::uebergeben);
        // Closing the splash is refused but starts the same hand-over as the Weiter button, which
        // then makes the launcher fully opaque.
        QVERIFY(!start.splash()->close()); // refused: the hand-over closes it
        QVERIFY(uebergeben.wait(5000));
        QWidget* launcher = m_umgebung->fenster.fenster("FAuswertung");
        QVERIFY(launcher->isVisible());
        QCOMPARE(launcher->windowOpacity(), 1.0);
        QTRY_VERIFY(m_umgebung->fenster.fenster("FMenuleiste")->isVisible());
    }

    void nichtZeigenLaesstNurDieMenuleiste() {
        // The folders must exist before the setting can be written to the settings file.
        m_umgebung->zustand->ordner().anlegen();
        IniDatei ini = m_umgebung->zustand->einstellungen();
        // The setting is written before the start, so the hand-over reads it and leaves the
        // launcher hidden.
        QVERIFY(!ini.schreibenBool("WasWo", "Nicht zeigen", true));
        Programmstart start(*m_umgebung->kontext);
        start.setSchrittPause(0);
        start.starten();
        QSignalSpy uebergeben(&start, &Programmstart::uebergeben);
        QTest::mouseClick(start.splash()->findChild<QPushButton*>("BWeiter"), Qt::LeftButton);
        QVERIFY(uebergeben.wait(5000));
        QWidget* launcher = m_umgebung->fenster.fenster("FAuswertung");
        QVERIFY(!launcher->isVisible());
        QTRY_VERIFY(m_umgebung->fenster.fenster("FMenuleiste")->isVisible());
        // The launcher's checkbox shows the stored setting even while the launcher is hidden.
        QVERIFY(launcher->findChild<QCheckBox*>("cbNichtMehr")->isChecked());

        // The strip's launcher button brings it back fully opaque.
        auto* menuleiste = m_umgebung->fenster.fenster("FMenuleiste");
        QTest::mouseClick(menuleiste->findChild<QToolButton*>("BFAuswertung"), Qt::LeftButton);
        QVERIFY(launcher->isVisible());
        QCOMPARE(launcher->windowOpacity(), 1.0);
    }

    void launcherSchliessenVerbirgtNur() {
        m_umgebung->fenster.erzeugeStartfenster();
        QWidget* launcher = m_umgebung->fenster.zeigen("FAuswertung");
        // Closing is refused and only hides the window; the same object stays registered.
        QVERIFY(!launcher->close());
        QVERIFY(!launcher->isVisible());
        QVERIFY(m_umgebung->fenster.fenster("FAuswertung") == launcher);
    }

    void nichtMehrZeigenWirdSofortGeschrieben() {
        m_umgebung->zustand->ordner().anlegen();
        m_umgebung->fenster.erzeugeStartfenster();
        auto* cb = m_umgebung->fenster.fenster("FAuswertung")->findChild<QCheckBox*>("cbNichtMehr");
        QVERIFY(!cb->isChecked());
        // Checking the box writes the setting at once, without closing the window.
        cb->setChecked(true);
        QVERIFY(m_umgebung->zustand->einstellungen().lesenBool("WasWo", "Nicht zeigen", false));
    }

    void streifenVerbirgtEigenenKnopfUndSperrtFehlendeFenster() {
        m_umgebung->fenster.erzeugeStartfenster();
        QWidget* launcher = m_umgebung->fenster.fenster("FAuswertung");
        auto* strip = launcher->findChild<TFfrMenu*>();
        QVERIFY(strip);
        // The strip inside the launcher hides the button for the launcher itself and its own close
        // button.
        QVERIFY(strip->knopf("BFAuswertung")->isHidden());
        QVERIFY(strip->knopf("BClose")->isHidden());
        QVERIFY(strip->knopf("BFNoverk")->isEnabled());
        // A registered window opens from the strip and the launcher; one that this build does not
        // contain has its button there but disabled, and the launcher's entry says so the same way.
        QVERIFY(m_umgebung->fenster.verfuegbar("FZufall"));
        QVERIFY(strip->knopf("BFZufall")->isEnabled());
        QVERIFY(launcher->findChild<QToolButton*>("bsSkinSpeedButton8")->isEnabled());
        // Only checked in a build that lacks FStat2: the strip button and the launcher entry are
        // both disabled, with the same note in their tooltips.
        if (!m_umgebung->fenster.verfuegbar("FStat2")) {
            QVERIFY(!strip->knopf("BFStat2")->isEnabled());
            const QString fehlt = QStringLiteral(" (in dieser Version noch nicht enthalten)");
            QVERIFY(strip->knopf("BFStat2")->toolTip().endsWith(fehlt));
            auto* statistik = launcher->findChild<QToolButton*>("BFFilters");
            QVERIFY(!statistik->isEnabled());
            QCOMPARE(statistik->toolTip(), QStringLiteral("Statistik für die Orientierung") + fehlt);
        }

        // The plain text lines stand in the text column, each on its own line.
        launcher->show();
        // Returns the first label whose text starts with the given words, or null.
        const auto label = [launcher](const char* anfang) {
            for (QLabel* l : launcher->findChildren<QLabel*>())
                if (l->text().startsWith(QString::fromUtf8(anfang))) return l;
            return static_cast<QLabel*>(nullptr);
        };
        QLabel* bringen = label("Bringen Sie so beliebige");
        QLabel* achtzig = label("sich bis zu 80 %");
        QLabel* oder = label("Oder werten Sie");
        QLabel* eintrag = label("Alternativ kann der Tipp");
        QVERIFY(bringen && achtzig && oder && eintrag);
        // The same x means the lines stand in one column; the next check makes sure they do not
        // overlap.
        for (QLabel* l : {bringen, achtzig, oder}) QCOMPARE(l->x(), eintrag->x());
        QVERIFY(!bringen->geometry().intersects(achtzig->geometry()));

        QWidget* menuleiste = m_umgebung->fenster.fenster("FMenuleiste");
        auto* leistenStrip = menuleiste->findChild<TFfrMenu*>();
        QVERIFY(leistenStrip->knopf("BClose")->isHidden());
        QVERIFY(!leistenStrip->knopf("BFAuswertung")->isHidden());
        // The menu bar's own close button is a direct child and stays separate from the strip's
        // hidden one.
        QCOMPARE(menuleiste->findChild<QToolButton*>("BClose", Qt::FindDirectChildrenOnly)->toolTip(),
                 QStringLiteral("Programm schließen"));

        // n über k opens from the strip, and a second press shows the same window.
        QTest::mouseClick(strip->knopf("BFNoverk"), Qt::LeftButton);
        QWidget* nk = m_umgebung->fenster.fenster("FNueberK");
        QVERIFY(nk && nk->isVisible());
        // A second press shows the existing window and creates no new one.
        QTest::mouseClick(strip->knopf("BFNoverk"), Qt::LeftButton);
        QCOMPARE(m_umgebung->fenster.fenster("FNueberK"), nk);
    }

    void hilfeKnopfZeigtDasThemaDesFensters() {
        m_umgebung->fenster.erzeugeStartfenster();
        auto* strip = m_umgebung->fenster.fenster("FAuswertung")->findChild<TFfrMenu*>();
        QTest::mouseClick(strip->findChild<QToolButton*>("BHilfe"), Qt::LeftButton);
        QWidget* hilfe = m_umgebung->fenster.fenster("FHilfe");
        QVERIFY(hilfe && hilfe->isVisible());
        auto* browser = hilfe->findChild<QTextBrowser*>("Browser");
        QCOMPARE(browser->documentTitle(), QStringLiteral("Das bietet der Remisfuchs"));
        // A topic number maps to a page in the resources; a number without a page falls back to
        // 1010, the overview.
        QCOMPARE(TFHilfe::themaPfad(1100), QStringLiteral(":/hilfe/1100.html"));
        QCOMPARE(TFHilfe::themaPfad(4711), QStringLiteral(":/hilfe/1010.html")); // no page: the overview
        // FHilfe is not in cleanup's list, so this test deletes it itself.
        delete hilfe;
    }

    void programmSchliessenSpeichertLauncherPosition() {
        m_umgebung->zustand->ordner().anlegen();
        m_umgebung->fenster.erzeugeStartfenster();
        QWidget* launcher = m_umgebung->fenster.zeigen("FAuswertung");
        // Moving the launcher first makes the stored position differ from where it was shown.
        launcher->move(120, 90);
        auto* leiste = qobject_cast<TFMenuleiste*>(m_umgebung->fenster.zeigen("FMenuleiste"));
        QTest::mouseClick(leiste->findChild<QToolButton*>("BClose", Qt::FindDirectChildrenOnly),
                          Qt::LeftButton);
        // Closing through the menu bar hides the launcher and writes its x and y to the "Fenster"
        // section.
        QVERIFY(!launcher->isVisible());
        const IniDatei ini = m_umgebung->zustand->einstellungen();
        QCOMPARE(ini.lesenZahl("Fenster", "FAuswertung-Left", 0), launcher->x());
        QCOMPARE(ini.lesenZahl("Fenster", "FAuswertung-Top", 0), launcher->y());
    }

    void ohneRechnerUndOhneNetzGibtEsEineMeldung() {
        m_umgebung->fenster.erzeugeStartfenster();
        QWidget* launcher = m_umgebung->fenster.zeigen("FAuswertung");
        m_umgebung->desktop.rechnerDa = false;
        QTest::mouseClick(launcher->findChild<TFfrMenu*>()->findChild<QToolButton*>("BCalc"), Qt::LeftButton);
        // The calculator start is attempted once; when it fails, the message names the missing
        // program.
        QCOMPARE(m_umgebung->desktop.rechnerStarts, 1);
        QVERIFY(m_umgebung->dialoge.nimmMeldungen().join("").contains("kein Taschenrechner-Programm"));

        m_umgebung->desktop.verbunden = false;
        // Turning on the news group while offline gives a message and opens nothing.
        launcher->findChild<QGroupBox*>("GrNews")->setChecked(true);
        QVERIFY(m_umgebung->dialoge.nimmMeldungen().join("").contains("Verbindung zum Internet"));
        QVERIFY(m_umgebung->desktop.geoeffnet.isEmpty());
    }

private:
    std::unique_ptr<TestUmgebung> m_umgebung;
};

// Creates the application and runs all private slots of TestShell in declaration order.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"

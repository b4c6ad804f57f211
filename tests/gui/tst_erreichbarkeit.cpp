// Every way into a window: the menu strip of each window that holds one, the launcher's
// entries and the main window's menus. One table each; every visible button and every entry
// must open its window, and only the documented buttons are hidden.
#include "shell/fensterverwaltung.h"
#include "shell/programmstart.h"
#include "shell/tffrmenu.h"
#include "testdialoge.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace remis;

namespace {

// What a strip button does: the window it opens, or one of the special actions.
struct StreifenKnopf {
    // Object name of the strip button, looked up through TFfrMenu::knopf in every holder's strip,
    // so each holder must contain all of these buttons, hidden or not.
    const char* name;
    // The two nullptr rows get their own handling: BClose is clicked only after all the others,
    // because it closes the holder, and BCalc is checked through the fake desktop's calculator
    // count.
    const char* fenster; // window opened; nullptr for the special buttons
};

// Eighteen buttons. A button's name need not be "B" plus its window: BFNoverk opens FNueberK, so
// the own-button rule for hiding matches only where the two names line up.
const StreifenKnopf kStreifen[] = {
    {"BClose", nullptr},
    {"BFAuswertung", "FAuswertung"},
    {"BFEingabe", "FEingabe"},
    {"BFBaukasten", "FBaukasten"},
    {"BFEingabeN", "FEingabeN"},
    {"BFEingabeSys", "FEingabeSys"},
    {"BFZauber", "FZauber"},
    {"BFZufall", "FZufall"},
    {"BFStat2", "FStat2"},
    {"BFFilter", "FFilter"},
    {"BFMain", "FMain"},
    {"BFDruck", "FDruck"},
    {"BFGZEingabe", "FGZEingabe"},
    {"BCalc", nullptr},
    {"BFKal", "FKal"},
    {"BFNeu", "FNeu"},
    {"BFNoverk", "FNueberK"},
    {"BHilfe", "FHilfe"},
};

// The windows that hold a strip and the buttons each hides besides "B" + its own name.
struct Halter {
    // Holder window name. It is passed to Fensterverwaltung::zeigen and also builds the own button
    // that is always hidden.
    const char* fenster;
    // Hidden buttons besides the holder's own. For example, FZauber hides BFZauber and these five,
    // and every other strip button there must be visible, enabled and working.
    QStringList verborgen;
};

// One row per holder. Holders whose names have no strip button, such as FMenuleiste, FPoolkombis
// and FSystemwahl, hide only what they list. BClose is hidden only in FAuswertung and FMenuleiste,
// so only those two skip the closing check.
const Halter kHalter[] = {
    {"FMain", {}},
    {"FAuswertung", {"BClose"}},
    {"FMenuleiste", {"BClose"}},
    {"FStat2", {}},
    {"FZauber", {"BFMain", "BFZufall", "BFGZEingabe", "BFEingabeSys", "BFKal"}},
    {"FPoolkombis",
     {"BFMain", "BFDruck", "BFNeu", "BFZufall", "BFGZEingabe", "BFEingabeN", "BFEingabeSys", "BFKal"}},
    {"FFilter", {"BFGZEingabe", "BFKal"}},
    {"FEingabeSys", {}},
    {"FEingabeN", {}},
    {"FEingabe",
     {"BFStat2", "BFAuswertung", "BFEingabeN", "BFEingabeSys", "BFFilter", "BFNoverk", "BCalc",
      "BFGZEingabe"}},
    {"FZufall", {}},
    {"FBaukasten", {}},
    {"FSystemwahl", {}},
    // The update window carries a strip as well.
    {"FNeu", {}},
};

// The launcher's entries: a picture button by name, or a clickable label by its text.
struct LauncherEintrag {
    // Looked up with findChild<QToolButton*> inside the launcher window FAuswertung.
    const char* knopf; // objectName, or nullptr for a label
    // Matched with startsWith against each QLabel's text, so a short, distinctive opening is
    // enough.
    const char* label; // start of the label's text
    // Target window. It must be visible after the click, and it is hidden first when it already
    // exists.
    const char* fenster;
};

// FEingabe and FFilter are each reached twice, once by a picture button and once by a clickable
// label.
const LauncherEintrag kLauncher[] = {
    {"BFSpTagVerw", nullptr, "FEingabe"},
    {nullptr, "Profitieren Sie dabei", "FEingabe"},
    {"BFBaukasten", nullptr, "FBaukasten"},
    {"BFOptimier", nullptr, "FZauber"},
    {"BFFilters", nullptr, "FStat2"},
    {"bsSkinSpeedButton3", nullptr, "FFilter"},
    {nullptr, "sich bis zu 80 %", "FFilter"},
    {"bsSkinSpeedButton8", nullptr, "FZufall"},
    {"bsSkinSpeedButton4", nullptr, "FEingabeN"},
    {"bsSkinSpeedButton1", nullptr, "FEingabeSys"},
    {"BFLive", nullptr, "FMain"},
    {"BDruck2", nullptr, "FDruck"},
};

// The main window's menu entries and what each does.
enum class Wirkung { Fenster, Aus, Oeffnen, Speichern, Rechner, Beenden, Wennvorhanden };

// One expected menu entry. text must equal QAction::text() exactly, including "&" mnemonics and
// trailing spaces.
struct MenueEintrag {
    // Compared to QAction::text() with ==, so "Automatisch gespeicherte Spielstände einlesen "
    // keeps its trailing space.
    const char* text;
    Wirkung wirkung;
    // Set only for rows that open a window. For the other rows the target stays empty, and no
    // window is hidden or checked.
    const char* fenster = nullptr;
};

// Nineteen rows. The menu bar must contain no entry outside this table, and "&Update-Prüfung" is
// met in two menus, which is why the final count expects one more than the row count.
const MenueEintrag kMenue[] = {
    {"Tippschein(e) öffnen...", Wirkung::Oeffnen},
    {"Neuen Normalschein eingeben...", Wirkung::Fenster, "FEingabeN"},
    {"Neuen Systemschein eingeben...", Wirkung::Fenster, "FEingabeSys"},
    {"Tippschein bedrucken...", Wirkung::Fenster, "FDruck"},
    // Nothing is defined that these two could load.
    {"Gesondert gespeicherte Spielstände öffnen...", Wirkung::Aus},
    {"Spielstände gesondert speichern...", Wirkung::Speichern},
    {"Automatisch gespeicherte Spielstände einlesen ", Wirkung::Aus},
    {"Spielsystem auswählen...", Wirkung::Fenster, "FZauber"},
    {"&Beenden", Wirkung::Beenden},
    {"&Statistik", Wirkung::Fenster, "FStat2"},
    {"S&ysteme", Wirkung::Fenster, "FZauber"},
    {"&Filter", Wirkung::Fenster, "FFilter"},
    {"&n über k berechnen", Wirkung::Fenster, "FNueberK"},
    {"&Kalender", Wirkung::Fenster, "FKal"},
    {"Taschen&rechner", Wirkung::Rechner},
    {"&Update-Prüfung", Wirkung::Fenster, "FNeu"}, // in "Extras" and in "Hilfe"
    {"&Inhalt", Wirkung::Fenster, "FHilfe"},
    {"In Hilfe &suchen...", Wirkung::Fenster, "FHilfe"},
    // The about window: checked once the program contains it.
    {"Programm-&Info", Wirkung::Wennvorhanden, "FInfo"},
};

// Converts the UTF-8 literals in the tables, such as "Update-Prüfung", so that they compare equal
// to Qt's strings.
QString s(const char* t) {
    return QString::fromUtf8(t);
}

} // namespace

class TestErreichbarkeit : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh environment. The windows are registered with the context and the
    // folder is created before the start window is built, and a failed start aborts the test at
    // once.
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        fensterAnmelden(*m_umgebung->kontext);
        m_umgebung->zustand->ordner().anlegen();
        QVERIFY(m_umgebung->fenster.erzeugeStartfenster());
    }
    // Fails on any dialog left unanswered or unexpected. Windows are then deleted in reverse order
    // of creation, and only after that is the environment released.
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        // Windows created on request first (the detail window refers to the printing window).
        QStringList namen = m_umgebung->fenster.namen();
        std::reverse(namen.begin(), namen.end());
        for (const QString& n : namen) delete m_umgebung->fenster.fenster(n);
        m_umgebung.reset();
    }

    // Opens each holder in turn and clicks every visible strip button, checking that its window is
    // shown and that the holder survives.
    void jederStreifenknopfOeffnetSeinFenster() {
        Fensterverwaltung& f = m_umgebung->fenster;
        for (const Halter& h : kHalter) {
            const QString halterName = s(h.fenster);
            // Guarded pointer: if a click or the close button deletes the holder, it becomes null
            // instead of dangling, which the checks after the clicks rely on.
            QPointer<QWidget> halter = f.zeigen(halterName);
            QVERIFY2(halter, qPrintable(halterName));
            // Takes the first TFfrMenu found among the holder's descendants.
            auto* streifen = halter->findChild<TFfrMenu*>();
            QVERIFY2(streifen, qPrintable(halterName));
            for (const StreifenKnopf& k : kStreifen) {
                const QString name = s(k.name);
                const QString wo = halterName + QStringLiteral(": ") + name;
                QToolButton* b = streifen->knopf(name);
                QVERIFY2(b, qPrintable(wo));
                // Example: in FFilter, BFFilter is hidden as its own button and BFKal because it
                // is listed, while BFZufall must be shown. The check runs both ways, so an
                // unexpectedly hidden button fails too.
                const bool verborgen = name == QStringLiteral("B") + halterName || h.verborgen.contains(name);
                QVERIFY2(b->isHidden() == verborgen, qPrintable(wo));
                // Hidden buttons are not clicked, and BClose waits until after the loop so that
                // the remaining buttons can still be tested.
                if (verborgen || name == QStringLiteral("BClose")) continue;
                QVERIFY2(b->isEnabled(), qPrintable(wo));
                // The calculator opens no window, so the click is proven by the fake desktop's
                // start counter rising by exactly one.
                if (name == QStringLiteral("BCalc")) {
                    const int vorher = m_umgebung->desktop.rechnerStarts;
                    QTest::mouseClick(b, Qt::LeftButton);
                    QVERIFY2(m_umgebung->desktop.rechnerStarts == vorher + 1, qPrintable(wo));
                    continue;
                }
                const QString ziel = s(k.fenster);
                // The window is hidden first, so the click has to show it.
                if (QWidget* w = f.fenster(ziel)) {
                    w->hide();
                    w->setWindowOpacity(0.0);
                }
                QTest::mouseClick(b, Qt::LeftButton);
                QWidget* w = f.fenster(ziel);
                QVERIFY2(w && w->isVisible(), qPrintable(wo));
                // Only the launcher window is checked for its opacity being restored to 1.0.
                if (ziel == QStringLiteral("FAuswertung"))
                    QVERIFY2(w->windowOpacity() == 1.0, qPrintable(wo));
                // The holder must outlive every button but BClose, or the remaining buttons of
                // this strip would be unreachable.
                QVERIFY2(halter, qPrintable(wo + QStringLiteral(" schloss das Fenster")));
            }
            // Last, the strip's close button closes its holder.
            QToolButton* schliessen = streifen->knopf(QStringLiteral("BClose"));
            // Skipped for FAuswertung and FMenuleiste, whose BClose is hidden. Closing may delete
            // the holder or only hide it, and both count as closed.
            if (!schliessen->isHidden()) {
                QTest::mouseClick(schliessen, Qt::LeftButton);
                QVERIFY2(!halter || !halter->isVisible(), qPrintable(halterName));
            }
        }
    }

    // Clicks every launcher entry on FAuswertung and checks that its window becomes visible.
    void jederLauncherEintragOeffnetSeinFenster() {
        Fensterverwaltung& f = m_umgebung->fenster;
        QWidget* launcher = f.zeigen(QStringLiteral("FAuswertung"));
        for (const LauncherEintrag& e : kLauncher) {
            const QString ziel = s(e.fenster);
            QWidget* ziehen = nullptr;
            QString wo;
            if (e.knopf) {
                wo = s(e.knopf);
                ziehen = launcher->findChild<QToolButton*>(wo);
            } else {
                wo = s(e.label);
                // If several labels start with the text, the last one found is clicked.
                for (QLabel* l : launcher->findChildren<QLabel*>())
                    if (l->text().startsWith(wo)) ziehen = l;
            }
            // A missing, disabled or hidden entry fails before any click, and the message names
            // the entry.
            QVERIFY2(ziehen && ziehen->isEnabled() && ziehen->isVisible(), qPrintable(wo));
            // Hiding an existing target first makes visibility after the click prove the click's
            // effect.
            if (QWidget* w = f.fenster(ziel)) w->hide();
            QTest::mouseClick(ziehen, Qt::LeftButton);
            QWidget* w = f.fenster(ziel);
            QVERIFY2(w && w->isVisible(), qPrintable(wo));
        }
    }

    // Walks every entry of every main-window menu, maps it to its table row and checks that
    // entry's effect.
    void jederMenueeintragWirkt() {
        Fensterverwaltung& f = m_umgebung->fenster;
        TestDialoge& dialoge = m_umgebung->dialoge;
        auto* haupt = qobject_cast<QMainWindow*>(f.zeigen(QStringLiteral("FMain")));
        QVERIFY(haupt);
        int gefunden = 0;
        // Each top-level menu-bar action must carry a submenu. Separators inside the submenus are
        // skipped and not counted.
        for (QAction* m : haupt->menuBar()->actions()) {
            QVERIFY(m->menu());
            for (QAction* a : m->menu()->actions()) {
                if (a->isSeparator()) continue;
                const MenueEintrag* e = nullptr;
                // Linear match on the exact text. A row may be matched more than once, which is
                // how the update entry in both menus finds its single row.
                for (const MenueEintrag& k : kMenue)
                    if (a->text() == s(k.text)) e = &k;
                // Any menu entry without a table row fails the test, so adding a menu entry needs
                // a new row here.
                QVERIFY2(e, qPrintable(QStringLiteral("Eintrag ohne Zeile in der Tabelle: ") + a->text()));
                // Disabled and unavailable entries are counted too, before their early continue.
                ++gefunden;
                const QString wo = m->text() + QStringLiteral(" / ") + a->text();
                const QString ziel = e->fenster ? s(e->fenster) : QString();
                // Entries with nothing to load must be disabled, and they are never triggered.
                if (e->wirkung == Wirkung::Aus) {
                    QVERIFY2(!a->isEnabled(), qPrintable(wo));
                    continue;
                }
                if (e->wirkung == Wirkung::Wennvorhanden) {
                    // Enabled exactly when the window manager can supply the window. When it
                    // cannot, the entry is counted but not triggered.
                    QVERIFY2(a->isEnabled() == f.verfuegbar(ziel), qPrintable(wo));
                    if (!f.verfuegbar(ziel)) continue;
                }
                QVERIFY2(a->isEnabled(), qPrintable(wo));
                // An earlier entry, such as "&Beenden", can hide the main window, so it is shown
                // again before the next trigger.
                if (!haupt->isVisible()) f.zeigen(QStringLiteral("FMain"));
                // Counts taken before the trigger, so that the checks below can require exactly
                // one more file dialog or calculator start.
                const qsizetype dateiDialoge = dialoge.dateiDialoge.size();
                const int rechner = m_umgebung->desktop.rechnerStarts;
                // Only window rows have a target. An empty target hides nothing.
                if (QWidget* w = f.fenster(ziel); w && !ziel.isEmpty()) w->hide();
                switch (e->wirkung) {
                case Wirkung::Oeffnen:
                    // Queues one empty answer for the open dialog that the trigger will ask for,
                    // so that it returns without loading a file.
                    dialoge.oeffnenAntworten.enqueue({});
                    break;
                case Wirkung::Speichern:
                    dialoge.speichernAntworten.enqueue({});
                    break;
                default:
                    break;
                }
                // trigger() runs the action's slots synchronously, so the effects can be checked
                // straight after.
                a->trigger();
                switch (e->wirkung) {
                case Wirkung::Oeffnen:
                case Wirkung::Speichern:
                    QVERIFY2(dialoge.dateiDialoge.size() == dateiDialoge + 1, qPrintable(wo));
                    break;
                case Wirkung::Rechner:
                    QVERIFY2(m_umgebung->desktop.rechnerStarts == rechner + 1, qPrintable(wo));
                    break;
                case Wirkung::Beenden:
                    // Quitting is seen as the main window no longer being visible. The next entry
                    // re-shows it.
                    QVERIFY2(!haupt->isVisible(), qPrintable(wo));
                    break;
                case Wirkung::Fenster:
                case Wirkung::Wennvorhanden: {
                    QWidget* w = f.fenster(ziel);
                    QVERIFY2(w && w->isVisible(), qPrintable(wo));
                    break;
                }
                // Rows with this effect never get here because of the earlier continue. The case
                // keeps every enumerator handled.
                case Wirkung::Aus:
                    break;
                }
            }
        }
        // Every row of the table was met ("&Update-Prüfung" twice).
        QCOMPARE(gefunden, int(std::size(kMenue)) + 1);
    }

private:
    // Recreated in init and released in cleanup, so no test sees another's windows or files.
    std::unique_ptr<TestUmgebung> m_umgebung;
};

// Creates the application object needed for the widgets and runs every private slot as a test.
QTEST_MAIN(TestErreichbarkeit)
#include "tst_erreichbarkeit.moc"

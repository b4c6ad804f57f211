// The match-day window: tiles, winning row, counters, ticket tabs, settings.
#include "hauptfenster_hilfe.h"
#include "lokalserver.h"
#include "matchday/kachelbrett.h"
#include "matchday/tffrerg2.h"
#include "matchday/tfmain.h"
#include "netzzugang.h"
#include "pools/hintergrundlauf.h"
#include "settings/einstellungen.h"
#include "settings/inidatei.h"
#include "tickets/rastermodell.h"
#include "tickets/scheintabs.h"
#include "tickets/tffrgrid.h"
#include "tickets/tffrscheine.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>

using namespace remis;
using namespace remis::testhilfe;

// Qt Test fixture for the match-day window FMain. The tests cover the score tiles, the winning
// row, the counters, the ticket tabs and the background loading, plus settings round trips and
// live queries against local HTTP servers.
class TestMain : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // FMain is only fetched here; each test calls show itself, so the settings and loading at
        // show time belong to the test.
        m_u = umgebungMitFenstern();
        m_main = qobject_cast<TFMain*>(m_u->fenster.holen("FMain"));
        QVERIFY(m_main);
    }
    void cleanup() {
        // A test that leaves a message, question or queued answer unconsumed fails at this point.
        QCOMPARE(m_u->dialoge.pruefen(), QString());
        fensterAufraeumen();
        m_u.reset();
    }

    // Each row gives a score for match 5, the expected tile colour, the text colour and the rank
    // value. Only the draws, 2:2 and 3:3, get a rank value; every other score gives -1.
    void torePerPfeilFarbenUndRangwert_data() {
        QTest::addColumn<int>("heim");
        QTest::addColumn<int>("gast");
        QTest::addColumn<QColor>("farbe");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<int>("rangWert");
        QTest::newRow("2:2") << 2 << 2 << QColor(0x00B900) << QColor(Qt::white) << 241;
        QTest::newRow("0:4") << 0 << 4 << QColor(0xE80000) << QColor(Qt::white) << -1;
        QTest::newRow("1:0") << 1 << 0 << QColor(0xFFD2D2) << QColor(Qt::black) << -1;
        QTest::newRow("0:1") << 0 << 1 << QColor(0xFFD2D2) << QColor(Qt::black) << -1;
        QTest::newRow("3:3") << 3 << 3 << QColor(0x007700) << QColor(Qt::white) << 341;
        QTest::newRow("7:1") << 7 << 1 << QColor(0xBF0000) << QColor(Qt::white) << -1;
    }
    // Scores are entered by arrow clicks only. The observer counts evaluations, so for example 2:2
    // takes four clicks and must cause exactly four evaluations.
    void torePerPfeilFarbenUndRangwert() {
        QFETCH(int, heim);
        QFETCH(int, gast);
        QFETCH(QColor, farbe);
        QFETCH(QColor, text);
        QFETCH(int, rangWert);
        m_main->show();
        testhilfe::Zaehler zaehler;
        m_u->zustand->spieltag().beobachten(&zaehler);
        QWidget* kachel = m_main->findChild<QWidget*>("frSpiel5");
        auto* up1 = kachel->findChild<QSpinBox*>("Up1");
        auto* up2 = kachel->findChild<QSpinBox*>("Up2");
        for (int i = 0; i < heim; ++i) pfeil(up1, true);
        for (int i = 0; i < gast; ++i) pfeil(up2, true);
        QCOMPARE(up1->value(), heim);
        QCOMPARE(up2->value(), gast);
        // One evaluation per arrow click, not one per spin-edit event.
        QCOMPARE(zaehler.laeufe, heim + gast);
        m_u->zustand->spieltag().nichtMehrBeobachten(&zaehler);
        QCOMPARE(m_u->zustand->spieltag().rangWertVon(5), rangWert);
        // A name starting with 'P' is the panel, checked on Window/WindowText; the two spin boxes
        // are checked on Base/Text.
        for (const char* name : {"Panel1", "Up1", "Up2"}) {
            QWidget* w = kachel->findChild<QWidget*>(name);
            QCOMPARE(w->palette().color(name[0] == 'P' ? QPalette::Window : QPalette::Base), farbe);
            QCOMPARE(w->palette().color(name[0] == 'P' ? QPalette::WindowText : QPalette::Text), text);
        }
    }

    void torfeldNimmtKeineTastatureingabe() {
        m_main->show();
        auto* up1 = m_main->findChild<QWidget*>("frSpiel3")->findChild<QSpinBox*>("Up1");
        // Typed digits do not change the goal field, so the value stays 0.
        QTest::keyClicks(up1, "7");
        QCOMPARE(up1->value(), 0);
        pfeil(up1, false); // below 0 nothing happens
        QCOMPARE(up1->value(), 0);
    }

    // Up/Down and the wheel step like the arrows: one change and one evaluation per step.
    void tastenUndRadSchrittweise() {
        m_main->show();
        testhilfe::Zaehler zaehler;
        m_u->zustand->spieltag().beobachten(&zaehler);
        auto* up1 = m_main->findChild<QWidget*>("frSpiel4")->findChild<QSpinBox*>("Up1");
        // The spin box must take focus by Tab, so the keys below can reach it.
        QCOMPARE(up1->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        QTest::keyClick(up1, Qt::Key_Up);
        QTest::keyClick(up1, Qt::Key_Up);
        QTest::keyClick(up1, Qt::Key_Down);
        QCOMPARE(up1->value(), 1);
        QCOMPARE(zaehler.laeufe, 3);
        const auto rad = [up1](int winkel) {
            // The wheel event is sent straight to the spin box, with the angle on the y axis and
            // no scroll phase.
            QWheelEvent e(QPointF(5, 5), up1->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, winkel),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(up1, &e);
        };
        rad(240); // two notches
        QCOMPARE(up1->value(), 3);
        QCOMPARE(zaehler.laeufe, 5);
        rad(60); // half a notch: nothing yet
        QCOMPARE(up1->value(), 3);
        rad(60);
        rad(-120);
        QCOMPARE(up1->value(), 3);
        QCOMPARE(zaehler.laeufe, 7);
        m_u->zustand->spieltag().nichtMehrBeobachten(&zaehler);
        // The plan's Tore array is indexed by match number, so tile 4's home goals are at index 4.
        QCOMPARE(m_u->zustand->spieltag().plan().Tore[4].heim, 3);
    }

    void remisBestimmtGewinnreiheUndZaehler() {
        m_main->show();
        // All 0:0: 1..6 and additional number 7.
        QCOMPARE(panelTexte(), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(m_main->findChild<QLabel*>("PU0")->text(), QStringLiteral("45"));
        // Match 30 at 1:1 becomes the first winning number. The 0:0 draws 1 to 5 follow, 6 moves
        // down to the additional number and 7 drops out.
        setzeTore(30, 1, 1);
        QCOMPARE(panelTexte(), QStringList({"30", "1", "2", "3", "4", "5", "6"}));
        QCOMPARE(hintergrund(m_main->findChild<QWidget*>("frSpiel30")), QColor(0xB3FFB3));
        QCOMPARE(hintergrund(m_main->findChild<QWidget*>("frSpiel6")), QColor(0xB0FFFF));
        QCOMPARE(hintergrund(m_main->findChild<QWidget*>("frSpiel7")), QColor(Qt::white));
        // The counters move from 45/0 to 44/1 once one match leaves 0:0.
        QCOMPARE(m_main->findChild<QLabel*>("PU0")->text(), QStringLiteral("44"));
        QCOMPARE(m_main->findChild<QLabel*>("PU1")->text(), QStringLiteral("1"));
    }

    void spielSchliessenUndWiederOeffnen() {
        m_main->show();
        QWidget* kachel = m_main->findChild<QWidget*>("frSpiel12");
        testhilfe::Zaehler zaehler;
        m_u->zustand->spieltag().beobachten(&zaehler);
        // BRun toggles the match closed: its arrows panel hides, one evaluation runs and the
        // plan's Zu flag is set. A second click undoes all of this.
        QTest::mouseClick(kachel->findChild<QToolButton*>("BRun"), Qt::LeftButton);
        QVERIFY(kachel->findChild<QWidget*>("Pups")->isHidden());
        QCOMPARE(zaehler.laeufe, 1);
        QCOMPARE(m_main->findChild<QLabel*>("LOffen")->text(), QStringLiteral("44"));
        QCOMPARE(m_main->findChild<QLabel*>("LZu")->text(), QStringLiteral("1"));
        QVERIFY(m_u->zustand->spieltag().plan().Zu[12]);
        QTest::mouseClick(kachel->findChild<QToolButton*>("BRun"), Qt::LeftButton);
        QVERIFY(!kachel->findChild<QWidget*>("Pups")->isHidden());
        QCOMPARE(zaehler.laeufe, 2);
        QCOMPARE(m_main->findChild<QLabel*>("LOffen")->text(), QStringLiteral("45"));
        QCOMPARE(m_main->findChild<QLabel*>("LZu")->text(), QStringLiteral("0"));
        m_u->zustand->spieltag().nichtMehrBeobachten(&zaehler);
    }

    void nullsetzenStelltAllesZurueck() {
        m_main->show();
        // Match 9 is set to 3:1 and closed before the reset, so BNull has a score, a closed flag
        // and a colour to undo.
        setzeTore(9, 3, 1);
        QTest::mouseClick(m_main->findChild<QWidget*>("frSpiel9")->findChild<QToolButton*>("BRun"),
                          Qt::LeftButton);
        QTest::mouseClick(m_main->findChild<QPushButton*>("BNull"), Qt::LeftButton);
        QWidget* k9 = m_main->findChild<QWidget*>("frSpiel9");
        QCOMPARE(k9->findChild<QSpinBox*>("Up1")->value(), 0);
        QVERIFY(!k9->findChild<QWidget*>("Pups")->isHidden());
        // After the reset the tile panel is back to its initial colour and both counters read 45
        // again.
        QCOMPARE(hintergrund(k9->findChild<QWidget*>("Panel1")), QColor(0xDFFFDF));
        QCOMPARE(m_main->findChild<QLabel*>("LOffen")->text(), QStringLiteral("45"));
        QCOMPARE(m_main->findChild<QLabel*>("PU0")->text(), QStringLiteral("45"));
    }

    void kopieSpeichernLenktDasSpeichernBeimSchliessenNichtUm() {
        Spielplan plan;
        plan.Heim[1] = "A";
        plan.Gast[1] = "B";
        const auto original = m_u->zustand->ordner().spielplaene() / "tag.sp45";
        // spielplanSchreiben reports success with an empty message text.
        QCOMPARE(QString::fromStdString(spielplanSchreiben(original, plan).text), QString());
        m_main->show();
        m_main->findChild<QCheckBox*>("cbMerkenSp2")->setChecked(false);
        // Answers are queued before the click that opens the file dialog, and the dialog takes the
        // first one from the queue.
        m_u->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(original.string())});
        QTest::mouseClick(m_main->findChild<QPushButton*>("BOpen1"), Qt::LeftButton);
        setzeTore(1, 2, 2);
        // Build the path of the copy before queueing it as the save-dialog answer.
        const QString kopie =
            QString::fromStdString((m_u->zustand->ordner().spielplaene() / "kopie.sp45").string());
        m_u->dialoge.speichernAntworten.enqueue(kopie);
        QTest::mouseClick(m_main->findChild<QPushButton*>("BSave2"), Qt::LeftButton);
        // BSave2 saves a copy through its own dialog, and the label then names the copy.
        QCOMPARE(m_u->dialoge.dateiDialoge.back().titel, QStringLiteral("Spielplan gesondert speichern"));
        QCOMPARE(m_main->findChild<QLabel*>("LDatei")->text(), QStringLiteral("kopie.sp45"));
        setzeTore(1, 3, 3);
        m_main->close();
        const auto gelesen = spielplanLesen(original, Spielplan{});
        QVERIFY(gelesen);
        // Although the label shows the copy, closing writes the final 3:3 into the file that was
        // opened. The copy keeps the 2:2 it was saved with.
        QCOMPARE(gelesen->Tore[1], (Torstand{3, 3})); // the file read last got the final score
        const auto kopiert = spielplanLesen(kopie.toStdString(), Spielplan{});
        QVERIFY(kopiert);
        QCOMPARE(kopiert->Tore[1], (Torstand{2, 2}));
    }

    void direkteingabeFuenfZahlenUndZusatzzahl() {
        m_main->show();
        QTest::mouseClick(m_main->findChild<QPushButton*>("BGZdirekt"), Qt::LeftButton);
        QWidget* gz = m_u->fenster.fenster("FGZEingabe");
        QVERIFY(gz && gz->isVisible());
        // Six numbers, a seventh becomes the additional number, then one of the six is taken back.
        for (int a : {3, 9, 17, 22, 40, 44, 11, 44})
            QTest::mouseClick(gz->findChild<QPushButton*>(QStringLiteral("BGZ%1").arg(a)), Qt::LeftButton);
        QTest::mouseClick(gz->findChild<QPushButton*>("BOK"), Qt::LeftButton);
        // The last entry is the additional number, 11, and the empty string is the removed sixth
        // number.
        QCOMPARE(panelTexte(), QStringList({"3", "9", "17", "22", "40", "", "11"}));
        for (int n : {3, 9, 17, 22, 40})
            QCOMPARE(hintergrund(m_main->findChild<QWidget*>(QStringLiteral("frSpiel%1").arg(n))),
                     QColor(0xB3FFB3));
        QCOMPARE(hintergrund(m_main->findChild<QWidget*>("frSpiel11")), QColor(0xB0FFFF));
        QCOMPARE(hintergrund(m_main->findChild<QWidget*>("frSpiel1")), QColor(Qt::white));
        // While the direct entry is in force, PUE is hidden and LIgnor is shown.
        QVERIFY(m_main->findChild<QWidget*>("PUE")->isHidden());
        QVERIFY(!m_main->findChild<QWidget*>("LIgnor")->isHidden());
        // The next score change ends the direct entry.
        setzeTore(1, 1, 0);
        QVERIFY(!m_main->findChild<QWidget*>("PUE")->isHidden());
        QVERIFY(m_main->findChild<QWidget*>("LIgnor")->isHidden());
        QCOMPARE(panelTexte().front(), QStringLiteral("2"));
    }

    void dreiScheineAufEinmal() {
        // Ticket a holds 1..6 and so scores class 1. Ticket b holds 1..5 with 7, the additional
        // number. Ticket c holds 7..12 and has no class-1 row.
        const QStringList dateien{normalschein(*m_u, "a.n45", {{1, 2, 3, 4, 5, 6}}),
                                  normalschein(*m_u, "b.n45", {{1, 2, 3, 4, 5, 7}, {8, 9, 10, 11, 12, 13}}),
                                  normalschein(*m_u, "c.n45", {{7, 8, 9, 10, 11, 12}})};
        m_main->show();
        scheineOeffnen(*m_u, m_main, dateien);
        const auto& wahl = m_u->dialoge.dateiDialoge.back();
        QCOMPARE(wahl.titel, QStringLiteral("Spielschein-Datei einlesen"));
        // The open dialog is shown with filter index 3 and the given title.
        QCOMPARE(wahl.filterIndex, 3);
        auto* pc1 = m_main->findChild<QTabWidget*>("PC1");
        QCOMPARE(pc1->count(), 3);
        // The last ticket opened becomes the current tab and the active grid; with three grids
        // that is 3. The tab title is the file name without its extension.
        QCOMPARE(pc1->currentIndex(), 2);
        QCOMPARE(pc1->tabText(2), QStringLiteral("c"));
        QCOMPARE(m_u->zustand->scheine().aktivesRaster(), 3);
        // Every grid evaluated: 1..6 are the winning numbers while everything is 0:0.
        const QList<int> erwartet{1, 0, 0}; // rows in class 1 per ticket
        for (int i = 0; i < 3; ++i) {
            auto* summe = pc1->widget(i)->findChild<QTableWidget*>("G3a");
            QCOMPARE(summe->item(0, 0)->text().toInt(), erwartet[i]);
        }
        auto* summeB = pc1->widget(1)->findChild<QTableWidget*>("G3a");
        QCOMPARE(summeB->item(0, 1)->text(),
                 QStringLiteral("1")); // "5 + ZZ": 1 2 3 4 5 and the additional number 7
        // Remembered (cbMerken is ticked initially).
        const IniDatei ini = m_u->zustand->einstellungen();
        // With cbMerken ticked, the count and each path are written under Spielscheine.
        QCOMPARE(ini.lesenZahl("Spielscheine", "Dateienanzahl", 0), 3);
        QCOMPARE(QString::fromStdString(ini.lesenText("Spielscheine", "Datei3")), dateien[2]);

        // A score change: one change notification per grid, not one per row or cell.
        QList<QSignalSpy*> spione;
        for (RasterModell* m : m_main->findChildren<RasterModell*>())
            spione << new QSignalSpy(m, &QAbstractItemModel::dataChanged);
        QCOMPARE(spione.size(), 3);
        m_u->zustand->spieltag().setzeTore(20, 1, 1);
        // One score change must produce exactly one dataChanged per grid, however many rows or
        // cells change.
        for (QSignalSpy* s : spione) QCOMPARE(s->count(), 1);
        qDeleteAll(spione);
    }

    // Tickets load in the background worker: while it is held the tiles take scores and the
    // progress shows; the tab appears once it is released, evaluated with the scores of then.
    void scheinLaedtImHintergrund() {
        const QString datei = normalschein(*m_u, "gross.n45", {{1, 2, 3, 4, 5, 6}, {20, 21, 22, 23, 24, 25}});
        m_main->show();
        Scheintabs* tabs = m_main->scheintabs();
        auto* pc1 = m_main->findChild<QTabWidget*>("PC1");
        // The worker pauses at its first report, so the test can act while the load is still
        // running.
        tabs->lauf().anhaltenBeiErsterMeldung(true);
        m_u->dialoge.oeffnenAntworten.enqueue({datei});
        QTest::mouseClick(m_main->findChild<QPushButton*>("BOpen"), Qt::LeftButton);
        // The pause happens on the worker's side, so the test polls until it is reached.
        QTRY_VERIFY(tabs->lauf().haeltAn());
        QVERIFY(tabs->laedt());
        QVERIFY(m_main->findChild<QProgressBar*>("PBLaden")->isVisible());
        QVERIFY(m_main->findChild<QPushButton*>("BLadenStopp")->isVisible());
        // Match 20 at 1:1 leads the row (20 1 2 3 4 5, additional number 6), and no tab exists
        // yet.
        setzeTore(20, 1, 1); // 20 1 2 3 4 5, additional number 6
        QCOMPARE(panelTexte().front(), QStringLiteral("20"));
        QCOMPARE(pc1->count(), 0);

        // On release the tab is built and evaluated against the current scores. Row 1..6 now has 1
        // to 5 plus the additional 6 ("5 + ZZ", column 1). Row 20..25 has one hit, 20 (column 7).
        tabs->lauf().freigeben();
        QTRY_COMPARE(pc1->count(), 1);
        QVERIFY(!tabs->laedt());
        QVERIFY(m_main->findChild<QProgressBar*>("PBLaden")->isHidden());
        QCOMPARE(m_u->zustand->scheine().aktivesRaster(), 1);
        auto* summe = pc1->widget(0)->findChild<QTableWidget*>("G3a");
        QCOMPARE(summe->item(0, 1)->text(), QStringLiteral("1")); // 1..6: "5 + ZZ"
        QCOMPARE(summe->item(0, 7)->text(), QStringLiteral("1")); // 20..25: one hit
        // 20 appears in one row of the ticket and 30 in none, and their top panels show this.
        QCOMPARE(oben(20), QColor(0x9DFF9D));                     // the tiles show its pattern
        QCOMPARE(oben(30), QColor(0xFF0000));
    }

    // A new selection while a load runs stops it: only the newer files become tabs. The stop
    // button ends a load without a tab.
    void neuereAuswahlGewinntUndStoppVerwirft() {
        const QString a = normalschein(*m_u, "a.n45", {{1, 2, 3, 4, 5, 6}});
        const QString b = normalschein(*m_u, "b.n45", {{7, 8, 9, 10, 11, 12}});
        m_main->show();
        Scheintabs* tabs = m_main->scheintabs();
        auto* pc1 = m_main->findChild<QTabWidget*>("PC1");
        // Hold the load of a at its first report.
        tabs->lauf().anhaltenBeiErsterMeldung(true);
        m_u->dialoge.oeffnenAntworten.enqueue({a});
        QTest::mouseClick(m_main->findChild<QPushButton*>("BOpen"), Qt::LeftButton);
        QTRY_VERIFY(tabs->lauf().haeltAn());
        // The pause is switched off before b is chosen, so the load of b runs through.
        tabs->lauf().anhaltenBeiErsterMeldung(false);
        scheineOeffnen(*m_u, m_main, {b});
        // The newer selection replaces the held load of a: only b becomes a tab and a grid, and b
        // is the only remembered file.
        QCOMPARE(pc1->count(), 1);
        QCOMPARE(pc1->tabText(0), QStringLiteral("b"));
        QCOMPARE(m_u->zustand->scheine().rasterAnzahl(), std::size_t{1});
        QCOMPARE(QString::fromStdString(m_u->zustand->einstellungen().lesenText("Spielscheine", "Datei1")),
                 b);

        tabs->lauf().anhaltenBeiErsterMeldung(true);
        m_u->dialoge.oeffnenAntworten.enqueue({a});
        QTest::mouseClick(m_main->findChild<QPushButton*>("BOpen"), Qt::LeftButton);
        QTRY_VERIFY(tabs->lauf().haeltAn());
        // The stop button ends the held load without adding a tab or a grid.
        QTest::mouseClick(m_main->findChild<QPushButton*>("BLadenStopp"), Qt::LeftButton);
        QTRY_VERIFY(!tabs->laedt());
        QCOMPARE(pc1->count(), 1);
        QCOMPARE(m_u->zustand->scheine().rasterAnzahl(), std::size_t{1});
    }

    // The dialog opens on the stored filter; the one the user picks is stored on close.
    void filterindexGelesenUndGespeichert() {
        IniDatei ini = m_u->zustand->einstellungen();
        // The stored index is 2. A queued filter answer of 1 stands for the user's choice in the
        // dialog.
        QVERIFY(!ini.schreiben(kScheinFilterindex, 2));
        m_main->show();
        m_u->dialoge.filterAntworten.enqueue(1);
        scheineOeffnen(*m_u, m_main, {normalschein(*m_u, "f.n45", {{1, 2, 3, 4, 5, 6}})});
        // The dialog opens on the stored index, and the index chosen in it is written back only
        // when the window closes.
        QCOMPARE(m_u->dialoge.dateiDialoge.back().filterIndex, 2);
        m_main->close();
        QCOMPARE(m_u->zustand->einstellungen().lesen(kScheinFilterindex), 1);
    }

    void abbrechenVergisstUndLeereDateiWirdAbgelehnt() {
        const QString leer =
            QString::fromStdString((m_u->zustand->ordner().spielscheine() / "leer.n45").string());
        // Creates a zero-byte ticket file.
        QFile datei(leer);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        m_main->show();
        scheineOeffnen(*m_u, m_main, {leer});
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList{"Die Datei leer.n45 enthält keine Daten.\n\nIch breche ab."});
        QCOMPARE(m_main->findChild<QTabWidget*>("PC1")->count(), 0);
        // The rejected file still leaves the Datei1 key in the settings.
        QVERIFY(m_u->zustand->einstellungen().hatSchluessel("Spielscheine", "Datei1"));
        // Cancelled while "merken" is ticked: asked first; "Nein" keeps the remembered files,
        // "Ja" forgets them.
        m_u->dialoge.oeffnenAntworten.enqueue(QStringList{});
        m_u->dialoge.antworten.enqueue(Dialoge::Antwort::Nein);
        QTest::mouseClick(m_main->findChild<QPushButton*>("BOpen"), Qt::LeftButton);
        QCOMPARE(m_u->dialoge.fragen, QStringList{QString::fromUtf8(kVergessenFrage)});
        QVERIFY(m_u->zustand->einstellungen().hatSchluessel("Spielscheine", "Datei1"));
        m_u->dialoge.oeffnenAntworten.enqueue(QStringList{});
        m_u->dialoge.antworten.enqueue(Dialoge::Antwort::Ja);
        QTest::mouseClick(m_main->findChild<QPushButton*>("BOpen"), Qt::LeftButton);
        // Answering Ja removes the remembered paths and their count.
        QVERIFY(!m_u->zustand->einstellungen().hatSchluessel("Spielscheine", "Datei1"));
        QVERIFY(!m_u->zustand->einstellungen().hatSchluessel("Spielscheine", "Dateienanzahl"));
    }

    // Tickets of the same name show their extension; every tab names its path as tooltip.
    void gleichnamigeScheineZeigenEndung() {
        const QString n = normalschein(*m_u, "tipp.n45", {{1, 2, 3, 4, 5, 6}});
        // The normal and the system ticket share the base name "tipp", so both tabs show their
        // extension, while "anders" is unique and shows none.
        const QString sys = systemschein(*m_u, "tipp.s45", {{1, {1, 2, 3, 4, 5, 6, 7}}});
        const QString anders = normalschein(*m_u, "anders.n45", {{1, 2, 3, 4, 5, 7}});
        m_main->show();
        scheineOeffnen(*m_u, m_main, {n, sys, anders});
        auto* pc1 = m_main->findChild<QTabWidget*>("PC1");
        const auto titel = [pc1] {
            QStringList t;
            for (int i = 0; i < pc1->count(); ++i) t << pc1->tabText(i);
            return t;
        };
        QCOMPARE(titel(), QStringList({"tipp.n45", "tipp.s45", "anders"}));
        QCOMPARE(pc1->tabToolTip(1), sys);
        QCOMPARE(pc1->tabToolTip(2), anders);
        pc1->setCurrentIndex(0);
        // Closing the current tab, tab 0, leaves "tipp.s45" without a rival, so it drops its
        // extension.
        QTest::mouseClick(m_main->findChild<QPushButton*>("BKr2"), Qt::LeftButton);
        QCOMPARE(titel(), QStringList({"tipp", "anders"}));
    }

    void systemscheinMitZweiFeldern() {
        // Field 1 holds 7 numbers and field 2 holds 8.
        const QString datei = systemschein(
            *m_u, "sys.s45", {{1, {1, 2, 3, 4, 5, 6, 7}}, {2, {10, 11, 12, 13, 14, 15, 16, 17}}});
        m_main->show();
        scheineOeffnen(*m_u, m_main, {datei});
        auto* rahmen = m_main->findChild<TFFrScheineS*>();
        QVERIFY(rahmen);
        auto* seiten = rahmen->findChild<QTabWidget*>("PCSys");
        // One overview page plus one page per field gives 3.
        QCOMPARE(seiten->count(), 3);
        QCOMPARE(seiten->tabText(0), QStringLiteral("Überblick"));
        // Six field views exist, but only the first two, the filled fields, have an enabled rows
        // button and numbers shown.
        for (int i = 1; i <= 6; ++i) {
            QWidget* view = rahmen->findChild<QWidget*>(QStringLiteral("frView%1").arg(i));
            QCOMPARE(view->findChild<QPushButton*>("BReihen")->isEnabled(), i <= 2);
            QCOMPARE(view->findChild<QLabel*>("LZahlen")->text().isEmpty(), i > 2);
        }
        QCOMPARE(rahmen->findChild<QWidget*>("frView2")->findChild<QLabel*>("LZahlen")->text(),
                 QStringLiteral("10 11 12 13 14 15 16 17"));
        // "Reihen zeigen" of field 2 opens its page: 28 rows of 8 numbers, its pattern on the tiles.
        QTest::mouseClick(rahmen->findChild<QWidget*>("frView2")->findChild<QPushButton*>("BReihen"),
                          Qt::LeftButton);
        // Field 2 is page index 2, because the overview comes first.
        QCOMPARE(seiten->currentIndex(), 2);
        auto* g1 = seiten->currentWidget()->findChild<QAbstractItemView*>("G1");
        // Eight numbers give C(8,6) = 28 rows of six.
        QCOMPARE(g1->model()->rowCount(), 28);
        QCOMPARE(seiten->currentWidget()->objectName(), QStringLiteral("frGrid1002"));
        QCOMPARE(m_u->zustand->scheine().aktivesRaster(), 2);
        // A number of field 2 appears in C(7,5) = 21 of its 28 rows, so tile 10 shows 21.
        QCOMPARE(m_main->findChild<QWidget*>("frSpiel10")->findChild<QLabel*>("POft")->text(),
                 QStringLiteral("21"));
        // 1 is not in field 2, so the active grid gives tile 1 a top panel colour of 0xFF0000.
        QCOMPARE(hintergrund(m_main->findChild<QWidget*>("frSpiel1")->findChild<QWidget*>("POben")),
                 QColor(0xFF0000));
    }

    void kachelmusterUndSchliessen() {
        // 7 is in all three rows, 1 is in rows 1 and 3, and 40 is in none.
        const QString datei = normalschein(
            *m_u, "sieben.n45", {{7, 1, 2, 3, 4, 5}, {7, 8, 9, 10, 11, 12}, {13, 7, 14, 15, 16, 1}});
        m_main->show();
        scheineOeffnen(*m_u, m_main, {datei});
        const auto oben = [this](int n) {
            return hintergrund(m_main->findChild<QWidget*>(QStringLiteral("frSpiel%1").arg(n))
                                   ->findChild<QWidget*>("POben"));
        };
        const auto oft = [this](int n) {
            return m_main->findChild<QWidget*>(QStringLiteral("frSpiel%1").arg(n))
                ->findChild<QLabel*>("POft")
                ->text();
        };
        QCOMPARE(oben(7), QColor(0x008000));
        QCOMPARE(oft(7), QStringLiteral("3"));
        QCOMPARE(oben(1), QColor(0x9DFF9D));
        QCOMPARE(oft(1), QStringLiteral("2"));
        QCOMPARE(oben(40), QColor(0xFF0000));
        QCOMPARE(oft(40), QStringLiteral("0"));

        // Closing the only tab leaves no grid. The active index becomes -1 and every tile returns
        // to colour 0x9DFF9D with a count of 0.
        QTest::mouseClick(m_main->findChild<QPushButton*>("BKr2"), Qt::LeftButton);
        QCOMPARE(m_main->findChild<QTabWidget*>("PC1")->count(), 0);
        QCOMPARE(m_u->zustand->scheine().aktivesRaster(), -1);
        QCOMPARE(m_u->zustand->scheine().rasterAnzahl(), std::size_t{0});
        for (int n : {1, 7, 40}) {
            QCOMPARE(oben(n), QColor(0x9DFF9D));
            QCOMPARE(oft(n), QStringLiteral("0"));
        }
        // Evaluation must still work with no grid open.
        setzeTore(2, 1, 1); // an evaluation without tickets
        QCOMPARE(panelTexte().front(), QStringLiteral("2"));
    }

    void klassensortierungUeberlebtToraenderung() {
        // Winning numbers start as 1..6 with additional number 7.
        const QString datei = normalschein(*m_u, "sort.n45",
                                           {{20, 21, 22, 23, 24, 25},
                                            {1, 2, 3, 30, 31, 32},
                                            {1, 2, 3, 4, 5, 6},
                                            {1, 2, 3, 7, 33, 34},
                                            {1, 2, 3, 4, 40, 41}});
        m_main->show();
        scheineOeffnen(*m_u, m_main, {datei});
        // This BAlles click must leave the grid with the header "Ergebnis", G5 hidden and Label2
        // visible.
        QTest::mouseClick(m_main->findChild<QPushButton*>("BAlles"), Qt::LeftButton); // all closed: results
        auto* g3 = m_main->findChild<QAbstractItemView*>("G3");
        QCOMPARE(g3->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Ergebnis"));
        QVERIFY(m_main->findChild<QTableWidget*>("G5")->isHidden());
        QVERIFY(!m_main->findChild<QLabel*>("Label2")->isHidden());
        QTest::mouseClick(m_main->findChild<QPushButton*>("BKlasse"), Qt::LeftButton);
        // Against 1..6 with additional 7, rows 1 to 5 score 0, 3, 6, 3 + ZZ and 4, so the class
        // sort gives rows 3, 5, 4, 2, 1.
        QCOMPARE(spalte(g3, 0), QStringList({"3", "5", "4", "2", "1"}));
        QCOMPARE(spalte(g3, 7), QStringList({"6", "4", "3 + ZZ", "3", "0"}));
        // 20:20 ... make 20 the top draw: row 1 (20..25) gains a hit, row 3 loses 6.
        QTest::mouseClick(m_main->findChild<QPushButton*>("BAlles"), Qt::LeftButton);
        setzeTore(20, 1, 1);
        setzeTore(21, 1, 1);
        setzeTore(22, 1, 1);
        QTest::mouseClick(m_main->findChild<QPushButton*>("BAlles"), Qt::LeftButton);
        // Winning numbers now 20 21 22 1 2 3, additional number 4.
        const QStringList schluessel = spalte(g3, 8);
        QStringList sortiert = schluessel;
        std::stable_sort(sortiert.begin(), sortiert.end());
        QCOMPARE(schluessel, sortiert);
        // Against 20 21 22 1 2 3 with additional 4, rows 3 and 5 hold 1 2 3 plus 4 ("3 + ZZ"),
        // while rows 1, 2 and 4 score 3. Equal keys stay in row order.
        QCOMPARE(spalte(g3, 0), QStringList({"3", "5", "1", "2", "4"}));
        QCOMPARE(spalte(g3, 7), QStringList({"3 + ZZ", "3 + ZZ", "3", "3", "3"}));
        // Row order again.
        QTest::mouseClick(m_main->findChild<QPushButton*>("BNormal"), Qt::LeftButton);
        // BNormal returns to ticket row order.
        QCOMPARE(spalte(g3, 0), QStringList({"1", "2", "3", "4", "5"}));
    }

    void zellfarbenDesErgebnisgitters() {
        // The single row holds 1, 7, 12, a 0 that shows as an empty cell, 20 and 21.
        const QString datei = normalschein(*m_u, "farbe.n45", {{1, 7, 12, 0, 20, 21}});
        m_main->show();
        scheineOeffnen(*m_u, m_main, {datei});
        QTest::mouseClick(m_main->findChild<QWidget*>("frSpiel1")->findChild<QToolButton*>("BRun"),
                          Qt::LeftButton);
        QTest::mouseClick(m_main->findChild<QWidget*>("frSpiel12")->findChild<QToolButton*>("BRun"),
                          Qt::LeftButton);
        // Matches 1 and 12 are closed. With 2 at 1:0, 2 is no longer a draw.
        setzeTore(2, 1, 0); // 2 leaves the winning numbers: 1 3 4 5 6 7, additional number 8
        auto* m = m_main->findChild<QAbstractItemView*>("G3")->model();
        // Reads the background role of row 0, column c.
        const auto farbe = [m](int c) { return m->index(0, c).data(Qt::BackgroundRole).value<QColor>(); };
        QCOMPARE(farbe(1), QColor(0x00D900));                  // winning number, closed
        QCOMPARE(farbe(2), QColor(0xB3FFB3));                  // winning number
        QCOMPARE(farbe(3), QColor(0xFFE6E6));                  // closed
        // Column 4 holds the 0 and displays as empty text.
        QCOMPARE(m->index(0, 4).data().toString(), QString()); // empty cell
        QCOMPARE(farbe(5), QColor(Qt::white));
        // Chance display while matches are open: 7, 20, 21 open, closed draw 1 still ranks top -> "4".
        QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Chance"));
        // Columns 7 and 8 both show "4", and column 7 is coloured 0xB0D8FF.
        QCOMPARE(m->index(0, 8).data().toString(), QStringLiteral("4"));
        QCOMPARE(m->index(0, 7).data().toString(), QStringLiteral("4"));
        QCOMPARE(farbe(7), QColor(0xB0D8FF));
    }

    void fixturelisteOeffnenZeigtTeamsUndStand() {
        Spielplan plan;
        plan.Datum = 45367;
        // Every match gets team names, a kick-off at the day number plus 15.5/24 of a day (15:30)
        // and no goals.
        for (int n = 1; n <= 45; ++n) {
            plan.Heim[n] = "Heim " + std::to_string(n);
            plan.Gast[n] = "Gast " + std::to_string(n);
            plan.Anpfiff[n] = 45367 + 15.5 / 24; // Sa 16.03.2024 15:30, the fixed clock says 12:00
            plan.Tore[n] = {kKeinTor, kKeinTor};
        }
        // Match 8 is marked as moved and match 9 as having an unknown kick-off.
        plan.Anpfiff[8] = kAnpfiffVerlegt;
        plan.Anpfiff[9] = kAnpfiffUnbekannt;
        plan.Tore[5] = {2, 2};
        plan.Heim[6] = "Borussia Mönchengladbach II";
        plan.Gast[6] = "Rot-Weiss Oberhausen 1904";
        const auto pfad = m_u->zustand->ordner().spielplaene() / "16032024.sp45";
        QCOMPARE(QString::fromStdString(spielplanSchreiben(pfad, plan).text), QString());
        m_main->show();
        m_u->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(pfad.string())});
        QTest::mouseClick(m_main->findChild<QPushButton*>("BOpen1"), Qt::LeftButton);
        QCOMPARE(m_main->findChild<QLabel*>("LDatei")->text(), QStringLiteral("16032024.sp45"));
        QWidget* k5 = m_main->findChild<QWidget*>("frSpiel5");
        QCOMPARE(k5->findChild<QLabel*>("LHeim")->text(), QStringLiteral("Heim 5"));
        // Names longer than the tile end in "…" and keep their beginning; the tooltip has them whole.
        QWidget* k6 = m_main->findChild<QWidget*>("frSpiel6");
        // Each cut name ends in "…" and its drawn width fits the label.
        for (const char* name : {"LHeim", "LGast"}) {
            const auto* team = k6->findChild<QLabel*>(name);
            QVERIFY(team->text().endsWith(QStringLiteral("…")));
            QVERIFY(team->fontMetrics().horizontalAdvance(team->text()) <= team->width());
        }
        QVERIFY(k6->findChild<QLabel*>("LGast")->text().startsWith(QStringLiteral("Rot")));
        // The tile tooltip carries both full names and the kick-off text.
        QCOMPARE(k6->toolTip(),
                 QStringLiteral("Borussia Mönchengladbach II - Rot-Weiss Oberhausen 1904\nSa.: 15:30"));
        // The stored 2:2 reaches the spin box, and 5 as the only draw leads the winning row.
        QCOMPARE(k5->findChild<QSpinBox*>("Up1")->value(), 2);
        QCOMPARE(k5->findChild<QLabel*>("LAnpfiff")->text(), QStringLiteral("Sa.: 15:30"));
        QCOMPARE(hintergrund(k5->findChild<QLabel*>("LAnpfiff")), QColor(0x1686BC));
        QCOMPARE(panelTexte().front(), QStringLiteral("5"));
        QWidget* k8 = m_main->findChild<QWidget*>("frSpiel8");
        QCOMPARE(k8->findChild<QLabel*>("LAnpfiff")->text(), QStringLiteral("verlegt"));
        // A moved match has its arrows panel hidden, and LZu counts it as the one closed match.
        QVERIFY(k8->findChild<QWidget*>("Pups")->isHidden());
        QCOMPARE(m_main->findChild<QWidget*>("frSpiel9")->findChild<QLabel*>("LAnpfiff")->text(),
                 QStringLiteral("keine Angabe"));
        QCOMPARE(m_main->findChild<QLabel*>("LZu")->text(), QStringLiteral("1"));
        // The opened plan's path is remembered under Spieltag/Datei.
        QCOMPARE(QString::fromStdString(m_u->zustand->einstellungen().lesenText("Spieltag", "Datei")),
                 QString::fromStdString(pfad.string()));
    }

    void kachelfilter() {
        m_main->show();
        // Closing match 4 leaves 1 closed and 44 open matches.
        QTest::mouseClick(m_main->findChild<QWidget*>("frSpiel4")->findChild<QToolButton*>("BRun"),
                          Qt::LeftButton);
        const auto sichtbar = [this] {
            int n = 0;
            // isVisible is true only for a tile that is shown and whose parents are shown, so
            // filtered-out tiles count 0.
            for (int a = 1; a <= 45; ++a)
                n += m_main->findChild<QWidget*>(QStringLiteral("frSpiel%1").arg(a))->isVisible();
            return n;
        };
        // The three filter buttons give 1, 44 and 45 visible tiles, matching the closed, open and
        // all matches.
        QTest::mouseClick(m_main->findChild<QToolButton*>("bsSkinSpeedButton2"), Qt::LeftButton);
        QCOMPARE(sichtbar(), 1);
        QTest::mouseClick(m_main->findChild<QToolButton*>("bsSkinSpeedButton1"), Qt::LeftButton);
        QCOMPARE(sichtbar(), 44);
        QTest::mouseClick(m_main->findChild<QToolButton*>("bsSkinSpeedButton4"), Qt::LeftButton);
        QCOMPARE(sichtbar(), 45);
    }

    void einstellungenBeimSchliessenUndZeigen() {
        const QString datei = normalschein(*m_u, "merk.n45", {{1, 2, 3, 4, 5, 6}});
        IniDatei ini = m_u->zustand->einstellungen();
        // The presets cover the window position, sound, query interval, remember flags, two ticket
        // paths (one missing) and Ende.
        const Meldung geschrieben = ini.schreibenMehrere({{"Fenster", "Haupt-Left", "40"},
                                                          {"Fenster", "Haupt-Top", "30"},
                                                          {"Spieltag", "Ton", "0"},
                                                          {"Spieltag", "AbfrageIntervall", "4"},
                                                          {"Spieltag", "Merken2", "0"},
                                                          {"Spielscheine", "Merken", "1"},
                                                          {"Spielscheine", "Dateienanzahl", "2"},
                                                          {"Spielscheine", "Datei1", datei.toStdString()},
                                                          {"Spielscheine", "Datei2", "/fehlt/weg.n45"},
                                                          {"Spieltag", "Ende", "1"}});
        QCOMPARE(QString::fromStdString(geschrieben.text), QString());
        m_main->show();
        // warteAufLaden waits until the remembered ticket has loaded, so the tab count and the
        // message below are settled.
        warteAufLaden(m_main);
        QCOMPARE(m_main->pos(), QPoint(40, 30));
        QVERIFY(!m_main->findChild<QCheckBox*>("cbTon")->isChecked());
        // An AbfrageIntervall of 4 shows as "10", the same label value that upInt 4 gives in the
        // automatic-query test.
        QCOMPARE(m_main->findChild<QLabel*>("Lakt")->text(), QStringLiteral("10"));
        QVERIFY(m_main->findChild<QCheckBox*>("cbMerken")->isChecked());
        QVERIFY(!m_main->findChild<QCheckBox*>("cbMerkenSp2")->isChecked());
        QCOMPARE(m_main->findChild<QTabWidget*>("PC1")->count(), 1);
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList{
                     "Die mit dem Programmstart zu ladende Datei /fehlt/weg.n45\r\r wurde nicht gefunden."});
        // With Ende at 1 all 45 matches come back as closed.
        QCOMPARE(m_main->findChild<QLabel*>("LZu")->text(), QStringLiteral("45")); // "Alles" restored

        m_main->findChild<QCheckBox*>("cbTon")->setChecked(true);
        m_main->findChild<QSpinBox*>("upInt")->setValue(1);
        m_main->move(120, 80);
        QTest::mouseClick(m_main->findChild<QPushButton*>("BAlles"), Qt::LeftButton);
        m_main->close();
        const IniDatei nachher = m_u->zustand->einstellungen();
        QVERIFY(nachher.lesenBool("Spieltag", "Ton", false));
        QCOMPARE(nachher.lesenZahl("Spieltag", "AbfrageIntervall", 0), 1);
        QCOMPARE(nachher.lesenZahl("Fenster", "Haupt-Left", 0), 120);
        QCOMPARE(nachher.lesenZahl("Fenster", "Haupt-Top", 0), 80);
        // Closing writes the changed sound, interval and position back, and Ende is now false
        // after BAlles was clicked again.
        QVERIFY(!nachher.lesenBool("Spieltag", "Ende", true));
        // The states nobody changed are written back under their own keys.
        QVERIFY(nachher.lesenBool("Spieltag", "Merken1", false));
        QVERIFY(!nachher.lesenBool("Spieltag", "Merken2", true));
        QVERIFY(!nachher.lesenBool("Spieltag", "Auto", true));
        QVERIFY(nachher.lesenBool("Spielscheine", "Merken", false));
        QCOMPARE(nachher.lesenZahl("Spielscheine", "Filterindex", 0), 3);
        // Not "nicht automatisch speichern": the snapshot is written.
        QVERIFY(std::filesystem::exists(m_u->zustand->ordner().spielstaende() / "Spielstaende.rm45"));
    }

    void ohneEinstellungenAnfangszustand() {
        m_main->show();
        // With no stored position the window stays at the origin, and the interval defaults to 2.
        QCOMPARE(m_main->pos(), QPoint(0, 0));
        for (const char* cb : {"cbMerken", "cbMerkenSp", "cbMerkenSp2"})
            QVERIFY(m_main->findChild<QCheckBox*>(cb)->isChecked());
        QVERIFY(!m_main->findChild<QCheckBox*>("cbAuto")->isChecked());
        QCOMPARE(m_main->findChild<QSpinBox*>("upInt")->value(), 2);
        // "nicht automatisch speichern" is ticked: closing writes no snapshot.
        m_main->close();
        QVERIFY(!std::filesystem::exists(m_u->zustand->ordner().spielstaende() / "Spielstaende.rm45"));
    }

    void blinkenNurBeiEinzelnenAenderungen() {
        m_main->show();
        const auto nummer = [this](int n) {
            return hintergrund(
                m_main->findChild<QWidget*>(QStringLiteral("frSpiel%1").arg(n))->findChild<QLabel*>("LNr"));
        };
        Zahlenmenge alle;
        // Zahlenmenge is filled with 1..45 one number at a time.
        for (int n = 1; n <= 45; ++n) alle.einfuegen(n);
        // Marking every match at once counts as no single change, so the blink timer does not
        // start.
        m_main->kachelbrett()->blinken(alle); // every match changed: nothing blinks
        QVERIFY(!m_main->findChild<QTimer*>("TimerBlink")->isActive());
        // Only the number labels of matches 3 and 5 alternate between 0x00FF00 and 0xFFFF00; match
        // 4 keeps yellow. QTRY polls across the timer phases.
        m_main->kachelbrett()->blinken(Zahlenmenge{3, 5});
        QTRY_COMPARE(nummer(3), QColor(0x00FF00));
        QCOMPARE(nummer(5), QColor(0x00FF00));
        QCOMPARE(nummer(4), QColor(0xFFFF00));
        QTRY_COMPARE(nummer(3), QColor(0xFFFF00)); // second phase
    }

    // Automatic queries: Timer2 runs exactly while "Automatisch" is ticked, at the interval of
    // upInt; without a connection the message comes once and "Automatisch" is unticked.
    void automatikTimerUndKeineVerbindung() {
        Spielplan plan;
        plan.Heim[1] = "A";
        plan.Gast[1] = "B";
        const auto pfad = m_u->zustand->ordner().spielplaene() / "live.sp45";
        QCOMPARE(QString::fromStdString(spielplanSchreiben(pfad, plan).text), QString());
        IniDatei ini = m_u->zustand->einstellungen();
        // The live page points at a local port; with verbunden false the connection check fails
        // before any request.
        QCOMPARE(QString::fromStdString(ini.schreiben(kLiveSeite, std::string("http://127.0.0.1:9/")).text),
                 QString());
        m_main->show();
        m_main->findChild<QCheckBox*>("cbMerkenSp2")->setChecked(false);
        m_u->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(pfad.string())});
        QTest::mouseClick(m_main->findChild<QPushButton*>("BOpen1"), Qt::LeftButton);

        auto* timer = m_main->findChild<QTimer*>("Timer2");
        auto* automatisch = m_main->findChild<QCheckBox*>("cbAuto");
        QVERIFY(timer && automatisch);
        QVERIFY(m_main->findChild<QPushButton*>("BAbfrage")->isEnabled());
        QVERIFY(!timer->isActive());
        // The default interval is 180000 ms, which is 3 minutes. Setting upInt to 4 gives 600000
        // ms, which is 10 minutes, and Lakt shows "10".
        QCOMPARE(timer->interval(), 180000);
        m_main->findChild<QSpinBox*>("upInt")->setValue(4);
        QCOMPARE(timer->interval(), 600000);
        QCOMPARE(m_main->findChild<QLabel*>("Lakt")->text(), QStringLiteral("10"));

        m_u->desktop.verbunden = false;
        // Without a connection, ticking shows the message once, unticks the box and leaves the
        // timer stopped.
        automatisch->setChecked(true);
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList{QStringLiteral("Für den Abruf von Ergebnissen muss eine Verbindung zum Internet "
                                            "bestehen.\r\rIch breche ab.")});
        QVERIFY(!automatisch->isChecked());
        QVERIFY(!timer->isActive());

        m_u->desktop.verbunden = true;
        // With a connection the timer follows the checkbox exactly, running when it is ticked and
        // stopped when it is not.
        automatisch->setChecked(true);
        QVERIFY(timer->isActive());
        automatisch->setChecked(false);
        QVERIFY(!timer->isActive());
        m_main->close();
    }

    // A query against a local server: the button is disabled while it runs, a second request
    // is dropped (one request for the page), and the page's score reaches the match day.
    void abfrageGegenLokalenServer() {
        QTcpServer server;
        // Port 0 lets the system pick a free port, which the live address then uses.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int anfragen = 0;
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* s = server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [s, &anfragen] {
                // The handler answers only once the header terminator has arrived. It counts each
                // answered request, sends a page with its Content-Length and closes the
                // connection.
                if (!s->readAll().contains("\r\n\r\n")) return;
                ++anfragen;
                const QByteArray seite = "<html><body><p>Kopf</p><p>Zeile 1</p><p>Zeile 2</p>"
                                         "<p>67'FC Heimstadt - SV Gastdorf 2:1</p></body></html>";
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                         "Content-Length: " +
                         QByteArray::number(seite.size()) + "\r\n\r\n" + seite);
                s->disconnectFromHost();
            });
        });
        Spielplan plan;
        plan.Datum = m_u->zustand->uhr().jetzt();
        plan.Heim[1] = "FC Heimstadt";
        plan.Gast[1] = "SV Gastdorf";
        // 1.0/24 of a day is one hour, so match 1 is already running when the query parses "67'".
        plan.Anpfiff[1] = m_u->zustand->uhr().jetzt() - 1.0 / 24;
        const auto pfad = m_u->zustand->ordner().spielplaene() / "live.sp45";
        QCOMPARE(QString::fromStdString(spielplanSchreiben(pfad, plan).text), QString());
        IniDatei ini = m_u->zustand->einstellungen();
        const std::string adresse = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/live";
        QCOMPARE(QString::fromStdString(ini.schreiben(kLiveSeite, adresse).text), QString());
        m_main->show();
        m_main->findChild<QCheckBox*>("cbMerkenSp2")->setChecked(false);
        m_u->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(pfad.string())});
        QTest::mouseClick(m_main->findChild<QPushButton*>("BOpen1"), Qt::LeftButton);

        auto* knopf = m_main->findChild<QPushButton*>("BAbfrage");
        knopf->click();
        // The button is disabled as soon as the query starts.
        QVERIFY(!knopf->isEnabled());
        // Ticking Automatisch here would start a second query, but it is dropped while one runs,
        // so the server sees one request.
        m_main->findChild<QCheckBox*>("cbAuto")->setChecked(true); // dropped: a query runs
        QTRY_VERIFY_WITH_TIMEOUT(knopf->isEnabled(), 10000);
        QCOMPARE(anfragen, 1);
        // The page line "FC Heimstadt - SV Gastdorf 2:1" sets match 1 to 2:1.
        QCOMPARE(int{m_u->zustand->spieltag().plan().Tore[1].heim}, 2);
        QCOMPARE(int{m_u->zustand->spieltag().plan().Tore[1].gast}, 1);
        m_main->findChild<QCheckBox*>("cbAuto")->setChecked(false);
        m_main->close();
    }

    // A silent server times out and a 404 page is not evaluated: nothing changes, no message,
    // and the button is usable again.
    void abfrageStummerServerUnd404() {
        Lokalserver server;
        // This page gives no usable answer, so the query can only end by the time limit.
        server.setze("/live", Lokalserver::Seite{200, {}, "text/html", true});
        liveSpieltag(server);
        // Limiting the wait to at most 500 ms keeps the timeout well inside the 10-second polling
        // below.
        m_main->findChild<NetzZugang*>()->setzeZeitlimitHoechstens(500);
        auto* knopf = m_main->findChild<QPushButton*>("BAbfrage");
        knopf->click();
        QVERIFY(!knopf->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(knopf->isEnabled(), 10000);
        QCOMPARE(server.anzahl("GET"), 1);
        // A 404 status carries a 2:1 page, but it is not evaluated: the score stays 0, no sound
        // plays and nothing blinks.
        server.setze("/live", Lokalserver::Seite{404, liveSeite("2:1")});
        knopf->click();
        QTRY_VERIFY_WITH_TIMEOUT(knopf->isEnabled(), 10000);
        QCOMPARE(server.anzahl("GET"), 2);
        QCOMPARE(int{m_u->zustand->spieltag().plan().Tore[1].heim}, 0);
        QCOMPARE(m_u->desktop.toene, 0);
        QVERIFY(!m_main->findChild<QTimer*>("TimerBlink")->isActive());
    }

    // A query with a changed score: the status line, one extra evaluation, the sound (only with
    // "Ton") and the number panel blinking green and yellow every 500 ms for 9 seconds; the same
    // page again changes nothing, so nothing sounds or evaluates.
    void abfrageMitAenderungKlingtUndBlinkt() {
        Lokalserver server;
        server.setze("/live", liveSeite("2:1"));
        liveSpieltag(server);
        m_main->findChild<QCheckBox*>("cbTon")->setChecked(true);
        testhilfe::Zaehler zaehler;
        m_u->zustand->spieltag().beobachten(&zaehler);
        auto* knopf = m_main->findChild<QPushButton*>("BAbfrage");
        knopf->click();
        QTRY_VERIFY_WITH_TIMEOUT(knopf->isEnabled(), 10000);
        QCOMPARE(int{m_u->zustand->spieltag().plan().Tore[1].heim}, 2);
        // Two evaluations run: the one from the score change, then the query's own.
        QCOMPARE(zaehler.laeufe, 2); // the score change, then the query's own evaluation
        QCOMPARE(m_u->desktop.toene, 1);
        auto* kachel = m_main->findChild<QWidget*>("frSpiel1");
        // The kick-off label adds the minute from the page's "67'".
        QCOMPARE(kachel->findChild<QLabel*>("LAnpfiff")->text(), QStringLiteral("Sa.: 11:00   67. Min."));
        auto* blink = m_main->findChild<QTimer*>("TimerBlink");
        auto* dauer = m_main->findChild<QTimer*>("TimerBlinkDauer");
        QVERIFY(blink->isActive() && dauer->isActive());
        QCOMPARE(blink->interval(), 500);
        QCOMPARE(dauer->interval(), 9000);
        // The number label of match 1 must show green and then yellow while the blink timers run.
        QTRY_COMPARE(hintergrund(kachel->findChild<QLabel*>("LNr")), QColor(0x00FF00));
        QTRY_COMPARE(hintergrund(kachel->findChild<QLabel*>("LNr")), QColor(0xFFFF00));

        // The same page again changes no score, so no evaluation runs and no further sound plays.
        zaehler.laeufe = 0;
        knopf->click();
        QTRY_VERIFY_WITH_TIMEOUT(knopf->isEnabled(), 10000);
        QCOMPARE(zaehler.laeufe, 0);
        QCOMPARE(m_u->desktop.toene, 1);

        server.setze("/live", liveSeite("3:1"));
        // With cbTon off, a changed score still applies, but the sound count stays at 1.
        m_main->findChild<QCheckBox*>("cbTon")->setChecked(false);
        knopf->click();
        QTRY_VERIFY_WITH_TIMEOUT(knopf->isEnabled(), 10000);
        QCOMPARE(int{m_u->zustand->spieltag().plan().Tore[1].heim}, 3);
        QCOMPARE(m_u->desktop.toene, 1);
        m_u->zustand->spieltag().nichtMehrBeobachten(&zaehler);
    }

    // "+" twice while automatic: the clock and the time colouring move two hours, and each press
    // runs a query (ticking "Automatisch" ran the first).
    void plusZweimalMitAutomatik() {
        Lokalserver server;
        // With "-:-" the page shows the kick-off time, so no score is taken from it.
        server.setze("/live", liveSeite("-:-"));
        liveSpieltag(server);
        auto* knopf = m_main->findChild<QPushButton*>("BAbfrage");
        // The kick-off was an hour ago, so by the clock match 1 is running.
        QCOMPARE(m_u->zustand->spieltag().zustand(1), Spielzustand::Laeuft);
        m_main->findChild<QSpinBox*>("upInt")->setValue(4);
        m_main->findChild<QCheckBox*>("cbAuto")->setChecked(true);
        QCOMPARE(m_main->findChild<QTimer*>("Timer2")->interval(), 600000);
        QTRY_VERIFY_WITH_TIMEOUT(knopf->isEnabled(), 10000);
        // Ticking Automatisch runs the first query at once.
        QCOMPARE(server.anzahl("GET"), 1);
        for (int i = 1; i <= 2; ++i) {
            QTest::mouseClick(m_main->findChild<QPushButton*>("BPlus"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(knopf->isEnabled(), 10000);
            // Each BPlus press runs one more query, so the count rises by one per press.
            QCOMPARE(server.anzahl("GET"), 1 + i);
        }
        QCOMPARE(m_u->zustand->spieltag().Zeitkorrektur(), 2);
        // Two presses move the clock by two hours, from 12:00 to 14:00:00.
        QCOMPARE(m_main->findChild<QLabel*>("PZeit")->text(), QStringLiteral("14:00:00"));
        // Kick-off 11:00, now 12:00 + 2 h: beyond the 115 minutes of a running match.
        QCOMPARE(m_u->zustand->spieltag().zustand(1), Spielzustand::Vorbei);
        m_main->findChild<QCheckBox*>("cbAuto")->setChecked(false);
    }

private:
    // The day page with match 1 in running form ("67'…") or, for "-:-", before the start.
    static QByteArray liveSeite(const char* stand) {
        // Builds the day page. "-:-" puts the kick-off time before the teams, and any other score
        // puts "67'". For example, "2:1" gives "<p>67'FC Heimstadt - SV Gastdorf 2:1</p>".
        return QByteArray("<html><body><p>Kopf</p><p>Zeile 1</p><p>Zeile 2</p><p>") +
               (QByteArray(stand) == "-:-" ? "11:00" : "67'") + "FC Heimstadt - SV Gastdorf " + stand +
               "</p></body></html>";
    }
    // Match 1 kicked off an hour ago (11:00 on the test's Saturday); the live page is the server's.
    void liveSpieltag(const Lokalserver& server) {
        // Writes a plan with match 1 kicked off one hour ago, points kLiveSeite at the server's
        // /live page, shows the window and opens the plan through BOpen1 with a queued answer.
        Spielplan plan;
        plan.Datum = m_u->zustand->uhr().jetzt();
        plan.Heim[1] = "FC Heimstadt";
        plan.Gast[1] = "SV Gastdorf";
        plan.Anpfiff[1] = m_u->zustand->uhr().jetzt() - 1.0 / 24;
        const auto pfad = m_u->zustand->ordner().spielplaene() / "live.sp45";
        QCOMPARE(QString::fromStdString(spielplanSchreiben(pfad, plan).text), QString());
        IniDatei ini = m_u->zustand->einstellungen();
        QVERIFY(!ini.schreiben(kLiveSeite, server.adresse(QStringLiteral("/live")).toStdString()));
        m_main->show();
        m_main->findChild<QCheckBox*>("cbMerkenSp2")->setChecked(false);
        m_u->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(pfad.string())});
        QTest::mouseClick(m_main->findChild<QPushButton*>("BOpen1"), Qt::LeftButton);
    }

    // Clicks the arrows one step at a time until both values match, one evaluation per step. For
    // example, going from 0:0 to 3:1 takes three steps up on Up1 and one on Up2.
    void setzeTore(int n, int heim, int gast) {
        QWidget* k = m_main->findChild<QWidget*>(QStringLiteral("frSpiel%1").arg(n));
        auto* up1 = k->findChild<QSpinBox*>("Up1");
        auto* up2 = k->findChild<QSpinBox*>("Up2");
        while (up1->value() != heim) pfeil(up1, up1->value() < heim);
        while (up2->value() != gast) pfeil(up2, up2->value() < gast);
    }
    // Background colour of the top panel of tile n.
    QColor oben(int n) const {
        return hintergrund(
            m_main->findChild<QWidget*>(QStringLiteral("frSpiel%1").arg(n))->findChild<QWidget*>("POben"));
    }
    // The seven PGewZ labels: the six winning numbers, then the additional number.
    QStringList panelTexte() const {
        QStringList t;
        for (int i = 1; i <= 7; ++i)
            t << m_main->findChild<QLabel*>(QStringLiteral("PGewZ%1").arg(i))->text();
        return t;
    }
    // Display text of column c in every row, in the view's current order.
    static QStringList spalte(QAbstractItemView* g, int c) {
        QStringList t;
        for (int r = 0; r < g->model()->rowCount(); ++r) t << g->model()->index(r, c).data().toString();
        return t;
    }

    // Created fresh in init and released in cleanup after the dialog check.
    std::unique_ptr<TestUmgebung> m_u;
    TFMain* m_main = nullptr;
};

QTEST_MAIN(TestMain)
#include "tst_main.moc"

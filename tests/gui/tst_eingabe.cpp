// The fixture-list window: reading pasted text, saving (with and without the main window
// following), opening and showing a file, the first-day list, the spreadsheet export, the
// source address, the close question, and the fixture lists online (checked and downloaded from
// a server on 127.0.0.1).
#include "common/datumzeit.h"
#include "fixtures/spielplantabelle.h"
#include "fixtures/tfeingabe.h"
#include "lokalserver.h"
#include "matchday/tfmain.h"
#include "pools/tabellenkalkulation.h"
#include "settings/einstellungen.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/tffrmenu.h"
#include "testdialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace remis;

namespace {

// Pasted text as the window reads it: per game a number line, an optional kick-off line, home
// team, a ":" line, guest and tendency. Game 3 has no kick-off line, and "TSV   Oberdorf" carries
// extra spaces that reading collapses to "TSV Oberdorf".
const char* const kText = "Nr. Beginn Begegnung Tendenz\n"
                          "1\nSonntag 18:30\nFC Nordstadt\n:\nSV Südhafen\n4-4-2\n"
                          "2\nFreitag 20:30\nTSV   Oberdorf\n:\nSC Westend\n5-3-2\n"
                          "3\nBSV Ost\n:\nFC West\n3-3-4\n";

// Thursday 14.03.2024, noon.
const double kJetzt = zuTageszahl(2024, 3, 14, 12, 0);

// Stands in for the number pool kit: records the files it is asked to read.
class Baukasten : public QWidget {
    Q_OBJECT
public:
    // Paths in the order the calls came. After a save that the main window follows, the test
    // expects exactly one entry, the saved file.
    QStringList gelesen;
    // Q_INVOKABLE makes the method callable by name through Qt's meta-object system, so a caller
    // needs no knowledge of this class.
    Q_INVOKABLE void spielplanEinlesen(const QString& pfad) { gelesen << pfad; }
};

} // namespace

// Each slot runs against a fresh TestUmgebung built in init and torn down in cleanup, so no
// settings file, folder content or window leaks from one test into the next.
class TestEingabe : public QObject {
    Q_OBJECT
private slots:
    // The environment's clock is fixed at kJetzt, so every date the window derives (first days,
    // suggested names, kick-off days) is computed relative to Thursday 14.03.2024 noon.
    void init() {
        m_u = std::make_unique<TestUmgebung>(kJetzt);
        m_u->zustand->ordner().anlegen();
        // Only a factory is registered; the main window is built when first requested, which is
        // why a save without cbAuch can leave fenster(kFMain) at nullptr.
        m_u->fenster.anmelden(
            fensternamen::kFMain, [this] { return new TFMain(*m_u->kontext); }, true);
        m_f = new TFEingabe(*m_u->kontext);
    }
    // Comparing pruefen() with an empty string fails the test whenever the dialog double reports
    // something, so each test must take every message it triggers with nimmMeldungen.
    void cleanup() {
        QCOMPARE(m_u->dialoge.pruefen(), QString());
        // The window goes first, then the main window if one was created, and the environment
        // last, because both windows were built on m_u->kontext.
        delete m_f;
        delete m_u->fenster.fenster(fensternamen::kFMain);
        m_u.reset();
    }

    // First-day list, window position with and without a stored position, the initial state of the
    // buttons and the menu strip.
    void ersteTageUndStartposition() {
        auto* combo = m_f->findChild<QComboBox*>("ComboV");
        QStringList tage;
        for (int i = 0; i < combo->count(); ++i) tage << combo->itemText(i);
        // The five Saturdays of March 2024; with kJetzt on Thursday 14.03 the selection falls on
        // the coming Saturday, 16.03.
        QCOMPARE(tage, (QStringList{"02.03.2024", "09.03.2024", "16.03.2024", "23.03.2024", "30.03.2024"}));
        QCOMPARE(combo->currentText(), QStringLiteral("16.03.2024"));
        QCOMPARE(m_f->pos(), QPoint(0, 70)); // no settings file yet
        IniDatei ini = m_u->zustand->einstellungen();
        // schreiben yields a value that is false on success, hence the negation; the same holds
        // for every write in these tests.
        QVERIFY(!ini.schreiben(kPositionEingabe.links, 120));
        QVERIFY(!ini.schreiben(kPositionEingabe.oben, 44));
        // A second window built after the write picks up the stored position; m_f, built earlier,
        // keeps its own.
        TFEingabe gespeichert(*m_u->kontext);
        QCOMPARE(gespeichert.pos(), QPoint(120, 44));
        // Loading stays off until a check has filled the online list (see
        // pruefenListetVerfuegbareSamstage).
        QVERIFY(!m_f->findChild<QPushButton*>("BLaden")->isEnabled());
        QVERIFY(m_f->findChild<QCheckBox*>("cbFreitag")->isHidden());
        // The strip hides this window's own button and those the window has never offered.
        const auto* strip = m_f->findChild<TFfrMenu*>();
        for (const char* knopf : {"BFEingabe", "BFStat2", "BFAuswertung", "BFEingabeN", "BFEingabeSys",
                                  "BFFilter", "BFNoverk", "BCalc", "BFGZEingabe"})
            QVERIFY2(strip->knopf(knopf)->isHidden(), knopf);
        QVERIFY(!strip->knopf("BFMain")->isHidden());
    }

    // Reading pasted text, then saving with cbAuch left ticked: the file is written, the day in
    // the state takes it and the kit is told to read it.
    void auslesenUndSpeichernMitHauptfenster() {
        Baukasten baukasten;
        m_u->fenster.anmelden(
            fensternamen::kFBaukasten, [&baukasten] { return &baukasten; }, false);
        // The kit is fetched before the save; afterwards it must have been asked to read exactly
        // the saved file.
        m_u->fenster.holen(fensternamen::kFBaukasten);
        auslesen(kText);
        QVERIFY(!m_f->findChild<QCheckBox*>("cbFreitag")->isHidden());
        // After reading, the first tab (the table) is the current one.
        QCOMPARE(m_f->findChild<QTabWidget*>()->currentIndex(), 0);
        auto* g = m_f->tabelle();
        // "Sonntag 18:30" shrinks to the short day "So. 18:30"; game 3, which had no kick-off
        // line, gets an empty time cell.
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("So. 18:30"));
        QCOMPARE(g->item(1, 2)->text(), QStringLiteral("TSV Oberdorf"));
        QCOMPARE(g->item(2, 1)->text(), QString());
        // The hints are indexed by game number, so index 2 belongs to game 2 and combines its
        // kick-off and home team.
        QCOMPARE(m_u->zustand->spielHinweise()[2], std::string("Fr. 20:30 : TSV Oberdorf"));
        // Reading changes nothing behind the main window's back.
        QVERIFY(!m_u->zustand->spieltag().SpielplanGeladen());

        // The queued answer is what the save dialog double returns, so no real dialog opens.
        const QString pfad =
            QString::fromStdString((m_u->zustand->ordner().spielplaene() / "tag.sp45").string());
        m_u->dialoge.speichernAntworten.enqueue(pfad);
        QTest::mouseClick(m_f->findChild<QPushButton*>("BSave"), Qt::LeftButton);
        const auto& wahl = m_u->dialoge.dateiDialoge.last();
        QCOMPARE(wahl.titel, QStringLiteral("Spielplan-Datei speichern"));
        // The suggestion is the selected first day, 16.03.2024, written as day, month, year
        // without separators plus ".sp45".
        QCOMPARE(wahl.vorschlag, QStringLiteral("16032024.sp45"));
        // Only the file name is shown, not the folder.
        QCOMPARE(m_f->findChild<QLabel*>("LDatei")->text(), QStringLiteral("tag.sp45"));
        const Spieltag& tag = m_u->zustand->spieltag();
        QCOMPARE(tag.SpielplanDatei(), std::filesystem::path(pfad.toStdString()));
        QCOMPARE(tag.plan().Heim[2], std::string("TSV Oberdorf"));
        // With 16.03.2024 chosen, "Fr. 20:30" resolves to 15.03.2024 20:30; game 3, having no
        // time, is stored as 0.0.
        QCOMPARE(tag.plan().Anpfiff[2], zuTageszahl(2024, 3, 15, 20, 30)); // Friday before the Saturday
        QCOMPARE(tag.plan().Anpfiff[3], 0.0);
        // One path, the saved one: the kit was asked exactly once.
        QCOMPARE(baukasten.gelesen, QStringList{pfad});
    }

    // With cbAuch unticked, saving only writes the file: the state's day keeps no file and the
    // main window is never created.
    void speichernOhneAuchLaesstDenSpieltag() {
        m_f->findChild<QCheckBox*>("cbAuch")->setChecked(false);
        auslesen(kText);
        const auto pfad = m_u->zustand->ordner().spielplaene() / "x.sp45";
        m_u->dialoge.speichernAntworten.enqueue(QString::fromStdString(pfad.string()));
        m_f->spielplanSpeichern();
        QVERIFY(std::filesystem::exists(pfad));
        QVERIFY(!m_u->zustand->spieltag().SpielplanGeladen());
        QVERIFY(m_u->zustand->spieltag().SpielplanDatei().empty());
        QCOMPARE(m_u->fenster.fenster(fensternamen::kFMain), nullptr);
    }

    // Whitespace only counts as empty: reading refuses with a message and the text field stays
    // visible.
    void leererTextUndLeereTabelle() {
        auslesen("  \n\t");
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList{
                     "Das Textfeld ist leer. Es gibt nichts zu übertragen.\r\rIch breche erst einmal ab."});
        QVERIFY(!m_f->findChild<QPlainTextEdit*>("M1")->isHidden());
        // No save answer is queued here; the empty-table message comes before any file dialog.
        m_f->spielplanSpeichern(); // no dialog: nothing to save
        QCOMPARE(
            m_u->dialoge.nimmMeldungen(),
            QStringList{"Die Tabelle ist leer. Es gibt nichts zu speichern.\r\rIch breche erst einmal ab."});
        // A cell that is no time: its message, nothing written.
        auslesen(kText);
        // Row 4 is game 5; the table holds a row for every game even though the text fills only
        // three, so the cell exists and can be set.
        m_f->tabelle()->item(4, 1)->setText("Sa. 25:99");
        const auto pfad = m_u->zustand->ordner().spielplaene() / "y.sp45";
        m_u->dialoge.speichernAntworten.enqueue(QString::fromStdString(pfad.string()));
        m_f->spielplanSpeichern();
        // The message names the game by number and quotes only the time part of the cell; nothing
        // is written although an answer was queued.
        QCOMPARE(m_u->dialoge.nimmMeldungen(), QStringList{"Spiel 5: \"25:99\" ist keine gültige Uhrzeit."});
        QVERIFY(!std::filesystem::exists(pfad));
    }

    // Opening a saved file: kick-offs before kJetzt show their score, later ones none, and unknown
    // or zero kick-offs leave the time cell empty.
    void oeffnenZeigtWieZeigeSpielplan() {
        Spielplan p;
        // Every game starts without goals, so only games 1 and 2 carry a score.
        for (int n = 1; n <= kSpiele; ++n) p.Tore[n] = {kKeinTor, kKeinTor};
        // 0.1 of a day is 2 h 24 min, so 12:00 minus that gives "Do.: 09:36" in the first row.
        p.Anpfiff[1] = kJetzt - 0.1; // played: 2:1 shows
        p.Tore[1] = {2, 1};
        p.Anpfiff[2] = kJetzt + 0.1; // not yet: no score
        p.Tore[2] = {2, 1};
        p.Anpfiff[3] = kAnpfiffUnbekannt;
        p.Heim[5] = "Verlegt";
        const auto pfad = m_u->zustand->ordner().spielplaene() / "offen.sp45";
        std::filesystem::create_directories(pfad.parent_path());
        // Also false on success, like schreiben.
        QVERIFY(!spielplanSchreiben(pfad, p));
        // Open answers are lists of paths; this one holds a single file.
        m_u->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(pfad.string())});
        QTest::mouseClick(m_f->findChild<QPushButton*>("BOpen"), Qt::LeftButton);
        QCOMPARE(m_u->dialoge.dateiDialoge.last().titel, QStringLiteral("Spielplan-Datei öffnen"));
        auto* g = m_f->tabelle();
        // Opened files show the day with a colon after it ("Do.: 09:36"), unlike the pasted form
        // "So. 18:30".
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("Do.: 09:36"));
        QCOMPARE(g->item(0, 5)->text(), QStringLiteral("2 : 1"));
        QCOMPARE(g->item(1, 5)->text(), QString());
        QCOMPARE(g->item(2, 1)->text(), QString()); // 1.0: no kick-off information
        QCOMPARE(g->item(4, 1)->text(), QString()); // 0: postponed
        QCOMPARE(g->item(4, 2)->text(), QStringLiteral("Verlegt"));
        QCOMPARE(m_f->findChild<QLabel*>("LDatei")->text(), QStringLiteral("offen.sp45"));
        // Opening only shows the file; the state's day stays unloaded.
        QVERIFY(!m_u->zustand->spieltag().SpielplanGeladen());
    }

    // Editing unlocks only after Bedit, and the export writes an .xlsx that mirrors the table as
    // it is currently shown, including the edit.
    void bearbeitenUndExportWieGezeigt() {
        auslesen(kText);
        auto* g = m_f->tabelle();
        QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
        QTest::mouseClick(m_f->findChild<QPushButton*>("Bedit"), Qt::LeftButton);
        QVERIFY(g->editTriggers() != QAbstractItemView::NoEditTriggers);
        QVERIFY(!(g->item(0, 0)->flags() & Qt::ItemIsEditable)); // "Nr." never
        g->item(0, 2)->setText("Geändert");

        QTest::mouseClick(m_f->findChild<QPushButton*>("BExcel"), Qt::LeftButton);
        // The desktop double records every path it is asked to open instead of launching a
        // program.
        QCOMPARE(m_u->desktop.geoeffnet.size(), 1);
        const QString datei = m_u->desktop.geoeffnet.front();
        QVERIFY(datei.endsWith(".xlsx"));
        Reihentabelle t;
        // excelImport, too, returns false on success.
        QVERIFY(!excelImport(t, datei.toStdString()));
        QFile::remove(datei);
        // Exported column 1 holds the home team and column 3 the tendency, row r game r; every
        // text cell starts with the same two prefix bytes.
        QCOMPARE(t.zelle(1, 1), std::string("\xC2\xA0"
                                            "Geändert"));
        QCOMPARE(t.zelle(3, 2), std::string("\xC2\xA0"
                                            "5-3-2"));
        // 45 data rows, one per game, with games 4 to 45 empty.
        QCOMPARE(t.datenzeilen(), 45);

        // When opening fails, the file has still been written (and is removed here); the message
        // says the export is not possible.
        m_u->desktop.oeffnenGelingt = false;
        m_f->excelExport();
        QFile::remove(m_u->desktop.geoeffnet.last());
        QCOMPARE(
            m_u->dialoge.nimmMeldungen(),
            QStringList{"Excel ist nicht auf Ihrem Rechner installiert, der Export daher nicht möglich.\r\r"
                        "Ich breche ab."});
    }

    // The source address: the placeholder gives a hint, "ab" opens the configured page, a non-http
    // scheme and a missing connection are refused.
    void quelleAufrufen() {
        auto* url = m_f->findChild<QLineEdit*>("EUrl");
        QCOMPARE(url->text(), QStringLiteral("https://lotto.remisfuchs.invalid/vorschau"));
        const QString datei = QString::fromStdString(m_u->zustand->ordner().einstellungen().string());
        // The placeholder opens nothing and says which key to set.
        m_f->quelleAufrufen();
        // The hint names the key and the settings file with its full path, taken from the folder
        // object rather than written out here.
        QCOMPARE(
            m_u->dialoge.nimmMeldungen(),
            QStringList{
                "Die Internetadresse \"VorschauSeite\" ist noch nicht eingestellt "
                "(\"https://lotto.remisfuchs.invalid/vorschau\"). Tragen Sie sie in der Einstellungsdatei " +
                datei +
                " im Abschnitt [Adressen] ein, zum Beispiel als VorschauSeite=https://...\r\r"
                "Ich breche ab."});
        // Two characters: the lottery's fixture-list page.
        IniDatei ini = m_u->zustand->einstellungen();
        QVERIFY(!ini.schreiben(Einstellung<std::string_view>{"Adressen", "SpielplanSeite", ""},
                               "https://lotto.example/spielplan"));
        url->setText("ab");
        // No message is expected for "ab": the only message taken next is the one for the ftp
        // address.
        m_f->quelleAufrufen();
        url->setText("ftp://lotto.example/liste");
        m_f->quelleAufrufen();
        QCOMPARE(
            m_u->dialoge.nimmMeldungen(),
            QStringList{"\"ftp://lotto.example/liste\" ist keine Internetadresse (http:// oder https://).\r\r"
                        "Ich breche ab."});
        // Offline, the message has no "Ich breche ab." ending.
        m_u->desktop.verbunden = false;
        m_f->quelleAufrufen();
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList{"Für den Aufruf der Quelle muss eine Verbindung zum Internet bestehen."});
        // Of the four calls only the "ab" one reached the opener, and it opened the SpielplanSeite
        // value.
        QCOMPARE(m_u->desktop.geoeffnet, QStringList{"https://lotto.example/spielplan"});
    }

    // Closing with an edited address asks once; "Nein" stores nothing but is remembered until the
    // next edit, and the position is written either way.
    void schliessenFragtEinmal() {
        m_f->show();
        auto* url = m_f->findChild<QLineEdit*>("EUrl");
        url->clear();
        QTest::keyClicks(url, "https://neu.example/");
        m_u->dialoge.antworten.enqueue(Dialoge::Antwort::Nein);
        m_f->close();
        QCOMPARE(m_u->dialoge.fragen, QStringList{"Die geänderte Url der Internetquelle wurde noch nicht "
                                                  "gespeichert.\r\rSoll die Änderung gespeichert werden?"});
        const IniDatei ini = m_u->zustand->einstellungen();
        QCOMPARE(ini.lesen(kVorschauUrl), std::string());
        // The position is written on close even when the address is not.
        QCOMPARE(fensterposition::lesen(ini, kPositionEingabe), m_f->pos());
        m_f->show();
        // The field still differs from the stored address, but without a new edit no second
        // question is asked.
        m_f->close(); // asked once
        QCOMPARE(m_u->dialoge.fragen.size(), 1);

        // "Yes" stores the address, which fills the field of the next window.
        m_f->show();
        // A new edit makes the next close ask again.
        QTest::keyClicks(url, "x");
        m_u->dialoge.antworten.enqueue(Dialoge::Antwort::Ja);
        m_f->close();
        // The whole field text is stored, not just the typed part.
        QCOMPARE(m_u->zustand->einstellungen().lesen(kVorschauUrl), std::string("https://neu.example/x"));
        TFEingabe neu(*m_u->kontext);
        QCOMPARE(neu.findChild<QLineEdit*>("EUrl")->text(), QStringLiteral("https://neu.example/x"));
    }

    // "Prüfen [dauert]" on Thursday 14.03.2024 asks every Saturday from 12.03.2022 to 23.03.2024
    // with HEAD and lists those the server holds, ascending, the last selected.
    void pruefenListetVerfuegbareSamstage() {
        // Weeks from 12.03.2022 to 23.03.2024 are 106, so the check sends 106 + 1 = 107 HEAD
        // requests; only two dates answer with a file.
        Lokalserver server;
        server.setze("/downloads/spielplaene/16032024.sp45", veroeffentlicht(zuTageszahl(2024, 3, 16)));
        server.setze("/downloads/spielplaene/12032022.sp45", veroeffentlicht(zuTageszahl(2022, 3, 12)));
        auto* pruefen = m_f->findChild<QPushButton*>("BPruefen");
        auto* online = m_f->findChild<QComboBox*>("ComboSptg");
        // Without a connection, and with the placeholder address: a message, no request.
        m_u->desktop.verbunden = false;
        QTest::mouseClick(pruefen, Qt::LeftButton);
        QCOMPARE(
            m_u->dialoge.nimmMeldungen(),
            QStringList{"Für die Prüfung muss eine Verbindung zum Internet bestehen.\r\rIch breche ab."});
        m_u->desktop.verbunden = true;
        // Connected but with the placeholder download address: one message naming the
        // "Downloadserver" key, still no request.
        QTest::mouseClick(pruefen, Qt::LeftButton);
        const QStringList platzhalter = m_u->dialoge.nimmMeldungen();
        QCOMPARE(platzhalter.size(), 1);
        QVERIFY(platzhalter.front().contains("\"Downloadserver\""));
        QVERIFY(server.anfragen().isEmpty());

        // Only now does the download address point to the local server.
        serverEintragen(server);
        QTest::mouseClick(pruefen, Qt::LeftButton);
        // The check runs in the background: its own button is off until it ends, the rest of the
        // window stays usable, and QTRY waits up to 20 s.
        QVERIFY(!pruefen->isEnabled());
        QVERIFY(m_f->findChild<QPushButton*>("BOpen")->isEnabled()); // the window stays usable
        QTRY_VERIFY_WITH_TIMEOUT(pruefen->isEnabled(), 20000);
        QStringList eintraege;
        for (int i = 0; i < online->count(); ++i) eintraege << online->itemText(i);
        QCOMPARE(eintraege, (QStringList{"12.03.2022", "16.03.2024"}));
        QCOMPARE(online->currentText(), QStringLiteral("16.03.2024"));
        // HEAD only: the total request count equals the HEAD count, so no file is fetched while
        // checking.
        QCOMPARE(server.anzahl("HEAD"), 107);
        QCOMPARE(server.anfragen().size(), 107);
        QVERIFY(server.anfragen().contains("HEAD /downloads/spielplaene/23032024.sp45"));
        // 30.03.2024 lies beyond the range, so it is never asked.
        QVERIFY(!server.anfragen().contains("HEAD /downloads/spielplaene/30032024.sp45"));
        // A filled list enables loading.
        QVERIFY(m_f->findChild<QPushButton*>("BLaden")->isEnabled());
    }

    // "Herunter- laden": one GET into "Spielplaene/"; the main window follows (cbAuch), the table
    // shows the file, ComboV selects its date. A 404, a body that is no fixture list and a
    // differing file the user keeps change nothing.
    void herunterladen() {
        // Fresh server, so its method counts below start at zero for this test.
        Lokalserver server;
        serverEintragen(server);
        const double tag = zuTageszahl(2024, 3, 9);
        const QByteArray neu = veroeffentlicht(tag);
        server.setze("/downloads/spielplaene/09032024.sp45", neu);
        // An answer that is not a fixture list must fail like a missing file.
        server.setze("/downloads/spielplaene/02032024.sp45", QByteArray("<html>Wartung</html>"));
        auto* online = m_f->findChild<QComboBox*>("ComboSptg");
        auto* laden = m_f->findChild<QPushButton*>("BLaden");
        auto* ersterTag = m_f->findChild<QComboBox*>("ComboV");
        const auto ziel = m_u->zustand->ordner().spielplaene() / "09032024.sp45";
        const QString gescheitert =
            QStringLiteral("Der Download hat nicht geklappt. Versuchen Sie es bitte später noch einmal.");
        const QString gespeichert = QStringLiteral("Der Spielplan wurde im Spielplan-Ordner gespeichert.");

        // No check has run, so the dates are added by hand; the combo's text alone selects the
        // file. 23.03 is not on the server (404).
        for (const char* fehlt : {"23.03.2024", "02.03.2024"}) { // 404, no fixture list
            online->addItem(fehlt);
            online->setCurrentText(fehlt);
            QTest::mouseClick(laden, Qt::LeftButton);
            // The download finishes asynchronously, so QTRY waits for its message.
            QTRY_VERIFY(!m_u->dialoge.meldungen.isEmpty());
            QCOMPARE(m_u->dialoge.nimmMeldungen(), QStringList{gescheitert});
        }
        QVERIFY(!std::filesystem::exists(m_u->zustand->ordner().spielplaene() / "02032024.sp45"));
        QVERIFY(!m_u->zustand->spieltag().SpielplanGeladen());

        online->addItem("09.03.2024");
        online->setCurrentText("09.03.2024");
        QTest::mouseClick(laden, Qt::LeftButton);
        QTRY_VERIFY(!m_u->dialoge.meldungen.isEmpty());
        QCOMPARE(m_u->dialoge.nimmMeldungen(), QStringList{gespeichert});
        // Three GETs: the two failures and this one; downloading sends no HEAD first.
        QCOMPARE(server.anzahl("GET"), 3);
        QCOMPARE(server.anzahl("HEAD"), 0);
        QCOMPARE(QByteArray::fromStdString(testbytes(ziel)), neu);
        QCOMPARE(m_f->findChild<QLabel*>("LDatei")->text(), QStringLiteral("09032024.sp45"));
        QCOMPARE(m_f->tabelle()->item(0, 2)->text(), QStringLiteral("FC Nordstadt"));
        // ComboV follows the file's date, 09.03.2024, from the Datum written by veroeffentlicht.
        QCOMPARE(ersterTag->currentText(), QStringLiteral("09.03.2024"));
        // cbAuch keeps its initial state here, so the state's day takes the downloaded file.
        QCOMPARE(m_u->zustand->spieltag().SpielplanDatei(), ziel);

        // A differing file of that name: replaced only after "Ja".
        Spielplan anders;
        anders.Heim[1] = "Eigene Mannschaft";
        // Overwrite the downloaded file with different content to force the replace question.
        QVERIFY(!spielplanSchreiben(ziel, anders));
        m_u->dialoge.antworten.enqueue(Dialoge::Antwort::Nein);
        QTest::mouseClick(laden, Qt::LeftButton);
        // The question comes after the asynchronous download, hence QTRY.
        QTRY_COMPARE(m_u->dialoge.fragen.size(), 1);
        QCOMPARE(m_u->dialoge.fragen.front(),
                 QStringLiteral("Die Datei \"09032024.sp45\" gibt es schon im "
                                "Spielplan-Ordner.\r\rSoll sie ersetzt werden?"));
        // After "Nein" the button is enabled again and the file keeps the user's content.
        QVERIFY(laden->isEnabled());
        QCOMPARE(QByteArray::fromStdString(testbytes(ziel)),
                 QByteArray::fromStdString(spielplanBytes(anders)));
        m_u->dialoge.antworten.enqueue(Dialoge::Antwort::Ja);
        QTest::mouseClick(laden, Qt::LeftButton);
        QTRY_VERIFY(!m_u->dialoge.meldungen.isEmpty());
        QCOMPARE(m_u->dialoge.nimmMeldungen(), QStringList{gespeichert});
        // After "Ja" the file holds the published bytes again.
        QCOMPARE(QByteArray::fromStdString(testbytes(ziel)), neu);

        // Offline the download is refused with a message.
        m_u->desktop.verbunden = false;
        QTest::mouseClick(laden, Qt::LeftButton);
        QCOMPARE(
            m_u->dialoge.nimmMeldungen(),
            QStringList{"Für den Download muss eine Verbindung zum Internet bestehen.\r\rIch breche ab."});
    }

private:
    // Writes the local server's base address as the download server. On failure QVERIFY returns
    // only from this helper, not from the calling test.
    void serverEintragen(const Lokalserver& server) {
        IniDatei ini = m_u->zustand->einstellungen();
        QVERIFY(!ini.schreiben(kDownloadserver, server.adresse(QString()).toStdString()));
    }
    // A minimal published plan for day tag: game 1 only, kicking off at 15.5/24 of a day after
    // midnight, i.e. 15:30.
    static QByteArray veroeffentlicht(double tag) {
        Spielplan p;
        p.Datum = tag;
        p.Heim[1] = "FC Nordstadt";
        p.Gast[1] = "SV Südhafen";
        p.Anpfiff[1] = tag + 15.5 / 24;
        return QByteArray::fromStdString(spielplanBytes(p));
    }
    // An unreadable or missing file gives an empty string, which never equals a published plan.
    static std::string testbytes(const std::filesystem::path& p) {
        QFile f(QString::fromStdString(p.string()));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll().toStdString();
    }

    // Fills the text field and clicks the read button, as a user would after pasting.
    void auslesen(const QString& text) {
        m_f->findChild<QPlainTextEdit*>("M1")->setPlainText(text);
        QTest::mouseClick(m_f->findChild<QPushButton*>("BAuslesen"), Qt::LeftButton);
    }

    // Recreated in each init and released in cleanup.
    std::unique_ptr<TestUmgebung> m_u;
    // Owned by the test: created in init, deleted in cleanup.
    TFEingabe* m_f = nullptr;
};

// QTEST_MAIN builds the application object and runs every private slot between init and cleanup;
// the moc include supplies the Q_OBJECT code of the classes defined in this file.
QTEST_MAIN(TestEingabe)
#include "tst_eingabe.moc"

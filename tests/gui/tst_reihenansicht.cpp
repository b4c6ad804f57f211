// The shared row-table view and its actions, and the background worker they run in.
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/reihendateien.h"
#include "pools/tabellenkalkulation.h"
#include "state/programmzustand.h"
#include "testdialoge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <fstream>
#include <sstream>

using namespace remis;

namespace {

namespace fs = std::filesystem;

// Opens in binary mode so "\r\n" and raw bytes reach the file unchanged; the temporary stream is
// flushed and closed at the end of the statement.
void schreibe(const fs::path& p, const std::string& inhalt) {
    std::ofstream(p, std::ios::binary) << inhalt;
}

// Reads the whole file back as raw bytes, so line endings and single bytes can be compared
// exactly.
std::string lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Joins columns 1 to 6 of row r with commas; zelle takes the column first, then the row, so
// zeile(t, 2) on a row 7..12 gives "7,8,9,10,11,12".
std::string zeile(const Reihentabelle& t, int r) {
    std::string s;
    for (int c = 1; c <= 6; ++c) {
        if (c > 1) s += ',';
        s += t.zelle(c, r);
    }
    return s;
}

} // namespace

class TestReihenansicht : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a new environment, worker and view, so queued dialog answers and table
    // contents never carry over between tests.
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_lauf = std::make_unique<Hintergrundlauf>();
        m_ansicht = new Reihenansicht(*m_umgebung->kontext, *m_lauf);
        // Both labels are children of the view, so deleting the view in cleanup also deletes them.
        m_datei = new QLabel(m_ansicht);
        m_reihen = new QLabel(m_ansicht);
        // The view writes the loaded file name into the first label and the row count into the
        // second, as the tests below check.
        m_ansicht->setzeLabels(m_datei, m_reihen);
        m_ordner = m_umgebung->wurzel() / "ein";
        fs::create_directories(m_ordner);
    }
    void cleanup() {
        // Any text from pruefen() fails the test. The view is deleted before the worker and the
        // worker before the environment, because the view was built on references to both.
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        delete m_ansicht;
        m_lauf.reset();
        m_umgebung.reset();
    }

    // The dialog entry picks the reader: the CSV reader does not split at ",".
    void oeffnenNachFiltereintrag_data() {
        // eintrag is the filter entry the open dialog returns; z1 is the expected text of cell
        // (1,1).
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<QString>("z1");
        // Entry 2 reads the comma line as separate numbers, so cell (1,1) holds only "1"; entry 1
        // leaves the whole line in that cell.
        QTest::newRow("Text-Datei") << 2 << "1";
        QTest::newRow("CSV-Datei") << 1 << "1,2,3,4,5,6";
    }
    void oeffnenNachFiltereintrag() {
        QFETCH(int, eintrag);
        QFETCH(QString, z1);
        const fs::path p = m_ordner / "reihen.txt";
        // The first row is separated by commas, the second by spaces, both ending in "\r\n".
        schreibe(p, "1,2,3,4,5,6\r\n7 8 9 10 11 12\r\n");
        m_umgebung->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(p.string())});
        m_umgebung->dialoge.filterAntworten.enqueue(eintrag);
        QSignalSpy geladen(m_ansicht, &Reihenansicht::geladen);
        m_ansicht->textOeffnen();
        // Loading runs on the worker, so the checks must wait for geladen.
        QVERIFY(geladen.wait());
        QCOMPARE(QString::fromStdString(m_ansicht->tabelle().zelle(1, 1)), z1);
        QCOMPARE(m_datei->text(), QStringLiteral("reihen.txt"));
        QCOMPARE(m_reihen->text(), QStringLiteral("2"));
        QCOMPARE(m_ansicht->model()->rowCount(), 2);
        // Model column 0 is the row number headed "Reihe", and columns 1 to 6 hold Z1 to Z6;
        // index(1,0) is therefore "2", the second row's number.
        QCOMPARE(m_ansicht->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Reihe"));
        QCOMPARE(m_ansicht->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Z6"));
        QCOMPARE(m_ansicht->model()->index(1, 0).data().toString(), QStringLiteral("2"));
    }

    // A ticket is read; a file that cannot be read afterwards leaves table and labels alone.
    void unlesbareDateiLaesstTabelleStehen() {
        const fs::path p = m_ordner / "a.n45";
        // Twelve bytes, which the next checks read as two rows of six numbers.
        schreibe(p, std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c", 12));
        m_umgebung->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(p.string())});
        QSignalSpy beendet(m_lauf.get(), &Hintergrundlauf::beendet);
        m_ansicht->scheinOeffnen();
        // Opening a ticket finishes on the worker, so the test waits for beendet and not for
        // geladen.
        QVERIFY(beendet.wait());
        QCOMPARE(zeile(m_ansicht->tabelle(), 2), std::string("7,8,9,10,11,12"));
        QCOMPARE(m_umgebung->dialoge.dateiDialoge.back().filter,
                 QStringLiteral("Normal-Schein|*.n45|System-Schein|*.s45|Spielschein-Dateien|*.n45; *.s45"));
        // Opening a ticket also creates the tickets folder.
        QVERIFY(fs::is_directory(m_umgebung->zustand->ordner().spielscheine()));

        m_umgebung->dialoge.oeffnenAntworten.enqueue(
            {QString::fromStdString((m_ordner / "fehlt.n45").string())});
        // The second file does not exist, so reading it fails with exactly one message, and the
        // two rows and both labels from a.n45 stay.
        m_ansicht->scheinOeffnen();
        QVERIFY(beendet.wait());
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen().size(), 1);
        QCOMPARE(m_ansicht->tabelle().datenzeilen(), 2);
        QCOMPARE(m_datei->text(), QStringLiteral("a.n45"));
        QCOMPARE(m_reihen->text(), QStringLiteral("2"));
    }

    void speichernTextUndSchein() {
        // An empty table is no ticket: the message comes before any dialog.
        m_ansicht->alsScheinSpeichern();
        QCOMPARE(
            m_umgebung->dialoge.nimmMeldungen(),
            QStringList{"Die Tabelle ist leer. Es gibt nichts zu speichern.\r\rIch breche erst einmal ab."});
        QVERIFY(m_umgebung->dialoge.dateiDialoge.isEmpty());

        Reihentabelle t;
        // Three rows with only row 1 filled; rows 2 and 3 stay empty for the ticket case below.
        t.setzeZeilenAnzahl(3);
        const int zahlen[] = {3, 7, 12, 20, 33, 41};
        for (int c = 1; c <= 6; ++c) t.setzeZahl(c, 1, zahlen[c - 1]);
        m_ansicht->ersetzen(t, 1);
        QSignalSpy beendet(m_lauf.get(), &Hintergrundlauf::beendet);
        // CSV is preselected; the chosen entry's extension is added.
        m_umgebung->dialoge.speichernAntworten.enqueue(QString::fromStdString((m_ordner / "aus").string()));
        m_ansicht->textSpeichern();
        // The dialog runs synchronously inside textSpeichern, so its preselected filter can be
        // checked before the background write ends.
        QCOMPARE(m_umgebung->dialoge.dateiDialoge.back().filterIndex, 2);
        QVERIFY(beendet.wait());
        // The CSV entry writes the numbers separated by ";", and the extension is added to the
        // bare name "aus".
        QCOMPARE(lies(m_ordner / "aus.csv"), std::string("3;7;12;20;33;41\r\n"));
        m_umgebung->dialoge.speichernAntworten.enqueue(QString::fromStdString((m_ordner / "aus").string()));
        // Choosing entry 1 in the save dialog gives the ".txt" file with comma separators.
        m_umgebung->dialoge.filterAntworten.enqueue(1);
        m_ansicht->textSpeichern();
        QVERIFY(beendet.wait());
        QCOMPARE(lies(m_ordner / "aus.txt"), std::string("3,7,12,20,33,41\r\n"));

        // Row 2 is empty: no ticket record can be made of it, and no file is left behind.
        m_umgebung->dialoge.speichernAntworten.enqueue(QString::fromStdString((m_ordner / "s.n45").string()));
        m_ansicht->alsScheinSpeichern();
        QVERIFY(beendet.wait());
        QCOMPARE(
            m_umgebung->dialoge.nimmMeldungen(),
            QStringList{
                "In Zeile 2, Spalte 1 steht \"\", das ist keine Tippzahl.\n\nIch breche erst einmal ab."});
        QVERIFY(!fs::exists(m_ordner / "s.n45"));
        // With the row count set to 2, saving succeeds, and "s" without an extension becomes
        // "s.n45".
        t.setzeZeilenAnzahl(2);
        m_ansicht->ersetzen(t, 1);
        m_umgebung->dialoge.speichernAntworten.enqueue(QString::fromStdString((m_ordner / "s").string()));
        m_ansicht->alsScheinSpeichern();
        QVERIFY(beendet.wait());
        // The record holds the six numbers of row 1, one byte each.
        QCOMPARE(lies(m_ordner / "s.n45"), std::string("\x03\x07\x0c\x14\x21\x29", 6));
    }

    // The workbook goes to the temporary folder and is opened by the desktop; it reads back the same.
    void excelExportUndZurueck() {
        Reihentabelle t;
        t.setzeZeilenAnzahl(3);
        // Cell (c, r) gets r*10+c, e.g. row 2, column 3 holds 23, so the two rows differ in every
        // cell.
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 6; ++c) t.setzeZahl(c, r, r * 10 + c);
        m_ansicht->ersetzen(t, 2);
        QSignalSpy beendet(m_lauf.get(), &Hintergrundlauf::beendet);
        m_ansicht->excelExportieren(QStringLiteral("Tippreihen aus System"));
        QVERIFY(beendet.wait());
        QCOMPARE(m_umgebung->desktop.geoeffnet.size(), 1);
        const fs::path datei = m_umgebung->desktop.geoeffnet.front().toStdString();
        // The file name starts with the title, spaces turned into hyphens, followed by "-".
        QVERIFY(QString::fromStdString(datei.filename().string()).startsWith("Tippreihen-aus-System-"));
        Reihentabelle zurueck;
        QVERIFY(excelImport(zurueck, datei).ok());
        QCOMPARE(zeile(zurueck, 1), zeile(t, 1));
        QCOMPARE(zeile(zurueck, 2), zeile(t, 2));
        fs::remove(datei);

        // If the desktop cannot open the workbook, the user gets one message. The file is still
        // written and recorded in geoeffnet, so the test deletes it.
        m_umgebung->desktop.oeffnenGelingt = false;
        m_ansicht->excelExportieren(QStringLiteral("Tippreihen"));
        QVERIFY(beendet.wait());
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList{"Excel ist nicht auf Ihrem Rechner installiert, der Export daher nicht möglich."
                             "\r\rIch breche ab."});
        fs::remove(m_umgebung->desktop.geoeffnet.back().toStdString());
    }

    void zwischenablageSortierenLeeren() {
        Reihentabelle t;
        t.setzeZeilenAnzahl(4);
        // Unsorted input: sorting compares number by number, so {1..6} comes before
        // {1,2,3,4,5,45}, and that comes before {5..10}.
        const int reihen[3][6] = {{5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 45}, {1, 2, 3, 4, 5, 6}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 6; ++c) t.setzeZahl(c, r, reihen[r - 1][c - 1]);
        m_ansicht->ersetzen(t, 3);
        QSignalSpy beendet(m_lauf.get(), &Hintergrundlauf::beendet);
        m_ansicht->sortieren();
        QVERIFY(beendet.wait());
        QCOMPARE(zeile(m_ansicht->tabelle(), 1), std::string("1,2,3,4,5,6"));
        QCOMPARE(zeile(m_ansicht->tabelle(), 3), std::string("5,6,7,8,9,10"));
        // Copying runs at once without the worker, one comma-separated row per line, with "\r\n"
        // after the last row too.
        m_ansicht->inZwischenablage();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1,2,3,4,5,6\r\n1,2,3,4,5,45\r\n5,6,7,8,9,10\r\n"));
        // A non-empty label shows that leeren really clears the file name.
        m_datei->setText("x");
        m_ansicht->leeren();
        QVERIFY(m_ansicht->tabelle().leer());
        QCOMPARE(m_datei->text(), QString());
        QCOMPARE(m_reihen->text(), QString());
    }

    void reihentextMitFrage_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("uebertragen");
        QTest::addColumn<int>("meldungen");
        // Ja transfers the row. Nein rejects the text with one message because it does not contain
        // six numbers. Abbrechen ends silently.
        QTest::newRow("ja") << int(Dialoge::Antwort::Ja) << true << 0;
        QTest::newRow("nein: keine sechs Zahlen") << int(Dialoge::Antwort::Nein) << false << 1;
        QTest::newRow("abbrechen") << int(Dialoge::Antwort::Abbrechen) << false << 0;
    }
    void reihentextMitFrage() {
        QFETCH(int, antwort);
        QFETCH(bool, uebertragen);
        QFETCH(int, meldungen);
        std::string text = "2 7 12 22 38 41";
        m_umgebung->dialoge.antworten.enqueue(Dialoge::Antwort(antwort));
        // Exactly one question is asked in each case; only Ja fills the table and sets the row
        // count label to "1".
        QCOMPARE(m_ansicht->reihentextUebertragen(text, false), uebertragen);
        QCOMPARE(m_umgebung->dialoge.fragen.size(), 1);
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen().size(), meldungen);
        QCOMPARE(m_ansicht->tabelle().leer(), !uebertragen);
        QCOMPARE(m_reihen->text(), uebertragen ? QStringLiteral("1") : QString());
    }

    // Held at its first report, the job waits; a stop releases it and reports it as stopped.
    void laufAnhaltenStoppenFreigeben() {
        // Atomic, because the job increments it on the worker thread while the test thread reads
        // it.
        std::atomic<int> gemeldet{0};
        const auto arbeit = [&gemeldet](const Fortschritt& f) {
            // Up to 100 reports, ending early once a stop is requested.
            for (int i = 0; i < 100 && !f.gestoppt(); ++i) {
                f.melden(1, i, 100);
                ++gemeldet;
            }
        };
        // The worker halts inside the first melden call, before gemeldet is first incremented.
        m_lauf->anhaltenBeiErsterMeldung(true);
        int fertig = 0;
        bool warGestoppt = false;
        QVERIFY(m_lauf->starten(arbeit, [&](bool g) {
            ++fertig;
            warGestoppt = g;
        }));
        QTRY_VERIFY(m_lauf->haeltAn());
        // A second start is refused while a job is running or halted.
        QVERIFY(!m_lauf->starten(arbeit, {})); // one job at a time
        QCOMPARE(gemeldet.load(), 0);
        QSignalSpy beendet(m_lauf.get(), &Hintergrundlauf::beendet);
        // Stopping releases the halted report. The job counts it (1), then sees gestoppt and ends,
        // and the callback gets true.
        m_lauf->stoppen();
        QVERIFY(beendet.wait());
        QCOMPARE(fertig, 1);
        QVERIFY(warGestoppt);
        QCOMPARE(gemeldet.load(), 1);

        QVERIFY(m_lauf->starten(arbeit, [&](bool g) {
            ++fertig;
            warGestoppt = g;
        }));
        QTRY_VERIFY(m_lauf->haeltAn());
        // Releasing lets all 100 reports run, so gemeldet reaches 1 + 100 = 101.
        m_lauf->freigeben();
        // The completion callback has run by the time warten returns, so fertig is already 2.
        m_lauf->warten();
        QCOMPARE(fertig, 2);
        QVERIFY(!warGestoppt);
        QCOMPARE(gemeldet.load(), 101);
        QVERIFY(!m_lauf->laeuft());
    }

private:
    // The view, the worker and the environment are destroyed in reverse order of their creation in
    // cleanup.
    std::unique_ptr<TestUmgebung> m_umgebung;
    std::unique_ptr<Hintergrundlauf> m_lauf;
    Reihenansicht* m_ansicht = nullptr;
    QLabel* m_datei = nullptr;
    QLabel* m_reihen = nullptr;
    fs::path m_ordner;
};

QTEST_MAIN(TestReihenansicht)
#include "tst_reihenansicht.moc"

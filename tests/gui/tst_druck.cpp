// The slip-printing window and its detail window with the recording printer.
#include "printing/scheinformat.h"
#include "printing/tfdetail.h"
#include "printing/tfdruck.h"
#include "settings/einstellungen.h"
#include "shell/fensternamen.h"
#include "shell/fensterverwaltung.h"
#include "state/programmzustand.h"
#include "testdialoge.h"
#include "testdrucker.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

using namespace remis;

// Each test gets a new environment, a new recording printer and a print window shown through the
// registry.
class TestDruck : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_drucker = std::make_unique<TestDrucker>();
        Kontext& k = *m_umgebung->kontext;
        m_umgebung->fenster.anmelden(
            fensternamen::kFDruck, [this, &k] { return new TFDruck(k, m_drucker.get()); }, false);
        m_umgebung->fenster.anmelden(
            fensternamen::kFDetail,
            [&k]() -> QWidget* {
                // The detail window is built around the print window that the registry hands out.
                return new TFDetail(k, *qobject_cast<TFDruck*>(k.fenster.holen(fensternamen::kFDruck)));
            },
            false);
        m_fenster = qobject_cast<TFDruck*>(m_umgebung->fenster.zeigen(fensternamen::kFDruck));
        QVERIFY(m_fenster);
    }
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        m_umgebung.reset(); // the registry deletes its windows
        // The printer is released after the environment, because the windows deleted by the
        // registry still point to it until then.
        m_drucker.reset();
    }

    // "5 x 9", two rows of five fields, entered, completed, corrected, saved and reopened.
    void formatEingebenKorrigierenSpeichernOeffnen() {
        klicken("RG21");
        setzeZelle(1, 1, 1, "100");
        setzeZelle(1, 1, 2, "500");
        // Row 1, column 1 of fields 2 to 5 gets 100 + 420 * (f - 1): 520, 940, 1360, 1780.
        for (int f = 2; f <= 5; ++f) setzeZelle(f, 1, 1, QString::number(100 + 420 * (f - 1)));
        setzeZelle(6, 1, 2, "1500");
        text("eAbstandv", "130");
        klicken("BAutoFill");
        // Auto-fill computes the cells that were not entered, for example 1564 in field 7, row 3,
        // column 2, and enables extraction and its undo.
        QCOMPARE(zelle(7, 3, 2), QStringLiteral("1564"));
        QVERIFY(knopf("BExtrahieren")->isEnabled());
        QCOMPARE(knopf("BUndo")->text(), QStringLiteral("Ausfüllen rückgängig"));
        klicken("BExtrahieren");
        auto* detail = m_umgebung->fenster.fenster(fensternamen::kFDetail);
        QVERIFY(detail && detail->isVisible());
        auto* g = detail->findChild<QTableWidget*>(QStringLiteral("GDetail"));
        // The detail table has one row per box and two columns per field, so row 8 is box 9 and
        // column 7 is the x of field 4.
        QCOMPARE(g->item(8, 1)->text(), QStringLiteral("396")); // box 9 of field 1
        g->item(20, 7)->setText(QStringLiteral("4321"));        // box 21 of field 4, x

        const QString pfad = QString::fromStdString((m_umgebung->wurzel() / "Optionen" / "f.rmfdr").string());
        m_umgebung->dialoge.speichernAntworten.enqueue(pfad);
        klicken("Bsave");
        QCOMPARE(m_umgebung->dialoge.dateiDialoge.back().titel, QStringLiteral("Schein-Format speichern"));
        auto f = formatLesen(pfad.toStdString(), Scheinformat{});
        QVERIFY(f.ok());
        // The format's arrays count from 0: [3][20] is field 4, box 21, which holds the value
        // edited in the detail table.
        QCOMPARE(f->format.positionen[3][20].x, 4321);
        QCOMPARE(f->format.positionen[6][9].y, 1532);
        QCOMPARE(f->format.nrX, 700);
        QCOMPARE(label("LDatei"), QStringLiteral("f.rmfdr"));
        // The saved path is also remembered as the current format file in the settings.
        QCOMPARE(QString::fromStdString(m_umgebung->zustand->einstellungen().lesen(kDruckFormatdatei)), pfad);

        // Reopened and saved unchanged: the same bytes.
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray vorher = datei.readAll();
        datei.close();
        m_umgebung->dialoge.oeffnenAntworten.enqueue({pfad});
        klicken("BFormatOeffnen");
        m_umgebung->dialoge.speichernAntworten.enqueue(pfad);
        klicken("Bsave");
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // Opening the file and saving it again without changes gives the same bytes.
        QCOMPARE(datei.readAll(), vorher);

        // "Alle Felder" and its undo.
        klicken("BDel");
        QCOMPARE(zelle(2, 1, 1), QString());
        QCOMPARE(knopf("BUndo")->text(), QStringLiteral("Löschen rückgängig"));
        klicken("BUndo");
        // Undo brings back 520, the value entered for field 2; after one undo there is nothing
        // left to undo, so the button is disabled.
        QCOMPARE(zelle(2, 1, 1), QStringLiteral("520"));
        QVERIFY(!knopf("BUndo")->isEnabled());
    }

    void fragenUndAbbrechenAendernNichts() {
        // "7 x 7" with C = 100 asks; "Nein" leaves the tables.
        setzeZelle(1, 1, 2, "500");
        text("eAbstandv", "100");
        // The queued "Nein" answers the question that auto-fill asks for C = 100 in the default
        // format, so no cells are filled.
        m_umgebung->dialoge.antworten.enqueue(Dialoge::Antwort::Nein);
        klicken("BAutoFill");
        QVERIFY(m_umgebung->dialoge.fragen.back().startsWith(QStringLiteral("Der C-Wert, den Sie")));
        QCOMPARE(zelle(1, 2, 2), QString());
        QVERIFY(!knopf("BExtrahieren")->isEnabled());
        // A key that is no digit beeps.
        QTest::keyClick(m_fenster->findChild<QLineEdit*>(QStringLiteral("eAbstandh")), Qt::Key_A);
        // piepse counts beeps; one rejected key gives 1.
        QCOMPARE(m_umgebung->dialoge.piepse, 1);
        // ... also in a cell editor of a field table.
        gxy(1)->editItem(gxy(1)->item(0, 1));
        // editItem opens the cell editor inside the table's viewport, where the test finds its
        // QLineEdit.
        auto* editor = gxy(1)->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_B);
        QTest::keyClick(editor, Qt::Key_7);
        QCOMPARE(m_umgebung->dialoge.piepse, 2);
        // The letter beeps and is dropped, the digit is taken, so the editor holds only "7".
        QCOMPARE(editor->text(), QStringLiteral("7"));
        // Six rows of fields: two per row, the other items disabled.
        klicken("RG12");
        QVERIFY(m_fenster->findChild<QRadioButton*>(QStringLiteral("RG30"))->isChecked());
        QVERIFY(!m_fenster->findChild<QRadioButton*>(QStringLiteral("RG33"))->isEnabled());
        QVERIFY(m_fenster->findChild<QGroupBox*>(QStringLiteral("xyFeld12"))->isVisibleTo(m_fenster));
        QVERIFY(!m_fenster->findChild<QGroupBox*>(QStringLiteral("xyFeld13"))->isVisibleTo(m_fenster));
    }

    // Rows 1..23 on ten-field slips numbered from 5: Ja, Ja, Nein (slip 3 again as 7), Abbrechen.
    void druckfragen() {
        formatLaden();
        // A QVERIFY failing inside formatLaden only leaves that helper, so the test checks for a
        // failure and stops.
        if (QTest::currentTestFailed()) return;
        // 23 rows on ten-field slips need 3 slips: 10 + 10 + 3.
        QCOMPARE(label("LAnzTs"), QStringLiteral("3"));
        text("ENr", "5");
        m_fenster->findChild<QCheckBox*>(QStringLiteral("cbNr"))->setChecked(true);
        text("EStart", "0");
        // Answer by answer: slip 5 Ja, slip 6 Ja, slip 7 Nein so it is printed again, then
        // Abbrechen ends the run. That gives slip numbers 5, 6, 7, 7 with first rows 1, 11, 21,
        // 21.
        for (auto a : {Dialoge::Antwort::Ja, Dialoge::Antwort::Ja, Dialoge::Antwort::Nein,
                       Dialoge::Antwort::Abbrechen})
            m_umgebung->dialoge.antworten.enqueue(a);
        klicken("BAusdruck");
        QCOMPARE(m_drucker->einrichtungen, 1);
        std::vector<int> nummern, erste;
        for (const Scheinseite& s : m_drucker->gedruckt) {
            nummern.push_back(s.nummer);
            erste.push_back(s.ersteReihe);
        }
        QCOMPARE(nummern, (std::vector<int>{5, 6, 7, 7}));
        QCOMPARE(erste, (std::vector<int>{1, 11, 21, 21}));
        QCOMPARE(m_umgebung->dialoge.fragen.size(), 4);
        QVERIFY(m_umgebung->dialoge.fragen[0].startsWith(
            QStringLiteral("War der Ausdruck in Ordnung?\r- \"Ja\"")));
        QCOMPARE(text("EStart"), QStringLiteral("1"));
        QCOMPARE(text("ENr"), QStringLiteral("5"));
        // After the run the stop button is disabled again.
        QVERIFY(!knopf("BStop")->isEnabled());

        // Without questions every slip once; the preview and the PDF hold every slip.
        m_fenster->findChild<QCheckBox*>(QStringLiteral("cbFragen"))->setChecked(false);
        m_drucker->gedruckt.clear();
        klicken("BAusdruck");
        // Without questions each of the 3 slips is printed once, and the preview also holds all 3.
        QCOMPARE(m_drucker->gedruckt.size(), std::size_t{3});
        klicken("BVorschau");
        QCOMPARE(m_drucker->vorschauen.back().size(), std::size_t{3});
    }

    // A PDF file picked in the print dialog takes the whole range, asking nothing.
    void pdfImDruckdialog() {
        formatLaden();
        if (QTest::currentTestFailed()) return;
        // With datei set, the test printer reports a file target, so all 3 slips go into one file
        // call and no question is asked.
        m_drucker->datei = true;
        klicken("BAusdruck");
        QCOMPARE(m_drucker->inDateiGedruckt.size(), std::size_t{1});
        QCOMPARE(m_drucker->inDateiGedruckt.front().size(), std::size_t{3});
        QVERIFY(m_drucker->gedruckt.empty());
        QVERIFY(m_umgebung->dialoge.fragen.isEmpty());
    }

    void stoppenBeimNaechstenSchein() {
        formatLaden();
        if (QTest::currentTestFailed()) return;
        // The hook runs during printing; after the first slip it clicks BStop, which asks first.
        // The first Ja confirms the stop, the second says slip 1 was fine, and no second slip is
        // printed.
        m_drucker->beimDrucken = [this] {
            if (m_drucker->gedruckt.size() == 1) klicken("BStop");
        };
        m_umgebung->dialoge.antworten.enqueue(Dialoge::Antwort::Ja); // "Soll der Ausdruck gestoppt werden?."
        m_umgebung->dialoge.antworten.enqueue(Dialoge::Antwort::Ja); // slip 1 was fine
        klicken("BAusdruck");
        QCOMPARE(m_umgebung->dialoge.fragen.front(), QStringLiteral("Soll der Ausdruck gestoppt werden?."));
        QCOMPARE(m_drucker->gedruckt.size(), std::size_t{1});
    }

    // The Qt printer's PDF places a mark's cell where the core says, 3.5 mm high.
    void qtPdfAnDerStelle() {
        Scheinseite schein;
        // Mark positions are in tenths of a millimetre: 1234 and 567 are expected at 123.4 mm and
        // 56.7 mm.
        schein.marken.push_back({Marke::Art::Kreuz, "x", 1234, 567});
        schein.marken.push_back({Marke::Art::Nummer, "42", 700, 2800});
        const QString pdf = QString::fromStdString((m_umgebung->wurzel() / "q.pdf").string());
        std::filesystem::create_directories(m_umgebung->wurzel());
        QtDrucker drucker;
        QVERIFY(drucker.alsPdf(pdf, {schein}));
        QProcess p;
        // pdftotext -bbox lists each word with its box in points; the test needs the program
        // installed and waits up to 20 seconds.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(20000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpression wort(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
        QMap<QString, QList<double>> gefunden;
        for (auto it = wort.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            gefunden[m.captured(4)] = {m.captured(1).toDouble(), m.captured(2).toDouble(),
                                       m.captured(3).toDouble()};
        }
        // One point is 25.4 / 72 mm, used to turn the PDF coordinates into millimetres.
        const double mm = 25.4 / 72.0;
        QCOMPARE(gefunden.size(), 2);
        for (const auto& [t, x, y] : {std::tuple{"x", 123.4, 56.7}, std::tuple{"42", 70.0, 280.0}}) {
            const auto w = gefunden.value(QLatin1String(t));
            QVERIFY2(w.size() == 3, t);
            QVERIFY2(std::abs(w[0] * mm - x) <= 0.1, qPrintable(QString::number(w[0] * mm)));
            QVERIFY2(std::abs(w[1] * mm - y) <= 0.1, qPrintable(QString::number(w[1] * mm)));
            // The word box height yMax - yMin must be 3.5 mm, within 0.1 mm.
            QVERIFY2(std::abs((w[2] - w[1]) * mm - 3.5) <= 0.1,
                     qPrintable(QString::number((w[2] - w[1]) * mm)));
        }
    }

    void nichtsZuDrucken() {
        // With no format and no rows loaded, the window refuses with the message and never sets up
        // the printer.
        klicken("BAusdruck");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList{QStringLiteral("Es gibt nichts zu drucken, ich breche ab.")});
        QCOMPARE(m_drucker->einrichtungen, 0);
    }

private:
    // A ten-field format file and a ticket of 23 rows, opened through the window.
    void formatLaden() {
        Scheinformat f;
        f.proreihe = 2;
        f.feldreihen = 1;
        f.nrX = 700;
        f.nrY = 130;
        std::filesystem::create_directories(m_umgebung->wurzel());
        const auto pfad = m_umgebung->wurzel() / "f.rmfdr";
        QVERIFY(formatSchreiben(pfad, f).ok());
        m_umgebung->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(pfad.string())});
        klicken("BFormatOeffnen");
        QByteArray reihen;
        for (int r = 0; r < 23; ++r)
            for (int z = 1; z <= 6; ++z) reihen.append(static_cast<char>(z + r % 39));
        const QString schein = QString::fromStdString((m_umgebung->wurzel() / "r.n45").string());
        QFile d(schein);
        QVERIFY(d.open(QIODevice::WriteOnly));
        d.write(reihen);
        d.close();
        m_umgebung->dialoge.oeffnenAntworten.enqueue({schein});
        klicken("BOpen2");
        // QTRY_COMPARE keeps processing events and retries, so the check also holds if the row
        // count shows up after the click returns.
        QTRY_COMPARE(text("EEnde"), QStringLiteral("23"));
        QCOMPARE(label("LDatei2"), QStringLiteral("r.n45"));
    }
    QPushButton* knopf(const char* name) { return m_fenster->findChild<QPushButton*>(QLatin1String(name)); }
    void klicken(const char* name) {
        // Looking for any QAbstractButton lets this helper click radio buttons and check boxes
        // too; a missing name fails the test with that name.
        if (auto* b = m_fenster->findChild<QAbstractButton*>(QLatin1String(name)))
            b->click();
        else
            QFAIL(name);
    }
    QString text(const char* name) { return m_fenster->findChild<QLineEdit*>(QLatin1String(name))->text(); }
    void text(const char* name, const QString& t) {
        m_fenster->findChild<QLineEdit*>(QLatin1String(name))->setText(t);
    }
    QString label(const char* name) { return m_fenster->findChild<QLabel*>(QLatin1String(name))->text(); }
    QTableWidget* gxy(int feld) {
        // Each field's group box xyFeld<n> holds its own table named Gxy.
        return m_fenster->findChild<QGroupBox*>(QStringLiteral("xyFeld%1").arg(feld))
            ->findChild<QTableWidget*>(QStringLiteral("Gxy"));
    }
    void setzeZelle(int feld, int reihe, int spalte, const QString& t) {
        // The row is counted from 1 and converted to the table's 0-based row, while the column
        // index is used as it is.
        gxy(feld)->item(reihe - 1, spalte)->setText(t);
    }
    QString zelle(int feld, int reihe, int spalte) { return gxy(feld)->item(reihe - 1, spalte)->text(); }

    std::unique_ptr<TestUmgebung> m_umgebung;
    std::unique_ptr<TestDrucker> m_drucker;
    TFDruck* m_fenster = nullptr;
};

QTEST_MAIN(TestDruck)
#include "tst_druck.moc"

// The pool-combination window: pool buttons and counts, pasting, the pool file, developing,
// deleting, saving, and the transfer into the filter's exclusion list.
#include "common/dateien.h"
#include "pools/hintergrundlauf.h"
#include "pools/poolkombis.h"
#include "pools/tffilter.h"
#include "pools/tfpoolkombis.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "state/programmzustand.h"
#include "testdialoge.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace remis;

namespace {

// This suffix ends every message that refuses a paste.
const QString kAbbruch = QStringLiteral("\n\nIch breche erst einmal ab.");

} // namespace

// The filter window is only fetched, while the pool window is shown. BTransfer writes into the
// filter's MStreich, and the filter must exist for its BPoolkombis button to open this window.
class TestPoolkombis : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_umgebung->zustand->ordner().anlegen();
        Kontext& k = *m_umgebung->kontext;
        m_umgebung->fenster.anmelden(
            fensternamen::kFFilter, [&k] { return new TFFilter(k); }, true);
        m_umgebung->fenster.anmelden(
            fensternamen::kFPoolkombis, [&k] { return new TFPoolkombis(k); }, true);
        m_filter = qobject_cast<TFFilter*>(m_umgebung->fenster.holen(fensternamen::kFFilter));
        m_fenster = qobject_cast<TFPoolkombis*>(m_umgebung->fenster.holen(fensternamen::kFPoolkombis));
        m_fenster->show();
    }
    // Both windows were built from the environment's kontext, so they are deleted before it is
    // reset.
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        delete m_fenster;
        delete m_filter;
        m_umgebung.reset();
    }

    // The filter's "Alle Kombis aus Pool..." opens the window once it exists.
    void filterOeffnetDasFenster() {
        auto* b = m_filter->findChild<QPushButton*>("BPoolkombis");
        // The button must be enabled once the pool window is registered. After hiding the window,
        // the click must show it again.
        QVERIFY(b->isEnabled());
        m_fenster->hide();
        b->click();
        QVERIFY(m_fenster->isVisible());
    }

    void zahlenUndAnzahlen() {
        // For n = 1 to 10, "lotti3%1" with n·4 names lotti34 to lotti340, which chooses 4, 8, …,
        // 40. Ten numbers give 10·9/2 = 45 pairs.
        for (int n = 1; n <= 10; ++n) klick(QStringLiteral("lotti3%1").arg(n * 4));
        QCOMPARE(label("PAnz"), QStringLiteral("10"));
        QCOMPARE(label("LAnz2"), QStringLiteral("45"));
        QVERIFY(knopf("lotti38")->isChecked());
        QVERIFY(!knopf("lotti37")->isChecked());
        // With "3er", the ten numbers give 10·9·8/6 = 120 triples.
        dreier()->click();
        QCOMPARE(label("LAnz2"), QStringLiteral("120"));
        klick("BVoll");
        QCOMPARE(label("LAnz3"), QStringLiteral("120"));
        // A combination is its numbers in ascending order joined by commas.
        QCOMPARE(m_fenster->kombinationen().front(), std::string("4,8,12"));
        // A click takes a number out again; 2 and 3 numbers with "3er".
        for (int n = 4; n <= 10; ++n) klick(QStringLiteral("lotti3%1").arg(n * 4));
        QCOMPARE(label("LAnz2"), QStringLiteral("1"));
        klick("lotti34");
        QCOMPARE(label("PAnz"), QStringLiteral("2"));
        QCOMPARE(label("LAnz2"), QStringLiteral("0"));
        // Choosing all 45 numbers gives 45·44·43/6 = 14,190 triples.
        klick("bsSkinSpeedButton1");
        QCOMPARE(label("PAnz"), QStringLiteral("45"));
        QCOMPARE(label("LAnz2"), QStringLiteral("14.190"));
        klick("BVoll");
        QCOMPARE(label("LAnz3"), QStringLiteral("14.190"));
        klick("BG2Del");
        QCOMPARE(label("PAnz"), QStringLiteral("0"));
        QVERIFY(!knopf("lotti345")->isChecked());
        QCOMPARE(label("LAnz3"), QStringLiteral("14.190")); // the list stays
    }

    // Three numbers give 3 pairs. A second BVoll without cbDran replaces the list, so it stays at
    // 3. With cbDran the pairs are appended, duplicates and order included, which makes 6.
    void anhaengenVerdoppelt() {
        for (const char* n : {"lotti33", "lotti317", "lotti322"}) klick(n);
        klick("BVoll");
        klick("BVoll");
        QCOMPARE(label("LAnz3"), QStringLiteral("3"));
        m_fenster->findChild<QCheckBox*>("cbDran")->setChecked(true);
        klick("BVoll");
        QCOMPARE(label("LAnz3"), QStringLiteral("6"));
        QCOMPARE(m_fenster->kombinationen(),
                 (std::vector<std::string>{"3,17", "3,22", "17,22", "3,17", "3,22", "17,22"}));
    }

    // voll starts from the full pool, otherwise from 20 to 24. anzahl is the PAnz text expected
    // after the paste.
    void einfuegen_data() {
        QTest::addColumn<bool>("voll");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("anzahl");
        // Semicolon and space both separate numbers, and the pasted 3, 7, 12 replace the pool of
        // 20 to 24.
        QTest::newRow("Semikolon und Leerzeichen") << false << "3;7 12" << QString() << "3";
        // Repeated numbers are taken once, which leaves 2.
        QTest::newRow("Wiederholung einmal") << false << "3,7,3,7" << QString() << "2";
        // The space after the semicolon is a second separator, so an empty part lies between them
        // and the paste is refused. The pool keeps its 5 numbers.
        QTest::newRow("leerer Teil") << false << "3; 7"
                                     << "In der Zwischenablage steht zwischen zwei Trennzeichen keine Zahl." +
                                            kAbbruch
                                     << "5";
        QTest::newRow("leer") << false << " \r\n"
                              << "Aus der Zwischenablage kann ich nichts lesen." + kAbbruch << "5";
        // A lone number without any separator is refused.
        QTest::newRow("ohne Trennzeichen")
            << false << "12"
            << "Der Inhalt der Zwischeablage hat für mich keine erkennbaren Trennzeichen." + kAbbruch << "5";
        QTest::newRow("Buchstabe") << false << "3,x"
                                   << "In der Zwischeablage sind ungültige Zeichen." + kAbbruch << "5";
        // From a full pool the pasted numbers are taken out, which leaves 45 − 2 = 43.
        QTest::newRow("voller Pool ohne 5 und 9") << true << "5,9" << QString() << "43";
    }
    void einfuegen() {
        QFETCH(bool, voll);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        QFETCH(QString, anzahl);
        if (voll) {
            klick("bsSkinSpeedButton1");
        } else {
            for (int n = 20; n <= 24; ++n) klick(QStringLiteral("lotti3%1").arg(n));
        }
        QGuiApplication::clipboard()->setText(text);
        klick("BPaste");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 meldung.isEmpty() ? QStringList() : QStringList{meldung});
        QCOMPARE(label("PAnz"), anzahl);
        if (voll) {
            QVERIFY(!knopf("lotti35")->isChecked());
            QVERIFY(!knopf("lotti39")->isChecked());
            QVERIFY(knopf("lotti36")->isChecked());
        } else if (meldung.isEmpty()) {
            QVERIFY(knopf("lotti33")->isChecked());
            QVERIFY(!knopf("lotti320")->isChecked());
        } else {
            QVERIFY(knopf("lotti320")->isChecked()); // unchanged
        }
    }

    void poolDatei() {
        const auto pfad = poolDateiPfad(m_umgebung->zustand->ordner());
        // BOpen stays disabled until a pool file has been saved.
        QVERIFY(!knopf("BOpen")->isEnabled());
        for (const char* n : {"lotti345", "lotti33", "lotti317"}) klick(n);
        // Although 45 was clicked first, the file lists the numbers in ascending order, one per
        // CRLF-ended line.
        klick("BSave");
        QCOMPARE(*dateiLesen(pfad), std::string("3\r\n17\r\n45\r\n"));
        QVERIFY(knopf("BOpen")->isEnabled());
        klick("BG2Del");
        klick("lotti31");
        // Loading replaces the pool with the file's numbers, so the 1 chosen just before is gone.
        klick("BOpen");
        QCOMPARE(m_fenster->pool(), (Zahlenmenge{3, 17, 45}));
        QCOMPARE(label("PAnz"), QStringLiteral("3"));
        QVERIFY(knopf("lotti317")->isChecked());
        QVERIFY(!knopf("lotti31")->isChecked());

        // A bad line: the message, the pool stays.
        QVERIFY(!atomarSchreiben(pfad, "3\r\nvier\r\n"));
        // The 1 is chosen again so that the refused load can be seen to leave the pool untouched.
        klick("lotti31");
        klick("BOpen");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList{"In der Datei Zahlen.kpool steht in Zeile 2 \"vier\", das ist keine Zahl von 1 "
                             "bis 45.\n\nIch breche ab."});
        QCOMPARE(m_fenster->pool(), (Zahlenmenge{1, 3, 17, 45}));
    }

    void markierteLoeschenUndSpeichern() {
        for (const char* n : {"lotti31", "lotti32", "lotti33", "lotti34"}) klick(n);
        // Rows 1 and 4 of this list are "1,3" and "2,4"; deleting them leaves 4 combinations.
        klick("BVoll"); // 1,2 1,3 1,4 2,3 2,4 3,4
        auto* l1 = m_fenster->findChild<QListView*>("l1");
        auto* auswahl = l1->selectionModel();
        auswahl->select(l1->model()->index(1, 0), QItemSelectionModel::Select);
        auswahl->select(l1->model()->index(4, 0), QItemSelectionModel::Select);
        klick("BDel");
        QCOMPARE(label("LAnz3"), QStringLiteral("4"));
        QCOMPARE(m_fenster->kombinationen(), (std::vector<std::string>{"1,2", "1,4", "2,3", "3,4"}));

        const QString ziel = QString::fromStdString((m_umgebung->wurzel() / "liste").string());
        // The file name and the filter choice are queued before the click, because the save dialog
        // asks for them inside it. Choosing filter 2, the *.txt entry, makes the file name end in
        // .txt.
        m_umgebung->dialoge.speichernAntworten.enqueue(ziel);
        m_umgebung->dialoge.filterAntworten.enqueue(2);
        klick("BKombiSave");
        const auto& wahl = m_umgebung->dialoge.dateiDialoge.back();
        QCOMPARE(wahl.titel, QStringLiteral("Kombinationen speichern"));
        QCOMPARE(wahl.filter, QStringLiteral("Kombi-Datei|*.kbi|Text-Datei|*.txt"));
        QVERIFY(wahl.ordner.endsWith(QStringLiteral("Optionen")));
        QCOMPARE(*dateiLesen(pfadVon(ziel + ".txt")), std::string("1,2\r\n1,4\r\n2,3\r\n3,4\r\n"));
        // LDatei shows only the file name, without its folder.
        QCOMPARE(label("LDatei"), QStringLiteral("liste.txt"));
    }

    // "Transfer" appends to MStreich (or replaces it), and the filter then removes every row
    // holding one of the combinations.
    void transferInDenFilter() {
        auto* liste = m_filter->findChild<QPlainTextEdit*>("MStreich");
        liste->setPlainText(QStringLiteral("40,41"));
        for (const char* n : {"lotti33", "lotti317", "lotti322"}) klick(n);
        klick("BVoll");
        klick("BTransfer");
        // Transferred combinations go below the text already there, one per line.
        QCOMPARE(liste->toPlainText(), QStringLiteral("40,41\n3,17\n3,22\n17,22"));
        m_fenster->findChild<QCheckBox*>("cbDran2")->setChecked(true);
        klick("BTransfer");
        QCOMPARE(liste->toPlainText(), QStringLiteral("3,17\n3,22\n17,22"));

        // Row 1 holds 3 and 17, and row 3 holds 17 and 22. Row 2 holds 3 but neither 17 nor 22. So
        // 2 is expected in LKK and 1 row is left in LReihen.
        Reihentabelle t;
        t.setzeZeilenAnzahl(4);
        const int reihen[3][6] = {{3, 17, 30, 31, 32, 33}, {3, 18, 30, 31, 32, 33}, {17, 22, 1, 2, 5, 6}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c) t.setzeZahl(c + 1, r + 1, reihen[r][c]);
        m_filter->findChild<QCheckBox*>("cbKombi")->setChecked(true);
        // The other criteria are switched off so that only the combination list decides which rows
        // go.
        for (const char* aus : {"cbMax", "cbTracks", "cbAbstand", "cbNachbarn", "cbKongru", "cbZiel"})
            m_filter->findChild<QCheckBox*>(aus)->setChecked(false);
        m_filter->reihenUebernehmen(t);
        QSignalSpy beendet(&m_filter->lauf(), &Hintergrundlauf::beendet);
        m_filter->filtern();
        QVERIFY(beendet.wait());
        QCOMPARE(m_filter->findChild<QLabel*>("LKK")->text(), QStringLiteral("2"));
        QCOMPARE(m_filter->findChild<QLabel*>("LReihen")->text(), QStringLiteral("1"));
    }

    void positionBeimSchliessen() {
        m_fenster->close();
        const IniDatei ini = m_umgebung->zustand->einstellungen();
        // tst_programmende expects kFensterMitte2 as the stored position of a window never opened,
        // so a different value shows that closing wrote the position.
        QVERIFY(ini.lesen(kPositionPoolkombis.links) != kFensterMitte2);
    }

private:
    QPushButton* knopf(const QString& name) const { return m_fenster->findChild<QPushButton*>(name); }
    // A failed QVERIFY2 names the missing button and marks the test failed, but it returns only
    // from klick, not from the calling slot.
    void klick(const QString& name) {
        QPushButton* b = knopf(name);
        QVERIFY2(b, qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString label(const char* name) const { return m_fenster->findChild<QLabel*>(name)->text(); }
    // Finds the radio button by its text "3er", or returns nullptr if there is none.
    QRadioButton* dreier() const {
        for (auto* r : m_fenster->findChildren<QRadioButton*>())
            if (r->text() == QStringLiteral("3er")) return r;
        return nullptr;
    }

    std::unique_ptr<TestUmgebung> m_umgebung;
    TFFilter* m_filter = nullptr;
    TFPoolkombis* m_fenster = nullptr;
};

QTEST_MAIN(TestPoolkombis)
#include "tst_poolkombis.moc"

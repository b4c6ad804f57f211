// The tip-number distribution window and its count plate.
#include "pools/tfstat1.h"
#include "stats/statistikdiagramme.h"
#include "testdialoge.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace remis;

class TestStat1 : public QObject {
    Q_OBJECT
private slots:
    // Every number counted once except 7 (never) and 30 (twice): sorted, 7 stands first and
    // 30 last; back in number order, every panel returns to its own slot.
    void sortierenMitNullZuerstUndZurueck() {
        TestUmgebung umgebung;
        // The array is value-initialised, so every count starts at zero before fill; the code
        // indexes it by the number itself, so number n's count sits at index n.
        Zaehlplatte::Anzahlen anzahl{};
        anzahl.fill(1);
        anzahl[7] = 0;
        anzahl[30] = 2;
        QPointer<TFStat1> f = TFStat1::zeigen(*umgebung.kontext, anzahl);
        QCOMPARE(f->windowTitle(), QStringLiteral("Verteilung der Tippzahlen"));
        auto* auf = f->findChild<QPushButton*>("BAuf");
        auto* gitter = f->platte()->findChild<QGridLayout*>();
        // Converts a label's grid cell into its plate slot: slot = (row / 3) · 7 + column + 1. For
        // example, row 6 and column 2 give 2 · 7 + 2 + 1 = 17.
        const auto platzVon = [&](int zahl) {
            int zeile = 0, spalte = 0, a = 0, b = 0;
            gitter->getItemPosition(
                gitter->indexOf(f->findChild<QLabel*>(QStringLiteral("BStatW%1").arg(zahl))), &zeile, &spalte,
                &a, &b);
            return (zeile / 3) * 7 + spalte + 1;
        };
        QCOMPARE(f->findChild<QLabel*>("BStatW30")->text(), QStringLiteral("2"));
        QCOMPARE(platzVon(7), 7);

        // Sorting by count moves 7 (count 0) to slot 1 and 1, the first of the counts of one, to
        // slot 2. It moves 30 (count 2) to slot 45.
        QTest::mouseClick(auf, Qt::LeftButton);
        QCOMPARE(auf->text(), QStringLiteral("Von 1 - 45 sortieren"));
        QCOMPARE(platzVon(7), 1);
        QCOMPARE(platzVon(1), 2);
        QCOMPARE(platzVon(30), 45);
        QCOMPARE(f->findChild<QLabel*>("BStatNr1")->text(), QStringLiteral("7"));
        QCOMPARE(f->findChild<QLabel*>("BStatNr45")->text(), QStringLiteral("30"));
        // The bar chart follows the slots: 7's count first, 30's last.
        QBarSet* balken = nullptr;
        // If several bar series exist, the last one found wins; value(0) yields null when it has
        // no set, and the QVERIFY below catches that.
        for (QAbstractSeries* s : f->diagramm()->chart()->series())
            if (auto* b = qobject_cast<QBarSeries*>(s)) balken = b->barSets().value(0);
        QVERIFY(balken);
        QCOMPARE(balken->count(), 45);
        QCOMPARE(balken->at(0), 0.0);
        QCOMPARE(balken->at(1), 1.0);
        QCOMPARE(balken->at(44), 2.0);

        QTest::mouseClick(auf, Qt::LeftButton);
        QCOMPARE(auf->text(), QStringLiteral("Aufsteigend sortieren"));
        for (int n : {1, 7, 30, 45}) QCOMPARE(platzVon(n), n);
        QCOMPARE(f->findChild<QLabel*>("BStatNr1")->text(), QStringLiteral("1"));

        f->close(); // freed on closing
        // QTRY_VERIFY keeps processing events until the guarded pointer turns null, so a deletion
        // queued for the event loop is also seen.
        QTRY_VERIFY(f.isNull());
    }
};

QTEST_MAIN(TestStat1)
#include "tst_stat1.moc"

// The program's file-dialog filters in Qt's form.
#include "dialoge.h"

#include <QTest>

using namespace remis;

class TestDialoge_ : public QObject {
    Q_OBJECT
private slots:
    void filterInQtForm_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("eins") << "Spielplan|*.sp45"
                              << "Spielplan (*.sp45)";
        QTest::newRow("mehrere Muster mit Leerzeichen")
            << "Normal-Schein|*.n45|Spielschein-Dateien|*.n45; *.s45"
            << "Normal-Schein (*.n45);;Spielschein-Dateien (*.n45 *.s45)";
    }
    void filterInQtForm() {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(qtFilter(filter), qt);
    }
};

QTEST_MAIN(TestDialoge_)
#include "tst_dialoge.moc"

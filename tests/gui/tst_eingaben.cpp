// The normal-ticket entry: number buttons, tabs, transfers, import, statistics, settings.
#include "eingabe/tfeingaben.h"
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/tfstat1.h"
#include "settings/einstellungen.h"
#include "state/programmzustand.h"
#include "testdialoge.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <fstream>

using namespace remis;

namespace {

// Turns each data row into its columns 1 to 6 joined by commas; zelle takes column first, row
// second, both from 1. An empty table gives an empty list.
QStringList zeilen(const Reihentabelle& t) {
    QStringList z;
    if (t.leer()) return z;
    for (int r = 1; r <= t.datenzeilen(); ++r) {
        QStringList zellen;
        for (int c = 1; c <= 6; ++c) zellen << QString::fromStdString(t.zelle(c, r));
        z << zellen.join(',');
    }
    return z;
}

} // namespace

// Each slot gets a fresh environment and a shown normal-ticket window; M1 is the text field the
// transfers read.
class TestEingabeN : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_umgebung->zustand->ordner().anlegen();
        m_f = new TFEingabeN(*m_umgebung->kontext);
        // Shown so that closing can be observed as hiding.
        m_f->show();
        m_m1 = m_f->findChild<QPlainTextEdit*>("M1");
    }
    // Statistics windows are top-level and found by object name, so they are deleted here rather
    // than through the entry window.
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FStat1")) delete w;
        delete m_f;
        m_umgebung.reset();
    }

    // Each button appends its number and a comma; after six numbers a line break starts the next
    // row, so the seventh click gives "\n5,".
    void zahlknoepfeUndTabs() {
        for (int a : {2, 7, 12, 22, 38, 41, 5})
            QTest::mouseClick(m_f->findChild<QPushButton*>(QStringLiteral("lotE%1").arg(a)), Qt::LeftButton);
        QCOMPARE(m_m1->toPlainText(), QStringLiteral("2,7,12,22,38,41\n5,"));
        QCOMPARE(m_f->findChild<QPushButton*>("lotE45")->text(), QStringLiteral("45"));

        m_m1->clear();
        // Tabs in inserted text become commas, so rows copied from a spreadsheet arrive in the
        // comma form.
        m_m1->insertPlainText(QStringLiteral("4\t9\t13\t20\t31\t44"));
        QCOMPARE(m_m1->toPlainText(), QStringLiteral("4,9,13,20,31,44"));
    }

    // Five rows, then two more: appended they become rows 6 and 7, overwriting leaves two.
    void anhaengenUndUeberschreiben() {
        // This button transfers M1 into G1; RG1b appends, RG1a overwrites.
        auto* uebertragen = m_f->findChild<QPushButton*>("bsSkinSpeedButton8");
        m_m1->setPlainText(
            QStringLiteral("1,2,3,4,5,6\n1,2,3,4,5,7\n1,2,3,4,5,8\n1,2,3,4,5,9\n1,2,3,4,5,10"));
        QTest::mouseClick(uebertragen, Qt::LeftButton);
        // Five rows in G1 after the first transfer.
        QCOMPARE(m_f->g1()->tabelle().datenzeilen(), 5);
        m_m1->setPlainText(QStringLiteral("7,8,9,10,11,12\n13,14,15,16,17,18"));
        m_f->findChild<QRadioButton*>("RG1b")->setChecked(true);
        QTest::mouseClick(uebertragen, Qt::LeftButton);
        const QStringList z = zeilen(m_f->g1()->tabelle());
        QCOMPARE(z.size(), 7);
        QCOMPARE(z[5], QStringLiteral("7,8,9,10,11,12"));
        QCOMPARE(z[6], QStringLiteral("13,14,15,16,17,18"));
        // LReihen counts the rows of G1.
        QCOMPARE(m_f->findChild<QLabel*>("LReihen")->text(), QStringLiteral("7"));

        m_f->findChild<QRadioButton*>("RG1a")->setChecked(true);
        // With overwrite selected, only the two rows from M1 remain.
        QTest::keyClick(m_m1, Qt::Key_Return, Qt::ControlModifier); // Ctrl+Return transfers too
        QCOMPARE(zeilen(m_f->g1()->tabelle()),
                 QStringList({QStringLiteral("7,8,9,10,11,12"), QStringLiteral("13,14,15,16,17,18")}));
    }

    // A ticket reaches G1 only through both transfers; a bad row is refused with its line.
    void importUeberBeideTransfers() {
        // A ticket file of twelve bytes in the tickets folder, read below as two rows.
        const auto pfad = m_umgebung->zustand->ordner().spielscheine() / "a.n45";
        std::ofstream(pfad, std::ios::binary)
            << std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0b", 12);
        // Before anything is imported, the transfer into the text field finds an empty table and
        // refuses.
        auto* insText = m_f->findChild<QPushButton*>("bsSkinSpeedButton6");
        QTest::mouseClick(insText, Qt::LeftButton);
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList(QStringLiteral(
                     "Die Tabelle ist leer. Es gibt nichts zu übertragen.\r\rIch breche erst einmal ab.")));

        m_umgebung->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(pfad.string())});
        // Reading runs in the background; warten blocks until it is done so the labels can be
        // checked.
        QTest::mouseClick(m_f->findChild<QPushButton*>("bsSkinSpeedButton7"), Qt::LeftButton);
        m_f->lauf()->warten();
        QCOMPARE(m_umgebung->dialoge.dateiDialoge.last().titel, QStringLiteral("Spielschein-Datei einlesen"));
        QCOMPARE(m_f->findChild<QLabel*>("LDatei1")->text(), QStringLiteral("a.n45"));
        QCOMPARE(m_f->findChild<QLabel*>("LReihen1")->text(), QStringLiteral("2"));
        // The import fills its own table only; G1 stays empty.
        QVERIFY(m_f->g1()->tabelle().leer());

        QTest::mouseClick(insText, Qt::LeftButton);
        QCOMPARE(m_m1->toPlainText(), QStringLiteral("1,2,3,4,5,6\n7,8,9,10,11,11"));
        QVERIFY(m_f->g1()->tabelle().leer());
        QTest::mouseClick(m_f->findChild<QPushButton*>("bsSkinSpeedButton8"), Qt::LeftButton);
        const QStringList m = m_umgebung->dialoge.nimmMeldungen();
        QCOMPARE(m.size(), 1);
        QVERIFY2(m[0].contains(QStringLiteral("Zeile 2")), qPrintable(m[0]));
        QVERIFY(m_f->g1()->tabelle().leer());
    }

    // Statistics over G1: an empty table is refused; afterwards each number's label shows how many
    // rows contain it.
    void statistik() {
        auto* stat = m_f->findChild<QPushButton*>("bsSkinSpeedButton14");
        QTest::mouseClick(stat, Qt::LeftButton);
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList(QStringLiteral("Die Tabelle ist leer. Eine statistische Auswertung macht keinen "
                                            "Sinn.\r\rIch breche erst einmal ab.")));

        m_m1->setPlainText(QStringLiteral("1,2,3,4,5,6\n1,7,8,9,10,11"));
        QTest::mouseClick(m_f->findChild<QPushButton*>("bsSkinSpeedButton8"), Qt::LeftButton);
        QTest::mouseClick(stat, Qt::LeftButton);
        TFStat1* s = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FStat1")) s = qobject_cast<TFStat1*>(w);
        QVERIFY(s);
        const auto wert = [&](int n) { return s->findChild<QLabel*>(QStringLiteral("BStatW%1").arg(n)); };
        // Number 1 is in both rows: 2 on green.
        QCOMPARE(wert(1)->text(), QStringLiteral("2"));
        QCOMPARE(wert(1)->palette().color(QPalette::Window), QColor(0, 230, 0));
        // Number 11 appears once: 1, not green.
        QCOMPARE(wert(11)->text(), QStringLiteral("1"));
        QVERIFY(wert(11)->palette().color(QPalette::Window) != QColor(0, 230, 0));
        // Number 12 appears in no row: no text, red background.
        QCOMPARE(wert(12)->text(), QString());
        QCOMPARE(wert(12)->palette().color(QPalette::Window), QColor(255, 0, 0));
    }

    // Without a settings file "overwrite" stays ticked; closing writes both keys and only hides,
    // so the text survives; a file's values are read on showing.
    void einstellungenUndSchliessen() {
        // No settings file exists yet, and the overwrite option is the initial choice.
        QVERIFY(!m_umgebung->zustand->einstellungen().existiert());
        QVERIFY(m_f->findChild<QRadioButton*>("RG1a")->isChecked());
        m_m1->setPlainText(QStringLiteral("1,2"));
        // Closing only hides, so M1 keeps its text, and it writes both option keys.
        m_f->close();
        QVERIFY(m_f->isHidden());
        QCOMPARE(m_m1->toPlainText(), QStringLiteral("1,2"));
        IniDatei ini = m_umgebung->zustand->einstellungen();
        QVERIFY(ini.lesen(kEingabeNUeberschreiben));
        QVERIFY(!ini.lesen(kEingabeNAnhaengen));

        // schreibenMehrere returns a result object; ok() tells whether both entries were written.
        QVERIFY(ini.schreibenMehrere({IniDatei::eintrag(kEingabeNUeberschreiben, false),
                                      IniDatei::eintrag(kEingabeNAnhaengen, true)})
                    .ok());
        // Showing again reads the file, so append is now selected.
        m_f->show();
        QVERIFY(m_f->findChild<QRadioButton*>("RG1b")->isChecked());
    }

private:
    // Recreated in each init and released in cleanup.
    std::unique_ptr<TestUmgebung> m_umgebung;
    TFEingabeN* m_f = nullptr;
    // Found once in init; owned by m_f.
    QPlainTextEdit* m_m1 = nullptr;
};

// QTEST_MAIN runs every private slot with init and cleanup around it; the moc include provides the
// meta-object code for the class above.
QTEST_MAIN(TestEingabeN)
#include "tst_eingaben.moc"

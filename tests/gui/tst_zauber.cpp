// The system wizard: the pool controls and the selectors, the system list, rows from a system
// and from a full system with their refusals, paste, the pool file, the hand-overs to the
// filter and the test window, and the settings on closing.
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/tffilter.h"
#include "settings/einstellungen.h"
#include "shell/fensternamen.h"
#include "state/programmzustand.h"
#include "systems/tfsystemtest.h"
#include "systems/tfzauber.h"
#include "testdialoge.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <fstream>
#include <memory>
#include <sstream>

using namespace remis;

namespace {

// Turns a row table into one string per data row so that rows can be compared between windows as
// plain text. Rows are counted from 1 to datenzeilen(), and cells in columns 1 to 6 are joined by
// commas. An empty table gives an empty list without reading any cell.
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

// Every test gets a fresh environment and wizard window from init, and cleanup tears both down, so
// no pool, file or setting carries over between tests.
class TestZauber : public QObject {
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Raw owning pointer: it is deleted in neuesFenster before being replaced and in cleanup
    // before the environment goes.
    TFZauber* m_fenster = nullptr;

    // Looks up a child by object name and aborts the whole run with qFatal when it is missing, so
    // a renamed widget fails loudly instead of dereferencing null.
    template <typename T = QWidget> T* teil(const QString& name) const {
        T* w = m_fenster->findChild<T*>(name);
        if (!w) qFatal("Kein Steuerelement %s", qPrintable(name));
        return w;
    }
    void klick(const QString& name) { QTest::mouseClick(teil<QPushButton>(name), Qt::LeftButton); }
    // Clicks the number buttons "lotti<n>" in the given order. A number given twice is clicked
    // twice, which the tests use to promote a chosen number to a bank number.
    void zahlen(std::initializer_list<int> z) {
        for (int n : z) klick(QStringLiteral("lotti%1").arg(n));
    }
    QString text(const char* label) const { return teil<QLabel>(QString::fromLatin1(label))->text(); }
    QStringList systeme() const {
        auto* c = teil<QComboBox>(QStringLiteral("ComboSys"));
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    // Deleting first matters because a window writes its settings on closing. The new window is
    // built on the same context, so it sees what the old one saved, such as the pool file or the
    // bank-number checkbox.
    void neuesFenster() {
        delete m_fenster;
        m_fenster = new TFZauber(*m_umgebung->kontext);
        m_fenster->show();
    }

private slots:
    // The filter and system-test windows are registered as factories on the shared context, so the
    // wizard's hand-over buttons can open them. The lambdas capture the context by reference, and
    // it lives as long as m_umgebung.
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        (void)m_umgebung->zustand->ordner().anlegen();
        Kontext& k = *m_umgebung->kontext;
        m_umgebung->fenster.anmelden(
            fensternamen::kFFilter, [&k] { return new TFFilter(k); }, false);
        m_umgebung->fenster.anmelden(
            fensternamen::kFSystemtest, [&k] { return new TFSystemtest(k); }, false);
        neuesFenster();
    }
    // The window is deleted before the dialog log is checked, so messages raised while closing are
    // included. The result is read before the environment that owns the log is reset, and the
    // check comes last so the environment is released even on failure.
    void cleanup() {
        delete m_fenster;
        m_fenster = nullptr;
        const QString fehler = m_umgebung->dialoge.pruefen();
        m_umgebung.reset();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    void wieErstellt() {
        QCOMPARE(teil<QComboBox>("ComboWZ")->currentText(), QStringLiteral("24"));
        QCOMPARE(teil<QComboBox>("ComboBZ")->currentText(), QStringLiteral("0"));
        QCOMPARE(teil<QComboBox>("ComboZuf")->currentText(), QStringLiteral("24"));
        QCOMPARE(teil<QSpinBox>("spVoll")->value(), 24);
        // The default of 24 numbers gives C(24,6) = 134596 combinations, shown with a dot as
        // thousands separator.
        QCOMPARE(text("LKombi"), QStringLiteral("134.596"));
        QCOMPARE(systeme().size(), 4);
        QCOMPARE(teil<QComboBox>("ComboSys")->currentIndex(), 0);
        QVERIFY(teil<QCheckBox>("cbKeineBZ")->isChecked());
        QVERIFY(teil("g1")->isVisible());
        QVERIFY(!teil("Label13")->isVisible());
        QVERIFY(!teil("BOpen")->isEnabled());
        // isVisibleTo is used so that the check depends only on the button's own visibility
        // relative to the window.
        QVERIFY(!teil("PMenu")->findChild<QWidget*>("BFMain")->isVisibleTo(m_fenster));
        QVERIFY(teil("PMenu")->findChild<QWidget*>("BFFilter")->isVisibleTo(m_fenster));
    }

    // Clicks move the selectors, the selectors relist; an empty list disables both buttons.
    void klicksUndSysteme() {
        // ComboWZ starts at 8, so an entry's index is the count minus 8. Seven numbers have no
        // entry, and the selector keeps 24.
        zahlen({3, 8, 12, 20, 25, 30, 33});
        QCOMPARE(text("PAnz"), QStringLiteral("7"));
        QCOMPARE(teil<QComboBox>("ComboWZ")->currentText(), QStringLiteral("24"));
        zahlen({41});
        // The eighth number moves both selectors to 8, and LKombi becomes C(8,6) = 28.
        QCOMPARE(teil<QComboBox>("ComboWZ")->currentText(), QStringLiteral("8"));
        QCOMPARE(teil<QSpinBox>("spVoll")->value(), 8);
        QCOMPARE(text("LKombi"), QStringLiteral("28"));
        QCOMPARE(systeme().front(), QStringLiteral("8 WZ mit 0 BZ in 3 Reihen mit 2er Garantie"));
        QCOMPARE(systeme().size(), 4);
        // Two bank numbers narrow the four 8-number systems to the single one offered with 2 BZ.
        teil<QComboBox>("ComboBZ")->setCurrentIndex(2);
        QCOMPARE(systeme(), QStringList{"8 WZ mit 2 BZ in 3 Reihen mit 2er Garantie"});
        teil<QComboBox>("ComboBZ")->setCurrentIndex(1);
        QCOMPARE(text("LBankzahlen"), QStringLiteral("Bankzahl"));
        teil<QComboBox>("ComboBZ")->setCurrentIndex(3);
        // Index 36 is 44 numbers, and together with 3 bank numbers no system exists.
        teil<QComboBox>("ComboWZ")->setCurrentIndex(44 - 8);
        QVERIFY(systeme().isEmpty());
        QVERIFY(!teil("bsSkinSpeedButton2")->isEnabled());
        QVERIFY(!teil("BTesten")->isEnabled());

        // Bank numbers by clicking: three at most.
        teil<QCheckBox>("cbKeineBZ")->setChecked(false);
        zahlen({3, 8, 12, 20, 20});
        // 3, 8 and 12 become bank numbers; 20 cannot (fourth), goes to normal, then chosen again.
        QCOMPARE(text("LBZAnz"), QStringLiteral("3"));
        QCOMPARE(text("PAnz"), QStringLiteral("8"));
        // Styles are compared with lotti33 as a reference chosen button and lotti1 as an unchosen
        // one, rather than with literal sheets.
        QCOMPARE(teil("lotti20")->styleSheet(), teil("lotti33")->styleSheet());
        QVERIFY(teil("lotti3")->styleSheet() != teil("lotti33")->styleSheet());
        QVERIFY(teil("lotti1")->styleSheet() != teil("lotti33")->styleSheet());
    }

    // Rows of the first listed system; a pool that does not fit is refused and changes nothing.
    void systemReihen() {
        zahlen({3, 8, 12, 20, 25, 30, 33, 41});
        klick("bsSkinSpeedButton2");
        // With eight numbers, the first listed system is "8 WZ mit 0 BZ in 3 Reihen", hence three
        // rows, each drawn only from the pool.
        const QStringList reihen = zeilen(m_fenster->g1()->tabelle());
        QCOMPARE(reihen.size(), 3);
        QCOMPARE(text("LReihen"), QStringLiteral("3"));
        const QStringList pool = {"3", "8", "12", "20", "25", "30", "33", "41"};
        for (const QString& r : reihen)
            for (const QString& z : r.split(',')) QVERIFY2(pool.contains(z), qPrintable(r));
        // The pool now has nine numbers, while index 0 forces the selector back to 8, so the
        // counts disagree and the build is refused.
        zahlen({44});
        teil<QComboBox>("ComboWZ")->setCurrentIndex(0);
        klick("bsSkinSpeedButton2");
        QCOMPARE(
            m_umgebung->dialoge.nimmMeldungen(),
            QStringList{"Gewähltes System für 8 Tippzahlen und die Anzahl der gewählten Zahlen stimmt nicht "
                        "überein."});
        // The refused build must leave the earlier rows in place, compared string by string.
        QCOMPARE(zeilen(m_fenster->g1()->tabelle()), reihen);
    }

    void vollsystem() {
        // Twelve numbers give C(12,6) = 924 rows for the full system.
        zahlen({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        QCOMPARE(text("LKombi"), QStringLiteral("924"));
        klick("BVoll");
        QCOMPARE(m_fenster->g1()->tabelle().datenzeilen(), 924);
        QCOMPARE(text("LReihen"), QStringLiteral("924"));
        // The full system is also stored as the shared head rows, but without making them active.
        QCOMPARE(m_umgebung->zustand->kopfReihen().anzahl(), 924u);
        QVERIFY(!m_umgebung->zustand->kopfReihenAktiv());
        QVERIFY(teil("g1")->isVisible());
        // Refusals change nothing.
        teil<QSpinBox>("spVoll")->setValue(13);
        klick("BVoll");
        teil<QCheckBox>("cbKeineBZ")->setChecked(false);
        zahlen({12}); // chosen -> bank
        klick("BVoll");
        QCOMPARE(
            m_umgebung->dialoge.nimmMeldungen(),
            (QStringList{"Gewähltes Vollsystem für 13 Tippzahlen und die Anzahl der gewählten Zahlen stimmt "
                         "nicht überein.\r\rIch breche erst einmal ab.",
                         "Für ein Vollsystem bitte keine Bankzahlen wählen.\r\rIch breche erst einmal ab."}));
        QCOMPARE(m_fenster->g1()->tabelle().datenzeilen(), 924);
    }

    void einfuegen() {
        // Comma, space, semicolon, period and tab all separate numbers here, giving five numbers.
        QApplication::clipboard()->setText(QStringLiteral("3, 7;12.19\t25"));
        klick("BPaste");
        QCOMPARE(text("PAnz"), QStringLiteral("5"));
        QCOMPARE(m_fenster->zauber().wahl(), (Zahlenmenge{3, 7, 12, 19, 25}));
        // The same digits with a line break are refused, and the earlier pool stays.
        QApplication::clipboard()->setText(QStringLiteral("1,2\n3,4"));
        klick("BPaste");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList{"In der Zwischeablage sind ungültige Zeichen.\r\rIch breche erst einmal ab."});
        QCOMPARE(m_fenster->zauber().wahl(), (Zahlenmenge{3, 7, 12, 19, 25}));
        // On a full pool the paste excludes.
        klick("bsSkinSpeedButton1");
        QApplication::clipboard()->setText(QStringLiteral("1,2,3"));
        klick("BPaste");
        QCOMPARE(text("PAnz"), QStringLiteral("42"));
        QCOMPARE(teil<QSpinBox>("spVoll")->value(), 26);
        QCOMPARE(teil<QComboBox>("ComboWZ")->currentText(), QStringLiteral("42"));
    }

    void pooldatei() {
        teil<QCheckBox>("cbKeineBZ")->setChecked(false);
        // Clicking 12 twice makes it a bank number, so the pool is 5 and 9 plus the bank number
        // 12.
        zahlen({5, 9, 12, 12});
        klick("BSave");
        QVERIFY(teil("BOpen")->isEnabled());
        const auto datei = m_umgebung->zustand->ordner().optionen() / "Zahlen.pool";
        std::ifstream ein(datei, std::ios::binary);
        std::stringstream inhalt;
        inhalt << ein.rdbuf();
        // The file is read in binary mode, so the CRLF line ends are compared as written. The bank
        // number 12 appears as 112.
        QCOMPARE(QString::fromStdString(inhalt.str()), QStringLiteral("5\r\n9\r\n112\r\n"));
        klick("BG2Del");
        QCOMPARE(text("PAnz"), QStringLiteral("0"));
        // Reopening after clearing restores three numbers, one of them a bank number, which
        // confirms the 112 encoding round-trips.
        klick("BOpen");
        QCOMPARE(text("PAnz"), QStringLiteral("3"));
        QCOMPARE(text("LBZAnz"), QStringLiteral("1"));
        // A line that is not a number: message, pool unchanged.
        std::ofstream(datei, std::ios::binary) << "7\r\nsieben\r\n";
        klick("BOpen");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen().size(), 1);
        QCOMPARE(m_fenster->zauber().bank(), Zahlenmenge{12});
        // A new window finds the file.
        neuesFenster();
        QVERIFY(teil("BOpen")->isEnabled());
    }

    // The rows arrive in the filter's input table with the count text.
    void zumFiltern() {
        // Eight numbers select the three-row system, whose rows are handed over.
        zahlen({1, 2, 3, 4, 5, 6, 7, 8});
        klick("bsSkinSpeedButton2");
        const QStringList reihen = zeilen(m_fenster->g1()->tabelle());
        klick("bsSkinSpeedButton6");
        auto* filter = qobject_cast<TFFilter*>(m_umgebung->fenster.fenster(fensternamen::kFFilter));
        QVERIFY(filter);
        QVERIFY(filter->isVisible());
        // The filter's input table must hold exactly the wizard's rows, cell by cell.
        QCOMPARE(zeilen(filter->eingabe()->tabelle()), reihen);
        QCOMPARE(filter->findChild<QLabel*>("LReihen1")->text(), QStringLiteral("3"));
        QVERIFY(!m_umgebung->zustand->kopfReihenAktiv());
        filter->close();
    }

    // "System testen" starts the test window with the wizard's lower bound.
    void systemTesten() {
        // Index 0 is the 8-number entry, whose systems the test window receives.
        teil<QComboBox>("ComboWZ")->setCurrentIndex(8 - 8);
        klick("BTesten");
        auto* test = qobject_cast<TFSystemtest*>(m_umgebung->fenster.fenster(fensternamen::kFSystemtest));
        QVERIFY(test);
        QVERIFY(test->isVisible());
        // The test window counts in a background run, so the label is read only after that run has
        // finished.
        QTRY_VERIFY(!test->lauf().laeuft());
        // Position 253 (6 of 8): k0 = 2 from the wizard, C(8,2) + .. + C(8,6) = 238 combinations.
        QCOMPARE(test->findChild<QLabel*>("LKombiAnz")->text(),
                 QString::number(m_umgebung->zustand->katalog()[253].TR * 238));
    }

    void statistikEinerLeerenTabelle() {
        // bsSkinSpeedButton14 is clicked while the result table is still empty.
        klick("bsSkinSpeedButton14");
        QCOMPARE(
            m_umgebung->dialoge.nimmMeldungen(),
            QStringList{"Die Tabelle ist leer. Eine statistische Auswertung macht keinen Sinn.\n\nIch breche "
                        "erst einmal ab."});
    }

    void einstellungenBeimSchliessen() {
        teil<QCheckBox>("cbKeineBZ")->setChecked(false);
        // Closing writes the unchecked bank-number option, and a window position other than the
        // centre marker.
        m_fenster->close();
        const IniDatei ini = m_umgebung->zustand->einstellungen();
        QVERIFY(!ini.lesen(kZauberKeineBZ));
        QVERIFY(ini.lesen(kPositionZauber.links) != kFensterMitte);
        neuesFenster();
        QVERIFY(!teil<QCheckBox>("cbKeineBZ")->isChecked());
        // Clicking 4 twice yields a bank number only because the restored window kept the checkbox
        // unchecked.
        zahlen({4, 4});
        QCOMPARE(text("LBZAnz"), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestZauber)
#include "tst_zauber.moc"

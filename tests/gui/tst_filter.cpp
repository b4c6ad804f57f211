// The filter window: criteria through "Jetzt filtern", the exclusion list, the settings, the
// hand-overs and back-to-input, and a million rows in the background worker.
#include "pools/filter.h"
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/reihendateien.h"
#include "pools/tffilter.h"
#include "pools/tfstat1.h"
#include "settings/einstellungen.h"
#include "state/programmzustand.h"
#include "testdialoge.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <fstream>

using namespace remis;

namespace {

using Reihe = std::array<int, 6>;

// Builds a table from whole rows. Data rows are 1-based and columns run 1 to 6; with two rows the
// table holds 3 rows, data at 1 and 2, and index 0 is left unfilled.
Reihentabelle tabelle(const std::vector<Reihe>& reihen) {
    Reihentabelle t;
    t.setzeZeilenAnzahl(static_cast<int>(reihen.size()) + 1);
    for (std::size_t r = 0; r < reihen.size(); ++r)
        for (int c = 1; c <= 6; ++c)
            t.setzeZahl(c, static_cast<int>(r) + 1, reihen[r][static_cast<std::size_t>(c - 1)]);
    return t;
}

// Inverse of tabelle: one "a,b,c,d,e,f" string per data row, read from the cell text. An empty
// table gives an empty list, so an empty result compares equal to QStringList{}.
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

// The refusal shown for an empty table. It is compared character for character, including the two
// \r separators.
const QString kLeer =
    QStringLiteral("Die Tabelle ist leer. Es gibt nichts zu filtern.\r\rIch breche erst einmal ab.");

} // namespace

class TestFilter : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh environment, with its folder created before the window is built, and
    // a new visible filter window on the environment's context.
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_umgebung->zustand->ordner().anlegen();
        m_filter = new TFFilter(*m_umgebung->kontext);
        m_filter->show();
    }
    // Fails on any message left unread or dialog answer left unused. The window is deleted before
    // the environment it was built on.
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        delete m_filter;
        m_umgebung.reset();
    }

    // The examples of the criteria, one switch at a time, shuffle off.
    void kriterienWieDerKern_data() {
        // Space-separated settings for setzen, such as "cbMax speMax=5".
        QTest::addColumn<QString>("schalter");
        QTest::addColumn<QStringList>("eingabe");
        QTest::addColumn<QStringList>("ueberlebende");
        // Object name of the counter label that must show anzahl. Every other counter must show 0.
        QTest::addColumn<QString>("zaehler");
        QTest::addColumn<QString>("anzahl");
        // The expected survivors come out in ascending order, not in input order. Here "1,10,19,…"
        // comes before "3,4,5,…", and only "1,2,3,10,11,30" is removed, so LKN reads 1.
        QTest::newRow("1x2 nimmt Paar und Drilling")
            << "cbNachbarn cbNachbar2" << QStringList{"1,2,3,10,11,30", "3,4,5,6,20,30", "1,10,19,28,37,45"}
            << QStringList{"1,10,19,28,37,45", "3,4,5,6,20,30"} << "LKN"
            << "1";
        QTest::newRow("2x2 und 3x2 lassen Paar und Drilling")
            << "cbNachbarn cbNachbar3 cbNachbar4" << QStringList{"1,2,3,10,11,30", "3,4,5,6,20,30"}
            << QStringList{"1,2,3,10,11,30", "3,4,5,6,20,30"} << "LKN"
            << "0";
        QTest::newRow("1x4 nimmt den Vierer")
            << "cbNachbarn cbNachbar8" << QStringList{"3,4,5,6,20,30", "1,2,3,10,11,30"}
            << QStringList{"1,2,3,10,11,30"} << "LKN"
            << "1";
        QTest::newRow("Abstand 5 hinten")
            << "cbAbstand eMax5=5" << QStringList{"1,2,3,4,5,12", "1,2,3,4,5,10"}
            << QStringList{"1,2,3,4,5,10"} << "LKA"
            << "1";
        QTest::newRow("Bereiche je 1 bis 2")
            << "cbTracks" << QStringList{"1,2,3,20,30,40", "1,10,19,28,37,45"}
            << QStringList{"1,10,19,28,37,45"} << "LKZ"
            << "1";
        // Raising spe31 to 3 under cbTracks removes both rows, so nothing survives and LKZ reads
        // 2.
        QTest::newRow("Minimum über Maximum nimmt alles")
            << "cbTracks spe31=3" << QStringList{"1,2,3,20,30,40", "1,10,19,28,37,45"} << QStringList{}
            << "LKZ"
            << "2";
        QTest::newRow("Kombination 7,8")
            << "cbKombi MStreich=7,8" << QStringList{"1,7,8,9,10,11", "1,7,9,10,11,12"}
            << QStringList{"1,7,9,10,11,12"} << "LKK"
            << "1";
        QTest::newRow("Kongruenz 2") << "cbKongru RGKongru2"
                                     << QStringList{"1,2,3,4,5,6", "1,2,3,7,8,9", "10,11,12,13,14,15"}
                                     << QStringList{"1,2,3,7,8,9", "10,11,12,13,14,15"} << "LKU"
                                     << "1";
        // Of three identical rows only the first survives, and the two removed show in LKU.
        QTest::newRow("Kongruenz 5 behält die erste")
            << "cbKongru RGKongru5" << QStringList{"1,2,3,4,5,6", "1,2,3,4,5,6", "1,2,3,4,5,6"}
            << QStringList{"1,2,3,4,5,6"} << "LKU"
            << "2";
        QTest::newRow("Maximum 1. Tippzahl")
            << "cbMax speMax=5" << QStringList{"6,7,8,9,10,11", "5,7,8,9,10,11"}
            << QStringList{"5,7,8,9,10,11"} << "LKM"
            << "1";
        // cbZiel alone removes "1,2,3,4,5,7", which shares five numbers with the first row, and
        // the removal is counted in the congruence counter LKU.
        QTest::newRow("Zielgröße 1 ohne Schalter: Kongruenz bis 2")
            << "cbZiel eZG=1" << QStringList{"1,2,3,4,5,6", "1,2,3,4,5,7", "20,21,22,23,24,25"}
            << QStringList{"1,2,3,4,5,6", "20,21,22,23,24,25"} << "LKU"
            << "1";
    }
    // Starts from all criteria off so that only the row's switches act. The input is handed over
    // directly and laufen waits for the worker.
    void kriterienWieDerKern() {
        QFETCH(QString, schalter);
        QFETCH(QStringList, eingabe);
        QFETCH(QStringList, ueberlebende);
        QFETCH(QString, zaehler);
        QFETCH(QString, anzahl);
        allesAus();
        for (const QString& s : schalter.split(' ')) setzen(s);
        m_filter->reihenUebernehmen(aus(eingabe));
        laufen();
        QCOMPARE(zeilen(m_filter->ergebnis()->tabelle()), ueberlebende);
        // LReihen shows the survivor count, for example 2 for two survivors.
        QCOMPARE(label("LReihen"), QString::number(ueberlebende.size()));
        // Every counter shows this run: the criterion's own, and 0 for the others.
        for (const char* z : {"LKK", "LKM", "LKZ", "LKA", "LKN", "LKU"})
            QCOMPARE(label(z), z == zaehler ? anzahl : QStringLiteral("0"));
    }

    // Refusals before the run: nothing changes, the result of an earlier run stays.
    void verweigerungenAendernNichts_data() {
        QTest::addColumn<QString>("schalter");
        // Expected start of the single message. startsWith is used because some messages continue
        // after the quoted part.
        QTest::addColumn<QString>("meldung");
        // With zero allowed in both ranges 1 and 2 and at most 5 for the first number, no row can
        // pass.
        QTest::newRow("Widerspruch")
            << "cbTracks cbMax speMax=5 spe11=0 spe12=0"
            << "Die Definiton der Zahlenbereiche und das Maximum der 1. Tippzahl schließen "
               "sämtliche Tippreihen aus.\n\nIch breche erst einmal ab.";
        QTest::newRow("Zielgröße leer") << "cbZiel"
                                        << "Die Ziel-Größe";
        QTest::newRow("Abstand leer") << "cbAbstand eMax2="
                                      << "Der Maximal-Abstand";
    }
    // A first run with cbMax at 5 leaves one survivor and LKM at 1. The refused click must then
    // start no run and leave that result and counter untouched.
    void verweigerungenAendernNichts() {
        QFETCH(QString, schalter);
        QFETCH(QString, meldung);
        allesAus();
        setzen("cbMax");
        setzen("speMax=5");
        m_filter->reihenUebernehmen(aus({"6,7,8,9,10,11", "1,7,8,9,10,11"}));
        laufen();
        QCOMPARE(label("LKM"), QStringLiteral("1"));
        for (const QString& s : schalter.split(' ')) setzen(s);
        // The spy on the start signal proves that the refusal happens before the worker is asked
        // to run.
        QSignalSpy gestartet(&m_filter->lauf(), &Hintergrundlauf::gestartet);
        klick("BFiltern");
        QCOMPARE(gestartet.count(), 0);
        const QStringList m = m_umgebung->dialoge.nimmMeldungen();
        QCOMPARE(m.size(), 1);
        QVERIFY2(m.front().startsWith(meldung), qPrintable(m.front()));
        QCOMPARE(zeilen(m_filter->ergebnis()->tabelle()), QStringList{"1,7,8,9,10,11"});
        QCOMPARE(label("LKM"), QStringLiteral("1"));
    }

    void leereEingabenUndZurueck() {
        // A fresh window has empty input, so filtering is refused with kLeer.
        klick("BFiltern");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(), QStringList{kLeer});
        // An empty result is not taken back as input: the input stays.
        m_filter->reihenUebernehmen(aus({"1,2,3,4,5,6"}));
        // The result is still empty, so taking it back as input is refused with the same text.
        klick("BZumFiltern");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(), QStringList{kLeer});
        QCOMPARE(zeilen(m_filter->eingabe()->tabelle()), QStringList{"1,2,3,4,5,6"});
        // An empty hand-over is refused the same way.
        m_filter->reihenUebernehmen(Reihentabelle());
        // The null hand-over arrives after an empty table has been handed over, which gives the
        // second kLeer. LReihen1 still shows 1 from the earlier one-row input.
        m_filter->zauberUebergabe(nullptr, QStringLiteral("0"));
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(), (QStringList{kLeer, kLeer}));
        QCOMPARE(label("LReihen1"), QStringLiteral("1"));

        allesAus();
        // With every criterion off, both rows survive.
        m_filter->reihenUebernehmen(aus({"1,2,3,4,5,6", "7,8,9,10,11,12"}));
        laufen();
        // Back-to-input moves the two survivors into the input, empties the result and clears the
        // result's row label and the file name.
        klick("BZumFiltern");
        QCOMPARE(zeilen(m_filter->eingabe()->tabelle()), (QStringList{"1,2,3,4,5,6", "7,8,9,10,11,12"}));
        QCOMPARE(label("LReihen1"), QStringLiteral("2"));
        QCOMPARE(label("LDatei1"), QString());
        QVERIFY(m_filter->ergebnis()->tabelle().leer());
        QCOMPARE(label("LReihen"), QString());
        QCOMPARE(label("LPool"), QStringLiteral("12"));
    }

    // The wizard's rows held in memory are filtered instead of G1; a load clears that.
    void kopfReihen() {
        allesAus();
        // Puts two rows into the wizard's store and marks it active. The hand-over with a null
        // table then filters those rows, and the given text appears in LReihen1.
        m_umgebung->zustand->kopfReihen().ersetzen(
            {Zahlenmenge{1, 2, 3, 4, 5, 6}, Zahlenmenge{1, 2, 3, 4, 5, 7}});
        m_umgebung->zustand->setzeKopfReihenAktiv(true);
        m_filter->zauberUebergabe(nullptr, QStringLiteral("2 Reihen"));
        QCOMPARE(label("LReihen1"), QStringLiteral("2 Reihen"));
        setzen("cbKongru");
        setzen("RGKongru4");
        laufen();
        // With RGKongru4, "1,2,3,4,5,6" is removed and "1,2,3,4,5,7" stays.
        QCOMPARE(zeilen(m_filter->ergebnis()->tabelle()), QStringList{"1,2,3,4,5,7"});
        const auto p = m_umgebung->wurzel() / "r.txt";
        // Row file written with CRLF line ends. It is offered to the open dialog below, together
        // with the answer 2 for the filter dialog.
        std::ofstream(p, std::ios::binary) << "1,2,3,4,5,6\r\n";
        m_umgebung->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(p.string())});
        m_umgebung->dialoge.filterAntworten.enqueue(2);
        // The spy is created before the click because the load reports through the geladen signal,
        // which the test then waits for.
        QSignalSpy geladen(m_filter->eingabe(), &Reihenansicht::geladen);
        klick("BOpenText");
        QVERIFY(geladen.wait());
        // Loading a file switches the wizard's rows off.
        QVERIFY(!m_umgebung->zustand->kopfReihenAktiv());
        QCOMPARE(label("LDatei1"), QStringLiteral("r.txt"));
        QCOMPARE(label("LPool"), QStringLiteral("6"));
    }

    void tastenUndKopplungen() {
        // In both number edits, "1a,2" keeps only the digits: the letter and the comma are
        // refused, each with a beep.
        for (const char* name : {"eZG", "eMax1"}) {
            auto* e = m_filter->findChild<QLineEdit*>(name);
            e->clear();
            QTest::keyClicks(e, "1a,2");
            QCOMPARE(e->text(), QStringLiteral("12"));
        }
        auto* kombi = m_filter->findChild<QLineEdit*>("eKombi");
        // The combination edit accepts digits and commas. ";", " " and "x" are refused, leaving
        // "7,8" and making 2 × 2 + 3 = 7 beeps in all.
        QTest::keyClicks(kombi, "7;,8 x");
        QCOMPARE(kombi->text(), QStringLiteral("7,8"));
        QCOMPARE(m_umgebung->dialoge.piepse, 2 * 2 + 3);

        allesAus();
        // Clicking neighbour box 1 checks boxes 2 to 11, and clicking it again clears them.
        QTest::mouseClick(box("cbNachbar1"), Qt::LeftButton);
        for (int n = 2; n <= 11; ++n) QVERIFY(box(QStringLiteral("cbNachbar%1").arg(n))->isChecked());
        QTest::mouseClick(box("cbNachbar1"), Qt::LeftButton);
        for (int n = 2; n <= 11; ++n) QVERIFY(!box(QStringLiteral("cbNachbar%1").arg(n))->isChecked());
        // Checking a single neighbour box turns the master switch back on. Choosing a congruence
        // radio does the same for cbKongru.
        box("cbNachbarn")->setChecked(false);
        QTest::mouseClick(box("cbNachbar6"), Qt::LeftButton);
        QVERIFY(box("cbNachbarn")->isChecked());
        QVERIFY(!box("cbKongru")->isChecked());
        QTest::mouseClick(m_filter->findChild<QRadioButton*>("RGKongru5"), Qt::LeftButton);
        QVERIFY(box("cbKongru")->isChecked());
    }

    void ausschlussliste() {
        auto* kombi = m_filter->findChild<QLineEdit*>("eKombi");
        auto* liste = m_filter->findChild<QPlainTextEdit*>("MStreich");
        const struct {
            const char* text;
            const char* meldung;
        } faelle[] = {
            {"7", "Bitte tragen Sie mindestens zwei durch ein Komma getrennte Zahlen ein."},
            {"1,2,3,4,5,6,7", "Sie müssen mindestens zwei Zahlen und dürfen maxiaml sechs Zahlen angeben."},
            {"7,46", "Es dürfen nur Zahlen aus dem Bereich 1 bis 45 angegeben werden. Das trifft auf die 46 "
                     "nicht zu."},
            {"7,7",
             "In einer Kombination darf jede Zahl nur einmal vertreten sein. Das trifft auf die 7 nicht zu."},
        };
        // Each invalid combination, entered with Return, gives its own message followed by the
        // usual closing sentence, and the list stays empty.
        for (const auto& f : faelle) {
            kombi->setText(QString::fromUtf8(f.text));
            QTest::keyClick(kombi, Qt::Key_Return);
            QCOMPARE(
                m_umgebung->dialoge.nimmMeldungen(),
                QStringList{QString::fromUtf8(f.meldung) + QStringLiteral("\n\nIch breche erst einmal ab.")});
            QCOMPARE(liste->toPlainText(), QString());
        }
        kombi->setText(QStringLiteral("7,8"));
        // A valid combination goes into the list on Return and the field is cleared. A following
        // BHinzu on the empty field gives exactly one message.
        QTest::keyClick(kombi, Qt::Key_Return);
        klick("BHinzu"); // an empty field is refused
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen().size(), 1);
        QCOMPARE(kombi->text(), QString());
        // Pasting turns the "+" separators into commas and drops the trailing line break,
        // appending "3,17,22" under "7,8".
        QGuiApplication::clipboard()->setText(QStringLiteral("3+17+22\n"));
        klick("BPaste");
        QCOMPARE(liste->toPlainText(), QStringLiteral("7,8\n3,17,22"));

        // Quick slots: save enables loading; a slot whose file is gone or empty says so.
        auto* laden1 = m_filter->findChild<QPushButton*>("BOp1");
        // Load slot 1 stays disabled until something has been saved to it.
        QVERIFY(!laden1->isEnabled());
        klick("BSave1");
        QVERIFY(laden1->isEnabled());
        const auto slot1 = kombiSlotPfad(m_umgebung->zustand->ordner(), 1);
        std::ifstream f(slot1, std::ios::binary);
        // The slot file holds one combination per line with CRLF endings.
        QCOMPARE(std::string(std::istreambuf_iterator<char>(f), {}), std::string("7,8\r\n3,17,22\r\n"));
        klick("BListeLoeschen");
        QCOMPARE(liste->toPlainText(), QString());
        // Saving an empty list is refused and writes nothing.
        klick("BSave2");
        QCOMPARE(
            m_umgebung->dialoge.nimmMeldungen(),
            QStringList{"Die Liste enthält keine Ausschlusskombinationen, die ich speichern könnte.\n\nIch "
                        "breche erst einmal ab."});
        klick("BOp1");
        QCOMPARE(liste->toPlainText(), QStringLiteral("7,8\n3,17,22"));
        // An emptied slot file and a deleted one give different messages, both naming Quick-1.kbi.
        std::ofstream(slot1, std::ios::binary | std::ios::trunc).flush();
        klick("BOp1");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList{"In der Datei Quick-1.kbi waren keine Kombinationen."});
        std::filesystem::remove(slot1);
        klick("BOp1");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList{"Es tut mir leid, die Datei Quick-1.kbi konnte ich nicht finden."});
    }

    // Without a settings file the design states hold; with one, missing keys give their
    // defaults; closing writes every key and the next window reads them back.
    void einstellungen() {
        // Without a settings file these design states are checked on.
        QVERIFY(box("cbTracks")->isChecked());
        QVERIFY(box("cbNachbarn")->isChecked());
        QVERIFY(m_filter->findChild<QRadioButton*>("RGKongru4")->isChecked());
        QVERIFY(box("cbKombi")->isChecked());

        IniDatei ini = m_umgebung->zustand->einstellungen();
        // Writing one key creates the file. Every other key then falls back to its default, which
        // differs from the design state: cbTracks and cbKongru are off, cbAbstand and cbZiel are
        // on, RGKongru3 is chosen and spe32 is 2.
        QVERIFY(ini.schreiben(kFilterZiel, true).ok());
        delete m_filter;
        m_filter = new TFFilter(*m_umgebung->kontext);
        QVERIFY(!box("cbTracks")->isChecked());
        QVERIFY(!box("cbKongru")->isChecked());
        QVERIFY(box("cbAbstand")->isChecked());
        QVERIFY(box("cbZiel")->isChecked());
        QVERIFY(m_filter->findChild<QRadioButton*>("RGKongru3")->isChecked());
        QCOMPARE(m_filter->findChild<QSpinBox*>("spe32")->value(), 2);

        setzen("spe32=5");
        setzen("eZG=250");
        setzen("RGKongru5");
        setzen("speMax=30");
        box("cbNachbar7")->setChecked(true);
        // Closing writes every key. The congruence choice is stored as the radio's number minus 2,
        // so RGKongru5 gives 3, and the window's left position is written too.
        m_filter->close();
        QCOMPARE(ini.lesen(kFilterBereichMax, 32), 5);
        QCOMPARE(ini.lesen(kFilterMaxKon), 3);
        QVERIFY(ini.hatSchluessel("Fenster", "Filter-Left"));
        delete m_filter;
        // A new window reads back the values written on close.
        m_filter = new TFFilter(*m_umgebung->kontext);
        QCOMPARE(m_filter->findChild<QSpinBox*>("spe32")->value(), 5);
        QCOMPARE(m_filter->findChild<QLineEdit*>("eZG")->text(), QStringLiteral("250"));
        QVERIFY(box("cbNachbar7")->isChecked());
        QVERIFY(m_filter->findChild<QRadioButton*>("RGKongru5")->isChecked());
        QCOMPARE(m_filter->findChild<QSpinBox*>("speMax")->value(), 12); // never stored
    }

    // Number frequencies of either table go to a new count window; an empty table is refused.
    void tippzahlenVerteilung() {
        // Button 14 works on an empty table and is refused. Button 15 then works on the input
        // filled just below.
        klick("bsSkinSpeedButton14");
        QCOMPARE(
            m_umgebung->dialoge.nimmMeldungen(),
            QStringList{
                "Die Tabelle ist leer. Eine statistische Auswertung macht keinen Sinn.\n\nIch breche erst "
                "einmal ab."});
        m_filter->reihenUebernehmen(aus({"1,2,3,4,5,6", "1,2,3,4,5,45"}));
        klick("bsSkinSpeedButton15");
        // The count window is a separate top-level window, found by type. A guarded pointer lets
        // QTRY_VERIFY wait for its deletion after close.
        QPointer<TFStat1> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TFStat1*>(w)) fenster = f;
        QVERIFY(fenster);
        // 1 appears in both rows, 45 in one and 7 in none.
        QCOMPARE(fenster->findChild<QLabel*>("BStatW1")->text(), QStringLiteral("2"));
        QCOMPARE(fenster->findChild<QLabel*>("BStatW45")->text(), QStringLiteral("1"));
        QCOMPARE(fenster->findChild<QLabel*>("BStatW7")->text(), QStringLiteral("0"));
        fenster->close();
        QTRY_VERIFY(fenster.isNull());
    }

    // A hand-over while a run is on stops the run first: its result never arrives.
    void uebergabeStopptDenLauf() {
        allesAus();
        setzen("cbMax");
        setzen("speMax=5");
        m_filter->reihenUebernehmen(aus({"6,7,8,9,10,11", "1,7,8,9,10,11"}));
        // Holding at the first report keeps the run going until the hand-over.
        m_filter->lauf().anhaltenBeiErsterMeldung(true);
        klick("BFiltern");
        QTRY_VERIFY(m_filter->lauf().haeltAn());
        // The hand-over must stop the worker synchronously. The result stays empty, LKM stays 0
        // and the new rows replace the input.
        m_filter->reihenUebernehmen(aus({"2,3,4,5,6,7"}));
        QVERIFY(!m_filter->lauf().laeuft());
        QVERIFY(m_filter->ergebnis()->tabelle().leer());
        QCOMPARE(label("LKM"), QStringLiteral("0"));
        QCOMPARE(zeilen(m_filter->eingabe()->tabelle()), QStringList{"2,3,4,5,6,7"});
        QVERIFY(m_filter->findChild<QPushButton*>("BFiltern")->isEnabled());
    }

    // A million rows: held at its first report the run leaves the window usable, "Filtern
    // stoppen" leaves result and counters as they were; released, the result is the core's.
    void millionReihenImHintergrund() {
        // Fixed seed, so the million rows are the same on every run.
        MtZufall z(77);
        std::vector<Reihe> reihen(1000000);
        for (auto& r : reihen) {
            Zahlenmenge m;
            while (m.groesse() < 6) m.einfuegen(static_cast<int>(z.zufall(45)) + 1);
            int i = 0;
            for (int n = 1; n <= 45; ++n)
                if (m.enthaelt(n)) r[static_cast<std::size_t>(i++)] = n;
        }
        // One table is shared by the window run and the reference run, so both filter identical
        // input.
        const Reihentabelle t = tabelle(reihen);
        allesAus();
        setzen("cbKongru");
        setzen("RGKongru3");
        m_filter->reihenUebernehmen(t);
        m_filter->lauf().anhaltenBeiErsterMeldung(true);
        QSignalSpy beendet(&m_filter->lauf(), &Hintergrundlauf::beendet);
        klick("BFiltern");
        QTRY_VERIFY(m_filter->lauf().haeltAn());
        // While the worker is held, the stacked widget shows its LMoment page and both filter
        // buttons are disabled, yet the edits still take input.
        auto* stapel = m_filter->findChild<QStackedWidget*>();
        QCOMPARE(stapel->currentWidget()->objectName(), QStringLiteral("LMoment"));
        QVERIFY(!m_filter->findChild<QPushButton*>("BFiltern")->isEnabled());
        QVERIFY(!m_filter->findChild<QPushButton*>("BZumFiltern")->isEnabled());
        auto* kombi = m_filter->findChild<QLineEdit*>("eKombi");
        QTest::keyClicks(kombi, "1,2");
        QCOMPARE(kombi->text(), QStringLiteral("1,2"));
        QVERIFY(m_filter->findChild<QPushButton*>("BStoppen")->isVisible());
        // Stopping ends the run within 20 s. The result, the counter and the row label stay empty,
        // the page returns to g2 and the stop button hides.
        klick("BStoppen");
        QVERIFY(beendet.wait(20000));
        QVERIFY(m_filter->ergebnis()->tabelle().leer());
        QCOMPARE(label("LKU"), QStringLiteral("0"));
        QCOMPARE(label("LReihen"), QString());
        QCOMPARE(stapel->currentWidget()->objectName(), QStringLiteral("g2"));
        QVERIFY(!m_filter->findChild<QPushButton*>("BStoppen")->isVisible());

        klick("BFiltern");
        QTRY_VERIFY(m_filter->lauf().haeltAn());
        // Released, the second run works through all the rows, allowed up to 60 s.
        m_filter->lauf().freigeben();
        QVERIFY(beendet.wait(60000));

        std::vector<FilterReihe> vorbereitet;
        // Reference result computed directly from the same table, without the window.
        QVERIFY(bearbeiten(t, vorbereitet, nullptr).ok());
        Filtereinstellungen e;
        e.kongruenz = true;
        // Index 1 matches the RGKongru3 radio chosen above, by the same radio number minus 2 as
        // the settings test.
        e.kongruenzIndex = 1;
        Reihentabelle kern;
        const auto lauf = filterLauf(vorbereitet, e, Zahlenbereiche::standard().mengen(), kern);
        QVERIFY(lauf.ok());
        QCOMPARE(label("LKU"), QString::number(lauf->zaehler.kongruenz));
        QCOMPARE(label("LReihen"), QString::number(lauf->ausgabe.ueberlebende));
        QCOMPARE(zeilen(m_filter->ergebnis()->tabelle()), zeilen(kern));
        // Drains any notes so that cleanup's check for unread messages passes, whether or not one
        // came.
        m_umgebung->dialoge.nimmMeldungen(); // the note on more than 300,000 rows, when it comes
    }

private:
    QCheckBox* box(const QString& name) const { return m_filter->findChild<QCheckBox*>(name); }
    // Text of the named label inside the filter window.
    QString label(const char* name) const { return m_filter->findChild<QLabel*>(name)->text(); }
    void klick(const char* name) const {
        QTest::mouseClick(m_filter->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    // Parses each "a,b,c,d,e,f" string into a row, reading exactly the first six comma-separated
    // fields as integers.
    static Reihentabelle aus(const QStringList& z) {
        std::vector<Reihe> reihen;
        for (const QString& s : z) {
            const QStringList teile = s.split(',');
            Reihe r{};
            for (int i = 0; i < 6; ++i) r[static_cast<std::size_t>(i)] = teile[i].toInt();
            reihen.push_back(r);
        }
        return tabelle(reihen);
    }
    // Clears the criterion switches and all eleven neighbour boxes, since several of them start
    // checked by default.
    void allesAus() {
        for (const char* n :
             {"cbKombi", "cbMax", "cbTracks", "cbAbstand", "cbNachbarn", "cbKongru", "cbWuerfel", "cbZiel"})
            box(n)->setChecked(false);
        for (int n = 1; n <= 11; ++n) box(QStringLiteral("cbNachbar%1").arg(n))->setChecked(false);
    }
    // "name" checks a box or a radio button; "name=wert" sets a spin box, an edit or the list.
    void setzen(const QString& s) {
        const QStringList teile = s.split('=');
        QObject* o = m_filter->findChild<QObject*>(teile[0]);
        // A failing check inside this helper returns only from the helper, so the calling test
        // continues.
        QVERIFY2(o, qPrintable(teile[0]));
        if (teile.size() == 1) {
            if (auto* c = qobject_cast<QCheckBox*>(o)) c->setChecked(true);
            if (auto* r = qobject_cast<QRadioButton*>(o)) r->setChecked(true);
        } else if (auto* sp = qobject_cast<QSpinBox*>(o)) {
            sp->setValue(teile[1].toInt());
        } else if (auto* e = qobject_cast<QLineEdit*>(o)) {
            e->setText(teile[1]);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(o)) {
            m->setPlainText(teile[1]);
        }
    }
    // The spy is set up before the click so that a run finishing at once is still seen. wait()
    // uses QSignalSpy's default timeout.
    void laufen() {
        QSignalSpy beendet(&m_filter->lauf(), &Hintergrundlauf::beendet);
        klick("BFiltern");
        QVERIFY(beendet.wait());
    }

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Created in init and deleted in cleanup. The settings test replaces it twice.
    TFFilter* m_filter = nullptr;
};

// Creates the application object that the widgets and the clipboard need, and runs every private
// slot as a test.
QTEST_MAIN(TestFilter)
#include "tst_filter.moc"

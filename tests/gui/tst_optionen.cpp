// The number-range window and what the filter window takes from it.
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/tffilter.h"
#include "pools/tfoptionen.h"
#include "settings/einstellungen.h"
#include "shell/fensternamen.h"
#include "state/programmzustand.h"
#include "testdialoge.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace remis;

namespace {

// The ranges of one row together must cover 1 to 45 exactly. Both a missing 45 and ranges reaching
// up to 50 lead to this same message.
const QString kVereinigung = QStringLiteral(
    "Die Zahlenbereiche müssen in Summe alle Zahlen von 1 bis 45 umfassen.\n\nIch breche erst einmal ab.");

} // namespace

// The filter window is fetched with holen and the options window with zeigen, because only the
// options window must be visible (schliessenFragt checks isVisible). The options window's captions
// end up in the filter's labels.
class TestOptionen : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_umgebung->zustand->ordner().anlegen();
        Kontext& k = *m_umgebung->kontext;
        m_umgebung->fenster.anmelden(
            fensternamen::kFFilter, [&k] { return new TFFilter(k); }, true);
        m_umgebung->fenster.anmelden(
            fensternamen::kFOptionen, [&k] { return new TFOptionen(k); }, true);
        m_filter = qobject_cast<TFFilter*>(m_umgebung->fenster.holen(fensternamen::kFFilter));
        m_optionen = qobject_cast<TFOptionen*>(m_umgebung->fenster.zeigen(fensternamen::kFOptionen));
    }
    // Both windows were built from the environment's kontext, so they are deleted before it is
    // reset.
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        delete m_optionen;
        delete m_filter;
        m_umgebung.reset();
    }

    // The ten strings fill Spanne1 to Spanne10 as von/bis pairs of five ranges. lspbez1 is the
    // caption the filter label LSpBez1 must show for the first range, as "von - bis".
    void speichernPrueft_data() {
        QTest::addColumn<QStringList>("grenzen");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("lspbez1");
        // Worked: 1-20, 15-30 and 31-45 together cover 1 to 45 even though two of them overlap.
        // Empty fields for ranges 4 and 5 are accepted.
        QTest::newRow("Überschneidung erlaubt")
            << QStringList{"1", "20", "15", "30", "31", "45", "", "", "", ""} << QString() << "1 - 20";
        // The ranges 1-9, 10-18, 19-27, 28-36 and 37-44 leave 45 uncovered, so saving is refused.
        QTest::newRow("45 fehlt") << QStringList{"1", "9", "10", "18", "19", "27", "28", "36", "37", "44"}
                                  << kVereinigung << "1 - 9";
        QTest::newRow("46 und 47 dazu")
            << QStringList{"1", "9", "10", "18", "19", "27", "28", "36", "37", "50"} << kVereinigung
            << "1 - 9";
        // A von above its bis gets its own message and leaves the caption empty, unlike the
        // refusal of the union check.
        QTest::newRow("bis kleiner von")
            << QStringList{"20", "1", "10", "18", "19", "27", "28", "36", "37", "45"}
            << "Der \"von\"-Wert darf nicht größer als der \"bis\"-Wert sein.\n\nIch breche erst einmal ab."
            << "";
    }
    void speichernPrueft() {
        QFETCH(QStringList, grenzen);
        QFETCH(QString, meldung);
        QFETCH(QString, lspbez1);
        auto* bez1 = m_filter->findChild<QLabel*>("LSpBez1");
        // The caption is cleared first so that an empty expected value proves saving set no
        // caption, rather than a leftover one still showing.
        bez1->clear();
        for (int n = 1; n <= 10; ++n) tippen(n, grenzen[n - 1]);
        // Typing through tippen must mark the window as changed; otherwise speichern would have
        // nothing to check.
        QVERIFY(m_optionen->geaendert());
        const bool ok = m_optionen->speichern();
        QCOMPARE(ok, meldung.isEmpty());
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 meldung.isEmpty() ? QStringList() : QStringList{meldung});
        // The captions reach the filter also when the union check refuses.
        QCOMPARE(bez1->text(), lspbez1);
        // On success, the ini value of field 2 and bis(1) must both equal grenzen[1], the second
        // field typed, and the changed flag must be cleared.
        const IniDatei ini = m_umgebung->zustand->einstellungen();
        const auto bereiche = m_umgebung->zustand->zahlenbereiche();
        if (ok) {
            QCOMPARE(QString::fromStdString(ini.lesen(kSpanne, 2)), grenzen[1]);
            QCOMPARE(QString::fromStdString(bereiche.bis(1)), grenzen[1]);
            QVERIFY(!m_optionen->geaendert());
        } else {
            QVERIFY(!ini.existiert());
            QCOMPARE(bereiche.grenzen, Zahlenbereiche::standard().grenzen);
            QVERIFY(m_optionen->geaendert());
        }
    }

    // The pool statistics follow new ranges at once: headers and counts.
    void poolstatistikFolgtDenBereichen() {
        // The two rows set hold 1 to 6 and 40 to 45, which gives the pool count of 12 checked
        // below.
        Reihentabelle t;
        t.setzeZeilenAnzahl(3);
        for (int c = 1; c <= 6; ++c) {
            t.setzeZahl(c, 1, c);
            t.setzeZahl(c, 2, 39 + c);
        }
        m_filter->reihenUebernehmen(t);
        auto* g4 = m_filter->findChild<QTableWidget*>("G4");
        const auto zeile = [g4] {
            QStringList z;
            for (int i = 0; i < 5; ++i) z << (g4->item(0, i) ? g4->item(0, i)->text() : QString());
            return z;
        };
        // Worked: with the default ranges 1-9 … 37-45, the numbers 1-6 all fall in range 1 and
        // 40-45 all fall in range 5, which gives 6, 0, 0, 0, 6.
        QCOMPARE(zeile(), (QStringList{"6", "0", "0", "0", "6"}));
        QCOMPARE(m_filter->findChild<QLabel*>("LPool")->text(), QStringLiteral("12"));
        // The new ranges are 1-5 and 4-45, with the other fields emptied. Worked: range 1 then
        // holds 1 to 5, giving 5, and range 2 holds 4, 5, 6 and 40 to 45, giving 9. This matches
        // the row expected after saving.
        const QStringList grenzen{"1", "5", "4", "45", "", "", "", "", "", ""};
        for (int n = 1; n <= 10; ++n) tippen(n, grenzen[n - 1]);
        // With first-number maximum 7 and range 2 allowed no number, only the new ranges (7 in
        // "4 - 45", not in "1 - 5") leave no row: the filter checks with the new sets at once.
        m_filter->findChild<QCheckBox*>("cbTracks")->setChecked(true);
        m_filter->findChild<QCheckBox*>("cbMax")->setChecked(true);
        m_filter->findChild<QSpinBox*>("speMax")->setValue(7);
        m_filter->findChild<QSpinBox*>("spe21")->setValue(0);
        m_filter->findChild<QSpinBox*>("spe22")->setValue(0);
        // The spies exist before the first click, so the start count covers both clicks. The first
        // run, still with the old ranges, must finish before speichern changes them.
        QSignalSpy gestartet(&m_filter->lauf(), &Hintergrundlauf::gestartet);
        QSignalSpy beendet(&m_filter->lauf(), &Hintergrundlauf::beendet);
        QTest::mouseClick(m_filter->findChild<QPushButton*>("BFiltern"), Qt::LeftButton);
        QCOMPARE(gestartet.count(), 1);
        QVERIFY(beendet.wait());

        QVERIFY(m_optionen->speichern());
        QCOMPARE(g4->horizontalHeaderItem(1)->text(), QStringLiteral("4 - 45"));
        QCOMPARE(zeile(), (QStringList{"5", "9", "0", "0", "0"}));
        QTest::mouseClick(m_filter->findChild<QPushButton*>("BFiltern"), Qt::LeftButton);
        // The count is still 1: the second click is refused with a message before any background
        // run starts.
        QCOMPARE(gestartet.count(), 1);
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList{
                     "Die Definiton der Zahlenbereiche und das Maximum der 1. Tippzahl schließen sämtliche "
                     "Tippreihen aus.\n\nIch breche erst einmal ab."});
    }

    void nurZiffern() {
        auto* e = m_optionen->findChild<QLineEdit*>("Spanne3");
        // The field is emptied first so that only the typed characters end up in it.
        e->clear();
        // x and - are refused with one beep each, which leaves "19" and a beep count of 2.
        QTest::keyClicks(e, "1x-9");
        QCOMPARE(e->text(), QStringLiteral("19"));
        QCOMPARE(m_umgebung->dialoge.piepse, 2);
    }

    // Stored ranges are read; with every "Spanne" key removed the defaults come back.
    void ladenMitVorgaben() {
        // Four Spanne keys are stored. The stored 456 comes back as 45, and field 5, which has no
        // key, stays empty instead of taking a default.
        IniDatei ini = m_umgebung->zustand->einstellungen();
        QVERIFY(ini.schreiben(kSpanne.nummer(1, m_schluessel), "1").ok());
        QVERIFY(ini.schreiben(kSpanne.nummer(2, m_schluessel), "30").ok());
        QVERIFY(ini.schreiben(kSpanne.nummer(3, m_schluessel), "31").ok());
        QVERIFY(ini.schreiben(kSpanne.nummer(4, m_schluessel), "456").ok());
        TFOptionen neu(*m_umgebung->kontext);
        QCOMPARE(neu.findChild<QLineEdit*>("Spanne2")->text(), QStringLiteral("30"));
        QCOMPARE(neu.findChild<QLineEdit*>("Spanne4")->text(), QStringLiteral("45"));
        QCOMPARE(neu.findChild<QLineEdit*>("Spanne5")->text(), QString());
        // Removing the Filter section drops every Spanne key. Writing a window position keeps the
        // file holding a key, so the defaults 37 and 45 must come from the missing keys.
        QVERIFY(ini.sektionLoeschen("Filter").ok());
        QVERIFY(ini.schreiben(kPositionOptionen.links, 10).ok());
        TFOptionen standard(*m_umgebung->kontext);
        QCOMPARE(standard.findChild<QLineEdit*>("Spanne9")->text(), QStringLiteral("37"));
        QCOMPARE(standard.findChild<QLineEdit*>("Spanne10")->text(), QStringLiteral("45"));
    }

    void schliessenFragt_data() {
        // The answer travels through the row data as an int and is turned back into a
        // Dialoge::Antwort before it is queued.
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("abbrechen") << int(Dialoge::Antwort::Abbrechen) << true << "";
        QTest::newRow("nein") << int(Dialoge::Antwort::Nein) << false << "";
        QTest::newRow("ja") << int(Dialoge::Antwort::Ja) << false << "44";
    }
    void schliessenFragt() {
        QFETCH(int, antwort);
        QFETCH(bool, offen);
        QFETCH(QString, gespeichert);
        QVERIFY(m_optionen->isVisible());
        tippen(10, "44");
        tippen(8, "44");  // keeps the union complete: 28 - 44 and 37 - 44 leave 45 out ...
        tippen(10, "45"); // ... so range 5 ends at 45 again, range 4 changed
        // The answer must be queued before close(), because the question is asked inside it.
        m_umgebung->dialoge.antworten.enqueue(Dialoge::Antwort(antwort));
        m_optionen->close();
        QCOMPARE(m_umgebung->dialoge.fragen,
                 QStringList{"Sollen ihre Änderungen vor dem Schließen des Fensters gespeichert werden?"});
        QCOMPARE(m_umgebung->dialoge.fragenTitel, QStringList{"Sicherheitsabfrage"});
        // Abbrechen keeps the window open and stores nothing. Nein closes it without storing. Ja
        // closes it and stores 44 for Spanne8.
        QCOMPARE(m_optionen->isVisible(), offen);
        const IniDatei ini = m_umgebung->zustand->einstellungen();
        QCOMPARE(QString::fromStdString(ini.lesen(kSpanne, 8)), gespeichert);
        if (!offen) {
            // The position is stored; reopened, the window shows the ranges in effect.
            QVERIFY(ini.hatSchluessel("Fenster", "Optionen-Left"));
            // After Nein the edit is discarded, so Spanne8 shows the default 36 again.
            QCOMPARE(m_optionen->findChild<QLineEdit*>("Spanne8")->text(),
                     gespeichert.isEmpty() ? QStringLiteral("36") : gespeichert);
        }
    }

private:
    // Selecting all and then typing replaces the whole field through key events, so digit
    // filtering and change tracking see the input. An empty text is typed as a single Backspace
    // that deletes the selection.
    void tippen(int n, const QString& text) {
        auto* e = m_optionen->findChild<QLineEdit*>(QStringLiteral("Spanne%1").arg(n));
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, text);
    }

    std::unique_ptr<TestUmgebung> m_umgebung;
    TFFilter* m_filter = nullptr;
    TFOptionen* m_optionen = nullptr;
    std::string m_schluessel;
};

QTEST_MAIN(TestOptionen)
#include "tst_optionen.moc"

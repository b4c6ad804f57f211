// The random row generator window: number buttons and their lists, the generation in the worker
// (result, refusals, control, stop), the distribution panel, savers, hand-over and settings.
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/tffilter.h"
#include "pools/tfzufall.h"
#include "pools/zaehlplatte.h"
#include "settings/einstellungen.h"
#include "shell/fensternamen.h"
#include "state/programmzustand.h"
#include "testdialoge.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <set>

using namespace remis;

// Each test gets a new environment and a shown TFZufall window. m_f is a QPointer, so it becomes
// null if the window deletes itself on closing.
class TestZufall : public QObject {
    Q_OBJECT
private slots:
    // The filter window is registered as a factory so that BFiltern can open it through the shared
    // context.
    void init() {
        m_u = std::make_unique<TestUmgebung>();
        m_u->zustand->ordner().anlegen();
        m_u->fenster.anmelden(
            fensternamen::kFFilter, [this] { return new TFFilter(*m_u->kontext); }, false);
        m_f = new TFZufall(*m_u->kontext);
        m_f->show();
    }
    // The dialog log is checked first. Deleting through data() does nothing when the window is
    // already gone. The filter window, if one was opened, is deleted through the registry before
    // the environment.
    void cleanup() {
        QCOMPARE(m_u->dialoge.pruefen(), QString());
        delete m_f.data();
        delete m_u->fenster.fenster(fensternamen::kFFilter);
        m_u.reset();
    }

    void knoepfeUndListen() {
        // Button tags are three digits: the hundreds digit picks the row (1 bank, 2 exclusion, 3
        // favourite, as the checks below show) and the rest is the number, so 345 is the favourite
        // button of 45.
        QCOMPARE(knopf(345)->property("tag").toInt(), 345);
        // A bank number hides its exclusion and favourite buttons; a second click shows them again.
        klick(107);
        QVERIFY(knopf(107)->property("markiert").toBool());
        QVERIFY(!knopf(207)->isVisible());
        QVERIFY(!knopf(307)->isVisible());
        QCOMPARE(label("LBZAnz"), QStringLiteral("1"));
        klick(107);
        QVERIFY(knopf(207)->isVisible() && knopf(307)->isVisible());
        // Favourite, top favourite (white on dark blue), neutral.
        klick(309);
        QCOMPARE(label("LFavAnz"), QStringLiteral("1"));
        klick(309);
        QCOMPARE(label("LFavAnz"), QStringLiteral("0"));
        QCOMPARE(label("LFavIIAnz"), QStringLiteral("1"));
        QVERIFY(knopf(309)->styleSheet().contains(QStringLiteral("#005882")));
        // While 9 is a top favourite, its bank button is hidden, and it comes back once the number
        // is neutral.
        QVERIFY(!knopf(109)->isVisible());
        klick(309);
        QCOMPARE(label("LFavIIAnz"), QStringLiteral("0"));
        QVERIFY(knopf(109)->isVisible());
        QVERIFY(knopf(309)->styleSheet().isEmpty());
        // The sixth bank number is refused with its message.
        for (int n = 1; n <= 6; ++n) klick(100 + n);
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList(QStringLiteral("Mehr als fünf Bankzahlen lässt dem Zufall keinen Raum.")));
        QCOMPARE(label("LBZAnz"), QStringLiteral("5"));
        // The clear buttons.
        klick(320);
        klick(321);
        klick(321);
        QTest::mouseClick(m_f->findChild<QPushButton*>("FavDel"), Qt::LeftButton);
        QCOMPARE(m_f->auswahl().topFavoriten, (Zahlenmenge{21}));
        QTest::mouseClick(m_f->findChild<QPushButton*>("FavIIDel"), Qt::LeftButton);
        QTest::mouseClick(m_f->findChild<QPushButton*>("BZDel"), Qt::LeftButton);
        QCOMPARE(m_f->auswahl(), Zufallsauswahl{});
        // Bank 1 is gone, so its exclusion button 201 shows again.
        QVERIFY(knopf(201)->isVisible());
    }

    void anzahlFeld() {
        auto* e = m_f->findChild<QLineEdit*>("EAnz");
        QCOMPARE(e->text(), QStringLiteral("12"));
        e->clear();
        // Of the seven keys only the four digits 1234 remain, and one beep is counted.
        QTest::keyClicks(e, QStringLiteral("1a23456"));
        QCOMPARE(e->text(), QStringLiteral("1234"));
        QCOMPARE(m_u->dialoge.piepse, 1);
        e->setText(QStringLiteral("0"));
        // A count of zero is refused before any background run starts.
        QTest::mouseClick(luck(), Qt::LeftButton);
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList(QStringLiteral(
                     "Bitte geben Sie eine Anzahl größer Null ein.\r\rIch breche erst einmal ab.")));
        QVERIFY(!m_f->lauf().laeuft());
    }

    // 5 bank numbers and 30 exclusions: exactly ten rows exist; eleven are refused and the table stays.
    void zehnReihenUndElf() {
        // Bank 1 to 5 and exclusions 16 to 45 leave only 6 to 15 free. Each row is the five bank
        // numbers plus one of these ten, so ten distinct rows exist.
        Zufallsauswahl a;
        for (int n = 1; n <= 5; ++n) a.bank.einfuegen(n);
        for (int n = 16; n <= 45; ++n) a.ausschluss.einfuegen(n);
        a.favoriten.einfuegen(6);
        m_f->auswahlUebernehmen(a);
        QCOMPARE(label("LOutAnz"), QStringLiteral("30"));
        erzeugen("10");
        const Reihentabelle& t = m_f->tabelle()->tabelle();
        QCOMPARE(t.datenzeilen(), 10);
        std::set<std::string> frei;
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(t.zelle(1, r), std::string("1"));
            // Column 1 is always the bank number 1, and column 6 collects the free number, whose
            // ten distinct values prove the rows differ.
            frei.insert(t.zelle(6, r));
        }
        QCOMPARE(frei.size(), std::size_t{10});
        QCOMPARE(label("LReihen"), QStringLiteral("10 Zufallsreihen"));
        // Counts and colours of the distribution panel and the table.
        QCOMPARE(wert(1)->text(), QStringLiteral("10"));
        QCOMPARE(wert(1)->palette().color(QPalette::Window), QColor(147, 253, 114));
        QCOMPARE(wert(6)->palette().color(QPalette::Window), QColor(157, 202, 231));
        QCOMPARE(wert(7)->palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(wert(20)->palette().color(QPalette::Window), QColor(255, 72, 72));
        // Model row 0, column 1 holds the bank number 2, so it carries the table's bank colour.
        auto* modell = m_f->tabelle()->modell();
        QCOMPARE(modell->data(modell->index(0, 1), Qt::BackgroundRole).value<QColor>(),
                 QColor(179, 255, 179));

        // An eleventh row cannot exist, so the run is refused and the ten rows and their label
        // stay.
        erzeugen("11");
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList(
                     QStringLiteral("Ihre \"Manipulationen\" lassen dem Zufall keine Chance, 11 Tippreihen "
                                    "zu bilden.\r\rich muss abbrechen.")));
        QCOMPARE(m_f->tabelle()->tabelle().datenzeilen(), 10);
        QCOMPARE(label("LReihen"), QStringLiteral("10 Zufallsreihen"));
    }

    void kontrolle() {
        m_f->findChild<QCheckBox*>("cbKontrolle")->setChecked(true);
        auto* lKontrolle = m_f->findChild<QLabel*>("LKontrolle");
        // Without favourites one attempt, the label stays hidden.
        erzeugen("24");
        QCOMPARE(m_f->tabelle()->tabelle().datenzeilen(), 24);
        QVERIFY(!lKontrolle->isVisible());
        // Five bank numbers and one favourite cannot be controlled over 24 rows.
        Zufallsauswahl a;
        for (int n = 1; n <= 5; ++n) a.bank.einfuegen(n);
        a.favoriten.einfuegen(6);
        m_f->auswahlUebernehmen(a);
        // Here the control gives up after 100.000 attempts, reports once, and marks the label
        // "unkontrolliert".
        erzeugen("24");
        const QStringList m = m_u->dialoge.nimmMeldungen();
        QCOMPARE(m.size(), 1);
        QVERIFY(m[0].startsWith(QStringLiteral("Nach 100.000 Durchläufen gebe ich auf.")));
        QVERIFY(lKontrolle->isVisible());
        QCOMPARE(lKontrolle->text(), QStringLiteral("unkontrolliert"));
    }

    // A held generation: start button disabled, stop shown; a stop leaves the table as it was.
    void anhalten() {
        erzeugen("12");
        const Reihentabelle vorher = m_f->tabelle()->tabelle();
        // The worker holds at its first report, so the test reliably sees the running state. The
        // spy is created before the click so that beendet cannot be missed.
        m_f->lauf().anhaltenBeiErsterMeldung(true);
        QSignalSpy ende(&m_f->lauf(), &Hintergrundlauf::beendet);
        m_f->findChild<QLineEdit*>("EAnz")->setText(QStringLiteral("500"));
        QTest::mouseClick(luck(), Qt::LeftButton);
        QTRY_VERIFY(m_f->lauf().haeltAn());
        QVERIFY(!luck()->isEnabled());
        auto* stop = m_f->findChild<QPushButton*>("BStop");
        QVERIFY(stop->isVisible());
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(ende.wait());
        // The first argument of beendet is true for a stopped run.
        QCOMPARE(ende.front().front().toBool(), true);
        QVERIFY(luck()->isEnabled());
        QVERIFY(!stop->isVisible());
        // The copy taken before the run shows the stopped run did not touch the table.
        QCOMPARE(m_f->tabelle()->tabelle().datenzeilen(), vorher.datenzeilen());
        QCOMPARE(m_f->tabelle()->tabelle().zelle(1, 1), vorher.zelle(1, 1));
        QCOMPARE(label("LReihen"), QStringLiteral("12 Zufallsreihen"));
    }

    void auswahlSpeichernUndOeffnen() {
        // 3 becomes a bank number, 40 an exclusion, 7 a favourite, and 20, clicked twice, a top
        // favourite.
        for (int tag : {103, 240, 307, 320, 320}) klick(tag);
        m_f->findChild<QLineEdit*>("EAnz")->setText(QStringLiteral("30"));
        QTest::mouseClick(m_f->findChild<QPushButton*>("BAuswahlSpeichern"), Qt::LeftButton);
        const IniDatei ini = m_u->zustand->einstellungen();
        QCOMPARE(ini.lesen(kZufallBankzahlen), std::string("3"));
        QCOMPARE(ini.lesen(kZufallFavoritenII), std::string("20"));
        const Zufallsauswahl gespeichert = m_f->auswahl();
        QTest::mouseClick(m_f->findChild<QPushButton*>("BZDel"), Qt::LeftButton);
        // The selection is changed after saving (bank cleared, 11 as favourite, count 5), so
        // opening must overwrite all of it.
        klick(311);
        m_f->findChild<QLineEdit*>("EAnz")->setText(QStringLiteral("5"));
        QTest::mouseClick(m_f->findChild<QPushButton*>("BAuswahlOeffnen"), Qt::LeftButton);
        QCOMPARE(m_f->auswahl(), gespeichert); // the top favourite by two clicks, 11 gone
        QCOMPARE(m_f->findChild<QLineEdit*>("EAnz")->text(), QStringLiteral("30"));
        QCOMPARE(label("LFavIIAnz"), QStringLiteral("1"));
    }

    void speichernUndFiltern() {
        // All three buttons refuse an empty table, each with its own message, in click order.
        for (const char* name : {"BCsv", "BExcel", "BFiltern"})
            QTest::mouseClick(m_f->findChild<QPushButton*>(name), Qt::LeftButton);
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList(
                     {QStringLiteral("Die Tabelle ist leer. Es gibt nichts zu speichern.\r\rIch breche erst "
                                     "einmal ab."),
                      QStringLiteral("Die Tabelle ist leer. Es gibt nichts zu exportieren.\r\rIch breche "
                                     "erst einmal ab."),
                      QStringLiteral("Die Tabelle ist leer. Es gibt nichts zu filtern.\r\rIch breche erst "
                                     "einmal ab.")}));
        erzeugen("7");
        const auto pfad = m_u->zustand->ordner().spielscheine() / "zufall.n45";
        // The queued answer stands in for the file dialog's chosen path.
        m_u->dialoge.speichernAntworten.enqueue(QString::fromStdString(pfad.string()));
        QTest::mouseClick(m_f->findChild<QPushButton*>("BSchein"), Qt::LeftButton);
        // Saving runs in the worker, so the test waits for it before reading the file.
        m_f->lauf().warten();
        // 42 bytes for 7 rows, that is 6 per row.
        QCOMPARE(std::filesystem::file_size(pfad), std::uintmax_t{42});
        QCOMPARE(label("LDatei"), QStringLiteral("Gespeichert in: zufall.n45"));

        QTest::mouseClick(m_f->findChild<QPushButton*>("BFiltern"), Qt::LeftButton);
        auto* filter = qobject_cast<TFFilter*>(m_u->fenster.fenster(fensternamen::kFFilter));
        QVERIFY(filter);
        QCOMPARE(filter->eingabe()->tabelle().datenzeilen(), 7);
        // One inner cell is compared to show that the filter received the same rows, not just the
        // same count.
        QCOMPARE(filter->eingabe()->tabelle().zelle(3, 5), m_f->tabelle()->tabelle().zelle(3, 5));
    }

    void schliessenSpeichert() {
        m_f->findChild<QCheckBox*>("cbKontrolle")->setChecked(true);
        m_f->close();
        // Closing deletes the window, which the QPointer sees as null once the event loop has run.
        QTRY_VERIFY(m_f.isNull());
        const IniDatei ini = m_u->zustand->einstellungen();
        QVERIFY(ini.lesen(kZufallKontrolle));
        QVERIFY(ini.lesen(kPositionZufall.links) != kFensterMitte);
        // The new window is not shown. It reads the saved control option, and it is stored in m_f
        // so that cleanup deletes it.
        auto* neu = new TFZufall(*m_u->kontext);
        QVERIFY(neu->findChild<QCheckBox*>("cbKontrolle")->isChecked());
        m_f = neu;
    }

private:
    // Buttons are named "BZuf" plus the tag. findChild returns null when a tag does not exist.
    QPushButton* knopf(int tag) const {
        return m_f->findChild<QPushButton*>(QStringLiteral("BZuf%1").arg(tag));
    }
    void klick(int tag) { QTest::mouseClick(knopf(tag), Qt::LeftButton); }
    QString label(const char* name) const { return m_f->findChild<QLabel*>(name)->text(); }
    // Label of the distribution panel for number n.
    QLabel* wert(int n) const { return m_f->findChild<QLabel*>(QStringLiteral("BStatW%1").arg(n)); }
    QPushButton* luck() const { return m_f->findChild<QPushButton*>("BLuck"); }
    // Sets the row count, clicks BLuck and waits up to 30 seconds for the worker's beendet signal.
    // The spy is made before the click so a fast run is not missed.
    void erzeugen(const char* anzahl) {
        m_f->findChild<QLineEdit*>("EAnz")->setText(QString::fromLatin1(anzahl));
        QSignalSpy ende(&m_f->lauf(), &Hintergrundlauf::beendet);
        QTest::mouseClick(luck(), Qt::LeftButton);
        QVERIFY(ende.wait(30000));
    }

    std::unique_ptr<TestUmgebung> m_u;
    // A QPointer rather than a raw pointer, so that a window which deleted itself is seen as null
    // and not deleted twice.
    QPointer<TFZufall> m_f;
};

QTEST_MAIN(TestZufall)
#include "tst_zufall.moc"

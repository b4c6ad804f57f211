// The system selection: opening by the pool kit, the filter controls and their couplings, the
// list and its selection, rows and distribution, the exports, the hand-overs and the settings.
#include "common/text.h"
#include "pools/hintergrundlauf.h"
#include "pools/reihenansicht.h"
#include "pools/tffilter.h"
#include "settings/einstellungen.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "state/programmzustand.h"
#include "systems/systemtest.h"
#include "systems/tfsystemtest.h"
#include "systems/tfsystemwahl.h"
#include "testdialoge.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <filesystem>

using namespace remis;

namespace {

// Inclusive on both ends; it returns an empty set when von is greater than bis.
Zahlenmenge bereich(int von, int bis) {
    Zahlenmenge m;
    for (int z = von; z <= bis; ++z) m.einfuegen(z);
    return m;
}

// Rows and columns are read 1-based: data rows 1..datenzeilen and columns 1..6, each row joined
// with commas. An empty table returns an empty list without reading any cell.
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

// Compared verbatim with the window's message, including the \r separators.
const QString kPoolMeldung =
    QStringLiteral("Bitte wählen Sie oben 4 Tippahlen und 3 Bankzahlen.\r\rIch breche erst einmal ab.");

} // namespace

class TestSystemwahl : public QObject {
    Q_OBJECT
private slots:
    // Registers the three windows with factories that capture the context by reference. Only the
    // selection window is fetched here; the filter and test windows are fetched by the tests that
    // hand work over to them.
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        m_umgebung->zustand->ordner().anlegen();
        Kontext& k = *m_umgebung->kontext;
        m_umgebung->fenster.anmelden(
            fensternamen::kFSystemwahl, [&k] { return new TFSystemwahl(k); }, true);
        m_umgebung->fenster.anmelden(
            fensternamen::kFFilter, [&k] { return new TFFilter(k); }, true);
        m_umgebung->fenster.anmelden(
            fensternamen::kFSystemtest, [&k] { return new TFSystemtest(k); }, true);
        m_f = qobject_cast<TFSystemwahl*>(m_umgebung->fenster.holen(fensternamen::kFSystemwahl));
        QVERIFY(m_f);
    }
    // Deletes each registered window through the registry, so a window that was never created
    // costs nothing.
    void cleanup() {
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        for (const auto name :
             {fensternamen::kFSystemwahl, fensternamen::kFFilter, fensternamen::kFSystemtest})
            delete m_umgebung->fenster.fenster(name);
        m_umgebung.reset();
    }

    // The kit's opening: looks, counts, controls, a filter run, the cleared distribution.
    void oeffnenWieDerBaukasten() {
        // The plan's match 3 (Aue against Bonn) is expected as the tooltip of button lot3.
        Spielplan plan;
        plan.Heim[3] = "Aue";
        plan.Gast[3] = "Bonn";
        m_umgebung->zustand->spieltag().uebernehmen(plan, "test.sp45");
        // Ten chosen numbers and no bank numbers: the call shows the window, marks the lot buttons
        // through the property "art" and runs the filter, which lists 8 systems.
        m_f->tippsPerSystem(bereich(1, 10), {});
        QVERIFY(m_f->isVisible());
        QCOMPARE(m_f->findChild<QPushButton*>("lot3")->property("art").toString(), QStringLiteral("Wahl"));
        QCOMPARE(m_f->findChild<QPushButton*>("lot11")->property("art").toString(), QStringLiteral("Aus"));
        QCOMPARE(m_f->findChild<QPushButton*>("lot3")->toolTip(), QStringLiteral("Aue : Bonn"));
        // 45 − 10 chosen numbers leaves 35 outside the pool.
        QCOMPARE(text("POut"), QStringLiteral("35"));
        QCOMPARE(text("PWZ2"), QStringLiteral("10"));
        QCOMPARE(text("PBZ3"), QStringLiteral("0"));
        QCOMPARE(slider("Slider1")->value(), 10);
        QVERIFY(box("cb3")->isChecked() && box("cb4")->isChecked() && !box("cb5")->isChecked());
        QCOMPARE(text("LSlider3"), QStringLiteral("X"));
        QCOMPARE(liste()->count(), 8);
        QCOMPARE(liste()->item(5)->text(),
                 QStringLiteral("* 10 Wahlzahlen ohne BZ in 30 Reihen mit 4er Garantie"));
        QCOMPARE(text("LSysAnz"), QStringLiteral("8 Systeme gefunden"));
        QCOMPARE(text("BStatW1"), QString());

        // Four bank numbers: handed over, the bank slider ends at three.
        m_f->tippsPerSystem(bereich(1, 10), bereich(11, 14));
        QCOMPARE(slider("Slider5")->value(), 3);
        QCOMPARE(text("PBZ3"), QStringLiteral("4"));
        QCOMPARE(m_f->findChild<QPushButton*>("lot12")->property("art").toString(), QStringLiteral("Bank"));
    }

    // Every reaction shows at once, also those the couplings cause.
    void kopplungen() {
        m_f->show();
        // Each step checks at once the label or control that the coupling changes.
        QTest::mouseClick(box("cb5"), Qt::LeftButton);
        QCOMPARE(text("LSlider5"), QStringLiteral("X"));
        slider("Slider5")->setValue(2);
        QVERIFY(!box("cb5")->isChecked());
        QCOMPARE(text("LSlider5"), QStringLiteral("2"));
        QVERIFY(sichtbar("BInfo3"));
        QCOMPARE(slider("Slider3")->maximum(), 4);
        klick("BInfo3");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(), QStringList{QString::fromUtf8(kInfoBankGarantie)});

        QTest::mouseClick(box("cb4"), Qt::LeftButton);
        slider("Slider3")->setValue(4); // 4 + 2 bank numbers: a full system
        QVERIFY(sichtbar("BInfo4") && sichtbar("LHinweis4"));
        QVERIFY(!sichtbar("Slider4") && !sichtbar("cb4"));
        QCOMPARE(text("LSlider4"), QStringLiteral("330")); // C(13 − 2, 4)
        // A pool of 14 gives C(14 − 2, 4) = C(12, 4) = 495 rows.
        slider("Slider1")->setValue(14);
        QCOMPARE(text("LSlider4"), QStringLiteral("495"));
        klick("BInfo4");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(), QStringList{QString::fromUtf8(kInfoVollsystem)});

        // BFilternEx checks every "egal" box, brings back the hidden slider and box, and clears
        // the list.
        klick("BFilternEx");
        for (const char* b : {"cb1", "cb3", "cb4", "cb5"}) QVERIFY2(box(b)->isChecked(), b);
        QVERIFY(!sichtbar("BInfo4") && sichtbar("Slider4") && sichtbar("cb4"));
        QCOMPARE(text("LSlider1"), QStringLiteral("X"));
        QCOMPARE(slider("Slider3")->maximum(), 6);
        QCOMPARE(liste()->count(), 0); // "egal" runs no filter

        // The run lowers a guarantee above what three bank numbers allow, to "genau".
        slider("Slider3")->setValue(5);
        m_f->findChild<QRadioButton*>("Radio3a")->setChecked(true);
        klick("BFiltern");
        QCOMPARE(slider("Slider3")->value(), 3);
        QVERIFY(m_f->findChild<QRadioButton*>("Radio3b")->isChecked());
        QCOMPARE(text("LSlider3"), QStringLiteral("3"));
        QVERIFY(liste()->count() > 0);
    }

    void auswahlUndReihen() {
        m_f->show();
        // Nothing listed yet: a click into the list says so and selects nothing.
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton);
        QCOMPARE(
            m_umgebung->dialoge.nimmMeldungen(),
            QStringList{QStringLiteral("Es ist noch kein System gelistet. Bitte prüfen Sie gegebenenfalls "
                                       "Ihre Filtereinstellungen.\r\rIch breche erst einmal ab.")});
        QCOMPARE(m_f->systemNr(), -1);
        klick("bsSkinSpeedButton1");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList{QStringLiteral("Bitte wählen Sie rechts zunächst ein System aus.")});
        klick("BTRBilden");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 QStringList{QStringLiteral("Bitte wählen Sie rechts zunächst ein System aus.")});

        // Chosen 3, 8, 12, 20 with bank numbers 1, 44, 45: position 0 is listed first.
        const Zahlenmenge wahl{3, 8, 12, 20}, bank{1, 44, 45};
        // 4 chosen numbers plus 3 bank numbers set the pool slider to 7.
        m_f->tippsPerSystem(wahl, bank);
        QCOMPARE(slider("Slider1")->value(), 7);
        QVERIFY(!sichtbar("Img1"));
        waehlen(0);
        QCOMPARE(m_f->systemNr(), 0);
        QVERIFY(sichtbar("Img1"));
        QCOMPARE(
            text("LSysBeschreibung"),
            QStringLiteral("Gewählt wurde ein System für 4 Wahlzahlen plus 3 Bankzahlen in 3 Tippreihen mit "
                           "2er Garantie."));
        QCOMPARE(farbe("PBZ3"), QColor(Qt::green));
        QCOMPARE(farbe("PWZ2"), QColor(Qt::green));

        klick("BTRBilden");
        // Every row holds the bank numbers 1, 44 and 45 plus three of the four chosen numbers. So
        // 1 counts 3 and is highlighted, 8 counts 2 and is shown normal, and 2 never appears and
        // stays blank.
        QCOMPARE(zeilen(m_f->g1()->tabelle()),
                 (QStringList{"1,3,8,12,44,45", "1,3,8,20,44,45", "1,3,12,20,44,45"}));
        QCOMPARE(text("Label9"), QStringLiteral("3 Tippreihen"));
        const QAbstractItemModel* modell = m_f->g1()->model();
        // The cell in column 1 has a green background and the one in column 2 a white one.
        QCOMPARE(modell->data(modell->index(0, 1), Qt::BackgroundRole).value<QColor>(),
                 QColor(179, 255, 179));
        QCOMPARE(modell->data(modell->index(0, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(text("BStatW1"), QStringLiteral("3"));
        QCOMPARE(m_f->findChild<QLabel*>("BStatW1")->property("stil").toString(),
                 QStringLiteral("Hervorgehoben"));
        QCOMPARE(text("BStatW8"), QStringLiteral("2"));
        QCOMPARE(m_f->findChild<QLabel*>("BStatW8")->property("stil").toString(), QStringLiteral("Normal"));
        QCOMPARE(text("BStatW2"), QString());

        // The full system of the list writes KopfReihen; the description has its second line.
        const int voll = liste()->count() - 1;
        waehlen(voll);
        QVERIFY(text("LSysBeschreibung").endsWith(QStringLiteral("\nEin \"Vollsystem\" auf 3 Bankzahlen.")));
        klick("bsSkinSpeedButton5"); // distribution only: G1 keeps its rows
        QCOMPARE(m_f->g1()->tabelle().datenzeilen(), 3);
        QCOMPARE(text("BStatW3"), QStringLiteral("3"));
        QCOMPARE(m_umgebung->zustand->kopfReihen().anzahl(), 4u);

        // A pool that no longer fits: the selection survives the new filter run and the
        // application refuses without changing anything; the colours show the misfit.
        m_f->tippsPerSystem(Zahlenmenge{3, 8, 12, 20, 30}, Zahlenmenge{1, 44, 45});
        QCOMPARE(m_f->systemNr(), 460);
        klick("BTRBilden");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(), QStringList{kPoolMeldung});
        QCOMPARE(m_f->g1()->tabelle().datenzeilen(), 3);
        QCOMPARE(m_umgebung->zustand->kopfReihen().anzahl(), 4u);

        // "System testen" starts the selected system's test (with the selection's lower bound)
        // in the test window and shows it.
        auto* test = qobject_cast<TFSystemtest*>(m_umgebung->fenster.holen(fensternamen::kFSystemtest));
        QVERIFY(test);
        // The test worker is held at its first report, so the label can be checked while the run
        // is active.
        test->lauf().anhaltenBeiErsterMeldung(true);
        klick("bsSkinSpeedButton1");
        QTRY_VERIFY(test->lauf().haeltAn());
        QVERIFY(test->isVisible());
        const TSysteme s = m_umgebung->zustand->katalog()[460];
        QCOMPARE(test->findChild<QLabel*>("LKombiAnz")->text(),
                 QString::fromStdString(tausenderU(LKombiAnz(s, systemtestK0(s, TestAufruf::Auswahl)))));
        // The stop is requested before the held worker is released, and warten waits for it to
        // end, so no run outlives the window that cleanup deletes.
        test->lauf().stoppen();
        test->lauf().freigeben();
        test->lauf().warten();
    }

    void ausgabenUndLeereTabelle() {
        m_f->show();
        // With an empty table, each of the three buttons reports one message, in click order.
        klick("BSpeichern");
        klick("BCSV");
        klick("bsSkinSpeedButton6");
        QCOMPARE(m_umgebung->dialoge.nimmMeldungen(),
                 (QStringList{
                     QStringLiteral("Die Tabelle ist leer. Es gibt nichts zu speichern.\r\rIch breche erst "
                                    "einmal ab."),
                     QStringLiteral("Es gibt nichts zu speichern.\r\rIch breche erst einmal ab."),
                     QStringLiteral("Es gibt nichts zu exportieren.\r\rIch breche erst einmal ab.")}));

        rowsBilden();
        const QString pfad =
            QString::fromStdString((m_umgebung->wurzel() / "Spielscheine" / "sys.n45").string());
        // The queued path answers the next save dialog. The save runs in the background, so the
        // test waits for beendet before checking the file.
        m_umgebung->dialoge.speichernAntworten.enqueue(pfad);
        QSignalSpy beendet(m_f->lauf(), &Hintergrundlauf::beendet);
        klick("BSpeichern");
        QVERIFY(beendet.wait(20000));
        // Three rows of six numbers give 18 bytes.
        QCOMPARE(std::filesystem::file_size(pfad.toStdString()), 18u);
        QCOMPARE(text("LDatei"), QStringLiteral("Gespeichert in: sys.n45"));
        QCOMPARE(m_umgebung->dialoge.dateiDialoge.last().titel,
                 QStringLiteral("Als Spielschein speichern..."));
    }

    void uebergabeAnDenFilter() {
        m_f->show();
        rowsBilden();
        // Set active beforehand, so the test can see that the hand-over to the filter clears it.
        m_umgebung->zustand->setzeKopfReihenAktiv(true);
        auto* filter = qobject_cast<TFFilter*>(m_umgebung->fenster.holen(fensternamen::kFFilter));
        QSignalSpy beendet(&filter->lauf(), &Hintergrundlauf::beendet);
        klick("BFilter");
        QCOMPARE(zeilen(filter->eingabe()->tabelle()), zeilen(m_f->g1()->tabelle()));
        QCOMPARE(filter->findChild<QLabel*>("LReihen1")->text(), QStringLiteral("3"));
        QVERIFY(!m_umgebung->zustand->kopfReihenAktiv());
        QVERIFY(filter->isVisible());
        QVERIFY(beendet.wait(20000));        // the filter ran on the rows handed over
        // Takes the filter's own messages so that cleanup's dialog check stays empty.
        m_umgebung->dialoge.nimmMeldungen(); // whatever the filter's own run reports
    }

    void einstellungenBeimSchliessen() {
        m_f->show();
        slider("Slider1")->setValue(20);
        slider("Slider5")->setValue(1);
        m_f->findChild<QRadioButton*>("Radio5a")->setChecked(true);
        m_f->findChild<QRadioButton*>("Radio3a")->setChecked(true);
        QTest::mouseClick(box("cb4"), Qt::LeftButton);
        m_f->findChild<QCheckBox*>("cbNur")->setChecked(true);
        m_f->move(123, 145);
        // Closing writes the current slider, radio and checkbox states into the settings, read
        // back below.
        m_f->close();
        QVERIFY(!m_f->isVisible());
        const IniDatei ini = m_umgebung->zustand->einstellungen();
        QCOMPARE(ini.lesen(kSystemwahlPool), 20);
        QCOMPARE(ini.lesen(kSystemwahlBank), 1);
        QCOMPARE(ini.lesen(kSystemwahlGarantie), 2);
        QCOMPARE(ini.lesen(kSystemwahlReihen), 24);
        QCOMPARE(ini.lesen(kSystemwahlBankArt), 0);
        QCOMPARE(ini.lesen(kSystemwahlGarantieArt), 0);
        QCOMPARE(ini.lesen(kSystemwahlNurSchein), true);
        QCOMPARE(ini.lesen(kSystemwahlReihenEgal), true);
        QCOMPARE(ini.lesen(kSystemwahlPoolEgal), false);
        QCOMPARE(ini.lesen(kSystemwahlBankEgal), false);
        QCOMPARE(ini.lesen(kSystemwahlGarantieEgal), false);
        QVERIFY(ini.lesen(kPositionSystemwahl.links) != kFensterMitte);

        // A new window starts with the design values and the stored position.
        delete m_f;
        m_f = qobject_cast<TFSystemwahl*>(m_umgebung->fenster.holen(fensternamen::kFSystemwahl));
        QCOMPARE(slider("Slider1")->value(), 13);
        QVERIFY(!box("cb4")->isChecked());
        QCOMPARE(ini.lesen(kPositionSystemwahl.links), fensterposition::position(m_f).x());
    }

private:
    // Shared setup: selects system 0 for chosen numbers 3, 8, 12, 20 and bank numbers 1, 44, 45,
    // then builds its three rows.
    void rowsBilden() {
        m_f->tippsPerSystem(Zahlenmenge{3, 8, 12, 20}, Zahlenmenge{1, 44, 45});
        waehlen(0);
        klick("BTRBilden");
        QCOMPARE(m_f->g1()->tabelle().datenzeilen(), 3);
    }
    // Clicks the centre of the item's rectangle, so selection goes through the same mouse path as
    // a user's click.
    void waehlen(int zeile) {
        QListWidget* l = liste();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(zeile)).center());
    }
    // Fails if the button is missing or disabled. A failed QVERIFY2 returns only from this helper,
    // though the failure is still recorded.
    void klick(const char* name) {
        auto* b = m_f->findChild<QPushButton*>(name);
        QVERIFY2(b && b->isEnabled(), name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString text(const char* name) const { return m_f->findChild<QLabel*>(name)->text(); }
    QSlider* slider(const char* name) const { return m_f->findChild<QSlider*>(name); }
    QCheckBox* box(const char* name) const { return m_f->findChild<QCheckBox*>(name); }
    QListWidget* liste() const { return m_f->findChild<QListWidget*>("l1"); }
    // Uses visibility relative to the window, so a hidden control counts as invisible whether or
    // not its parents are shown.
    bool sichtbar(const char* name) const { return m_f->findChild<QWidget*>(name)->isVisibleTo(m_f); }
    // Reads the label's palette colour for the Window role, which is where the checks expect the
    // fit colours.
    QColor farbe(const char* name) const {
        return m_f->findChild<QLabel*>(name)->palette().color(QPalette::Window);
    }

    std::unique_ptr<TestUmgebung> m_umgebung;
    TFSystemwahl* m_f = nullptr;
};

QTEST_MAIN(TestSystemwahl)
#include "tst_systemwahl.moc"

// The number pool kit: cards, rules and counters, the fixture list and decision files, the
// automatic file, and the hand-overs to the random generator and the system selection.
#include "matchday/spielplan.h"
#include "pools/baukasten.h"
#include "pools/tfbaukasten.h"
#include "pools/tffrspiel.h"
#include "pools/tfzufall.h"
#include "settings/einstellungen.h"
#include "shell/fensternamen.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"
#include "systems/tfsystemwahl.h"
#include "testdialoge.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <fstream>

using namespace remis;

namespace {

Zahlenmenge menge(std::initializer_list<int> zahlen) {
    Zahlenmenge m;
    for (int z : zahlen) m.einfuegen(z);
    return m;
}

} // namespace

class TestBaukasten : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_u = std::make_unique<TestUmgebung>();
        // The folder tree is created before the window is built, because the tests write plan,
        // decision and option files into its subfolders.
        m_u->zustand->ordner().anlegen();
        m_f = new TFBaukasten(*m_u->kontext);
    }
    void cleanup() {
        // pruefen() must come back empty; any text it returns becomes the failure message, so
        // every queued dialog answer and expected message has to be used up by the test.
        QCOMPARE(m_u->dialoge.pruefen(), QString());
        delete m_f;
        // Windows the tests create through the registry are deleted here, before the environment
        // that owns the Kontext goes away; deleting a null pointer for a window that was never
        // created does nothing.
        for (QLatin1StringView n : {fensternamen::kFZufall, fensternamen::kFSystemwahl})
            delete m_u->fenster.fenster(n);
        m_u.reset();
    }

    void startOhneDateien() {
        // With no files present, every counter starts at 0, rule switch 1 of both kinds is on and
        // switch 2 is off.
        QCOMPARE(m_f->findChild<QLabel*>("PBZEin")->text(), QStringLiteral("0"));
        QVERIFY(m_f->findChild<QCheckBox*>("cbFav1")->isChecked());
        QVERIFY(!m_f->findChild<QCheckBox*>("cbFav2")->isChecked());
        QVERIFY(m_f->findChild<QCheckBox*>("cbOut1")->isChecked());
        QVERIFY(!m_f->findChild<QCheckBox*>("cbOut2")->isChecked());
        // The card for match 45 must exist, so the kit lays out cards up to match 45.
        auto* karte = m_f->findChild<TFfrSpiel*>("frSpiel45");
        QVERIFY(karte);
        QCOMPARE(karte->findChild<QLabel*>("LNr")->text(), QStringLiteral("45"));
        QVERIFY(m_f->findChild<QToolButton*>("BFBaukasten")->isHidden());
        // Neither generator nor system selection registered: both hand-overs disabled.
        QVERIFY(!m_f->findChild<QPushButton*>("BZufall")->isEnabled());
        QVERIFY(!m_f->findChild<QPushButton*>("BSystem")->isEnabled());
        // The buttons look for their windows again when the kit is shown, so registering is
        // followed by show() before they are checked.
        anmelden();
        m_f->show();
        QVERIFY(m_f->findChild<QPushButton*>("BZufall")->isEnabled());
        QVERIFY(m_f->findChild<QPushButton*>("BSystem")->isEnabled());
    }

    void spielplanNurImBaukasten() {
        anmelden();
        // Fetching the system selection now makes it exist, so the test can later check that its
        // number buttons follow the loaded plan.
        auto* system = qobject_cast<TFSystemwahl*>(m_u->fenster.holen(fensternamen::kFSystemwahl));
        QVERIFY(system);
        Spielplan plan;
        plan.Heim[1] = "FC Nordstadt";
        plan.Gast[1] = "SV Südhafen";
        // "4 - 2 - 4" and " 5-1-4 " are accepted despite spaces and dashes and appear as "4 2 4"
        // and "5 1 4"; "4 - x - 2" has a letter in the middle place and is rejected.
        plan.Tendenz[1] = "4 - 2 - 4";
        plan.Tendenz[2] = "4 - x - 2";
        plan.Tendenz[3] = " 5-1-4 ";
        const auto pfad = m_u->zustand->ordner().spielplaene() / "tag.sp45";
        // A success from spielplanSchreiben converts to false, so QVERIFY(!...) checks that the
        // write worked.
        QVERIFY(!spielplanSchreiben(pfad, plan));
        // Match 2 holds a tendency from before; the unreadable text keeps it.
        karte(2)->findChild<QCheckBox*>("cbFav")->click();
        // The queued path is the answer to the open dialog that BOpen1 raises; the dialog's filter
        // is checked right after.
        m_u->dialoge.oeffnenAntworten.enqueue({QString::fromStdString(pfad.string())});
        QTest::mouseClick(m_f->findChild<QPushButton*>("BOpen1"), Qt::LeftButton);
        QCOMPARE(m_u->dialoge.dateiDialoge.last().filter, QStringLiteral("Spielplan|*.sp45"));
        QCOMPARE(
            m_u->dialoge.nimmMeldungen(),
            QStringList{"Die Tendenz von Spiel 2 ist nicht lesbar: An einer der drei Stellen steht keine "
                        "Ziffer.\n\nDieses Spiel behält seine bisherigen Tendenzen, alle anderen Spiele sind "
                        "eingelesen."});
        QCOMPARE(m_f->findChild<QLabel*>("LDatei1")->text(), QStringLiteral("tag.sp45"));
        QCOMPARE(karte(1)->findChild<QLabel*>("LHeim")->text(), QStringLiteral("FC Nordstadt"));
        QCOMPARE(karte(1)->toolTip(), QStringLiteral("FC Nordstadt : SV Südhafen"));
        QCOMPARE(tendenz(1), QStringLiteral("4 2 4"));
        QCOMPARE(tendenz(2), QStringLiteral("0 0 0"));
        QCOMPARE(tendenz(3), QStringLiteral("5 1 4"));
        // The system selection's number buttons show the kit's pairings.
        QCOMPARE(system->findChild<QPushButton*>("lot1")->toolTip(),
                 QStringLiteral("FC Nordstadt : SV Südhafen"));
        // The match day of the main window is not touched.
        QVERIFY(!m_u->zustand->spieltag().SpielplanGeladen());

        // "0 kleiner 3", then "1 gleich 2": match 1 moves from the exclusion to the favourites.
        klick("BOut");
        // Match 2 was made a manual favourite before loading, so rule 1 excludes 45 - 1 = 44
        // matches.
        QCOMPARE(zaehler("POut1"), 44); // every match but the favourite 2
        klick("BFavSetzen");
        // The rule setting match 1 is recorded as FavRegel1, and the card's exclusion box clears
        // as its favourite box is set.
        QCOMPARE(m_f->baukasten().herkunft(1), Herkunft::FavRegel1);
        QVERIFY(karte(1)->findChild<QCheckBox*>("cbFav")->isChecked());
        QVERIFY(!karte(1)->findChild<QCheckBox*>("cbOut")->isChecked());
        QCOMPARE(karte(1)->findChild<QLabel*>("LNr")->styleSheet(),
                 QStringLiteral("background:#0000FF;color:#FFFFFF;"));
        // Worked count: 43 matches have equal LTendenz1 and LTendenz2 values (match 1 at 4/4 and
        // the 42 still at 0 0 0) and move to the favourites. Match 3 (5/4) is the only one left
        // under POut1, and the manual favourite 2 brings PFav to 44.
        QCOMPARE(zaehler("POut1"), 1);
        QCOMPARE(zaehler("PFav1"), 43);
        QCOMPARE(zaehler("PFav"), 44);
    }

    void kartenUndLoeschknoepfe() {
        karte(5)->findChild<QCheckBox*>("cbFav")->click();
        karte(6)->findChild<QCheckBox*>("cbFav")->click();
        QCOMPARE(zaehler("PFav"), 2);
        // "Bank" on a favourite takes it out of the favourites.
        karte(5)->findChild<QCheckBox*>("cbBank")->click();
        QCOMPARE(zaehler("PFav"), 1);
        QCOMPARE(zaehler("PBZEin"), 1);
        QVERIFY(!karte(5)->findChild<QCheckBox*>("cbFav")->isChecked());
        // Green marks a bank number, blue a rule favourite and yellow a match with no decision.
        QCOMPARE(karte(5)->findChild<QLabel*>("LNr")->styleSheet(),
                 QStringLiteral("background:#008000;color:#FFFFFF;"));

        // "1 oder 2  > 4" and its undo: back to no decision, counter 0, switch off.
        einlesen({{7, {0, 0, 0, 1, 5, 0}}, {8, {0, 0, 0, 3, 0, 9}}});
        auto* out2 = m_f->findChild<QCheckBox*>("cbOut2");
        // Only rule switch 2 is left on, so BOut applies rule 2 alone; with switch 1 still on, "0
        // kleiner 3" would exclude every other match too.
        out2->setChecked(true);
        m_f->findChild<QCheckBox*>("cbOut1")->setChecked(false);
        klick("BOut");
        QCOMPARE(zaehler("POut2"), 2);
        // BOut2Del undoes only rule 2: its counter and the total go to 0, its switch clears and
        // match 7 goes back to Herkunft::Keine.
        klick("BOut2Del");
        QCOMPARE(zaehler("POut2"), 0);
        QCOMPARE(zaehler("POut"), 0);
        QVERIFY(!out2->isChecked());
        QCOMPARE(m_f->baukasten().herkunft(7), Herkunft::Keine);

        klick("BAllesDel");
        // After BAllesDel every counter equals a default-built Baukastenzaehler.
        QCOMPARE(m_f->baukasten().zaehler(), Baukastenzaehler{});
        QCOMPARE(karte(7)->findChild<QLabel*>("LNr")->styleSheet(),
                 QStringLiteral("background:#FFFF00;color:#000000;"));
    }

    void uebergaben() {
        anmelden();
        m_f->show(); // the buttons look for their windows when the kit is shown
        // Bank 1-4, favourites 10 and 11, and exclusions 20 and 21 give three disjoint sets to
        // trace through both hand-overs.
        for (int n : {1, 2, 3, 4}) karte(n)->findChild<QCheckBox*>("cbBank")->click();
        for (int n : {10, 11}) karte(n)->findChild<QCheckBox*>("cbFav")->click();
        for (int n : {20, 21}) karte(n)->findChild<QCheckBox*>("cbOut")->click();

        klick("BZufall");
        auto* zufall = qobject_cast<TFZufall*>(m_u->fenster.fenster(fensternamen::kFZufall));
        QVERIFY(zufall && zufall->isVisible());
        QCOMPARE(zufall->auswahl().bank, menge({1, 2, 3, 4}));
        QCOMPARE(zufall->auswahl().favoriten, menge({10, 11}));
        QCOMPARE(zufall->auswahl().ausschluss, menge({20, 21}));
        // The generator gets each of the three sets as it is, and topFavoriten stays empty.
        QVERIFY(zufall->auswahl().topFavoriten.leer());

        klick("BSystem");
        auto* system = qobject_cast<TFSystemwahl*>(m_u->fenster.fenster(fensternamen::kFSystemwahl));
        QVERIFY(system && system->isVisible());
        Zahlenmenge wahl;
        // The system selection gets the choice 5..45 minus the excluded 20 and 21, which is 39
        // numbers with the favourites included, while the four bank numbers go to BankMenge.
        for (int n = 5; n <= 45; ++n)
            if (n != 20 && n != 21) wahl.einfuegen(n);
        QCOMPARE(system->pool().WahlMenge, wahl);
        QCOMPARE(system->pool().BankMenge, menge({1, 2, 3, 4}));

        // Five bank numbers: the message, nothing handed over.
        karte(5)->findChild<QCheckBox*>("cbBank")->click();
        klick("BSystem");
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList{"Für 5 Bankzahlen stehen keine Systeme zur Verfügung.\n\n"
                             "Bitte reduzieren Sie die Anzahl der Bankzahlen auf maximal drei."});
        // After the refusal the system window still holds the bank set from the earlier hand-over.
        QCOMPARE(system->pool().BankMenge, menge({1, 2, 3, 4}));
    }

    void einschaetzungsdateien() {
        const auto optionen = m_u->zustand->ordner().optionen();
        karte(3)->findChild<QCheckBox*>("cbOut")->click();
        // The queued save path answers the dialog that BSave opens; the file records the manual
        // exclusion of match 3.
        m_u->dialoge.speichernAntworten.enqueue(QString::fromStdString((optionen / "meine.sptd").string()));
        klick("BSave");
        QCOMPARE(m_f->findChild<QLabel*>("LDatei2")->text(), QStringLiteral("meine.sptd"));

        // A file replaces every decision, rule decisions count as manual afterwards.
        klick("BAllesDel");
        klick("BOut"); // "0 kleiner 3" takes all 45 (0 < 3)
        QCOMPARE(zaehler("POut1"), 45);
        m_u->dialoge.oeffnenAntworten.enqueue({QString::fromStdString((optionen / "meine.sptd").string())});
        klick("BOpen2");
        // Loading replaces the 45 rule exclusions with the file's content: POut1 is 0 and match 3
        // returns as a manual exclusion.
        QCOMPARE(zaehler("POut1"), 0);
        QCOMPARE(zaehler("POut"), 1);
        QCOMPARE(m_f->baukasten().herkunft(3), Herkunft::OutManuell);

        // A short file changes nothing.
        {
            std::ofstream kurz(optionen / "kurz.sptd", std::ios::binary);
            // The file is 100 bytes where 270 are needed, which is 6 bytes for each of the 45
            // matches, so it is refused as a whole.
            kurz << std::string(100, '\1');
        }
        m_u->dialoge.oeffnenAntworten.enqueue({QString::fromStdString((optionen / "kurz.sptd").string())});
        klick("BOpen2");
        QCOMPARE(
            m_u->dialoge.nimmMeldungen(),
            QStringList{"Die Datei kurz.sptd enthält keine vollständigen Einschätzungen: Sie hat 100 Bytes, "
                        "nötig sind 270 (45 Spiele).\n\nIch breche ab."});
        QCOMPARE(zaehler("POut"), 1);
        // A refused file leaves the shown file name at the last good file.
        QCOMPARE(m_f->findChild<QLabel*>("LDatei2")->text(), QStringLiteral("meine.sptd"));

        // Closing writes the automatic file and the position; a new kit reads the file.
        m_f->show();
        // The move makes the stored left position differ from kFensterMitte2, which is checked
        // after closing.
        m_f->move(130, 140);
        QVERIFY(m_f->close());
        const auto gelesen = einschaetzungenLesen(optionen / kSpieltendenzenDatei);
        QVERIFY(gelesen);
        QCOMPARE((*gelesen)[3].Out, 1);
        QVERIFY(m_u->zustand->einstellungen().lesen(kPositionBaukasten.links) != kFensterMitte2);
        // A new kit built on the same context reads the automatic file when it is constructed, but
        // LDatei2 stays empty because that file is not shown as the loaded one.
        TFBaukasten neu(*m_u->kontext);
        QCOMPARE(neu.baukasten().herkunft(3), Herkunft::OutManuell);
        QCOMPARE(neu.findChild<QLabel*>("POut")->text(), QStringLiteral("1"));
        QCOMPARE(neu.findChild<QLabel*>("LDatei2")->text(), QString());
    }

private:
    void anmelden() {
        Kontext& k = *m_u->kontext;
        // The factories capture the Kontext by reference; it lives in m_u, which cleanup resets
        // only after deleting these windows.
        m_u->fenster.anmelden(
            fensternamen::kFZufall, [&k] { return new TFZufall(k); }, false);
        m_u->fenster.anmelden(
            fensternamen::kFSystemwahl, [&k] { return new TFSystemwahl(k); }, false);
    }
    // Cards are found by the object name frSpiel<n>; an unknown number gives a null pointer.
    TFfrSpiel* karte(int n) const { return m_f->findChild<TFfrSpiel*>(QStringLiteral("frSpiel%1").arg(n)); }
    QString tendenz(int n) const {
        // Tendencies are read in the order LTendenz1, LTendenz0, LTendenz2, which is the order the
        // test expectations use.
        return karte(n)->findChild<QLabel*>("LTendenz1")->text() + ' ' +
               karte(n)->findChild<QLabel*>("LTendenz0")->text() + ' ' +
               karte(n)->findChild<QLabel*>("LTendenz2")->text();
    }
    // The counter is the label text read with toInt(), so a label that is not a number reads as 0.
    int zaehler(const char* name) const { return m_f->findChild<QLabel*>(name)->text().toInt(); }
    void klick(const char* name) { QTest::mouseClick(m_f->findChild<QPushButton*>(name), Qt::LeftButton); }
    // Records written as a decision file and opened through the window.
    void einlesen(std::initializer_list<std::pair<int, Einschaetzung>> saetze) {
        // The records start from the kit's current decisions, so matches not listed keep their
        // state; the match number is used directly as the index.
        Einschaetzungen e = m_f->baukasten().einschaetzungen();
        for (const auto& [n, s] : saetze) e[static_cast<std::size_t>(n)] = s;
        const auto pfad = m_u->zustand->ordner().optionen() / "test.sptd";
        QVERIFY(!einschaetzungenSchreiben(pfad, e));
        // The file is loaded through einstellungenEinlesen with the path, so no dialog answer has
        // to be queued.
        m_f->einstellungenEinlesen(QString::fromStdString(pfad.string()));
    }

    std::unique_ptr<TestUmgebung> m_u;
    TFBaukasten* m_f = nullptr;
};

QTEST_MAIN(TestBaukasten)
#include "tst_baukasten.moc"

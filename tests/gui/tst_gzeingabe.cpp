// Direct entry of the winning numbers: choosing, the additional number, delete, transfer.
#include "hauptfenster_hilfe.h"
#include "matchday/tfgzeingabe.h"
#include "settings/inidatei.h"

#include <QPushButton>

using namespace remis;
using namespace remis::testhilfe;

class TestGZEingabe : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_u = umgebungMitFenstern();
        m_gz = qobject_cast<TFGZEingabe*>(m_u->fenster.zeigen("FGZEingabe"));
        QVERIFY(m_gz);
    }
    void cleanup() {
        QCOMPARE(m_u->dialoge.pruefen(), QString());
        fensterAufraeumen();
        m_u.reset();
    }

    void knopfGitter() {
        const auto* b9 = m_gz->findChild<QPushButton*>("BGZ9");
        // BGZ buttons sit seven to a row, 43 px apart across and 28 px down from the origin (1,
        // 5). Button a lands in column (a-1)%7 and row (a-1)/7. So 9 is column 1, row 1, and 45 is
        // column 2, row 6.
        QCOMPARE(b9->geometry(), QRect(1 + 43, 5 + 28, 42, 28));
        QCOMPARE(m_gz->findChild<QPushButton*>("BGZ45")->geometry(), QRect(1 + 43 * 2, 5 + 28 * 6, 42, 28));
        QVERIFY(m_gz->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void siebteWirdZusatzzahlAchteVerschiebtSie() {
        // Six chosen numbers fill the normal set, so the next click cannot add a seventh and goes
        // to the additional number instead.
        for (int a : {1, 2, 3, 4, 5, 6}) klick(a);
        QCOMPARE(m_gz->anzahl(), 6);
        klick(7);
        QCOMPARE(m_gz->zusatzzahl(), 7);
        QVERIFY(!m_gz->gewaehlt(7));
        // With the additional number already taken, another unchosen number replaces it rather
        // than adding a second one.
        klick(8);
        QCOMPARE(m_gz->zusatzzahl(), 8);
        klick(8); // the additional number clicked again: none
        QCOMPARE(m_gz->zusatzzahl(), 0);
        klick(3); // a chosen number clicked again: unchosen
        QCOMPARE(m_gz->anzahl(), 5);
        QVERIFY(!m_gz->gewaehlt(3));
        // The chosen look differs from the normal one.
        QVERIFY(hintergrund(knopf(1)) != hintergrund(knopf(3)));
        // BDel clears the chosen numbers, and it also resets their look, so 1 and 3 match again
        // afterwards.
        QTest::mouseClick(m_gz->findChild<QPushButton*>("BDel"), Qt::LeftButton);
        QCOMPARE(m_gz->anzahl(), 0);
        QCOMPARE(hintergrund(knopf(1)), hintergrund(knopf(3)));
    }

    void uebertragenOhneZahlTutNichts() {
        // With no number chosen, BOK must leave the matchday unmarked as direct entry.
        QTest::mouseClick(m_gz->findChild<QPushButton*>("BOK"), Qt::LeftButton);
        QVERIFY(!m_u->zustand->spieltag().Direkteingabe());
        // Two numbers are enough for a transfer, and the missing additional number is stored as 0.
        klick(12);
        klick(40);
        QTest::mouseClick(m_gz->findChild<QPushButton*>("BOK"), Qt::LeftButton);
        const Spieltag& tag = m_u->zustand->spieltag();
        QVERIFY(tag.Direkteingabe());
        QCOMPARE(tag.Gewinnzahlen(), (Zahlenmenge{12, 40}));
        QCOMPARE(tag.Zusatzzahl(), 0);
    }

    void schliessenMerktPositionUndNeuBeginntLeer() {
        klick(5);
        // The window is moved before it is closed, so the stored position must be the new one.
        m_gz->move(210, 150);
        QPointer<TFGZEingabe> alt = m_gz;
        QTest::mouseClick(m_gz->findChild<QPushButton*>("BClose"), Qt::LeftButton);
        // The QPointer turns null only once the window object is deleted; QTRY keeps polling until
        // then.
        QTRY_VERIFY(alt.isNull()); // freed when closed
        const IniDatei ini = m_u->zustand->einstellungen();
        QCOMPARE(ini.lesenZahl("Fenster", "GZEingabe-Left", 0), 210);
        QCOMPARE(ini.lesenZahl("Fenster", "GZEingabe-Top", 0), 150);
        // A fresh window opened by name must start with nothing chosen but at the stored position.
        m_gz = qobject_cast<TFGZEingabe*>(m_u->fenster.zeigen("FGZEingabe"));
        QCOMPARE(m_gz->anzahl(), 0);
        QCOMPARE(m_gz->pos(), QPoint(210, 150));
    }

private:
    // Looks up a button by object name "BGZ" plus the number. This returns null for a number with
    // no button.
    QPushButton* knopf(int a) const { return m_gz->findChild<QPushButton*>(QStringLiteral("BGZ%1").arg(a)); }
    void klick(int a) { QTest::mouseClick(knopf(a), Qt::LeftButton); }

    std::unique_ptr<TestUmgebung> m_u;
    TFGZEingabe* m_gz = nullptr;
};

QTEST_MAIN(TestGZEingabe)
#include "tst_gzeingabe.moc"

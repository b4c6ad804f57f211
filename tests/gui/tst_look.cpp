// The row search on a normal-ticket tab.
#include "hauptfenster_hilfe.h"
#include "matchday/tfmain.h"
#include "tickets/tflook.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace remis;
using namespace remis::testhilfe;

// Qt Test fixture for the row search window FLook. It opens two normal tickets on the main window
// and drives the search through its line edit, its buttons and its grid.
class TestLook : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Ticket a has four rows and ticket b has two. Only rows 2 and 3 of a contain both 7 and
        // 12; row 4 holds 7 and 13 but no 12. The expected results below follow from these rows.
        m_u = umgebungMitFenstern();
        m_main = qobject_cast<TFMain*>(m_u->fenster.holen("FMain"));
        m_main->show();
        const QString a = normalschein(
            *m_u, "a.n45",
            {{1, 2, 3, 4, 5, 6}, {7, 12, 20, 21, 22, 23}, {12, 30, 7, 31, 32, 33}, {7, 8, 9, 10, 11, 13}});
        const QString b = normalschein(*m_u, "b.n45", {{40, 41, 42, 43, 44, 45}, {7, 12, 40, 1, 2, 3}});
        scheineOeffnen(*m_u, m_main, {a, b});
        // Every test starts with the search for tab 0, which is ticket a.
        sucheOeffnen(0);
    }
    void cleanup() {
        // A test that leaves a message untaken fails here, so each error case below takes its
        // message with nimmMeldungen.
        QCOMPARE(m_u->dialoge.pruefen(), QString());
        fensterAufraeumen();
        m_u.reset();
    }

    // Each row is a different spelling of the same pair 7 and 12, with different separators, order
    // and padding.
    void trennzeichenUndReihenfolgeEgal_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("Leerzeichen") << "7 12";
        QTest::newRow("Komma") << "12,7";
        QTest::newRow("Komma und Leerzeichen") << "12, 7";
        QTest::newRow("doppelte Trenner") << " 7,, 12 ";
    }
    void trennzeichenUndReihenfolgeEgal() {
        QFETCH(QString, eingabe);
        suchen(eingabe);
        // Each spelling finds rows 2 and 3 of ticket a, the only rows holding both numbers.
        QCOMPARE(reihen(), QStringList({"2", "3"}));
        QCOMPARE(m_look->findChild<QLabel*>("LErg")->text(), QStringLiteral("2 Reihen"));
        // The field keeps the text as it was entered. Removing ';' mirrors the input filter, and
        // since none of the data rows contains ';', the expected text is the input unchanged.
        QCOMPARE(m_look->findChild<QLineEdit*>("eKombi")->text(), eingabe.remove(QLatin1Char(';')));
    }

    void eingabeNimmtNurZiffernKommaLeerzeichen() {
        auto* e = m_look->findChild<QLineEdit*>("eKombi");
        // Letters and ';' are dropped as they are typed: "7a;x 1b2" keeps only "7", " ", "1" and
        // "2", which gives "7 12".
        QTest::keyClicks(e, "7a;x 1b2");
        QCOMPARE(e->text(), QStringLiteral("7 12"));
        QTest::keyClick(e, Qt::Key_Return); // Enter searches
        QCOMPARE(m_look->findChild<QLabel*>("LErg")->text(), QStringLiteral("2 Reihen"));
    }

    // The editing keys and shortcuts work; pasted text is filtered like typed text.
    void bearbeitenUndEinfuegen() {
        auto* e = m_look->findChild<QLineEdit*>("eKombi");
        QTest::keyClicks(e, "7 12");
        QTest::keyClick(e, Qt::Key_Home);
        // Home then Delete removes the leading "7", leaving " 12".
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Right);
        // Right then Delete removes the "1" after the space, leaving " 2".
        QTest::keyClick(e, Qt::Key_Delete);
        QCOMPARE(e->text(), QStringLiteral(" 2"));
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, Qt::Key_Left);
        // Typing before the last character gives " 32".
        QTest::keyClicks(e, "3");
        QCOMPARE(e->text(), QStringLiteral(" 32"));
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        // Select all and cut empties the field and puts " 32" on the clipboard.
        QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(e->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(" 32"));
        QGuiApplication::clipboard()->setText(QStringLiteral("Reihe: 4; 5,x 6\n"));
        // Pasted text passes the same filter as typed text. From "Reihe: 4; 5,x 6\n" the letters,
        // ':', ';' and the newline are dropped, which leaves " 4 5, 6".
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), QStringLiteral(" 4 5, 6"));
        QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier); // nothing selected: the clipboard stays
        // Select all and copy replaces the clipboard with the field's text.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(" 4 5, 6"));
    }

    // The grid takes focus; Shift+Down extends the selection and Ctrl+C copies the rows as text.
    void rasterMitStrgCKopieren() {
        auto* g = m_look->findChild<QTableView*>("G3a");
        // The grid only receives key events once the window is active, hence the activation and
        // the wait.
        m_look->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_look));
        g->setFocus();
        // Down moves to the second row, and Shift+Down extends the selection to the third, so rows
        // 2 and 3 are copied.
        QTest::keyClick(g, Qt::Key_Down);
        QTest::keyClick(g, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
        // Copied rows are separated by '\n' and cells by '\t', with no trailing newline, so the
        // split gives exactly two lines.
        const QStringList zeilen = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 2);
        const QStringList erwartet{"2\t7\t12\t20\t21\t22\t23", "3\t12\t30\t7\t31\t32\t33"};
        for (int i = 0; i < 2; ++i) {
            const QStringList zellen = zeilen[i].split(QLatin1Char('\t'));
            QCOMPARE(zellen.size(), 8); // row, six numbers, class; the key column stays hidden
            // Only the first seven cells are compared with the expected text; the eighth, the
            // class cell, is counted but not checked.
            QCOMPARE(zellen.mid(0, 7).join(QLatin1Char('\t')), erwartet[i]);
        }
    }

    void fehlerUndKeineReihe() {
        // Only row 4 contains 13, and a single hit uses the singular label.
        suchen("13");
        QCOMPARE(reihen(), QStringList({"4"}));
        QCOMPARE(m_look->findChild<QLabel*>("LErg")->text(), QStringLiteral("1 Reihe"));
        // Seven numbers exceed the limit of six. The message is taken at once, so cleanup sees an
        // empty dialog layer.
        suchen("1 2 3 4 5 6 7");
        QCOMPARE(
            m_u->dialoge.nimmMeldungen(),
            QStringList{
                "Bitte geben Sie maximal sechs Zahlen als Kombination ein.\n\nIch breche erst einmal ab."});
        suchen("");
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList{"Das Textfeld ist leer. Bitte eine Zahlenkombination eintragen.\n\nIch breche "
                             "erst einmal ab."});
        // No row of ticket a contains both 44 and 45.
        suchen("44 45");
        QCOMPARE(m_look->findChild<QLabel*>("LErg")->text(), QStringLiteral("Keine Reihe"));
        QCOMPARE(reihen(), QStringList({"4"})); // the previous result stays
        // BAlle lists every row of the ticket again and updates the counter.
        QTest::mouseClick(m_look->findChild<QPushButton*>("BAlle"), Qt::LeftButton);
        QCOMPARE(reihen(), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(m_look->findChild<QLabel*>("LErg")->text(), QStringLiteral("4 Reihen"));
    }

    void zweiterScheinZeigtNurSeineReihen() {
        // BAlles on the main window switches the class column from chances to results before the
        // search window is opened.
        QTest::mouseClick(m_main->findChild<QPushButton*>("BAlles"),
                          Qt::LeftButton); // results instead of chances
        // Tab 1 is ticket b, so the search only covers its two rows.
        sucheOeffnen(1);
        QCOMPARE(reihen(), QStringList({"1", "2"}));
        suchen("7 12");
        // Only row 2 of ticket b contains both 7 and 12.
        QCOMPARE(reihen(), QStringList({"2"}));
        // The class columns are copied from the ticket: 1 2 3 are winning numbers, 7 the additional number.
        auto* m = m_look->findChild<QTableView*>("G3a")->model();
        // Row 2 of ticket b is {7, 12, 40, 1, 2, 3}. It matches the winning numbers 1, 2 and 3 and
        // the additional number 7, which gives "3 + ZZ".
        QCOMPARE(m->index(0, 7).data().toString(), QStringLiteral("3 + ZZ"));
        QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Ergebnis"));
        QTest::mouseClick(m_look->findChild<QPushButton*>("BAlle"), Qt::LeftButton);
        QTest::mouseClick(m_look->findChild<QPushButton*>("BKlasse"), Qt::LeftButton);
        // Sorting by class puts row 2 ("3 + ZZ") ahead of row 1, which is {40..45} and has no hit.
        QCOMPARE(reihen(), QStringList({"2", "1"}));
    }

    void schliessenVerbirgtNur() {
        // The QPointer shows that close only hides the window and does not delete it.
        QPointer<QWidget> look = m_look;
        m_look->close();
        QVERIFY(look && !look->isVisible());
        // Closing writes the window position into the settings.
        QVERIFY(m_u->zustand->einstellungen().hatSchluessel("Fenster", "Look-Left"));
    }

private:
    // Switches PC1 to the given tab, clicks that tab's own search button and fetches the FLook
    // window it shows.
    void sucheOeffnen(int tab) {
        auto* pc1 = m_main->findChild<QTabWidget*>("PC1");
        pc1->setCurrentIndex(tab);
        QTest::mouseClick(pc1->widget(tab)->findChild<QPushButton*>("BSuche"), Qt::LeftButton);
        m_look = qobject_cast<TFLook*>(m_u->fenster.fenster("FLook"));
        QVERIFY(m_look && m_look->isVisible());
    }
    // Sets the text directly and then clicks the search button, so the search runs on exactly the
    // given text, whether valid or not.
    void suchen(const QString& eingabe) {
        m_look->findChild<QLineEdit*>("eKombi")->setText(eingabe);
        QTest::mouseClick(m_look->findChild<QPushButton*>("BSuche"), Qt::LeftButton);
    }
    // Column 0 of the grid holds the ticket's row number as text, so the result lists which rows
    // are shown and in what order.
    QStringList reihen() const {
        auto* m = m_look->findChild<QTableView*>("G3a")->model();
        QStringList t;
        for (int r = 0; r < m->rowCount(); ++r) t << m->index(r, 0).data().toString();
        return t;
    }

    // Created fresh in init and released in cleanup after the dialog check.
    std::unique_ptr<TestUmgebung> m_u;
    TFMain* m_main = nullptr;
    // Set by sucheOeffnen; it points at the search window of the tab opened last.
    TFLook* m_look = nullptr;
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"

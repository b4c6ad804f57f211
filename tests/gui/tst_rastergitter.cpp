// The view of the result grids: a million rows, of which only those on screen are asked for and
// painted; scrolling, keyboard and mouse selection, and copying the selected rows.
#include "tickets/rastergitter.h"
#include "tickets/rastermodell.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

using namespace remis;

namespace {

// Cell text "row.column"; remembers the lowest and highest row it was asked for.
class Zaehlmodell final : public QAbstractTableModel {
public:
    explicit Zaehlmodell(int zeilen) : m_zeilen(zeilen) {}
    int rowCount(const QModelIndex& e = {}) const override { return e.isValid() ? 0 : m_zeilen; }
    int columnCount(const QModelIndex& e = {}) const override { return e.isValid() ? 0 : 9; }
    QVariant data(const QModelIndex& i, int rolle) const override {
        niedrigste = std::min(niedrigste, i.row());
        hoechste = std::max(hoechste, i.row());
        if (rolle != Qt::DisplayRole) return {};
        return QStringLiteral("%1.%2").arg(i.row()).arg(i.column());
    }
    void vergessen() {
        niedrigste = m_zeilen;
        hoechste = -1;
    }
    void allesGeaendert() { emit dataChanged(index(0, 0), index(m_zeilen - 1, 8)); }
    mutable int niedrigste = 0;
    mutable int hoechste = -1;

private:
    int m_zeilen;
};

} // namespace

class TestRastergitter : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_modell = new Zaehlmodell(1'000'000);
        m_gitter = new Rastergitter;
        m_gitter->setModel(m_modell);
        ergebnisGitterEinrichten(m_gitter);
        m_gitter->resize(330, 400);
        m_gitter->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_gitter));
    }
    void cleanup() {
        delete m_gitter;
        delete m_modell;
    }

    // Painting and a change notification of the whole grid touch the rows on screen only.
    void nurSichtbareZeilenGefragt() {
        m_modell->vergessen();
        m_gitter->viewport()->repaint();
        QCOMPARE(m_modell->niedrigste, 0);
        QVERIFY(m_modell->hoechste <= m_gitter->sichtbareZeilen() + 1);
        m_gitter->verticalScrollBar()->setValue(500'000);
        m_modell->vergessen();
        m_modell->allesGeaendert();
        m_gitter->viewport()->repaint();
        QCOMPARE(m_modell->niedrigste, 500'000);
        QVERIFY(m_modell->hoechste <= 500'000 + m_gitter->sichtbareZeilen() + 1);
    }

    // End goes to the last row and shows it; a point on screen finds the row painted there.
    void tastaturUndTrefferpunkt() {
        m_gitter->setFocus();
        QTest::keyClick(m_gitter, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(m_gitter->currentIndex().row(), 999'999);
        QCOMPARE(m_gitter->ersteZeile(), 1'000'000 - m_gitter->sichtbareZeilen());
        const QRect r = m_gitter->visualRect(m_gitter->currentIndex());
        QVERIFY(m_gitter->viewport()->rect().contains(r));
        QCOMPARE(m_gitter->indexAt(r.center()), m_gitter->currentIndex());
        QTest::keyClick(m_gitter, Qt::Key_PageUp);
        QCOMPARE(m_gitter->currentIndex().row(), 999'999 - m_gitter->sichtbareZeilen());
        QTest::keyClick(m_gitter, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(m_gitter->currentIndex().row(), 0);
        QCOMPARE(m_gitter->ersteZeile(), 0);
        // The key column is hidden: it has no place on screen.
        QVERIFY(m_gitter->visualRect(m_modell->index(0, kSpalteSchluessel)).isEmpty());
        QCOMPARE(m_gitter->indexAt(QPoint(m_gitter->columnWidth(0) + 3, 3)).column(), 1);
    }

    // Click and Shift+click select whole rows; the copy text holds the shown columns.
    void zeilenWaehlenUndKopieren() {
        const auto mitte = [this](int zeile) {
            return m_gitter->visualRect(m_modell->index(zeile, 2)).center();
        };
        QTest::mouseClick(m_gitter->viewport(), Qt::LeftButton, {}, mitte(2));
        QTest::mouseClick(m_gitter->viewport(), Qt::LeftButton, Qt::ShiftModifier, mitte(4));
        QCOMPARE(m_gitter->selectionModel()->selectedRows().size(), 3);
        const QStringList zeilen = auswahlAlsText(m_gitter).split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 3);
        QCOMPARE(zeilen.front(), QStringLiteral("2.0\t2.1\t2.2\t2.3\t2.4\t2.5\t2.6\t2.7"));
        QCOMPARE(zeilen.back().section(QLatin1Char('\t'), 0, 0), QStringLiteral("4.0"));
        // Ctrl+A selects a million rows as one band.
        QTest::keyClick(m_gitter, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m_gitter->selectionModel()->selection().size(), 1);
    }

private:
    Zaehlmodell* m_modell = nullptr;
    Rastergitter* m_gitter = nullptr;
};

QTEST_MAIN(TestRastergitter)
#include "tst_rastergitter.moc"

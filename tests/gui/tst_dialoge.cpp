// The program's file dialog with Qt's own (non-native) dialog: the filter is chosen and read
// back by its place in the list.
#include "bildschirmbereich.h"
#include "dialoge.h"
#include "plattform.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace remis;

namespace {

// Each name|pattern pair is one filter; the third pattern joins two extensions with "; ".
const QString kScheinFilter =
    QStringLiteral("Normalschein|*.n45|Systemschein|*.s45|Normal- und Systemschein|*.n45; *.s45");

// Runs `bedienen` on the file dialog once it is open.
void imDialog(std::function<void(QFileDialog&)> bedienen) {
    // The zero-delay timer runs only after the dialog's own event loop has started, so
    // activeModalWidget() is the open file dialog by then.
    QTimer::singleShot(0, [bedienen] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        bedienen(*dlg);
    });
}

} // namespace

class TestDialoge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(m_ordner.isValid());
        // a.n45 and b.s45 give the dialogs one existing file of each slip kind.
        for (const char* name : {"a.n45", "b.s45"}) {
            QFile f(m_ordner.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
    }

    void filterMitEinemLeerzeichen() {
        // Pairs become "name (pattern)" joined with ";;", and the "; " inside a pattern becomes a
        // single space.
        QCOMPARE(qtFilter(kScheinFilter), QStringLiteral("Normalschein (*.n45);;Systemschein (*.s45);;"
                                                         "Normal- und Systemschein (*.n45 *.s45)"));
    }

    // Filter 3 opens selected; two names of both kinds typed under it are both returned.
    void filterDreiBleibtGewaehlt() {
        QtDialoge dialoge(false);
        Dialoge::DateiWahl wahl{QStringLiteral("Spielschein-Datei einlesen"),
                                m_ordner.path(),
                                {},
                                kScheinFilter,
                                3,
                                QStringLiteral("n45")};
        QString gewaehlt;
        imDialog([&gewaehlt](QFileDialog& dlg) {
            gewaehlt = dlg.selectedNameFilter();
            dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("\"a.n45\" \"b.s45\""));
            QMetaObject::invokeMethod(&dlg, "accept");
        });
        const QStringList dateien = dialoge.dateienOeffnen(nullptr, wahl, true);
        QCOMPARE(gewaehlt, QStringLiteral("Normal- und Systemschein (*.n45 *.s45)"));
        QCOMPARE(dateien.size(), 2);
        // The chosen index is written back into wahl, and here it stays 3.
        QCOMPARE(wahl.filterIndex, 3);
    }

    // The filter the user picks is the one handed back.
    void gewaehlterFilterZurueck_data() {
        QTest::addColumn<int>("wahl");
        QTest::newRow("Normalschein") << 1;
        QTest::newRow("Systemschein") << 2;
        QTest::newRow("beide") << 3;
    }
    void gewaehlterFilterZurueck() {
        QFETCH(int, wahl);
        QtDialoge dialoge(false);
        // The dialog starts on a filter other than the one picked (3 for picks 1 and 2, 1 for pick
        // 3), so the check proves the index is read back and not just kept.
        Dialoge::DateiWahl dateiWahl{{}, m_ordner.path(), {}, kScheinFilter, wahl == 3 ? 1 : 3, {}};
        imDialog([wahl](QFileDialog& dlg) {
            // nameFilters() counts from 0, hence wahl - 1.
            dlg.selectNameFilter(dlg.nameFilters().at(wahl - 1));
            dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(wahl == 2 ? QStringLiteral("b.s45") : QStringLiteral("a.n45"));
            QMetaObject::invokeMethod(&dlg, "accept");
        });
        QCOMPARE(dialoge.dateienOeffnen(nullptr, dateiWahl, false).size(), 1);
        QCOMPARE(dateiWahl.filterIndex, wahl);
    }

    // A dialog over a window in the top left corner opens inside the screen, below the
    // always-on-top bar along the top edge.
    void qtSprichtDeutsch() {
        QVERIFY2(deutschEinstellen(), "Qt's German translation (qt6-translations-l10n) is missing");
        QMessageBox box(QMessageBox::Question, QStringLiteral("Remisfuchs"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        // In the German locale, 8145060 is grouped with dots as thousands separators.
        QCOMPARE(QLocale().toString(8145060), QStringLiteral("8.145.060"));
    }

    void dialogUnterDerLeiste() {
        // A stay-on-top window 960 by 43 at the top left acts as the bar along the screen's top
        // edge.
        QWidget leiste(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        leiste.setGeometry(0, 0, 960, 43);
        leiste.show();
        QWidget fenster;
        fenster.setGeometry(10, 60, 300, 200);
        fenster.show();
        QWidget dialog(&fenster, Qt::Dialog);
        // The 500x400 dialog is larger than its 300x200 parent at (10, 60), so it cannot simply be
        // centred over the parent.
        dialog.resize(500, 400);
        dialogPlatzieren(dialog, &fenster);
        QVERIFY(dialog.pos().x() >= 0);
        // The dialog's top edge lies on the first pixel row below the bar's frame.
        QCOMPARE(dialog.pos().y(), leiste.frameGeometry().bottom() + 1);
    }

private:
    QTemporaryDir m_ordner;
};

QTEST_MAIN(TestDialoge)
#include "tst_dialoge.moc"

// Screenshots: capture, counter-named windows, JPEG saving, the calendar.
#include "hauptfenster_hilfe.h"
#include "matchday/tfmain.h"
#include "tools/tfabbild.h"

#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QToolButton>

using namespace remis;
using namespace remis::testhilfe;

// Each test gets a fresh environment with the main window FMain shown; cleanup requires an empty
// result from the dialog check, then deletes every window before releasing the environment.
class TestAbbild : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_u = umgebungMitFenstern();
        m_main = qobject_cast<TFMain*>(m_u->fenster.holen("FMain"));
        m_main->show();
    }
    void cleanup() {
        QCOMPARE(m_u->dialoge.pruefen(), QString());
        // Windows are deleted while the environment they were created from still exists.
        fensterAufraeumen();
        m_u.reset();
    }

    void zweiAufnahmenZweiFenster() {
        // Each click on BFoto opens a new screenshot window; windows whose name is exactly
        // "FAbbild" are left out of the count.
        QTest::mouseClick(m_main->findChild<QToolButton*>("BFoto"), Qt::LeftButton);
        QTest::mouseClick(m_main->findChild<QToolButton*>("BFoto"), Qt::LeftButton);
        QList<TFAbbild*> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<TFAbbild*>(w); a && a->objectName() != QStringLiteral("FAbbild"))
                fenster << a;
        QCOMPARE(fenster.size(), 2);
        QStringList namen{fenster[0]->objectName(), fenster[1]->objectName()};
        // The order of top-level widgets is not fixed, so the names are sorted before comparing.
        namen.sort();
        QCOMPARE(namen, QStringList({"FAbbild1", "FAbbild2"}));
        // The match area as it is on screen, and the watermark in a strip below the tiles at its
        // right end: it covers no tile and no winning number.
        QWidget* pBase = m_main->findChild<QWidget*>("PBase");
        const QImage& bild = fenster[0]->bild();
        // The image is PBase at its on-screen size plus a 26-pixel strip below it.
        QCOMPARE(bild.size(), pBase->size() + QSize(0, 26));
        // The upper part must match a fresh grab of PBase, converted to the image's RGB32 format.
        QCOMPARE(bild.copy(QRect(QPoint(), pBase->size())),
                 pBase->grab().toImage().convertToFormat(QImage::Format_RGB32));
        const QColor grund = pBase->palette().color(QPalette::Window);
        // links starts at the width and becomes the leftmost column in the strip whose pixel
        // differs from the background.
        int links = bild.width();
        for (int y = pBase->height(); y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) != grund) links = std::min(links, x);
        // A value below the width proves the watermark drew something; being above the middle
        // places it in the right half.
        QVERIFY(links > bild.width() / 2 && links < bild.width());
        QCOMPARE(fenster[0]->windowTitle(), QStringLiteral("Screenshot"));
        // Taking a screenshot must leave the shots folder in place.
        QVERIFY(std::filesystem::is_directory(m_u->zustand->ordner().shots()));
    }

    // The screenshot window reads its own section with lower-case suffixes; it never writes it.
    void positionAusDerEigenenSektion_data() {
        QTest::addColumn<QString>("sektion");
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("oben");
        QTest::addColumn<QPoint>("erwartet");
        // Without saved settings the window opens at (0, 70).
        QTest::newRow("keine Einstellung") << QString() << QString() << QString() << QPoint(0, 70);
        QTest::newRow("gespeichert") << "Position"
                                     << "FAbbild-left"
                                     << "FAbbild-top" << QPoint(210, 140);
        // Section and key names match regardless of case.
        QTest::newRow("Schreibweise egal") << "position"
                                           << "FABBILD-LEFT"
                                           << "fabbild-TOP" << QPoint(210, 140);
        // With only the left key found, the top stays at its default of 70.
        QTest::newRow("nur Links") << "Position"
                                   << "FAbbild-left"
                                   << "anderes" << QPoint(210, 70);
        // Keys in another section are ignored.
        QTest::newRow("falsche Sektion") << "Fenster"
                                         << "FAbbild-left"
                                         << "FAbbild-top" << QPoint(0, 70);
    }
    void positionAusDerEigenenSektion() {
        QFETCH(QString, sektion);
        QFETCH(QString, links);
        QFETCH(QString, oben);
        QFETCH(QPoint, erwartet);
        if (!sektion.isEmpty()) {
            // Both keys are written in one call; an empty text in the result is required before
            // the capture runs.
            IniDatei ini = m_u->zustand->einstellungen();
            QCOMPARE(QString::fromStdString(
                         ini.schreibenMehrere({{sektion.toStdString(), links.toStdString(), "210"},
                                               {sektion.toStdString(), oben.toStdString(), "140"}})
                             .text),
                     QString());
        }
        // The capture comes after the write, so the new window reads the stored position.
        QTest::mouseClick(m_main->findChild<QToolButton*>("BFoto"), Qt::LeftButton);
        TFAbbild* abbild = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<TFAbbild*>(w); a && a->objectName() == QStringLiteral("FAbbild1"))
                abbild = a;
        QVERIFY(abbild);
        QCOMPARE(abbild->pos(), erwartet);
    }

    void speichernErzwingtJpg() {
        QTest::mouseClick(m_main->findChild<QToolButton*>("BFoto"), Qt::LeftButton);
        // The screenshot window need not be the active window, so it is searched for by name as a
        // fallback.
        auto* abbild = qobject_cast<TFAbbild*>(QApplication::activeWindow());
        if (!abbild)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("FAbbild1")) abbild = qobject_cast<TFAbbild*>(w);
        QVERIFY(abbild);
        const QString ziel =
            QString::fromStdString((m_u->zustand->ordner().shots() / "spieltag.png").string());
        m_u->dialoge.speichernAntworten.enqueue(ziel);
        QTest::mouseClick(abbild->findChild<QPushButton*>("BSave"), Qt::LeftButton);
        // The last recorded file dialog shows the title and the suggested name the save button
        // passed.
        const auto& wahl = m_u->dialoge.dateiDialoge.back();
        QCOMPARE(wahl.titel, QStringLiteral("Abbildung speichern"));
        QCOMPARE(wahl.vorschlag, QStringLiteral("Screenshot"));
        // A .png target is not written; the image lands next to it with a .jpg suffix instead.
        QVERIFY(!QFile::exists(ziel));
        QFile jpg(QString::fromStdString((m_u->zustand->ordner().shots() / "spieltag.jpg").string()));
        QVERIFY(jpg.open(QIODevice::ReadOnly));
        const QByteArray daten = jpg.readAll();
        QVERIFY(daten.startsWith("\xFF\xD8"));
        QVERIFY(daten.contains("\xFF\xC2")); // progressive frame header
    }

    void kopierenLegtBildInDieZwischenablage() {
        QTest::mouseClick(m_main->findChild<QToolButton*>("BFoto"), Qt::LeftButton);
        TFAbbild* abbild = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("FAbbild1")) abbild = qobject_cast<TFAbbild*>(w);
        QVERIFY(abbild);
        // The clipboard is cleared first so that a leftover image cannot satisfy the size
        // comparison.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(abbild->findChild<QPushButton*>("BCopy"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), abbild->bild().size());
    }

    void ohneBildKeinSpeichern() {
        // A window built directly holds no image, so saving only shows a message and opens no file
        // dialog.
        TFAbbild leer(*m_u->kontext);
        QTest::mouseClick(leer.findChild<QPushButton*>("BSave"), Qt::LeftButton);
        QCOMPARE(m_u->dialoge.nimmMeldungen(), QStringList{"Kein Bild im Speicher"});
    }

private:
    std::unique_ptr<TestUmgebung> m_u;
    TFMain* m_main = nullptr;
};

QTEST_MAIN(TestAbbild)
#include "tst_abbild.moc"

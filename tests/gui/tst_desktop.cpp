// The desktop seam's export into the temporary folder.
#include "testdialoge.h"

#include <QFile>
#include <QTest>

#include <fstream>

using namespace remis;

class TestDesktop_ : public QObject {
    Q_OBJECT
private slots:
    void exportSchreibtOeffnetUndBehaeltDieDatei() {
        TestDesktop desktop;
        const auto e =
            inTempSchreibenUndOeffnen(desktop, "Tippreihen", ".xlsx", [](const std::filesystem::path& p) {
                std::ofstream(p) << "inhalt";
                return std::optional<std::string>{};
            });
        QCOMPARE(e.stand, TempExport::Stand::Geoeffnet);
        QCOMPARE(desktop.geoeffnet, QStringList{QString::fromStdString(e.datei.string())});
        QVERIFY(QString::fromStdString(e.datei.filename().string()).startsWith("Tippreihen-"));
        QVERIFY(QString::fromStdString(e.datei.string()).endsWith(".xlsx"));
        QFile f(QString::fromStdString(e.datei.string()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("inhalt"));
        f.remove();
    }

    void fehlschlaegeWerdenUnterschieden() {
        TestDesktop desktop;
        // The writer refuses: its message, no file left, nothing opened.
        auto e = inTempSchreibenUndOeffnen(desktop, "X", ".xlsx", [](const std::filesystem::path&) {
            return std::optional<std::string>{"kaputt"};
        });
        QCOMPARE(e.stand, TempExport::Stand::SchreibenFehlgeschlagen);
        QCOMPARE(QString::fromStdString(e.meldung), QStringLiteral("kaputt"));
        QVERIFY(!std::filesystem::exists(e.datei));
        QVERIFY(desktop.geoeffnet.isEmpty());

        // The desktop has no program for it: written, but not opened.
        desktop.oeffnenGelingt = false;
        e = inTempSchreibenUndOeffnen(
            desktop, "X", ".xlsx", [](const std::filesystem::path&) { return std::optional<std::string>{}; });
        QCOMPARE(e.stand, TempExport::Stand::NichtGeoeffnet);
        QCOMPARE(desktop.geoeffnet.size(), 1);
        std::filesystem::remove(e.datei);
    }
};

QTEST_MAIN(TestDesktop_)
#include "tst_desktop.moc"

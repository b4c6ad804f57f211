// The desktop seam: what it hands to the desktop, and the export into the temporary folder.
#include "testdialoge.h"

#include <QDesktopServices>
#include <QFile>
#include <QTest>
#include <QUrl>

#include <fstream>

using namespace remis;

// The trailing underscore keeps this class apart from the TestDesktop double that the tests below
// create.
class TestDesktop_ : public QObject {
    Q_OBJECT
public slots:
    // Stands in for the desktop's handlers: records instead of starting a program.
    void urlAngekommen(const QUrl& url) { m_urls << url; }

private slots:
    void mailAdresseGehtAlsAdresseAnDenDesktop() {
        // Handlers for all three schemes catch every call, so no real program starts;
        // QDesktopServices calls urlAngekommen by name, which is why it is a public slot.
        for (const char* schema : {"mailto", "file", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "urlAngekommen");
        SystemDesktop desktop;
        QVERIFY(desktop.oeffnen(QStringLiteral("mailto:post@remisfuchs.example?subject=Remisfuchs")));
        // A plain local path has to reach the desktop as a file URL for that path.
        QVERIFY(desktop.oeffnen(QStringLiteral("/tmp/tabelle.xlsx")));
        QVERIFY(desktop.oeffnen(QStringLiteral("https://www.remisfuchs.example/")));
        // The handlers are removed before any check, so a failing comparison cannot leave them
        // registered.
        for (const char* schema : {"mailto", "file", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
        QCOMPARE(m_urls.size(), 3);
        QCOMPARE(m_urls[0].scheme(), QStringLiteral("mailto"));
        QCOMPARE(m_urls[0].path(), QStringLiteral("post@remisfuchs.example"));
        QCOMPARE(m_urls[0].query(), QStringLiteral("subject=Remisfuchs"));
        QCOMPARE(m_urls[1], QUrl::fromLocalFile(QStringLiteral("/tmp/tabelle.xlsx")));
        QCOMPARE(m_urls[2].host(), QStringLiteral("www.remisfuchs.example"));
    }

    void exportSchreibtOeffnetUndBehaeltDieDatei() {
        TestDesktop desktop;
        const auto e =
            inTempSchreibenUndOeffnen(desktop, "Tippreihen", ".xlsx", [](const std::filesystem::path& p) {
                std::ofstream(p) << "inhalt";
                return std::optional<std::string>{};
            });
        QCOMPARE(e.stand, TempExport::Stand::Geoeffnet);
        QCOMPARE(desktop.geoeffnet, QStringList{QString::fromStdString(e.datei.string())});
        // The file name starts with the given stem followed by "-", and the extension is kept.
        QVERIFY(QString::fromStdString(e.datei.filename().string()).startsWith("Tippreihen-"));
        QVERIFY(QString::fromStdString(e.datei.string()).endsWith(".xlsx"));
        QFile f(QString::fromStdString(e.datei.string()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("inhalt"));
        // The export leaves the file in place for the opened program, so the test removes it
        // itself.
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
        // When the writer fails, no file is left behind and nothing is opened.
        QVERIFY(!std::filesystem::exists(e.datei));
        QVERIFY(desktop.geoeffnet.isEmpty());

        // The desktop has no program for it: written, but not opened.
        desktop.oeffnenGelingt = false;
        e = inTempSchreibenUndOeffnen(
            desktop, "X", ".xlsx", [](const std::filesystem::path&) { return std::optional<std::string>{}; });
        QCOMPARE(e.stand, TempExport::Stand::NichtGeoeffnet);
        // Even so, one attempt to open was made.
        QCOMPARE(desktop.geoeffnet.size(), 1);
        std::filesystem::remove(e.datei);
    }

private:
    QList<QUrl> m_urls;
};

QTEST_MAIN(TestDesktop_)
#include "tst_desktop.moc"

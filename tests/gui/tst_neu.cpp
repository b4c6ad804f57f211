// The update window: reachable from every menu strip, and its mapping download against a server
// on 127.0.0.1 with the three messages.
#include "hauptfenster_hilfe.h"
#include "live/zuordnung.h"
#include "lokalserver.h"
#include "settings/einstellungen.h"
#include "shell/fensternamen.h"
#include "shell/tffrmenu.h"
#include "tools/tfneu.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace remis;
using namespace remis::testhilfe;

// Qt Test fixture: init builds a fresh environment with windows before every slot, and cleanup
// checks the dialog recorder and tears everything down afterwards.
class TestNeu : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_u = umgebungMitFenstern();
        // The options folder is cached here so the file helpers below can build paths in every
        // slot.
        m_optionen = m_u->zustand->ordner().optionen();
    }
    void cleanup() {
        // Any text returned by the dialog recorder fails the slot; this runs before m_u is reset
        // so the recorder still exists.
        QCOMPARE(m_u->dialoge.pruefen(), QString());
        fensterAufraeumen();
        m_u.reset();
    }

    void ausDerMenuleisteMitGruppeUndHinweis() {
        auto* eingabe = m_u->fenster.holen(fensternamen::kFEingabe);
        QToolButton* bfneu = eingabe->findChild<TFfrMenu*>()->knopf("BFNeu");
        QVERIFY(bfneu->isEnabled());
        // The click should open the window registered under kFNeu; qobject_cast yields null if
        // something else is registered there, which the next check catches.
        QTest::mouseClick(bfneu, Qt::LeftButton);
        auto* neu = qobject_cast<TFNeu*>(m_u->fenster.fenster(fensternamen::kFNeu));
        QVERIFY(neu);
        QCOMPARE(neu->findChild<QGroupBox*>()->title(), QStringLiteral("Teambezeichnungen aktualisieren"));
        QCOMPARE(neu->findChild<QPushButton*>("BTeam")->text(), QStringLiteral("Teambe-\nzeichnungen"));
        QCOMPARE(neu->findChild<QLabel*>("LNeustart")->text(),
                 QStringLiteral("Nach dem Download ist ein Neustart des Programms erforderlich."));
        // With WA_DeleteOnClose the window frees itself when closed, so this slot leaves it to
        // cleanup instead of deleting it.
        QVERIFY(neu->testAttribute(Qt::WA_DeleteOnClose));
    }

    // Success keeps the old file as "meineseine.bak"; a 404 or a 3-byte body leaves both files;
    // no connection and the placeholder address ask nothing of the network.
    void teambezeichnungenLaden() {
        Lokalserver server;
        // Built directly instead of via the menu, so this slot owns it and deletes it at the end.
        auto* neu = new TFNeu(*m_u->kontext);
        auto* knopf = neu->findChild<QPushButton*>("BTeam");
        const QString pfad = QStringLiteral("/downloads/meineseine.dat");
        const QString gescheitert =
            QStringLiteral("Der Download ist gescheitert. Versuchen Sie es bitte später noch einmal.");

        // With the desktop reporting no connection, the click must yield only the abort message.
        m_u->desktop.verbunden = false;
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList{"Für den Download der Datei muss eine Verbindung zum Internet bestehen.\r\r"
                             "Ich breche ab."});
        m_u->desktop.verbunden = true;
        QTest::mouseClick(knopf, Qt::LeftButton); // the placeholder address
        // The message names the "Downloadserver" setting, and the local server must not have
        // received a request.
        QVERIFY(m_u->dialoge.nimmMeldungen().front().contains("\"Downloadserver\""));
        QVERIFY(server.anfragen().isEmpty());

        IniDatei ini = m_u->zustand->einstellungen();
        QVERIFY(!ini.schreiben(kDownloadserver, server.adresse(QString()).toStdString()));
        // 82 'a' bytes stand for the existing file, so any overwrite or rename shows in the
        // comparisons below.
        schreiben("MeineSeine.dat", QByteArray(82, 'a'));
        for (const Lokalserver::Seite& s :
             {Lokalserver::Seite{404, QByteArray(82, 'n')}, Lokalserver::Seite{200, QByteArray("abc")}}) {
            server.setze(pfad, s);
            QTest::mouseClick(knopf, Qt::LeftButton);
            // The button stays disabled while the download runs; QTRY_VERIFY then spins the event
            // loop until a message arrives.
            QVERIFY(!knopf->isEnabled());
            QTRY_VERIFY(!m_u->dialoge.meldungen.isEmpty());
            QCOMPARE(m_u->dialoge.nimmMeldungen(), QStringList{gescheitert});
            QVERIFY(knopf->isEnabled());
            QCOMPARE(lesen("MeineSeine.dat"), QByteArray(82, 'a'));
            QVERIFY(!QFile::exists(datei("meineseine.bak")));
        }

        // 164 bytes is twice the old 82, so the checks can tell new content from old.
        server.setze(pfad, Lokalserver::Seite{200, QByteArray(164, 'n'), "application/octet-stream"});
        QTest::mouseClick(knopf, Qt::LeftButton);
        QTRY_VERIFY(!m_u->dialoge.meldungen.isEmpty());
        QCOMPARE(m_u->dialoge.nimmMeldungen(),
                 QStringList{"Der Download war erfolgreich. Die vorhandene Datei wurde nicht überschrieben, "
                             "sie wurde in \"meineseine.bak\" umbenannt."});
        QCOMPARE(lesen("meineseine.dat"), QByteArray(164, 'n'));
        QCOMPARE(lesen("meineseine.bak"), QByteArray(82, 'a'));
        // Three GETs come from the 404, the 3-byte page and this success; the two earlier clicks
        // made none.
        QCOMPARE(server.anzahl("GET"), 3);
        delete neu;
    }

private:
    QString datei(const char* name) const { return QString::fromStdString((m_optionen / name).string()); }
    void schreiben(const char* name, const QByteArray& inhalt) {
        QFile f(datei(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is truncated on open and closed when f goes out of scope.
        f.write(inhalt);
    }
    QByteArray lesen(const char* name) const {
        QFile f(datei(name));
        // A missing or unreadable file reads as an empty array, so the comparisons fail instead of
        // throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<TestUmgebung> m_u;
    std::filesystem::path m_optionen;
};

QTEST_MAIN(TestNeu)
#include "tst_neu.moc"

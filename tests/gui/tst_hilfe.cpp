// The help: every help button shows its window's topic, every registered context number has a
// page, the pages link only to pages that exist, the contents page reaches every topic and the
// search looks into every page.
#include "hauptfenster_hilfe.h"
#include "shell/fensternamen.h"
#include "shell/hilfe.h"
#include "shell/tffrmenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

using namespace remis;
using namespace remis::testhilfe;

namespace {

// Returns an empty string when the file cannot be opened, so a missing page yields an empty title
// and text rather than an error here.
QString seitenText(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Parses the page as HTML and returns its title metadata. The result is empty when the page is
// missing or has no title.
QString seitenTitel(int nummer) {
    QTextDocument doc;
    doc.setHtml(seitenText(QStringLiteral(":/hilfe/%1.html").arg(nummer)));
    return doc.metaInformation(QTextDocument::DocumentTitle);
}

// Every page among the resources, by context number.
QList<int> alleSeiten() {
    // Each file name such as "1270.html" loses its last five characters and becomes 1270. Names
    // are sorted, and a name that is not a number would become 0.
    QList<int> nummern;
    const QDir dir(QStringLiteral(":/hilfe"));
    for (const QString& datei : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        nummern << datei.chopped(5).toInt();
    return nummern;
}

// The rows of the register tables in docs/hilfe.md: window class and its context numbers (the
// last cell; the first number is the window's own, further ones its extra help buttons).
struct Registerzeile {
    // Taken from the backquoted TF name in the second cell.
    QString klasse;
    QString name; // the window name (object name)
    // Every number of the form 1xx0 found in the last cell, in order of appearance.
    QList<int> nummern;
};

// A matching row starts with '|' and has four cells. The second cell holds a backquoted TF class
// followed by "(" and a backquoted F name. The fourth cell is captured for its numbers. Header and
// separator rows lack the backquoted names, so they never match.
QList<Registerzeile> register_() {
    QList<Registerzeile> zeilen;
    // If the docs file is missing, the text is empty, no row matches, and the size check in the
    // register test fails.
    const QString text = seitenText(QStringLiteral(REMIS_DOCS "/hilfe.md"));
    static const QRegularExpression zeile(
        QStringLiteral("^\\|[^|]*\\|\\s*`(TF\\w+)`\\s*\\(`(F\\w+)`[^|]*\\|[^|]*\\|([^|]*)\\|\\s*$"),
        QRegularExpression::MultilineOption);
    // The word boundaries keep longer numbers out. For example, 1270 matches, but 1275 and 12700
    // do not.
    static const QRegularExpression nummer(QStringLiteral("\\b1\\d\\d0\\b"));
    for (auto it = zeile.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        Registerzeile z{m.captured(1), m.captured(2), {}};
        for (auto n = nummer.globalMatch(m.captured(3)); n.hasNext();)
            z.nummern << n.next().captured().toInt();
        zeilen << z;
    }
    return zeilen;
}

} // namespace

class TestHilfe : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_umgebung = umgebungMitFenstern();
        // The returned object is kept so that cleanup can delete it before the environment goes
        // away.
        m_taste = hilfeTasteEinrichten(*m_umgebung->kontext);
    }
    void cleanup() {
        delete m_taste;
        // The messages are taken first, so pruefen only reports what remains.
        m_umgebung->dialoge.nimmMeldungen(); // windows that find no data say so; not the subject here
        QCOMPARE(m_umgebung->dialoge.pruefen(), QString());
        fensterAufraeumen();
        m_umgebung.reset();
    }

    void jedeNummerDesRegistersHatIhreSeite() {
        const QList<Registerzeile> zeilen = register_();
        // A lower bound on the row count guards against the pattern silently matching nothing,
        // which would let every later loop pass empty.
        QVERIFY2(zeilen.size() >= 26, qPrintable(QString::number(zeilen.size())));
        QMap<int, QStringList> eigene; // own number -> windows using it
        QSet<int> genannt;
        for (const Registerzeile& z : zeilen) {
            QVERIFY2(!z.nummern.isEmpty(), qPrintable(z.klasse));
            // The first number of a row is the window's own topic; later numbers belong to its
            // extra help buttons.
            eigene[z.nummern.first()] << z.klasse;
            // F1 in the window opens its own number (screenshot windows carry a counter).
            const QString name = z.name == fensternamen::kFAbbild ? z.name + QStringLiteral("3") : z.name;
            QVERIFY2(TFHilfe::fensterThema(name) == z.nummern.first(), qPrintable(name));
            for (int n : z.nummern) {
                genannt << n;
                const QString pfad = QStringLiteral(":/hilfe/%1.html").arg(n);
                QVERIFY2(QFile::exists(pfad), qPrintable(z.klasse + QStringLiteral(": ") + pfad));
                // themaPfad must give the same resource path that the page exists under.
                QCOMPARE(TFHilfe::themaPfad(n), pfad);
                // The heading is the topic's title.
                const QString titel = seitenTitel(n);
                QVERIFY2(!titel.isEmpty(), qPrintable(pfad));
                // The title must reappear verbatim as an h2 heading in the page source.
                QVERIFY2(seitenText(pfad).contains(QStringLiteral("<h2>") + titel + QStringLiteral("</h2>")),
                         qPrintable(pfad));
            }
        }
        // Only the three shell windows share a number as their own; every page belongs to a window.
        for (auto it = eigene.cbegin(); it != eigene.cend(); ++it)
            if (it.key() != 1010) QVERIFY2(it.value().size() == 1, qPrintable(it.value().join(", ")));
        // Exactly three windows share 1010.
        QCOMPARE(eigene.value(1010).size(), 3);
        // Each page among the resources must be named in some register row, so no page is
        // orphaned.
        for (int n : alleSeiten()) QVERIFY2(genannt.contains(n), qPrintable(QString::number(n)));
        // The next free number lies beyond every number given.
        static const QRegularExpression frei(QStringLiteral("Next free number: \\*\\*(\\d+)\\*\\*"));
        const auto m = frei.match(seitenText(QStringLiteral(REMIS_DOCS "/hilfe.md")));
        QVERIFY(m.hasMatch());
        // The stated next free number must exceed every number in use. For example, with 1270 in
        // use, it must be at least 1280.
        for (int n : std::as_const(genannt)) QVERIFY(n < m.captured(1).toInt());
    }

    void verweiseFuehrenZuSeitenUndDerInhaltZuAllen() {
        // Link targets are taken as written and checked relative to the ":/hilfe/" resource
        // folder.
        static const QRegularExpression verweis(QStringLiteral("href=\"([^\"]+)\""));
        QSet<int> imInhalt;
        for (int n : alleSeiten()) {
            const QString text = seitenText(QStringLiteral(":/hilfe/%1.html").arg(n));
            for (auto it = verweis.globalMatch(text); it.hasNext();) {
                const QString ziel = it.next().captured(1);
                QVERIFY2(QFile::exists(QStringLiteral(":/hilfe/") + ziel),
                         qPrintable(QStringLiteral("%1: %2").arg(n).arg(ziel)));
                // Only links from the contents page 1010 count toward reaching every topic.
                if (n == 1010) imInhalt << ziel.chopped(5).toInt();
            }
        }
        // Page 1010 is the contents itself, so it is exempt from needing a link to itself.
        for (int n : alleSeiten())
            if (n != 1010) QVERIFY2(imInhalt.contains(n), qPrintable(QString::number(n)));
    }

    void hilfeKnopfZeigtDasThemaSeinesFensters_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("titel");
        // This default button name only labels the row. The row's knopf stays empty, which tells
        // the test to use the menu strip's button.
        const QString strip = QStringLiteral("BHilfe");
        const struct {
            QLatin1StringView fenster;
            const char* knopf;
            const char* titel;
        } faelle[] = {
            {fensternamen::kFAuswertung, nullptr, "Das bietet der Remisfuchs"},
            {fensternamen::kFMenuleiste, nullptr, "Das bietet der Remisfuchs"},
            {fensternamen::kFMain, nullptr, "Fußball live und Tippauswertung"},
            {fensternamen::kFZufall, nullptr, "Tippreihen mit Unterstützung des Zufalls"},
            {fensternamen::kFBaukasten, nullptr, "Tippzahlen-Baukasten"},
            {fensternamen::kFFilter, nullptr, "Tippreihen filtern"},
            {fensternamen::kFStat2, nullptr, "Gewinnzahlen-Statistik"},
            {fensternamen::kFEingabe, nullptr, "Spielpläne"},
            {fensternamen::kFEingabeN, nullptr, "Normalscheine eingeben"},
            {fensternamen::kFEingabeSys, nullptr, "Systemscheine eingeben"},
            {fensternamen::kFSystemwahl, nullptr, "Systemauswahl"},
            {fensternamen::kFZauber, nullptr, "Systemzauber"},
            {fensternamen::kFPoolkombis, nullptr, "Alle Kombis aus Pool"},
            {fensternamen::kFNeu, nullptr, "Aktualisieren"},
            {fensternamen::kFDruck, "BHilfe1", "Druck in Spielscheine: das Schein-Format"},
            {fensternamen::kFDruck, "BHilfe2", "Alle A-Werte: die Lage jedes Kästchens"},
            {fensternamen::kFDruck, "BHilfe3", "Druck in Spielscheine: der Ausdruck"},
            {fensternamen::kFDetail, "BHilfe", "Alle A-Werte: die Lage jedes Kästchens"},
        };
        for (const auto& f : faelle) {
            // Row names read as window name, slash, button name, which keeps the three FDruck rows
            // distinct.
            const QString knopf = f.knopf ? QString::fromLatin1(f.knopf) : strip;
            QTest::newRow(qPrintable(f.fenster + QLatin1Char('/') + knopf))
                << QString(f.fenster) << (f.knopf ? knopf : QString()) << QString::fromUtf8(f.titel);
        }
    }
    void hilfeKnopfZeigtDasThemaSeinesFensters() {
        QFETCH(QString, fenster);
        QFETCH(QString, knopf);
        QFETCH(QString, titel);
        QWidget* w = m_umgebung->fenster.zeigen(fenster);
        QVERIFY(w);
        // The menu strip's help button, or the window's own help button.
        QAbstractButton* hilfe = nullptr;
        if (knopf.isEmpty()) {
            auto* strip = w->findChild<TFfrMenu*>();
            QVERIFY(strip);
            // FindDirectChildrenOnly restricts the search to the strip's own BHilfe, not a
            // same-named button nested deeper.
            hilfe = strip->findChild<QToolButton*>(QStringLiteral("BHilfe"), Qt::FindDirectChildrenOnly);
        } else {
            hilfe = w->findChild<QAbstractButton*>(knopf);
        }
        // Clicking a hidden or disabled button would not exercise the real path, so both states
        // are checked first.
        QVERIFY(hilfe && hilfe->isVisible() && hilfe->isEnabled());
        QTest::mouseClick(hilfe, Qt::LeftButton);
        // The help window is looked up by name after the click, and QTRY allows it to appear
        // later.
        QWidget* h = m_umgebung->fenster.fenster(fensternamen::kFHilfe);
        QTRY_VERIFY(h && h->isVisible());
        QTRY_COMPARE(h->findChild<QTextBrowser*>(QStringLiteral("Browser"))->documentTitle(), titel);
    }

    void inhaltUndSucheDesHauptfensters() {
        QWidget* haupt = m_umgebung->fenster.zeigen(fensternamen::kFMain);
        // Returns the first action whose text matches exactly, including the & mnemonic, or null
        // when none does.
        const auto eintrag = [haupt](const QString& text) {
            for (QAction* a : haupt->findChildren<QAction*>())
                if (a->text() == text) return a;
            return static_cast<QAction*>(nullptr);
        };
        QAction* inhalt = eintrag(QStringLiteral("&Inhalt"));
        QVERIFY(inhalt);
        inhalt->trigger();
        QWidget* h = m_umgebung->fenster.fenster(fensternamen::kFHilfe);
        QTRY_VERIFY(h && h->isVisible());
        auto* browser = h->findChild<QTextBrowser*>(QStringLiteral("Browser"));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Das bietet der Remisfuchs"));
        // A link of the contents page opens its topic.
        browser->setSource(QUrl(QStringLiteral("1270.html")));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Systemtest"));

        QAction* suchen = eintrag(QStringLiteral("In Hilfe &suchen..."));
        QVERIFY(suchen);
        suchen->trigger();
        auto* feld = h->findChild<QLineEdit*>(QStringLiteral("eSuche"));
        auto* treffer = h->findChild<QListWidget*>(QStringLiteral("LTreffer"));
        // The search action must move the focus to the search field, or the typed text would go
        // elsewhere.
        QTRY_VERIFY(feld->hasFocus());
        // Every page leads back to the contents: a search for it lists every topic once.
        QTest::keyClicks(feld, QStringLiteral("inhalt"));
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(treffer->count(), alleSeiten().size());
        QStringList titel;
        for (int i = 0; i < treffer->count(); ++i) titel << treffer->item(i)->text();
        for (int n : alleSeiten()) QVERIFY2(titel.contains(seitenTitel(n)), qPrintable(QString::number(n)));
        // A word of one page only finds that page, and a click shows it.
        feld->setText(QStringLiteral("Binomialkoeffizient"));
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(treffer->count(), 1);
        QCOMPARE(treffer->item(0)->text(), QStringLiteral("n über k"));
        // Clicks the centre of the first hit's rectangle inside the viewport, where the list takes
        // mouse input.
        QTest::mouseClick(treffer->viewport(), Qt::LeftButton, {},
                          treffer->visualItemRect(treffer->item(0)).center());
        QCOMPARE(browser->documentTitle(), QStringLiteral("n über k"));
        // A word found nowhere still yields exactly one row, a notice instead of an empty list.
        feld->setText(QStringLiteral("Quarkstrudel"));
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(treffer->count(), 1);
        QCOMPARE(treffer->item(0)->text(), QStringLiteral("Keine Themen gefunden."));
    }

    void f1ZeigtDasThemaDesFensters_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("titel");
        // Windows without a help button of their own, and one with a strip.
        QTest::newRow("n über k") << QString(fensternamen::kFNueberK) << QStringLiteral("n über k");
        QTest::newRow("Kalender") << QString(fensternamen::kFKal) << QStringLiteral("Kalender");
        QTest::newRow("Zahlenbereiche")
            << QString(fensternamen::kFOptionen) << QStringLiteral("Zahlenbereiche");
        QTest::newRow("Gewinnzahlen")
            << QString(fensternamen::kFGZEingabe) << QStringLiteral("Gewinnzahlen direkt eingeben");
        QTest::newRow("Systemtest") << QString(fensternamen::kFSystemtest) << QStringLiteral("Systemtest");
        QTest::newRow("Filter") << QString(fensternamen::kFFilter) << QStringLiteral("Tippreihen filtern");
    }
    void f1ZeigtDasThemaDesFensters() {
        QFETCH(QString, fenster);
        QFETCH(QString, titel);
        QWidget* w = m_umgebung->fenster.zeigen(fenster);
        QVERIFY(w);
        // Pressed in a control inside the window, where the keyboard focus is.
        QWidget* ziel = w->findChild<QWidget*>();
        QVERIFY(ziel);
        QTest::keyClick(ziel, Qt::Key_F1);
        QWidget* h = m_umgebung->fenster.fenster(fensternamen::kFHilfe);
        QTRY_VERIFY(h && h->isVisible());
        auto* browser = h->findChild<QTextBrowser*>(QStringLiteral("Browser"));
        QCOMPARE(browser->documentTitle(), titel);
        // F1 in the help viewer itself leaves its page alone.
        browser->setSource(QUrl(QStringLiteral("qrc:/hilfe/1010.html")));
        // F1 inside the help viewer must not switch its page to the viewer's own topic.
        QTest::keyClick(browser, Qt::Key_F1);
        QCOMPARE(browser->documentTitle(), QStringLiteral("Das bietet der Remisfuchs"));
    }

private:
    std::unique_ptr<TestUmgebung> m_umgebung;
    // Created in init by hilfeTasteEinrichten and deleted in cleanup.
    QObject* m_taste = nullptr;
};

QTEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"

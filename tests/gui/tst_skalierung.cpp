// Larger fonts cut no text: every window opens at a font resolution of 144 dpi (fonts half as
// large again as at 96 dpi), and the text of every visible label, button and group box fits
// into the widget that shows it.
#include "hauptfenster_hilfe.h"
#include "matchday/spieltag.h"
#include "shell/fensterverwaltung.h"
#include "shell/hilfe.h"
#include "shell/programmstart.h"
#include "testdialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

using namespace remis;

namespace {

// The text a button shows: mnemonic ampersands removed, "&&" kept as one.
QString ohneKuerzel(QString t) {
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

int breitesteZeile(const QFontMetrics& fm, const QString& text) {
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        breite = std::max(breite, fm.horizontalAdvance(zeile));
    return breite;
}

QString beschreibung(QWidget* fenster, QWidget* w, const QString& text) {
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    return QStringLiteral("%1 / %2: \"%3\" (%4 x %5, gewünscht %6 x %7)")
        .arg(fenster->objectName(), name, QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')))
        .arg(w->width())
        .arg(w->height())
        .arg(w->sizeHint().width())
        .arg(w->sizeHint().height());
}

// Where a label's text does not fit: too wide for a line, or (wrapped) too high.
QString labelPruefen(QLabel* l) {
    if (l->text().trimmed().isEmpty()) return {};
    const QRect innen = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm(l->font());
    const bool reich = l->textFormat() == Qt::RichText ||
                       (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (reich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        if (l->wordWrap()) {
            doc.setTextWidth(innen.width());
            if (doc.size().height() > innen.height() + 1) return QStringLiteral("zu niedrig");
        } else if (doc.idealWidth() > innen.width() + 1) {
            return QStringLiteral("zu schmal");
        }
        return {};
    }
    QString text = l->text();
    if (l->buddy()) text = ohneKuerzel(text);
    if (!l->wordWrap()) {
        if (breitesteZeile(fm, text) > innen.width()) return QStringLiteral("zu schmal");
        if (int(text.count(QLatin1Char('\n')) + 1) * fm.lineSpacing() - fm.leading() > innen.height() + 1)
            return QStringLiteral("zu niedrig");
        return {};
    }
    // Wrapped text: no single word wider than the label, and all lines within its height.
    for (const QString& wort : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(wort) > innen.width()) return QStringLiteral("Wort zu breit");
    const QRect noetig = fm.boundingRect(innen.x(), 0, innen.width(), 100000, Qt::TextWordWrap, text);
    if (noetig.height() > innen.height() + 1) return QStringLiteral("zu niedrig");
    return {};
}

// Where a button's text does not fit into the area the style gives it.
QString knopfPruefen(QAbstractButton* b) {
    const QString text = ohneKuerzel(b->text());
    if (text.isEmpty()) return {};
    const QFontMetrics fm(b->font());
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QRect innen;
    int symbol = 0;
    if (qobject_cast<QCheckBox*>(b)) {
        innen = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    } else if (qobject_cast<QRadioButton*>(b)) {
        innen = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    } else if (auto* t = qobject_cast<QToolButton*>(b)) {
        if (!t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonIconOnly) return {};
        const int rahmen = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        innen = b->rect().adjusted(rahmen, rahmen, -rahmen, -rahmen);
        if (!t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            symbol = t->iconSize().width() + 4;
    } else {
        innen = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        if (!b->icon().isNull()) symbol = b->iconSize().width() + 4;
    }
    if (breitesteZeile(fm, text) + symbol > innen.width()) return QStringLiteral("zu schmal");
    if (int(text.count(QLatin1Char('\n')) + 1) * fm.lineSpacing() - fm.leading() > innen.height() + 1)
        return QStringLiteral("zu niedrig");
    return {};
}

QString gruppePruefen(QGroupBox* g) {
    if (g->title().isEmpty()) return {};
    const QFontMetrics fm(g->font());
    const int kasten =
        g->isCheckable() ? g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) + 6 : 0;
    if (fm.horizontalAdvance(ohneKuerzel(g->title())) + kasten > g->width() - 8)
        return QStringLiteral("zu schmal");
    return {};
}

// Column headers of tables: each visible section holds its caption.
QStringList kopfPruefen(QWidget* fenster, QHeaderView* kopf) {
    QStringList fehler;
    if (kopf->orientation() != Qt::Horizontal || kopf->model() == nullptr) return fehler;
    const QFontMetrics fm(kopf->font());
    const int rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
    for (int i = 0; i < kopf->count(); ++i) {
        if (kopf->isSectionHidden(i) || kopf->sectionSize(i) <= 0) continue;
        const QString text = kopf->model()->headerData(i, Qt::Horizontal).toString();
        if (text.isEmpty()) continue;
        if (breitesteZeile(fm, text) + rand > kopf->sectionSize(i))
            fehler << beschreibung(fenster, kopf, text) +
                          QStringLiteral(" Spalte %1 zu schmal (%2)").arg(i).arg(kopf->sectionSize(i));
    }
    return fehler;
}

// Every visible text of the window that is cut, one line each.
QStringList abgeschnitten(QWidget* fenster) {
    QStringList fehler;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !w->isVisibleTo(fenster) || w->width() <= 0) continue;
        QString grund, text;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            grund = labelPruefen(l);
            text = l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            grund = knopfPruefen(b);
            text = b->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            grund = gruppePruefen(g);
            text = g->title();
        } else if (auto* k = qobject_cast<QHeaderView*>(w)) {
            fehler << kopfPruefen(fenster, k);
        }
        if (!grund.isEmpty()) fehler << beschreibung(fenster, w, text) + QStringLiteral(" ") + grund;
    }
    return fehler;
}

// The window on each page of its tab widgets in turn.
QStringList abgeschnittenAufAllenSeiten(QWidget* fenster) {
    QStringList fehler = abgeschnitten(fenster);
    for (QTabWidget* tabs : fenster->findChildren<QTabWidget*>()) {
        if (tabs->window() != fenster || !tabs->isVisibleTo(fenster)) continue;
        const int vorher = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == vorher) continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QString& f : abgeschnitten(fenster))
                if (!fehler.contains(f)) fehler << f;
        }
        tabs->setCurrentIndex(vorher);
    }
    return fehler;
}

} // namespace

class TestSkalierung : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The test means something only when the fonts really are larger (a run with another
        // QT_FONT_DPI, e.g. under Xvfb with a scale factor, checks that setting instead).
        if (qEnvironmentVariable("QT_FONT_DPI") != QStringLiteral("144")) return;
        QVERIFY2(QFontInfo(QApplication::font()).pixelSize() * 72 >= QApplication::font().pointSize() * 140,
                 "Die Schriftauflösung von 144 dpi ist nicht wirksam.");
    }
    void init() {
        m_umgebung = std::make_unique<TestUmgebung>();
        fensterAnmelden(*m_umgebung->kontext);
        m_umgebung->zustand->ordner().anlegen();
    }
    void cleanup() {
        m_umgebung->dialoge.nimmMeldungen();
        QStringList namen = m_umgebung->fenster.namen();
        std::reverse(namen.begin(), namen.end());
        for (const QString& n : namen) delete m_umgebung->fenster.fenster(n);
        m_umgebung.reset();
    }

    void keinFensterSchneidetText() {
        Fensterverwaltung& f = m_umgebung->fenster;
        // A match day with long team names, kick-offs and a draw, so the tiles show text.
        Spielplan plan;
        plan.Datum = 45367;
        for (int n = 1; n <= 45; ++n) {
            plan.Heim[n] = "Borussia Mönchengladbach " + std::to_string(n);
            plan.Gast[n] = "Rot-Weiss Oberhausen " + std::to_string(n);
            plan.Anpfiff[n] = 45367 + 15.5 / 24;
            plan.Tore[n] = {kKeinTor, kKeinTor};
        }
        plan.Tore[5] = {2, 2};
        m_umgebung->zustand->spieltag().uebernehmen(plan, m_umgebung->wurzel() / "16032024.sp45");
        QStringList fehler;
        Programmstart start(*m_umgebung->kontext);
        start.setSchrittPause(0);
        start.starten();
        QVERIFY(start.splash());
        QVERIFY(QTest::qWaitForWindowExposed(start.splash()));
        fehler << abgeschnitten(start.splash());
        hilfeZeigen(*m_umgebung->kontext, 1010); // registers the help window
        for (const QString& name : f.namen()) {
            QWidget* w = f.zeigen(name);
            QVERIFY2(w, qPrintable(name));
            QVERIFY2(QTest::qWaitForWindowExposed(w), qPrintable(name));
            fehler << abgeschnittenAufAllenSeiten(w);
            // For a look at the windows: REMIS_BILDER=<folder> keeps a picture of each.
            if (const QString bilder = qEnvironmentVariable("REMIS_BILDER"); !bilder.isEmpty())
                w->grab().save(bilder + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
        // One line per cut text (the test's own message would be shortened).
        for (const QString& zeile : fehler) qInfo().noquote() << zeile;
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 abgeschnittene Texte").arg(fehler.size())));
    }

    void hauptfensterMitScheinSchneidetNichts() {
        // A ticket's frame: its grid, count tables and headers.
        std::vector<std::array<int, 6>> reihen;
        for (int i = 0; i < 1500; ++i) reihen.push_back({1 + i % 40, 41, 42, 43, 44, 45});
        const QString schein = testhilfe::normalschein(*m_umgebung, "schein.n45", reihen);
        m_umgebung->fenster.erzeugeStartfenster();
        QWidget* haupt = m_umgebung->fenster.zeigen(QStringLiteral("FMain"));
        QVERIFY(QTest::qWaitForWindowExposed(haupt));
        m_umgebung->dialoge.oeffnenAntworten.enqueue({schein});
        QTest::mouseClick(haupt->findChild<QPushButton*>(QStringLiteral("BOpen")), Qt::LeftButton);
        QTRY_VERIFY(haupt->findChild<QTabWidget*>(QStringLiteral("PC1"))->count() == 1);
        QCoreApplication::processEvents();
        const QStringList fehler = abgeschnittenAufAllenSeiten(haupt);
        for (const QString& zeile : fehler) qInfo().noquote() << zeile;
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("%1 abgeschnittene Texte").arg(fehler.size())));
    }

private:
    std::unique_ptr<TestUmgebung> m_umgebung;
};

int main(int argc, char** argv) {
    // Before the application exists: the font resolution is read once. The offscreen platform
    // takes it from its screen description (144 dpi, no scaling of the layout), a desktop
    // platform from QT_FONT_DPI.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "144");
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen")))
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" QT_TESTCASE_SOURCEDIR "/support/bildschirm144.json");
    QApplication app(argc, argv);
    TestSkalierung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skalierung.moc"

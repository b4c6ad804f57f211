/*
 * Builds the help window: a search field and hit list beside a QTextBrowser that loads HTML topic
 * pages from the ":/hilfe" resources. A context number names its page directly, with 1010's page
 * as fallback, and a fixed table maps window names to numbers. hilfeZeigen and hilfeSuchen
 * register the help window on first use, show it through the window registry, then load a topic or
 * focus the search. An application-wide event filter turns an unmodified F1 into hilfeZeigen for
 * the window it was pressed in.
 */
#include "shell/hilfe.h"

#include "shell/fensternamen.h"
#include "shell/fensterverwaltung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

// The resources live in a static library: they must be registered by hand, from outside any
// namespace, or the linker drops them.
static void ressourcenLaden() {
    // Called from both the constructor and themaPfad, so a path can be checked before any help
    // window exists.
    Q_INIT_RESOURCE(ressourcen);
}

namespace remis {

// Qt::Window keeps it a top-level window even when given a parent.
TFHilfe::TFHilfe(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    ressourcenLaden();
    setObjectName(fensternamen::kFHilfe);
    setWindowTitle(QStringLiteral("Remisfuchs-Hilfe"));
    resize(760, 560);
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("In Hilfe suchen:"), this));
    m_suche = new QLineEdit(this);
    m_suche->setObjectName(QStringLiteral("eSuche"));
    links->addWidget(m_suche);
    m_treffer = new QListWidget(this);
    m_treffer->setObjectName(QStringLiteral("LTreffer"));
    links->addWidget(m_treffer, 1);
    haupt->addLayout(links, 1);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("Browser"));
    m_browser->setOpenLinks(true);
    // Relative links inside a page resolve within the help resources.
    m_browser->setSearchPaths({QStringLiteral(":/hilfe")});
    haupt->addWidget(m_browser, 3);
    // The search runs on Return only, not on every keystroke.
    connect(m_suche, &QLineEdit::returnPressed, this, &TFHilfe::sucheAusfuehren);
    // Each hit holds its page URL in Qt::UserRole. Both activation and a single click open it.
    connect(m_treffer, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        m_browser->setSource(QUrl(item->data(Qt::UserRole).toString()));
    });
    connect(m_treffer, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_browser->setSource(QUrl(item->data(Qt::UserRole).toString()));
    });
}

QString TFHilfe::themaPfad(int kontext) {
    ressourcenLaden();
    // For example, 1220 gives ":/hilfe/1220.html", and a number without a page falls back to the
    // overview page.
    const QString pfad = QStringLiteral(":/hilfe/%1.html").arg(kontext);
    return QFile::exists(pfad) ? pfad : QStringLiteral(":/hilfe/1010.html");
}

int TFHilfe::fensterThema(const QString& fensterName) {
    // The register of docs/hilfe.md: every window's own number.
    static const struct {
        QLatin1StringView name;
        int kontext;
    } kThemen[] = {
        {fensternamen::kFStart, 1010},      {fensternamen::kFAuswertung, 1010},
        {fensternamen::kFMenuleiste, 1010}, {fensternamen::kFZufall, 1050},
        {fensternamen::kFMain, 1100},       {fensternamen::kFBaukasten, 1140},
        {fensternamen::kFDruck, 1150},      {fensternamen::kFDetail, 1160},
        {fensternamen::kFFilter, 1190},     {fensternamen::kFStat2, 1200},
        {fensternamen::kFGZEingabe, 1210},  {fensternamen::kFLook, 1220},
        {fensternamen::kFEingabe, 1230},    {fensternamen::kFEingabeN, 1240},
        {fensternamen::kFEingabeSys, 1250}, {fensternamen::kFSystemwahl, 1260},
        {fensternamen::kFSystemtest, 1270}, {fensternamen::kFZauber, 1280},
        {fensternamen::kFPoolkombis, 1290}, {fensternamen::kFOptionen, 1300},
        {fensternamen::kFStat1, 1310},      {fensternamen::kFNueberK, 1320},
        {fensternamen::kFKal, 1330},        {fensternamen::kFInfo, 1350},
        {fensternamen::kFNeu, 1360},
    };
    for (const auto& t : kThemen)
        if (fensterName == t.name) return t.kontext;
    // Checked after the table, so a screenshot window's name with its counter still finds its
    // number.
    if (fensterName.startsWith(fensternamen::kFAbbild)) return 1340;
    return 1010;
}

void TFHilfe::thema(int kontext) {
    // Prefixing "qrc" to ":/hilfe/…" gives "qrc:/hilfe/…", the same form the search hits carry.
    m_browser->setSource(QUrl(QStringLiteral("qrc") + themaPfad(kontext)));
}

void TFHilfe::suchen() {
    m_suche->setFocus();
    m_suche->selectAll();
}

void TFHilfe::sucheAusfuehren() {
    // Clearing first means an empty query leaves an empty list, without the "none found" line.
    m_treffer->clear();
    const QString wort = m_suche->text().trimmed();
    if (wort.isEmpty()) return;
    const QDir dir(QStringLiteral(":/hilfe"));
    // Pages are visited by name. Each is parsed as HTML and matched on its plain text, so markup
    // is not searched, and case is ignored.
    for (const QString& datei : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(datei));
        if (!f.open(QIODevice::ReadOnly)) continue;
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(f.readAll()));
        if (!doc.toPlainText().contains(wort, Qt::CaseInsensitive)) continue;
        // The page's HTML title names the hit, or the file name when it has none.
        const QString titel = doc.metaInformation(QTextDocument::DocumentTitle);
        auto* item = new QListWidgetItem(titel.isEmpty() ? datei : titel, m_treffer);
        item->setData(Qt::UserRole, QStringLiteral("qrc:/hilfe/") + datei);
    }
    if (m_treffer->count() == 0) new QListWidgetItem(QStringLiteral("Keine Themen gefunden."), m_treffer);
}

namespace {

TFHilfe* hilfeFenster(Kontext& kontext) {
    // Registered on first use and not at start-up, without beimStart, so closing frees the window.
    // The verfuegbar check keeps it from being registered twice.
    if (!kontext.fenster.verfuegbar(fensternamen::kFHilfe))
        kontext.fenster.anmelden(
            fensternamen::kFHilfe, [] { return new TFHilfe; }, false);
    // qobject_cast yields nullptr if that name shows some other widget, and the callers then do
    // nothing.
    return qobject_cast<TFHilfe*>(kontext.fenster.zeigen(fensternamen::kFHilfe));
}

} // namespace

void hilfeZeigen(Kontext& kontext, int hilfeKontext) {
    if (TFHilfe* h = hilfeFenster(kontext)) h->thema(hilfeKontext);
}

void hilfeSuchen(Kontext& kontext) {
    if (TFHilfe* h = hilfeFenster(kontext)) h->suchen();
}

namespace {

class Hilfetaste : public QObject {
public:
    Hilfetaste(Kontext& kontext, QObject* eltern) : QObject(eltern), m_kontext(kontext) {}

protected:
    // Filtering on the application sees key presses before the focused widget. Returning false
    // passes everything but an unmodified F1 on.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() != Qt::Key_F1 || taste->modifiers() != Qt::NoModifier) return false;
        const auto* w = qobject_cast<QWidget*>(objekt);
        const QWidget* fenster = w ? w->window() : nullptr;
        // The top-level window's object name picks the topic. Inside the help window, F1 is passed
        // on.
        if (!fenster || fenster->objectName() == fensternamen::kFHilfe) return false;
        hilfeZeigen(m_kontext, TFHilfe::fensterThema(fenster->objectName()));
        // Consumed, so the focused widget never sees this F1.
        return true;
    }

private:
    // Held by reference, so the Kontext must outlive the application that owns this filter.
    Kontext& m_kontext;
};

} // namespace

QObject* hilfeTasteEinrichten(Kontext& kontext) {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application nothing is installed and nullptr comes back.
    if (!app) return nullptr;
    auto* filter = new Hilfetaste(kontext, app);
    app->installEventFilter(filter);
    return filter;
}

} // namespace remis

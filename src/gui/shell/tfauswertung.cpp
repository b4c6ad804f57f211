/*
 * Builds the launcher page: the shared menu strip, a grid of entries pairing an icon button and
 * text with a target window, a "don't show again" checkbox and a collapsible news box, all inside
 * a scroll area. Each entry asks the window registry at construction whether its target exists and
 * is disabled with a tooltip when it does not. The window is sized and placed once, on first show,
 * and closing only hides it. A single-shot timer, started from outside, shows the menu bar half a
 * second later.
 */
#include "shell/tfauswertung.h"

#include "desktop.h"
#include "dialoge.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/symbole.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace remis {

namespace {

// A label that opens a window when clicked.
class Verweis : public QLabel {
public:
    // A clickable label whose action runs on mouse release, and only while the label is enabled.
    Verweis(const QString& text, QWidget* eltern, std::function<void()> aktion)
        : QLabel(text, eltern), m_aktion(std::move(aktion)) {
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("color: #0D47A1; text-decoration: underline;"));
    }
    // Dropping the style sheet while disabled lets the disabled palette show instead of the link
    // look.
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::EnabledChange)
            setStyleSheet(isEnabled() ? QStringLiteral("color: #0D47A1; text-decoration: underline;")
                                      : QString());
        QLabel::changeEvent(e);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        if (isEnabled()) m_aktion();
    }

private:
    std::function<void()> m_aktion;
};

} // namespace

TFAuswertung::TFAuswertung(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), m_kontext(kontext) {
    setObjectName(fensternamen::kFAuswertung);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    // 840 x 600 where the screen has room; on a smaller screen the page scrolls.
    setMaximumSize(840, 600);
    auto* inhalt = new QWidget;
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    // Widgets created with this as parent are reparented to inhalt once added to its layouts.
    aussen->addWidget(fensterposition::rollflaeche(inhalt));

    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(0, 0, 0, 8);
    m_menu = new TFfrMenu(kontext, this, fensternamen::kFAuswertung, 1010, {QStringLiteral("BClose")});
    spalte->addWidget(m_menu);

    auto* kopf = new QHBoxLayout;
    kopf->setContentsMargins(16, 8, 16, 0);
    auto* titel = new QLabel(QStringLiteral("Das bietet der Remisfuchs:"), this);
    QFont f = titel->font();
    f.setPointSize(16);
    f.setBold(true);
    titel->setFont(f);
    kopf->addWidget(titel);
    kopf->addStretch(1);
    auto* hide = new QPushButton(QStringLiteral("Ausblenden"), this);
    hide->setObjectName(QStringLiteral("BHide"));
    // Hiding here matches closeEvent, so the window survives.
    connect(hide, &QPushButton::clicked, this, &QWidget::hide);
    kopf->addWidget(hide);
    spalte->addLayout(kopf);

    auto* gitter = new QGridLayout;
    gitter->setContentsMargins(16, 4, 16, 4);
    gitter->setHorizontalSpacing(12);
    gitter->setVerticalSpacing(2);
    gitter->setColumnStretch(1, 1);
    // z is the grid row. Each entry takes one row, and Verweis and plain text lines fill column 1
    // across three columns under the entry above.
    int z = 0;
    eintrag(gitter, z++, "BFSpTagVerw", QStringLiteral("Ohne Spielplan ist alles nichts."),
            fensternamen::kFEingabe,
            QStringLiteral("Sie können Spieltage mit Tendenzen selbst anlegen oder herunterladen."),
            QStringLiteral("SP"), 0x2E7D32);
    auto* profit = new Verweis(
        QStringLiteral("Profitieren Sie dabei von der einmaligen automatischen Ergebnisaktualisierung"), this,
        [this] { m_kontext.fenster.zeigen(fensternamen::kFEingabe); });
    profit->setWordWrap(true);
    // Enabled only when the target window is registered. The tooltip then comes from
    // nochNichtEnthalten with an empty hint, trimmed.
    profit->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFEingabe));
    if (!profit->isEnabled()) profit->setToolTip(nochNichtEnthalten(QString()).trimmed());
    gitter->addWidget(profit, z++, 1, 1, 3);
    eintrag(gitter, z++, "BFBaukasten", QStringLiteral("Hier geht es um den Tippzahlen-Pool"),
            fensternamen::kFBaukasten,
            QStringLiteral("Remis-Kandidaten können anhand der Tendenzen automatisch ausgeschlossen oder "
                           "favorisiert werden."),
            QStringLiteral("BK"), 0x6A1B9A);
    eintrag(
        gitter, z++, "BFOptimier", QStringLiteral("Hier geht es um Syteme"), fensternamen::kFZauber,
        QStringLiteral(
            "Aus dem Pool Ihrer Remiskandidaten können aus über 900 Systemen Tippreihen generiert werden."),
        QStringLiteral("SZ"), 0x00838F);
    eintrag(gitter, z++, "BFFilters", QStringLiteral("Statistik für die Orientierung"), fensternamen::kFStat2,
            QStringLiteral("Nutzen Sie die Statistiken für Gewinn- reihen,"), QStringLiteral("ST"), 0x5D4037);
    eintrag(gitter, z++, "bsSkinSpeedButton3", QStringLiteral("Zu den Tippreihen-Filtern"),
            fensternamen::kFFilter,
            QStringLiteral("reihen, um Ihre Tippreihen gezieltzu filtern. Sparen Sie"), QStringLiteral("F"),
            0x5D4037);
    auto* achtzig = new Verweis(QStringLiteral("sich bis zu 80 % der Reihen."), this,
                                [this] { m_kontext.fenster.zeigen(fensternamen::kFFilter); });
    // Same rule as the first link, here for the filter window.
    achtzig->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFFilter));
    if (!achtzig->isEnabled()) achtzig->setToolTip(nochNichtEnthalten(QString()).trimmed());
    gitter->addWidget(achtzig, z++, 1, 1, 3);
    textzeile(gitter, z++, QStringLiteral("Bringen Sie so beliebige Tippreihen- Pools auf Wunschgröße."));
    eintrag(gitter, z++, "bsSkinSpeedButton8", QStringLiteral("Zum manipulierbaren Zufallsgenerator"),
            fensternamen::kFZufall,
            QStringLiteral("Alternativ kann der Tipp über manipulierbaren Zufall erstellt werden."),
            QStringLiteral("ZG"), 0x00838F);
    eintrag(
        gitter, z++, "bsSkinSpeedButton4",
        QStringLiteral("Hier werden dem Programm Normalreihen \"zugeführt\"."), fensternamen::kFEingabeN,
        QStringLiteral("Tippreihen können aus Text- und Exceldateien importiert oder über die Zwischenablage "
                       "eingefügt werden."),
        QStringLiteral("N"), 0x1565C0);
    // The row is not advanced here: the plain line goes to the next row, and the extra increment
    // below starts the next entry after it. Rows run 10 for this entry, 11 for the line and 12 for
    // the live entry.
    eintrag(gitter, z, "bsSkinSpeedButton1", QStringLiteral("Systemscheine können auch gefüttert werden."),
            fensternamen::kFEingabeSys,
            QStringLiteral("Systeme lassen sich mit Spiel- scheinoptik einpflegen."), QStringLiteral("S"),
            0x1565C0);
    textzeile(gitter, ++z, QStringLiteral("Oder werten Sie einfach Ihre Tipps aus."));
    ++z;
    eintrag(gitter, z++, "BFLive", QStringLiteral("Fußball live und Tippauswertung"), fensternamen::kFMain,
            QStringLiteral(
                "Verfolgen Sie den Spieltag und sehen Sie Treffer und Chancen Ihrer Tipps mit jeder Spiel- "
                "standsveränderung."),
            QStringLiteral("LV"), 0xC62828);
    eintrag(gitter, z++, "BDruck2", QStringLiteral("Druck in Spielscheine"), fensternamen::kFDruck,
            QStringLiteral("Drucken Sie Ihre Tipp- reihen in Spielscheine."), QStringLiteral("DR"), 0x455A64);
    spalte->addLayout(gitter);
    spalte->addStretch(1);

    auto* fuss = new QHBoxLayout;
    fuss->setContentsMargins(16, 0, 16, 0);
    m_nichtMehr = new QCheckBox(QStringLiteral("Diese Fenster künftig nicht mehr zeigen"), this);
    m_nichtMehr->setObjectName(QStringLiteral("cbNichtMehr"));
    // Set before connecting, so the initial state never writes to the settings.
    m_nichtMehr->setChecked(m_kontext.zustand.einstellungen().lesen(kNichtZeigen));
    // Each toggle writes immediately and shows the Meldung the write returns.
    connect(m_nichtMehr, &QCheckBox::toggled, this, [this](bool an) {
        IniDatei ini = m_kontext.zustand.einstellungen();
        m_kontext.dialoge.zeigen(this, ini.schreiben(kNichtZeigen, an));
    });
    fuss->addWidget(m_nichtMehr, 0, Qt::AlignBottom);
    fuss->addStretch(1);
    m_news = new QGroupBox(QStringLiteral("News"), this);
    m_news->setObjectName(QStringLiteral("GrNews"));
    m_news->setCheckable(true);
    // An unchecked checkable group box disables its children, and the text is hidden explicitly as
    // well.
    m_news->setChecked(false); // rolled up
    m_news->setFixedWidth(360);
    auto* newsInhalt = new QVBoxLayout(m_news);
    auto* newsText = new QLabel(m_news);
    newsText->setObjectName(QStringLiteral("LNews"));
    newsText->setWordWrap(true);
    newsText->setVisible(false);
    newsInhalt->addWidget(newsText);
    connect(m_news, &QGroupBox::toggled, this, &TFAuswertung::newsUmschalten);
    fuss->addWidget(m_news);
    spalte->addLayout(fuss);

    // Not started here; menuleistenTimer lets start-up start it once the hand-over begins.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this,
            [this] { m_kontext.fenster.zeigen(fensternamen::kFMenuleiste); });

    // An initial size only; the first show recomputes it through startgroesse.
    resize(840, 600);
}

void TFAuswertung::setVisible(bool sichtbar) {
    // Sized and placed when first shown: the menu bar exists by then and the page goes below it.
    if (sichtbar && !m_platziert) {
        m_platziert = true;
        fensterposition::startgroesse(this, QSize(840, 600));
        // The read position goes in with the default sentinel kFensterMitte.
        fensterposition::anwenden(
            this, fensterposition::lesen(m_kontext.zustand.einstellungen(), kPositionAuswertung));
    }
    // The base call comes after placement, so the window appears directly at its place.
    QWidget::setVisible(sichtbar);
}

void TFAuswertung::eintrag(QGridLayout* gitter, int zeile, const char* knopfName, const QString& hinweis,
                           const QString& ziel, const QString& text, const QString& zeichen, QRgb farbe) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(knopfName));
    b->setIcon(symbol(zeichen, QColor(farbe)));
    b->setIconSize(QSize(28, 28));
    b->setFixedSize(34, 34);
    b->setAutoRaise(true);
    b->setToolTip(hinweis);
    b->setCursor(Qt::PointingHandCursor);
    // The button and its text are disabled together when the target is not registered, and both
    // carry the same tooltip.
    const bool da = m_kontext.fenster.verfuegbar(ziel);
    b->setEnabled(da);
    if (!da) b->setToolTip(nochNichtEnthalten(hinweis));
    // ziel is captured by value, so the lambda does not depend on the caller's string.
    connect(b, &QToolButton::clicked, this, [this, ziel] { m_kontext.fenster.zeigen(ziel); });
    auto* l = new QLabel(text, this);
    l->setWordWrap(true);
    l->setEnabled(da);
    if (!da) l->setToolTip(b->toolTip());
    gitter->addWidget(b, zeile, 0);
    gitter->addWidget(l, zeile, 1, 1, 3);
}

void TFAuswertung::textzeile(QGridLayout* gitter, int zeile, const QString& text) {
    // A plain line of an entry: in the text column, like the entries' own texts.
    auto* l = new QLabel(text, this);
    l->setWordWrap(true);
    gitter->addWidget(l, zeile, 1, 1, 3);
}

void TFAuswertung::newsUmschalten(bool auf) {
    auto* text = m_news->findChild<QLabel*>(QStringLiteral("LNews"));
    // Rolling up only hides the text.
    if (!auf) {
        text->setVisible(false);
        return;
    }
    if (!m_kontext.desktop.internetVerbindung()) {
        m_kontext.dialoge.meldung(
            this, Dialoge::Symbol::Information,
            QStringLiteral("Über dieses kleine Fenster werden aktuelle Informationen zum Programm "
                           "oder TOTO-Thema aufgerufen.\r\rDa diese online sind, muss eine "
                           "Verbindung zum Internet bestehen."));
        // Unchecking re-emits toggled(false), which hides the text again.
        m_news->setChecked(false);
        return;
    }
    // This build carries no news address: the unrolled box stays empty but says so.
    text->setText(QStringLiteral("Zurzeit liegen keine Neuigkeiten vor."));
    text->setVisible(true);
}

void TFAuswertung::positionSpeichern() {
    IniDatei ini = m_kontext.zustand.einstellungen();
    // Stores the frame's top-left corner under the launcher's keys and shows the resulting
    // Meldung.
    m_kontext.dialoge.zeigen(this, fensterposition::speichern(this, ini, kPositionAuswertung));
}

void TFAuswertung::closeEvent(QCloseEvent* e) {
    // Closing never destroys the launcher, since the event is ignored and the window only hidden.
    // This keeps it for the whole run, as a start-up window.
    e->ignore();
    hide();
}

void TFAuswertung::showEvent(QShowEvent* e) {
    // Runs on every show, before the base handler, so a negative left edge on a one-screen system
    // is corrected each time.
    fensterposition::linksNichtNegativ(this);
    QWidget::showEvent(e);
}

} // namespace remis

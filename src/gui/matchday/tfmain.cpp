/*
 * The match-day main window. It builds a menu row, a fixture-list row, a query row, the tile board
 * with the winnings panel in its free cells, and the ticket tabs beside them. It observes the
 * match day: Auswerten and every command that changes the match day end in anzeigen, which
 * re-renders the winnings panel, board and tickets. The live query is a step machine held by
 * Ergebnisabfrage. abfrageSchritt acts on each step it returns, loading pages through NetzZugang
 * or waiting on a timer, and feeds each answer back in. Settings, the remembered fixture list and
 * tickets are read on the first show and written on close.
 */
#include "matchday/tfmain.h"

#include "common/datumzeit.h"
#include "desktop.h"
#include "dialoge.h"
#include "live/abfrage.h"
#include "matchday/abfrageleiste.h"
#include "matchday/gewinnleiste.h"
#include "matchday/kachelbrett.h"
#include "matchday/tffrerg2.h"
#include "netzzugang.h"
#include "settings/adressen.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/hilfe.h"
#include "shell/symbole.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"
#include "tickets/scheintabs.h"
#include "tools/tfabbild.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace remis {

namespace {

namespace fs = std::filesystem;

// Heights in pixels of the three rows above the board. They are used as those rows' minimum
// heights and in standardGroesse.
constexpr int kMenuHoehe = 43;
constexpr int kSpielplanZeileHoehe = 50;
constexpr int kAbfrageZeileHoehe = 56;

} // namespace

TFMain::TFMain(Kontext& kontext, QWidget* eltern)
    : QMainWindow(eltern), m_kontext(kontext), m_tag(kontext.zustand.spieltag()) {
    setObjectName(fensternamen::kFMain);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    // Score changes evaluate only once the window has been shown.
    m_tag.setAuswertungAktiv(false);
    // Paired with nichtMehrBeobachten in the destructor.
    m_tag.beobachten(this);
    move(0, 0);
    m_http = new NetzZugang(this);
    m_ergebnisabfrage = std::make_unique<Ergebnisabfrage>(m_tag, m_kontext.zustand.uhr());
    bauen();
    // Sized before the menus are added: the menu bar's height counts as the empty bar's, as the
    // window has always opened.
    resize(standardGroesse());
    baueMenue();

    // Ticks every second; the direct call fills the clock at once instead of after the first tick.
    auto* uhr = new QTimer(this);
    uhr->setObjectName(QStringLiteral("Timer1"));
    uhr->setInterval(1000);
    connect(uhr, &QTimer::timeout, this, &TFMain::uhrZeigen);
    uhr->start();
    uhrZeigen();
    // Renders the empty match day so the panel, board and tabs show a consistent state before
    // anything is read.
    anzeigen();
}

TFMain::~TFMain() {
    // Stops the query and any pending download while the members they call back into still exist,
    // then unsubscribes so the match day no longer reaches this window.
    abfrageAbbrechen();
    m_tag.nichtMehrBeobachten(this);
}

// ---------------------------------------------------------------------------------------
// Building the window

QSize TFMain::standardGroesse() const {
    // The default height adds the menu row, board, query row, fixture-list row, a fixed 72 and the
    // menu bar's height.
    const int spielHoehe = Kachelbrett::groesse().height() + kAbfrageZeileHoehe + kSpielplanZeileHoehe;
    const QSize standard(1050, kMenuHoehe + spielHoehe + 72 + menuBar()->sizeHint().height());
    // Wider where texts, fonts or the ticket side need it: no scroll bar on a screen with room.
    const QSize inhalt = m_inhalt ? m_inhalt->minimumSizeHint() : QSize();
    // Either dimension grows to the content's minimum size hint, plus the menu bar's height, when
    // the content needs more.
    return standard.expandedTo({inhalt.width(), inhalt.height() + menuBar()->sizeHint().height()});
}

void TFMain::bauen() {
    auto* zentral = new QWidget(this);
    m_inhalt = zentral;
    auto* spalte = new QVBoxLayout(zentral);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(baueMenuZeile());

    m_brett = new Kachelbrett(m_tag);
    // The board only signals a stepped score; the match day stores it here.
    connect(m_brett, &Kachelbrett::torGeaendert, this,
            [this](int n, int h, int g) { m_tag.setzeTore(n, h, g); });
    connect(m_brett, &Kachelbrett::zuUmschalten, this, &TFMain::zuUmschalten);
    m_gewinnleiste = new Gewinnleiste;
    // The winnings panel fills the free cells beside tile 45.
    m_brett->restfeldEinsetzen(m_gewinnleiste);
    connect(m_gewinnleiste, &Gewinnleiste::auswertenGewuenscht, this, [this] { m_tag.Ergebnisauswertung(); });
    connect(m_gewinnleiste, &Gewinnleiste::direkteingabeGewuenscht, this,
            [this] { m_kontext.fenster.zeigen(fensternamen::kFGZEingabe); });

    // The rows above the board are as wide as the board, or wider when their texts need it.
    auto* links = new QVBoxLayout;
    links->setSpacing(0);
    for (QWidget* zeile : {baueSpielplanZeile(), baueAbfrageZeile()}) {
        // Each row above the board is at least as wide as the board.
        zeile->setMinimumWidth(Kachelbrett::groesse().width());
        links->addWidget(zeile);
    }
    links->addWidget(m_brett);
    links->addStretch(1);

    m_scheintabs = new Scheintabs(m_kontext);
    // Switching the ticket tab repaints the ticket pattern on the tiles.
    connect(m_scheintabs, &Scheintabs::musterGewechselt, m_brett, &Kachelbrett::musterZeigen);

    auto* unten = new QHBoxLayout;
    unten->setSpacing(4);
    unten->addLayout(links);
    // The ticket tabs take all width left over from the board column.
    unten->addWidget(m_scheintabs, 1);
    spalte->addLayout(unten, 1);
    // On screens smaller than the default size the window shrinks and scrolls.
    setCentralWidget(fensterposition::rollflaeche(zentral));
}

QWidget* TFMain::baueMenuZeile() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("PMenu"));
    p->setMinimumHeight(kMenuHoehe);
    auto* zeile = new QHBoxLayout(p);
    zeile->setContentsMargins(0, 0, 4, 0);
    zeile->addWidget(new TFfrMenu(m_kontext, this, fensternamen::kFMain, 1100), 1);
    auto* speichern = knopf(p, "BSave2", "Spielplan geson-\ndert speichern...");
    speichern->setMinimumHeight(38);
    connect(speichern, &QPushButton::clicked, this, &TFMain::spielplanGesondertSpeichern);
    zeile->addWidget(speichern);
    auto* hinweis = umbrechendesLabel(
        p, "Ein eingelesener Spielplan wird mit dem Schließen des Programms automatisch gespeichert.");
    hinweis->setObjectName(QStringLiteral("Label3"));
    hinweis->setFixedWidth(210);
    zeile->addWidget(hinweis);
    return p;
}

QWidget* TFMain::baueSpielplanZeile() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("PTop"));
    p->setMinimumHeight(kSpielplanZeileHoehe);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(3, 2, 3, 2);
    g->setVerticalSpacing(1);
    auto* oeffnen = knopf(p, "BOpen1", "Spielplan öffnen...");
    connect(oeffnen, &QPushButton::clicked, this, &TFMain::spielplanAuswaehlen);
    g->addWidget(oeffnen, 0, 0);
    auto* foto = new QToolButton(p);
    foto->setObjectName(QStringLiteral("BFoto"));
    foto->setText(QStringLiteral("Foto"));
    foto->setToolTip(QStringLiteral("Screenshot der Spielübersicht"));
    connect(foto, &QToolButton::clicked, this, &TFMain::fotoAufnehmen);
    g->addWidget(foto, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Datei"), p), 0, 2);
    m_dateiname = new QLabel(p);
    m_dateiname->setObjectName(QStringLiteral("LDatei"));
    m_dateiname->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_dateiname->setMinimumWidth(160);
    g->addWidget(m_dateiname, 0, 3);
    m_nichtSpeichern = new QCheckBox(
        QStringLiteral("Spielplan mit dem Schließen des Programms nicht automatisch speichern"), p);
    m_nichtSpeichern->setObjectName(QStringLiteral("cbMerkenSp2"));
    // Initial state only; einstellungenLesen overwrites it when a settings file exists.
    m_nichtSpeichern->setChecked(true);
    m_nichtSpeichern->setMinimumWidth(m_nichtSpeichern->sizeHint().width()); // never cut
    g->addWidget(m_nichtSpeichern, 1, 0, 1, 4);

    auto* uhr = new QWidget(p);
    uhr->setObjectName(QStringLiteral("PUhr"));
    auto* uz = new QHBoxLayout(uhr);
    uz->setContentsMargins(0, 0, 0, 0);
    uz->addWidget(umbrechendesLabel(uhr, "Zeit- korr."));
    auto* plus = knopf(uhr, "BPlus", "+");
    auto* minus = knopf(uhr, "BMinus", "-");
    for (QPushButton* b : {plus, minus}) {
        b->setFixedSize(22, 22);
        uz->addWidget(b);
    }
    connect(plus, &QPushButton::clicked, this, [this] { zeitkorrekturAendern(1); });
    connect(minus, &QPushButton::clicked, this, [this] { zeitkorrekturAendern(-1); });
    m_uhrzeit = new QLabel(uhr);
    m_uhrzeit->setObjectName(QStringLiteral("PZeit"));
    m_uhrzeit->setAlignment(Qt::AlignCenter);
    m_uhrzeit->setMinimumWidth(70);
    m_uhrzeit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred); // the time needs its width
    m_uhrzeit->setStyleSheet(
        QStringLiteral("background: black; color: #00FF00; font-weight: bold; font-size: 10pt;"));
    uz->addWidget(m_uhrzeit);
    // The clock panel spans both rows in the last column, while column 3, the file name, absorbs
    // extra width.
    g->addWidget(uhr, 0, 4, 2, 1);
    g->setColumnStretch(3, 1);
    return p;
}

QWidget* TFMain::baueAbfrageZeile() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("PTool1"));
    p->setMinimumHeight(kAbfrageZeileHoehe);
    auto* spalte = new QVBoxLayout(p);
    spalte->setContentsMargins(3, 1, 3, 1);
    spalte->setSpacing(1);
    auto* zeile1 = new QHBoxLayout;
    auto* zeile2 = new QHBoxLayout;
    spalte->addLayout(zeile1);
    spalte->addLayout(zeile2);
    m_spielplanMerken =
        new QCheckBox(QStringLiteral("Spielplan merken und mit dem Programmstart einlesen"), p);
    m_spielplanMerken->setObjectName(QStringLiteral("cbMerkenSp"));
    m_spielplanMerken->setChecked(true);
    m_spielplanMerken->setMinimumWidth(m_spielplanMerken->sizeHint().width()); // never cut
    zeile1->addWidget(m_spielplanMerken);
    zeile1->addWidget(new QLabel(QStringLiteral("(Häkchen vor Auswahl setzen.)"), p));
    zeile1->addStretch(1);

    m_abfrage = new Abfrageleiste(p);
    connect(m_abfrage, &Abfrageleiste::abfrageGewuenscht, this, &TFMain::abfrageStarten);
    zeile2->addWidget(m_abfrage);
    zeile2->addStretch(1);

    auto* alles = knopf(p, "BAlles", "Alles");
    alles->setToolTip(QStringLiteral("Alle Spiele schließen bzw. wieder öffnen"));
    connect(alles, &QPushButton::clicked, this, [this] {
        // The match day toggles all matches closed or open, then the whole window re-renders.
        m_tag.allesUmschalten();
        anzeigen();
    });
    zeile2->addWidget(alles);
    auto* null = knopf(p, "BNull", "0 : 0");
    null->setToolTip(QStringLiteral("Alle Spielstände auf 0 : 0 setzen und alle Spiele öffnen"));
    connect(null, &QPushButton::clicked, this, &TFMain::nullsetzen);
    zeile2->addWidget(null);

    zeile1->addWidget(new QLabel(QStringLiteral("Anzeigen"), p));
    const struct {
        const char* name;
        Kachelansicht ansicht;
        const char* zeichen;
        const char* hinweis;
    } ansichten[] = {{"BAnsicht", Kachelansicht::Laufende, "▶", "Laufende Spiele"},
                     {"bsSkinSpeedButton4", Kachelansicht::Alle, "A", "Alle Spiele"},
                     {"bsSkinSpeedButton2", Kachelansicht::Beendete, "■", "Beendete Spiele"},
                     {"bsSkinSpeedButton1", Kachelansicht::Offene, "O", "Offene Spiele"}};
    for (const auto& a : ansichten) {
        auto* b = new QToolButton(p);
        b->setObjectName(QString::fromLatin1(a.name));
        // The view mode is kept on the button as the property "Modus".
        b->setProperty("Modus", static_cast<int>(a.ansicht));
        b->setIcon(symbol(QString::fromUtf8(a.zeichen), QColor(0x1686BC)));
        b->setIconSize(QSize(16, 16));
        b->setToolTip(QString::fromUtf8(a.hinweis));
        // Copied out of the table so the lambda holds the value itself.
        const Kachelansicht ansicht = a.ansicht;
        connect(b, &QToolButton::clicked, this, [this, ansicht] { ansichtWaehlen(ansicht); });
        zeile1->addWidget(b);
    }
    return p;
}

void TFMain::baueMenue() {
    // wirkung may be a lambda or a member-function pointer; connect accepts both with this as the
    // receiver.
    const auto eintrag = [this](QMenu* menue, const char* t, auto wirkung) {
        QAction* a = menue->addAction(QString::fromUtf8(t));
        connect(a, &QAction::triggered, this, wirkung);
        return a;
    };
    // These entries are disabled and connect no action.
    const auto ohneWirkung = [](QMenu* menue, const char* t) {
        QAction* a = menue->addAction(QString::fromUtf8(t));
        a->setEnabled(false);
        return a;
    };
    // Entries that open another window are usable once the program contains that window.
    const auto fensterEintrag = [this](QMenu* menue, const char* t, QLatin1StringView name) {
        QAction* a = menue->addAction(QString::fromUtf8(t));
        // Availability is checked once while the menu is built, not each time the menu opens.
        a->setEnabled(m_kontext.fenster.verfuegbar(name));
        connect(a, &QAction::triggered, this, [this, name] { m_kontext.fenster.zeigen(name); });
        return a;
    };
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    eintrag(datei, "Tippschein(e) öffnen...", [this] { m_scheintabs->oeffnen(); });
    fensterEintrag(datei, "Neuen Normalschein eingeben...", fensternamen::kFEingabeN);
    fensterEintrag(datei, "Neuen Systemschein eingeben...", fensternamen::kFEingabeSys);
    fensterEintrag(datei, "Tippschein bedrucken...", fensternamen::kFDruck);
    datei->addSeparator();
    ohneWirkung(datei, "Gesondert gespeicherte Spielstände öffnen...");
    eintrag(datei, "Spielstände gesondert speichern...", &TFMain::spielplanGesondertSpeichern);
    ohneWirkung(datei, "Automatisch gespeicherte Spielstände einlesen ");
    datei->addSeparator();
    fensterEintrag(datei, "Spielsystem auswählen...", fensternamen::kFZauber);
    datei->addSeparator();
    // Quitting goes through close, so closeEvent stores the settings and scores.
    eintrag(datei, "&Beenden", &QWidget::close);

    QMenu* extras = menuBar()->addMenu(QStringLiteral("&Extras"));
    fensterEintrag(extras, "&Statistik", fensternamen::kFStat2);
    fensterEintrag(extras, "S&ysteme", fensternamen::kFZauber);
    fensterEintrag(extras, "&Filter", fensternamen::kFFilter);
    fensterEintrag(extras, "&n über k berechnen", fensternamen::kFNueberK);
    fensterEintrag(extras, "&Kalender", fensternamen::kFKal);
    eintrag(extras, "Taschen&rechner", [this] {
        // When no calculator program can be started, an information message says so instead.
        if (!m_kontext.desktop.taschenrechnerStarten())
            m_kontext.dialoge.meldung(this, Dialoge::Symbol::Information,
                                      QString::fromStdString(mitAbbruch(
                                          "Auf diesem Rechner ist kein Taschenrechner-Programm installiert.",
                                          Abbruch::ErstEinmal, Umbruch::Cr)));
    });
    fensterEintrag(extras, "&Update-Prüfung", fensternamen::kFNeu);

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    eintrag(hilfe, "&Inhalt", [this] { hilfeZeigen(m_kontext, 1010); });
    eintrag(hilfe, "In Hilfe &suchen...", [this] { hilfeSuchen(m_kontext); });
    fensterEintrag(hilfe, "&Update-Prüfung", fensternamen::kFNeu);
    fensterEintrag(hilfe, "Programm-&Info", fensternamen::kFInfo);
}

// ---------------------------------------------------------------------------------------
// Rendering the match day

void TFMain::Auswerten(const Spieltag&) {
    // Called by the match day it observes; every notification leads to a full re-render.
    anzeigen();
}

void TFMain::anzeigen() {
    // The winnings panel, then tile backgrounds and closed states, then the ticket tabs.
    m_gewinnleiste->anzeigen(m_tag);
    m_brett->auswertungZeigen();
    m_scheintabs->anzeigen();
}

void TFMain::uhrZeigen() {
    // The clock value counts in days, so a correction in hours is divided by 24: +1 hour adds 1/24
    // day, and 14:00:00 shows as 15:00:00.
    const DatumZeit z = ausTageszahl(m_kontext.zustand.uhr().jetzt() + m_tag.Zeitkorrektur() / 24.0);
    m_uhrzeit->setText(QStringLiteral("%1:%2:%3")
                           .arg(z.stunde, 2, 10, QLatin1Char('0'))
                           .arg(z.minute, 2, 10, QLatin1Char('0'))
                           .arg(z.sekunde, 2, 10, QLatin1Char('0')));
}

// ---------------------------------------------------------------------------------------
// Commands of the match day

void TFMain::zuUmschalten(int n) {
    // The current closed state is read from the plan's Zu array, indexed by match number, and
    // inverted.
    const bool zu = !m_tag.plan().Zu[static_cast<std::size_t>(n)];
    // Closing shows the kick-off text again (the match day sets it); the tile renders it.
    m_tag.setzeZu(n, zu);
    // Only tile n's status line is redrawn; the other tiles are unchanged by this command.
    m_brett->zeitFarbe(n);
    anzeigen();
}

void TFMain::zeitkorrekturAendern(int stunden) {
    // Dropped while a query runs: the query colours the tiles by the correction it began with.
    if (m_ergebnisabfrage->laeuft()) return;
    m_tag.setzeZeitkorrektur(m_tag.Zeitkorrektur() + stunden);
    // Every tile's time colour depends on the correction, so all are recoloured, along with the
    // clock.
    m_brett->zeitFarben();
    uhrZeigen();
    // In automatic mode a new query starts right away with the new correction.
    if (m_abfrage->automatisch()) abfrageStarten();
}

// ---------------------------------------------------------------------------------------
// Live query

void TFMain::abfrageStarten() {
    const IniDatei ini = m_kontext.zustand.einstellungen();
    // A non-empty message means the configured live address is unusable.
    const Meldung adressfehler = adressePruefen(kLiveSeite, ini.lesen(kLiveSeite), ini.pfad());
    // The connection state is asked only when the query could go to the network.
    const bool verbunden =
        adressfehler || m_ergebnisabfrage->laeuft() || m_kontext.desktop.internetVerbindung();
    // Every step that starts or continues the query is handled in abfrageSchritt.
    abfrageSchritt(m_ergebnisabfrage->starten(verbunden, adressfehler));
}

void TFMain::abfrageSchritt(const Abfrageschritt& schritt) {
    using Art = Abfrageschritt::Art;
    // Nichts and Verworfen need no action. Meldung ends the query with a message and may switch
    // automatic mode off. SeiteLaden downloads the day's page and feeds the answer back in. Warten
    // shows the partial results and resumes later. Fertig shows the final state. Abgebrochen only
    // clears the running mark.
    switch (schritt.art) {
    case Art::Nichts:
    case Art::Verworfen:
        return;
    case Art::Meldung:
        m_abfrage->setzeAbfrageLaeuft(false);
        m_kontext.dialoge.zeigen(this, schritt.meldung);
        if (schritt.automatikAus) m_abfrage->setzeAutomatisch(false);
        return;
    case Art::SeiteLaden: {
        m_abfrage->setzeAbfrageLaeuft(true);
        const IniDatei ini = m_kontext.zustand.einstellungen();
        HttpAnfrage anfrage;
        anfrage.adresse = tagesseitenAdresse(ini.lesen(kLiveSeite), schritt.tag);
        // The answer re-enters the step machine, so the query runs as a loop of download and step
        // until a step ends it.
        m_http->holen(anfrage, [this](HttpAntwort antwort) {
            abfrageSchritt(m_ergebnisabfrage->seiteGeladen(antwort));
        });
        return;
    }
    case Art::Warten:
        liveZeigen();
        // Bound to this window, so the timer is dropped with it. The laeuft check drops it as well
        // when the query was cancelled during the pause.
        QTimer::singleShot(schritt.wartenMs, this, [this] {
            if (m_ergebnisabfrage->laeuft()) abfrageSchritt(m_ergebnisabfrage->pauseVorbei());
        });
        return;
    case Art::Fertig:
        m_abfrage->setzeAbfrageLaeuft(false);
        liveZeigen();
        // The sound plays only when the step asks for it and the query bar's sound option is on.
        if (schritt.klingeln && m_abfrage->ton()) m_kontext.desktop.tonSpielen();
        if (!schritt.blinken.leer()) m_brett->blinken(schritt.blinken);
        return;
    case Art::Abgebrochen:
        m_abfrage->setzeAbfrageLaeuft(false);
        return;
    }
}

void TFMain::abfrageAbbrechen() {
    // Cancels both the step machine and any pending download, then clears the running mark on the
    // query bar when it exists.
    m_ergebnisabfrage->abbrechen();
    m_http->abbrechen();
    if (m_abfrage) m_abfrage->setzeAbfrageLaeuft(false);
}

void TFMain::liveZeigen() {
    // Before a fixture list is loaded, nothing is rendered.
    if (!m_tag.SpielplanGeladen()) return;
    m_brett->zeitFarben();
    // Scores are written into the tiles without being reported back as user changes.
    m_brett->spielstaendeZeigen();
    anzeigen();
}

void TFMain::nullsetzen() {
    // The match day zeroes the scores and opens the matches, and the tiles then show the new
    // scores.
    m_tag.nullsetzen();
    m_brett->spielstaendeZeigen();
    anzeigen();
}

void TFMain::ansichtWaehlen(Kachelansicht ansicht) {
    // The view rule uses the clock without the time correction.
    m_brett->ansichtZeigen(sichtbareSpiele(m_tag.plan(), ansicht, m_kontext.zustand.uhr().jetzt()));
}

void TFMain::fotoAufnehmen() {
    // The watermark goes into a strip below the tiles, at its right end, where it covers no
    // score and no winning number.
    TFAbbild::aufnehmen(m_kontext, m_brett, QString(), 0, 8, 130, 26);
}

// ---------------------------------------------------------------------------------------
// Fixture list

void TFMain::spielplanAuswaehlen() {
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().spielplaene(), QStringLiteral("Spielplan-Datei öffnen"),
                    QStringLiteral("Spielplan|*.sp45"), QStringLiteral("sp45"));
    // Single selection; only the first path is used.
    const QStringList gewaehlt = m_kontext.dialoge.dateienOeffnen(this, wahl, false);
    if (gewaehlt.isEmpty()) return;
    if (m_spielplanMerken->isChecked()) {
        IniDatei ini = m_kontext.zustand.einstellungen();
        // When "remember" is checked, the path is stored so the next start reads this fixture
        // list; a failure to write is shown.
        m_kontext.dialoge.zeigen(this, ini.schreiben(kSpielplanDatei, gewaehlt.front().toStdString()));
    }
    spielplanLaden(gewaehlt.front(), true);
}

void TFMain::spielplanLaden(const QString& pfad, bool oeffnen) {
    const fs::path p = pfadVon(pfad);
    std::error_code ec;
    // An empty path or a missing file, such as a remembered file that was since deleted, returns
    // silently. The error_code overload keeps a filesystem error from throwing.
    if (pfad.isEmpty() || !fs::is_regular_file(p, ec)) return;
    // A user's choice reads through spielplanOeffnen; the remembered list at start-up reads
    // through spielplanLesen.
    const auto gelesen = oeffnen ? spielplanOeffnen(p, m_tag.plan()) : spielplanLesen(p, m_tag.plan());
    if (!gelesen) {
        // On a read error the current fixture list and display stay as they were.
        m_kontext.dialoge.zeigen(this, gelesen.meldung());
        return;
    }
    abfrageAbbrechen(); // a running query belongs to the fixture list it began with
    // The tiles take the new teams and kick-offs before the match day takes the plan. Time colours
    // and scores come after uebernehmen, because they render the match day's new state.
    m_brett->spielplanZeigen(*gelesen);
    m_dateiname->setText(QString::fromStdString(p.filename().string()));
    m_tag.uebernehmen(*gelesen, p);
    m_brett->zeitFarben();
    m_brett->spielstaendeZeigen();
    anzeigen();
}

void TFMain::spielplanGesondertSpeichern() {
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().spielplaene(), QStringLiteral("Spielplan gesondert speichern"),
                    QStringLiteral("Spielplan-Datei|*.sp45"), QStringLiteral("sp45"));
    const QString pfad = m_kontext.dialoge.dateiSpeichern(this, wahl);
    if (pfad.isEmpty()) return;
    // A returned message means writing failed; it is shown and the displayed file name is left as
    // it was.
    if (const Meldung m = spielplanSchreiben(pfadVon(pfad), m_tag.plan())) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    m_dateiname->setText(QFileInfo(pfad).fileName());
}

// ---------------------------------------------------------------------------------------
// Showing and closing

void TFMain::positionAnwenden() {
    const IniDatei ini = m_kontext.zustand.einstellungen();
    // Without a settings file the window stays at (0, 0).
    if (ini.existiert())
        fensterposition::laden(this, ini, kPositionHaupt);
    else
        fensterposition::setzen(this,
                                fensterposition::position(this)); // 0/0, kept out from under the menu bar
}

void TFMain::einstellungenLesen() {
    const IniDatei ini = m_kontext.zustand.einstellungen();
    // Without a settings file, every control keeps its built-in default.
    if (!ini.existiert()) return;
    m_abfrage->einstellungenLesen(ini);
    m_spielplanMerken->setChecked(ini.lesen(kSpielplanMerken));
    m_nichtSpeichern->setChecked(ini.lesen(kSpielstaendeNichtSpeichern));
    spielplanLaden(QString::fromStdString(ini.lesen(kSpielplanDatei)), false);
    // Automatic queries start once the remembered fixture list is read.
    m_abfrage->setzeAutomatisch(ini.lesen(kAuto));
    m_scheintabs->einstellungenLesen(ini);
    // The all-closed state is switched on only when stored and not already set; it is never
    // switched off here.
    if (ini.lesen(kAlleZu) && !m_tag.alles()) m_tag.setzeAlles(true);
}

void TFMain::setVisible(bool sichtbar) {
    // Size and place the window before the window system shows it: a move afterwards would
    // place the client area where the frame belongs.
    if (sichtbar && !isVisible()) {
        // The start size is applied only before the first show. The position is applied on every
        // change from hidden to visible.
        if (!m_gezeigt) fensterposition::startgroesse(this, standardGroesse());
        positionAnwenden();
    }
    QMainWindow::setVisible(sichtbar);
}

void TFMain::showEvent(QShowEvent* e) {
    if (!m_gezeigt) {
        // The remembered fixture list and tickets are read on the first show only: showing the
        // window again must not add the same tickets a second time.
        einstellungenLesen();
        m_gezeigt = true;
    }
    // Evaluation turns on here and runs at once, so every show brings the display up to date.
    m_tag.setAuswertungAktiv(true);
    m_tag.Ergebnisauswertung();
    QMainWindow::showEvent(e);
}

void TFMain::einstellungenSchreiben() {
    IniDatei ini = m_kontext.zustand.einstellungen();
    // The ticket tabs' values come first; the window's own values are appended and all are written
    // in one call.
    std::vector<IniDatei::Wert> werte = m_scheintabs->einstellungen();
    werte.insert(werte.end(),
                 {IniDatei::eintrag(kSpielplanMerken, m_spielplanMerken->isChecked()),
                  IniDatei::eintrag(kSpielstaendeNichtSpeichern, m_nichtSpeichern->isChecked()),
                  IniDatei::eintrag(kAuto, m_abfrage->automatisch()),
                  IniDatei::eintrag(kPositionHaupt.links, fensterposition::position(this).x()),
                  IniDatei::eintrag(kPositionHaupt.oben, fensterposition::position(this).y()),
                  IniDatei::eintrag(kAlleZu, m_tag.alles()), IniDatei::eintrag(kTon, m_abfrage->ton()),
                  IniDatei::eintrag(kAbfrageIntervall, m_abfrage->intervall())});
    m_kontext.dialoge.zeigen(this, ini.schreibenMehrere(werte));
}

void TFMain::closeEvent(QCloseEvent* e) {
    abfrageAbbrechen();
    // A window that was never shown has nothing of its own to store: its control states would
    // only overwrite the stored settings with the initial ones.
    if (m_gezeigt) {
        einstellungenSchreiben();
        // Scores are saved unless "don't save automatically" is checked; any message is shown
        // before the window closes.
        m_kontext.dialoge.zeigen(this,
                                 speichernBeimSchliessen(m_tag, m_kontext.zustand.ordner().spielstaende(),
                                                         m_nichtSpeichern->isChecked()));
    }
    // The close is always accepted; write failures are only reported.
    e->accept();
}

} // namespace remis

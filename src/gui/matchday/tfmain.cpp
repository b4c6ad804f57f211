#include "matchday/tfmain.h"

#include "common/datumzeit.h"
#include "dialoge.h"
#include "matchday/tffrerg2.h"
#include "matchday/tpgewz.h"
#include "plattform.h"
#include "settings/inidatei.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/hilfe.h"
#include "shell/symbole.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"
#include "tickets/tffrgrid.h"
#include "tickets/tffrscheine.h"
#include "tickets/tflook.h"
#include "tools/tfabbild.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace remis {

namespace {

namespace fs = std::filesystem;

constexpr int kPToolHoehe = 56;
constexpr int kPTopHoehe = 50;
constexpr int kMinuten[5] = {1, 3, 5, 10, 15};
const QColor kMusterNeutral(0x9DFF9D);

fs::path pfadVon(const QString& s) {
    return fs::path(s.toStdString());
}
QString text(const fs::path& p) {
    return QString::fromStdString(p.string());
}

QLabel* wrapLabel(QWidget* eltern, const char* t) {
    auto* l = new QLabel(QString::fromUtf8(t), eltern);
    l->setWordWrap(true);
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* name, const char* t) {
    auto* b = new QPushButton(QString::fromUtf8(t), eltern);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QString nichtEnthalten() {
    return QStringLiteral(" (in dieser Version noch nicht enthalten)");
}

} // namespace

TFMain::TFMain(Kontext& kontext, QWidget* eltern)
    : QMainWindow(eltern), m_kontext(kontext), m_tag(kontext.zustand.spieltag()) {
    setObjectName(QStringLiteral("FMain"));
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    // Score changes evaluate only once the window has been shown.
    m_tag.setAuswertungAktiv(false);
    m_tag.beobachten(this);
    move(0, 0);
    bauen();
    baueMenue();

    m_blink = new QTimer(this);
    m_blink->setObjectName(QStringLiteral("TimerBlink"));
    m_blink->setInterval(500);
    connect(m_blink, &QTimer::timeout, this, [this] {
        const QColor farbe = m_blinkPhase == 1 ? QColor(0x00FF00) : QColor(0xFFFF00);
        for (int n : m_geaendert) kachel(n)->setNummerFarbe(farbe);
        m_blinkPhase = m_blinkPhase == 1 ? 2 : 1;
    });
    m_blinkDauer = new QTimer(this);
    m_blinkDauer->setObjectName(QStringLiteral("TimerBlinkDauer"));
    m_blinkDauer->setInterval(9000);
    m_blinkDauer->setSingleShot(true);
    connect(m_blinkDauer, &QTimer::timeout, this, [this] {
        m_blink->stop();
        for (int n : m_geaendert) kachel(n)->setNummerFarbe(QColor(0xFFFF00));
    });
    auto* uhr = new QTimer(this);
    uhr->setObjectName(QStringLiteral("Timer1"));
    uhr->setInterval(1000);
    connect(uhr, &QTimer::timeout, this, &TFMain::uhrZeigen);
    uhr->start();
    uhrZeigen();
    anzeigen();
}

TFMain::~TFMain() {
    m_tag.nichtMehrBeobachten(this);
}

// ---------------------------------------------------------------------------------------
// Building the window

void TFMain::bauen() {
    auto* zentral = new QWidget(this);
    auto* spalte = new QVBoxLayout(zentral);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    auto* pMenu = new QWidget(zentral);
    pMenu->setObjectName(QStringLiteral("PMenu"));
    pMenu->setFixedHeight(43);
    auto* menuZeile = new QHBoxLayout(pMenu);
    menuZeile->setContentsMargins(0, 0, 4, 0);
    menuZeile->addWidget(new TFfrMenu(m_kontext, this, QStringLiteral("FMain"), 1100), 1);
    auto* speichern = knopf(pMenu, "BSave2", "Spielplan geson-\ndert speichern...");
    speichern->setFixedHeight(38);
    connect(speichern, &QPushButton::clicked, this, &TFMain::Spielstndegesondertspeichern1Click);
    menuZeile->addWidget(speichern);
    auto* label3 =
        wrapLabel(pMenu, "Ein eingelesener Spielplan wird mit dem Schließen des Programms automatisch "
                         "gespeichert.");
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setFixedWidth(210);
    menuZeile->addWidget(label3);
    spalte->addWidget(pMenu);

    auto* unten = new QHBoxLayout;
    unten->setSpacing(4);
    auto* links = new QVBoxLayout;
    links->setSpacing(0);
    links->addWidget(bauePTop());
    links->addWidget(bauePTool1());
    links->addWidget(bauePBase());
    links->addStretch(1);
    unten->addLayout(links);
    unten->addWidget(baueRechts(), 1);
    spalte->addLayout(unten, 1);
    setCentralWidget(zentral);

    // Match area: 7 tiles wide plus 22; 7 tiles high plus the tool panels plus 34.
    const int matchHoehe = 7 * TFfrErg2::kHoehe + kPToolHoehe + kPTopHoehe + 34;
    resize(1050, 43 + matchHoehe + 72 + menuBar()->sizeHint().height());
}

QWidget* TFMain::bauePTop() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("PTop"));
    p->setFixedSize(7 * TFfrErg2::kBreite + 22, kPTopHoehe);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(3, 2, 3, 2);
    g->setVerticalSpacing(1);
    auto* oeffnen = knopf(p, "BOpen1", "Spielplan öffnen...");
    connect(oeffnen, &QPushButton::clicked, this, &TFMain::BOpen1Click);
    g->addWidget(oeffnen, 0, 0);
    auto* foto = new QToolButton(p);
    foto->setObjectName(QStringLiteral("BFoto"));
    foto->setText(QStringLiteral("Foto"));
    foto->setToolTip(QStringLiteral("Screenshot der Spielübersicht"));
    connect(foto, &QToolButton::clicked, this, &TFMain::BFotoClick);
    g->addWidget(foto, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Datei"), p), 0, 2);
    m_lDatei = new QLabel(p);
    m_lDatei->setObjectName(QStringLiteral("LDatei"));
    m_lDatei->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_lDatei->setMinimumWidth(160);
    g->addWidget(m_lDatei, 0, 3);
    m_cbMerkenSp2 = new QCheckBox(
        QStringLiteral("Spielplan mit dem Schließen des Programms nicht automatisch speichern"), p);
    m_cbMerkenSp2->setObjectName(QStringLiteral("cbMerkenSp2"));
    m_cbMerkenSp2->setChecked(true);
    g->addWidget(m_cbMerkenSp2, 1, 0, 1, 4);

    auto* uhr = new QWidget(p);
    uhr->setObjectName(QStringLiteral("PUhr"));
    auto* uz = new QHBoxLayout(uhr);
    uz->setContentsMargins(0, 0, 0, 0);
    uz->addWidget(wrapLabel(uhr, "Zeit- korr."));
    auto* plus = knopf(uhr, "BPlus", "+");
    auto* minus = knopf(uhr, "BMinus", "-");
    for (QPushButton* b : {plus, minus}) {
        b->setFixedSize(22, 22);
        uz->addWidget(b);
    }
    connect(plus, &QPushButton::clicked, this, [this] {
        m_tag.setzeZeitkorrektur(m_tag.Zeitkorrektur() + 1);
        Farbenspiel();
        uhrZeigen();
    });
    connect(minus, &QPushButton::clicked, this, [this] {
        m_tag.setzeZeitkorrektur(m_tag.Zeitkorrektur() - 1);
        Farbenspiel();
        uhrZeigen();
    });
    m_pZeit = new QLabel(uhr);
    m_pZeit->setObjectName(QStringLiteral("PZeit"));
    m_pZeit->setAlignment(Qt::AlignCenter);
    m_pZeit->setMinimumWidth(70);
    m_pZeit->setStyleSheet(
        QStringLiteral("background: black; color: #00FF00; font-weight: bold; font-size: 10pt;"));
    uz->addWidget(m_pZeit);
    g->addWidget(uhr, 0, 4, 2, 1);
    g->setColumnStretch(3, 1);
    return p;
}

QWidget* TFMain::bauePTool1() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("PTool1"));
    p->setFixedSize(7 * TFfrErg2::kBreite + 22, kPToolHoehe);
    auto* spalte = new QVBoxLayout(p);
    spalte->setContentsMargins(3, 1, 3, 1);
    spalte->setSpacing(1);
    auto* zeile1 = new QHBoxLayout;
    auto* zeile2 = new QHBoxLayout;
    spalte->addLayout(zeile1);
    spalte->addLayout(zeile2);
    m_cbMerkenSp = new QCheckBox(QStringLiteral("Spielplan merken und mit dem Programmstart einlesen"), p);
    m_cbMerkenSp->setObjectName(QStringLiteral("cbMerkenSp"));
    m_cbMerkenSp->setChecked(true);
    zeile1->addWidget(m_cbMerkenSp);
    zeile1->addWidget(new QLabel(QStringLiteral("(Häkchen vor Auswahl setzen.)"), p));
    zeile1->addStretch(1);

    auto* abfrage = knopf(p, "BAbfrage", "Ergebnisse abfragen");
    abfrage->setEnabled(false);
    abfrage->setToolTip(QStringLiteral("Ergebnisabfrage") + nichtEnthalten());
    zeile2->addWidget(abfrage);
    m_cbAuto = new QCheckBox(QStringLiteral("Automatisch"), p);
    m_cbAuto->setObjectName(QStringLiteral("cbAuto"));
    m_cbAuto->setEnabled(false);
    m_cbAuto->setToolTip(QStringLiteral("Automatische Ergebnisabfrage") + nichtEnthalten());
    zeile2->addWidget(m_cbAuto);
    m_cbTon = new QCheckBox(QStringLiteral("Ton"), p);
    m_cbTon->setObjectName(QStringLiteral("cbTon"));
    zeile2->addWidget(m_cbTon);
    zeile2->addSpacing(8);
    zeile2->addWidget(new QLabel(QStringLiteral("Intervall in Min."), p));
    m_upInt = new QSpinBox(p);
    m_upInt->setObjectName(QStringLiteral("upInt"));
    m_upInt->setRange(1, 5);
    m_upInt->setValue(2);
    m_upInt->setFixedWidth(40);
    zeile2->addWidget(m_upInt);
    m_lakt = new QLabel(QStringLiteral("3"), p);
    m_lakt->setObjectName(QStringLiteral("Lakt"));
    m_lakt->setMinimumWidth(18);
    m_lakt->setStyleSheet(QStringLiteral("font-weight: bold;"));
    zeile2->addWidget(m_lakt);
    connect(m_upInt, &QSpinBox::valueChanged, this,
            [this](int pos) { m_lakt->setText(QString::number(kMinuten[std::clamp(pos, 1, 5) - 1])); });
    zeile2->addStretch(1);

    auto* alles = knopf(p, "BAlles", "Alles");
    alles->setToolTip(QStringLiteral("Alle Spiele schließen bzw. wieder öffnen"));
    connect(alles, &QPushButton::clicked, this, &TFMain::BAllesClick);
    zeile2->addWidget(alles);
    auto* null = knopf(p, "BNull", "0 : 0");
    null->setToolTip(QStringLiteral("Alle Spielstände auf 0 : 0 setzen und alle Spiele öffnen"));
    connect(null, &QPushButton::clicked, this, &TFMain::BNullClick);
    zeile2->addWidget(null);

    zeile1->addWidget(new QLabel(QStringLiteral("Anzeigen"), p));
    const struct {
        const char* name;
        int modus;
        const char* zeichen;
        const char* hinweis;
    } filter[] = {{"BAnsicht", 1, "▶", "Laufende Spiele"},
                  {"bsSkinSpeedButton4", 2, "A", "Alle Spiele"},
                  {"bsSkinSpeedButton2", 3, "■", "Beendete Spiele"},
                  {"bsSkinSpeedButton1", 4, "O", "Offene Spiele"}};
    for (const auto& fb : filter) {
        auto* b = new QToolButton(p);
        b->setObjectName(QString::fromLatin1(fb.name));
        b->setProperty("Modus", fb.modus);
        b->setIcon(symbol(QString::fromUtf8(fb.zeichen), QColor(0x1686BC)));
        b->setIconSize(QSize(16, 16));
        b->setToolTip(QString::fromUtf8(fb.hinweis));
        const int modus = fb.modus;
        connect(b, &QToolButton::clicked, this, [this, modus] { TabFilter(modus); });
        zeile1->addWidget(b);
    }
    return p;
}

QWidget* TFMain::bauePBase() {
    m_pBase = new QWidget;
    m_pBase->setObjectName(QStringLiteral("PBase"));
    const int breite = 7 * TFfrErg2::kBreite + 22;
    m_pBase->setFixedSize(breite, 7 * TFfrErg2::kHoehe + 34);
    for (int a = 1; a <= kSpiele; ++a) {
        const int i = (a - 1) / 7;
        const int j = (a - 1) % 7 + 1;
        auto* t = new TFfrErg2(a, m_pBase);
        t->move(3 + (j - 1) * (TFfrErg2::kBreite + 2), 5 + i * (TFfrErg2::kHoehe + 4));
        connect(t, &TFfrErg2::torGeaendert, this, [this](int n, int h, int g) { m_tag.setzeTore(n, h, g); });
        connect(t, &TFfrErg2::zuUmschalten, this, [this](int n) {
            const bool zu = !m_tag.plan().Zu[static_cast<std::size_t>(n)];
            // Closing shows the kick-off text again; the time colouring then recolours it.
            if (zu) kachel(n)->anstossZeigen();
            m_tag.setzeZu(n, zu);
            FarbenspielEinzel(n);
            anzeigen();
        });
        m_kacheln[static_cast<std::size_t>(a)] = t;
    }
    QWidget* rest = bauePRest();
    const QPoint oben45 = kachel(45)->pos();
    const QPoint links39 = kachel(39)->pos();
    rest->setGeometry(links39.x(), oben45.y(), breite - links39.x() - 3, TFfrErg2::kHoehe);
    return m_pBase;
}

QWidget* TFMain::bauePRest() {
    auto* rest = new QFrame(m_pBase);
    rest->setObjectName(QStringLiteral("PRest"));
    rest->setFrameShape(QFrame::StyledPanel);

    auto* gew = new QFrame(rest);
    gew->setObjectName(QStringLiteral("PGewReihe"));
    gew->setGeometry(2, 2, 280, 36);
    auto* gewText = wrapLabel(gew, "Gewinn- zahlen:");
    gewText->setGeometry(2, 1, 54, 34);
    for (int i = 1; i <= 7; ++i) {
        auto* p = new TPGewZ(i, gew);
        p->move(58 + (i - 1) * 30 + (i == 7 ? 7 : 0), 7);
        m_gewZ[static_cast<std::size_t>(i)] = p;
    }

    auto* offen = new QLabel(QStringLiteral("offen"), rest);
    offen->setGeometry(290, 2, 40, 16);
    m_lOffen = new QLabel(QStringLiteral("45"), rest);
    m_lOffen->setObjectName(QStringLiteral("LOffen"));
    m_lOffen->setGeometry(330, 2, 30, 16);
    auto* zu = new QLabel(QStringLiteral("zu"), rest);
    zu->setGeometry(290, 20, 40, 16);
    m_lZu = new QLabel(QStringLiteral("0"), rest);
    m_lZu->setObjectName(QStringLiteral("LZu"));
    m_lZu->setGeometry(330, 20, 30, 16);
    for (QLabel* l : {m_lOffen, m_lZu}) l->setStyleSheet(QStringLiteral("font-weight: bold;"));

    auto* auswerten = knopf(rest, "BAuswerten", "Ergebnis-\nauswertung");
    auswerten->setGeometry(2, 41, 80, 38);
    connect(auswerten, &QPushButton::clicked, this, &TFMain::BAuswertenClick);
    auto* direkt = knopf(rest, "BGZdirekt", "Gewinnzahlen\ndirekt eingeben");
    direkt->setGeometry(84, 41, 98, 38);
    connect(direkt, &QPushButton::clicked, this, [this] { fensterZeigen("FGZEingabe"); });

    m_pue = new QWidget(rest);
    m_pue->setObjectName(QStringLiteral("PUE"));
    m_pue->setGeometry(186, 41, 214, 38);
    const char* titel[6] = {"0 : 0", "1 : 1", "2 : 2", "3 : 3", "4 : 4", "X : X"};
    for (int i = 0; i < 6; ++i) {
        auto* t = new QLabel(QString::fromLatin1(titel[i]), m_pue);
        t->setGeometry(i * 35, 0, 34, 18);
        t->setAlignment(Qt::AlignCenter);
        auto* z = new QLabel(QStringLiteral("0"), m_pue);
        z->setObjectName(QStringLiteral("PU%1").arg(i));
        z->setGeometry(i * 35, 19, 34, 18);
        z->setAlignment(Qt::AlignCenter);
        faerben(z, Qt::white);
        z->setStyleSheet(QStringLiteral("font-weight: bold;"));
        m_pu[static_cast<std::size_t>(i)] = z;
    }
    m_lIgnor = wrapLabel(rest, "Spielstände wer- den ignoriert");
    m_lIgnor->setObjectName(QStringLiteral("LIgnor"));
    m_lIgnor->setGeometry(186, 41, 214, 38);
    m_lIgnor->setAlignment(Qt::AlignCenter);
    m_lIgnor->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold; font-size: 10pt;"));
    m_lIgnor->hide();
    return rest;
}

QWidget* TFMain::baueRechts() {
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("PRechts"));
    auto* spalte = new QVBoxLayout(p);
    spalte->setContentsMargins(0, 2, 4, 2);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Tabs schließen"), p));
    auto* kr2 = knopf(p, "BKr2", "Tab");
    kr2->setToolTip(QStringLiteral("Ausgewählten Tab mit Schein-Datei schließen."));
    connect(kr2, &QPushButton::clicked, this, &TFMain::BKr2Click);
    auto* kr1 = knopf(p, "BKr1", "Alle");
    kr1->setToolTip(QStringLiteral("Alle Tabs mit den Schein-Dateien schließen."));
    connect(kr1, &QPushButton::clicked, this, &TFMain::BKr1Click);
    kopf->addWidget(kr2);
    kopf->addWidget(kr1);
    kopf->addStretch(1);
    spalte->addLayout(kopf);
    m_pc1 = new QTabWidget(p);
    m_pc1->setObjectName(QStringLiteral("PC1"));
    m_pc1->setUsesScrollButtons(true);
    connect(m_pc1, &QTabWidget::currentChanged, this, &TFMain::tabGewechselt);
    spalte->addWidget(m_pc1, 1);
    spalte->addWidget(wrapLabel(p, "Es können mehrere Scheine zusammen geöffnet werden"));
    auto* oeffnen = knopf(p, "BOpen", "Spielschein ö&ffnen...");
    connect(oeffnen, &QPushButton::clicked, this, &TFMain::SpielscheineOeffnen);
    spalte->addWidget(oeffnen);
    m_cbMerken = new QCheckBox(QStringLiteral("Datei-Auswahl merken und mit Programm-\nstart einlesen"), p);
    m_cbMerken->setObjectName(QStringLiteral("cbMerken"));
    m_cbMerken->setChecked(true);
    spalte->addWidget(m_cbMerken);
    spalte->addWidget(wrapLabel(p, "(Das Häkchen muss vor der Auswahl gesetzt werden.)"));
    spalte->addWidget(wrapLabel(p, "Achtung, alte Einträge werden überschrieben."));
    return p;
}

void TFMain::baueMenue() {
    const auto eintrag = [this](QMenu* menue, const char* t, auto wirkung) {
        QAction* a = menue->addAction(QString::fromUtf8(t));
        connect(a, &QAction::triggered, this, wirkung);
        return a;
    };
    const auto ohneWirkung = [](QMenu* menue, const char* t) {
        QAction* a = menue->addAction(QString::fromUtf8(t));
        a->setEnabled(false);
        return a;
    };
    // Entries that open another window are usable once the program contains that window.
    const auto fensterEintrag = [this](QMenu* menue, const char* t, const char* name) {
        QAction* a = menue->addAction(QString::fromUtf8(t));
        a->setEnabled(m_kontext.fenster.verfuegbar(QString::fromLatin1(name)));
        connect(a, &QAction::triggered, this, [this, name] { fensterZeigen(name); });
        return a;
    };
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    eintrag(datei, "Tippschein(e) öffnen...", &TFMain::SpielscheineOeffnen);
    ohneWirkung(datei, "Neuen Normalschein eingeben...");
    ohneWirkung(datei, "Neuen Systemschein eingeben...");
    fensterEintrag(datei, "Tippschein bedrucken...", "FDruck");
    datei->addSeparator();
    ohneWirkung(datei, "Gesondert gespeicherte Spielstände öffnen...");
    eintrag(datei, "Spielstände gesondert speichern...", &TFMain::Spielstndegesondertspeichern1Click);
    ohneWirkung(datei, "Automatisch gespeicherte Spielstände einlesen ");
    datei->addSeparator();
    fensterEintrag(datei, "Spielsystem auswählen...", "FZauber");
    datei->addSeparator();
    eintrag(datei, "&Beenden", &QWidget::close);

    QMenu* extras = menuBar()->addMenu(QStringLiteral("&Extras"));
    fensterEintrag(extras, "&Statistik", "FStat2");
    fensterEintrag(extras, "S&ysteme", "FZauber");
    fensterEintrag(extras, "&Filter", "FFilter");
    ohneWirkung(extras, "&n über k berechnen");
    fensterEintrag(extras, "&Kalender", "FKal");
    eintrag(extras, "Taschen&rechner", [this] {
        if (!taschenrechnerStarten())
            m_kontext.dialoge.meldung(this, Dialoge::Symbol::Information,
                                      QString::fromStdString(mitAbbruch(
                                          "Auf diesem Rechner ist kein Taschenrechner-Programm installiert.",
                                          Abbruch::ErstEinmal, Umbruch::Cr)));
    });
    ohneWirkung(extras, "&Update-Prüfung");

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    eintrag(hilfe, "&Inhalt", [this] { hilfeZeigen(m_kontext, 1010); });
    eintrag(hilfe, "In Hilfe &suchen...", [this] { hilfeSuchen(m_kontext); });
    ohneWirkung(hilfe, "&Update-Prüfung");
    fensterEintrag(hilfe, "Programm-&Info", "FInfo");
}

void TFMain::fensterZeigen(const char* name) {
    m_kontext.fenster.zeigen(QString::fromLatin1(name));
}

// ---------------------------------------------------------------------------------------
// Rendering the match day

void TFMain::Auswerten(const Spieltag&) {
    anzeigen();
}

void TFMain::anzeigen() {
    const Zahlenmenge gewinn = m_tag.Gewinnzahlen();
    const int zz = m_tag.Zusatzzahl();
    int platz = 1;
    for (int n : m_tag.Rangliste())
        if (gewinn.enthaelt(n) && platz <= 6) m_gewZ[static_cast<std::size_t>(platz++)]->setZahl(n);
    for (; platz <= 6; ++platz) m_gewZ[static_cast<std::size_t>(platz)]->setZahl(0);
    m_gewZ[7]->setZahl(zz);

    const Spielplan& plan = m_tag.plan();
    for (int n = 1; n <= kSpiele; ++n) {
        TFfrErg2* t = kachel(n);
        t->setHintergrund(gewinn.enthaelt(n) ? QColor(0xB3FFB3)
                          : n == zz          ? QColor(0xB0FFFF)
                                             : QColor(Qt::white));
        t->zeigeZu(plan.Zu[static_cast<std::size_t>(n)]);
    }
    m_lOffen->setText(QString::number(m_tag.offen()));
    m_lZu->setText(QString::number(m_tag.zuAnzahl()));
    for (std::size_t i = 0; i < 6; ++i) m_pu[i]->setText(QString::number(m_tag.remiszaehler()[i]));
    m_lIgnor->setVisible(m_tag.Direkteingabe());
    m_pue->setVisible(!m_tag.Direkteingabe());
    for (TFfrGrid* g : m_pc1->findChildren<TFfrGrid*>()) g->anzeigen();
}

void TFMain::spielstaende() {
    const Spielplan& plan = m_tag.plan();
    for (int n = 1; n <= kSpiele; ++n) {
        const Torstand t = plan.Tore[static_cast<std::size_t>(n)];
        kachel(n)->zeigeTore(t.heim, t.gast);
        kachel(n)->zeigeZu(plan.Zu[static_cast<std::size_t>(n)]);
    }
}

void TFMain::Farbenspiel() {
    if (!m_tag.SpielplanGeladen()) return;
    for (int n = 1; n <= kSpiele; ++n) FarbenspielEinzel(n);
}

void TFMain::FarbenspielEinzel(int n) {
    if (!m_tag.SpielplanGeladen()) return;
    kachel(n)->zeitFarbe(m_tag.zustand(n));
    kachel(n)->zeigeZu(m_tag.plan().Zu[static_cast<std::size_t>(n)]);
}

void TFMain::uhrZeigen() {
    const DatumZeit z = ausTageszahl(m_kontext.zustand.uhr().jetzt() + m_tag.Zeitkorrektur() / 24.0);
    m_pZeit->setText(QStringLiteral("%1:%2:%3")
                         .arg(z.stunde, 2, 10, QLatin1Char('0'))
                         .arg(z.minute, 2, 10, QLatin1Char('0'))
                         .arg(z.sekunde, 2, 10, QLatin1Char('0')));
}

void TFMain::Blinken(Zahlenmenge geaendert) {
    geaendert = geaendert.schnitt(Zahlenmenge(((std::uint64_t{1} << 46) - 1) & ~std::uint64_t{1}));
    if (geaendert.leer() || geaendert.groesse() == kSpiele) return;
    for (int n : m_geaendert) kachel(n)->setNummerFarbe(QColor(0xFFFF00));
    m_geaendert = geaendert;
    m_blinkPhase = 1;
    m_blink->start();
    m_blinkDauer->start();
}

// ---------------------------------------------------------------------------------------
// Commands of the match day

void TFMain::BAuswertenClick() {
    m_tag.Ergebnisauswertung();
}

void TFMain::BAllesClick() {
    m_tag.allesUmschalten();
    anzeigen();
}

void TFMain::BNullClick() {
    m_tag.nullsetzen();
    spielstaende();
    anzeigen();
}

void TFMain::TabFilter(int modus) {
    const double jetzt = m_kontext.zustand.uhr().jetzt();
    const Spielplan& plan = m_tag.plan();
    for (int n = 1; n <= kSpiele; ++n) {
        const bool zu = plan.Zu[static_cast<std::size_t>(n)];
        bool sichtbar = true;
        switch (modus) {
        case 1:
            sichtbar = !zu && plan.Anpfiff[static_cast<std::size_t>(n)] < jetzt;
            break;
        case 3:
            sichtbar = zu;
            break;
        case 4:
            sichtbar = !zu;
            break;
        default:
            break;
        }
        kachel(n)->setVisible(sichtbar);
    }
}

void TFMain::BFotoClick() {
    TFAbbild::Aufnehmen(m_kontext, m_pBase, QString(), 0, 59, 270);
}

void TFMain::BOpen1Click() {
    const fs::path ordner = m_kontext.zustand.ordner().spielplaene();
    std::error_code ec;
    fs::create_directories(ordner, ec);
    Dialoge::DateiWahl wahl;
    wahl.titel = QStringLiteral("Spielplan-Datei öffnen");
    wahl.ordner = text(ordner);
    wahl.filter = QStringLiteral("Spielplan|*.sp45");
    wahl.standardEndung = QStringLiteral("sp45");
    const QStringList gewaehlt = m_kontext.dialoge.dateienOeffnen(this, wahl, false);
    if (gewaehlt.isEmpty()) return;
    if (m_cbMerkenSp->isChecked()) {
        IniDatei ini = m_kontext.zustand.einstellungen();
        m_kontext.dialoge.zeigen(this,
                                 ini.schreibenText("Spieltag", "Datei", gewaehlt.front().toStdString()));
    }
    SpielplanLaden(gewaehlt.front(), true);
}

void TFMain::SpielplanLaden(const QString& pfad, bool oeffnen) {
    const fs::path p = pfadVon(pfad);
    std::error_code ec;
    if (pfad.isEmpty() || !fs::is_regular_file(p, ec)) return;
    // The open command converts a legacy file on disk; the start-up read converts in memory.
    const auto gelesen = oeffnen ? spielplanOeffnen(p, m_tag.plan()) : spielplanLesen(p, m_tag.plan());
    if (!gelesen) {
        m_kontext.dialoge.zeigen(this, gelesen.meldung());
        return;
    }
    const Spielplan& plan = *gelesen;
    for (int n = 1; n <= kSpiele; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const double a = plan.Anpfiff[i];
        kachel(n)->zeigeSpiel(QString::fromStdString(plan.Heim[i]), QString::fromStdString(plan.Gast[i]),
                              a > 0 ? QString::fromStdString(anstossText(a)) : QString());
    }
    m_lDatei->setText(QString::fromStdString(p.filename().string()));
    m_tag.uebernehmen(plan, p);
    Farbenspiel();
    spielstaende();
    anzeigen();
}

void TFMain::Spielstndegesondertspeichern1Click() {
    const fs::path ordner = m_kontext.zustand.ordner().spielplaene();
    std::error_code ec;
    fs::create_directories(ordner, ec);
    Dialoge::DateiWahl wahl;
    wahl.titel = QStringLiteral("Spielplan gesondert speichern");
    wahl.ordner = text(ordner);
    wahl.filter = QStringLiteral("Spielplan-Datei|*.sp45");
    wahl.standardEndung = QStringLiteral("sp45");
    const QString pfad = m_kontext.dialoge.dateiSpeichern(this, wahl);
    if (pfad.isEmpty()) return;
    if (const Meldung m = spielplanSchreiben(pfadVon(pfad), m_tag.plan())) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    m_lDatei->setText(QFileInfo(pfad).fileName());
}

// ---------------------------------------------------------------------------------------
// Ticket tabs

void TFMain::SpielscheineOeffnen() {
    const fs::path ordner = m_kontext.zustand.ordner().spielscheine();
    std::error_code ec;
    fs::create_directories(ordner, ec);
    Dialoge::DateiWahl wahl;
    wahl.titel = QStringLiteral("Spielschein-Datei einlesen");
    wahl.ordner = text(ordner);
    wahl.filter =
        QStringLiteral("Normalschein|*.n45|Systemschein|*.s45|Normal- und Systemschein|*.n45; *.s45");
    wahl.filterIndex = m_filterIndex;
    wahl.standardEndung = QStringLiteral("n45");
    const QStringList dateien = m_kontext.dialoge.dateienOeffnen(this, wahl, true);
    m_filterIndex = wahl.filterIndex;
    IniDatei ini = m_kontext.zustand.einstellungen();
    if (dateien.isEmpty() && m_cbMerken->isChecked()) {
        m_kontext.dialoge.zeigen(this, ini.sektionLoeschen("Spielscheine"));
        return;
    }
    if (m_cbMerken->isChecked()) {
        std::vector<IniDatei::Wert> werte{{"Spielscheine", "Dateienanzahl", std::to_string(dateien.size())}};
        for (int i = 0; i < dateien.size(); ++i)
            werte.push_back({"Spielscheine", "Datei" + std::to_string(i + 1), dateien[i].toStdString()});
        Meldung m = ini.sektionLoeschen("Spielscheine");
        if (!m) m = ini.schreibenMehrere(werte);
        m_kontext.dialoge.zeigen(this, m);
    }
    int letzter = -1;
    for (const QString& d : dateien)
        if (ScheinLaden(d)) letzter = m_pc1->count() - 1;
    m_tag.Ergebnisauswertung();
    if (letzter >= 0) {
        const QSignalBlocker sperre(m_pc1);
        m_pc1->setCurrentIndex(letzter);
    }
    tabGewechselt();
}

bool TFMain::ScheinLaden(const QString& pfad) {
    Scheinregister& register_ = m_kontext.zustand.scheine();
    if (const Meldung m = register_.laden(pfadVon(pfad))) {
        m_kontext.dialoge.zeigen(this, m);
        return false;
    }
    const GeladenerSchein& schein = *register_.scheine().back();
    ++m_tabZaehler;
    QWidget* seite = nullptr;
    if (schein.art == Scheinart::Normal) {
        auto* rahmen = new TFFrScheineN(m_kontext, schein, m_tabZaehler);
        rahmen->setProperty("Raster", schein.raster.front()->nummer());
        connect(rahmen, &TFFrScheineN::sucheGewuenscht, this, &TFMain::sucheOeffnen);
        connect(rahmen, &TFFrScheineN::fotoGewuenscht, this, [this](QWidget* w, const QString& titel) {
            TFAbbild::Aufnehmen(m_kontext, w, titel, 0, 117, 130);
        });
        seite = rahmen;
    } else {
        auto* rahmen = new TFFrScheineS(m_kontext, schein, m_tabZaehler);
        connect(rahmen, &TFFrScheineS::seiteGewechselt, this, [this, rahmen] {
            if (m_pc1->currentWidget() == rahmen) tabGewechselt();
        });
        connect(rahmen, &TFFrScheineS::fotoGewuenscht, this, [this](QWidget* w, const QString& titel) {
            TFAbbild::Aufnehmen(m_kontext, w, titel, 0, 117, 130);
        });
        seite = rahmen;
    }
    seite->setProperty("Tab", QStringLiteral("Tab%1").arg(m_tabZaehler));
    const QSignalBlocker sperre(m_pc1);
    m_pc1->addTab(seite, QString::fromStdString(schein.titel()));
    return true;
}

void TFMain::tabGewechselt() {
    QWidget* seite = m_pc1->currentWidget();
    int raster = 0;
    if (auto* s = qobject_cast<TFFrScheineS*>(seite))
        raster = s->aktivesRaster();
    else if (seite)
        raster = seite->property("Raster").toInt();
    musterZeigen(raster);
}

void TFMain::musterZeigen(int nummer) {
    Scheinregister& register_ = m_kontext.zustand.scheine();
    const Raster* raster = nummer > 0 ? register_.rasterNr(nummer) : nullptr;
    if (raster == nullptr || raster->zeilen() == 0) {
        // The overview of a system ticket names no single grid: the tiles show no pattern.
        register_.setzeAktivesRaster(-1);
        musterZuruecksetzen();
        return;
    }
    const OftZaehler& oft = raster->daten().Oft;
    for (int n = 1; n <= kSpiele; ++n) {
        const std::uint32_t o = oft[static_cast<std::size_t>(n)];
        const QColor farbe = o == raster->zeilen() ? QColor(0x008000)
                             : o > 0               ? QColor(0x9DFF9D)
                                                   : QColor(0xFF0000);
        kachel(n)->setMuster(farbe, QString::number(o));
    }
    register_.setzeAktivesRaster(nummer);
}

void TFMain::musterZuruecksetzen() {
    for (int n = 1; n <= kSpiele; ++n) kachel(n)->setMuster(kMusterNeutral, QStringLiteral("0"));
}

void TFMain::BKr1Click() {
    if (m_pc1->count() == 0) return;
    {
        const QSignalBlocker sperre(m_pc1);
        while (m_pc1->count() > 0) {
            QWidget* seite = m_pc1->widget(m_pc1->count() - 1);
            m_pc1->removeTab(m_pc1->count() - 1);
            delete seite;
        }
    }
    m_kontext.zustand.scheine().alleSchliessen();
    m_tabZaehler = 0;
    musterZuruecksetzen();
}

void TFMain::BKr2Click() {
    const int i = m_pc1->currentIndex();
    if (i < 0) return;
    QWidget* seite = m_pc1->widget(i);
    {
        const QSignalBlocker sperre(m_pc1);
        m_pc1->removeTab(i);
        delete seite; // its views go before the grids they show
    }
    m_kontext.zustand.scheine().schliessen(static_cast<std::size_t>(i));
    if (m_pc1->count() == 0) {
        m_tabZaehler = 0;
        musterZuruecksetzen();
    } else {
        tabGewechselt();
    }
}

void TFMain::sucheOeffnen(TFFrScheineN* rahmen) {
    auto* look = qobject_cast<TFLook*>(m_kontext.fenster.holen(QStringLiteral("FLook")));
    if (look == nullptr) return;
    look->Oeffnen(*rahmen->schein().raster.front());
    m_kontext.fenster.zeigen(QStringLiteral("FLook"));
}

// ---------------------------------------------------------------------------------------
// Showing and closing

void TFMain::einstellungenLesen() {
    const IniDatei ini = m_kontext.zustand.einstellungen();
    if (!ini.existiert()) return;
    fensterposition::anwenden(this, fensterposition::lesen(ini, QStringLiteral("Haupt"),
                                                           fensterposition::kMitte, fensterposition::kMitte));
    m_cbTon->setChecked(ini.lesenBool("Spieltag", "Ton", true));
    m_upInt->setValue(std::clamp(ini.lesenZahl("Spieltag", "AbfrageIntervall", 2), 1, 5));
    m_filterIndex = ini.lesenZahl("Spielscheine", "Filterindex", 3);
    m_cbAuto->setChecked(ini.lesenBool("Spieltag", "Auto", false));
    m_cbMerken->setChecked(ini.lesenBool("Spielscheine", "Merken", false));
    m_cbMerkenSp->setChecked(ini.lesenBool("Spieltag", "Merken1", true));
    m_cbMerkenSp2->setChecked(ini.lesenBool("Spieltag", "Merken2", false));
    SpielplanLaden(QString::fromStdString(ini.lesenText("Spieltag", "Datei")), false);
    const int anzahl = ini.lesenZahl("Spielscheine", "Dateienanzahl", 0);
    for (int i = 1; i <= anzahl; ++i) {
        const std::string datei = ini.lesenText("Spielscheine", "Datei" + std::to_string(i));
        std::error_code ec;
        if (!fs::is_regular_file(pfadVon(QString::fromStdString(datei)), ec)) {
            m_kontext.dialoge.meldung(this, Dialoge::Symbol::Information,
                                      QStringLiteral("Die mit dem Programmstart zu ladende Datei ") +
                                          QString::fromStdString(datei) +
                                          QStringLiteral("\r\r wurde nicht gefunden."));
            continue;
        }
        ScheinLaden(QString::fromStdString(datei));
    }
    if (ini.lesenBool("Spieltag", "Ende", false) && !m_tag.alles()) m_tag.setzeAlles(true);
    if (m_pc1->count() > 0) {
        const QSignalBlocker sperre(m_pc1);
        m_pc1->setCurrentIndex(m_pc1->count() - 1);
    }
    if (anzahl > 0) tabGewechselt();
}

void TFMain::showEvent(QShowEvent* e) {
    if (!m_gezeigt) {
        // The remembered fixture list and tickets are read on the first show only: showing the
        // window again must not add the same tickets a second time.
        einstellungenLesen();
        m_gezeigt = true;
    } else {
        const IniDatei ini = m_kontext.zustand.einstellungen();
        if (ini.existiert())
            fensterposition::anwenden(this, fensterposition::lesen(ini, QStringLiteral("Haupt"),
                                                                   fensterposition::kMitte,
                                                                   fensterposition::kMitte));
    }
    m_tag.setAuswertungAktiv(true);
    m_tag.Ergebnisauswertung();
    QMainWindow::showEvent(e);
}

void TFMain::einstellungenSchreiben() {
    IniDatei ini = m_kontext.zustand.einstellungen();
    const auto b = [](bool w) { return std::string(w ? "1" : "0"); };
    m_kontext.dialoge.zeigen(
        this, ini.schreibenMehrere({{"Spielscheine", "Filterindex", std::to_string(m_filterIndex)},
                                    {"Spielscheine", "Merken", b(m_cbMerken->isChecked())},
                                    {"Spieltag", "Merken1", b(m_cbMerkenSp->isChecked())},
                                    {"Spieltag", "Merken2", b(m_cbMerkenSp2->isChecked())},
                                    {"Spieltag", "Auto", b(m_cbAuto->isChecked())},
                                    {"Fenster", "Haupt-Left", std::to_string(x())},
                                    {"Fenster", "Haupt-Top", std::to_string(y())},
                                    {"Spieltag", "Ende", b(m_tag.alles())},
                                    {"Spieltag", "Ton", b(m_cbTon->isChecked())},
                                    {"Spieltag", "AbfrageIntervall", std::to_string(m_upInt->value())}}));
}

void TFMain::closeEvent(QCloseEvent* e) {
    // A window that was never shown has nothing of its own to store: its control states would
    // only overwrite the stored settings with the initial ones.
    if (m_gezeigt) {
        einstellungenSchreiben();
        m_kontext.dialoge.zeigen(this,
                                 speichernBeimSchliessen(m_tag, m_kontext.zustand.ordner().spielstaende(),
                                                         m_cbMerkenSp2->isChecked()));
    }
    e->accept();
}

} // namespace remis

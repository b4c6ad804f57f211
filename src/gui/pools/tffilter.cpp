/*
 * Runs the filter window: input rows in G1 (or the state's header rows while those are active),
 * the criteria, the exclusion list, and the filtered result in G2 under a stacked wait label.
 * filtern gathers every input on the GUI side into a shared Laufergebnis, checks the criteria and
 * starts a job on Hintergrundlauf; the job writes only into that record, which filterFertig then
 * moves into the counters and G2. Every job started on the shared m_lauf disables the buttons in
 * m_sperrbar through laufZustand. Rows arrive from G2 via zumFiltern or from other windows via
 * reihenUebernehmen and zauberUebergabe.
 */
#include "pools/tffilter.h"

#include "dialoge.h"
#include "pools/filterkriterien.h"
#include "pools/hintergrundlauf.h"
#include "pools/poolanzeige.h"
#include "pools/reihenansicht.h"
#include "pools/streichliste.h"
#include "pools/tfstat1.h"
#include "pools/zielsuche.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace remis {

namespace {

// Help context number handed to the menu strip.
constexpr int kHilfeKontext = 1190;
// From this many input rows the result table is hidden during a run.
constexpr int kVerdeckenAb = 10000;

// Error text shown whenever there are no rows to work on.
QString nichtsZuFiltern() {
    return leereTabelleText("Es gibt nichts zu filtern.");
}

// "Datei"/"Reihen" caption with its value label.
QLabel* wertLabel(QWidget* eltern, const char* name, QGridLayout* g, int zeile, const char* text) {
    // The caption goes into column 0 and the bold value label into column 1 of row zeile; the
    // value label is returned for a table view to fill.
    g->addWidget(new QLabel(QString::fromUtf8(text), eltern), zeile, 0);
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    g->addWidget(l, zeile, 1);
    return l;
}

} // namespace

// Shared between the GUI and the background job through a shared_ptr. Inputs are copied in before
// the start so the window may change meanwhile; the job writes meldung, vorbereitet, lauf and g2,
// which filterFertig reads after the job has ended.
struct TFFilter::Laufergebnis {
    Reihentabelle g1;
    bool kopfAktiv = false;
    std::vector<Zahlenmenge> kopf;
    Filtereinstellungen einstellungen;
    Bereichsmengen mengen{};
    Meldung meldung;
    bool vorbereitet = false;
    Filterlauf lauf;
    Reihentabelle g2;
};

TFFilter::TFFilter(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_kontext(kontext), m_lauf(new Hintergrundlauf(this)) {
    setObjectName(fensternamen::kFFilter);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(4, 0, 4, 4);
    auto* menu = new TFfrMenu(kontext, this, fensternamen::kFFilter, kHilfeKontext,
                              {QStringLiteral("BFGZEingabe"), QStringLiteral("BFKal")});
    aussen->addWidget(menu);

    // Everything below the strip scrolls when the screen is smaller than the window needs
    // (large scale factors on small screens).
    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto* mitte = new QVBoxLayout;
    // The criteria and the exclusion list exist before baueEingabe and baueErgebnis run; the list
    // takes the stretch of the middle column.
    m_kriterien = new Filterkriterien(kontext, inhalt);
    m_streichliste = new Streichliste(kontext, inhalt);
    mitte->addWidget(m_streichliste, 1);
    mitte->addWidget(m_kriterien);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(baueEingabe());
    zeile->addLayout(mitte, 1);
    zeile->addWidget(baueErgebnis());
    spalte->addLayout(zeile, 1);
    spalte->addWidget(baueUnten());
    auto* flaeche = new QScrollArea(this);
    flaeche->setFrameShape(QFrame::NoFrame);
    flaeche->setWidgetResizable(true);
    flaeche->setWidget(inhalt);
    aussen->addWidget(flaeche, 1);

    connect(m_lauf, &Hintergrundlauf::gestartet, this, [this] { laufZustand(true); });
    connect(m_lauf, &Hintergrundlauf::beendet, this, [this] { laufZustand(false); });
    connect(m_lauf, &Hintergrundlauf::fortschritt, this, &TFFilter::fortschrittZeigen);
    // A finished load into G1 turns header rows off, so G1 is the input again, and refreshes the
    // pool statistic.
    connect(m_g1, &Reihenansicht::geladen, this, [this] {
        m_kontext.zustand.setzeKopfReihenAktiv(false);
        bereichsstatistik();
    });

    // Client area 836 × 733 as designed, larger where fonts or scaling need it, but never
    // larger than the screen.
    // The styles' sizes are known once the widgets are polished.
    ensurePolished();
    // Activating the layout makes sizeHint reflect the polished widgets before the window size is
    // computed.
    inhalt->layout()->activate();
    // The preferred size: at its bare minimum width the wrapping labels would need more height.
    const QSize inhaltGroesse = inhalt->sizeHint();
    // Example: a content hint of 900×700, a 30-pixel strip and spacing 6 give 908 × (30+6+700+4) =
    // 908×740, which stays above 836×733. On an available area of 1366×728 the size is bounded to
    // 1350×680, and the content scrolls.
    QSize groesse = QSize(836, 733).expandedTo(
        QSize(inhaltGroesse.width() + 8,
              menu->sizeHint().height() + aussen->spacing() + inhaltGroesse.height() + 4));
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - QSize(16, 48));
    resize(groesse);
    // Settings are read last, once every widget they fill exists; reading them may move the
    // window.
    einstellungenLesen();
}

TFFilter::~TFFilter() = default;

// ---------------------------------------------------------------------------------------
// Building

QWidget* TFFilter::baueEingabe() {
    auto* g = new QGroupBox(QStringLiteral("Zu filternde Tippreihen"), this);
    auto* spalte = new QVBoxLayout(g);
    auto* werte = new QGridLayout;
    m_lDatei1 = wertLabel(g, "LDatei1", werte, 0, "Datei");
    m_lReihen1 = wertLabel(g, "LReihen1", werte, 1, "Reihen");
    werte->setColumnStretch(1, 1);
    spalte->addLayout(werte);
    // G1 shares m_lauf with G2, so its loads count as runs in laufZustand.
    m_g1 = new Reihenansicht(m_kontext, *m_lauf, g);
    m_g1->setObjectName(QStringLiteral("G1"));
    m_g1->setzeLabels(m_lDatei1, m_lReihen1);
    // The view is at least as wide as all its columns plus 24 pixels.
    m_g1->setMinimumWidth(m_g1->horizontalHeader()->length() + 24);
    spalte->addWidget(m_g1, 1);
    auto* schein = knopf(g, "BOpenSchein", "Spielschein ö&ffnen...");
    connect(schein, &QPushButton::clicked, m_g1, &Reihenansicht::scheinOeffnen);
    auto* text = knopf(g, "BOpenText", "txt-/csv-Datei öffnen...");
    connect(text, &QPushButton::clicked, m_g1, &Reihenansicht::textOeffnen);
    auto* excel = knopf(g, "BExcelImport", "Excel- Import...");
    connect(excel, &QPushButton::clicked, m_g1, &Reihenansicht::excelOeffnen);
    auto* kopie = knopf(g, "BCopy1", "Tippreihen in die Zwischenablage");
    connect(kopie, &QPushButton::clicked, m_g1, &Reihenansicht::inZwischenablage);
    auto* statistik = knopf(g, "bsSkinSpeedButton15", "Verteilung der Tippzahlen");
    connect(statistik, &QPushButton::clicked, this, [this] { statistikZeigen(true); });
    for (QPushButton* b : {schein, text, excel, kopie, statistik}) spalte->addWidget(b);
    // Only the load buttons are locked during a run; copying and the statistic stay usable.
    m_sperrbar << schein << text << excel;
    return g;
}

QWidget* TFFilter::baueErgebnis() {
    auto* g = new QGroupBox(QStringLiteral("Gefilterte Tippreihen"), this);
    auto* spalte = new QVBoxLayout(g);
    auto* werte = new QGridLayout;
    m_lDatei2 = wertLabel(g, "LDatei2", werte, 0, "Datei");
    m_lReihen = wertLabel(g, "LReihen", werte, 1, "Reihen");
    werte->setColumnStretch(1, 1);
    spalte->addLayout(werte);
    m_g2 = new Reihenansicht(m_kontext, *m_lauf, g);
    m_g2->setObjectName(QStringLiteral("g2"));
    m_g2->setzeLabels(m_lDatei2, m_lReihen);
    m_g2->setMinimumWidth(m_g2->horizontalHeader()->length() + 24);
    // Index 0 is the result table and index 1 the wait label; filtern switches to 1 for large
    // inputs, and filterFertig always switches back to 0.
    m_g2Stapel = new QStackedWidget(g);
    m_g2Stapel->addWidget(m_g2);
    auto* moment = new QLabel(QStringLiteral("einen Moment bitte..."), g);
    moment->setObjectName(QStringLiteral("LMoment"));
    moment->setAlignment(Qt::AlignCenter);
    m_g2Stapel->addWidget(moment);
    spalte->addWidget(m_g2Stapel, 1);

    auto* speichern = knopf(g, "BSpeichern", "Als Spielschein s&peichern...");
    connect(speichern, &QPushButton::clicked, m_g2, &Reihenansicht::alsScheinSpeichern);
    auto* csv = knopf(g, "BCSV", "txt-/csv-Datei speichern...");
    connect(csv, &QPushButton::clicked, m_g2, &Reihenansicht::textSpeichern);
    auto* export_ = knopf(g, "BExcelExport", "Excel- Export");
    connect(export_, &QPushButton::clicked, this,
            [this] { m_g2->excelExportieren(QStringLiteral("Tippreihen")); });
    auto* kopie = knopf(g, "BCopy2", "Tippreihen in die Zwischenablage");
    connect(kopie, &QPushButton::clicked, m_g2, &Reihenansicht::inZwischenablage);
    auto* loeschen = knopf(g, "BLoeschen", "Reihen löschen");
    connect(loeschen, &QPushButton::clicked, m_g2, &Reihenansicht::leeren);
    auto* sortieren = knopf(g, "BSortier", "Reihen sortieren");
    connect(sortieren, &QPushButton::clicked, m_g2, &Reihenansicht::sortieren);
    auto* statistik = knopf(g, "bsSkinSpeedButton14", "Verteilung der Tippzahlen");
    connect(statistik, &QPushButton::clicked, this, [this] { statistikZeigen(false); });
    auto* zurueck = knopf(g, "BZumFiltern", "Diese Tippreihen zum Filtern");
    connect(zurueck, &QPushButton::clicked, this, &TFFilter::zumFiltern);
    for (QPushButton* b : {speichern, csv, export_, kopie, loeschen, sortieren, statistik, zurueck})
        spalte->addWidget(b);
    // The copy and statistic buttons stay enabled during runs; every button that changes or writes
    // the result is locked.
    m_sperrbar << speichern << csv << export_ << loeschen << sortieren << zurueck;
    return g;
}

QWidget* TFFilter::baueUnten() {
    auto* w = new QWidget(this);
    auto* zeile = new QHBoxLayout(w);
    zeile->setContentsMargins(0, 0, 0, 0);

    m_pool = new Poolanzeige(w);
    zeile->addWidget(m_pool, 1);

    auto* lauf = new QGridLayout;
    m_filtern = knopf(w, "BFiltern", "Jetzt filtern");
    m_filtern->setStyleSheet(QStringLiteral("font-weight: bold;"));
    connect(m_filtern, &QPushButton::clicked, this, &TFFilter::filtern);
    m_stoppen = knopf(w, "BStoppen", "Filtern stoppen");
    QSizePolicy platz = m_stoppen->sizePolicy();
    // The hidden stop button keeps its space, so the filter button and gauges do not move when it
    // appears.
    platz.setRetainSizeWhenHidden(true);
    m_stoppen->setSizePolicy(platz);
    m_stoppen->hide();
    connect(m_stoppen, &QPushButton::clicked, m_lauf, &Hintergrundlauf::stoppen);
    m_gauge1 = new QProgressBar(w);
    m_gauge1->setObjectName(QStringLiteral("Gauge1"));
    m_gauge2 = new QProgressBar(w);
    m_gauge2->setObjectName(QStringLiteral("Gauge2"));
    // Gauge2 counts in thousandths of the current stage; gauge1's range is set per run in filtern.
    m_gauge2->setRange(0, 1000);
    for (QProgressBar* g : {m_gauge1, m_gauge2}) {
        g->setValue(0);
        g->setTextVisible(false);
        g->setMaximumHeight(12);
    }
    lauf->addWidget(m_filtern, 0, 0);
    lauf->addWidget(m_stoppen, 0, 1);
    lauf->addWidget(m_gauge1, 1, 0, 1, 2);
    lauf->addWidget(m_gauge2, 2, 0, 1, 2);
    zeile->addLayout(lauf);
    m_sperrbar << m_filtern;

    auto* fenster = new QVBoxLayout;
    auto* bereiche = knopf(w, "BBereiche", "Bereiche definieren...");
    // Each window button is enabled once, here, according to whether its window is part of the
    // program.
    bereiche->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFOptionen));
    connect(bereiche, &QPushButton::clicked, this,
            [this] { m_kontext.fenster.zeigen(fensternamen::kFOptionen); });
    auto* kombis = knopf(w, "BPoolkombis", "Alle Kombis aus Pool...");
    kombis->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFPoolkombis));
    connect(kombis, &QPushButton::clicked, this,
            [this] { m_kontext.fenster.zeigen(fensternamen::kFPoolkombis); });
    // "Systeme" in full: a shorter caption would read as a cut word.
    auto* systeme = knopf(w, "BSysteme", "Systeme");
    systeme->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFZauber));
    connect(systeme, &QPushButton::clicked, this, &TFFilter::systemeZeigen);
    auto* systemZeile = new QHBoxLayout;
    systemZeile->addWidget(systeme);
    systemZeile->addWidget(umbrechendesLabel(w, "Rechts klicken zur Erstellung von Tippreihen aus Systemen"),
                           1);
    fenster->addWidget(bereiche);
    fenster->addWidget(kombis);
    fenster->addLayout(systemZeile);
    zeile->addLayout(fenster);
    return w;
}

// ---------------------------------------------------------------------------------------
// Filter run

void TFFilter::filtern() {
    // A click while any job runs is ignored.
    if (m_lauf->laeuft()) return;
    const bool kopfAktiv = m_kontext.zustand.kopfReihenAktiv();
    // Header rows count as input even when G1 is empty.
    if (!kopfAktiv && m_g1->tabelle().leer()) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Fehler, nichtsZuFiltern());
        return;
    }
    auto r = std::make_shared<Laufergebnis>();
    r->einstellungen = m_kriterien->einstellungen();
    r->einstellungen.kombi = m_streichliste->aktiv();
    // The list is normalised (and redrawn) only while the switch is on; otherwise the run receives
    // no exclusion lines.
    if (r->einstellungen.kombi) r->einstellungen.streichListe = m_streichliste->klareZeilen();
    r->mengen = m_kontext.zustand.zahlenbereiche().mengen();
    // Contradictions and fields that are no numbers refuse before anything changes.
    Kriterien geprueft;
    // The check runs on the GUI side before anything changes; geprueft is only filled for this
    // check here.
    if (const Meldung m = kriterienVorbereiten(r->einstellungen, r->mengen, geprueft)) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    r->kopfAktiv = kopfAktiv;
    // Only one input is copied into the record: the header rows or G1's table.
    if (kopfAktiv)
        r->kopf = m_kontext.zustand.kopfReihen().reihen();
    else
        r->g1 = m_g1->tabelle();
    // Gauge1: one step per criterion; the target run has no congruence stage of the switch but
    // its four congruence passes.
    int stufen = m_kriterien->aktiveKriterien(r->einstellungen.kombi);
    // Example: 5 active criteria with the target run and congruence on give 5 + 3 = 8 steps; with
    // congruence off they give 5 + 4 = 9. The max keeps the range at least 1, since a 0..0 range
    // turns a QProgressBar into a busy indicator.
    if (r->einstellungen.ziel) stufen += 4 - (r->einstellungen.kongruenz ? 1 : 0);
    m_gauge1->setRange(0, std::max(1, stufen));
    m_gauge1->setValue(0);
    m_gauge2->setValue(0);
    // The result table is covered for header rows and for inputs of 10000 rows or more.
    if (kopfAktiv || m_g1->tabelle().datenzeilen() >= kVerdeckenAb) m_g2Stapel->setCurrentIndex(1);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // The flag lets filterFertig restore the override cursor exactly once.
    m_cursorGesetzt = true;
    // Marks the job as a filter run, so laufZustand shows the stop button and fortschrittZeigen
    // moves the gauges.
    m_filterLauf = true;
    m_ergebnis = r;
    // The random source is passed only when wuerfeln is set; otherwise the row preparation
    // receives null.
    Zufallsquelle* zufall = r->einstellungen.wuerfeln ? &m_kontext.zustand.zufall() : nullptr;
    m_lauf->starten(
        [r, zufall](const Fortschritt& f) {
            // Runs inside the job: header rows are prepared without a message, while table rows
            // may yield a message that ends the job early.
            std::vector<FilterReihe> reihen;
            if (r->kopfAktiv)
                bearbeitenKopf(r->kopf, reihen, zufall);
            else if ((r->meldung = bearbeiten(r->g1, reihen, zufall)))
                return;
            // No rows after preparation means no filter run, and filterFertig then changes
            // nothing.
            r->vorbereitet = !reihen.empty();
            if (!r->vorbereitet) return;
            // filterLauf writes the surviving rows into r->g2 and reports progress through f; a
            // refusal is stored as the record's message.
            auto lauf = filterLauf(reihen, r->einstellungen, r->mengen, r->g2, f);
            if (!lauf)
                r->meldung = lauf.meldung();
            else
                r->lauf = *lauf;
        },
        [this](bool gestoppt) { filterFertig(gestoppt); });
}

void TFFilter::filterFertig(bool gestoppt) {
    // Moving out empties m_ergebnis, so the record lives only as long as this call holds it.
    const std::shared_ptr<Laufergebnis> r = std::move(m_ergebnis);
    m_filterLauf = false;
    if (m_cursorGesetzt) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorGesetzt = false;
    }
    // The table comes back into view whether the run finished, failed or was stopped.
    m_g2Stapel->setCurrentIndex(0);
    // A stopped run, a refusal or an input without rows leave result and counters as they were.
    if (gestoppt || r->lauf.abgebrochen) return;
    if (r->meldung) {
        m_kontext.dialoge.zeigen(this, r->meldung);
        return;
    }
    if (!r->vorbereitet) return;
    // Counters are set only after a complete run; G2 then takes over the rows along with the
    // survivor count, and the run's hint is shown.
    m_streichliste->zaehlerZeigen(r->lauf.zaehler.kombi);
    m_kriterien->zaehlerZeigen(r->lauf.zaehler);
    m_g2->ersetzen(std::move(r->g2), r->lauf.ausgabe.ueberlebende);
    m_kontext.dialoge.zeigen(this, r->lauf.ausgabe.hinweis);
}

void TFFilter::laufZustand(bool laeuft) {
    // Runs for every job of m_lauf, including loads and saves of either table.
    for (QWidget* w : m_sperrbar) w->setEnabled(!laeuft);
    // Only a filter run can be stopped; loads, saves and exports are short and run to the end.
    m_stoppen->setVisible(laeuft && m_filterLauf);
    if (!laeuft) {
        m_gauge1->setValue(0);
        m_gauge2->setValue(0);
    }
}

// Progress of other jobs is ignored. Example: position 3 of gesamt 8 shows 375 of 1000 on gauge2,
// and gesamt 0 shows 0 instead of dividing by zero; the stage is capped at gauge1's maximum.
void TFFilter::fortschrittZeigen(int stufe, qint64 position, qint64 gesamt) {
    if (!m_filterLauf) return;
    m_gauge1->setValue(std::min(stufe, m_gauge1->maximum()));
    m_gauge2->setValue(gesamt > 0 ? static_cast<int>(position * 1000 / gesamt) : 0);
}

// ---------------------------------------------------------------------------------------
// Moving rows in and out

void TFFilter::zumFiltern() {
    if (m_g2->tabelle().leer()) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Fehler, nichtsZuFiltern());
        return;
    }
    // G2's rows become the new input with their row count. The file label is cleared because they
    // come from no file, header rows are turned off, and G2 is emptied afterwards.
    m_g1->ersetzen(m_g2->tabelle(), m_g2->tabelle().datenzeilen());
    m_lDatei1->clear();
    m_kontext.zustand.setzeKopfReihenAktiv(false);
    bereichsstatistik();
    m_g2->leeren();
}

void TFFilter::reihenUebernehmen(const Reihentabelle& t) {
    if (t.leer()) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Fehler, nichtsZuFiltern());
        return;
    }
    // A running job is stopped and waited for before G1 is replaced.
    if (m_lauf->laeuft()) {
        m_lauf->stoppen();
        m_lauf->warten();
    }
    m_g1->ersetzen(t, t.datenzeilen());
    m_lDatei1->clear();
    bereichsstatistik();
    m_kontext.zustand.setzeKopfReihenAktiv(false);
    // The window is shown so the handed-over rows are visible.
    m_kontext.fenster.zeigen(fensternamen::kFFilter);
}

void TFFilter::zauberUebergabe(const Reihentabelle* tabelle, const QString& anzahlText) {
    const bool kopfAktiv = m_kontext.zustand.kopfReihenAktiv();
    // With header rows active, only they must be non-empty and tabelle may be null; otherwise
    // tabelle must point to rows.
    if (kopfAktiv ? m_kontext.zustand.kopfReihen().leer() : (!tabelle || tabelle->leer())) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Fehler, nichtsZuFiltern());
        return;
    }
    if (m_lauf->laeuft()) {
        m_lauf->stoppen();
        m_lauf->warten();
    }
    // With header rows active, G1 stays as it is; in both cases the count label takes anzahlText.
    if (!kopfAktiv) {
        m_g1->ersetzen(*tabelle, tabelle->datenzeilen());
        m_lDatei1->clear();
        bereichsstatistik();
    }
    m_lReihen1->setText(anzahlText);
    m_kontext.fenster.zeigen(fensternamen::kFFilter);
}

void TFFilter::statistikZeigen(bool eingabeTabelle) {
    Zaehlplatte::Anzahlen anzahl{};
    // Counts per number come from G1 or G2; on failure the message text is shown and no statistic
    // window opens.
    if (const Meldung m = zahlenHaeufigkeit((eingabeTabelle ? m_g1 : m_g2)->tabelle(), anzahl)) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Fehler, QString::fromStdString(m.text));
        return;
    }
    TFStat1::zeigen(m_kontext, anzahl);
}

void TFFilter::systemeZeigen() {
    QWidget* zauber = m_kontext.fenster.holen(fensternamen::kFZauber);
    if (!zauber) return;
    const Spieltag& tag = m_kontext.zustand.spieltag();
    // Pairings become the tooltips of the systems window's children named lotti1 up to lotti and
    // kSpiele, but only when a fixture list is loaded; missing children are skipped. The window is
    // shown either way.
    if (tag.SpielplanGeladen())
        for (int n = 1; n <= kSpiele; ++n)
            if (QWidget* b = zauber->findChild<QWidget*>(QStringLiteral("lotti%1").arg(n)))
                b->setToolTip(QString::fromStdString(tag.plan().Heim[static_cast<std::size_t>(n)] + " : " +
                                                     tag.plan().Gast[static_cast<std::size_t>(n)]));
    m_kontext.fenster.zeigen(fensternamen::kFZauber);
}

// ---------------------------------------------------------------------------------------
// Number ranges and pool statistics

void TFFilter::bereichsBeschriftungenZeigen(const std::array<std::string, 5>& texte) {
    // Updates only the criteria captions; bereicheUebernehmen also updates the pool head and
    // recomputes the statistic.
    m_kriterien->beschriftungenZeigen(texte);
}

void TFFilter::bereicheUebernehmen() {
    const auto texte = m_kontext.zustand.zahlenbereiche().beschriftungen();
    m_kriterien->beschriftungenZeigen(texte);
    m_pool->kopfZeigen(texte);
    bereichsstatistik();
}

void TFFilter::bereichsstatistik() {
    // The qualified name calls the free function, since unqualified lookup would find this member.
    // Without a result, the pool display keeps its last values.
    if (const auto s = remis::bereichsstatistik(m_g1->tabelle(), m_kontext.zustand.zahlenbereiche()))
        m_pool->zeigen(*s);
}

// ---------------------------------------------------------------------------------------
// Settings and closing

void TFFilter::einstellungenLesen() {
    const IniDatei ini = m_kontext.zustand.einstellungen();
    const bool da = ini.existiert();
    m_kriterien->einstellungenLesen(ini);
    // Without a settings file the switch starts on and the window is centred.
    m_streichliste->setzeAktiv(da ? ini.lesen(kFilterKombi) : true);
    if (da) {
        m_kontext.zustand.setzeZahlenbereiche(Zahlenbereiche::laden(ini));
        fensterposition::laden(this, ini, kPositionFilter);
    } else {
        fensterposition::anwenden(this, {kFensterMitte, kFensterMitte});
    }
    // A position stored at another scale or screen size may leave the window partly outside
    // the screen: it is moved back inside.
    const QScreen* bildschirm = QGuiApplication::screenAt(pos());
    if (!bildschirm) bildschirm = QGuiApplication::primaryScreen();
    if (bildschirm) {
        const QRect frei = bildschirm->availableGeometry();
        // Example: a free area from left 0 to right 1919, a window width of 908 and x 1500 give
        // clamp(1500, 0, 1011) = 1011. The max keeps the upper bound at or above the lower one
        // when the window is wider than the area, as std::clamp requires; the window then sits at
        // the left edge.
        move(std::clamp(x(), frei.left(), std::max(frei.left(), frei.right() - width())),
             std::clamp(y(), frei.top(), std::max(frei.top(), frei.bottom() - height())));
    }
    // Captions, pool head and statistic follow the ranges just loaded.
    bereicheUebernehmen();
}

void TFFilter::einstellungenSchreiben() {
    IniDatei ini = m_kontext.zustand.einstellungen();
    std::vector<IniDatei::Wert> werte = m_kriterien->einstellungenWerte();
    // Only the position is stored next to the criteria and the switch, not the size.
    werte.push_back(IniDatei::eintrag(kFilterKombi, m_streichliste->aktiv()));
    werte.push_back(IniDatei::eintrag(kPositionFilter.links, x()));
    werte.push_back(IniDatei::eintrag(kPositionFilter.oben, y()));
    m_kontext.dialoge.zeigen(this, ini.schreibenMehrere(werte));
}

void TFFilter::kombinationenAnhaengen(const std::vector<std::string>& kombis, bool vorherLeeren) {
    m_streichliste->anhaengen(kombis, vorherLeeren);
}

void TFFilter::closeEvent(QCloseEvent* e) {
    // "Programm schließen" and every close: a running job is stopped and waited for.
    if (m_lauf->laeuft()) {
        m_lauf->stoppen();
        m_lauf->warten();
    }
    // Settings are written only after the job has ended, and the close is always accepted.
    einstellungenSchreiben();
    e->accept();
}

} // namespace remis

/*
 * Builds and runs the winning-number statistics window. A splitter holds the history grid with its
 * append and save buttons on the left, and on the right a period bar above tabs for the count
 * plate and for the range, neighbour, gap and smallest-number tables, each paired with its chart.
 * gewinnreihenLesen loads the history file into m_reihen, fills both period combos with one date
 * per record and calls statistikZeigen over the whole history. statistikZeigen computes one
 * Gewinnstatistik over a slice of the records and pushes it into every table and chart. A
 * successful save writes the grid rows and then rereads the file, so the statistics shown follow
 * the stored history.
 */
#include "stats/tfstat2.h"

#include "common/datumzeit.h"
#include "common/text.h"
#include "dialoge.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"
#include "stats/historienraster.h"
#include "stats/statistikdiagramme.h"
#include "stats/statistiktabellen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace remis {

namespace {

constexpr int kHilfeKontext = 1200;

// Inclusive range as text: nummern(0, 6) gives the seven headings 0 to 6, and von > bis gives an
// empty list.
QStringList nummern(int von, int bis) {
    QStringList l;
    for (int i = von; i <= bis; ++i) l << QString::number(i);
    return l;
}

QLabel* ueberschrift(QWidget* eltern, const QString& text) {
    auto* l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

} // namespace

TFStat2::TFStat2(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_kontext(kontext),
      // The range names and sets are taken once, when the window is created.
      m_bereiche(Statistikbereiche::aus(kontext.zustand.zahlenbereiche())) {
    setObjectName(fensternamen::kFStat2);
    // The window is deleted after it closes, so each opening builds a new window and reads the
    // history file again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(4, 0, 4, 4);
    aussen->addWidget(menuPanel(kontext, this, fensternamen::kFStat2, kHilfeKontext));

    // The charts are created before the pages, because tabellenSeite and verteilungSeite place
    // them into their layouts.
    const auto ordner = kontext.zustand.ordner().wurzel;
    m_diaVerteilung = new Diagramm(QStringLiteral("DiaVerteilung"), kontext.dialoge, ordner, this);
    m_diaG3 = new Diagramm(QStringLiteral("DiaG3"), kontext.dialoge, ordner, this);
    m_diaG4 = new Diagramm(QStringLiteral("DiaG4"), kontext.dialoge, ordner, this);
    m_diaG5 = new Diagramm(QStringLiteral("DiaG5"), kontext.dialoge, ordner, this);
    m_diaG6 = new Diagramm(QStringLiteral("DiaG6"), kontext.dialoge, ordner, this);

    auto* teiler = new QSplitter(Qt::Horizontal, this);
    teiler->setObjectName(QStringLiteral("Teiler"));
    teiler->setChildrenCollapsible(false);
    teiler->addWidget(historieSeite());
    auto* rechts = new QWidget(teiler);
    auto* r = new QVBoxLayout(rechts);
    r->setContentsMargins(0, 0, 0, 0);
    r->addWidget(zeitraumLeiste());
    auto* seiten = new QTabWidget(rechts);
    seiten->setObjectName(QStringLiteral("PStatistik"));
    seiten->addTab(verteilungSeite(), QStringLiteral("Verteilung"));

    // Five empty row names; bereicheFuellen writes the range names over them on each computation.
    QStringList bereichZeilen{QString(), QString(), QString(), QString(), QString()};
    m_g3 = statistiktabelle(this, "G3", QStringLiteral("Bereich"), nummern(0, 6), bereichZeilen);
    auto* bBereiche =
        knopf(this, "BBereiche", "Bereiche definieren...", "Öffnet die Einstellung der Zahlenbereiche");
    connect(bBereiche, &QPushButton::clicked, this,
            [this] { m_kontext.fenster.zeigen(fensternamen::kFOptionen); });
    bBereiche->setEnabled(m_kontext.fenster.verfuegbar(fensternamen::kFOptionen));
    seiten->addTab(
        tabellenSeite(m_g3, m_diaG3, QStringLiteral("GZ-Verteilung auf Zahlen-Bereiche"), true, bBereiche),
        QStringLiteral("Bereiche"));

    QStringList muster;
    for (const char* m : kNachbarmuster) muster << QString::fromUtf8(m);
    // One unnamed row and no heading column, so nachbarnFuellen writes pattern i into column i.
    m_g4 = statistiktabelle(this, "G4", QString(), muster, {QString()});
    seiten->addTab(tabellenSeite(m_g4, m_diaG4, QStringLiteral("Nachbarn"), false),
                   QStringLiteral("Nachbarn"));

    m_g5 = statistiktabelle(this, "G5", QStringLiteral("Abstand"),
                            {QStringLiteral("1.-2."), QStringLiteral("2.-3."), QStringLiteral("3.-4."),
                             QStringLiteral("4.-5."), QStringLiteral("5.-6.")},
                            nummern(1, kMaxAbstand));
    seiten->addTab(tabellenSeite(m_g5, m_diaG5, QStringLiteral("Gewinnzahlen-Abstände"), true),
                   QStringLiteral("Abstände"));

    // One row without a heading column; kleinsteFuellen writes smallest number z into column z-1.
    m_g6 = statistiktabelle(this, "G6", QString(), nummern(1, kMaxKleinste), {QString()});
    seiten->addTab(
        tabellenSeite(m_g6, m_diaG6,
                      QStringLiteral("Häufigkeit einer Zahl als kleinste Gewinnzahl (immer über alle "
                                     "Gewinnreihen, unabhängig vom Auswertungszeitraum)"),
                      false),
        QStringLiteral("Kleinste Zahl"));
    r->addWidget(seiten, 1);
    teiler->addWidget(rechts);
    // Only the right side grows when the window widens; the history side keeps its width.
    teiler->setStretchFactor(0, 0);
    teiler->setStretchFactor(1, 1);
    aussen->addWidget(teiler, 1);

    // Runs last because it writes into the grid, the combos, every table and every chart, all of
    // which must exist by now.
    gewinnreihenLesen();
}

QWidget* TFStat2::historieSeite() {
    auto* seite = new QWidget(this);
    auto* s = new QVBoxLayout(seite);
    s->setContentsMargins(0, 0, 0, 0);
    m_lDatei = new QLabel(seite);
    m_lDatei->setObjectName(QStringLiteral("LDatei"));
    s->addWidget(m_lDatei);
    m_raster = new Historienraster(seite);
    s->addWidget(m_raster, 1);
    m_cbSort = new QCheckBox(QStringLiteral("1 - 45"), seite);
    m_cbSort->setObjectName(QStringLiteral("cbSort"));
    m_cbSort->setToolTip(QStringLiteral("Gewinnzahlen aufsteigend statt in Rangfolge zeigen"));
    // The check box drives the grid directly: checked shows each record's numbers in ascending
    // order.
    connect(m_cbSort, &QCheckBox::toggled, m_raster, &Historienraster::aufsteigendZeigen);
    s->addWidget(m_cbSort);
    m_bNeu = knopf(seite, "BNeu", "Gewinnreihe ergänzen");
    m_bCancel = knopf(seite, "BCancel", "Ergänzung abbrechen");
    m_bSave = knopf(seite, "BSave", "Gewinnreihen s&peichern...");
    // Cancel is shown only while a round is being appended; ergaenzen and bearbeitenBeenden swap
    // it with BNeu and the sort box.
    m_bCancel->hide();
    connect(m_bNeu, &QPushButton::clicked, this, &TFStat2::ergaenzen);
    connect(m_bCancel, &QPushButton::clicked, this, &TFStat2::ergaenzungAbbrechen);
    connect(m_bSave, &QPushButton::clicked, this, [this] { speichern(); });
    for (QPushButton* b : {m_bNeu, m_bCancel, m_bSave}) s->addWidget(b);
    return seite;
}

QWidget* TFStat2::zeitraumLeiste() {
    auto* gruppe = new QGroupBox(QStringLiteral("Auswertungszeitraum"), this);
    gruppe->setObjectName(QStringLiteral("GBZeitraum"));
    auto* z = new QHBoxLayout(gruppe);
    m_von = new QComboBox(gruppe);
    m_von->setObjectName(QStringLiteral("ComboVon"));
    m_bis = new QComboBox(gruppe);
    m_bis->setObjectName(QStringLiteral("ComboBis"));
    m_lReihen = new QLabel(gruppe);
    m_lReihen->setObjectName(QStringLiteral("LReihen"));
    // Reserves the width of five digits for the record count.
    m_lReihen->setMinimumWidth(m_lReihen->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    auto* neu = knopf(gruppe, "BNeuStat", "Neu berechnen", "Statistik über den gewählten Zeitraum berechnen");
    z->addWidget(new QLabel(QStringLiteral("von"), gruppe));
    z->addWidget(m_von);
    z->addWidget(new QLabel(QStringLiteral("bis"), gruppe));
    z->addWidget(m_bis);
    z->addWidget(new QLabel(QStringLiteral("Reihen"), gruppe));
    z->addWidget(m_lReihen);
    z->addWidget(neu);
    z->addStretch(1);
    // Changing a combo only updates the record count; the statistics are recomputed only when "Neu
    // berechnen" is clicked.
    connect(m_von, &QComboBox::currentIndexChanged, this, &TFStat2::zeitraumGeaendert);
    connect(m_bis, &QComboBox::currentIndexChanged, this, &TFStat2::zeitraumGeaendert);
    connect(neu, &QPushButton::clicked, this, &TFStat2::zeitraumBerechnen);
    return gruppe;
}

QWidget* TFStat2::verteilungSeite() {
    auto* seite = new QWidget(this);
    auto* z = new QHBoxLayout(seite);
    auto* links = new QVBoxLayout;
    links->addWidget(ueberschrift(seite, QStringLiteral("Verteilung der Gewinnzahlen")));
    m_platte = new Zaehlplatte(NullAnzahl::Zuletzt, QSize(32, 18), QSize(32, 22), seite);
    m_platte->setObjectName(QStringLiteral("PPlatte"));
    QFont f = m_platte->font();
    f.setPointSize(8);
    m_platte->setFont(f);
    links->addWidget(m_platte);
    m_bAuf = knopf(seite, "BAuf", "Aufsteigend sortieren");
    connect(m_bAuf, &QPushButton::clicked, this, &TFStat2::umsortieren);
    links->addWidget(m_bAuf, 0, Qt::AlignHCenter);
    links->addStretch(1);
    z->addLayout(links);
    z->addWidget(m_diaVerteilung, 1);
    return seite;
}

QWidget* TFStat2::tabellenSeite(QTableWidget* tabelle, Diagramm* diagramm, const QString& titel,
                                bool nebeneinander, QWidget* zusatz) {
    auto* seite = new QWidget(this);
    auto* s = new QVBoxLayout(seite);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(ueberschrift(seite, titel), 1);
    if (zusatz) kopf->addWidget(zusatz);
    s->addLayout(kopf);
    if (!nebeneinander) {
        // One row of counts, as high as its heading and row, above the chart.
        tabelle->setParent(seite);
        // The height is the header, one row and 24 pixels of margin, so the table shows exactly
        // its single row.
        tabelle->setFixedHeight(tabelle->horizontalHeader()->sizeHint().height() +
                                tabelle->verticalHeader()->defaultSectionSize() + 24);
        s->addWidget(tabelle);
        s->addWidget(diagramm, 1);
        return seite;
    }
    // Side by side: table and chart share a splitter in which only the chart grows.
    auto* teiler = new QSplitter(Qt::Horizontal, seite);
    teiler->setChildrenCollapsible(false);
    tabelle->setParent(teiler);
    teiler->addWidget(tabelle);
    teiler->addWidget(diagramm);
    teiler->setStretchFactor(1, 1);
    s->addWidget(teiler, 1);
    return seite;
}

std::filesystem::path TFStat2::datei() const {
    return m_kontext.zustand.ordner().wurzel / kHistorieDatei;
}

void TFStat2::gewinnreihenLesen() {
    m_reihen.clear();
    const auto h = historieLesen(datei());
    // If the read fails, the message is shown and the window goes on with no records. On success,
    // h->unvollstaendig is also handed to the dialogs before the rows are taken.
    if (!h) {
        m_kontext.dialoge.zeigen(this, h.meldung());
    } else {
        m_kontext.dialoge.zeigen(this, h->unvollstaendig);
        m_reihen = h->reihen;
    }
    m_raster->anzeigen(m_reihen);
    // The blockers last to the end of the function, so clearing, adding items and setCurrentIndex
    // never trigger zeitraumGeaendert; the count label is set directly below.
    const QSignalBlocker sperreVon(m_von), sperreBis(m_bis);
    m_von->clear();
    m_bis->clear();
    for (const TRMZ& r : m_reihen) {
        const QString d = QString::fromStdString(datumText(r.d));
        m_von->addItem(d);
        m_bis->addItem(d);
    }
    const int n = static_cast<int>(m_reihen.size());
    m_lDatei->setText(QString::fromStdString(tausender(n)) + QStringLiteral(" Gewinnreihen"));
    // With no records, every data cell is blanked, the plate is emptied and no statistics are
    // computed.
    if (n == 0) {
        m_lReihen->clear();
        for (QTableWidget* t : {m_g3, m_g4, m_g5, m_g6}) tabelleLeeren(t);
        m_platte->setzeAnzahlen({});
        m_periodeReihen = 0;
        return;
    }
    // The default period is the whole history: combo indexes 0 and n-1, which are 1 and n for
    // statistikZeigen.
    m_von->setCurrentIndex(0);
    m_bis->setCurrentIndex(n - 1);
    m_lReihen->setText(QString::fromStdString(tausender(n)));
    statistikZeigen(1, n, true);
}

void TFStat2::statistikZeigen(int von, int bis, bool mitKleinster) {
    // von and bis are 1-based and inclusive: von=3 and bis=7 take the records at indexes 2 to 6,
    // five in all. Callers pass either the full history or a pair that zeitraumReihen has
    // accepted.
    const auto teil = std::span<const TRMZ>(m_reihen).subspan(static_cast<std::size_t>(von - 1),
                                                              static_cast<std::size_t>(bis - von + 1));
    const Gewinnstatistik g = gewinnstatistik(teil, m_bereiche);
    // Stored before verteilungZeichnen, which derives the mean line from it.
    m_periodeReihen = bis - von + 1;
    // New counts go into the panels where they stand; a sorted plate stays as it is.
    m_platte->setzeAnzahlen(g.verteilung);
    verteilungZeichnen();
    bereicheFuellen(m_g3, g, m_bereiche.namen);
    m_diaG3->bereiche(g, m_bereiche.namen);
    nachbarnFuellen(m_g4, g);
    m_diaG4->nachbarn(g);
    abstaendeFuellen(m_g5, g);
    m_diaG5->abstaende(g);
    if (mitKleinster) {
        // The smallest numbers always count over the whole history.
        const Gewinnstatistik ganz = (von == 1 && bis == static_cast<int>(m_reihen.size()))
                                         ? g
                                         : gewinnstatistik(m_reihen, m_bereiche);
        kleinsteFuellen(m_g6, ganz);
        m_diaG6->kleinste(ganz);
    }
}

void TFStat2::verteilungZeichnen() {
    // Takes the number shown in each plate slot, so the bars follow the plate's current order,
    // sorted or not.
    std::array<int, kSpiele> reihenfolge{};
    for (int platz = 1; platz <= kSpiele; ++platz)
        reihenfolge[static_cast<std::size_t>(platz - 1)] = m_platte->zahlImPlatz(platz);
    // The mean is 6 numbers per record spread over all numbers: 90 records over 45 numbers give
    // 6*90/45 = 12.
    m_diaVerteilung->verteilung(m_platte->anzahlen(), reihenfolge, 6.0 * m_periodeReihen / kSpiele,
                                QStringLiteral("Verteilung der Gewinnzahlen"));
}

void TFStat2::umsortieren() {
    // Toggles the plate order. The button then names the order a second click would return to.
    const bool sortiert = !m_platte->sortiert();
    m_platte->sortieren(sortiert);
    m_bAuf->setText(sortiert ? QStringLiteral("Von 1 - 45 sortieren")
                             : QStringLiteral("Aufsteigend sortieren"));
    verteilungZeichnen();
}

void TFStat2::zeitraumGeaendert() {
    // Does nothing while either combo has no selection (index -1), as happens when there are no
    // records.
    if (m_von->currentIndex() < 0 || m_bis->currentIndex() < 0) return;
    const auto n = zeitraumReihen(m_von->currentIndex(), m_bis->currentIndex());
    // zeitraumReihen gives no value for a pair it rejects, which is shown as "---".
    m_lReihen->setText(n ? QString::fromStdString(tausender(*n)) : QStringLiteral("---"));
}

void TFStat2::zeitraumBerechnen() {
    if (m_reihen.empty()) return;
    if (!zeitraumReihen(m_von->currentIndex(), m_bis->currentIndex())) {
        m_kontext.dialoge.zeigen(this, zeitraumFehler());
        return;
    }
    // Combo indexes are 0-based and statistikZeigen's are 1-based, hence +1. mitKleinster is
    // false, so the smallest-number table keeps its whole-history counts.
    statistikZeigen(m_von->currentIndex() + 1, m_bis->currentIndex() + 1, false);
}

void TFStat2::ergaenzen() {
    // Unchecking emits toggled, which switches the grid out of ascending view before appending
    // starts.
    if (m_cbSort->isChecked()) m_cbSort->setChecked(false);
    // If the grid does not start an appended round, the buttons stay as they are.
    if (!m_raster->ergaenzen()) return;
    m_cbSort->hide();
    m_bNeu->hide();
    m_bCancel->show();
}

void TFStat2::bearbeitenBeenden() {
    m_cbSort->show();
    m_bNeu->show();
    m_bCancel->hide();
}

void TFStat2::ergaenzungAbbrechen() {
    m_raster->abbrechen();
    bearbeitenBeenden();
}

bool TFStat2::speichern() {
    // Every row is checked before the file is touched; on a fault the rows stay as typed.
    m_raster->eingabeUebernehmen();
    // A Meldung that tests true is a failure. The grid then keeps its appended rows and the
    // buttons stay in edit mode, so the input can be corrected.
    if (const Meldung m = historieSpeichern(datei(), m_raster->zeilen())) {
        m_kontext.dialoge.zeigen(this, m);
        return false;
    }
    bearbeitenBeenden();
    // Rereading rebuilds the combos and recomputes every statistic from the file just written.
    gewinnreihenLesen();
    return true;
}

void TFStat2::setVisible(bool sichtbar) {
    // Sized and placed before the window system shows it, so that the stored frame position is
    // the one restored.
    if (sichtbar && !m_platziert) {
        // Placement happens only on the first showing; a later hide and show keeps the current
        // position.
        m_platziert = true;
        fensterposition::startgroesse(this, QSize(1260, 760));
        const IniDatei ini = m_kontext.zustand.einstellungen();
        // Without a settings file, the window goes to the top-left corner.
        if (ini.existiert())
            fensterposition::laden(this, ini, kPositionStat2);
        else
            fensterposition::anwenden(this, {0, 0});
    }
    QWidget::setVisible(sichtbar);
}

void TFStat2::closeEvent(QCloseEvent* e) {
    // The question is asked only while the grid holds an appended round; otherwise the window
    // closes straight away.
    if (m_raster->ergaenzt()) {
        switch (m_kontext.dialoge.frage(
            this, QStringLiteral("Sollen ihre Änderungen vor dem Schließen des Fensters gespeichert werden?"),
            true, QStringLiteral("Sicherheitsabfrage"))) {
        case Dialoge::Antwort::Abbrechen:
            e->ignore();
            return;
        case Dialoge::Antwort::Ja:
            // A refused save keeps the window open with the typed round, so nothing is lost.
            if (!speichern()) {
                e->ignore();
                return;
            }
            break;
        case Dialoge::Antwort::Nein:
            break;
        }
    }
    // The position is saved on every accepted close, including when changes were discarded, and
    // any message from that save is shown.
    IniDatei ini = m_kontext.zustand.einstellungen();
    m_kontext.dialoge.zeigen(this, fensterposition::speichern(this, ini, kPositionStat2));
    e->accept();
}

} // namespace remis

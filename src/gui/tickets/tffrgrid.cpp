/*
 * Builds the evaluation page of one grid and the one-row count tables under it. TFfrGrid stacks a
 * button row, the row view over a RasterModell, four draw-exclusion labels, the hit table, and the
 * chance table with a notice that takes its place. anzeigen copies the grid's last result into all
 * of them and skips the work when the grid's stand counter and display mode are unchanged.
 * zaehlTabelle creates a count table at its minimum widths; zaehlTabelleFuellen later writes the
 * numbers, widens columns and shrinks the font to keep within a width limit.
 */
#include "tickets/tffrgrid.h"

#include "common/text.h"
#include "shell/bausteine.h"
#include "state/programmzustand.h"
#include "tickets/rastergitter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace remis {

namespace {

// A column's width: its documented pixels (larger with larger fonts), and room for its caption.
int spaltenBreite(const QTableWidget* t, const QList<int>& breiten, int s) {
    // The caption needs the header margin on both sides plus 2 pixels. A column without a header
    // item uses the given width alone, and a column past the end of the list falls back to 36
    // before scaling.
    const QHeaderView* kopf = t->horizontalHeader();
    const QTableWidgetItem* titel = t->horizontalHeaderItem(s);
    const int rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf) + 2;
    const int text = titel ? kopf->fontMetrics().horizontalAdvance(titel->text()) + rand : 0;
    return std::max(skaliert(breiten.value(s, 36)), text);
}

} // namespace

QTableWidget* zaehlTabelle(QWidget* eltern, const QString& name, const QStringList& kopf,
                           const QList<int>& breiten) {
    // One row, one column per caption. Filling it later needs at least as many values as captions.
    auto* t = new QTableWidget(1, static_cast<int>(kopf.size()), eltern);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(kopf);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(skaliert(18));
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setMinimumSectionSize(0);
    t->horizontalHeader()->setFixedHeight(skaliert(20));
    // Starts at 2 for the frame, and each column width is added, so the fixed size below fits the
    // columns exactly and needs no scroll bar.
    int breite = 2;
    for (int s = 0; s < kopf.size(); ++s) {
        t->setColumnWidth(s, spaltenBreite(t, breiten, s));
        breite += spaltenBreite(t, breiten, s);
        auto* zelle = new QTableWidgetItem(QStringLiteral("0"));
        zelle->setTextAlignment(Qt::AlignCenter);
        QFont f = zelle->font();
        f.setBold(true);
        zelle->setFont(f);
        zelle->setBackground(Qt::white);
        // Enabled only: the cells cannot be selected or edited.
        zelle->setFlags(Qt::ItemIsEnabled);
        t->setItem(0, s, zelle);
    }
    // Height is the scaled header (20) plus one row (18), plus 2 for the frame.
    t->setFixedSize(breite, skaliert(20 + 18) + 2);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setTextElideMode(Qt::ElideNone);
    return t;
}

void zaehlTabelleFuellen(QTableWidget* t, const QList<int>& breiten, const std::vector<int>& werte,
                         int hoechstens) {
    // Tries bold at 8, 7 and 6 points. Each column takes the larger of its minimum and the
    // formatted number plus 6 pixels. The first size whose sum fits the scaled hoechstens wins;
    // when none fits, the loop ends with 6 points and the widths for 6.
    QFont f = t->font();
    f.setBold(true);
    QList<int> spalten;
    for (int punkte = 8; punkte >= 6; --punkte) {
        f.setPointSize(punkte);
        const QFontMetrics fm(f);
        spalten.clear();
        int summe = 2;
        // werte is indexed by column, so it must hold at least columnCount values.
        for (int s = 0; s < t->columnCount(); ++s) {
            const int w = std::max(
                spaltenBreite(t, breiten, s),
                fm.horizontalAdvance(QString::fromStdString(tausender(werte[static_cast<std::size_t>(s)]))) +
                    6);
            spalten << w;
            summe += w;
        }
        if (summe <= skaliert(hoechstens)) break;
    }
    int summe = 2;
    for (int s = 0; s < t->columnCount(); ++s) {
        QTableWidgetItem* zelle = t->item(0, s);
        zelle->setText(QString::fromStdString(tausender(werte[static_cast<std::size_t>(s)])));
        zelle->setFont(f);
        // Widths change only on a difference, so an unchanged table causes no relayout.
        if (t->columnWidth(s) != spalten[s]) t->setColumnWidth(s, spalten[s]);
        summe += spalten[s];
    }
    if (t->width() != summe) t->setFixedWidth(summe);
}

namespace {

const QList<int> kSummenBreiten{28, 41, 28, 28, 41, 30, 30, 43};
const QList<int> kChancenBreiten{44, 44, 44, 44, 44, 44};

QLabel* zahlLabel(QWidget* eltern, const char* name, const char* hinweis) {
    auto* l = new QLabel(QStringLiteral("0"), eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setToolTip(QString::fromUtf8(hinweis));
    l->setMinimumWidth(26);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("background: white; border: 1px solid #A0A0A0; font-weight: bold;"));
    return l;
}

// Turns any range of C strings into captions, read as Latin-1.
QStringList liste(const auto& texte) {
    QStringList l;
    for (const char* t : texte) l << QString::fromLatin1(t);
    return l;
}

} // namespace

// The grid is held by reference, so this page must not outlive it; Scheintabs deletes the frames
// before the registry entries.
TFfrGrid::TFfrGrid(Kontext& kontext, Raster& raster, const QString& gitterName, const QString& summenName,
                   QWidget* eltern)
    : QWidget(eltern), m_kontext(kontext), m_raster(raster) {
    setProperty("Raster", raster.nummer());
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->setSpacing(3);

    m_knoepfe = new QWidget(this);
    auto* knopfZeile = new QHBoxLayout(m_knoepfe);
    knopfZeile->setContentsMargins(0, 0, 0, 0);
    auto* klasse = new QPushButton(QStringLiteral("Nach Klasse"), m_knoepfe);
    klasse->setObjectName(QStringLiteral("BKlasse"));
    klasse->setToolTip(QStringLiteral("Reihen nach Gewinnklasse bzw. Chance sortieren"));
    auto* normal = new QPushButton(QStringLiteral("Reihenfolge"), m_knoepfe);
    normal->setObjectName(QStringLiteral("BNormal"));
    normal->setToolTip(QStringLiteral("Reihenfolge der Datei"));
    normal->setProperty("Raster", raster.nummer());
    auto* foto = new QPushButton(QStringLiteral("Foto"), m_knoepfe);
    foto->setObjectName(QStringLiteral("BFoto"));
    foto->setToolTip(QStringLiteral("Screenshot"));
    connect(klasse, &QPushButton::clicked, this, &TFfrGrid::nachKlasseSortieren);
    connect(normal, &QPushButton::clicked, this, &TFfrGrid::inReihenfolge);
    connect(foto, &QPushButton::clicked, this, &TFfrGrid::fotoGewuenscht);
    knopfZeile->setSpacing(2);
    for (QPushButton* b : {klasse, normal, foto}) {
        b->setMaximumWidth(std::max(74, b->sizeHint().width())); // 74 pixels, wider for its text
        knopfZeile->addWidget(b);
    }
    knopfZeile->addStretch(1);
    spalte->addWidget(m_knoepfe);

    // The model reads its rows from the grid and its colours from the match day.
    m_modell = new RasterModell(raster, kontext.zustand.spieltag(), this);
    m_gitter = new Rastergitter(this);
    m_gitter->setObjectName(gitterName);
    m_gitter->setProperty("Raster", raster.nummer());
    m_gitter->setModel(m_modell);
    ergebnisGitterEinrichten(m_gitter);
    m_gitter->setMinimumWidth(skaliert(41 + 6 * 27 + 55) + 22);
    spalte->addWidget(m_gitter, 1);

    auto* remis = new QHBoxLayout;
    remis->addWidget(new QLabel(QStringLiteral("Remis-Ausschlüsse:"), this));
    m_remisOffen = zahlLabel(this, "LRemisOffen", "Remis-Ausschlüsse");
    m_remisPos = zahlLabel(this, "LRemisPos", "Remis-Ausschluss keine Gewinnzahl");
    m_remisNeg = zahlLabel(this, "LRemisNeg", "Remis-Ausschluss ist Gewinnzahl");
    m_ziel = zahlLabel(this, "LZiel", "Remis-Ausschluss passt");
    for (QLabel* l : {m_remisOffen, m_remisPos, m_remisNeg, m_ziel}) remis->addWidget(l);
    remis->addStretch(1);
    spalte->addLayout(remis);

    spalte->addWidget(new QLabel(QStringLiteral("Trefferauswertung"), this));
    m_summe = zaehlTabelle(this, summenName, liste(kTrefferUeberschriften), kSummenBreiten);
    spalte->addWidget(m_summe);

    spalte->addWidget(new QLabel(QStringLiteral("Chancenauswertung"), this));
    auto* platz = new QWidget(this);
    auto* platzSpalte = new QVBoxLayout(platz);
    platzSpalte->setContentsMargins(0, 0, 0, 0);
    m_chancenBox = platz;
    m_chancen = zaehlTabelle(platz, QStringLiteral("G5"), liste(kChancenUeberschriften), kChancenBreiten);
    m_hinweis = new QLabel(
        QStringLiteral("Die Chancentabelle wurde ausgeblendet, da entweder alle Spiele beendet oder "
                       "Gewinnzahlen eingegeben wurden."),
        platz);
    m_hinweis->setObjectName(QStringLiteral("Label2"));
    m_hinweis->setWordWrap(true);
    // The notice takes the chance table's size, so the page keeps its height when the two swap.
    m_hinweis->setFixedSize(m_chancen->size());
    m_hinweis->hide();
    platzSpalte->addWidget(m_chancen);
    platzSpalte->addWidget(m_hinweis);
    spalte->addWidget(platz);

    // Before the first evaluation the open count comes straight from the grid data; anzeigen later
    // takes it from the result.
    m_remisOffen->setText(QString::number(raster.daten().NonRemis.anz));
}

void TFfrGrid::anzeigen() {
    const Rasterergebnis& e = m_raster.ergebnis();
    // m_stand starts at the largest 64-bit value, so the first call goes ahead unless the grid's
    // stand equals that value.
    if (m_raster.stand() == m_stand && e.ergebnisanzeige == m_ergebnis) return;
    m_stand = m_raster.stand();
    m_ergebnis = e.ergebnisanzeige;
    m_modell->aktualisieren();
    zaehlTabelleFuellen(m_summe, kSummenBreiten, {e.treffer.begin(), e.treffer.end()}, 300);
    zaehlTabelleFuellen(m_chancen, kChancenBreiten, {e.chancen.begin(), e.chancen.end()}, 300);
    // In result mode the chance table hides and the notice shows in its place.
    m_chancen->setVisible(!e.ergebnisanzeige);
    m_hinweis->setVisible(e.ergebnisanzeige);
    m_remisOffen->setText(QString::number(e.remis.offen));
    m_remisPos->setText(QString::number(e.remis.pos));
    m_remisNeg->setText(QString::number(e.remis.neg));
    m_ziel->setText(QString::number(e.remis.ziel));
}

void TFfrGrid::nachKlasseSortieren() {
    m_raster.nachKlasseSortieren();
    m_modell->aktualisieren();
    // After sorting, the view returns to the first row.
    m_gitter->scrollToTop();
}

void TFfrGrid::inReihenfolge() {
    // Restores file order; the scroll position is kept.
    m_raster.reihenfolge();
    m_modell->aktualisieren();
}

} // namespace remis

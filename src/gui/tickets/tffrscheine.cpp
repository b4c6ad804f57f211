/*
 * Builds the frames that sit in a ticket tab. TFFrSchein is the common base, named fr<n> after the
 * tab counter. TFFrScheineN shows one grid page for a normal ticket and puts a search button into
 * that page's button row. TFFrScheineS shows an overview of fixed field slots plus one grid page
 * per grid of a system ticket. Both turn screenshot requests into fotoGewuenscht with a target
 * widget and a title, and aktivesRaster gives the grid number that Scheintabs uses for the tile
 * pattern, 0 meaning none.
 */
#include "tickets/tffrscheine.h"

#include "common/text.h"
#include "systems/scheinsysteme.h"
#include "tickets/tffrgrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace remis {

namespace {

QLabel* wertLabel(QWidget* eltern, const char* name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

} // namespace

TFFrSchein::TFFrSchein(const GeladenerSchein& schein, int tabZaehler, QWidget* eltern)
    : QWidget(eltern), m_schein(schein) {
    setObjectName(QStringLiteral("fr%1").arg(tabZaehler));
}

TFFrScheineN::TFFrScheineN(Kontext& kontext, const GeladenerSchein& schein, int tabZaehler, QWidget* eltern)
    : TFFrSchein(schein, tabZaehler, eltern) {
    setAutoFillBackground(true);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->setSpacing(2);
    auto* kopf = new QGridLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Datei"), this), 0, 0);
    QLabel* datei = wertLabel(this, "LDatei");
    datei->setText(QString::fromStdString(schein.pfad.filename().string()));
    kopf->addWidget(datei, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Reihenanzahl"), this), 1, 0);
    QLabel* reihen = wertLabel(this, "LReihen");
    // A normal ticket needs at least one grid; its first is the one shown and searched.
    Raster& raster = *schein.raster.front();
    reihen->setText(QString::fromStdString(tausender(raster.zeilen())));
    kopf->addWidget(reihen, 1, 1);
    kopf->setColumnStretch(1, 1);
    spalte->addLayout(kopf);

    m_grid = new TFfrGrid(kontext, raster, QStringLiteral("G3"), QStringLiteral("G3a"), this);
    auto* suche = new QPushButton(QStringLiteral("Suche"), m_grid->knopfLeiste());
    suche->setObjectName(QStringLiteral("BSuche"));
    suche->setToolTip(QStringLiteral("Zahlenkombi-Suche"));
    suche->setMaximumWidth(74);
    // Index 2 puts Suche after Nach Klasse and Reihenfolge, before Foto. The cast needs TFfrGrid
    // to build that row as a QHBoxLayout, which it does.
    static_cast<QHBoxLayout*>(m_grid->knopfLeiste()->layout())->insertWidget(2, suche);
    connect(suche, &QPushButton::clicked, this, [this] { emit sucheGewuenscht(this); });
    connect(m_grid, &TFfrGrid::fotoGewuenscht, this, [this] {
        // A normal ticket's screenshot is the whole frame, titled with the file name. System grids
        // send only their own page, with an empty title.
        emit fotoGewuenscht(this, QString::fromStdString(this->schein().pfad.filename().string()));
    });
    spalte->addWidget(m_grid, 1);
}

int TFFrScheineN::aktivesRaster() const {
    return m_grid->raster().nummer();
}

TFfrView::TFfrView(int feld, QWidget* eltern) : QWidget(eltern), m_feld(feld) {
    setObjectName(QStringLiteral("frView%1").arg(feld));
    setFixedHeight(75);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(1);
    g->addWidget(new QLabel(QStringLiteral("Feld:"), this), 0, 0);
    auto* nr = wertLabel(this, "LFeld");
    nr->setText(QString::number(feld));
    g->addWidget(nr, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("System:"), this), 0, 2);
    m_system = wertLabel(this, "LSystem");
    g->addWidget(m_system, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Reihen:"), this), 1, 0);
    m_reihen = wertLabel(this, "LReihen");
    g->addWidget(m_reihen, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Tippzahlen"), this), 2, 0);
    m_zahlen = wertLabel(this, "LZahlen");
    m_zahlen->setWordWrap(true);
    g->addWidget(m_zahlen, 2, 1, 1, 3);
    m_knopf = new QPushButton(QStringLiteral("Reihen zeigen"), this);
    m_knopf->setObjectName(QStringLiteral("BReihen"));
    // Disabled until zeigeFeld fills the slot, so empty slots cannot switch pages.
    m_knopf->setEnabled(false);
    // The field number goes straight into the page stack's setCurrentIndex: field i opens page i,
    // since page 0 is the overview. This holds only while grid page i belongs to field i.
    connect(m_knopf, &QPushButton::clicked, this, [this] { emit reihenZeigen(m_feld); });
    g->addWidget(m_knopf, 1, 2, 1, 2);
    g->setColumnStretch(3, 1);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("TFfrView { border-bottom: 1px solid #B0B0B0; }"));
}

// Looks up the field's system by its key and shows the system name, its row count and the tip
// numbers.
void TFfrView::zeigeFeld(const TSySSchein& feld) {
    const TScheinSystem& sys = scheinSystem(feld.Sys);
    m_system->setText(QString::fromLatin1(sys.name));
    m_reihen->setText(QString::fromStdString(tausender(sys.reihen)));
    QStringList zahlen;
    for (std::uint8_t z : feld.WZ) zahlen << QString::number(z);
    m_zahlen->setText(zahlen.join(QLatin1Char(' ')));
    m_knopf->setEnabled(true);
}

TFFrScheineS::TFFrScheineS(Kontext& kontext, const GeladenerSchein& schein, int tabZaehler, QWidget* eltern)
    : TFFrSchein(schein, tabZaehler, eltern) {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(2, 2, 2, 2);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Datei"), this));
    QLabel* datei = wertLabel(this, "LDatei");
    datei->setText(QString::fromStdString(schein.pfad.filename().string()));
    kopf->addWidget(datei, 1);
    spalte->addLayout(kopf);

    m_seiten = new QTabWidget(this);
    m_seiten->setObjectName(QStringLiteral("PCSys"));
    auto* ueberblick = new QWidget;
    ueberblick->setObjectName(QStringLiteral("TabUeberblick"));
    auto* liste = new QVBoxLayout(ueberblick);
    liste->setContentsMargins(0, 0, 0, 0);
    liste->setSpacing(2);
    // kMaxFelder slots are always built; slots past the ticket's fields stay empty with their
    // button disabled.
    for (int i = 1; i <= static_cast<int>(kMaxFelder); ++i) {
        auto* view = new TFfrView(i, ueberblick);
        if (i <= static_cast<int>(schein.felder.size()))
            view->zeigeFeld(schein.felder[static_cast<std::size_t>(i - 1)]);
        connect(view, &TFfrView::reihenZeigen, m_seiten, &QTabWidget::setCurrentIndex);
        liste->addWidget(view);
    }
    liste->addStretch(1);
    m_seiten->addTab(ueberblick, QStringLiteral("Überblick"));
    for (std::size_t f = 0; f < schein.raster.size(); ++f) {
        Raster& raster = *schein.raster[f];
        // Made without a parent; addTab below reparents it into the page stack.
        auto* grid = new TFfrGrid(kontext, raster, QStringLiteral("G1"), QStringLiteral("G4a"));
        // Tab counter and field make the name: tab 3, field 2 gives frGrid3002, unique while
        // fields stay below 1000.
        grid->setObjectName(QStringLiteral("frGrid%1").arg(tabZaehler * 1000 + raster.feld()));
        connect(grid, &TFfrGrid::fotoGewuenscht, this,
                [this, grid] { emit fotoGewuenscht(grid, QString()); });
        m_grids.push_back(grid);
        m_seiten->addTab(grid, QString::fromStdString(raster.system()));
    }
    // Every page change, including to the overview, reports a grid change; Scheintabs acts only
    // when this frame is the shown tab.
    connect(m_seiten, &QTabWidget::currentChanged, this, &TFFrSchein::aktivesRasterGewechselt);
    spalte->addWidget(m_seiten, 1);
}

int TFFrScheineS::aktivesRaster() const {
    const int i = m_seiten->currentIndex();
    // Page 0 is the overview and gives 0, and so does any index outside the grids. Page i maps to
    // m_grids[i-1], so page 2 gives the second grid's number.
    if (i <= 0 || i > static_cast<int>(m_grids.size())) return 0;
    return m_grids[static_cast<std::size_t>(i - 1)]->raster().nummer();
}

} // namespace remis

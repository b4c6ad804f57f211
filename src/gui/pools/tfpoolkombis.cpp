/*
 * Builds the pool-combination window. The 45 checkable number buttons mirror the pool `m_pool`,
 * two radio buttons choose pairs or triples, and the developed combination texts live in
 * `Kombimodell`, which `Kombiliste` displays. Every pool change goes through `setzePool`, which
 * brings the buttons, the pool size `PAnz` and the expected count `LAnz2` back in line.
 * `entwickeln` and `markierteLoeschen` build a new entry vector, hand it to the model with a reset
 * and refresh `LAnz3`. Pool file, combination file and transfer to the filter window are delegated
 * to helpers, and closing only stores the window position.
 */
#include "pools/tfpoolkombis.h"

#include "common/text.h"
#include "dialoge.h"
#include "pools/poolkombis.h"
#include "pools/tffilter.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"

#include <QAbstractListModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace remis {

namespace {

constexpr int kHilfeKontext = 1290;
constexpr int kSpaltenDerListe = 5;

// A bold label with an object name, for the value fields `PAnz`, `LAnz2`, `LAnz3` and `LDatei`.
QLabel* wertLabel(QWidget* eltern, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

// The combination list l1: entries flow top to bottom in five columns of equal width (the
// list box of the window was laid out so), scrolling sideways when they do not fit.
class Kombiliste : public QListView {
public:
    explicit Kombiliste(QWidget* eltern) : QListView(eltern) {
        setObjectName(QStringLiteral("l1"));
        // Column-wise flow with wrapping fills a column, then starts the next one to the right.
        // `Adjust` lays the entries out again on every resize.
        setFlow(QListView::TopToBottom);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        // Uniform item sizes let the view use one size for all entries instead of measuring
        // thousands of rows.
        setUniformItemSizes(true);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

protected:
    // The cell width is recomputed on every resize. It is the larger of the width of "88,88,88"
    // plus 8 pixels and a fifth of the viewport. For example, a 500-pixel viewport gives 100-pixel
    // cells unless the text is wider, and then fewer than five columns fit. The cell height is one
    // text line plus 2.
    void resizeEvent(QResizeEvent* e) override {
        QListView::resizeEvent(e);
        const int breite = std::max(fontMetrics().horizontalAdvance(QStringLiteral("88,88,88")) + 8,
                                    viewport()->width() / kSpaltenDerListe);
        setGridSize(QSize(breite, fontMetrics().height() + 2));
    }
};

} // namespace

// The entries of l1 over the window's vector of combination texts (14,190 of them for a full
// 3er pool; the view asks only for what it paints).
class Kombimodell : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<std::string>& eintraege() const { return m_eintraege; }

    // Takes the vector by value and moves it in between begin and end of a model reset, so the
    // view drops its selection and asks for every row again.
    void setzen(std::vector<std::string> neu) {
        beginResetModel();
        m_eintraege = std::move(neu);
        endResetModel();
    }

    // A flat list: only the invisible root has rows, and a valid parent has none.
    int rowCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() ? 0 : static_cast<int>(m_eintraege.size());
    }

    QVariant data(const QModelIndex& i, int rolle) const override {
        // Only the display role is served. Invalid indexes and rows past the end give an empty
        // variant.
        if (rolle != Qt::DisplayRole || !i.isValid() || i.row() >= rowCount()) return {};
        return QString::fromStdString(m_eintraege[static_cast<std::size_t>(i.row())]);
    }

private:
    std::vector<std::string> m_eintraege;
};

TFPoolkombis::TFPoolkombis(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_kontext(kontext), m_modell(new Kombimodell(this)) {
    setObjectName(fensternamen::kFPoolkombis);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(4, 0, 4, 4);
    aussen->addWidget(
        new TFfrMenu(kontext, this, fensternamen::kFPoolkombis, kHilfeKontext,
                     {QStringLiteral("BFMain"), QStringLiteral("BFDruck"), QStringLiteral("BFNeu"),
                      QStringLiteral("BFZufall"), QStringLiteral("BFGZEingabe"), QStringLiteral("BFEingabeN"),
                      QStringLiteral("BFEingabeSys"), QStringLiteral("BFKal")}));
    aussen->addWidget(umbrechendesLabel(this, "Bilden Sie den Pool an Remis-Ausschluss-Kandidaten, aus dem "
                                              "alle 2er- oder 3er-Kombinationen gebildet werden sollen."));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(bauePool());
    zeile->addWidget(baueKombinationen(), 1);
    aussen->addLayout(zeile, 1);

    // This must come after `baueKombinationen`, because that is where `m_liste` is created.
    m_liste->setModel(m_modell);
    // The first `setzePool` needs the number buttons, `m_pAnz`, `m_lAnz2` and the radio buttons.
    // It can only run once both builders have run. It shows an empty pool and its expected count.
    setzePool({});
    std::error_code ec;
    // The open button is enabled only when the pool file exists as a regular file. The
    // `error_code` overload reports errors as false instead of throwing.
    m_oeffnen->setEnabled(std::filesystem::is_regular_file(poolDateiPfad(m_kontext.zustand.ordner()), ec));

    // Client width 563 as designed, wider where fonts or scaling need it.
    ensurePolished();
    // Activating the layout before asking for `sizeHint` makes the hint reflect the built content.
    layout()->activate();
    resize(std::max(563, sizeHint().width()), std::max(520, sizeHint().height()));
    // A stored position from the settings may replace the size and place chosen above.
    fensterposition::laden(this, m_kontext.zustand.einstellungen(), kPositionPoolkombis);
}

TFPoolkombis::~TFPoolkombis() = default;

const std::vector<std::string>& TFPoolkombis::kombinationen() const {
    return m_modell->eintraege();
}

QWidget* TFPoolkombis::bauePool() {
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto* pz = new QFrame(seite);
    pz->setObjectName(QStringLiteral("PZ"));
    pz->setFrameShape(QFrame::StyledPanel);
    auto* gitter = new QGridLayout(pz);
    gitter->setSpacing(1);
    // Numbers 1..`kSpiele` index `m_zahlen` directly, and slot 0 stays empty. The grid is six
    // wide, so number 7 goes to row 1, column 0, and number 45 to row 7, column 2.
    for (int n = 1; n <= kSpiele; ++n) {
        // `TBZahl2`: 45 x 30, bold; a pool member shows pressed.
        auto* b = new QPushButton(QString::number(n), pz);
        b->setObjectName(QStringLiteral("lotti3%1").arg(n));
        b->setProperty("tag", n);
        b->setCheckable(true);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setMinimumSize(45, 30);
        b->setFocusPolicy(Qt::TabFocus);
        // The click only requests a toggle. `setzePool` then sets every checked state from pool
        // membership, so a button never shows a state the pool does not hold.
        connect(b, &QPushButton::clicked, this, [this, n] { zahlUmschalten(n); });
        m_zahlen[static_cast<std::size_t>(n)] = b;
        gitter->addWidget(b, (n - 1) / 6, (n - 1) % 6);
    }
    spalte->addWidget(pz);

    auto* anzahl = new QHBoxLayout;
    anzahl->addWidget(new QLabel(QStringLiteral("Anzahl"), seite));
    m_pAnz = wertLabel(seite, "PAnz");
    m_pAnz->setFrameShape(QFrame::Panel);
    m_pAnz->setFrameShadow(QFrame::Sunken);
    m_pAnz->setAlignment(Qt::AlignCenter);
    // The width holds three digits plus 12 pixels of frame and margin.
    m_pAnz->setMinimumWidth(m_pAnz->fontMetrics().horizontalAdvance(QStringLiteral("888")) + 12);
    anzahl->addWidget(m_pAnz);
    anzahl->addStretch(1);
    spalte->addLayout(anzahl);

    auto* knoepfe = new QGridLayout;
    auto* leeren = knopf(seite, "BG2Del", "Pool leeren", "Alle Zahlen aus dem Pool nehmen");
    connect(leeren, &QPushButton::clicked, this, &TFPoolkombis::poolLeeren);
    auto* alle = knopf(seite, "bsSkinSpeedButton1", "Alle 45", "Alle 45 Zahlen in den Pool");
    connect(alle, &QPushButton::clicked, this, &TFPoolkombis::alleZahlen);
    auto* sichern = knopf(seite, "BSave", "Pool speichern", "Den Pool in \"Zahlen.kpool\" speichern");
    connect(sichern, &QPushButton::clicked, this, &TFPoolkombis::poolSpeichern);
    // This button is kept as a member because its enabled state follows whether the pool file
    // exists.
    m_oeffnen = knopf(seite, "BOpen", "Pool öffnen", "Den gespeicherten Pool öffnen");
    connect(m_oeffnen, &QPushButton::clicked, this, &TFPoolkombis::poolOeffnen);
    auto* paste = knopf(seite, "BPaste", "Zahlen aus Zwischenablage");
    connect(paste, &QPushButton::clicked, this, &TFPoolkombis::ausZwischenablage);
    knoepfe->addWidget(leeren, 0, 0);
    knoepfe->addWidget(alle, 0, 1);
    knoepfe->addWidget(sichern, 1, 0);
    knoepfe->addWidget(m_oeffnen, 1, 1);
    knoepfe->addWidget(paste, 2, 0, 1, 2);
    spalte->addLayout(knoepfe);
    spalte->addStretch(1);
    return seite;
}

QWidget* TFPoolkombis::baueKombinationen() {
    auto* seite = new QWidget(this);
    auto* spalte = new QVBoxLayout(seite);
    spalte->setContentsMargins(0, 0, 0, 0);

    auto* rg = new QGroupBox(QStringLiteral("Kombinationen"), seite);
    rg->setObjectName(QStringLiteral("RGKombi"));
    auto* rgZeile = new QHBoxLayout(rg);
    m_zweier = new QRadioButton(QStringLiteral("2er"), rg);
    m_dreier = new QRadioButton(QStringLiteral("3er"), rg);
    // Pairs are the default, so `groesse` starts at 2.
    m_zweier->setChecked(true);
    auto* gruppe = new QButtonGroup(rg);
    gruppe->addButton(m_zweier, 0);
    gruppe->addButton(m_dreier, 1);
    // Switching the size only updates the expected count. Entries already in the list stay as they
    // are until `entwickeln` runs.
    connect(gruppe, &QButtonGroup::idClicked, this, [this] { anzahlZeigen(); });
    rgZeile->addWidget(m_zweier);
    rgZeile->addWidget(m_dreier);
    rgZeile->addStretch(1);
    spalte->addWidget(rg);

    auto* erwartet = new QHBoxLayout;
    erwartet->addWidget(new QLabel(QStringLiteral("Erwartete Anzahl:"), seite));
    m_lAnz2 = wertLabel(seite, "LAnz2");
    erwartet->addWidget(m_lAnz2);
    erwartet->addStretch(1);
    spalte->addLayout(erwartet);

    auto* voll = knopf(seite, "BVoll", "Kombinationen entwickeln");
    connect(voll, &QPushButton::clicked, this, &TFPoolkombis::entwickeln);
    spalte->addWidget(voll);
    // When checked, `entwickeln` appends the new combinations to the list instead of replacing it.
    m_dran = new QCheckBox(QStringLiteral("Neue Kombinationen an vorhandene anhängen"), seite);
    m_dran->setObjectName(QStringLiteral("cbDran"));
    spalte->addWidget(m_dran);

    m_liste = new Kombiliste(seite);
    m_liste->setMinimumHeight(200);
    spalte->addWidget(m_liste, 1);

    auto* vorhanden = new QHBoxLayout;
    vorhanden->addWidget(new QLabel(QStringLiteral("Kombinationen in der Liste:"), seite));
    m_lAnz3 = wertLabel(seite, "LAnz3", QStringLiteral("0"));
    vorhanden->addWidget(m_lAnz3);
    vorhanden->addStretch(1);
    spalte->addLayout(vorhanden);

    auto* loeschen = knopf(seite, "BDel", "Markierte Kombinationen löschen");
    connect(loeschen, &QPushButton::clicked, this, &TFPoolkombis::markierteLoeschen);
    auto* speichern = knopf(seite, "BKombiSave", "Kombinationen s&peichern...");
    connect(speichern, &QPushButton::clicked, this, &TFPoolkombis::kombinationenSpeichern);
    // One above the other: the window keeps its narrow designed width.
    spalte->addWidget(loeschen);
    spalte->addWidget(speichern);
    auto* datei = new QHBoxLayout;
    datei->addWidget(new QLabel(QStringLiteral("Datei:"), seite));
    m_lDatei = wertLabel(seite, "LDatei");
    datei->addWidget(m_lDatei, 1);
    spalte->addLayout(datei);

    auto* uebergabe = new QHBoxLayout;
    // Its state is passed to the filter window as the flag for clearing its list before the
    // transfer.
    m_dran2 = new QCheckBox(QStringLiteral("Vorhandene Kombinationen löschen"), seite);
    m_dran2->setObjectName(QStringLiteral("cbDran2"));
    m_dran2->setToolTip(QStringLiteral("Die Ausschlussliste des Filters vor dem Transfer leeren"));
    auto* transferKnopf = knopf(seite, "BTransfer", "Transfer",
                                "Die Kombinationen an die Ausschlussliste des Filters anhängen");
    connect(transferKnopf, &QPushButton::clicked, this, &TFPoolkombis::transfer);
    uebergabe->addWidget(m_dran2, 1);
    uebergabe->addWidget(transferKnopf);
    spalte->addLayout(uebergabe);
    return seite;
}

int TFPoolkombis::groesse() const {
    return m_dreier->isChecked() ? 3 : 2;
}

// The only place where `m_pool` is assigned. Buttons, `PAnz` and the expected count are always
// updated together.
void TFPoolkombis::setzePool(Zahlenmenge pool) {
    m_pool = pool;
    for (int n = 1; n <= kSpiele; ++n) m_zahlen[static_cast<std::size_t>(n)]->setChecked(m_pool.enthaelt(n));
    m_pAnz->setText(QString::number(m_pool.groesse()));
    anzahlZeigen();
}

void TFPoolkombis::anzahlZeigen() {
    m_lAnz2->setText(QString::fromStdString(erwarteteKombinationen(m_pool.groesse(), groesse())));
}

// Toggles on a copy and commits it through `setzePool`, so all displays follow.
void TFPoolkombis::zahlUmschalten(int zahl) {
    Zahlenmenge neu = m_pool;
    if (neu.enthaelt(zahl))
        neu.entfernen(zahl);
    else
        neu.einfuegen(zahl);
    setzePool(neu);
}

void TFPoolkombis::poolLeeren() {
    setzePool({});
}

void TFPoolkombis::alleZahlen() {
    Zahlenmenge alle;
    for (int n = 1; n <= kSpiele; ++n) alle.einfuegen(n);
    setzePool(alle);
}

// A false `Meldung` means the write succeeded, and the open button is enabled because the file now
// exists. The result is passed to `zeigen` in both cases.
void TFPoolkombis::poolSpeichern() {
    const Meldung m = poolDateiSchreiben(poolDateiPfad(m_kontext.zustand.ordner()), m_pool);
    if (!m) m_oeffnen->setEnabled(true);
    m_kontext.dialoge.zeigen(this, m);
}

void TFPoolkombis::poolOeffnen() {
    const std::filesystem::path pfad = poolDateiPfad(m_kontext.zustand.ordner());
    std::error_code ec;
    // If the file has disappeared since start-up, the button is disabled and nothing is shown.
    if (!std::filesystem::is_regular_file(pfad, ec)) {
        m_oeffnen->setEnabled(false);
        return;
    }
    const auto gelesen = poolDateiLesen(pfad);
    // When reading fails, the message is shown and the current pool stays unchanged.
    if (!gelesen) {
        m_kontext.dialoge.zeigen(this, gelesen.meldung());
        return;
    }
    setzePool(*gelesen);
}

void TFPoolkombis::ausZwischenablage() {
    // The clipboard text is parsed together with the current pool. On failure the pool stays as it
    // was.
    const auto neu = poolAusText(QGuiApplication::clipboard()->text().toStdString(), m_pool);
    if (!neu) {
        m_kontext.dialoge.zeigen(this, neu.meldung());
        return;
    }
    setzePool(*neu);
}

// With appending on, the old entries are copied and the new ones are moved onto their end. Nothing
// here removes duplicates, so developing twice lists each combination twice.
void TFPoolkombis::entwickeln() {
    std::vector<std::string> neu = kombinationenEntwickeln(m_pool, groesse());
    if (m_dran->isChecked()) {
        std::vector<std::string> alle = m_modell->eintraege();
        alle.insert(alle.end(), std::make_move_iterator(neu.begin()), std::make_move_iterator(neu.end()));
        neu = std::move(alle);
    }
    m_modell->setzen(std::move(neu));
    m_lAnz3->setText(QString::fromStdString(tausender(m_modell->rowCount())));
}

void TFPoolkombis::markierteLoeschen() {
    const QModelIndexList markiert = m_liste->selectionModel()->selectedIndexes();
    if (markiert.isEmpty()) return;
    // `alt` refers into the model's vector. It is read only before `setzen` replaces that vector.
    const auto& alt = m_modell->eintraege();
    std::vector<bool> weg(alt.size(), false);
    // Each selected row is flagged once; the list has a single column. With 10 entries and rows 2
    // and 5 selected, `rest` keeps the other 8 in their order.
    for (const QModelIndex& i : markiert) weg[static_cast<std::size_t>(i.row())] = true;
    std::vector<std::string> rest;
    rest.reserve(alt.size() - static_cast<std::size_t>(markiert.size()));
    for (std::size_t i = 0; i < alt.size(); ++i)
        if (!weg[i]) rest.push_back(alt[i]);
    m_modell->setzen(std::move(rest));
    m_lAnz3->setText(QString::fromStdString(tausender(m_modell->rowCount())));
}

void TFPoolkombis::kombinationenSpeichern() {
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().optionen(), QStringLiteral("Kombinationen speichern"),
                    QStringLiteral("Kombi-Datei|*.kbi|Text-Datei|*.txt"), QStringLiteral("kbi"));
    QString name = m_kontext.dialoge.dateiSpeichern(this, wahl);
    if (name.isEmpty()) return;
    const QString endung = QFileInfo(name).suffix().toLower();
    // A name without a `.kbi` or `.txt` ending gets one from the chosen filter: filter 2 adds
    // ".txt", any other ".kbi". So "liste" with the text filter becomes "liste.txt", and
    // "liste.dat" becomes "liste.dat.kbi".
    if (endung != QStringLiteral("kbi") && endung != QStringLiteral("txt"))
        name += wahl.filterIndex == 2 ? QStringLiteral(".txt") : QStringLiteral(".kbi");
    // On a write error the message is shown and `LDatei` keeps the previous name.
    if (const Meldung m = kombinationenSchreiben(pfadVon(name), m_modell->eintraege())) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    m_lDatei->setText(QFileInfo(name).fileName());
}

void TFPoolkombis::transfer() {
    // Nothing happens unless the window manager returns a filter window. The entries are handed
    // over as they are.
    auto* filter = qobject_cast<TFFilter*>(m_kontext.fenster.fenster(fensternamen::kFFilter));
    if (!filter) return;
    filter->kombinationenAnhaengen(m_modell->eintraege(), m_dran2->isChecked());
}

// Closing only saves the position and shows the result of that save.
void TFPoolkombis::closeEvent(QCloseEvent* e) {
    IniDatei ini = m_kontext.zustand.einstellungen();
    m_kontext.dialoge.zeigen(this, fensterposition::speichern(this, ini, kPositionPoolkombis));
    e->accept();
}

} // namespace remis

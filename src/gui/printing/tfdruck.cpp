/*
 * Builds the slip-printing window: on the left the layout editor for a slip format (field-row
 * count, box arrangement, fields per row, the x/y table of every field, distances, slip number,
 * correction and additional-game coordinates), on the right a Druckseite for the print run. The
 * editor's state lives in m_eingabe; ausFenster copies the widgets into it and insFenster copies
 * it back, and most editing actions run in that order around one m_eingabe call. A saved or loaded
 * format is kept in m_format, which the print side reads through the Druckquelle callbacks
 * together with druckwerte. Settings are read on the first show and written on close, where the
 * window only hides.
 */
#include "printing/tfdruck.h"

#include "printing/druckseite.h"
#include "printing/zifferndelegat.h"

#include "dialoge.h"
#include "drucker.h"
#include "pools/tastenfilter.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/hilfe.h"
#include "shell/kontext.h"
#include "state/programmzustand.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace remis {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string s(const QString& t) {
    return t.toStdString();
}

QPushButton* knopf(const char* name, const QString& text, QWidget* eltern) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Builds a titled group of radio buttons in one row; button i gets id i and the object name name
// plus i, and the frame spans both columns of row zeile. The returned group is owned by the frame.
QButtonGroup* gruppe(const char* name, const QString& titel, const QStringList& punkte, QGridLayout* ziel,
                     int zeile, QWidget* eltern) {
    auto* rahmen = new QGroupBox(titel, eltern);
    rahmen->setObjectName(QLatin1String(name));
    auto* l = new QHBoxLayout(rahmen);
    auto* g = new QButtonGroup(rahmen);
    for (int i = 0; i < punkte.size(); ++i) {
        auto* r = new QRadioButton(punkte[i], rahmen);
        r->setObjectName(QLatin1String(name) + QString::number(i));
        g->addButton(r, i);
        l->addWidget(r);
    }
    l->addStretch();
    ziel->addWidget(rahmen, zeile, 0, 1, 2);
    return g;
}

} // namespace

TFDruck::TFDruck(Kontext& kontext, Drucker* drucker, QWidget* eltern)
    : QWidget(eltern), m_kontext(kontext), m_drucker(drucker) {
    // When no printer is given, the window creates and owns a QtDrucker, and m_drucker then points
    // into m_eigenerDrucker.
    if (m_drucker == nullptr) {
        m_eigenerDrucker = std::make_unique<QtDrucker>();
        m_drucker = m_eigenerDrucker.get();
    }
    setObjectName(fensternamen::kFDruck);
    setWindowTitle(QStringLiteral("Druck in Spielscheine"));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    // Both halves in one scroll area: on a small screen or at a large scale factor the window
    // fits the screen and scrolls instead of cutting controls.
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    auto* rollen = new QScrollArea(this);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    auto* inhalt = new QWidget(rollen);
    auto* seiten = new QHBoxLayout(inhalt);
    seiten->addWidget(formatSeite(), 3);
    // The format callback returns a pointer into m_format, so the pointer is valid only until
    // m_format changes. druckwerte is read anew on each call, so a run uses the fields as they
    // stand at that moment.
    m_druck = new Druckseite(kontext, *m_drucker,
                             {[this]() -> const Scheinformat* { return m_format ? &*m_format : nullptr; },
                              [this] { return m_eingabe.felder(); }, [this] { return druckwerte(); }},
                             inhalt);
    seiten->addWidget(m_druck, 1);
    rollen->setWidget(inhalt);
    rahmen->addWidget(rollen);
    // insFenster must come after m_druck is created, since it ends in sichtbarkeit, which asks
    // m_druck for the slip count.
    insFenster();
    // The field tables scroll: on a small screen (or a large scale factor) the window fits it.
    QSize groesse(1400, 900);
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - QSize(20, 90));
    resize(groesse);
}

TFDruck::~TFDruck() = default;

QWidget* TFDruck::formatSeite() {
    auto* seite = new QWidget(this);
    auto* g = new QGridLayout(seite);
    auto* tasten = new Tastenfilter(m_kontext.dialoge, {}, this);
    // This filter is built with "-" and goes to the two correction fields, the only fields whose
    // note describes minus values.
    auto* minus = new Tastenfilter(m_kontext.dialoge, QStringLiteral("-"), this);
    auto* hinweis = new QLabel(
        QStringLiteral("Bitte unbedingt beachten: alle Maße sind in 10tel Millimeter anzugeben!"), seite);
    hinweis->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold"));
    g->addWidget(hinweis, 0, 0, 1, 2);
    m_rg1 = gruppe("RG1", QStringLiteral("Anzahl der Reihen mit Tippfeldern"), {"eine", "zwei", "sechs"}, g,
                   1, seite);
    m_rg2 = gruppe("RG2", QStringLiteral("Kästchen-Anordnung (horizontal x vertikal)"),
                   {"7 x 7", "5 x 9", "9 x 5"}, g, 2, seite);
    m_rg3 = gruppe("RG3", QStringLiteral("Anzahl der Tippfelder pro Reihe"),
                   {"2", "4", "5", "6", "7", "8", "9"}, g, 3, seite);
    connect(m_rg1, &QButtonGroup::idClicked, this, [this](int i) {
        // Entries are taken into m_eingabe before the setting changes, because insFenster then
        // rewrites every widget from m_eingabe and any edits not yet read would be lost.
        ausFenster();
        m_eingabe.feldreihenSetzen(i);
        insFenster();
    });
    connect(m_rg2, &QButtonGroup::idClicked, this, [this](int i) {
        ausFenster();
        m_eingabe.anordnungSetzen(i);
        insFenster();
    });
    connect(m_rg3, &QButtonGroup::idClicked, this, [this](int i) {
        ausFenster();
        m_eingabe.proreiheSetzen(i);
        insFenster();
    });

    // The 18 field frames.
    auto* felder = new QWidget(seite);
    auto* fg = new QGridLayout(felder);
    for (int n = 1; n <= kFelderHoechstens; ++n) {
        auto* rahmen = new QGroupBox(QStringLiteral("Feld %1").arg(n), felder);
        rahmen->setObjectName(QStringLiteral("xyFeld%1").arg(n));
        auto* l = new QVBoxLayout(rahmen);
        auto* t = new QTableWidget(9, 3, rahmen);
        t->setObjectName(QStringLiteral("Gxy"));
        t->setHorizontalHeaderLabels({QStringLiteral("Zahl"), QStringLiteral(" X"), QStringLiteral(" Y")});
        t->verticalHeader()->hide();
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
        t->installEventFilter(tasten);
        t->setItemDelegate(new ZiffernDelegat(tasten, t));
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 3; ++c) {
                auto* item = new QTableWidgetItem;
                if (c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                t->setItem(r, c, item);
            }
        // The minimum height is the header plus nine rows and a small margin, so a field table
        // shows all its rows without scrolling.
        t->setMinimumHeight(t->horizontalHeader()->sizeHint().height() +
                            9 * t->verticalHeader()->defaultSectionSize() + 4);
        l->addWidget(t);
        m_rahmen[static_cast<std::size_t>(n - 1)] = rahmen;
        m_gxy[static_cast<std::size_t>(n - 1)] = t;
        // Each grid row holds six frames, so field 13 goes to row 2, column 0.
        fg->addWidget(rahmen, (n - 1) / 6, (n - 1) % 6);
    }
    auto* rollen = new QScrollArea(seite);
    rollen->setWidgetResizable(true);
    rollen->setWidget(felder);
    g->addWidget(rollen, 4, 0, 1, 2);
    g->setRowStretch(4, 1);

    // Distances, slip number, correction.
    auto* werte = new QGridLayout;
    m_b = ziffernfeld(QStringLiteral("eAbstandh"), 3, tasten, seite);
    m_c = ziffernfeld(QStringLiteral("eAbstandv"), 3, tasten, seite);
    werte->addWidget(new QLabel(QStringLiteral("B (horizontal):"), seite), 0, 0);
    werte->addWidget(m_b, 0, 1);
    werte->addWidget(new QLabel(QStringLiteral("C (vertikal):"), seite), 1, 0);
    werte->addWidget(m_c, 1, 1);
    auto* nummer = new QGroupBox(QStringLiteral("Tippschein-Nummern-Druck"), seite);
    auto* nl = new QGridLayout(nummer);
    m_cbNr = new QCheckBox(QStringLiteral("Nr. drucken"), nummer);
    m_cbNr->setObjectName(QStringLiteral("cbNr"));
    m_cbNr->setChecked(true);
    m_nrX = ziffernfeld(QStringLiteral("ENrx"), 5, tasten, nummer);
    m_nrY = ziffernfeld(QStringLiteral("ENry"), 5, tasten, nummer);
    m_nr = ziffernfeld(QStringLiteral("ENr"), 5, tasten, nummer);
    m_nr->setText(QStringLiteral("1"));
    nl->addWidget(m_cbNr, 0, 0, 1, 2);
    nl->addWidget(new QLabel(QStringLiteral("x:"), nummer), 1, 0);
    nl->addWidget(m_nrX, 1, 1);
    nl->addWidget(new QLabel(QStringLiteral("y:"), nummer), 2, 0);
    nl->addWidget(m_nrY, 2, 1);
    nl->addWidget(new QLabel(QStringLiteral("Start-Nr.:"), nummer), 3, 0);
    nl->addWidget(m_nr, 3, 1);
    auto* korrektur = new QGroupBox(QStringLiteral("Ausdruck-Korrektur in 0,1 mm"), seite);
    auto* kl = new QGridLayout(korrektur);
    m_hori = ziffernfeld(QStringLiteral("Ehori"), 5, minus, korrektur);
    m_vert = ziffernfeld(QStringLiteral("Evert"), 5, minus, korrektur);
    kl->addWidget(new QLabel(QStringLiteral("horizontal:"), korrektur), 0, 0);
    kl->addWidget(m_hori, 0, 1);
    kl->addWidget(new QLabel(QStringLiteral("vertikal:"), korrektur), 1, 0);
    kl->addWidget(m_vert, 1, 1);
    auto* erkl = new QLabel(
        QStringLiteral("Minus-Werte rücken den Ausdruck horizontal nach links und vertikal nach oben."),
        korrektur);
    erkl->setWordWrap(true);
    kl->addWidget(erkl, 2, 0, 1, 2);

    auto* zusatz = new QGroupBox(QStringLiteral("Koordinaten für Zusatzspiele"), seite);
    auto* zl = new QGridLayout(zusatz);
    const QStringList kopf{"", "ja x", "ja y", "nein x", "nein y", ""};
    for (int c = 1; c < 5; ++c) zl->addWidget(new QLabel(kopf[c], zusatz), 0, c);
    for (int g1 = 1; g1 <= 4; ++g1) {
        zl->addWidget(
            new QLabel(QString::fromLatin1(kZusatzspiele[static_cast<std::size_t>(g1 - 1)]), zusatz), g1, 0);
        // The suffixes follow the column heads in order: 11 and 12 are ja x and ja y, 21 and 22
        // are nein x and nein y.
        const std::array<const char*, 4> endung{"11", "12", "21", "22"};
        for (std::size_t i = 0; i < 4; ++i) {
            auto* e =
                ziffernfeld(QStringLiteral("EZus%1").arg(g1) + QLatin1String(endung[i]), 4, tasten, zusatz);
            m_zusatz[static_cast<std::size_t>(g1 - 1)][i] = e;
            zl->addWidget(e, g1, static_cast<int>(i) + 1);
        }
        auto* ja = new QCheckBox(QStringLiteral("ja"), zusatz);
        ja->setObjectName(QStringLiteral("cbZus%1").arg(g1));
        m_zusatzJa[static_cast<std::size_t>(g1 - 1)] = ja;
        zl->addWidget(ja, g1, 5);
    }
    auto* joker = new QLabel(
        QStringLiteral("Joker 1 und 2 können für beliebige Kreuze genutzt werden, z. B. Glücksspirale"),
        zusatz);
    joker->setWordWrap(true);
    zl->addWidget(joker, 5, 0, 1, 6);

    auto* unten = new QHBoxLayout;
    unten->addLayout(werte);
    unten->addWidget(nummer);
    unten->addWidget(korrektur);
    unten->addWidget(zusatz, 1);
    g->addLayout(unten, 5, 0, 1, 2);

    auto* knoepfe = new QHBoxLayout;
    auto* ausfuellen = knopf("BAutoFill", QStringLiteral("Automatisch ausfüllen"), seite);
    m_extrahieren = knopf("BExtrahieren", QStringLiteral("A-Werte extrahieren"), seite);
    auto* del = knopf("BDel", QStringLiteral("Alle Felder"), seite);
    m_undo = knopf("BUndo", QStringLiteral("Ausfüllen rückgängig"), seite);
    auto* detail = knopf("BDetailZeigen", QStringLiteral("Alle A-Werte anzeigen"), seite);
    auto* speichern = knopf("Bsave", QStringLiteral("Scheinformat speichern..."), seite);
    auto* oeffnen = knopf("BFormatOeffnen", QStringLiteral("Scheinformat öffnen..."), seite);
    for (QPushButton* b : {ausfuellen, m_extrahieren, del, m_undo, detail, speichern, oeffnen})
        knoepfe->addWidget(b);
    // Help on the layout (1150) and on measuring the positions (1160).
    for (const auto& [name, kontext, titel] :
         {std::tuple{"BHilfe1", 1150, "Hilfe Format"}, std::tuple{"BHilfe2", 1160, "Hilfe A-Werte"}}) {
        auto* h = knopf(name, QString::fromUtf8(titel), seite);
        // The help number is copied into the capture so each button keeps its own number.
        connect(h, &QPushButton::clicked, this, [this, k = kontext] { hilfeZeigen(m_kontext, k); });
        knoepfe->addWidget(h);
    }
    // A long file name is shortened, not widening the window; the tooltip shows the whole path.
    m_datei = new KuerzendesLabel(seite);
    m_datei->setObjectName(QStringLiteral("LDatei"));
    // The minimum width fits a short file name such as Format.rmfdr.
    m_datei->setMinimumWidth(m_datei->fontMetrics().horizontalAdvance(QStringLiteral("Format.rmfdr")));
    knoepfe->addWidget(m_datei, 1);
    g->addLayout(knoepfe, 6, 0, 1, 2);
    connect(ausfuellen, &QPushButton::clicked, this, &TFDruck::automatischAusfuellen);
    connect(m_extrahieren, &QPushButton::clicked, this, &TFDruck::extrahieren);
    connect(del, &QPushButton::clicked, this, &TFDruck::alleFelder);
    connect(m_undo, &QPushButton::clicked, this, &TFDruck::rueckgaengig);
    connect(speichern, &QPushButton::clicked, this, &TFDruck::formatSpeichern);
    connect(oeffnen, &QPushButton::clicked, this, &TFDruck::formatOeffnen);
    connect(detail, &QPushButton::clicked, this, [this] {
        // Entries are taken into m_eingabe before the detail window is shown.
        ausFenster();
        m_kontext.fenster.zeigen(fensternamen::kFDetail);
    });
    return seite;
}

void TFDruck::ausFenster() {
    // Copies the window into m_eingabe: table column 1 is x and column 2 is y of row r, with r
    // counted from 1. The check boxes and the start number are not copied; druckwerte reads them
    // from the widgets.
    for (std::size_t f = 0; f < kFelderHoechstens; ++f)
        for (int r = 1; r <= 9; ++r) {
            m_eingabe.tabellen[f].x(r) = s(m_gxy[f]->item(r - 1, 1)->text());
            m_eingabe.tabellen[f].y(r) = s(m_gxy[f]->item(r - 1, 2)->text());
        }
    m_eingabe.b = s(m_b->text());
    m_eingabe.c = s(m_c->text());
    m_eingabe.korrekturH = s(m_hori->text());
    m_eingabe.korrekturV = s(m_vert->text());
    m_eingabe.nrX = s(m_nrX->text());
    m_eingabe.nrY = s(m_nrY->text());
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t i = 0; i < 4; ++i) m_eingabe.zusatz[g][i] = s(m_zusatz[g][i]->text());
}

void TFDruck::insFenster() {
    // insFenster relies on feldreihen, anordnung and proreihe being valid ids of their groups
    // (0..2, 0..2 and 0..6); QButtonGroup::button returns null for any other id.
    m_rg1->button(m_eingabe.feldreihen())->setChecked(true);
    m_rg2->button(m_eingabe.anordnung())->setChecked(true);
    m_rg3->button(m_eingabe.proreihe())->setChecked(true);
    // When proReiheWaehlbar is false, only the first fields-per-row choice stays enabled.
    for (int i = 1; i < 7; ++i) m_rg3->button(i)->setEnabled(m_eingabe.proReiheWaehlbar());
    const int reihen = m_eingabe.kaestchen().reihen;
    for (std::size_t f = 0; f < kFelderHoechstens; ++f)
        for (int r = 1; r <= 9; ++r) {
            const std::array<std::string, 3>& z =
                m_eingabe.tabellen[f].zellen[static_cast<std::size_t>(r - 1)];
            for (int c = 0; c < 3; ++c) {
                QTableWidgetItem* item = m_gxy[f]->item(r - 1, c);
                item->setText(q(z[static_cast<std::size_t>(c)]));
                // Rows beyond the row count of the box arrangement are marked red; with reihen 5,
                // rows 6 to 9 are red.
                item->setBackground(r > reihen ? QColor(0xFF, 0x48, 0x48) : QColor(Qt::white));
            }
        }
    m_b->setText(q(m_eingabe.b));
    m_c->setText(q(m_eingabe.c));
    m_hori->setText(q(m_eingabe.korrekturH));
    m_vert->setText(q(m_eingabe.korrekturV));
    m_nrX->setText(q(m_eingabe.nrX));
    m_nrY->setText(q(m_eingabe.nrY));
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t i = 0; i < 4; ++i) m_zusatz[g][i]->setText(q(m_eingabe.zusatz[g][i]));
    m_extrahieren->setEnabled(m_eingabe.extrahierenMoeglich());
    m_undo->setEnabled(m_eingabe.rueckgaengigMoeglich());
    // The undo button names what it would undo, and it falls back to the default text when nothing
    // can be undone.
    m_undo->setText(m_eingabe.rueckgaengigMoeglich() ? q(m_eingabe.rueckgaengigText())
                                                     : QStringLiteral("Ausfüllen rückgängig"));
    sichtbarkeit();
}

void TFDruck::sichtbarkeit() {
    // Only the first felder() frames are visible, so 12 fields show Feld 1 to Feld 12. The slip
    // count is refreshed because the number of fields per slip may have changed.
    for (int f = 0; f < kFelderHoechstens; ++f)
        m_rahmen[static_cast<std::size_t>(f)]->setVisible(f < m_eingabe.felder());
    m_druck->scheineAnzeigen();
}

// Runs an editor operation; a question is asked and, on "Ja", the operation runs again sure.
template <typename F> static bool mitFrage(Dialoge& d, QWidget* w, F&& op) {
    // The operation is first tried without confirmation; a non-empty question means it is waiting
    // for consent.
    Schritt s = op(false);
    if (!s.frage.empty()) {
        // Any answer other than Ja ends with false, and no message is shown.
        if (d.frage(w, q(s.frage), true) != Dialoge::Antwort::Ja) return false;
        s = op(true);
    }
    // The message of the last run is shown, and fertig() becomes the result.
    d.zeigen(w, s.meldung);
    return s.fertig();
}

void TFDruck::automatischAusfuellen() {
    ausFenster();
    mitFrage(m_kontext.dialoge, this,
             [this](bool sicher) { return m_eingabe.automatischAusfuellen(sicher); });
    insFenster();
}

void TFDruck::extrahieren() {
    ausFenster();
    const bool ok =
        mitFrage(m_kontext.dialoge, this, [this](bool sicher) { return m_eingabe.extrahieren(sicher); });
    insFenster();
    // The detail window refreshes in every case, but it is brought up only when the extraction
    // finished.
    emit detailGeaendert();
    if (ok) m_kontext.fenster.zeigen(fensternamen::kFDetail);
}

void TFDruck::alleFelder() {
    ausFenster();
    m_eingabe.alleFelderLoeschen();
    insFenster();
}

void TFDruck::rueckgaengig() {
    // Unlike the other actions, this one does not read the widgets first: insFenster shows the
    // state that rueckgaengig restores, replacing any edits not yet taken over.
    m_eingabe.rueckgaengig();
    insFenster();
}

void TFDruck::formatSpeichern() {
    ausFenster();
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().optionen(), QStringLiteral("Schein-Format speichern"),
                    QStringLiteral("Schein-Format|*.rmfdr"), QStringLiteral("rmfdr"));
    const QString pfad = m_kontext.dialoge.dateiSpeichern(this, wahl);
    // An empty path means the dialog was left without a file, and nothing changes.
    if (pfad.isEmpty()) return;
    // The current format, or a default one, is the base that zumSpeichern builds on.
    const Scheinformat vorher = m_format.value_or(Scheinformat{});
    std::optional<Scheinformat> neu;
    // neu holds the format from the last zumSpeichern call made through mitFrage.
    mitFrage(m_kontext.dialoge, this, [&](bool sicher) {
        auto e = m_eingabe.zumSpeichern(vorher, sicher);
        neu = e.format;
        return e.schritt;
    });
    // The entries are shown again and the detail window is refreshed, whatever the outcome.
    insFenster();
    emit detailGeaendert();
    if (!neu) return;
    // On a write error the message is shown, and m_format and the file label stay as they were.
    if (const Meldung m = formatSchreiben(pfad.toStdString(), *neu)) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    m_format = neu;
    m_datei->setText(QFileInfo(pfad).fileName());
    m_datei->setToolTip(pfad);
    IniDatei ini = m_kontext.zustand.einstellungen();
    // The file is remembered as the start format only when none is remembered yet; formatOeffnen,
    // by contrast, writes the path after each load that leaves a format.
    if (ini.lesen(kDruckFormatdatei).empty())
        m_kontext.dialoge.zeigen(this, ini.schreiben(kDruckFormatdatei, s(pfad)));
}

void TFDruck::formatLesen(const QString& pfad) {
    // The call is qualified because, inside a member function, an unqualified formatOeffnen would
    // find the member TFDruck::formatOeffnen. The current format, or a default one, is passed
    // along with the path.
    auto f = remis::formatOeffnen(pfad.toStdString(), m_format.value_or(Scheinformat{}));
    if (!f) {
        // A failed read shows its message and leaves the format, the entries and the label
        // unchanged.
        m_kontext.dialoge.zeigen(this, f.meldung());
        return;
    }
    m_format = *f;
    m_eingabe.anzeigen(*f);
    insFenster();
    m_datei->setText(QFileInfo(pfad).fileName());
    m_datei->setToolTip(pfad);
    emit detailGeaendert();
}

void TFDruck::formatOeffnen() {
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().optionen(), QStringLiteral("Schein-Format öffnen"),
                    QStringLiteral("Schein-Format|*.rmfdr"), QStringLiteral("rmfdr"));
    const QStringList pfade = m_kontext.dialoge.dateienOeffnen(this, wahl, false);
    if (pfade.isEmpty()) return;
    // Entries are taken into m_eingabe before formatLesen shows the loaded format.
    ausFenster();
    formatLesen(pfade.front());
    // The path is remembered whenever a format is present after the load.
    if (m_format) {
        IniDatei ini = m_kontext.zustand.einstellungen();
        m_kontext.dialoge.zeigen(this, ini.schreiben(kDruckFormatdatei, s(pfade.front())));
    }
}

Druckwerte TFDruck::druckwerte() const {
    // These values are read from the widgets at each call, not from m_eingabe, so unsaved edits of
    // these fields count for the print run.
    Druckwerte w;
    w.korrekturH = s(m_hori->text());
    w.korrekturV = s(m_vert->text());
    for (std::size_t g = 0; g < 4; ++g) {
        for (std::size_t i = 0; i < 4; ++i) w.zusatz[g][i] = s(m_zusatz[g][i]->text());
        w.zusatzJa[g] = m_zusatzJa[g]->isChecked();
    }
    w.nrDrucken = m_cbNr->isChecked();
    w.nrX = s(m_nrX->text());
    w.nrY = s(m_nrY->text());
    w.startNr = s(m_nr->text());
    return w;
}

void TFDruck::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the first show loads settings; later shows after a hidden close keep the window as it
    // was.
    if (m_gezeigt) return;
    // First show: settings, the remembered format, then the field rows of "Reihen".
    m_gezeigt = true;
    const IniDatei ini = m_kontext.zustand.einstellungen();
    fensterposition::laden(this, ini, kPositionDruck);
    if (ini.existiert()) {
        for (int g = 1; g <= 4; ++g)
            m_zusatzJa[static_cast<std::size_t>(g - 1)]->setChecked(ini.lesen(kDruckZusatz, g));
        m_cbNr->setChecked(ini.lesen(kDruckScheinNr));
        m_druck->setzeFragen(ini.lesen(kDruckFragen));
        const QString pfad = q(ini.lesen(kDruckFormatdatei));
        // A remembered format file is loaded only if it still exists; a missing file is skipped
        // without a message.
        if (!pfad.isEmpty() && QFileInfo::exists(pfad)) formatLesen(pfad);
        // Brings the widgets, which now show the loaded format, into m_eingabe before the row
        // setting changes, as the radio-button handlers do.
        ausFenster();
        const int reihen = ini.lesen(kDruckReihen);
        // A stored row setting outside 0..2 falls back to 0; a stored 5, for example, gives 0.
        m_eingabe.feldreihenSetzen(reihen >= 0 && reihen <= 2 ? reihen : 0);
        // The loaded format follows the remembered row setting, and with 6 field rows its
        // fields-per-row choice is reset to 0.
        if (m_format) m_format->feldreihen = m_eingabe.feldreihen();
        if (m_format && m_format->feldReihen() == 6) m_format->proreihe = 0;
        insFenster();
    }
    // holen is called for the detail window only when m_kontext.fenster reports it as available.
    if (m_kontext.fenster.verfuegbar(fensternamen::kFDetail)) m_kontext.fenster.holen(fensternamen::kFDetail);
}

void TFDruck::einstellungenSchreiben() {
    IniDatei ini = m_kontext.zustand.einstellungen();
    // These settings are written together: the row setting, slip-number printing, the
    // ask-after-each-slip option and the four additional-game check boxes. The format values are
    // not part of these settings.
    std::vector<IniDatei::Wert> werte{IniDatei::eintrag(kDruckReihen, m_eingabe.feldreihen()),
                                      IniDatei::eintrag(kDruckScheinNr, m_cbNr->isChecked()),
                                      IniDatei::eintrag(kDruckFragen, m_druck->fragen())};
    for (int g = 1; g <= 4; ++g)
        werte.push_back(
            IniDatei::eintrag(kDruckZusatz, g, m_zusatzJa[static_cast<std::size_t>(g - 1)]->isChecked()));
    m_kontext.dialoge.zeigen(this, ini.schreibenMehrere(werte));
    // The window position is written after the values, and each result is shown through zeigen.
    m_kontext.dialoge.zeigen(this, fensterposition::speichern(this, ini, kPositionDruck));
}

void TFDruck::closeEvent(QCloseEvent* e) {
    // The window stays for the rest of the run: unsaved entries and loaded rows survive.
    ausFenster();
    einstellungenSchreiben();
    hide();
    // Ignoring the event keeps the widget alive, and the next show does not reload the settings
    // because m_gezeigt stays set.
    e->ignore();
}

} // namespace remis

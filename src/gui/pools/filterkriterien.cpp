/*
 * Builds the filter-criteria panel: five criteria, each a checkbox with a dark red counter on its
 * head line, plus the shuffle and target-size switches. The constructor lays out the widgets and
 * keeps pointers to them. einstellungen() reads them back into a Filtereinstellungen value, and
 * einstellungenLesen() fills them from an ini file or from defaults. einstellungenWerte() turns
 * the current state into ini entries by way of einstellungen(). Clicking a neighbour box or a
 * congruence radio button also switches its criterion on, while beschriftungenZeigen and
 * zaehlerZeigen only write captions and counts.
 */
#include "pools/filterkriterien.h"

#include "pools/tastenfilter.h"
#include "settings/einstellungen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace remis {

namespace {

// Captions of the eleven neighbour boxes, in the order of cbNachbar1 to cbNachbar11; the first
// entry, "alle", drives all the others in baueNachbarn.
const char* const kNachbarText[11] = {"alle",    "1x2", "2x2",     "3x2", "1x3", "2x3",
                                      "1x2 1x3", "1x4", "1x2 1x4", "1x5", "1x6"};

// The caption goes through UTF-8 because several captions contain umlauts; the object name is
// plain Latin-1.
QCheckBox* schalter(QWidget* eltern, const char* name, const char* text) {
    auto* c = new QCheckBox(QString::fromUtf8(text), eltern);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// The counter starts at "0", right-aligned; its minimum width fits seven digits, so the width
// stays the same for counts of up to seven digits.
QLabel* zaehler(QWidget* eltern, const char* name) {
    auto* l = new QLabel(QStringLiteral("0"), eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("8888888")));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("font-weight: bold; color: #A00000;"));
    return l;
}

// A criterion's head line: its switch, stretch, its counter.
QHBoxLayout* kopfzeile(QCheckBox* c, QLabel* z) {
    // Stretch factor 1 on the checkbox pushes the counter to the right edge of the row.
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(c, 1);
    zeile->addWidget(z);
    return zeile;
}

// Turns a loop index into the size_t used for array indexing; every caller passes a non-negative
// index.
std::size_t u(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

Filterkriterien::Filterkriterien(Kontext& kontext, QWidget* eltern) : QWidget(eltern) {
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(3);
    // One event filter instance is installed on all six numeric line edits: the five distance
    // limits and the target size.
    auto* ziffern = new Tastenfilter(kontext.dialoge, {}, this);

    m_max = schalter(this, "cbMax", "Maximum 1. Tippzahl");
    m_lkm = zaehler(this, "LKM");
    auto* maxZeile = kopfzeile(m_max, m_lkm);
    m_maxWert = new QSpinBox(this);
    m_maxWert->setObjectName(QStringLiteral("speMax"));
    // einstellungenLesen resets this to 12 on every read, because the value is never stored.
    m_maxWert->setRange(1, 40);
    m_maxWert->setValue(12);
    // Index 1 places the spin box between the stretching checkbox and the counter.
    maxZeile->insertWidget(1, m_maxWert);
    spalte->addLayout(maxZeile);

    m_bereiche = schalter(this, "cbTracks", "Zahlenbereiche sollen minimal bzw. maximal vertreten sein:");
    m_lkz = zaehler(this, "LKZ");
    spalte->addLayout(kopfzeile(m_bereiche, m_lkz));
    spalte->addWidget(baueBereiche());

    m_abstand = schalter(this, "cbAbstand",
                         "Tippreihen herausfiltern, deren Zahlen folgende Maximal-Abstände nicht wahren");
    m_lka = zaehler(this, "LKA");
    spalte->addLayout(kopfzeile(m_abstand, m_lka));
    auto* abstaende = new QHBoxLayout;
    // Five distance limits, labelled "1.-2." through "5.-6."; each edit takes at most two
    // characters and starts at "0".
    for (int i = 0; i < 5; ++i) {
        abstaende->addWidget(new QLabel(QStringLiteral("%1.-%2.").arg(i + 1).arg(i + 2), this));
        auto* e = new QLineEdit(QStringLiteral("0"), this);
        e->setObjectName(QStringLiteral("eMax%1").arg(i + 1));
        e->setMaxLength(2);
        // The width fits three digits plus 12 pixels of frame and padding.
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("888")) + 12);
        e->installEventFilter(ziffern);
        m_abstandGrenze[u(i)] = e;
        abstaende->addWidget(e);
    }
    abstaende->addStretch(1);
    spalte->addLayout(abstaende);

    m_nachbarn =
        schalter(this, "cbNachbarn", "Tippreihen mit folgenden Nachbar- Konstellationen herausfiltern");
    m_lkn = zaehler(this, "LKN");
    spalte->addLayout(kopfzeile(m_nachbarn, m_lkn));
    spalte->addWidget(baueNachbarn());

    m_kongruenz = schalter(this, "cbKongru", "Reihen-Kongruenz reduzieren");
    m_lku = zaehler(this, "LKU");
    spalte->addLayout(kopfzeile(m_kongruenz, m_lku));
    auto* wahl = new QGroupBox(QStringLiteral("Anzahl max. Übereinstimmungen:"), this);
    wahl->setObjectName(QStringLiteral("RGKongru"));
    auto* wahlZeile = new QHBoxLayout(wahl);
    auto* gruppe = new QButtonGroup(wahl);
    // Four radio buttons labelled 2 to 5. The array index i is what is stored as kongruenzIndex,
    // so index 0 means label 2 and index 3 means label 5.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::number(i + 2), wahl);
        r->setObjectName(QStringLiteral("RGKongru%1").arg(i + 2));
        gruppe->addButton(r, i);
        wahlZeile->addWidget(r);
        m_kongruenzWahl[u(i)] = r;
    }
    wahlZeile->addStretch(1);
    // Choosing any match count switches the congruence criterion on; it never switches it off.
    connect(gruppe, &QButtonGroup::buttonClicked, this, [this] { m_kongruenz->setChecked(true); });
    spalte->addWidget(wahl);

    m_wuerfeln = schalter(this, "cbWuerfel", "Tippreihen vor dem Filtern mischen");
    spalte->addWidget(m_wuerfeln);
    auto* zielZeile = new QHBoxLayout;
    m_ziel = schalter(this, "cbZiel", "Auf Ziel-Größe filtern");
    zielZeile->addWidget(m_ziel);
    zielZeile->addWidget(new QLabel(QStringLiteral("Größe:"), this));
    m_zielGroesse = new QLineEdit(this);
    m_zielGroesse->setObjectName(QStringLiteral("eZG"));
    // Up to seven characters; the text is handed on unparsed, as a string.
    m_zielGroesse->setMaxLength(7);
    m_zielGroesse->setFixedWidth(m_zielGroesse->fontMetrics().horizontalAdvance(QStringLiteral("88888888")) +
                                 12);
    m_zielGroesse->installEventFilter(ziffern);
    zielZeile->addWidget(m_zielGroesse);
    zielZeile->addStretch(1);
    spalte->addLayout(zielZeile);
    // The trailing stretch keeps all criteria packed at the top.
    spalte->addStretch(1);
}

// Grid with the five range captions in row 0 and the min and max spin boxes in rows 1 and 2.
// Column 0 holds the row labels and column 6 takes the spare width.
QWidget* Filterkriterien::baueBereiche() {
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(16, 0, 0, 0);
    g->setVerticalSpacing(1);
    g->addWidget(new QLabel(QStringLiteral("min."), w), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("max."), w), 2, 0);
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(w);
        l->setObjectName(QStringLiteral("LSpBez%1").arg(i + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        m_bezeichnung[u(i)] = l;
        g->addWidget(l, 0, i + 1);
        for (int j = 1; j <= 2; ++j) {
            auto* s = new QSpinBox(w);
            s->setObjectName(QStringLiteral("spe%1%2").arg(i + 1).arg(j));
            // Both rows allow 0 to 6; setValue(j) makes the defaults 1 for min and 2 for max.
            s->setRange(0, 6);
            s->setValue(j);
            g->addWidget(s, j, i + 1);
            (j == 1 ? m_min : m_maxAnzahl)[u(i)] = s;
        }
    }
    g->setColumnStretch(6, 1);
    return w;
}

// Eleven boxes in a three-column grid at row (n-1)/3 and column (n-1)%3: box 1 lands at 0,0, box 4
// at 1,0, and box 11 at 3,1.
QWidget* Filterkriterien::baueNachbarn() {
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(16, 0, 0, 0);
    g->setVerticalSpacing(0);
    for (int n = 1; n <= 11; ++n) {
        auto* c = new QCheckBox(QString::fromUtf8(kNachbarText[n - 1]), w);
        c->setObjectName(QStringLiteral("cbNachbar%1").arg(n));
        m_nachbar[u(n - 1)] = c;
        g->addWidget(c, (n - 1) / 3, (n - 1) % 3);
        if (n == 1) {
            // "alle" copies its new state to boxes 2 to 11. Only checking turns the criterion on;
            // unchecking leaves the criterion switch as it is.
            connect(c, &QCheckBox::clicked, this, [this](bool an) {
                for (int k = 1; k < 11; ++k) m_nachbar[u(k)]->setChecked(an);
                if (an) m_nachbarn->setChecked(true);
            });
        } else {
            connect(c, &QCheckBox::clicked, this, [this](bool an) {
                if (an) m_nachbarn->setChecked(true);
            });
        }
    }
    g->setColumnStretch(3, 1);
    return w;
}

Filtereinstellungen Filterkriterien::einstellungen() const {
    Filtereinstellungen e;
    e.max = m_max->isChecked();
    e.maxErste = m_maxWert->value();
    e.bereiche = m_bereiche->isChecked();
    for (int i = 0; i < 5; ++i) {
        e.bereichMin[u(i)] = m_min[u(i)]->value();
        e.bereichMax[u(i)] = m_maxAnzahl[u(i)]->value();
        // Distance limits are passed on as raw text, with no validation here.
        e.maxAbstand[u(i)] = m_abstandGrenze[u(i)]->text().toStdString();
    }
    e.abstand = m_abstand->isChecked();
    e.nachbarn = m_nachbarn->isChecked();
    for (int n = 0; n < 11; ++n) e.nachbar[u(n)] = m_nachbar[u(n)]->isChecked();
    e.kongruenz = m_kongruenz->isChecked();
    // If no radio button is checked the index stays 1; the exclusive group allows at most one
    // checked button.
    e.kongruenzIndex = 1;
    for (int i = 0; i < 4; ++i)
        if (m_kongruenzWahl[u(i)]->isChecked()) e.kongruenzIndex = i;
    e.wuerfeln = m_wuerfeln->isChecked();
    e.ziel = m_ziel->isChecked();
    e.zielGroesse = m_zielGroesse->text().toStdString();
    return e;
}

// Counts the checked switches among the five criteria, and kombi adds one, e.g. kombi with cbMax
// and cbAbstand checked gives 3.
int Filterkriterien::aktiveKriterien(bool kombi) const {
    int n = kombi ? 1 : 0;
    for (const QCheckBox* c : {m_max, m_abstand, m_bereiche, m_nachbarn, m_kongruenz}) n += c->isChecked();
    return n;
}

void Filterkriterien::einstellungenLesen(const IniDatei& ini) {
    // Without an ini file every control takes its default: all criteria and shuffling on, target
    // off, congruence index 2 (label 4), distances "0", ranges 1 and 2, target size empty, and the
    // neighbour boxes off.
    const bool da = ini.existiert();
    std::string schluessel;
    // cbMax and its value are never stored: on, 12.
    m_max->setChecked(true);
    m_maxWert->setValue(12);
    m_bereiche->setChecked(da ? ini.lesen(kFilterBereiche) : true);
    m_nachbarn->setChecked(da ? ini.lesen(kFilterNachbarn) : true);
    m_abstand->setChecked(da ? ini.lesen(kFilterAbstand) : true);
    m_wuerfeln->setChecked(da ? ini.lesen(kFilterMischen) : true);
    m_kongruenz->setChecked(da ? ini.lesen(kFilterKongruenz) : true);
    m_ziel->setChecked(da ? ini.lesen(kFilterZiel) : false);
    const int wahl = da ? ini.lesen(kFilterMaxKon) : 2;
    // The stored index is clamped to 0..3, so an out-of-range value checks the nearest button; for
    // example, 7 checks index 3 (label 5).
    m_kongruenzWahl[u(std::clamp(wahl, 0, 3))]->setChecked(true);
    m_zielGroesse->setText(da ? QString::fromStdString(ini.lesen(kFilterZielGr)) : QString());
    for (int i = 1; i <= 5; ++i) {
        m_abstandGrenze[u(i - 1)]->setText(da ? QString::fromStdString(ini.lesen(kFilterMaxAbstand, i))
                                              : QStringLiteral("0"));
        // Range values use sub-keys 10*i+1 for min and 10*i+2 for max, e.g. the third range reads
        // 31 and 32.
        m_min[u(i - 1)]->setValue(da ? ini.lesen(kFilterBereichMin, 10 * i + 1) : 1);
        m_maxAnzahl[u(i - 1)]->setValue(da ? ini.lesen(kFilterBereichMax, 10 * i + 2) : 2);
    }
    // A neighbour box is on only when the file exists and its stored value is set.
    for (int n = 1; n <= 11; ++n) m_nachbar[u(n - 1)]->setChecked(da && ini.lesen(kFilterNachbar, n));
}

// Builds the entries from einstellungen(), using the same keys and sub-keys that
// einstellungenLesen reads; cbMax and its value are not written.
std::vector<IniDatei::Wert> Filterkriterien::einstellungenWerte() const {
    const Filtereinstellungen e = einstellungen();
    std::vector<IniDatei::Wert> w{
        IniDatei::eintrag(kFilterBereiche, e.bereiche),     IniDatei::eintrag(kFilterNachbarn, e.nachbarn),
        IniDatei::eintrag(kFilterAbstand, e.abstand),       IniDatei::eintrag(kFilterMischen, e.wuerfeln),
        IniDatei::eintrag(kFilterKongruenz, e.kongruenz),   IniDatei::eintrag(kFilterZiel, e.ziel),
        IniDatei::eintrag(kFilterMaxKon, e.kongruenzIndex), IniDatei::eintrag(kFilterZielGr, e.zielGroesse)};
    for (int i = 1; i <= 5; ++i) {
        w.push_back(IniDatei::eintrag(kFilterMaxAbstand, i, e.maxAbstand[u(i - 1)]));
        w.push_back(IniDatei::eintrag(kFilterBereichMin, 10 * i + 1, e.bereichMin[u(i - 1)]));
        w.push_back(IniDatei::eintrag(kFilterBereichMax, 10 * i + 2, e.bereichMax[u(i - 1)]));
    }
    for (int n = 1; n <= 11; ++n) w.push_back(IniDatei::eintrag(kFilterNachbar, n, e.nachbar[u(n - 1)]));
    return w;
}

void Filterkriterien::beschriftungenZeigen(const std::array<std::string, 5>& texte) {
    // Text i becomes the caption of range column i+1 in the grid built by baueBereiche.
    for (int i = 0; i < 5; ++i) m_bezeichnung[u(i)]->setText(QString::fromStdString(texte[u(i)]));
}

void Filterkriterien::zaehlerZeigen(const Zaehler& z) {
    // Each count goes to the counter beside its criterion's switch.
    m_lkm->setText(QString::number(z.max));
    m_lkz->setText(QString::number(z.bereiche));
    m_lka->setText(QString::number(z.abstand));
    m_lkn->setText(QString::number(z.nachbarn));
    m_lku->setText(QString::number(z.kongruenz));
}

} // namespace remis

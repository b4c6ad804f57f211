/*
 * Lays out four filter criteria as slider rows, plus two radio pairs, a slip-systems box and two
 * buttons, and connects each control to the matching setter of the shared Systemwahlfilter. Most
 * user changes go through aendern, which applies the change and then calls anzeigen, so the
 * widgets are redrawn from the filter's state and not from their own. anzeigen blocks the widgets'
 * signals while it writes them, so writing the state back never calls a setter again. The filter
 * and the context are held by reference and must outlive this widget.
 */
#include "systems/systemfilterleiste.h"

#include "dialoge.h"
#include "shell/bausteine.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace remis {

namespace {

// Makes a small bold "i" button as wide as "ii" plus 16; it starts hidden, and anzeigen shows it
// only when the filter asks for it.
QPushButton* infoKnopf(QWidget* eltern, const char* name) {
    auto* b = knopf(eltern, name, "i");
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("ii")) + 16);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    b->hide();
    return b;
}

QRadioButton* option(QWidget* eltern, const char* name, const char* text) {
    auto* r = new QRadioButton(QString::fromUtf8(text), eltern);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

} // namespace

Systemfilterleiste::Systemfilterleiste(Kontext& kontext, Systemwahlfilter& filter, QWidget* eltern)
    : QWidget(eltern), m_kontext(kontext), m_filter(filter) {
    auto* gitter = new QGridLayout(this);
    gitter->setContentsMargins(0, 0, 0, 0);
    gitter->setColumnStretch(1, 1);
    // Each slider takes its starting range from the filter; the quoted digits are only object-name
    // suffixes, not the order on screen.
    m_pool = regler("1", m_filter.slider1());
    m_bank = regler("5", m_filter.slider5());
    m_garantie = regler("3", m_filter.slider3());
    m_reihen = regler("4", m_filter.slider4());

    m_maximal = option(this, "Radio5a", "maximal");
    m_bankGenau = option(this, "Radio5b", "genau");
    m_mindestens = option(this, "Radio3a", "mindestens");
    m_garantieGenau = option(this, "Radio3b", "genau");
    // Each pair gets its own QButtonGroup, so each pair is exclusive on its own; otherwise all
    // four buttons, sharing one parent, would act as a single exclusive set.
    for (auto [a, b] : {std::pair{m_maximal, m_bankGenau}, std::pair{m_mindestens, m_garantieGenau}}) {
        auto* gruppe = new QButtonGroup(this);
        gruppe->addButton(a);
        gruppe->addButton(b);
    }
    m_info3 = infoKnopf(this, "BInfo3");
    m_info4 = infoKnopf(this, "BInfo4");
    m_hinweis4 = new QLabel(QStringLiteral("wurde mathematisch ermittelt, siehe \"i\""), this);
    m_hinweis4->setObjectName(QStringLiteral("LHinweis4"));
    m_hinweis4->setWordWrap(true);
    m_hinweis4->hide();

    // Per criterion: its caption with the options beside it, below the slider, the value, the
    // "egal" box and the info mark.
    const auto zeile = [&](int z, const char* titel, const Regler& r, QWidget* rechts1, QWidget* rechts2) {
        // Each criterion takes two grid rows. Row 2z holds the caption line across four columns;
        // row 2z+1 holds the slider over columns 0 and 1, the value in column 2 and the box in
        // column 3. For z = 2 that is rows 4 and 5.
        auto* kopf = new QHBoxLayout;
        auto* l = new QLabel(QString::fromUtf8(titel), this);
        // The buddy lets the "&" letter of the caption move focus to the slider.
        l->setBuddy(r.slider);
        kopf->addWidget(l);
        kopf->addStretch(1);
        if (rechts1) kopf->addWidget(rechts1);
        if (rechts2) kopf->addWidget(rechts2);
        gitter->addLayout(kopf, 2 * z, 0, 1, 4);
        gitter->addWidget(r.slider, 2 * z + 1, 0, 1, 2);
        gitter->addWidget(r.wert, 2 * z + 1, 2);
        gitter->addWidget(r.egal, 2 * z + 1, 3);
    };
    zeile(0, "&Zahlenpool- größe", m_pool, nullptr, nullptr);
    zeile(1, "Anzahl der &Bankzahlen", m_bank, m_maximal, m_bankGenau);
    // The info marks sit in column 4, beside the slider rows of the bank numbers (row 3) and of
    // the guarantee (row 5).
    gitter->addWidget(m_info3, 3, 4);
    zeile(2, "&Gewinngarantie", m_garantie, m_mindestens, m_garantieGenau);
    gitter->addWidget(m_info4, 5, 4);
    zeile(3, "&Tippreihenanzahl", m_reihen, nullptr, nullptr);
    // The note goes in row 7, directly under the row-count slider row 6, which anzeigen hides
    // while the note shows.
    gitter->addWidget(m_hinweis4, 7, 0, 1, 4);
    m_nur = new QCheckBox(QStringLiteral("nur Spielschein- Systeme"), this);
    m_nur->setObjectName(QStringLiteral("cbNur"));
    gitter->addWidget(m_nur, 8, 0, 1, 4);
    auto* filtern = knopf(this, "BFiltern", "&Filtern");
    auto* egal = knopf(this, "BFilternEx", "Alles auf \"egal\"");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(filtern);
    knoepfe->addWidget(egal);
    knoepfe->addStretch(1);
    gitter->addLayout(knoepfe, 9, 0, 1, 5);

    // These connections are made after regler has set the ranges, and anzeigen sets the first
    // values with signals blocked, so no setter fires during construction.
    connect(m_pool.slider, &QSlider::valueChanged, this,
            [this](int v) { aendern([&] { m_filter.setzeSlider1(v); }); });
    connect(m_bank.slider, &QSlider::valueChanged, this,
            [this](int v) { aendern([&] { m_filter.setzeSlider5(v); }); });
    connect(m_garantie.slider, &QSlider::valueChanged, this,
            [this](int v) { aendern([&] { m_filter.setzeSlider3(v); }); });
    connect(m_reihen.slider, &QSlider::valueChanged, this,
            [this](int v) { aendern([&] { m_filter.setzeSlider4(v); }); });
    connect(m_pool.egal, &QCheckBox::toggled, this,
            [this](bool an) { aendern([&] { m_filter.setzeCb1(an); }); });
    connect(m_bank.egal, &QCheckBox::toggled, this,
            [this](bool an) { aendern([&] { m_filter.setzeCb5(an); }); });
    connect(m_garantie.egal, &QCheckBox::toggled, this,
            [this](bool an) { aendern([&] { m_filter.setzeCb3(an); }); });
    connect(m_reihen.egal, &QCheckBox::toggled, this,
            [this](bool an) { aendern([&] { m_filter.setzeCb4(an); }); });
    // Only one button of each pair is connected: its toggled signal fires whichever button the
    // user picks, so true maps to Maximal and false to Genau.
    connect(m_maximal, &QRadioButton::toggled, this, [this](bool an) {
        aendern([&] { m_filter.setzeRadio5(an ? Bankart::Maximal : Bankart::Genau); });
    });
    connect(m_mindestens, &QRadioButton::toggled, this, [this](bool an) {
        aendern([&] { m_filter.setzeRadio3(an ? Garantieart::Mindestens : Garantieart::Genau); });
    });
    // The slip-systems box calls its setter directly, without aendern, so the other controls are
    // not redrawn after it changes.
    connect(m_nur, &QCheckBox::toggled, this, [this](bool an) { m_filter.setzeNurSchein(an); });
    connect(egal, &QPushButton::clicked, this, [this] { aendern([&] { m_filter.allesEgal(); }); });
    // This only emits a signal; the listener does the filtering.
    connect(filtern, &QPushButton::clicked, this, &Systemfilterleiste::filternGewuenscht);
    connect(m_info3, &QPushButton::clicked, this, [this] {
        m_kontext.dialoge.meldung(window(), Dialoge::Symbol::Information,
                                  QString::fromUtf8(kInfoBankGarantie));
    });
    connect(m_info4, &QPushButton::clicked, this, [this] {
        m_kontext.dialoge.meldung(window(), Dialoge::Symbol::Information, QString::fromUtf8(kInfoVollsystem));
    });
    anzeigen();
}

// Creates a criterion's slider, value label and "egal" box as children of this widget; the label's
// minimum width fits five digits, and its value is set later by anzeigen.
Systemfilterleiste::Regler Systemfilterleiste::regler(const char* nummer, const Schieber& s) {
    Regler r;
    r.slider = new QSlider(Qt::Horizontal, this);
    r.slider->setObjectName(QStringLiteral("Slider") + QLatin1String(nummer));
    r.slider->setRange(s.min, s.max);
    r.slider->setMinimumWidth(140);
    r.wert = new QLabel(this);
    r.wert->setObjectName(QStringLiteral("LSlider") + QLatin1String(nummer));
    r.wert->setMinimumWidth(r.wert->fontMetrics().horizontalAdvance(QStringLiteral("99999")));
    r.wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = r.wert->font();
    f.setBold(true);
    r.wert->setFont(f);
    r.egal = new QCheckBox(QStringLiteral("egal"), this);
    r.egal->setObjectName(QStringLiteral("cb") + QLatin1String(nummer));
    return r;
}

// The change runs first, then the whole bar is redrawn from the filter, so changes that the
// coupling made to other criteria are shown as well.
void Systemfilterleiste::aendern(const std::function<void()>& aenderung) {
    aenderung();
    anzeigen();
}

void Systemfilterleiste::anzeigen() {
    const auto setzen = [](const Regler& r, const Schieber& s, bool egal, const std::string& text) {
        // Blocking the slider and the box keeps setValue and setChecked from firing the
        // connections and calling back into the filter; the blockers are released when the lambda
        // returns.
        const QSignalBlocker a(r.slider), b(r.egal);
        // The range must be set before the value: setValue clamps to the current range, so a new
        // value outside the old range would otherwise be lost.
        r.slider->setRange(s.min, s.max);
        r.slider->setValue(s.wert);
        r.egal->setChecked(egal);
        r.wert->setText(QString::fromStdString(text));
    };
    setzen(m_pool, m_filter.slider1(), m_filter.cb1(), m_filter.lSlider1());
    setzen(m_bank, m_filter.slider5(), m_filter.cb5(), m_filter.lSlider5());
    setzen(m_garantie, m_filter.slider3(), m_filter.cb3(), m_filter.lSlider3());
    setzen(m_reihen, m_filter.slider4(), m_filter.cb4(), m_filter.lSlider4());
    {
        // Checking one button of a group unchecks its partner, so one setChecked(true) per pair is
        // enough while the signals stay blocked.
        const QSignalBlocker a(m_maximal), b(m_bankGenau), c(m_mindestens), d(m_garantieGenau), e(m_nur);
        (m_filter.radio5() == Bankart::Maximal ? m_maximal : m_bankGenau)->setChecked(true);
        (m_filter.radio3() == Garantieart::Mindestens ? m_mindestens : m_garantieGenau)->setChecked(true);
        m_nur->setChecked(m_filter.nurSchein());
    }
    m_info3->setVisible(m_filter.bInfo3());
    // When the filter's bInfo4 flag is set, the row-count slider and its box give way to the info
    // mark and the note; the value label stays visible.
    const bool zwang = m_filter.bInfo4();
    m_info4->setVisible(zwang);
    m_hinweis4->setVisible(zwang);
    m_reihen.slider->setVisible(!zwang);
    m_reihen.egal->setVisible(!zwang);
}

} // namespace remis

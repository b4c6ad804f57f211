/*
 * Builds one match card as a framed widget: a bold number label coloured by the decision's origin,
 * two shortening labels for the clubs, a three-column grid of tendency counts and three check
 * boxes. The constructor lays everything out once and shows the empty state. After that the owner
 * pushes data in through anzeigen and paarungZeigen, and clicks go out only as signals carrying
 * the card's number.
 */
#include "pools/tffrspiel.h"

#include "shell/bausteine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace remis {

namespace {

// Centred by default; the number and the three tendency values keep this default.
QLabel* label(QWidget* eltern, const char* name, Qt::Alignment ausrichtung = Qt::AlignCenter) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(ausrichtung);
    return l;
}

QCheckBox* kasten(QWidget* eltern, const char* name, const char* text) {
    auto* c = new QCheckBox(QString::fromLatin1(text), eltern);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// Background and text colour of the number by decision.
QString nummernStil(Herkunft h) {
    // Each Herkunft maps to one of four stylesheets: Bank has its own, the three Fav origins share
    // one and the three Out origins share one. Keine breaks out to the fallback after the switch,
    // which also catches any value not listed.
    switch (h) {
    case Herkunft::Bank:
        return QStringLiteral("background:#008000;color:#FFFFFF;");
    case Herkunft::FavManuell:
    case Herkunft::FavRegel1:
    case Herkunft::FavRegel2:
        return QStringLiteral("background:#0000FF;color:#FFFFFF;");
    case Herkunft::OutManuell:
    case Herkunft::OutRegel1:
    case Herkunft::OutRegel2:
        return QStringLiteral("background:#FF0000;color:#FFFFFF;");
    case Herkunft::Keine:
        break;
    }
    return QStringLiteral("background:#FFFF00;color:#000000;");
}

} // namespace

TFfrSpiel::TFfrSpiel(int nummer, QWidget* eltern) : QFrame(eltern), m_nummer(nummer) {
    // The object name and the "tag" property both carry the number; card 7 becomes frSpiel7 with
    // tag 7.
    setObjectName(QStringLiteral("frSpiel%1").arg(nummer));
    setProperty("tag", nummer);
    setFrameShape(QFrame::StyledPanel);
    // Seven cards a row and seven rows fit the kit's default size: tight margins, small headings
    // and check boxes close to their text.
    setStyleSheet(QStringLiteral("QCheckBox { spacing: 2px; }"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->setSpacing(0);

    auto* kopf = new QHBoxLayout;
    m_nr = label(this, "LNr");
    m_nr->setText(QString::number(nummer));
    QFont fett = m_nr->font();
    fett.setBold(true);
    m_nr->setFont(fett);
    // Three digits' width plus 6 pixels, so a one-digit and a three-digit number take the same
    // header width.
    m_nr->setMinimumWidth(m_nr->fontMetrics().horizontalAdvance(QStringLiteral("888")) + 6);
    kopf->addWidget(m_nr);
    auto* namen = new QVBoxLayout;
    m_heim = new KuerzendesLabel(this);
    m_gast = new KuerzendesLabel(this);
    m_heim->setObjectName(QStringLiteral("LHeim"));
    m_gast->setObjectName(QStringLiteral("LGast"));
    for (QLabel* l : {m_heim, m_gast}) {
        // Long club names are shortened to the width the card gets, the hint shows them whole.
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setMinimumWidth(60);
        namen->addWidget(l);
    }
    // Stretch factor 1 gives the club names all the width left beside the number.
    kopf->addLayout(namen, 1);
    spalte->addLayout(kopf);

    auto* tendenz = new QGridLayout;
    tendenz->setHorizontalSpacing(2);
    tendenz->setVerticalSpacing(0);
    const char* koepfe[] = {"1", "0", "2"};
    QFont klein = font();
    klein.setPointSizeF(klein.pointSizeF() * 0.8);
    m_tendenz1 = label(this, "LTendenz1");
    m_tendenz0 = label(this, "LTendenz0");
    m_tendenz2 = label(this, "LTendenz2");
    QLabel* werte[] = {m_tendenz1, m_tendenz0, m_tendenz2};
    // Column i pairs koepfe[i] with werte[i], so the heading order 1, 0, 2 must match the value
    // labels. Headings sit in row 0 at 80 % size, values in row 1 in bold.
    for (int i = 0; i < 3; ++i) {
        auto* k = new QLabel(QString::fromLatin1(koepfe[i]), this);
        k->setAlignment(Qt::AlignCenter);
        k->setFont(klein);
        tendenz->addWidget(k, 0, i);
        werte[i]->setFont(fett);
        tendenz->addWidget(werte[i], 1, i);
    }
    spalte->addLayout(tendenz);

    auto* kaesten = new QHBoxLayout;
    kaesten->setSpacing(0);
    m_bank = kasten(this, "cbBank", "Bank");
    m_fav = kasten(this, "cbFav", "Fav");
    m_out = kasten(this, "cbOut", "Out");
    for (QCheckBox* c : {m_bank, m_fav, m_out}) kaesten->addWidget(c);
    spalte->addLayout(kaesten);
    // The box has already toggled itself on the click. It shows the kit's decision again only at
    // the next anzeigen.
    connect(m_bank, &QCheckBox::clicked, this, [this] { emit bankGeklickt(m_nummer); });
    connect(m_fav, &QCheckBox::clicked, this, [this] { emit favGeklickt(m_nummer); });
    connect(m_out, &QCheckBox::clicked, this, [this] { emit outGeklickt(m_nummer); });
    // Shows the Keine colour and a default record's counts before the kit has reported anything.
    anzeigen(Herkunft::Keine, Einschaetzung{});
}

void TFfrSpiel::anzeigen(Herkunft herkunft, const Einschaetzung& e) {
    m_nr->setStyleSheet(nummernStil(herkunft));
    for (auto [box, an] : std::initializer_list<std::pair<QCheckBox*, bool>>{
             {m_bank, e.Bank != 0}, {m_fav, e.Fav != 0}, {m_out, e.Out != 0}}) {
        // setChecked emits toggled and stateChanged, which the blocker silences for this box.
        // clicked, which setChecked never emits, stays the only way a change reaches the kit.
        const QSignalBlocker stumm(box);
        box->setChecked(an);
    }
    m_tendenz1->setText(QString::number(e.Tipps1));
    m_tendenz0->setText(QString::number(e.Tipps0));
    m_tendenz2->setText(QString::number(e.Tipps2));
}

void TFfrSpiel::paarungZeigen(const QString& heim, const QString& gast) {
    m_heim->setText(heim);
    m_gast->setText(gast);
    setToolTip(heim + QStringLiteral(" : ") + gast);
}

} // namespace remis

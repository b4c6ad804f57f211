/*
 * Builds a plate of kSpiele numbered buttons, seven to a row, and shows each number's pool
 * category as a button look. The constructor creates every button once and sets it to Keine.
 * poolZeigen then recolours all buttons from the two sets, and setzeHinweise puts tooltips on
 * them. setzeArt is the one place where a category is stored in m_art and put on its button, so
 * the stored value and the look stay in step.
 */
#include "systems/lotplatte.h"

#include <QGridLayout>
#include <QPushButton>

#include <algorithm>

namespace remis {

namespace {

// The four looks: bank green, chosen blue, excluded red, none plain.
QString stil(LotArt art) {
    switch (art) {
    case LotArt::Bank:
        return QStringLiteral("QPushButton { background: #00B000; color: white; font-weight: bold; }");
    case LotArt::Wahl:
        return QStringLiteral("QPushButton { background: #3C78D8; color: white; font-weight: bold; }");
    case LotArt::Aus:
        return QStringLiteral("QPushButton { background: #E04040; color: white; font-weight: bold; }");
    case LotArt::Keine:
        break;
    }
    return QStringLiteral("QPushButton { font-weight: bold; }");
}

// Gives the text stored in each button's "art" dynamic property, so the category can be read back
// from the widget itself; Keine and anything outside the three named cases give "Keine".
const char* artName(LotArt art) {
    switch (art) {
    case LotArt::Bank:
        return "Bank";
    case LotArt::Wahl:
        return "Wahl";
    case LotArt::Aus:
        return "Aus";
    case LotArt::Keine:
        break;
    }
    return "Keine";
}

} // namespace

Lotplatte::Lotplatte(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("PZahlen"));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* gitter = new QGridLayout(this);
    gitter->setSpacing(1);
    gitter->setContentsMargins(0, 0, 0, 0);
    // Index 0 of m_knopf and m_art stays unused, so number n always sits at index n.
    for (int n = 1; n <= kSpiele; ++n) {
        auto* b = new QPushButton(QString::number(n), this);
        b->setObjectName(QStringLiteral("lot%1").arg(n));
        b->setFocusPolicy(Qt::NoFocus);
        QFont f = b->font();
        f.setBold(true);
        f.setPointSize(9);
        b->setFont(f);
        // 40 x 22, or what the number needs at larger fonts and scales.
        const QFontMetrics m(f);
        // The width is the larger of 40 and the width of "45" plus 12; the height is the larger of
        // 22 and the line height plus 6.
        b->setFixedSize(std::max(40, m.horizontalAdvance(QStringLiteral("45")) + 12),
                        std::max(22, m.height() + 6));
        // Seven buttons fill each grid row: n = 8 gives row 7 / 7 = 1 and column 7 % 7 = 0, so 8
        // starts the second row.
        gitter->addWidget(b, (n - 1) / 7, (n - 1) % 7);
        m_knopf[static_cast<std::size_t>(n)] = b;
        // The button must already be in m_knopf, because setzeArt looks it up there.
        setzeArt(n, LotArt::Keine);
    }
}

void Lotplatte::poolZeigen(Zahlenmenge wahl, Zahlenmenge bank) {
    // A number in both sets is shown as bank, because bank is tested first; a number in neither
    // set shows as excluded, never as Keine.
    for (int n = 1; n <= kSpiele; ++n)
        setzeArt(n, bank.enthaelt(n) ? LotArt::Bank : wahl.enthaelt(n) ? LotArt::Wahl : LotArt::Aus);
}

// Only indices 1..kSpiele are read, so whatever index 0 holds has no effect.
void Lotplatte::setzeHinweise(const std::array<QString, kSpiele + 1>& hinweise) {
    for (int n = 1; n <= kSpiele; ++n)
        m_knopf[static_cast<std::size_t>(n)]->setToolTip(hinweise[static_cast<std::size_t>(n)]);
}

// The caller must pass a zahl in 1..kSpiele whose button is built; nothing here checks the range.
void Lotplatte::setzeArt(int zahl, LotArt art) {
    m_art[static_cast<std::size_t>(zahl)] = art;
    QPushButton* b = m_knopf[static_cast<std::size_t>(zahl)];
    b->setProperty("art", QString::fromLatin1(artName(art)));
    b->setStyleSheet(stil(art));
}

} // namespace remis

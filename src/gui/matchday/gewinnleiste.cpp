/*
 * Builds the panel beside the last tile row and fills it from a Spieltag in anzeigen.
 * m_gewinnzahlen is indexed 1..7 with slot 0 unused: slots 1..6 hold the ranked winning numbers
 * and slot 7 the additional number. The draw counters and the direct-entry note share one grid
 * cell, and anzeigen shows exactly one of them. The two buttons only emit signals for the owner to
 * act on.
 */
#include "matchday/gewinnleiste.h"

#include "matchday/spieltag.h"
#include "matchday/tffrerg2.h"
#include "matchday/tpgewz.h"
#include "shell/bausteine.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace remis {

namespace {

// Bold label with an object name, used for the open and closed counts.
QLabel* fett(const QString& text, QWidget* eltern, const char* name) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

} // namespace

Gewinnleiste::Gewinnleiste(QWidget* eltern) : QFrame(eltern) {
    setObjectName(QStringLiteral("PRest"));
    setFrameShape(QFrame::StyledPanel);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->setSpacing(3);

    auto* oben = new QHBoxLayout;
    oben->setSpacing(8);
    auto* gew = new QFrame(this);
    gew->setObjectName(QStringLiteral("PGewReihe"));
    auto* reihe = new QHBoxLayout(gew);
    reihe->setContentsMargins(2, 1, 2, 1);
    reihe->setSpacing(3);
    reihe->addWidget(new QLabel(QStringLiteral("Gewinn-\nzahlen:"), gew));
    // Index i is both the TPGewZ number and its slot, so slot 0 stays empty.
    for (int i = 1; i <= 7; ++i) {
        if (i == 7) reihe->addSpacing(7); // the additional number stands apart
        auto* p = new TPGewZ(i, gew);
        reihe->addWidget(p);
        m_gewinnzahlen[static_cast<std::size_t>(i)] = p;
    }
    oben->addWidget(gew);
    auto* zaehler = new QGridLayout;
    zaehler->setHorizontalSpacing(6);
    zaehler->setVerticalSpacing(2);
    zaehler->addWidget(new QLabel(QStringLiteral("offen"), this), 0, 0);
    // The starting texts stand until the first anzeigen.
    m_offenAnzahl = fett(QStringLiteral("45"), this, "LOffen");
    zaehler->addWidget(m_offenAnzahl, 0, 1);
    zaehler->addWidget(new QLabel(QStringLiteral("zu"), this), 1, 0);
    m_zuAnzahl = fett(QStringLiteral("0"), this, "LZu");
    zaehler->addWidget(m_zuAnzahl, 1, 1);
    oben->addLayout(zaehler);
    oben->addStretch(1);
    spalte->addLayout(oben);

    auto* unten = new QHBoxLayout;
    unten->setSpacing(2);
    auto* auswerten = knopf(this, "BAuswerten", "Ergebnis-\nauswertung");
    connect(auswerten, &QPushButton::clicked, this, &Gewinnleiste::auswertenGewuenscht);
    unten->addWidget(auswerten);
    auto* direkt = knopf(this, "BGZdirekt", "Gewinnzahlen\ndirekt eingeben");
    connect(direkt, &QPushButton::clicked, this, &Gewinnleiste::direkteingabeGewuenscht);
    unten->addWidget(direkt);

    // The draw counters and, during a direct entry, the note in the same place.
    auto* platz = new QGridLayout;
    m_remisZaehler = new QWidget(this);
    m_remisZaehler->setObjectName(QStringLiteral("PUE"));
    auto* remis = new QGridLayout(m_remisZaehler);
    remis->setContentsMargins(0, 0, 0, 0);
    remis->setHorizontalSpacing(1);
    remis->setVerticalSpacing(1);
    // Counter label PU i shows tag.remiszaehler()[i] for i = 0..5.
    const char* titel[6] = {"0 : 0", "1 : 1", "2 : 2", "3 : 3", "4 : 4", "X : X"};
    for (int i = 0; i < 6; ++i) {
        auto* t = new QLabel(QString::fromLatin1(titel[i]), m_remisZaehler);
        t->setAlignment(Qt::AlignCenter);
        remis->addWidget(t, 0, i);
        auto* z = new QLabel(QStringLiteral("0"), m_remisZaehler);
        z->setObjectName(QStringLiteral("PU%1").arg(i));
        z->setAlignment(Qt::AlignCenter);
        z->setMinimumWidth(34);
        faerben(z, Qt::white);
        z->setStyleSheet(QStringLiteral("font-weight: bold;"));
        remis->addWidget(z, 1, i);
        m_remisAnzahl[static_cast<std::size_t>(i)] = z;
    }
    platz->addWidget(m_remisZaehler, 0, 0);
    m_ignoriertHinweis = new QLabel(QStringLiteral("Spielstände wer- den ignoriert"), this);
    m_ignoriertHinweis->setObjectName(QStringLiteral("LIgnor"));
    m_ignoriertHinweis->setWordWrap(true);
    m_ignoriertHinweis->setAlignment(Qt::AlignCenter);
    m_ignoriertHinweis->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold; font-size: 10pt;"));
    m_ignoriertHinweis->hide();
    // Same cell (0, 0) as the counters, so the note takes their place when shown.
    platz->addWidget(m_ignoriertHinweis, 0, 0);
    unten->addLayout(platz, 1);
    spalte->addLayout(unten);
}

void Gewinnleiste::anzeigen(const Spieltag& tag) {
    const Zahlenmenge gewinn = tag.Gewinnzahlen();
    int platz = 1;
    // Rangliste is walked in order and each winning number fills the next slot, up to six; platz
    // only advances on a write. If only four ranked numbers win, slots 5 and 6 get 0 below.
    for (int n : tag.Rangliste())
        if (gewinn.enthaelt(n) && platz <= 6) m_gewinnzahlen[static_cast<std::size_t>(platz++)]->setZahl(n);
    for (; platz <= 6; ++platz) m_gewinnzahlen[static_cast<std::size_t>(platz)]->setZahl(0);
    m_gewinnzahlen[7]->setZahl(tag.Zusatzzahl());
    m_offenAnzahl->setText(QString::number(tag.offen()));
    m_zuAnzahl->setText(QString::number(tag.zuAnzahl()));
    for (std::size_t i = 0; i < 6; ++i) m_remisAnzahl[i]->setText(QString::number(tag.remiszaehler()[i]));
    // Exactly one of the note and the counters is visible, chosen by the direct-entry flag.
    m_ignoriertHinweis->setVisible(tag.Direkteingabe());
    m_remisZaehler->setVisible(!tag.Direkteingabe());
}

} // namespace remis

/*
 * Provides a row of controls that asks for live result queries: a button, "Automatisch" with a
 * repeating timer, a sound box and an interval spin box whose position 1..5 maps to minutes.
 * abfrageGewuenscht fires on the button, on each timer tick and when "Automatisch" is ticked.
 * Unticking it stops the timer and emits automatikBeendet. The timer runs exactly while
 * "Automatisch" is checked.
 */
#include "matchday/abfrageleiste.h"

#include "settings/einstellungen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace remis {

namespace {

constexpr int kMinuten[5] = {1, 3, 5, 10, 15};

int minuten(int position) {
    // Positions are clamped before the lookup: 4 gives 10 minutes, while 0 or 9 clamp to 1 or 5
    // and give 1 or 15.
    return kMinuten[std::clamp(position, 1, 5) - 1];
}

} // namespace

Abfrageleiste::Abfrageleiste(QWidget* eltern) : QWidget(eltern) {
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(1); // as tight as the rest of its row
    m_knopf = new QPushButton(QStringLiteral("Ergebnisse abfragen"), this);
    m_knopf->setObjectName(QStringLiteral("BAbfrage"));
    m_knopf->setToolTip(QStringLiteral("Ergebnisabfrage"));
    zeile->addWidget(m_knopf);
    m_automatisch = new QCheckBox(QStringLiteral("Automatisch"), this);
    m_automatisch->setObjectName(QStringLiteral("cbAuto"));
    m_automatisch->setToolTip(QStringLiteral("Automatische Ergebnisabfrage"));
    zeile->addWidget(m_automatisch);
    m_ton = new QCheckBox(QStringLiteral("Ton"), this);
    m_ton->setObjectName(QStringLiteral("cbTon"));
    zeile->addWidget(m_ton);
    zeile->addSpacing(8);
    zeile->addWidget(new QLabel(QStringLiteral("Intervall in Min."), this));
    m_intervall = new QSpinBox(this);
    m_intervall->setObjectName(QStringLiteral("upInt"));
    m_intervall->setRange(1, 5);
    // setValue(2) runs before valueChanged is connected, so the "3" label and the timer interval
    // below are set by hand to match position 2.
    m_intervall->setValue(2);
    m_intervall->setMinimumWidth(40);
    zeile->addWidget(m_intervall);
    m_minuten = new QLabel(QStringLiteral("3"), this);
    m_minuten->setObjectName(QStringLiteral("Lakt"));
    m_minuten->setMinimumWidth(18);
    m_minuten->setStyleSheet(QStringLiteral("font-weight: bold;"));
    zeile->addWidget(m_minuten);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer2"));
    m_timer->setInterval(minuten(2) * 60000);

    connect(m_knopf, &QPushButton::clicked, this, &Abfrageleiste::abfrageGewuenscht);
    connect(m_timer, &QTimer::timeout, this, &Abfrageleiste::abfrageGewuenscht);
    connect(m_intervall, &QSpinBox::valueChanged, this, [this](int pos) {
        m_minuten->setText(QString::number(minuten(pos)));
        m_timer->setInterval(minuten(pos) * 60000); // restarts a running timer
    });
    connect(m_automatisch, &QCheckBox::toggled, this, [this](bool an) {
        // The timer is set before the signal is emitted.
        timerStellen();
        if (an)
            emit abfrageGewuenscht();
        else
            emit automatikBeendet();
    });
}

void Abfrageleiste::timerStellen() {
    if (m_automatisch->isChecked())
        m_timer->start();
    else
        m_timer->stop();
}

void Abfrageleiste::einstellungenLesen(const IniDatei& ini) {
    m_ton->setChecked(ini.lesen(kTon));
    const int position = ini.lesen(kAbfrageIntervall);
    // A stored position outside 1..5 leaves the current value, by default 2.
    if (position >= 1 && position <= 5) m_intervall->setValue(position);
}

void Abfrageleiste::setzeAutomatisch(bool an) {
    // QCheckBox emits toggled only when the state really changes, so setting the current state
    // starts no query.
    m_automatisch->setChecked(an);
}

bool Abfrageleiste::automatisch() const {
    return m_automatisch->isChecked();
}

bool Abfrageleiste::ton() const {
    return m_ton->isChecked();
}

int Abfrageleiste::intervall() const {
    return m_intervall->value();
}

void Abfrageleiste::setzeAbfrageLaeuft(bool laeuft) {
    // Disabling the button does not stop the timer, so timer ticks can still request queries.
    m_knopf->setEnabled(!laeuft);
}

} // namespace remis

#include "matchday/abfrageleiste.h"

#include "settings/einstellungen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace remis {

namespace {

constexpr int kMinuten[5] = {1, 3, 5, 10, 15};

QString nichtEnthalten() {
    return QStringLiteral(" (in dieser Version noch nicht enthalten)");
}

} // namespace

Abfrageleiste::Abfrageleiste(QWidget* eltern) : QWidget(eltern) {
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(1); // as tight as the rest of its row
    auto* abfrage = new QPushButton(QStringLiteral("Ergebnisse abfragen"), this);
    abfrage->setObjectName(QStringLiteral("BAbfrage"));
    abfrage->setEnabled(false);
    abfrage->setToolTip(QStringLiteral("Ergebnisabfrage") + nichtEnthalten());
    zeile->addWidget(abfrage);
    m_automatisch = new QCheckBox(QStringLiteral("Automatisch"), this);
    m_automatisch->setObjectName(QStringLiteral("cbAuto"));
    m_automatisch->setEnabled(false);
    m_automatisch->setToolTip(QStringLiteral("Automatische Ergebnisabfrage") + nichtEnthalten());
    zeile->addWidget(m_automatisch);
    m_ton = new QCheckBox(QStringLiteral("Ton"), this);
    m_ton->setObjectName(QStringLiteral("cbTon"));
    zeile->addWidget(m_ton);
    zeile->addSpacing(8);
    zeile->addWidget(new QLabel(QStringLiteral("Intervall in Min."), this));
    m_intervall = new QSpinBox(this);
    m_intervall->setObjectName(QStringLiteral("upInt"));
    m_intervall->setRange(1, 5);
    m_intervall->setValue(2);
    m_intervall->setMinimumWidth(40);
    zeile->addWidget(m_intervall);
    m_minuten = new QLabel(QStringLiteral("3"), this);
    m_minuten->setObjectName(QStringLiteral("Lakt"));
    m_minuten->setMinimumWidth(18);
    m_minuten->setStyleSheet(QStringLiteral("font-weight: bold;"));
    zeile->addWidget(m_minuten);
    connect(m_intervall, &QSpinBox::valueChanged, this,
            [this](int pos) { m_minuten->setText(QString::number(kMinuten[std::clamp(pos, 1, 5) - 1])); });
}

void Abfrageleiste::einstellungenLesen(const IniDatei& ini) {
    m_ton->setChecked(ini.lesen(kTon));
    m_intervall->setValue(std::clamp(ini.lesen(kAbfrageIntervall), 1, 5));
    m_automatisch->setChecked(ini.lesen(kAuto));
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

} // namespace remis

#include "shell/tfstart.h"

#include "shell/kontext.h"
#include "systems/katalog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace remis {

TFStart::TFStart(QWidget* eltern) : QWidget(eltern, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FStart"));
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    setFixedSize(400, 300);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x1B5E20));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(24, 24, 24, 24);
    auto* name = new QLabel(QStringLiteral("Remisfuchs"), this);
    QFont f = name->font();
    f.setPointSize(28);
    f.setBold(true);
    name->setFont(f);
    name->setAlignment(Qt::AlignCenter);
    spalte->addWidget(name);
    auto* version = new QLabel(QStringLiteral("Version 5.7.3.0 – Auswahlwette live"), this);
    version->setAlignment(Qt::AlignCenter);
    spalte->addWidget(version);
    spalte->addStretch(1);
    m_sysAnz = new QLabel(this);
    m_sysAnz->setObjectName(QStringLiteral("LSysAnz"));
    m_sysAnz->setAlignment(Qt::AlignCenter);
    m_sysAnz->setStyleSheet(
        QStringLiteral("background: #FFD54F; color: #3E2723; font-weight: bold; padding: 4px;"));
    spalte->addWidget(m_sysAnz, 0, Qt::AlignHCenter);
    spalte->addStretch(1);
    m_weiter = new QPushButton(QStringLiteral("Weiter"), this);
    m_weiter->setObjectName(QStringLiteral("BWeiter"));
    m_weiter->setEnabled(false);
    spalte->addWidget(m_weiter, 0, Qt::AlignHCenter);
    connect(m_weiter, &QPushButton::clicked, this, [this] {
        m_weiter->hide();
        m_weiter->setEnabled(false);
        emit weiter();
    });
}

void TFStart::SystemeEinlesen(int anzahl) {
    m_sysAnz->setText(QString::fromStdString(systemAnzahlText(anzahl)));
}

void TFStart::bereit() {
    m_weiter->setEnabled(true);
    m_weiter->setCursor(Qt::PointingHandCursor);
}

} // namespace remis

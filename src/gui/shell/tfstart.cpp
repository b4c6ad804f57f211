/*
 * Splash window with a fixed scaled size and a green background, showing the name, the version, a
 * label for the system count and a disabled "Weiter" button. Start-up code fills the count through
 * systemeEinlesen and enables the button through bereit. A click marks the hand-over, hides the
 * button and emits weiter. Until then, closeEvent refuses to close the window.
 */
#include "shell/tfstart.h"

#include "remis/version.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/kontext.h"
#include "systems/katalog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace remis {

TFStart::TFStart(QWidget* eltern) : QWidget(eltern, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(fensternamen::kFStart);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    setFixedSize(skaliert(400), skaliert(300));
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
    auto* version =
        new QLabel(QStringLiteral("Version %1 – Auswahlwette live").arg(QLatin1String(kVersion)), this);
    version->setAlignment(Qt::AlignCenter);
    spalte->addWidget(version);
    spalte->addStretch(1);
    m_systemAnzahl = new QLabel(this);
    m_systemAnzahl->setObjectName(QStringLiteral("LSysAnz"));
    m_systemAnzahl->setAlignment(Qt::AlignCenter);
    m_systemAnzahl->setStyleSheet(
        QStringLiteral("background: #FFD54F; color: #3E2723; font-weight: bold; padding: 4px;"));
    spalte->addWidget(m_systemAnzahl, 0, Qt::AlignHCenter);
    spalte->addStretch(1);
    m_weiter = new QPushButton(QStringLiteral("Weiter"), this);
    m_weiter->setObjectName(QStringLiteral("BWeiter"));
    m_weiter->setEnabled(false);
    spalte->addWidget(m_weiter, 0, Qt::AlignHCenter);
    // m_uebergeben is set before weiter is emitted, so a close requested by a receiver of the
    // signal is already accepted. Hiding and disabling the button keeps a second click or close
    // from emitting weiter again.
    connect(m_weiter, &QPushButton::clicked, this, [this] {
        m_uebergeben = true;
        m_weiter->hide();
        m_weiter->setEnabled(false);
        emit weiter();
    });
}

void TFStart::systemeEinlesen(int anzahl) {
    m_systemAnzahl->setText(QString::fromStdString(systemAnzahlText(anzahl)));
}

void TFStart::bereit() {
    m_weiter->setEnabled(true);
    m_weiter->setCursor(Qt::PointingHandCursor);
}

// A close before the hand-over is always ignored. If bereit has already run, the close acts like a
// click on "Weiter"; otherwise the splash simply stays open. After the hand-over, closes are
// accepted.
void TFStart::closeEvent(QCloseEvent* ereignis) {
    if (m_uebergeben) {
        ereignis->accept();
        return;
    }
    ereignis->ignore();
    if (m_weiter->isEnabled()) m_weiter->click(); // still starting up: the close waits for "Weiter"
}

} // namespace remis

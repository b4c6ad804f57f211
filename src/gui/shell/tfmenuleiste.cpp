#include "shell/tfmenuleiste.h"

#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "shell/symbole.h"
#include "shell/tfauswertung.h"
#include "shell/tffrmenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace remis {

TFMenuleiste::TFMenuleiste(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      m_kontext(kontext) {
    setObjectName(fensternamen::kFMenuleiste);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    // 960 pixels wide, narrower on a small screen (or at a large scale factor): the strip then
    // leaves out its note, and every button stays on the screen.
    const QScreen* schirm = QGuiApplication::primaryScreen();
    setFixedSize(schirm ? std::min(960, schirm->availableGeometry().width()) : 960, 43);
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(0);
    auto* schliessen = new QToolButton(this);
    schliessen->setObjectName(QStringLiteral("BClose"));
    schliessen->setFixedSize(40, 43);
    schliessen->setIcon(symbol(QStringLiteral("X"), QColor(0xB03030)));
    schliessen->setIconSize(QSize(30, 30));
    schliessen->setAutoRaise(true);
    schliessen->setToolTip(QStringLiteral("Programm schließen"));
    connect(schliessen, &QToolButton::clicked, this, &TFMenuleiste::programmSchliessen);
    zeile->addWidget(schliessen);
    zeile->addWidget(
        new TFfrMenu(kontext, this, fensternamen::kFMenuleiste, 1010, {QStringLiteral("BClose")}), 1);
    // The bar starts at 0/0: its position is never stored.
    move(0, 0);
}

bool TFMenuleiste::programmSchliessen() {
    if (m_endet) return true;
    // Windows that may ask whether to save their changes come first: a player who cancels
    // there keeps the program running with every window as it was.
    for (QLatin1StringView name : {fensternamen::kFStat2, fensternamen::kFOptionen}) {
        QWidget* w = m_kontext.fenster.fenster(name);
        if (w == nullptr || !w->isVisible()) continue;
        w->close();
        if (w->isVisible()) return false;
    }
    m_endet = true;
    if (auto* launcher = qobject_cast<TFAuswertung*>(m_kontext.fenster.fenster(fensternamen::kFAuswertung)))
        launcher->positionSpeichern();
    // Always closed: their close handlers store settings, snapshots and tendencies (the main
    // window even when it was never shown) and stop running work.
    for (QLatin1StringView name :
         {fensternamen::kFLook, fensternamen::kFOptionen, fensternamen::kFFilter, fensternamen::kFBaukasten,
          fensternamen::kFMain, fensternamen::kFSystemtest, fensternamen::kFZauber, fensternamen::kFZufall})
        if (QWidget* w = m_kontext.fenster.fenster(name)) w->close();
    // Every other window that stores its position or settings when it closes, if it is open;
    // a hidden one stored them when it was closed.
    for (QLatin1StringView name :
         {fensternamen::kFSystemwahl, fensternamen::kFEingabe, fensternamen::kFEingabeN,
          fensternamen::kFDruck, fensternamen::kFGZEingabe, fensternamen::kFPoolkombis})
        if (QWidget* w = m_kontext.fenster.fenster(name); w != nullptr && w->isVisible()) w->close();
    if (QWidget* launcher = m_kontext.fenster.fenster(fensternamen::kFAuswertung)) launcher->hide();
    hide();
    // exit, not quit: quit asks every window to close once more and gives up as soon as one
    // only hides itself (the ticket entries keep their text that way).
    QCoreApplication::exit(0);
    return true;
}

void TFMenuleiste::closeEvent(QCloseEvent* e) {
    if (programmSchliessen())
        e->accept();
    else
        e->ignore();
}

void TFMenuleiste::showEvent(QShowEvent* e) {
    fensterposition::linksNichtNegativ(this);
    QWidget::showEvent(e);
}

} // namespace remis

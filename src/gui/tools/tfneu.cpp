/*
 * Builds the update window: a menu bar on top, then one group whose button downloads the team-name
 * mapping. A click disables the button and hands the settings, the options folder and a callback
 * to zuordnungHerunterladen. The callback enables the button again and shows the resulting
 * message.
 */
#include "tools/tfneu.h"

#include "desktop.h"
#include "dialoge.h"
#include "live/herunterladen.h"
#include "netzzugang.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace remis {

namespace {

constexpr int kHilfeKontext = 1360;

} // namespace

TFNeu::TFNeu(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_kontext(kontext), m_http(new NetzZugang(this)) {
    setObjectName(fensternamen::kFNeu);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    auto* spalte = new QVBoxLayout(this);
    // No margin at the top and sides, so the menu bar spans the full width; only the bottom keeps
    // 8 pixels.
    spalte->setContentsMargins(0, 0, 0, 8);
    spalte->addWidget(new TFfrMenu(m_kontext, this, fensternamen::kFNeu, kHilfeKontext));

    auto* gruppe = new QGroupBox(QStringLiteral("Teambezeichnungen aktualisieren"), this);
    gruppe->setObjectName(QStringLiteral("GBTeam"));
    auto* zeile = new QHBoxLayout(gruppe);
    // The explicit line break splits the caption over two lines, which the 90 by 40 minimum size
    // leaves room for.
    m_team = knopf(gruppe, "BTeam", "Teambe-\nzeichnungen");
    m_team->setMinimumSize(90, 40);
    connect(m_team, &QPushButton::clicked, this, &TFNeu::teambezeichnungenLaden);
    zeile->addWidget(m_team);
    auto* hinweis =
        umbrechendesLabel(gruppe, "Nach dem Download ist ein Neustart des Programms erforderlich.");
    hinweis->setObjectName(QStringLiteral("LNeustart"));
    zeile->addWidget(hinweis, 1);
    auto* innen = new QVBoxLayout;
    innen->setContentsMargins(8, 4, 8, 0);
    innen->addWidget(gruppe);
    innen->addStretch(1);
    spalte->addLayout(innen, 1);
    // expandedTo keeps the window at least as large as the layout needs, whatever groesseMitText
    // yields.
    resize(groesseMitText(this, QSize(420, 160)).expandedTo(sizeHint()));
    fensterposition::anwenden(this, QPoint(kFensterMitte, kFensterMitte));
}

void TFNeu::teambezeichnungenLaden() {
    const IniDatei ini = m_kontext.zustand.einstellungen();
    // The button stays disabled until the callback runs, so a second click cannot start a second
    // download while one is running.
    m_team->setEnabled(false);
    // The window may close while the download runs: the access is its child and drops the
    // answer then.
    zuordnungHerunterladen(*m_http, m_kontext.desktop.internetVerbindung(), ini.lesen(kDownloadserver),
                           ini.pfad(), m_kontext.zustand.ordner().optionen(), [this](const Meldung& m) {
                               m_team->setEnabled(true);
                               // An empty message, meaning success, shows no box.
                               m_kontext.dialoge.zeigen(this, m);
                           });
}

} // namespace remis

/*
 * Builds the system-ticket entry window from a menu panel, a hint, a sideways-scrolling row of
 * kEingabeFelder TFfrFeld widgets and a bottom row of buttons with a file label. Each field widget
 * only reports clicks, typed entries and clear requests by signal. The window applies them to the
 * matching field of m_eingabe, redraws that one widget from the model and shows the returned
 * Meldung. Opening reads a .s45 file into m_eingabe and redraws every field. Saving first runs
 * speicherPruefen and may ask a question before writing m_eingabe.saetze(). Closing only hides the
 * window, so m_eingabe keeps its crosses between showings.
 */
#include "eingabe/tfeingabesys.h"

#include "dialoge.h"
#include "eingabe/tffrfeld.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/tffrmenu.h"
#include "state/programmzustand.h"
#include "tickets/scheindatei.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace remis {

namespace {
// Handed to menuPanel as its last argument for this window.
constexpr int kHilfeKontext = 1250;
}

TFEingabeSys::TFEingabeSys(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_kontext(kontext) {
    setObjectName(fensternamen::kFEingabeSys);
    setWindowTitle(QString::fromUtf8(kProgrammTitel));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(5, 0, 5, 5);
    QWidget* pMenu = menuPanel(kontext, this, fensternamen::kFEingabeSys, kHilfeKontext);
    aussen->addWidget(pMenu);
    auto* hinweis =
        new QLabel(QStringLiteral("Erst das Spielsystem, dann die entsprechenden Zahlen wählen."), this);
    hinweis->setObjectName(QStringLiteral("LHinweis"));
    QFont fett = hinweis->font();
    fett.setBold(true);
    hinweis->setFont(fett);
    aussen->addWidget(hinweis);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("PClient"));
    auto* reihe = new QHBoxLayout(client);
    reihe->setContentsMargins(5, 5, 5, 5);
    reihe->setSpacing(4);
    // Fields are numbered from 1, but m_felder is 0-based, so field f sits at f - 1; feld(f) uses
    // the same mapping with a bounds check. Each widget is drawn from the model at once, so it
    // starts in step with m_eingabe.
    for (int f = 1; f <= kEingabeFelder; ++f) {
        auto* feld = new TFfrFeld(f, client);
        m_felder[static_cast<std::size_t>(f - 1)] = feld;
        reihe->addWidget(feld, 1);
        // Every signal carries the field number, so the three handlers serve all fields alike; an
        // unreadable typed entry only beeps.
        connect(feld, &TFfrFeld::ziel, this, &TFEingabeSys::ausfuehren);
        connect(feld, &TFfrFeld::leeren, this, &TFEingabeSys::feldLeeren);
        connect(feld, &TFfrFeld::unbekannt, this, [this] { m_kontext.dialoge.piep(); });
        feld->anzeigen(m_eingabe.feld(f));
    }
    // Where six fields do not fit the screen (large scales), they scroll.
    auto* rollen = new QScrollArea(this);
    rollen->setObjectName(QStringLiteral("SBClient"));
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidget(client);
    // Scrolling is only ever sideways: the fields keep their full height.
    rollen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The reserve for the horizontal bar keeps the fields from being squeezed once it appears,
    // since there is no vertical bar to fall back on.
    rollen->setMinimumHeight(client->minimumSizeHint().height() +
                             rollen->horizontalScrollBar()->sizeHint().height());
    aussen->addWidget(rollen, 1);

    auto* unten = new QHBoxLayout;
    auto* del = knopf(this, "BDel", "Alle Angaben löschen");
    auto* oeffnen = knopf(this, "BOpen", "Spielschein ö&ffnen");
    auto* speichern = knopf(this, "BSave", "Spielschein s&peichern");
    auto* schliessen = knopf(this, "bsSkinSpeedButton3", "Sch&ließen");
    m_lDatei = new QLabel(this);
    m_lDatei->setObjectName(QStringLiteral("LDatei"));
    unten->addWidget(del);
    unten->addWidget(oeffnen);
    unten->addWidget(speichern);
    unten->addWidget(m_lDatei, 1);
    unten->addWidget(schliessen);
    aussen->addLayout(unten);
    connect(del, &QPushButton::clicked, this, &TFEingabeSys::alleLeeren);
    connect(oeffnen, &QPushButton::clicked, this, &TFEingabeSys::oeffnen);
    connect(speichern, &QPushButton::clicked, this, &TFEingabeSys::speichern);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Activating the layout first makes sizeHint reflect the children before the start size is
    // worked out.
    layout()->activate();
    const QSize innen = client->minimumSizeHint();
    // Width is at least the client's minimum plus the 5 + 5 outer margins; height grows by how far
    // the client exceeds the scroll area's hint. For example, client 400 high and scroll hint 300
    // adds 100.
    QSize groesse(std::max(sizeHint().width(), innen.width() + 10),
                  sizeHint().height() + std::max(0, innen.height() - rollen->sizeHint().height()));
    // The size is capped to the primary screen's available area and the window is centred there;
    // without a screen it is only resized.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size());
        resize(groesse);
        move(bildschirm->availableGeometry().center() - rect().center());
    } else {
        resize(groesse);
    }
}

// The model computes the result; the widget is then rebuilt from the model, which replaces all its
// crosses, and the Meldung is handed to the dialogs.
void TFEingabeSys::ausfuehren(int feld, const Feldziel& ziel) {
    const Meldung m = m_eingabe.feld(feld).ausfuehren(ziel);
    m_felder[static_cast<std::size_t>(feld - 1)]->anzeigen(m_eingabe.feld(feld));
    m_kontext.dialoge.zeigen(this, m);
}

void TFEingabeSys::feldLeeren(int feld) {
    m_eingabe.feld(feld).leeren();
    m_felder[static_cast<std::size_t>(feld - 1)]->anzeigen(m_eingabe.feld(feld));
}

// The file label is cleared too, since the now empty entry no longer matches a named file.
void TFEingabeSys::alleLeeren() {
    m_eingabe.alleLeeren();
    for (int f = 1; f <= kEingabeFelder; ++f) feld(f)->anzeigen(m_eingabe.feld(f));
    m_lDatei->clear();
}

void TFEingabeSys::oeffnen() {
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().spielscheine(), QStringLiteral("Systemschein-Datei einlesen"),
                    QStringLiteral("Systemschein-Datei|*.s45"), QStringLiteral("s45"));
    // Only the first chosen path is used.
    const QStringList gewaehlt = m_kontext.dialoge.dateienOeffnen(this, wahl, false);
    if (gewaehlt.isEmpty()) return;
    // Read and checked before anything is cleared: a bad file leaves every cross in place.
    if (const Meldung m = m_eingabe.laden(pfadVon(gewaehlt.front()))) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    // Every field is redrawn, because loading can change any of them.
    for (int f = 1; f <= kEingabeFelder; ++f) feld(f)->anzeigen(m_eingabe.feld(f));
    m_lDatei->setText(QStringLiteral("Geöffnet: ") + QFileInfo(gewaehlt.front()).fileName());
}

void TFEingabeSys::speichern() {
    // The order is check, optional question (only Ja goes on), file dialog, then write; the label
    // changes only after a successful write.
    const auto pruefung = m_eingabe.speicherPruefen();
    if (pruefung.fehler) {
        m_kontext.dialoge.zeigen(this, pruefung.fehler);
        return;
    }
    if (pruefung.frage &&
        m_kontext.dialoge.frage(this, QString::fromStdString(*pruefung.frage)) != Dialoge::Antwort::Ja)
        return;
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().spielscheine(), QStringLiteral("Systemschein speichern"),
                    QStringLiteral("Systemschein-Datei|*.s45"), QStringLiteral("s45"));
    QString pfad = m_kontext.dialoge.dateiSpeichern(this, wahl);
    if (pfad.isEmpty()) return;
    // A name without a suffix gets ".s45", e.g. "tipp" becomes "tipp.s45"; "tipp.txt" is kept as
    // it is.
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".s45");
    if (const Meldung m = systemscheinSchreiben(pfadVon(pfad), m_eingabe.saetze())) {
        m_kontext.dialoge.zeigen(this, m);
        return;
    }
    m_lDatei->setText(QStringLiteral("Gespeichert: ") + QFileInfo(pfad).fileName());
}

void TFEingabeSys::closeEvent(QCloseEvent* e) {
    // A start-up window: closing hides it, the crosses stay.
    hide();
    // Ignoring the event keeps the widget alive; the Close button calls close() and ends up here
    // too.
    e->ignore();
}

} // namespace remis

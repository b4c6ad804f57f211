/*
 * Builds and drives the ticket side panel: a tab widget of ticket frames, the close buttons, the
 * open button with its remember checkbox, and a progress row for background loads. Opening runs
 * oeffnen → laden → ladenStarten. The worker reads the files into a shared result vector. Its
 * finish callback runs on the UI thread and either restarts with a waiting newer selection or
 * makes each result a tab through tabAnlegen, evaluates the match day once and selects the last
 * new tab. Tabs and registry entries are appended together and removed by the same index, so tab i
 * and ticket i match. Each tab change resolves the active grid and emits musterGewechselt.
 */
#include "tickets/scheintabs.h"

#include "dialoge.h"
#include "pools/hintergrundlauf.h"
#include "settings/einstellungen.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterverwaltung.h"
#include "state/programmzustand.h"
#include "tickets/tffrgrid.h"
#include "tickets/tffrscheine.h"
#include "tickets/tflook.h"
#include "tools/tfabbild.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>

namespace remis {

// Asked by oeffnen before the remembered ticket list is deleted after a cancelled dialog; the
// header declares it extern.
const char* const kVergessenFrage =
    "Die Auswahl wurde abgebrochen, während \"Datei-Auswahl merken\" angehakt ist.\r\r"
    "Sollen die gemerkten Spielschein-Dateien vergessen werden, so dass sie mit dem "
    "Programmstart nicht mehr eingelesen werden?";

// Builds the layout top to bottom: the close row, the tab widget taking all spare height (stretch
// 1), the hidden progress row, then the open button and the checkbox with its notes. m_lauf is
// made in the initializer list, so it exists before the stop button connects to it.
Scheintabs::Scheintabs(Kontext& kontext, QWidget* eltern)
    : QWidget(eltern), m_kontext(kontext), m_lauf(new Hintergrundlauf(this)) {
    setObjectName(QStringLiteral("PRechts"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 2, 4, 2);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Tabs schließen"), this));
    auto* tabZu = knopf(this, "BKr2", "Tab", "Ausgewählten Tab mit Schein-Datei schließen.");
    connect(tabZu, &QPushButton::clicked, this, &Scheintabs::tabSchliessen);
    auto* alleZu = knopf(this, "BKr1", "Alle", "Alle Tabs mit den Schein-Dateien schließen.");
    connect(alleZu, &QPushButton::clicked, this, &Scheintabs::alleSchliessen);
    kopf->addWidget(tabZu);
    kopf->addWidget(alleZu);
    kopf->addStretch(1);
    spalte->addLayout(kopf);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PC1"));
    m_tabs->setUsesScrollButtons(true);
    // currentChanged leads to tabGewechselt. That is why tabAnlegen, alleSchliessen and
    // tabSchliessen block this widget's signals and call tabGewechselt themselves once the
    // registry matches the tabs.
    connect(m_tabs, &QTabWidget::currentChanged, this, &Scheintabs::tabGewechselt);
    spalte->addWidget(m_tabs, 1);
    // While tickets load: how far, and the stop.
    auto* ladeZeile = new QHBoxLayout;
    m_ladebalken = new QProgressBar(this);
    m_ladebalken->setObjectName(QStringLiteral("PBLaden"));
    m_ladenStopp = knopf(this, "BLadenStopp", "Stopp", "Das Laden der Spielscheine abbrechen.");
    // Stop goes straight to the worker; no state of this panel changes here.
    connect(m_ladenStopp, &QPushButton::clicked, m_lauf, &Hintergrundlauf::stoppen);
    ladeZeile->addWidget(m_ladebalken, 1);
    ladeZeile->addWidget(m_ladenStopp);
    spalte->addLayout(ladeZeile);
    // Hidden until the worker reports gestartet; the three connects below show, update and hide
    // this row.
    m_ladebalken->hide();
    m_ladenStopp->hide();
    connect(m_lauf, &Hintergrundlauf::gestartet, this, [this] {
        // Puts the bar into busy mode (no total) before the first progress report arrives.
        ladenAnzeigen(0, 0, 0);
        m_ladebalken->show();
        m_ladenStopp->show();
    });
    connect(m_lauf, &Hintergrundlauf::fortschritt, this, &Scheintabs::ladenAnzeigen);
    connect(m_lauf, &Hintergrundlauf::beendet, this, [this] {
        m_ladebalken->hide();
        m_ladenStopp->hide();
    });
    spalte->addWidget(umbrechendesLabel(this, "Es können mehrere Scheine zusammen geöffnet werden"));
    auto* oeffnenKnopf = knopf(this, "BOpen", "Spielschein ö&ffnen...", "");
    connect(oeffnenKnopf, &QPushButton::clicked, this, &Scheintabs::oeffnen);
    spalte->addWidget(oeffnenKnopf);
    m_scheineMerken =
        new QCheckBox(QStringLiteral("Datei-Auswahl merken und mit Programm-\nstart einlesen"), this);
    m_scheineMerken->setObjectName(QStringLiteral("cbMerken"));
    // Default only; einstellungenLesen sets the stored state at start-up.
    m_scheineMerken->setChecked(true);
    spalte->addWidget(m_scheineMerken);
    spalte->addWidget(umbrechendesLabel(this, "(Das Häkchen muss vor der Auswahl gesetzt werden.)"));
    spalte->addWidget(umbrechendesLabel(this, "Achtung, alte Einträge werden überschrieben."));
}

// Opens the multi-select dialog in the tickets folder with the last used filter. An empty result
// counts as a cancel.
void Scheintabs::oeffnen() {
    Dialoge::DateiWahl wahl = dateiWahlIn(
        m_kontext.zustand.ordner().spielscheine(), QStringLiteral("Spielschein-Datei einlesen"),
        QStringLiteral("Normalschein|*.n45|Systemschein|*.s45|Normal- und Systemschein|*.n45; *.s45"),
        QStringLiteral("n45"));
    wahl.filterIndex = m_filterIndex;
    const QStringList dateien = m_kontext.dialoge.dateienOeffnen(this, wahl, true);
    // The filter index is taken back from wahl after the dialog returns, for the next call and for
    // einstellungen().
    m_filterIndex = wahl.filterIndex;
    IniDatei ini = m_kontext.zustand.einstellungen();
    // With merken unticked, a cancel falls through to laden with an empty list. That only
    // re-evaluates and refreshes the pattern, but it still replaces a load that is running.
    if (dateien.isEmpty() && m_scheineMerken->isChecked()) {
        // Cancelling (Esc) while "merken" is ticked forgets the remembered tickets; the player
        // is asked first when there are any.
        if (ini.lesen(kScheinDateienanzahl) > 0 &&
            m_kontext.dialoge.frage(this, QString::fromUtf8(kVergessenFrage)) != Dialoge::Antwort::Ja)
            return;
        // The outcome of the delete goes to zeigen, and nothing is loaded after a cancel.
        m_kontext.dialoge.zeigen(this, ini.sektionLoeschen(std::string(kSektionSpielscheine)));
        return;
    }
    if (m_scheineMerken->isChecked()) {
        // The list is rewritten whole: the count, then kScheinDatei entries numbered from 1. This
        // matches the 1..anzahl loop in einstellungenLesen; three files give count 3 and entries
        // 1, 2, 3.
        std::vector<IniDatei::Wert> werte{
            IniDatei::eintrag(kScheinDateienanzahl, static_cast<int>(dateien.size()))};
        for (int i = 0; i < dateien.size(); ++i)
            werte.push_back(IniDatei::eintrag(kScheinDatei, i + 1, dateien[i].toStdString()));
        // The old section goes first, so a shorter selection leaves no stale numbered entries.
        // Writing happens only when the delete gave no message, and the resulting message is shown
        // either way.
        Meldung m = ini.sektionLoeschen(std::string(kSektionSpielscheine));
        if (!m) m = ini.schreibenMehrere(werte);
        m_kontext.dialoge.zeigen(this, m);
    }
    // Loads whether or not the selection was remembered.
    laden(dateien);
}

// Also true in the gap where a stopped run has not yet handed over to the waiting selection.
bool Scheintabs::laedt() const {
    return m_lauf->laeuft() || m_neuerWartet;
}

void Scheintabs::laden(const QStringList& dateien) {
    // Repeated calls during one run keep only the last list; the finish callback of the running
    // load starts it.
    if (m_lauf->laeuft()) {
        // The newer selection wins: the running load stops and adds nothing.
        m_wartend = dateien;
        m_neuerWartet = true;
        m_lauf->stoppen();
        return;
    }
    ladenStarten(dateien);
}

// scheinVorbereiten runs on the worker for each path and fills a vector shared by the worker and
// finish lambdas. The shared_ptr keeps the vector alive until both have run. Tabs are made only in
// ende.
void Scheintabs::ladenStarten(const QStringList& dateien) {
    // Each failed result shows its message and is skipped; each success becomes a tab. letzter
    // ends at the index of the last tab added and stays -1 when all fail. Example: two tabs open
    // and three files, the second failing: tabs 2 and 3 are added, so letzter is 3.
    const auto ende = [this](std::vector<Ergebnis<Scheinvorlage>>& ergebnisse) {
        int letzter = -1;
        for (Ergebnis<Scheinvorlage>& e : ergebnisse) {
            if (!e) {
                m_kontext.dialoge.zeigen(this, e.meldung());
                continue;
            }
            tabAnlegen(std::move(*e));
            letzter = m_tabs->count() - 1;
        }
        // One evaluation for the whole batch, also when nothing was added.
        m_kontext.zustand.spieltag().Ergebnisauswertung();
        if (letzter >= 0) {
            // Blocked so the switch does not run tabGewechselt early; the explicit call below runs
            // once, also when no tab changed.
            const QSignalBlocker sperre(m_tabs);
            m_tabs->setCurrentIndex(letzter);
        }
        tabGewechselt();
    };
    // An empty selection skips the worker; it only evaluates and refreshes the pattern.
    if (dateien.isEmpty()) {
        std::vector<Ergebnis<Scheinvorlage>> keine;
        ende(keine);
        return;
    }
    std::vector<std::filesystem::path> pfade;
    for (const QString& d : dateien) pfade.push_back(pfadVon(d));
    // The total y in the "Spielschein x von y" caption.
    m_ladeAnzahl = static_cast<int>(pfade.size());
    auto ergebnisse = std::make_shared<std::vector<Ergebnis<Scheinvorlage>>>();
    m_lauf->starten(
        [pfade, ergebnisse](const Fortschritt& f) {
            // The stop flag is checked between files, so a stop ends the loop after the current
            // file; those results are dropped because ende is not called when gestoppt is set.
            for (std::size_t i = 0; i < pfade.size() && !f.gestoppt(); ++i)
                ergebnisse->push_back(scheinVorbereiten(pfade[i], f, static_cast<int>(i) + 1));
        },
        [this, ergebnisse, ende](bool gestoppt) {
            // A waiting selection wins over this run's results, stopped or not. The flag is
            // cleared first, and exchange empties m_wartend as it passes the list on.
            if (m_neuerWartet) {
                m_neuerWartet = false;
                ladenStarten(std::exchange(m_wartend, {}));
                return;
            }
            if (!gestoppt) ende(*ergebnisse);
        });
}

// Maps position/gesamt onto 0..1000, so a 64-bit total fits QProgressBar's int range: 3 of 12
// gives 250. A total of 0 sets the range 0..0, the busy mode.
void Scheintabs::ladenAnzeigen(int stufe, qint64 position, qint64 gesamt) {
    // Stage = the file being read; a bar without a total runs as a busy indicator.
    const qint64 teile = 1000;
    m_ladebalken->setRange(0, gesamt > 0 ? static_cast<int>(teile) : 0);
    m_ladebalken->setValue(gesamt > 0 ? static_cast<int>(position * teile / gesamt) : 0);
    m_ladebalken->setFormat(
        QStringLiteral("Spielschein %1 von %2: %p %").arg(std::max(stufe, 1)).arg(std::max(m_ladeAnzahl, 1)));
}

// The registry takes the ticket. scheine() is dereferenced through a pointer, so the reference to
// the new last entry stays valid as more tickets are added.
void Scheintabs::tabAnlegen(Scheinvorlage vorlage) {
    Scheinregister& register_ = m_kontext.zustand.scheine();
    register_.aufnehmen(std::move(vorlage));
    const GeladenerSchein& schein = *register_.scheine().back();
    // Only grows until leeren resets it after all tabs close. It names the frame (fr<n>), the Tab
    // property and the system grid names, so after a close it no longer equals a tab index.
    ++m_tabZaehler;
    TFFrSchein* rahmen = nullptr;
    // Only normal tickets get the row search.
    if (schein.art == Scheinart::Normal) {
        auto* normal = new TFFrScheineN(m_kontext, schein, m_tabZaehler);
        connect(normal, &TFFrScheineN::sucheGewuenscht, this, &Scheintabs::sucheOeffnen);
        rahmen = normal;
    } else {
        rahmen = new TFFrScheineS(m_kontext, schein, m_tabZaehler);
    }
    // A grid change inside a background tab is ignored; only the shown tab changes the pattern.
    connect(rahmen, &TFFrSchein::aktivesRasterGewechselt, this, [this, rahmen] {
        if (m_tabs->currentWidget() == rahmen) tabGewechselt();
    });
    connect(rahmen, &TFFrSchein::fotoGewuenscht, this, [this](QWidget* ziel, const QString& titel) {
        TFAbbild::aufnehmen(m_kontext, ziel, titel, 0, 117, 130);
    });
    rahmen->setProperty("Tab", QStringLiteral("Tab%1").arg(m_tabZaehler));
    // Blocked because adding the first tab makes it current, which would run tabGewechselt before
    // the batch is evaluated.
    const QSignalBlocker sperre(m_tabs);
    m_tabs->addTab(rahmen, QString::fromStdString(schein.titel()));
    // All captions are recomputed, because a new name can clash with an existing tab.
    tabTitelSetzen();
}

void Scheintabs::tabTitelSetzen() {
    // A tab is captioned with the file name without extension; files of the same name (a normal
    // and a system ticket, say) show their extension. The tooltip always names the full path.
    const auto scheinAn = [this](int i) -> const GeladenerSchein* {
        // Pages that are not ticket frames give nullptr and are skipped.
        const auto* rahmen = qobject_cast<const TFFrSchein*>(m_tabs->widget(i));
        return rahmen ? &rahmen->schein() : nullptr;
    };
    for (int i = 0; i < m_tabs->count(); ++i) {
        const GeladenerSchein* schein = scheinAn(i);
        if (schein == nullptr) continue;
        bool gleicherName = false;
        // Compares each tab with every other. Example: a.n45 and a.s45 both show their full file
        // names, while a lone b.n45 shows its plain title.
        for (int j = 0; j < m_tabs->count() && !gleicherName; ++j)
            gleicherName = j != i && scheinAn(j) && scheinAn(j)->titel() == schein->titel();
        m_tabs->setTabText(
            i, QString::fromStdString(gleicherName ? schein->pfad.filename().string() : schein->titel()));
        m_tabs->setTabToolTip(i, QString::fromStdString(schein->pfad.string()));
    }
}

void Scheintabs::tabGewechselt() {
    // An active number of 0 means no grid: no frame, or the overview page of a system ticket.
    const auto* rahmen = qobject_cast<const TFFrSchein*>(m_tabs->currentWidget());
    const int nummer = rahmen ? rahmen->aktivesRaster() : 0;
    Scheinregister& register_ = m_kontext.zustand.scheine();
    const Raster* raster = nummer > 0 ? register_.rasterNr(nummer) : nullptr;
    if (raster == nullptr || raster->zeilen() == 0) {
        // The overview of a system ticket names no single grid: the tiles show no pattern.
        register_.setzeAktivesRaster(-1);
        emit musterGewechselt(nullptr);
        return;
    }
    register_.setzeAktivesRaster(nummer);
    emit musterGewechselt(raster);
}

// Resets only the counter and the pattern; callers have already removed the tabs and the registry
// entries.
void Scheintabs::leeren() {
    m_tabZaehler = 0;
    emit musterGewechselt(nullptr);
}

void Scheintabs::alleSchliessen() {
    if (m_tabs->count() == 0) return;
    {
        const QSignalBlocker sperre(m_tabs);
        // Removing from the end keeps the remaining indices valid. QTabWidget::removeTab does not
        // delete the page, hence the delete.
        while (m_tabs->count() > 0) {
            QWidget* seite = m_tabs->widget(m_tabs->count() - 1);
            m_tabs->removeTab(m_tabs->count() - 1);
            delete seite;
        }
    }
    // Registry entries go after the frames, because the frames refer to them.
    m_kontext.zustand.scheine().alleSchliessen();
    leeren();
}

void Scheintabs::tabSchliessen() {
    const int i = m_tabs->currentIndex();
    if (i < 0) return;
    QWidget* seite = m_tabs->widget(i);
    {
        const QSignalBlocker sperre(m_tabs);
        m_tabs->removeTab(i);
        delete seite; // its views go before the grids they show
    }
    // The same index fits the registry because tabs and entries are appended and removed together.
    m_kontext.zustand.scheine().schliessen(static_cast<std::size_t>(i));
    tabTitelSetzen();
    if (m_tabs->count() == 0)
        leeren();
    else
        tabGewechselt();
}

// findChildren searches all descendants, so it reaches the grid of every frame, including each
// field page of a system ticket. Each grid skips repainting when its result is unchanged.
void Scheintabs::anzeigen() {
    for (TFfrGrid* g : m_tabs->findChildren<TFfrGrid*>()) g->anzeigen();
}

// Does nothing when the window registry yields no TFLook. The search opens the first grid of the
// normal ticket.
void Scheintabs::sucheOeffnen(TFFrScheineN* rahmen) {
    auto* look = qobject_cast<TFLook*>(m_kontext.fenster.holen(fensternamen::kFLook));
    if (look == nullptr) return;
    look->oeffnen(*rahmen->schein().raster.front());
    m_kontext.fenster.zeigen(fensternamen::kFLook);
}

// Reads entries 1..anzahl as oeffnen wrote them. Each missing file is reported on its own and left
// out; the rest load as one batch.
void Scheintabs::einstellungenLesen(const IniDatei& ini) {
    m_filterIndex = ini.lesen(kScheinFilterindex);
    m_scheineMerken->setChecked(ini.lesen(kScheineMerken));
    const int anzahl = ini.lesen(kScheinDateienanzahl);
    QStringList dateien;
    for (int i = 1; i <= anzahl; ++i) {
        const std::string datei = ini.lesen(kScheinDatei, i);
        std::error_code ec;
        // The error_code overload does not throw; an error counts as not found.
        if (!std::filesystem::is_regular_file(pfadVon(QString::fromStdString(datei)), ec)) {
            m_kontext.dialoge.meldung(this, Dialoge::Symbol::Information,
                                      QStringLiteral("Die mit dem Programmstart zu ladende Datei ") +
                                          QString::fromStdString(datei) +
                                          QStringLiteral("\r\r wurde nicht gefunden."));
            continue;
        }
        dateien << QString::fromStdString(datei);
    }
    // When all remembered files are missing, nothing loads but the pattern is still refreshed;
    // with anzahl 0 nothing happens.
    if (!dateien.isEmpty())
        laden(dateien);
    else if (anzahl > 0)
        tabGewechselt();
}

// The file list is not part of this; oeffnen writes it when files are chosen.
std::vector<IniDatei::Wert> Scheintabs::einstellungen() const {
    return {IniDatei::eintrag(kScheinFilterindex, m_filterIndex),
            IniDatei::eintrag(kScheineMerken, m_scheineMerken->isChecked())};
}

} // namespace remis

// The ticket side of the match-day window ("PRechts"): one tab per loaded ticket file (PC1)
// with the two close buttons (BKr2 the shown tab, BKr1 all), "Spielschein öffnen..." with
// the remembered file list (cbMerken), the tab change that decides which grid's pattern the
// tiles show, the row search of a normal ticket and the screenshots of a field. The tickets
// themselves live in the program state's ticket registry; a tab only shows one of them.
//
// Ticket files are read and expanded in the background worker (`lauf()`), with a progress bar and
// a stop button under the tabs; the tabs, the tiles and everything else stay usable meanwhile.
// When the worker is done, the tickets become tabs on the UI thread, in the order chosen, and
// the match day is evaluated once. One load at a time: a new selection while one runs stops it,
// and only the newer selection is loaded (the remembered list names the newer one too). A
// stopped load adds no tab.
#pragma once

#include "settings/inidatei.h"
#include "shell/kontext.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace remis {

class Hintergrundlauf;
class Raster;
class TFFrScheineN;
struct Scheinvorlage;

// The question before a cancelled ticket dialog forgets the remembered tickets.
extern const char* const kVergessenFrage;

class Scheintabs final : public QWidget {
    Q_OBJECT
public:
    explicit Scheintabs(Kontext& kontext, QWidget* eltern = nullptr);

    // "Spielschein öffnen...": the file dialog (several files), the remembered list when
    // cbMerken is ticked, one tab per file, then one evaluation run.
    void oeffnen();
    // Loads ticket files in the background into new tabs, then runs one evaluation and shows the
    // last loaded tab; a file that cannot be loaded is reported when the load is done.
    void laden(const QStringList& dateien);
    bool laedt() const;
    Hintergrundlauf& lauf() const { return *m_lauf; }
    void tabSchliessen();
    void alleSchliessen();
    // Renders every grid view after an evaluation run.
    void anzeigen();

    // Start-up: cbMerken and the filter index, then the remembered ticket files (a missing
    // file is reported and skipped); the last tab is shown.
    void einstellungenLesen(const IniDatei& ini);
    // The values this side stores when the window closes.
    std::vector<IniDatei::Wert> einstellungen() const;

signals:
    // The grid whose pattern the tiles show changed; nullptr: none (neutral pattern).
    void musterGewechselt(const Raster* raster);

private:
    void tabGewechselt();
    void tabTitelSetzen();
    void sucheOeffnen(TFFrScheineN* rahmen);
    void leeren();
    void ladenStarten(const QStringList& dateien);
    void ladenAnzeigen(int stufe, qint64 position, qint64 gesamt);
    // A loaded ticket becomes a tab.
    void tabAnlegen(Scheinvorlage vorlage);

    Kontext& m_kontext;
    QTabWidget* m_tabs;
    QCheckBox* m_scheineMerken;
    Hintergrundlauf* m_lauf;
    QProgressBar* m_ladebalken;
    QPushButton* m_ladenStopp;
    int m_ladeAnzahl = 0;  // files of the running load
    QStringList m_wartend; // the newer selection, loaded once the running load has stopped
    bool m_neuerWartet = false;
    int m_tabZaehler = 0;
    int m_filterIndex = 3;
};

} // namespace remis

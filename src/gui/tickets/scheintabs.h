// The ticket side of the match-day window ("PRechts"): one tab per loaded ticket file (PC1)
// with the two close buttons (BKr2 the shown tab, BKr1 all), "Spielschein öffnen..." with
// the remembered file list (cbMerken), the tab change that decides which grid's pattern the
// tiles show, the row search of a normal ticket and the screenshots of a field. The tickets
// themselves live in the program state's ticket registry; a tab only shows one of them.
#pragma once

#include "settings/inidatei.h"
#include "shell/kontext.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QTabWidget;

namespace remis {

class Raster;
class TFFrScheineN;

// The question before a cancelled ticket dialog forgets the remembered tickets.
extern const char* const kVergessenFrage;

class Scheintabs final : public QWidget {
    Q_OBJECT
public:
    explicit Scheintabs(Kontext& kontext, QWidget* eltern = nullptr);

    // "Spielschein öffnen...": the file dialog (several files), the remembered list when
    // cbMerken is ticked, one tab per file, then one evaluation run.
    void oeffnen();
    // Loads one ticket file into a new tab; false (and a message) when it cannot be loaded.
    bool scheinLaden(const QString& pfad);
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

    Kontext& m_kontext;
    QTabWidget* m_tabs;
    QCheckBox* m_scheineMerken;
    int m_tabZaehler = 0;
    int m_filterIndex = 3;
};

} // namespace remis

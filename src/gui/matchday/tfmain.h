// The match-day window: the 45 match tiles, the winning-number row, the draw counters and
// open/closed counts, the fixture-list and ticket commands, and on the right the tabs of the
// loaded tickets with their evaluation. The window renders the match day and the ticket
// registry of the program state; every rule lives in the core.
#pragma once

#include "matchday/spieltag.h"
#include "shell/kontext.h"

#include <QMainWindow>

#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;

namespace remis {

class TFfrErg2;
class TPGewZ;
class TFFrScheineN;

class TFMain final : public QMainWindow, public SpieltagBeobachter {
    Q_OBJECT
public:
    explicit TFMain(Kontext& kontext, QWidget* eltern = nullptr);
    ~TFMain() override;

    TFfrErg2* kachel(int n) const { return m_kacheln[static_cast<std::size_t>(n)]; }

    // Commands.
    void BAuswertenClick();
    void BAllesClick();
    void BNullClick();
    void BOpen1Click();
    void Spielstndegesondertspeichern1Click();
    void SpielplanLaden(const QString& pfad, bool oeffnen);
    void SpielscheineOeffnen();
    // Loads one ticket file into a new tab; false (and a message) when it cannot be loaded.
    bool ScheinLaden(const QString& pfad);
    void BKr1Click();
    void BKr2Click();
    void TabFilter(int modus);
    void BFotoClick();
    void Farbenspiel();
    void FarbenspielEinzel(int n);
    // Blinking of the number panels of the changed matches (the live query's hook).
    void Blinken(Zahlenmenge geaendert);

    // Renders the match day after an evaluation run.
    void Auswerten(const Spieltag& tag) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void bauen();
    QWidget* bauePTop();
    QWidget* bauePTool1();
    QWidget* bauePBase();
    QWidget* bauePRest();
    QWidget* baueRechts();
    void baueMenue();
    void anzeigen();
    void spielstaende();
    void einstellungenLesen();
    void einstellungenSchreiben();
    void tabGewechselt();
    void musterZeigen(int raster);
    void musterZuruecksetzen();
    void sucheOeffnen(TFFrScheineN* rahmen);
    void fensterZeigen(const char* name);
    void uhrZeigen();

    Kontext& m_kontext;
    Spieltag& m_tag;
    std::array<TFfrErg2*, kSpiele + 1> m_kacheln{};
    std::array<TPGewZ*, 8> m_gewZ{};
    std::array<QLabel*, 6> m_pu{};
    QWidget* m_pBase = nullptr;
    QLabel* m_lOffen = nullptr;
    QLabel* m_lZu = nullptr;
    QLabel* m_lIgnor = nullptr;
    QWidget* m_pue = nullptr;
    QLabel* m_lDatei = nullptr;
    QLabel* m_pZeit = nullptr;
    QLabel* m_lakt = nullptr;
    QSpinBox* m_upInt = nullptr;
    QCheckBox* m_cbMerkenSp = nullptr;
    QCheckBox* m_cbMerkenSp2 = nullptr;
    QCheckBox* m_cbAuto = nullptr;
    QCheckBox* m_cbTon = nullptr;
    QCheckBox* m_cbMerken = nullptr;
    QTabWidget* m_pc1 = nullptr;
    QTimer* m_blink = nullptr;
    QTimer* m_blinkDauer = nullptr;
    Zahlenmenge m_geaendert;
    int m_blinkPhase = 1;
    int m_tabZaehler = 0;
    int m_filterIndex = 3;
    bool m_gezeigt = false;
};

} // namespace remis

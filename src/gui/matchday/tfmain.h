// The match-day window "FMain": the menu and the menu strip, the fixture-list row (PTop),
// the live-query and view row (PTool1), the tile board with the winning-row panel, and on
// the right the ticket tabs. The window wires these parts to the match day and the ticket
// registry of the program state and stores its settings; the parts render, and every rule
// lives in the core.
#pragma once

#include "matchday/kachelansicht.h"
#include "matchday/spieltag.h"
#include "shell/kontext.h"

#include <QMainWindow>

#include <memory>

class QCheckBox;
class QLabel;

namespace remis {

class Abfrageleiste;
struct Abfrageschritt;
class Ergebnisabfrage;
class NetzZugang;
class Gewinnleiste;
class Kachelbrett;
class Scheintabs;

class TFMain final : public QMainWindow, public SpieltagBeobachter {
    Q_OBJECT
public:
    explicit TFMain(Kontext& kontext, QWidget* eltern = nullptr);
    ~TFMain() override;

    Kachelbrett* kachelbrett() const { return m_brett; }
    Scheintabs* scheintabs() const { return m_scheintabs; }

    // The size the window opens with: the tile board, the rows above it and the menus.
    QSize standardGroesse() const;

    // Commands of the match day.
    void nullsetzen();
    void ansichtWaehlen(Kachelansicht ansicht);
    void fotoAufnehmen();
    // Commands of the fixture list.
    void spielplanAuswaehlen();
    // Reads a fixture list and shows it; `oeffnen` converts a legacy file on disk (the open
    // command), otherwise in memory (the start-up read).
    void spielplanLaden(const QString& pfad, bool oeffnen);
    void spielplanGesondertSpeichern();

    // Renders the match day after an evaluation run.
    void Auswerten(const Spieltag& tag) override;

    void setVisible(bool sichtbar) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void bauen();
    QWidget* baueMenuZeile();
    QWidget* baueSpielplanZeile();
    QWidget* baueAbfrageZeile();
    void baueMenue();
    void anzeigen();
    void zuUmschalten(int n);
    void zeitkorrekturAendern(int stunden);
    // The live query: one request at a time; a request while one runs is dropped.
    void abfrageStarten();
    void abfrageSchritt(const Abfrageschritt& schritt);
    void abfrageAbbrechen();
    void liveZeigen();
    void einstellungenLesen();
    void einstellungenSchreiben();
    void positionAnwenden();
    void uhrZeigen();

    Kontext& m_kontext;
    Spieltag& m_tag;
    Kachelbrett* m_brett = nullptr;
    Gewinnleiste* m_gewinnleiste = nullptr;
    Abfrageleiste* m_abfrage = nullptr;
    Scheintabs* m_scheintabs = nullptr;
    QLabel* m_dateiname = nullptr;
    QLabel* m_uhrzeit = nullptr;
    QCheckBox* m_spielplanMerken = nullptr;
    QCheckBox* m_nichtSpeichern = nullptr;
    QWidget* m_inhalt = nullptr; // everything below the menu, inside the scroll area
    bool m_gezeigt = false;
    NetzZugang* m_http = nullptr;
    std::unique_ptr<Ergebnisabfrage> m_ergebnisabfrage;
};

} // namespace remis

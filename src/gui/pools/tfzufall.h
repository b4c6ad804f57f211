// "FZufall": the random row generator, "Tippreihen mit Unterstützung des Zufalls". Three panels of
// number buttons fill the four lists (bank numbers, exclusions, favourites, top favourites; core
// pools/zufallsreihen.h), "Viel Glück!" generates the rows in the window's Hintergrundlauf on a
// copy of the lists and applies the result in one step (a stop leaves the table as it was). The
// rows go into the row table GZuf, their counts into the distribution panel PVert; the table is
// saved, exported or handed to the filter. Created on request, freed when closed.
//
// Other windows hand numbers over with `auswahlUebernehmen` (the number pool kit).
#pragma once

#include "pools/zufallsreihen.h"
#include "shell/kontext.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace remis {

class Hintergrundlauf;
class Reihenansicht;
class Zaehlplatte;

class TFZufall : public QWidget {
    Q_OBJECT
public:
    explicit TFZufall(Kontext& kontext, QWidget* eltern = nullptr);
    ~TFZufall() override;

    const Zufallsauswahl& auswahl() const { return m_auswahl; }
    Reihenansicht* tabelle() const { return m_gZuf; }
    Zaehlplatte* verteilung() const { return m_platte; }
    Hintergrundlauf& lauf() const { return *m_lauf; }

    // A click on number button `tag` (k * 100 + n), as the buttons do.
    void lotAuswerten(int tag);
    // Replaces the four lists: all are cleared first, then the numbers are applied through the
    // buttons' rules (bank, exclusions, favourites, top favourites); refusals are shown once each.
    void auswahlUebernehmen(const Zufallsauswahl& neu);

    // "Viel Glück!".
    void erzeugen();
    // "Auswahl speichern" / "Auswahl öffnen" (section "Zufall").
    void auswahlSpeichernClick();
    void auswahlOeffnenClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* bauePanel(int liste, const char* titel);
    QWidget* baueMitte();
    QWidget* baueVerteilung();
    void knoepfeZeigen();
    void laufZustand(bool laeuft);
    void ergebnisZeigen(const Zufallsergebnis& e, const Zufallsauswahl& mit);
    void verteilungFaerben();
    void zumFiltern();

    Kontext& m_kontext;
    Hintergrundlauf* m_lauf;
    Zufallsauswahl m_auswahl;
    Zufallsauswahl m_erzeugtMit; // the lists of the rows shown (colours of table and panel)
    std::array<std::array<QPushButton*, kSpiele + 1>, 4> m_knoepfe{}; // [list 1..3][number]
    QLabel* m_lBZAnz = nullptr;
    QLabel* m_lOutAnz = nullptr;
    QLabel* m_lFavAnz = nullptr;
    QLabel* m_lFavIIAnz = nullptr;
    QLineEdit* m_eAnz = nullptr;
    QCheckBox* m_cbKontrolle = nullptr;
    QLabel* m_lKontrolle = nullptr;
    QLabel* m_lReihen = nullptr;
    QLabel* m_lDatei = nullptr;
    QLabel* m_lFortschritt = nullptr;
    QPushButton* m_luck = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_auf = nullptr;
    QList<QWidget*> m_sperren;
    Reihenansicht* m_gZuf = nullptr;
    Zaehlplatte* m_platte = nullptr;
};

} // namespace remis

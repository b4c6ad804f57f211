// "FZauber": the system wizard. The player assembles a pool in the wizard itself (clicks on
// lotti1..lotti45, random numbers, pasted numbers, the pool file "Optionen/Zahlen.pool"), picks a
// listed system or a full system, and builds rows into g1, which are saved, exported, copied,
// counted, tested (TFSystemtest) or handed to the filter. Every rule lives in core `Zauber`
// (systems/zauber.h); the window keeps the controls in step with it. A start-up window: closing
// hides it and writes its settings.
#pragma once

#include "shell/kontext.h"
#include "systems/zauber.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace remis {

class Hintergrundlauf;
class Reihenansicht;

class TFZauber : public QWidget {
    Q_OBJECT
public:
    explicit TFZauber(Kontext& kontext, QWidget* eltern = nullptr);
    ~TFZauber() override;

    const Zauber& zauber() const { return m_zauber; }
    Reihenansicht* g1() const { return m_g1; }
    Hintergrundlauf& lauf() const { return *m_lauf; }
    // Another window put rows into the filter: the wizard shows its table again and its status
    // text goes back to "Einen Moment bitte...".
    void tabelleWiederZeigen();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* bauePool();
    QWidget* baueSysteme();
    QWidget* baueReihen();
    // Buttons, counts and selectors from the core state; relists when a selector moved.
    void anzeigen();
    void systemeListen();
    void zeileGezeigt(bool sichtbar);
    void reihenZeigen(const std::vector<Zahlenmenge>& reihen);
    void einfuegen();
    void poolSpeichern();
    void poolLaden();
    void systemReihenBilden();
    void vollsystemBilden();
    void systemTesten();
    void statistik();
    void zumFiltern();
    std::filesystem::path poolDatei() const;

    Kontext& m_kontext;
    Zauber m_zauber;
    Hintergrundlauf* m_lauf;
    std::array<QPushButton*, kSpiele + 1> m_zahlen{};
    QCheckBox* m_keineBZ = nullptr;
    QLabel* m_pAnz = nullptr;
    QLabel* m_lbzAnz = nullptr;
    QPushButton* m_oeffnen = nullptr;
    QComboBox* m_comboZuf = nullptr;
    QComboBox* m_comboWZ = nullptr;
    QComboBox* m_comboBZ = nullptr;
    QLabel* m_bzText = nullptr;
    QComboBox* m_comboSys = nullptr;
    QPushButton* m_bilden = nullptr;
    QPushButton* m_testen = nullptr;
    QSpinBox* m_spVoll = nullptr;
    QLabel* m_lKombi = nullptr;
    Reihenansicht* m_g1 = nullptr;
    QLabel* m_label13 = nullptr;
    QLabel* m_lReihen = nullptr;
    QLabel* m_lDatei = nullptr;
    int m_gelistetWZ = -1;
    int m_gelistetBZ = -1;
};

} // namespace remis

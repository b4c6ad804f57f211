// The number pool kit "FBaukasten": 45 match cards, the four tendency rules with their undo
// buttons and counters, the decision files, and the two hand-overs to the random generator and
// the system selection. A start-up window: it reads "Spieltendenzen.rm45" when created and
// writes it whenever it is closed (also at program end). The decisions live in a core
// `Baukasten`; the fixture list it reads stays its own record, the match day is not touched.
#pragma once

#include "matchday/spielplan.h"
#include "pools/baukasten.h"
#include "shell/kontext.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace remis {

class TFfrSpiel;

class TFBaukasten : public QWidget {
    Q_OBJECT
public:
    explicit TFBaukasten(Kontext& kontext, QWidget* eltern = nullptr);

    const Baukasten& baukasten() const { return m_kit; }
    TFfrSpiel* karte(int n) const { return m_karten[static_cast<std::size_t>(n)]; }

    // Reads a fixture list into the kit's own record: pairings, hints and tendencies (the
    // fixture-list window calls it after saving a list).
    Q_INVOKABLE void spielplanEinlesen(const QString& pfad);
    // Reads a decision file: every decision counts as manual, the rule sets are emptied.
    void einstellungenEinlesen(const QString& pfad);

    void zufallUebergeben();
    void systemUebergeben();

    void setVisible(bool sichtbar) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* kartenBauen();
    QWidget* steuerungBauen();
    void allesZeigen();
    void uebergabenPruefen();
    void spielplanOeffnen();
    void einschaetzungenSpeichern();
    void einschaetzungenOeffnen();

    Kontext& m_kontext;
    Baukasten m_kit;
    Spielplan m_plan;
    std::array<TFfrSpiel*, kSpiele + 1> m_karten{};
    QCheckBox* m_fav1 = nullptr;
    QCheckBox* m_fav2 = nullptr;
    QCheckBox* m_out1 = nullptr;
    QCheckBox* m_out2 = nullptr;
    QLabel* m_pBZEin = nullptr;
    QLabel* m_pFav1 = nullptr;
    QLabel* m_pFav2 = nullptr;
    QLabel* m_pFav = nullptr;
    QLabel* m_pOut1 = nullptr;
    QLabel* m_pOut2 = nullptr;
    QLabel* m_pOut = nullptr;
    QLabel* m_datei1 = nullptr;
    QLabel* m_datei2 = nullptr;
    QPushButton* m_zufall = nullptr;
    QPushButton* m_system = nullptr;
    bool m_platziert = false;
};

} // namespace remis

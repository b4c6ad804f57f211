// The live query's controls in the match-day window: "Ergebnisse abfragen" (BAbfrage), automatic
// query (cbAuto) with its timer (Timer2), sound (cbTon) and the interval (upInt, shown in minutes
// by Lakt). The bar only asks for queries; the window runs them.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace remis {

class IniDatei;

class Abfrageleiste final : public QWidget {
    Q_OBJECT
public:
    explicit Abfrageleiste(QWidget* eltern = nullptr);

    // Reads kTon and kAbfrageIntervall (a position outside 1..5 is ignored). "Automatisch" is
    // set by the window once the remembered fixture list is read (setzeAutomatisch).
    void einstellungenLesen(const IniDatei& ini);
    void setzeAutomatisch(bool an);
    bool automatisch() const;
    bool ton() const;
    // Interval position 1..5 (1, 3, 5, 10 or 15 minutes).
    int intervall() const;
    // While a query runs the button is disabled.
    void setzeAbfrageLaeuft(bool laeuft);

signals:
    // The button, a tick of Timer2, or ticking "Automatisch".
    void abfrageGewuenscht();
    // "Automatisch" was unticked (by the user, a setting or a message).
    void automatikBeendet();

private:
    void timerStellen();

    QPushButton* m_knopf;
    QCheckBox* m_automatisch;
    QCheckBox* m_ton;
    QSpinBox* m_intervall;
    QLabel* m_minuten;
    QTimer* m_timer;
};

} // namespace remis

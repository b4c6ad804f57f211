// The live query's controls in the match-day window: "Ergebnisse abfragen", automatic query
// (cbAuto), sound (cbTon) and the interval (upInt, shown in minutes by Lakt). The query itself
// is not part of this build yet: the button and cbAuto are disabled, the choices are kept.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace remis {

class IniDatei;

class Abfrageleiste final : public QWidget {
    Q_OBJECT
public:
    explicit Abfrageleiste(QWidget* eltern = nullptr);

    // Reads kTon, kAbfrageIntervall and kAuto.
    void einstellungenLesen(const IniDatei& ini);
    bool automatisch() const;
    bool ton() const;
    // Interval position 1..5 (1, 3, 5, 10 or 15 minutes).
    int intervall() const;

private:
    QCheckBox* m_automatisch;
    QCheckBox* m_ton;
    QSpinBox* m_intervall;
    QLabel* m_minuten;
};

} // namespace remis

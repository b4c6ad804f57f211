// The filter controls of the system selection: pool size (`Slider1`), bank numbers (`Slider5`,
// `Radio5`), guarantee (`Slider3`, `Radio3`), row count (`Slider4`), each with its value label
// and "egal" box, the slip-systems box `cbNur`, the info marks `BInfo3`/`BInfo4` with the note
// `LHinweis4`, and the buttons `BFiltern` and `BFilternEx`. The state and every coupling live
// in the core `Systemwahlfilter`; this part passes each user change to it and shows the state
// it ends in, so changes the couplings make (an "egal" box unticked by its slider, a guarantee
// pulled down by the bank numbers) are shown the same way.
#pragma once

#include "shell/kontext.h"
#include "systems/systemwahl.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace remis {

class Systemfilterleiste : public QWidget {
    Q_OBJECT
public:
    Systemfilterleiste(Kontext& kontext, Systemwahlfilter& filter, QWidget* eltern = nullptr);

    // Shows the state of the filter (after the program changed it).
    void anzeigen();

signals:
    // "Filtern".
    void filternGewuenscht();

private:
    struct Regler {
        QSlider* slider = nullptr;
        QLabel* wert = nullptr;
        QCheckBox* egal = nullptr;
    };
    Regler regler(const char* nummer, const Schieber& s);
    void aendern(const std::function<void()>& aenderung);

    Kontext& m_kontext;
    Systemwahlfilter& m_filter;
    Regler m_pool, m_garantie, m_reihen, m_bank;
    QRadioButton* m_mindestens = nullptr;
    QRadioButton* m_garantieGenau = nullptr;
    QRadioButton* m_maximal = nullptr;
    QRadioButton* m_bankGenau = nullptr;
    QCheckBox* m_nur = nullptr;
    QPushButton* m_info3 = nullptr;
    QPushButton* m_info4 = nullptr;
    QLabel* m_hinweis4 = nullptr;
};

} // namespace remis

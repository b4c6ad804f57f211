// The criteria panel of the filter window (without the exclusion list): first-number maximum,
// number ranges with their captions, maximum gaps, neighbour constellations, row congruence,
// shuffle and target size, with the counters of the last run. It owns the couplings of its
// controls ("alle" sets the other constellation boxes, any other box checks cbNachbarn, a click
// on RGKongru checks cbKongru), the key rule of the edit fields, and its settings keys.
#pragma once

#include "pools/filter.h"
#include "settings/inidatei.h"
#include "shell/kontext.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace remis {

class Filterkriterien : public QWidget {
    Q_OBJECT
public:
    explicit Filterkriterien(Kontext& kontext, QWidget* eltern = nullptr);

    // The settings of the criteria (the exclusion list is added by the window).
    Filtereinstellungen einstellungen() const;
    // Gauge1's maximum: the checked switches among the criteria, cbKombi given by the window.
    int aktiveKriterien(bool kombi) const;

    // Without a settings file the design states hold; with one, a missing key gives its default.
    void einstellungenLesen(const IniDatei& ini);
    std::vector<IniDatei::Wert> einstellungenWerte() const;

    void beschriftungenZeigen(const std::array<std::string, 5>& texte);
    // Counters of a finished run (LKK is shown by the exclusion list).
    void zaehlerZeigen(const Zaehler& z);

private:
    QWidget* baueBereiche();
    QWidget* baueNachbarn();

    QCheckBox* m_max;
    QSpinBox* m_maxWert;
    QCheckBox* m_bereiche;
    std::array<QSpinBox*, 5> m_min{}, m_maxAnzahl{};
    std::array<QLabel*, 5> m_bezeichnung{};
    QCheckBox* m_abstand;
    std::array<QLineEdit*, 5> m_abstandGrenze{};
    QCheckBox* m_nachbarn;
    std::array<QCheckBox*, 11> m_nachbar{};
    QCheckBox* m_kongruenz;
    std::array<QRadioButton*, 4> m_kongruenzWahl{};
    QCheckBox* m_wuerfeln;
    QCheckBox* m_ziel;
    QLineEdit* m_zielGroesse;
    QLabel *m_lkm, *m_lkz, *m_lka, *m_lkn, *m_lku;
};

} // namespace remis

// Direct entry of the official winning numbers: 45 number buttons, up to six chosen numbers
// and an additional number, handed to the match day by "Gewinnzahlen übertragen".
#pragma once

#include "shell/kontext.h"

#include <QWidget>

#include <array>

class QPushButton;

namespace remis {

class TFGZEingabe final : public QWidget {
    Q_OBJECT
public:
    explicit TFGZEingabe(Kontext& kontext, QWidget* eltern = nullptr);

    void zahlWaehlen(int a);
    void uebertragen();
    void loeschen();

    int anzahl() const { return m_anzahl; }
    int zusatzzahl() const { return m_zusatzzahl; }
    bool gewaehlt(int a) const { return m_gewaehlt[static_cast<std::size_t>(a)]; }

    void setVisible(bool sichtbar) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void aussehen(int a);

    Kontext& m_kontext;
    std::array<QPushButton*, 46> m_knoepfe{};
    std::array<bool, 46> m_gewaehlt{};
    int m_anzahl = 0;
    int m_zusatzzahl = 0;
    bool m_platziert = false;
};

} // namespace remis

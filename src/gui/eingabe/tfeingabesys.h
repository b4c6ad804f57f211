// "FEingabeSys": the system-ticket entry. Six drawn slip fields (`TFfrFeld`) over the core
// `Systemeingabe`; a click or a typed entry crosses a system or a number, the fields are saved
// as a ".s45" file and such a file is opened again for correction. A start-up window: the
// crosses stay while it is hidden.
#pragma once

#include "eingabe/systemfeld.h"
#include "shell/kontext.h"

#include <QWidget>

#include <array>

class QLabel;

namespace remis {

class TFfrFeld;

class TFEingabeSys : public QWidget {
    Q_OBJECT
public:
    explicit TFEingabeSys(Kontext& kontext, QWidget* eltern = nullptr);

    const Systemeingabe& eingabe() const { return m_eingabe; }
    TFfrFeld* feld(int f) const { return m_felder.at(static_cast<std::size_t>(f - 1)); }

    void oeffnen();
    void speichern();
    void alleLeeren();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ausfuehren(int feld, const Feldziel& ziel);
    void feldLeeren(int feld);

    Kontext& m_kontext;
    Systemeingabe m_eingabe;
    std::array<TFfrFeld*, kEingabeFelder> m_felder{};
    QLabel* m_lDatei;
};

} // namespace remis

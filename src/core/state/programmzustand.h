// The program state shared for the whole run: created once in main (or fresh per test) and
// handed to the windows by reference. Each domain owns its part; windows read and call it.
#pragma once

#include "common/seams.h"
#include "settings/datenordner.h"
#include "settings/inidatei.h"
#include "systems/katalog.h"

#include <memory>

namespace remis {

class Programmzustand {
public:
    Programmzustand(Datenordner ordner, std::unique_ptr<Uhr> uhr, std::unique_ptr<Zufallsquelle> zufall)
        : m_ordner(std::move(ordner)), m_uhr(std::move(uhr)), m_zufall(std::move(zufall)) {}

    const Datenordner& ordner() const { return m_ordner; }
    IniDatei einstellungen() const { return IniDatei(m_ordner.einstellungen()); }
    const Uhr& uhr() const { return *m_uhr; }
    Zufallsquelle& zufall() { return *m_zufall; }

    const Systemkatalog& katalog() const { return m_katalog; }

private:
    Datenordner m_ordner;
    std::unique_ptr<Uhr> m_uhr;
    std::unique_ptr<Zufallsquelle> m_zufall;
    Systemkatalog m_katalog;
};

} // namespace remis

// Which window starts a coverage test; it decides the lower bound k0 of the test.
#pragma once

namespace remis {

enum class TestAufruf { Auswahl, Zauber };

} // namespace remis

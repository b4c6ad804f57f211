#pragma once

namespace remis {

enum class TestAufruf { Auswahl, Zauber };

} // namespace remis

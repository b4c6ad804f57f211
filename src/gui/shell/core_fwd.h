/*
 * Declares `Programmzustand` ahead, so headers can name it by pointer or reference without
 * including its definition.
 */
#pragma once

namespace remis {
class Programmzustand;
}

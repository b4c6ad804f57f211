// JSON output of the commands: nlohmann-json with keys in insertion order, printed compact on
// one line.
#pragma once

#include <nlohmann/json.hpp>

#include <ostream>

namespace remis::cli {

using Json = nlohmann::ordered_json;

// A number kept as double in the program (day counts, kick-off times): a whole value is
// printed without a fraction ("45367", "0"), any other with as many digits as it needs to read
// back as the same double.
Json zahl(double d);

// The value as one line; bytes that are not UTF-8 (a file name, say) become U+FFFD.
void ausgeben(std::ostream& out, const Json& j);

} // namespace remis::cli

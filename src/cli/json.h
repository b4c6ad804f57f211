// JSON output of the commands: documents are built as nlohmann-json values with the keys in
// insertion order and printed compact on one line.
#pragma once

#include <nlohmann/json.hpp>

#include <ostream>

namespace remis::cli {

using Json = nlohmann::ordered_json;

// The value as one line. Strings are escaped by nlohmann-json (bytes that are not UTF-8, in a
// file name say, become U+FFFD). Floating-point numbers keep the form scripts have always read:
// 17 significant digits without trailing zeros ("%.17g"), so a whole value prints without a
// fraction ("45367", "0"); not finite: null.
void ausgeben(std::ostream& out, const Json& j);

} // namespace remis::cli

#include "json.h"

#include <cmath>
#include <cstdint>

namespace remis::cli {

Json zahl(double d) {
    if (!std::isfinite(d)) return nullptr;
    // Beyond ±2^53 a double has no fraction anyway; below that the cast is exact.
    if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0) return static_cast<std::int64_t>(d);
    return d;
}

void ausgeben(std::ostream& out, const Json& j) {
    out << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace remis::cli

/*
 * Writes a Json value compactly on one line by walking it recursively. Objects and arrays are
 * written entry by entry with comma separators. Floating-point numbers go through "%.17g", and
 * non-finite ones become null. Every other scalar, and every object key, goes through
 * nlohmann-json's own compact dump, with bytes that are not valid UTF-8 replaced.
 */
#include "json.h"

#include <cmath>
#include <cstdio>

namespace remis::cli {

namespace {

std::string skalar(const Json& j) {
    // An indent of -1 gives nlohmann-json's compact form, and ensure_ascii false leaves non-ASCII
    // characters unescaped.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void schreiben(std::ostream& out, const Json& j) {
    switch (j.type()) {
    case Json::value_t::object: {
        out << '{';
        const char* trenner = "";
        for (const auto& [schluessel, wert] : j.items()) {
            out << trenner << skalar(Json(schluessel)) << ':';
            schreiben(out, wert);
            trenner = ",";
        }
        out << '}';
        break;
    }
    case Json::value_t::array: {
        out << '[';
        const char* trenner = "";
        for (const Json& wert : j) {
            out << trenner;
            schreiben(out, wert);
            trenner = ",";
        }
        out << ']';
        break;
    }
    case Json::value_t::number_float: {
        const double d = j.get<double>();
        // Infinity and NaN have no JSON form, so they print as null.
        if (!std::isfinite(d)) {
            out << "null";
        } else {
            char b[40];
            std::snprintf(b, sizeof b, "%.17g", d);
            out << b;
        }
        break;
    }
    default:
        out << skalar(j);
    }
}

} // namespace

void ausgeben(std::ostream& out, const Json& j) {
    schreiben(out, j);
    out << '\n';
}

} // namespace remis::cli

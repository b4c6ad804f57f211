#include "json.h"

#include <cmath>
#include <cstdio>

namespace remis::cli {

void Json::trenner() {
    if (m_nachSchluessel) {
        m_nachSchluessel = false;
        return;
    }
    if (!m_erstes.empty()) {
        if (!m_erstes.back()) m_out << ',';
        m_erstes.back() = false;
    }
}

Json& Json::objekt() {
    trenner();
    m_out << '{';
    m_erstes.push_back(true);
    return *this;
}

Json& Json::objektEnde() {
    m_erstes.pop_back();
    m_out << '}';
    if (m_erstes.empty()) m_out << '\n';
    return *this;
}

Json& Json::liste() {
    trenner();
    m_out << '[';
    m_erstes.push_back(true);
    return *this;
}

Json& Json::listeEnde() {
    m_erstes.pop_back();
    m_out << ']';
    if (m_erstes.empty()) m_out << '\n';
    return *this;
}

Json& Json::feld_(std::string_view name) {
    trenner();
    m_out << '"' << escape(name) << "\":";
    m_nachSchluessel = true;
    return *this;
}

std::string Json::escape(std::string_view s) {
    std::string r;
    for (char c : s) {
        switch (c) {
        case '"':
            r += "\\\"";
            break;
        case '\\':
            r += "\\\\";
            break;
        case '\n':
            r += "\\n";
            break;
        case '\r':
            r += "\\r";
            break;
        case '\t':
            r += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                r += b;
            } else {
                r += c;
            }
        }
    }
    return r;
}

Json& Json::wert(std::string_view s) {
    trenner();
    m_out << '"' << escape(s) << '"';
    return *this;
}

Json& Json::wert(std::int64_t n) {
    trenner();
    m_out << n;
    return *this;
}

Json& Json::wert(std::uint64_t n) {
    trenner();
    m_out << n;
    return *this;
}

Json& Json::wert(double d) {
    trenner();
    if (!std::isfinite(d)) {
        m_out << "null";
    } else {
        char b[40];
        std::snprintf(b, sizeof b, "%.17g", d);
        m_out << b;
    }
    return *this;
}

Json& Json::wert(bool b) {
    trenner();
    m_out << (b ? "true" : "false");
    return *this;
}

Json& Json::null() {
    trenner();
    m_out << "null";
    return *this;
}

} // namespace remis::cli

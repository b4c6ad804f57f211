// A small JSON writer for the command-line output (objects, arrays, numbers, strings).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace remis::cli {

class Json {
public:
    explicit Json(std::ostream& out) : m_out(out) {}

    Json& objekt();
    Json& objektEnde();
    Json& feld_(std::string_view name); // key of the next value
    Json& liste();
    Json& listeEnde();

    Json& wert(std::string_view s);
    Json& wert(const char* s) { return wert(std::string_view(s)); }
    Json& wert(const std::string& s) { return wert(std::string_view(s)); }
    Json& wert(std::int64_t n);
    Json& wert(int n) { return wert(static_cast<std::int64_t>(n)); }
    Json& wert(std::uint64_t n);
    Json& wert(double d);
    Json& wert(bool b);
    Json& null();

    template <typename T> Json& feld(std::string_view name, const T& v) {
        feld_(name);
        return wert(v);
    }
    template <typename T> Json& zahlenliste(const std::vector<T>& v) {
        liste();
        for (const auto& x : v) wert(x);
        return listeEnde();
    }

    static std::string escape(std::string_view s);

private:
    void trenner();
    std::ostream& m_out;
    std::vector<bool> m_erstes; // per open container: nothing written yet
    bool m_nachSchluessel = false;
};

} // namespace remis::cli

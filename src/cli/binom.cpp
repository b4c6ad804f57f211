#include "befehle.h"

#include "common/binomial.h"

#include <charconv>

namespace remis::cli {

namespace {

bool zahl(const std::string& s, int& wert) {
    if (s.empty() || s.size() > 9) return false;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return fehler == std::errc{} && ende == s.data() + s.size();
}

} // namespace

int befehlBinom(const Argumente& args, std::ostream& out, std::ostream& err) {
    int n = 0, k = 0;
    if (args.size() != 2 || !zahl(args[0], n) || !zahl(args[1], k) || n <= 0 || k <= 0) {
        err << kBinomKeineNull << '\n';
        return kFehlerEingabe;
    }
    if (n < k) {
        err << kBinomNKleinerK << '\n';
        return kFehlerEingabe;
    }
    const auto r = binomial(n, k);
    if (!r) {
        err << kBinomZuGross << '\n';
        return kFehlerEingabe;
    }
    out << *r << '\n';
    return 0;
}

} // namespace remis::cli

/*
 * Prints the binomial coefficient C(N, K) for two positional arguments using the shared binomial
 * function. Non-numbers, values up to zero, K greater than N, and results binomial cannot give are
 * each refused with their own message and kFehlerEingabe.
 */
#include "befehle.h"
#include "befehlszeile.h"

#include "common/binomial.h"

#include <charconv>

namespace remis::cli {

namespace {

// The limit of nine characters keeps any value within int. The whole text must be consumed, so
// "5x" fails. "-3" parses and is then refused by the n <= 0 check.
bool zahl(const std::string& s, int& wert) {
    if (s.empty() || s.size() > 9) return false;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return fehler == std::errc{} && ende == s.data() + s.size();
}

} // namespace

int befehlBinom(const Argumente& args, std::ostream& out, std::ostream& err) {
    Befehlszeile zeile("Der Binomialkoeffizient C(N, K): auf wie viele Arten sich K aus N wählen lassen.",
                       "Aufruf: remisfuchs-cli binom N K");
    // Any malformed command line gets the same message as a non-positive number.
    zeile.fehlertext(kBinomKeineNull);
    std::string nText, kText;
    zeile.app().add_option("N", nText, "ganze Zahl größer Null");
    zeile.app().add_option("K", kText, "ganze Zahl größer Null, höchstens N");
    if (const auto status = zeile.parsen(args, out, err)) return *status;
    int n = 0, k = 0;
    if (!zahl(nText, n) || !zahl(kText, k) || n <= 0 || k <= 0) {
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

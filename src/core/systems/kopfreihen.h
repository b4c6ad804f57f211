// The shared in-memory row list KopfReihen and the listing of all k-element combinations
// (Kombinationsliste). The program state owns one KopfReihen; full-system application, the
// wizard's full-system builder and the system-ticket view write it, the row filter reads it.
#pragma once

#include "common/zahlenmenge.h"

#include <cstddef>
#include <vector>

namespace remis {

class KopfReihen {
public:
    const std::vector<Zahlenmenge>& reihen() const { return m_reihen; }
    std::size_t anzahl() const { return m_reihen.size(); }
    bool leer() const { return m_reihen.empty(); }

    // Every writer replaces the whole content.
    void ersetzen(std::vector<Zahlenmenge> reihen) { m_reihen = std::move(reihen); }
    void leeren() { m_reihen.clear(); }

private:
    std::vector<Zahlenmenge> m_reihen;
};

// All C(n, k) k-element subsets of {1..n} in lexicographic order: first {1..k}, the largest
// element varies fastest. Empty for k < 0, k > n or n > 63 (a Zahlenmenge holds 0..63).
std::vector<Zahlenmenge> alleKombinationen(int n, int k);

// Replaces the content of `ziel` with alleKombinationen(n, k). The elements are plain positions
// 1..n; callers map them to numbers.
void Kombinationsliste(KopfReihen& ziel, int n, int k);

} // namespace remis

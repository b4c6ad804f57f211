/*
 * Runs the coverage test over a system's rows in two forms that fill the same SystemtestErgebnis:
 * a fast one built on marked subsets and a plain one comparing every combination with every row.
 * kopf validates RG and WZ and sets k0, the combination total and the operation count. Each test
 * then appends one SystemtestZeile per k from k0 to RG, calls zeileFertig after each and reports
 * progress through Fortschritt. Both poll the stop flag and return the partial result with
 * abgebrochen set. systemtest and systemtestLiteral fetch a catalogue position's rows and k0 and
 * hand them to one of the two tests.
 */
#include "systems/systemtest.h"

#include "common/binomial.h"
#include "common/text.h"
#include "systems/kopfreihen.h"
#include "systems/systemanwendung.h"

#include <algorithm>
#include <array>
#include <bit>

namespace remis {

namespace {

constexpr int kMaxRG = 6;
constexpr int kMaxWZ = 63;

// C(n, j) for n = 0..63, j = 0..kMaxRG + 1.
struct Pascal {
    std::array<std::array<std::uint64_t, kMaxRG + 2>, kMaxWZ + 1> c{};
    Pascal() {
        for (std::size_t n = 0; n < c.size(); ++n) {
            c[n][0] = 1;
            for (std::size_t j = 1; j < c[n].size(); ++j)
                c[n][j] = n == 0 ? 0 : c[n - 1][j - 1] + c[n - 1][j];
        }
    }
};

// Built once, on the first call, and shared by every test.
const Pascal& pascal() {
    static const Pascal p;
    return p;
}

// No bounds check; callers keep n within 0..63 and k within 0..7.
std::uint64_t C(int n, int k) {
    return pascal().c[n][k];
}

// A null stopp means the test is never stopped.
bool gestoppt(const SystemtestSteuerung& st) {
    return st.stopp && st.stopp->load(std::memory_order_relaxed);
}

// Counts the tested combinations over the whole test and reports progress.
class Fortschritt {
public:
    Fortschritt(const SystemtestSteuerung& st, std::uint64_t gesamt) : m_st(st), m_gesamt(gesamt) {}
    // After each tested combination; false when the test is to stop.
    bool weiter() {
        // Reports only every 100th combination to keep callback traffic low, but checks the stop
        // flag every time.
        if (++m_erledigt % 100 == 0 && m_st.fortschritt) m_st.fortschritt(m_erledigt, m_gesamt);
        return !gestoppt(m_st);
    }
    void fertig() const {
        if (m_st.fortschritt) m_st.fortschritt(m_gesamt, m_gesamt);
    }

private:
    const SystemtestSteuerung& m_st;
    std::uint64_t m_gesamt;
    std::uint64_t m_erledigt = 0;
};

Ergebnis<SystemtestErgebnis> kopf(std::size_t tr, int rg, int wz, int k0) {
    if (rg < 1 || rg > kMaxRG || wz < rg || wz > kMaxWZ) return Meldung::fehler("Ungültige Systemangaben.");
    SystemtestErgebnis e;
    // k0 below 1 is raised to 1, so k = 0 is never tested.
    e.k0 = std::max(k0, 1);
    e.kombinationenGesamt = systemtestKombinationen(wz, rg, e.k0);
    e.operationen = static_cast<std::uint64_t>(tr) * e.kombinationenGesamt;
    return e;
}

// Bits 1..WZ only: wz 3 gives 0b1111 & ~1 = 0b1110; wz 63 avoids the undefined 64-bit shift by
// taking all bits but bit 0.
std::uint64_t positionenMaske(int wz) {
    return (wz >= 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (wz + 1)) - 1) & ~std::uint64_t{1};
}

// Marks in stufe[m] (colex rank over 0-based positions) every m-subset, m = 1..rg, that the
// row contains.
void markieren(Zahlenmenge reihe, std::uint64_t gueltig, int rg,
               std::vector<std::vector<std::uint8_t>>& stufe) {
    // p collects the row's positions as 0-based values, ascending, since bit x stands for position
    // x.
    std::array<int, 64> p{};
    int s = 0;
    for (std::uint64_t rest = reihe.maske() & gueltig; rest != 0; rest &= rest - 1)
        p[s++] = std::countr_zero(rest) - 1;
    // Walks every m-subset of those positions in lexicographic index order, as
    // systemtabellePruefen does.
    for (int m = 1; m <= std::min(s, rg); ++m) {
        std::array<int, kMaxRG> idx{};
        for (int j = 0; j < m; ++j) idx[j] = j;
        auto& ziel = stufe[m];
        for (;;) {
            std::uint64_t rang = 0;
            for (int j = 0; j < m; ++j) rang += C(p[idx[j]], j + 1);
            // A row contains its own subsets wholly, so their best is their full size m.
            ziel[rang] = static_cast<std::uint8_t>(m);
            int j = m - 1;
            while (j >= 0 && idx[j] == s - m + j) --j;
            if (j < 0) break;
            ++idx[j];
            for (int l = j + 1; l < m; ++l) idx[l] = idx[l - 1] + 1;
        }
    }
}

} // namespace

int systemtestK0(const TSysteme& s, TestAufruf von) {
    // aussen counts the numbers outside the pool; e.g. with 45 numbers, from Zauber, WZ 43 and RG
    // 6 gives aussen 2 < 4, so k0 = 6 - 2 = 4.
    const int aussen = von == TestAufruf::Auswahl ? kSpiele - s.WZ - s.bankzahlen() : kSpiele - s.WZ;
    return aussen < s.RG - 2 ? s.RG - aussen : 2;
}

std::uint64_t systemtestKombinationen(int wz, int rg, int k0) {
    std::uint64_t summe = 0;
    // A negative k0 counts from 0, and k never exceeds WZ.
    for (int k = std::max(k0, 0); k <= rg && k <= wz; ++k) summe += binomialKlein(wz, k);
    return summe;
}

std::uint64_t LKombiAnz(const TSysteme& s, int k0) {
    // A negative TR counts as 0 rows.
    return static_cast<std::uint64_t>(std::max(s.TR, 0)) * systemtestKombinationen(s.WZ, s.RG, k0);
}

Ergebnis<SystemtestErgebnis> abdeckungstest(std::span<const Zahlenmenge> reihen, int rg, int wz, int k0,
                                            const SystemtestSteuerung& steuerung) {
    auto vorbereitet = kopf(reihen.size(), rg, wz, k0);
    if (!vorbereitet) return vorbereitet;
    SystemtestErgebnis& e = *vorbereitet;
    Fortschritt fortschritt(steuerung, e.kombinationenGesamt);
    // k0 above RG leaves nothing to test: the result has no rows, and progress is reported as
    // complete.
    if (e.k0 > rg) {
        fortschritt.fertig();
        return vorbereitet;
    }

    // stufe[m][rang]: for the m-combination of colex rank `rang`, the size of its largest subset
    // that lies in some row. Rows mark their own subsets with their full size first.
    std::vector<std::vector<std::uint8_t>> stufe(rg + 1);
    // One byte per m-subset; WZ 63 and m 6 take C(63, 6) = 67,945,521 bytes.
    for (int m = 1; m <= rg; ++m) stufe[m].assign(C(wz, m), 0);
    const std::uint64_t gueltig = positionenMaske(wz);
    for (std::size_t r = 0; r < reihen.size(); ++r) {
        // Checks for a stop every 4096 rows.
        if ((r & 4095) == 0 && gestoppt(steuerung)) {
            e.abgebrochen = true;
            return vorbereitet;
        }
        markieren(reihen[r], gueltig, rg, stufe);
    }

    // Level by level in colex order: a combination that no row contains has as its best the
    // best of its subsets one element smaller.
    for (int m = 1; m <= rg; ++m) {
        auto& jetzt = stufe[m];
        // Level m-1 is already fully derived here, which is why the levels must run upward.
        const std::uint8_t* darunter = m > 1 ? stufe[m - 1].data() : nullptr;
        const bool gezaehlt = m >= e.k0;
        std::array<std::uint64_t, kMaxRG + 1> h{};
        std::array<int, kMaxRG + 1> a{};
        // a holds the current m-combination's 0-based elements, starting at {0..m-1}; the sentinel
        // wz ends the carry in the successor step.
        for (int j = 0; j < m; ++j) a[j] = j;
        a[m] = wz; // sentinel
        const std::uint64_t anzahl = C(wz, m);
        for (std::uint64_t t = 0; t < anzahl; ++t) {
            std::uint8_t best = jetzt[t];
            // Only combinations that no row contains need deriving; marked ones already hold m.
            if (best == 0 && darunter) {
                // Rank without a[j] = sum_{i<j} C(a_i, i+1) + sum_{i>j} C(a_i, i).
                std::uint64_t vorn = 0, hinten = 0;
                // hinten starts as the rank of a without a[0]; each step moves a[j] into vorn and
                // drops a[j+1] from hinten. E.g. a = {0, 2, 4}: C(2, 1) + C(4, 2) = 8 is {2, 4},
                // then 0 + 8 - 2 = 6 is {0, 4}.
                for (int i = 1; i < m; ++i) hinten += C(a[i], i);
                for (int j = 0; j < m; ++j) {
                    const std::uint8_t b = darunter[vorn + hinten];
                    if (b > best) {
                        best = b;
                        // m-1 is the most a subset one smaller can give, so the search can stop.
                        if (best == m - 1) break;
                    }
                    vorn += C(a[j], j + 1);
                    if (j + 1 < m) hinten -= C(a[j + 1], j + 1);
                }
                jetzt[t] = best;
            }
            // Levels below k0 are only built for the levels above them and are not counted.
            if (gezaehlt) {
                ++h[best];
                if (!fortschritt.weiter()) {
                    e.abgebrochen = true;
                    return vorbereitet;
                }
            } else if ((t & 4095) == 0 && gestoppt(steuerung)) {
                e.abgebrochen = true;
                return vorbereitet;
            }
            // Colex successor: the lowest elements that cannot grow are reset to 0..j-1 and a[j]
            // is raised, e.g. {0,1} to {0,2} to {1,2} to {0,3}.
            if (t + 1 < anzahl) {
                int j = 0;
                while (a[j] + 1 == a[j + 1]) {
                    a[j] = j;
                    ++j;
                }
                ++a[j];
            }
        }
        if (gezaehlt) {
            e.zeilen.push_back({m, anzahl, std::vector<std::uint64_t>(h.begin(), h.begin() + m + 1)});
            if (steuerung.zeileFertig) steuerung.zeileFertig(e.zeilen.back());
        }
        // Level m-1 is no longer needed once level m is done, so its memory is released.
        if (m > 1) std::vector<std::uint8_t>().swap(stufe[m - 1]);
    }
    fortschritt.fertig();
    return vorbereitet;
}

Ergebnis<SystemtestErgebnis> abdeckungstestLiteral(std::span<const Zahlenmenge> reihen, int rg, int wz,
                                                   int k0, const SystemtestSteuerung& steuerung) {
    auto vorbereitet = kopf(reihen.size(), rg, wz, k0);
    if (!vorbereitet) return vorbereitet;
    SystemtestErgebnis& e = *vorbereitet;
    Fortschritt fortschritt(steuerung, e.kombinationenGesamt);
    for (int k = e.k0; k <= rg; ++k) {
        const std::vector<Zahlenmenge> kombinationen = alleKombinationen(wz, k);
        std::vector<std::uint64_t> h(k + 1, 0);
        for (Zahlenmenge A : kombinationen) {
            int best = 0;
            for (Zahlenmenge reihe : reihen) {
                // Checked on every comparison, which costs more but stops promptly.
                if (gestoppt(steuerung)) {
                    e.abgebrochen = true;
                    return vorbereitet;
                }
                // best keeps the largest schnittAnzahl over all rows.
                best = std::max(best, A.schnittAnzahl(reihe));
            }
            ++h[best];
            if (!fortschritt.weiter()) {
                e.abgebrochen = true;
                return vorbereitet;
            }
        }
        e.zeilen.push_back({k, kombinationen.size(), std::move(h)});
        if (steuerung.zeileFertig) steuerung.zeileFertig(e.zeilen.back());
    }
    fortschritt.fertig();
    return vorbereitet;
}

namespace {

// Shared by both entry points; test is abdeckungstest or abdeckungstestLiteral.
template <typename Test>
Ergebnis<SystemtestErgebnis> testePosition(const Systemkatalog& katalog, int position, TestAufruf von,
                                           const SystemtestSteuerung& steuerung, Test test) {
    const auto reihen = systemPositionsReihen(katalog, position);
    // A position without usable rows returns the refusal message unchanged.
    if (!reihen) return reihen.meldung();
    const TSysteme& s = katalog[position];
    return test(*reihen, s.RG, s.WZ, systemtestK0(s, von), steuerung);
}

} // namespace

Ergebnis<SystemtestErgebnis> systemtest(const Systemkatalog& katalog, int position, TestAufruf von,
                                        const SystemtestSteuerung& steuerung) {
    return testePosition(katalog, position, von, steuerung, abdeckungstest);
}

Ergebnis<SystemtestErgebnis> systemtestLiteral(const Systemkatalog& katalog, int position, TestAufruf von,
                                               const SystemtestSteuerung& steuerung) {
    return testePosition(katalog, position, von, steuerung, abdeckungstestLiteral);
}

std::string systemtestAnzahlText(std::uint64_t anzahl) {
    return anzahl == 0 ? "---" : tausenderU(anzahl);
}

std::string systemtestProzentText(std::uint64_t anzahl, std::uint64_t kombinationen) {
    // Zero combinations would divide by zero, so it is shown as "---" like a zero count.
    if (anzahl == 0 || kombinationen == 0) return "---";
    return dezimal(static_cast<double>(anzahl) / static_cast<double>(kombinationen) * 100.0, 2);
}

} // namespace remis

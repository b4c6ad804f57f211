// The coverage test of a system: for every number k of winning numbers that can fall among the
// chosen numbers (k0..RG) and every k-combination of the positions 1..WZ, the best row of the
// system is found, and the test counts how many combinations reach 1, 2, .., k right numbers
// in their best row. Bank numbers take no part.
//
// abdeckungstest computes the counts fast: it marks every subset (up to RG elements) that some
// row contains, then derives per k-combination its largest marked subset from the (k-1)-subsets
// one level below. abdeckungstestLiteral is the plain loop (every combination against every
// row), kept as the reference; both give identical counts.
#pragma once

#include "common/meldung.h"
#include "common/zahlenmenge.h"
#include "systems/katalog.h"
#include "systems/testaufruf.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace remis {

// Which window starts the test decides the lower bound k0: from the system selection
// (TestAufruf::Auswahl) chosen and bank numbers are inside the pool, from the wizard
// (TestAufruf::Zauber) only the chosen numbers.

// Lowest k tested: with O numbers outside the pool, fewer than RG - O winning numbers cannot
// fall among the chosen numbers. O < RG - 2 gives k0 = RG - O, else 2.
int systemtestK0(const TSysteme& s, TestAufruf von);
// LKombiAnz: the comparisons of the test, TR * C(WZ, k) summed over k = k0..RG.
std::uint64_t LKombiAnz(const TSysteme& s, int k0);
// The progress maximum: C(WZ, k) summed over k = k0..RG.
std::uint64_t systemtestKombinationen(int wz, int rg, int k0);

struct SystemtestZeile;

struct SystemtestSteuerung {
    // Stop request, set from elsewhere (the stop button); read while the test runs.
    const std::atomic<bool>* stopp = nullptr;
    // Called after every 100th combination of the whole test with (done, total), and with
    // (total, total) when the test ran to its end; on the thread that runs the test.
    std::function<void(std::uint64_t erledigt, std::uint64_t gesamt)> fortschritt;
    // Called once per finished k, in ascending k, with the counts of that k; on the thread that
    // runs the test. A stopped test reports no row for the k it was working on.
    std::function<void(const SystemtestZeile& zeile)> zeileFertig;
};

struct SystemtestZeile {
    int k = 0;
    std::uint64_t kombinationen = 0; // C(WZ, k)
    // treffer[m], m = 0..k: combinations whose best row holds m of them. m = 0 only occurs
    // when some positions are in no row at all.
    std::vector<std::uint64_t> treffer;
};

struct SystemtestErgebnis {
    int k0 = 2;
    std::uint64_t operationen = 0; // LKombiAnz
    std::uint64_t kombinationenGesamt = 0;
    std::vector<SystemtestZeile> zeilen; // k = k0, k0 + 1, ..; after a stop only the finished ones
    bool abgebrochen = false;
};

// Rows are sets of positions 1..WZ (bits beyond WZ are ignored), WZ at most 63, RG 1..6;
// other parameters are refused with "Ungültige Systemangaben.".
Ergebnis<SystemtestErgebnis> abdeckungstest(std::span<const Zahlenmenge> reihen, int rg, int wz, int k0,
                                            const SystemtestSteuerung& steuerung = {});
Ergebnis<SystemtestErgebnis> abdeckungstestLiteral(std::span<const Zahlenmenge> reihen, int rg, int wz,
                                                   int k0, const SystemtestSteuerung& steuerung = {});

// The test of catalogue position `position`, started from `von`; refused when the position
// has no usable rows (keineReihentabelleMeldung).
Ergebnis<SystemtestErgebnis> systemtest(const Systemkatalog& katalog, int position, TestAufruf von,
                                        const SystemtestSteuerung& steuerung = {});
Ergebnis<SystemtestErgebnis> systemtestLiteral(const Systemkatalog& katalog, int position, TestAufruf von,
                                               const SystemtestSteuerung& steuerung = {});

// Cell texts of the result grid: a count with thousands separators and its share of the
// combinations in percent with two decimals ("25,00"); "---" for both when the count is 0.
std::string systemtestAnzahlText(std::uint64_t anzahl);
std::string systemtestProzentText(std::uint64_t anzahl, std::uint64_t kombinationen);

} // namespace remis

/*
 * Builds the system catalogue and its texts. A fixed list of reduced systems is made from runs
 * that share RG and GA plus single entries, and it is corrected once by a list of shipped row
 * counts. The constructor then appends the generated full systems, so they follow the built-in
 * positions. The remaining members turn a position into list, wizard and description text, and
 * count systems for the start window.
 */
#include "systems/katalog.h"

#include "common/zahlenmenge.h"

#include "common/binomial.h"
#include "common/text.h"

#include <array>

namespace remis {

namespace {

// One run of catalogue entries sharing RG and GA: the WZ values and their row counts.
struct Lauf {
    int rg;
    int ga;
    // wz and tr are parallel: entry i gives one record's WZ and TR. The loops read tr[i] for every
    // i of wz, so tr must be at least as long as wz.
    std::vector<int> wz;
    std::vector<int> tr;
};

// Inclusive range von..bis; it is empty when bis < von.
std::vector<int> bereich(int von, int bis) {
    std::vector<int> v;
    for (int i = von; i <= bis; ++i) v.push_back(i);
    return v;
}

// Takes a by value and appends b to it, so it can be nested to join pieces of a run.
std::vector<int> verbinde(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The order of push_back is the catalogue order, and positions are 0-based indices into the
// result. The runs fill positions 0..346 and einzeln1 fills 347..358. laeufe2 fills 359..412 and
// einzeln2 fills 413..420, 421 records in all.
std::vector<TSysteme> baueParameter() {
    // Catalogue order; single systems carry their own GA.
    const std::vector<Lauf> laeufe = {
        {3, 2, bereich(4, 40), {3,   4,   6,   7,   11,  12,  17,  19,  24,  26,  33,  36,  43,
                                46,  54,  57,  67,  70,  81,  85,  96,  100, 113, 117, 131, 136,
                                150, 155, 171, 176, 193, 196, 216, 222, 241, 247, 267}},
        {4, 3, bereich(7, 20), {12, 14, 25, 30, 47, 57, 78, 91, 124, 140, 183, 207, 258, 285}},
        {5, 3, bereich(7, 23), {5, 8, 12, 17, 20, 29, 34, 43, 56, 65, 68, 94, 108, 133, 151, 172, 187}},
        {5, 2, bereich(6, 50), {3,  3,  4,  5,  6,  7,  9,  10, 12, 13, 15,  16,  18,  19,  21,
                                21, 27, 28, 30, 30, 37, 38, 40, 43, 48, 50,  52,  55,  62,  63,
                                66, 68, 76, 78, 82, 82, 93, 95, 98, 99, 111, 113, 117, 124, 130}},
        {5, 4, bereich(6, 14), {5, 9, 20, 30, 51, 66, 113, 157, 229}},
        {5, 0, bereich(32, 50), {28, 30, 31, 33, 34, 36, 37, 39, 40, 42, 42, 48, 49, 51, 51, 57, 58, 60, 60}},
        {5, 0, bereich(9, 50), {2,   2,   5,   6,   8,   10,  13,  14,  18,  22,  26,  32,  37,  40,
                                49,  54,  63,  68,  77,  86,  97,  102, 111, 124, 133, 136, 162, 176,
                                201, 216, 240, 255, 280, 295, 320, 338, 359, 374, 411, 432, 447, 491}},
        {5,
         0,
         verbinde(verbinde({12}, bereich(14, 36)), bereich(38, 50)),
         {4,  6,  8,   10,  12,  14,  17,  20,  24,  27,  31,  36,  39,  44,  51,  57,  63,  71, 77,
          86, 95, 104, 111, 120, 140, 151, 163, 175, 189, 205, 219, 237, 256, 276, 296, 316, 338}},
        {4, 2, bereich(5, 36), {3,  3,  5,  6,  8,  9,  11, 12, 13, 18, 19, 20, 26, 27, 31,  35,
                                37, 39, 46, 48, 50, 59, 61, 63, 73, 75, 78, 88, 91, 94, 105, 108}},
        {6, 2, bereich(7, 30), {3,  3,  3,  4,  6,  6,  7,  7,  10, 10, 12, 12,
                                15, 16, 17, 19, 21, 22, 23, 24, 27, 28, 30, 31}},
        {6, 3, bereich(7, 26), {4,  4,  7,  10, 11, 15, 21,  25,  31,  38,
                                44, 48, 60, 71, 77, 77, 104, 116, 130, 130}},
        {6, 4, bereich(7, 18), {5, 7, 12, 20, 32, 41, 66, 80, 117, 152, 188, 236}},
        {6, 5, bereich(7, 13), {6, 12, 30, 50, 100, 132, 245}},
        {6, 2, bereich(31, 49), {31, 38, 39, 40, 42, 47, 50, 52, 54, 55, 59, 63, 65, 67, 70, 73, 79, 81, 82}},
        {4, 2, bereich(37, 49), {111, 124, 127, 130, 144, 147, 151, 165, 169, 173, 188, 192, 196}},
    };
    // Each run entry becomes one record with the run's RG and GA.
    std::vector<TSysteme> v;
    for (const auto& l : laeufe)
        for (std::size_t i = 0; i < l.wz.size(); ++i)
            v.push_back({static_cast<std::uint8_t>(l.rg), static_cast<std::uint8_t>(l.wz[i]),
                         static_cast<std::uint8_t>(l.ga), l.tr[i]});
    // Positions 347..358: single systems (WZ, GA, TR), all with RG 6.
    const std::array<std::array<int, 3>, 12> einzeln1 = {{{9, 4, 12},
                                                          {14, 4, 87},
                                                          {12, 3, 22},
                                                          {26, 3, 130},
                                                          {22, 3, 77},
                                                          {16, 3, 112},
                                                          {12, 5, 132},
                                                          {11, 4, 66},
                                                          {10, 3, 15},
                                                          {10, 4, 30},
                                                          {10, 5, 50},
                                                          {12, 4, 52}}};
    // Single entries carry their own GA; RG is fixed at 6.
    for (auto [wz, ga, tr] : einzeln1)
        v.push_back({6, static_cast<std::uint8_t>(wz), static_cast<std::uint8_t>(ga), tr});
    const std::vector<Lauf> laeufe2 = {
        {6, 4, bereich(19, 40), {325,  382,  484,  580,  716,  784,  992,  1152, 1170, 1489, 1802,
                                 2171, 2565, 2809, 3310, 3855, 4419, 4632, 5451, 6080, 6824, 7480}},
        {6, 5, bereich(12, 24), {132, 245, 371, 578, 808, 1213, 1546, 2175, 2850, 3908, 4676, 6161, 7084}},
        {6,
         3,
         bereich(27, 45),
         {167, 185, 217, 225, 273, 300, 333, 364, 405, 420, 473, 510, 539, 574, 629, 644, 716, 783, 852}},
    };
    // The three runs after the first single entries add 22 + 13 + 19 = 54 records, positions
    // 359..412.
    for (const auto& l : laeufe2)
        for (std::size_t i = 0; i < l.wz.size(); ++i)
            v.push_back({static_cast<std::uint8_t>(l.rg), static_cast<std::uint8_t>(l.wz[i]),
                         static_cast<std::uint8_t>(l.ga), l.tr[i]});
    // Positions 413..420.
    const std::array<std::array<int, 3>, 8> einzeln2 = {{{41, 4, 7952},
                                                         {37, 5, 74993},
                                                         {36, 5, 62832},
                                                         {35, 5, 59441},
                                                         {34, 5, 50835},
                                                         {33, 5, 42851},
                                                         {32, 5, 35216},
                                                         {45, 4, 12696}}};
    // The last single entries take positions 413..420.
    for (auto [wz, ga, tr] : einzeln2)
        v.push_back({6, static_cast<std::uint8_t>(wz), static_cast<std::uint8_t>(ga), tr});
    return v;
}

// Shared wording for the guarantee: GA 4 gives "mit 4er Garantie", and GA 0 gives "ohne Garantie".
std::string garantieTeil(const TSysteme& s) {
    return s.GA > 0 ? "mit " + std::to_string(s.GA) + "er Garantie" : std::string("ohne Garantie");
}

} // namespace

const std::vector<TSysteme>& eingebauteSystemParameter() {
    // A function-local static, so the list is built and corrected once, on first use, and every
    // caller gets the same vector.
    static const std::vector<TSysteme> parameter = [] {
        // Where the shipped row table has another row count than stated (a smaller verified
        // covering is not known), the catalogue reports the shipped count. The list is written
        // together with the tables by tools/systemgen; docs/systems.md gives the reasons.
        struct Abweichung {
            int position, angegeben, geliefert;
        };
        constexpr Abweichung abweichungen[] = {
#include "systems/systemreihen_abweichungen.inc"
        };
        auto v = baueParameter();
        // The corrections are applied after the whole list is built, so their positions refer to
        // the final catalogue order. Only TR changes; at() throws std::out_of_range for a position
        // outside 0..420.
        for (const auto& a : abweichungen) v.at(static_cast<std::size_t>(a.position)).TR = a.geliefert;
        return v;
    }();
    return parameter;
}

// Full systems get GA == RG, so vollsystem() holds for them. For each RG, WZ rises from RG+1 until
// C(WZ, RG) exceeds kMaxVollReihen, the binomial fails, or WZ plus the 6-RG bank numbers no longer
// fits into kSpiele. Example: for RG 6, WZ 7..13 give 7, 28, 84, 210, 462, 924 and 1716 rows, and
// WZ 14 stops at 3003.
Systemkatalog::Systemkatalog() : m_systeme(eingebauteSystemParameter()) {
    for (int rg = 2; rg <= 6; ++rg) {
        for (int wz = rg + 1;; ++wz) {
            const auto reihen = binomial(wz, rg);
            if (!reihen || *reihen > static_cast<std::uint64_t>(kMaxVollReihen)) break;
            if (wz + (6 - rg) > kSpiele) break;
            m_systeme.push_back({static_cast<std::uint8_t>(rg), static_cast<std::uint8_t>(wz),
                                 static_cast<std::uint8_t>(rg), static_cast<std::int32_t>(*reihen)});
        }
    }
}

// Seven reduced positions between 347 and 356 and seven full-system positions 498..504 make the 14
// slip systems.
bool Systemkatalog::Spielscheinsystem(int position) {
    switch (position) {
    case 347:
    case 349:
    case 350:
    case 351:
    case 353:
    case 354:
    case 356:
        return true;
    default:
        return position >= 498 && position <= 504;
    }
}

// The bank count b comes from the caller, not from the record. b 0 gives "ohne BZ in ", b 1 gives
// "plus eine BZ in " and b 3 gives "plus 3 BZ in ".
std::string Systemkatalog::SystemZeile(int position, int b) const {
    const TSysteme& s = (*this)[position];
    std::string bank;
    if (b == 0)
        bank = "ohne BZ in ";
    else if (b == 1)
        bank = "plus eine BZ in ";
    else
        bank = "plus " + std::to_string(b) + " BZ in ";
    return std::to_string(s.WZ) + " Wahlzahlen " + bank + std::to_string(s.TR) + " Reihen " + garantieTeil(s);
}

std::string Systemkatalog::ZauberSystemZeile(int position) const {
    const TSysteme& s = (*this)[position];
    // The shown WZ includes the bank numbers. Example: RG 5, WZ 7 gives "8 WZ mit 1 BZ in ...".
    std::string t = std::to_string(s.WZ + 6 - s.RG) + " WZ mit " + std::to_string(6 - s.RG) + " BZ in " +
                    std::to_string(s.TR) + " Reihen " + garantieTeil(s);
    if (Spielscheinsystem(position)) t += " *";
    return t;
}

std::string Systemkatalog::SystemBeschreibung(int position) const {
    const TSysteme& s = (*this)[position];
    // Bank numbers are the 6 - RG numbers of a row that do not come from the chosen numbers.
    const int d = 6 - s.RG;
    const std::string ende =
        s.GA > 0 ? "mit " + std::to_string(s.GA) + "er Garantie." : std::string("ohne Garantie.");
    std::string bank;
    if (d == 0)
        bank = "ohne Bankzahl in ";
    else if (d == 1)
        bank = "plus eine Bankzahl in ";
    else
        bank = "plus " + std::to_string(d) + " Bankzahlen in ";
    std::string t = "Gewählt wurde ein System für " + std::to_string(s.WZ) + " Wahlzahlen " + bank +
                    std::to_string(s.TR) + " Tippreihen " + ende;
    // Only full systems get a second line, after the '\r' separator, naming the bank count when
    // there is one.
    if (s.vollsystem()) {
        if (d == 0)
            t += "\rEin klassisches Vollsystem.";
        else
            t += "\rEin \"Vollsystem\" auf " +
                 (d == 1 ? std::string("einer Bankzahl.") : std::to_string(d) + " Bankzahlen.");
    }
    return t;
}

// For each system with RG r of 3 or more, the pairs (s, n) with r + n == s count 7 - r times. RG 6
// counts once, RG 3 four times, and RG 2 never.
int Systemkatalog::systemeZaehlen() const {
    int anzahl = 0;
    for (int s = 3; s <= 6; ++s)
        for (int n = 0; n <= s - 3; ++n)
            for (const auto& sys : m_systeme)
                if (sys.RG + n == s) ++anzahl;
    return anzahl;
}

// The count is formatted by tausender and framed by three spaces on each side.
std::string systemAnzahlText(int anzahl) {
    return "   " + tausender(anzahl) + " Systeme inside   ";
}

} // namespace remis

/*
 * Shrinks the live rows toward a target count. zielErreichen runs the enabled per-row stages, then
 * congruence passes for k = 5 down to 2, each only while more rows than the target are live and
 * nothing has stopped. Each stage adds its removals to its own Zaehler field and reports progress
 * under the stage number kept in Lauf. bereichsstatistik separately counts the distinct numbers of
 * the input table and their spread over the five ranges.
 */
#include "pools/zielsuche.h"

#include "common/text.h"
#include "pools/teilmengen.h"

#include <algorithm>

namespace remis {

namespace {

std::int64_t schritt(std::int64_t rest) {
    // Progress interval: rest / 100 rounded, at least 1. With 30 live rows every row is checked;
    // with 12,000 live rows, every 120th.
    return std::max<std::int64_t>(1, rundenHalbGerade(static_cast<double>(rest) / 100.0));
}

// State of one run: the rows (removed in place), the live count, the target, and the stage number
// passed to progress reports.
struct Lauf {
    std::vector<FilterReihe>& reihen;
    std::int64_t lebend;
    std::int64_t ziel;
    const Fortschritt& f;
    int stufe = 0;

    bool erreicht() const { return lebend <= ziel; }
    void streichen(FilterReihe& r, std::int64_t& zaehler) {
        r.gestrichen = true;
        --lebend;
        ++zaehler;
    }

    // One per-row stage; stops as soon as the target is reached. False when stopped.
    template <typename Test> bool stufeLaufen(bool rueckwaerts, std::int64_t& zaehler, Test&& streicht) {
        ++stufe;
        const std::int64_t n = static_cast<std::int64_t>(reihen.size());
        // Fixed from the live count at stage start. p % takt == 0 includes p = 0, so a stop is
        // noticed right after the first row.
        const std::int64_t takt = schritt(lebend);
        // The stage ends mid-list once the target is reached, and that still returns true.
        for (std::int64_t p = 0; p < n && !erreicht(); ++p) {
            FilterReihe& r = reihen[static_cast<std::size_t>(rueckwaerts ? n - 1 - p : p)];
            if (!r.gestrichen && streicht(r)) streichen(r, zaehler);
            if (p % takt == 0) {
                if (f.gestoppt()) return false;
                if (f.melden) f.melden(stufe, p, n);
            }
        }
        return true;
    }

    // One congruence pass: for each row i in order, the last row j > i not removed that shares
    // more than k numbers with it is removed. Rows sharing more than k numbers share a (k+1)-subset,
    // so each subset keeps the list of rows holding it; the largest live entry of any of row i's
    // lists is that row j. Removed entries are dropped lazily from the list ends.
    bool kongruenzPass(int k, std::int64_t& zaehler) {
        const int s = k + 1;
        const std::size_t n = reihen.size();
        std::vector<std::uint32_t> gruppeVon; // subset ranks of every live row, row after row
        std::vector<std::uint32_t> anfangVon(n + 1, 0);
        std::vector<std::uint32_t> gruppen; // distinct subsets: their ranks, then their index
        // For s <= 5 each live row lists the ranks of all its s-subsets; a removed row gets an
        // empty span in anfangVon.
        if (s <= 5) {
            for (std::size_t i = 0; i < n; ++i) {
                anfangVon[i] = static_cast<std::uint32_t>(gruppeVon.size());
                if (!reihen[i].gestrichen)
                    teilmengen::fuerTeilmengen(reihen[i].menge, s,
                                               [&](std::uint32_t r) { gruppeVon.push_back(r); });
            }
        } else {
            // Six-subsets are whole rows: number the distinct sets by sorting.
            std::vector<std::pair<std::uint64_t, std::uint32_t>> m;
            for (std::size_t i = 0; i < n; ++i)
                if (!reihen[i].gestrichen && reihen[i].menge.groesse() == 6)
                    m.emplace_back(reihen[i].menge.maske(), static_cast<std::uint32_t>(i));
            std::sort(m.begin(), m.end());
            // Rows that are removed, or that do not hold exactly six numbers, keep UINT32_MAX and
            // join no group.
            std::vector<std::uint32_t> nummer(n, UINT32_MAX);
            std::uint32_t g = 0;
            for (std::size_t t = 0; t < m.size(); ++t) {
                // Equal masks are adjacent after sorting, so they share one group number below n.
                if (t > 0 && m[t].first != m[t - 1].first) ++g;
                nummer[m[t].second] = g;
            }
            for (std::size_t i = 0; i < n; ++i) {
                anfangVon[i] = static_cast<std::uint32_t>(gruppeVon.size());
                if (nummer[i] != UINT32_MAX) gruppeVon.push_back(nummer[i]);
            }
        }
        anfangVon[n] = static_cast<std::uint32_t>(gruppeVon.size());
        const std::size_t gruppenAnzahl = s <= 5 ? teilmengen::anzahl(s) : n;
        // Lists of rows per subset, ascending (counting sort).
        std::vector<std::uint32_t> start(gruppenAnzahl + 1, 0);
        // start[g + 1] counts the entries of group g. The prefix sums make start[g] the first slot
        // of list g, and after filling, ende[g] equals start[g + 1].
        for (std::uint32_t g : gruppeVon) ++start[g + 1];
        for (std::size_t g = 0; g < gruppenAnzahl; ++g) start[g + 1] += start[g];
        std::vector<std::uint32_t> ende(start.begin(), start.end() - 1);
        std::vector<std::uint32_t> liste(gruppeVon.size());
        // Filling in ascending row order keeps each list ascending, so its last live entry is its
        // largest row.
        for (std::size_t i = 0; i < n; ++i)
            for (std::uint32_t t = anfangVon[i]; t < anfangVon[i + 1]; ++t)
                liste[ende[gruppeVon[t]]++] = static_cast<std::uint32_t>(i);

        ++stufe;
        const std::int64_t takt = schritt(lebend);
        for (std::size_t i = 0; i + 1 < n && !erreicht(); ++i) {
            if (!reihen[i].gestrichen) {
                std::int64_t letzte = -1;
                for (std::uint32_t t = anfangVon[i]; t < anfangVon[i + 1]; ++t) {
                    const std::uint32_t g = gruppeVon[t];
                    while (reihen[liste[ende[g] - 1]].gestrichen) --ende[g]; // row i itself is live
                    letzte = std::max<std::int64_t>(letzte, liste[ende[g] - 1]);
                }
                // At most one row is removed per row i, and it is the largest one. E.g. for k = 2,
                // rows 0 {1,2,3,4,5,6} and 4 {1,2,3,10,11,12} share {1,2,3}, so row 4 goes at i =
                // 0 unless a later row also shares three numbers with row 0.
                if (letzte > static_cast<std::int64_t>(i))
                    streichen(reihen[static_cast<std::size_t>(letzte)], zaehler);
            }
            if (i % static_cast<std::size_t>(takt) == 0) {
                if (f.gestoppt()) return false;
                if (f.melden) f.melden(stufe, static_cast<std::int64_t>(i), static_cast<std::int64_t>(n));
            }
        }
        return true;
    }
};

} // namespace

bool zielErreichen(std::vector<FilterReihe>& reihen, const Kriterien& k, Zaehler& z, const Fortschritt& f,
                   std::int64_t& entfernt) {
    z = Zaehler{};
    Lauf l{reihen, 0, k.zielGroesse, f};
    // Rows already marked removed count neither as live nor, through anfang, as removed by this
    // run.
    l.lebend =
        std::count_if(reihen.begin(), reihen.end(), [](const FilterReihe& r) { return !r.gestrichen; });
    const std::int64_t anfang = l.lebend;
    entfernt = 0;
    bool weiter = true;
    // Fixed order: Kombi, ranges (run from the last row back), highest first number, gap,
    // neighbours. An unset switch or a reached target skips a stage; a stop skips all later ones.
    if (weiter && !l.erreicht() && k.kombi)
        weiter = l.stufeLaufen(false, z.kombi,
                               [&](const FilterReihe& r) { return kombiStreicht(r, k.streichindex); });
    if (weiter && !l.erreicht() && k.bereiche)
        weiter =
            l.stufeLaufen(true, z.bereiche, [&](const FilterReihe& r) { return bereicheStreichen(r, k); });
    if (weiter && !l.erreicht() && k.max)
        weiter = l.stufeLaufen(false, z.max, [&](const FilterReihe& r) { return r.zahlen[0] > k.maxErste; });
    if (weiter && !l.erreicht() && k.abstand)
        weiter = l.stufeLaufen(false, z.abstand,
                               [&](const FilterReihe& r) { return abstandStreicht(r, k.abstandGrenze); });
    if (weiter && !l.erreicht() && k.nachbarn)
        weiter = l.stufeLaufen(false, z.nachbarn,
                               [&](const FilterReihe& r) { return nachbarnStreichen(r, k.nachbar); });
    // k counts down from 5, so the pass for the most shared numbers comes first.
    for (int kk = 5; kk >= 2 && weiter && !l.erreicht(); --kk) weiter = l.kongruenzPass(kk, z.kongruenz);
    // Set also when stopped, counting what was removed up to then.
    entfernt = anfang - l.lebend;
    return weiter;
}

std::optional<Poolstatistik> bereichsstatistik(const Reihentabelle& g1, const Zahlenbereiche& bereiche) {
    if (g1.leer()) return std::nullopt;
    Zahlenmenge pool;
    // Row 0 and column 0 are skipped and only columns 1..6 are read. Each number counts once,
    // however often it appears.
    for (int z = 1; z < g1.zeilenAnzahl(); ++z)
        for (int s = 1; s <= 6 && s < g1.spaltenAnzahl(); ++s) {
            const auto w = g1.zahl(s, z);
            // Cells outside 0..47, or not whole numbers, are left out.
            if (w && *w >= 0 && *w <= 47) pool.einfuegen(*w);
        }
    Poolstatistik p;
    p.poolgroesse = pool.groesse();
    const Bereichsmengen mengen = bereiche.mengen();
    // A range whose bounds are empty or invalid has an empty set and shows 0.
    for (std::size_t i = 0; i < 5; ++i) p.verteilung[i] = pool.schnittAnzahl(mengen[i]);
    p.kopf = bereiche.beschriftungen();
    return p;
}

} // namespace remis

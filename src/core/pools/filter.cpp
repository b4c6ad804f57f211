/*
 * Turns table rows or held sets into FilterReihe records, optionally shuffles them, converts the
 * window settings into Kriterien, runs the active criteria in a fixed order and writes the
 * survivors into the result table. Rows are only marked gestrichen, never moved. Each criterion
 * skips rows already marked and adds its own removals to one Zaehler field. Every pass checks the
 * stop flag and reports progress every takt rows, and a stop makes filterLauf return before the
 * output is written. Callers prepare rows with bearbeiten or bearbeitenKopf and then call
 * filterLauf, which runs kriterienVorbereiten, the criteria or zielErreichen, and then
 * ausgabeSchreiben.
 */
#include "pools/filter.h"

#include "common/text.h"
#include "pools/reihendateien.h"
#include "pools/reihensortierung.h"
#include "pools/teilmengen.h"
#include "pools/zielsuche.h"

#include <algorithm>
#include <cmath>

namespace remis {

namespace {

Meldung keineZahl(const std::string& was, const std::string& text) {
    return Meldung::fehler(mitAbbruch(was + " \"" + text + "\" ist keine ganze Zahl."));
}

// Progress throttle: every n-th row, n = remaining rows / 100 rounded half to even, at least 1.
std::int64_t schritt(std::int64_t rest) {
    // Example: 250 remaining rows give 2.5, which rounds half to even to 2. Fewer than 50 rows
    // round to 0, and the max raises that to 1, so the modulo in the loops never divides by zero.
    return std::max<std::int64_t>(1, rundenHalbGerade(static_cast<double>(rest) / 100.0));
}

std::int64_t lebende(const std::vector<FilterReihe>& reihen) {
    return std::count_if(reihen.begin(), reihen.end(), [](const FilterReihe& r) { return !r.gestrichen; });
}

// Runs one per-row criterion over the rows not yet removed, in the given direction.
template <typename Test>
bool jedeReihe(std::vector<FilterReihe>& reihen, bool rueckwaerts, int stufe, const Fortschritt& f,
               std::int64_t& zaehler, Test&& streicht) {
    const std::int64_t n = static_cast<std::int64_t>(reihen.size());
    // The throttle is computed once from the rows still alive, but the loop visits every position,
    // marked or not, and reports p out of all n.
    const std::int64_t takt = schritt(lebende(reihen));
    for (std::int64_t p = 0; p < n; ++p) {
        // Each test looks at one row only, so the direction changes only the visiting order and
        // the progress positions, not which rows are removed.
        FilterReihe& r = reihen[static_cast<std::size_t>(rueckwaerts ? n - 1 - p : p)];
        if (!r.gestrichen && streicht(r)) {
            r.gestrichen = true;
            ++zaehler;
        }
        if (p % takt == 0) {
            if (f.gestoppt()) return false;
            if (f.melden) f.melden(stufe, p, n);
        }
    }
    return true;
}

// Congruence with k = 2..4: a row is removed when a later row not removed before this criterion
// shares more than k numbers with it. The rows after i are untouched while i is visited, so one
// backward pass that remembers every (k+1)-subset seen gives the same marks as the pairwise loops.
bool kongruenzTeilmengen(std::vector<FilterReihe>& reihen, int k, int stufe, const Fortschritt& f,
                         std::int64_t& zaehler) {
    const int s = k + 1;
    // One bit per rank among all s-subsets. With k = 3 a row is removed when any of its 4-subsets
    // was already recorded by a later row.
    std::vector<std::uint64_t> gesehen((teilmengen::anzahl(s) + 63) / 64, 0);
    const std::int64_t n = static_cast<std::int64_t>(reihen.size());
    // Here the throttle comes from all rows, not only the living ones as in jedeReihe.
    const std::int64_t takt = schritt(n);
    for (std::int64_t i = n - 1; i >= 0; --i) {
        FilterReihe& r = reihen[static_cast<std::size_t>(i)];
        if (!r.gestrichen) {
            bool gemeinsam = false;
            teilmengen::fuerTeilmengen(r.menge, s, [&](std::uint32_t rang) {
                std::uint64_t& wort = gesehen[rang >> 6];
                const std::uint64_t bit = std::uint64_t{1} << (rang & 63);
                if (wort & bit) gemeinsam = true;
                // The subsets are recorded even when this row is itself removed by this criterion,
                // because the comparison counts every row that was alive before it.
                wort |= bit;
            });
            if (gemeinsam) {
                r.gestrichen = true;
                ++zaehler;
            }
        }
        if ((n - 1 - i) % takt == 0) {
            if (f.gestoppt()) return false;
            if (f.melden) f.melden(stufe, n - 1 - i, n);
        }
    }
    return true;
}

// Congruence with k = 5: of several rows with the same set only the first survives.
bool kongruenzGleiche(std::vector<FilterReihe>& reihen, std::int64_t& zaehler, const Fortschritt& f) {
    // Equal masks mean equal sets. Sorting (mask, index) pairs puts the lowest index of each group
    // first, so only the later duplicates are marked.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> schluessel;
    schluessel.reserve(reihen.size());
    for (std::size_t i = 0; i < reihen.size(); ++i)
        if (!reihen[i].gestrichen)
            schluessel.emplace_back(reihen[i].menge.maske(), static_cast<std::uint32_t>(i));
    // The stop flag is checked once before the sort. This pass reports no progress.
    if (f.gestoppt()) return false;
    std::sort(schluessel.begin(), schluessel.end());
    for (std::size_t i = 1; i < schluessel.size(); ++i)
        if (schluessel[i].first == schluessel[i - 1].first) {
            reihen[schluessel[i].second].gestrichen = true;
            ++zaehler;
        }
    return true;
}

} // namespace

FilterReihe filterReihe(Zahlenmenge menge) {
    FilterReihe r;
    r.menge = menge;
    // Numbers that are not match numbers stay in menge but are not copied into zahlen. At most six
    // are copied, and unfilled places stay 0.
    int m = 0;
    for (int z : menge) {
        if (!istSpielnummer(z)) continue;
        if (m == 6) break;
        r.zahlen[static_cast<std::size_t>(m++)] = static_cast<std::uint8_t>(z);
    }
    return r;
}

void mischen(std::vector<FilterReihe>& reihen, Zufallsquelle& zufall) {
    const std::size_t n = reihen.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // This swaps position i with one drawn from i..n-1, a Fisher–Yates shuffle. The last
        // position needs no draw.
        const std::size_t j = i + zufall.zufall(static_cast<std::uint32_t>(n - i));
        std::swap(reihen[i], reihen[j]);
    }
}

Meldung bearbeiten(const Reihentabelle& g1, std::vector<FilterReihe>& reihen, Zufallsquelle* zufall) {
    // The output is cleared first, so on any refusal the caller is left with no prepared rows.
    reihen.clear();
    if (g1.leer()) return Meldung::fehler(mitAbbruch("Die Tabelle ist leer. Es gibt nichts zu filtern."));
    std::vector<FilterReihe> neu;
    neu.reserve(static_cast<std::size_t>(g1.datenzeilen()));
    // Row 0 is skipped, so data rows start at 1. The rows are built in a separate vector and moved
    // in only when every cell has converted.
    for (int z = 1; z < g1.zeilenAnzahl(); ++z) {
        Zahlenmenge m;
        for (int s = 1; s <= 6; ++s) {
            const auto w = g1.zahl(s, z);
            if (!w)
                return Meldung::fehler(mitAbbruch("In Zeile " + std::to_string(z) + ", Spalte " +
                                                  std::to_string(s) + " steht \"" + g1.zelle(s, z) +
                                                  "\", das ist keine ganze Zahl."));
            // Values outside 0..47 are dropped without a message, and duplicates collapse. For
            // example, the cells 5, 5, 12, 50 give the set {5, 12}.
            if (*w >= 0 && *w <= 47) m.einfuegen(*w);
        }
        neu.push_back(filterReihe(m));
    }
    reihen = std::move(neu);
    if (zufall) mischen(reihen, *zufall);
    return {};
}

void bearbeitenKopf(const std::vector<Zahlenmenge>& kopfReihen, std::vector<FilterReihe>& reihen,
                    Zufallsquelle* zufall) {
    reihen.clear();
    reihen.reserve(kopfReihen.size());
    for (const Zahlenmenge& m : kopfReihen) reihen.push_back(filterReihe(m));
    if (zufall) mischen(reihen, *zufall);
}

Meldung kriterienVorbereiten(const Filtereinstellungen& e, const Bereichsmengen& mengen, Kriterien& k) {
    // Every run starts from default criteria, so nothing carries over from an earlier run.
    k = Kriterien{};
    if (e.kombi) {
        for (const std::string& zeile : mKombiKlar(e.streichListe)) {
            Zahlenmenge kombi;
            std::size_t pos = 0;
            for (;;) {
                // Each line is split at commas and every part must be a whole number. For example,
                // "3,17,40" gives the combination {3, 17, 40}.
                const std::size_t f = zeile.find(',', pos);
                const std::string teil =
                    zeile.substr(pos, f == std::string::npos ? std::string::npos : f - pos);
                const auto w = ganzzahl(teil);
                if (!w) return keineZahl("In der Ausschlussliste", teil);
                if (*w >= 0 && *w <= 47) kombi.einfuegen(*w);
                if (f == std::string::npos) break;
                pos = f + 1;
            }
            // A line without any number 0..47 names no combination; it excludes nothing.
            if (!kombi.leer()) k.streichkombis.push_back(kombi);
        }
        // The criterion is active only when at least one line named a combination.
        k.kombi = !k.streichkombis.empty();
        if (k.kombi) k.streichindex = Streichindex(k.streichkombis);
    }
    k.max = e.max;
    k.maxErste = e.maxErste;
    if (e.bereiche) {
        k.bereiche = true;
        k.mengen = mengen;
        // erlaubt[i][c] holds when a count c of numbers in range i lies within that range's
        // minimum and maximum. With 1 and 2, only the counts 1 and 2 pass.
        for (int i = 0; i < 5; ++i)
            for (int c = 0; c <= 6; ++c)
                k.erlaubt[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] =
                    c >= e.bereichMin[static_cast<std::size_t>(i)] &&
                    c <= e.bereichMax[static_cast<std::size_t>(i)];
        if (e.max) {
            const int b = bereichVon(mengen, e.maxErste);
            bool nurNull = false;
            if (b > 0) {
                const auto& erlaubt = k.erlaubt[static_cast<std::size_t>(b - 1)];
                nurNull = erlaubt[0] && std::count(erlaubt.begin(), erlaubt.end(), true) == 1;
            }
            // The run is refused when bereichVon gives 0 or when the range it names allows no
            // count except 0.
            if (b == 0 || nurNull)
                return Meldung::fehler(
                    mitAbbruch("Die Definiton der Zahlenbereiche und das Maximum der 1. Tippzahl schließen "
                               "sämtliche Tippreihen aus."));
        }
    }
    if (e.abstand) {
        k.abstand = true;
        for (std::size_t i = 0; i < 5; ++i) {
            const auto w = ganzzahl(e.maxAbstand[i]);
            if (!w) return keineZahl("Der Maximal-Abstand", e.maxAbstand[i]);
            // A limit of 0 turns the check off for that gap, because abstandStreicht tests only
            // limits above 0.
            k.abstandGrenze[i] = *w;
        }
    }
    k.nachbarn = e.nachbarn;
    k.nachbar = e.nachbar;
    k.kongruenz = e.kongruenz;
    // The list item 0..3 is clamped and shifted, so item 1 gives k = 3.
    k.k = std::clamp(e.kongruenzIndex, 0, 3) + 2;
    if (e.ziel) {
        const auto w = ganzzahl(e.zielGroesse);
        if (!w) return keineZahl("Die Ziel-Größe", e.zielGroesse);
        k.ziel = true;
        k.zielGroesse = *w;
    }
    return {};
}

namespace {
// Up to this many combinations the plain test of each one is quicker than the subset walk (a
// row that survives walks 20 subsets for 3er combinations, while the plain test of a short
// list is a few vectorised instructions per combination; bench/bench_streichen.cpp).
constexpr std::size_t kSchlichtBis = 192;
// Marks the elements that subset ranks can name. A set with a bit outside this mask must be tested
// one by one.
constexpr std::uint64_t kBis47 = (std::uint64_t{1} << teilmengen::kElemente) - 1;
} // namespace

Streichindex::Streichindex(const std::vector<Zahlenmenge>& kombis) : m_kombis(kombis) {
    bool rangFaehig = true;
    for (const Zahlenmenge& c : kombis) {
        // An empty combination is a subset of every row, so it removes all rows.
        if (c.leer()) m_alle = true;
        if (c.groesse() > 6 || (c.maske() & ~kBis47) != 0) rangFaehig = false;
    }
    // The rank index is built only for more than kSchlichtBis combinations that all fit the ranks.
    // Otherwise the plain test is used.
    m_schlicht = kombis.size() <= kSchlichtBis || !rangFaehig;
    if (m_schlicht) return;
    for (const Zahlenmenge& c : kombis) {
        const int s = c.groesse();
        if (s == 0) continue;
        auto& bits = m_rang[static_cast<std::size_t>(s)];
        // Each size's bit table is allocated only when the first combination of that size appears.
        // streicht skips sizes whose table is empty.
        if (bits.empty()) bits.assign((teilmengen::anzahl(s) + 63) / 64, 0);
        teilmengen::fuerTeilmengen(
            c, s, [&bits](std::uint32_t rang) { bits[rang >> 6] |= std::uint64_t{1} << (rang & 63); });
    }
}

bool Streichindex::schlichtStreicht(Zahlenmenge reihe) const {
    for (const Zahlenmenge& c : m_kombis)
        if (c.teilmengeVon(reihe)) return true;
    return false;
}

bool Streichindex::streicht(Zahlenmenge reihe) const {
    if (m_alle) return true;
    const int m = reihe.groesse();
    // A row the ranks cannot name falls back to the plain test even when the index exists.
    if (m_schlicht || m > 6 || (reihe.maske() & ~kBis47) != 0) return schlichtStreicht(reihe);
    std::array<int, 6> e{};
    int n = 0;
    // Iteration yields the members in ascending order, which the rank formula needs.
    for (int z : reihe) e[static_cast<std::size_t>(n++)] = z;
    const auto& c = teilmengen::kBinom.c;
    // The s-subsets as index tuples i0 < i1 < ... of 0..m-1; the rank is the sum of C(e[it], t+1).
    for (int s = 1; s <= m; ++s) {
        const auto& bits = m_rang[static_cast<std::size_t>(s)];
        if (bits.empty()) continue;
        std::array<int, 6> idx{};
        for (int t = 0; t < s; ++t) idx[static_cast<std::size_t>(t)] = t;
        for (;;) {
            std::uint32_t rang = 0;
            for (int t = 0; t < s; ++t)
                rang +=
                    c[static_cast<std::size_t>(e[static_cast<std::size_t>(idx[static_cast<std::size_t>(t)])])]
                     [static_cast<std::size_t>(t + 1)];
            if ((bits[rang >> 6] >> (rang & 63)) & 1) return true;
            // This advances to the next index tuple in lexicographic order: find the rightmost
            // index below its ceiling m-s+t, raise it and reset the ones after it. With m = 6 and
            // s = 3, {0,4,5} becomes {1,2,3}.
            int t = s - 1;
            while (t >= 0 && idx[static_cast<std::size_t>(t)] == m - s + t) --t;
            if (t < 0) break;
            ++idx[static_cast<std::size_t>(t)];
            for (int u = t + 1; u < s; ++u)
                idx[static_cast<std::size_t>(u)] = idx[static_cast<std::size_t>(u - 1)] + 1;
        }
    }
    return false;
}

bool kombiStreicht(const FilterReihe& r, const Streichindex& kombis) {
    return kombis.streicht(r.menge);
}

bool bereicheStreichen(const FilterReihe& r, const Kriterien& k) {
    for (std::size_t i = 0; i < 5; ++i) {
        int c = 0;
        // Counts how many of the six places fall into range i. That count, 0..6, indexes the
        // allowed table.
        for (std::uint8_t z : r.zahlen) c += k.mengen[i].enthaelt(z) ? 1 : 0;
        if (!k.erlaubt[i][static_cast<std::size_t>(c)]) return true;
    }
    return false;
}

bool abstandStreicht(const FilterReihe& r, const std::array<int, 5>& grenzen) {
    for (std::size_t i = 0; i < 5; ++i)
        if (grenzen[i] > 0 && r.zahlen[i + 1] - r.zahlen[i] > grenzen[i]) return true;
    return false;
}

bool nachbarnStreichen(const FilterReihe& r, const std::array<bool, 11>& b) {
    int lauf[7] = {};
    int laenge = 1;
    for (std::size_t i = 1; i <= 6; ++i) {
        // lauf[L] counts the maximal runs of consecutive numbers with length L. For example, 4 5 6
        // 20 21 30 gives one run of 3, one of 2 and one of 1.
        if (i < 6 && r.zahlen[i] == r.zahlen[i - 1] + 1) {
            ++laenge;
        } else {
            ++lauf[laenge];
            laenge = 1;
        }
    }
    const int P = lauf[2], T = lauf[3], V = lauf[4], F = lauf[5], S = lauf[6];
    // Box j is read as b[j-1]. For example, box "2x3" is b[5] and matches exactly two runs of
    // three.
    return (b[10] && S > 0) || (b[9] && F > 0) || (b[8] && V > 0 && P > 0) || (b[7] && V > 0) ||
           (b[6] && T > 0 && P > 0) || (b[5] && T == 2) || (b[4] && T == 1) || (b[3] && P == 3) ||
           (b[2] && P == 2) || (b[1] && P == 1);
}

bool kriterienAnwenden(std::vector<FilterReihe>& reihen, const Kriterien& k, Zaehler& z,
                       const Fortschritt& f) {
    // stufe counts only active criteria, so the progress stage numbers have no gaps.
    int stufe = 0;
    if (k.kombi && !jedeReihe(reihen, true, ++stufe, f, z.kombi,
                              [&](const FilterReihe& r) { return kombiStreicht(r, k.streichindex); }))
        return false;
    if (k.max && !jedeReihe(reihen, false, ++stufe, f, z.max,
                            [&](const FilterReihe& r) { return r.zahlen[0] > k.maxErste; }))
        return false;
    if (k.bereiche && !jedeReihe(reihen, true, ++stufe, f, z.bereiche,
                                 [&](const FilterReihe& r) { return bereicheStreichen(r, k); }))
        return false;
    if (k.abstand && !jedeReihe(reihen, true, ++stufe, f, z.abstand,
                                [&](const FilterReihe& r) { return abstandStreicht(r, k.abstandGrenze); }))
        return false;
    if (k.nachbarn && !jedeReihe(reihen, true, ++stufe, f, z.nachbarn,
                                 [&](const FilterReihe& r) { return nachbarnStreichen(r, k.nachbar); }))
        return false;
    if (k.kongruenz) {
        ++stufe;
        // With k = 5 only identical sets can share more than five of six numbers, so equal masks
        // are enough.
        const bool weiter = k.k == 5 ? kongruenzGleiche(reihen, z.kongruenz, f)
                                     : kongruenzTeilmengen(reihen, k.k, stufe, f, z.kongruenz);
        if (!weiter) return false;
    }
    return true;
}

Filterausgabe ausgabeSchreiben(const std::vector<FilterReihe>& reihen, Reihentabelle& g2) {
    Filterausgabe a;
    a.ueberlebende = lebende(reihen);
    // No more than kMaxAusgabe rows are written. ueberlebende still counts all the survivors.
    const std::int64_t zeilen = std::min(a.ueberlebende, kMaxAusgabe);
    g2.leeren();
    g2.setzeSpaltenAnzahl(7);
    g2.setzeZeilenAnzahl(static_cast<int>(zeilen) + 1);
    // Survivors go to rows 1..zeilen, columns 1..6, in vector order, which is the shuffled order
    // when the input was shuffled.
    int z = 0;
    for (const FilterReihe& r : reihen) {
        if (r.gestrichen) continue;
        if (z == zeilen) break;
        ++z;
        for (int s = 0; s < 6; ++s) g2.setzeZahl(s + 1, z, r.zahlen[static_cast<std::size_t>(s)]);
    }
    if (a.ueberlebende > kMaxAusgabe) {
        a.gekappt = true;
        a.hinweis = Meldung::information(mitAbbruch("Es können maximal 300.000 Reihen angezeigt werden."));
    }
    // Every cell written above is a number, so the sort has nothing to refuse; should it ever
    // refuse, its message is passed on as the note.
    if (a.ueberlebende > 0 && a.ueberlebende < kSortierGrenze)
        if (Meldung m = reihenSortierenStandard(g2)) a.hinweis = std::move(m);
    return a;
}

Ergebnis<Filterlauf> filterLauf(std::vector<FilterReihe>& reihen, const Filtereinstellungen& e,
                                const Bereichsmengen& mengen, Reihentabelle& g2, const Fortschritt& f) {
    Filterlauf lauf;
    // With no prepared rows the run returns at once and leaves the result table untouched.
    if (reihen.empty()) return lauf;
    Kriterien k;
    if (Meldung m = kriterienVorbereiten(e, mengen, k)) return m;
    // The target-size run replaces the whole criteria sequence. Only this path fills entfernt.
    const bool weiter = k.ziel ? zielErreichen(reihen, k, lauf.zaehler, f, lauf.entfernt)
                               : kriterienAnwenden(reihen, k, lauf.zaehler, f);
    if (!weiter) {
        lauf.abgebrochen = true;
        return lauf;
    }
    lauf.ausgabe = ausgabeSchreiben(reihen, g2);
    return lauf;
}

Meldung zahlenHaeufigkeit(const Reihentabelle& t, std::array<std::int64_t, kSpiele + 1>& anzahl) {
    anzahl.fill(0);
    if (t.leer())
        return Meldung::fehler(
            mitAbbruch("Die Tabelle ist leer. Eine statistische Auswertung macht keinen Sinn."));
    for (int z = 1; z < t.zeilenAnzahl(); ++z)
        for (int s = 1; s <= 6 && s < t.spaltenAnzahl(); ++s) {
            const auto w = t.zahl(s, z);
            if (w && istSpielnummer(*w)) ++anzahl[static_cast<std::size_t>(*w)];
        }
    return {};
}

} // namespace remis

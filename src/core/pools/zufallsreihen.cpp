/*
 * Manages the random-tip selection (bank numbers, exclusions, favourites, top favourites) and
 * draws random rows from it. Each role change goes through lotAuswerten, which adds only numbers
 * without a role and enforces the limits; clearing, loading and building from lists all replay its
 * clicks. Saved selections are comma lists, read back leniently by auswahlLaden or strictly by
 * auswahlAusListen. zufallsreihenErzeugen validates the request, derives a per-number cap when
 * favourites must be honoured, and repeats zufallsVersuch until a complete set of distinct rows
 * passes the count check or the attempts run out.
 */
#include "pools/zufallsreihen.h"

#include "common/binomial.h"
#include "common/text.h"
#include "pools/reihentabelle.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

namespace remis {

namespace {

// Every number 1..kSpiele; kontrolleBestanden takes the roles out of it to get the free numbers.
constexpr Zahlenmenge alleZahlen() {
    Zahlenmenge m;
    for (int n = 1; n <= kSpiele; ++n) m.einfuegen(n);
    return m;
}

const char* rollenName(Zufallsrolle r) {
    switch (r) {
    case Zufallsrolle::Bank:
        return "Bankzahl";
    case Zufallsrolle::Ausschluss:
        return "Spielausschluss";
    case Zufallsrolle::Favorit:
        return "Favorit";
    case Zufallsrolle::TopFavorit:
        return "Top-Favorit";
    case Zufallsrolle::Keine:
        break;
    }
    return "";
}

} // namespace

// Checked in this order. lotAuswerten only adds numbers with no role yet, so the sets it builds
// stay disjoint.
Zufallsrolle Zufallsauswahl::rolle(int zahl) const {
    if (bank.enthaelt(zahl)) return Zufallsrolle::Bank;
    if (ausschluss.enthaelt(zahl)) return Zufallsrolle::Ausschluss;
    if (topFavoriten.enthaelt(zahl)) return Zufallsrolle::TopFavorit;
    if (favoriten.enthaelt(zahl)) return Zufallsrolle::Favorit;
    return Zufallsrolle::Keine;
}

Meldung lotAuswerten(Zufallsauswahl& a, int tag) {
    // tag = list * 100 + number: 214 is list 2 (exclusion), number 14.
    const int liste = tag / 100, n = tag % 100;
    if (liste < 1 || liste > 3 || !istSpielnummer(n)) return Meldung::fehler("Unbekannte Zahlentaste.");
    const Zufallsrolle rolle = a.rolle(n);
    const auto schonAnders = [&] {
        return Meldung::fehler("Die " + std::to_string(n) + " ist schon " + rollenName(rolle) + ".");
    };
    switch (static_cast<Zufallsliste>(liste)) {
    case Zufallsliste::Bank:
        // A click toggles. A bank number is removed again, a number with another role is refused,
        // and a free number is added while below kMaxBankZufall.
        if (rolle == Zufallsrolle::Bank) {
            a.bank.entfernen(n);
        } else if (rolle != Zufallsrolle::Keine) {
            return schonAnders();
        } else if (a.bank.groesse() >= kMaxBankZufall) {
            return Meldung::fehler("Mehr als fünf Bankzahlen lässt dem Zufall keinen Raum.");
        } else {
            a.bank.einfuegen(n);
        }
        break;
    case Zufallsliste::Ausschluss:
        if (rolle == Zufallsrolle::Ausschluss) {
            a.ausschluss.entfernen(n);
        } else if (rolle != Zufallsrolle::Keine) {
            return schonAnders();
        } else if (a.bank.groesse() + a.ausschluss.groesse() >= kMaxBankUndAusschluss) {
            return Meldung::fehler(
                mitAbbruch("Noch ein Spielausschluss mehr und der Zufall hat gar keine Chance mehr.",
                           Abbruch::Endgueltig, Umbruch::Cr));
        } else {
            a.ausschluss.einfuegen(n);
        }
        break;
    case Zufallsliste::Favorit:
        // Favourite clicks cycle: none -> favourite -> top favourite -> none.
        if (rolle == Zufallsrolle::TopFavorit) {
            a.topFavoriten.entfernen(n);
        } else if (rolle == Zufallsrolle::Favorit) {
            a.favoriten.entfernen(n);
            a.topFavoriten.einfuegen(n);
        } else if (rolle != Zufallsrolle::Keine) {
            return schonAnders();
        } else {
            a.favoriten.einfuegen(n);
        }
        break;
    }
    return {};
}

void listeLeeren(Zufallsauswahl& a, Zufallsliste liste) {
    switch (liste) {
    case Zufallsliste::Bank:
        // Each clear replays the user's click, which removes a number already in that list.
        for (int n : a.bank) (void)lotAuswerten(a, 100 + n);
        break;
    case Zufallsliste::Ausschluss:
        for (int n : a.ausschluss) (void)lotAuswerten(a, 200 + n);
        break;
    case Zufallsliste::Favorit:
        // Twice: favourite -> top favourite -> none.
        for (int n : a.favoriten) {
            (void)lotAuswerten(a, 300 + n);
            (void)lotAuswerten(a, 300 + n);
        }
        break;
    }
}

// One click removes a top favourite entirely; it does not fall back to favourite.
void topFavoritenLeeren(Zufallsauswahl& a) {
    for (int n : a.topFavoriten) (void)lotAuswerten(a, 300 + n);
}

// ---------------------------------------------------------------------------------------
// Saved selection

std::string listenText(Zahlenmenge m) {
    // Comma-separated without spaces, in the set's iteration order; an empty set gives an empty
    // string.
    std::string s;
    for (int n : m) {
        if (!s.empty()) s += ',';
        s += std::to_string(n);
    }
    return s;
}

std::optional<std::vector<int>> zahlenlisteLesen(const std::string& text) {
    std::string ohne;
    for (char c : text)
        if (c != ' ') ohne += c;
    std::vector<int> zahlen;
    // Empty text is an empty list, not a failure.
    if (ohne.empty()) return zahlen;
    for (const std::string& teil : teilen(ohne, ',')) {
        // Each part is a single number or a von-bis span. "3-5" adds 3, 4 and 5; "-5" fails on the
        // empty von, "5-3" fails on the order, and a leading '+' fails. Duplicates across parts
        // are kept.
        const auto strich = teil.find('-');
        if (strich == std::string::npos) {
            const auto z = ganzzahl(teil);
            if (!z || !istSpielnummer(*z) || teil[0] == '+') return std::nullopt;
            zahlen.push_back(*z);
            continue;
        }
        const std::string von = teil.substr(0, strich), bis = teil.substr(strich + 1);
        const auto a = ganzzahl(von), b = ganzzahl(bis);
        if (von.empty() || bis.empty() || von[0] == '+' || bis[0] == '+' || !a || !b || !istSpielnummer(*a) ||
            !istSpielnummer(*b) || *a > *b)
            return std::nullopt;
        for (int z = *a; z <= *b; ++z) zahlen.push_back(z);
    }
    return zahlen;
}

AuswahlGeladen auswahlLaden(const GespeicherteAuswahl& g) {
    AuswahlGeladen ergebnis;
    const std::string anzahl = trimmen(g.anzahl);
    const bool ziffern =
        !anzahl.empty() && anzahl.size() <= 4 &&
        std::all_of(anzahl.begin(), anzahl.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Up to four digits are kept as text; anything else, an empty field included, falls back to
    // kZufallAnzahlStandard.
    ergebnis.anzahl = ziffern ? anzahl : kZufallAnzahlStandard;

    std::vector<std::string> uebergangen;
    // Equal messages are kept once, so a limit hit by many entries is reported a single time.
    const auto meldungMerken = [&](Meldung m) {
        if (std::find(ergebnis.meldungen.begin(), ergebnis.meldungen.end(), m) == ergebnis.meldungen.end())
            ergebnis.meldungen.push_back(std::move(m));
    };
    const auto anwenden = [&](const std::string& text, int liste, int klicks, const char* name) {
        for (const std::string& roh : teilen(text, ',')) {
            const std::string teil = trimmen(roh);
            if (teil.empty()) continue;
            const auto z = ganzzahl(teil);
            // Non-numbers, numbers outside 1..45 and numbers that already hold a role are
            // collected under their list name instead of being applied.
            if (!z || !istSpielnummer(*z) || ergebnis.auswahl.rolle(*z) != Zufallsrolle::Keine) {
                uebergangen.push_back(std::string(name) + " " + teil);
                continue;
            }
            // Bank and exclusion entries past the limits are refused here; the message is kept and
            // the number stays free.
            for (int k = 0; k < klicks; ++k)
                if (Meldung m = lotAuswerten(ergebnis.auswahl, liste * 100 + *z)) {
                    meldungMerken(std::move(m));
                    break;
                }
        }
    };
    // Order matters: a number saved in two lists keeps the role of the earlier list, and the later
    // entry is listed as passed over.
    anwenden(g.bank, 1, 1, "Bankzahlen");
    anwenden(g.ausschluesse, 2, 1, "Ausschlüsse");
    anwenden(g.favoriten, 3, 1, "Favoriten");
    // Top favourites take two clicks: the first makes a favourite, the second promotes it.
    anwenden(g.favoritenII, 3, 2, "Top-Favoriten");
    if (!uebergangen.empty()) {
        std::string text =
            "Diese Einträge der gespeicherten Auswahl sind keine freien Spielnummern von 1 bis 45 "
            "und wurden übergangen: ";
        for (std::size_t i = 0; i < uebergangen.size(); ++i) text += (i ? ", " : "") + uebergangen[i];
        meldungMerken(Meldung::information(text + "."));
    }
    return ergebnis;
}

// Favourites and top favourites are stored apart, matching the one and two clicks that
// auswahlLaden replays.
GespeicherteAuswahl auswahlSpeichern(const std::string& anzahl, const Zufallsauswahl& a) {
    return {anzahl, listenText(a.bank), listenText(a.ausschluss), listenText(a.favoriten),
            listenText(a.topFavoriten)};
}

// The strict counterpart of auswahlLaden. The first bad number, a duplicate within a list, a
// number already given a role by an earlier list, or a refused click ends the build with that
// message.
Ergebnis<Zufallsauswahl> auswahlAusListen(const std::vector<int>& bank, const std::vector<int>& ausschluesse,
                                          const std::vector<int>& favoriten,
                                          const std::vector<int>& topFavoriten) {
    Zufallsauswahl a;
    const std::tuple<const std::vector<int>&, int, int> listen[] = {
        {bank, 1, 1}, {ausschluesse, 2, 1}, {favoriten, 3, 1}, {topFavoriten, 3, 2}};
    for (const auto& [zahlen, liste, klicks] : listen) {
        Zahlenmenge gesehen;
        for (int n : zahlen) {
            const std::string z = std::to_string(n);
            if (!istSpielnummer(n))
                return Meldung::fehler("Die " + z + " ist keine Spielnummer von 1 bis 45.");
            if (gesehen.enthaelt(n)) return Meldung::fehler("Die " + z + " steht zweimal in einer Liste.");
            gesehen.einfuegen(n);
            if (const Zufallsrolle r = a.rolle(n); r != Zufallsrolle::Keine)
                return Meldung::fehler("Die " + z + " ist schon " + rollenName(r) + ".");
            for (int k = 0; k < klicks; ++k)
                if (Meldung m = lotAuswerten(a, liste * 100 + n)) return m;
        }
    }
    return a;
}

// ---------------------------------------------------------------------------------------
// Generation

Ergebnis<int> zufallsAnzahl(const std::string& feld) {
    const std::string t = trimmen(feld);
    // An empty field means 12 rows.
    if (t.empty()) return 12;
    const auto z = ganzzahl(t);
    if (!z || *z < 0) return Meldung::fehler("\"" + t + "\" ist keine Anzahl von Tippreihen.");
    // Zero gets its own message, apart from the one for negative or non-numeric text.
    if (*z == 0)
        return Meldung::fehler(
            mitAbbruch("Bitte geben Sie eine Anzahl größer Null ein.", Abbruch::ErstEinmal, Umbruch::Cr));
    return *z;
}

int zufallsKappe(std::int64_t anzahl, int d) {
    // d <= 0 is treated as 1, so with no drawable numbers the cap is 12 * anzahl.
    if (d <= 0) d = 1;
    const std::int64_t zaehler = 12 * anzahl;
    std::int64_t q = zaehler / d;
    const std::int64_t rest = zaehler % d;
    // 12 * anzahl / d, rounded half to even. For anzahl 5 and d 8: 60 / 8 = 7 rest 4, a tie with
    // odd 7, so 8. For anzahl 3 and d 8: 4 rest 4 stays 4.
    if (2 * rest > d || (2 * rest == d && q % 2 != 0)) ++q;
    return static_cast<int>(q);
}

// Weighted pot: each number without a bank or exclusion role appears once, a favourite twice and a
// top favourite three times. An empty selection gives 45 entries.
std::vector<std::uint8_t> topfBauen(const Zufallsauswahl& a) {
    std::vector<std::uint8_t> topf;
    topf.reserve(3 * kSpiele);
    for (int n = 1; n <= kSpiele; ++n) {
        if (a.bank.enthaelt(n) || a.ausschluss.enthaelt(n)) continue;
        const int eintraege = a.topFavoriten.enthaelt(n) ? 3 : a.favoriten.enthaelt(n) ? 2 : 1;
        topf.insert(topf.end(), static_cast<std::size_t>(eintraege), static_cast<std::uint8_t>(n));
    }
    return topf;
}

bool genugReihenMoeglich(const Zufallsauswahl& a, std::int64_t anzahl) {
    const int b = a.bank.groesse();
    // C(45 - bank - exclusions, 6 - bank) distinct rows exist; with 5 bank numbers and 4
    // exclusions, only 36 remain.
    const auto moeglich = binomialKlein(kSpiele - b - a.ausschluss.groesse(), 6 - b);
    return anzahl >= 0 && moeglich >= static_cast<std::uint64_t>(anzahl);
}

Meldung zuWenigeReihen(std::int64_t anzahl) {
    return Meldung::fehler("Ihre \"Manipulationen\" lassen dem Zufall keine Chance, " +
                           std::to_string(anzahl) + " Tippreihen zu bilden.\r\rich muss abbrechen.");
}

Zufallsversuch zufallsVersuch(const Zufallsauswahl& a, std::int64_t anzahl, std::optional<int> kappe,
                              Zufallsquelle& zufall, const Fortschritt& f, std::int64_t versuch) {
    // One attempt: each row starts from the bank numbers and is filled by uniform draws of pot
    // entries, so favourites come up two or three times as often.
    Zufallsversuch v;
    std::vector<std::uint8_t> topf = topfBauen(a);
    // Favourites and top favourites are never capped.
    const Zahlenmenge bevorzugt = a.favoriten.vereinigung(a.topFavoriten);
    const int fehlen = 6 - a.bank.groesse();
    // The distinct numbers still in the pot; this set shrinks when a capped number leaves.
    Zahlenmenge imTopf;
    for (std::uint8_t n : topf) imTopf.einfuegen(n);

    v.reihen.reserve(static_cast<std::size_t>(std::max<std::int64_t>(anzahl, 0)));
    std::unordered_set<std::uint64_t> bekannt;
    bekannt.reserve(static_cast<std::size_t>(std::max<std::int64_t>(anzahl, 0)));

    // Rows the pot can still form against rows accepted within it: when they are equal (or the
    // pot holds too few numbers), no new distinct row can come and the attempt fails.
    std::int64_t imTopfAngenommen = 0;
    // E.g. with 5 bank numbers and 3 numbers left in the pot, C(3, 1) = 3 rows exist; after 3
    // accepted rows within the pot, no new row can come.
    const auto erschoepft = [&] {
        const int zahlen = imTopf.groesse();
        return zahlen < fehlen ||
               binomialKlein(zahlen, fehlen) <= static_cast<std::uint64_t>(imTopfAngenommen);
    };
    const auto innerhalb = [&](Zahlenmenge r) { return r.ohne(a.bank.vereinigung(imTopf)).leer(); };

    // Draw budget: 1,000,000 plus 1,000 per row, counting duplicate and rejected draws. Going past
    // it ends the attempt incomplete.
    const std::int64_t budget = 1000000 + 1000 * anzahl;
    std::int64_t zuege = 0;
    const std::int64_t schritt = std::max<std::int64_t>(1, anzahl / 100);
    std::int64_t naechsteMeldung = 0;
    const auto melden = [&] {
        if (f.melden)
            f.melden(static_cast<int>(std::min<std::int64_t>(versuch, 1 << 30)),
                     static_cast<std::int64_t>(v.reihen.size()), anzahl);
        return f.gestoppt();
    };

    // A stop before any draw returns an empty, stopped attempt.
    if (melden()) {
        v.gestoppt = true;
        return v;
    }
    // An attempt that cannot form enough rows returns incomplete but not stopped.
    if (anzahl > 0 && erschoepft()) return v;
    while (static_cast<std::int64_t>(v.reihen.size()) < anzahl) {
        Zahlenmenge reihe = a.bank;
        int drin = a.bank.groesse();
        while (drin < 6) {
            if (++zuege > budget) return v;
            // A stop request is seen within 65,536 draws.
            if ((zuege & 0xFFFF) == 0 && f.gestoppt()) {
                v.gestoppt = true;
                return v;
            }
            const auto i = zufall.zufall(static_cast<std::uint32_t>(topf.size()));
            const int n = topf[i];
            if (reihe.enthaelt(n)) continue;
            // Counts rise only with accepted rows, and a number at kappe - 1 is removed from the
            // pot instead of being added. So an ordinary number ends in at most kappe - 1 rows.
            if (kappe && !bevorzugt.enthaelt(n) && v.nrCount[static_cast<std::size_t>(n)] >= *kappe - 1) {
                // An ordinary number at its cap: its (last) entry leaves the pot.
                const auto letzte = std::find(topf.rbegin(), topf.rend(), static_cast<std::uint8_t>(n));
                topf.erase(std::next(letzte).base());
                if (std::find(topf.begin(), topf.end(), static_cast<std::uint8_t>(n)) == topf.end()) {
                    imTopf.entfernen(n);
                    // Once the pot has fewer numbers, the accepted rows still formable from bank
                    // plus pot are recounted before the exhaustion test.
                    imTopfAngenommen = std::count_if(v.reihen.begin(), v.reihen.end(), innerhalb);
                    if (erschoepft()) return v;
                }
                continue;
            }
            reihe.einfuegen(n);
            ++drin;
        }
        // A duplicate row is discarded; its draws stay spent against the budget.
        if (!bekannt.insert(reihe.maske()).second) continue;
        v.reihen.push_back(reihe);
        for (int n : reihe) ++v.nrCount[static_cast<std::size_t>(n)];
        ++imTopfAngenommen; // every drawn row lies within the pot
        if (static_cast<std::int64_t>(v.reihen.size()) >= naechsteMeldung) {
            naechsteMeldung += schritt;
            if (melden()) {
                v.gestoppt = true;
                return v;
            }
        }
        // Checked only while rows are still missing, so filling the last row completes the
        // attempt.
        if (static_cast<std::int64_t>(v.reihen.size()) < anzahl && erschoepft()) return v;
    }
    v.vollstaendig = true;
    return v;
}

bool kontrolleBestanden(const Zufallsauswahl& a, const std::array<std::int64_t, kSpiele + 1>& nrCount) {
    // Free numbers are those with no role at all.
    const Zahlenmenge frei =
        alleZahlen().ohne(a.favoriten).ohne(a.topFavoriten).ohne(a.bank).ohne(a.ausschluss);
    const auto c = [&](int n) { return nrCount[static_cast<std::size_t>(n)]; };
    // Compare the extremes: the smallest count of the higher class against the largest of the lower.
    const auto kleinste = [&](Zahlenmenge m) {
        std::int64_t k = INT64_MAX;
        for (int n : m) k = std::min(k, c(n));
        return k;
    };
    const auto groesste = [&](Zahlenmenge m) {
        std::int64_t g = INT64_MIN;
        for (int n : m) g = std::max(g, c(n));
        return g;
    };
    // With no free numbers there is nothing to compare, and the check passes.
    if (frei.leer()) return true;
    const bool t = !a.topFavoriten.leer(), fav = !a.favoriten.leer();
    // Passes only on strict separation, e.g. free numbers at most 10, favourites 11..13, top
    // favourites at least 14.
    if (t && fav)
        return groesste(a.favoriten) < kleinste(a.topFavoriten) &&
               groesste(frei) < kleinste(a.topFavoriten) && groesste(frei) < kleinste(a.favoriten);
    if (t) return groesste(frei) < kleinste(a.topFavoriten);
    if (fav) return groesste(frei) < kleinste(a.favoriten);
    return true;
}

Ergebnis<Zufallsergebnis> zufallsreihenErzeugen(const Zufallsauftrag& auftrag, Zufallsquelle& zufall,
                                                const Fortschritt& f) {
    const Zufallsauswahl& a = auftrag.auswahl;
    if (auftrag.anzahl <= 0)
        return Meldung::fehler(
            mitAbbruch("Bitte geben Sie eine Anzahl größer Null ein.", Abbruch::ErstEinmal, Umbruch::Cr));
    if (!genugReihenMoeglich(a, auftrag.anzahl)) return zuWenigeReihen(auftrag.anzahl);

    // The count check applies only when it is requested and from kKontrolleAbReihen rows on.
    const bool pruefen = auftrag.kontrolle && auftrag.anzahl >= kKontrolleAbReihen;
    int d = 0;
    bool aktiv = false;
    if (pruefen) {
        // d counts the drawable numbers, favourites included. The cap is active only when some
        // favourite or top favourite exists.
        const Zahlenmenge frei = alleZahlen().ohne(a.bank).ohne(a.ausschluss);
        d = frei.groesse(); // |F| + |T| + |R|
        aktiv = !a.favoriten.leer() || !a.topFavoriten.leer();
    }
    const int q = zufallsKappe(auftrag.anzahl, d);
    // When inactive, kappe stays empty and zufallsVersuch caps nothing, even though q was
    // computed.
    const std::optional<int> kappe = aktiv ? std::optional<int>(q) : std::nullopt;

    Zufallsergebnis e;
    e.kappe = kappe;
    Zufallsversuch v;
    bool bestanden = false;
    // Without the check, one attempt decides. With it, attempts repeat up to kMaxVersuche until
    // one is complete and passes.
    for (std::int64_t versuch = 1; versuch <= kMaxVersuche; ++versuch) {
        v = zufallsVersuch(a, auftrag.anzahl, kappe, zufall, f, versuch);
        e.versuche = versuch;
        if (v.gestoppt) {
            e.gestoppt = true;
            return e;
        }
        bestanden = v.vollstaendig && (!pruefen || kontrolleBestanden(a, v.nrCount));
        if (bestanden || !pruefen) break;
    }
    // Only the last attempt counts: if it is incomplete, the selection leaves too few rows.
    if (!v.vollstaendig) return zuWenigeReihen(auftrag.anzahl);
    if (pruefen && aktiv)
        e.kontrolle = bestanden ? Kontrollstand::Kontrolliert : Kontrollstand::Unkontrolliert;
    // Reached only when the check was active and every attempt failed it; the rows of the last
    // attempt are still returned with the hint.
    if (!bestanden)
        e.hinweis = Meldung::information(
            "Nach 100.000 Durchläufen gebe ich auf. Die Anzahl der Tippreihen ist zu gering, um die "
            "Favoriten-Privilegien zufällig und zugleich verlässlich umzusetzen.\r\rSie können aber gerne "
            "noch "
            "einmal starten, ich probiere es dann erneut.");
    e.reihen = std::move(v.reihen);
    e.nrCount = v.nrCount;
    return e;
}

void zufallsreihenInTabelle(const std::vector<Zahlenmenge>& reihen, Reihentabelle& t) {
    // Rows start at table row 1 and column 1, where bereichsstatistik reads them.
    t.setzeZeilenAnzahl(static_cast<int>(reihen.size()) + 1);
    t.leeren();
    for (std::size_t k = 0; k < reihen.size(); ++k) {
        int s = 1;
        for (int n : reihen[k]) t.setzeZahl(s++, static_cast<int>(k) + 1, n);
    }
}

} // namespace remis

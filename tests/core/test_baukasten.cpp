/*
 * Exercises the kit that holds per-match decisions (bank, favourite, exclusion) on top of read
 * tendencies. The kit is filled with einlesen, either from a tendency table or from a decision
 * file, and everything after that acts on that state: clicks toggle or replace decisions, rules
 * take only undecided matches, and deletions remove by rule, by kind or all. The counters and each
 * match's origin are checked after every step, because rule order matters. A decision record is
 * six bytes per match, 270 bytes for 45 matches. The handovers to the random and system generators
 * read the finished kit.
 */
#include "pools/baukasten.h"

#include "spieltag_bytes.h"

#include <gtest/gtest.h>

#include <fstream>

namespace remis {
namespace {

// A kit whose matches have the given tendencies (1, 0, 2 as in the fixture list); the rest 0-0-0.
Baukasten mitTendenzen(std::initializer_list<std::pair<int, Tendenz>> t) {
    // Only the tipp counts are set and no decision byte, so einlesen leaves every match undecided
    // and the rules can act on the given tendencies.
    Einschaetzungen e{};
    for (const auto& [n, td] : t) {
        e[static_cast<std::size_t>(n)].Tipps1 = static_cast<std::uint8_t>(td.t1);
        e[static_cast<std::size_t>(n)].Tipps0 = static_cast<std::uint8_t>(td.t0);
        e[static_cast<std::size_t>(n)].Tipps2 = static_cast<std::uint8_t>(td.t2);
    }
    Baukasten b;
    b.einlesen(e);
    return b;
}

// A tendency is three digits separated by hyphens, with spaces anywhere. The shape is checked
// before the digits, so a wrong shape reports KeineForm even if it also holds a non-digit.
TEST(Baukasten, TendenzText) {
    const struct {
        const char* text;
        TendenzForm form;
        Tendenz tendenz;
    } faelle[] = {
        {"4 - 4 - 2", TendenzForm::Gelesen, {4, 4, 2}},     {" 4-4-2 ", TendenzForm::Gelesen, {4, 4, 2}},
        {"1 -  0-9", TendenzForm::Gelesen, {1, 0, 9}},      {"4 - 4", TendenzForm::KeineForm, {}},
        {"10 - 0 - 0", TendenzForm::KeineForm, {}}, // four characters remain
        {"4 - 4 - 2 -", TendenzForm::KeineForm, {}},        {"", TendenzForm::KeineForm, {}},
        {"4 - x - 2", TendenzForm::KeineZiffer, {}},        {"+ - 1 - 2", TendenzForm::KeineZiffer, {}},
        {"4 - \xc3\xa4 - 2", TendenzForm::KeineZiffer, {}}, // "ä" is one character, not two
    };
    // For refused texts only the form is compared, because the tendency value is not defined for
    // them.
    for (const auto& f : faelle) {
        const Tendenzlesung l = tendenzLesen(f.text);
        EXPECT_EQ(l.form, f.form) << f.text;
        if (f.form == TendenzForm::Gelesen) {
            EXPECT_EQ(l.tendenz, f.tendenz) << f.text;
        }
    }
}

// Matches 2 to 4 start at 7-1-1, so a kept value shows up as Tipps1 still being 7.
TEST(Baukasten, TendenzenAusSpielplanBehaltenUnlesbare) {
    Baukasten b = mitTendenzen({{2, {7, 1, 1}}, {3, {7, 1, 1}}, {4, {7, 1, 1}}});
    Spielplan plan;
    plan.Tendenz[1] = "4 - 4 - 2";
    plan.Tendenz[2] = "4 - 4";     // not the form: kept silently
    plan.Tendenz[3] = "4 - x - 2"; // non-digit: kept and named
    plan.Tendenz[4] = "3-3-3";     // after the bad one: still read
    plan.Tendenz[9] = "5 - ? - 1";
    // Only digit failures are returned, in ascending match order. A wrong shape is kept silently,
    // and reading goes on after a bad entry.
    EXPECT_EQ(b.tendenzenUebernehmen(plan), (std::vector<int>{3, 9}));
    const auto& e = b.einschaetzungen();
    EXPECT_EQ((std::array<int, 3>{e[1].Tipps1, e[1].Tipps0, e[1].Tipps2}), (std::array<int, 3>{4, 4, 2}));
    EXPECT_EQ(e[2].Tipps1, 7);
    EXPECT_EQ(e[3].Tipps1, 7);
    EXPECT_EQ(e[4].Tipps0, 3);
    // The match numbers are joined with ", ", and the plural wording is used for more than one
    // match.
    EXPECT_EQ(
        tendenzMeldung({3, 9}).text,
        "Die Tendenzen der Spiele 3, 9 sind nicht lesbar: An einer der drei Stellen steht keine Ziffer.\n\n"
        "Diese Spiele behalten ihre bisherigen Tendenzen, alle anderen Spiele sind eingelesen.");
    // An empty list yields a message that tests false, so callers can skip showing it.
    EXPECT_FALSE(tendenzMeldung({}));
}

// The counter fields run PBZEin, PFav1, PFav2, PFav, POut1, POut2, POut. After these clicks that
// gives PFav 2 and POut 1.
TEST(Baukasten, KartenKlicks) {
    Baukasten b;
    b.klickFav(5);
    b.klickFav(6);
    b.klickOut(7);
    EXPECT_EQ(b.zaehler(), (Baukastenzaehler{0, 0, 0, 2, 0, 0, 1}));
    // "Bank" on a favourite removes it from its set.
    b.klickBank(5);
    EXPECT_EQ(b.herkunft(5), Herkunft::Bank);
    // Bank on favourite 5 moves it from PFav to PBZEin: {1,0,0,1,0,0,1}.
    EXPECT_EQ(b.zaehler(), (Baukastenzaehler{1, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(b.einschaetzungen()[5], (Einschaetzung{1, 0, 0, 0, 0, 0}));
    // "Out" on a bank number replaces it; "Fav" on the exclusion replaces that.
    b.klickOut(5);
    // The first three record bytes are the bank, exclusion and favourite flags, so {0,1,0,...}
    // marks exclusion only.
    EXPECT_EQ(b.einschaetzungen()[5], (Einschaetzung{0, 1, 0, 0, 0, 0}));
    b.klickFav(5);
    EXPECT_EQ(b.herkunft(5), Herkunft::FavManuell);
    // A second click takes the decision away.
    b.klickFav(5);
    b.klickBank(9);
    b.klickBank(9);
    EXPECT_EQ(b.herkunft(5), Herkunft::Keine);
    EXPECT_EQ(b.herkunft(9), Herkunft::Keine);
    EXPECT_EQ(b.zaehler(), (Baukastenzaehler{0, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(b.einschaetzungen()[5], Einschaetzung{});
}

// Clicking a rule member clears the decision entirely, rather than turning it into a manual one,
// so every counter returns to zero.
TEST(Baukasten, KlickAufRegelmitgliedNimmtEsAusDerRegel) {
    Baukasten b = mitTendenzen({{1, {1, 5, 1}}, {2, {5, 1, 1}}});
    b.favRegelnAnwenden(false, true);
    b.outRegelnAnwenden(false, true);
    ASSERT_EQ(b.herkunft(1), Herkunft::FavRegel2);
    ASSERT_EQ(b.herkunft(2), Herkunft::OutRegel2);
    ASSERT_EQ(b.zaehler(), (Baukastenzaehler{0, 0, 1, 1, 0, 1, 1}));
    b.klickFav(1);
    b.klickOut(2);
    EXPECT_EQ(b.zaehler(), Baukastenzaehler{});
}

TEST(Baukasten, ExklusionsregelDannFavoritenregelVerschiebt) {
    // 4 - 2 - 4: excluded by "0 kleiner 3", then a favourite by "1 gleich 2".
    Baukasten b =
        mitTendenzen({{1, {4, 2, 4}}, {2, {3, 4, 3}}, {3, {1, 1, 8}}, {4, {6, 4, 0}}, {5, {3, 1, 3}}});
    b.klickOut(5); // manual exclusions are not taken by the favourite rules
    b.outRegelnAnwenden(true, false);
    // 0-0-0 matches 6..45 are excluded too (0 < 3).
    EXPECT_EQ(b.herkunft(1), Herkunft::OutRegel1);
    // 42 is match 1, match 3 and the 40 matches 6 to 45. Match 2 (4 zeros) and match 4 (4 zeros)
    // fail "0 kleiner 3", and match 5 is already a manual exclusion.
    EXPECT_EQ(b.zaehler().POut1, 42);
    b.favRegelnAnwenden(true, true);
    const Baukastenzaehler z = b.zaehler();
    EXPECT_EQ(b.herkunft(1), Herkunft::FavRegel1);
    EXPECT_EQ(b.herkunft(2), Herkunft::FavRegel1); // 3 = 3 comes first, though 0 > 3 holds too
    EXPECT_EQ(b.herkunft(4), Herkunft::FavRegel2);
    EXPECT_EQ(b.herkunft(5), Herkunft::OutManuell);
    EXPECT_EQ(b.herkunft(6), Herkunft::FavRegel1); // 0 = 0
    // 42 favourites under rule 1: matches 1 and 2 plus the 40 matches 6 to 45.
    EXPECT_EQ(z.PFav1, 42);
    EXPECT_EQ(z.PFav2, 1);
    EXPECT_EQ(z.POut1, 1); // match 3 only
    EXPECT_EQ(z.POut, 2);
    // The decision flags now say favourite, while the tipp bytes keep the tendency read in.
    EXPECT_EQ(b.einschaetzungen()[1], (Einschaetzung{0, 0, 1, 2, 4, 4}));
}

TEST(Baukasten, RegelnNehmenNurOffeneSpiele) {
    Baukasten b = mitTendenzen({{1, {5, 3, 1}}, {2, {1, 5, 4}}, {3, {5, 3, 1}}});
    b.klickBank(3);
    // Exclusions run first and favourites second, and match 3, banked beforehand, is passed over
    // by both.
    b.outRegelnAnwenden(false, true);
    b.favRegelnAnwenden(false, true);
    EXPECT_EQ(b.herkunft(1), Herkunft::OutRegel2);
    EXPECT_EQ(b.herkunft(2), Herkunft::FavRegel2);
    EXPECT_EQ(b.herkunft(3), Herkunft::Bank);
    // Exclusion rules never take favourites.
    b.outRegelnAnwenden(true, true);
    EXPECT_EQ(b.herkunft(2), Herkunft::FavRegel2);
}

TEST(Baukasten, RegelnUndArtenLoeschen) {
    Baukasten b = mitTendenzen({{1, {5, 3, 1}}, {2, {1, 2, 3}}, {3, {1, 5, 1}}});
    // Banking 4 to 45 leaves the rules only matches 1 to 3 to act on, which keeps the counts
    // small.
    for (int n = 4; n <= kSpiele; ++n) b.klickBank(n); // only 1..3 stay open
    b.outRegelnAnwenden(true, true);
    b.klickOut(4);
    // Manual exclusion 4 replaces bank 4, so PBZEin drops from 42 to 41.
    EXPECT_EQ(b.zaehler().POut2, 1);
    b.regelLoeschen(Regel::Out2);
    EXPECT_EQ(b.herkunft(1), Herkunft::Keine);
    EXPECT_EQ(b.herkunft(2), Herkunft::OutRegel1);
    // Deleting rule Out2 frees match 1 and leaves match 2 (rule 1) and match 4 (manual): POut1 1,
    // POut 2, banks 41.
    EXPECT_EQ(b.zaehler(), (Baukastenzaehler{41, 0, 0, 0, 1, 0, 2}));
    b.favRegelnAnwenden(true, true);
    b.klickFav(2); // a rule exclusion becomes a manual favourite
    EXPECT_EQ(b.herkunft(3), Herkunft::FavRegel1);
    EXPECT_EQ(b.zaehler().PFav, 2);
    b.artLoeschen(Entscheidungsart::Fav);
    // Deleting all favourites removes manual and rule ones alike. Manual exclusion 4 and the 41
    // banks remain.
    EXPECT_EQ(b.zaehler(), (Baukastenzaehler{41, 0, 0, 0, 0, 0, 1}));
    b.alleLoeschen();
    EXPECT_EQ(b.zaehler(), Baukastenzaehler{});
    // alleLoeschen also clears every bank flag, not only the counters.
    for (int n = 1; n <= kSpiele; ++n) EXPECT_EQ(b.einschaetzungen()[static_cast<std::size_t>(n)].Bank, 0);
}

TEST(Baukasten, DateiErsetztAlleEntscheidungen) {
    Baukasten b = mitTendenzen({{1, {2, 2, 2}}, {2, {1, 1, 1}}});
    // The rule state set up here must vanish once the file is read in.
    b.favRegelnAnwenden(true, false);
    ASSERT_GT(b.zaehler().PFav1, 0);
    Einschaetzungen e{};
    e[1] = {0, 0, 1, 2, 2, 2};
    e[7] = {1, 0, 0, 0, 0, 0};
    e[8] = {0, 1, 0, 9, 9, 9};
    const auto gelesen = einschaetzungenAusBytes(einschaetzungenBytes(e), "x.sptd");
    ASSERT_TRUE(gelesen) << gelesen.meldung().text;
    EXPECT_EQ(*gelesen, e);
    b.einlesen(*gelesen);
    // Every decision read from a file counts as manual, whatever produced it. Match 2's earlier
    // rule favourite is gone.
    EXPECT_EQ(b.herkunft(1), Herkunft::FavManuell);
    EXPECT_EQ(b.herkunft(2), Herkunft::Keine);
    // Bank 7, favourite 1 and exclusion 8 give {1,0,0,1,0,0,1}.
    EXPECT_EQ(b.zaehler(), (Baukastenzaehler{1, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(b.einschaetzungen(), e);
}

TEST(Baukasten, DateiBytes) {
    Einschaetzungen e{};
    e[1] = {1, 0, 0, 4, 5, 6};
    e[45] = {0, 0, 1, 7, 8, 9};
    const std::string bytes = einschaetzungenBytes(e);
    // 45 records of 6 bytes each. Match 1 starts at offset 0 and match 45 at 44 × 6 = 264.
    ASSERT_EQ(bytes.size(), 270u);
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x01\x00\x00\x04\x05\x06", 6));
    EXPECT_EQ(bytes.substr(264), std::string("\x00\x00\x01\x07\x08\x09", 6));

    // Short: refused whole. Longer: the first 45 records.
    const auto kurz = einschaetzungenAusBytes(bytes.substr(0, 269), "kurz.sptd");
    ASSERT_FALSE(kurz);
    EXPECT_EQ(kurz.meldung().text,
              "Die Datei kurz.sptd enthält keine vollständigen Einschätzungen: Sie hat 269 "
              "Bytes, nötig sind 270 (45 Spiele).\n\nIch breche ab.");
    // Bytes past the 270th are ignored.
    const auto lang = einschaetzungenAusBytes(bytes + "xyz", "lang.sptd");
    ASSERT_TRUE(lang);
    EXPECT_EQ(*lang, e);

    // Two decisions in one record: one is kept (bank, then favourite, then exclusion).
    std::string doppelt(270, '\0');
    doppelt[0] = 1, doppelt[1] = 1, doppelt[2] = 1; // match 1: all three
    doppelt[7] = 5, doppelt[8] = 1;                 // match 2: Out and Fav, Out not 1
    // With several flags set, one decision is kept per record, in the precedence bank, favourite,
    // exclusion. Only the bank survives in match 1, and the favourite wins over the exclusion in
    // match 2. The exclusion byte 5 is any non-zero value.
    const auto d = einschaetzungenAusBytes(doppelt, "d.sptd");
    ASSERT_TRUE(d);
    EXPECT_EQ((*d)[1], (Einschaetzung{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ((*d)[2], (Einschaetzung{0, 0, 1, 0, 0, 0}));
}

TEST(Baukasten, DateiSchreibenUndLesen) {
    testbytes::TempOrdner ordner("baukasten");
    Einschaetzungen e{};
    e[3] = {0, 1, 0, 1, 2, 3};
    const auto pfad = ordner.pfad / kSpieltendenzenDatei;
    // The write reports success by returning a value that tests false.
    ASSERT_FALSE(einschaetzungenSchreiben(pfad, e));
    const auto gelesen = einschaetzungenLesen(pfad);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(*gelesen, e);
    // A missing file reads as a value that tests false.
    EXPECT_FALSE(einschaetzungenLesen(ordner.pfad / "fehlt.sptd"));
}

TEST(Baukasten, Uebergaben) {
    Baukasten b = mitTendenzen({});
    for (int n : {1, 2, 3, 4}) b.klickBank(n);
    for (int n : {10, 11}) b.klickFav(n);
    for (int n : {20, 21, 22}) b.klickOut(n);
    const Zufallsuebergabe z = b.zufallsuebergabe();
    // Each list comes back in ascending match order.
    EXPECT_EQ(z.bank, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(z.fav, (std::vector<int>{10, 11}));
    EXPECT_EQ(z.out, (std::vector<int>{20, 21, 22}));

    // Four bank numbers: handed over.
    const auto s = b.systemuebergabe();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->bank, (Zahlenmenge{1, 2, 3, 4}));
    EXPECT_EQ(s->ausgeschlossen, (Zahlenmenge{20, 21, 22}));
    // Banks and exclusions leave the choice set while favourites stay in it: 45 − 4 − 3 = 38.
    EXPECT_EQ(s->wahl.groesse(), 45 - 4 - 3);
    EXPECT_TRUE(s->wahl.enthaelt(10));
    EXPECT_FALSE(s->wahl.enthaelt(1));
    // Five: the message.
    b.klickBank(5);
    const auto f = b.systemuebergabe();
    ASSERT_FALSE(f);
    // A count the system table cannot serve yields an information message and no handover.
    EXPECT_EQ(f.meldung(),
              Meldung::information("Für 5 Bankzahlen stehen keine Systeme zur Verfügung.\n\n"
                                   "Bitte reduzieren Sie die Anzahl der Bankzahlen auf maximal drei."));
}

} // namespace
} // namespace remis

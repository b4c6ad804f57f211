/*
 * Tests the random-row generator and its selection lists. A click tag's hundreds digit picks the
 * list (1 bank, 2 exclusion, 3 favourite) and the rest is the number, so lotAuswerten(a, 307) acts
 * on favourite 7; repeated clicks remove or promote, and limits keep room for chance. Selections
 * are saved as comma text and loaded back with a note on what was dropped. topfBauen weights the
 * draw pot, and zufallsreihenErzeugen draws distinct rows, retrying under control until favourites
 * lead. Seeded MtZufall generators make each run repeatable, and a plain reference loop checks
 * zufallsVersuch row for row.
 */
#include "pools/reihentabelle.h"
#include "pools/zufallsreihen.h"
#include "zufall_referenz.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

namespace remis {
namespace {

// Inclusive range von..bis; menge(1, 45) is every match number.
Zahlenmenge menge(int von, int bis) {
    Zahlenmenge m;
    for (int n = von; n <= bis; ++n) m.einfuegen(n);
    return m;
}

// Applies click tags in order and fails the test on any message, so all tags passed in a call must
// be accepted.
Zufallsauswahl klicks(std::initializer_list<int> tags) {
    Zufallsauswahl a;
    for (int t : tags) EXPECT_FALSE(lotAuswerten(a, t)) << t;
    return a;
}

// Shared by the per-click limit and auswahlAusListen, which refuse too many exclusions with the
// same text.
const std::string kAusschlussMeldung =
    "Noch ein Spielausschluss mehr und der Zufall hat gar keine Chance mehr.\r\rIch breche ab.";

TEST(ZufallListen, BankUndAusschlussGrenzen) {
    Zufallsauswahl a;
    for (int n = 1; n <= 5; ++n) ASSERT_FALSE(lotAuswerten(a, 100 + n));
    // The sixth bank number is refused; only the message text is checked here.
    EXPECT_EQ(lotAuswerten(a, 106).text, "Mehr als fünf Bankzahlen lässt dem Zufall keinen Raum.");
    for (int n = 6; n <= 37; ++n) ASSERT_FALSE(lotAuswerten(a, 200 + n)) << n; // 32 exclusions
    const Zufallsauswahl vorher = a;
    // With five bank numbers, 32 exclusions leave 8 free numbers; the 33rd, at 238, is refused as
    // Fehler, and the selection stays exactly as it was.
    const Meldung m = lotAuswerten(a, 238);
    EXPECT_EQ(m.art, Meldung::Art::Fehler);
    EXPECT_EQ(m.text, kAusschlussMeldung);
    EXPECT_EQ(a, vorher);
    // Removing one exclusion makes room again; a second click on a bank number removes it.
    EXPECT_FALSE(lotAuswerten(a, 237));
    EXPECT_FALSE(lotAuswerten(a, 238));
    EXPECT_FALSE(lotAuswerten(a, 101));
    EXPECT_EQ(a.bank.groesse(), 4);
}

TEST(ZufallListen, FavoritDreimalGeklicktIstWiederNeutral) {
    // 309 and 310 make 9 and 10 favourites, so the count of three below includes 7.
    Zufallsauswahl a = klicks({309, 310});
    EXPECT_FALSE(lotAuswerten(a, 307));
    EXPECT_EQ(a.rolle(7), Zufallsrolle::Favorit);
    EXPECT_EQ(a.favoriten.groesse(), 3);
    // The second click moves 7 from the favourites to the top favourites, and the third drops it,
    // giving the same selection as without 7.
    EXPECT_FALSE(lotAuswerten(a, 307));
    EXPECT_EQ(a.rolle(7), Zufallsrolle::TopFavorit);
    EXPECT_EQ(a.favoriten.groesse(), 2);
    EXPECT_EQ(a.topFavoriten.groesse(), 1);
    EXPECT_FALSE(lotAuswerten(a, 307));
    EXPECT_EQ(a, klicks({309, 310}));
}

TEST(ZufallListen, EineZahlNurInEinerListe) {
    // 105 makes 5 a bank number, 206 excludes 6, 307 makes 7 a favourite, and 308 twice makes 8 a
    // top favourite. Clicking any of them into another list is refused with its current role
    // named, and no refusal changes the selection.
    Zufallsauswahl a = klicks({105, 206, 307, 308, 308});
    const Zufallsauswahl vorher = a;
    EXPECT_EQ(lotAuswerten(a, 205).text, "Die 5 ist schon Bankzahl.");
    EXPECT_EQ(lotAuswerten(a, 306).text, "Die 6 ist schon Spielausschluss.");
    EXPECT_EQ(lotAuswerten(a, 107).text, "Die 7 ist schon Favorit.");
    EXPECT_EQ(lotAuswerten(a, 208).text, "Die 8 ist schon Top-Favorit.");
    EXPECT_EQ(a, vorher);
}

TEST(ZufallListen, LeerenJeListe) {
    Zufallsauswahl a = klicks({101, 102, 203, 304, 305, 305});
    listeLeeren(a, Zufallsliste::Favorit); // the favourite 4 goes, the top favourite 5 stays
    EXPECT_EQ(a.favoriten, Zahlenmenge{});
    EXPECT_EQ(a.topFavoriten, (Zahlenmenge{5}));
    // Top favourites have their own clearing call; after it and the bank clear, only exclusion 3
    // remains.
    topFavoritenLeeren(a);
    listeLeeren(a, Zufallsliste::Bank);
    EXPECT_EQ(a, klicks({203}));
}

TEST(ZufallAuswahl, SpeichernUndOeffnen) {
    // 320 and 309 are clicked twice, so 20 and 9 are top favourites and are saved in favoritenII
    // in ascending order; the count text "24" passes through unchanged.
    const Zufallsauswahl a = klicks({103, 140, 201, 245, 307, 320, 320, 309, 309});
    const GespeicherteAuswahl g = auswahlSpeichern("24", a);
    EXPECT_EQ(g.bank, "3,40");
    EXPECT_EQ(g.favoriten, "7");
    EXPECT_EQ(g.favoritenII, "9,20");
    const AuswahlGeladen l = auswahlLaden(g);
    EXPECT_EQ(l.anzahl, "24");
    EXPECT_EQ(l.auswahl, a); // top favourites by two clicks each
    EXPECT_TRUE(l.meldungen.empty());
}

TEST(ZufallAuswahl, VonHandVerdorbeneAuswahl) {
    GespeicherteAuswahl g;
    g.anzahl = "12345";
    g.bank = "1,2,3,4,5,6,7";           // two too many
    g.ausschluesse = "x, 8 ,99,1,8,-3"; // junk, repeats and a bank number
    g.favoriten = "9";
    g.favoritenII = "9,10"; // 9 is a favourite already
    // Loading keeps going past bad entries: the first five bank numbers are taken, then 8 as
    // exclusion, 9 as favourite and 10 as top favourite, and the count comes back as "12".
    const AuswahlGeladen l = auswahlLaden(g);
    EXPECT_EQ(l.anzahl, "12");
    EXPECT_EQ(l.auswahl, klicks({101, 102, 103, 104, 105, 208, 309, 310, 310}));
    ASSERT_EQ(l.meldungen.size(), 2u); // the bank message once, one note on what was left out
    EXPECT_EQ(l.meldungen[0].text, "Mehr als fünf Bankzahlen lässt dem Zufall keinen Raum.");
    EXPECT_EQ(l.meldungen[1].art, Meldung::Art::Information);
    // The note names each dropped entry with its list, in input order, including the second 8 and
    // the 1 that is already a bank number; the bank overflow is not repeated in it.
    EXPECT_NE(l.meldungen[1].text.find("Ausschlüsse x, Ausschlüsse 99, Ausschlüsse 1, Ausschlüsse 8, "
                                       "Ausschlüsse -3, Top-Favoriten 9"),
              std::string::npos)
        << l.meldungen[1].text;
}

TEST(ZufallAuswahl, ZahlenlisteLesen) {
    // Items are single numbers or inclusive ranges a-b, spaces around items are allowed, and the
    // empty string gives an empty list.
    EXPECT_EQ(zahlenlisteLesen("3,7,20-23"), (std::vector<int>{3, 7, 20, 21, 22, 23}));
    EXPECT_EQ(zahlenlisteLesen(" 1 , 45 "), (std::vector<int>{1, 45}));
    EXPECT_EQ(zahlenlisteLesen(""), std::vector<int>{});
    // A number outside 1..45, a reversed range, a sign, an empty item or a trailing comma makes
    // the whole list fail.
    for (const char* falsch : {"0", "46", "5-3", "a", "3,,4", "3-", "-3", "+3", "1-46", "3,"})
        EXPECT_FALSE(zahlenlisteLesen(falsch)) << falsch;
}

TEST(ZufallAuswahl, ListenAlsGanzes) {
    // auswahlAusListen takes the bank, exclusion, favourite and top-favourite lists at once and
    // returns a selection or the first refusal; 5 in the last list is a top favourite without any
    // clicks.
    EXPECT_TRUE(auswahlAusListen({1, 2}, {3}, {4}, {5}));
    EXPECT_EQ(auswahlAusListen({1}, {}, {}, {5})->rolle(5), Zufallsrolle::TopFavorit);
    struct Fall {
        std::vector<int> bank, aus, fav, top;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{1, 2, 3, 4, 5, 6}, {}, {}, {}, "Mehr als fünf Bankzahlen lässt dem Zufall keinen Raum."},
        {{1}, {1}, {}, {}, "Die 1 ist schon Bankzahl."},
        {{}, {}, {7}, {7}, "Die 7 ist schon Favorit."},
        {{}, {}, {7, 7}, {}, "Die 7 steht zweimal in einer Liste."},
        {{}, {}, {46}, {}, "Die 46 ist keine Spielnummer von 1 bis 45."},
    };
    // The refusals match the click ones and add two that only lists can meet: a repeat within one
    // list and a number outside 1..45.
    for (const Fall& f : faelle)
        EXPECT_EQ(auswahlAusListen(f.bank, f.aus, f.fav, f.top).meldung().text, f.meldung);
    std::vector<int> aus;
    // Thirty-eight exclusions without any bank number hit the exclusion limit.
    for (int n = 1; n <= 38; ++n) aus.push_back(n);
    EXPECT_EQ(auswahlAusListen({}, aus, {}, {}).meldung().text, kAusschlussMeldung);
}

TEST(ZufallErzeugen, AnzahlUndKappe) {
    // An empty count means 12, leading zeros are read away, and 0 is refused.
    EXPECT_EQ(*zufallsAnzahl(""), 12);
    EXPECT_EQ(*zufallsAnzahl("0024"), 24);
    EXPECT_EQ(zufallsAnzahl("0").meldung().text,
              "Bitte geben Sie eine Anzahl größer Null ein.\r\rIch breche erst einmal ab.");
    // 12 * N / d rounded half to even.
    EXPECT_EQ(zufallsKappe(35, 40), 10); // 10.5
    EXPECT_EQ(zufallsKappe(25, 40), 8);  // 7.5
    EXPECT_EQ(zufallsKappe(24, 45), 6);  // 6.4
    EXPECT_EQ(zufallsKappe(13, 24), 6);  // 6.5
    EXPECT_EQ(zufallsKappe(24, 0), 288); // d = 0 counts as 1
}

TEST(ZufallErzeugen, TopfGewichte) {
    const Zufallsauswahl a = klicks({101, 202, 303, 304, 304});
    // Bank 1, exclusion 2, favourite 3, top favourite 4: the pot lists 3 twice, 4 three times and
    // each free number once, with bank and exclusions left out. 43 drawable numbers plus one extra
    // entry for the favourite and two for the top favourite give 46 entries.
    const std::vector<std::uint8_t> topf = topfBauen(a);
    EXPECT_EQ(std::vector<std::uint8_t>(topf.begin(), topf.begin() + 7),
              (std::vector<std::uint8_t>{3, 3, 4, 4, 4, 5, 6}));
    EXPECT_EQ(topf.size(), 43u + 1 + 2);
}

// 5 bank numbers and 30 exclusions leave C(10, 1) = 10 rows.
TEST(ZufallErzeugen, ZehnMoeglicheReihen) {
    Zufallsauswahl a;
    a.bank = menge(1, 5);
    a.ausschluss = menge(16, 45);
    MtZufall z(7);
    // The request holds the selection, the row count and the control switch. Ten rows exhaust the
    // C(10,1) possibilities, and each must differ, as checked by the bit mask of its numbers.
    const auto zehn = zufallsreihenErzeugen({a, 10, false}, z);
    ASSERT_TRUE(zehn);
    std::set<std::uint64_t> verschieden;
    for (Zahlenmenge r : zehn->reihen) verschieden.insert(r.maske());
    EXPECT_EQ(verschieden.size(), 10u);
    // An eleventh distinct row cannot exist, so the request is refused; a request for 0 rows gets
    // the same message as zufallsAnzahl("0").
    const auto elf = zufallsreihenErzeugen({a, 11, false}, z);
    ASSERT_FALSE(elf);
    EXPECT_EQ(elf.meldung().text,
              "Ihre \"Manipulationen\" lassen dem Zufall keine Chance, 11 Tippreihen zu bilden.\r\rich muss "
              "abbrechen.");
    EXPECT_EQ(zufallsreihenErzeugen({a, 0, false}, z).meldung().text,
              "Bitte geben Sie eine Anzahl größer Null ein.\r\rIch breche erst einmal ab.");
}

TEST(ZufallErzeugen, VerschiedeneReihenMitBankOhneAusschluss) {
    const Zufallsauftrag auftraege[] = {
        {{}, 500, false},
        {klicks({101, 102, 203, 204, 305, 306, 306}), 300, false},
        {klicks({110, 220, 221, 222, 301, 302, 303, 340, 340}), 60, true},
        {klicks({301, 302, 302}), 24, true},
    };
    // Four seeds times four requests, from an empty selection with 500 rows to controlled ones
    // with favourites and exclusions.
    for (std::uint64_t saat = 1; saat <= 4; ++saat)
        for (const Zufallsauftrag& auftrag : auftraege) {
            MtZufall z(saat);
            const auto e = zufallsreihenErzeugen(auftrag, z);
            ASSERT_TRUE(e);
            ASSERT_EQ(static_cast<std::int64_t>(e->reihen.size()), auftrag.anzahl);
            std::set<std::uint64_t> verschieden;
            std::array<std::int64_t, kSpiele + 1> gezaehlt{};
            // Each row has six numbers, contains every bank number, has no exclusion and nothing
            // outside 1..45, and the generator's own nrCount must equal a fresh count over the
            // returned rows.
            for (Zahlenmenge r : e->reihen) {
                EXPECT_EQ(r.groesse(), 6);
                EXPECT_TRUE(auftrag.auswahl.bank.teilmengeVon(r));
                EXPECT_TRUE(r.schnitt(auftrag.auswahl.ausschluss).leer());
                EXPECT_TRUE(r.teilmengeVon(menge(1, 45)));
                verschieden.insert(r.maske());
                for (int n : r) ++gezaehlt[static_cast<std::size_t>(n)];
            }
            EXPECT_EQ(static_cast<std::int64_t>(verschieden.size()), auftrag.anzahl);
            EXPECT_EQ(gezaehlt, e->nrCount);
            // Under the control an ordinary number stays below the cap.
            if (e->kappe) {
                for (int n = 1; n <= kSpiele; ++n) {
                    if (auftrag.auswahl.rolle(n) == Zufallsrolle::Keine) {
                        EXPECT_LE(e->nrCount[static_cast<std::size_t>(n)], *e->kappe - 1);
                    }
                }
            }
        }
}

TEST(ZufallErzeugen, KontrolleOhneFavoritenEinVersuch) {
    MtZufall z(3);
    // Control is asked for, but there is no favourite to favour, so one attempt suffices, no cap
    // is set and no note is given.
    const auto e = zufallsreihenErzeugen({klicks({101, 202}), 24, true}, z);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->versuche, 1);
    EXPECT_EQ(e->kontrolle, Kontrollstand::Keiner);
    EXPECT_FALSE(e->kappe);
    EXPECT_FALSE(e->hinweis);
}

TEST(ZufallErzeugen, KontrolleMitEinemFavoriten) {
    const Zufallsauswahl a = klicks({307});
    for (std::uint64_t saat = 1; saat <= 3; ++saat) {
        MtZufall z(saat);
        const auto e = zufallsreihenErzeugen({a, 24, true}, z);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->kappe, 6); // 12 * 24 / 45 = 6.4
        // Either outcome is allowed per seed: when control held, favourite 7 outcounts every other
        // number; otherwise the result is marked Unkontrolliert and carries a note.
        if (e->kontrolle == Kontrollstand::Kontrolliert) {
            EXPECT_FALSE(e->hinweis);
            for (int n = 1; n <= kSpiele; ++n)
                if (n != 7) {
                    EXPECT_LT(e->nrCount[static_cast<std::size_t>(n)], e->nrCount[7]) << n;
                }
        } else {
            EXPECT_EQ(e->kontrolle, Kontrollstand::Unkontrolliert);
            EXPECT_TRUE(e->hinweis);
        }
    }
}

TEST(ZufallErzeugen, KontrolleMitTopFavoritUndFavorit) {
    // Weights 3, 2 and 1 over 60 rows: the check usually passes within a few attempts.
    const Zufallsauswahl a = klicks({301, 301, 302, 203});
    // 301 twice makes 1 a top favourite, 302 makes 2 a favourite and 203 excludes 3, so 4..45 are
    // the ordinary numbers.
    MtZufall z(11);
    const auto e = zufallsreihenErzeugen({a, 60, true}, z);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->kontrolle, Kontrollstand::Kontrolliert);
    // The counts must rank the top favourite above the favourite and the favourite above every
    // ordinary number.
    EXPECT_TRUE(kontrolleBestanden(a, e->nrCount));
    EXPECT_GT(e->nrCount[1], e->nrCount[2]);
    for (int n = 4; n <= kSpiele; ++n) EXPECT_LT(e->nrCount[static_cast<std::size_t>(n)], e->nrCount[2]) << n;
}

// Five bank numbers leave one free place per row: 24 distinct rows use 24 different numbers, so
// one favourite can never lead and the generator gives up.
TEST(ZufallErzeugen, UnkontrolliertNach100001Versuchen) {
    Zufallsauswahl a = klicks({101, 102, 103, 104, 105, 306});
    MtZufall z(5);
    const auto e = zufallsreihenErzeugen({a, 24, true}, z);
    ASSERT_TRUE(e);
    // The reported attempt count is 100001 while the note speaks of 100.000 runs, and the 24 rows
    // are still returned.
    EXPECT_EQ(e->versuche, 100001);
    EXPECT_EQ(e->kontrolle, Kontrollstand::Unkontrolliert);
    EXPECT_EQ(e->hinweis.art, Meldung::Art::Information);
    EXPECT_EQ(e->hinweis.text,
              "Nach 100.000 Durchläufen gebe ich auf. Die Anzahl der Tippreihen ist zu gering, um die "
              "Favoriten-Privilegien zufällig und zugleich verlässlich umzusetzen.\r\rSie können aber gerne "
              "noch einmal starten, ich probiere es dann erneut.");
    EXPECT_EQ(e->reihen.size(), 24u);
}

TEST(ZufallErzeugen, KontrolleGegenRestlosVerplanteZahlen) {
    // R empty: every drawable number is a favourite, nothing to compare, the check passes.
    Zufallsauswahl a;
    a.ausschluss = menge(11, 45);
    a.favoriten = menge(1, 10);
    // kontrolleBestanden takes the selection and one count per number, indexed by the number
    // itself.
    EXPECT_TRUE(kontrolleBestanden(a, {}));
    a.favoriten = menge(1, 5);
    std::array<std::int64_t, kSpiele + 1> c{};
    c[1] = 2;
    c[6] = 1;
    EXPECT_FALSE(kontrolleBestanden(a, c)); // favourite 2 has 0, not above the free 6
    for (int n = 1; n <= 5; ++n) c[static_cast<std::size_t>(n)] = 2;
    // Once each favourite has 2, it beats the free 6 with 1, and the check passes.
    EXPECT_TRUE(kontrolleBestanden(a, c));
}

TEST(ZufallVersuch, TopfErschoepftEndetOhneEndlosschleife) {
    // A cap of 3 lets each of 44 ordinary numbers into two rows: 88 + 30 favourite places are
    // fewer than 30 rows need, so the attempt ends incomplete instead of drawing forever.
    const Zufallsauswahl a = klicks({301});
    MtZufall z(1);
    // zufallsVersuch makes a single attempt with the given row count and cap, and it reports
    // incompleteness instead of refusing.
    const Zufallsversuch v = zufallsVersuch(a, 30, 3, z);
    EXPECT_FALSE(v.vollstaendig);
    EXPECT_FALSE(v.gestoppt);
    // Every row the remaining pot can form is taken: five bank numbers, one favourite, cap 1.
    const Zufallsauswahl b = klicks({101, 102, 103, 104, 105, 306});
    const Zufallsversuch w = zufallsVersuch(b, 2, 1, z);
    EXPECT_FALSE(w.vollstaendig);
    EXPECT_EQ(w.reihen.size(), 1u);
    // With a cap that leaves room, the same attempt completes and keeps ordinary numbers below it.
    const Zufallsversuch u = zufallsVersuch(a, 30, 6, z);
    EXPECT_TRUE(u.vollstaendig);
    // Ordinary numbers 2..45 stay at or below 5, one under the cap of 6.
    for (int n = 2; n <= kSpiele; ++n) EXPECT_LE(u.nrCount[static_cast<std::size_t>(n)], 5);
}

TEST(ZufallVersuch, HashGleichSchlichterSchleife) {
    // Caps of none, 58 and 60, with and without favourites and exclusions.
    const std::pair<Zufallsauswahl, std::optional<int>> faelle[] = {
        {{}, std::nullopt},
        {klicks({101, 202, 203, 304, 305, 305}), std::nullopt},
        {klicks({301, 302, 302, 210}), 58}, // near the mean count of 2400 / 47 places: the cap bites
        {klicks({301, 302, 303, 303}), 60},
    };
    for (const auto& [a, kappe] : faelle)
        for (std::uint64_t saat : {1u, 2u, 99u}) {
            MtZufall z1(saat), z2(saat);
            // Both generators get the same seed, so equal rows mean zufallsVersuch draws exactly
            // what the plain reference loop draws, value for value.
            const Zufallsversuch v = zufallsVersuch(a, 400, kappe, z1);
            ASSERT_TRUE(v.vollstaendig);
            EXPECT_EQ(v.reihen, referenz::zufallsVersuchSchlicht(a, 400, kappe, z2));
        }
}

TEST(ZufallVersuch, StopUndFortschritt) {
    std::atomic<bool> stop{false};
    std::int64_t letzte = -1;
    // The callback receives the position and the total and sets the shared stop flag once 500 rows
    // are reported; the flag's address is the second member of Fortschritt.
    Fortschritt f{[&](int, std::int64_t pos, std::int64_t gesamt) {
                      letzte = pos;
                      EXPECT_EQ(gesamt, 1000);
                      if (pos >= 500) stop = true;
                  },
                  &stop};
    MtZufall z(1);
    // The generator sees the flag, ends early and marks the result gestoppt, so the last reported
    // position lies between 500 and 999.
    const auto e = zufallsreihenErzeugen({{}, 1000, false}, z, f);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->gestoppt);
    EXPECT_GE(letzte, 500);
    EXPECT_LT(letzte, 1000);
}

TEST(ZufallTabelle, ReihenInErzeugungsfolge) {
    Reihentabelle t;
    // Rows keep their generation order while each row's numbers are written sorted, so 9, 3, 4, 5,
    // 6, 1 shows 1 in column 1 and 9 in column 6; two rows give a row count of three.
    zufallsreihenInTabelle({Zahlenmenge{9, 3, 4, 5, 6, 1}, Zahlenmenge{1, 2, 3, 4, 5, 6}}, t);
    EXPECT_EQ(t.zeilenAnzahl(), 3);
    EXPECT_EQ(t.zelle(0, 1), "1");
    EXPECT_EQ(t.zelle(1, 1), "1");
    EXPECT_EQ(t.zelle(6, 1), "9");
    EXPECT_EQ(t.zelle(6, 2), "6");
}

} // namespace
} // namespace remis

// Match day: rank values, ranking, draw counters, time states, the score path and the
// fixture-list files.
#include "spieltag_bytes.h"

#include "common/dateien.h"
#include "common/datumzeit.h"
#include "common/seams.h"
#include "matchday/rangliste.h"
#include "matchday/spielplan.h"
#include "matchday/spieltag.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace remis {
namespace {

using namespace testbytes;

// Fills the scores of matches 1 to kSpiele from the given function, so Tore is indexed from 1.
Spielplan mitTore(std::function<Torstand(int)> tore) {
    Spielplan p;
    for (int n = 1; n <= kSpiele; ++n) p.Tore[n] = tore(n);
    return p;
}

TEST(SpielplanRangliste, BeispieleUndRandfaelle) {
    const struct {
        const char* name;
        std::function<Torstand(int)> tore;
        std::vector<int> rangliste;
    } faelle[] = {
        {"alles 0:0",
         [](int) {
             return Torstand{0, 0};
         },
         {1, 2, 3, 4, 5, 6, 7}},
        {"1:1 in Spiel 30",
         [](int n) {
             return n == 30 ? Torstand{1, 1} : Torstand{0, 0};
         },
         {30, 1, 2, 3, 4, 5, 6}},
        {"2:2 in 40 und 12, sonst kein Remis",
         [](int n) {
             return n == 40 || n == 12 ? Torstand{2, 2} : Torstand{1, 0};
         },
         {12, 40, 1, 2, 3, 4, 5}},
        {"7:7 vor 5:5",
         [](int n) {
             return n == 3 ? Torstand{5, 5} : n == 9 ? Torstand{7, 7} : Torstand{0, 0};
         },
         {9, 3, 1, 2, 4, 5, 6}},
        {"nur fünf Remis, dann Differenz 1 nach Torsumme",
         [](int n) {
             // Five 0:0 draws. Then 3:4 (sum 7) ranks above 3:2 (sum 5), and the many 1:0 results
             // are also a difference of 1, but the list is already full at seven.
             if (n % 10 == 0 || n == 44) return Torstand{0, 0};
             if (n == 45) return Torstand{3, 4};
             if (n == 8) return Torstand{3, 2};
             return Torstand{1, 0};
         },
         {10, 20, 30, 40, 44, 45, 8}},
        {"kein Remis, keine Differenz 1",
         [](int n) {
             // No draws at all: the 2:0 matches 40 to 43 come first, then the 0:3 matches in
             // number order until seven are listed.
             return n >= 40 && n <= 43 ? Torstand{2, 0} : Torstand{0, 3};
         },
         {40, 41, 42, 43, 1, 2, 3}},
        {"Differenz 4 zählt nie, Liste kürzer",
         [](int n) {
             // Only 1:1 and 2:0 qualify, so the ranking has two entries.
             return n == 7 ? Torstand{1, 1} : n == 9 ? Torstand{2, 0} : Torstand{5, 0};
         },
         {7, 9}},
    };
    // The ranking holds at most seven match numbers: draws first, with more goals ranking higher,
    // as the cases show.
    for (const auto& f : faelle) EXPECT_EQ(Rangliste(mitTore(f.tore)), f.rangliste) << f.name;
}

TEST(SpielplanRangliste, RangWert) {
    // The draw values here fit 100 per goal on each side plus 46 minus the match number: (45, 0:0)
    // gives 1 and (5, 2:2) gives 241. A result that is not a draw gives -1.
    EXPECT_EQ(RangWert(45, {0, 0}), 1);
    EXPECT_EQ(RangWert(1, {0, 0}), 45);
    EXPECT_EQ(RangWert(1, {1, 1}), 145);
    EXPECT_EQ(RangWert(5, {2, 2}), 241);
    EXPECT_EQ(RangWert(5, {2, 1}), -1);
}

// Counts the evaluation runs that reach the tickets.
struct Zaehler : SpieltagBeobachter {
    // Incremented by each evaluation the match day sends to this observer.
    int laeufe = 0;
    void Auswerten(const Spieltag&) override { ++laeufe; }
};

TEST(Spieltag, ZaehlerGewinnzahlenUndKurzeRangliste) {
    // A fixed clock, so time-dependent states do not depend on when the test runs.
    FesteUhr uhr(45367.0);
    Spieltag tag(uhr);
    EXPECT_EQ(tag.Gewinnzahlen(), (Zahlenmenge{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(tag.Zusatzzahl(), 7);
    // Initially every match is 0:0, so the counter at index 0 is 45 and the ranking starts 1 to 7,
    // which makes the winning numbers 1 to 6 and the additional number 7.
    EXPECT_EQ(tag.remiszaehler(), (std::array<int, 6>{45, 0, 0, 0, 0, 0}));

    tag.setzeTore(3, 5, 5);
    tag.setzeTore(9, 7, 7);
    tag.setzeTore(10, 4, 4);
    tag.setzeTore(11, 2, 1);
    // Three of the four changes are draws, so 0:0 falls to 45 - 3 = 41. 4:4 counts at index 4, and
    // both 5:5 and 7:7 count at index 5. 2:1 counts nowhere.
    EXPECT_EQ(tag.remiszaehler(), (std::array<int, 6>{41, 0, 0, 0, 1, 2}));
    EXPECT_EQ(tag.Rangliste(), (std::vector<int>{9, 3, 10, 1, 2, 4, 5}));

    // Fewer than seven qualifying matches: the winning numbers that exist, no additional number.
    for (int n = 1; n <= kSpiele; ++n) tag.setzeTore(n, n <= 5 ? 0 : 6, 0);
    EXPECT_EQ(tag.Rangliste(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(tag.Gewinnzahlen(), (Zahlenmenge{1, 2, 3, 4, 5}));
    EXPECT_EQ(tag.Zusatzzahl(), 0);
}

TEST(Spieltag, EinWegFuerJedenSpielstand) {
    FesteUhr uhr(45367.0);
    Spieltag tag(uhr);
    Zaehler z;
    tag.beobachten(&z);
    // Five winning numbers plus additional number 44 make up the ranking directly, and the
    // observer runs once.
    ASSERT_EQ(tag.direkteingeben({5, 9, 17, 23, 40}, 44).text, "");
    EXPECT_TRUE(tag.Direkteingabe());
    EXPECT_TRUE(tag.ergebnisanzeige());
    EXPECT_EQ(tag.Gewinnzahlen(), (Zahlenmenge{5, 9, 17, 23, 40}));
    EXPECT_EQ(tag.Rangliste(), (std::vector<int>{5, 9, 17, 23, 40, 44}));
    EXPECT_EQ(z.laeufe, 1);

    // Scores are ignored while the direct entry holds, and any score change ends it.
    ASSERT_TRUE(tag.setzeTore(30, 1, 1));
    EXPECT_FALSE(tag.Direkteingabe());
    EXPECT_FALSE(tag.ergebnisanzeige());
    EXPECT_EQ(tag.rangWertVon(30), 116);
    EXPECT_EQ(tag.Rangliste(), (std::vector<int>{30, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(z.laeufe, 2);

    // Refused input changes nothing and evaluates nothing.
    EXPECT_FALSE(tag.setzeTore(0, 1, 1));
    EXPECT_FALSE(tag.setzeTore(46, 1, 1));
    EXPECT_FALSE(tag.setzeTore(5, 13, 0));
    EXPECT_FALSE(tag.setzeTore(5, 0, -1));
    EXPECT_NE(tag.direkteingeben({1, 2, 3, 4, 5, 6, 7}, 0).text, "");
    EXPECT_NE(tag.direkteingeben({1, 1}, 0).text, "");
    EXPECT_NE(tag.direkteingeben({1, 2}, 2).text, "");
    EXPECT_NE(tag.direkteingeben({}, 3).text, "");
    EXPECT_NE(tag.direkteingeben({0}, 0).text, "");
    EXPECT_FALSE(tag.Direkteingabe());
    EXPECT_EQ(z.laeufe, 2);

    // Until the main window has been shown, scores change without an evaluation.
    tag.setAuswertungAktiv(false);
    // The draw counter at index 3 still updates, but the observer is not called.
    tag.setzeTore(2, 3, 3);
    EXPECT_EQ(z.laeufe, 2);
    EXPECT_EQ(tag.remiszaehler()[3], 1);
}

TEST(Spieltag, AllesNullUndAnzeige) {
    FesteUhr uhr(45367.0);
    Spieltag tag(uhr);
    tag.setzeTore(4, 2, 0);
    // Closing match 4 leaves 44 open.
    tag.setzeZu(4, true);
    EXPECT_EQ(tag.offen(), 44);
    EXPECT_EQ(tag.zuAnzahl(), 1);
    EXPECT_FALSE(tag.ergebnisanzeige());
    // allesUmschalten closes all 45 matches and switches on the result display.
    EXPECT_TRUE(tag.allesUmschalten());
    EXPECT_EQ(tag.zuAnzahl(), 45);
    EXPECT_TRUE(tag.ergebnisanzeige());
    tag.setzeZu(12, false); // reopening one match switches back to chances
    EXPECT_FALSE(tag.ergebnisanzeige());
    // nullsetzen reopens every match and resets the scores: match 4 goes from 2:0 back to 0:0, and
    // its rank value is 46 - 4 = 42.
    tag.nullsetzen();
    EXPECT_EQ(tag.zuAnzahl(), 0);
    EXPECT_FALSE(tag.alles());
    EXPECT_EQ(tag.plan().Tore[4], (Torstand{0, 0}));
    EXPECT_EQ(tag.rangWertVon(4), 42);
}

TEST(Spieltag, Zeitzustand) {
    const double anpfiff = zuTageszahl(2024, 3, 16, 15, 30);
    // One minute as a fraction of a day.
    const double minute = 1.0 / 1440;
    Spielplan p;
    for (int n = 1; n <= kSpiele; ++n) p.Anpfiff[n] = anpfiff;
    // Match 1 gets the postponed marker and match 2 the unknown marker; all others kick off at the
    // same time.
    p.Anpfiff[1] = kAnpfiffVerlegt;
    p.Anpfiff[2] = kAnpfiffUnbekannt;
    FesteUhr uhr(anpfiff);
    Spieltag tag(uhr);
    tag.uebernehmen(p, "x.sp45");
    EXPECT_TRUE(tag.plan().Zu[1]) << "a postponed match is closed by the time colouring";
    tag.setzeZu(1, false);
    EXPECT_TRUE(tag.plan().Zu[1]) << "and closed again when reopened";
    EXPECT_EQ(tag.zustand(1), Spielzustand::Verlegt);
    EXPECT_EQ(tag.zustand(2), Spielzustand::KeineAngabe);

    const struct {
        double jetzt;
        Spielzustand zustand;
    } faelle[] = {
        {anpfiff - 16 * minute, Spielzustand::Vor},
        {anpfiff - 14 * minute, Spielzustand::Gleich},
        {anpfiff, Spielzustand::Laeuft},
        {anpfiff + 114 * minute, Spielzustand::Laeuft},
        {anpfiff + 116 * minute, Spielzustand::Vorbei},
    };
    // The samples lie on either side of 15 minutes before kick-off and of 115 minutes after it,
    // giving Vor, Gleich, Laeuft and Vorbei.
    for (const auto& f : faelle) {
        uhr.setzen(f.jetzt);
        EXPECT_EQ(tag.zustand(3), f.zustand) << (f.jetzt - anpfiff) / minute;
    }
    // Zeitkorrektur moves "now": two hours later the match is over.
    uhr.setzen(anpfiff + 10 * minute);
    // Ten minutes after kick-off plus a two-hour correction is 130 minutes, which is past the
    // Vorbei sample at 116.
    tag.setzeZeitkorrektur(2);
    EXPECT_EQ(tag.zustand(3), Spielzustand::Vorbei);
}

TEST(SpielplanDatei, LesenSchreiben) {
    Sp45 erster(45000.0), zweiter(45367.0);
    // The setters chain: 10:10 for match 7, 2:2 and closed for match 8, and the kick-off markers
    // 1.0 and 0.0 for matches 9 and 10.
    zweiter.setTore(7, 10, 10).setTore(8, 2, 2).setZu(8, true).setAnpfiff(9, 1.0).setAnpfiff(10, 0.0);
    // Writes a 40-byte name into match 1's home slot at 368 + 62 * (match - 1), so it runs on into
    // the away slot.
    textAn(zweiter.b, 368 + 62 * 0,
           std::string("M\xfcnchen") + std::string(33, 'x')); // runs into the away slot
    // Sets byte 368 to 200, more than the slot holds; the name still comes back cut to 30 bytes.
    zweiter.b[368] = static_cast<char>(200);

    // Two records and a partial tail: the second record counts.
    const auto l = spielplanAusBytes(erster.b + zweiter.b + std::string(100, '\x7f'), "t.sp45");
    ASSERT_TRUE(l) << l.meldung().text;
    const Spielplan& p = *l;
    EXPECT_EQ(p.Datum, 45367.0);
    // 0xFC becomes the two UTF-8 bytes of "ü"; seven characters plus 23 'x' make the 30-byte slot.
    EXPECT_EQ(p.Heim[1], "M\xc3\xbcnchen" + std::string(23, 'x')) << "cut to the 30-byte slot";
    EXPECT_EQ(p.Gast[45], "Gast 45");
    EXPECT_EQ(p.Tendenz[3], "1-0-2");
    EXPECT_EQ(p.Tore[7], (Torstand{10, 10}));
    EXPECT_EQ(p.Tore[8], (Torstand{2, 2}));
    EXPECT_TRUE(p.Zu[8]);
    EXPECT_FALSE(p.Zu[7]);

    // Writing: one record, strings cut to their slot, everything unused zero.
    Spielplan w = p;
    w.Tendenz[1] = "12345678901234";
    const std::string bytes = spielplanBytes(w);
    // One record is 3792 bytes.
    ASSERT_EQ(bytes.size(), 3792u);
    // The tendency is stored as the byte 0x0a (10) followed by its first ten characters.
    EXPECT_EQ(bytes.substr(3158, 11), std::string("\x0a") + "1234567890");
    EXPECT_EQ(bytes.substr(3788), std::string(4, '\0'));
    EXPECT_EQ(bytes[368 + 62 * 44 + 31 + 8], '\0') << "slot after \"Gast 45\" is zero";
    w.Tendenz[1] = "1234567890";
    // Once the tendency is cut to ten characters, reading the bytes back gives exactly w, so every
    // other field survives the round trip.
    EXPECT_EQ(*spielplanAusBytes(bytes, "x"), w);

    // Too short for one record: refused, not taken as an empty match day.
    EXPECT_FALSE(spielplanAusBytes(std::string(3600, '\0'), "k.sp45"));

    // Taking the record over: 10:10 reads 0:0 and ranks as a 0:0 draw; 1.0 and 0 kick-offs.
    FesteUhr uhr(45367.5);
    Spieltag tag(uhr);
    tag.uebernehmen(p, "t.sp45");
    // A 10:10 in the file is taken as 0:0, giving match 7 the rank value 46 - 7 = 39; the 2:2 of
    // match 8 heads the ranking.
    EXPECT_EQ(tag.plan().Tore[7], (Torstand{0, 0}));
    EXPECT_EQ(tag.rangWertVon(7), 39);
    EXPECT_EQ(tag.Rangliste().front(), 8);
    EXPECT_EQ(tag.zustand(9), Spielzustand::KeineAngabe);
    EXPECT_TRUE(tag.plan().Zu[10]);
    // Closed are match 8 (closed in the file) and match 10 (kick-off 0, postponed).
    EXPECT_EQ(tag.zuAnzahl(), 2);
    EXPECT_EQ(tag.suchnameVon(2), "Heim 2 - Gast 2");
}

TEST(SpielplanDatei, UnmoeglicheDatenWerdenAbgelehnt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string ab = "\n\nIch breche ab.";
    // The date error and the kick-off error name the file; the kick-off error also names the
    // match.
    const std::string datumFalsch =
        "Die Datei d.sp45 enthält kein gültiges Datum (erlaubt sind die Jahre 1900 bis 2200)." + ab;
    auto anstossFalsch = [&](int n) {
        return "Die Datei d.sp45 enthält für Spiel " + std::to_string(n) +
               " keinen gültigen Anstoß (erlaubt sind die Jahre 1900 bis 2200)." + ab;
    };
    const struct {
        double datum;
        int spiel;
        double anpfiff;
        std::string meldung; // empty: accepted
    } faelle[] = {
        {45367.0, 3, 45367.6, ""},
        {0.0, 3, 45367.6, ""}, // no date yet
        {45367.0, 3, 0.0, ""}, // postponed
        {45367.0, 3, 1.0, ""}, // no kick-off information
        {zuTageszahl(1900, 1, 1), 3, zuTageszahl(2200, 12, 31, 23, 59), ""},
        {1e300, 3, 45367.6, datumFalsch},
        {nan, 3, 45367.6, datumFalsch},
        {1e15, 3, 45367.6, datumFalsch},
        {zuTageszahl(1899, 12, 31), 3, 45367.6, datumFalsch},
        {45367.0, 23, 1e300, anstossFalsch(23)},
        {45367.0, 1, nan, anstossFalsch(1)},
        {45367.0, 45, -1e15, anstossFalsch(45)},
        {45367.0, 7, zuTageszahl(2201, 1, 1), anstossFalsch(7)},
    };
    for (const auto& f : faelle) {
        Sp45 b(f.datum);
        b.setAnpfiff(f.spiel, f.anpfiff);
        const auto l = spielplanAusBytes(b.b, "d.sp45");
        // An accepted file is compared as an empty message.
        EXPECT_EQ(l ? "" : l.meldung().text, f.meldung) << f.datum << " / " << f.spiel << ": " << f.anpfiff;
    }
    // Shown anyway (the program's own clock, a command-line time): defined, the zero point.
    EXPECT_EQ(datumText(1e300), "30.12.1899");
    EXPECT_EQ(anstossText(nan), "Sa.: 00:00");
}

TEST(SpielplanDatei, AltdateiWirdUmgeschrieben) {
    TempOrdner ordner("altdatei");
    std::string alt;
    for (int n = 1; n <= 45; ++n)
        alt += altSatz("0 - 1 -2", "Heim " + std::to_string(n), "Gast " + std::to_string(n));
    // Each legacy record is 73 bytes: 45 * 73 = 3285.
    ASSERT_EQ(alt.size(), 3285u);
    const auto pfad = ordner / "alt.sp45";
    schreiben(pfad, alt);

    Spielplan basis;
    basis.Datum = 45000.25;
    // The command line reads it without touching the file.
    const auto nurLesen = spielplanLesen(pfad, basis);
    ASSERT_TRUE(nurLesen);
    // spielplanLesen converts in memory only; the file still holds the legacy bytes.
    EXPECT_EQ(lesen(pfad), alt);

    // spielplanOeffnen gives the same plan, saves the legacy file as .bak and rewrites the file as
    // one 3792-byte record.
    const auto l = spielplanOeffnen(pfad, basis);
    ASSERT_TRUE(l) << l.meldung().text;
    EXPECT_EQ(*l, *nurLesen);
    // The original stays beside the converted file.
    EXPECT_EQ(lesen(ordner / "alt.sp45.bak"), alt);
    const std::string neu = lesen(pfad);
    ASSERT_EQ(neu.size(), 3792u);
    const Spielplan p = *spielplanAusBytes(neu, "alt.sp45");
    // The date comes from basis, and every match gets kick-off 1.0, score 10:10 and open.
    EXPECT_EQ(p.Datum, 45000.25) << "the date in memory stays";
    for (int n = 1; n <= 45; ++n) {
        EXPECT_EQ(p.Anpfiff[n], 1.0);
        EXPECT_EQ(p.Tore[n], (Torstand{10, 10}));
        EXPECT_FALSE(p.Zu[n]);
    }
    EXPECT_EQ(p.Heim[45], "Heim 45");
    EXPECT_EQ(p.Tendenz[1], "0 - 1 -2");

    // A second legacy file of the same name keeps the first copy.
    const std::string alt2 = alt.substr(0, 73);
    schreiben(pfad, alt2);
    ASSERT_TRUE(spielplanOeffnen(pfad, basis));
    EXPECT_EQ(lesen(ordner / "alt.sp45.bak"), alt);
    EXPECT_EQ(lesen(ordner / "alt.sp45.2.bak"), alt2);

    // A file without a single legacy record is refused and left alone.
    schreiben(pfad, "abc");
    EXPECT_FALSE(spielplanOeffnen(pfad, basis));
    EXPECT_EQ(lesen(pfad), "abc");
}

TEST(SpielplanDatei, UebergrosseDateiWirdNichtGelesen) {
    TempOrdner ordner("gross");
    const auto pfad = ordner / "gross.sp45";
    // One byte over 1 MiB.
    const std::string inhalt((std::size_t{1} << 20) + 1, 'x');
    schreiben(pfad, inhalt);
    const std::string meldung =
        "Die Datei gross.sp45 ist zu groß: Ich lese höchstens 1 MB.\n\nIch breche ab.";
    EXPECT_EQ(spielplanLesen(pfad, Spielplan{}).meldung().text, meldung);
    EXPECT_EQ(spielplanOeffnen(pfad, Spielplan{}).meldung().text, meldung);
    // Both readers refuse the file and leave it unchanged.
    EXPECT_EQ(dateiLesen(pfad).wert(), inhalt);
}

TEST(SpielplanDatei, speichernBeimSchliessen) {
    TempOrdner ordner("schliessen");
    const auto plan = ordner / "tag.sp45";
    schreiben(plan, Sp45().b);
    FesteUhr uhr(45367.0);
    Spieltag tag(uhr);
    tag.uebernehmen(*spielplanLesen(plan, tag.plan()), plan);
    tag.setzeTore(1, 3, 3);
    // A copy does not redirect the save on close.
    ASSERT_EQ(spielplanSchreiben(ordner / "kopie.sp45", tag.plan()).text, "");
    EXPECT_EQ(tag.SpielplanDatei(), plan);

    const auto spielstaende = ordner / "Spielstaende";
    // With the flag true, nothing is written: no Spielstaende folder appears and the plan file
    // keeps its bytes.
    EXPECT_EQ(speichernBeimSchliessen(tag, spielstaende, true).text, "");
    EXPECT_FALSE(std::filesystem::exists(spielstaende));
    EXPECT_EQ(lesen(plan), Sp45().b);

    // With the flag false, the scores go into a 90-byte Spielstaende.rm45 and the 3:3 is saved
    // into the plan file.
    EXPECT_EQ(speichernBeimSchliessen(tag, spielstaende, false).text, "");
    const std::string rm = lesen(spielstaende / "Spielstaende.rm45");
    ASSERT_EQ(rm.size(), 90u);
    // The first two bytes hold 345 low byte first: 345 % 256 and 345 / 256.
    EXPECT_EQ(static_cast<std::uint8_t>(rm[0]), 345 % 256);
    EXPECT_EQ(static_cast<std::uint8_t>(rm[1]), 345 / 256);
    EXPECT_EQ(static_cast<std::uint8_t>(rm[88]), 1);
    const Spielplan gespeichert = *spielplanLesen(plan, {});
    EXPECT_EQ(gespeichert.Tore[1], (Torstand{3, 3}));
    EXPECT_EQ(gespeichert.Tore[2], (Torstand{0, 0}));
}

} // namespace
} // namespace remis

// The program's search for a match's line (banded distance with a cut-off, pairing part first)
// against the plain search of the documented steps, on random pages.
#include "../referenz/live_wortlaut.h"

#include "common/seams.h"
#include "common/text.h"
#include "live/namensabstand.h"

#include <gtest/gtest.h>

namespace remis {
namespace {

// Random texts over a small alphabet (with an umlaut and a blank), so that near misses occur.
std::u32string zufallstext(MtZufall& z, std::size_t laenge) {
    // Six characters including an umlaut, a blank and a hyphen; the blank and hyphen also make up
    // the " - " separator, so random names can contain pieces that look like it.
    static const std::u32string kZeichen = U"abcü -";
    std::u32string s;
    for (std::size_t i = 0; i < laenge; ++i)
        s += kZeichen[z.zufall(static_cast<std::uint32_t>(kZeichen.size()))];
    return s;
}

// A copy with a few random edits.
std::u32string veraendert(MtZufall& z, std::u32string s, int aenderungen) {
    for (int k = 0; k < aenderungen; ++k) {
        // On an empty string p is 0, the one position where an insert is valid; deleting and
        // replacing are skipped when the string is empty.
        const std::size_t p = s.empty() ? 0 : z.zufall(static_cast<std::uint32_t>(s.size()));
        // One of three edits: delete a character, insert 'x', or replace with 'y'; both letters
        // lie outside the alphabet, so each insert and replace really changes the text.
        switch (z.zufall(3)) {
        case 0:
            if (!s.empty()) s.erase(p, 1);
            break;
        case 1:
            s.insert(p, 1, U'x');
            break;
        default:
            if (!s.empty()) s[p] = U'y';
        }
    }
    return s;
}

// Both cut-off checks must agree with comparing the reference percentage to the limit, for limits
// from 0 to 100. Half the pairs are edited copies and half are unrelated texts.
TEST(LiveWortlaut, AbstandsgrenzenGleichWieProzent) {
    MtZufall z(7);
    int hoechstensWahr = 0, unterWahr = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::u32string a = zufallstext(z, z.zufall(30));
        const std::u32string b =
            z.zufall(2) ? veraendert(z, a, static_cast<int>(z.zufall(8))) : zufallstext(z, z.zufall(40));
        const double p = wortlaut::namensabstand(a, b);
        for (std::size_t grenze : {0u, 10u, 33u, 60u, 100u}) {
            ASSERT_EQ(abstandHoechstens(a, b, grenze), p <= static_cast<double>(grenze));
            ASSERT_EQ(abstandUnter(a, b, grenze), p < static_cast<double>(grenze));
        }
        // The full distance must also match the reference value exactly.
        ASSERT_DOUBLE_EQ(Namensabstand(a, b), p);
        hoechstensWahr += abstandHoechstens(a, b, 60);
        unterWahr += abstandUnter(a, b, 10);
    }
    // These counts show that the true branch is hit often enough; a check that always answered
    // false would otherwise pass the equality assertions.
    EXPECT_GT(hoechstensWahr, 1000);
    EXPECT_GT(unterWahr, 100);
}

TEST(LiveWortlaut, ZeilensucheGleichWieWortlaut) {
    MtZufall z(11);
    // The prefixes stand for minutes, the kick-off time, half-time, time glued to postponed or
    // cancelled, and the empty and blank cases.
    const char32_t* vorn[] = {U"67'",           U"15:30", U"Halbzeit", U"15:30Verlegt",
                              U"15:30Abgesagt", U"45+2'", U"",         U" "};
    const char32_t* stand[] = {U" 1:0", U" -:-", U" 12:3", U"", U"1:1"};
    int gefunden = 0, leer = 0;
    for (int runde = 0; runde < 300; ++runde) {
        std::vector<std::u32string> namen;
        for (int k = 0; k < 6; ++k)
            namen.push_back(zufallstext(z, 3 + z.zufall(12)) + U" - " + zufallstext(z, 3 + z.zufall(12)));
        std::vector<std::string> zeilen;
        std::vector<std::u32string> zeichen;
        for (int k = 0; k < 40; ++k) {
            // Each of the 40 lines takes one of six names with up to three edits, so the same name
            // recurs and near misses occur.
            const std::u32string paarung = veraendert(z, namen[z.zufall(6)], static_cast<int>(z.zufall(4)));
            const std::u32string l = std::u32string(vorn[z.zufall(8)]) + paarung + stand[z.zufall(5)];
            zeichen.push_back(l);
            zeilen.push_back(zeichenZuUtf8(l));
        }
        // The page gets UTF-8 lines and the reference gets code-point lines, so the conversion is
        // part of what is compared.
        const Tagesseite seite(zeilen);
        for (const std::u32string& such : namen)
            for (int ab : {0, 3, 10}) {
                const int erwartet = wortlaut::ersteZeile(zeichen, such, ab);
                ASSERT_EQ(seite.ersteZeileFuer(such, ab), erwartet);
                (erwartet >= 0 ? gefunden : leer)++;
            }
    }
    // Both outcomes must occur often among the 300 × 6 × 3 = 5400 searches.
    EXPECT_GT(gefunden, 500);
    EXPECT_GT(leer, 500);
}

} // namespace
} // namespace remis

/*
 * Checks the five number ranges given as ten strings, a "von" and a "bis" per range. pruefen
 * validates them, beschriftungen and mengen derive captions and number sets from them, and
 * bereichVon maps a number to the first range holding it. The ranges are also stored in an INI
 * file under section "Filter", keys Spanne1 to Spanne10, and loaded back. The loader falls back to
 * the standard ranges when the stored set is unusable.
 */
#include "pools/zahlenbereiche.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace remis {
namespace {

namespace fs = std::filesystem;

Zahlenbereiche bereiche(std::array<std::string, 10> g) {
    return Zahlenbereiche{g};
}

// A set passes when its ranges together cover exactly 1 to 45. Overlaps are allowed, while numbers
// below 1 or above 45 fail just as gaps do.
TEST(Zahlenbereiche, PruefungenUndMeldungen) {
    const std::string vereinigung =
        "Die Zahlenbereiche müssen in Summe alle Zahlen von 1 bis 45 umfassen.\n\nIch breche erst einmal ab.";
    const struct {
        std::array<std::string, 10> grenzen;
        std::string meldung;
    } faelle[] = {
        {{"1", "9", "10", "18", "19", "27", "28", "36", "37", "45"}, ""},
        {{"1", "20", "15", "30", "31", "45", "", "", "", ""}, ""}, // overlap allowed
        {{"1", "9", "10", "18", "19", "27", "28", "36", "37", "44"}, vereinigung},
        {{"1", "9", "10", "18", "19", "27", "28", "36", "37", "50"}, vereinigung},
        {{"0", "9", "10", "18", "19", "27", "28", "36", "37", "45"}, vereinigung},
        {{"1", "9", "10", "18", "19", "27", "28", "36", "37", ""}, vereinigung}, // no caption, empty set
        {{"1", "45", "", "", "", "", "", "", "50", ""}, ""},                     // "bis" empty: takes no part
        {{"1", "9", "18", "10", "19", "27", "28", "36", "37", "45"},
         "Der \"von\"-Wert darf nicht größer als der \"bis\"-Wert sein.\n\nIch breche erst einmal ab."},
    };
    // grenzen[8] labels a failing case by its fifth "von".
    for (const auto& f : faelle) EXPECT_EQ(bereiche(f.grenzen).pruefen().text, f.meldung) << f.grenzen[8];

    const auto b = bereiche({"1", "20", "15", "30", "31", "45", "", "", "", ""});
    // A caption is "von - bis", and an unused range gives an empty caption.
    EXPECT_EQ(b.beschriftungen(), (std::array<std::string, 5>{"1 - 20", "15 - 30", "31 - 45", "", ""}));
    const Bereichsmengen m = b.mengen();
    // m is indexed from 0, so m[1] is the range 15 to 30, which holds 30 − 15 + 1 = 16 numbers.
    EXPECT_EQ(m[1].groesse(), 16);
    EXPECT_TRUE(m[3].leer());
    // bereichVon counts ranges from 1 and returns 0 for no range: 17 lies in 1-20 and 15-30 and
    // gives 1, 25 gives 2 and 46 gives 0.
    EXPECT_EQ(bereichVon(m, 17), 1); // the first range that holds it
    EXPECT_EQ(bereichVon(m, 25), 2);
    EXPECT_EQ(bereichVon(m, 46), 0);
}

TEST(Zahlenbereiche, SpeichernLadenUndVorgaben) {
    const fs::path p = fs::temp_directory_path() / "remis_bereiche_test.ini";
    fs::remove(p);
    IniDatei ini(p);
    // A missing file loads the standard ranges.
    EXPECT_EQ(Zahlenbereiche::laden(ini).grenzen, Zahlenbereiche::standard().grenzen);

    auto falsch = bereiche({"1", "9", "10", "18", "19", "27", "28", "36", "37", "44"});
    // speichern returns a value that tests true for a refused set, and in that case writes no key.
    EXPECT_TRUE(falsch.speichern(ini));
    EXPECT_FALSE(ini.existiert() && ini.hatSchluessel("Filter", "Spanne1")); // a refused set writes nothing

    const auto neu = bereiche({"1", "20", "15", "30", "31", "45", "", "", "", ""});
    ASSERT_FALSE(neu.speichern(ini));
    // Keys follow the string order, so Spanne4 holds the "bis" of range 2.
    EXPECT_EQ(ini.lesenText("Filter", "Spanne4"), "30");
    EXPECT_EQ(Zahlenbereiche::laden(ini).grenzen, neu.grenzen);

    // Only the first two characters are read back, so "4567" loads as "45".
    ASSERT_FALSE(ini.schreibenText("Filter", "Spanne10", "4567")); // at most two characters are read back
    EXPECT_EQ(Zahlenbereiche::laden(ini).bis(5), "45");

    // Deleting the bounds of range 1 and the "von" of range 2 restores every default.
    for (int n : {1, 2, 3}) ASSERT_FALSE(ini.schreibenText("Filter", "Spanne" + std::to_string(n), ""));
    // Emptying keys of the first two ranges makes the stored set unusable, and the whole set falls
    // back to the defaults, not only the emptied bounds.
    EXPECT_EQ(Zahlenbereiche::laden(ini).grenzen, Zahlenbereiche::standard().grenzen);
    fs::remove(p);
}

} // namespace
} // namespace remis

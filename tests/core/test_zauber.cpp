/*
 * Tests the Zauber pool editor and its command-line front end. Clicks move each match number 1..45
 * between normal, chosen and bank, and the pool-size, bank and full-system selectors follow the
 * pool. The pool then feeds catalogue systems, full systems, pasting and a CR LF pool file.
 * FolgeZufall replaces the random source with a fixed list, so each shuffle step can be traced by
 * hand. Within a test the order of calls matters, because setzeKeineBZ changes what the next click
 * does, and the CLI tests read the program's JSON to check the same rules across a process
 * boundary.
 */
#include "common/binomial.h"
#include "common/dateien.h"
#include "systems/zauber.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace remis {
namespace {

// Builds a Zahlenmenge from a brace list so expected pools can be written inline in comparisons.
Zahlenmenge menge(std::initializer_list<int> z) {
    return Zahlenmenge(z);
}

// A random source that answers from a list (then 0).
class FolgeZufall final : public Zufallsquelle {
public:
    explicit FolgeZufall(std::vector<std::uint32_t> werte) : m_werte(std::move(werte)) {}
    std::uint32_t zufall(std::uint32_t grenze) override {
        // Answers come in list order and are 0 once the list is used up, so an empty list makes
        // every Fisher-Yates step swap a position with itself. EXPECT_LT fails the test when a
        // listed value is not below the bound the caller asked for, so a wrong expectation shows
        // up at once instead of being passed on.
        const std::uint32_t w = m_i < m_werte.size() ? m_werte[m_i++] : 0;
        EXPECT_LT(w, grenze);
        return w;
    }

private:
    std::vector<std::uint32_t> m_werte;
    // Index of the next answer; it only grows, so each listed value is used once.
    std::size_t m_i = 0;
};

TEST(Zauber, KlickZyklusUndVierteBank) {
    Zauber z;
    // Turns bank numbers on, so a click cycles normal, chosen, bank, normal; setzeKeineBZ(true)
    // further down removes the bank step from the cycle.
    z.setzeKeineBZ(false);
    // Three clicks: chosen, bank, normal.
    const ZauberZahl folge[] = {ZauberZahl::Gewaehlt, ZauberZahl::Bank, ZauberZahl::Normal};
    for (ZauberZahl erwartet : folge) {
        z.klick(5);
        EXPECT_EQ(z.zahl(5), erwartet);
    }
    for (int n : {1, 2, 3}) {
        // Two clicks from normal make n a bank number, so 1, 2 and 3 fill the three bank places.
        z.klick(n);
        z.klick(n);
    }
    EXPECT_EQ(z.bank(), menge({1, 2, 3}));
    // A fourth bank number cannot be made: the second click turns the number back to normal.
    z.klick(4);
    z.klick(4);
    EXPECT_EQ(z.zahl(4), ZauberZahl::Normal);
    // Both counts are checked: the bank stays at three and 4 did not stay chosen either, so the
    // refused bank step leaves no trace.
    EXPECT_EQ(z.bankAnzahl(), 3);
    EXPECT_EQ(z.wahlAnzahl(), 0);

    // With "Keine BZ-Wahl" a bank number becomes chosen, a chosen one normal.
    z.setzeKeineBZ(true);
    // The 1 is a bank number here; with the switch on, one click takes it to chosen instead of on
    // to normal.
    z.klick(1);
    EXPECT_EQ(z.zahl(1), ZauberZahl::Gewaehlt);
    z.klick(1);
    EXPECT_EQ(z.zahl(1), ZauberZahl::Normal);
    z.klick(46); // not a match number: nothing
    // Only 2 and 3 remain in the pool: 5 went back to normal after three clicks, 1 and 4 are
    // normal, and 46 was ignored.
    EXPECT_EQ(z.poolGroesse(), 2);
}

TEST(Zauber, KlicksFuehrenDieAuswahlfelderNach) {
    const Systemkatalog katalog;
    Zauber z;
    // A fresh Zauber stands at pool size 24 with 0 bank numbers, and these are the catalogue
    // positions listed for that pair.
    EXPECT_EQ(z.systeme(katalog), (std::vector<int>{269, 293, 364, 393})); // as created: 24 and 0
    for (int n = 1; n <= 7; ++n) z.klick(n);
    EXPECT_EQ(z.comboWZ(), 24); // seven chosen numbers do not move the selectors
    z.klick(8);
    // From the eighth chosen number on, the pool size and the full-system size follow the pool;
    // AuswahlfelderKlemmen shows that 8 is the lowest pool size, which is why seven clicks left
    // the selector at 24.
    EXPECT_EQ(z.comboWZ(), 8);
    EXPECT_EQ(z.spVoll(), 8);
    EXPECT_EQ(z.comboBZ(), 0);
    const auto acht = z.systeme(katalog);
    EXPECT_EQ(acht, (std::vector<int>{253, 277, 297, 309}));
    EXPECT_EQ(katalog.ZauberSystemZeile(acht.front()), "8 WZ mit 0 BZ in 3 Reihen mit 2er Garantie");
    // A bank selector of 2 narrows the catalogue to a single system, even though the pool itself
    // holds no bank number.
    z.setzeComboBZ(2);
    EXPECT_EQ(z.systeme(katalog), (std::vector<int>{221}));
    EXPECT_EQ(katalog.ZauberSystemZeile(221), "8 WZ mit 2 BZ in 3 Reihen mit 2er Garantie");

    // Bank numbers count into the pool size and set the bank selector.
    z.setzeKeineBZ(false);
    z.klick(9);
    z.klick(9);
    // The bank number counts into the pool size, so 8 chosen plus 1 bank gives 9, and the bank
    // selector moves to 1.
    EXPECT_EQ(z.comboWZ(), 9);
    EXPECT_EQ(z.comboBZ(), 1);

    // All 45: the full-system size stops at its maximum.
    z.alle();
    EXPECT_EQ(z.poolGroesse(), 45);
    EXPECT_EQ(z.comboWZ(), 45);
    // The full-system size cannot follow to 45 because its range ends at 26; the bank selector
    // goes back to 0.
    EXPECT_EQ(z.spVoll(), 26);
    EXPECT_EQ(z.comboBZ(), 0);
}

TEST(Zauber, AuswahlfelderKlemmen) {
    Zauber z;
    const struct {
        int wert, wz, bz, voll;
    } faelle[] = {{3, 8, 3, 8}, {50, 45, 3, 26}, {-1, 8, 0, 8}, {20, 20, 3, 20}};
    // Each value goes into all three selectors. The expected columns show the ranges 8..45 for the
    // pool size, 0..3 for bank numbers and 8..26 for the full-system size; for example, 50 clamps
    // to 45, 3 and 26, and -1 clamps to 8, 0 and 8.
    for (const auto& f : faelle) {
        z.setzeComboWZ(f.wert);
        z.setzeComboBZ(f.wert);
        z.setzeSpVoll(f.wert);
        EXPECT_EQ(z.comboWZ(), f.wz) << f.wert;
        EXPECT_EQ(z.comboBZ(), f.bz) << f.wert;
        EXPECT_EQ(z.spVoll(), f.voll) << f.wert;
    }
}

TEST(Zauber, ZufallMischtMitFisherYates) {
    Zauber z;
    z.klick(1);
    // The chosen 1 from the click does not survive, because the draw replaces the whole pool with
    // the first 8 entries of the shuffled list.
    z.setzeComboZuf(8);
    // r = 44 at i = 0 swaps 1 and 45; r = 1 at i = 1 swaps 2 and 3; the rest stays.
    FolgeZufall zufall({44, 1});
    z.zufall(zufall);
    // After the two swaps the list begins 45, 3, 2, 4, 5, 6, 7, 8, and these eight entries become
    // the chosen pool; a bank count of 0 and both selectors at 8 follow from the new pool.
    EXPECT_EQ(z.wahl(), menge({45, 3, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(z.bankAnzahl(), 0);
    EXPECT_EQ(z.comboWZ(), 8);
    EXPECT_EQ(z.spVoll(), 8);
    // The list stays shuffled: the next draw starts from it.
    FolgeZufall nichts({});
    // With all-zero answers every swap is a no-op, so the result equals the previous draw only
    // because the shuffle starts from the kept order rather than from 1..45 again.
    z.zufall(nichts);
    EXPECT_EQ(z.wahl(), menge({45, 3, 2, 4, 5, 6, 7, 8}));
    // 30 numbers: the full-system size clamps.
    z.setzeComboZuf(30);
    z.zufall(nichts);
    EXPECT_EQ(z.wahlAnzahl(), 30);
    EXPECT_EQ(z.comboWZ(), 30);
    EXPECT_EQ(z.spVoll(), 26);
}

TEST(Zauber, Einfuegen) {
    // A pair of CR characters separates the paragraphs of a message; the CLI test further down
    // sees the same text with line feeds.
    const std::string ungueltig =
        "In der Zwischeablage sind ungültige Zeichen.\r\rIch breche erst einmal ab.";
    const std::string nichts = "Aus der Zwischeablage kann ich nichts lesen.\r\rIch breche erst einmal ab.";
    const struct {
        const char* text;
        std::string meldung;
        Zahlenmenge wahl;
    } faelle[] = {
        {"3, 7;12.19\t25", "", menge({3, 7, 12, 19, 25})},
        {" 1,2,3,4,5,6,7,8,9 ", "", menge({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"0,46,100,5", "", menge({5})}, // outside 1..45: ignored
        {"1,2\n3,4", ungueltig, {}},
        {"1,a", ungueltig, {}},
        {"1,-2", ungueltig, {}},
        {"   ", nichts, {}},
        {"17", nichts, {}},
        {"1,,2", "In der Zwischeablage steht \"\" ist keine ganze Zahl.\r\rIch breche erst einmal ab.", {}},
        {"1,99999999999",
         "In der Zwischeablage steht \"99999999999\" ist keine ganze Zahl.\r\r"
         "Ich breche erst einmal ab.",
         {}},
    };
    // Per the table, the accepted separators are comma, semicolon, dot, tab and spaces. A line
    // break, a letter or a minus sign is refused as an invalid character, blank text and a lone
    // number read as nothing, and an empty field or a number as large as 99999999999 is quoted in
    // the message. Numbers outside 1..45 are dropped without a message.
    for (const auto& f : faelle) {
        Zauber z;
        // The 44 marks the old pool: after a refusal it must still be there, and after a
        // successful paste it is gone, because the paste replaces the pool.
        z.klick(44);
        const Meldung m = z.einfuegen(f.text);
        EXPECT_EQ(m.text, f.meldung) << f.text;
        // A Meldung tests true when it carries a message; every refusal here is of kind Fehler.
        if (m) {
            EXPECT_EQ(m.art, Meldung::Art::Fehler);
            EXPECT_EQ(z.wahl(), menge({44})) << f.text; // unchanged
        } else {
            EXPECT_EQ(z.wahl(), f.wahl) << f.text;
        }
    }
    // Nine numbers move the pool size and the full-system size.
    Zauber z;
    // einfuegen returns an empty, false Meldung on success, so ASSERT_FALSE means the paste was
    // taken.
    ASSERT_FALSE(z.einfuegen("1,2,3,4,5,6,7,8,9"));
    EXPECT_EQ(z.comboWZ(), 9);
    EXPECT_EQ(z.spVoll(), 9);
}

TEST(Zauber, EinfuegenInDenVollenPoolSchliesstAus) {
    Zauber z;
    z.alle();
    // On a pool that holds all 45, pasting removes the listed numbers instead of replacing the
    // pool: 45 - 3 = 42 remain, and the full-system size stays at its ceiling.
    ASSERT_FALSE(z.einfuegen("1,2,3"));
    EXPECT_EQ(z.wahlAnzahl(), 42);
    EXPECT_FALSE(z.wahl().enthaelt(2));
    EXPECT_EQ(z.comboWZ(), 42);
    EXPECT_EQ(z.spVoll(), 26);
}

TEST(Zauber, Pooldatei) {
    Zauber z;
    z.setzeKeineBZ(false);
    for (int n : {5, 9, 12}) z.klick(n);
    z.klick(12);
    // Each pool number is written on its own CR LF line, and a bank number is written as 100 plus
    // the number, so bank 12 becomes 112.
    EXPECT_EQ(z.poolText(), "5\r\n9\r\n112\r\n");

    const std::filesystem::path ordner =
        std::filesystem::path(::testing::TempDir()) / "zauber_pool" / "Optionen";
    // Clearing the folder first makes the load below meet a missing file, even when an earlier run
    // left one behind.
    std::filesystem::remove_all(ordner);
    const auto datei = zauberPoolPfad(ordner);
    Zauber leer;
    // Loading and saving return a truthy value on failure and a false one on success.
    EXPECT_TRUE(zauberPoolLaden(datei, leer));   // missing: refused
    ASSERT_FALSE(zauberPoolSpeichern(datei, z)); // creates the folder
    Zauber geladen;
    ASSERT_FALSE(zauberPoolLaden(datei, geladen));
    // The round trip keeps roles: 5 and 9 come back chosen, and the 112 line comes back as bank
    // 12.
    EXPECT_EQ(geladen.wahl(), menge({5, 9}));
    EXPECT_EQ(geladen.bank(), menge({12}));
}

TEST(Zauber, PooldateiLesen) {
    const struct {
        const char* text;
        std::string meldung;
        Zahlenmenge wahl, bank;
    } faelle[] = {
        {"1\r\n2\r\n103\r\n", "", menge({1, 2}), menge({3})},
        {"0\r\n46\r\n100\r\n146\r\n7", "", menge({7}), {}}, // other values ignored, no final CR LF
        {"4\n\n104\r\n", "", {}, menge({4})},               // the later line wins, empty lines skipped
        {"1\r\nx\r\n",
         "In der Datei \"Zahlen.pool\" steht in Zeile 2 \"x\" ist keine ganze Zahl.\r\r"
         "Ich breche erst einmal ab.",
         menge({20}),
         {}},
    };
    for (const auto& f : faelle) {
        Zauber z;
        // The clicked 20 shows the outcome: a refused file leaves it in place, while an accepted
        // one replaces the pool.
        z.klick(20);
        const Meldung m = z.poolTextLesen(f.text);
        EXPECT_EQ(m.text, f.meldung) << f.text;
        EXPECT_EQ(z.wahl(), f.wahl) << f.text;
        EXPECT_EQ(z.bank(), f.bank) << f.text;
    }
    // Loading moves the selectors; the full-system size only while the pool fits its range.
    std::string dreissig;
    for (int n = 1; n <= 30; ++n) dreissig += std::to_string(n) + "\r\n";
    Zauber z;
    // Thirty numbers lie beyond the full-system range of 8..26, so spVoll keeps its earlier 24
    // while the pool selector moves to 30.
    ASSERT_FALSE(z.poolTextLesen(dreissig));
    EXPECT_EQ(z.comboWZ(), 30);
    EXPECT_EQ(z.spVoll(), 24);
    // Nine chosen numbers plus 110, which is bank 10, give pool size 10, full-system size 10 and
    // bank selector 1.
    ASSERT_FALSE(z.poolTextLesen("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n110\r\n"));
    EXPECT_EQ(z.comboWZ(), 10);
    EXPECT_EQ(z.spVoll(), 10);
    EXPECT_EQ(z.comboBZ(), 1);
}

TEST(Zauber, SystemReihen) {
    const Systemkatalog katalog;
    Zauber z;
    z.setzeKeineBZ(false);
    for (int n : {3, 8, 12, 20, 1}) z.klick(n);
    // The second click makes 1 a bank number, so the pool is 3, 8, 12 and 20 chosen plus bank 1.
    z.klick(1);
    z.setzeComboWZ(5);
    z.setzeComboBZ(1);
    // Position 68: RG 5, WZ 6; the pool has 4 chosen numbers and one bank number.
    const auto falsch = z.systemReihen(katalog, 68);
    ASSERT_FALSE(falsch);
    EXPECT_EQ(falsch.meldung(),
              Meldung::information("Gewähltes System für 6 Tippzahlen und die Anzahl der gewählten Zahlen "
                                   "stimmt nicht überein."));
    z.klick(30);
    z.klick(40);
    // With 30 and 40 added, six numbers are chosen, which matches. Every row has six numbers
    // including the bank number 1, the row count equals the catalogue's TR for the position, and
    // the rows come out sorted by their number lists.
    const auto reihen = z.systemReihen(katalog, 68);
    ASSERT_TRUE(reihen) << reihen.meldung().text;
    ASSERT_EQ(reihen->size(), static_cast<std::size_t>(katalog[68].TR));
    for (Zahlenmenge r : *reihen) {
        EXPECT_EQ(r.groesse(), 6);
        EXPECT_TRUE(r.enthaelt(1));
    }
    EXPECT_TRUE(std::is_sorted(reihen->begin(), reihen->end(),
                               [](Zahlenmenge a, Zahlenmenge b) { return a.zahlen() < b.zahlen(); }));
}

TEST(Zauber, Vollsystem) {
    Zauber z;
    for (int n = 1; n <= 12; ++n) z.klick(n * 3);
    z.setzeSpVoll(12);
    // C(12,6) = 924 rows; zauberKombiText prints such counts with a dot as thousands separator, as
    // 230.230 = C(26,6) shows below.
    EXPECT_EQ(zauberKombiText(z.spVoll()), "924");
    const auto voll = z.vollsystem();
    ASSERT_TRUE(voll);
    EXPECT_FALSE(voll->imKopf);
    // Rows come in lexicographic order: the first takes the six smallest numbers, the second
    // changes only the last number, and the last takes the six largest, 21 to 36.
    ASSERT_EQ(voll->reihen.size(), 924u);
    EXPECT_EQ(voll->reihen.front(), menge({3, 6, 9, 12, 15, 18}));
    EXPECT_EQ(voll->reihen[1], menge({3, 6, 9, 12, 15, 21}));
    EXPECT_EQ(voll->reihen.back(), menge({21, 24, 27, 30, 33, 36}));
    // Beyond the limit the rows stay in memory only.
    const auto kopf = z.vollsystem(923);
    ASSERT_TRUE(kopf);
    EXPECT_TRUE(kopf->imKopf);
    EXPECT_EQ(kopf->reihen.size(), 924u);
    EXPECT_EQ(zauberKombiText(26), "230.230");

    // Refusals.
    z.setzeSpVoll(13);
    EXPECT_EQ(z.vollsystem().meldung(),
              Meldung::information("Gewähltes Vollsystem für 13 Tippzahlen und die Anzahl der gewählten "
                                   "Zahlen stimmt nicht überein.\r\rIch breche erst einmal ab."));
    // Bank numbers are turned on, so the next click makes 3 a bank number, which the full system
    // refuses with its own message.
    z.setzeKeineBZ(false);
    z.klick(3); // chosen -> bank
    EXPECT_EQ(z.vollsystem().meldung(),
              Meldung::information(
                  "Für ein Vollsystem bitte keine Bankzahlen wählen.\r\rIch breche erst einmal ab."));
}

} // namespace
} // namespace remis

#include "cli_lauf.h"

#include <nlohmann/json.hpp>

namespace remis::cli {
namespace {

// Fails the test on a nonzero exit status and prints stderr, then parses stdout as JSON; invalid
// JSON throws and fails the test as well.
nlohmann::json jsonVon(const Lauf& l) {
    EXPECT_EQ(l.status, 0) << l.err;
    return nlohmann::json::parse(l.out);
}

TEST(CliZauber, WieErstelltUndMitAchtGeklicktenZahlen) {
    // The defaults match the core test: pool size and full-system size 24, C(24,6) = 134596
    // printed as 134.596, system 269 as the first of four, and no rows because none were built.
    const auto start = jsonVon(starte({"zauber", "--json"}));
    EXPECT_EQ(start["ComboWZ"], 24);
    EXPECT_EQ(start["spVoll"], 24);
    EXPECT_EQ(start["LKombi"], "134.596");
    EXPECT_EQ(start["system"], 269);
    EXPECT_EQ(start["systeme"].size(), 4u);
    EXPECT_TRUE(start["reihen"].is_null());

    Argumente args = {"zauber"};
    // Each number is passed as its own --klick pair, so the eight numbers become chosen just as
    // with eight clicks.
    for (const char* n : {"3", "8", "12", "20", "25", "30", "33", "41"}) {
        args.push_back("--klick");
        args.push_back(n);
    }
    // --system picks catalogue position 297 and --bilden builds its rows; the row count must equal
    // TR for 297, read from a fresh Systemkatalog in the test process.
    args.insert(args.end(), {"--system", "297", "--bilden", "--json"});
    const auto j = jsonVon(starte(args));
    EXPECT_EQ(j["wahl"], nlohmann::json({3, 8, 12, 20, 25, 30, 33, 41}));
    EXPECT_EQ(j["PAnz"], 8);
    EXPECT_EQ(j["ComboWZ"], 8);
    EXPECT_EQ(j["systeme"][0]["zeile"], "8 WZ mit 0 BZ in 3 Reihen mit 2er Garantie");
    EXPECT_EQ(j["system"], 297);
    const int tr = Systemkatalog()[297].TR;
    EXPECT_EQ(j["reihen"].size(), static_cast<std::size_t>(tr));
    EXPECT_EQ(j["LReihen"], std::to_string(tr));
    EXPECT_EQ(j["reihen"][0].size(), 6u);
    EXPECT_FALSE(j["imKopf"]);
}

TEST(CliZauber, VollsystemEinfuegenUndPooldatei) {
    // Pasting twelve numbers and then --voll yields C(12,6) = 924 rows, the first being 1 to 6.
    const auto voll =
        jsonVon(starte({"zauber", "--einfuegen", "1,2,3,4,5,6,7,8,9,10,11,12", "--voll", "--json"}));
    EXPECT_EQ(voll["spVoll"], 12);
    EXPECT_EQ(voll["reihen"].size(), 924u);
    EXPECT_EQ(voll["LReihen"], "924");
    EXPECT_EQ(voll["reihen"][0], nlohmann::json({1, 2, 3, 4, 5, 6}));

    // Pasting onto a full pool excludes; the full-system size stops at 26.
    const auto aus = jsonVon(starte({"zauber", "--alle", "--einfuegen", "1,2,3", "--json"}));
    EXPECT_EQ(aus["PAnz"], 42);
    EXPECT_EQ(aus["spVoll"], 26);

    const std::string datei = ::testing::TempDir() + "cli_zauber.pool";
    // --bz-wahl turns bank numbers on, so the two clicks on 12 make it a bank number before
    // --pool-speichern writes the file.
    const auto gespeichert = starte({"zauber", "--bz-wahl", "--klick", "5", "--klick", "9", "--klick", "12",
                                     "--klick", "12", "--pool-speichern", datei});
    EXPECT_EQ(gespeichert.status, 0) << gespeichert.err;
    // The second run loads the file written by the first, so the round trip crosses processes.
    const auto geladen = jsonVon(starte({"zauber", "--pool-datei", datei, "--json"}));
    EXPECT_EQ(geladen["wahl"], nlohmann::json({5, 9}));
    EXPECT_EQ(geladen["bank"], nlohmann::json({12}));
}

TEST(CliZauber, Ablehnungen) {
    // Core refusals reach stderr with each CR turned into a line feed and one more line feed at
    // the end. Without clicks the pool size stays 24, so both the full system and --bilden are
    // refused on count.
    const FehlerFall faelle[] = {
        {{"zauber", "--klick", "1", "--voll"},
         "Gewähltes Vollsystem für 24 Tippzahlen und die Anzahl der gewählten Zahlen stimmt nicht "
         "überein.\n\n"
         "Ich breche erst einmal ab.\n"},
        {{"zauber", "--bilden"},
         "Gewähltes System für 24 Tippzahlen und die Anzahl der gewählten Zahlen stimmt nicht überein.\n"},
        {{"zauber", "--einfuegen", "1;x"},
         "In der Zwischeablage sind ungültige Zeichen.\n\nIch breche erst einmal ab.\n"},
        {{"zauber", "--system", "0"},
         "Das System 0 ist für die gewählte Poolgröße und Bankzahl nicht gelistet.\n"},
    };
    erwarteFehler(faelle);
    // A click outside 1..45 is refused as an input error with the status kFehlerEingabe.
    const auto falsch = starte({"zauber", "--klick", "46"});
    EXPECT_EQ(falsch.status, kFehlerEingabe);
    EXPECT_NE(falsch.err.find("Ungültiger Wert \"46\" für --klick"), std::string::npos) << falsch.err;
}

} // namespace
} // namespace remis::cli

// The commands historie beispiel|ergaenzen and statistik.
#include "spieltag_bytes.h"

#include "cli_lauf.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace remis::cli {
namespace {

using namespace testbytes;
using nlohmann::json;

// Thirty records of 24 bytes make 720. The 30th record lies 29 weeks after 06.01.2018, which is
// 28.07.2018.
TEST(CliHistorie, BeispielIstReproduzierbar) {
    TempOrdner ordner("cli_historie_beispiel");
    const std::string a = (ordner / "a.rmz").string(), b = (ordner / "b.rmz").string();
    ASSERT_EQ(starte({"historie", "beispiel", "--runden", "30", "--saat", "5", "-o", a}).status, 0);
    ASSERT_EQ(starte({"historie", "beispiel", "--runden", "30", "--saat", "5", "-o", b}).status, 0);
    EXPECT_EQ(lesen(a).size(), 720u);
    EXPECT_EQ(lesen(a), lesen(b));
    const Lauf l = starte({"statistik", a, "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    const json j = json::parse(l.out);
    EXPECT_EQ(j["reihen"], 30);
    EXPECT_EQ(j["gewinnreihen"][29]["datum"], "28.07.2018");
}

// ergaenzen creates the missing file from two rows and then appends a third, giving 72 bytes. Rows
// are written as six numbers, then "+" and the extra number.
TEST(CliHistorie, ErgaenzenLegtAnUndPrueft) {
    TempOrdner ordner("cli_historie_ergaenzen");
    const std::string datei = (ordner / "gesamt.rmz").string();
    Lauf l =
        starte({"historie", "ergaenzen", datei, "--reihe", "27,5,7,41,12,13+14", "--reihe", "1,2,3,4,5,6+7"});
    ASSERT_EQ(l.status, 0) << l.err;
    EXPECT_EQ(lesen(datei).size(), 48u);
    l = starte({"historie", "ergaenzen", datei, "--reihe", "10,11,12,20,21,30+45"});
    ASSERT_EQ(l.status, 0) << l.err;
    const std::string drei = lesen(datei);
    ASSERT_EQ(drei.size(), 72u);

    const std::string ab = "\n\nIch breche erst einmal ab.\n";
    // The stored rows are checked together with the new one, so the new row is reported as row 4.
    const FehlerFall faelle[] = {
        {{"historie", "ergaenzen", datei, "--reihe", "1,2,3,4,5,6"},
         "Die Reihe \"1,2,3,4,5,6\" ist als R1,R2,R3,R4,R5,R6+ZZ anzugeben.\n"},
        {{"historie", "ergaenzen", datei, "--reihe", "1,2,3,4,5,6+6"},
         "In Zeile 4 ist die Zusatzzahl 6 zugleich eine Gewinnzahl." + ab},
        {{"historie", "ergaenzen", datei, "--reihe", "1,2,3,4,5,x+9"},
         "In Zeile 4, Spalte 6 steht \"x\", das ist keine ganze Zahl." + ab},
    };
    erwarteFehler(faelle);
    // Refused additions leave the three stored records untouched.
    EXPECT_EQ(lesen(datei), drei);
}

TEST(CliStatistik, ZahlenDerHandzaehlung) {
    TempOrdner ordner("cli_statistik");
    const std::string datei = (ordner / "gesamt.rmz").string();
    ASSERT_EQ(starte({"historie", "ergaenzen", datei, "--reihe", "27,5,7,41,12,13+14", "--reihe",
                      "1,2,3,4,5,6+7", "--reihe", "10,11,12,20,21,30+45"})
                  .status,
              0);
    // The period 2..3 leaves record 1 out. The custom ranges overlap at 15..20.
    Lauf l =
        starte({"statistik", datei, "--von", "2", "--bis", "3", "--bereiche", "1-20,15-30,31-45", "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    json j = json::parse(l.out);
    EXPECT_EQ(j["gewinnreihen"][0],
              json::parse(R"({"nr":1,"datum":"06.01.2018","tag":43106,"rang":[27,5,7,41,12,13],
                                                   "zz":14,"aufsteigend":[5,7,12,13,27,41]})"));
    EXPECT_EQ(j["zeitraum"], json::parse(R"({"von":2,"bis":3,"reihen":2})"));
    EXPECT_EQ(j["verteilung"].size(), 46u);
    EXPECT_EQ(j["verteilung"][12], 1); // the period leaves record 1 out
    EXPECT_EQ(j["verteilung"][1], 1);
    // Record 3 has 10 11 12 20 in 1-20, so its 20 counts there only. This gives four in range 1
    // and two (21, 30) in range 2. Record 2 has all six numbers in range 1.
    EXPECT_EQ(j["bereiche"][0], json::parse(R"({"name":"1 - 20","anzahl":[0,0,0,0,1,0,1]})"));
    EXPECT_EQ(j["bereiche"][1], json::parse(R"({"name":"15 - 30","anzahl":[1,0,1,0,0,0,0]})"));
    EXPECT_EQ(j["bereiche"][3], json::parse(R"({"name":"","anzahl":null})"));
    EXPECT_EQ(j["nachbarn"]["1x6"], 1);
    EXPECT_EQ(j["nachbarn"]["1x2 1x3"], 1);
    EXPECT_EQ(j["nachbarn"]["1x2"], 0);
    // The JSON gap list starts at gap 1. Record 2 gives gap 1 at every position and record 3 at
    // positions 0, 1 and 3, which yields [2,2,1,2,1].
    EXPECT_EQ(j["abstaende"][0], json({2, 2, 1, 2, 1}));
    // JSON index 4 stands for number 5.
    EXPECT_EQ(j["kleinste"][4], 1); // whole history: 5 of record 1 counts
    // Numbers drawn once come first in number order, numbers never drawn last.
    EXPECT_EQ(j["sortierung"][0], 1);
    EXPECT_EQ(j["sortierung"][11], 30);
    // 7 was drawn only in record 1, which the period leaves out, so it ranks among the undrawn
    // numbers.
    EXPECT_EQ(j["sortierung"][12], 7);
    EXPECT_EQ(j["sortierung"][44], 45);

    l = starte({"statistik", datei});
    ASSERT_EQ(l.status, 0) << l.err;
    // Without --von and --bis the period covers all three records, 06.01 to 20.01.2018.
    EXPECT_NE(l.out.find("3 Gewinnreihen\nAuswertungszeitraum: von 06.01.2018 bis 20.01.2018, Reihen: 3\n"),
              std::string::npos);
    EXPECT_NE(l.out.find("1x2 1x3: 1\n"), std::string::npos);

    // The first 50 bytes are two records plus a two-byte tail.
    schreiben(ordner / "kurz.rmz", lesen(datei).substr(0, 50));
    // The last range set leaves out 45 and is refused.
    const FehlerFall faelle[] = {
        {{"statistik", datei, "--von", "3", "--bis", "2"},
         "Bitte korrigieren Sie den Auswertungszeitraum.\n"},
        {{"statistik", datei, "--bis", "4"},
         "Eine Gewinnreihe 4 gibt es nicht: Die Datei enthält 3 Gewinnreihen.\n"},
        {{"statistik", (ordner / "kurz.rmz").string()},
         "Die Datei kurz.rmz endet mit einer unvollständigen Gewinnreihe: Die letzten 2 Bytes ergeben keinen "
         "ganzen "
         "Datensatz (24 Bytes je Gewinnreihe).\n\nEs werden nur die 2 vollständigen Gewinnreihen "
         "verwendet.\n"},
        {{"statistik", datei, "--bereiche", "1-9,10-18,19-27,28-36,37-44"},
         "Die Zahlenbereiche müssen in Summe alle Zahlen von 1 bis 45 umfassen.\n\nIch breche erst einmal "
         "ab.\n"},
        {{"statistik", (ordner / "fehlt.rmz").string()},
         "Die Datei " + (ordner / "fehlt.rmz").string() + " gibt es nicht.\n"},
    };
    erwarteFehler(faelle);
}

} // namespace
} // namespace remis::cli

// The commands "spielplan import" and "spielplan zeigen".
#include "spieltag_bytes.h"

#include "cli_lauf.h"
#include "common/datumzeit.h"
#include "matchday/spielplan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace remis::cli {
namespace {

using namespace testbytes;

// Each match comes as number, weekday and time, home, ":", away and tendency, after a header line.
// Match 3 has no kick-off line.
const char* const kText = "Nr. Beginn Begegnung Tendenz\n"
                          "1\nSonntag 18:30\nFC Nordstadt\n:\nSV Südhafen\n4-4-2\n"
                          "2\nFreitag 20:30\nTSV Oberdorf\n:\nSC Westend\n5-3-2\n"
                          "3\nBSV Ost\n:\nFC West\n3-3-4\n";

struct Dateien {
    // Members are built in declaration order, so the folder exists before the paths derived from
    // it.
    TempOrdner ordner{"spielplan_cli"};
    std::string text = (ordner / "text.txt").string();
    std::string aus = (ordner / "aus.sp45").string();
    Dateien() { schreiben(text, kText); }
};

TEST(CliSpielplan, ImportWieDatenAuslesenUndSpeichern) {
    Dateien d;
    // The first day, 19.08.2023, sets the date; Sunday 18:30 becomes 20.08 and, with the Friday
    // option on, Friday 20:30 becomes 18.08, the day before.
    const Lauf l = starte({"spielplan", "import", d.text, "--erster-tag", "19.08.2023", "--json"});
    ASSERT_EQ(l.status, 0) << l.err;
    const auto j = nlohmann::json::parse(l.out);
    EXPECT_EQ(j["datum"], zuTageszahl(2023, 8, 19));
    EXPECT_EQ(j["freitag"], true);
    EXPECT_EQ(j["gelesen"], 3);
    // Three matches are read, yet all 45 are output; the unset score shows as [10,10].
    ASSERT_EQ(j["spiele"].size(), 45u);
    const auto& s1 = j["spiele"][0];
    EXPECT_EQ(s1["zelle"], "So. 18:30");
    EXPECT_DOUBLE_EQ(s1["anpfiff"].get<double>(), zuTageszahl(2023, 8, 20, 18, 30));
    EXPECT_EQ(s1["anstoss"], "So.: 18:30");
    EXPECT_EQ(s1["gast"], "SV Südhafen");
    EXPECT_EQ(s1["tore"], nlohmann::json::parse("[10,10]"));
    EXPECT_DOUBLE_EQ(j["spiele"][1]["anpfiff"].get<double>(), zuTageszahl(2023, 8, 18, 20, 30));
    EXPECT_EQ(j["spiele"][2]["anpfiff"], 0.0); // no kick-off line: postponed
    EXPECT_EQ(j["spiele"][2]["anstoss"], "");

    // Friday box unticked, empty kick-off as Saturday 15:30, cells edited, written with -o.
    const Lauf o = starte({"spielplan", "import", d.text, "--jetzt", "2023-08-17T10:00", "--ohne-freitag",
                           "--ohne-anstoss", "--zelle", "1,ergebnis=2 : 1", "--zelle",
                           "3,heim=" + std::string(35, 'x'), "-o", d.aus, "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    const auto k = nlohmann::json::parse(o.out);
    EXPECT_EQ(k["datum"], zuTageszahl(2023, 8, 19)); // third entry of the first-day list
    EXPECT_DOUBLE_EQ(k["spiele"][1]["anpfiff"].get<double>(), zuTageszahl(2023, 8, 25, 20, 30));
    EXPECT_DOUBLE_EQ(k["spiele"][2]["anpfiff"].get<double>(), zuTageszahl(2023, 8, 19, 15, 30));
    const auto plan = spielplanLesen(d.aus, Spielplan{});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->Tore[1], (Torstand{2, 1}));
    // The 35-character home name is cut to 30 characters when written.
    EXPECT_EQ(plan->Heim[3], std::string(30, 'x'));
    EXPECT_EQ(plan->Datum, zuTageszahl(2023, 8, 19));

    // The file as the window shows it: the score only once the kick-off has passed.
    for (const auto& [jetzt, ergebnis] :
         {std::pair{"2023-08-20T18:29", ""}, std::pair{"2023-08-20T18:31", "2 : 1"}}) {
        const Lauf z = starte({"spielplan", "zeigen", d.aus, "--jetzt", jetzt, "--json"});
        ASSERT_EQ(z.status, 0) << z.err;
        const auto zj = nlohmann::json::parse(z.out);
        EXPECT_EQ(zj["freitag"], true);
        EXPECT_EQ(zj["zeilen"][0]["anpfiff"], "So.: 18:30");
        EXPECT_EQ(zj["zeilen"][0]["ergebnis"], ergebnis);
        // Row index 4 is match 5, which the text never filled.
        EXPECT_EQ(zj["zeilen"][4]["heim"], "");
    }
}

TEST(CliSpielplan, Windows1252UndText) {
    Dateien d;
    // CRLF line ends and the single CP1252 byte 0xFC in the home name.
    schreiben(d.text, "1\r\nSamstag 15:30\r\nFC S\xFC"
                      "dhafen\r\n:\r\nSV Nord\r\n1-2-3\r\n");
    const Lauf l = starte({"spielplan", "import", d.text, "--erster-tag", "16.03.2024"});
    ASSERT_EQ(l.status, 0) << l.err;
    // Without --json, each match is printed as one tab-separated line with "ü" in UTF-8.
    EXPECT_NE(l.out.find("1\tSa.: 15:30\tFC Südhafen\tSV Nord\t1-2-3\n"), std::string::npos) << l.out;
}

TEST(CliSpielplan, FehlerSchreibenNichts) {
    Dateien d;
    const std::string leer = (d.ordner / "leer.txt").string(), ohneEins = (d.ordner / "ohne.txt").string();
    schreiben(leer, " \n\t\n");
    // The text has no match 1, so nothing is taken and the table counts as empty.
    schreiben(ohneEins, "2\nA-Team\nB-Team\n1-1-1\n");
    const FehlerFall faelle[] = {
        {{"spielplan", "import", leer, "-o", d.aus},
         "Das Textfeld ist leer. Es gibt nichts zu übertragen.\n\nIch breche erst einmal ab.\n"},
        {{"spielplan", "import", ohneEins, "-o", d.aus},
         "Die Tabelle ist leer. Es gibt nichts zu speichern.\n\nIch breche erst einmal ab.\n"},
        {{"spielplan", "import", d.text, "--zelle", "5,anpfiff=Sa. 25:99", "-o", d.aus},
         "Spiel 5: \"25:99\" ist keine gültige Uhrzeit.\n"},
        {{"spielplan", "import", d.text, "--zelle", "2,ergebnis=x:1", "-o", d.aus},
         "Spiel 2: \"x:1\" ist kein gültiges Ergebnis.\n"},
        {{"spielplan", "import", d.text, "--zelle", "46,heim=A"},
         "Ungültiger Wert \"46,heim=A\" für --zelle. Erwartet: Spielnummer 1 bis 45, Spalte anpfiff, heim, "
         "gast, "
         "tendenz oder ergebnis und der Text, z. B. 5,ergebnis=2 : 1.\n"},
        {{"spielplan", "import", d.text, "--erster-tag", "31.02.2024"},
         "Ungültiger Wert \"31.02.2024\" für --erster-tag. Erwartet: TT.MM.JJJJ.\n"},
        {{"spielplan", "zeigen", (d.ordner / "fehlt.sp45").string()},
         "Die Spielplan-Datei " + (d.ordner / "fehlt.sp45").string() + " gibt es nicht.\n"},
    };
    // Each command must fail with exactly the stated error text.
    erwarteFehler(faelle);
    // None of the failing runs has created the -o file.
    EXPECT_FALSE(std::filesystem::exists(d.aus));
}

} // namespace
} // namespace remis::cli

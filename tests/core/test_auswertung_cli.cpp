// The commands spieltag, auswerten and suche on fixture files built byte by byte.
#include "spieltag_bytes.h"

#include "cli_lauf.h"

#include <gtest/gtest.h>

#include <sstream>

namespace remis::cli {
namespace {

using namespace testbytes;

using Ergebnis = Lauf;

struct CliDateien {
    TempOrdner ordner{"cli"};
    std::string sp, n, s, alt;
    CliDateien() {
        // Every match 10:10 except a 1:1 in match 30; match 3 postponed, match 5 without kick-off.
        Sp45 plan;
        plan.setTore(30, 1, 1).setAnpfiff(3, 0.0).setAnpfiff(5, 1.0);
        sp = (ordner / "tag.sp45").string();
        schreiben(sp, plan.b);
        n = (ordner / "k.n45").string();
        schreiben(
            n,
            n45({{1, 2, 3, 4, 5, 6}, {0, 30, 8, 9, 10, 11}, {7, 12, 20, 21, 30, 44}, {12, 7, 1, 2, 3, 4}}));
        s = (ordner / "k.s45").string();
        schreiben(s, s45Feld(1, {1, 2, 3, 4, 5, 6, 30}));
        alt = (ordner / "alt.sp45").string();
        std::string b;
        for (int i = 1; i <= 45; ++i) b += altSatz("1-0-2", "A", "B");
        schreiben(alt, b);
    }
};

TEST(CliSpieltag, BeispielUndOptionen) {
    CliDateien d;
    const Ergebnis e = starte({"spieltag", d.sp, "--json", "--jetzt", "2024-03-16T15:40"});
    ASSERT_EQ(e.status, 0) << e.err;
    EXPECT_EQ(
        e.out.rfind(
            "{\"datum\":45367,\"spiele\":[{\"nr\":1,\"heim\":\"Heim 1\",\"gast\":\"Gast 1\",\"tendenz\":"
            "\"1-0-2\",\"anpfiff\":45367.645833333336,\"anstoss\":\"Sa.: 15:30\",\"tore\":[0,0],"
            "\"zu\":false,\"rangwert\":45,\"zustand\":\"laeuft\"},",
            0),
        0u);
    EXPECT_NE(
        e.out.find("{\"nr\":3,\"heim\":\"Heim 3\",\"gast\":\"Gast 3\",\"tendenz\":\"1-0-2\",\"anpfiff\":0,"
                   "\"anstoss\":\"\",\"tore\":[0,0],\"zu\":true,\"rangwert\":43,\"zustand\":\"verlegt\"}"),
        std::string::npos);
    EXPECT_NE(
        e.out.find(
            "\"anstoss\":\"\",\"tore\":[0,0],\"zu\":false,\"rangwert\":41,\"zustand\":\"keine Angabe\"}"),
        std::string::npos);
    EXPECT_NE(e.out.find("\"rangliste\":[30,1,2,3,4,5,6],\"gewinnzahlen\":[1,2,3,4,5,30],\"zusatzzahl\":6,"
                         "\"remis\":[44,1,0,0,0,0],\"offen\":44,\"zu\":1,\"direkteingabe\":false}\n"),
              std::string::npos);

    // Options in order: 30 back to 1:0, then 7 becomes 2:2, then direct entry.
    const Ergebnis o = starte({"spieltag", d.sp, "--tor", "30=1:0", "--tor", "7=2:2", "--zu", "7", "--offen",
                               "3", "--direkt", "9,8,7+1", "--json"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("\"rangliste\":[7,8,9,1],\"gewinnzahlen\":[7,8,9],\"zusatzzahl\":1,"
                         "\"remis\":[43,0,1,0,0,0],\"offen\":43,\"zu\":2,\"direkteingabe\":true}"),
              std::string::npos)
        << o.out;
    const Ergebnis alle = starte({"spieltag", d.sp, "--alle-zu", "--json"});
    EXPECT_NE(alle.out.find("\"offen\":0,\"zu\":45"), std::string::npos);

    // A legacy file is read, not rewritten.
    const std::string vorher = lesen(d.alt);
    const Ergebnis a = starte({"spieltag", d.alt, "--json"});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_NE(a.out.find("\"anpfiff\":1,\"anstoss\":\"\",\"tore\":[0,0],\"zu\":false,\"rangwert\":45,"
                         "\"zustand\":\"keine Angabe\""),
              std::string::npos);
    EXPECT_EQ(lesen(d.alt), vorher);
}

TEST(CliSpieltag, FehlerSchreibenNichts) {
    CliDateien d;
    schreiben(d.ordner / "kurz.sp45", std::string(3600, '\0'));
    const Argumente faelle[] = {
        {"spieltag"},
        {"spieltag", (d.ordner / "fehlt.sp45").string()},
        {"spieltag", (d.ordner / "kurz.sp45").string()},
        {"spieltag", d.sp, "--tor", "30=1:13"},
        {"spieltag", d.sp, "--tor", "46=1:1"},
        {"spieltag", d.sp, "--tor"},
        {"spieltag", d.sp, "--zu", "0"},
        {"spieltag", d.sp, "--direkt", "1,2,x"},
        {"spieltag", d.sp, "--direkt", "1,1"},
        {"spieltag", d.sp, "--direkt", "1,2,3,4,5,6,7"},
        {"spieltag", d.sp, "--jetzt", "2024-02-30T10:00"},
        {"spieltag", d.sp, "--bunt"},
        {"auswerten", d.sp},
        {"auswerten", d.sp, (d.ordner / "leer.n45").string()},
        {"suche", d.n},
        {"suche", d.s, "7"},
    };
    schreiben(d.ordner / "leer.n45", "");
    for (const auto& args : faelle) {
        const Ergebnis e = starte(args);
        EXPECT_EQ(e.status, kFehlerEingabe) << args.back();
        EXPECT_EQ(e.out, "") << args.back();
        EXPECT_NE(e.err, "") << args.back();
    }
    EXPECT_EQ(starte({"auswerten", d.sp, (d.ordner / "leer.n45").string()}).err,
              "Die Datei leer.n45 enthält keine Daten.\n\nIch breche ab.\n");
}

TEST(CliAuswerten, JsonUndChancen) {
    CliDateien d;
    // All closed: results. Winning numbers 30, 1..5, additional number 6.
    const Ergebnis e = starte({"auswerten", d.sp, d.n, d.s, "--alle-zu", "--json"});
    ASSERT_EQ(e.status, 0) << e.err;
    EXPECT_EQ(
        e.out.substr(0, 300),
        std::string(
            "{\"anzeige\":\"Ergebnis\",\"scheine\":[{\"datei\":\"k.n45\",\"art\":\"normal\",\"raster\":[{"
            "\"feld\":null,\"system\":null,\"reihen\":[{\"nr\":1,\"zahlen\":[1,2,3,4,5,6],\"klasse\":"
            "\"5 + ZZ\",\"schluessel\":\"2\"},{\"nr\":2,\"zahlen\":[0,30,8,9,10,11],\"klasse\":\"0\","
            "\"schluessel\":\"7\"},{\"nr\":3,\"zahlen\":[7,12,20,21,30,44],\"klasse\":\"0\",\"schluessel\":"
            "\"7\"}")
            .substr(0, 300));
    EXPECT_NE(e.out.find("\"treffer\":[0,1,0,1,0,0,0,2],\"chancen\":null,\"remis\":{\"offen\":29,\"pos\":29,"
                         "\"neg\":0,\"ziel\":29}}]}"),
              std::string::npos)
        << e.out;
    EXPECT_NE(
        e.out.find(
            "{\"datei\":\"k.s45\",\"art\":\"system\",\"raster\":[{\"feld\":1,\"system\":\"007\",\"reihen\":"
            "[{\"nr\":1,\"zahlen\":[1,2,3,4,5,6],\"klasse\":\"5 + ZZ\",\"schluessel\":\"2\"},"),
        std::string::npos);

    // The chance of a row while matches are open: the best class its numbers can still reach.
    // Here (match 3 is postponed, so the row avoids it) four numbers are open, 11 is a closed 1:1
    // that five matches outrank and 20 a closed 0:0 that 20 matches outrank: the best reachable
    // class is "5".
    schreiben(d.ordner / "b.n45", n45({{1, 2, 4, 6, 11, 20}}));
    const Ergebnis c = starte({"auswerten", d.sp,     (d.ordner / "b.n45").string(),
                               "--tor",     "30=1:0", "--tor",
                               "11=1:1",    "--tor",  "41=2:2",
                               "--tor",     "42=2:2", "--tor",
                               "43=2:2",    "--tor",  "44=2:2",
                               "--tor",     "45=2:2", "--zu",
                               "11",        "--zu",   "20",
                               "--json"});
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_NE(c.out.find("\"anzeige\":\"Chance\""), std::string::npos);
    EXPECT_NE(c.out.find("\"klasse\":\"5\",\"schluessel\":\"3\"}],\"treffer\":[0,0,0,0,0,0,0,1],"
                         "\"chancen\":[0,0,1,0,0,0]"),
              std::string::npos)
        << c.out;
}

TEST(CliSuche, NormalisierungUndTexte) {
    CliDateien d;
    const std::string treffer = "3\t7\t12\t20\t21\t30\t44\n4\t12\t7\t1\t2\t3\t4\n2 Reihen\n";
    for (const char* eingabe : {"7 12", "12,7", "7, 12", "7;12", " 7 ,  12 "}) {
        const Ergebnis e = starte({"suche", d.n, eingabe});
        EXPECT_EQ(e.status, 0) << eingabe;
        EXPECT_EQ(e.out, treffer) << eingabe;
    }
    EXPECT_EQ(starte({"suche", d.n, "30 11"}).out, "2\t\t30\t8\t9\t10\t11\n1 Reihe\n");
    EXPECT_EQ(starte({"suche", d.n, "1 45"}).out, "Keine Reihe\n");
    const Ergebnis sieben = starte({"suche", d.n, "1 2 3 4 5 6 7"});
    EXPECT_EQ(sieben.status, kFehlerEingabe);
    EXPECT_EQ(sieben.err,
              "Bitte geben Sie maximal sechs Zahlen als Kombination ein.\n\nIch breche erst einmal ab.\n");
    EXPECT_EQ(
        starte({"suche", d.n, " "}).err,
        "Das Textfeld ist leer. Bitte eine Zahlenkombination eintragen.\n\nIch breche erst einmal ab.\n");
}

} // namespace
} // namespace remis::cli

// The .xls reader in its own process: the helper's output form and what happens when the
// helper crashes, hangs or prints something else.
#include "pools/xlsformeln.h"
#include "pools/xlsleser.h"
#include "xls_mappe.h"

#include "common/dateien.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace remis {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(XlsLeser, AusgabeHinUndZurueck) {
    const std::vector<XlsZelle> zellen{{1, 1, "7"},
                                       {1, 2, "a\tb"},
                                       {2, 256, "Zeile\r\nzwei"},
                                       {10000000, 3, "\\t ist kein Tab"},
                                       {3, 1, "Straße"}};
    const std::string a = xlsAusgabe(zellen);
    EXPECT_EQ(a.find("Zeile\r"), std::string::npos); // one line per cell
    EXPECT_EQ(xlsAusgabeLesen(a), zellen);
    EXPECT_EQ(xlsAusgabeLesen(xlsAusgabe({})), std::vector<XlsZelle>{});
}

TEST(XlsLeser, FremdeAusgabeIstKeineMappe) {
    const char* const faelle[] = {
        "",                                           // nothing
        "remisfuchs-xls 1\n1\t1\t7\n",                // cut off before the end line
        "remisfuchs-xls 2\nende\n",                   // another form
        "remisfuchs-xls 1\n1\t1\t7\nende\nmehr\n",    // something after the end
        "remisfuchs-xls 1\n0\t1\t7\nende\n",          // row 0
        "remisfuchs-xls 1\n10000001\t1\t7\nende\n",   // beyond the row limit
        "remisfuchs-xls 1\n1\t257\t7\nende\n",        // beyond the column limit
        "remisfuchs-xls 1\n2147483648\t1\t7\nende\n", // beyond int
        "remisfuchs-xls 1\n-1\t1\t7\nende\n",         // negative
        "remisfuchs-xls 1\n1\t1\tx\\q\nende\n",       // unknown escape
        "remisfuchs-xls 1\n1\t1\tx\\\nende\n",        // escape at the end
        "remisfuchs-xls 1\n1\t1\t\nende\n",           // an empty cell is never printed
        "remisfuchs-xls 1\n1 1 7\nende\n",            // no tabs
    };
    for (const char* f : faelle) EXPECT_EQ(xlsAusgabeLesen(f), std::nullopt) << f;
}

class XlsKind : public ::testing::Test {
protected:
    fs::path ordner = fs::temp_directory_path() / ("remis_xls_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(ordner); }
    void TearDown() override {
        ::unsetenv("REMIS_XLS_LESER");
        fs::remove_all(ordner);
    }
    fs::path datei(const std::string& name, const std::string& inhalt) {
        EXPECT_FALSE(atomarSchreiben(ordner / name, inhalt));
        return ordner / name;
    }
    void helfer(const std::string& skript) {
        const fs::path p = datei("helfer.sh", "#!/bin/sh\n" + skript + "\n");
        fs::permissions(p, fs::perms::owner_all);
        ::setenv("REMIS_XLS_LESER", p.c_str(), 1);
    }
};

TEST_F(XlsKind, EchterHelferLiestDieMappe) {
    const fs::path p = datei("a.xls", xls::mappe({"Z1"}, {{0, 0, 0, 0}, {1, 0, 4}, {1, 1, 2.5}, {3, 5, 45}}));
    const auto zellen = xlsImKindLesen(p);
    ASSERT_TRUE(zellen.has_value());
    EXPECT_EQ(*zellen, (std::vector<XlsZelle>{{1, 1, "Z1"}, {2, 1, "4"}, {2, 2, "2,5"}, {4, 6, "45"}}));
    EXPECT_EQ(
        xlsImKindLesen(datei("kaputt.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "Rest")),
        std::nullopt);
}

// Formula cells show their stored results: a number, a text, TRUE and an error.
TEST_F(XlsKind, FormelnZeigenIhrErgebnis) {
    const fs::path p = datei("formeln.xls", xls::mappe({"Z1"}, {{0, 0, 0, 0},
                                                                {1, 0, 7, -1, 1},
                                                                {1, 1, 0, -1, 2, "sieben"},
                                                                {1, 2, 1, -1, 3},
                                                                {1, 3, 7, -1, 4},
                                                                {2, 0, 12.5, -1, 1}}));
    EXPECT_EQ(xlsFormelErgebnisse(dateiLesen(p).wert()),
              (std::vector<XlsZelle>{
                  {2, 1, "7"}, {2, 2, "sieben"}, {2, 3, "WAHR"}, {2, 4, "#DIV/0!"}, {3, 1, "12,5"}}));
    const auto zellen = xlsImKindLesen(p);
    ASSERT_TRUE(zellen.has_value());
    EXPECT_EQ(
        *zellen,
        (std::vector<XlsZelle>{
            {1, 1, "Z1"}, {2, 1, "7"}, {2, 2, "sieben"}, {2, 3, "WAHR"}, {2, 4, "#DIV/0!"}, {3, 1, "12,5"}}));
    EXPECT_TRUE(xlsFormelErgebnisse("kein Verbund").empty());
}

TEST_F(XlsKind, AbsturzHaengenUndMuellSindKeineMappe) {
    const fs::path p = datei("a.xls", xls::mappe({}, {{0, 0, 7}}));
    const char* const skripte[] = {
        "printf 'remisfuchs-xls 1\\n1\\t1\\t7\\n'; kill -SEGV $$", // crash after part of the output
        "printf 'remisfuchs-xls 1\\nende\\n'; exit 1",             // failure status despite the output
        "sleep 20",                                                // hangs
        "echo Speicherzugriffsfehler",                             // garbage
        "exit 0",                                                  // nothing at all
    };
    Kindgrenzen g;
    g.zeit = 300ms;
    for (const char* h : skripte) {
        helfer(h);
        EXPECT_EQ(xlsImKindLesen(p, g), std::nullopt) << h;
    }
    helfer("printf 'remisfuchs-xls 1\\n2\\t3\\tx\\nende\\n'");
    EXPECT_EQ(xlsImKindLesen(p, g), (std::vector<XlsZelle>{{2, 3, "x"}})); // the fake is really used
}

} // namespace
} // namespace remis

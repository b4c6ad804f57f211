#include "cli_lauf.h"

#include <gtest/gtest.h>

#include <sstream>

namespace remis::cli {
namespace {

TEST(Cli, VersionUndBinom) {
    EXPECT_EQ(starte({"--version"}).out, "Remisfuchs 5.7.3.0\n");
    EXPECT_EQ(starte({"binom", "45", "6"}).out, "8145060\n");
    const struct {
        Argumente args;
        std::string meldung;
    } fehler[] = {
        {{"binom", "0", "6"}, "Sie müssen für \"n\" und \"k\" eine Zahl größer Null eingeben.\n"},
        {{"binom", "x", "6"}, "Sie müssen für \"n\" und \"k\" eine Zahl größer Null eingeben.\n"},
        {{"binom", "5", "6"}, "Die Zahl für \"n\" muss größer als die für \"k\" sein.\n"},
    };
    for (const auto& f : fehler) {
        const Lauf l = starte(f.args);
        EXPECT_EQ(l.status, kFehlerEingabe);
        EXPECT_EQ(l.err, f.meldung);
        EXPECT_EQ(l.out, "");
    }
    const Lauf gross = starte({"binom", "99", "49"});
    EXPECT_EQ(gross.status, kFehlerEingabe);
    EXPECT_EQ(gross.out, "");
}

TEST(Cli, SystemeAlsJson) {
    const Lauf l = starte({"systeme", "--json"});
    ASSERT_EQ(l.status, 0);
    EXPECT_EQ(l.out.rfind("[{\"pos\":0,\"RG\":3,\"WZ\":4,\"GA\":2,\"TR\":3,\"spielschein\":false,"
                          "\"zeile\":\"4 Wahlzahlen plus 3 BZ in 3 Reihen mit 2er Garantie\",",
                          0),
              0u);
    EXPECT_NE(l.out.find("{\"pos\":504,\"RG\":6,\"WZ\":13,\"GA\":6,\"TR\":1716,\"spielschein\":true,"),
              std::string::npos);
    EXPECT_NE(l.out.find("\\rEin klassisches Vollsystem."), std::string::npos);
}

} // namespace
} // namespace remis::cli

/*
 * Tests for the shared helpers: exact binomial coefficients, with overflow reported as an empty
 * optional; a set of small integers packed into bytes; CP1252 and UTF-8 conversion; number
 * formatting; and day-number dates. Each test feeds known inputs and compares them with
 * hand-checked results, so the cases also pin down the rounding, byte layout and conversion rules.
 */
#include "common/binomial.h"
#include "common/datumzeit.h"
#include "common/text.h"
#include "common/zahlenmenge.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace remis {
namespace {

TEST(Binomial, BekannteWerte) {
    struct Fall {
        int n, k;
        std::uint64_t erwartet;
    };
    // The cases include k > n (5, 6 gives 0) and both edges k = 0 and k = n. Each of these must
    // come back as a present value, not as an empty optional.
    const Fall faelle[] = {
        {45, 6, 8145060},
        {6, 6, 1},
        {6, 0, 1},
        {10, 4, 210},
        {37, 5, 435897},
        {13, 6, 1716},
        {41, 2, 820},
        {5, 6, 0},
        {50, 25, 126410606437752ULL},
        // cancellation leaves several denominator factors: must still divide exactly
        {12, 5, 792},
        {30, 15, 155117520},
        {67, 33, 14226520737620288370ULL}, // largest C(n, n/2) that fits into 64 bits
    };
    for (const auto& f : faelle) {
        auto r = binomial(f.n, f.k);
        ASSERT_TRUE(r.has_value()) << f.n << " " << f.k;
        EXPECT_EQ(*r, f.erwartet) << f.n << " " << f.k;
    }
}

TEST(Binomial, UeberlaufWirdGemeldet) {
    // C(68, 34) is the first central coefficient above 2^64 - 1. Overflow must therefore be
    // reported as empty rather than as a wrapped value.
    EXPECT_FALSE(binomial(68, 34).has_value());
    EXPECT_FALSE(binomial(99, 49).has_value());
    EXPECT_FALSE(binomial(99, 50).has_value());
    // Large n but small result: no false alarm from intermediate products.
    EXPECT_EQ(binomial(99, 2).value(), 4851u);
    // k = 97 mirrors k = 2, so the result equals 99 × 98 / 2 = 4851.
    EXPECT_EQ(binomial(99, 97).value(), 4851u);
}

TEST(Zahlenmenge, GrundOperationen) {
    Zahlenmenge a{1, 7, 12, 45};
    Zahlenmenge b{7, 12, 30};
    EXPECT_EQ(a.groesse(), 4);
    // The common elements 7 and 12 give a count of 2. b is no subset of a because 30 is not in a.
    EXPECT_EQ(a.schnittAnzahl(b), 2);
    EXPECT_TRUE((Zahlenmenge{7, 12}).teilmengeVon(a));
    EXPECT_FALSE(b.teilmengeVon(a));
    EXPECT_EQ(a.zahlen(), (std::vector<int>{1, 7, 12, 45}));
}

TEST(Zahlenmenge, DateiformBitNModAchtVonByteNDivAcht) {
    Zahlenmenge m{0, 1, 8, 45, 47};
    auto b = m.alsBytes();
    // Number n sets bit n mod 8 of byte n / 8. 0 and 1 give byte 0 = 0x03, 8 gives byte 1 = 0x01,
    // and 45 and 47 give bits 5 and 7 of byte 5.
    EXPECT_EQ(b[0], 0x03);
    EXPECT_EQ(b[1], 0x01);
    EXPECT_EQ(b[5], (1 << 5) | (1 << 7));
    // ausBytes reads the same layout back from a raw pointer, so the round trip must reproduce the
    // set.
    EXPECT_EQ(Zahlenmenge::ausBytes(b.data()), m);
}

TEST(Text, Cp1252UndUtf8) {
    const std::string cp = "M\xfcnchen \x80 \x84Zitat\x93 Stra\xdf"
                           "e";
    const std::string utf = cp1252ZuUtf8(cp);
    EXPECT_EQ(utf, "München € „Zitat“ Straße");
    EXPECT_EQ(utf8ZuCp1252(utf), cp);
    // A character outside CP1252 becomes a question mark.
    EXPECT_EQ(utf8ZuCp1252("日"), "?");
    // The five bytes without a character come back unchanged.
    const std::string luecken = "\x81\x8d\x8f\x90\x9d";
    EXPECT_EQ(utf8ZuCp1252(cp1252ZuUtf8(luecken)), luecken);
}

TEST(Text, TrimmenTausenderRunden) {
    EXPECT_EQ(trimmen("\t  Werder \r\n"), "Werder");
    // Control characters such as 0x01 are trimmed along with whitespace.
    EXPECT_EQ(trimmen(" \x01 "), "");
    EXPECT_EQ(tausender(8145060), "8.145.060");
    EXPECT_EQ(tausender(951), "951");
    EXPECT_EQ(tausender(1000), "1.000");
    EXPECT_EQ(tausender(-1234567), "-1.234.567");
    // Exact halves go to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 2.51
    // lies above the half and rounds up.
    EXPECT_EQ(rundenHalbGerade(2.5), 2);
    EXPECT_EQ(rundenHalbGerade(3.5), 4);
    EXPECT_EQ(rundenHalbGerade(-2.5), -2);
    EXPECT_EQ(rundenHalbGerade(2.51), 3);
    // The decimal separator is a comma.
    EXPECT_EQ(dezimal(12.5, 1), "12,5");
}

TEST(DatumZeit, TageszahlHinUndZurueck) {
    EXPECT_DOUBLE_EQ(zuTageszahl(1899, 12, 30), 0.0);
    // Each calendar day adds 1.0 and the time of day is the fraction, so 15:30 adds 15.5 / 24.
    EXPECT_DOUBLE_EQ(zuTageszahl(1900, 1, 1), 2.0);
    const double t = zuTageszahl(2024, 3, 16, 15, 30);
    EXPECT_DOUBLE_EQ(t, 45367.0 + 15.5 / 24.0);
    const DatumZeit dz = ausTageszahl(t);
    EXPECT_EQ(dz, (DatumZeit{2024, 3, 16, 15, 30, 0, 0}));
    // wochentag gives 6 for this Saturday, which matches the "Sa." prefix. anstossText zero-pads
    // hours and minutes, as 09:05 shows.
    EXPECT_EQ(wochentag(t), 6);
    EXPECT_EQ(anstossText(t), "Sa.: 15:30");
    EXPECT_EQ(anstossText(zuTageszahl(2024, 3, 17, 9, 5)), "So.: 09:05");
    EXPECT_EQ(datumText(t), "16.03.2024");
}

} // namespace
} // namespace remis

// Replays every seed (fuzz/corpus/<target>/) and every past finding (fuzz/regression/<target>/)
// through the fuzz targets' entry functions, without libFuzzer: a fault found once stays fixed.
// Findings that are not fixed yet wait in fuzz/findings/ and are not replayed here.
#include "ziele.h"

#include "common/dateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace remis::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path kFuzzOrdner = REMIS_FUZZ_ORDNER;

struct Eingabe {
    std::string ziel;
    fs::path pfad;
};

void PrintTo(const Eingabe& e, std::ostream* os) {
    *os << e.pfad.string();
}

std::vector<Eingabe> eingaben(const char* ordner) {
    std::vector<Eingabe> v;
    for (const Ziel& z : ziele()) {
        const fs::path d = kFuzzOrdner / ordner / z.name;
        if (!fs::is_directory(d)) continue;
        for (const auto& e : fs::directory_iterator(d))
            if (e.is_regular_file() && e.path().filename().string().front() != '.')
                v.push_back({z.name, e.path()});
    }
    std::sort(v.begin(), v.end(), [](const Eingabe& a, const Eingabe& b) { return a.pfad < b.pfad; });
    return v;
}

std::string testname(const ::testing::TestParamInfo<Eingabe>& info) {
    std::string n = info.param.ziel + "_" + info.param.pfad.filename().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n + "_" + std::to_string(info.index);
}

class Wiederholung : public ::testing::TestWithParam<Eingabe> {};

TEST_P(Wiederholung, RegelnHalten) {
    const Eingabe& e = GetParam();
    const auto daten = dateiLesen(e.pfad);
    ASSERT_TRUE(daten.ok()) << e.pfad;
    const Ziel* z = zielNamens(e.ziel);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->lauf(*daten), "") << e.pfad;
}

INSTANTIATE_TEST_SUITE_P(Saat, Wiederholung, ::testing::ValuesIn(eingaben("corpus")), testname);
INSTANTIATE_TEST_SUITE_P(Funde, Wiederholung, ::testing::ValuesIn(eingaben("regression")), testname);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Wiederholung);

// Every target has seeds, and every folder below corpus, regression and findings belongs to a
// target (a misspelt folder would silently never be replayed).
TEST(Fuzzordner, JedesZielHatSaatUndKeinOrdnerIstVerwaist) {
    for (const Ziel& z : ziele()) {
        const fs::path d = kFuzzOrdner / "corpus" / z.name;
        EXPECT_TRUE(fs::is_directory(d) && !fs::is_empty(d)) << z.name << " hat keine Saat";
    }
    for (const char* ordner : {"corpus", "regression", "findings"}) {
        if (!fs::is_directory(kFuzzOrdner / ordner)) continue;
        for (const auto& e : fs::directory_iterator(kFuzzOrdner / ordner)) {
            if (!e.is_directory()) continue;
            EXPECT_NE(zielNamens(e.path().filename().string()), nullptr)
                << e.path() << " gehört zu keinem Ziel";
        }
    }
}

} // namespace
} // namespace remis::fuzz

// libFuzzer entry of one target; the target's name comes from the build (REMIS_FUZZ_ZIEL).
#include "ziele.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const remis::fuzz::Ziel* const ziel = remis::fuzz::zielNamens(REMIS_FUZZ_ZIEL);
    if (!ziel) std::abort();
    const std::string fehler = ziel->lauf({reinterpret_cast<const char*>(daten), groesse});
    if (!fehler.empty()) {
        std::fprintf(stderr, "Regel verletzt (%s): %s\n", ziel->name, fehler.c_str());
        std::abort();
    }
    return 0;
}

// The child-process runner that shields the program from third-party parsers.
#include "common/kindprozess.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace remis {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Counts the entries under /proc/self/fd, which are the descriptors this process holds open. The
// directory iterator adds one descriptor of its own on every call, so two counts taken the same
// way can still be compared.
std::size_t offeneDeskriptoren() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// Each script runs through /bin/sh -c with a 300 ms time limit and a 100000-byte output limit. The
// checks cover the kind of ending, the status, the collected standard output and open descriptors.
// A signal ending reports the signal number, so SEGV gives 11. Ending by timeout or by too much
// output yields status 0 and empty output, even when the child had already written something.
TEST(Kindprozess, EndeJederArt) {
    const struct {
        const char* skript;
        Kindende ende;
        int status;
        const char* ausgabe;
    } faelle[] = {
        {"printf 'a\\tb\\n'", Kindende::Fertig, 0, "a\tb\n"},
        {"echo halb; exit 3", Kindende::Fehlerstatus, 3, "halb\n"},
        {"echo vorher; kill -SEGV $$", Kindende::Signal, 11, "vorher\n"},
        {"echo weg >&2", Kindende::Fertig, 0, ""}, // standard error is not collected
        {"sleep 20", Kindende::Zeitueberschreitung, 0, ""},
        {"echo teil; exec >&-; sleep 20", Kindende::Zeitueberschreitung, 0,
         ""}, // output closed, still running
        {"yes", Kindende::AusgabeZuGross, 0, ""},
    };
    Kindgrenzen g;
    g.zeit = 300ms;
    g.ausgabe = 100000;
    for (const auto& f : faelle) {
        const std::size_t vorher = offeneDeskriptoren();
        const Kindergebnis e = kindprozessAusfuehren("/bin/sh", {"-c", f.skript}, g);
        EXPECT_EQ(e.ende, f.ende) << f.skript;
        EXPECT_EQ(e.status, f.status) << f.skript;
        EXPECT_EQ(e.ausgabe, f.ausgabe) << f.skript;
        // The descriptor count must match after every kind of ending, timeout and oversized output
        // included, so the runner has to close its pipe ends on each path.
        EXPECT_EQ(offeneDeskriptoren(), vorher) << f.skript;
    }
}

TEST(Kindprozess, ProgrammFehlt) {
    const Kindergebnis e = kindprozessAusfuehren("/gibt/es/nicht", {});
    EXPECT_EQ(e.ende, Kindende::NichtGestartet);
    EXPECT_EQ(e.ausgabe, "");
}

TEST(Kindprozess, SpeichergrenzeBeendetDasKind) {
#if defined(__SANITIZE_ADDRESS__)
    // The skip comes before the limit is set, so under that sanitizer nothing in this test runs.
    GTEST_SKIP() << "unter AddressSanitizer gilt keine Adressraumgrenze";
#endif
    // The shell has to hold 200 MB in a variable; with 64 MB of address space it cannot.
    Kindgrenzen g;
    // 64 << 20 is 67108864 bytes, well below the roughly 200 MB the script needs.
    g.speicher = std::size_t{64} << 20;
    const Kindergebnis e = kindprozessAusfuehren(
        "/bin/sh", {"-c", "x=$(head -c 200000000 /dev/zero | tr '\\0' a); echo ${#x}"}, g);
    // Any ending other than Fertig passes, so the test does not fix which kind of ending the limit
    // produces.
    EXPECT_NE(e.ende, Kindende::Fertig);
    EXPECT_NE(e.ausgabe, "200000000\n");
}

} // namespace
} // namespace remis

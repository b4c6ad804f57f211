// Whole-file reads and the atomic writer: what the readers and writers of every format share.
#include "common/dateien.h"
#include "common/lesegrenzen.h"
#include "pools/reihendateien.h"
#include "tickets/scheindatei.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace remis {
namespace {

namespace fs = std::filesystem;

// Per-test scratch folder in the temp directory. Its name combines the process id and the test
// name, so concurrent runs and separate tests get separate folders. It is emptied on creation and
// removed on destruction.
struct Ordner {
    fs::path pfad =
        fs::temp_directory_path() / ("remis_dateien_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Ordner() {
        fs::remove_all(pfad);
        fs::create_directories(pfad);
    }
    ~Ordner() { fs::remove_all(pfad); }
    // The names are sorted so that comparisons do not depend on directory iteration order.
    std::vector<std::string> namen() const {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(pfad)) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
};

// Counts the entries of /proc/self/fd. The iterator's own descriptor is counted each time, so two
// counts taken the same way can be compared.
std::size_t offeneDeskriptoren() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST(Dateien, LesenNurAusGewoehnlichenDateien) {
    Ordner o;
    // A Meldung tests false when there is no message, so ASSERT_FALSE checks that the write
    // succeeded.
    ASSERT_FALSE(atomarSchreiben(o.pfad / "a.txt", "abc"));
    fs::create_directories(o.pfad / "ordner.n45");
    EXPECT_EQ(*dateiLesen(o.pfad / "a.txt"), "abc");
    for (const char* name : {"ordner.n45", "fehlt.n45"}) {
        const auto e = dateiLesen(o.pfad / name); // a folder gave an exception from the stream once
        // Both a folder and a missing path must fail with the same message instead of throwing.
        ASSERT_FALSE(e) << name;
        EXPECT_EQ(e.meldung().text, std::string("Die Datei ") + name + " kann nicht gelesen werden.");
    }
}

TEST(Dateien, UeberschreibenBehaeltRechteUndVerknuepfung) {
    Ordner o;
    const fs::path datei = o.pfad / "geheim.ini";
    ASSERT_FALSE(atomarSchreiben(datei, "alt"));
    // Permissions narrowed after the first write must still be 0600 after the second write.
    ASSERT_EQ(::chmod(datei.c_str(), 0600), 0);
    ASSERT_FALSE(atomarSchreiben(datei, "neu"));
    struct stat st {};
    ASSERT_EQ(::stat(datei.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    fs::create_symlink("geheim.ini", o.pfad / "verweis.ini"); // relative to the link's folder
    ASSERT_FALSE(atomarSchreiben(o.pfad / "verweis.ini", "über den Verweis"));
    // The link must stay a link and the target gets the new content. The sorted listing proves
    // that no temporary file was left beside them.
    EXPECT_TRUE(fs::is_symlink(o.pfad / "verweis.ini"));
    EXPECT_EQ(*dateiLesen(datei), "über den Verweis");
    EXPECT_EQ(o.namen(), (std::vector<std::string>{"geheim.ini", "verweis.ini"}));
}

// Replacement fsync installed through setzeFsync. It fails on every call with EIO to exercise the
// writer's error path.
int fsyncScheitert(int) {
    errno = EIO;
    return -1;
}

TEST(Dateien, FsyncFehlerLaesstAlteDateiUndKeinenDeskriptor) {
    Ordner o;
    const fs::path datei = o.pfad / "plan.sp45";
    ASSERT_FALSE(atomarSchreiben(datei, "alt"));
    const std::size_t vorher = offeneDeskriptoren();
    // setzeFsync returns the previous function, which is put back right after the write so that
    // later writes sync normally.
    const FsyncFunktion alt = setzeFsync(fsyncScheitert);
    const Meldung m = atomarSchreiben(datei, "neu");
    setzeFsync(alt);
    EXPECT_EQ(m.text, "Die Datei " + datei.string() + " konnte nicht geschrieben werden.");
    // The failed sync must close the temporary file's descriptor and leave the old content in
    // place.
    EXPECT_EQ(offeneDeskriptoren(), vorher);
    EXPECT_EQ(*dateiLesen(datei), "alt");
    EXPECT_EQ(o.namen(), std::vector<std::string>{"plan.sp45"}); // no temporary file left
}

// Oversized files are refused by their size before they are read (sparse files: no disk used).
TEST(Dateien, UebergrosseDateienWerdenNichtGelesen) {
    Ordner o;
    auto gross = [&](const char* name, std::uintmax_t groesse) {
        // One byte is written, then resize_file extends the file to the given size.
        std::ofstream(o.pfad / name).put('\1');
        fs::resize_file(o.pfad / name, groesse);
        return o.pfad / name;
    };
    auto meldung = [](const char* name, int mb) {
        return std::string("Die Datei ") + name + " ist zu groß: Ich lese höchstens " + std::to_string(mb) +
               " MB.\n\nIch breche ab.";
    };
    Reihentabelle t;
    const fs::path n45 = gross("gross.n45", kMaxScheindatei + 6);
    EXPECT_EQ(normalscheinLesen(n45).meldung().text, meldung("gross.n45", 57));
    // Both readers of slip files refuse the same file with the same limit in the message.
    EXPECT_EQ(spielscheinLesen(t, n45).meldung().text, meldung("gross.n45", 57));
    EXPECT_EQ(textdateiLesen(t, gross("gross.txt", kMaxTextdatei + 1)).meldung().text,
              meldung("gross.txt", 256));
    std::vector<std::string> liste{"1,2"};
    EXPECT_EQ(kombiDateiEinlesen(liste, gross("gross.kbi", kMaxKleindatei + 1)).text,
              meldung("gross.kbi", 1));
    // The refused file leaves the caller's list exactly as it was.
    EXPECT_EQ(liste, std::vector<std::string>{"1,2"});
    // At the limit a file is read.
    EXPECT_TRUE(normalscheinLesen(gross("grenze.n45", 6 * 1000)));
}

} // namespace
} // namespace remis

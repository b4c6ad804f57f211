/*
 * Tests an INI settings reader and writer, typed setting keys, atomic file replacement and the
 * setup of the data folder. The TempOrdner fixture gives each test a fresh folder and removes it
 * afterwards, and both test groups are aliases of that fixture. Most tests go through the same
 * cycle: write through IniDatei, then check either the values read back or the exact bytes on
 * disk. Those bytes are CRLF lines with a blank line between sections. The data folder tests call
 * Datenordner::anlegen and check which folders it creates and when the old root Einstellungen.ini
 * is moved into the Optionen folder.
 */
#include "common/dateien.h"
#include "settings/datenordner.h"
#include "settings/einstellungen.h"
#include "settings/inidatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace remis {
namespace {

namespace fs = std::filesystem;

// Creates one folder per test under the system temp directory and deletes it again after the test.
class TempOrdner : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name both go into the folder name, so different tests and
        // different seeded runs never share a folder; remove_all first clears what an aborted
        // earlier run may have left.
        m_ordner = fs::temp_directory_path() /
                   ("remis-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_ordner);
        fs::create_directories(m_ordner);
    }
    // Removes the folder even when the test failed.
    void TearDown() override { fs::remove_all(m_ordner); }
    fs::path m_ordner;
};

using Einstellungen = TempOrdner;

TEST_F(Einstellungen, OhneDateiDieVorgaben) {
    IniDatei ini(m_ordner / "fehlt.ini");
    EXPECT_FALSE(ini.existiert());
    // With no file, every reader returns the default it is given.
    EXPECT_EQ(ini.lesenZahl("Fenster", "Haupt-Left", -1000), -1000);
    EXPECT_TRUE(ini.lesenBool("Spieltag", "Merken1", true));
    EXPECT_EQ(ini.lesenText("Spieltag", "Datei", ""), "");
}

TEST_F(Einstellungen, UebergrosseDateiGiltAlsKeine) {
    const fs::path p = m_ordner / "gross.ini";
    {
        std::ofstream f(p, std::ios::binary);
        // A valid key is followed by 4 MiB plus one byte of ';' (4 << 20 = 4194304, plus 1). The
        // whole file is then treated as absent, so the read gives the default -1000 and not 5.
        f << "[Fenster]\nHaupt-Left=5\n" << std::string((std::size_t{4} << 20) + 1, ';');
    }
    EXPECT_EQ(IniDatei(p).lesenZahl("Fenster", "Haupt-Left", -1000), -1000);
}

TEST_F(Einstellungen, SchluesselOhneGrossKlein) {
    IniDatei ini(m_ordner / "e.ini");
    // The writers return a Meldung whose empty text means success.
    ASSERT_EQ(ini.schreibenZahl("Fenster", "FAuswertung-Left", 12).text, "");
    ASSERT_EQ(ini.schreibenBool("WasWo", "Nicht zeigen", true).text, "");
    EXPECT_EQ(ini.lesenZahl("fenster", "fauswertung-left", 0), 12);
    EXPECT_TRUE(ini.lesenBool("WASWO", "nicht ZEIGEN", false));
    // Writing under other case replaces the value, it does not add a second key.
    ASSERT_EQ(ini.schreibenZahl("FENSTER", "fauswertung-LEFT", 7).text, "");
    // The value is replaced, yet the file keeps the key's first spelling "FAuswertung-Left", as
    // the exact content below shows.
    EXPECT_EQ(ini.lesenZahl("Fenster", "FAuswertung-Left", 0), 7);
    const std::string inhalt = *dateiLesen(ini.pfad());
    // Each line ends in CRLF, a blank line separates the sections and true is written as 1.
    EXPECT_EQ(inhalt, "[Fenster]\r\nFAuswertung-Left=7\r\n\r\n[WasWo]\r\nNicht zeigen=1\r\n");
}

TEST_F(Einstellungen, FremdeZeilenBleibenUndAltesCp1252WirdGelesen) {
    {
        std::ofstream f(m_ordner / "e.ini", std::ios::binary);
        // The file holds a comment line and a single 0xE4 byte in the path, which the read below
        // expects to come back as UTF-8 "ä".
        f << "; Kommentar\r\n[Spieltag]\r\nDatei=C:\\Spielpl\xe4ne\\a.sp45\r\nEnde=1\r\n";
    }
    IniDatei ini(m_ordner / "e.ini");
    EXPECT_EQ(ini.lesenText("Spieltag", "Datei"), "C:\\Spielpläne\\a.sp45");
    ASSERT_EQ(ini.schreibenBool("Spieltag", "Ende", false).text, "");
    // After the write, the comment and the untouched key are still there and the path is stored as
    // UTF-8; only Ende changes, to 0.
    EXPECT_EQ(*dateiLesen(ini.pfad()),
              "; Kommentar\r\n[Spieltag]\r\nDatei=C:\\Spielpläne\\a.sp45\r\nEnde=0\r\n");
}

TEST_F(Einstellungen, SektionLoeschenNimmtNurDieseSektion) {
    IniDatei ini(m_ordner / "e.ini");
    ASSERT_EQ(ini.schreibenZahl("Fenster", "Haupt-Left", 3).text, "");
    ASSERT_EQ(
        ini.schreibenMehrere({{"Spielscheine", "Dateienanzahl", "1"}, {"Spielscheine", "Datei1", "/a.n45"}})
            .text,
        "");
    ASSERT_EQ(ini.schreibenBool("WasWo", "Nicht zeigen", true).text, "");
    // The section name matches regardless of case. Only that section and its blank separator line
    // go; both neighbours stay.
    ASSERT_EQ(ini.sektionLoeschen("SPIELSCHEINE").text, "");
    EXPECT_EQ(*dateiLesen(ini.pfad()), "[Fenster]\r\nHaupt-Left=3\r\n\r\n[WasWo]\r\nNicht zeigen=1\r\n");
    // Deleting a section that does not exist is not an error.
    EXPECT_EQ(ini.sektionLoeschen("Fehlt").text, "");
}

TEST_F(Einstellungen, MisslungenesSchreibenLaesstDieAlteDatei) {
    IniDatei ini(m_ordner / "e.ini");
    ASSERT_EQ(ini.schreibenZahl("Filter", "Max", 5).text, "");
    // Makes the folder read-only, so the replacement file cannot be created beside e.ini.
    fs::permissions(m_ordner, fs::perms::owner_read | fs::perms::owner_exec);
    const bool schreibgeschuetzt = ::access(m_ordner.c_str(), W_OK) != 0; // root may write anyway
    const Meldung fehler = ini.schreibenZahl("Filter", "Max", 6);
    // Permissions are restored before the checks, so TearDown can still remove the folder if an
    // expectation fails.
    fs::permissions(m_ordner, fs::perms::owner_all);
    // The failure is checked only when access() confirms the folder really is read-only; otherwise
    // only the leftover check below runs.
    if (schreibgeschuetzt) {
        EXPECT_EQ(fehler.art, Meldung::Art::Fehler);
        EXPECT_NE(fehler.text, "");
        EXPECT_EQ(ini.lesenZahl("Filter", "Max", 0), 5);
    }
    // The replace never leaves a temporary file behind.
    int dateien = 0;
    // Counts everything in the folder: only e.ini may remain.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(m_ordner)) ++dateien;
    EXPECT_EQ(dateien, 1);
}

TEST_F(Einstellungen, AtomarSchreibenInFehlendenOrdnerMeldetFehler) {
    const auto ziel = m_ordner / "gibt-es-nicht" / "x.ini";
    // Writing into a folder that does not exist returns an error and creates neither the folder
    // nor the file.
    EXPECT_NE(atomarSchreiben(ziel, "a").text, "");
    EXPECT_FALSE(fs::exists(ziel));
}

// The typed accessors on a file as an older version or a user may have left it.
TEST_F(Einstellungen, TypisierteSchluessel) {
    {
        std::ofstream f(m_ordner / "e.ini", std::ios::binary);
        // The section is written in lower case and each key checks one parsing rule: case, signs,
        // non-numbers, trailing text and blanks.
        f << "[spieltag]\r\nton=0\r\nAuto=1\r\nMerken2=2\r\nAbfrageIntervall=+4\r\nEnde=ja\r\n"
             "Datei= /a b/tag.sp45 \r\n[Fenster]\r\nHaupt-Left=-1\r\nHaupt-Top=12x\r\n"
             "[Filter]\r\nSpanne3=10\r\n";
    }
    const IniDatei ini(m_ordner / "e.ini");
    const struct {
        Einstellung<bool> e;
        bool erwartet;
        const char* warum;
    } bools[] = {
        {kTon, false, "0 in other case"},
        {kAuto, true, "1"},
        {kSpielstaendeNichtSpeichern, true, "any other whole number is true"},
        {kAlleZu, false, "not a number: the default"},
        {kSpielplanMerken, true, "missing: the default"},
        {kScheineMerken, false, "missing section: the default"},
    };
    // Each expectation names its reason; a missing key and a missing section both fall back to the
    // key's default.
    for (const auto& f : bools) EXPECT_EQ(ini.lesen(f.e), f.erwartet) << f.warum;
    const struct {
        Einstellung<int> e;
        int erwartet;
        const char* warum;
    } zahlen[] = {
        {kAbfrageIntervall, 4, "a plus sign is allowed"},
        {kPositionHaupt.links, -1, "negative"},
        {kPositionHaupt.oben, kFensterMitte, "trailing text: the default"},
        {kScheinFilterindex, 3, "missing: the default"},
    };
    for (const auto& f : zahlen) EXPECT_EQ(ini.lesen(f.e), f.erwartet) << f.warum;
    EXPECT_EQ(ini.lesen(kSpielplanDatei), "/a b/tag.sp45") << "blanks around the value are dropped";
    // Indexed keys append the index to the name: kSpanne with 3 reads Spanne3, and index 4 is
    // absent, so it reads "".
    EXPECT_EQ(ini.lesen(kSpanne, 3), "10");
    EXPECT_EQ(ini.lesen(kSpanne, 4), "");
    EXPECT_EQ(ini.lesen(kScheinDatei, 1), "");
}

TEST_F(Einstellungen, TypisiertSchreibenWieBisher) {
    IniDatei ini(m_ordner / "e.ini");
    // The typed writers return a Meldung that tests false when there is no error.
    ASSERT_FALSE(ini.schreiben(kTon, false));
    ASSERT_FALSE(ini.schreiben(kAbfrageIntervall, 5));
    ASSERT_FALSE(ini.schreiben(kSpielplanDatei, "/x/y.sp45"));
    ASSERT_FALSE(
        ini.schreibenMehrere({IniDatei::eintrag(kScheinDatei, 2, std::string("/b.n45")),
                              IniDatei::eintrag(kPositionLook.links, 7), IniDatei::eintrag(kAuto, true)}));
    // Keys follow the order in which they were written inside their section, and sections follow
    // the order in which they were first created.
    EXPECT_EQ(dateiLesen(ini.pfad()).wert(),
              "[Spieltag]\r\nTon=0\r\nAbfrageIntervall=5\r\nDatei=/x/y.sp45\r\n"
              "Auto=1\r\n\r\n[Spielscheine]\r\nDatei2=/b.n45\r\n\r\n"
              "[Fenster]\r\nLook-Left=7\r\n");
    EXPECT_FALSE(ini.lesen(kTon));
    EXPECT_EQ(ini.lesen(kScheinDatei, 2), "/b.n45");

    const auto gesperrt = m_ordner / "fehlt" / "e.ini";
    // A parent folder that does not exist makes the typed write report Fehler.
    EXPECT_EQ(IniDatei(gesperrt).schreiben(kTon, true).art, Meldung::Art::Fehler)
        << "a failed write is reported";
}

using Ordner = TempOrdner;

TEST_F(Ordner, ErsterStartLegtAllesAn) {
    Datenordner d{m_ordner / "Remisfuchs"};
    // anlegen creates the root and the four subfolders checked below.
    d.anlegen();
    for (const char* name : {"Optionen", "Spielstaende", "Spielscheine", "Spielplaene"})
        EXPECT_TRUE(fs::is_directory(d.wurzel / name)) << name;
}

TEST_F(Ordner, AlteEinstellungenWandernNachOptionen) {
    Datenordner d{m_ordner / "Remisfuchs"};
    fs::create_directories(d.wurzel);
    { std::ofstream(d.wurzel / "Einstellungen.ini") << "[WasWo]\r\nNicht zeigen=1\r\n"; }
    // An old Einstellungen.ini in the root is moved, not copied: it is gone from the root and its
    // value is read at einstellungen().
    d.anlegen();
    EXPECT_FALSE(fs::exists(d.wurzel / "Einstellungen.ini"));
    EXPECT_TRUE(IniDatei(d.einstellungen()).lesenBool("WasWo", "Nicht zeigen", false));
}

TEST_F(Ordner, VorhandenesZielBleibtUnberuehrt) {
    Datenordner d{m_ordner / "Remisfuchs"};
    fs::create_directories(d.optionen());
    { std::ofstream(d.wurzel / "Einstellungen.ini") << "[A]\r\nx=1\r\n"; }
    { std::ofstream(d.einstellungen()) << "[A]\r\nx=2\r\n"; }
    // When the target already exists, nothing is moved: the old file stays in the root and the
    // target keeps x=2.
    d.anlegen();
    EXPECT_TRUE(fs::exists(d.wurzel / "Einstellungen.ini"));
    EXPECT_EQ(IniDatei(d.einstellungen()).lesenZahl("A", "x", 0), 2);
}

} // namespace
} // namespace remis

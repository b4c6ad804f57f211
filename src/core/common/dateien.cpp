#include "common/dateien.h"

#include "common/text.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remis {

namespace {

FsyncFunktion g_fsync = ::fsync;

// The folder entry of a rename is durable only once the folder itself is flushed.
void ordnerSichern(const std::filesystem::path& ordner) {
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)g_fsync(fd);
    ::close(fd);
}

} // namespace

FsyncFunktion setzeFsync(FsyncFunktion f) {
    const FsyncFunktion alt = g_fsync;
    g_fsync = f ? f : ::fsync;
    return alt;
}

Ergebnis<std::string> dateiLesen(const std::filesystem::path& pfad) {
    const Meldung fehler =
        Meldung::fehler("Die Datei " + pfad.filename().string() + " kann nicht gelesen werden.");
    // One descriptor for the check and the read, so that the file checked is the file read.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fehler;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fehler;
    }
    try {
        // Sized once by the file's length and read in large blocks: no growing copies.
        std::string inhalt(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t gelesen = 0;
        for (;;) {
            if (gelesen == inhalt.size()) inhalt.resize(gelesen + (gelesen / 2) + 65536); // it grew
            const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
            if (n < 0) {
                if (errno == EINTR) continue;
                ::close(fd);
                return fehler;
            }
            if (n == 0) break;
            gelesen += static_cast<std::size_t>(n);
        }
        ::close(fd);
        inhalt.resize(gelesen);
        return inhalt;
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return fehler;
    }
}

Meldung groesseHoechstens(const std::filesystem::path& pfad, std::uintmax_t hoechstens) {
    std::error_code ec;
    const std::uintmax_t groesse = std::filesystem::file_size(pfad, ec);
    if (ec || groesse <= hoechstens) return {};
    return Meldung::fehler(mitAbbruch("Die Datei " + pfad.filename().string() +
                                          " ist zu groß: Ich lese höchstens " +
                                          std::to_string(hoechstens / (1024 * 1024)) + " MB.",
                                      Abbruch::Endgueltig));
}

Meldung atomarSchreiben(const std::filesystem::path& pfad, std::string_view inhalt) {
    const Meldung fehler =
        Meldung::fehler("Die Datei " + pfad.string() + " konnte nicht geschrieben werden.");
    // Through a symbolic link the link's target is written (relative links from the link's folder).
    std::filesystem::path ziel = pfad;
    std::error_code ec;
    for (int i = 0; i < 40 && std::filesystem::is_symlink(ziel, ec); ++i) {
        const std::filesystem::path weiter = std::filesystem::read_symlink(ziel, ec);
        if (ec) return fehler;
        ziel = weiter.is_absolute() ? weiter : ziel.parent_path() / weiter;
    }
    // A file that exists keeps its permissions (a 0600 file stays 0600); a new one gets 0644
    // less the umask.
    struct stat st {};
    const bool vorhanden = ::stat(ziel.c_str(), &st) == 0;

    std::random_device zufall;
    std::filesystem::path tmp = ziel;
    tmp += ".tmp" + std::to_string(zufall() % 1000000);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fehler;
    bool gut = !vorhanden || ::fchmod(fd, st.st_mode & 07777) == 0;
    std::size_t geschrieben = 0;
    while (gut && geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            gut = false;
            break;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    // The descriptor is closed whatever fsync says.
    if (gut && g_fsync(fd) != 0) gut = false;
    if (::close(fd) != 0) gut = false;
    if (!gut || std::rename(tmp.c_str(), ziel.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fehler;
    }
    ordnerSichern(ziel.parent_path());
    return {};
}

std::filesystem::path findeOhneFall(const std::filesystem::path& ordner, std::string_view name) {
    std::error_code ec;
    const std::filesystem::path genau = ordner / name;
    if (std::filesystem::is_regular_file(genau, ec)) return genau;
    const std::string gesucht = asciiKlein(name);
    for (std::filesystem::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec))
        if (asciiKlein(it->path().filename().string()) == gesucht && it->is_regular_file(ec))
            return it->path();
    return {};
}

} // namespace remis

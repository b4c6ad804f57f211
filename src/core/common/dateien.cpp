#include "common/dateien.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace remis {

Ergebnis<std::string> dateiLesen(const std::filesystem::path& pfad) {
    const Meldung fehler =
        Meldung::fehler("Die Datei " + pfad.filename().string() + " kann nicht gelesen werden.");
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return fehler;
    std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    if (ein.bad()) return fehler;
    return inhalt;
}

Meldung atomarSchreiben(const std::filesystem::path& pfad, std::string_view inhalt) {
    const Meldung fehler =
        Meldung::fehler("Die Datei " + pfad.string() + " konnte nicht geschrieben werden.");
    std::random_device zufall;
    std::filesystem::path tmp = pfad;
    tmp += ".tmp" + std::to_string(zufall() % 1000000);

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fehler;
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fehler;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fehler;
    }
    if (std::rename(tmp.c_str(), pfad.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fehler;
    }
    return {};
}

} // namespace remis

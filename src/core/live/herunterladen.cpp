/*
 * Implements the checks and the replace of a downloaded file. The answer must pass
 * downloadPruefen, and the body is written to a temporary file in the target's folder before any
 * existing file is touched. An existing backup is moved aside under a temporary name, the old
 * target (found in any case) is renamed to the backup, and the new file is renamed to the target.
 * A failed rename tries to undo the earlier renames in reverse order. DateiHerunterladen and
 * zuordnungHerunterladen wrap this in one GET and its user messages.
 */
#include "live/herunterladen.h"

#include "common/dateien.h"
#include "live/zuordnung.h"
#include "settings/adressen.h"
#include "settings/einstellungen.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remis {

namespace fs = std::filesystem;

namespace {

// The body into a private temporary file in `ordner` (mode 0644 less the umask, flushed).
fs::path temporaerSchreiben(const fs::path& ordner, const std::string& name, const std::string& inhalt) {
    // The temporary file lies in the target's own folder, so the later rename stays on one file
    // system; mkstemp replaces the XXXXXX in place.
    std::string muster = (ordner / ("." + name + ".XXXXXX")).string();
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) return {};
    // The umask can only be read by setting it, so it is restored at once; mkstemp creates the
    // file as 0600, and fchmod widens it to what a normal create would give, e.g. 0644 under umask
    // 022.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    bool gut = ::fchmod(fd, 0644 & ~maske) == 0;
    std::size_t geschrieben = 0;
    while (gut && geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        // A write interrupted by a signal is retried; a return of 0 counts as a failure, so the
        // loop cannot spin forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            gut = false;
        else
            geschrieben += static_cast<std::size_t>(n);
    }
    // The data is flushed before close, so it is on disk before a rename makes it visible under
    // the target name.
    if (gut && ::fsync(fd) != 0) gut = false;
    if (::close(fd) != 0) gut = false;
    // A failure removes the partial file and returns an empty path, which every caller treats as
    // failure.
    if (!gut) {
        ::unlink(muster.c_str());
        return {};
    }
    return muster;
}

// On POSIX, std::rename replaces an existing destination.
bool umbenennen(const fs::path& von, const fs::path& nach) {
    return std::rename(von.c_str(), nach.c_str()) == 0;
}

// Syncs the folder's entries so the renames persist; errors are ignored because the files are
// already in place.
void ordnerSichern(const fs::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

Meldung downloadPruefen(const HttpAntwort& antwort, const Downloadziel& ziel) {
    // Transfer error first, then status and sizes; the content check runs last, so it only sees
    // bodies of an acceptable length.
    if (!antwort.fehler.empty()) return Meldung::fehler(antwort.fehler);
    if (!antwort.geladen())
        return Meldung::fehler("Der Server antwortete mit dem Status " + std::to_string(antwort.status) +
                               ".");
    const std::size_t groesse = antwort.koerper.size();
    if (groesse < ziel.mindestens)
        return Meldung::fehler("Die geladene Datei ist zu kurz (" + std::to_string(groesse) + " Bytes).");
    if (groesse > ziel.hoechstens)
        return Meldung::fehler("Die geladene Datei ist zu groß (" + std::to_string(groesse) + " Bytes).");
    // With vielfaches 3 a body of 10 bytes fails (10 % 3 = 1); a value of 0 or 1 skips the test.
    if (ziel.vielfaches > 1 && groesse % ziel.vielfaches != 0)
        return Meldung::fehler("Die geladene Datei hat eine unbrauchbare Länge (" + std::to_string(groesse) +
                               " Bytes).");
    if (ziel.inhaltPruefen) return ziel.inhaltPruefen(antwort.koerper);
    return {};
}

Vorhanden vorhandeneDatei(const Downloadziel& ziel, const std::string& inhalt) {
    // A bare file name means the current folder.
    const fs::path ordner = ziel.datei.parent_path().empty() ? fs::path(".") : ziel.datei.parent_path();
    const fs::path alt = findeOhneFall(ordner, ziel.datei.filename().string());
    if (alt.empty()) return Vorhanden::Nichts;
    std::error_code ec;
    const auto groesse = fs::file_size(alt, ec);
    // Differing sizes decide without reading the file; an unreadable file counts as Anders.
    if (ec || groesse != inhalt.size()) return Vorhanden::Anders;
    const auto bytes = dateiLesen(alt);
    return bytes && *bytes == inhalt ? Vorhanden::Gleich : Vorhanden::Anders;
}

Meldung downloadUebernehmen(const HttpAntwort& antwort, const Downloadziel& ziel) {
    if (Meldung m = downloadPruefen(antwort, ziel)) return m;

    const fs::path ordner = ziel.datei.parent_path().empty() ? fs::path(".") : ziel.datei.parent_path();
    const std::string name = ziel.datei.filename().string();
    const Meldung nichtGeschrieben =
        Meldung::fehler("Die Datei " + ziel.datei.string() + " konnte nicht geschrieben werden.");
    std::error_code ec;
    // The error is ignored; a missing folder then makes the temporary write fail.
    fs::create_directories(ordner, ec);
    const fs::path neu = temporaerSchreiben(ordner, name, antwort.koerper);
    if (neu.empty()) return nichtGeschrieben;

    // The old file (any case) goes to the backup; an older backup is set aside first, so that a
    // failed rename can restore everything.
    const fs::path alt = findeOhneFall(ordner, name);
    // Each of these paths stays empty when its step did not happen; the rollbacks below use that
    // to know what to undo.
    fs::path sicherung, alteSicherung, alteSicherungBeiseite;
    if (!ziel.sicherung.empty() && !alt.empty()) {
        sicherung = ordner / ziel.sicherung;
        alteSicherung = findeOhneFall(ordner, ziel.sicherung);
        if (!alteSicherung.empty()) {
            // An empty temporary file reserves a unique name; the rename then replaces it.
            alteSicherungBeiseite = temporaerSchreiben(ordner, ziel.sicherung, {});
            if (alteSicherungBeiseite.empty() || !umbenennen(alteSicherung, alteSicherungBeiseite)) {
                if (!alteSicherungBeiseite.empty()) fs::remove(alteSicherungBeiseite, ec);
                fs::remove(neu, ec);
                return nichtGeschrieben;
            }
        }
        if (!umbenennen(alt, sicherung)) {
            if (!alteSicherung.empty()) umbenennen(alteSicherungBeiseite, alteSicherung);
            fs::remove(neu, ec);
            return nichtGeschrieben;
        }
    }
    // If the new file cannot take the target name, the old file goes back from the backup name,
    // then the set-aside backup returns.
    if (!umbenennen(neu, ziel.datei)) {
        if (!sicherung.empty()) {
            umbenennen(sicherung, alt);
            if (!alteSicherung.empty()) umbenennen(alteSicherungBeiseite, alteSicherung);
        }
        fs::remove(neu, ec);
        return nichtGeschrieben;
    }
    // The old backup is removed only once the new file is in place.
    if (!alteSicherungBeiseite.empty()) fs::remove(alteSicherungBeiseite, ec);
    // Without a backup an old file of another case is replaced by the new name.
    if (sicherung.empty() && !alt.empty() && alt != ziel.datei) fs::remove(alt, ec);
    ordnerSichern(ordner);
    return {};
}

void DateiHerunterladen(HttpZugang& http, const std::string& adresse, Downloadziel ziel,
                        std::function<void(Meldung)> fertig) {
    HttpAnfrage anfrage;
    anfrage.adresse = adresse;
    anfrage.hoechstens = ziel.hoechstens;
    // The target is moved into the callback because with asynchronous HTTP it must outlive this
    // call.
    http.holen(anfrage, [ziel = std::move(ziel), fertig = std::move(fertig)](HttpAntwort antwort) {
        fertig(downloadUebernehmen(antwort, ziel));
    });
}

void zuordnungHerunterladen(HttpZugang& http, bool verbunden, const std::string& adresse,
                            const fs::path& einstellungen, const fs::path& optionen,
                            std::function<void(Meldung)> fertig) {
    // The connection is checked before the address, so without one no address message appears.
    if (!verbunden) {
        fertig(Meldung::information(
            mitAbbruch("Für den Download der Datei muss eine Verbindung zum Internet bestehen.",
                       Abbruch::Endgueltig, Umbruch::Cr)));
        return;
    }
    if (Meldung m = adressePruefen(kDownloadserver, adresse, einstellungen)) {
        fertig(std::move(m));
        return;
    }
    Downloadziel ziel;
    ziel.datei = optionen / kZuordnungDownloadName;
    ziel.sicherung = kZuordnungSicherung;
    // The body length must be a multiple of kTeamBezSatz.
    ziel.vielfaches = kTeamBezSatz;
    DateiHerunterladen(http, zuordnungsAdresse(adresse), std::move(ziel), [fertig](const Meldung& m) {
        // Any failure is reported with one general text; the detailed message is not shown.
        if (m)
            fertig(Meldung::information(
                "Der Download ist gescheitert. Versuchen Sie es bitte später noch einmal."));
        else
            fertig(Meldung::information(
                std::string("Der Download war erfolgreich. Die vorhandene Datei wurde nicht "
                            "überschrieben, sie wurde in \"") +
                kZuordnungSicherung + "\" umbenannt."));
    });
}

} // namespace remis

// Downloads into a file (the team-name mapping, the published fixture lists): one GET through the
// HTTP interface, the checks of the body, then the atomic replace — a private temporary file
// beside the target, the old file renamed to its backup, the new one renamed in. Any failure
// leaves every file as it was.
#pragma once

#include "common/lesegrenzen.h"
#include "common/meldung.h"
#include "live/http.h"

#include <filesystem>
#include <functional>
#include <string>

namespace remis {

struct Downloadziel {
    std::filesystem::path
        datei;             // the target; an existing file of the same name in another case is replaced too
    std::string sicherung; // "" or the backup name beside it: the old file is renamed to it
    std::size_t mindestens = 4; // a shorter body is a failure
    std::size_t vielfaches = 1; // the body length must be a multiple of it
    std::size_t hoechstens = kMaxKleindatei;
    // A check of the body's content (a published fixture list must read as one); empty: none.
    std::function<Meldung(const std::string&)> inhaltPruefen;
};

// The checks of an answer without touching a file: a transfer error, no 2xx status, a body
// shorter than `mindestens`, longer than `hoechstens`, not a multiple of `vielfaches`, or refused
// by `inhaltPruefen`. Empty when the body may replace the target.
Meldung downloadPruefen(const HttpAntwort& antwort, const Downloadziel& ziel);

// What lies at the target already (found in any case): nothing, the same bytes, or another file.
enum class Vorhanden { Nichts, Gleich, Anders };
Vorhanden vorhandeneDatei(const Downloadziel& ziel, const std::string& inhalt);

// Checks the answer (downloadPruefen) and replaces the target. Empty on success; else why not (the caller
// shows its own failure text).
Meldung downloadUebernehmen(const HttpAntwort& antwort, const Downloadziel& ziel);

// One GET of `adresse`, then downloadUebernehmen; `fertig` gets its result (asynchronously with
// an asynchronous HTTP implementation).
void DateiHerunterladen(HttpZugang& http, const std::string& adresse, Downloadziel ziel,
                        std::function<void(Meldung)> fertig);

// ---- the team-name mapping ("Teambezeichnungen aktualisieren") ----
inline constexpr const char* kZuordnungDownloadName = "meineseine.dat";
inline constexpr const char* kZuordnungSicherung = "meineseine.bak";

// The download of the mapping file into the options folder. Without a connection, or while the
// address of the download server is a placeholder, only the message (no network); else one GET
// and the success or failure message. `adresse` is the "Downloadserver" setting, `einstellungen`
// the settings file named by the placeholder message.
void zuordnungHerunterladen(HttpZugang& http, bool verbunden, const std::string& adresse,
                            const std::filesystem::path& einstellungen, const std::filesystem::path& optionen,
                            std::function<void(Meldung)> fertig);

} // namespace remis

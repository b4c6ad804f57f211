// The small HTTP interface of the live query and the downloads. The windows implement it with
// QNetworkAccessManager (asynchronous: `holen` returns at once and calls `fertig` later on the
// user-interface thread), the command line with libcurl (synchronous: `fertig` runs before
// `holen` returns). Both behave alike: agent "Remisfuchs", the system's proxy, no cache,
// verified TLS, a time limit for the whole request, one GET (or one HEAD) and nothing else.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace remis {

inline constexpr const char* kAgent = "Remisfuchs";
inline constexpr int kZeitlimitMs = 30000;

struct HttpAnfrage {
    std::string adresse;
    int zeitlimitMs = kZeitlimitMs;
    // A longer body is an error (the transfer stops there).
    std::size_t hoechstens = std::size_t{16} << 20;
    // A HEAD request: only the status counts (the online check of the published fixture lists).
    bool nurKopf = false;
};

struct HttpAntwort {
    int status = 0;         // the HTTP status; 0 when no answer came
    std::string inhaltstyp; // the Content-Type header
    std::string koerper;    // the body
    std::string fehler;     // "" or why the transfer failed (time-out, refused, too large, ...)

    // Loaded: an answer with a 2xx status and no transfer error.
    bool geladen() const { return fehler.empty() && status >= 200 && status < 300; }
};

class HttpZugang {
public:
    virtual ~HttpZugang() = default;
    using Fertig = std::function<void(HttpAntwort)>;
    // One GET. `fertig` is called exactly once, unless `abbrechen` came first.
    virtual void holen(const HttpAnfrage& anfrage, Fertig fertig) = 0;
    // Drops the running request (another fixture list, quitting); its `fertig` is not called.
    virtual void abbrechen() {}
};

} // namespace remis

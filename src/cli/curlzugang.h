// The HTTP interface of the core through libcurl, for the command line (which stays free of Qt).
// Synchronous: `holen` returns after `fertig` has run. Agent "Remisfuchs", the proxy of the
// environment (http_proxy, https_proxy, no_proxy), no cache, verified TLS, one time limit for the
// whole request, redirects followed (at most five).
#pragma once

#include "live/http.h"

namespace remis::cli {

class CurlZugang final : public HttpZugang {
public:
    CurlZugang();
    ~CurlZugang() override;
    CurlZugang(const CurlZugang&) = delete;
    CurlZugang& operator=(const CurlZugang&) = delete;

    void holen(const HttpAnfrage& anfrage, Fertig fertig) override;
};

} // namespace remis::cli

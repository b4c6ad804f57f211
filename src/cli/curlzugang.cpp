/*
 * Performs one HTTP or HTTPS request with libcurl's easy interface and passes the result to a
 * completion callback before returning. The constructor and destructor set up and release
 * libcurl's global state, so holen must run while a CurlZugang exists. The write callback
 * schreiben collects the body through an Empfang record and stops the transfer before a size limit
 * is passed. Status, content type and an error text are then filled in.
 */
#include "curlzugang.h"

#include <curl/curl.h>

#include <memory>

namespace remis::cli {

namespace {

// Shared with schreiben through CURLOPT_WRITEDATA. koerper points at the body of the answer being
// built.
struct Empfang {
    std::string* koerper;
    std::size_t hoechstens;
    bool zuGross = false;
};

std::size_t schreiben(char* daten, std::size_t groesse, std::size_t anzahl, void* ziel) {
    auto* e = static_cast<Empfang*>(ziel);
    const std::size_t n = groesse * anzahl;
    // The check runs before appending. With hoechstens 1000 and 900 bytes held, a 200-byte chunk
    // is refused whole. Returning fewer bytes than offered makes curl abort with a write error.
    if (e->koerper->size() + n > e->hoechstens) {
        e->zuGross = true;
        return 0; // stops the transfer
    }
    e->koerper->append(daten, n);
    return n;
}

struct CurlLoeschen {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListeLoeschen {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

CurlZugang::CurlZugang() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlZugang::~CurlZugang() {
    curl_global_cleanup();
}

void CurlZugang::holen(const HttpAnfrage& anfrage, Fertig fertig) {
    HttpAntwort antwort;
    // The deleter cleans up the easy handle on every return path.
    std::unique_ptr<CURL, CurlLoeschen> curl(curl_easy_init());
    if (!curl) {
        antwort.fehler = "Die Verbindung konnte nicht vorbereitet werden.";
        // Even this failure goes through fertig, so the callback runs exactly once on every path.
        fertig(std::move(antwort));
        return;
    }
    Empfang empfang{&antwort.koerper, anfrage.hoechstens};
    // Zeroed so that an empty buffer can be told apart after the transfer.
    char fehlertext[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, ListeLoeschen> kopf(
        curl_slist_append(curl_slist_append(nullptr, "Cache-Control: no-cache"), "Pragma: no-cache"));
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, anfrage.adresse.c_str());
    if (anfrage.nurKopf)
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    else
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, kAgent);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf.get());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(anfrage.zeitlimitMs));
    // Stops libcurl from using signals for its timeouts.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    // Follows up to five redirects. Only http and https are accepted, both for the first address
    // and for any redirect target.
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, ""); // every encoding curl can decode
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, schreiben);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &empfang);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlertext);

    const CURLcode r = curl_easy_perform(c);
    long status = 0;
    // Read even after a failure. It stays 0 if no response arrived.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    antwort.status = static_cast<int>(status);
    char* typ = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &typ) == CURLE_OK && typ != nullptr)
        antwort.inhaltstyp = typ;
    // zuGross is tested first because the abort from schreiben shows up in r only as a write
    // error. The timeout is given in whole seconds: 2500 ms reads "2 Sekunden".
    if (empfang.zuGross)
        antwort.fehler = "Die Antwort ist zu groß.";
    else if (r == CURLE_OPERATION_TIMEDOUT)
        antwort.fehler =
            "Zeitüberschreitung nach " + std::to_string(anfrage.zeitlimitMs / 1000) + " Sekunden.";
    else if (r != CURLE_OK)
        antwort.fehler = fehlertext[0] != '\0' ? std::string(fehlertext) : std::string(curl_easy_strerror(r));
    fertig(std::move(antwort));
}

} // namespace remis::cli

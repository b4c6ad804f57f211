// An HTTP server on 127.0.0.1 (a free port) inside the test process, for the live query and the
// downloads. Pages are set per path (with the query string, "/?d=-1"); every request is counted.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace remis::test {

// One handler, registered in the constructor, answers every GET; it shares the page map and the
// request log with the test thread, and m_mutex guards both.
class Testserver {
public:
    struct Seite {
        int status = 200;
        std::string inhalt;
        std::string typ = "text/html; charset=utf-8";
        int verzoegerungMs = 0; // a silent server: the answer comes this late
    };

    Testserver() {
        // The lookup key is the path plus the parameters joined with "&" in the order
        // anfrage.params yields them; a page set for a query must use that same order.
        m_server.Get(".*", [this](const httplib::Request& anfrage, httplib::Response& antwort) {
            std::string pfad = anfrage.path;
            if (!anfrage.params.empty()) {
                pfad += '?';
                bool erstes = true;
                for (const auto& [k, v] : anfrage.params) {
                    pfad += (erstes ? "" : "&") + k + "=" + v;
                    erstes = false;
                }
            }
            Seite s;
            {
                std::lock_guard<std::mutex> sperre(m_mutex);
                // The request is logged before the lookup, so requests for unknown paths that get
                // a 404 are counted too.
                m_anfragen.push_back(anfrage.method + " " + pfad + " " +
                                     anfrage.get_header_value("User-Agent"));
                const auto it = m_seiten.find(pfad);
                if (it == m_seiten.end()) {
                    antwort.status = 404;
                    antwort.set_content("nicht gefunden", "text/plain");
                    return;
                }
                // The page is copied out so the lock is released before any delay, which leaves
                // setze and anfragen unblocked while a slow answer sleeps.
                s = it->second;
            }
            if (s.verzoegerungMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(s.verzoegerungMs));
            antwort.status = s.status;
            antwort.set_content(s.inhalt, s.typ.c_str());
        });
        // bind_to_any_port picks a free port on the loopback address; adresse builds its URLs from
        // that port.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // The server listens on its own thread; the constructor waits until it runs, so a request
        // right after construction finds it ready.
        m_faden = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Testserver() {
        // stop ends the listening loop, and join waits for it before the members the handler uses
        // through this are destroyed.
        m_server.stop();
        m_faden.join();
    }
    // The handler captures this, so copying is deleted.
    Testserver(const Testserver&) = delete;
    Testserver& operator=(const Testserver&) = delete;

    std::string adresse(const std::string& pfad = "/") const {
        return "http://127.0.0.1:" + std::to_string(m_port) + pfad;
    }
    void setze(const std::string& pfad, Seite s) {
        std::lock_guard<std::mutex> sperre(m_mutex);
        m_seiten[pfad] = std::move(s);
    }
    // A plain HTML page with status 200 and the default content type.
    void setze(const std::string& pfad, const std::string& html) { setze(pfad, Seite{200, html}); }
    // "GET /?d=-1 Remisfuchs", in order.
    std::vector<std::string> anfragen() const {
        std::lock_guard<std::mutex> sperre(m_mutex);
        return m_anfragen;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_faden;
    mutable std::mutex m_mutex;
    std::map<std::string, Seite> m_seiten;
    std::vector<std::string> m_anfragen;
};

} // namespace remis::test

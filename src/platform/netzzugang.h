// The windows' HTTP access: one GET through QNetworkAccessManager, asynchronous (`holen` returns
// at once, `fertig` runs later on the user-interface thread). It behaves as the command line's
// libcurl access: agent "Remisfuchs", the system proxy, no cache, verified TLS, redirects
// followed, the request's time limit for the whole transfer, a body beyond `hoechstens` an error.
#pragma once

#include "live/http.h"

#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace remis {

class NetzZugang final : public QObject, public HttpZugang {
    Q_OBJECT
public:
    explicit NetzZugang(QObject* eltern = nullptr);
    ~NetzZugang() override;

    // One request at a time: a new `holen` drops a running one (its `fertig` is not called).
    // Several requests at once take several instances.
    void holen(const HttpAnfrage& anfrage, Fertig fertig) override;
    void abbrechen() override;
    // Caps every request's time limit (window tests: a silent server times out in a second
    // instead of thirty); 0 = no cap.
    void setzeZeitlimitHoechstens(int ms) { m_zeitlimitHoechstens = ms; }

private:
    QNetworkAccessManager* m_netz;
    QPointer<QNetworkReply> m_antwort;
    int m_zeitlimitHoechstens = 0;
};

} // namespace remis

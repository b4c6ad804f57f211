/*
 * Runs one HTTP GET or HEAD at a time through a network manager owned by the object. m_antwort
 * holds the running reply, so abbrechen and the next holen can drop it. holen sets up the request,
 * and two handlers on the reply do the rest: the progress handler aborts once more than hoechstens
 * bytes have arrived, and the finished handler builds the HttpAntwort and passes it to fertig.
 */
#include "netzzugang.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace remis {

NetzZugang::NetzZugang(QObject* eltern) : QObject(eltern), m_netz(new QNetworkAccessManager(this)) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

NetzZugang::~NetzZugang() {
    abbrechen();
}

void NetzZugang::abbrechen() {
    if (QNetworkReply* r = m_antwort) {
        m_antwort = nullptr;
        // Disconnecting first keeps the finished handler from running on this abort, so the
        // dropped request's fertig is never called.
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
}

void NetzZugang::holen(const HttpAnfrage& anfrage, Fertig fertig) {
    abbrechen();
    QNetworkRequest req(QUrl(QString::fromStdString(anfrage.adresse)));
    req.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(kAgent));
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A cap of 1000 ms turns a request's 30000 into 1000; with no cap (0) the request's own limit
    // stands.
    req.setTransferTimeout(m_zeitlimitHoechstens > 0 ? std::min(anfrage.zeitlimitMs, m_zeitlimitHoechstens)
                                                     : anfrage.zeitlimitMs);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    req.setSslConfiguration(ssl);

    QNetworkReply* r = anfrage.nurKopf ? m_netz->head(req) : m_netz->get(req);
    m_antwort = r;
    const std::size_t hoechstens = anfrage.hoechstens;
    // Both handlers share this flag, so the finished handler can tell a size abort from a timeout,
    // which both end as a cancel.
    auto zuGross = std::make_shared<bool>(false);
    connect(r, &QNetworkReply::downloadProgress, this, [r, hoechstens, zuGross](qint64 empfangen, qint64) {
        if (static_cast<quint64>(empfangen) > hoechstens && !*zuGross) {
            *zuGross = true;
            r->abort();
        }
    });
    connect(r, &QNetworkReply::finished, this, [this, r, zuGross, fertig = std::move(fertig)] {
        if (m_antwort == r) m_antwort = nullptr;
        r->deleteLater();
        HttpAntwort a;
        a.status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.inhaltstyp = r->header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
        if (*zuGross)
            a.fehler = "Die Antwort ist zu groß.";
        else if (r->error() == QNetworkReply::OperationCanceledError)
            a.fehler = "Zeitüberschreitung";
        else if (r->error() != QNetworkReply::NoError && a.status < 400)
            a.fehler = r->errorString().toStdString();
        if (a.fehler.empty()) {
            const QByteArray k = r->readAll();
            a.koerper.assign(k.constData(), static_cast<std::size_t>(k.size()));
        }
        fertig(std::move(a));
    });
}

} // namespace remis

// An HTTP server on 127.0.0.1 inside a window test, on the test's event loop (QTcpServer): pages
// per path (with the query string), any status, or no answer at all (a silent server). Every
// request is counted as "GET /pfad" or "HEAD /pfad".
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace remis {

class Lokalserver {
public:
    struct Seite {
        int status = 200;
        QByteArray inhalt;
        QByteArray typ = "text/html; charset=utf-8";
        bool stumm = false; // reads the request and never answers
    };

    Lokalserver() {
        // Listening without a port number lets the system pick a free one, which adresse() reads
        // back through serverPort(); without a port the test run aborts.
        if (!m_server.listen(QHostAddress::LocalHost)) qFatal("Lokalserver: kein Port frei");
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                // Each connection gets its own buffer for partial reads until the blank line
                // ending the headers arrives; it is freed when the socket is destroyed after
                // disconnecting.
                auto* puffer = new QByteArray;
                QObject::connect(s, &QObject::destroyed, [puffer] { delete puffer; });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, puffer] {
                    puffer->append(s->readAll());
                    const qsizetype ende = puffer->indexOf("\r\n\r\n");
                    if (ende < 0) return;
                    // Only the request line is parsed: "GET /a?b=1 HTTP/1.1" gives "GET" and
                    // "/a?b=1", so the query string is part of the page key; a request body is
                    // never read.
                    const QList<QByteArray> erste = puffer->left(puffer->indexOf("\r\n")).split(' ');
                    puffer->remove(0, ende + 4);
                    // A request line with fewer than two words gets no answer at all.
                    if (erste.size() < 2) return;
                    antworten(s, erste[0], erste[1]);
                });
            }
        });
    }

    QString adresse(const QString& pfad = QStringLiteral("/")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pfad);
    }
    void setze(const QString& pfad, Seite s) { m_seiten.insert(pfad, std::move(s)); }
    void setze(const QString& pfad, const QByteArray& html) { setze(pfad, Seite{200, html}); }
    const QStringList& anfragen() const { return m_anfragen; }
    int anzahl(const QString& methode) const {
        int n = 0;
        for (const QString& a : m_anfragen) n += a.startsWith(methode + QLatin1Char(' ')) ? 1 : 0;
        return n;
    }

private:
    void antworten(QTcpSocket* s, const QByteArray& methode, const QByteArray& pfad) {
        m_anfragen << QString::fromLatin1(methode + ' ' + pfad);
        const auto it = m_seiten.constFind(QString::fromLatin1(pfad));
        const Seite seite = it != m_seiten.constEnd() ? *it : Seite{404, "nicht gefunden", "text/plain"};
        // A silent page is still counted but writes nothing and keeps the connection open, so the
        // client waits for its own timeout.
        if (seite.stumm) return;
        // Content-Length is the body size even for HEAD, which then sends only the headers;
        // "Connection: close" and the disconnect below mean one answer per connection.
        QByteArray a = "HTTP/1.1 " + QByteArray::number(seite.status) + " X\r\nContent-Type: " + seite.typ +
                       "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(seite.inhalt.size()) +
                       "\r\n\r\n";
        if (methode != "HEAD") a += seite.inhalt;
        s->write(a);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Seite> m_seiten;
    QStringList m_anfragen;
};

} // namespace remis

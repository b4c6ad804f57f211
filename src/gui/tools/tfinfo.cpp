/*
 * Builds the program's info window: icon, product name, version, the Qt runtime version, and an
 * e-mail link shown only when the settings hold an address. The address is read once, in the
 * constructor. Activating the link builds a mailto URL with the product name as subject and hands
 * it to the desktop, and a message shows the address if no program opens it. The help shortcut
 * opens a fixed help context, and the window is sized and centred on the main window.
 */
#include "tools/tfinfo.h"

#include "desktop.h"
#include "dialoge.h"
#include "settings/einstellungen.h"
#include "shell/fensternamen.h"
#include "shell/hilfe.h"
#include "shell/symbole.h"
#include "state/programmzustand.h"
#include "tools/tfkal.h"

#include <QFont>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace remis {

namespace {

// This is the help context passed to hilfeZeigen when the help shortcut fires.
constexpr int kHilfeKontext = 1350;
constexpr int kBildgroesse = 128;

// Every text line is a word-wrapped label with an object name.
QLabel* zeile(QWidget* eltern, const char* name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

} // namespace

TFInfo::TFInfo(Kontext& kontext, QWidget* eltern) : QWidget(eltern, Qt::Window), m_kontext(kontext) {
    setObjectName(fensternamen::kFInfo);
    setWindowTitle(QString::fromLatin1(kProduktname));
    const IniDatei ini = m_kontext.zustand.einstellungen();
    // Trimming means an address made only of blanks counts as none.
    m_email = QString::fromStdString(ini.lesen(kInfoEMail)).trimmed();

    auto* spalte = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Image1"));
    // The icon holds sizes up to 256: sharp at scale factors up to 2.
    bild->setPixmap(programmSymbol().pixmap(QSize(kBildgroesse, kBildgroesse), devicePixelRatioF()));
    bild->setFixedSize(kBildgroesse, kBildgroesse);
    oben->addWidget(bild, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    auto* name = zeile(this, "LName", QString::fromLatin1(kProduktname));
    QFont gross = name->font();
    // The name is 1.8 times the default size, so 9 pt becomes 16.2 pt bold.
    gross.setPointSizeF(gross.pointSizeF() * 1.8);
    gross.setBold(true);
    name->setFont(gross);
    text->addWidget(name);
    text->addWidget(zeile(this, "LVersion", QStringLiteral("Version ") + QString::fromLatin1(kVersion)));
    text->addWidget(zeile(this, "LKontakt",
                          QStringLiteral("Spieltag live verfolgen, Tippscheine auswerten, Systeme bauen, "
                                         "Tippreihen filtern und Spielscheine drucken: ein Programm für "
                                         "Spieler der Auswahlwette.")));
    text->addWidget(zeile(this, "LRechte",
                          QStringLiteral("Ohne Gewähr für Gewinne, Spielpläne und Ergebnisse. "
                                         "Alle Rechte vorbehalten.")));
    text->addWidget(
        zeile(this, "LQt", QStringLiteral("Erstellt mit Qt %1").arg(QString::fromLatin1(qVersion()))));

    // The contact address only where the player's settings give one.
    auto* mail = zeile(this, "LEMail", QString());
    if (!m_email.isEmpty()) {
        // The href value is never used, because linkActivated goes to mailSchreiben, which takes
        // m_email. The displayed address is HTML-escaped so characters such as < show as text.
        mail->setText(QStringLiteral("E-Mail: <a href=\"mail\">%1</a>").arg(m_email.toHtmlEscaped()));
        mail->setTextFormat(Qt::RichText);
        mail->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        mail->setToolTip(QStringLiteral("Neue Nachricht an %1 schreiben").arg(m_email));
        connect(mail, &QLabel::linkActivated, this, &TFInfo::mailSchreiben);
    }
    // With no address the label stays hidden, so no empty line appears.
    mail->setVisible(!m_email.isEmpty());
    text->addWidget(mail);
    text->addStretch(1);
    oben->addLayout(text, 1);
    spalte->addLayout(oben, 1);

    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    schliessen->setObjectName(QStringLiteral("BClose"));
    // As the default button, Schließen is triggered by Enter.
    schliessen->setDefault(true);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    spalte->addWidget(schliessen, 0, Qt::AlignRight);

    auto* hilfe = new QShortcut(QKeySequence::HelpContents, this);
    connect(hilfe, &QShortcut::activated, this, [this] { hilfeZeigen(m_kontext, kHilfeKontext); });

    // Client 400 x 300 as designed, larger where fonts or scaling need it.
    resize(QSize(400, 300).expandedTo(sizeHint()));
    aufHauptfensterZentrieren(m_kontext, this);
}

QString TFInfo::mailAdresse(const QString& adresse) {
    QUrl url;
    // QUrl percent-encodes the parts, so a subject containing blanks comes out with %20.
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(adresse);
    QUrlQuery anfrage;
    anfrage.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(kProduktname));
    url.setQuery(anfrage);
    return url.toString(QUrl::FullyEncoded);
}

void TFInfo::mailSchreiben() {
    // If the desktop cannot open the mailto URL, the address is shown so the player can write by
    // hand. Each \r starts a new line in the message.
    if (!m_kontext.desktop.oeffnen(mailAdresse(m_email)))
        m_kontext.dialoge.meldung(
            this, Dialoge::Symbol::Information,
            QStringLiteral("Es ist kein E-Mail-Programm eingerichtet, das eine neue Nachricht öffnen "
                           "kann.\r\rSchreiben Sie bitte an: %1")
                .arg(m_email));
}

} // namespace remis

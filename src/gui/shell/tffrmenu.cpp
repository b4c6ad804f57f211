/*
 * Builds the menu strip from a fixed button table, followed by a position note that shows itself
 * only when it fits, and a help button. The constructor turns each table row into a 40×43 tool
 * button. It disables buttons whose window the window manager reports as unavailable, hides the
 * holder's own button and any named in auchVerbergen, and sends every click to geklickt with the
 * button's name and target window. geklickt handles the close, calculator and launcher buttons by
 * name and asks the window manager to show the target for all others. menuPanel wraps one strip in
 * a margin-free panel for a holder's layout.
 */
#include "shell/tffrmenu.h"

#include "desktop.h"
#include "dialoge.h"
#include "shell/bausteine.h"
#include "shell/fensternamen.h"
#include "shell/fensterverwaltung.h"
#include "shell/hilfe.h"
#include "shell/symbole.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace remis {

namespace {

// One row of the button table. It holds the object name later matched by geklickt and by the
// holder's own-button check, the window to open, the glyph and colour passed to symbol(), and the
// tooltip, which is read as UTF-8.
struct KnopfDef {
    const char* objektName;
    QLatin1StringView fenster; // window name it opens; empty for the special buttons
    const char* zeichen;
    QRgb farbe;
    const char* hinweis;
};

// The table order is the left-to-right order of the strip. The entries with an empty window name
// are the close and calculator buttons; geklickt recognises them by object name.
const KnopfDef kKnoepfe[] = {
    {"BClose", {}, "X", 0xB03030, "Fenster schließen"},
    {"BFAuswertung", fensternamen::kFAuswertung, "RF", 0xE07000, "Das bietet der Remisfuchs"},
    {"BFEingabe", fensternamen::kFEingabe, "SP", 0x2E7D32, "Spielpläne"},
    {"BFBaukasten", fensternamen::kFBaukasten, "BK", 0x6A1B9A, "Tippzahlen-Baukasten"},
    {"BFEingabeN", fensternamen::kFEingabeN, "N", 0x1565C0, "Normalscheine eingeben"},
    {"BFEingabeSys", fensternamen::kFEingabeSys, "S", 0x1565C0, "Systemscheine eingeben"},
    {"BFZauber", fensternamen::kFZauber, "SZ", 0x00838F, "Systemzauber"},
    {"BFZufall", fensternamen::kFZufall, "ZG", 0x00838F, "Zufallsgenerator"},
    {"BFStat2", fensternamen::kFStat2, "ST", 0x5D4037, "Statistik"},
    {"BFFilter", fensternamen::kFFilter, "F", 0x5D4037, "Tippreihen-Filter"},
    {"BFMain", fensternamen::kFMain, "LV", 0xC62828, "Fußball live und Tippauswertung"},
    {"BFDruck", fensternamen::kFDruck, "DR", 0x455A64, "Druck in Spielscheine"},
    {"BFGZEingabe", fensternamen::kFGZEingabe, "GZ", 0x455A64, "Gewinnzahlen direkt eingeben"},
    {"BCalc", {}, "+-", 0x607D8B, "Taschenrechner"},
    {"BFKal", fensternamen::kFKal, "KA", 0x607D8B, "Kalender"},
    {"BFNeu", fensternamen::kFNeu, "UP", 0x607D8B, "Update"},
    {"BFNoverk", fensternamen::kFNueberK, "nk", 0x607D8B, "n über k"},
};

// The note on saved positions takes the room the buttons leave: in a narrow holder it is left
// out as a whole rather than shown cut.
class Positionshinweis : public QLabel {
public:
    // The ignored horizontal size policy lets the layout give the label less width than its text
    // needs, so resizeEvent alone decides whether the text is shown.
    explicit Positionshinweis(QWidget* eltern) : QLabel(eltern) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    // On each resize, the full sentence is kept only when its pixel width fits the content width
    // minus both margins. For example, a 260 px text in a 250 px label with no margin blanks the
    // label. setText runs only when the wanted text differs from the current one.
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        const QString voll = QStringLiteral("Fensterposition wird automatisch gespeichert");
        const bool passt = fontMetrics().horizontalAdvance(voll) <= contentsRect().width() - 2 * margin();
        const QString soll = passt ? voll : QString();
        if (text() != soll) setText(soll);
    }
};

} // namespace

// m_halter is the window that the close button closes and that the calculator message is shown
// over. The 43 px height matches the button height.
TFfrMenu::TFfrMenu(Kontext& kontext, QWidget* halter, const QString& fensterName, int hilfeKontext,
                   const QStringList& auchVerbergen)
    : QWidget(halter), m_kontext(kontext), m_halter(halter), m_hilfeKontext(hilfeKontext) {
    setObjectName(QStringLiteral("frMenu"));
    setFixedHeight(43);
    auto* zeile = new QHBoxLayout(this);
    // There is no spacing and no margin except 4 px on the right, so the buttons sit edge to edge.
    zeile->setContentsMargins(0, 0, 4, 0);
    zeile->setSpacing(0);
    for (const auto& k : kKnoepfe) {
        const QString name = QString::fromLatin1(k.objektName);
        const QString ziel = k.fenster;
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setFixedSize(40, 43);
        b->setIcon(symbol(QString::fromLatin1(k.zeichen), QColor(k.farbe)));
        b->setIconSize(QSize(30, 30));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromUtf8(k.hinweis));
        b->setCursor(Qt::PointingHandCursor);
        // Only buttons with a target window can be disabled. The button stays in the row, greyed,
        // and its tooltip is extended by nochNichtEnthalten.
        if (!ziel.isEmpty() && !m_kontext.fenster.verfuegbar(ziel)) {
            b->setEnabled(false);
            b->setToolTip(nochNichtEnthalten(b->toolTip()));
        }
        // The holder's own button is found by name: a holder passed fensterName X hides the button
        // whose object name is "B" followed by X.
        const bool eigenes = name == QStringLiteral("B") + fensterName;
        if (eigenes || auchVerbergen.contains(name)) b->setVisible(false);
        // name and ziel are captured by value because the table row and these locals are left
        // behind when the loop moves on.
        connect(b, &QToolButton::clicked, this, [this, name, ziel] { geklickt(name, ziel); });
        zeile->addWidget(b);
    }
    // The stretch pushes the position note and the help button to the right end of the row.
    zeile->addStretch(1);
    auto* hinweis = new Positionshinweis(this);
    hinweis->setObjectName(QStringLiteral("LPosition"));
    hinweis->setStyleSheet(QStringLiteral("color: #606060; font-size: 8pt;"));
    hinweis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zeile->addWidget(hinweis);
    auto* hilfe = new QToolButton(this);
    hilfe->setObjectName(QStringLiteral("BHilfe"));
    hilfe->setFixedSize(40, 43);
    hilfe->setIcon(symbol(QStringLiteral("?"), QColor(0x1976D2)));
    hilfe->setIconSize(QSize(30, 30));
    hilfe->setAutoRaise(true);
    hilfe->setToolTip(QStringLiteral("Hilfe"));
    connect(hilfe, &QToolButton::clicked, this, [this] { hilfeZeigen(m_kontext, m_hilfeKontext); });
    zeile->addWidget(hilfe);
}

// Searches only direct children by object name, so it finds the strip's buttons. It returns null
// for an unknown name.
QToolButton* TFfrMenu::knopf(const QString& objektName) const {
    return findChild<QToolButton*>(objektName, Qt::FindDirectChildrenOnly);
}

// The close button calls close() on the holder, so the holder's own closeEvent decides what
// happens. The calculator button shows an information message over the holder when no calculator
// could be started.
void TFfrMenu::geklickt(const QString& knopfName, const QString& fensterName) {
    if (knopfName == QStringLiteral("BClose")) {
        m_halter->close();
    } else if (knopfName == QStringLiteral("BCalc")) {
        if (!m_kontext.desktop.taschenrechnerStarten())
            m_kontext.dialoge.meldung(m_halter, Dialoge::Symbol::Information,
                                      QString::fromStdString(mitAbbruch(
                                          "Auf diesem Rechner ist kein Taschenrechner-Programm installiert.",
                                          Abbruch::ErstEinmal, Umbruch::Cr)));
    } else if (knopfName == QStringLiteral("BFAuswertung")) {
        // The launcher is also set back to full opacity in case it was shown at a lower one. All
        // other buttons ignore the window returned by zeigen.
        if (QWidget* w = m_kontext.fenster.zeigen(fensterName)) w->setWindowOpacity(1.0);
    } else {
        m_kontext.fenster.zeigen(fensterName);
    }
}

// The strip is given halter, not the panel, as its holder, so its close button closes the window.
// No extra buttons are hidden.
QWidget* menuPanel(Kontext& kontext, QWidget* halter, const QString& fensterName, int hilfeKontext) {
    auto* panel = new QWidget(halter);
    panel->setObjectName(QStringLiteral("PMenu"));
    auto* zeile = new QHBoxLayout(panel);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(new TFfrMenu(kontext, halter, fensterName, hilfeKontext));
    return panel;
}

} // namespace remis

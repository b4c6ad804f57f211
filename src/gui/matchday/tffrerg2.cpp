/*
 * Builds one match tile and its two goal spin edits, and renders the match-day state on them
 * through palette colours. faerben is the single colouring path, used for the number panel, header
 * strip, status line, score area and the tile itself. TorknopfStil places a spin box's two buttons
 * beside the number. A score the user steps goes through torWechsel, which recolours the score
 * area and emits torGeaendert. A score set from outside goes through zeigeTore with signals
 * blocked. The close button only emits zuUmschalten: the owner changes the match day and calls
 * zeigeZu back.
 */
#include "matchday/tffrerg2.h"

#include "shell/bausteine.h"
#include "shell/symbole.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QToolButton>
#include <QWheelEvent>

#include <utility>

namespace remis {

// Returns early when the window, window-text and base colours already match and autofill is on, so
// repeated evaluations with unchanged colours cost no setPalette.
void faerben(QWidget* w, QColor hintergrund, QColor text) {
    QPalette p = w->palette();
    if (p.color(QPalette::Window) == hintergrund && p.color(QPalette::WindowText) == text &&
        p.color(QPalette::Base) == hintergrund && w->autoFillBackground())
        return;
    // Window and Base cover plain widgets and edit fields, and Button covers buttons. The three
    // text roles are set alike, so labels, spin edits and buttons all show the same pair.
    p.setColor(QPalette::Window, hintergrund);
    p.setColor(QPalette::Base, hintergrund);
    p.setColor(QPalette::Button, hintergrund);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

namespace {

// The spin box of the base style with its two buttons beside the number instead of stacked.
class TorknopfStil final : public QProxyStyle {
public:
    // Builds its base from the key of the application's current style. The parent set here is the
    // spin box, so the style is deleted along with it.
    explicit TorknopfStil(QObject* eltern) : QProxyStyle(QApplication::style()->name()) { setParent(eltern); }

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override {
        if (cc != CC_SpinBox) return QProxyStyle::subControlRect(cc, opt, sc, w);
        const QRect r = opt->rect;
        // Each button is 13 pixels wide, but never more than a third of the box. A 44-pixel box
        // gives min(13, 14) = 13; a 30-pixel box gives 10.
        const int breite = std::min(kKnopf, r.width() / 3);
        switch (sc) {
        case SC_SpinBoxDown:
            return QRect(r.left(), r.top(), breite, r.height());
        case SC_SpinBoxUp:
            // right() is left + width − 1, so adding 1 back makes the up button end exactly at the
            // box's right edge.
            return QRect(r.right() - breite + 1, r.top(), breite, r.height());
        case SC_SpinBoxEditField:
            // The edit field fills the space between the two buttons, inset one pixel at top and
            // bottom.
            return r.adjusted(breite, 1, -breite, -1);
        default:
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        }
    }

private:
    static constexpr int kKnopf = 13;
};

} // namespace

TTorEdit::TTorEdit(QWidget* eltern) : QSpinBox(eltern) {
    setRange(0, 12);
    setSingleStep(1);
    setAlignment(Qt::AlignCenter);
    // With the text read-only, the value changes only through stepBy: arrows, Up/Down keys and the
    // wheel.
    lineEdit()->setReadOnly(true);
    // Keys and the wheel step like the arrows; nothing is typed.
    setFocusPolicy(Qt::WheelFocus);
    setKeyboardTracking(false);
    // "-" on the left, "+" on the right, each the full height of the edit: easier to hit than
    // two half-height arrows.
    setButtonSymbols(QAbstractSpinBox::PlusMinus);
    // Owned by this edit through the parent set in the style's constructor.
    auto* stil = new TorknopfStil(this);
    setStyle(stil);
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

// Wheel deltas are summed until they reach 120 units, one notch, so fine-grained devices step too.
// Three events of 40 give one step on the third event; a single 240 gives two steps. The
// remainder, negative or positive, carries over to the next event. Accepting the event stops it
// from also scrolling a parent.
void TTorEdit::wheelEvent(QWheelEvent* e) {
    // One step per notch of the wheel, whatever the acceleration or modifier keys.
    m_rad += e->angleDelta().y();
    while (m_rad >= 120) {
        m_rad -= 120;
        stepBy(1);
    }
    while (m_rad <= -120) {
        m_rad += 120;
        stepBy(-1);
    }
    e->accept();
}

void TTorEdit::stepBy(int schritte) {
    // The base stepBy keeps the value inside 0..12 and emits valueChanged, which reaches
    // torWechsel once per step.
    QSpinBox::stepBy(schritte);
    lineEdit()->deselect(); // nothing to type into: no selection after a step
}

namespace {

// Built once on the first call; every tile shares the two icons.
QIcon laufSymbol(bool zu) {
    // Picture 1 (closed) and 0 (open).
    static const QIcon offen = symbol(QStringLiteral("▶"), QColor(0x2E7D32));
    static const QIcon geschlossen = symbol(QStringLiteral("■"), QColor(0xC62828));
    return zu ? geschlossen : offen;
}

QLabel* label(QWidget* eltern, const char* name, QRect geo, Qt::Alignment ausrichtung) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geo);
    l->setAlignment(ausrichtung);
    return l;
}

} // namespace

int TFfrErg2::breite() {
    return skaliert(100);
}

int TFfrErg2::hoehe() {
    return skaliert(82);
}

// The children are placed at fixed scaled coordinates inside the 100 × 82 frame, without a layout,
// so each rectangle must stay within its parent.
TFfrErg2::TFfrErg2(int nr, QWidget* eltern) : QFrame(eltern), m_nr(nr) {
    setObjectName(QStringLiteral("frSpiel%1").arg(nr));
    setProperty("Spiel", nr);
    setFixedSize(breite(), hoehe());
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    QFont klein = font();
    klein.setPointSize(7);

    m_kopf = new QWidget(this);
    m_kopf->setObjectName(QStringLiteral("POben"));
    m_kopf->setGeometry(skaliert(QRect(1, 1, 98, 17)));
    // The header starts in the same light green as a 0:0 score; setMuster replaces it for the
    // active ticket.
    faerben(m_kopf, QColor(0xDFFFDF));
    m_nummer = label(m_kopf, "LNr", skaliert(QRect(1, 1, 22, 15)), Qt::AlignCenter);
    QFont fett = font();
    fett.setBold(true);
    m_nummer->setFont(fett);
    m_nummer->setText(QString::number(nr));
    faerben(m_nummer, QColor(0xFFFF00));
    m_zuKnopf = new QToolButton(m_kopf);
    m_zuKnopf->setObjectName(QStringLiteral("BRun"));
    m_zuKnopf->setGeometry(skaliert(QRect(26, 0, 17, 17)));
    m_zuKnopf->setIconSize(QSize(skaliert(13), skaliert(13)));
    m_zuKnopf->setAutoRaise(true);
    m_zuKnopf->setIcon(laufSymbol(false));
    m_zuKnopf->setToolTip(QStringLiteral("Spiel schließen oder wieder öffnen"));
    // The button changes nothing itself; the owner answers the signal and calls zeigeZu.
    connect(m_zuKnopf, &QToolButton::clicked, this, [this] { emit zuUmschalten(m_nr); });
    m_musterAnzahl =
        label(m_kopf, "POft", skaliert(QRect(56, 1, 41, 15)), Qt::AlignCenter); // room for six digits
    m_musterAnzahl->setFont(fett);
    m_musterAnzahl->setText(QStringLiteral("0"));
    faerben(m_musterAnzahl, QColor(0x004040), QColor(0xFFFF00));

    QFont team = font();
    team.setPointSize(9);
    m_heim = label(this, "LHeim", skaliert(QRect(3, 19, 95, 14)), Qt::AlignLeft | Qt::AlignTop);
    m_gast = label(this, "LGast", skaliert(QRect(2, 33, 95, 14)), Qt::AlignRight | Qt::AlignBottom);
    m_heim->setFont(team);
    m_gast->setFont(team);

    m_status = label(this, "LAnpfiff", skaliert(QRect(1, 48, 98, 14)), Qt::AlignCenter);
    m_status->setFont(klein);
    faerben(m_status, QColor(0xF0F0F0));

    m_torbereich = new QWidget(this);
    m_torbereich->setObjectName(QStringLiteral("Pups"));
    m_torbereich->setGeometry(skaliert(QRect(1, 62, 98, 19)));
    m_heimTore = new TTorEdit(m_torbereich);
    m_heimTore->setObjectName(QStringLiteral("Up1"));
    m_heimTore->setGeometry(skaliert(QRect(1, 0, 44, 19)));
    m_doppelpunkt = label(m_torbereich, "Panel1", skaliert(QRect(45, 0, 8, 19)), Qt::AlignCenter);
    m_doppelpunkt->setText(QStringLiteral(":"));
    m_doppelpunkt->setFont(fett);
    m_gastTore = new TTorEdit(m_torbereich);
    m_gastTore->setObjectName(QStringLiteral("Up2"));
    m_gastTore->setGeometry(skaliert(QRect(53, 0, 44, 19)));
    // Either edit triggers torWechsel, which reports both values together.
    connect(m_heimTore, &QSpinBox::valueChanged, this, &TFfrErg2::torWechsel);
    connect(m_gastTore, &QSpinBox::valueChanged, this, &TFfrErg2::torWechsel);

    // m_hintergrund starts as an invalid colour, so this first call is never skipped by
    // setHintergrund's equality check.
    setHintergrund(Qt::white);
    torFarbe(0, 0);
}

void TFfrErg2::torWechsel() {
    // Both values are read because only one of the two edits changed.
    torFarbe(m_heimTore->value(), m_gastTore->value());
    emit torGeaendert(m_nr, m_heimTore->value(), m_gastTore->value());
}

// A draw picks its green by the goal count, capped at 4: 0:0 is the lightest, 4:4 and above the
// darkest. A win picks its red by the goal difference, capped at 5. For example, 3:1 has
// difference 2, which gives 0xFF9393 with black text, and 6:1 gives 0xBF0000 with white text from
// a difference of 4 up.
void TFfrErg2::torFarbe(int h, int a) {
    QColor farbe;
    bool weiss = false;
    if (h == a) {
        static const QRgb remis[5] = {0xDFFFDF, 0x6CFF6C, 0x00B900, 0x007700, 0x004600};
        farbe = QColor(remis[std::min(h, 4)]);
        // From 2:2 on the green is dark enough for white text.
        weiss = h >= 2;
    } else {
        static const QRgb sieg[5] = {0xFFD2D2, 0xFF9393, 0xFF4848, 0xE80000, 0xBF0000};
        const int d = std::abs(h - a);
        farbe = QColor(sieg[std::min(d, 5) - 1]);
        weiss = d > 3;
    }
    const QColor text = weiss ? QColor(Qt::white) : QColor(Qt::black);
    for (QWidget* w : {static_cast<QWidget*>(m_doppelpunkt), static_cast<QWidget*>(m_heimTore),
                       static_cast<QWidget*>(m_gastTore)})
        faerben(w, farbe, text);
}

void TFfrErg2::zeigeTore(int heim, int gast) {
    // Blocking signals keeps a score the match day already holds from being reported back as a
    // user change.
    const QSignalBlocker b1(m_heimTore);
    const QSignalBlocker b2(m_gastTore);
    m_heimTore->setValue(heim);
    m_gastTore->setValue(gast);
    // The values are read back rather than taking the arguments, because setValue clamps to 0..12:
    // a 15 shows and colours as 12.
    torFarbe(m_heimTore->value(), m_gastTore->value());
}

void TFfrErg2::zeigeZu(bool zu) {
    // The visibility is compared as well, so a call also brings a score area whose visibility
    // disagrees with m_zu back into line.
    if (zu == m_zu && m_torbereich->isHidden() == zu) return;
    m_zu = zu;
    m_zuKnopf->setIcon(laufSymbol(zu));
    m_zuKnopf->setProperty("zu", zu);
    m_torbereich->setVisible(!zu);
}

void TFfrErg2::zeigeSpiel(const QString& heim, const QString& gast, const QString& anstoss) {
    // A name longer than the tile is cut at its end with "…"; the tooltip shows it whole.
    for (auto [label, name] : {std::pair{m_heim, heim}, std::pair{m_gast, gast}}) {
        const QString gekuerzt = label->fontMetrics().elidedText(name, Qt::ElideRight, label->width());
        // elidedText can return an empty string when the label is too narrow; a non-empty name
        // then shows as "…" rather than blank.
        label->setText(gekuerzt.isEmpty() && !name.isEmpty() ? QStringLiteral("…") : gekuerzt);
    }
    m_status->setText(anstoss);
    QString tipp = heim + QStringLiteral(" - ") + gast;
    if (!anstoss.isEmpty()) tipp += QLatin1Char('\n') + anstoss;
    // The tooltip reads "heim - gast", with the kick-off on a second line when there is one. A
    // tile without team names shows only the kick-off text.
    setToolTip(heim.isEmpty() && gast.isEmpty() ? anstoss : tipp);
}

void TFfrErg2::zeitFarbe(Spielzustand zustand) {
    // Verlegt and KeineAngabe replace the status text. The other listed states only recolour the
    // text set by zeigeSpiel or setStatustext.
    switch (zustand) {
    case Spielzustand::Verlegt:
        m_status->setText(QStringLiteral("verlegt"));
        faerben(m_status, QColor(0xFF0000), Qt::white);
        break;
    case Spielzustand::KeineAngabe:
        m_status->setText(QStringLiteral("keine Angabe"));
        faerben(m_status, QColor(0x646464), Qt::white);
        break;
    case Spielzustand::Vor:
        faerben(m_status, QColor(0x1686BC), Qt::white);
        break;
    case Spielzustand::Gleich:
        faerben(m_status, QColor(0x16BC8E), Qt::white);
        break;
    case Spielzustand::Laeuft:
        faerben(m_status, QColor(0xFFFF80), Qt::black);
        break;
    case Spielzustand::Vorbei:
        faerben(m_status, QColor(0x063957), Qt::white);
        break;
    }
}

void TFfrErg2::setStatustext(const QString& text) {
    m_status->setText(text);
}
QString TFfrErg2::statustext() const {
    return m_status->text();
}

void TFfrErg2::setHintergrund(QColor farbe) {
    // Skipped when unchanged, since every evaluation calls this for every tile.
    if (farbe == m_hintergrund) return;
    m_hintergrund = farbe;
    faerben(this, farbe);
}

void TFfrErg2::setMuster(QColor streifen, const QString& anzahl) {
    faerben(m_kopf, streifen);
    m_musterAnzahl->setText(anzahl);
}

void TFfrErg2::setNummerFarbe(QColor farbe) {
    faerben(m_nummer, farbe);
}

} // namespace remis

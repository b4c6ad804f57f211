/*
 * Draws one slip field and turns the user's input into Feldziel targets. Feldbild paints the fixed
 * picture through feldbildZeichnen, scaled uniformly and centred horizontally. A transparent panel
 * over it holds TKreuz labels placed from the model's crosses in picture units. Panel clicks are
 * mapped back to picture coordinates and hit-tested, a click on a cross emits the cross's stored
 * target, and typed digits and '/' gather in m_eintrag until Return, Enter, space or comma. The
 * widget only emits signals; its owner changes the model and calls anzeigen to redraw.
 */
#include "eingabe/tffrfeld.h"

#include "shell/bausteine.h"
#include "systems/scheinsysteme.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace remis {

namespace {

const QColor kPapier(255, 248, 236);
const QColor kLinie(196, 72, 48);
const QColor kKaestchen(255, 255, 255);

// The picture widget: draws the field picture at the largest uniform scale that fits.
class Feldbild : public QWidget {
public:
    explicit Feldbild(QWidget* eltern) : QWidget(eltern) {
        setObjectName(QStringLiteral("Image1"));
        setMinimumSize(kFeldBildBreite, kFeldBildHoehe);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Taking the smaller ratio keeps the whole picture visible. For example, a widget twice the
    // picture's width and equal height gives scale 1.
    double massstab() const {
        return std::min(width() / double(kFeldBildBreite), height() / double(kFeldBildHoehe));
    }
    // Spare width is split evenly and floored; the picture keeps to the top edge. For example,
    // width 300, picture width 200 and scale 1 give x = 50.
    QPointF ursprung() const {
        const double s = massstab();
        return {std::floor((width() - kFeldBildBreite * s) / 2), 0};
    }

protected:
    // Translating before scaling lets feldbildZeichnen work purely in picture units.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.translate(ursprung());
        p.scale(massstab(), massstab());
        feldbildZeichnen(p);
    }
};

} // namespace

void feldbildZeichnen(QPainter& p) {
    // Paired with the final restore, so the caller's painter state is unchanged afterwards.
    p.save();
    p.fillRect(QRectF(0, 0, kFeldBildBreite, kFeldBildHoehe), kPapier);
    QPen stift(kLinie, 1.0);
    stift.setJoinStyle(Qt::MiterJoin);
    p.setPen(stift);
    QFont klein(QStringLiteral("Arial"));
    klein.setPixelSize(7);
    p.setFont(klein);
    // An outline drawn half a unit inside covers exactly the unit columns x and x + w.
    const auto kaestchen = [&](const Kaestchen& k) {
        // Box outlines are drawn without antialiasing so they stay crisp on whole units;
        // antialiasing is switched back on for the text drawn next.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(stift);
        p.setBrush(kKaestchen);
        p.drawRect(QRectF(k.x + 0.5, k.y + 0.5, k.breite, k.hoehe));
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
    };
    for (int n = 1; n <= kSpiele; ++n) {
        const Kaestchen k = zahlKaestchen(n);
        kaestchen(k);
        p.setPen(kLinie);
        // The label rectangle is shifted one unit inside the box outline.
        p.drawText(QRectF(k.x + 1, k.y + 1, k.breite, k.hoehe), Qt::AlignCenter, QString::number(n));
    }
    // The system area: a band, the caption and every box with its printed name set upright above it.
    p.setPen(kLinie);
    // As with the boxes, a y ending in .5 makes the one-unit pen fill exactly one unit row.
    p.drawLine(QLineF(0, 124.5, kFeldBildBreite, 124.5));
    QFont titel = klein;
    titel.setBold(true);
    p.setFont(titel);
    p.save();
    // After rotating by -90 the caption reads bottom to top; its rectangle is centred on the
    // translated point.
    p.translate(12, 200);
    p.rotate(-90);
    p.drawText(QRectF(-60, -5, 120, 10), Qt::AlignCenter, QStringLiteral("Systeme"));
    p.restore();
    p.setFont(klein);
    for (int s = 1; s <= kScheinSysteme; ++s) {
        const Kaestchen k = systemKaestchen(s);
        kaestchen(k);
        p.setPen(kLinie);
        // Up to six characters across 22 units: rotated, reading upwards, right above the box.
        p.save();
        // The anchor is the box's horizontal centre, 2 units above it. After rotation the text's
        // x-axis points up, so AlignLeft starts the name at the box and runs it upwards, within 40
        // units.
        p.translate(k.x + k.breite / 2.0 + 0.5, k.y - 2);
        p.rotate(-90);
        p.drawText(QRectF(0, -5, 40, 10), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(scheinSystem(s).name));
        p.restore();
    }
    p.drawLine(QLineF(0, 264.5, kFeldBildBreite, 264.5));
    p.drawText(QRectF(0, 266, kFeldBildBreite, 22), Qt::AlignCenter,
               QStringLiteral("Erst das System, dann die Zahlen"));
    p.restore();
}

// ---------------------------------------------------------------------------------------

TKreuz::TKreuz(const Kreuz& kreuz, QWidget* eltern)
    : QLabel(QStringLiteral("x"), eltern), m_ziel(kreuz.ziel) {
    // The target is copied into the cross, so a click emits it without asking the field.
    setObjectName(QString::fromStdString(kreuz.name));
    setProperty("tag", kreuz.tag);
    setAlignment(Qt::AlignCenter);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    setPalette(pal);
    setCursor(Qt::PointingHandCursor);
}

void TKreuz::mousePressEvent(QMouseEvent* e) {
    // The press stays accepted for every button, so it does not also reach the panel underneath;
    // only the left button emits.
    if (e->button() == Qt::LeftButton) emit geklickt(m_ziel);
}

// ---------------------------------------------------------------------------------------

TFfrFeld::TFfrFeld(int feld, QWidget* eltern) : QWidget(eltern), m_feld(feld) {
    setObjectName(QStringLiteral("Feld%1").arg(feld));
    setProperty("tag", feld);
    // StrongFocus lets the field take keyboard entry after a click or a Tab.
    setFocusPolicy(Qt::StrongFocus);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(2);
    m_nr = new QLabel(QString::number(feld), this);
    m_nr->setObjectName(QStringLiteral("LNr"));
    m_nr->setAlignment(Qt::AlignCenter);
    QFont fett = m_nr->font();
    fett.setBold(true);
    m_nr->setFont(fett);
    spalte->addWidget(m_nr);
    m_bild = new Feldbild(this);
    // The picture's resize events are watched so the panel and the crosses follow its size.
    m_bild->installEventFilter(this);
    m_panel = new QWidget(m_bild);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    // The panel is a child of the picture and transparent, so the drawing shows through while the
    // panel catches the presses.
    m_panel->setAttribute(Qt::WA_TranslucentBackground);
    m_panel->installEventFilter(this);
    spalte->addWidget(m_bild, 1);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(new QLabel(QStringLiteral("Gewählt:"), this));
    m_anz = new QLabel(QStringLiteral("0"), this);
    m_anz->setObjectName(QStringLiteral("PAnz"));
    m_anz->setAlignment(Qt::AlignCenter);
    m_anz->setMinimumWidth(28);
    m_anz->setAutoFillBackground(true);
    m_anz->setFrameShape(QFrame::Panel);
    m_anz->setFrameShadow(QFrame::Sunken);
    leiste->addWidget(m_anz);
    m_eingabe = new QLabel(this);
    m_eingabe->setObjectName(QStringLiteral("LEingabe"));
    m_eingabe->setMinimumWidth(40);
    leiste->addWidget(m_eingabe, 1);
    auto* del = knopf(this, "BDel", "Feld leeren");
    // NoFocus keeps focus, and with it the number highlight, on the field when clearing; the model
    // change is left to the owner.
    del->setFocusPolicy(Qt::NoFocus);
    connect(del, &QPushButton::clicked, this, [this] { emit leeren(m_feld); });
    leiste->addWidget(del);
    spalte->addLayout(leiste);
    // At least 200 pixels, and as wide as the row below the picture needs with larger fonts.
    setMinimumWidth(std::max(200, spalte->minimumSize().width()));
}

double TFfrFeld::massstab() const {
    // m_bild is always created as a Feldbild in the constructor.
    return static_cast<Feldbild*>(m_bild)->massstab();
}

QPoint TFfrFeld::ursprung() const {
    // Rounded to whole pixels, so crosses and hit tests use the same integer origin.
    return static_cast<Feldbild*>(m_bild)->ursprung().toPoint();
}

QPoint TFfrFeld::bildPunkt(const QPointF& p) const {
    const double s = massstab();
    // The origin is subtracted first, then each coordinate is converted with the current scale by
    // bildKoordinate.
    return {bildKoordinate(p.x() - ursprung().x(), s), bildKoordinate(p.y() - ursprung().y(), s)};
}

void TFfrFeld::anzeigen(const Systemfeld& f) {
    // The crosses are kept so kreuzePlatzieren can place them again after a resize.
    m_kreuze = f.kreuze();
    m_anz->setText(QString::number(f.anzahl()));
    // The palette is taken fresh from this widget each time, so any other colour value falls back
    // to the plain window colour instead of keeping the last one.
    QPalette pal = palette();
    switch (f.farbe()) {
    case Anzeigefarbe::Gruen:
        pal.setColor(QPalette::Window, QColor(0, 255, 0));
        break;
    case Anzeigefarbe::Hellrot:
        pal.setColor(QPalette::Window, QColor(255, 128, 128));
        break;
    default:
        break;
    }
    m_anz->setPalette(pal);
    kreuzePlatzieren();
}

void TFfrFeld::kreuzePlatzieren() {
    // A cross may be the sender of the click that got here: it leaves the panel at once and is
    // deleted once its event is over.
    for (TKreuz* k : m_panel->findChildren<TKreuz*>(Qt::FindDirectChildrenOnly)) {
        k->hide();
        k->setParent(nullptr);
        k->deleteLater();
    }
    const double s = massstab();
    const QPoint o = ursprung();
    QFont schrift(QStringLiteral("Arial"));
    // The glyph is 15 picture units, at least 8 pixels: scale 2 gives 30 px, and scale 0.4 gives
    // 6, raised to 8.
    schrift.setPixelSize(std::max(8, static_cast<int>(std::lround(15 * s))));
    for (const Kreuz& kreuz : m_kreuze) {
        auto* k = new TKreuz(kreuz, m_panel);
        k->setFont(schrift);
        // 13 x 13 picture units; the label is given room for the glyph's line height.
        const int breite = static_cast<int>(std::lround(13 * s));
        // Positions are origin plus rounded scaled picture offsets. For example, with s = 1.5 and
        // links = 20 the cross sits at o.x + 30 and is lround(19.5) = 20 pixels square.
        k->setGeometry(o.x() + static_cast<int>(std::lround(kreuz.links * s)),
                       o.y() + static_cast<int>(std::lround(kreuz.oben * s)), breite, breite);
        k->setContentsMargins(0, 0, 0, 0);
        k->setIndent(0);
        k->setMargin(0);
        // A click on a cross focuses the field, as a panel click does, and adds this field's
        // number.
        connect(k, &TKreuz::geklickt, this, [this](const Feldziel& z) {
            setFocus(Qt::MouseFocusReason);
            emit ziel(m_feld, z);
        });
        k->show();
    }
}

bool TFfrFeld::eventFilter(QObject* o, QEvent* e) {
    if (o == m_bild && e->type() == QEvent::Resize) {
        // The panel always covers the whole picture; the crosses are rebuilt at the new scale.
        m_panel->setGeometry(m_bild->rect());
        kreuzePlatzieren();
    } else if (o == m_panel && e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        // A press with another button returns false, so normal handling goes on.
        if (m->button() != Qt::LeftButton) return false;
        setFocus(Qt::MouseFocusReason);
        const QPoint b = bildPunkt(m->position());
        if (const auto z = trefferTest(b.x(), b.y())) emit ziel(m_feld, *z);
        // A left press is consumed even when the hit test finds no box.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TFfrFeld::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    const bool ende = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || t == QStringLiteral(" ") ||
                      t == QStringLiteral(",");
    if (ende) {
        // An end key with nothing typed does nothing and is still consumed. The entry is cleared
        // and shown empty before the signal, so the display is already blank when the owner
        // reacts.
        if (!m_eintrag.isEmpty()) {
            const auto z = eintragDeuten(m_eintrag.toStdString());
            m_eintrag.clear();
            eintragZeigen();
            if (z)
                emit ziel(m_feld, *z);
            else
                emit unbekannt();
        }
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        m_eintrag.clear();
        eintragZeigen();
        return;
    }
    if (e->key() == Qt::Key_Backspace) {
        m_eintrag.chop(1);
        eintragZeigen();
        return;
    }
    // Only single digits or '/' are taken, up to six characters; a seventh falls through to the
    // default handling. For example, "12" then Enter interprets "12".
    if (t.size() == 1 && (t[0].isDigit() || t[0] == QLatin1Char('/')) && m_eintrag.size() < 6) {
        m_eintrag += t;
        eintragZeigen();
        return;
    }
    // Keys not used here, Tab for example, go to QWidget's handling.
    QWidget::keyPressEvent(e);
}

void TFfrFeld::eintragZeigen() {
    m_eingabe->setText(m_eintrag);
}

// The focused field shows its number highlighted (a palette, not a style sheet: a style sheet
// on the frame would override the count panel's colour).
void TFfrFeld::focusInEvent(QFocusEvent* e) {
    QPalette pal = m_nr->palette();
    // The highlight colours come from the label's own palette; the background is only painted
    // because autofill is switched on below.
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
    m_nr->setPalette(pal);
    m_nr->setAutoFillBackground(true);
    QWidget::focusInEvent(e);
}

void TFfrFeld::focusOutEvent(QFocusEvent* e) {
    // Focus out puts the field's own palette back and stops filling the background.
    m_nr->setPalette(palette());
    m_nr->setAutoFillBackground(false);
    QWidget::focusOutEvent(e);
}

} // namespace remis

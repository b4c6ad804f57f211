/*
 * Grabs part of a widget into a picture, stamps a watermark on it, and opens it in a new top-level
 * window that deletes itself when closed. Each window keeps its own copy of the picture. speichern
 * writes it as a JPEG through jpegSchreiben at the slider's quality, and kopieren puts it on the
 * clipboard. Window numbers come from a counter stored as a dynamic property on the window
 * registry. The constructor creates the shots folder and restores the saved window position.
 */
#include "tools/tfabbild.h"

#include "dialoge.h"
#include "settings/einstellungen.h"
#include "shell/fensternamen.h"
#include "shell/fensterposition.h"
#include "shell/fensterverwaltung.h"
#include "state/programmzustand.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace remis {

namespace {
// This is the height of the button strip below the picture, and aufnehmen adds it to the picture
// height when sizing a new window.
constexpr int kSteuerHoehe = 80;
} // namespace

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an existing file untouched. The function returns an empty string on success, otherwise a
// message that names only the file name.
QString jpegSchreiben(const QImage& bild, const QString& pfad, int qualitaet) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(QFileInfo(pfad).fileName());
    QImageWriter schreiber(&datei, "jpeg");
    schreiber.setQuality(qualitaet);
    schreiber.setProgressiveScanWrite(true);
    if (!schreiber.write(bild)) {
        datei.cancelWriting();
        return QStringLiteral("Das Bild konnte nicht gespeichert werden: ") + schreiber.errorString();
    }
    if (!datei.commit())
        return QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(QFileInfo(pfad).fileName());
    return {};
}

TFAbbild::TFAbbild(Kontext& kontext, QWidget* eltern) : QWidget(eltern, Qt::Window), m_kontext(kontext) {
    setObjectName(fensternamen::kFAbbild);
    setWindowTitle(QStringLiteral("Screenshot"));
    std::error_code ec;
    // The error_code overload does not throw. A folder that cannot be created shows up only later,
    // when saving fails.
    std::filesystem::create_directories(m_kontext.zustand.ordner().shots(), ec);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    auto* flaeche = new QScrollArea(this);
    flaeche->setFrameShape(QFrame::NoFrame);
    m_bildLabel = new QLabel;
    m_bildLabel->setObjectName(QStringLiteral("Image1"));
    m_bildLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    flaeche->setWidget(m_bildLabel);
    flaeche->setWidgetResizable(true);
    spalte->addWidget(flaeche, 1);

    auto* leiste = new QWidget(this);
    leiste->setFixedHeight(kSteuerHoehe);
    auto* zeile = new QHBoxLayout(leiste);
    auto* speichern = new QPushButton(QStringLiteral("Abbild speichern..."), leiste);
    speichern->setObjectName(QStringLiteral("BSave"));
    connect(speichern, &QPushButton::clicked, this, &TFAbbild::speichern);
    auto* kopieren = new QPushButton(QStringLiteral("Kopieren"), leiste);
    kopieren->setObjectName(QStringLiteral("BCopy"));
    kopieren->setToolTip(QStringLiteral("In Zwischenablage kopieren"));
    connect(kopieren, &QPushButton::clicked, this, &TFAbbild::kopieren);
    auto* qualitaet = new QVBoxLayout;
    qualitaet->addWidget(new QLabel(QStringLiteral("Bild-Qualität"), leiste), 0, Qt::AlignHCenter);
    auto* regler = new QHBoxLayout;
    regler->addWidget(new QLabel(QStringLiteral("-"), leiste));
    m_qualitaet = new QSlider(Qt::Horizontal, leiste);
    m_qualitaet->setObjectName(QStringLiteral("TBQualitaet"));
    // The slider value from 36 to 100 is passed unchanged to QImageWriter::setQuality, and it
    // starts at full quality.
    m_qualitaet->setRange(36, 100);
    m_qualitaet->setValue(100);
    m_qualitaet->setMinimumWidth(120);
    regler->addWidget(m_qualitaet);
    regler->addWidget(new QLabel(QStringLiteral("+"), leiste));
    qualitaet->addLayout(regler);
    auto* schliessen = new QPushButton(QStringLiteral("Sch&ließen"), leiste);
    schliessen->setObjectName(QStringLiteral("BClose"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    zeile->addWidget(speichern);
    zeile->addWidget(kopieren);
    zeile->addLayout(qualitaet);
    zeile->addStretch(1);
    zeile->addWidget(schliessen);
    spalte->addWidget(leiste);

    resize(480, 200);
    fensterposition::setzen(this, fensterposition::lesen(m_kontext.zustand.einstellungen(), kPositionAbbild));
    fensterposition::linksNichtNegativ(this);
}

TFAbbild* TFAbbild::aufnehmen(Kontext& kontext, QWidget* panel, const QString& titel, int hoeheWeniger,
                              int unten, int rechts, int randUnten) {
    // The height is cut by hoeheWeniger but kept at least 1 pixel: a 400-pixel panel with 162 less
    // gives 238. A negative randUnten adds no strip.
    const QSize groesse(panel->width(), std::max(1, panel->height() - hoeheWeniger));
    QImage bild(groesse.width(), groesse.height() + std::max(0, randUnten), QImage::Format_RGB32);
    // The fill gives the extra bottom strip the panel's background colour. Only the grabbed
    // rectangle is painted over it.
    bild.fill(panel->palette().color(QPalette::Window));
    {
        QPainter p(&bild);
        p.drawImage(QPoint(0, 0), panel->grab(QRect(QPoint(0, 0), groesse)).toImage());
        QFont f = p.font();
        f.setBold(true);
        f.setPointSize(10);
        p.setFont(f);
        p.setPen(QColor(0x404040));
        // Offsets measured from the bottom right; a small capture keeps the mark inside the picture.
        const QFontMetrics fm(f);
        // The clamp puts the baseline between ascent + 2 and height - 4, so the mark stays inside
        // the picture. For a picture 238 pixels high with unten 267, the value 238 - 267 = -29
        // rises to ascent + 2. The inner max keeps the upper bound at or above the lower one, as
        // std::clamp requires.
        const int x = std::max(2, bild.width() - rechts);
        const int y =
            std::clamp(bild.height() - unten, fm.ascent() + 2, std::max(fm.ascent() + 2, bild.height() - 4));
        p.drawText(QPoint(x, y), QStringLiteral("© Remisfuchs"));
    }
    // The counter lives with the window registry: it grows for the whole run.
    QObject& verwaltung = kontext.fenster;
    // An unset property converts to 0, so the first capture of a run gets number 1.
    const int nr = verwaltung.property("abbildZaehler").toInt() + 1;
    verwaltung.setProperty("abbildZaehler", nr);
    auto* fenster = new TFAbbild(kontext);
    // The window has no parent, so deleting itself on close is what frees it.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setObjectName(QString(fensternamen::kFAbbild) + QString::number(nr));
    fenster->setBild(bild, titel);
    // A capture larger than the screen scrolls inside a window that fits.
    fensterposition::startgroesse(fenster, QSize(std::max(bild.width(), 420), bild.height() + kSteuerHoehe));
    fensterposition::setzen(fenster, fensterposition::position(fenster));
    fenster->show();
    fenster->raise();
    return fenster;
}

void TFAbbild::setBild(const QImage& bild, const QString& titel) {
    m_bild = bild;
    m_titel = titel;
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Screenshot") : titel);
    m_bildLabel->setPixmap(QPixmap::fromImage(bild));
}

void TFAbbild::speichern() {
    if (m_bild.isNull()) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Warnung, QStringLiteral("Kein Bild im Speicher"));
        return;
    }
    Dialoge::DateiWahl wahl =
        dateiWahlIn(m_kontext.zustand.ordner().shots(), QStringLiteral("Abbildung speichern"),
                    QStringLiteral("Abbildungen|*.jpg"), QStringLiteral("jpg"));
    // The suggested file name is the window title, which is either the caption or "Screenshot".
    wahl.vorschlag = windowTitle();
    QString pfad = m_kontext.dialoge.dateiSpeichern(this, wahl);
    if (pfad.isEmpty()) return;
    // Whatever the user typed, the file is a JPEG named ".jpg".
    const QFileInfo info(pfad);
    // completeBaseName drops only the last suffix, so "Kombi-3.png" becomes "Kombi-3.jpg" and a
    // name without a suffix gets ".jpg" added.
    pfad = info.dir().filePath(info.completeBaseName() + QStringLiteral(".jpg"));
    const QString fehler = jpegSchreiben(m_bild, pfad, m_qualitaet->value());
    if (!fehler.isEmpty()) m_kontext.dialoge.meldung(this, Dialoge::Symbol::Fehler, fehler);
}

void TFAbbild::kopieren() {
    if (m_bild.isNull()) {
        m_kontext.dialoge.meldung(this, Dialoge::Symbol::Warnung, QStringLiteral("Kein Bild im Speicher"));
        return;
    }
    // The clipboard gets the stored picture itself, and the quality slider has no effect here.
    QGuiApplication::clipboard()->setImage(m_bild);
}

} // namespace remis

/*
 * Prints tip slips as text marks placed in tenths of a millimetre on an A4 page. scheinMalen draws
 * one slip with a painter. QtDrucker uses it for the configured printer, a print preview and PDF
 * export, each set to full page without margins so that the coordinates start at the paper's
 * corner.
 */
#include "drucker.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace remis {

namespace {

// Full page, A4 portrait, no margins: painter coordinates start at the paper's corner.
void einrichtenVollseite(QPrinter& p) {
    p.setFullPage(true);
    p.setPageOrientation(QPageLayout::Portrait);
    p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    p.setDocName(QStringLiteral("Tippschein-Druck"));
}

// All slips, a page each.
void alleMalen(QPrinter& drucker, const std::vector<Scheinseite>& scheine) {
    QPainter maler(&drucker);
    for (std::size_t i = 0; i < scheine.size(); ++i) {
        // newPage comes before every slip but the first, so no empty page is left at the end.
        if (i > 0) drucker.newPage();
        scheinMalen(maler, drucker, scheine[i]);
    }
}

} // namespace

void scheinMalen(QPainter& maler, const QPrinter& drucker, const Scheinseite& schein) {
    // Device pixels per tenth of a millimetre.
    const double proZehntel = drucker.resolution() / 254.0;
    // The painter's origin is the printable area's corner; full-page printing puts it on the
    // paper's corner, and the paint rect tells where it lies if the driver keeps a margin.
    const QRectF seite = drucker.paperRect(QPrinter::DevicePixel);
    const QRectF druckbar = drucker.pageRect(QPrinter::DevicePixel);
    // With a driver margin of 50 pixels, the printable corner lies at (50, 50) and ursprung at
    // (-50, -50), so the marks stay relative to the paper.
    const QPointF ursprung = seite.topLeft() - druckbar.topLeft();
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setBold(true);
    schrift.setPixelSize(100);
    // Scale so that ascent + descent is the cell height.
    const QFontMetricsF probe(schrift, &drucker);
    const double hoehe = kZellenhoehe * proZehntel;
    schrift.setPixelSize(
        std::max(1, static_cast<int>(std::lround(100.0 * hoehe / (probe.ascent() + probe.descent())))));
    maler.setFont(schrift);
    maler.setPen(QColor(0x00, 0x00, 0x80));
    const double oberlaenge = QFontMetricsF(schrift, &drucker).ascent();
    for (const Marke& m : schein.marken) {
        const QPointF anker = ursprung + QPointF(m.x * proZehntel, m.y * proZehntel);
        // drawText takes the baseline, so the ascent is added and m.y marks the top of the text.
        maler.drawText(anker + QPointF(0, oberlaenge), QString::fromStdString(m.text));
    }
}

QtDrucker::QtDrucker() : m_drucker(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    einrichtenVollseite(*m_drucker);
}

QtDrucker::~QtDrucker() = default;

bool QtDrucker::einrichten(QWidget* eltern) {
    QPrintDialog dialog(m_drucker.get(), eltern);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The print dialog may change margins and orientation, so the full-page set-up is applied
    // again.
    einrichtenVollseite(*m_drucker);
    return true;
}

void QtDrucker::drucken(const Scheinseite& schein) {
    QPainter maler(m_drucker.get());
    scheinMalen(maler, *m_drucker, schein);
}

bool QtDrucker::inDatei() const {
    return m_drucker->outputFormat() == QPrinter::PdfFormat;
}

void QtDrucker::alleDrucken(const std::vector<Scheinseite>& scheine) {
    alleMalen(*m_drucker, scheine);
}

void QtDrucker::vorschau(QWidget* eltern, const std::vector<Scheinseite>& scheine) {
    QPrinter drucker(QPrinter::HighResolution);
    einrichtenVollseite(drucker);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog dialog(&drucker, eltern);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&scheine](QPrinter* p) { alleMalen(*p, scheine); });
    dialog.exec();
}

bool QtDrucker::alsPdf(const QString& pfad, const std::vector<Scheinseite>& scheine) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    einrichtenVollseite(drucker);
    alleMalen(drucker, scheine);
    // Painting ends when the painter in alleMalen is destroyed, so the error state is read after
    // the file is finished.
    return drucker.printerState() != QPrinter::Error;
}

} // namespace remis

/*
 * Builds the whole PDF as one string in two passes: objects numbered from 1 are collected in a
 * vector (catalog, page tree, font, then a page object and its content stream per slip), and are
 * then written out with a cross-reference table of their byte offsets and a trailer. Page i takes
 * object numbers 4 + 2i and 5 + 2i, and the Kids list and each page's /Contents must agree with
 * that numbering.
 */
#include "printing/pdfdruck.h"

#include <cstdio>

namespace remis {

namespace {

constexpr double kA4Breite = 595.2756; // 210 mm in points
constexpr double kA4Hoehe = 841.8898;  // 297 mm in points

// Converts tenths of a millimetre to points: there are 72 points and 254 tenths in an inch, so
// 2100 gives 595.2756, the A4 width.
double punkte(int zehntelMm) {
    return zehntelMm * 72.0 / 254.0;
}

std::string zahl(double wert) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.4f", wert);
    return puffer;
}

// Characters of a mark: digits and "x" only, so no escaping is needed; anything else is dropped.
std::string pdfText(const std::string& text) {
    // Keeps only digits, "x" and "-", so no character needs escaping inside a PDF "( )" string.
    std::string s;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == 'x' || c == '-') s += c;
    return s;
}

} // namespace

std::string pdfDokument(const std::vector<const Scheinseite*>& seiten) {
    // Font size in points so that ascent + descent is the cell height.
    const double groesse = punkte(kZellenhoehe) * 1000.0 / (kPdfOberlaenge + kPdfUnterlaenge);
    // The ascent in points. It moves the baseline down from the mark's top edge.
    const double oberlaenge = groesse * kPdfOberlaenge / 1000.0;

    std::vector<std::string> objekte; // objects 1.. in order
    objekte.emplace_back("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kinder;
    // Objects 1 to 3 are the catalog, the page tree and the font, so pages start at 4.
    const int erstesSeitenobjekt = 4;
    for (std::size_t i = 0; i < seiten.size(); ++i)
        kinder += std::to_string(erstesSeitenobjekt + 2 * static_cast<int>(i)) + " 0 R ";
    objekte.push_back("<< /Type /Pages /Kids [" + kinder + "] /Count " + std::to_string(seiten.size()) +
                      " >>");
    objekte.emplace_back(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        // The fill colour 0 0 128/255, which is navy.
        std::string inhalt = "0 0 0.50196 rg\n";
        for (const Marke& m : seiten[i]->marken) {
            const double x = punkte(m.x);
            // PDF measures y upward from the bottom while marks measure it downward from the top,
            // so the baseline is the page height minus the top minus the ascent.
            const double grundlinie = kA4Hoehe - punkte(m.y) - oberlaenge;
            inhalt += "BT /F1 " + zahl(groesse) + " Tf " + zahl(x) + " " + zahl(grundlinie) + " Td (" +
                      pdfText(m.text) + ") Tj ET\n";
        }
        objekte.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + zahl(kA4Breite) + " " +
                          zahl(kA4Hoehe) + "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                          std::to_string(erstesSeitenobjekt + 2 * static_cast<int>(i) + 1) + " 0 R >>");
        // /Length counts the bytes between "stream\n" and "endstream", including the content's
        // final newline.
        objekte.push_back("<< /Length " + std::to_string(inhalt.size()) + " >>\nstream\n" + inhalt +
                          "endstream");
    }

    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> versatz;
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        // Records the offset before the object header, because each xref entry must point at "n 0
        // obj".
        versatz.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objekte[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // Entry 0 is the head of the free list. Every entry is exactly 20 bytes, which the 24-byte
    // buffer below holds with its terminator.
    pdf += "xref\n0 " + std::to_string(objekte.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t v : versatz) {
        char zeile[24];
        std::snprintf(zeile, sizeof zeile, "%010zu 00000 n \n", v);
        pdf += zeile;
    }
    // /Size counts the objects plus entry 0, and startxref gives the byte offset of the xref
    // keyword.
    pdf += "trailer\n<< /Size " + std::to_string(objekte.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace remis

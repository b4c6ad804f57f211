// A plain PDF of the print run for the command-line tool: A4 portrait, one page per slip,
// every mark as text in Helvetica-Bold, navy (#000080), its cell (ascent + descent of the
// font) kZellenhoehe high with its top-left corner at the mark's position.
#pragma once

#include "printing/druckplan.h"

#include <string>
#include <vector>

namespace remis {

// Font metrics of Helvetica-Bold (thousandths of the font size).
inline constexpr double kPdfOberlaenge = 718.0;
inline constexpr double kPdfUnterlaenge = 207.0;

// The PDF document of the pages (each a list of marks).
std::string pdfDokument(const std::vector<const Scheinseite*>& seiten);

} // namespace remis

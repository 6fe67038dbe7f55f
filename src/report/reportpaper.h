#pragma once
// The paper of every printout: the page it is laid out for, its typeface, and the
// resolution that the lengths of its document are given in.

#include <QFont>

namespace gravon {

// The page every printout is laid out for: A4, with margins of 2 cm on every side.
inline constexpr qreal kReportPageWidthCm = 21.0;
inline constexpr qreal kReportMarginCm = 2.0;
// The width of the text of such a page, between its side margins, in inches.
inline constexpr qreal kReportTextWidthInches = (kReportPageWidthCm - 2 * kReportMarginCm) / 2.54;

// The resolution, in dots per inch, that the lengths of a document are given in (its
// margins, padding and rules, in pixels) where it has no paint device of its own: the
// logical resolution of the screen, as Qt lays out such a document.
qreal ReportDocumentDpi();

// The printout's typeface at `points`: Liberation Sans (or the system's sans serif).
QFont ReportFont(qreal points);

}  // namespace gravon

#pragma once
// The foot line of a printout: the tax year and the day it was printed, and the captions
// a print table carries to word its own foot line and page numbers.

#include <QDate>
#include <QString>
#include <span>

#include "platform/printcaption.h"

namespace gravon {

// The default line at the foot of a printout: the tax year and the day it was printed
// ("Tax year 1 March 2013 to 28 February 2014 - Printed 05/03/2013"), in English, from
// the English texts of ReportFootCaptions().
QString ReportFootLine(const QDate& printed);

// The caption fields of a printout's own foot line and page numbers, with their English
// and Afrikaans texts: FootTaxYear ("Tax year 1 March 2013 to 28 February 2014"),
// FootPrinted ("Printed") and FootPageOf ("of", as in "1 of 2"). A print table whose
// template writes {{#foot}} and {{#pages}} carries them as its last fields, written in the
// printout's language.
std::span<const PrintCaption> ReportFootCaptions();

}  // namespace gravon

#pragma once
// How a printout shows the values of its print tables: figures in the number formats a
// template names, day serials as dates, amounts in rand, and text as text in its place.

#include <QString>
#include <QVariant>

namespace gravon {

// A value as a template shows it: text as it is, numbers as plain number text, or in the
// given format: "0", "0.0", "0.00", "0.000" (that many decimals), a pattern with '#'
// ("### ### ##0.00": digits grouped in threes with a blank) or "dd/mm/yyyy" (a day
// serial as a date), an amount in rand with "R " before it, and "|even" after a number
// format rounds a half to the even digit (otherwise a half goes away from zero); ";text"
// at the end is what a value of 0 shows instead. False when a format meets text that is
// no number. (In a printout the blanks of a formatted figure are non-breaking, so a
// figure never wraps.)
bool FormatReportValue(const QVariant& value, const QString& format, QString& out);

// A text of the print tables as every printout shows it: text in its place, whatever was
// written into the table. Each character that would lay the printout out (a control
// character such as a tab or a line break, a line or paragraph separator, a document's
// object or frame mark) is a blank, and a text that could turn the text around it (a
// right-to-left letter or number, a directional embedding or override) is isolated
// (U+2068 ... U+2069), so it turns only itself; the text's own isolates are dropped.
QString PrintedText(const QString& text);

// Whether an {{#if}} block shows for this value: text that is not blank, or a number
// other than 0.
bool IsFilledReportValue(const QVariant& value);

// Whether `format` (what follows the bar of a placeholder, "R ### ##0.00|even;nil") is
// one FormatReportValue() knows.
bool IsKnownReportFormat(const QString& format);

// Whether FormatReportValue() can show the value in the format (without showing it).
bool FitsReportFormat(const QVariant& value, const QString& format);

}  // namespace gravon

#pragma once
// What the preview's export writes: a report's text as plain text a clerk can take into a
// spreadsheet, and every export file written whole or not at all.

#include <QString>
#include <functional>

class QIODevice;
class QTextDocument;

namespace gravon {

// The report's text as plain text: each paragraph a line, each table row a line with its
// cells apart by tabs (a cell that spans columns followed by a tab for each further
// column it spans, a cell's own paragraphs and tables on its one line, apart by blanks, no
// tab after the row's last filled cell), the blanks of figures as plain blanks; every
// line ends in a line break.
QString ReportPlainText(const QTextDocument& document);

// Writes a file whole or not at all: `write` writes the file into a temporary file beside
// `path` (false, with the reason in its second argument, when it could not), which takes
// the place of `path` only once all of it was written. Otherwise false, with the reason in
// `reason`: nothing is left beside `path`, and a file already there stays as it was.
using FileWriter = std::function<bool(QIODevice& file, QString* reason)>;
bool SaveWhole(const QString& path, const FileWriter& write, QString* reason);

}  // namespace gravon

#pragma once
// What the preview's export writes: a report's text as plain text a clerk can take into a
// spreadsheet, and every export file written whole or not at all.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;
class QSaveFile;
class QTextDocument;

namespace gravon {

// The report's text as plain text: each paragraph a line, each table row a line with its
// cells apart by tabs (a cell that spans columns followed by a tab for each further
// column it spans, a cell's own paragraphs and tables on its one line, apart by blanks, no
// tab after the row's last filled cell), the blanks of figures as plain blanks; every
// line ends in a line break. A block's or a schedule's table (BlocksAsTables()) is its
// rows, without the empty paragraph that follows every table of a document.
QString ReportPlainText(const QTextDocument& document);

// The report's text (see ReportTextOf()) as the export of the kind `suffix` names: "odt"
// ODF text, "txt" ReportPlainText(), any other HTML; empty when it could not be written.
QByteArray ReportTextFile(QTextDocument& text, const QString& suffix);

// A file written whole or not at all: what is written goes into a temporary file beside
// `path`, which takes the place of `path` only once all of it was written (commit()).
// Otherwise, and when it is cancelled or goes before, nothing is left beside `path`, and a
// file already there stays as it was.
class WholeFile {
public:
    explicit WholeFile(const QString& path);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Open the temporary file; false, with the reason in `reason`.
    bool open(QString* reason);
    QIODevice& device();
    // All is written (`written`; false with the writer's reason in `why`, if any): put it
    // in its place. False, with the reason in `reason`, when it could not be written
    // whole; nothing is left of it.
    bool commit(bool written, const QString& why, QString* reason);
    // Not to be: the temporary file goes.
    void cancel();

private:
    std::unique_ptr<QSaveFile> file_;
};

// Writes a file whole or not at all (WholeFile): `write` writes the file (false, with the
// reason in its second argument, when it could not). False, with the reason in `reason`,
// when it was not written whole.
using FileWriter = std::function<bool(QIODevice& file, QString* reason)>;
bool SaveWhole(const QString& path, const FileWriter& write, QString* reason);

}  // namespace gravon

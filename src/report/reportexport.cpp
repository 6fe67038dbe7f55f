#include "report/reportexport.h"

#include "report/reportblocks.h"

#include <QBuffer>
#include <QSaveFile>
#include <QTextDocumentWriter>
#include <QStringList>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace gravon {

namespace {

// A paragraph's text with the blanks of figures as plain blanks, its line breaks as
// `lineBreak`, and no blank at its end (a rule of a block is an empty line).
QString TextOf(const QTextBlock& block, QChar lineBreak) {
    QString text = block.text();
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    text.replace(QChar::LineSeparator, lineBreak);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
    text.truncate(end);
    return text;
}

void AddFrame(const QTextFrame* frame, QStringList& lines);

// Whether a table holds a block's lines or a schedule's rows (BlocksAsTables()): its
// first cell begins with a paragraph of the block's line state.
bool IsBlockTable(const QTextTable& table) {
    return BlockTableOfLine(table.cellAt(0, 0).firstCursorPosition().block().userState()) >= 0;
}

// A table's rows as lines, each cell at its column.
void AddTable(const QTextTable* table, QStringList& lines) {
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // A cell that a cell before it spans stands empty.
            if (cell.row() != r || cell.column() != c) {
                cells.append(QString());
                continue;
            }
            QStringList inside;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (const QTextFrame* frame = it.currentFrame())
                    AddFrame(frame, inside);
                else
                    inside.append(TextOf(it.currentBlock(), QLatin1Char(' ')));
            }
            inside.removeAll(QString());
            cells.append(inside.join(QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' ')).trimmed());
        }
        while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
        lines.append(cells.join(QLatin1Char('\t')));
    }
}

void AddFrame(const QTextFrame* frame, QStringList& lines) {
    if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
        AddTable(table, lines);
        return;
    }
    bool afterTable = false;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            AddFrame(child, lines);
            const auto* table = qobject_cast<const QTextTable*>(child);
            afterTable = table && IsBlockTable(*table);
            continue;
        }
        // The paragraph that a document holds after every table is no line after a block's.
        const QString text = TextOf(it.currentBlock(), QLatin1Char('\n'));
        if (!(afterTable && text.isEmpty())) lines.append(text);
        afterTable = false;
    }
}

}  // namespace

QString ReportPlainText(const QTextDocument& document) {
    QStringList lines;
    AddFrame(document.rootFrame(), lines);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray ReportTextFile(QTextDocument& text, const QString& suffix) {
    if (suffix == QLatin1String("txt")) return ReportPlainText(text).toUtf8();
    if (suffix != QLatin1String("odt")) return text.toHtml().toUtf8();
    // The ODF writer closes the device it writes: it writes to memory.
    QByteArray bytes;
    QBuffer odf(&bytes);
    return QTextDocumentWriter(&odf, "odf").write(&text) ? bytes : QByteArray();
}

WholeFile::WholeFile(const QString& path) : file_(std::make_unique<QSaveFile>(path)) {}

// Not committed, the temporary file goes with the QSaveFile.
WholeFile::~WholeFile() = default;

bool WholeFile::open(QString* reason) {
    if (file_->open(QIODevice::WriteOnly)) return true;
    if (reason) *reason = file_->errorString();
    return false;
}

QIODevice& WholeFile::device() { return *file_; }

void WholeFile::cancel() {
    if (file_->isOpen()) file_->cancelWriting();
}

bool WholeFile::commit(bool written, const QString& why, QString* reason) {
    const auto fail = [&](const QString& text) {
        cancel();
        if (reason) *reason = text;
        return false;
    };
    const QString notWhole = QStringLiteral("not all of it could be written (the disk may be full).");
    // What is written waits in a buffer: a write that fails there shows only once it is
    // flushed, which commit() alone would not notice.
    if (!written)
        return fail(file_->error() != QFileDevice::NoError ? notWhole
                    : why.isEmpty()                        ? QStringLiteral("the file could not be written.")
                                                           : why);
    if (!file_->flush() || file_->error() != QFileDevice::NoError) return fail(notWhole);
    if (!file_->commit()) {
        if (reason) *reason = file_->errorString();
        return false;
    }
    return true;
}

bool SaveWhole(const QString& path, const FileWriter& write, QString* reason) {
    WholeFile file(path);
    if (!file.open(reason)) return false;
    QString why;
    const bool written = write(file.device(), &why);
    return file.commit(written, why, reason);
}

}  // namespace gravon

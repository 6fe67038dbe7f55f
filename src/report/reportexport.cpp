#include "report/reportexport.h"

#include "report/reportblocks.h"

#include <QSaveFile>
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
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            AddFrame(child, lines);
            continue;
        }
        // A line of a block is a row of its table: its cells by their columns.
        const QTextBlock block = it.currentBlock();
        const QString text = TextOf(block, QLatin1Char('\n'));
        const QStringList cells = BlockLineCells(*frame->document(), block.userState(), text);
        lines.append(cells.isEmpty() ? text : cells.join(QLatin1Char('\t')));
    }
}

}  // namespace

QString ReportPlainText(const QTextDocument& document) {
    QStringList lines;
    AddFrame(document.rootFrame(), lines);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool SaveWhole(const QString& path, const FileWriter& write, QString* reason) {
    const auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    const QString notWhole = QStringLiteral("not all of it could be written (the disk may be full).");
    QString why;
    // Not committed, the temporary file goes with `file`. What is written waits in a buffer:
    // a write that fails there shows only once it is flushed, which commit() alone would
    // not notice.
    if (!write(file, &why)) {
        file.cancelWriting();
        return fail(file.error() != QFileDevice::NoError ? notWhole
                    : why.isEmpty()                      ? QStringLiteral("the file could not be written.")
                                                         : why);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return fail(notWhole);
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

}  // namespace gravon

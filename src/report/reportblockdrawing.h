#pragma once
// The blocks of a printout (a vehicle of the company car list) drawn as pictures: each
// block's lines, as a filled report writes them (see reportblocks.h), stand in the
// document as one picture of one line, which the layout lays out in no time and a page
// never cuts; its text is drawn at its tab stops when the page is drawn. A cell whose text
// would run into the cell before it is drawn smaller; a line of one cell (a vehicle's
// heading) wraps.

#include <QList>
#include <QString>

#include "report/reportblocks.h"

class QObject;
class QTextBlock;
class QTextDocument;

namespace gravon {

// The filled report `html` with every block's lines replaced by a picture of them, which
// `document` (the document the result is set on) draws.
QString DrawBlocks(const QString& html, QTextDocument& document, const QList<BlockColumns>& columns);

// The filled report `html` with every block's lines and every schedule's rows as a table,
// for a document that is read as text (HTML, ODF text): a row a line, each cell in its
// table column (see BlockLineCells()), a figure right-aligned and a number centred; a
// block's rule a row of no text; a schedule's heading row and rows one table, ruled.
QString BlocksAsTables(const QString& html, const QList<BlockColumns>& columns);

// Whether the document draws blocks: its text then shows only on its pages.
bool DrawsBlocks(const QTextDocument& document);

// The text of the first cell of a block that the drawing of the document's pages drew
// smaller, to keep it clear of the cell before it; empty when every cell had its room.
QString CrampedBlockCell(const QTextDocument& document);

// Let the document's layout draw its blocks; on the thread that lays the document out.
void UseDrawnBlocks(QTextDocument& document);

// What a paragraph of a document holds as the pages see it: a drawn block or grid row (a
// picture, which a page never cuts), the grid's table number (-1 for none), and whether it
// is the grid's heading row.
struct DrawnRow {
    bool picture = false;
    int grid = -1;
    bool heading = false;
};
// The drawn rows of one document, read from its paragraphs. The document must outlive it.
class DrawnRows {
public:
    explicit DrawnRows(const QTextDocument& document);
    DrawnRow of(const QTextBlock& paragraph) const;

private:
    const QObject* pictures_;
};

}  // namespace gravon

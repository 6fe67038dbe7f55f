#pragma once
// Blocks of figures (a vehicle of the company car list) and the rows of schedules set as
// lines at tab stops instead of as tables, which are slow to lay out: a template writes a
// block as a table of the class "block", a schedule as a table of the class "grid" whose
// rows a {{#rows}} block repeats; when the template is read, each of their rows becomes
// one line whose cells stand at tab stops worked out from the columns, and a block's rules
// thin lines of their own. A document to be printed draws these lines; one to be read as
// text has them as tables again, a row a line (reportblockdrawing.h).

#include <QList>
#include <QStringList>
#include <QString>
#include <QTextOption>

class QTextDocument;

namespace gravon {

// Where a cell of a block stands: at a share of the text's width plus a few pixels
// (screen pixels, as every length of a document), its text starting there (left), ending
// there (right) or centred on it; and the table column of the first cell that stands
// there. Cells at one place share one stop, whatever their column.
struct BlockTab {
    qreal share = 0;
    qreal pixels = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
    int column = 0;
    bool operator==(const BlockTab& other) const {
        return share == other.share && pixels == other.pixels && type == other.type;
    }
};
// The type of a block's lines and of a grid's rows, in points, and a grid's cell padding
// (screen pixels): its text stands this far inside its column's rules.
inline constexpr qreal kBlockPoints = 9;
inline constexpr qreal kGridPoints = 10;
inline constexpr qreal kGridPadding = 3;

// The columns of one block table of a template: its tab stops, in order, and for a
// schedule's grid the edges of its columns (shares of the text's width, from 0 to 1),
// which are ruled; a block has none.
struct BlockColumns {
    QList<BlockTab> stops;
    QList<qreal> rules;
    bool operator==(const BlockColumns&) const = default;
};

// The block tables and schedule grids of a template's body written as lines: each `<table
// class="block">` ... `</table>`, and each `<table class="grid">` ... `</table>` that holds
// a {{#rows}} block, (its rows and cells; text between the rows, such as {{#if}} and
// {{#rows}}, stays where it stands) replaced by its lines, and its columns appended to
// `columns` (the table's number is its index there). The lines of a block stand together
// between a begin and an end mark; each row of a grid stands between marks of its own.
// False, with the reason, for a table that holds a table or is not ended.
bool WriteBlocksAsLines(QString& body, QList<BlockColumns>& columns, QString* error);

// Where the lines of a block (or a grid's row) begin and end in a filled report.
inline constexpr char kBlockBeginMark[] = "<!--block-->";
inline constexpr char kBlockEndMark[] = "<!--/block-->";

// The block table (its index in the template's BlockColumns) that a line of a filled
// report belongs to, from the user state the line carries (-1: none).
int BlockTableOfLine(int lineState);
// The user state of a line of block table `block` (not a grid's heading row).
int BlockLineState(int block);
// Whether a line of a grid is its heading row (a row of "th" cells), from its user state.
bool IsHeadingLine(int lineState);

// A filled report without the blanks that its template writes before or after a block's
// lines (between the rows of a list): the rich text reader would add them to a line,
// which would then stand taller, its last figure shifted by a blank.
QString WithoutBlanksAroundBlocks(QString html);

}  // namespace gravon

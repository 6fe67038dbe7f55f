#include "report/reportblocks.h"

#include "report/matchwalk.h"

#include <QRegularExpression>
#include <algorithm>

namespace gravon {

namespace {

// The user state of a block's line: the mark, a grid's heading row, the block table's
// number.
constexpr int kLineMark = 1 << 20;
constexpr int kHeadingMark = 1 << 19;

const QString kBlockBegins = QLatin1String(kBlockBeginMark);
const QString kBlockEnds = QLatin1String(kBlockEndMark);

// The room before a cell of the class "gap" (the first of a block's second column).
constexpr qreal kGapPixels = 12;

struct Cell {
    QString text;
    int column = 0;
    int span = 1;
    enum Align { Left, Right, Center } align = Left;
    bool gap = false;
    bool bold = false;
    bool heading = false;  // a "th"
    qreal width = -1;  // a share of the text's width, when the cell gives one
};

struct Row {
    QString before;  // what the template writes before the row (an {{#if}})
    QString rowClass;
    QString marginTop;  // from a heading cell's class
    QList<Cell> cells;
};

// The value of an attribute of a tag ("class", "align", "colspan", "width").
QString Attribute(const QString& attributes, const char* name) {
    static const QRegularExpression attribute(QStringLiteral("\\b([a-z]+)=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    for (auto it = attribute.globalMatch(attributes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedView(1).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return m.captured(2);
    }
    return {};
}

// A cell of a block table as its tag gives it, at the end of `row`; a heading cell sets
// the row's room above.
Cell CellOf(const QString& element, const QString& attributes, Row& row) {
    Cell cell;
    const QString cls = Attribute(attributes, "class");
    const QString align = Attribute(attributes, "align").toLower();
    cell.span = std::max(1, Attribute(attributes, "colspan").toInt());
    cell.align = cls == QLatin1String("figure") || align == QLatin1String("right") ? Cell::Right
                 : cls == QLatin1String("number") || align == QLatin1String("center") ? Cell::Center
                                                                                      : Cell::Left;
    cell.gap = cls == QLatin1String("gap");
    cell.heading = element == QLatin1String("th");
    cell.bold = cell.heading || cls == QLatin1String("part") || cls == QLatin1String("section");
    if (cls == QLatin1String("part")) row.marginTop = QStringLiteral("4px");
    if (cls == QLatin1String("section")) row.marginTop = QStringLiteral("10px");
    const QString width = Attribute(attributes, "width");
    if (width.endsWith(QLatin1Char('%'))) cell.width = width.chopped(1).toDouble() / 100;
    cell.column = row.cells.isEmpty() ? 0 : row.cells.last().column + row.cells.last().span;
    return cell;
}

// The rows of a block table's inner text, with the text after the last row in `after`.
bool ReadRows(const QString& inner, QList<Row>& rows, QString& after, QString* error) {
    static const QRegularExpression tag(QStringLiteral("<(/?)(tr|td|th|thead|tbody|table)(\\s[^>]*)?>"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString text;  // what stands since the last tag
    bool inRow = false;
    bool inCell = false;
    bool nested = false;
    WalkMatches(inner, tag, [&](QStringView between) { text += between; },
                [&](const QRegularExpressionMatch& m) {
                    const QString element = m.captured(2).toLower();
                    const bool end = !m.captured(1).isEmpty();
                    if (element == QLatin1String("table")) nested = true;
                    if (element != QLatin1String("tr") && element != QLatin1String("td") && element != QLatin1String("th")) return;
                    if (element == QLatin1String("tr")) {
                        if (!end) rows.append(Row{text.trimmed(), Attribute(m.captured(3), "class"), {}, {}});
                        inRow = !end;
                    } else if (end) {
                        if (inCell) rows.last().cells.last().text = text.simplified();
                        inCell = false;
                    } else if (inRow) {
                        rows.last().cells.append(CellOf(element, m.captured(3), rows.last()));
                        inCell = true;
                    }
                    text.clear();
                });
    if (nested) {
        if (error) *error = QStringLiteral("a block table holds another table.");
        return false;
    }
    after = text.trimmed();
    return true;
}

// The left edge of every column and the right edge of the last, as shares of the width:
// from the first row that gives every column its width, else equal columns.
QList<qreal> ColumnEdges(const QList<Row>& rows, int columns) {
    QList<qreal> widths(columns, 1.0 / columns);
    for (const Row& row : rows) {
        const bool full = !row.cells.isEmpty() && row.cells.last().column + row.cells.last().span == columns &&
                          std::all_of(row.cells.cbegin(), row.cells.cend(), [](const Cell& c) { return c.width > 0; });
        if (!full) continue;
        for (const Cell& c : row.cells)
            for (int j = c.column; j < c.column + c.span; ++j) widths[j] = c.width / c.span;
        break;
    }
    QList<qreal> edges{0};
    for (qreal w : widths) edges.append(edges.last() + w);
    return edges;
}

// The stop a cell stands at; with `starts`, none: a left cell at the start of the line. A
// grid's text stands inside its cell's padding.
BlockTab StopOf(const Cell& c, const QList<qreal>& edges, bool grid, bool& starts) {
    const qreal left = edges[c.column];
    const qreal right = edges[std::min<qsizetype>(c.column + c.span, edges.size() - 1)];
    const qreal padding = grid ? kGridPadding : 0;
    starts = false;
    switch (c.align) {
    case Cell::Right: return {right, -padding, QTextOption::RightTab, c.column};
    case Cell::Center: return {(left + right) / 2, 0, QTextOption::CenterTab, c.column};
    case Cell::Left: break;
    }
    starts = left == 0 && !c.gap && !grid;
    return {left, c.gap ? kGapPixels : padding, QTextOption::LeftTab, c.column};
}

// Where a stop stands on a page of a usual width, to put the stops in order.
qreal NominalPosition(const BlockTab& t) { return t.share * 640 + t.pixels; }

QString LineStyle(int block, bool heading, const QString& more) {
    return QStringLiteral("-qt-user-state: %1;%2").arg(kLineMark + (heading ? kHeadingMark : 0) + block).arg(more);
}

// One block table or grid (its inner text) as lines: its columns, and the lines' HTML. The
// lines of a block stand in one pair of marks, each row of a grid in a pair of its own; a
// grid is ruled throughout, so its rows have no rules of their own.
bool BlockAsLines(const QString& inner, int block, bool grid, BlockColumns& columns, QString& html, QString* error) {
    QList<Row> rows;
    QString after;
    if (!ReadRows(inner, rows, after, error)) return false;
    int count = 1;
    for (const Row& row : rows)
        if (!row.cells.isEmpty()) count = std::max(count, row.cells.last().column + row.cells.last().span);
    const QList<qreal> edges = ColumnEdges(rows, count);
    if (grid) columns.rules = edges;
    QList<BlockTab>& stops = columns.stops;
    for (const Row& row : rows)
        for (const Cell& c : row.cells) {
            if (c.text.isEmpty()) continue;  // an empty cell stands nowhere
            bool starts = false;
            const BlockTab stop = StopOf(c, edges, grid, starts);
            if (!starts && !stops.contains(stop)) stops.append(stop);
        }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const BlockTab& a, const BlockTab& b) { return NominalPosition(a) < NominalPosition(b); });

    const auto line = [&](bool heading, const QString& style, const QString& text) {
        html += QStringLiteral("<div style=\"%1\">%2</div>").arg(LineStyle(block, heading, style), text);
    };
    const QString opens = kBlockBegins + QStringLiteral("<div style=\"white-space: pre-wrap; font-size: %1pt;\">").arg(grid ? kGridPoints : kBlockPoints);
    const QString closes = QStringLiteral("</div>") + kBlockEnds;
    if (!grid) html += opens;
    for (const Row& row : rows) {
        html += row.before;
        const bool total = row.rowClass == QLatin1String("total") && !grid;
        if ((row.rowClass == QLatin1String("rule") && !grid) || total)
            line(false, QStringLiteral(" font-size: 0.6pt; background-color: %1;").arg(total ? QStringLiteral("#000000") : QStringLiteral("#808080")),
                 QStringLiteral("&nbsp;"));
        QString style;
        const QString marginTop = row.rowClass == QLatin1String("part") ? QStringLiteral("4px") : row.marginTop;
        if (!marginTop.isEmpty() && !grid) style += QStringLiteral(" margin-top: %1;").arg(marginTop);
        if (total) style += QStringLiteral(" font-weight: bold;");
        QString text;
        int at = -1;  // the stop the line has reached; -1: its start
        bool heading = !row.cells.isEmpty();  // a row of "th" cells
        for (const Cell& c : row.cells) {
            heading = heading && c.heading;
            if (c.text.isEmpty()) continue;
            bool starts = false;
            const int stop = static_cast<int>(stops.indexOf(StopOf(c, edges, grid, starts)));
            if (!starts) {
                text += QString(std::max(1, stop - at), QLatin1Char('\t'));
                at = stop;
            }
            text += c.bold && !total ? QStringLiteral("<span style=\"font-weight: bold;\">%1</span>").arg(c.text) : c.text;
        }
        if (grid) html += opens;
        line(grid && heading, style, text);
        if (grid) html += closes;
    }
    html += after;
    if (!grid) html += closes;
    return true;
}

}  // namespace

bool WriteBlocksAsLines(QString& body, QList<BlockColumns>& columns, QString* error) {
    static const QString block = QStringLiteral("<table class=\"block\">");
    static const QString grid = QStringLiteral("<table class=\"grid\">");
    static const QString close = QStringLiteral("</table>");
    static const QString rows = QStringLiteral("{{#rows");
    const auto next = [&](qsizetype from) {
        const qsizetype b = body.indexOf(block, from);
        const qsizetype g = body.indexOf(grid, from);
        return b < 0 ? g : g < 0 ? b : std::min(b, g);
    };
    for (qsizetype from = next(0); from >= 0; from = next(from)) {
        const bool isGrid = QStringView(body).mid(from).startsWith(grid);
        const qsizetype inner = from + (isGrid ? grid.size() : block.size());
        const qsizetype end = body.indexOf(close, inner);
        if (end < 0) {
            if (error) *error = QStringLiteral("a %1 table is not ended with </table>.").arg(isGrid ? QStringLiteral("grid") : QStringLiteral("block"));
            return false;
        }
        const QString text = body.mid(inner, end - inner);
        // A grid of rows written once is a table as it stands.
        if (isGrid && !text.contains(rows)) {
            from = end;
            continue;
        }
        BlockColumns table;
        QString html;
        if (!BlockAsLines(text, static_cast<int>(columns.size()), isGrid, table, html, error)) return false;
        columns.append(table);
        body.replace(from, end + close.size() - from, html);
        from += html.size();
    }
    return true;
}

int BlockLineState(int block) { return kLineMark + block; }

int BlockTableOfLine(int lineState) { return lineState >= kLineMark ? (lineState - kLineMark) & (kHeadingMark - 1) : -1; }

bool IsHeadingLine(int lineState) { return lineState >= kLineMark && ((lineState - kLineMark) & kHeadingMark) != 0; }

QString WithoutBlanksAroundBlocks(QString html) {
    static const QRegularExpression blanks(QStringLiteral("\\s+(?=<!--block-->)|(?<=<!--/block-->)\\s+"));
    return html.replace(blanks, QString());
}

}  // namespace gravon

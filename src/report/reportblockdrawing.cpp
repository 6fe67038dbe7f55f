#include "report/reportblockdrawing.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "report/matchwalk.h"
#include "report/reportpaper.h"

namespace gravon {

namespace {

// The picture of block n is an image named so.
const QString kPictureName = QStringLiteral("gravon-block:");

// The smallest that a cell's text shrinks to, and a grid's rules.
constexpr qreal kSmallest = 0.6;
const QColor kGridRule(0x80, 0x80, 0x80);

// A cell's text at the stop it stands at (-1: the start of the line).
struct Segment {
    int stop = -1;
    QString text;
    bool bold = false;
};

struct Line {
    QColor rule;         // valid for a rule of that colour
    qreal marginTop = 0; // in screen pixels
    bool bold = false;
    QList<Segment> segments;
    // A line of one cell from the start (a heading) wraps; the others stand on one line.
    bool wraps() const { return segments.size() == 1 && segments[0].stop < 0; }
};

struct Block {
    int columns = 0;  // its table's columns
    bool heading = false;  // a grid's heading row
    QList<Line> lines;
};

// The text of a cell's rich text: its tags dropped and its entities read.
QString PlainText(const QString& html) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(#\\d+|#x[0-9a-fA-F]+|nbsp|amp|lt|gt|quot|apos);"));
    QString text = html;
    text.remove(tags);
    if (!text.contains(QLatin1Char('&'))) return text;
    QString out;
    WalkMatches(text, entity, [&](QStringView between) { out += between; },
                [&](const QRegularExpressionMatch& m) {
                    const QString name = m.captured(1);
                    if (name.startsWith(QLatin1Char('#'))) {
                        const bool hex = name.startsWith(QLatin1String("#x"));
                        const char32_t code = name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10);
                        out += QString::fromUcs4(&code, 1);
                        return;
                    }
                    out += name == QLatin1String("nbsp")   ? QString(QChar(0x00A0))
                           : name == QLatin1String("amp")  ? QStringLiteral("&")
                           : name == QLatin1String("lt")   ? QStringLiteral("<")
                           : name == QLatin1String("gt")   ? QStringLiteral(">")
                           : name == QLatin1String("quot") ? QStringLiteral("\"")
                                                           : QStringLiteral("'");
                });
    return out;
}

// A block's lines as the filled report writes them (see WriteBlocksAsLines()).
Block ReadBlock(QStringView lines) {
    static const QRegularExpression line(QStringLiteral("<div style=\"-qt-user-state: (\\d+);([^\"]*)\">(.*?)</div>"));
    static const QRegularExpression rule(QStringLiteral("background-color: (#[0-9a-fA-F]{6})"));
    static const QRegularExpression margin(QStringLiteral("margin-top: ([\\d.]+)px"));
    static const QRegularExpression bold(QStringLiteral("^<span style=\"font-weight: bold;\">(.*)</span>$"));
    Block block;
    for (auto it = line.globalMatch(lines); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        block.columns = BlockTableOfLine(m.captured(1).toInt());
        block.heading = IsHeadingLine(m.captured(1).toInt());
        const QString style = m.captured(2);
        Line l;
        if (const QRegularExpressionMatch r = rule.match(style); r.hasMatch()) {
            l.rule = QColor(r.captured(1));
            block.lines.append(l);
            continue;
        }
        if (const QRegularExpressionMatch top = margin.match(style); top.hasMatch()) l.marginTop = top.captured(1).toDouble();
        l.bold = style.contains(QLatin1String("font-weight: bold"));
        const QStringList cells = m.captured(3).split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < cells.size(); ++i) {
            Segment s;
            s.stop = static_cast<int>(i) - 1;
            QString cell = cells[i];
            if (const QRegularExpressionMatch b = bold.match(cell); b.hasMatch()) {
                s.bold = true;
                cell = b.captured(1);
            }
            s.text = PlainText(cell);
            if (!s.text.isEmpty()) l.segments.append(s);
        }
        block.lines.append(l);
    }
    return block;
}

// A text laid out on one line for the device the document is laid out for.
std::unique_ptr<QTextLayout> LaidOut(const QString& text, qreal points, bool bold, QPaintDevice* device) {
    QFont font = ReportFont(points);
    font.setBold(bold);
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(1e9);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

// The blocks of one document and their drawing: the image handler of its layout.
class BlockPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    BlockPictures(QList<Block> blocks, QList<BlockColumns> columns, QObject* parent)
        : QObject(parent), blocks_(std::move(blocks)), columns_(std::move(columns)) {}

    // The first cell that a drawing drew smaller; empty while every cell had its room.
    const QString& cramped() const { return cramped_; }

    // The grid row a picture of this format draws.
    DrawnRow rowOf(const QTextFormat& format) const {
        const Block* block = blockOf(format);
        if (!block) return {};
        if (!isGrid(*block)) return {true};
        return {true, block->columns, block->heading};
    }

    // Asked of every picture as the layout reaches it (a long list holds a thousand): each
    // block's height worked out once for the page's width.
    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        const qsizetype index = indexOf(format);
        if (index < 0) return {};
        const Block& block = blocks_[index];
        const Page page(*document);
        if (page.width != heightsWidth_ || page.scale != heightsScale_) {
            heights_.clear();
            heightsWidth_ = page.width;
            heightsScale_ = page.scale;
        }
        auto height = heights_.constFind(index);
        if (height == heights_.cend()) {
            qreal sum = 0;
            for (const Line& line : block.lines) sum += isGrid(block) ? gridRowHeight(page) : heightOf(line, page);
            height = heights_.insert(index, sum);
        }
        return {page.width, *height};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int, const QTextFormat& format) override {
        const Block* block = blockOf(format);
        if (!block) return;
        const Page page(*document);
        painter->save();
        painter->setPen(Qt::black);
        if (isGrid(*block)) {
            drawGridRows(*painter, rect, *block, page);
            painter->restore();
            return;
        }
        qreal y = rect.top();
        for (const Line& line : block->lines) {
            if (line.rule.isValid()) {
                painter->fillRect(QRectF(rect.left(), y + page.rule, rect.width(), page.rule), line.rule);
            } else if (line.wraps()) {
                const bool bold = line.bold || line.segments[0].bold;
                const QStringList lines = wrapped(line.segments[0].text, bold, page);
                for (qsizetype i = 0; i < lines.size(); ++i)
                    LaidOut(lines[i], kBlockPoints, bold, page.device)
                        ->draw(painter, QPointF(rect.left(), y + line.marginTop * page.scale + i * lineSpacing(kBlockPoints, bold, page)));
            } else {
                drawCells(*painter, line, *block, page, QPointF(rect.left(), y + line.marginTop * page.scale));
            }
            y += heightOf(line, page);
        }
        painter->restore();
    }

private:
    // The page's text as the document is laid out: its width and the device's pixels.
    struct Page {
        explicit Page(QTextDocument& document) : device(document.documentLayout()->paintDevice()) {
            scale = device ? device->logicalDpiY() / ReportDocumentDpi() : 1;
            const QTextFrameFormat frame = document.rootFrame()->frameFormat();
            // A hair narrower than the line, so that the picture always fits on it.
            width = document.pageSize().width() - (frame.leftMargin() + frame.rightMargin()) * scale - scale;
            rule = scale;
            ruleRoom = 3 * rule;
        }
        QPaintDevice* device;
        qreal scale;  // device pixels a screen pixel
        qreal width;
        qreal rule;      // a rule's thickness: a screen pixel
        qreal ruleRoom;  // the room it takes: a pixel clear above and below it
    };

    qsizetype indexOf(const QTextFormat& format) const {
        const QString name = format.toImageFormat().name();
        if (!name.startsWith(kPictureName)) return -1;
        bool ok = false;
        const qsizetype index = QStringView(name).mid(kPictureName.size()).toLongLong(&ok);
        return ok && index >= 0 && index < blocks_.size() ? index : -1;
    }
    const Block* blockOf(const QTextFormat& format) const {
        const qsizetype index = indexOf(format);
        return index < 0 ? nullptr : &blocks_[index];
    }

    bool isGrid(const Block& block) const { return !columns_.value(block.columns).rules.isEmpty(); }

    // A row of a grid: its line between its padding, and its rule; every row as high, a
    // whole number of pixels, so that rows follow one another without a gap.
    qreal gridRowHeight(const Page& page) const {
        return std::ceil(lineSpacing(kGridPoints, false, page) + 2 * kGridPadding * page.scale + page.rule);
    }

    // The type at `points` on the page's device: its metrics and its characters' widths,
    // each looked up once.
    struct Type {
        QFontMetricsF metrics;
        QHash<char16_t, qreal> widths;
    };
    Type& type(qreal points, bool bold, const Page& page) const {
        const qint64 key = (qint64(qRound(points * 100)) << 32) | (qint64(page.device ? page.device->logicalDpiY() : 0) << 1) | bold;
        auto found = types_.find(key);
        if (found == types_.end()) {
            QFont font = ReportFont(points);
            font.setBold(bold);
            found = types_.emplace(key, Type{QFontMetricsF(font, page.device), {}}).first;
        }
        return found->second;
    }
    qreal lineSpacing(qreal points, bool bold, const Page& page) const { return type(points, bold, page).metrics.lineSpacing(); }
    // A heading's text broken into the lines it stands on: at blanks (never at a
    // non-breaking one), and a word longer than a line where the line is full. Worked out
    // from its characters' widths, each line a little short of the page's width, so that
    // its text as drawn always fits (a thousand headings are broken in no time).
    QStringList wrapped(const QString& text, bool bold, const Page& page) const {
        const qreal room = 0.97 * page.width;
        QStringList lines;
        QString line;
        qreal width = 0;
        const auto close = [&] {
            while (line.endsWith(QLatin1Char(' '))) line.chop(1);
            lines << line;
            line.clear();
            width = 0;
        };
        for (qsizetype at = 0; at < text.size();) {
            qsizetype end = at;
            while (end < text.size() && text[end] != QLatin1Char(' ')) ++end;
            QString word = text.mid(at, end - at);
            qsizetype blanks = end;
            while (blanks < text.size() && text[blanks] == QLatin1Char(' ')) ++blanks;
            qreal w = widthOf(word, kBlockPoints, bold, page);
            if (!line.isEmpty() && width + w > room) close();
            while (w > room && word.size() > 1) {
                qsizetype fit = 1;
                while (fit < word.size() && widthOf(word.left(fit + 1), kBlockPoints, bold, page) <= room) ++fit;
                line = word.left(fit);
                close();
                word = word.mid(fit);
                w = widthOf(word, kBlockPoints, bold, page);
            }
            line += word + text.mid(end, blanks - end);
            width += w + widthOf(text.mid(end, blanks - end), kBlockPoints, bold, page);
            at = blanks;
        }
        if (!line.isEmpty() || lines.isEmpty()) close();
        return lines;
    }

    // A text's width as its characters' widths add up.
    qreal widthOf(const QString& text, qreal points, bool bold, const Page& page) const {
        Type& t = type(points, bold, page);
        qreal width = 0;
        for (QChar c : text) {
            auto w = t.widths.constFind(c.unicode());
            if (w == t.widths.cend()) w = t.widths.insert(c.unicode(), t.metrics.horizontalAdvance(c));
            width += *w;
        }
        return width;
    }

    // The rows of a grid: each ruled above and below (where the next row rules again) and
    // between its columns, its cells inside their padding.
    void drawGridRows(QPainter& painter, const QRectF& rect, const Block& block, const Page& page) {
        const qreal height = gridRowHeight(page);
        const QList<qreal>& edges = columns_.value(block.columns).rules;
        qreal y = rect.top();
        for (const Line& line : block.lines) {
            painter.fillRect(QRectF(rect.left(), y, rect.width(), page.rule), kGridRule);
            painter.fillRect(QRectF(rect.left(), y + height, rect.width(), page.rule), kGridRule);
            for (qreal edge : edges)
                painter.fillRect(QRectF(rect.left() + std::min(edge * rect.width(), rect.width() - page.rule), y, page.rule, height + page.rule), kGridRule);
            drawCells(painter, line, block, page, QPointF(rect.left(), y + page.rule + kGridPadding * page.scale));
            y += height;
        }
    }

    qreal heightOf(const Line& line, const Page& page) const {
        if (line.rule.isValid()) return page.ruleRoom;
        const qreal top = line.marginTop * page.scale;
        if (line.wraps()) {
            const bool bold = line.bold || line.segments[0].bold;
            return top + wrapped(line.segments[0].text, bold, page).size() * lineSpacing(kBlockPoints, bold, page);
        }
        return top + lineSpacing(kBlockPoints, line.bold, page);
    }

    // Each cell at its stop: left-aligned from it, right-aligned to it or centred on it; a
    // text that would run into the one before it drawn smaller, down to a limit.
    void drawCells(QPainter& painter, const Line& line, const Block& block, const Page& page, const QPointF& at) {
        const QList<BlockTab> stops = columns_.value(block.columns).stops;
        const qreal size = isGrid(block) ? kGridPoints : kBlockPoints;
        const qreal gap = size / 2 * page.scale;
        qreal end = -gap;  // where the cell before ends
        QFont font = ReportFont(size);
        font.setBold(line.bold);
        const qreal baseline = QFontMetricsF(font, page.device).ascent();  // below the line's top
        for (const Segment& s : line.segments) {
            const bool bold = line.bold || s.bold;
            const BlockTab tab = s.stop >= 0 && s.stop < stops.size() ? stops[s.stop] : BlockTab{};
            const qreal anchor = std::min(tab.share * page.width + tab.pixels * page.scale, page.width);
            qreal points = size;
            std::unique_ptr<QTextLayout> text = LaidOut(s.text, points, bold, page.device);
            const auto leftOf = [&](qreal width) {
                switch (tab.type) {
                case QTextOption::RightTab: return anchor - width;
                case QTextOption::CenterTab: return anchor - width / 2;
                default: return std::max(anchor, end + gap);
                }
            };
            qreal width = text->lineAt(0).naturalTextWidth();
            // The room the cell has: from the cell before to its stop, or to the line's end.
            const qreal room = tab.type == QTextOption::RightTab ? anchor - (end + gap)
                               : tab.type == QTextOption::CenterTab ? 2 * (anchor - (end + gap))
                                                                    : page.width - leftOf(width);
            if (width > room && room > 0) {
                if (cramped_.isEmpty()) cramped_ = s.text;
                points = std::max(size * kSmallest, size * room / width);
                text = LaidOut(s.text, points, bold, page.device);
                width = text->lineAt(0).naturalTextWidth();
            }
            const qreal left = leftOf(width);
            text->draw(&painter, QPointF(at.x() + left, at.y() + baseline - text->lineAt(0).ascent()));
            end = left + width;
        }
    }

    QList<Block> blocks_;
    QList<BlockColumns> columns_;
    QString cramped_;  // the first cell drawn smaller
    mutable QHash<qsizetype, qreal> heights_;  // each block's height, for the page below
    mutable qreal heightsWidth_ = -1;
    mutable qreal heightsScale_ = -1;
    mutable std::map<qint64, Type> types_;
};

}  // namespace

namespace {

// The filled report `html` with each block's lines (between their marks) replaced: the
// text between the blocks goes to `text` as it stands, each block, read, to `block`.
template <typename Text, typename Blocks>
void ForEachBlock(const QString& html, Text text, Blocks block) {
    const QString begins = QLatin1String(kBlockBeginMark);
    const QString ends = QLatin1String(kBlockEndMark);
    qsizetype at = 0;
    for (qsizetype from = html.indexOf(begins); from >= 0; from = html.indexOf(begins, at)) {
        const qsizetype end = html.indexOf(ends, from);
        if (end < 0) break;
        text(QStringView(html).mid(at, from - at));
        block(ReadBlock(QStringView(html).mid(from, end - from)));
        at = end + ends.size();
    }
    text(QStringView(html).mid(at));
}

// A line of a block as a table row: each cell in its table column, the columns between
// empty, a figure right-aligned and a number centred; a rule a row of no text. The first
// row of a table (`first`) marks it as block `block`'s.
QString TableRow(const Line& line, int block, const BlockColumns& columns, bool heading, bool first) {
    struct Cell {
        QString text;
        const char* align = nullptr;
    };
    QList<Cell> cells;
    for (const Segment& s : line.segments) {
        const bool atStop = s.stop >= 0 && s.stop < columns.stops.size();
        const int column = atStop ? columns.stops[s.stop].column : 0;
        while (cells.size() <= column) cells.append(Cell{});
        Cell& cell = cells[column];
        if (!cell.text.isEmpty()) cell.text += QLatin1Char(' ');
        cell.text += s.bold && !line.bold ? QStringLiteral("<b>%1</b>").arg(s.text.toHtmlEscaped()) : s.text.toHtmlEscaped();
        const QTextOption::TabType type = atStop ? columns.stops[s.stop].type : QTextOption::LeftTab;
        cell.align = type == QTextOption::RightTab ? "right" : type == QTextOption::CenterTab ? "center" : nullptr;
    }
    if (cells.isEmpty()) cells.append(Cell{});
    // The table's first cell tells the table a block's (see IsBlockTable()).
    if (first) cells[0].text = QStringLiteral("<div style=\"-qt-user-state: %1;\">%2</div>").arg(BlockLineState(block)).arg(cells[0].text);
    const QString element = heading ? QStringLiteral("th") : QStringLiteral("td");
    QString row = QStringLiteral("<tr>");
    for (const Cell& cell : cells) {
        row += QLatin1Char('<') + element;
        if (cell.align) row += QStringLiteral(" align=\"%1\"").arg(QLatin1String(cell.align));
        if (line.bold) row += QStringLiteral(" style=\"font-weight: bold;\"");
        row += QLatin1Char('>') + cell.text + QStringLiteral("</") + element + QLatin1Char('>');
    }
    return row + QStringLiteral("</tr>");
}

}  // namespace

QString DrawBlocks(const QString& html, QTextDocument& document, const QList<BlockColumns>& columns) {
    QList<Block> blocks;
    QString out;
    out.reserve(html.size() / 4);
    ForEachBlock(html, [&](QStringView text) { out += text; },
                 [&](Block block) {
                     out += QStringLiteral("<div style=\"font-size: 1pt;\"><img src=\"%1%2\" /></div>").arg(kPictureName).arg(blocks.size());
                     blocks.append(std::move(block));
                 });
    if (!blocks.isEmpty()) new BlockPictures(std::move(blocks), columns, &document);
    return out;
}

QString BlocksAsTables(const QString& html, const QList<BlockColumns>& columns) {
    QString out;
    out.reserve(html.size());
    int openGrid = -1;  // the grid whose table the rows go on in, while nothing stands between
    const auto close = [&] {
        if (openGrid >= 0) out += QStringLiteral("</table>");
        openGrid = -1;
    };
    ForEachBlock(html,
                 [&](QStringView text) {
                     if (text.trimmed().isEmpty()) return;
                     close();
                     out += text;
                 },
                 [&](const Block& block) {
                     const BlockColumns table = columns.value(block.columns);
                     const bool grid = !table.rules.isEmpty();
                     bool first = !grid || openGrid != block.columns;
                     if (first) {
                         close();
                         // Its texts keep their blanks, as on the page.
                         out += grid ? QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" style=\"white-space: pre-wrap;\">")
                                     : QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" style=\"white-space: pre-wrap;\">");
                     }
                     for (const Line& line : block.lines) {
                         out += TableRow(line, block.columns, table, block.heading, first);
                         first = false;
                     }
                     if (grid)
                         openGrid = block.columns;
                     else
                         out += QStringLiteral("</table>");
                 });
    close();
    return out;
}

bool DrawsBlocks(const QTextDocument& document) {
    return document.findChild<BlockPictures*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

QString CrampedBlockCell(const QTextDocument& document) {
    const auto* pictures = document.findChild<BlockPictures*>(QString(), Qt::FindDirectChildrenOnly);
    return pictures ? pictures->cramped() : QString();
}

void UseDrawnBlocks(QTextDocument& document) {
    if (auto* pictures = document.findChild<BlockPictures*>(QString(), Qt::FindDirectChildrenOnly))
        document.documentLayout()->registerHandler(QTextFormat::ImageObject, pictures);
}

DrawnRows::DrawnRows(const QTextDocument& document)
    : pictures_(document.findChild<BlockPictures*>(QString(), Qt::FindDirectChildrenOnly)) {}

DrawnRow DrawnRows::of(const QTextBlock& paragraph) const {
    // A picture stands alone in its paragraph.
    if (!pictures_ || paragraph.length() != 2) return {};
    const QTextCharFormat format = paragraph.begin().fragment().charFormat();
    if (!format.isImageFormat()) return {};
    return static_cast<const BlockPictures*>(pictures_)->rowOf(format);
}

}  // namespace gravon

#include "reportblockdrawing.moc"

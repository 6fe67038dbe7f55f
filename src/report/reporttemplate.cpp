#include "report/reporttemplate.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

#include "report/reportformats.h"
#include "report/reporthousestyle.h"
#include "report/reportpages.h"
#include "store/sqlitefile.h"

namespace gravon {

namespace {

const QString kRowsBegin = QStringLiteral("#rows");
const QString kRowsEnd = QStringLiteral("/rows");
const QString kIfBegin = QStringLiteral("#if");
const QString kIfEnd = QStringLiteral("/if");
const QString kFootBegin = QStringLiteral("#foot");
const QString kFootEnd = QStringLiteral("/foot");
const QString kHeadBegin = QStringLiteral("#head");
const QString kHeadEnd = QStringLiteral("/head");
const QString kPagesBegin = QStringLiteral("#pages");
const QString kPagesEnd = QStringLiteral("/pages");
const QString kPrintDate = QStringLiteral("@PrintDate");
const QString kPage = QStringLiteral("@Page");
const QString kPageCount = QStringLiteral("@Pages");
const QChar kNoBreakSpace(0x00A0);

void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

// Rich text as one line of plain text.
QString PlainLine(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText().simplified(); }

// The line that ends every template: a template that stops before it is cut short.
const QString kEndLine = QStringLiteral("<!-- end -->");

// The body of a template without its end line, which must be its last line that is not
// blank; false, with the reason in `error`, when it is not there.
bool CutEndLine(QString& body, QString* error) {
    qsizetype end = body.size();
    while (end > 0 && body[end - 1].isSpace()) --end;
    const qsizetype line = end - kEndLine.size();
    if (line < 0 || QStringView(body).mid(line, kEndLine.size()) != kEndLine ||
        (line > 0 && body[line - 1] != QLatin1Char('\n'))) {
        SetError(error, QStringLiteral("it does not end with the line \"%1\", so it is not whole "
                                       "(the file may be cut short).").arg(kEndLine));
        return false;
    }
    body.truncate(line > 0 ? line - 1 : 0);  // with its line break
    return true;
}

// Whether every table and table row of a template's body is closed, in order (a table may
// stand in a cell of another); false, with the reason in `error`, for one left open or an
// end tag that closes none.
bool TablesClosed(const QString& body, QString* error) {
    static const QRegularExpression tag(QStringLiteral("<(/?)(table|tr)\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    const QString rowOpen = QStringLiteral("a table row <tr> is not closed with </tr>.");
    std::vector<bool> inRow;  // for each open table, whether a row of it is open
    QString fault;
    for (auto it = tag.globalMatch(body); it.hasNext() && fault.isEmpty();) {
        const QRegularExpressionMatch m = it.next();
        const bool end = !m.captured(1).isEmpty();
        if (m.captured(2).compare(QLatin1String("tr"), Qt::CaseInsensitive) == 0) {
            if (!inRow.empty() && inRow.back() == !end) fault = end ? QStringLiteral("a </tr> closes no table row.") : rowOpen;
            else if (inRow.empty()) fault = QStringLiteral("a table row <tr> stands outside a table.");
            else inRow.back() = !end;
        } else if (!end) {
            inRow.push_back(false);
        } else if (inRow.empty()) {
            fault = QStringLiteral("a </table> closes no table.");
        } else if (inRow.back()) {
            fault = rowOpen;
        } else {
            inRow.pop_back();
        }
    }
    if (fault.isEmpty() && !inRow.empty()) fault = inRow.back() ? rowOpen : QStringLiteral("a <table> is not closed with </table>.");
    if (!fault.isEmpty()) SetError(error, fault);
    return fault.isEmpty();
}

// The print tables that a template's first line names ("<!-- tables: Name, Other -->"),
// and where its body begins; none when the line is missing, names no table, names one
// twice or a name that is not one.
QStringList ReadTablesLine(const QString& text, qsizetype& bodyStart) {
    static const QRegularExpression tablesLine(
        QStringLiteral("^\\s*<!--\\s*tables?:\\s*([^>]*?)\\s*-->[^\\n]*\\n?"));
    static const QRegularExpression tableName(QStringLiteral("^[^\\s,>{}|#.]+$"));
    const QRegularExpressionMatch m = tablesLine.match(text);
    bodyStart = m.hasMatch() ? m.capturedEnd() : 0;
    QStringList tables;
    if (!m.hasMatch()) return tables;
    for (const QString& part : m.captured(1).split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        if (!tableName.match(name).hasMatch() || tables.contains(name, Qt::CaseInsensitive)) return {};
        tables.append(name);
    }
    return tables;
}

// A template's body cut into its pieces, in order: literal text, and placeholders (what
// stands between "{{" and "}}", trimmed).
class Tokenizer {
public:
    enum class Kind { Text, Placeholder, End };
    explicit Tokenizer(QString body) : body_(std::move(body)) {}

    // The next piece into `piece`; false, with the reason in `error`, for a placeholder
    // that is not closed.
    bool next(Kind& kind, QString& piece, QString* error) {
        if (pos_ >= body_.size()) {
            kind = Kind::End;
            return true;
        }
        const qsizetype start = body_.indexOf(QStringLiteral("{{"), pos_);
        if (start != pos_) {
            const qsizetype end = start < 0 ? body_.size() : start;
            kind = Kind::Text;
            piece = body_.mid(pos_, end - pos_);
            pos_ = end;
            return true;
        }
        const qsizetype close = body_.indexOf(QStringLiteral("}}"), start + 2);
        if (close < 0) {
            SetError(error, QStringLiteral("a placeholder that begins with \"{{\" is not closed with \"}}\"."));
            return false;
        }
        kind = Kind::Placeholder;
        piece = body_.mid(start + 2, close - start - 2).trimmed();
        pos_ = close + 2;
        return true;
    }

private:
    QString body_;
    qsizetype pos_ = 0;
};

}  // namespace

// The blocks open while a template is read, innermost last: what is read goes into the
// body of the innermost, or into the template's own list outside every block.
class ReportTemplate::BlockStack {
public:
    explicit BlockStack(std::vector<Node>& top) : top_(top) {}

    void add(Node node) { current().push_back(std::move(node)); }

    bool inside(Node::Kind kind) const {
        return std::any_of(open_.begin(), open_.end(), [kind](const Node* n) { return n->kind == kind; });
    }

    // Whether a block of this kind may begin here: a {{#rows}} block not inside another,
    // a {{#foot}}, {{#head}} or {{#pages}} block only outside every block and only once;
    // false, with the reason in `error`.
    bool mayBegin(Node::Kind kind, QString* error) const {
        if (kind == Node::Rows && inside(Node::Rows)) {
            SetError(error, QStringLiteral("a {{#rows}} block begins inside another."));
            return false;
        }
        if (kind != Node::Foot && kind != Node::Head && kind != Node::Pages) return true;
        if (open_.empty() && std::find(had_.begin(), had_.end(), kind) == had_.end()) return true;
        const QString tag = QStringLiteral("{{#%1}}").arg(NameOf(kind));
        SetError(error, open_.empty() ? QStringLiteral("a second %1 block begins.").arg(tag)
                                      : QStringLiteral("a %1 block begins inside another block.").arg(tag));
        return false;
    }

    // Add the block and take what follows into its body.
    void begin(Node block) {
        had_.push_back(block.kind);
        add(std::move(block));
        open_.push_back(&current().back());
    }

    // End the innermost block, which must be of this kind; false, with the reason in
    // `error`, when it is not.
    bool end(Node::Kind kind, QString* error) {
        if (open_.empty() || open_.back()->kind != kind) {
            SetError(error, QStringLiteral("{{/%1}} ends no {{#%1}} block.").arg(NameOf(kind)));
            return false;
        }
        open_.pop_back();
        return true;
    }

    // At the end of the template: false, with the reason in `error`, when a block is still
    // open.
    bool finish(QString* error) const {
        if (open_.empty()) return true;
        const Node::Kind kind = open_.back()->kind;
        SetError(error, kind == Node::Rows ? QStringLiteral("a {{#rows}} block is not ended with {{/rows}}.")
                        : kind == Node::If ? QStringLiteral("an {{#if}} block is not ended with {{/if}}.")
                                           : QStringLiteral("the {{#%1}} block is not ended with {{/%1}}.").arg(NameOf(kind)));
        return false;
    }

private:
    static QString NameOf(Node::Kind kind) {
        switch (kind) {
        case Node::Rows: return QStringLiteral("rows");
        case Node::If: return QStringLiteral("if");
        case Node::Foot: return QStringLiteral("foot");
        case Node::Head: return QStringLiteral("head");
        default: return QStringLiteral("pages");
        }
    }
    std::vector<Node>& current() { return open_.empty() ? top_ : open_.back()->body; }

    std::vector<Node>& top_;
    std::vector<Node*> open_;
    std::vector<Node::Kind> had_;  // the blocks begun so far
};

int ReportTemplate::tableIndex(const QString& name) const {
    // Table names, like field names, are matched without regard to case.
    for (int i = 0; i < tables_.size(); ++i)
        if (tables_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// "Field" or "Table.Field", where Table is one the first line names.
bool ReportTemplate::readField(const QString& inner, const QString& ref, Node& node, QString* error) const {
    static const QRegularExpression fieldName(QStringLiteral("^[^\\s{}|#]+$"));
    if (!fieldName.match(ref).hasMatch()) {
        SetError(error, QStringLiteral("the placeholder \"{{%1}}\" names no field.").arg(inner));
        return false;
    }
    const qsizetype dot = ref.indexOf(QLatin1Char('.'));
    const int table = dot > 0 ? tableIndex(ref.left(dot)) : -1;
    node.table = table;
    node.text = table >= 0 ? ref.mid(dot + 1) : ref;
    if (node.text.isEmpty()) {
        SetError(error, QStringLiteral("the placeholder \"{{%1}}\" names no field.").arg(inner));
        return false;
    }
    return true;
}

bool ReportTemplate::readPlaceholder(const QString& inner, BlockStack& blocks, QString* error) const {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString word = inner.section(blanks, 0, 0);
    const QString rest = inner.mid(word.size()).trimmed();

    if (word == kRowsBegin) {
        if (!blocks.mayBegin(Node::Rows, error)) return false;
        const int table = rest.isEmpty() ? 0 : tableIndex(rest);
        if (table < 0) {
            SetError(error,
                     QStringLiteral("the block \"{{%1}}\" names a table that the first line does not name.").arg(inner));
            return false;
        }
        blocks.begin({Node::Rows, {}, table, {}, {}});
        return true;
    }
    if (word == kIfBegin) {
        Node node{Node::If, {}, -1, {}, {}};
        if (rest.isEmpty()) {
            SetError(error, QStringLiteral("the block \"{{%1}}\" names no field.").arg(inner));
            return false;
        }
        if (!readField(inner, rest, node, error)) return false;
        blocks.begin(std::move(node));
        return true;
    }
    if (inner == kFootBegin || inner == kHeadBegin || inner == kPagesBegin) {
        const Node::Kind kind = inner == kFootBegin ? Node::Foot : inner == kHeadBegin ? Node::Head : Node::Pages;
        if (!blocks.mayBegin(kind, error)) return false;
        blocks.begin({kind, {}, -1, {}, {}});
        return true;
    }
    if (inner == kPrintDate) {
        if (!blocks.inside(Node::Foot)) {
            SetError(error, QStringLiteral("{{@PrintDate}} stands outside the {{#foot}} block."));
            return false;
        }
        blocks.add({Node::PrintDate, {}, -1, {}, {}});
        return true;
    }
    if (inner == kPage || inner == kPageCount) {
        if (!blocks.inside(Node::Pages)) {
            SetError(error, QStringLiteral("{{%1}} stands outside the {{#pages}} block.").arg(inner));
            return false;
        }
        blocks.add({inner == kPage ? Node::PageNumber : Node::PageCount, {}, -1, {}, {}});
        return true;
    }
    if (inner == kRowsEnd) return blocks.end(Node::Rows, error);
    if (inner == kIfEnd) return blocks.end(Node::If, error);
    if (inner == kFootEnd) return blocks.end(Node::Foot, error);
    if (inner == kHeadEnd) return blocks.end(Node::Head, error);
    if (inner == kPagesEnd) return blocks.end(Node::Pages, error);

    const qsizetype bar = inner.indexOf(QLatin1Char('|'));
    Node node{Node::Field, {}, -1, bar < 0 ? QString() : inner.mid(bar + 1), {}};
    if (!readField(inner, (bar < 0 ? inner : inner.left(bar)).trimmed(), node, error)) return false;
    if (!IsKnownReportFormat(node.format)) {
        SetError(error, QStringLiteral("the placeholder \"{{%1}}\" has an unknown number format.").arg(inner));
        return false;
    }
    blocks.add(std::move(node));
    return true;
}

bool ReportTemplate::parse(const QString& text, QString* error) {
    nodes_.clear();
    foot_ = -1;
    head_ = -1;
    pages_ = -1;
    qsizetype bodyStart = 0;
    tables_ = ReadTablesLine(text, bodyStart);
    if (tables_.isEmpty()) {
        SetError(error, QStringLiteral("its first line does not name a print table "
                                       "(<!-- table: Name --> or <!-- tables: Name, Other -->)."));
        return false;
    }

    QString body = text.mid(bodyStart);
    if (!CutEndLine(body, error) || !TablesClosed(body, error)) return false;
    blockColumns_.clear();
    if (!WriteBlocksAsLines(body, blockColumns_, error)) return false;
    BlockStack blocks(nodes_);
    Tokenizer pieces(ExpandHouseStyle(body));
    for (;;) {
        Tokenizer::Kind kind = Tokenizer::Kind::End;
        QString piece;
        if (!pieces.next(kind, piece, error)) return false;
        if (kind == Tokenizer::Kind::End) break;
        if (kind == Tokenizer::Kind::Text)
            blocks.add({Node::Text, piece, -1, {}, {}});
        else if (!readPlaceholder(piece, blocks, error))
            return false;
    }
    if (!blocks.finish(error)) return false;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].kind == Node::Foot) foot_ = static_cast<int>(i);
        if (nodes_[i].kind == Node::Head) head_ = static_cast<int>(i);
        if (nodes_[i].kind == Node::Pages) pages_ = static_cast<int>(i);
    }
    return true;
}

int ReportTemplate::tableOf(const Node& field, int blockTable) const {
    if (field.table >= 0) return field.table;
    return blockTable >= 0 ? blockTable : 0;
}

// Check every field first, so that a fault shows even when no row would use it.
bool ReportTemplate::check(const std::vector<Node>& nodes, const QList<PrintTable>& data, int blockTable,
                           QString* error) const {
    for (const Node& n : nodes) {
        if (n.kind == Node::Text || n.kind == Node::PrintDate || n.kind == Node::PageNumber || n.kind == Node::PageCount) continue;
        if (n.kind == Node::Rows || n.kind == Node::Foot || n.kind == Node::Head || n.kind == Node::Pages) {
            if (!check(n.body, data, n.table, error)) return false;
            continue;
        }
        const int table = tableOf(n, blockTable);
        if (FindColumn(data[table].fields, n.text) < 0) {
            SetError(error, QStringLiteral("the field \"%1\" is not in the print table \"%2\".").arg(n.text, tables_[table]));
            return false;
        }
        // Outside its table's own block a field reads the first row, which must be there.
        if (table != blockTable && data[table].rows.isEmpty()) {
            SetError(error, QStringLiteral("the print table \"%1\" holds no row.").arg(tables_[table]));
            return false;
        }
        if (n.kind == Node::If && !check(n.body, data, blockTable, error)) return false;
    }
    return true;
}

const QVariant& ReportTemplate::valueOf(const Node& field, const QList<PrintTable>& data, int blockTable,
                                        qsizetype row, QHash<const Node*, int>& columns) const {
    static const QVariant none;
    const int table = tableOf(field, blockTable);
    const QVariantList& values = data[table].rows[table == blockTable ? row : 0];
    // Each field's column, looked up once a fill.
    auto column = columns.constFind(&field);
    if (column == columns.cend()) column = columns.insert(&field, FindColumn(data[table].fields, field.text));
    return *column >= 0 && *column < values.size() ? values[*column] : none;
}

// What one fill() writes, and how far: once the first part wanted is cut off, what
// follows is only checked.
struct ReportTemplate::Filling {
    QString html;
    QString* error = nullptr;
    QString printed;  // the day {{@PrintDate}} shows
    const FirstPart* first = nullptr;
    ReportCut cut;
    QHash<const Node*, int> columns;  // each field's column in its table
};

bool ReportTemplate::render(const std::vector<Node>& nodes, const QList<PrintTable>& data, int blockTable,
                            qsizetype row, Filling& out) const {
    for (const Node& n : nodes) {
        const bool write = !out.cut.cut;
        switch (n.kind) {
        case Node::Text:
            if (write) out.html += n.text;
            break;
        case Node::Foot:   // laid out by fillFoot, after the body
        case Node::Head:   // laid out by fillHead, at the top of the pages after the first
        case Node::Pages:  // laid out by fillPages, at the foot of every page
            break;
        case Node::PageNumber:
            if (write) out.html += QChar(kReportPageMark);
            break;
        case Node::PageCount:
            if (write) out.html += QChar(kReportPageCountMark);
            break;
        case Node::PrintDate:
            if (write) out.html += out.printed.toHtmlEscaped();
            break;
        case Node::Field: {
            const QVariant& stored = valueOf(n, data, blockTable, row, out.columns);
            QString value;
            if (!(write ? FormatReportValue(stored, n.format, value) : FitsReportFormat(stored, n.format))) {
                SetError(out.error, QStringLiteral("the field \"%1\" holds text that is no number for the format \"%2\".")
                                        .arg(n.text, n.format));
                return false;
            }
            if (!write) break;
            // A figure keeps its groups together: the line may break before or after it,
            // never inside it. A text stays text where it stands.
            if (!n.format.isEmpty()) value.replace(QLatin1Char(' '), kNoBreakSpace);
            else if (stored.metaType().id() == QMetaType::QString) value = PrintedText(value);
            out.html += value.toHtmlEscaped();
            break;
        }
        case Node::Rows:
            if (!renderRows(n, data, &nodes == &nodes_, out)) return false;
            break;
        case Node::If:
            if (IsFilledReportValue(valueOf(n, data, blockTable, row, out.columns)) && !render(n.body, data, blockTable, row, out))
                return false;
            break;
        }
    }
    return true;
}

// A rows block: its body once for each row of its table. A list of the top level ends
// the first part wanted before the row where that part is long enough.
bool ReportTemplate::renderRows(const Node& rows, const QList<PrintTable>& data, bool topLevel, Filling& out) const {
    const qsizetype count = data[rows.table].rows.size();
    const qsizetype blockStart = out.html.size();
    const auto openTables = [&out](qsizetype from, qsizetype to) {
        const QStringView part = QStringView(out.html).mid(from, to - from);
        return part.count(QLatin1String("<table"), Qt::CaseInsensitive) -
               part.count(QLatin1String("</table"), Qt::CaseInsensitive);
    };
    const bool mayCut = topLevel && out.first && !out.cut.cut;
    bool cuttable = false;
    for (qsizetype r = 0; r < count; ++r) {
        const qsizetype at = out.html.size();
        // The rest of a long list takes about as much text per row as its first: room for
        // it at once, not grown again and again.
        if (r == 1 && !out.first) out.html.reserve(at + (at - blockStart) * (count - 1) * 9 / 8);
        if (mayCut && !out.cut.cut) {
            // A row can begin the rest only where each row opens and closes its own tables:
            // then the tables open before the first row are open before every row.
            if (r == 1) cuttable = openTables(0, blockStart) >= 0 && openTables(blockStart, at) == 0;
            if (cuttable && r >= out.first->rows && at >= out.first->text && count - r >= r)
                out.cut = ReportCut{true, static_cast<int>(openTables(0, blockStart))};
        }
        if (!render(rows.body, data, rows.table, r, out)) return false;
    }
    return true;
}

bool ReportTemplate::checkData(const QList<PrintTable>& data, QString* error) const {
    if (data.size() != tables_.size()) {
        SetError(error, QStringLiteral("the template names %1 print tables, but %2 were read.")
                            .arg(tables_.size())
                            .arg(data.size()));
        return false;
    }
    return check(nodes_, data, -1, error);
}

QString ReportTemplate::fillBlock(int block, const QList<PrintTable>& data, QString* error, const QString& printed) const {
    if (block < 0 || !checkData(data, error)) return {};
    Filling out;
    out.error = error;
    out.printed = printed;
    if (!render(nodes_[static_cast<std::size_t>(block)].body, data, -1, 0, out)) return {};
    return out.html;
}

QString ReportTemplate::fillFoot(const QList<PrintTable>& data, const QDate& printed, QString* error) const {
    return PlainLine(fillBlock(foot_, data, error, printed.toString(QStringLiteral("dd/MM/yyyy"))));
}

QString ReportTemplate::fillPages(const QList<PrintTable>& data, QString* error) const {
    return PlainLine(fillBlock(pages_, data, error));
}

QString ReportTemplate::fillHead(const QList<PrintTable>& data, QString* error) const { return fillBlock(head_, data, error); }

QString ReportTemplate::fill(const QList<PrintTable>& data, QString* error, const FirstPart* first,
                             ReportCut* cut) const {
    if (cut) *cut = ReportCut{};
    if (!checkData(data, error)) return {};
    Filling out;
    out.error = error;
    out.first = first;
    if (!render(nodes_, data, -1, 0, out)) return {};
    if (cut) *cut = out.cut;
    return blockColumns_.isEmpty() ? out.html : WithoutBlanksAroundBlocks(std::move(out.html));
}

}  // namespace gravon

#pragma once
// Reads back the text of each page of a PDF file as Qt's PDF writer makes it: the pages in
// the order of the page tree, each page's content stream (inflated), its glyphs
// ("<gggg> Tj" under "/Fn size Tf") turned into characters through each font's ToUnicode
// map, and where each run of glyphs stands (the matrices "cm", "Tm", "Td" and the graphics
// states "q"/"Q"), so that the glyphs on one baseline read as one line. Enough to check
// what an exported report shows, on which page and line; not a general PDF reader.

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace gravon::test {

class PdfText {
public:
    explicit PdfText(const QByteArray& pdf) {
        static const QRegularExpression objectStart(QStringLiteral("(\\d+)\\s+0\\s+obj\\b"));
        const QString latin = QString::fromLatin1(pdf);
        for (auto it = objectStart.globalMatch(latin); it.hasNext();) {
            const auto m = it.next();
            const qsizetype end = pdf.indexOf("endobj", m.capturedEnd());
            if (end < 0) break;
            objects_.insert(m.captured(1).toInt(), pdf.mid(m.capturedEnd(), end - m.capturedEnd()));
        }
        readPages();
    }

    // The text of each page, in page order; blanks are dropped, so compare without them.
    const QStringList& pages() const { return pages_; }

    // A line of a page: the glyphs on one baseline as they read on the page, from left to
    // right (where they are drawn, not the order they were written in), without blanks; and
    // how far down the page the baseline stands (in points).
    struct Line {
        qreal y = 0;
        QString text;
    };
    // The lines of each page, top to bottom (read on the first call).
    const QList<QList<Line>>& lines() const {
        read();
        return lines_;
    }
    // The texts of page `page`'s lines, top to bottom (none where there is no such page).
    QStringList lineTexts(qsizetype page) const {
        QStringList texts;
        for (const Line& line : lines().value(page)) texts.append(line.text);
        return texts;
    }
    // The horizontal rules of each page (filled rectangles at least 50 points wide and at
    // most 2 high), top to bottom: how far down each stands, on the scale of the lines'.
    const QList<QList<qreal>>& rules() const {
        read();
        return rules_;
    }
    const QString& error() const { return error_; }

    // `text` without its blanks, as pages() holds text.
    static QString Squeezed(QString text) {
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        return text;
    }

private:
    static int Ref(const QByteArray& dict, const char* key) {
        const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(key)));
        const auto m = re.match(QString::fromLatin1(dict));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // The stream of an object, inflated when it is compressed.
    QByteArray stream(int id) const {
        const QByteArray body = objects_.value(id);
        qsizetype start = body.indexOf("stream");
        const qsizetype end = body.lastIndexOf("endstream");
        if (start < 0 || end < start) return {};
        start += 6;
        if (body.mid(start, 2) == "\r\n") start += 2;
        else if (body.at(start) == '\n') start += 1;
        QByteArray data = body.mid(start, end - start);
        if (!body.left(start).contains("/FlateDecode")) return data;
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(static_cast<quint32>(data.size() * 20 + 1024), sized.data());
        return qUncompress(sized + data);
    }

    // Glyph to text of the font object `id`, from its ToUnicode map.
    QHash<uint, QString> unicodeMap(int id) const {
        QHash<uint, QString> map;
        const QString cmap = QString::fromLatin1(stream(Ref(objects_.value(id), "ToUnicode")));
        const auto text = [](const QString& hex) {
            QString out;
            for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) out += QChar(hex.mid(i, 4).toUShort(nullptr, 16));
            return out;
        };
        static const QRegularExpression section(QStringLiteral("begin(bfchar|bfrange)(.*?)end\\1"),
                                                QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression charEntry(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
        static const QRegularExpression rangeEntry(
            QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(<[0-9A-Fa-f]+>|\\[[^\\]]*\\])"));
        for (auto s = section.globalMatch(cmap); s.hasNext();) {
            const auto m = s.next();
            if (m.captured(1) == QLatin1String("bfchar")) {
                for (auto e = charEntry.globalMatch(m.captured(2)); e.hasNext();) {
                    const auto c = e.next();
                    map.insert(c.captured(1).toUInt(nullptr, 16), text(c.captured(2)));
                }
                continue;
            }
            for (auto e = rangeEntry.globalMatch(m.captured(2)); e.hasNext();) {
                const auto r = e.next();
                const uint lo = r.captured(1).toUInt(nullptr, 16), hi = r.captured(2).toUInt(nullptr, 16);
                const QString target = r.captured(3);
                if (target.startsWith(QLatin1Char('<'))) {
                    const uint first = target.mid(1, target.size() - 2).toUInt(nullptr, 16);
                    for (uint g = lo; g <= hi; ++g) map.insert(g, QString(QChar(static_cast<char16_t>(first + g - lo))));
                } else {
                    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
                    uint g = lo;
                    for (auto h = hex.globalMatch(target); h.hasNext() && g <= hi; ++g) map.insert(g, text(h.next().captured(1)));
                }
            }
        }
        return map;
    }

    void readPages() {
        int tree = -1;
        for (auto it = objects_.cbegin(); it != objects_.cend(); ++it)
            if (it.value().contains("/Type /Pages") || it.value().contains("/Type/Pages")) tree = it.key();
        if (tree < 0) {
            error_ = QStringLiteral("no page tree");
            return;
        }
        static const QRegularExpression kids(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
        static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
        static const QRegularExpression fontRef(QStringLiteral("/(F\\d+)\\s+(\\d+)\\s+0\\s+R"));
        static const QRegularExpression op(QStringLiteral("/(F\\d+)\\s+[-\\d.]+\\s+Tf|<([0-9A-Fa-f]*)>\\s*Tj"));
        // Font resource names to font objects, wherever the resources are written.
        QHash<QString, QHash<uint, QString>>& fonts = fonts_;
        for (const QByteArray& body : objects_)
            for (auto f = fontRef.globalMatch(QString::fromLatin1(body)); f.hasNext();) {
                const auto m = f.next();
                if (!fonts.contains(m.captured(1))) fonts.insert(m.captured(1), unicodeMap(m.captured(2).toInt()));
            }
        const auto list = kids.match(QString::fromLatin1(objects_.value(tree)));
        for (auto k = ref.globalMatch(list.captured(1)); k.hasNext();) {
            const QString content = QString::fromLatin1(stream(Ref(objects_.value(k.next().captured(1).toInt()), "Contents")));
            QString page;
            const QHash<uint, QString>* font = nullptr;
            for (auto o = op.globalMatch(content); o.hasNext();) {
                const auto m = o.next();
                if (!m.captured(1).isEmpty()) {
                    const auto f = fonts.constFind(m.captured(1));
                    font = f == fonts.cend() ? nullptr : &f.value();
                    continue;
                }
                const QString hex = m.captured(2);
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                    if (font) page += font->value(hex.mid(i, 4).toUInt(nullptr, 16));
            }
            pages_.append(Squeezed(page));
            contents_.append(content);
        }
    }

    void read() const {
        if (lines_.size() == contents_.size()) return;
        lines_.clear();
        rules_.clear();
        for (const QString& content : contents_) {
            rules_.append(QList<qreal>());
            lines_.append(readLines(content, fonts_, rules_.last()));
        }
    }

    // The glyph runs of a page's content where they stand, gathered into lines; and its
    // horizontal rules.
    static QList<Line> readLines(const QString& content, const QHash<QString, QHash<uint, QString>>& fonts, QList<qreal>& rules) {
        static const QRegularExpression token(QStringLiteral("(-?[\\d.]+)|<([0-9A-Fa-f]*)>|/(\\w+)|([A-Za-z*']+)"));
        // A matrix [a b c d e f] as PDF writes it; p' = p x M.
        using Matrix = std::array<qreal, 6>;
        const auto times = [](const Matrix& m, const Matrix& n) {
            return Matrix{m[0] * n[0] + m[1] * n[2], m[0] * n[1] + m[1] * n[3], m[2] * n[0] + m[3] * n[2],
                          m[2] * n[1] + m[3] * n[3], m[4] * n[0] + m[5] * n[2] + n[4], m[4] * n[1] + m[5] * n[3] + n[5]};
        };
        const Matrix identity{1, 0, 0, 1, 0, 0};
        QList<Matrix> saved;
        Matrix ctm = identity, text = identity, line = identity;
        QList<qreal> operands;
        // The matrix of the last six operands.
        const auto lastMatrix = [&operands] {
            Matrix m{};
            for (int i = 0; i < 6; ++i) m[i] = operands[operands.size() - 6 + i];
            return m;
        };
        QRectF path;  // the bounds of the path under way, on the page
        const auto extend = [&](qreal x, qreal y) {
            const QPointF at(x * ctm[0] + y * ctm[2] + ctm[4], x * ctm[1] + y * ctm[3] + ctm[5]);
            path = path.isNull() ? QRectF(at, QSizeF(0.0001, 0.0001)) : path.united(QRectF(at, QSizeF(0.0001, 0.0001)));
        };
        QString name;
        const QHash<uint, QString>* font = nullptr;
        struct Run {
            qreal x = 0;
            qreal y = 0;
            QString text;
        };
        QList<Run> runs;
        for (auto it = token.globalMatch(content); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                operands.append(m.captured(1).toDouble());
                continue;
            }
            if (!m.captured(3).isEmpty()) {
                name = m.captured(3);
                continue;
            }
            const QStringView op = m.capturedView(4);
            if (m.capturedLength(2) > 0 || m.captured(0) == QLatin1String("<>")) {
                // The glyphs of a run, which stands at the text matrix.
                const Matrix at = times(text, ctm);
                QString glyphs;
                const QString hex = m.captured(2);
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                    if (font) glyphs += font->value(hex.mid(i, 4).toUInt(nullptr, 16));
                runs.append({at[4], at[5], glyphs});
                operands.clear();
                continue;
            }
            if (op == QLatin1String("q")) saved.append(ctm);
            else if (op == QLatin1String("Q") && !saved.isEmpty()) ctm = saved.takeLast();
            else if (op == QLatin1String("cm") && operands.size() >= 6)
                ctm = times(lastMatrix(), ctm);
            else if (op == QLatin1String("BT")) text = line = identity;
            else if (op == QLatin1String("Tm") && operands.size() >= 6)
                text = line = lastMatrix();
            else if (op == QLatin1String("Td") && operands.size() >= 2)
                text = line = times(Matrix{1, 0, 0, 1, operands[operands.size() - 2], operands[operands.size() - 1]}, line);
            else if (op == QLatin1String("Tf")) {
                const auto f = fonts.constFind(name);
                font = f == fonts.cend() ? nullptr : &f.value();
            } else if ((op == QLatin1String("m") || op == QLatin1String("l")) && operands.size() >= 2) {
                extend(operands[operands.size() - 2], operands[operands.size() - 1]);
            } else if (op == QLatin1String("re") && operands.size() >= 4) {
                const qreal x = operands[operands.size() - 4], y = operands[operands.size() - 3];
                extend(x, y);
                extend(x + operands[operands.size() - 2], y + operands[operands.size() - 1]);
            } else if (op == QLatin1String("f") || op == QLatin1String("f*")) {
                if (path.width() >= 50 && path.height() <= 2) rules.append(-path.center().y());
                path = QRectF();
            } else if (op == QLatin1String("n") || op == QLatin1String("S")) {
                path = QRectF();
            }
            operands.clear();
        }
        // Runs on one baseline (a row's cells, a line's words) make one line, read from the
        // left; the page's origin is at its foot, so a line further down stands lower.
        std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.x < b.x; });
        QList<Line> lines;
        for (const Run& run : runs) {
            const auto same = std::find_if(lines.begin(), lines.end(), [&run](const Line& l) { return qAbs(l.y - run.y) < 0.5; });
            if (same != lines.end())
                same->text += Squeezed(run.text);
            else
                lines.append({run.y, Squeezed(run.text)});
        }
        for (Line& l : lines) l.y = -l.y;
        std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.y < b.y; });
        // A rule drawn twice (above a row and below the one before it) counts once.
        std::sort(rules.begin(), rules.end());
        rules.erase(std::unique(rules.begin(), rules.end(), [](qreal a, qreal b) { return qAbs(a - b) < 0.3; }), rules.end());
        return lines;
    }

    QHash<int, QByteArray> objects_;
    QStringList pages_;
    QStringList contents_;  // each page's content stream
    QHash<QString, QHash<uint, QString>> fonts_;
    mutable QList<QList<Line>> lines_;
    mutable QList<QList<qreal>> rules_;
    QString error_;
};

}  // namespace gravon::test

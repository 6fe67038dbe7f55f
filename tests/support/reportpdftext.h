#pragma once
// Reads back the text of each page of a PDF file as Qt's PDF writer makes it: the pages in
// the order of the page tree, each page's content stream (inflated), its glyphs
// ("<gggg> Tj" under "/Fn size Tf") turned into characters through each font's ToUnicode
// map. Enough to check what an exported report shows, and on which page; not a general
// PDF reader.

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QtEndian>
#include <algorithm>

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
    // Each page's lines as they read on the page: glyphs of one baseline, top to bottom,
    // each line's glyphs from left to right (where the text is drawn, not the order it was
    // written in); blanks dropped.
    const QList<QStringList>& lines() const { return lines_; }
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
        QHash<QString, QHash<uint, QString>> fonts;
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
            lines_.append(readLines(content, fonts));
        }
    }

    // A glyph's text where it is drawn on its page.
    struct Placed {
        QPointF at;
        QString text;
    };

    // The lines of a page's content: each glyph placed through the graphics state's matrix
    // (cm, q, Q) and the text matrix (Tm, Td), then read by baseline and from the left.
    static QStringList readLines(const QString& content, const QHash<QString, QHash<uint, QString>>& fonts) {
        static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]*)>|/([A-Za-z0-9]+)|([-+]?[\\d.]+)|([A-Za-z*']+)"));
        QList<qreal> numbers;
        QTransform ctm;
        QList<QTransform> saved;
        QTransform tm;
        QTransform line;
        const QHash<uint, QString>* font = nullptr;
        QString name;
        QList<Placed> glyphs;
        for (auto t = token.globalMatch(content); t.hasNext();) {
            const auto m = t.next();
            if (!m.captured(3).isEmpty()) {
                numbers.append(m.captured(3).toDouble());
                continue;
            }
            if (!m.captured(2).isEmpty()) {
                name = m.captured(2);
                continue;
            }
            if (m.capturedLength(1) > 0 || m.captured(0).startsWith(QLatin1Char('<'))) {
                const QString hex = m.captured(1);
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                    if (font) glyphs.append({QPointF(i, 0) * (tm * ctm), font->value(hex.mid(i, 4).toUInt(nullptr, 16))});
                continue;
            }
            const QString op = m.captured(4);
            const auto matrix = [&] {
                const qsizetype n = numbers.size();
                return n < 6 ? QTransform() : QTransform(numbers[n - 6], numbers[n - 5], numbers[n - 4], numbers[n - 3], numbers[n - 2], numbers[n - 1]);
            };
            if (op == QLatin1String("q")) saved.append(ctm);
            else if (op == QLatin1String("Q") && !saved.isEmpty()) ctm = saved.takeLast();
            else if (op == QLatin1String("cm")) ctm = matrix() * ctm;
            else if (op == QLatin1String("BT")) tm = line = QTransform();
            else if (op == QLatin1String("Tm")) tm = line = matrix();
            else if (op == QLatin1String("Td") && numbers.size() >= 2)
                tm = line = QTransform::fromTranslate(numbers[numbers.size() - 2], numbers.last()) * line;
            else if (op == QLatin1String("Tf")) {
                const auto f = fonts.constFind(name);
                font = f == fonts.cend() ? nullptr : &f.value();
            }
            numbers.clear();
        }
        // A page's y grows upwards.
        std::stable_sort(glyphs.begin(), glyphs.end(), [](const Placed& a, const Placed& b) { return a.at.y() > b.at.y(); });
        QStringList lines;
        for (qsizetype from = 0; from < glyphs.size();) {
            // A baseline: the glyphs within a point of its first.
            qsizetype to = from;
            while (to < glyphs.size() && glyphs[from].at.y() - glyphs[to].at.y() < 1) ++to;
            QList<Placed> one(glyphs.begin() + from, glyphs.begin() + to);
            std::stable_sort(one.begin(), one.end(), [](const Placed& a, const Placed& b) { return a.at.x() < b.at.x(); });
            QString text;
            for (const Placed& g : one) text += g.text;
            lines.append(Squeezed(text));
            from = to;
        }
        return lines;
    }

    QHash<int, QByteArray> objects_;
    QStringList pages_;
    QList<QStringList> lines_;
    QString error_;
};

}  // namespace gravon::test

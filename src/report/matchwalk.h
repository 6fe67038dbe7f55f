#pragma once
// A walk through a text by the matches of a pattern (the tags of rich text, its entities).

#include <QRegularExpression>
#include <QString>
#include <QStringView>

namespace gravon {

// Call `between` with the text before each match of `pattern` in `text` and after the
// last, and `match` with each match, in order.
template <typename Between, typename Match>
void WalkMatches(const QString& text, const QRegularExpression& pattern, Between between, Match match) {
    qsizetype at = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        between(QStringView(text).mid(at, m.capturedStart() - at));
        at = m.capturedEnd();
        match(m);
    }
    between(QStringView(text).mid(at));
}

}  // namespace gravon

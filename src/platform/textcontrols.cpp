/*
 * Provides a single-line text box and a plain bold label. TextBox installs a validator that passes
 * each edit through OneLineText, so typed or pasted line breaks become spaces and the cursor stays
 * on the same character. Its focus handlers drive the selection helper and emit lostFocus only
 * when the focus moves within the window. Shortcut keys are ignored so they reach the window.
 */
#include "platform/textcontrols.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include "platform/controlwindow.h"
#include "platform/looks.h"
#include "platform/mnemonics.h"

namespace gravon {

namespace {

// Tab counts as a break, so it becomes a space rather than being dropped with the other control
// characters.
bool IsLineBreak(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x2028 || c == 0x2029 || c == 0x85; }

// Every edit and write of a text box passes through it and comes out as one line.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        input = OneLineText(input, &pos);
        // Always Acceptable, because the input has already been rewritten into a valid line.
        return Acceptable;
    }
};

}  // namespace

// Each break becomes one space and other control characters are dropped. The cursor moves back
// once for each character removed before it: "a\r\nb" with cursor 4 gives "a b" with cursor 3.
QString OneLineText(const QString& text, int* cursor) {
    QString line;
    line.reserve(text.size());
    int at = cursor ? *cursor : 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A CR directly before an LF is dropped, so the LF alone makes the pair's single space.
        const bool breakGoesOn = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';  // CR LF: one break
        if (IsLineBreak(c) && !breakGoesOn) {
            line += QLatin1Char(' ');
        } else if (breakGoesOn || text[i].category() == QChar::Other_Control) {
            if (cursor && i < *cursor) --at;
        } else {
            line += text[i];
        }
    }
    if (cursor) *cursor = at;
    return line;
}

TextBox::TextBox(QWidget* parent, const QString& name, int maxLength) : QLineEdit(parent) {
    setObjectName(name);
    setFont(BoldFont());
    setMaxLength(maxLength);
    setValidator(new OneLineValidator(this));
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selection_.focusIn(this, event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    selection_.focusOut(this, event);
    // Checked before the base handler runs, and lostFocus is sent only for a move inside the same
    // window.
    const bool leaving = IsLeavingWithinWindow(this, event);
    QLineEdit::focusOutEvent(event);
    setCursorPosition(0);  // away from the focus a long text shows its start
    if (leaving) emit lostFocus();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (IsShortcutKey(event)) {
        // Ignored so the key propagates to the window's mnemonic handling instead of being typed.
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent) {
    setObjectName(name);
    setFont(BoldFont());
    // Plain text, so a caption is never interpreted as rich text.
    setTextFormat(Qt::PlainText);
}

}  // namespace gravon

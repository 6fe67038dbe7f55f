#include "platform/textcontrols.h"

#include <QFocusEvent>

#include "platform/controlwindow.h"
#include "platform/looks.h"

namespace gravon {

TextBox::TextBox(QWidget* parent, const QString& name, int maxLength) : QLineEdit(parent) {
    setObjectName(name);
    setFont(BoldFont());
    setMaxLength(maxLength);
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    const bool leaving = IsLeavingWithinWindow(this, event);
    QLineEdit::focusOutEvent(event);
    setCursorPosition(0);  // away from the focus a long text shows its start
    if (leaving) emit lostFocus();
}

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent) {
    setObjectName(name);
    setFont(BoldFont());
    setTextFormat(Qt::PlainText);
}

}  // namespace gravon

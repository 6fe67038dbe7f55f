#pragma once
// The text kinds of a window: a one-line text box to type in, and a label. Both take
// their objectName and are placed in twips by their window; both show the bold sans font.

#include <QLabel>
#include <QLineEdit>

#include "platform/focusselection.h"

namespace gravon {

// A one-line text box with a maximum length (the character beyond it is refused). It
// holds no control characters: a tab or a line break typed or pasted becomes a blank,
// any other is dropped.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, int maxLength = 32767);
signals:
    // Every change of the text: keystroke, paste, deletion, code write.
    void changed();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FocusSelection selection_;
};

// `text` as one line of plain text: tabs and line breaks as blanks, no other control
// characters. `cursor` (a place in `text`) moves with what is taken out before it.
QString OneLineText(const QString& text, int* cursor = nullptr);

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption);
};

}  // namespace gravon

#pragma once
// The kinds of a window that the user presses: command buttons, option buttons and check
// boxes, each with its caption in the bold sans font and its mnemonic scoped to its
// window (platform/mnemonics.h).

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace gravon {

// A command button. It takes the focus on a click, so the box being left keeps its rules
// first; when that box refuses its figure or date and keeps the focus, the click does not
// press the button.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, const QString& caption);
    void setCaption(const QString& caption);
    // A box left for this button judges a refused entry before the button acts (see
    // LeaveJudge), not after.
    void setJudgesEntryFirst(bool first) { judgesEntryFirst_ = first; }
    bool judgesEntryFirst() const { return judgesEntryFirst_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool judgesEntryFirst_ = false;
};

// An option button; those with the same parent (a frame, or the window) form one group,
// of which one stays chosen: a click on the chosen one leaves it chosen. `selected`
// fires on a user's click and on a code write that selects it when it was not selected.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption);
    void setCaption(const QString& caption);
    // Select it (a real change runs the click handlers).
    void select();
signals:
    void selected();

protected:
    // A click anywhere in the control's place counts, not only on its mark and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A check box whose code writes run its handler only on a real change.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption);
    void setCaption(const QString& caption);

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace gravon

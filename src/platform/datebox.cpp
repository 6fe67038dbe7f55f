#include "platform/datebox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

#include "platform/leavejudge.h"
#include "platform/looks.h"
#include "platform/mnemonics.h"
#include "platform/reentryguard.h"
#include "taxyear/dayserial.h"

namespace gravon {

DateBox::DateBox(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    setFont(PlainFont());
    setInputMask(QStringLiteral("99/99/9999;_"));
    setValue(kTaxYearStart);
    judge_ = new LeaveJudge(this, {.refused = [this] { return !takes(displayText()); },
                                   .typed = [this] { return holdsUntakenText(); },
                                   .judge = [this] { settle(); },
                                   .showAccepted = [this] { showAccepted(); }});
}

void DateBox::setValue(int serial) {
    const bool changed = serial != value_ || holdsUntakenText();
    value_ = serial;
    selection_.write(this, acceptedText());
    if (changed) emit valueChanged();
}

namespace {

// No digit stands in the text: the mask's placeholders and separators only.
bool HoldsNoDigit(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

bool DateBox::showsNoDate() const { return HoldsNoDigit(displayText()); }

QString DateBox::acceptedText() const { return holdsNoDate() ? QString() : QString::fromStdString(FormatDate(value_)); }

void DateBox::setBounds(int minimumSerial, int maximumSerial) {
    min_ = minimumSerial;
    max_ = maximumSerial;
}

bool DateBox::takes(const QString& text) const {
    if (noDate_ && HoldsNoDigit(text)) return true;
    const auto serial = ParseDate(text.toStdString());
    return serial && *serial >= min_ && *serial <= max_;
}

bool DateBox::holdsUntakenText() const {
    return holdsNoDate() ? !showsNoDate() : displayText() != QString::fromStdString(FormatDate(value_));
}

void DateBox::showAccepted() {
    if (!holdsUntakenText()) return;
    selection_.write(this, acceptedText());
    emit restored();
}

bool DateBox::check() {
    ReentryGuard guard(inCheck_);
    if (!guard.entered()) return false;
    if (noDate_ && showsNoDate()) {
        if (!holdsNoDate()) {
            value_ = *noDate_;
            emit valueChanged();
        }
        emit lostFocus();
        return true;
    }
    const auto serial = ParseDate(displayText().toStdString());
    if (!serial) {
        emit rejectedInvalid();
        return false;
    }
    if (*serial < min_ || *serial > max_) {
        emit rejectedOutOfRange();
        return false;
    }
    if (*serial != value_) {
        value_ = *serial;
        emit valueChanged();
    }
    emit lostFocus();
    return true;
}

bool DateBox::settle() {
    if (!holdsUntakenText()) return true;
    QPointer<DateBox> self(this);
    const bool taken = check();
    // A refused text that did not get the focus back is not left on screen.
    if (self && !taken && !hasFocus() && !takes(displayText())) showAccepted();
    return taken;
}

void DateBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selection_.focusIn(this, event);
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    selection_.focusOut(this, event);
    const LeaveJudge::Leave leave = judge_->focusOut(event);
    QLineEdit::focusOutEvent(event);
    if (leave != LeaveJudge::Leave::Later) {
        check();
        return;
    }
    // Left for a menu, another window or the window's closing: a date it takes is taken at
    // once, so the window uses the date shown whichever way the user comes back (a click
    // on a button that activates the window gives the box no second leave). Its lost-focus
    // rules wait for a leave within the window.
    const auto serial = noDate_ && showsNoDate() ? noDate_ : ParseDate(displayText().toStdString());
    if (serial && takes(displayText()) && *serial != value_) {
        value_ = *serial;
        emit valueChanged();
    }
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    if (IsShortcutKey(event)) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter takes the date as leaving the box does; a rejected date keeps the key.
        check();
        if (!takes(displayText())) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace gravon

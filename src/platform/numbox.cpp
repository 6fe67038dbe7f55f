#include "platform/numbox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <cmath>

#include "platform/leavejudge.h"
#include "platform/looks.h"
#include "platform/mnemonics.h"
#include "platform/msgbox.h"
#include "platform/reentryguard.h"
#include "taxyear/numbers.h"

namespace gravon {

namespace {

const QColor kResultYellow(255, 255, 0);

// True when `now` is `before` with one run of characters taken out (a deletion).
bool IsDeletion(const QString& before, const QString& now) {
    if (now.size() >= before.size()) return false;
    qsizetype prefix = 0;
    while (prefix < now.size() && now[prefix] == before[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < now.size() - prefix && now[now.size() - 1 - suffix] == before[before.size() - 1 - suffix]) ++suffix;
    return prefix + suffix == now.size();
}

// True when `now` is `before` with characters put in at `at` and nothing else changed.
bool IsInsertionAt(const QString& before, const QString& now, int at) {
    if (now.size() <= before.size() || at < 0 || at > before.size()) return false;
    return now.startsWith(before.left(at)) && now.endsWith(before.mid(at));
}

}  // namespace

class NumBoxValidator : public QValidator {
public:
    explicit NumBoxValidator(NumBox* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int&) const override {
        // The program's own writes are never judged as typing, nor told; nor is a text no
        // edit changed (the line edit asks as the focus leaves the box).
        const QString& before = box_->beforeEdit_;
        if (box_->writing_ || input == before) return Acceptable;
        // What is typed where a keystroke was just refused is refused too.
        if (IsInsertionAt(before, input, box_->refusedAt_)) {
            box_->tellRefused(box_->lastRefusal_, box_->refusedText_);
            return Invalid;
        }
        const NumBox::Refusal why = box_->refusalOf(input);
        if (why == NumBox::Refusal::None) return Acceptable;
        // Deleting is always allowed, so a box the code filled beyond its digits can be
        // cleared by the user.
        if (IsDeletion(before, input)) return Intermediate;
        // A refused insertion: remember its place when something stands before it.
        qsizetype at = 0;
        while (at < before.size() && at < input.size() && before[at] == input[at]) ++at;
        box_->refusedAt_ = at > 0 && input.size() > before.size() ? int(at) : -1;
        box_->lastRefusal_ = why;
        box_->refusedText_ = input.mid(at, std::max<qsizetype>(1, input.size() - before.size()));
        box_->tellRefused(why, box_->refusedText_);
        return Invalid;
    }

private:
    NumBox* box_;
};

NumBox::NumBox(QWidget* parent, const QString& name, Kind kind) : QLineEdit(parent), kind_(kind) {
    setObjectName(name);
    setFont(PlainFont());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (kind_ == Kind::Whole) {
        decimals_ = 0;
        fractionDigits_ = 0;
    }
    fullPointSize_ = font().pointSizeF();
    setValidator(new NumBoxValidator(this));
    showText(QString::fromStdString(FormatDisplay(0, decimals_)));
    connect(this, &QLineEdit::textEdited, this, &NumBox::onTextEdited);
    judge_ = new LeaveJudge(this, {.refused = [this] { return holdsRefusedFigure(); },
                                   .typed = [this] { return typed_; },
                                   .judge = [this] { refuse(); },
                                   .showAccepted = [this] { showAccepted(); }});
}

void NumBox::setDecimals(int decimals) {
    decimals_ = kind_ == Kind::Whole ? 0 : decimals;
    showText(QString::fromStdString(FormatDisplay(value_, decimals_)));
}

void NumBox::setDigits(int wholeDigits, int fractionDigits) {
    wholeDigits_ = wholeDigits;
    fractionDigits_ = kind_ == Kind::Whole ? 0 : fractionDigits;
}

void NumBox::setBounds(double minimum, double maximum) {
    min_ = minimum;
    max_ = maximum;
}

void NumBox::clearBounds() {
    min_.reset();
    max_.reset();
}

void NumBox::setResult(bool result) {
    if (result) fullPointSize_ = font().pointSizeF();
    setReadOnly(result);
    setFocusPolicy(result ? Qt::NoFocus : Qt::StrongFocus);
    QPalette p = palette();
    p.setColor(QPalette::Base, result ? kResultYellow : QApplication::palette().color(QPalette::Base));
    setPalette(p);
    fitFigure();
}

double NumBox::typedValue(const QString& text) const {
    const double read = ReadNumber(text.toStdString());
    if (!std::isfinite(read)) return 0;
    return kind_ == Kind::Whole ? RoundHalfEven(read) : read;
}

bool NumBox::accepts(double figure) const { return (!min_ || figure >= *min_) && (!max_ || figure <= *max_); }

bool NumBox::holdsRefusedFigure() const {
    // Only what the user typed is judged: a figure the program wrote beyond the bounds
    // (a solved repayment of -0.01) passes through as it stands.
    return !isReadOnly() && typed_ && !accepts(typedValue(text()));
}

// A box that shows whole figures still takes the cents a user types.
int NumBox::typedFractionDigits() const { return fractionDigits_ > 0 ? fractionDigits_ : kTypedDecimals; }

NumBox::Refusal NumBox::refusalOf(const QString& text) const {
    int whole = 0, fraction = 0;
    bool point = false, any = false;
    for (const QChar c : text) {
        if (IsFigureBlank(c.unicode())) continue;  // read past, as the number reader does
        if (c == QLatin1Char('-')) {
            if (any) return Refusal::Character;
            if (min_ && *min_ >= 0) return Refusal::Minus;
        } else if (c == QLatin1Char('.')) {
            if (point) return Refusal::Character;
            point = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {  // the digits ReadNumber reads
            (point ? fraction : whole) += 1;
        } else {
            return Refusal::Character;
        }
        any = true;
    }
    if (whole > wholeDigits_ || fraction > typedFractionDigits()) return Refusal::Digits;
    if (max_ && !typeAboveMax_ && typedValue(text) > *max_) return Refusal::AboveMaximum;
    return Refusal::None;
}

void NumBox::tellRefused(Refusal why, const QString& typed) {
    QString note;
    switch (why) {
    case Refusal::None: return;
    case Refusal::Character:
        note = tr("\"%1\" cannot be typed in a figure: it takes digits, blanks and one decimal point. "
                  "What is typed here after it is not taken either.")
                   .arg(typed.trimmed().left(1));
        break;
    case Refusal::Minus: note = tr("This box takes no figures below 0."); break;
    case Refusal::Digits:
        note = tr("This box takes at most %1 digits before the point and %2 after it.").arg(wholeDigits_).arg(typedFractionDigits());
        break;
    case Refusal::AboveMaximum:
        note = tr("This box takes figures up to %1.").arg(QString::fromStdString(FormatGrouped(*max_, "# ### ### ##0.##")));
        break;
    }
    QApplication::beep();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), note, this);
}

bool NumBox::event(QEvent* event) {
    // Every edit of the user arrives inside an event of the box (a key, an input method,
    // a paste from the context menu or the mouse, a drop): the text before it is the one
    // an edit is judged against.
    if (eventDepth_++ == 0) beforeEdit_ = text();
    const bool handled = QLineEdit::event(event);
    --eventDepth_;
    return handled;
}

void NumBox::onTextEdited(const QString& text) {
    // Each edit is judged by itself: a text the box would not take from an empty start is
    // refused, also when the code had shown a value outside the bounds before. Taking a
    // run of characters out of a figure is always allowed, so a box the code filled
    // beyond its digits can be cleared. What is typed where a keystroke was just refused
    // is refused too: the digits on either side of a refused character never join.
    // (The validator judges the same; the line edit lets an edit through when the text
    // before it was no acceptable one either, a code write beyond the bounds, so such an
    // edit is judged here.)
    const bool afterRefusal = IsInsertionAt(beforeEdit_, text, refusedAt_);
    const Refusal why = afterRefusal ? lastRefusal_ : refusalOf(text);
    if (why != Refusal::None && (afterRefusal || !IsDeletion(beforeEdit_, text))) {
        const int cursor = std::min<int>(cursorPosition() - int(text.size() - beforeEdit_.size()), int(beforeEdit_.size()));
        if (!afterRefusal) refusedText_ = text.mid(std::max(0, cursor), std::max<qsizetype>(1, text.size() - beforeEdit_.size()));
        write(beforeEdit_);
        setCursorPosition(std::max(0, cursor));
        // Only where the refused character would have stood after something.
        refusedAt_ = cursorPosition() > 0 ? cursorPosition() : -1;
        lastRefusal_ = why;
        tellRefused(why, refusedText_);
        return;
    }
    refusedAt_ = -1;
    beforeEdit_ = text;
    typed_ = true;
    const double figure = typedValue(text);
    // A figure outside the bounds is never stored: the value stays the one the entry
    // began with until the box holds an accepted figure again.
    const double stored = accepts(figure) ? figure : entryValue_;
    if (stored == value_ && !accepts(figure)) return;
    value_ = stored;
    emit valueChanged();
}

void NumBox::refuse() {
    setValue(entryValue_);
    emit rejected();
}

void NumBox::showAccepted() { setValue(entryValue_); }

bool NumBox::settle() {
    if (holdsRefusedFigure()) {
        ReentryGuard guard(inLostFocus_);
        if (guard.entered()) refuse();
        return false;
    }
    settleTyped();
    return true;
}

double NumBox::shownValue() const { return ReadNumber(text().toStdString()); }

void NumBox::setValue(double value) {
    if (!std::isfinite(value)) value = 0;
    if (kind_ == Kind::Whole) value = RoundHalfEven(value);
    const QString shown = QString::fromStdString(FormatDisplay(value, decimals_));
    const bool changed = shown != text() || value != value_;
    value_ = value;
    entryValue_ = value;
    typed_ = false;
    showText(shown);
    if (changed) emit valueChanged();
}

void NumBox::write(const QString& text) {
    ReentryGuard guard(writing_);
    selection_.write(this, text);
}

void NumBox::showText(const QString& shown) {
    write(shown);
    beforeEdit_ = shown;
    refusedAt_ = -1;
    fitFigure();
}

void NumBox::settleTyped() {
    // A typed figure takes the display format, as every program write does, and the box
    // then holds the figure it shows. In a box of figures with decimals an empty entry and
    // one that reads as 0 keep their text for the window's own rules; a box of whole
    // figures shows every figure in its format, 0 included.
    if (isReadOnly() || !typed_) return;
    if (decimals_ > 0 && (text().trimmed().isEmpty() || ReadNumber(text().toStdString()) == 0)) return;
    const QString shown = QString::fromStdString(FormatDisplay(value_, decimals_));
    const double used = keepsTypedFraction_ ? value_ : ReadNumber(shown.toStdString());
    typed_ = false;
    entryValue_ = used;
    if (shown == text() && used == value_) return;
    value_ = used;
    showText(shown);
    emit valueChanged();
}

void NumBox::fitFigure() {
    // Away from the focus a box shows the start of its figure, never its tail; a result
    // box shrinks its font only when its whole figure cannot fit otherwise.
    if (!hasFocus() || isReadOnly()) setCursorPosition(0);
    if (!isReadOnly()) return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() - 4;
    QFont f = font();
    f.setPointSizeF(fullPointSize_);
    while (f.pointSizeF() > 5.0 && QFontMetrics(f).horizontalAdvance(text()) > room) f.setPointSizeF(f.pointSizeF() - 0.25);
    if (f != font()) setFont(f);
}

void NumBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitFigure();
}

void NumBox::keyPressEvent(QKeyEvent* event) {
    if (IsShortcutKey(event)) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter refuses a figure outside the bounds as leaving does, and keeps the key;
        // an accepted figure is shown in format and taken before the window acts on it.
        if (!settle()) {
            event->accept();
            return;
        }
    }
    // A key that moves the cursor ends the refusal of what is typed at its old place.
    if (event->text().isEmpty()) refusedAt_ = -1;
    QLineEdit::keyPressEvent(event);
}

void NumBox::mousePressEvent(QMouseEvent* event) {
    refusedAt_ = -1;
    QLineEdit::mousePressEvent(event);
}

void NumBox::focusInEvent(QFocusEvent* event) {
    entryValue_ = value_;
    QLineEdit::focusInEvent(event);
    selection_.focusIn(this, event);
}

void NumBox::focusOutEvent(QFocusEvent* event) {
    selection_.focusOut(this, event);
    const LeaveJudge::Leave leave = judge_->focusOut(event);
    QLineEdit::focusOutEvent(event);
    refusedAt_ = -1;
    if (leave == LeaveJudge::Leave::Later) return;
    ReentryGuard guard(inLostFocus_);
    if (!guard.entered()) return;
    if (leave == LeaveJudge::Leave::Judge) {
        refuse();
        return;
    }
    settleTyped();
    entryValue_ = value_;
    emit lostFocus();
    if (!hasFocus()) setCursorPosition(0);
}

void ZeroWhenReadsZeroOnLeaving(NumBox* box) {
    QObject::connect(box, &NumBox::lostFocus, box, [box] {
        if (box->shownValue() == 0) box->setValue(0);
    });
}

void BlankToZeroOnLeaving(NumBox* box) {
    QObject::connect(box, &NumBox::lostFocus, box, [box] { box->setValue(ReadNumber(box->text().toStdString())); });
}

void FormatOnLeaving(NumBox* box) {
    QObject::connect(box, &NumBox::lostFocus, box, [box] {
        if (!box->text().trimmed().isEmpty()) box->setValue(box->value());
    });
}

void MessageOnRejection(NumBox* box, const QString& text, const QString& title, std::function<void()> beforeShow) {
    box->setTypingAboveMaximum(true);
    QObject::connect(box, &NumBox::rejected, box, [box, text, title, beforeShow] {
        if (beforeShow) beforeShow();
        QPointer<NumBox> alive(box);
        if (!MsgBox(box, text, MsgIcon::Critical, title) || !alive) return;
        ReturnFocusTo(alive);
    });
}

void ApplyFormat(NumBox* box, const BoxFormat& format) {
    box->setDecimals(format.decimals);
    box->setDigits(format.wholeDigits, format.fractionDigits);
    box->setKeepsTypedFraction(format.keepsTypedFraction);
    if (format.minimum || format.maximum)
        box->setBounds(format.minimum.value_or(-1e300), format.maximum.value_or(1e300));
    else
        box->clearBounds();
}

void MakeResult(NumBox* box, const BoxFormat& format) {
    ApplyFormat(box, format);
    box->setResult(true);
}

}  // namespace gravon

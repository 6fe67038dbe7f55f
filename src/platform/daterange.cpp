/*
 * Ties a start and an end DateBox into one range. Its event filter narrows each box's bounds from
 * the other box's shown date as that box gets the focus, and clears the end box's pending
 * out-of-range flag as it is left holding a date it takes. The four rejection signals all lead to
 * reject. It picks the side's message, sets the pending flag, shows the message and then returns
 * the focus or, in a hidden window, writes the outer bound. Bounds come from the shown text, not
 * value(), so a date typed but not yet taken already limits the other box.
 */
#include "platform/daterange.h"

#include <QEvent>
#include <QFocusEvent>
#include <algorithm>

#include "platform/controls.h"
#include "platform/leavejudge.h"
#include "platform/msgbox.h"
#include "taxyear/taxyear2014.h"

namespace gravon {

std::optional<int> ShownDate(const DateBox* box) { return ParseDate(box->displayText().toStdString()); }

DateRangeMessages TaxYearDateMessages() {
    const TaxYearTexts& year = TaxYear2014().texts;
    // The string_view is converted with its explicit size, since it need not end in a null.
    const auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); };
    const QString title = QStringLiteral("Incorrect Date");
    const QString before = QStringLiteral("The date entered is not correct please enter a date between ");
    const QString andLastDay = QStringLiteral(" and ") + text(year.lastDay);
    // The start message quotes nothing. The end message puts the start box's current text between
    // "between " and " and <last day>". Each message serves both the invalid and the out-of-range
    // case.
    const DateMessage start{before + text(year.firstDay) + andLastDay, DateQuote::None, QString(), title};
    const DateMessage end{before, DateQuote::StartText, andLastDay, title};
    return DateRangeMessages{start, start, end, end};
}

DateRange::DateRange(QObject* parent, DateBox* start, DateBox* end, DateRangeRule rule)
    : QObject(parent), start_(start), end_(end), rule_(std::move(rule)) {
    start_->setBounds(rule_.outerMinimum, rule_.outerMaximum);
    end_->setBounds(rule_.outerMinimum, rule_.outerMaximum);
    start_->installEventFilter(this);
    end_->installEventFilter(this);
    connect(start_, &DateBox::rejectedInvalid, this, [this] { reject(Side::Start, Kind::Invalid); });
    connect(start_, &DateBox::rejectedOutOfRange, this, [this] { reject(Side::Start, Kind::OutOfRange); });
    connect(end_, &DateBox::rejectedInvalid, this, [this] { reject(Side::End, Kind::Invalid); });
    connect(end_, &DateBox::rejectedOutOfRange, this, [this] { reject(Side::End, Kind::OutOfRange); });
    connect(end_, &DateBox::restored, this, [this] {
        if (rule_.endOutOfRangePending) rule_.endOutOfRangePending(false);
    });
}

std::optional<DateRange::Bounds> DateRange::startBounds() const {
    const std::optional<int> end = ShownDate(end_);
    // No complete date, or serial 0 or below, gives nothing, and the caller then leaves the bounds
    // as they were.
    if (!end || *end <= 0) return std::nullopt;
    // For example, with end 1000, span 365, outerMinimum 700 and startGap 1, the bounds are
    // max(700, 635) .. 999, that is 700 .. 999.
    const int minimum = rule_.maximumSpan ? std::max(rule_.outerMinimum, *end - *rule_.maximumSpan) : rule_.outerMinimum;
    return Bounds{minimum, *end - rule_.startGap};
}

std::optional<DateRange::Bounds> DateRange::endBounds() const {
    const std::optional<int> start = ShownDate(start_);
    if (!start || *start <= 0) return std::nullopt;
    const int maximum = rule_.maximumSpan ? std::min(rule_.outerMaximum, *start + *rule_.maximumSpan) : rule_.outerMaximum;
    return Bounds{*start + rule_.endGap, maximum};
}

QString DateRange::messageText(const DateMessage& message) const {
    QString quoted;
    if (message.quote == DateQuote::StartText) quoted = start_->currentText();
    if (message.quote == DateQuote::EndText) quoted = end_->currentText();
    return message.before + quoted + message.after;
}

bool DateRange::eventFilter(QObject* watched, QEvent* event) {
    // An installed filter sees FocusIn before the box does, so the new bounds are in place before
    // the box handles the event.
    if (event->type() == QEvent::FocusIn && rule_.moveBounds) {
        const bool isStart = watched == start_;
        if (const auto bounds = isStart ? startBounds() : endBounds())
            (isStart ? start_ : end_)->setBounds(bounds->minimum, bounds->maximum);
    } else if (event->type() == QEvent::FocusOut && watched == end_ && rule_.endOutOfRangePending) {
        // Seen before the box judges its entry: a date it takes clears the flag; a refused
        // one keeps it until the box takes a date or shows its accepted one again, so a
        // button that acts before the judgement (closing) still finds it set.
        if (IsLeavingWithinWindow(end_, static_cast<QFocusEvent*>(event)) && !end_->holdsRefusedDate())
            rule_.endOutOfRangePending(false);
    }
    // The base filter returns false, so the box still gets every event.
    return QObject::eventFilter(watched, event);
}

void DateRange::reject(Side side, Kind kind) {
    DateBox* box = side == Side::Start ? start_ : end_;
    const DateRangeMessages& m = rule_.messages;
    const DateMessage& message = side == Side::Start ? (kind == Kind::Invalid ? m.startInvalid : m.startOutOfRange)
                                                     : (kind == Kind::Invalid ? m.endInvalid : m.endOutOfRange);
    // The flag is set before the silent-when-empty return, so even a rejection that shows nothing
    // marks the end date pending.
    if (side == Side::End && kind == Kind::OutOfRange && rule_.endOutOfRangePending) rule_.endOutOfRangePending(true);
    if (message.silentWhenEmpty && box->showsNoDate()) return;
    QWidget* window = ContainingWindow(box);
    MsgBox(window, messageText(message), MsgIcon::Critical, message.title);
    // Visibility is tested after the message, so a window hidden meanwhile gets no focus back.
    if (window && window->isVisible())
        ReturnFocusTo(box);
    else if (rule_.restoreWhenHidden)
        box->setValue(side == Side::Start ? rule_.outerMinimum : rule_.outerMaximum);
}

}  // namespace gravon

#pragma once
// The date-range rule of the windows with a start and an end date box: the bounds move
// when a box gets the focus, so a date typed can never put the start after the end, and
// a rejected date gets the window's message (quoting the other box's text where the
// window's text does) with the focus back in its box.
//
//   DateRangeRule rule;                          // the tax year, the tax-year messages
//   rule.endOutOfRangePending = [this](bool p) { app().state.DateErrorPending = p ? 1 : 0; };
//   auto* range = new DateRange(this, dtCCStartDate, dtCCEndDate, rule);
//
//   DateRangeRule daily;                         // the daily balance window
//   daily.outerMinimum = DaySerial(100, 1, 1); daily.outerMaximum = DaySerial(9999, 12, 31);
//   daily.startGap = 1; daily.maximumSpan = 10960;
//   daily.messages = { ... its own texts ... };
//
// Bounds (day serials). When the start box gets the focus and the end box's text is a
// date after serial 0 (E): the start box takes the bounds
//   max(outerMinimum, E - maximumSpan) .. E - startGap    (outerMinimum without a span);
// when the end box gets the focus and the start box's text is a date after 0 (S):
//   S + endGap .. min(outerMaximum, S + maximumSpan)      (outerMaximum without a span).
// While the other box holds no date the bounds stay as they were; without `moveBounds`
// they never move. At construction both boxes get outerMinimum .. outerMaximum. Code
// writes (DateBox::setValue) are never checked against the bounds.
//
// Rejections (DateBox::rejectedInvalid / rejectedOutOfRange): the box's message is shown
// (critical icon, its title), then the focus goes back to the box (unless the user went on
// to another window: ReturnFocusTo). When the window is not
// visible yet (while it is being opened), no focus is moved and, with
// `restoreWhenHidden`, the box is written its outer bound (the start box outerMinimum,
// the end box outerMaximum), so the window's binding stores that date. An invalid entry
// in an empty box (no digit typed) is silent when the message says so.
//
// Pending error: `endOutOfRangePending(true)` runs when the end box rejects a date
// outside its bounds (before the message), `endOutOfRangePending(false)` when the end box
// loses the focus to another control of its window holding a date it takes, or shows its
// accepted date again in place of a refused one (after a button acted first, or a closing
// the window refused moved the focus on). A window that must not close while an end date
// is wrong keeps the flag.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "taxyear/dayserial.h"

namespace gravon {

class DateBox;

// Which box's text a message quotes between its two parts.
enum class DateQuote { None, StartText, EndText };

// One rejection message: `before`, the quoted box's text (if any), `after`; with its
// title. `silentWhenEmpty`: nothing is shown (and the focus not moved) when the box is
// empty.
struct DateMessage {
    QString before;
    DateQuote quote = DateQuote::None;
    QString after;
    QString title;
    bool silentWhenEmpty = false;
};

struct DateRangeMessages {
    DateMessage startInvalid;
    DateMessage startOutOfRange;
    DateMessage endInvalid;
    DateMessage endOutOfRange;
};

// The messages of the tax-year windows (title "Incorrect Date"): the start box "The date
// entered is not correct please enter a date between <first day> and <last day>" (the
// tax year's texts, 01/03/2013 and 28/02/2014), the end box the same text with the start
// box's text in place of the first day; alike for an invalid date and a date outside
// the bounds.
DateRangeMessages TaxYearDateMessages();

struct DateRangeRule {
    int outerMinimum = kTaxYearStart;  // the start box never goes below it
    int outerMaximum = kTaxYearEnd;    // the end box never goes above it
    int startGap = 0;                  // start <= end - startGap
    int endGap = 0;                    // end >= start + endGap
    std::optional<int> maximumSpan;    // end - start at most this many days
    DateRangeMessages messages = TaxYearDateMessages();
    bool restoreWhenHidden = true;
    // false: both boxes keep the outer bounds (a window whose dates need not be in order,
    // such as the monthly tax window, whose own check tells the user), with the messages.
    bool moveBounds = true;
    std::function<void(bool pending)> endOutOfRangePending;  // may be empty
};

class DateRange : public QObject {
    Q_OBJECT
public:
    // Both boxes must belong to one window and outlive this object (make it their
    // window's child). Sets their outer bounds.
    DateRange(QObject* parent, DateBox* start, DateBox* end, DateRangeRule rule = DateRangeRule());

    const DateRangeRule& rule() const { return rule_; }

    // The bounds that getting the focus gives each box now (see above); nothing while
    // the other box holds no date after serial 0.
    struct Bounds {
        int minimum;
        int maximum;
    };
    std::optional<Bounds> startBounds() const;
    std::optional<Bounds> endBounds() const;

    // The text a message shows (the quoted box's text as it stands now).
    QString messageText(const DateMessage& message) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Side { Start, End };
    enum class Kind { Invalid, OutOfRange };
    void reject(Side side, Kind kind);

    DateBox* start_;
    DateBox* end_;
    DateRangeRule rule_;
};

// The date a box's text shows, when it is a complete, real date.
std::optional<int> ShownDate(const DateBox* box);

}  // namespace gravon

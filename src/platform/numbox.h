#pragma once
// The number box: a right-aligned line edit that holds a figure, with its display format,
// the digits it takes, its bounds and its result look, and the leave rules that windows
// give their boxes. It takes its objectName (the control's name in the window, "numAge")
// and is placed in twips by its window.
//
// Its change signal fires on every keystroke that leaves an accepted figure and on every
// code write that changes its value or its shown text, so the value a window stores from
// it is always one the box accepted. lostFocus fires when the focus moves to another
// control of the same window; not when a menu, a message box or another window takes it.
// Result boxes (setResult) are yellow and read-only; input boxes have the window colour.

#include <QLineEdit>
#include <functional>
#include <optional>

#include "platform/boxformat.h"
#include "platform/focusselection.h"

namespace gravon {

class LeaveJudge;

class NumBox : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Double, Whole };

    NumBox(QWidget* parent, const QString& name, Kind kind = Kind::Double);

    // Display format: decimals shown when the code writes a value (" 0" is 0, " 0.00" 2;
    // a Whole box always shows none), and when the user leaves the box or presses Enter
    // after typing a figure. Away from the focus a box shows the start of its text; a
    // result box shrinks its font only when its figure cannot fit.
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    // Digits the user may type before and after the point; keystrokes beyond are refused.
    // A box that takes no decimals (it shows whole figures) still takes a point and up to
    // kTypedDecimals decimals, so a typed cent is never dropped into the whole figure.
    void setDigits(int wholeDigits, int fractionDigits);
    static constexpr int kTypedDecimals = 2;
    // Leaving the box (or Enter) after typing a figure shows it in the display format, and
    // the figure shown becomes the box's value (a Whole box rounds half to even): what the
    // box shows is what the window uses. In a box that shows decimals, an empty entry and
    // one that reads as 0 keep their text for the window's own leave rules; a box of whole
    // figures shows them as 0. With `keeps`, the value keeps the decimals typed beyond
    // those shown.
    void setKeepsTypedFraction(bool keeps) { keepsTypedFraction_ = keeps; }
    // Typing: digits, blanks (the thousands separator: "20 000" is 20000) and one point; a
    // minus sign first where the lower bound is below 0. Any other character, a digit
    // beyond the box's digits and a figure above the upper bound (unless typing above it
    // is allowed) is refused: the box beeps and says why beside itself. What is typed at
    // the place of a refused character is refused too, so the digits on either side never
    // join into another figure ("1,5" is never 15).
    //
    // Bounds: the figures the box accepts. A typed figure outside them is never stored: the
    // value stays the last accepted one. It is judged as the focus leaves the box (see
    // LeaveJudge): the box shows the figure it held before that entry again and fires
    // `rejected` once. Code writes are never limited, but each later keystroke is judged
    // by itself: one that leaves a text the box would not take from an empty start is
    // refused (taking characters out is always allowed).
    void setBounds(double minimum, double maximum);
    void clearBounds();
    std::optional<double> minimum() const { return min_; }
    std::optional<double> maximum() const { return max_; }
    // Let the user type figures above the upper bound (up to the box's digits), so that
    // they reach the rejection on leaving instead of being refused keystroke by keystroke.
    void setTypingAboveMaximum(bool allowed) { typeAboveMax_ = allowed; }
    // True while the box holds a figure it does not accept: a typed one, or one the code
    // wrote beyond the bounds of an input box (that one is refused on leaving the box for
    // another control, until the user types an accepted figure).
    bool holdsRefusedFigure() const;
    // Judge the entry now, as leaving the box does (a spinner beside it, before it steps):
    // a refused figure is refused (false); an accepted typed one is shown in format and
    // taken (true).
    bool settle();

    // A result box: yellow, read-only, no tab stop.
    void setResult(bool result);

    // The value: the exact value last written by code, or the last accepted typed figure
    // read as a number (ReadNumber), rounded half to even in a Whole box. Empty text is 0.
    double value() const { return value_; }
    int wholeValue() const { return static_cast<int>(value_); }
    // The figure as the box shows it: its text read as a number (ReadNumber), so a value
    // written with more decimals than the display format reads as the rounded figure.
    // What a print record or a sum of shown figures takes from a box.
    double shownValue() const;
    // Write a value: stored exactly (a Whole box holds it rounded half to even), shown in
    // the display format, also outside the bounds. NaN and infinities are written as 0.
    void setValue(double value);
    bool isEmpty() const { return text().isEmpty(); }

signals:
    // The value or the shown text changed (typing or code).
    void valueChanged();
    void lostFocus();
    // The box refused the figure it held (see setBounds); it already shows its previous
    // figure again.
    void rejected();

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Refusal { None, Character, Minus, Digits, AboveMaximum };
    void onTextEdited(const QString& text);
    Refusal refusalOf(const QString& text) const;
    int typedFractionDigits() const;
    bool acceptsText(const QString& text) const { return refusalOf(text) == Refusal::None; }
    bool accepts(double figure) const;
    double typedValue(const QString& text) const;
    // Say beside the box why a keystroke was refused, with a beep.
    void tellRefused(Refusal why, const QString& typed);
    // Show the figure held before the refused entry again and fire `rejected`.
    void refuse();
    void showAccepted();
    // A typed figure in the display format, the figure shown taken as the value.
    void settleTyped();
    void showText(const QString& shown);
    // Put a text in the box as the program's own write: the validator lets it through
    // untold, and nothing of it counts as typing.
    void write(const QString& text);
    void fitFigure();
    friend class NumBoxValidator;

    Kind kind_;
    int decimals_ = 2;
    int wholeDigits_ = 15;
    int fractionDigits_ = 6;
    std::optional<double> min_;
    std::optional<double> max_;
    double value_ = 0;
    double entryValue_ = 0;  // the value when the current entry began
    bool typeAboveMax_ = false;
    bool keepsTypedFraction_ = false;
    bool typed_ = false;     // the text is the user's, not a code write
    int refusedAt_ = -1;  // where the last keystroke was refused, until the cursor moves
    Refusal lastRefusal_ = Refusal::None;
    QString refusedText_;  // the character refused at refusedAt_
    bool inLostFocus_ = false;
    bool writing_ = false;  // the program is writing the box's text
    QString beforeEdit_;  // the text before the user's current edit
    int eventDepth_ = 0;
    double fullPointSize_ = 8.25;  // a result box's font size before any shrinking
    LeaveJudge* judge_ = nullptr;
    FocusSelection selection_;
};

// The blank-to-zero rule of many boxes: when the user leaves the box with an empty entry
// or one that reads as 0, the box is written the value 0 (and so shows it in format).
void ZeroWhenReadsZeroOnLeaving(NumBox* box);
// The blank-to-zero rule that enters the figure again: an entry that reads as 0 (empty,
// "0", no number) becomes the value 0, any other is entered again as the box's value,
// shown in its format.
void BlankToZeroOnLeaving(NumBox* box);
// Leaving a box shows its entry in the box's display format (an empty box stays empty).
void FormatOnLeaving(NumBox* box);

// The bound message of a box: a figure outside its bounds is refused when the user leaves
// the box (see NumBox::setBounds) with `text` in a message box with the critical icon and
// `title`, then the focus goes back to the box with its figure selected (ReturnFocusTo).
// Figures above the upper bound can be typed, up to the box's digits, so that they get
// the message too. `beforeShow` runs just before the message (a window that keeps the
// message's text in its state).
void MessageOnRejection(NumBox* box, const QString& text, const QString& title,
                        std::function<void()> beforeShow = {});

// Set a box's decimals, digits and bounds (clears the bounds the format has not).
//   ApplyFormat(box, AmountFormat());                  // " 0.00", 8 + 2 digits, 0 to 99999999.99
void ApplyFormat(NumBox* box, const BoxFormat& format);
// A result box: the format applied, then yellow, read-only, no tab stop.
//   MakeResult(whole, AmountFormat(9, 0, 999999999));
void MakeResult(NumBox* box, const BoxFormat& format = BoxFormat());

}  // namespace gravon

#pragma once
// The edit controls the windows are built from: number, date and text boxes, labels,
// buttons, spinners, option buttons, check boxes and frames. Each takes its objectName
// (the control's name in the window, "numAge", "Label1_2") and its place in twips.
//
// Common rules:
// - A box's change signal fires on every keystroke that leaves an accepted figure and on
//   every code write that changes its value or its shown text, so the value a window
//   stores from it is always one the box accepted.
// - lostFocus fires when the focus moves to another control of the same window; not when
//   a menu, a message box or another window takes it.
// - Result boxes (setResult) are yellow and read-only; input boxes have the window colour.
// - Mnemonics ("&OK") act only inside the control's own window, and there before the main
//   window's menus: Alt+letter presses the active window's visible, enabled control with
//   that letter (the front panel's first); two with one letter take the focus in turn;
//   the menu bar has the letter only when no control of the active window claims it.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <optional>

namespace gravon {

// Place a control by twips (left, top, width, height) inside its parent.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);

// The one sans font of the windows (Liberation Sans, whose widths match the font the
// layouts were drawn for): bold 8.25 points for labels, buttons, options, frames and text
// boxes, plain for the number and date boxes. Captions are never shrunk to fit.
QFont BoldFont(double points = 8.25);
QFont PlainFont(double points = 8.25);
// `font` underlined, as the windows' headings are.
QFont Underlined(QFont font);
// The small serif of the hints beside the print panels' name boxes: Liberation Serif
// (the widths of the serif the layouts were drawn for) in bold 6.75 points.
QFont HintFont();

// The keyboard order of a window (ChildWindow's Tab and Shift+Tab):
// - the scope is the panel last brought to the front with Frame::showInFront while it is
//   shown, else the whole window: controls outside a shown panel are never reached;
// - its stops are the visible, enabled controls inside the window's area that take the
//   focus by Tab, in rows (top to bottom, left to right on one row), then the buttons;
// - an option group (the option buttons of one frame) is one stop, its selected option
//   (or its first), and the arrow keys move within it; a group in a frame of its own
//   takes its place in the rows where the frame begins, or after the rows beside it
//   when the frame spans several.
// - a window of two columns side by side puts the later column's controls in column 1
//   (SetTabColumn on each control or on a frame holding them): the stops of column 0 come
//   first, then those of column 1, each column by its rows.
QWidget* FocusScope(QWidget* window);
void SetTabColumn(QWidget* widget, int column);
QList<QWidget*> TabStops(QWidget* scope);
// Move the focus to the next (or previous) stop of the window's scope; true when a stop
// took it.
bool MoveFocus(QWidget* window, bool next);

// True when a focus change takes the focus from `widget` to another control of the same
// window (not to a menu, a message box or another window).
bool IsLeavingWithinWindow(const QWidget* widget, const QFocusEvent* event);

// The child window (or top-level window) a control belongs to.
QWidget* ContainingWindow(const QWidget* widget);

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
    // box shows is what the window uses. An empty entry and one that reads as 0 keep their
    // text for the window's own leave rules. With `keeps`, the value keeps the decimals
    // typed beyond those shown.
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
    QString beforeEdit_;  // the text before the user's current edit
    int eventDepth_ = 0;
    double fullPointSize_ = 8.25;  // a result box's font size before any shrinking
    LeaveJudge* judge_ = nullptr;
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
// `title`, then the focus goes back to the box with its figure selected (ReturnFocusTo). Figures above the upper bound can be typed, up to the
// box's digits, so that they get the message too. `beforeShow` runs just before the
// message (a window that keeps the message's text in its state).
void MessageOnRejection(NumBox* box, const QString& text, const QString& title,
                        std::function<void()> beforeShow = {});

// A dd/mm/yyyy date box on a masked line edit: any digits can be typed ("31/02/2014"),
// and the date is checked and taken as the focus leaves the box (see LeaveJudge) or on
// Enter; a rejected date changes no value. A rejected date whose handlers did not put the
// focus back in the box (the user went on to another window, a button acted first) shows
// the accepted date again, so what the box shows is what the window uses.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    DateBox(QWidget* parent, const QString& name);

    // Day serial of the last accepted date.
    int value() const { return value_; }
    // Write a date: shown and stored, also outside the bounds.
    void setValue(int serial);
    void setBounds(int minimumSerial, int maximumSerial);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    // The text as shown ("01/03/2013"; "__/__/____" parts while incomplete).
    QString currentText() const { return text(); }
    // True while the text is not the accepted date (typed and not yet taken, or refused).
    bool holdsUntakenText() const;
    // True while the text is no date the box takes (no real date, or outside the bounds).
    bool holdsRefusedDate() const { return !takes(displayText()); }
    // Judge the text now, as leaving the box does (a spinner of the window, before it
    // steps): true when the box then holds an accepted date.
    bool settle();

signals:
    // A real date within the bounds was taken from the typing, or a date was written.
    void valueChanged();
    void lostFocus();
    // The user left the box (or pressed Enter) with text that is no real date.
    void rejectedInvalid();
    // ... or with a real date outside the bounds.
    void rejectedOutOfRange();
    // The box showed its accepted date again in place of a refused text.
    void restored();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Take the text's date, or fire the rejection; true when taken.
    bool check();
    bool takes(const QString& text) const;
    void showAccepted();

    int value_ = 0;
    int min_ = -657434;   // 01/01/100
    int max_ = 2958465;   // 31/12/9999
    bool inCheck_ = false;
    LeaveJudge* judge_ = nullptr;
};

// A one-line text box with a maximum length (the character beyond it is refused).
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, int maxLength = 32767);
signals:
    // Every change of the text: keystroke, paste, deletion, code write.
    void changed();
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption);
};

// A command button. It takes the focus on a click, so the box being left keeps its rules
// first; when that box refuses its figure or date and keeps the focus, the click does not
// press the button.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, const QString& caption);
    void setCaption(const QString& caption);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Two arrows, up and down; one stop of the Tab order, where the Up and Down keys act as
// the arrows (a click on an arrow leaves the focus where it was). Before it steps, the box
// that has the focus in its window is judged as leaving it would be (settle()): a refused
// figure or date gets its message once and nothing steps.
class Spinner : public QWidget {
    Q_OBJECT
public:
    Spinner(QWidget* parent, const QString& name);
signals:
    void up();
    void down();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void step(bool upwards);
};

// An option button; those with the same parent frame form one group. `clicked` fires on
// a user's click and on a code write that selects it when it was not selected.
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

// A frame, with or without a caption, in a background colour. Panels are frames that the
// window hides and brings to the front.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const QString& caption, const QColor& background);
    // Show it in front of the window's other controls, as the window's keyboard scope (see
    // FocusScope): a focus outside it moves to its first stop.
    void showInFront();
    // Order of the last showInFront among the window's panels (0: never).
    quint64 frontOrder() const { return frontOrder_; }

private:
    quint64 frontOrder_ = 0;
};

}  // namespace gravon

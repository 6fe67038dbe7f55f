#pragma once
// A calculator window as data: each control it builds is one Field of a table (its kind,
// object name, place, caption, the labels beside it, its format and bounds, what it is
// bound to, what leaving it does, the frame it stands in and its tab column). The table
// of a window lives in a header of its own beside the window and holds no widget: this
// header is plain C++, so a model test can replay worked cases through the same names
// the window uses. platform/form.h builds a table onto a window.
//
//   constexpr Field<AllowanceInputRecord> kAllowance{
//       .kind = FieldKind::Number, .name = "silgEdit2", .place = {3000, 640, 1215},
//       .caption = {"Allowance received", "Label1_3"}, .lead = {"R", "Label4_1"},
//       .digits = Digits::Whole, .format = WholeFormat(9, 999999999),
//       .bind = {.amount = &AllowanceInputRecord::AllowanceReceived}};
//
// Places are twips; a width or height of 0 takes the form's default (FormLayout).

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/boxformat.h"

class QFrame;
class QWidget;

namespace gravon {

class Button;
class CheckBox;
class DateBox;
class Frame;
class Label;
class NumBox;
class OptionButton;
class Spinner;
class TextBox;

enum class FieldKind {
    Number,  // an input number box (format, bounds, leave rule)
    Result,  // a number box the window writes: yellow, read-only, no tab stop, no bounds
    Text,    // a text box
    Date,    // a dd/mm/yyyy date box
    Check,   // a check box (its caption is `text`)
    Option,  // an option button (its caption is `text`)
    Button,  // a push button (its caption is `text`)
    Label,   // a label (its caption is `text`)
    Line,    // a ruled line, `place.height` twips thick
    Frame,   // a frame that later fields can stand `in` (its caption is `text`)
    Spinner, // a pair of arrows, up and down
};

// The background of a frame: the window's own, or a panel's.
enum class Shade { Plain, Orange, Cyan };

// What a number box holds: figures with a point, or whole figures.
enum class Digits { Decimal, Whole };

// What leaving a number box does to its entry.
enum class LeaveRule {
    Nothing,
    ZeroWhenReadsZero,  // an empty entry, or one that reads as 0, becomes the value 0
    BlankToZero,        // as ZeroWhenReadsZero, and any other entry is entered again in format
    ShowInFormat,       // the entry is shown in the box's format (an empty box stays empty)
};

// A label beside a box, on the box's row: its caption, its object name (null: the form's
// prefix and the box's name, "lbl_numX", "lblR_numX", "lblUnit_numX"), its left and width
// (0: the form's column for that label).
struct Beside {
    const char* text = nullptr;  // null: no label
    const char* name = nullptr;
    int left = 0;
    int width = 0;
};

// A place in twips.
struct FieldPlace {
    int left = 0, top = 0, width = 0, height = 0;
};

// What a control keeps in the bound record: an amount, a whole figure, a flag (checks and
// options), a text, or a pair of routines over the record. At most one is set. A date box
// keeps its day serial as an amount.
template <class Bound>
struct Binding {
    double Bound::*amount = nullptr;
    std::int16_t Bound::*whole = nullptr;
    bool Bound::*flag = nullptr;
    std::string Bound::*text = nullptr;
    double (*get)(const Bound&) = nullptr;
    void (*set)(Bound&, double) = nullptr;

    constexpr bool any() const { return amount || whole || flag || text || set; }
};

// The number a binding reads of the record: its amount, its whole figure or its getter's
// figure; none when it binds no number.
template <class Bound>
constexpr std::optional<double> BoundNumber(const Binding<Bound>& b, const Bound& record) {
    if (b.amount) return record.*b.amount;
    if (b.whole) return record.*b.whole;
    if (b.get) return b.get(record);
    return std::nullopt;
}

// Store a number into the record through a binding: its amount, its whole figure or its
// setter; false when it binds no number.
template <class Bound>
constexpr bool StoreNumber(const Binding<Bound>& b, Bound& record, double value) {
    if (b.amount) record.*b.amount = value;
    else if (b.whole) record.*b.whole = static_cast<std::int16_t>(value);
    else if (b.set) b.set(record, value);
    else return false;
    return true;
}

template <class Bound>
struct Field {
    FieldKind kind = FieldKind::Number;
    const char* name = nullptr;  // the control's object name
    FieldPlace place;
    const char* text = nullptr;  // the caption of a label, check, option, button or frame
    Beside caption;              // the caption label before a box
    Beside lead;                 // the label between caption and box ("R", ": R")
    Beside unit;                 // the label after the box ("%", "km")
    Digits digits = Digits::Decimal;
    BoxFormat format;
    Binding<Bound> bind;
    LeaveRule leave = LeaveRule::Nothing;
    // The bound message: a figure outside the box's bounds is refused, when the user leaves
    // the box, with `message` under `title` (critical icon), whatever the leave rule.
    // `noted` runs just before it shows (a window that keeps the message in its record).
    const char* message = nullptr;
    const char* title = nullptr;
    void (*noted)(Bound&, const char* message, const char* title) = nullptr;
    const char* in = nullptr;  // the name of the frame it stands in (places relative to it); null: the form
    int tab = -1;              // its tab column (-1: the form's own order)
    bool hidden = false;       // made and bound, but not shown
    // A button that moves the window on to other data (a list button): a box being left
    // for it judges its entry first, and a refused entry keeps the focus and the button
    // unpressed. Other buttons act first, on the box's accepted entry.
    bool judgesEntryFirst = false;
    Shade shade = Shade::Plain;       // a frame's background
    std::optional<double> initial;    // a number box's first value, written once bound
};

// True when every field of a table that stands `in` a frame names a frame made before it
// in the same table, as the builder needs (it ends the program on one that does not). A
// constant table can be checked at compile time:
//   static_assert(FieldsStandInEarlierFrames(kCompCarFields));
template <class Fields>
constexpr bool FieldsStandInEarlierFrames(const Fields& fields) {
    const auto first = std::begin(fields), last = std::end(fields);
    for (auto f = first; f != last; ++f) {
        if (!f->in) continue;
        bool made = false;
        for (auto frame = first; frame != f && !made; ++frame)
            made = frame->kind == FieldKind::Frame && frame->name && std::string_view(frame->name) == f->in;
        if (!made) return false;
    }
    return true;
}

// The field of a table with this name, or null.
template <class Bound>
constexpr const Field<Bound>* FindField(std::span<const Field<Bound>> fields, std::string_view name) {
    for (const Field<Bound>& f : fields)
        if (f.name && name == f.name) return &f;
    return nullptr;
}

// A control of a table, taken by its row: the type it is handed back as (FormControls::get)
// and the row's object name. Made at compile time by Row or Rows, so a name its table
// does not hold, or a type that does not fit the row's kind, fails the build:
//   inline constexpr auto kNumPrinAmount = Row<NumBox>(kLoansFields, "numPrinAmount");
template <class Control>
struct FieldRef {
    const char* name = nullptr;

    // A reference is its row's name, as a table of names reads it.
    constexpr operator std::string_view() const { return name; }
    // A row of any kind is a row of a control, as a list of rows of several kinds holds it.
    constexpr operator FieldRef<QWidget>() const
        requires(!std::is_same_v<Control, QWidget>)
    {
        return {name};
    }
    friend constexpr bool operator==(const FieldRef& row, std::string_view other) { return other == row.name; }
    friend std::ostream& operator<<(std::ostream& out, const FieldRef& row) { return out << row.name; }
};

namespace detail {

// The kinds of field whose control is a Control.
template <class Control>
struct KindsOf;
template <> struct KindsOf<NumBox> {
    static constexpr bool fit(FieldKind k) { return k == FieldKind::Number || k == FieldKind::Result; }
};
template <> struct KindsOf<TextBox> { static constexpr bool fit(FieldKind k) { return k == FieldKind::Text; } };
template <> struct KindsOf<DateBox> { static constexpr bool fit(FieldKind k) { return k == FieldKind::Date; } };
template <> struct KindsOf<CheckBox> { static constexpr bool fit(FieldKind k) { return k == FieldKind::Check; } };
template <> struct KindsOf<OptionButton> { static constexpr bool fit(FieldKind k) { return k == FieldKind::Option; } };
template <> struct KindsOf<Button> { static constexpr bool fit(FieldKind k) { return k == FieldKind::Button; } };
template <> struct KindsOf<Label> { static constexpr bool fit(FieldKind k) { return k == FieldKind::Label; } };
template <> struct KindsOf<QFrame> { static constexpr bool fit(FieldKind k) { return k == FieldKind::Line; } };
template <> struct KindsOf<Frame> { static constexpr bool fit(FieldKind k) { return k == FieldKind::Frame; } };
template <> struct KindsOf<Spinner> { static constexpr bool fit(FieldKind k) { return k == FieldKind::Spinner; } };
template <> struct KindsOf<QWidget> { static constexpr bool fit(FieldKind) { return true; } };

// True when `name` is `prefix` followed by the figures of `index`.
constexpr bool NamedIndexed(std::string_view name, std::string_view prefix, std::size_t index) {
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    std::size_t figures = 1;
    for (std::size_t rest = index / 10; rest; rest /= 10) ++figures;
    if (name.size() != figures) return false;
    for (std::size_t k = figures; k-- > 0; index /= 10)
        if (name[k] != static_cast<char>('0' + index % 10)) return false;
    return true;
}

// The row a Control takes, checked: a missing row, or one of a kind a Control is not, is
// no constant and so fails the build where the reference is made. (Found by index, not
// by pointer: a pointer's null test is no constant in a build with sanitizers.)
template <class Control, class Bound>
consteval FieldRef<Control> Checked(std::span<const Field<Bound>> table, std::size_t at) {
    if (at >= table.size()) throw "the table has no field of that name";
    if (!KindsOf<Control>::fit(table[at].kind)) throw "the field of that name is of another kind of control";
    return {table[at].name};
}

// The index of the field named `name` in `table`; table.size() when there is none.
template <class Bound>
consteval std::size_t IndexOf(std::span<const Field<Bound>> table, std::string_view name) {
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k].name && name == table[k].name) return k;
    return table.size();
}

}  // namespace detail

// The field named `name` of `table`, as a Control (see FieldRef).
template <class Control, class Bound>
consteval FieldRef<Control> Row(std::span<const Field<Bound>> table, std::string_view name) {
    return detail::Checked<Control>(table, detail::IndexOf(table, name));
}
template <class Control, class Bound, std::size_t N>
consteval FieldRef<Control> Row(const Field<Bound> (&table)[N], std::string_view name) {
    return Row<Control>(std::span<const Field<Bound>>(table), name);
}

// The N fields of `table` named `prefix` and first .. first + N - 1 ("optLoanCalc_0" ..),
// as Controls.
template <class Control, std::size_t N, class Bound>
consteval std::array<FieldRef<Control>, N> Rows(std::span<const Field<Bound>> table, std::string_view prefix,
                                                std::size_t first = 0) {
    std::array<FieldRef<Control>, N> rows{};
    for (std::size_t k = 0; k < N; ++k) {
        std::size_t at = table.size();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].name && detail::NamedIndexed(table[i].name, prefix, first + k)) at = i;
        rows[k] = detail::Checked<Control>(table, at);
    }
    return rows;
}
template <class Control, std::size_t N, class Bound, std::size_t M>
consteval std::array<FieldRef<Control>, N> Rows(const Field<Bound> (&table)[M], std::string_view prefix,
                                                std::size_t first = 0) {
    return Rows<Control, N>(std::span<const Field<Bound>>(table), prefix, first);
}

// The fields of `table` with these names, in their order, as Controls.
template <class Control, class Bound, std::size_t M, std::size_t N>
consteval std::array<FieldRef<Control>, N> RowsNamed(const Field<Bound> (&table)[M],
                                                    const std::string_view (&names)[N]) {
    std::array<FieldRef<Control>, N> rows{};
    for (std::size_t k = 0; k < N; ++k) rows[k] = Row<Control>(table, names[k]);
    return rows;
}

}  // namespace gravon

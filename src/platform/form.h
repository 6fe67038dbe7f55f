#pragma once
// The one builder of calculator windows: it makes a table of fields (platform/field.h) on
// a window, in table order, binds each control to its member of the window's record and
// gives its boxes their leave rule; it hands the controls back typed, by their rows.
//
//   FormControls form = BuildForm(this, kLoansFields, layout, app().state);
//   numPrinAmount = form.get(loansrows::numPrinAmount);  // a Row<NumBox> of kLoansFields
//   ...
//   ShowBound(form, kLoansFields, app().state);   // the record's values into the boxes
//
// A window takes its controls by the rows its table header names (Row, Rows), so a name
// the table does not hold fails the build; a loop over a table's rows takes each row's
// control by the row itself. Taking a control by a name string is for tables made at run
// time (the shared panels) and for tests.
//
// Binding: a number box's valueChanged stores its value into the bound member at once
// (also when the window's code writes the box), a check or option stores its checked
// state, a text box its text, a date box (bound as an amount) its day serial once it takes a
// date; so what a control shows is what the next calculation uses.
// A field standing `in` a frame is made on that frame, which must come earlier in the
// table; its place is relative to the frame.
//
// A name that is not there is a fault of the window's code, never a null that travels
// on: a field standing in a frame the table has not made, a control asked for by a name
// or a type it does not have. Each ends the program at once, in every build, with a
// message naming the window (and panel) and the name. A constant table can be checked
// at compile time as well (FieldsStandInEarlierFrames, platform/field.h).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <span>
#include <string_view>

#include "platform/controls.h"
#include "platform/field.h"

namespace gravon {

// The columns and sizes a field takes where its own place or labels give none.
struct FormLayout {
    int rowHeight = 255;  // a control's height
    int boxWidth = 1215;  // a box's width
    Beside caption{nullptr, nullptr, 120, 2400};  // left and width of caption labels
    Beside lead{nullptr, nullptr, 0, 0};          // left and width of lead labels (0 width: up to the box)
    Beside unit{nullptr, nullptr, 0, 735};        // left (0: after the box and `unitGap`) and width of units
    int unitGap = 105;
    int resultLeft = 0;   // result boxes' left when their place has none (0: the box column)
    int boxLeft = 0;      // boxes' left when their place has none
    const char* leadPrefix = "lblR_";  // lead labels' names when the field gives none: this and the box's name
};

// The UTF-8 of texts made at run time (a panel's QString names and captions), kept for a
// table of fields that names them while it is built.
class FieldTexts {
public:
    const char* operator()(const QString& text) { return kept_.emplace_back(text.toUtf8()).constData(); }

private:
    std::deque<QByteArray> kept_;  // never moves what it holds
};

// The controls of a built form, by object name.
class FormControls {
public:
    // An empty set (a window's member before its form is built).
    FormControls() = default;
    // The controls built on `root` (a window, or a panel of one), which names them in a
    // fault of the window's code.
    explicit FormControls(const QWidget* root);

    // The control of that name, or null: for a window that asks whether its table made it.
    QWidget* control(std::string_view name) const;
    // The control of that name as a T. A name that is not there, or a control of another
    // type, is a fault of the window's code: it ends the program at once, in every build,
    // with a message naming the window and the name.
    template <class T>
    T* get(std::string_view name) const {
        QWidget* found = control(name);
        if (T* wanted = qobject_cast<T*>(found)) return wanted;
        misnamed(name, T::staticMetaObject.className(), found);
    }
    NumBox* box(std::string_view name) const { return get<NumBox>(name); }
    // The control of a row its table header names (its type checked at compile time).
    template <class T>
    T* get(FieldRef<T> row) const {
        return get<T>(row.name);
    }
    // The control of a row that only some of a family's tables hold, or null.
    template <class T>
    QWidget* control(FieldRef<T> row) const {
        return control(std::string_view(row.name));
    }
    template <class T, std::size_t N>
    std::array<T*, N> get(const std::array<FieldRef<T>, N>& rows) const {
        std::array<T*, N> controls{};
        for (std::size_t k = 0; k < N; ++k) controls[k] = get(rows[k]);
        return controls;
    }
    // The control of a row of the table, as a T (a loop over the table's rows), or null
    // for control(row).
    template <class T, class Bound>
    T* get(const Field<Bound>& row) const {
        return get<T>(std::string_view(row.name ? row.name : ""));
    }
    template <class Bound>
    QWidget* control(const Field<Bound>& row) const {
        return control(std::string_view(row.name ? row.name : ""));
    }

    // Every control made, in table order (caption and unit labels included).
    const QList<QWidget*>& all() const { return order_; }
    // The controls made for the fields that stand in the frame `frame`, in table order
    // (a frame that is not there is a fault, as in get).
    QList<QWidget*> in(std::string_view frame) const;
    // The labels made beside the field `field`'s control (caption, lead, unit), whatever
    // their names (a field that is not there is a fault, as in get).
    QList<QWidget*> beside(std::string_view field) const;
    template <class T>
    QList<QWidget*> beside(FieldRef<T> row) const {
        return beside(std::string_view(row.name));
    }
    template <class Bound>
    QList<QWidget*> beside(const Field<Bound>& row) const {
        return beside(std::string_view(row.name ? row.name : ""));
    }
    QList<QWidget*> in(FieldRef<Frame> frame) const { return in(std::string_view(frame.name)); }

    void add(QWidget* control, const char* in);
    void addBeside(QWidget* label, const char* field, const char* in);
    // The frame made earlier in the table that the field `field` stands in; a name of no
    // such frame is a fault of the table and ends the program as get does.
    Frame* frameFor(const char* field, const char* frame) const;
    // End the program for a fault of the table `field` belongs to.
    [[noreturn]] void misbuilt(const char* field, const QString& fault) const;

private:
    [[noreturn]] void misnamed(std::string_view name, const char* wanted, const QWidget* found) const;

    QString where_;  // the window, and the panel the controls were built on
    QHash<QString, QList<QWidget*>> beside_;
    QHash<QString, QWidget*> byName_;
    QList<QWidget*> order_;
    QList<QString> frameOf_;  // beside order_
};

namespace detail {

// A label beside a box on the box's row.
void MakeBeside(QWidget* parent, FormControls& built, const char* field, const char* in, bool hidden,
                const Beside& label, const char* prefix, const QRect& twips);
// The control of a field's kind, not yet placed.
QWidget* MakeControl(QWidget* parent, FieldKind kind, const QString& name, const QString& text, Digits digits,
                     const BoxFormat& format, Shade shade, int lineTwips);
// An input box's leave rule and its bound message; `beforeMessage` runs just before it.
void ApplyLeave(NumBox* box, LeaveRule leave, const char* message, const char* title,
                std::function<void()> beforeMessage);

// Make the field's control and its labels on `root` (or its frame), add them to `built`;
// returns the control. `beforeMessage` is its `noted`, bound to the record.
template <class Bound>
QWidget* MakeField(QWidget* root, FormControls& built, const Field<Bound>& f, const FormLayout& layout,
                   std::function<void()> beforeMessage) {
    QWidget* parent = f.in ? built.frameFor(f.name, f.in) : root;
    const bool box = f.kind == FieldKind::Number || f.kind == FieldKind::Result;
    const int height = f.place.height ? f.place.height : layout.rowHeight;
    int left = f.place.left;
    if (!left && box) left = f.kind == FieldKind::Result && layout.resultLeft ? layout.resultLeft : layout.boxLeft;
    const int width = f.place.width ? f.place.width : layout.boxWidth;
    const auto beside = [&](const Beside& label, const char* prefix, int labelLeft, int labelWidth) {
        MakeBeside(parent, built, f.name, f.in, f.hidden, label, prefix, QRect(labelLeft, f.place.top, labelWidth, height));
    };

    if (f.caption.text)
        beside(f.caption, "lbl_", f.caption.left ? f.caption.left : layout.caption.left,
               f.caption.width ? f.caption.width : layout.caption.width);
    if (f.lead.text) {
        const int leadLeft = f.lead.left ? f.lead.left : layout.lead.left;
        beside(f.lead, layout.leadPrefix, leadLeft,
               f.lead.width ? f.lead.width : layout.lead.width ? layout.lead.width : left - leadLeft);
    }

    QWidget* made = MakeControl(parent, f.kind, QString::fromLatin1(f.name ? f.name : ""),
                                QString::fromUtf8(f.text ? f.text : ""), f.digits, f.format, f.shade, f.place.height);
    if (f.kind == FieldKind::Number) ApplyLeave(static_cast<NumBox*>(made), f.leave, f.message, f.title, std::move(beforeMessage));
    const int madeHeight = f.kind == FieldKind::Line ? std::max(f.place.height, 30) : height;
    PlaceTwips(made, left, f.place.top, width, madeHeight);
    if (f.tab >= 0) SetTabColumn(made, f.tab);
    if (f.hidden) made->hide();
    if (auto* button = qobject_cast<Button*>(made)) button->setJudgesEntryFirst(f.judgesEntryFirst);
    built.add(made, f.in);

    if (f.unit.text)
        beside(f.unit, "lblUnit_",
               f.unit.left ? f.unit.left : layout.unit.left ? layout.unit.left : left + width + layout.unitGap,
               f.unit.width ? f.unit.width : layout.unit.width);
    return made;
}

// Store a control's value, flag or text through `store` whenever it changes.
void OnChange(QWidget* control, QObject* context, std::function<void(QWidget*)> store);

double NumberOf(const QWidget* control);
void ShowNumber(QWidget* control, double value);
bool FlagOf(const QWidget* control);
void ShowFlag(QWidget* control, bool flag);
std::string TextOf(const QWidget* control);
void ShowText(QWidget* control, const std::string& text);

}  // namespace detail

// Build `fields` (an array or span of Field<Bound>) on `root` in order, bound to `bound`
// (which must outlive the controls).
template <class Bound, class Fields>
FormControls BuildForm(QWidget* root, const Fields& fields, const FormLayout& layout, Bound& bound) {
    FormControls built(root);
    Bound* record = &bound;
    for (const Field<Bound>& f : fields) {
        std::function<void()> beforeMessage;
        if (f.noted)
            beforeMessage = [noted = f.noted, record, message = f.message, title = f.title] {
                noted(*record, message, title);
            };
        QWidget* control = detail::MakeField(root, built, f, layout, std::move(beforeMessage));
        const Binding<Bound> b = f.bind;
        if (b.any()) {
            detail::OnChange(control, root, [record, b](QWidget* c) {
                if (b.flag) record->*b.flag = detail::FlagOf(c);
                else if (b.text) record->*b.text = detail::TextOf(c);
                else StoreNumber(b, *record, detail::NumberOf(c));
            });
        }
        if (f.initial) detail::ShowNumber(control, *f.initial);
    }
    return built;
}

// A table of no record (every field's binding empty).
struct Unbound {};

// Build `fields` on `root` in order without binding them: a table of no record, or one
// whose window stores what the controls hold itself, reading each field's `bind` (a record
// that moves, as the entry of a list the window steps through, or a store that goes
// through a rule of its model). ShowBound still writes a record into them.
template <class Fields>
FormControls BuildForm(QWidget* root, const Fields& fields, const FormLayout& layout = {}) {
    FormControls built(root);
    for (const auto& f : fields) {
        if (f.noted) built.misbuilt(f.name, QStringLiteral("notes its message, but its table is built without a record"));
        QWidget* control = detail::MakeField(root, built, f, layout, {});
        if (f.initial) detail::ShowNumber(control, *f.initial);
    }
    return built;
}

// Write the bound values of `record` into the controls of `built`, in table order
// (fields bound through a setter only, without a getter, are left as they are).
template <class Bound, class Fields>
void ShowBound(const FormControls& built, const Fields& fields, const Bound& record) {
    for (const Field<Bound>& f : fields) {
        const Binding<Bound>& b = f.bind;
        if (!b.any() || !f.name) continue;
        QWidget* c = built.control(f.name);
        if (!c) continue;
        if (b.flag) detail::ShowFlag(c, record.*b.flag);
        else if (b.text) detail::ShowText(c, record.*b.text);
        else if (const std::optional<double> number = BoundNumber(b, record)) detail::ShowNumber(c, *number);
    }
}

// Write into each result box of `built` what its field's getter reads of `record`, in
// table order (results bound through a getter alone, which ShowBound leaves as they are).
template <class Bound, class Fields>
void ShowResults(const FormControls& built, const Fields& fields, const Bound& record) {
    for (const Field<Bound>& f : fields) {
        if (f.kind != FieldKind::Result || !f.bind.get || !f.name) continue;
        if (QWidget* c = built.control(f.name)) detail::ShowNumber(c, f.bind.get(record));
    }
}

}  // namespace gravon

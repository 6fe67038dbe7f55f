#pragma once
// The one builder of calculator windows: it makes a table of fields (platform/field.h) on
// a window, in table order, binds each control to its member of the window's record and
// gives its boxes their leave rule; it hands the controls back by name and type.
//
//   FormControls form = BuildForm(this, kTravelFields, layout, inputs_);
//   numMAns1 = form.box("numMAns1");
//   chkLog = form.get<CheckBox>("chkLog");
//   ...
//   ShowBound(form, kTravelFields, inputs_);   // the record's values into the boxes
//
// Binding: a number box's valueChanged stores its value into the bound member at once
// (also when the window's code writes the box), a check or option stores its checked
// state, a text box its text, a date box (bound as an amount) its day serial once it takes a
// date; so what a control shows is what the next calculation uses.
// A field standing `in` a frame is made on that frame, which must come earlier in the
// table; its place is relative to the frame.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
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
    // The control of that name, or null.
    QWidget* control(std::string_view name) const;
    // The control of that name as a T; a name that is not there, or a control of another
    // type, is a fault of the window's code and asserts.
    template <class T>
    T* get(std::string_view name) const {
        T* found = qobject_cast<T*>(control(name));
        Q_ASSERT_X(found, "FormControls::get", "no control of that name and type");
        return found;
    }
    NumBox* box(std::string_view name) const { return get<NumBox>(name); }

    // Every control made, in table order (caption and unit labels included).
    const QList<QWidget*>& all() const { return order_; }
    // The controls made for the fields that stand in the frame `frame`, in table order.
    QList<QWidget*> in(std::string_view frame) const;
    // The labels made beside the field `field`'s control (caption, lead, unit), whatever
    // their names.
    QList<QWidget*> beside(std::string_view field) const;

    void add(QWidget* control, const char* in);
    void addBeside(QWidget* label, const char* field, const char* in);

private:
    QHash<QString, QList<QWidget*>> beside_;
    QHash<QString, QWidget*> byName_;
    QList<QWidget*> order_;
    QList<QString> frameOf_;  // beside order_
};

namespace detail {

// What a field makes, apart from its binding.
struct FieldShape {
    FieldKind kind;
    const char* name;
    FieldPlace place;
    const char* text;
    Beside caption, lead, unit;
    Digits digits;
    BoxFormat format;
    LeaveRule leave;
    const char* message;
    const char* title;
    const char* in;
    int tab;
    bool hidden;
    Shade shade;
    std::function<void()> beforeMessage;  // the field's `noted`, bound to the record
};

// A field's shape; its `noted` bound to `record`, which a field that notes its message
// needs.
template <class Bound>
FieldShape ShapeOf(const Field<Bound>& f, Bound* record = nullptr) {
    FieldShape shape{f.kind, f.name, f.place, f.text, f.caption, f.lead, f.unit, f.digits, f.format,
                     f.leave, f.message, f.title, f.in, f.tab, f.hidden, f.shade, {}};
    Q_ASSERT_X(!f.noted || record, "ShapeOf", "a field that notes its message needs a bound record");
    if (f.noted && record)
        shape.beforeMessage = [noted = f.noted, record, message = f.message, title = f.title] {
            noted(*record, message, title);
        };
    return shape;
}

// Make the field's control and its labels on `root` (or its frame), add them to `built`;
// returns the control.
QWidget* MakeField(QWidget* root, FormControls& built, const FieldShape& shape, const FormLayout& layout);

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
    FormControls built;
    for (const Field<Bound>& f : fields) {
        QWidget* control = detail::MakeField(root, built, detail::ShapeOf(f, &bound), layout);
        const Binding<Bound> b = f.bind;
        if (b.any()) {
            Bound* record = &bound;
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
    FormControls built;
    for (const auto& f : fields) {
        QWidget* control = detail::MakeField(root, built, detail::ShapeOf(f), layout);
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

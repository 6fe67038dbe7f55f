/*
 * Keeps what the form builder makes and ends the program on faults in it. Each control is filed by
 * object name for lookup, in table order for listing, and with the name of the frame it stands in.
 * Labels are also filed under the field they sit beside. Lookups cast to the wanted type, and a
 * missing name or wrong type ends the program through qFatal, naming the window and panel. The
 * detail functions make one field's control by its kind, give number boxes their leave rules, and
 * move numbers, flags and texts between a record and a control by checking the control's type at
 * run time.
 */
#include "platform/form.h"

#include <QFrame>

#include "platform/looks.h"
#include "platform/twips.h"

namespace gravon {

namespace {

// A string_view need not end in a null, so its size is passed along with its data.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "frmLoans", or "frmLoans/fraPrint" for a panel's controls.
QString WhereOf(const QWidget* root) {
    // An unnamed widget is shown by its class name, so a fault message still says which window or
    // panel it came from.
    const auto nameOf = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    const QWidget* window = ContainingWindow(root);
    // When root has no containing window or is the window itself, the message names it alone; a
    // panel gives "window/panel".
    if (!window || window == root) return nameOf(root);
    return nameOf(window) + QLatin1Char('/') + nameOf(root);
}

}  // namespace

FormControls::FormControls(const QWidget* root) : where_(WhereOf(root)) {}

// QHash::value gives a null pointer for a name never added, which get turns into a fault and
// callers of control test for.
QWidget* FormControls::control(std::string_view name) const { return byName_.value(FromView(name)); }

void FormControls::misnamed(std::string_view name, const char* wanted, const QWidget* found) const {
    // qFatal does not return, so the second message is reached only when a control of that name
    // exists but is of another type.
    if (!found)
        qFatal("%s: its table made no control named \"%s\" (a %s was asked for)", qUtf8Printable(where_),
               qUtf8Printable(FromView(name)), wanted);
    qFatal("%s: the control \"%s\" is a %s, not a %s", qUtf8Printable(where_), qUtf8Printable(FromView(name)),
           found->metaObject()->className(), wanted);
}

void FormControls::misbuilt(const char* field, const QString& fault) const {
    qFatal("%s: the field \"%s\" %s", qUtf8Printable(where_), field ? field : "", qUtf8Printable(fault));
}

Frame* FormControls::frameFor(const char* field, const char* frame) const {
    // qobject_cast of a null is null, so a missing name and a control that is no Frame both end
    // here. Since add runs in table order, a frame listed later in the table is not yet in
    // byName_.
    auto* made = qobject_cast<Frame*>(control(frame));
    if (!made)
        misbuilt(field, QStringLiteral("stands in \"%1\", which is no frame made before it in its table")
                            .arg(QString::fromLatin1(frame)));
    return made;
}

QList<QWidget*> FormControls::in(std::string_view frame) const {
    const QString wanted = FromView(frame);
    get<Frame>(frame);  // a frame that is not there is a fault
    QList<QWidget*> found;
    // frameOf_ runs beside order_ index for index, so entry i names the frame of control i; labels
    // made beside a field carry that field's frame too.
    for (qsizetype i = 0; i < order_.size(); ++i)
        if (frameOf_[i] == wanted) found << order_[i];
    return found;
}

QList<QWidget*> FormControls::beside(std::string_view field) const {
    get<QWidget>(field);  // so is a field
    // A field with no labels gives an empty list.
    return beside_.value(FromView(field));
}

void FormControls::addBeside(QWidget* label, const char* field, const char* in) {
    // A null field name files the label under the empty string. The label also goes through add,
    // so all() lists it and control finds it by its own name.
    beside_[QString::fromLatin1(field ? field : "")] << label;
    add(label, in);
}

void FormControls::add(QWidget* control, const char* in) {
    // A second control of the same name replaces the first in byName_, while order_ keeps both.
    byName_.insert(control->objectName(), control);
    order_ << control;
    // A field in no frame records an empty string here.
    frameOf_ << (in ? QString::fromLatin1(in) : QString());
}

namespace detail {

namespace {

QColor ShadeColour(Shade shade, const QWidget* on) {
    switch (shade) {
    case Shade::Orange: return PanelOrange();
    case Shade::Cyan: return PanelCyan();
    case Shade::Plain: break;
    }
    // Plain takes the window colour of the widget the frame is made on.
    return on->palette().color(QPalette::Window);
}

}  // namespace

void MakeBeside(QWidget* parent, FormControls& built, const char* field, const char* in, bool hidden,
                const Beside& label, const char* prefix, const QRect& twips) {
    // Without a name of its own, a label is named prefix plus field: prefix "lbl_" and field
    // "numPrinAmount" give "lbl_numPrinAmount".
    const QString name = label.name ? QString::fromLatin1(label.name)
                                    : QString::fromLatin1(prefix) + QString::fromLatin1(field ? field : "");
    auto* made = new Label(parent, name, QString::fromUtf8(label.text));
    PlaceTwips(made, twips.x(), twips.y(), twips.width(), twips.height());
    if (hidden) made->hide();
    built.addBeside(made, field, in);
}

QWidget* MakeControl(QWidget* parent, FieldKind kind, const QString& name, const QString& text, Digits digits,
                     const BoxFormat& format, Shade shade, int lineTwips) {
    switch (kind) {
    case FieldKind::Number:
    case FieldKind::Result: {
        // Digits::Whole makes a whole-number box, and any other digits a double box. A result box
        // gets Unbounded(format) through MakeResult, an input box its format as given.
        auto* number = new NumBox(parent, name, digits == Digits::Whole ? NumBox::Kind::Whole : NumBox::Kind::Double);
        if (kind == FieldKind::Result)
            MakeResult(number, Unbounded(format));
        else
            ApplyFormat(number, format);
        return number;
    }
    case FieldKind::Text: return new TextBox(parent, name);
    case FieldKind::Date: return new DateBox(parent, name);
    case FieldKind::Check: return new CheckBox(parent, name, text);
    case FieldKind::Option: return new OptionButton(parent, name, text);
    case FieldKind::Button: return new Button(parent, name, text);
    case FieldKind::Label: return new Label(parent, name, text);
    case FieldKind::Line: {
        auto* line = new QFrame(parent);
        line->setObjectName(name);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        // std::max keeps the line at least one unit wide whatever Twips gives for a small or zero
        // lineTwips.
        line->setLineWidth(std::max(1, Twips(lineTwips)));
        return line;
    }
    case FieldKind::Frame: return new Frame(parent, name, text, ShadeColour(shade, parent));
    case FieldKind::Spinner: return new Spinner(parent, name);
    }
    // Reached only for a FieldKind value outside the cases above.
    qFatal("a field of no kind the builder knows: \"%s\"", qUtf8Printable(name));
}

void ApplyLeave(NumBox* box, LeaveRule leave, const char* message, const char* title,
                std::function<void()> beforeMessage) {
    switch (leave) {
    case LeaveRule::Nothing: break;
    case LeaveRule::ZeroWhenReadsZero: ZeroWhenReadsZeroOnLeaving(box); break;
    case LeaveRule::BlankToZero: BlankToZeroOnLeaving(box); break;
    case LeaveRule::ShowInFormat: FormatOnLeaving(box); break;
    }
    // The message is bound only when one is given, whatever the leave rule. A null title becomes
    // an empty one, and beforeMessage is handed on with it.
    if (message)
        MessageOnRejection(box, QString::fromUtf8(message), QString::fromUtf8(title ? title : ""),
                           std::move(beforeMessage));
}

void OnChange(QWidget* control, QObject* context, std::function<void(QWidget*)> store) {
    // The casts are tried in turn and the first that holds wins; a control of no listed kind gets
    // no connection. Each connection is tied to context, so it ends with it, and store is copied
    // into each lambda.
    if (auto* number = qobject_cast<NumBox*>(control))
        QObject::connect(number, &NumBox::valueChanged, context, [number, store] { store(number); });
    else if (auto* check = qobject_cast<QAbstractButton*>(control))
        QObject::connect(check, &QAbstractButton::toggled, context, [check, store] { store(check); });
    else if (auto* text = qobject_cast<TextBox*>(control))
        QObject::connect(text, &TextBox::changed, context, [text, store] { store(text); });
    else if (auto* date = qobject_cast<DateBox*>(control))
        QObject::connect(date, &DateBox::valueChanged, context, [date, store] { store(date); });
}

double NumberOf(const QWidget* control) {
    // A date box counts as a number, its value read as a double; any other control reads 0.
    if (auto* number = qobject_cast<const NumBox*>(control))
        return number->value();
    if (auto* date = qobject_cast<const DateBox*>(control))
        return date->value();
    return 0;
}

void ShowNumber(QWidget* control, double value) {
    // A date box takes the value cut to an int; other controls are left as they are.
    if (auto* number = qobject_cast<NumBox*>(control)) number->setValue(value);
    else if (auto* date = qobject_cast<DateBox*>(control)) date->setValue(static_cast<int>(value));
}

bool FlagOf(const QWidget* control) {
    auto* button = qobject_cast<const QAbstractButton*>(control);
    // False for any control that is not a button.
    return button && button->isChecked();
}

void ShowFlag(QWidget* control, bool flag) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setChecked(flag);
}

std::string TextOf(const QWidget* control) {
    auto* line = qobject_cast<const QLineEdit*>(control);
    // Only a QLineEdit gives text, returned in its UTF-8 form; any other control gives an empty
    // string.
    return line ? line->text().toStdString() : std::string();
}

void ShowText(QWidget* control, const std::string& text) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) line->setText(QString::fromStdString(text));
}

}  // namespace detail

}  // namespace gravon

#include "platform/form.h"

#include <QFrame>

#include "platform/looks.h"
#include "platform/twips.h"

namespace gravon {

QWidget* FormControls::control(std::string_view name) const {
    return byName_.value(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

QList<QWidget*> FormControls::in(std::string_view frame) const {
    const QString wanted = QString::fromUtf8(frame.data(), static_cast<qsizetype>(frame.size()));
    QList<QWidget*> found;
    for (qsizetype i = 0; i < order_.size(); ++i)
        if (frameOf_[i] == wanted) found << order_[i];
    return found;
}

QList<QWidget*> FormControls::beside(std::string_view field) const {
    return beside_.value(QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())));
}

void FormControls::addBeside(QWidget* label, const char* field, const char* in) {
    beside_[QString::fromLatin1(field ? field : "")] << label;
    add(label, in);
}

void FormControls::add(QWidget* control, const char* in) {
    byName_.insert(control->objectName(), control);
    order_ << control;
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
    return on->palette().color(QPalette::Window);
}

QString NameOr(const char* name, const char* prefix, const char* box) {
    return name ? QString::fromLatin1(name) : QString::fromLatin1(prefix) + QString::fromLatin1(box);
}

// A label beside a box on the box's row.
void MakeBeside(QWidget* parent, FormControls& built, const FieldShape& f, const Beside& label, const char* prefix,
                int left, int width, int height) {
    auto* made = new Label(parent, NameOr(label.name, prefix, f.name), QString::fromUtf8(label.text));
    PlaceTwips(made, left, f.place.top, width, height);
    if (f.hidden) made->hide();
    built.addBeside(made, f.name, f.in);
}

void ApplyLeave(NumBox* box, const FieldShape& f) {
    switch (f.leave) {
    case LeaveRule::Nothing: break;
    case LeaveRule::ZeroWhenReadsZero: ZeroWhenReadsZeroOnLeaving(box); break;
    case LeaveRule::BlankToZero: BlankToZeroOnLeaving(box); break;
    case LeaveRule::ShowInFormat: FormatOnLeaving(box); break;
    }
    if (f.message)
        MessageOnRejection(box, QString::fromUtf8(f.message), QString::fromUtf8(f.title ? f.title : ""), f.beforeMessage);
}

}  // namespace

QWidget* MakeField(QWidget* root, FormControls& built, const FieldShape& f, const FormLayout& layout) {
    QWidget* parent = root;
    if (f.in) {
        parent = built.get<Frame>(f.in);
        if (!parent) parent = root;
    }
    const QString name = QString::fromLatin1(f.name ? f.name : "");
    const bool box = f.kind == FieldKind::Number || f.kind == FieldKind::Result;
    const int height = f.place.height ? f.place.height : layout.rowHeight;
    int left = f.place.left;
    if (!left && box) left = f.kind == FieldKind::Result && layout.resultLeft ? layout.resultLeft : layout.boxLeft;
    const int width = f.place.width ? f.place.width : layout.boxWidth;

    if (f.caption.text) {
        const int captionLeft = f.caption.left ? f.caption.left : layout.caption.left;
        const int captionWidth = f.caption.width ? f.caption.width : layout.caption.width;
        MakeBeside(parent, built, f, f.caption, "lbl_", captionLeft, captionWidth, height);
    }
    if (f.lead.text) {
        const int leadLeft = f.lead.left ? f.lead.left : layout.lead.left;
        const int leadWidth = f.lead.width ? f.lead.width : layout.lead.width ? layout.lead.width : left - leadLeft;
        MakeBeside(parent, built, f, f.lead, layout.leadPrefix, leadLeft, leadWidth, height);
    }

    QWidget* made = nullptr;
    const QString text = QString::fromUtf8(f.text ? f.text : "");
    switch (f.kind) {
    case FieldKind::Number:
    case FieldKind::Result: {
        auto* number = new NumBox(parent, name, f.digits == Digits::Whole ? NumBox::Kind::Whole : NumBox::Kind::Double);
        if (f.kind == FieldKind::Result) {
            BoxFormat shown = Unbounded(f.format);
            MakeResult(number, shown);
        } else {
            ApplyFormat(number, f.format);
            ApplyLeave(number, f);
        }
        made = number;
        break;
    }
    case FieldKind::Text: made = new TextBox(parent, name); break;
    case FieldKind::Date: made = new DateBox(parent, name); break;
    case FieldKind::Check: made = new CheckBox(parent, name, text); break;
    case FieldKind::Option: made = new OptionButton(parent, name, text); break;
    case FieldKind::Button: made = new Button(parent, name, text); break;
    case FieldKind::Label: made = new Label(parent, name, text); break;
    case FieldKind::Line: {
        auto* line = new QFrame(parent);
        line->setObjectName(name);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(std::max(1, Twips(f.place.height)));
        made = line;
        break;
    }
    case FieldKind::Frame: made = new Frame(parent, name, text, ShadeColour(f.shade, parent)); break;
    case FieldKind::Spinner: made = new Spinner(parent, name); break;
    }
    const int madeHeight = f.kind == FieldKind::Line ? std::max(f.place.height, 30) : height;
    PlaceTwips(made, left, f.place.top, width, madeHeight);
    if (f.tab >= 0) SetTabColumn(made, f.tab);
    if (f.hidden) made->hide();
    built.add(made, f.in);

    if (f.unit.text) {
        const int unitLeft = f.unit.left ? f.unit.left : layout.unit.left ? layout.unit.left : left + width + layout.unitGap;
        const int unitWidth = f.unit.width ? f.unit.width : layout.unit.width;
        MakeBeside(parent, built, f, f.unit, "lblUnit_", unitLeft, unitWidth, height);
    }
    return made;
}

void OnChange(QWidget* control, QObject* context, std::function<void(QWidget*)> store) {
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
    if (auto* number = qobject_cast<const NumBox*>(control))
        return number->value();
    if (auto* date = qobject_cast<const DateBox*>(control))
        return date->value();
    return 0;
}

void ShowNumber(QWidget* control, double value) {
    if (auto* number = qobject_cast<NumBox*>(control)) number->setValue(value);
    else if (auto* date = qobject_cast<DateBox*>(control)) date->setValue(static_cast<int>(value));
}

bool FlagOf(const QWidget* control) {
    auto* button = qobject_cast<const QAbstractButton*>(control);
    return button && button->isChecked();
}

void ShowFlag(QWidget* control, bool flag) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setChecked(flag);
}

std::string TextOf(const QWidget* control) {
    auto* line = qobject_cast<const QLineEdit*>(control);
    return line ? line->text().toStdString() : std::string();
}

void ShowText(QWidget* control, const std::string& text) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) line->setText(QString::fromStdString(text));
}

}  // namespace detail

}  // namespace gravon

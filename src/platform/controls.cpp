#include "platform/controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QToolButton>
#include <QValidator>
#include <cmath>

#include "platform/twips.h"
#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"

namespace gravon {

namespace {

const QColor kResultYellow(255, 255, 0);

// Runs a signal emission once at a time, so that a handler that shows a message box (and
// so moves the focus) cannot enter itself again.
class ReentryGuard {
public:
    explicit ReentryGuard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~ReentryGuard() {
        if (entered_) flag_ = false;
    }
    bool entered() const { return entered_; }

private:
    bool& flag_;
    bool entered_;
};

// Keeps a scoped mnemonic live only while its button can be clicked, so that a hidden or
// disabled button ("&Cancel" on a hidden panel) does not take the key from a usable one
// with the same letter.
class MnemonicState : public QObject {
public:
    MnemonicState(QAbstractButton* button, QShortcut* shortcut) : QObject(shortcut), button_(button), shortcut_(shortcut) {
        button->installEventFilter(this);
        update();
    }
    void update() { shortcut_->setEnabled(button_->isVisible() && button_->isEnabled()); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange: update(); break;
        default: break;
        }
        return false;
    }

private:
    QAbstractButton* button_;
    QShortcut* shortcut_;
};

// Mnemonics act only inside the control's own window: the button gives up the shortcut
// Qt grabs for the whole main window and a shortcut scoped to its child window clicks it.
void ScopeMnemonic(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    button->setShortcut(QKeySequence());
    delete button->property("scopedShortcut").value<QObject*>();
    button->setProperty("scopedShortcut", QVariant());
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (key.isEmpty()) return;
    // The shortcut's parent is its scope: it acts while the focus is inside that window.
    QWidget* scope = ContainingWindow(button);
    auto* shortcut = new QShortcut(key, scope ? scope : button, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    button->setProperty("scopedShortcut", QVariant::fromValue<QObject*>(shortcut));
    new MnemonicState(button, shortcut);
    QObject::connect(button, &QObject::destroyed, shortcut, &QObject::deleteLater);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (!button->isEnabled() || !button->isVisible()) return;
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    });
}

}  // namespace

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsRect(left, top, width, height));
}

QFont PlainFont(double points) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QFont BoldFont(double points) {
    QFont font = PlainFont(points);
    font.setBold(true);
    return font;
}

QWidget* ContainingWindow(const QWidget* widget) {
    auto* w = const_cast<QWidget*>(widget);
    while (w && !w->isWindow()) {
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
        w = w->parentWidget();
    }
    return w;
}

bool IsLeavingWithinWindow(const QWidget* widget, const QFocusEvent* event) {
    switch (event->reason()) {
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
    case Qt::ActiveWindowFocusReason: return false;
    default: break;
    }
    // Qt names the new focus widget before it tells the old one that it lost the focus.
    const QWidget* next = QApplication::focusWidget();
    if (!next || next == widget) return false;
    return ContainingWindow(next) == ContainingWindow(widget);
}

// ---------------------------------------------------------------------------------------
// NumBox

class NumBoxValidator : public QValidator {
public:
    explicit NumBoxValidator(NumBox* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int&) const override {
        if (box_->acceptsText(input)) return Acceptable;
        // Deleting is always allowed, so a box the code filled beyond its digits can be
        // cleared by the user.
        if (input.size() < box_->text().size()) return Intermediate;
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
    setValidator(new NumBoxValidator(this));
    setText(QString::fromStdString(FormatDisplay(0, decimals_)));
    connect(this, &QLineEdit::textEdited, this, &NumBox::onTextEdited);
}

void NumBox::setDecimals(int decimals) {
    decimals_ = decimals;
    setText(QString::fromStdString(FormatDisplay(value_, decimals_)));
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
    setReadOnly(result);
    setFocusPolicy(result ? Qt::NoFocus : Qt::StrongFocus);
    QPalette p = palette();
    p.setColor(QPalette::Base, result ? kResultYellow : QApplication::palette().color(QPalette::Base));
    setPalette(p);
}

bool NumBox::acceptsText(const QString& text) const {
    int whole = 0, fraction = 0;
    bool point = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('-')) {
            if (i != 0 || (min_ && *min_ >= 0)) return false;
        } else if (c == QLatin1Char('.')) {
            if (point || kind_ == Kind::Whole || fractionDigits_ == 0) return false;
            point = true;
        } else if (c.isDigit()) {
            (point ? fraction : whole) += 1;
        } else {
            return false;
        }
    }
    if (whole > wholeDigits_ || fraction > fractionDigits_) return false;
    if (max_ && ReadNumber(text.toStdString()) > *max_) return false;
    return true;
}

void NumBox::onTextEdited(const QString& text) {
    const double read = ReadNumber(text.toStdString());
    value_ = kind_ == Kind::Whole ? std::trunc(read) : read;
    emit valueChanged();
}

void NumBox::setValue(double value) {
    if (!std::isfinite(value)) value = 0;
    if (kind_ == Kind::Whole) value = RoundHalfEven(value);
    const QString shown = QString::fromStdString(FormatDisplay(value, decimals_));
    const bool changed = shown != text() || value != value_;
    value_ = value;
    setText(shown);
    if (changed) emit valueChanged();
}

void NumBox::setEmpty() {
    const bool changed = !text().isEmpty() || value_ != 0;
    value_ = 0;
    clear();
    if (changed) emit valueChanged();
}

void NumBox::focusOutEvent(QFocusEvent* event) {
    const bool leaving = IsLeavingWithinWindow(this, event);
    QLineEdit::focusOutEvent(event);
    if (!leaving) return;
    ReentryGuard guard(inLostFocus_);
    if (!guard.entered()) return;
    if (!isReadOnly() && ((min_ && value_ < *min_) || (max_ && value_ > *max_))) {
        emit rejected();
        return;
    }
    emit lostFocus();
}

// ---------------------------------------------------------------------------------------
// DateBox

DateBox::DateBox(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    setFont(PlainFont());
    setInputMask(QStringLiteral("99/99/9999;_"));
    setValue(kTaxYearStart);
}

void DateBox::setValue(int serial) {
    const QString shown = QString::fromStdString(FormatDate(serial));
    const bool changed = shown != displayText() || serial != value_;
    value_ = serial;
    setText(shown);
    if (changed) emit valueChanged();
}

void DateBox::setBounds(int minimumSerial, int maximumSerial) {
    min_ = minimumSerial;
    max_ = maximumSerial;
}

void DateBox::check() {
    ReentryGuard guard(inCheck_);
    if (!guard.entered()) return;
    const auto serial = ParseDate(displayText().toStdString());
    if (!serial) {
        emit rejectedInvalid();
        return;
    }
    if (*serial < min_ || *serial > max_) {
        emit rejectedOutOfRange();
        return;
    }
    if (*serial != value_) {
        value_ = *serial;
        emit valueChanged();
    }
    emit lostFocus();
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    const bool leaving = IsLeavingWithinWindow(this, event);
    QLineEdit::focusOutEvent(event);
    if (leaving) check();
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter takes the date as leaving the box does; a rejected date keeps the key.
        check();
        const auto serial = ParseDate(displayText().toStdString());
        if (!serial || *serial < min_ || *serial > max_) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------
// TextBox, Label, Button, Spinner, OptionButton, CheckBox, Frame

TextBox::TextBox(QWidget* parent, const QString& name, int maxLength) : QLineEdit(parent) {
    setObjectName(name);
    setFont(BoldFont());
    setMaxLength(maxLength);
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    const bool leaving = IsLeavingWithinWindow(this, event);
    QLineEdit::focusOutEvent(event);
    if (leaving) emit lostFocus();
}

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent) {
    setObjectName(name);
    setFont(BoldFont());
    setTextFormat(Qt::PlainText);
}

Button::Button(QWidget* parent, const QString& name, const QString& caption) : QPushButton(parent) {
    setObjectName(name);
    setFont(BoldFont());
    setAutoDefault(false);
    ScopeMnemonic(this, caption);
}

void Button::setCaption(const QString& caption) { ScopeMnemonic(this, caption); }

Spinner::Spinner(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* upButton = new QToolButton(this);
    upButton->setObjectName(name + QStringLiteral("_up"));
    upButton->setArrowType(Qt::UpArrow);
    upButton->setAutoRepeat(true);
    auto* downButton = new QToolButton(this);
    downButton->setObjectName(name + QStringLiteral("_down"));
    downButton->setArrowType(Qt::DownArrow);
    downButton->setAutoRepeat(true);
    layout->addWidget(upButton);
    layout->addWidget(downButton);
    connect(upButton, &QToolButton::clicked, this, &Spinner::up);
    connect(downButton, &QToolButton::clicked, this, &Spinner::down);
}

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption) : QRadioButton(parent) {
    setObjectName(name);
    setFont(BoldFont());
    ScopeMnemonic(this, caption);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit selected();
    });
}

void OptionButton::setCaption(const QString& caption) { ScopeMnemonic(this, caption); }

void OptionButton::select() { setChecked(true); }

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption) : QCheckBox(parent) {
    setObjectName(name);
    setFont(BoldFont());
    ScopeMnemonic(this, caption);
}

void CheckBox::setCaption(const QString& caption) { ScopeMnemonic(this, caption); }

Frame::Frame(QWidget* parent, const QString& name, const QString& caption, const QColor& background)
    : QGroupBox(caption, parent) {
    setObjectName(name);
    setFont(BoldFont());
    setFlat(caption.isEmpty());
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    setAutoFillBackground(true);
}

void Frame::showInFront() {
    show();
    raise();
}

}  // namespace gravon

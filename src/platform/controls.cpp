#include "platform/controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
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
    fullPointSize_ = font().pointSizeF();
    setValidator(new NumBoxValidator(this));
    showText(QString::fromStdString(FormatDisplay(0, decimals_)));
    connect(this, &QLineEdit::textEdited, this, &NumBox::onTextEdited);
}

void NumBox::setDecimals(int decimals) {
    decimals_ = decimals;
    showText(QString::fromStdString(FormatDisplay(value_, decimals_)));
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
    if (result) fullPointSize_ = font().pointSizeF();
    setReadOnly(result);
    setFocusPolicy(result ? Qt::NoFocus : Qt::StrongFocus);
    QPalette p = palette();
    p.setColor(QPalette::Base, result ? kResultYellow : QApplication::palette().color(QPalette::Base));
    setPalette(p);
    fitFigure();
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
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {  // the digits ReadNumber reads
            (point ? fraction : whole) += 1;
        } else {
            return false;
        }
    }
    if (whole > wholeDigits_ || fraction > fractionDigits_) return false;
    if (max_ && ReadNumber(text.toStdString()) > *max_) return false;
    return true;
}

namespace {

// True when `now` is `before` with one run of characters taken out (a deletion).
bool IsDeletion(const QString& before, const QString& now) {
    if (now.size() >= before.size()) return false;
    qsizetype prefix = 0;
    while (prefix < now.size() && now[prefix] == before[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < now.size() - prefix && now[now.size() - 1 - suffix] == before[before.size() - 1 - suffix]) ++suffix;
    return prefix + suffix == now.size();
}

}  // namespace

bool NumBox::event(QEvent* event) {
    // Every edit of the user arrives inside an event of the box (a key, an input method,
    // a paste from the context menu or the mouse, a drop): the text before it is the one
    // an edit is judged against.
    if (eventDepth_++ == 0) beforeEdit_ = text();
    const bool handled = QLineEdit::event(event);
    --eventDepth_;
    return handled;
}

void NumBox::onTextEdited(const QString& text) {
    // Each edit is judged by itself: a text the box would not take from an empty start is
    // refused, also when the code had shown a value outside the bounds before. Taking a
    // run of characters out of a figure is always allowed, so a box the code filled
    // beyond its digits can be cleared.
    if (!acceptsText(text) && !IsDeletion(beforeEdit_, text)) {
        const int cursor = std::min<int>(cursorPosition() - int(text.size() - beforeEdit_.size()), int(beforeEdit_.size()));
        setText(beforeEdit_);
        setCursorPosition(std::max(0, cursor));
        return;
    }
    beforeEdit_ = text;
    const double read = ReadNumber(text.toStdString());
    value_ = !std::isfinite(read) ? 0 : kind_ == Kind::Whole ? std::trunc(read) : read;
    emit valueChanged();
}

double NumBox::shownValue() const { return ReadNumber(text().toStdString()); }

void NumBox::setValue(double value) {
    if (!std::isfinite(value)) value = 0;
    if (kind_ == Kind::Whole) value = RoundHalfEven(value);
    const QString shown = QString::fromStdString(FormatDisplay(value, decimals_));
    const bool changed = shown != text() || value != value_;
    value_ = value;
    showText(shown);
    if (changed) emit valueChanged();
}

void NumBox::setEmpty() {
    const bool changed = !text().isEmpty() || value_ != 0;
    value_ = 0;
    showText(QString());
    if (changed) emit valueChanged();
}

void NumBox::showText(const QString& shown) {
    setText(shown);
    beforeEdit_ = shown;
    fitFigure();
}

void NumBox::showInFormat() {
    // A typed figure takes the display format, as every program write does; the value
    // stays as typed. An empty box and one that reads as 0 keep their text for the
    // window's own rules.
    if (isReadOnly() || text().isEmpty() || value_ == 0) return;
    const QString shown = QString::fromStdString(FormatDisplay(value_, decimals_));
    if (shown == text()) return;
    showText(shown);
    emit valueChanged();
}

void NumBox::fitFigure() {
    // Away from the focus a box shows the start of its figure, never its tail; a result
    // box shrinks its font only when its whole figure cannot fit otherwise.
    if (!hasFocus() || isReadOnly()) setCursorPosition(0);
    if (!isReadOnly()) return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() - 4;
    QFont f = font();
    f.setPointSizeF(fullPointSize_);
    while (f.pointSizeF() > 5.0 && QFontMetrics(f).horizontalAdvance(text()) > room) f.setPointSizeF(f.pointSizeF() - 0.25);
    if (f != font()) setFont(f);
}

void NumBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitFigure();
}

void NumBox::keyPressEvent(QKeyEvent* event) {
    // Enter shows the typed figure in format before the window acts on it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) showInFormat();
    QLineEdit::keyPressEvent(event);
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
    showInFormat();
    if (!hasFocus()) setCursorPosition(0);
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
    setCursorPosition(0);  // away from the focus a long text shows its start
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

#include "platform/controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QValidator>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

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
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QFont BoldFont(double points) {
    QFont font = PlainFont(points);
    font.setBold(true);
    return font;
}

QFont HintFont() {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(6.75);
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

// ---------------------------------------------------------------------------------------
// Keyboard order

namespace {

quint64 nextFrontOrder = 0;
constexpr int kSeveralRows = 40;  // pixels: a frame taller than two rows of a form
const char* const kTabColumn = "gravonTabColumn";

// The Tab column of a control: its own, or that of the nearest frame holding it.
int TabColumn(const QWidget* w, const QWidget* scope) {
    for (; w && w != scope; w = w->parentWidget()) {
        const QVariant column = w->property(kTabColumn);
        if (column.isValid()) return column.toInt();
    }
    return 0;
}

// The option group an option button belongs to (its button group, else its parent), or
// null for any other control.
const QObject* OptionGroup(const QWidget* w) {
    const auto* option = qobject_cast<const QRadioButton*>(w);
    if (!option || !option->autoExclusive()) return nullptr;
    if (option->group()) return option->group();
    return option->parentWidget();
}

// Controls inside a composite one (a grid's scroll bars, a spin box's edit) are reached
// through it.
bool InsideComposite(const QWidget* w, const QWidget* scope) {
    for (const QWidget* p = w->parentWidget(); p && p != scope; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p))
            return true;
    }
    return false;
}

bool IsStop(QWidget* w, QWidget* scope, QWidget* window) {
    // Qt takes the Tab focus from the options of a group but one; the group's stop is
    // chosen below, so every option that takes the focus at all counts here.
    const bool tabs = OptionGroup(w) ? w->focusPolicy() != Qt::NoFocus : (w->focusPolicy() & Qt::TabFocus) != 0;
    if (!tabs || w->focusProxy()) return false;
    if (!w->isEnabled() || !w->isVisibleTo(window)) return false;
    if (InsideComposite(w, scope)) return false;
    // Placed outside the window's area (a box kept below its bottom edge): not reachable.
    const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
    return area.intersects(window->rect());
}

}  // namespace

void SetTabColumn(QWidget* widget, int column) { widget->setProperty(kTabColumn, column); }

QWidget* FocusScope(QWidget* window) {
    Frame* front = nullptr;
    for (Frame* panel : window->findChildren<Frame*>()) {
        if (panel->frontOrder() == 0 || !panel->isVisibleTo(window)) continue;
        if (!front || panel->frontOrder() > front->frontOrder()) front = panel;
    }
    return front ? front : window;
}

QList<QWidget*> TabStops(QWidget* scope) {
    QWidget* window = ContainingWindow(scope);
    if (!window) window = scope;
    struct Stop {
        QWidget* widget;
        QPoint at;  // top left in the scope
        bool button;
        int column;
    };
    std::vector<Stop> stops;
    for (QWidget* w : scope->findChildren<QWidget*>()) {
        if (!IsStop(w, scope, window)) continue;
        // An option group in a frame of its own stands where its frame begins, or, when
        // the frame spans several rows beside them, after those rows.
        QPoint at = w->mapTo(scope, QPoint(0, 0));
        if (QWidget* frame = w->parentWidget(); OptionGroup(w) && qobject_cast<Frame*>(frame) && frame != scope) {
            at = frame->mapTo(scope, QPoint(0, 0));
            if (frame->height() > kSeveralRows) at.ry() += frame->height();
        }
        stops.push_back({w, at, qobject_cast<QPushButton*>(w) != nullptr, TabColumn(w, scope)});
    }
    // Rows: a control whose top lies within half a row (120 twips) of the row's first
    // control stands on that row.
    const int rowSlack = 8;
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    std::vector<int> row(stops.size());
    int rowTop = 0, rowIndex = -1;
    for (size_t i = 0; i < stops.size(); ++i) {
        if (rowIndex < 0 || stops[i].at.y() > rowTop + rowSlack) {
            ++rowIndex;
            rowTop = stops[i].at.y();
        }
        row[i] = rowIndex;
    }
    std::vector<size_t> order(stops.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (stops[a].button != stops[b].button) return !stops[a].button;
        if (stops[a].column != stops[b].column) return stops[a].column < stops[b].column;
        if (row[a] != row[b]) return row[a] < row[b];
        return stops[a].at.x() < stops[b].at.x();
    });
    // One stop per option group: its selected option, else its first.
    QList<QWidget*> result;
    QHash<const QObject*, qsizetype> groupAt;
    for (size_t i : order) {
        QWidget* w = stops[i].widget;
        const QObject* group = OptionGroup(w);
        if (!group) {
            result.append(w);
            continue;
        }
        const auto found = groupAt.constFind(group);
        if (found == groupAt.constEnd()) {
            groupAt.insert(group, result.size());
            result.append(w);
        } else if (static_cast<QRadioButton*>(w)->isChecked()) {
            result[*found] = w;
        }
    }
    return result;
}

bool MoveFocus(QWidget* window, bool next) {
    QWidget* scope = FocusScope(window);
    const QList<QWidget*> stops = TabStops(scope);
    if (stops.isEmpty()) return false;
    QWidget* current = QApplication::focusWidget();
    if (!current || !window->isAncestorOf(current)) current = window->focusWidget();
    qsizetype at = -1;
    if (current && scope->isAncestorOf(current)) {
        at = stops.indexOf(current);
        if (at < 0) {
            // A member of an option group stands for its group's stop.
            if (const QObject* group = OptionGroup(current)) {
                for (qsizetype i = 0; i < stops.size() && at < 0; ++i)
                    if (OptionGroup(stops[i]) == group) at = i;
            }
        }
        if (at < 0) {
            // No stop itself (it is being hidden or disabled): go on from its place.
            const QPoint here = current->mapTo(scope, QPoint(0, 0));
            qsizetype before = -1;
            for (qsizetype i = 0; i < stops.size(); ++i) {
                const QPoint p = stops[i]->mapTo(scope, QPoint(0, 0));
                if (p.y() < here.y() || (p.y() == here.y() && p.x() < here.x())) before = i;
            }
            at = next ? before : before + 1;
        }
    } else {
        at = next ? -1 : 0;  // from outside the scope: its first stop (Shift+Tab: its last)
    }
    const qsizetype n = stops.size();
    const qsizetype target = ((next ? at + 1 : at - 1) % n + n) % n;
    stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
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

void ZeroWhenReadsZeroOnLeaving(NumBox* box) {
    QObject::connect(box, &NumBox::lostFocus, box, [box] {
        if (box->shownValue() == 0) box->setValue(0);
    });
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
    setFocusPolicy(Qt::TabFocus);
    auto* upButton = new QToolButton(this);
    upButton->setObjectName(name + QStringLiteral("_up"));
    upButton->setArrowType(Qt::UpArrow);
    upButton->setAutoRepeat(true);
    auto* downButton = new QToolButton(this);
    downButton->setObjectName(name + QStringLiteral("_down"));
    downButton->setArrowType(Qt::DownArrow);
    downButton->setAutoRepeat(true);
    for (QToolButton* arrow : {upButton, downButton}) arrow->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(upButton);
    layout->addWidget(downButton);
    connect(upButton, &QToolButton::clicked, this, &Spinner::up);
    connect(downButton, &QToolButton::clicked, this, &Spinner::down);
}

void Spinner::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up) {
            emit up();
            return;
        }
        if (event->key() == Qt::Key_Down) {
            emit down();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Spinner::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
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
    frontOrder_ = ++nextFrontOrder;
    show();
    raise();
    QWidget* focus = QApplication::focusWidget();
    QWidget* window = ContainingWindow(this);
    if (window && (!focus || !isAncestorOf(focus)) && (!focus || focus == window || window->isAncestorOf(focus))) {
        const QList<QWidget*> stops = TabStops(this);
        if (!stops.isEmpty()) stops.first()->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace gravon

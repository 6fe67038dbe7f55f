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
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QValidator>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/childwindow.h"
#include "platform/leavejudge.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"

namespace gravon {

namespace {

const QColor kResultYellow(255, 255, 0);

// True when `now` is `before` with one run of characters taken out (a deletion).
bool IsDeletion(const QString& before, const QString& now) {
    if (now.size() >= before.size()) return false;
    qsizetype prefix = 0;
    while (prefix < now.size() && now[prefix] == before[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < now.size() - prefix && now[now.size() - 1 - suffix] == before[before.size() - 1 - suffix]) ++suffix;
    return prefix + suffix == now.size();
}


// True when `now` is `before` with characters put in at `at` and nothing else changed.
bool IsInsertionAt(const QString& before, const QString& now, int at) {
    if (now.size() <= before.size() || at < 0 || at > before.size()) return false;
    return now.startsWith(before.left(at)) && now.endsWith(before.mid(at));
}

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

// Alt+letter inside a calculator window: the window's own controls take their letters
// before the main window's menu bar does. The key reaches the focus widget first as a
// shortcut override; taking it there keeps it from the shortcuts of the menu bar, and the
// key press that follows presses the control.
const char* const kMnemonicKey = "gravonMnemonic";

int MnemonicKey(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? 0 : key[0].key();
}

// The letter an Alt+key press stands for, or 0 for any other key.
int AltLetter(const QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return 0;
    const int key = event->key();
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ? key : 0;
}

// The controls of `window` with mnemonic `key` that can be pressed now, in the window's
// order of places (top to bottom, left to right): while a panel is in front (the window's
// keyboard scope), only the panel's own; the controls hidden behind it are out of reach.
QList<QAbstractButton*> MnemonicTargets(QWidget* window, int key) {
    QList<QAbstractButton*> chosen;
    QWidget* scope = FocusScope(window);
    for (QAbstractButton* b : scope->findChildren<QAbstractButton*>()) {
        if (b->property(kMnemonicKey).toInt() != key) continue;
        if (!b->isEnabled() || !b->isVisibleTo(window)) continue;
        chosen.append(b);
    }
    std::stable_sort(chosen.begin(), chosen.end(), [window](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(window, QPoint(0, 0)), pb = b->mapTo(window, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return chosen;
}

// One control with the letter is pressed (it takes the focus first, so a box being left
// keeps its rules; when they keep the focus, nothing is pressed); several take the focus
// in turn.
void PressMnemonic(const QList<QAbstractButton*>& targets) {
    QWidget* focus = QApplication::focusWidget();
    if (targets.size() > 1) {
        const qsizetype at = targets.indexOf(focus);
        targets[(at + 1) % targets.size()]->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    QPointer<QAbstractButton> target(targets.first());
    target->setFocus(Qt::ShortcutFocusReason);
    if (target && target->hasFocus() && target->isEnabled() && target->isVisible()) target->click();
}

class MnemonicDispatcher : public QObject {
public:
    static void ensureInstalled() {
        static MnemonicDispatcher* dispatcher = nullptr;
        if (dispatcher || !qApp) return;
        dispatcher = new MnemonicDispatcher(qApp);
        qApp->installEventFilter(dispatcher);
    }

protected:
    explicit MnemonicDispatcher(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const int letter = AltLetter(key);
        if (!letter) return false;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !watched->isWidgetType()) return false;
        QWidget* window = ContainingWindow(focus);
        if (!window) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // The override goes to the focus widget (and on to its parents).
            if (watched != focus) return false;
            if (MnemonicTargets(window, letter).isEmpty()) return false;  // the menu bar's
            key->accept();
            pending_ = letter;
            return true;
        }
        // The key press that follows an override taken here, wherever it is sent in the
        // window; without one, only the focus widget's own.
        auto* receiver = static_cast<QWidget*>(watched);
        const bool expected = pending_ == letter && ContainingWindow(receiver) == window;
        if (!expected && receiver != focus) return false;
        pending_ = 0;
        const QList<QAbstractButton*> targets = MnemonicTargets(window, letter);
        if (targets.isEmpty()) return false;
        key->accept();
        PressMnemonic(targets);
        return true;
    }

private:
    int pending_ = 0;  // the letter of an override taken, until its key press comes
};

// A control's caption with its mnemonic: Qt's own shortcut, which it grabs for the whole
// main window, is given up; the dispatcher presses the control instead.
void ScopeMnemonic(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    button->setShortcut(QKeySequence());
    button->setProperty(kMnemonicKey, MnemonicKey(caption));
    MnemonicDispatcher::ensureInstalled();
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

QFont Underlined(QFont font) {
    font.setUnderline(true);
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
        const QString& before = box_->beforeEdit_;
        // What is typed where a keystroke was just refused is refused too.
        if (IsInsertionAt(before, input, box_->refusedAt_)) {
            box_->tellRefused(box_->lastRefusal_, box_->refusedText_);
            return Invalid;
        }
        const NumBox::Refusal why = box_->refusalOf(input);
        if (why == NumBox::Refusal::None) return Acceptable;
        // Deleting is always allowed, so a box the code filled beyond its digits can be
        // cleared by the user.
        if (IsDeletion(before, input)) return Intermediate;
        // A refused insertion: remember its place when something stands before it.
        qsizetype at = 0;
        while (at < before.size() && at < input.size() && before[at] == input[at]) ++at;
        box_->refusedAt_ = at > 0 && input.size() > before.size() ? int(at) : -1;
        box_->lastRefusal_ = why;
        box_->refusedText_ = input.mid(at, std::max<qsizetype>(1, input.size() - before.size()));
        box_->tellRefused(why, box_->refusedText_);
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
    judge_ = new LeaveJudge(this, {.refused = [this] { return holdsRefusedFigure(); },
                                   .typed = [this] { return typed_; },
                                   .judge = [this] { refuse(); },
                                   .showAccepted = [this] { showAccepted(); }});
}

void NumBox::setDecimals(int decimals) {
    decimals_ = kind_ == Kind::Whole ? 0 : decimals;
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

double NumBox::typedValue(const QString& text) const {
    const double read = ReadNumber(text.toStdString());
    if (!std::isfinite(read)) return 0;
    return kind_ == Kind::Whole ? RoundHalfEven(read) : read;
}

bool NumBox::accepts(double figure) const { return (!min_ || figure >= *min_) && (!max_ || figure <= *max_); }

bool NumBox::holdsRefusedFigure() const {
    // A typed figure, or a figure the code wrote beyond the bounds of an input box.
    return !isReadOnly() && !accepts(typed_ ? typedValue(text()) : value_);
}

// A box that shows whole figures still takes the cents a user types.
int NumBox::typedFractionDigits() const { return fractionDigits_ > 0 ? fractionDigits_ : kTypedDecimals; }

NumBox::Refusal NumBox::refusalOf(const QString& text) const {
    int whole = 0, fraction = 0;
    bool point = false, any = false;
    for (const QChar c : text) {
        if (IsFigureBlank(c.unicode())) continue;  // read past, as the number reader does
        if (c == QLatin1Char('-')) {
            if (any) return Refusal::Character;
            if (min_ && *min_ >= 0) return Refusal::Minus;
        } else if (c == QLatin1Char('.')) {
            if (point) return Refusal::Character;
            point = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {  // the digits ReadNumber reads
            (point ? fraction : whole) += 1;
        } else {
            return Refusal::Character;
        }
        any = true;
    }
    if (whole > wholeDigits_ || fraction > typedFractionDigits()) return Refusal::Digits;
    if (max_ && !typeAboveMax_ && typedValue(text) > *max_) return Refusal::AboveMaximum;
    return Refusal::None;
}

void NumBox::tellRefused(Refusal why, const QString& typed) {
    QString note;
    switch (why) {
    case Refusal::None: return;
    case Refusal::Character:
        note = tr("\"%1\" cannot be typed in a figure: it takes digits, blanks and one decimal point. "
                  "What is typed here after it is not taken either.")
                   .arg(typed.trimmed().left(1));
        break;
    case Refusal::Minus: note = tr("This box takes no figures below 0."); break;
    case Refusal::Digits:
        note = tr("This box takes at most %1 digits before the point and %2 after it.").arg(wholeDigits_).arg(typedFractionDigits());
        break;
    case Refusal::AboveMaximum:
        note = tr("This box takes figures up to %1.").arg(QString::fromStdString(FormatGrouped(*max_, "# ### ### ##0.##")));
        break;
    }
    QApplication::beep();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), note, this);
}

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
    // beyond its digits can be cleared. What is typed where a keystroke was just refused
    // is refused too: the digits on either side of a refused character never join.
    // (The validator judges the same; the line edit lets an edit through when the text
    // before it was no acceptable one either, a code write beyond the bounds, so such an
    // edit is judged here.)
    const bool afterRefusal = IsInsertionAt(beforeEdit_, text, refusedAt_);
    const Refusal why = afterRefusal ? lastRefusal_ : refusalOf(text);
    if (why != Refusal::None && (afterRefusal || !IsDeletion(beforeEdit_, text))) {
        const int cursor = std::min<int>(cursorPosition() - int(text.size() - beforeEdit_.size()), int(beforeEdit_.size()));
        if (!afterRefusal) refusedText_ = text.mid(std::max(0, cursor), std::max<qsizetype>(1, text.size() - beforeEdit_.size()));
        setText(beforeEdit_);
        setCursorPosition(std::max(0, cursor));
        // Only where the refused character would have stood after something.
        refusedAt_ = cursorPosition() > 0 ? cursorPosition() : -1;
        lastRefusal_ = why;
        tellRefused(why, refusedText_);
        return;
    }
    refusedAt_ = -1;
    beforeEdit_ = text;
    typed_ = true;
    const double figure = typedValue(text);
    // A figure outside the bounds is never stored: the value stays the one the entry
    // began with until the box holds an accepted figure again.
    const double stored = accepts(figure) ? figure : entryValue_;
    if (stored == value_ && !accepts(figure)) return;
    value_ = stored;
    emit valueChanged();
}

void NumBox::refuse() {
    setValue(entryValue_);
    emit rejected();
}

void NumBox::showAccepted() { setValue(entryValue_); }

bool NumBox::settle() {
    if (holdsRefusedFigure()) {
        ReentryGuard guard(inLostFocus_);
        if (guard.entered()) refuse();
        return false;
    }
    settleTyped();
    return true;
}

double NumBox::shownValue() const { return ReadNumber(text().toStdString()); }

void NumBox::setValue(double value) {
    if (!std::isfinite(value)) value = 0;
    if (kind_ == Kind::Whole) value = RoundHalfEven(value);
    const QString shown = QString::fromStdString(FormatDisplay(value, decimals_));
    const bool changed = shown != text() || value != value_;
    value_ = value;
    entryValue_ = value;
    typed_ = false;
    showText(shown);
    if (changed) emit valueChanged();
}

void NumBox::showText(const QString& shown) {
    setText(shown);
    beforeEdit_ = shown;
    refusedAt_ = -1;
    fitFigure();
}

void NumBox::settleTyped() {
    // A typed figure takes the display format, as every program write does, and the box
    // then holds the figure it shows. An empty entry and one that reads as 0 keep their
    // text for the window's own rules.
    if (isReadOnly() || !typed_ || text().trimmed().isEmpty() || ReadNumber(text().toStdString()) == 0) return;
    const QString shown = QString::fromStdString(FormatDisplay(value_, decimals_));
    const double used = keepsTypedFraction_ ? value_ : ReadNumber(shown.toStdString());
    typed_ = false;
    entryValue_ = used;
    if (shown == text() && used == value_) return;
    value_ = used;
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
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter refuses a figure outside the bounds as leaving does, and keeps the key;
        // an accepted figure is shown in format and taken before the window acts on it.
        if (!settle()) {
            event->accept();
            return;
        }
    }
    // A key that moves the cursor ends the refusal of what is typed at its old place.
    if (event->text().isEmpty()) refusedAt_ = -1;
    QLineEdit::keyPressEvent(event);
}

void NumBox::mousePressEvent(QMouseEvent* event) {
    refusedAt_ = -1;
    QLineEdit::mousePressEvent(event);
}

void NumBox::focusInEvent(QFocusEvent* event) {
    entryValue_ = value_;
    QLineEdit::focusInEvent(event);
}

void NumBox::focusOutEvent(QFocusEvent* event) {
    const LeaveJudge::Leave leave = judge_->focusOut(event);
    QLineEdit::focusOutEvent(event);
    refusedAt_ = -1;
    if (leave == LeaveJudge::Leave::Later) return;
    ReentryGuard guard(inLostFocus_);
    if (!guard.entered()) return;
    if (leave == LeaveJudge::Leave::Judge) {
        refuse();
        return;
    }
    settleTyped();
    entryValue_ = value_;
    emit lostFocus();
    if (!hasFocus()) setCursorPosition(0);
}

void ZeroWhenReadsZeroOnLeaving(NumBox* box) {
    QObject::connect(box, &NumBox::lostFocus, box, [box] {
        if (box->shownValue() == 0) box->setValue(0);
    });
}

void BlankToZeroOnLeaving(NumBox* box) {
    QObject::connect(box, &NumBox::lostFocus, box, [box] { box->setValue(ReadNumber(box->text().toStdString())); });
}

void FormatOnLeaving(NumBox* box) {
    QObject::connect(box, &NumBox::lostFocus, box, [box] {
        if (!box->text().trimmed().isEmpty()) box->setValue(box->value());
    });
}

void MessageOnRejection(NumBox* box, const QString& text, const QString& title, std::function<void()> beforeShow) {
    box->setTypingAboveMaximum(true);
    QObject::connect(box, &NumBox::rejected, box, [box, text, title, beforeShow] {
        if (beforeShow) beforeShow();
        QPointer<NumBox> alive(box);
        if (!MsgBox(box, text, MsgIcon::Critical, title) || !alive) return;
        ReturnFocusTo(alive);
    });
}

// ---------------------------------------------------------------------------------------
// DateBox

DateBox::DateBox(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    setFont(PlainFont());
    setInputMask(QStringLiteral("99/99/9999;_"));
    setValue(kTaxYearStart);
    judge_ = new LeaveJudge(this, {.refused = [this] { return !takes(displayText()); },
                                   .typed = [this] { return holdsUntakenText(); },
                                   .judge = [this] { settle(); },
                                   .showAccepted = [this] { showAccepted(); }});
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

bool DateBox::takes(const QString& text) const {
    const auto serial = ParseDate(text.toStdString());
    return serial && *serial >= min_ && *serial <= max_;
}

bool DateBox::holdsUntakenText() const { return displayText() != QString::fromStdString(FormatDate(value_)); }

void DateBox::showAccepted() {
    if (!holdsUntakenText()) return;
    setText(QString::fromStdString(FormatDate(value_)));
    emit restored();
}

bool DateBox::check() {
    ReentryGuard guard(inCheck_);
    if (!guard.entered()) return false;
    const auto serial = ParseDate(displayText().toStdString());
    if (!serial) {
        emit rejectedInvalid();
        return false;
    }
    if (*serial < min_ || *serial > max_) {
        emit rejectedOutOfRange();
        return false;
    }
    if (*serial != value_) {
        value_ = *serial;
        emit valueChanged();
    }
    emit lostFocus();
    return true;
}

bool DateBox::settle() {
    if (!holdsUntakenText()) return true;
    QPointer<DateBox> self(this);
    const bool taken = check();
    // A refused text that did not get the focus back is not left on screen.
    if (self && !taken && !hasFocus() && !takes(displayText())) showAccepted();
    return taken;
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    const LeaveJudge::Leave leave = judge_->focusOut(event);
    QLineEdit::focusOutEvent(event);
    if (leave != LeaveJudge::Leave::Later) check();
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter takes the date as leaving the box does; a rejected date keeps the key.
        check();
        if (!takes(displayText())) {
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

void Button::mousePressEvent(QMouseEvent* event) {
    // The press comes after the click's focus change: a box that refused what it held has
    // taken the focus back, and the button is not pressed.
    if ((focusPolicy() & Qt::ClickFocus) && window()->focusWidget() != this) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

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
    connect(upButton, &QToolButton::clicked, this, [this] { step(true); });
    connect(downButton, &QToolButton::clicked, this, [this] { step(false); });
}

void Spinner::step(bool upwards) {
    // The box being typed in is judged first, as leaving it would judge it.
    QWidget* focus = QApplication::focusWidget();
    if (focus && ContainingWindow(focus) == ContainingWindow(this)) {
        if (auto* number = qobject_cast<NumBox*>(focus); number && !number->settle()) return;
        if (auto* date = qobject_cast<DateBox*>(focus); date && !date->settle()) return;
    }
    if (upwards)
        emit up();
    else
        emit down();
}

void Spinner::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
            step(event->key() == Qt::Key_Up);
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

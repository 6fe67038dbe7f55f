#include "platform/taborder.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "platform/controlwindow.h"
#include "platform/frame.h"

namespace gravon {

namespace {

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

}  // namespace gravon

#pragma once
// The loans window's schedule grid: a grey frame laid over the window holding the grid of
// a monthly or yearly amortisation schedule and its "&OK". Given a schedule's lines, it
// lays itself out afresh for them (column widths from the headings, the height from the
// number of lines, a scroll bar past ten lines), fills them in and comes to the front,
// always lying wholly inside the window.

#include <optional>
#include <span>

#include "finance/model/loanschedule.h"
#include "platform/controls.h"

class QTableWidget;

namespace gravon {

struct ScheduleGridLayout;  // a schedule's headings and their width factors

class ScheduleGrid : public Frame {
    Q_OBJECT
public:
    // Hidden, at its place in `window`.
    explicit ScheduleGrid(QWidget* window);

    // Show the monthly schedule, month 1 first.
    void showMonths(std::span<const ScheduleLine> months);
    // Show the yearly schedule, year 1 first; with `partYear` its last line is a part year.
    void showYears(std::span<const ScheduleLine> years, bool partYear);

signals:
    // Its "&OK" was pressed: the cells are emptied and the frame is hidden.
    void closed();

private:
    // Lay the frame out afresh for `lines`: the full height, or sized to a grid
    // `heightTwips` high; fill them in and fit the width, `extraTwips` beside the columns.
    void present(const ScheduleGridLayout& layout, std::span<const ScheduleLine> lines, bool scrollBar,
                 std::optional<int> heightTwips, int extraTwips);
    void fill(std::span<const ScheduleLine> lines);
    void fitWidth(const ScheduleGridLayout& layout, bool scrollBar, int extraTwips);
    void closeClicked();

    QTableWidget* grdPayments = nullptr;
    Button* cmdGridClose = nullptr;
};

}  // namespace gravon

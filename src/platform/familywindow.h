#pragma once
// A calculator family's windows as one table: each window's class, the menu command that
// opens it with that command's caption, and the maker of the window. A family publishes
// its table beside its windows; the main window builds its menus from the tables, and the
// host opens each window by its class, one instance per class.
//
//   inline constexpr FamilyWindow kFinanceWindows[] = {
//       {"frmLoans", "mnuLoans", "Loans", CreateFrmLoans}, ...};
//   constexpr const FamilyWindow& kLoans = WindowRow(kFinanceWindows, "frmLoans");

#include <cstddef>
#include <span>
#include <string_view>

namespace gravon {

struct AppContext;
class ChildWindow;

struct FamilyWindow {
    const char* className;  // the window's class, as ChildWindow::className() gives it
    const char* command;    // the objectName of the menu command that opens it
    const char* caption;    // that command's caption
    // A new, not yet loaded window of the class; the caller owns it.
    ChildWindow* (*make)(AppContext&);
};

// The index of the window of class `className` in `table`; table.size() when it has none.
constexpr std::size_t WindowIndex(std::span<const FamilyWindow> table, std::string_view className) {
    for (std::size_t k = 0; k < table.size(); ++k)
        if (className == table[k].className) return k;
    return table.size();
}

// The row of `table` for the window of class `className`; a class the table does not
// hold fails the build where the row is taken.
consteval const FamilyWindow& WindowRow(std::span<const FamilyWindow> table, std::string_view className) {
    const std::size_t at = WindowIndex(table, className);
    if (at >= table.size()) throw "the table has no window of that class";
    return table[at];
}

}  // namespace gravon

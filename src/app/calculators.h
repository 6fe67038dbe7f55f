#pragma once
// Every calculator of the main window's menus, once, in the order of the menus: its menu
// row and the function that makes its window. The main window builds its menus from this
// table and opens each window through its row.

#include <span>

namespace gravon {

struct AppContext;
class ChildWindow;

// What follows a calculator window's showing.
enum class AfterShow { Nothing, Cascade, CompanyCar };

// A menu of calculators: objectName and caption.
struct CalculatorMenu {
    const char* name;
    const char* caption;
};

// One calculator: its menu command, the menu it stands in (null: the menu bar itself) and
// its caption there, the maker of its window (a new, not yet loaded window; the caller
// owns it), what follows its showing, and its place in the order in which "&Initialise
// All" closes the windows (0: "&Initialise All" leaves it open).
struct Calculator {
    const char* command;
    const CalculatorMenu* menu;
    const char* caption;
    ChildWindow* (*make)(AppContext&);
    AfterShow after;
    int initialiseOrder;
};

std::span<const Calculator> Calculators();

// The help viewer closes among the calculators at "&Initialise All", in this place.
inline constexpr int kHelpViewerInitialiseOrder = 7;

}  // namespace gravon

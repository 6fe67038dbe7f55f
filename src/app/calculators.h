#pragma once
// Every calculator of the main window's menus, once, in the order of the menus: its row of
// its family's window table, the menu it stands in and what follows its showing. The main
// window builds its menus from this table and opens each window through its row.

#include <span>

#include "platform/familywindow.h"

namespace gravon {

// What follows a calculator window's showing.
enum class AfterShow { Nothing, Cascade, CompanyCar };

// A menu of calculators: objectName and caption.
struct CalculatorMenu {
    const char* name;
    const char* caption;
};

// One calculator: its window's row of its family's table (class, menu command and its
// caption, maker), the menu it stands in (null: the menu bar itself), what follows its
// showing, and its place in the order in which "&Initialise All" closes the windows (0:
// "&Initialise All" leaves it open).
struct Calculator {
    const FamilyWindow& window;
    const CalculatorMenu* menu;
    AfterShow after;
    int initialiseOrder;
};

std::span<const Calculator> Calculators();

// The help viewer closes among the calculators at "&Initialise All", in this place.
inline constexpr int kHelpViewerInitialiseOrder = 7;

}  // namespace gravon

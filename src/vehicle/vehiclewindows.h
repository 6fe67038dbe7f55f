#pragma once
// The windows of the vehicle calculators, made for the main window's menu commands, and
// their table. Each maker returns a new, not yet loaded window; the caller owns it.

#include "platform/familywindow.h"

namespace gravon {

ChildWindow* CreateFrmCarAll1(AppContext& app);
ChildWindow* CreateFrm2012CompCar(AppContext& app);

inline constexpr FamilyWindow kVehicleWindows[] = {
    {"frm2012CompCar", "mnuCompCar", "&Company car", CreateFrm2012CompCar},
    {"frmCarAll1", "mnuCarAll1", "Car Allowance", CreateFrmCarAll1},
};

}  // namespace gravon

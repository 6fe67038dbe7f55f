#pragma once
// The windows of the vehicle calculators, made for the main window's menu commands.
// Each returns a new, not yet loaded window; the caller owns it.

namespace gravon {

struct AppContext;
class ChildWindow;

ChildWindow* CreateFrmCarAll1(AppContext& app);
ChildWindow* CreateFrm2012CompCar(AppContext& app);

}  // namespace gravon

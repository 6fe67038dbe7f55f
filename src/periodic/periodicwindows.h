#pragma once
// The windows of the periodic tax calculators, made for the main window's menu commands.
// Each returns a new, not yet loaded window; the caller owns it.

namespace gravon {

struct AppContext;
class ChildWindow;

ChildWindow* CreateFrmAnnual(AppContext& app);
ChildWindow* CreateFrmMonthly(AppContext& app);
ChildWindow* CreateFrmFortNight(AppContext& app);
ChildWindow* CreateFrmWeekly(AppContext& app);
ChildWindow* CreateFrmDaily(AppContext& app);
ChildWindow* CreateFrmSpryla(AppContext& app);

}  // namespace gravon

#pragma once
// The four salary package windows, made for the main window's menu commands. Each
// returns a new, not yet loaded window; the caller owns it.

namespace gravon {

struct AppContext;
class ChildWindow;

ChildWindow* CreateFrmGravonMon(AppContext& app);
ChildWindow* CreateFrmGravonAnn(AppContext& app);
ChildWindow* CreateFrmMaplorMon(AppContext& app);
ChildWindow* CreateFrmMaplorAnn(AppContext& app);

}  // namespace gravon

// The four salary package windows for the main window's menu commands.

#include "package/packagewindows.h"

#include "package/packagewindow.h"

namespace gravon {

ChildWindow* CreateFrmGravonMon(AppContext& app) { return new frmGravonMon(app); }
ChildWindow* CreateFrmGravonAnn(AppContext& app) { return new frmGravonAnn(app); }
ChildWindow* CreateFrmMaplorMon(AppContext& app) { return new frmMaplorMon(app); }
ChildWindow* CreateFrmMaplorAnn(AppContext& app) { return new frmMaplorAnn(app); }

}  // namespace gravon

// Stand-ins for the salary package windows until they are built.

#include "package/packagewindows.h"

#include "platform/standinwindow.h"

namespace gravon {

// Each maker passes the window's name as listed in kPackageWindows, its title and two numbers to
// the window's constructor. Only this one also passes false; the other three take the
// constructor's default for that argument.
ChildWindow* CreateFrmGravonMon(AppContext& app) {
    return new StandInWindow(app, "frmGravonMon", "Gravon : Monthly Calculation", 7590, 6735, false);
}
ChildWindow* CreateFrmGravonAnn(AppContext& app) {
    return new StandInWindow(app, "frmGravonAnn", "Gravon : Annual Calculation", 7590, 6810);
}
ChildWindow* CreateFrmMaplorMon(AppContext& app) {
    return new StandInWindow(app, "frmMaplorMon", "Maplor : Monthly Calculation", 7590, 6405);
}
ChildWindow* CreateFrmMaplorAnn(AppContext& app) {
    return new StandInWindow(app, "frmMaplorAnn", "Maplor : Annual Calculation", 7590, 6420);
}

}  // namespace gravon

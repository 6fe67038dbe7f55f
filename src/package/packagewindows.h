#pragma once
// The four salary package windows, made for the main window's menu commands, and their
// table. Each maker returns a new, not yet loaded window; the caller owns it.

#include "platform/familywindow.h"

namespace gravon {

ChildWindow* CreateFrmGravonMon(AppContext& app);
ChildWindow* CreateFrmGravonAnn(AppContext& app);
ChildWindow* CreateFrmMaplorMon(AppContext& app);
ChildWindow* CreateFrmMaplorAnn(AppContext& app);

inline constexpr FamilyWindow kPackageWindows[] = {
    {"frmGravonMon", "mnuGravonMon", "&Monthly", CreateFrmGravonMon},
    {"frmGravonAnn", "mnuGravonAnn", "&Annual", CreateFrmGravonAnn},
    {"frmMaplorMon", "mnuMaplorMon", "&Monthly", CreateFrmMaplorMon},
    {"frmMaplorAnn", "mnuMaplorAnn", "&Annual", CreateFrmMaplorAnn},
};

}  // namespace gravon

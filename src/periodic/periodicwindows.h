#pragma once
// The windows of the periodic tax calculators, made for the main window's menu commands,
// and their table. Each maker returns a new, not yet loaded window; the caller owns it.

#include "platform/familywindow.h"

namespace gravon {

ChildWindow* CreateFrmAnnual(AppContext& app);
ChildWindow* CreateFrmMonthly(AppContext& app);
ChildWindow* CreateFrmFortNight(AppContext& app);
ChildWindow* CreateFrmWeekly(AppContext& app);
ChildWindow* CreateFrmDaily(AppContext& app);
ChildWindow* CreateFrmSpryla(AppContext& app);

inline constexpr FamilyWindow kPeriodicWindows[] = {
    {"frmAnnual", "mnuAnnual", "&Annual", CreateFrmAnnual},
    {"frmMonthly", "mnuMonthly", "&Monthly", CreateFrmMonthly},
    {"frmFortNight", "mnuFortNight", "&FortNightly", CreateFrmFortNight},
    {"frmWeekly", "mnuWeekly", "&Weekly", CreateFrmWeekly},
    {"frmDaily", "mnuDaily", "&Daily", CreateFrmDaily},
    {"frmSpryla", "Spryla", "Spryla", CreateFrmSpryla},
};

}  // namespace gravon

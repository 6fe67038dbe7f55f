#include "periodic/periodicwindows.h"

#include "platform/standinwindow.h"

namespace gravon {

// Until each calculator is built, its window is a stand-in of its caption and size.
ChildWindow* CreateFrmAnnual(AppContext& app) {
    return new StandInWindow(app, "frmAnnual", "Annual", 5115, 6090);
}
ChildWindow* CreateFrmMonthly(AppContext& app) {
    return new StandInWindow(app, "frmMonthly", "Monthly", 4755, 5700);
}
ChildWindow* CreateFrmFortNight(AppContext& app) {
    return new StandInWindow(app, "frmFortNight", "Fortnightly", 4860, 5715);
}
ChildWindow* CreateFrmWeekly(AppContext& app) {
    return new StandInWindow(app, "frmWeekly", "Weekly", 4860, 5715);
}
ChildWindow* CreateFrmDaily(AppContext& app) {
    return new StandInWindow(app, "frmDaily", "Daily", 4875, 5595);
}
ChildWindow* CreateFrmSpryla(AppContext& app) {
    return new StandInWindow(app, "frmSpryla", "Spryla", 8835, 3660);
}

}  // namespace gravon

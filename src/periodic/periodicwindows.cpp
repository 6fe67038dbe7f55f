/*
 * Makers for the periodic windows listed in kPeriodicWindows: each constructs one new window on
 * `app` and returns it without loading it.
 */
#include "periodic/periodicwindows.h"

#include "periodic/frmspryla.h"
#include "periodic/weeklywindow.h"
#include "periodic/frmannual.h"
#include "periodic/frmdaily.h"
#include "periodic/frmmonthly.h"

namespace gravon {

ChildWindow* CreateFrmAnnual(AppContext& app) {
    return new frmAnnual(app);
}
ChildWindow* CreateFrmMonthly(AppContext& app) {
    return new frmMonthly(app);
}
ChildWindow* CreateFrmFortNight(AppContext& app) {
    return new frmFortNight(app);
}
ChildWindow* CreateFrmWeekly(AppContext& app) {
    return new frmWeekly(app);
}
ChildWindow* CreateFrmDaily(AppContext& app) {
    return new frmDaily(app);
}
ChildWindow* CreateFrmSpryla(AppContext& app) {
    return new frmSpryla(app);
}

}  // namespace gravon

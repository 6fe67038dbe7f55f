/*
 * Builds the two vehicle calculator windows with new over the program's context, as the window
 * table's makers; neither is loaded here.
 */
#include "vehicle/vehiclewindows.h"

#include "vehicle/frm2012compcar.h"
#include "vehicle/frmcarall1.h"

#include "platform/appcontext.h"
#include "platform/msgbox.h"

namespace gravon {

ChildWindow* CreateFrmCarAll1(AppContext& app) { return new frmCarAll1(app); }

ChildWindow* CreateFrm2012CompCar(AppContext& app) { return new frm2012CompCar(app); }

}  // namespace gravon

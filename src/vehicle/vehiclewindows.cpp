#include "vehicle/vehiclewindows.h"

#include "platform/appcontext.h"
#include "platform/msgbox.h"
#include "platform/standinwindow.h"

namespace gravon {

// Until each calculator is built, its window is a stand-in of its caption and size.
ChildWindow* CreateFrmCarAll1(AppContext& app) {
    return new StandInWindow(app, "frmCarAll1", "Travel Allowance", 8820, 4785);
}

ChildWindow* CreateFrm2012CompCar(AppContext& app) {
    // The company car window stays open while one of its dates is in error.
    auto mayClose = [&app](QWidget* self) {
        if (app.state.DateErrorPending != 1) return true;
        MsgBox(self,
               QStringLiteral("The dates entered are not correct please enter a dates between "
                              "01/03/2013 and 28/02/2014"),
               MsgIcon::Critical, QStringLiteral("Incorrect Date"));
        return false;
    };
    auto* window = new StandInWindow(app, "frm2012CompCar", "Full use of Company Car", 12720, 6885,
                                     /*minimiseButton=*/false, mayClose);
    window->setOkButton(QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    return window;
}

}  // namespace gravon

#pragma once
// The salary package windows by class name, as the menu commands make them.

#include <QString>
#include <QtGlobal>

#include "package/packagewindows.h"

namespace gravon::test {

using PackageFactory = ChildWindow* (*)(AppContext&);

// What makes the package window of this class; a name of no package window stops the run.
inline PackageFactory FactoryFor(const QString& className) {
    if (className == "frmGravonAnn") return CreateFrmGravonAnn;
    if (className == "frmGravonMon") return CreateFrmGravonMon;
    if (className == "frmMaplorAnn") return CreateFrmMaplorAnn;
    if (className == "frmMaplorMon") return CreateFrmMaplorMon;
    qFatal("no package window %s", qPrintable(className));
}

}  // namespace gravon::test

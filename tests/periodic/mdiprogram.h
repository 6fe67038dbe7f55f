#pragma once
// Window tests of the fortnightly, weekly and Spryla windows: a temporary program folder,
// the program-wide state, the report control and a multiple-document area whose host
// opens the windows as the menu does (so activations are real ones); the helpers that
// find controls by name, type into them and click them are in support/windowtest.h;
// the windows are opened by their rows of the periodic window table.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVariantMap>

#include "report/reportpreview.h"
#include "store/printstore.h"
#include "support/windowprogram.h"

namespace gravon::test {

struct MdiProgram : MdiTestProgram {
    ~MdiProgram() { host.CloseAll(); }
};

}  // namespace gravon::test

#pragma once
// Window tests of the fortnightly, weekly and Spryla windows: a temporary program folder,
// the program-wide state, the report control and a multiple-document area whose host
// opens the windows as the menu does (so activations are real ones); the helpers that
// find controls by name, type into them and click them are in support/windowtest.h.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVariantMap>

#include "report/reportpreview.h"
#include "store/printstore.h"
#include "support/windowtest.h"

namespace gravon::test {

struct MdiProgram : MdiTestProgram {
    ~MdiProgram() { host.CloseAll(); }

    // Show the window of this class as its menu command does (created on first use).
    ChildWindow* open(const QString& className, ChildWindow* (*factory)(AppContext&)) {
        return MdiTestProgram::open(className, [this, factory] { return factory(app); });
    }
};

}  // namespace gravon::test

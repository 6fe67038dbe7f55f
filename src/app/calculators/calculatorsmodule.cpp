// The calculators module: every calculator window, made by its class name, and the report
// control they print through.

#include <QObject>
#include <QPrintDialog>
#include <QString>

#include "app/calculators/calculators.h"
#include "app/calculators/calculatorwindows.h"
#include "platform/appcontext.h"
#include "platform/reportcontrol.h"

namespace gravon {

// The plugin object inside the gravon_calculators module. Q_PLUGIN_METADATA with the interface id
// lets the loading side cast it to Calculators.
class CalculatorsModule : public QObject, public Calculators {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GRAVON_CALCULATORS_IID)
    Q_INTERFACES(gravon::Calculators)

public:
    ReportControl* MakeReportControl(const ProgramFolder& folder, QObject* owner) override {
        return new ReportControl(folder.crysprinPath(), owner);
    }

    // Makes a new window on each call, found by exact class name in kCalculatorWindows; a name not
    // in the table gives null.
    ChildWindow* Create(const QString& window, AppContext& app) override {
        for (const CalculatorWindow& w : kCalculatorWindows)
            if (window == QLatin1String(w.window)) return w.create(app);
        return nullptr;
    }

    // The dialog is modal and works on the report's own printer, so there is nothing to hand back.
    void PrinterSetup(ReportControl& report, QWidget* parent) override {
        QPrintDialog dialog(&report.printer(), parent);
        dialog.exec();
    }
};

}  // namespace gravon

#include "calculatorsmodule.moc"

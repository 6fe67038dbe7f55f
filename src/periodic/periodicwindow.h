#pragma once
// The base of the five employees' tax windows (frmAnnual, frmMonthly, frmFortNight,
// frmWeekly, frmDaily). It holds what they share, once: the window's SetupValues,
// EmployeeName and ReportLanguage; the buttons along the foot ("&OK" closes the window,
// "&Calculate" is the default button) with the Setup panel Frame3 and the print panel
// fraPrint, all wired; the load handler around the window's own defaults; and the writer
// of the print record. Each window keeps its boxes, its defaults, its calculation and
// its record's table of fields and values.
//
//   frmMonthly::frmMonthly(AppContext& app)
//       : PeriodicWindow(app, QStringLiteral("frmMonthly"), QStringLiteral("Monthly"), 4755, 5700, kPrint) {
//       ...the window's own boxes...
//       BuildFrame(MonthlyRow(19) + 120, kMonthlySetupPlace, MonthlyPrintPlace());
//   }
//
// Places and sizes are twips.

#include <QString>

#include "periodic/periodicpanels.h"
#include "platform/childwindow.h"
#include "platform/controls.h"
#include "store/storeresult.h"
#include "taxyear/setupvalues.h"

namespace gravon {

// Where a window prints: the single-row print table, the report template and the stem of
// the preview's title.
struct PeriodicPrint {
    const char* table;
    const char* templateFile;
    const char* titleStem;
};

class PeriodicWindow : public ChildWindow {
    Q_OBJECT
public:
    // Reads the five settings, empties the employee's name, sets the window's own
    // defaults, shows the name and the settings, and calculates once.
    void Form_Load() override;

    // The click of "&Calculate", also run by the load handler and by "O&K".
    virtual void cmdCalculate_Click() = 0;

    // Writes the record in ReportLanguage, then runs the window's report; a row that
    // could not be written is returned and no report runs.
    StoreResult WritePrintRecord();

    const SetupValues& setupValues() const { return setup_; }
    const QString& employeeName() const { return EmployeeName; }

protected:
    PeriodicWindow(AppContext& app, const QString& className, const QString& caption, int widthTwips,
                   int heightTwips, const PeriodicPrint& print);

    // Last step of the window's constructor, after its own boxes (so the tab order runs
    // through them first): the four foot buttons at `buttonsTop`, then the Setup panel
    // and the print panel at their places.
    void BuildFrame(int buttonsTop, const PeriodicSetupPlace& setupPlace, const PeriodicPrintPlace& printPlace);

    // Step 2 of the load handler: the window's working values to their opening state and
    // its input boxes filled.
    virtual void SetDefaults() = 0;
    // The window's record in `language`: PeriodicRecord over its table of fields, each
    // value field with where its value comes from.
    virtual PrintRecordBuilder PrintRecord(PrintLanguage language) const = 0;

    SetupValues setup_;
    QString EmployeeName;
    Integer ReportLanguage = 0;  // 0 English, 1 Afrikaans: set before each print

    Button* cmdOk = nullptr;
    Button* cmdCalculate = nullptr;
    Button* cmdSettings = nullptr;
    Button* cmdPrint = nullptr;
    PeriodicPrintPanel* fraPrint = nullptr;

private:
    PeriodicSetup* setupPanel_ = nullptr;  // the Setup panel Frame3 and its flow
    PeriodicPrint print_;
};

}  // namespace gravon

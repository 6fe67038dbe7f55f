#pragma once
// What the four financial calculator windows (loan buster, loan comparison, daily balance,
// inflation) share: where the labels of their field tables stand, the buttons along the
// bottom and their print panel with its own print flow. Each window builds its table with
// the platform's builder (platform/form.h).

#include <QString>
#include <functional>

#include "finance/financefields.h"
#include "platform/childwindow.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/printrecord.h"

namespace gravon {

struct AppContext;
class PrintPanel;

// Where the caption, colon and unit labels of the four windows' tables stand
// (finance/financefields.h): captions at 240, colons at 1935 ("lblColon_" and the box's
// name), units 105 after their box.
inline constexpr FormLayout kFinanceLayout{.caption = kFinanceCaption,
                                           .lead = kFinanceColon,
                                           .unit = {nullptr, nullptr, 0, 735},
                                           .leadPrefix = kFinanceColonPrefix};

// The print panel of the financial windows, `fraPrint`: "P&rint directly to printer"
// (cmdPD), "&View/Export report" (cmdVR) and "C&ancel" (cmdPrintCancel), hidden.
PrintPanel* MakeFinancePrintPanel(QWidget* parent, int left, int top);

// What a financial window prints and where its frame puts the buttons and the panel.
struct FinanceFrame {
    const char* table;         // the print table
    const char* templateFile;  // in the program folder
    QString title;             // preview title
    bool titleAtOpen;          // set the title when the panel opens (else when the preview runs)
    int buttonsTop;            // "&OK", "&Calculate", "&Print" along the bottom, 1095 x 375
    int okLeft, calculateLeft, printLeft;
    int panelLeft, panelTop;
};

// The base of the four windows: the three bottom buttons (`cmdOK` closes the window,
// `cmdCalculate` is the window's to connect) and the print flow.
//
// "&Print": unless the window's guard holds, the focus moves to `cmdOK` and nothing else
// happens; otherwise the row is written (a row that cannot be written is named in a
// critical message and no panel opens, so the previous print's figures never print as
// these), the report file is set on the report control (and the preview title, for the
// windows that set it then), and the panel comes to the front. The panel's two buttons
// run the window's own template to the preview (0) or the printer (1) and hide the
// panel; "C&ancel" only hides it.
class FinanceWindow : public ChildWindow {
    Q_OBJECT
public:
    using Guard = std::function<bool()>;
    using Record = std::function<PrintRecordBuilder()>;

protected:
    FinanceWindow(AppContext& app, const QString& className, const QString& caption, int widthTwips, int heightTwips,
                  FinanceFrame frame);

    // What may be printed, and the row the print writes.
    void setPrint(Guard guard, Record record);

    Button* cmdOK = nullptr;
    Button* cmdCalculate = nullptr;
    Button* cmdPrint = nullptr;
    PrintPanel* fraPrint = nullptr;

private:
    void cmdPrint_Click();
    void PrintTo(int destination);

    FinanceFrame frame_;
    Guard guard_;
    Record record_;
};

}  // namespace gravon

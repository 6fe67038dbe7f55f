#pragma once
// What the four financial calculator windows (loan buster, loan comparison, daily balance,
// inflation) share: their rows of caption, box and unit built from a table, the buttons
// along the bottom and their print panel with its own print flow. The leave rules of
// their boxes are the platform's (controls.h).

#include <QString>
#include <functional>
#include <span>

#include "platform/childwindow.h"
#include "platform/controls.h"
#include "platform/looks.h"
#include "platform/printrecord.h"

namespace gravon {

struct AppContext;
struct Module1;
class PrintPanel;

// One line of a financial window: a caption label at the left, a colon (": R", ":", "R"
// or none), the box and an optional unit label after it. Places in twips.
struct FinanceRow {
    const char* box;      // objectName of the box
    const char* caption;  // the caption label's text
    const char* colon;    // text of the label between caption and box, or nullptr
    NumBox::Kind kind;
    BoxFormat format;
    bool result;                 // yellow, read-only, out of the tab order
    int left, top, width;        // the box
    const char* unit = nullptr;  // the label after the box, or nullptr
};

// Where the labels of a row go.
struct FinanceRowLayout {
    int captionLeft = 240;
    int captionWidth = 1695;
    int colonLeft = 1935;
    int colonWidth = 375;
    int unitGap = 105;  // between the box and its unit label
    int unitWidth = 735;
    int height = 255;
};

// A row's caption label (objectName "lbl_" + `box`) and colon label, for rows whose box
// is not a number box.
void MakeRowLabels(QWidget* parent, const char* box, const char* caption, const char* colon, int top,
                   const FinanceRowLayout& layout = {});

// Build the rows in order; returns the boxes in the same order.
QList<NumBox*> BuildFinanceRows(QWidget* parent, std::span<const FinanceRow> rows, const FinanceRowLayout& layout = {});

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

/*
 * Sets up what the financial windows share: three bottom buttons, a print panel placed by the
 * window's frame, and a print flow in two steps. The constructor builds the buttons with BuildForm
 * and makes the panel. It connects OK to Unload, Print to cmdPrint_Click and the panel's
 * destinationChosen signal to PrintTo. A print needs setPrint to have been called first, because
 * an empty guard stops cmdPrint_Click. cmdPrint_Click writes the row and prepares the frame's
 * template, then PrintTo runs that same template to the destination the user picks.
 */
#include "finance/financeform.h"

#include <array>
#include <optional>

#include "platform/appcontext.h"
#include "platform/childwindow.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "report/reportrun.h"
#include "taxyear/numbers.h"

namespace gravon {

// The panel has no name box. "C&ancel" gets its own name, text and place, and the panel is placed
// at the given left and top with a size of 2895 x 1740 twips.
PrintPanel* MakeFinancePrintPanel(QWidget* parent, int left, int top) {
    PrintPanelLayout layout;
    layout.hasNameBox = false;
    layout.printDirect.top = 240;
    layout.viewReport.top = 720;
    layout.cancel = {QStringLiteral("cmdPrintCancel"), QStringLiteral("C&ancel"), 960, 1200, 975, 375};
    auto* panel = new PrintPanel(parent, QStringLiteral("fraPrint"), layout);
    PlaceTwips(panel, left, top, 2895, 1740);
    return panel;
}

FinanceWindow::FinanceWindow(AppContext& app, const QString& className, const QString& caption, int widthTwips,
                             int heightTwips, FinanceFrame frame)
    : ChildWindow(app, className, caption, widthTwips, heightTwips), frame_(std::move(frame)) {
    const int top = frame_.buttonsTop;
    // The lambda captures only the row's top, so all three buttons share the top and the 1095 x
    // 375 size, and only their left edge comes from the frame.
    const auto button = [top](const char* name, const char* text, int left) {
        return Field<Unbound>{.kind = FieldKind::Button, .name = name, .place = {left, top, 1095, 375}, .text = text};
    };
    const Field<Unbound> ok = button("cmdOK", "&OK", frame_.okLeft),
                         calculate = button("cmdCalculate", "&Calculate", frame_.calculateLeft),
                         print = button("cmdPrint", "&Print", frame_.printLeft);
    // The same Field values given to BuildForm are used again to fetch each button it created.
    const FormControls form = BuildForm(this, std::array{ok, calculate, print});
    cmdOK = form.get<Button>(ok);
    cmdCalculate = form.get<Button>(calculate);
    cmdPrint = form.get<Button>(print);
    fraPrint = MakeFinancePrintPanel(this, frame_.panelLeft, frame_.panelTop);
    connect(cmdOK, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdPrint, &QPushButton::clicked, this, &FinanceWindow::cmdPrint_Click);
    connect(fraPrint, &PrintPanel::destinationChosen, this, &FinanceWindow::PrintTo);
    // "C&ancel" only hides the panel, and no report runs.
    connect(fraPrint, &PrintPanel::cancelled, fraPrint, &QWidget::hide);
}

void FinanceWindow::setPrint(Guard guard, Record record) {
    guard_ = std::move(guard);
    record_ = std::move(record);
}

void FinanceWindow::cmdPrint_Click() {
    // An empty guard, which is the case when setPrint was never called, counts as not printable.
    if (!guard_ || !guard_()) {
        cmdOK->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A false result from TellWritten stops here, before the report is prepared or the panel is
    // shown.
    if (!TellWritten(this, record_().write(app().folder, QString::fromLatin1(frame_.table)))) return;
    // When titleAtOpen is false, no title is passed now and PrintTo passes it later, but only for
    // the preview.
    PrepareReport(app(), QString::fromLatin1(frame_.templateFile),
                  frame_.titleAtOpen ? std::optional<QString>(frame_.title) : std::nullopt);
    fraPrint->showInFront();
}

void FinanceWindow::PrintTo(int destination) {
    // The panel is hidden before the report runs. The title goes only with destination 0 (the
    // preview).
    fraPrint->hide();
    // The window's own template runs, also when another window has set the report
    // control's file since this panel opened.
    RunReportTo(app(), QString::fromLatin1(frame_.templateFile), destination,
                      destination == 0 ? std::optional<QString>(frame_.title) : std::nullopt);
}

}  // namespace gravon

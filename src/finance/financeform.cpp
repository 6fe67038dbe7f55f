#include "finance/financeform.h"

#include <optional>

#include "platform/appcontext.h"
#include "platform/childwindow.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "platform/reportcontrol.h"
#include "platform/reportrun.h"
#include "taxyear/numbers.h"

namespace gravon {

void MakeRowLabels(QWidget* parent, const char* box, const char* caption, const char* colon, int top,
                   const FinanceRowLayout& layout) {
    const QString name = QString::fromLatin1(box);
    if (caption) {
        auto* label = new Label(parent, QStringLiteral("lbl_") + name, QString::fromLatin1(caption));
        PlaceTwips(label, layout.captionLeft, top, layout.captionWidth, layout.height);
    }
    if (colon) {
        auto* label = new Label(parent, QStringLiteral("lblColon_") + name, QString::fromLatin1(colon));
        PlaceTwips(label, layout.colonLeft, top, layout.colonWidth, layout.height);
    }
}

QList<NumBox*> BuildFinanceRows(QWidget* parent, std::span<const FinanceRow> rows, const FinanceRowLayout& layout) {
    QList<NumBox*> boxes;
    for (const FinanceRow& row : rows) {
        const QString name = QString::fromLatin1(row.box);
        MakeRowLabels(parent, row.box, row.caption, row.colon, row.top, layout);
        auto* box = new NumBox(parent, name, row.kind);
        PlaceTwips(box, row.left, row.top, row.width, layout.height);
        if (row.result)
            MakeResult(box, row.format);
        else
            ApplyFormat(box, row.format);
        box->setValue(0);
        if (row.unit) {
            auto* unit = new Label(parent, QStringLiteral("lblUnit_") + name, QString::fromLatin1(row.unit));
            PlaceTwips(unit, row.left + row.width + layout.unitGap, row.top, layout.unitWidth, layout.height);
        }
        boxes.append(box);
    }
    return boxes;
}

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
    const auto button = [this](const char* name, const char* text, int left) {
        auto* b = new Button(this, QString::fromLatin1(name), QString::fromLatin1(text));
        PlaceTwips(b, left, frame_.buttonsTop, 1095, 375);
        return b;
    };
    cmdOK = button("cmdOK", "&OK", frame_.okLeft);
    cmdCalculate = button("cmdCalculate", "&Calculate", frame_.calculateLeft);
    cmdPrint = button("cmdPrint", "&Print", frame_.printLeft);
    fraPrint = MakeFinancePrintPanel(this, frame_.panelLeft, frame_.panelTop);
    connect(cmdOK, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdPrint, &QPushButton::clicked, this, &FinanceWindow::cmdPrint_Click);
    connect(fraPrint, &PrintPanel::destinationChosen, this, &FinanceWindow::PrintTo);
    connect(fraPrint, &PrintPanel::cancelled, fraPrint, &QWidget::hide);
}

void FinanceWindow::setPrint(Guard guard, Record record) {
    guard_ = std::move(guard);
    record_ = std::move(record);
}

void FinanceWindow::cmdPrint_Click() {
    if (!guard_ || !guard_()) {
        cmdOK->setFocus(Qt::OtherFocusReason);
        return;
    }
    const StoreResult written = record_().write(app().folder.crysprinPath(), QString::fromLatin1(frame_.table));
    if (!written) {
        MsgBox(this, written.message, MsgIcon::Critical);
        return;
    }
    ReportControl& report = app().rptMainPrint;
    if (frame_.titleAtOpen) report.setWindowTitle(frame_.title);
    report.setReportFileName(app().folder.file(QString::fromLatin1(frame_.templateFile)));
    fraPrint->showInFront();
}

void FinanceWindow::PrintTo(int destination) {
    fraPrint->hide();
    // The window's own template runs, also when another window has set the report
    // control's file since this panel opened.
    RunReport(app(), QString::fromLatin1(frame_.templateFile), destination,
                      destination == 0 ? std::optional<QString>(frame_.title) : std::nullopt);
}

}  // namespace gravon

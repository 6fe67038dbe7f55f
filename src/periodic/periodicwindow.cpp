#include "periodic/periodicwindow.h"

#include <QPushButton>

#include "platform/form.h"

namespace gravon {

PeriodicWindow::PeriodicWindow(AppContext& app, const QString& className, const QString& caption, int widthTwips,
                               int heightTwips, const PeriodicPrint& print)
    : ChildWindow(app, className, caption, widthTwips, heightTwips), print_(print) {
    setFont(BoldFont());
}

void PeriodicWindow::BuildFrame(int buttonsTop, const PeriodicSetupPlace& setupPlace,
                                const PeriodicPrintPlace& printPlace) {
    const Field<Unbound> buttons[] = {
        {.kind = FieldKind::Button, .name = "cmdOk", .place = {120, buttonsTop, 1035, 375}, .text = "&OK"},
        {.kind = FieldKind::Button, .name = "cmdCalculate", .place = {1215, buttonsTop, 1035, 375}, .text = "&Calculate"},
        {.kind = FieldKind::Button, .name = "cmdSettings", .place = {2310, buttonsTop, 1035, 375}, .text = "&Settings"},
        {.kind = FieldKind::Button, .name = "cmdPrint", .place = {3405, buttonsTop, 1035, 375}, .text = "&Print"},
    };
    const FormControls form = BuildForm(this, buttons);
    cmdOk = form.get<Button>("cmdOk");
    cmdCalculate = form.get<Button>("cmdCalculate");
    cmdSettings = form.get<Button>("cmdSettings");
    cmdPrint = form.get<Button>("cmdPrint");
    setDefaultButton(cmdCalculate);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdCalculate, &QPushButton::clicked, this, [this] { cmdCalculate_Click(); });

    setupPanel_ = new PeriodicSetup(this, setupPlace, setup_);
    setupPanel_->setButtons({cmdOk, cmdCalculate, cmdSettings, cmdPrint});
    setupPanel_->setCalculation([this] { cmdCalculate_Click(); });
    connect(cmdSettings, &QPushButton::clicked, setupPanel_, &PeriodicSetup::cmdSettings_Click);

    fraPrint = new PeriodicPrintPanel(this, printPlace, ReportLanguage, EmployeeName,
                                      [this] { return WritePrintRecord(); });
    connect(cmdPrint, &QPushButton::clicked, fraPrint, &PeriodicPrintPanel::cmdPrint_Click);
}

void PeriodicWindow::Form_Load() {
    setupPanel_->ReadSetup();
    EmployeeName.clear();
    SetDefaults();
    fraPrint->nameBox()->setText(EmployeeName);
    setupPanel_->ShowSetupValues();
    cmdCalculate_Click();
}

StoreResult PeriodicWindow::WritePrintRecord() {
    return WritePeriodicRecord(app(), print_.fields, LanguageOf(ReportLanguage), EmployeeName, PrintValues(),
                               QString::fromLatin1(print_.table), QString::fromLatin1(print_.templateFile),
                               QString::fromLatin1(print_.titleStem));
}

}  // namespace gravon

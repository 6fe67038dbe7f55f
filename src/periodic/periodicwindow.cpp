/*
 * Defines the base steps the periodic tax windows share. The constructor keeps where the window
 * prints. BuildFrame adds the foot buttons and the two panels and wires them to the window's
 * virtual calculation and print writer. Form_Load runs the opening sequence. WritePrintRecord
 * hands the window's own record to the shared periodic writer.
 */
#include "periodic/periodicwindow.h"

#include <array>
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
    // Each foot button is 1035 by 375 twips; their lefts step by 1095 (120, 1215, 2310, 3405),
    // which leaves a 60-twip gap between neighbours.
    const auto button = [buttonsTop](const char* name, const char* text, int left) {
        return Field<Unbound>{.kind = FieldKind::Button, .name = name, .place = {left, buttonsTop, 1035, 375}, .text = text};
    };
    const Field<Unbound> ok = button("cmdOk", "&OK", 120), calculate = button("cmdCalculate", "&Calculate", 1215),
                         settings = button("cmdSettings", "&Settings", 2310), print = button("cmdPrint", "&Print", 3405);
    const FormControls form = BuildForm(this, std::array{ok, calculate, settings, print});
    cmdOk = form.get<Button>(ok);
    cmdCalculate = form.get<Button>(calculate);
    cmdSettings = form.get<Button>(settings);
    cmdPrint = form.get<Button>(print);
    // Pressing Enter anywhere in the window runs the calculation.
    setDefaultButton(cmdCalculate);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdCalculate, &QPushButton::clicked, this, [this] { cmdCalculate_Click(); });

    setupPanel_ = new PeriodicSetup(this, setupPlace, setup_);
    setupPanel_->setButtons({cmdOk, cmdCalculate, cmdSettings, cmdPrint});
    // Besides "&Calculate", the Setup panel reaches the same virtual click through this callback.
    setupPanel_->setCalculation([this] { cmdCalculate_Click(); });
    connect(cmdSettings, &QPushButton::clicked, setupPanel_, &PeriodicSetup::cmdSettings_Click);

    fraPrint = new PeriodicPrintPanel(this, printPlace, ReportLanguage, EmployeeName,
                                      [this] { return WritePrintRecord(); });
    connect(cmdPrint, &QPushButton::clicked, fraPrint, &PeriodicPrintPanel::cmdPrint_Click);
}

void PeriodicWindow::Form_Load() {
    setupPanel_->ReadSetup();
    // The name is emptied before SetDefaults and shown only after it, so the name box always opens
    // empty.
    EmployeeName.clear();
    SetDefaults();
    fraPrint->nameBox()->setText(EmployeeName);
    setupPanel_->ShowSetupValues();
    // Calculating last means the opening result boxes match the defaults and settings just shown.
    cmdCalculate_Click();
}

StoreResult PeriodicWindow::WritePrintRecord() {
    // ReportLanguage picks the language the record is built in.
    return WritePeriodicRecord(app(), PrintRecord(LanguageOf(ReportLanguage)), QString::fromLatin1(print_.table),
                               QString::fromLatin1(print_.templateFile), QString::fromLatin1(print_.titleStem));
}

}  // namespace gravon

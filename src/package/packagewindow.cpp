/*
 * Builds one salary package window from its variant's tables and runs its calculate, setup and
 * print flows. The constructor lays out four parts: the main rows, a hidden R/A explanation panel,
 * a hidden Setup panel and a hidden print panel. Their boxes are bound to the working values in_
 * and setup_. Calculate clears the computed boxes, runs CalculatePackage over in_, setup_ and r_,
 * and writes the display figures back into the boxes. The Setup panel's OK and Print both
 * recalculate first. Print's panel then calls FinishPrint, which writes the SalPackage row and
 * runs the variant's report.
 */
#include "taxyear/taxyear2014.h"
#include "package/packagewindow.h"

#include <QCoreApplication>

#include "platform/appcontext.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "platform/printrecord.h"
#include "report/reportrun.h"
#include "platform/setuppanel.h"
#include "store/settings.h"
#include "taxyear/numbers.h"

namespace gravon {

// ---- Building the window -------------------------------------------------------------

PackageWindow::PackageWindow(AppContext& app, const PackageVariant& variant)
    : ChildWindow(app, QString::fromLatin1(variant.className), QString::fromLatin1(variant.caption),
                  variant.widthTwips, variant.heightTwips, variant.minimiseButton),
      variant_(variant) {
    setFont(BoldFont());
    buildMainRows();
    buildRAPanel();
    buildSetupPanel();
    buildPrintPanel();
    // cmdCalculate is only assigned in buildMainRows, so this call must come after the builders.
    setDefaultButton(cmdCalculate);
}

// ---- The rows ---------------------------------------------------------------------------

void PackageWindow::buildMainRows() {
    // Row height, box width and the left and width of the caption and lead columns all come from
    // the shared package constants, so every variant lines up the same way.
    constexpr FormLayout layout{.rowHeight = kPackageRowHeight,
                                .boxWidth = kPackageBoxWidth,
                                .caption = {nullptr, nullptr, kPackageCaptionLeft, kPackageCaptionWidth},
                                .lead = {nullptr, nullptr, kPackageRLeft, kPackageRWidth},
                                .boxLeft = kPackageBoxLeft};
    // Creates every control in the variant's field table and binds the input boxes to members of
    // in_. form_ keeps them so later code can look each one up by its row.
    form_ = BuildForm(this, PackageFieldsOf(variant_), layout, in_);
    numPMems = form_.get(packagerows::numPMems);
    numMedDeduct = form_.get(packagerows::numMedDeduct);
    Option3_0 = form_.get(packagerows::Option3_0);
    Option3_1 = form_.get(packagerows::Option3_1);
    sivbLB1_11 = form_.get(packagerows::sivbLB1_11);
    numOnceOff = form_.get(packagerows::numOnceOff);
    sivbLB1_5 = form_.get(packagerows::sivbLB1_5);
    cmdOk = form_.get(packagerows::cmdOk);
    cmdCalculate = form_.get(packagerows::cmdCalculate);
    cmdSettings = form_.get(packagerows::cmdSettings);
    cmdRAExpl = form_.get(packagerows::cmdRAExpl);
    cmdPrint = form_.get(packagerows::cmdPrint);

    // The other-expenses heading keeps its current font but is underlined.
    auto* heading = form_.get(packagerows::lbl_OtherExpenses);
    heading->setFont(Underlined(heading->font()));
    // Only the caption of the total cost row is right-aligned, so it sits against its box.
    for (QWidget* caption : form_.beside(packagerows::numTotCostComp))  // the total's caption alone
        static_cast<Label*>(caption)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // txtOtherDet names a group of description boxes, and every one gets the same length limit.
    for (TextBox* description : form_.get(packagerows::txtOtherDet))
        description->setMaxLength(kPackageDescriptionMaxLength);

    // The cost column's copies show what their main box holds.
    for (const PackageCopy& c : kPackageCopies) {
        // Copy rows exist only in some variants. A null result (the row is absent or is not a
        // NumBox) skips that pair.
        NumBox* copy = qobject_cast<NumBox*>(form_.control(c.copy));
        if (!copy) continue;
        NumBox* source = form_.get(c.source);
        // The mirror is one-way: it follows each valueChanged of the source, including writes made
        // by cmdCalculate_Click, but edits to the copy never flow back.
        connect(source, &NumBox::valueChanged, copy, [source, copy] { copy->setValue(source->value()); });
    }

    // The directive: "&No" as created. One-character strings built whole: GCC 12 warns
    // falsely on assigning a literal here.
    Option3_1->select();
    // Connected only after the initial select(), so creating the window does not write
    // RADirectiveFlag. Each later choice stores a one-character "y" or "n".
    connect(Option3_0, &OptionButton::selected, this, [this] { in_.RADirectiveFlag = std::string(1, 'y'); });
    connect(Option3_1, &OptionButton::selected, this, [this] { in_.RADirectiveFlag = std::string(1, 'n'); });

    // Closing the window drops all working values.
    connect(cmdOk, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdCalculate, &QPushButton::clicked, this, &PackageWindow::cmdCalculate_Click);
    connect(cmdSettings, &QPushButton::clicked, this, &PackageWindow::cmdSettings_Click);
    connect(cmdRAExpl, &QPushButton::clicked, this, &PackageWindow::cmdRAExpl_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &PackageWindow::cmdPrint_Click);
}

// The R/A panel is also bound to in_. Its FormControls is local, so only the panel frame and its
// two explanation labels are kept.
void PackageWindow::buildRAPanel() {
    const FormControls panel = BuildForm(this, kRAPanelFields, FormLayout{}, in_);
    Frame4 = panel.get(packagerows::Frame4);
    Label2_4 = panel.get(packagerows::Label2_4);
    Label2_5 = panel.get(packagerows::Label2_5);
    // The panel's OK only hides it. Unlike the Setup and print panels, it never disables the
    // window's buttons.
    connect(panel.get(packagerows::cmdRAOK), &QPushButton::clicked, Frame4, &QWidget::hide);
    Frame4->hide();
}

void PackageWindow::buildSetupPanel() {
    // The percentages become 0 on leaving when they read as 0; the provident percentages
    // and the UIF limit are saved from what their boxes show, the rest from the members.
    const Beside percent{"%", nullptr, 4200, 255};
    // The rand unit's left position differs between variants; the percent unit's position is
    // fixed.
    const Beside rand{"  R", nullptr, variant_.uifRLabelLeft, 345};
    // ZeroWhenReadsZero turns a box that reads as 0 into exactly 0 on leaving. UIF limit and the
    // two provident rows use Nothing.
    constexpr LeaveRule zero = LeaveRule::ZeroWhenReadsZero, keep = LeaveRule::Nothing;
    // Each row binds one SetupValues member, and the rows stand 240 twips apart from top 240 down
    // to 1920.
    const Field<SetupValues> rows[] = {
        {.name = "numPenContPerc", .place = {0, 240}, .caption = {"Employee pension contribution"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::PensionCont}, .leave = zero},
        {.name = "numPenPercentage", .place = {0, 480}, .caption = {"Employer's pension contribution"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployerPenCont}, .leave = zero},
        {.name = "numEmpEUIF", .place = {0, 720}, .caption = {"Employee UIF portion"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployeeUIF}, .leave = zero},
        {.name = "numEmpRUIF", .place = {0, 960}, .caption = {"Employer UIF portion"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployerUIF}, .leave = zero},
        {.name = "numUIFLimit", .place = {0, 1200}, .caption = {"UIF monthly limit"}, .unit = rand,
         .format = AmountFormat(6, 0, 999999), .bind = {.amount = &SetupValues::UIFLimit}, .leave = keep},
        {.name = "numSkillPercent", .place = {0, 1440}, .caption = {"Skills levy"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::SkillLevy}, .leave = zero},
        {.name = "numProvContPerc", .place = {0, 1680}, .caption = {"Employee provident contribution"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::ProvCont}, .leave = keep},
        {.name = "numCCProvContPerc", .place = {0, 1920}, .caption = {"Employer's provident contribution"}, .unit = percent,
         .format = PercentFormat(), .bind = {.amount = &SetupValues::EmployerProvCont}, .leave = keep},
    };
    // These three names are saved from their box text rather than from the bound members.
    constexpr const char* savedFromText[] = {"numUIFLimit", "numProvContPerc", "numCCProvContPerc"};
    // The two company car pairs lie in borderless containers 120 twips wider than 4455,
    // so that the right option is as wide as the travel allowance row's "20%" (735) and
    // the caption is not cut off.
    const auto carPair = [](const char* container, int top, const char* caption) {
        // Example: carPair("Frame5", 2640, ...) gives a container at left 120, top 2640, width
        // 4575, with caption label "lbl_Frame5" at 0,15 inside it.
        SetupOptionPair pair;
        pair.container = QString::fromLatin1(container);
        pair.containerPlace = {120, top, 4575, 255};
        pair.captionName = QStringLiteral("lbl_") + pair.container;
        pair.caption = QString::fromLatin1(caption);
        pair.captionPlace = {0, 15, 3015, 240};
        return pair;
    };
    SetupOptionPair fringeBenefit = carPair("Frame5", 2640, "Company car fringe benefit rate ");
    fringeBenefit.field = &SetupValues::CompCarFBRate8020;
    // Each option carries the tax year's inclusion rate as its value, so selecting "80%" or "20%"
    // stores that rate into CompCarFBRate8020.
    fringeBenefit.first = {QStringLiteral("optCompCarFBRate80"), QStringLiteral("80%"), TaxYear2014().inclusion.usual, {3120, 0, 720, 255}};
    fringeBenefit.second = {QStringLiteral("optCompCarFBRate20"), QStringLiteral("20%"), TaxYear2014().inclusion.reduced, {3840, 0, 735, 255}};
    SetupOptionPair maintenance = carPair("Frame7", 3000, "Company car has maintenance plan ");
    // The maintenance pair writes a flag rather than a rate: Yes stores 1, No stores 0.
    maintenance.flag = &SetupValues::CompCarMPYesNo;
    maintenance.first = {QStringLiteral("optCompCarMPYes"), QStringLiteral("Yes"), 1, {3120, 0, 720, 255}};
    maintenance.second = {QStringLiteral("optCompCarMPNo"), QStringLiteral("No"), 0, {3840, 0, 735, 255}};
    // The travel pair has no container, so its places are in panel coordinates. Its options stand
    // at 3240 and 3960, which equals the car pairs' 3120 and 3840 plus their container's 120
    // offset.
    SetupOptionPair travel;
    travel.captionName = QStringLiteral("lbl_optTAIncRate");
    travel.caption = QString::fromLatin1(variant_.taRateCaption);
    travel.captionPlace = {120, variant_.taRateLabelTop, 3015, 255};
    travel.field = &SetupValues::TAIncRate8020;
    travel.first = {QStringLiteral("optTAIncRate80"), QStringLiteral("80%"), TaxYear2014().inclusion.usual, {3240, variant_.taRateOptionsTop, 720, 255}};
    travel.second = {QStringLiteral("optTAIncRate20"), QStringLiteral("20%"), TaxYear2014().inclusion.reduced, {3960, variant_.taRateOptionsTop, 735, 255}};
    // The pairs are given in this order: travel, then fringe benefit, then maintenance.
    const SetupOptionPair pairs[] = {travel, fringeBenefit, maintenance};
    // The panel binds rows and pairs to setup_, so its boxes and setup_ hold the same values.
    Frame3 = new SetupPanel(this, SetupPanelLayout(), rows, savedFromText, pairs, setup_);
    PlaceTwips(Frame3, variant_.frame3Left, variant_.frame3Top, 4815, 3735);
    // The panel's OK goes through cmdSetupOK_Click, which saves the settings and then
    // recalculates.
    connect(Frame3, &SetupPanel::okClicked, this, &PackageWindow::cmdSetupOK_Click);
}

void PackageWindow::buildPrintPanel() {
    Frame1 = new PrintPanel(this, QStringLiteral("Frame1"));
    PlaceTwips(Frame1, variant_.frame1Left, variant_.frame1Top, variant_.frame1Width, 2175);
    // FinishPrint is given as the panel's completion callback, so printing proceeds only once the
    // panel reports done.
    Frame1->printTo(app().state.PrintDestination, [this] { FinishPrint(); });
    // Cancel re-enables the main buttons, but withPrint false leaves cmdPrint's state as it is.
    connect(Frame1, &PrintPanel::cancelled, this, [this] {
        Frame1->hide();
        setButtonsEnabled(true, false);
    });
}

// ---- Opening -------------------------------------------------------------------------

void PackageWindow::Form_Load() {
    // All Setup fields are read from the application folder into setup_.
    const StoreResult read = ReadSetup(app().folder, SetupFields::All, setup_);
    // A file that cannot be read gives the installed defaults; an unreadable field is 0
    // while the others keep what was read.
    if (!read) MsgBox(this, read.message, MsgIcon::Critical);
    // Each box's binding sets its member again from the box, which gives the value read;
    // only an exact 0.8 or 0.2 selects its option (any other rate leaves "80%" selected as
    // created while the member keeps the stored rate).
    Frame3->showValues();
    // Only in_ and r_ are reset; the boxes keep the values they were created with.
    ResetPackage();
}

void PackageWindow::ResetPackage() {
    // Both are value-initialised, so until the first calculation r_ is what the R/A explanation
    // and the print see.
    in_ = PackageInputs{};
    r_ = PackageResults{};
}

// ---- Calculate and the R/A panel -------------------------------------------------------

void PackageWindow::cmdCalculate_Click() {
    PackageOutcome outcome;
    {
        // The hourglass is scoped to this block, so it is gone before any message box appears.
        WindowHourglass hourglass(this);
        // Zeroing is done through setValue, so bindings and copy mirrors follow these boxes too.
        for (FieldRef<NumBox> box : kPackageClearedFirst) form_.get(box)->setValue(0);
        // The once-off row is hidden and zeroed before every run. It reappears only when the
        // display asks for it, and a stale figure never survives a recalculation.
        sivbLB1_11->hide();
        numOnceOff->hide();
        sivbLB1_5->hide();
        numOnceOff->setValue(0);

        // Works from the current in_ and setup_, fills r_, and returns a status together with the
        // input effects.
        outcome = CalculatePackage(variant_.direction, variant_.period, setup_, in_, r_, app().state);
        if (outcome.Status == PackageStatus::Completed) {
            // Through the boxes, so the binding keeps shown and working values equal.
            const PackageInputEffects& fx = outcome.Effects;
            // Effects apply only on Completed. Because they go through the boxes, the bound in_
            // members change with them.
            if (fx.setsMembersEnabled) numPMems->setEnabled(fx.membersEnabled);
            if (fx.zeroesMembers) numPMems->setValue(0);
            if (fx.zeroesMedicalDeductions) numMedDeduct->setValue(0);
        }
    }
    // No message while the hourglass shows.
    if (outcome.Status == PackageStatus::FringeBenefitsExceedNet)
        MsgBox(this, QString::fromUtf8(kFringeBenefitsMessage.data(), kFringeBenefitsMessage.size()), MsgIcon::None);
    else if (outcome.Status == PackageStatus::Unreachable)
        MsgBox(this, QString::fromUtf8(kUnreachableMessage.data(), kUnreachableMessage.size()), MsgIcon::Exclamation);

    // The display step runs whatever the status was, so the boxes show PackageDisplayValues of in_
    // and r_ even after a warning.
    WindowHourglass hourglass(this);
    const PackageDisplay d = PackageDisplayValues(variant_.direction, in_, r_);
    // Each kPackageShown entry pairs a box with a PackageDisplay member pointer.
    for (const PackageShown& shown : kPackageShown) form_.get(shown.box)->setValue(d.*shown.figure);
    // Example: onceOffShown with onceOffCost 15000 puts 15000 in numOnceOff and shows both
    // captions around it.
    if (d.onceOffShown) {
        numOnceOff->setValue(d.onceOffCost);
        sivbLB1_11->show();
        numOnceOff->show();
        sivbLB1_5->show();
    }
}

void PackageWindow::cmdRAExpl_Click() {
    // The lines are built from r_ as the last calculation left it, so they show zero figures until
    // Calculate has run.
    const RALimitLines lines = RAExplainedLines(variant_.period, r_);
    Label2_4->setText(QString::fromStdString(lines.limitALine));
    Label2_5->setText(QString::fromStdString(lines.limitCLine));
    Frame4->showInFront();
}

// ---- The Setup panel -------------------------------------------------------------------

void PackageWindow::setButtonsEnabled(bool enabled, bool withPrint) {
    // withPrint exists because the print flow keeps cmdPrint's state as it is.
    cmdOk->setEnabled(enabled);
    cmdCalculate->setEnabled(enabled);
    cmdSettings->setEnabled(enabled);
    if (withPrint) cmdPrint->setEnabled(enabled);
    cmdRAExpl->setEnabled(enabled);
}

void PackageWindow::cmdSettings_Click() {
    // All five buttons, cmdPrint included, stay disabled until the panel's OK re-enables them.
    Frame3->showInFront();
    setButtonsEnabled(false, true);
}

void PackageWindow::cmdSetupOK_Click() {
    // The save result is reported, and the panel closes whether or not the save succeeded.
    TellStoreResult(this, Frame3->save(app().folder, SetupFields::All));
    Frame3->hide();
    setButtonsEnabled(true, true);
    // Pending events such as repaints of the hidden panel run before the recalculation shows its
    // hourglass.
    QCoreApplication::processEvents();
    // Recalculates with the settings just confirmed.
    cmdCalculate_Click();
}

// ---- Printing --------------------------------------------------------------------------

void PackageWindow::cmdPrint_Click() {
    // Recalculates first, so the print panel and the later record reflect the current inputs.
    cmdCalculate_Click();
    Frame1->showInFront();
    setButtonsEnabled(false, false);
}

void PackageWindow::FinishPrint() {
    // The record is written and the report run before the cursor is restored and the panel hidden.
    SalPackPrint();
    unsetCursor();
    Frame1->hide();
    setButtonsEnabled(true, false);
}

void PackageWindow::SalPackPrint() {
    // Box figures are printed as the boxes show them.
    const auto box = [this](FieldRef<NumBox> row) { return form_.get(row); };
    PrintRecordBuilder rec;
    rec.text("MonAnn", QString::fromLatin1(variant_.monAnn))
        .text("TPName", Frame1->nameText())
        .shown("TPAge", box(packagerows::numAge))
        .text("MonAnnSal", QString::fromLatin1(variant_.monAnnSal))
        .shown("NetMonSal", box(packagerows::numNetMonSalReq));
    // The cost-to-company net row exists only in some variants; where it is absent the field is
    // left out.
    if (form_.control(packagerows::numCCNetMonSalReq)) rec.shown("CostToComp", box(packagerows::numCCNetMonSalReq));
    rec.shown("CompCar", box(packagerows::numCompCar))
        .shown("CompCarCC", box(packagerows::numCCCompCar))
        .shown("TravAll", box(packagerows::numTravAll))
        .shown("TravAllCC", box(packagerows::numCCTravAll))
        .shown("MedAidCont", box(packagerows::numMedAidCont))
        .shown("MedAidContCC", box(packagerows::numCCMedAidCont))
        .shown("PMems", numPMems)
        .shown("AddBens", box(packagerows::numAddBens))
        .number("TaxFreeMedPrint", r_.TaxFreeMedical)
        .shown("OtherTaxFB", box(packagerows::numOTaxFB))
        .shown("OtherTaxFBCC", box(packagerows::numCCOTaxFB))
        .shown("PenDeduct", box(packagerows::numPenDeduct))
        .shown("PenDeductCC", box(packagerows::numCCPenDeduct))
        .shown("ProvDeduct", box(packagerows::numProvFund))
        .shown("ProvDeductCC", box(packagerows::numCCProvFund))
        .text("RADirective", Option3_1->isChecked() ? QStringLiteral("No") : QStringLiteral("Yes"))
        .shown("RADeduct", box(packagerows::numRADeduct))
        .shown("MedDeduct", numMedDeduct)
        .shown("UIFCont", box(packagerows::numUIFCont))
        .shown("UIFContCC", box(packagerows::numCCUIFCont))
        .shown("SkillLevy", box(packagerows::numCCSkillLev))
        .shown("TaxDue", box(packagerows::numMAns))
        .shown("TaxCredit", box(packagerows::numTaxCredit))
        .shown("TaxDeduct", box(packagerows::numTaxDeduct))
        .text("PrinMembers", QStringLiteral("(R 720pm each)"))
        .text("BenMembers", QStringLiteral("(R 440pm each)"));
    // Rows that are not filled still get blank text and 0, so they overwrite whatever an earlier
    // print left in those fields.
    const bool anyExpense = in_.OtherExpenseTotal > 0;
    rec.text("OEXPTXT", anyExpense ? QStringLiteral("Other Expenses :") : QString());
    for (int k = 0; k < 4; ++k) {
        // Example: total 500, box 0 holds 500 and box 1 holds 0. Row 0 prints its description, "R"
        // and figures; row 1 prints blanks and zeros.
        const bool filled = anyExpense && box(packagerows::numOtherDet[k])->shownValue() > 0;
        const QString index = QString::number(k);
        rec.text("ODedTxt" + index, filled ? form_.get(packagerows::txtOtherDet[k])->text() : QString())
            .text("ODedR" + index, filled ? QStringLiteral("R") : QString())
            .number("ODedNum" + index, filled ? box(packagerows::numOtherDet[k])->shownValue() : 0)
            .number("ODedNumCC" + index, filled ? box(packagerows::numOtherDetCC[k])->shownValue() : 0);
    }
    rec.shown("GSal", box(packagerows::numGrossSal)).shown("TotCostComp", box(packagerows::numTotCostComp));
    // numOnceOff was zeroed at the start of the last calculation, so this is positive only when
    // that run showed a once-off cost.
    const bool onceOff = numOnceOff->value() > 0;
    rec.text("PlusCompCar1", onceOff ? QStringLiteral("(plus a 'once-off' cost of R ") +
                                           QString::fromStdString(FormatPlain(numOnceOff->value()))
                                     : QString())
        .text("PlusCompCar2",
              onceOff ? QStringLiteral("for the company car and this does not include fuel, maintenance etc).") : QString());

    // On a failure the row still holds the previous print: running the report would
    // print someone else's figures as these.
    if (!TellWritten(this, rec.write(app().folder, QStringLiteral("SalPackage")))) return;
    // The variant supplies the report's template and title stem.
    ReportRun(app(), QString::fromLatin1(variant_.reportTemplate), QString::fromLatin1(variant_.titleStem));
}

}  // namespace gravon

#include "taxyear/taxyear2014.h"
#include "vehicle/frm2012compcar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QStyle>

#include "platform/appcontext.h"
#include "platform/daterange.h"
#include "platform/form.h"
#include "platform/looks.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "platform/printrecord.h"
#include "report/reportrun.h"
#include "taxyear/dayserial.h"
#include "vehicle/frm2012compcarfields.h"

namespace gravon {

namespace {

using compcar::kHeight;
using compcar::kRowHeight;
using compcar::kWidth;

const QString kCompCarTemplate = QStringLiteral("compcar.rpt");
const QString kCompCarTitle = QStringLiteral("Full use of Company Car");

// ---- Enabled states ------------------------------------------------------------------

// What a list operation enables: every control switched first (or left), then the rows
// named switched on and off, and maybe the focus put in the registration box.
enum class Every { On, Off, Leave };
struct Enabling {
    Every every;
    std::vector<FieldRef<QWidget>> on;
    std::vector<FieldRef<QWidget>> off;
    bool focusRegistration = false;
};

namespace row = compcarrows;

// By [registration empty][two or more entries].
const Enabling kNavigationEnabling[2][2] = {
    {{Every::On, {}, {row::cmdBack, row::cmdForward}}, {Every::On, {}, {}}},
    {{Every::Off, {row::cmdOk, row::cmdAdd}, {}},
     {Every::Off, {row::cmdBack, row::cmdForward, row::cmdOk, row::cmdAdd, row::cmdDelete}, {}}},
};
const Enabling kRegistrationRule[2][2] = {
    {{Every::On, {}, {row::cmdBack, row::cmdForward}}, {Every::On, {}, {}}},
    {{Every::Off, {row::cmdOk, row::cmdAdd, row::Label1_6, row::txtCCRegNumber}, {}, true},
     {Every::Off, {row::cmdDelete, row::Label1_6, row::txtCCRegNumber}, {}}},
};
// Opening the window with entries; the controls not named keep their states of creation.
const Enabling kLoadEnabling[2][2] = {
    {{Every::On, {}, {row::cmdBack, row::cmdForward}}, {Every::On, {}, {}}},
    {{Every::Leave, {row::cmdCalculate, row::cmdPrint}, {row::cmdBack, row::cmdForward}},
     {Every::Leave, {row::cmdBack, row::cmdForward, row::cmdDelete}, {}}},
};
const Enabling kAddingEnabling{Every::Off, {row::cmdAdd, row::cmdOk, row::cmdDelete}, {}};
const Enabling kAddedEnabling{
    Every::Off, {row::cmdAdd, row::cmdOk, row::cmdDelete, row::Label1_6, row::txtCCRegNumber}, {}, true};
const Enabling kEmptiedEnabling{Every::Off, {row::cmdAdd, row::cmdOk, row::cmdCalculate, row::cmdPrint}, {}};

}  // namespace

// ---- Building the window -------------------------------------------------------------

frm2012CompCar::frm2012CompCar(AppContext& app)
    : ChildWindow(app, QStringLiteral("frm2012CompCar"), kCompCarTitle, kWidth, kHeight, /*minimiseButton=*/false) {
    setFont(BoldFont());
    buildControls();
    buildPrintPanel();
    bindInputs();

    // At creation every label, box and check box is disabled; of the buttons only "&Add"
    // and the print panel's.
    setEveryControlEnabled(false);
    setControlsEnabled({cmdAdd, Frame1, Frame1->printDirectButton(), Frame1->viewReportButton(), Frame1->cancelButton(), Frame2},
               true);
}

void frm2012CompCar::buildControls() {
    form_ = BuildForm(this, kCompCarFields);
    Frame2 = form_.get(compcarrows::Frame2);
    for (const Field<VehicleEntry>& f : kCompCarFields) {
        QWidget* w = form_.control(f);
        if (f.kind == FieldKind::Label && f.place.height > kRowHeight) {  // a note over several lines
            auto* label = static_cast<Label*>(w);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        if (f.kind == FieldKind::Number || f.kind == FieldKind::Result || f.kind == FieldKind::Date)
            w->setFont(BoldFont());
        if (f.kind == FieldKind::Text) static_cast<TextBox*>(w)->setMaxLength(TextLength(f.bind.text));
    }
    for (Label* heading : form_.get(kCompCarHeadings)) {
        heading->setFont(Underlined(heading->font()));
    }

    txtCCRegNumber = form_.get(compcarrows::txtCCRegNumber);
    Label1_6 = form_.get(compcarrows::Label1_6);
    numActual3802 = form_.get(compcarrows::numActual3802);
    numFB3802ThisCar = form_.get(compcarrows::numFB3802ThisCar);
    numActualExpEmployee = form_.get(compcarrows::numActualExpEmployee);
    numFuelComponent = form_.get(compcarrows::numFuelComponent);
    numAdjustTaxableInc = form_.get(compcarrows::numAdjustTaxableInc);
    chkSARSTable = form_.get(compcarrows::chkSARSTable);
    chkAutoCalc3802 = form_.get(compcarrows::chkAutoCalc3802);
    dtCCStartDate = form_.get(compcarrows::dtCCStartDate);
    dtCCEndDate = form_.get(compcarrows::dtCCEndDate);
    cmdOk = form_.get(compcarrows::cmdOk);
    cmdBack = form_.get(compcarrows::cmdBack);
    cmdAdd = form_.get(compcarrows::cmdAdd);
    cmdDelete = form_.get(compcarrows::cmdDelete);
    cmdForward = form_.get(compcarrows::cmdForward);
    cmdCalculate = form_.get(compcarrows::cmdCalculate);
    cmdPrint = form_.get(compcarrows::cmdPrint);
    shownBoxes_ = form_.get(kCompCarFigureBoxes);

    // The day count box shows the days of use the calculation writes (1 to 365); the user
    // cannot type into it, so its month bounds never meet them.
    form_.get(compcarrows::numCCMonths)->setDigits(2, 0);

    // The code 3802 split is offered from two entries on; a new window shows it ticked.
    chkAutoCalc3802->setChecked(true);
    chkAutoCalc3802->hide();

    // Start date between 01/03/2013 and the end date, end date between the start date and
    // 28/02/2014; an end date outside them blocks closing until the box is left.
    DateRangeRule rule;
    rule.endOutOfRangePending = [this](bool pending) { this->app().state.DateErrorPending = pending ? 1 : 0; };
    dateRange_ = new DateRange(this, dtCCStartDate, dtCCEndDate, rule);
    dtCCEndDate->setValue(kTaxYearEnd);

    // A button takes the focus when it is clicked or its letter pressed, so the date box
    // being left takes its date (or refuses it, keeping the focus) before the button acts;
    // after a refusal the button is not pressed (Button, and the mnemonics).
    const std::pair<Button*, void (frm2012CompCar::*)()> actions[] = {
        {cmdOk, &frm2012CompCar::cmdOk_Click},
        {cmdBack, &frm2012CompCar::cmdBack_Click},
        {cmdForward, &frm2012CompCar::cmdForward_Click},
        {cmdAdd, &frm2012CompCar::cmdAdd_Click},
        {cmdDelete, &frm2012CompCar::cmdDelete_Click},
        {cmdCalculate, &frm2012CompCar::cmdCalculate_Click},
        {cmdPrint, &frm2012CompCar::cmdPrint_Click},
    };
    for (const auto& [button, action] : actions)
        connect(button, &QPushButton::clicked, this, action);
}

void frm2012CompCar::bindInputs() {
    // Typed changes store into the current entry; the program's own writes are stored
    // already.
    for (const Field<VehicleEntry>& f : kCompCarFields) {
        const Binding<VehicleEntry> bind = f.bind;
        if (!bind.any()) continue;
        if (f.kind == FieldKind::Number) {
            NumBox* box = form_.get<NumBox>(f);
            connect(box, &NumBox::valueChanged, this, [this, box, field = bind.amount] {
                if (VehicleEntry* e = quiet_ ? nullptr : current()) e->*field = box->value();
            });
        } else if (f.kind == FieldKind::Text) {
            auto* box = form_.get<TextBox>(f);
            connect(box, &TextBox::changed, this, [this, box, field = bind.text] {
                if (VehicleEntry* e = quiet_ ? nullptr : current()) e->*field = box->text().toStdString();
                if (box == txtCCRegNumber) registrationRule();
            });
        } else if (f.kind == FieldKind::Check) {
            auto* box = form_.get<CheckBox>(f);
            connect(box, &QCheckBox::toggled, this, [this, box, field = bind.whole](bool ticked) {
                if (quiet_) return;
                if (VehicleEntry* e = current()) {
                    e->*field = ticked ? 1 : 0;
                    // On the SARS table the fuel cost is the cost scale's, not what was paid.
                    if (box == chkSARSTable && ticked) e->ActualExpEmployee = 0;
                }
                ++quiet_;
                if (box == chkSARSTable) (ticked ? numActualExpEmployee : numFuelComponent)->setValue(0);
                --quiet_;
            });
        } else if (f.kind == FieldKind::Date) {
            auto* box = form_.get<DateBox>(f);
            connect(box, &DateBox::valueChanged, this, [this, box, field = bind.amount] {
                if (VehicleEntry* e = quiet_ ? nullptr : current()) e->*field = box->value();
            });
        }
    }
    connect(numActual3802, &NumBox::valueChanged, this, [this] {
        if (!quiet_) app().state.Actual3802 = numActual3802->value();
    });
    connect(chkAutoCalc3802, &QCheckBox::toggled, this, [this](bool ticked) {
        app().state.AutoSplit3802 = ticked ? 1 : 0;
        numFB3802ThisCar->setEnabled(!ticked);
    });
}

void frm2012CompCar::buildPrintPanel() {
    PrintPanelLayout layout;
    layout.hasNameBox = false;
    layout.printDirect.left = layout.viewReport.left = 120;
    layout.printDirect.top = 240;
    layout.viewReport.top = 720;
    layout.cancel.left = 720;
    layout.cancel.top = 1200;
    Frame1 = new PrintPanel(this, QStringLiteral("Frame1"), layout);
    PlaceTwips(Frame1, 5033, 2595, 2655, 1695);
    Frame1->printTo(app().state.PrintDestination, [this] { FinishPrint(); });
    connect(Frame1, &PrintPanel::cancelled, this, [this] { Frame1->hide(); });
}

VehicleEntry* frm2012CompCar::current() { return EntryAt(app().state, app().state.CurrentVehicle); }

// ---- Showing -------------------------------------------------------------------------

void frm2012CompCar::showEntry(int k) {
    const VehicleEntry* e = EntryAt(app().state, k);
    if (!e) return;
    const VehicleEntry shown = *e;  // the writes below must not read a moving element
    ++quiet_;
    for (const Field<VehicleEntry>& f : kCompCarFields) {
        if (f.kind == FieldKind::Text && f.bind.text)
            form_.get<TextBox>(f)->setText(QString::fromStdString(shown.*f.bind.text));
        else if (f.kind == FieldKind::Number && f.bind.amount)
            form_.get<NumBox>(f)->setValue(shown.*f.bind.amount);
        else if (f.kind == FieldKind::Check && f.bind.whole)
            form_.get<CheckBox>(f)->setChecked(shown.*f.bind.whole == 1);
    }
    (shown.SARSTable == 1 ? numActualExpEmployee : numFuelComponent)->setValue(0);
    numActual3802->setValue(app().state.Actual3802);
    numAdjustTaxableInc->setValue(shown.AdjustTaxableInc);
    dtCCStartDate->setValue(static_cast<int>(shown.CCStartDate));
    dtCCEndDate->setValue(static_cast<int>(shown.CCEndDate));
    --quiet_;
    // The bounds of the entry shown, as getting the focus gives them: a start date up to
    // its end date, an end date from its start date.
    const DateRangeRule& rule = dateRange_->rule();
    const auto start = dateRange_->startBounds();
    dtCCStartDate->setBounds(start ? start->minimum : rule.outerMinimum, start ? start->maximum : rule.outerMaximum);
    const auto end = dateRange_->endBounds();
    dtCCEndDate->setBounds(end ? end->minimum : rule.outerMinimum, end ? end->maximum : rule.outerMaximum);
}

void frm2012CompCar::applyDisplay(const CompCarDisplay& display) {
    ++quiet_;
    for (const FigureShown& shown : display) shownBoxes_[static_cast<std::size_t>(shown.figure)]->setValue(shown.value);
    --quiet_;
}

void frm2012CompCar::CompCarCalc() { applyDisplay(gravon::CompCarCalc(app().state, work_)); }

void frm2012CompCar::setCaption() {
    const Module1& m = app().state;
    setWindowTitle(QStringLiteral("Full use of Company Car : ") + QStringLiteral(" Vehicle number ") +
                   QString::number(m.ShownVehicle) + QStringLiteral(" of ") + QString::number(m.VehicleCount));
}

// ---- Enabled states --------------------------------------------------------------------

QList<QWidget*> frm2012CompCar::everyControl() const {
    QList<QWidget*> every = form_.all();
    every << Frame1 << Frame1->printDirectButton() << Frame1->viewReportButton() << Frame1->cancelButton();
    return every;
}

void frm2012CompCar::setEveryControlEnabled(bool enabled) {
    for (QWidget* w : everyControl()) w->setEnabled(enabled);
}

void frm2012CompCar::setControlsEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* w : controls) w->setEnabled(enabled);
}

namespace {

// Each control is switched once, to its new state, and the one holding the focus last: it
// keeps the focus when it stays enabled, and one it must give up goes to a control that
// stays usable.
void Apply(const Enabling& rule, const FormControls& form, const QList<QWidget*>& every, QWidget* window) {
    QHash<QWidget*, bool> enabled;
    if (rule.every != Every::Leave)
        for (QWidget* w : every) enabled.insert(w, rule.every == Every::On);
    for (const FieldRef<QWidget> on : rule.on) enabled.insert(form.get(on), true);
    for (const FieldRef<QWidget> off : rule.off) enabled.insert(form.get(off), false);
    QWidget* focus = window->focusWidget();
    QList<QWidget*> holdingFocus;
    for (auto it = enabled.cbegin(); it != enabled.cend(); ++it) {
        if (focus && (it.key() == focus || it.key()->isAncestorOf(focus)))
            holdingFocus << it.key();
        else
            it.key()->setEnabled(it.value());
    }
    for (QWidget* w : holdingFocus) w->setEnabled(enabled.value(w));
    if (rule.focusRegistration) {
        form.get(row::txtCCRegNumber)->setFocus(Qt::OtherFocusReason);
    } else if (focus) {
        QWidget* now = window->focusWidget();
        if (!now || !now->isEnabled() || !now->isVisible()) MoveFocus(window, true);
    }
}

}  // namespace

bool frm2012CompCar::listHasMany() const { return app().state.VehicleCount >= 2; }

void frm2012CompCar::navigationEnabling() {
    Apply(kNavigationEnabling[txtCCRegNumber->text().isEmpty()][listHasMany()], form_, everyControl(), this);
}

void frm2012CompCar::registrationRule() {
    Apply(kRegistrationRule[txtCCRegNumber->text().isEmpty()][listHasMany()], form_, everyControl(), this);
}

// ---- The list buttons ------------------------------------------------------------------

void frm2012CompCar::cmdOk_Click() { Unload(); }

void frm2012CompCar::cmdBack_Click() {
    CompCarCalc();
    if (const int k = StepBack(app().state); k >= 0) showEntry(k);
    navigationEnabling();
    setCaption();
    CompCarCalc();
}

void frm2012CompCar::cmdForward_Click() {
    CompCarCalc();
    if (const int k = StepForward(app().state); k >= 0) showEntry(k);
    navigationEnabling();
    setCaption();
    CompCarCalc();
}

void frm2012CompCar::cmdAdd_Click() {
    Module1& m = app().state;
    if (!MayAddVehicle(m)) return;
    CompCarCalc();
    Apply(kAddingEnabling, form_, everyControl(), this);
    const int n = AppendVehicle(m);
    if (m.VehicleCount >= 2) chkAutoCalc3802->show();
    showEntry(n);
    setCaption();
    CompCarCalc();
    Apply(kAddedEnabling, form_, everyControl(), this);
}

void frm2012CompCar::cmdDelete_Click() {
    Module1& m = app().state;
    const int k = DeleteVehicle(m, work_);
    if (m.VehicleCount <= 1) chkAutoCalc3802->hide();
    showEntry(k);
    if (k == 0) Apply(kEmptiedEnabling, form_, everyControl(), this);
    if (m.VehicleCount <= 1) setControlsEnabled({cmdBack, cmdForward}, false);
    CompCarCalc();
    setCaption();
}

void frm2012CompCar::cmdCalculate_Click() {
    Module1& m = app().state;
    GiveOnlyEntryTheTotal(m);
    if (m.VehicleCount == 1) {
        ++quiet_;
        numFB3802ThisCar->setValue(WholeBoxValue(m.Actual3802));
        --quiet_;
    }
    CompCarCalc();
    CompCarCalc();
}

// ---- The window's life -----------------------------------------------------------------

void frm2012CompCar::Form_Load() {
    Module1& m = app().state;
    cmdOk->setEnabled(true);
    work_.DeleteIndex = 0;
    const int k = OpenVehicleList(m);
    if (k == 0) {
        showEntry(0);
    } else {
        if (m.VehicleCount >= 2) chkAutoCalc3802->show();
        showEntry(1);
        Apply(kLoadEnabling[txtCCRegNumber->text().isEmpty()][listHasMany()], form_, everyControl(), this);
        setControlsEnabled({Label1_6, txtCCRegNumber}, true);
        CompCarCalc();
    }
    cmdCalculate->setEnabled(true);
    setCaption();
}

void frm2012CompCar::Form_Activate() { cmdOk->setEnabled(true); }

bool frm2012CompCar::Form_QueryUnload() {
    Module1& m = app().state;
    if (m.DateErrorPending != 1) return true;
    MsgBox(this,
           QStringLiteral("The dates entered are not correct please enter a dates between %1 and %2")
               .arg(QLatin1String(TaxYear2014().texts.firstDay), QLatin1String(TaxYear2014().texts.lastDay)),
           MsgIcon::Critical, QStringLiteral("Incorrect Date"));
    // The refusal moves the focus to the start date, which ends the pending error: the
    // next close is not refused again. The end date box gets back the last date it took,
    // so leaving it does not reject the same text again.
    m.DateErrorPending = 0;
    if (const VehicleEntry* e = current()) {
        ++quiet_;
        dtCCEndDate->setValue(static_cast<int>(e->CCEndDate));
        --quiet_;
    }
    dtCCStartDate->setFocus(Qt::OtherFocusReason);
    return false;
}

void frm2012CompCar::Form_Unload() { CompCarCalc(); }

// ---- Printing --------------------------------------------------------------------------

void frm2012CompCar::cmdPrint_Click() {
    cmdCalculate_Click();
    // The panel comes up in front, as the scope of Tab, while the focus stays where it was.
    QWidget* focus = focusWidget();
    Frame1->showInFront();
    if (focus && focusWidget() != focus && focus->isEnabled() && focus->isVisible()) focus->setFocus(Qt::OtherFocusReason);
}

void frm2012CompCar::FinishPrint() {
    CompCarPrint();
    unsetCursor();
    Frame1->hide();
}

void frm2012CompCar::CompCarPrint() {
    Module1& m = app().state;
    PrintCalc(m, work_);
    const CompCarTotals totals = SumTotals(m, work_);
    const auto yesNo = [](Integer flag) { return flag == 1 ? QStringLiteral("Yes") : QStringLiteral("No"); };
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };

    PrintRowsBuilder rows;
    const int n = m.VehicleCount;
    for (int i = 1; i <= n; ++i) {
        const VehicleEntry* e = EntryAt(m, i);
        if (!e || i >= static_cast<int>(work_.VehicleResults.size())) break;
        const VehicleResult& r = work_.VehicleResults[static_cast<std::size_t>(i)];
        rows.addRow()
            .whole(QStringLiteral("CarNum"), i)
            .whole(QStringLiteral("CMVMaxNum"), n)
            .text(QStringLiteral("CCRegNumber"), text(e->CCRegNumber))
            .text(QStringLiteral("CCMake"), text(e->CCMake))
            .text(QStringLiteral("CCModel"), text(e->CCModel))
            .number(QStringLiteral("CCPrice"), e->CCPrice)
            .text(QStringLiteral("MaintIncluded"), yesNo(e->MaintIncluded))
            .number(QStringLiteral("CCMonths"), e->CCEndDate - e->CCStartDate + 1)
            .number(QStringLiteral("EndMileage"), e->EndMileage)
            .number(QStringLiteral("StartMileage"), e->StartMileage)
            .number(QStringLiteral("TotalDistance"), e->TotalDistance)
            .number(QStringLiteral("BusDistance"), e->BusDistance)
            .number(QStringLiteral("ActualExpEmployee"), e->ActualExpEmployee)
            .text(QStringLiteral("SARSTable"), yesNo(e->SARSTable))
            .number(QStringLiteral("FuelReimbEmployer"), e->FuelReimbEmployer)
            .number(QStringLiteral("EmpPaidInsurance"), e->EmpPaidInsurance)
            .number(QStringLiteral("EmpPaidLicence"), e->EmpPaidLicence)
            .number(QStringLiteral("EmpPaidMaintenance"), e->EmpPaidMaintenance)
            .number(QStringLiteral("Actual3802"), m.Actual3802)
            .number(QStringLiteral("FB3802ThisCar"), e->FB3802ThisCar)
            .number(QStringLiteral("AdjustTaxableInc"), e->AdjustTaxableInc)
            .number(QStringLiteral("SARSDeductionClaim"), r.SARSDeductionClaim)
            .number(QStringLiteral("PrivateDistance"), r.PrivateDistance)
            .number(QStringLiteral("TrueInclusion"), r.TrueInclusion)
            .number(QStringLiteral("FuelComponent"), e->FuelComponent)
            .number(QStringLiteral("Arr_FuelClaim"), r.Arr_FuelClaim)
            .number(QStringLiteral("TotAddExpense"), r.TotAddExpense)
            .number(QStringLiteral("FuelExp"), r.FuelExp)
            .text(QStringLiteral("BussMilage"), yesNo(e->BussMilage))
            .text(QStringLiteral("YearOfManfact"), text(e->YearOfManfact))
            .date(QStringLiteral("CCStartDate"), static_cast<int>(e->CCStartDate))
            .date(QStringLiteral("CCEndDate"), static_cast<int>(e->CCEndDate))
            .number(QStringLiteral("IRP53802"), r.IRP53802)
            .number(QStringLiteral("MonFB80"), r.MonFB80)
            .number(QStringLiteral("MonFB20"), r.MonFB20)
            .number(QStringLiteral("FortFB80"), r.FortFB80)
            .number(QStringLiteral("FortFB20"), r.FortFB20)
            .number(QStringLiteral("WeekFB80"), r.WeekFB80)
            .number(QStringLiteral("WeekFB20"), r.WeekFB20)
            // The list's totals, headed on the last car's row only, so the printout shows
            // them once after every car.
            .number(QStringLiteral("TotAdjustTaxableInc"), totals.TotAdjustTaxableInc)
            .number(QStringLiteral("TotAdjustTaxableIncSARS"), totals.TotAdjustTaxableIncSARS)
            .text(QStringLiteral("TotalsTxt"), i == n ? QStringLiteral("Totals for all vehicles") : QString());
    }
    // On a failure the table keeps the previous print's rows: they must not print as
    // this list.
    if (!TellWritten(this, rows.write(app().folder, QStringLiteral("compcar")))) return;
    ReportRun(app(), kCompCarTemplate, kCompCarTitle);
}

}  // namespace gravon

/*
 * Solves a monthly loan for the one figure the chosen mode names, and can show its totals, its
 * schedules and a printout. All the figures, the mode text and the totals state live in Module1,
 * and the boxes write into it as they change. LoanCalc solves from that state and writes the
 * solved figure back into its box. The schedule buttons check that the loan is complete, fill the
 * program-wide schedule and show it in ScheduleGrid. Printing re-solves first, writes the Loans
 * and Amort tables, and only then runs the report that fits the mode and the schedule choice.
 */
#include "finance/frmloans.h"

#include <QKeyEvent>
#include <algorithm>
#include <string>

#include "finance/frmloansfields.h"
#include "finance/model/loanprintout.h"
#include "finance/model/loanschedule.h"
#include "finance/model/loansolver.h"
#include "finance/schedulegrid.h"
#include "platform/appcontext.h"
#include "platform/form.h"
#include "platform/hourglass.h"
#include "platform/looks.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "report/reportrun.h"
#include "store/printstore.h"

namespace gravon {

namespace {

// A box the current mode solves is painted yellow and made read-only; the boxes the user types
// into stay white.
const QColor kSolvedYellow(255, 255, 0);
const QColor kInputWhite(255, 255, 255);

}  // namespace

frmLoans::frmLoans(AppContext& app) : ChildWindow(app, QStringLiteral("frmLoans"), QStringLiteral("Loans"), 7545, 3900) {
    // Qt passes the window font on to child widgets that do not set their own.
    setFont(BoldFont());
    buildForm();
    buildGrid();
    buildPrintPanel();
}

// ---- Building the window -------------------------------------------------------------

void frmLoans::buildForm() {
    FormLayout layout;
    layout.caption = kLoansCaption;
    layout.lead = kLoansColon;
    const FormControls form = BuildForm(this, kLoansFields, layout, app().state);

    form.get(loansrows::Label12_2)->setFont(Underlined(BoldFont(9.75)));
    Label12_1 = form.get(loansrows::Label12_1);
    numPrinAmount = form.get(loansrows::numPrinAmount);
    numPeriod = form.get(loansrows::numPeriod);
    numIntRate = form.get(loansrows::numIntRate);
    numMonRePay = form.get(loansrows::numMonRePay);
    // The box each mode solves, in the order of the mode options.
    solvedBox_ = {numMonRePay, numPrinAmount, numPeriod, numIntRate};

    // The "   Error" marker over the rate box: a borderless strip in the buttons' grey, not
    // a box of the table.
    Text1 = new QLineEdit(QStringLiteral("   Error"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(BoldFont());
    Text1->setFrame(false);
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    SetBaseColour(Text1, palette().color(QPalette::Button));
    PlaceTwips(Text1, 2760, 1450, 1335, 210);
    Text1->hide();

    numAns1 = form.get(loansrows::numAns1);
    numAns2 = form.get(loansrows::numAns2);
    // The caption and colon labels beside both totals are collected here so that setTotalsVisible
    // shows and hides them together with the boxes.
    totalLabels_ = form.beside(loansrows::numAns1) + form.beside(loansrows::numAns2);

    fraLoanCalcMode = form.get(loansrows::fraLoanCalcMode);
    optLoanCalc = form.get(loansrows::optLoanCalc);
    optLoanCalc[0]->select();  // as created, before any handler is connected
    for (int k = 0; k < 4; ++k) {
        connect(optLoanCalc[k], &OptionButton::selected, this, [this, k] { optLoanCalc_Click(k); });
        optLoanCalc[k]->installEventFilter(this);  // the arrow keys, see eventFilter
    }

    cmdOk = form.get(loansrows::cmdOk);
    cmdCalculate = form.get(loansrows::cmdCalculate);
    cmdFinCharge = form.get(loansrows::cmdFinCharge);
    cmdPrint = form.get(loansrows::cmdPrint);
    cmdAnnAmort = form.get(loansrows::cmdAnnAmort);
    cmdMonAmort = form.get(loansrows::cmdMonAmort);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdCalculate, &QPushButton::clicked, this, &frmLoans::cmdCalculate_Click);
    connect(cmdFinCharge, &QPushButton::clicked, this, &frmLoans::cmdFinCharge_Click);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { fraPrint->showInFront(); });
    connect(cmdAnnAmort, &QPushButton::clicked, this, &frmLoans::cmdAnnAmort_Click);
    connect(cmdMonAmort, &QPushButton::clicked, this, &frmLoans::cmdMonAmort_Click);
}

void frmLoans::buildGrid() {
    fraGrid = new ScheduleGrid(this);
    connect(fraGrid, &ScheduleGrid::closed, this, [this] { cmdOk->setFocus(Qt::OtherFocusReason); });
}

void frmLoans::buildPrintPanel() {
    PrintPanelLayout layout;
    layout.hasNameBox = false;
    layout.printDirect = {QStringLiteral("cmdPD"), QStringLiteral("P&rint directly to printer"), 240, 240, 2295, 375};
    layout.viewReport = {QStringLiteral("cmdVR"), QStringLiteral("&View/Export report"), 240, 720, 2295, 375};
    layout.cancel = {QStringLiteral("cmdPrintCancel"), QStringLiteral("C&ancel"), 720, 2400, 1335, 375};
    fraPrint = new PrintPanel(this, QStringLiteral("fraPrint"), layout);
    PlaceTwips(fraPrint, 2385, 480, 2775, 2895);

    const FormControls form = BuildForm(fraPrint, kLoansPrintFields, {}, app().state);
    const QFont underlined = Underlined(BoldFont());
    fraIncAmort = form.get(loansrows::fraIncAmort);
    Option1 = form.get(loansrows::Option1);
    for (int k = 0; k < 2; ++k) {
        Option1[k]->setFont(underlined);
        Option1[k]->setEnabled(false);
        // "Annual" sets AmortKind to 2 and "Monthly" sets it to 1; schedulePrint reads 1 as
        // monthly and any other value as annual.
        connect(Option1[k], &OptionButton::selected, this, [this, k] { AmortKind = k == 0 ? 2 : 1; });
    }
    // The schedule choice stays disabled until Check1 is ticked.
    fraIncAmort->setEnabled(false);
    Check1 = form.get(loansrows::Check1);
    Check1->setFont(underlined);
    Check1->raise();  // on the top edge of the frame
    connect(Check1, &QCheckBox::toggled, this, &frmLoans::Check1_Click);

    connect(fraPrint, &PrintPanel::destinationChosen, this, &frmLoans::printClicked);
    connect(fraPrint, &PrintPanel::cancelled, fraPrint, &QWidget::hide);
}

// ---- Mode, activation and the solve --------------------------------------------------

void frmLoans::showMode(int index) {
    // Index 0 solves the repayment, 1 the principal, 2 the period and 3 the rate, matching the
    // cases in LoanCalc. Only the solved box loses its focus and editing.
    Label12_1->setText(QString::fromLatin1(kLoanModes[index]));
    for (int k = 0; k < 4; ++k) {
        NumBox* box = solvedBox_[k];
        const bool solved = k == index;
        box->setReadOnly(solved);
        box->setFocusPolicy(solved ? Qt::NoFocus : Qt::StrongFocus);
        SetBaseColour(box, solved ? kSolvedYellow : kInputWhite);
    }
}

void frmLoans::optLoanCalc_Click(int index) {
    // The mode is stored as its text, not its index; Form_Activate maps it back with
    // LoanModeIndex.
    app().state.LoanCalcMode = kLoanModes[index];
    showMode(index);
    // When the principal is solved (mode 1), the focus goes to the period; in every other mode it
    // goes to the principal. eventFilter reads modeFocus_ afterwards.
    modeFocus_ = index == 1 ? numPeriod : numPrinAmount;
    modeFocus_->setFocus(Qt::OtherFocusReason);
}

bool frmLoans::eventFilter(QObject* watched, QEvent* event) {
    // An arrow key on a mode option selects the next option, whose click puts the focus on
    // a box, and then the option button takes the focus for itself. So the button handles
    // the key here, and the box the mode chose gets the focus back after it.
    const bool option = std::find(optLoanCalc.begin(), optLoanCalc.end(), watched) != optLoanCalc.end();
    if (option && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
            modeFocus_ = nullptr;
            watched->event(event);
            // modeFocus_ is non-null only if handling the key switched the mode, and then that
            // mode's box gets the focus back.
            if (modeFocus_) modeFocus_->setFocus(Qt::OtherFocusReason);
            modeFocus_ = nullptr;
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

void frmLoans::Form_Activate() {
    Module1& m = app().state;
    const int index = LoanModeIndex(m.LoanCalcMode);
    // A stored mode text that matches no mode gives a negative index; the boxes are then left
    // alone, but the loan is still solved.
    if (index >= 0) {
        showMode(index);
        // Selecting the option runs its handler only when the selection changes.
        optLoanCalc[index]->select();
        // The three other figures into their boxes (their bindings store them again).
        const double principal = m.LoanPrincipal, period = m.LoanPeriod, rate = m.LoanRate,
                     repayment = m.LoanRepayment;
        // The solved box is skipped here because LoanCalc fills it. Every figure is copied first,
        // since setting a box stores its value back into the state.
        if (index != 1) numPrinAmount->setValue(principal);
        if (index != 2) numPeriod->setValue(period);
        if (index != 3) numIntRate->setValue(rate);
        if (index != 0) numMonRePay->setValue(repayment);
    }
    LoanCalc();
    // "DOWN" means the totals are showing; the field table creates them hidden.
    if (m.FinChargesState == "DOWN") {
        setTotalsVisible(true);
        writeTotals();
    }
}

void frmLoans::LoanCalc() {
    Module1& m = app().state;
    // The error marker is hidden before each solve; only a rate solve that reports RateMarker
    // shows it again.
    Text1->hide();
    const LoanCalcResult r = gravon::LoanCalc(m);
    switch (r.Solved) {
    case 0: numMonRePay->setValue(m.LoanRepayment); break;
    case 1: numPrinAmount->setValue(m.LoanPrincipal); break;
    case 2: {
        // Both figures are read before either box is set, because setting the period box stores
        // through its binding before the repayment is written.
        const double period = m.LoanPeriod, repayment = m.LoanRepayment;
        numPeriod->setValue(period);
        numMonRePay->setValue(repayment);
        break;
    }
    case 3:
        if (r.RateMarker) {
            Text1->show();
            Text1->raise();
        }
        numIntRate->setValue(m.LoanRate);
        break;
    default: break;
    }
    // The totals are recomputed only while they are shown; hidden totals are filled when "&Fin.
    // charges" opens them.
    if (m.FinChargesState == "DOWN") writeTotals();
}

void frmLoans::cmdCalculate_Click() {
    WindowHourglass hourglass(this);
    LoanCalc();
}

void frmLoans::writeTotals() {
    numAns1->setValue(LoanTotalInterest(app().state));
    numAns2->setValue(LoanTotalRepayments(app().state));
}

void frmLoans::setTotalsVisible(bool visible) {
    for (QWidget* label : totalLabels_) label->setVisible(visible);
    numAns1->setVisible(visible);
    numAns2->setVisible(visible);
}

void frmLoans::cmdFinCharge_Click() {
    Module1& m = app().state;
    // Each press toggles between "UP" (hidden) and "DOWN" (shown), and fresh totals are written on
    // the way down.
    if (m.FinChargesState == "UP") {
        setTotalsVisible(true);
        writeTotals();
        m.FinChargesState = "DOWN";
    } else {
        setTotalsVisible(false);
        m.FinChargesState = "UP";
    }
}

// ---- The schedules -------------------------------------------------------------------

void frmLoans::cmdMonAmort_Click() {
    WindowHourglass hourglass(this);
    Module1& m = app().state;
    // For an incomplete loan the ready flag is cleared, the focus goes to the principal and no
    // schedule is shown.
    if (!LoanComplete(m)) {
        m.MonthlyGridReady = 0;
        numPrinAmount->setFocus(Qt::OtherFocusReason);
        return;
    }
    MonthlyAmortisation(m);
    m.MonthlyGridReady = 1;
    fraGrid->showMonths(MonthlySchedule(m));
}

void frmLoans::cmdAnnAmort_Click() {
    WindowHourglass hourglass(this);
    Module1& m = app().state;
    // An annual schedule also needs at least 13 months; a 12-month loan is refused the same way.
    if (!LoanComplete(m) || m.LoanPeriod < 13) {
        m.AnnualGridReady = 0;
        numPrinAmount->setFocus(Qt::OtherFocusReason);
        return;
    }
    gravon::CalcAnnAmort(m);
    m.AnnualGridReady = 1;
    // The second argument is true only when ScheduleKind is 2.
    fraGrid->showYears(YearlySchedule(m), m.ScheduleKind == 2);
}

// ---- The printout --------------------------------------------------------------------

void frmLoans::Check1_Click() {
    if (Check1->isChecked()) {
        IncludeAmort = 1;
        // Selecting "Annual" sets AmortKind to 2 only if the selection changes; if it was already
        // selected, the earlier value stays.
        Option1[0]->select();
        fraIncAmort->setEnabled(true);
        for (OptionButton* option : Option1) option->setEnabled(true);
    } else {
        IncludeAmort = 0;
        fraIncAmort->setEnabled(false);
        for (OptionButton* option : Option1) option->setEnabled(false);
    }
}

LoanSchedulePrint frmLoans::schedulePrint() const {
    // Without a tick there is no schedule, whatever AmortKind holds.
    if (IncludeAmort != 1) return LoanSchedulePrint::None;
    return AmortKind == 1 ? LoanSchedulePrint::Monthly : LoanSchedulePrint::Annual;
}

void frmLoans::printClicked(int destination) {
    {
        WindowHourglass hourglass(this);
        LoanCalc();
    }
    const Module1& m = app().state;
    // The loan is solved again just above, so what is printed matches the boxes.
    if (!LoanComplete(m)) return;  // nothing to print; the panel stays
    if (!WriteLoanPrintData()) return;
    // The report template and title are chosen by the mode index together with the schedule
    // choice.
    const LoanReportChoice report = LoanReportFor(LoanModeIndex(m.LoanCalcMode), schedulePrint());
    RunReportTo(app(), QString::fromStdString(report.templateFile), destination,
              ExportHintTitle(QString::fromStdString(report.titleStem)));
    // The print panel is hidden only after a successful write and the report run.
    unsetCursor();
    fraPrint->hide();
}

bool frmLoans::WriteLoanPrintData() {
    // PrintRows returns the Loans row and, only when schedulePrint asks for one, the schedule rows
    // in amort.
    const LoanPrintout printout = PrintRows(app().state, schedulePrint());
    QList<PrintTableWrite> print = {PrintTableWrite::SingleRow(QStringLiteral("Loans"), RecordOf(printout.loans))};
    if (printout.amort) {
        QList<PrintRecord> rows;
        for (const PrintRow& row : *printout.amort) rows.append(RecordOf(row));
        print.append(PrintTableWrite::Rows(QStringLiteral("Amort"), rows));
    }
    // The Loans row and the schedule's rows go in together or not at all, so a failure
    // leaves the previous printout whole.
    // On a failure the tables still hold the previous print: running the report would
    // print another loan's figures as these.
    return TellWritten(this, WritePrintTables(app().folder, print));
}

}  // namespace gravon

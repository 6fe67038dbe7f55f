#include "finance/frmloans.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <string>

#include "finance/frmloansfields.h"
#include "finance/model/loanprintout.h"
#include "finance/model/loanschedule.h"
#include "finance/model/loansolver.h"
#include "platform/appcontext.h"
#include "platform/form.h"
#include "platform/hourglass.h"
#include "platform/looks.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "platform/printrecord.h"
#include "platform/reportrun.h"
#include "platform/twips.h"
#include "store/printstore.h"
#include "taxyear/numbers.h"

namespace gravon {

namespace {

const QColor kSolvedYellow(255, 255, 0);
const QColor kInputWhite(255, 255, 255);
const QColor kGridGrey(128, 128, 128);

// A schedule grid's layout: its headings and their width factors.
struct GridLayout {
    std::array<const char*, 4> headings;
    std::array<double, 4> factors;
};
const GridLayout kMonthlyGrid{{" Month   ", "Capital payment ", "Interest payment", "    Balance    "}, {1.2, 1.3, 1.4, 1.9}};
const GridLayout kAnnualGrid{{" Year ", "Capital payments", "Interest payment", "    Balance      "}, {1.2, 1.3, 1.4, 1.5}};

constexpr int kGridLeft = 1320, kGridTop = 240;  // the schedule frame's place in the window
constexpr const char* kCellFormat = "# ### ### ###.00";
constexpr int kHeadingRowTwips = 250;  // rows 0 and 1
constexpr int kRowTwips = 240;         // the other rows

}  // namespace

frmLoans::frmLoans(AppContext& app) : ChildWindow(app, QStringLiteral("frmLoans"), QStringLiteral("Loans"), 7545, 3900) {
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

    form.get<Label>("Label12_2")->setFont(Underlined(BoldFont(9.75)));
    Label12_1 = form.get<Label>("Label12_1");
    numPrinAmount = form.box("numPrinAmount");
    numPeriod = form.box("numPeriod");
    numIntRate = form.box("numIntRate");
    numMonRePay = form.box("numMonRePay");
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

    numAns1 = form.box("numAns1");
    numAns2 = form.box("numAns2");
    totalLabels_ = {form.get<Label>("Label11_4"), form.get<Label>("Label11_5"), form.get<Label>("Label11_11"),
                    form.get<Label>("Label11_12")};

    fraLoanCalcMode = form.get<Frame>("fraLoanCalcMode");
    for (int k = 0; k < 4; ++k) optLoanCalc[k] = form.get<OptionButton>("optLoanCalc_" + std::to_string(k));
    optLoanCalc[0]->select();  // as created, before any handler is connected
    for (int k = 0; k < 4; ++k) {
        connect(optLoanCalc[k], &OptionButton::selected, this, [this, k] { optLoanCalc_Click(k); });
        optLoanCalc[k]->installEventFilter(this);  // the arrow keys, see eventFilter
    }

    cmdOk = form.get<Button>("cmdOk");
    cmdCalculate = form.get<Button>("cmdCalculate");
    cmdFinCharge = form.get<Button>("cmdFinCharge");
    cmdPrint = form.get<Button>("cmdPrint");
    cmdAnnAmort = form.get<Button>("cmdAnnAmort");
    cmdMonAmort = form.get<Button>("cmdMonAmort");
    connect(cmdOk, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdCalculate, &QPushButton::clicked, this, &frmLoans::cmdCalculate_Click);
    connect(cmdFinCharge, &QPushButton::clicked, this, &frmLoans::cmdFinCharge_Click);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { fraPrint->showInFront(); });
    connect(cmdAnnAmort, &QPushButton::clicked, this, &frmLoans::cmdAnnAmort_Click);
    connect(cmdMonAmort, &QPushButton::clicked, this, &frmLoans::cmdMonAmort_Click);
}

void frmLoans::buildGrid() {
    fraGrid = new Frame(this, QStringLiteral("fraGrid"), QString(), kGridGrey);
    PlaceTwips(fraGrid, kGridLeft, kGridTop, 5295, 3735);
    grdPayments = new QTableWidget(fraGrid);
    grdPayments->setObjectName(QStringLiteral("grdPayments"));
    grdPayments->setFont(BoldFont());
    grdPayments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPayments->setTabKeyNavigation(false);  // the arrows move in the schedule; Tab leaves it
    grdPayments->setSelectionMode(QAbstractItemView::NoSelection);
    grdPayments->verticalHeader()->hide();  // the month or year number is column 0
    grdPayments->verticalHeader()->setMinimumSectionSize(1);
    grdPayments->verticalHeader()->setDefaultSectionSize(Twips(kRowTwips));
    grdPayments->horizontalHeader()->setFont(BoldFont());
    grdPayments->horizontalHeader()->setMinimumSectionSize(1);
    grdPayments->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdPayments->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grdPayments->horizontalHeader()->setFixedHeight(Twips(kHeadingRowTwips));
    grdPayments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdPayments->setColumnCount(4);
    cmdGridClose = new Button(fraGrid, QStringLiteral("cmdGridClose"), QStringLiteral("&OK"));
    PlaceTwips(cmdGridClose, 2280, 3240, 975, 375);
    connect(cmdGridClose, &QPushButton::clicked, this, &frmLoans::cmdGridClose_Click);
    fraGrid->hide();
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
    fraIncAmort = form.get<Frame>("fraIncAmort");
    for (int k = 0; k < 2; ++k) {
        Option1[k] = form.get<OptionButton>("Option1_" + std::to_string(k));
        Option1[k]->setFont(underlined);
        Option1[k]->setEnabled(false);
        connect(Option1[k], &OptionButton::selected, this, [this, k] { AmortKind = k == 0 ? 2 : 1; });
    }
    fraIncAmort->setEnabled(false);
    Check1 = form.get<CheckBox>("Check1");
    Check1->setFont(underlined);
    Check1->raise();  // on the top edge of the frame
    connect(Check1, &QCheckBox::toggled, this, &frmLoans::Check1_Click);

    connect(fraPrint, &PrintPanel::destinationChosen, this, &frmLoans::printClicked);
    connect(fraPrint, &PrintPanel::cancelled, fraPrint, &QWidget::hide);
}

// ---- Mode, activation and the solve --------------------------------------------------

void frmLoans::showMode(int index) {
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
    app().state.LoanCalcMode = kLoanModes[index];
    showMode(index);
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
    if (index >= 0) {
        showMode(index);
        // Selecting the option runs its handler only when the selection changes.
        optLoanCalc[index]->select();
        // The three other figures into their boxes (their bindings store them again).
        const double principal = m.LoanPrincipal, period = m.LoanPeriod, rate = m.LoanRate,
                     repayment = m.LoanRepayment;
        if (index != 1) numPrinAmount->setValue(principal);
        if (index != 2) numPeriod->setValue(period);
        if (index != 3) numIntRate->setValue(rate);
        if (index != 0) numMonRePay->setValue(repayment);
    }
    LoanCalc();
    if (m.FinChargesState == "DOWN") {
        setTotalsVisible(true);
        writeTotals();
    }
}

void frmLoans::LoanCalc() {
    Module1& m = app().state;
    Text1->hide();
    const LoanCalcResult r = gravon::LoanCalc(m);
    switch (r.solved) {
    case 0: numMonRePay->setValue(m.LoanRepayment); break;
    case 1: numPrinAmount->setValue(m.LoanPrincipal); break;
    case 2: {
        const double period = m.LoanPeriod, repayment = m.LoanRepayment;
        numPeriod->setValue(period);
        numMonRePay->setValue(repayment);
        break;
    }
    case 3:
        if (r.rateMarker) {
            Text1->show();
            Text1->raise();
        }
        numIntRate->setValue(m.LoanRate);
        break;
    default: break;
    }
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
    for (Label* label : totalLabels_) label->setVisible(visible);
    numAns1->setVisible(visible);
    numAns2->setVisible(visible);
}

void frmLoans::cmdFinCharge_Click() {
    Module1& m = app().state;
    if (m.FinChargesState == "UP") {
        setTotalsVisible(true);
        writeTotals();
        m.FinChargesState = "DOWN";
    } else {
        setTotalsVisible(false);
        m.FinChargesState = "UP";
    }
}

bool frmLoans::loanComplete() const {
    const Module1& m = app().state;
    return m.LoanPrincipal != 0 && m.LoanPeriod != 0 && m.LoanRate != 0 && m.LoanRepayment != 0;
}

// ---- The schedules -------------------------------------------------------------------

void frmLoans::layOutGrid(int rows, const std::array<const char*, 4>& headings, bool scrollBar) {
    PlaceTwips(fraGrid, kGridLeft, kGridTop, 5295, 3735);
    PlaceTwips(grdPayments, 0, 0, 5295, 3180);
    PlaceTwips(cmdGridClose, 2280, 3240, 975, 375);
    fraGrid->showInFront();

    grdPayments->clearContents();
    grdPayments->setColumnCount(4);
    grdPayments->setRowCount(rows - 1);  // row 0 is the heading row
    QStringList labels;
    for (const char* heading : headings) labels << QString::fromLatin1(heading);
    grdPayments->setHorizontalHeaderLabels(labels);
    if (rows > 1) grdPayments->setRowHeight(0, Twips(kHeadingRowTwips));
    grdPayments->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void frmLoans::fitGridWidth(const std::array<double, 4>& factors, bool scrollBar, int extraTwips) {
    // Each column is its heading's width times its factor, but never narrower than its
    // heading or its widest figure needs within the margins the grid draws them in.
    const QHeaderView* header = grdPayments->horizontalHeader();
    const QStyle* style = grdPayments->style();
    const int headingMargins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int cellMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdPayments) + 1);
    const QFontMetrics headingFont(header->font());
    const QFontMetrics cellFont(grdPayments->font());
    int columns = 0;
    for (int c = 0; c < 4; ++c) {
        const QString heading = grdPayments->horizontalHeaderItem(c)->text();
        int width = Twips(static_cast<int>(std::lround(TextTwips(font(), heading) * factors[c])));
        width = std::max(width, headingFont.horizontalAdvance(heading) + headingMargins);
        for (int r = 0; r < grdPayments->rowCount(); ++r)
            if (const QTableWidgetItem* item = grdPayments->item(r, c))
                width = std::max(width, cellFont.horizontalAdvance(item->text()) + cellMargins);
        grdPayments->setColumnWidth(c, width);
        columns += width;
    }
    // The allowance beside the columns holds the whole scroll bar when there is one; the
    // grid's own border comes on top.
    int extra = Twips(extraTwips);
    if (scrollBar)
        extra = std::max(extra, style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdPayments->verticalScrollBar()));
    const int gridWidth = columns + extra + 2 * grdPayments->frameWidth();
    grdPayments->resize(gridWidth, grdPayments->height());
    // The frame keeps its place unless the grid would then reach past the window's right
    // edge; then it moves left just far enough.
    const int left = std::max(0, std::min(Twips(kGridLeft), width() - gridWidth));
    fraGrid->setGeometry(left, fraGrid->y(), gridWidth, fraGrid->height());
    cmdGridClose->move(gridWidth / 2 - Twips(488), cmdGridClose->y());
}

void frmLoans::fillGridRow(int row, int number, double capital, double interest, double balance) {
    const QString cells[4] = {QString::number(number), QString::fromStdString(FormatGrouped(capital, kCellFormat)),
                              QString::fromStdString(FormatGrouped(interest, kCellFormat)),
                              QString::fromStdString(FormatGrouped(balance, kCellFormat))};
    for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(Qt::AlignCenter);
        if (c == 0) item->setBackground(palette().color(QPalette::Button));  // the fixed column
        grdPayments->setItem(row - 1, c, item);
    }
}

namespace {

// The height of grid rows 1 to `last`, twips: row 1 is 250, the others 240.
int RowsTwips(int last) { return last < 1 ? 0 : kHeadingRowTwips + (last - 1) * kRowTwips; }

// Size the grid and its frame to a height of `gridTwips`, the button below it.
void SizeToRows(QWidget* grid, QWidget* frame, QWidget* button, int gridTwips) {
    grid->resize(grid->width(), Twips(gridTwips));
    frame->resize(frame->width(), Twips(gridTwips + 500));
    button->move(button->x(), Twips(gridTwips + 500 - 480));
}

}  // namespace

void frmLoans::cmdMonAmort_Click() {
    WindowHourglass hourglass(this);
    Module1& m = app().state;
    if (!loanComplete()) {
        m.MonthlyGridReady = 0;
        numPrinAmount->setFocus(Qt::OtherFocusReason);
        return;
    }
    MonthlyAmortisation(m);
    m.MonthlyGridReady = 1;
    const int months = ScheduleMonths(m);
    const bool scrollBar = months > 10;
    layOutGrid(months + 1, kMonthlyGrid.headings, scrollBar);
    if (!scrollBar) SizeToRows(grdPayments, fraGrid, cmdGridClose, 445 + RowsTwips(months));
    for (int month = 1; month <= months; ++month) {
        const ScheduleLine line = MonthLine(m, month);
        fillGridRow(month, line.number, line.capital, line.interest, line.balance);
    }
    fitGridWidth(kMonthlyGrid.factors, scrollBar, scrollBar ? 320 : 0);
}

void frmLoans::cmdAnnAmort_Click() {
    WindowHourglass hourglass(this);
    Module1& m = app().state;
    if (m.LoanPrincipal == 0 || m.LoanPeriod < 13 || m.LoanRate == 0 || m.LoanRepayment == 0) {
        m.AnnualGridReady = 0;
        numPrinAmount->setFocus(Qt::OtherFocusReason);
        return;
    }
    gravon::CalcAnnAmort(m);
    m.AnnualGridReady = 1;
    const bool partYear = m.ScheduleKind == 2;
    const int rows = m.ScheduleYear + (partYear ? 2 : 1);
    const bool scrollBar = m.ScheduleYear > 10 || (m.ScheduleYears > 10 && partYear);
    layOutGrid(rows, kAnnualGrid.headings, scrollBar);
    if (m.ScheduleYear <= 10) {
        // Every row in view: the part year's row counts too.
        const int shownRows = rows - 1;
        const int extra = m.ScheduleYear < 2 ? 625 : 350;
        const int gridTwips = (partYear && m.ScheduleYear >= 2 ? RowsTwips(shownRows) : RowsTwips(m.ScheduleYear)) + extra;
        SizeToRows(grdPayments, fraGrid, cmdGridClose, gridTwips);
    }
    const int years = ScheduleYearRows(m);
    for (int y = 1; y <= years; ++y) {
        const ScheduleLine line = YearLine(m, y);
        fillGridRow(y, line.number, line.capital, line.interest, line.balance);
    }
    fitGridWidth(kAnnualGrid.factors, scrollBar, scrollBar ? 330 : 100);
}

void frmLoans::cmdGridClose_Click() {
    grdPayments->clearContents();
    fraGrid->hide();
    cmdOk->setFocus(Qt::OtherFocusReason);
}

// ---- The printout --------------------------------------------------------------------

void frmLoans::Check1_Click() {
    if (Check1->isChecked()) {
        IncludeAmort = 1;
        Option1[0]->select();
        fraIncAmort->setEnabled(true);
        for (OptionButton* option : Option1) option->setEnabled(true);
    } else {
        IncludeAmort = 0;
        fraIncAmort->setEnabled(false);
        for (OptionButton* option : Option1) option->setEnabled(false);
    }
}

void frmLoans::printClicked(int destination) {
    {
        WindowHourglass hourglass(this);
        LoanCalc();
    }
    if (!loanComplete()) return;  // nothing to print; the panel stays
    const Module1& m = app().state;
    const LoanSchedulePrint schedule = IncludeAmort != 1 ? LoanSchedulePrint::None
                                       : AmortKind == 1  ? LoanSchedulePrint::Monthly
                                                         : LoanSchedulePrint::Annual;
    if (!WriteLoanPrintData()) return;
    const LoanReportChoice report = LoanReportFor(LoanModeIndex(m.LoanCalcMode), schedule);
    RunReportTo(app(), QString::fromStdString(report.templateFile), destination,
              ExportHintTitle(QString::fromStdString(report.titleStem)));
    unsetCursor();
    fraPrint->hide();
}

bool frmLoans::WriteLoanPrintData() {
    Module1& m = app().state;
    const bool totals = m.FinChargesState == "DOWN";
    const bool withSchedule = IncludeAmort == 1;
    const bool annual = AmortKind != 1;

    PrintRecordBuilder row;
    row.text(QStringLiteral("Heading"), QString::fromStdString(m.LoanCalcMode))
        .number(QStringLiteral("Num1"), m.LoanPrincipal)
        .number(QStringLiteral("Num2"), m.LoanPeriod)
        .number(QStringLiteral("Num3"), m.LoanRate)
        .number(QStringLiteral("Num4"), m.LoanRepayment)
        .text(QStringLiteral("FinText1"), totals ? QStringLiteral("Total Interest") : QString())
        .text(QStringLiteral("FinText1A"), totals ? QStringLiteral(": R") : QString());
    if (totals)
        row.number(QStringLiteral("FinNum1"), LoanTotalInterest(m));
    else
        row.whole(QStringLiteral("FinNum1"), 0);
    row.text(QStringLiteral("FinText2"), totals ? QStringLiteral("Total Repayments") : QString());
    if (totals)
        row.number(QStringLiteral("FinNum2"), LoanTotalRepayments(m));
    else
        row.whole(QStringLiteral("FinNum2"), 0);
    if (withSchedule) row.text(QStringLiteral("YearMon"), annual ? QStringLiteral("Year") : QStringLiteral("Month"));
    QList<PrintTableWrite> print = {PrintTableWrite::SingleRow(QStringLiteral("Loans"), row.record())};

    if (withSchedule) {
        PrintRowsBuilder rows;
        const auto add = [&rows](const ScheduleLine& line) {
            rows.addRow()
                .whole(QStringLiteral("Year"), line.number)
                .number(QStringLiteral("Capital"), line.capital)
                .number(QStringLiteral("Interest"), line.interest)
                .number(QStringLiteral("Required"), line.balance);
        };
        if (annual) {
            gravon::CalcAnnAmort(m);
            for (int y = 1; y <= ScheduleYearRows(m); ++y) add(YearLine(m, y));
        } else {
            MonthlyAmortisation(m);
            for (int month = 1; month <= ScheduleMonths(m); ++month) add(MonthLine(m, month));
        }
        print.append(PrintTableWrite::Rows(QStringLiteral("Amort"), rows.records()));
    }
    // The Loans row and the schedule's rows go in together or not at all, so a failure
    // leaves the previous printout whole.
    const StoreResult written = WritePrintTables(app().folder.crysprinPath(), print);
    if (!written) {
        // The tables still hold the previous print: running the report would print
        // another loan's figures as these.
        MsgBox(this, written.message, MsgIcon::Critical);
        return false;
    }
    return true;
}

}  // namespace gravon

#include "finance/frmloans.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QGuiApplication>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "finance/model/loanprintout.h"
#include "finance/model/loanschedule.h"
#include "finance/model/loansolver.h"
#include "platform/appcontext.h"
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

constexpr int kCaptionLeft = 360, kCaptionWidth = 1695;
constexpr int kColonLeft = 2040, kColonWidth = 375;
constexpr int kLineHeight = 255;

// One line of the form: its caption and colon labels, its box and what the box is bound
// to. A box with a message refuses a figure outside its bounds with that message when the
// user leaves it, and the focus goes back.
struct LoanLine {
    const char* captionName;
    const char* caption;
    const char* colonName;
    const char* colon;
    int top;
    const char* box;
    NumBox::Kind kind;
    BoxFormat format;
    int boxLeft, boxWidth;
    double Module1::*value;
    bool boundMessage;  // the box refuses figures outside its bounds with its message
    const char* msgText;
    const char* msgTitle;
    bool blankToZero;  // an empty or zero entry becomes the value 0 on leaving
    const char* unitName;
    const char* unit;
    int unitWidth;
};

// The digits the period and rate boxes take go beyond their bounds (600 months, 50 %),
// so that a figure above them can be typed and answered with its message.
const LoanLine kLines[4] = {
    {"Label11_0", "Principal amount", "Label11_7", ": R", 960, "numPrinAmount", NumBox::Kind::Double,
     AmountFormat(8, 2, 99999999.99), 2520, 1575, &Module1::LoanPrincipal, false, "", "", true, nullptr, nullptr, 0},
    {"Label11_1", "Period", "Label11_8", ": ", 1200, "numPeriod", NumBox::Kind::Whole, BoxFormat{0, 3, 0, 0.0, 600.0},
     3360, 735, &Module1::LoanPeriod, true, "The maximum period  allowed is 600 months", "Incorrect Period!", false,
     "Label11_13", "months.", 735},
    {"Label11_2", "Interest rate", "Label11_9", ": ", 1440, "numIntRate", NumBox::Kind::Double,
     BoxFormat{3, 3, 3, 0.0, 50.0}, 3360, 735, &Module1::LoanRate, true, "The maximum interest rate allowed is 50%",
     "Incorrect Interest Rate!", true, "Label11_14", "% p.a.", 615},
    {"Label11_3", "Monthly repayment", "Label11_10", ": R", 1680, "numMonRePay", NumBox::Kind::Double,
     AmountFormat(7, 2, 9999999.99), 2640, 1455, &Module1::LoanRepayment, false, "", "", true, nullptr, nullptr, 0},
};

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

// A box's or marker's own background colour (its base).
void SetBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

}  // namespace

frmLoans::frmLoans(AppContext& app) : ChildWindow(app, QStringLiteral("frmLoans"), QStringLiteral("Loans"), 7545, 3900) {
    setFont(BoldFont());
    buildRows();
    buildModeFrame();
    buildButtons();
    buildGrid();
    buildPrintPanel();
}

// ---- Building the window -------------------------------------------------------------

void frmLoans::buildRows() {
    auto* title = new Label(this, QStringLiteral("Label12_2"), QStringLiteral("Loans :"));
    QFont underlined = BoldFont(9.75);
    underlined.setUnderline(true);
    title->setFont(underlined);
    PlaceTwips(title, 240, 120, 855, kLineHeight);

    auto* modeCaption = new Label(this, QStringLiteral("Label12_0"), QStringLiteral("Calculate mode"));
    PlaceTwips(modeCaption, kCaptionLeft, 480, kCaptionWidth, kLineHeight);
    auto* modeColon = new Label(this, QStringLiteral("Label11_6"), QStringLiteral(": "));
    PlaceTwips(modeColon, kColonLeft, 480, kColonWidth, kLineHeight);
    Label12_1 = new Label(this, QStringLiteral("Label12_1"), QString());
    PlaceTwips(Label12_1, 2760, 480, 2055, kLineHeight);

    std::array<NumBox*, 4> boxes{};
    for (int k = 0; k < 4; ++k) {
        const LoanLine& line = kLines[k];
        auto* caption = new Label(this, QString::fromLatin1(line.captionName), QString::fromLatin1(line.caption));
        PlaceTwips(caption, kCaptionLeft, line.top, kCaptionWidth, kLineHeight);
        auto* colon = new Label(this, QString::fromLatin1(line.colonName), QString::fromLatin1(line.colon));
        PlaceTwips(colon, kColonLeft, line.top, kColonWidth, kLineHeight);
        auto* box = new NumBox(this, QString::fromLatin1(line.box), line.kind);
        ApplyFormat(box, line.format);
        PlaceTwips(box, line.boxLeft, line.top, line.boxWidth, kLineHeight);
        if (line.unitName) {
            auto* unit = new Label(this, QString::fromLatin1(line.unitName), QString::fromLatin1(line.unit));
            PlaceTwips(unit, 4200, line.top, line.unitWidth, kLineHeight);
        }
        boxes[k] = box;

        double Module1::*value = line.value;
        connect(box, &NumBox::valueChanged, this, [this, box, value] { app().state.*value = box->value(); });
        if (line.boundMessage) {
            // The message is kept in MsgText and MsgTitle before it shows.
            MessageOnRejection(box, QString::fromLatin1(line.msgText), QString::fromLatin1(line.msgTitle), [this, &line] {
                app().state.MsgText = line.msgText;
                app().state.MsgTitle = line.msgTitle;
            });
        }
        connect(box, &NumBox::lostFocus, this, [box, &line] {
            if (!line.blankToZero) return;
            // Blank to zero: an entry that reads as 0 becomes the value 0; any other entry
            // is entered again as the box's value.
            const double typed = ReadNumber(box->text().toStdString());
            box->setValue(typed == 0 ? 0.0 : typed);
            box->deselect();
        });
    }
    numPrinAmount = boxes[0];
    numPeriod = boxes[1];
    numIntRate = boxes[2];
    numMonRePay = boxes[3];
    // The box each mode solves, in the order of the mode options.
    solvedBox_ = {numMonRePay, numPrinAmount, numPeriod, numIntRate};
    // Tab order: top to bottom.
    setTabOrder(numPrinAmount, numPeriod);
    setTabOrder(numPeriod, numIntRate);
    setTabOrder(numIntRate, numMonRePay);

    Text1 = new QLineEdit(QStringLiteral("   Error"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(BoldFont());
    Text1->setFrame(false);
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    SetBackground(Text1, palette().color(QPalette::Button));
    PlaceTwips(Text1, 2760, 1450, 1335, 210);
    Text1->hide();

    // The two totals, hidden until "&Fin. charges".
    struct TotalLine {
        const char* captionName;
        const char* caption;
        const char* colonName;
        const char* box;
        int top;
        NumBox** member;
    };
    const TotalLine totals[2] = {{"Label11_4", "Total Interest", "Label11_11", "numAns1", 2160, &numAns1},
                                 {"Label11_5", "Total Repayments", "Label11_12", "numAns2", 2400, &numAns2}};
    for (int k = 0; k < 2; ++k) {
        const TotalLine& t = totals[k];
        auto* caption = new Label(this, QString::fromLatin1(t.captionName), QString::fromLatin1(t.caption));
        PlaceTwips(caption, kCaptionLeft, t.top, kCaptionWidth, kLineHeight);
        auto* colon = new Label(this, QString::fromLatin1(t.colonName), QStringLiteral(": R"));
        PlaceTwips(colon, kColonLeft, t.top, kColonWidth, kLineHeight);
        auto* box = new NumBox(this, QString::fromLatin1(t.box));
        MakeResult(box, Unbounded(AmountFormat(9, 2)));
        PlaceTwips(box, 2400, t.top, 1695, kLineHeight);
        *t.member = box;
        totalLabels_[k] = caption;
        totalLabels_[k + 2] = colon;
    }
    setTotalsVisible(false);
}

void frmLoans::buildModeFrame() {
    fraLoanCalcMode = new Frame(this, QStringLiteral("fraLoanCalcMode"), QStringLiteral("Calculate Mode"),
                                palette().color(QPalette::Window));
    PlaceTwips(fraLoanCalcMode, 5040, 960, 2415, 1335);
    for (int k = 0; k < 4; ++k) {
        optLoanCalc[k] = new OptionButton(fraLoanCalcMode, QStringLiteral("optLoanCalc_") + QString::number(k),
                                          QString::fromLatin1(kLoanModes[k]));
        PlaceTwips(optLoanCalc[k], 120, 240 + 240 * k, 1935, kLineHeight);
    }
    optLoanCalc[0]->select();  // as created, before any handler is connected
    for (int k = 0; k < 4; ++k) connect(optLoanCalc[k], &OptionButton::selected, this, [this, k] { optLoanCalc_Click(k); });
}

void frmLoans::buildButtons() {
    struct ButtonLine {
        const char* name;
        const char* caption;
        int left, top, width;
        Button** member;
    };
    const ButtonLine buttons[6] = {
        {"cmdOk", "&OK", 1080, 2880, 1095, &cmdOk},
        {"cmdCalculate", "&Calculate", 1080, 3360, 1095, &cmdCalculate},
        {"cmdFinCharge", "&Fin. charges", 2880, 2880, 1470, &cmdFinCharge},
        {"cmdPrint", "&Print", 2880, 3360, 1470, &cmdPrint},
        {"cmdAnnAmort", "&Annual Amort.", 5040, 2880, 1455, &cmdAnnAmort},
        {"cmdMonAmort", "Mo&nthly Amort.", 5040, 3360, 1455, &cmdMonAmort},
    };
    for (const ButtonLine& b : buttons) {
        *b.member = new Button(this, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
        PlaceTwips(*b.member, b.left, b.top, b.width, 375);
    }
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

    QFont underlined = BoldFont();
    underlined.setUnderline(true);
    fraIncAmort = new Frame(fraPrint, QStringLiteral("fraIncAmort"), QString(), PanelCyan());
    PlaceTwips(fraIncAmort, 240, 1200, 2295, 1095);
    const char* captions[2] = {"Annual", "Monthly "};
    for (int k = 0; k < 2; ++k) {
        Option1[k] = new OptionButton(fraIncAmort, QStringLiteral("Option1_") + QString::number(k),
                                      QString::fromLatin1(captions[k]));
        Option1[k]->setFont(underlined);
        PlaceTwips(Option1[k], 120, 360 + 360 * k, 1935, kLineHeight);
        Option1[k]->setEnabled(false);
        connect(Option1[k], &OptionButton::selected, this, [this, k] { AmortKind = k == 0 ? 2 : 1; });
    }
    fraIncAmort->setEnabled(false);
    Check1 = new CheckBox(fraPrint, QStringLiteral("Check1"), QStringLiteral("Include Amortization"));
    Check1->setFont(underlined);
    PlaceTwips(Check1, 360, 1200, 2055, kLineHeight);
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
        SetBackground(box, solved ? kSolvedYellow : kInputWhite);
    }
}

void frmLoans::optLoanCalc_Click(int index) {
    app().state.LoanCalcMode = kLoanModes[index];
    showMode(index);
    (index == 1 ? numPeriod : numPrinAmount)->setFocus(Qt::OtherFocusReason);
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
    RunReport(app(), QString::fromStdString(report.templateFile), destination,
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

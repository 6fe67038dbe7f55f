/*
 * Shows what one bond amount at one yearly rate costs over each comparison term, in a read-only
 * grid and a printout. The constructor builds the two input boxes from the field table, then the
 * grid, and registers the print record. CompareTerms, which the calculate button and every
 * activation run, recomputes terms_ from the program-wide amount and rate. FillComparisonGrid then
 * redraws the whole grid from terms_. Both the grid and the printout read terms_, so they show the
 * same comparison.
 */
#include "finance/frmloancomp.h"

#include <QHeaderView>
#include <QTableWidget>
#include <cmath>

#include "finance/financeform.h"
#include "finance/frmloancompfields.h"
#include "platform/appcontext.h"
#include "platform/hourglass.h"
#include "platform/twips.h"
#include "taxyear/numbers.h"

namespace gravon {

namespace {

// The grid's header row, with its blanks.
const char* const kHeadings[4] = {" Period ", "Monthly repayment", "   Total Interest   ", "  Total Paid    "};
// Each money cell is formatted with this grouped pattern; the widths below are in twips.
constexpr const char* kCellFormat = "# ### ### ##0.00 ";
constexpr int kGridLeft = 240;
constexpr int kGridTop = 1200;
constexpr int kHeadRowHeight = 250;
constexpr int kRowHeight = 285;

}  // namespace

frmLoanComp::frmLoanComp(AppContext& app)
    : FinanceWindow(app, QStringLiteral("frmLoanComp"), QStringLiteral("Loan Comparison"), 6735, 4020,
                    {"BondComp", "LoanComparison.rpt", QStringLiteral("Loan Comparison"), false, 3480, 960, 2820, 4680,
                     1920, 1200}) {
    Module1& m = app.state;
    const FormControls form = BuildForm(this, kLoanCompFields, kFinanceLayout, m);
    numBAmt = form.get(loancomprows::numBAmt);
    numIntRate = form.get(loancomprows::numIntRate);

    grdPayments = new QTableWidget(this);
    grdPayments->setObjectName(QStringLiteral("grdPayments"));
    grdPayments->setFont(PlainFont());
    grdPayments->horizontalHeader()->hide();
    grdPayments->verticalHeader()->hide();
    grdPayments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPayments->setSelectionMode(QAbstractItemView::NoSelection);
    grdPayments->setFocusPolicy(Qt::NoFocus);
    grdPayments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdPayments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdPayments->move(Twips(kGridLeft), Twips(kGridTop));

    connect(cmdCalculate, &QPushButton::clicked, this, &frmLoanComp::CompareTerms);

    // The first callback says whether there is anything to print. The second builds the record:
    // PAmt and IntRate, then MonRep1..N, IntPaid1..N and Total1..N from terms_ in order.
    setPrint([&m] { return ComparisonPrintable(m); },
             [this, &m] {
                 PrintRecordBuilder rec;
                 rec.number("PAmt", m.ComparisonAmount).number("IntRate", m.ComparisonRate);
                 for (int k = 0; k < kComparisonTerms; ++k) {
                     const QString n = QString::number(k + 1);
                     rec.number("MonRep" + n, terms_[k].repayment)
                         .number("IntPaid" + n, terms_[k].interest)
                         .number("Total" + n, terms_[k].total);
                 }
                 return rec;
             });

    // terms_ is still value-initialised here, so every term has zero months and only the heading
    // row is filled.
    FillComparisonGrid();
}

void frmLoanComp::Form_Activate() {
    const Module1& m = app().state;
    const double amount = m.ComparisonAmount;
    const Single rate = m.ComparisonRate;
    // The program-wide figures go into the boxes before the terms are recomputed from that same
    // state.
    numBAmt->setValue(amount);
    numIntRate->setValue(rate);
    CompareTerms();
}

void frmLoanComp::CompareTerms() {
    terms_ = gravon::CompareTerms(app().state.ComparisonAmount, app().state.ComparisonRate);
    FillComparisonGrid();
}

void frmLoanComp::FillComparisonGrid() {
    WindowHourglass hourglass(this);
    // There is one heading row plus one row per term; the column count is fixed at the four
    // headings.
    grdPayments->setRowCount(kComparisonTerms + 1);
    grdPayments->setColumnCount(4);
    const auto cell = [this](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        // The heading row and the period column are shaded in the palette's button colour.
        if (row == 0 || column == 0) item->setBackground(palette().button());
        grdPayments->setItem(row, column, item);
    };
    for (int c = 0; c < 4; ++c) cell(0, c, QString::fromLatin1(kHeadings[c]));
    for (int r = 0; r <= kComparisonTerms; ++r)
        grdPayments->setRowHeight(r, Twips(r <= 1 ? kHeadRowHeight : kRowHeight));

    // The first column is 1.2 times as wide as its heading in the window's font.
    const double headingTwips =
        QFontMetrics(grdPayments->font()).horizontalAdvance(QString::fromLatin1(kHeadings[0])) * 1440.0 / logicalDpiX();
    // The heading's pixel advance is turned into twips at the device's horizontal DPI. For
    // example, 60 px at 96 dpi gives 900 twips, and 1.2 times that gives 1080 twips for the first
    // column.
    const int widths[4] = {static_cast<int>(std::lround(1.2 * headingTwips)), 1750, 1600, 1600};
    int total = 0;
    for (int c = 0; c < 4; ++c) {
        grdPayments->setColumnWidth(c, Twips(widths[c]));
        total += Twips(widths[c]);
    }
    int height = 0;
    for (int r = 0; r <= kComparisonTerms; ++r) height += grdPayments->rowHeight(r);
    // The grid is sized to its columns and rows plus 20 twips each way, because both scroll bars
    // are off.
    grdPayments->resize(total + Twips(20), height + Twips(20));

    for (int k = 0; k < kComparisonTerms; ++k) {
        const ComparisonTerm& t = terms_[k];
        if (t.months == 0) continue;  // no comparison yet
        // The row comes from the term's length in months: 60 months goes to row 1 and 360 months
        // to row 6. A term whose months are not a multiple of 60 shares a row with a shorter term.
        const int row = t.months / 60;
        cell(row, 0, QString::fromStdString(t.label));
        cell(row, 1, QString::fromStdString(FormatGrouped(t.repayment, kCellFormat)));
        cell(row, 2, QString::fromStdString(FormatGrouped(t.interest, kCellFormat)));
        cell(row, 3, QString::fromStdString(FormatGrouped(t.total, kCellFormat)));
    }
}

}  // namespace gravon

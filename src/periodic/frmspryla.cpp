/*
 * Builds and runs the Spryla window, which keeps no values of its own. Its ten boxes bind straight
 * into app().state, so a calculation runs periodic::SprylaCalculate on that state and ShowValues
 * redraws every box from it. "&Print" brings the print panel to the front. When the panel prints,
 * FinishPrint writes the single spryla row, runs the report only if the row was written, and hides
 * the panel.
 */
#include "periodic/frmspryla.h"

#include <QFrame>

#include "periodic/frmsprylafields.h"
#include "periodic/model/sprylamodel.h"
#include "platform/appcontext.h"
#include "platform/hourglass.h"
#include "platform/looks.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "report/reportrun.h"
#include "store/printstore.h"

namespace gravon {

namespace {

constexpr int kWidth = 8835;
constexpr int kHeight = 3660;

// A line across the figures' column above `top`.
void Rule(QWidget* parent, const QString& name, int top, int thickness) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, Qt::black);
    line->setPalette(p);
    // The line takes left 3060 and width 1335, exactly the figure boxes' column.
    PlaceTwips(line, 3060, top, 1335, thickness);
}

}  // namespace

frmSpryla::frmSpryla(AppContext& app)
    : ChildWindow(app, QStringLiteral("frmSpryla"), QStringLiteral("Spryla"), kWidth, kHeight) {
    setFont(BoldFont());
    // The form binds into the program-wide state, not a member, so a value typed here is seen by
    // the other windows too.
    form_ = BuildForm(this, periodic::kSprylaFields, FormLayout{}, this->app().state);
    // Line1 at 1620 sits just above Total tax (top 1680); the thicker Line2 at 2340 sits just
    // above Tax commitment (top 2400).
    Rule(this, QStringLiteral("Line1"), 1620, 15);
    Rule(this, QStringLiteral("Line2"), 2340, 30);

    cmdOk = form_.get(periodic::sprylarows::cmdOk);
    cmdCalculate = form_.get(periodic::sprylarows::cmdCalculate);
    cmPrint = form_.get(periodic::sprylarows::cmPrint);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdCalculate, &QPushButton::clicked, this, &frmSpryla::cmdCalculate_Click);
    // This button only shows the panel; printing happens through the callback given to printTo.
    connect(cmPrint, &QPushButton::clicked, this, [this] { Frame1->showInFront(); });
    // No default button: Enter does nothing here.

    PrintPanelLayout layout;
    layout.hasNameBox = false;
    layout.printDirect.left = 240;
    layout.printDirect.top = 240;
    layout.viewReport.left = 240;
    layout.viewReport.top = 720;
    layout.cancel.top = 1200;
    Frame1 = new PrintPanel(this, QStringLiteral("Frame1"), layout);
    PlaceTwips(Frame1, 5040, 1080, 2895, 1815);
    Frame1->printTo(this->app().state.PrintDestination, [this] { FinishPrint(); });
    // Cancelling only hides the panel, so nothing is written and no report runs.
    connect(Frame1, &PrintPanel::cancelled, Frame1, &QWidget::hide);
}

void frmSpryla::NEWCALC() { periodic::NEWCALC(app().state); }

void frmSpryla::ShowValues() {
    // Each write passes through the box's binding, which gives the income and the age the
    // values they already hold.
    ShowBound(form_, periodic::kSprylaFields, app().state);
    ShowResults(form_, periodic::kSprylaFields, app().state);
}

void frmSpryla::cmdCalculate_Click() {
    periodic::SprylaCalculate(app().state);
    ShowValues();
}

void frmSpryla::Form_Activate() {
    // cmdCalculate_Click already ends in ShowValues, so every activation writes the boxes twice.
    cmdCalculate_Click();
    ShowValues();
}

void frmSpryla::FinishPrint() {
    SprylaPrint();
    Frame1->hide();
}

void frmSpryla::SprylaPrint() {
    StoreResult written;
    {
        // The hourglass lives only for this block, so it is gone before any result message
        // appears.
        ScreenHourglass hourglass;
        written = WritePrintTables(app().folder, {PrintTableWrite::SingleRow(
                                                     QStringLiteral("spryla"), RecordOf(periodic::SprylaPrintFields(app().state)))});
        if (written) ReportRun(app(), QStringLiteral("sprylep.rpt"), QStringLiteral("Spryla"));
    }
    // On a failure the row still holds an earlier print, and no report ran.
    TellStoreResult(this, written);
}

}  // namespace gravon

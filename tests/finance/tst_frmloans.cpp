// The loans window as a user meets it, inside the main window's document area: typing
// into boxes found by name, the modes, activation, the totals, the error marker, the
// bound messages, the two schedule grids and the printout with its Loans and Amort rows,
// the preview and its export. Every test works in its own temporary program folder.

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>

#include "finance/financewindowfixture.h"
#include "finance/frmloans.h"
#include "finance/frmloansfields.h"
#include "finance/loancases.h"
#include "finance/model/loansolver.h"
#include "support/storetesthelp.h"
#include "taxyear/numbers.h"

using namespace gravon;
using namespace gravon::test;

namespace {

// The object name the program opens, reactivates and looks up the loans window by; `open`,
// `reactivate` and `windowUnderTest` all go through it.
const QString kLoans = QStringLiteral("frmLoans");
// Index k is the mode number, matching the optLoanCalc_k option and `kLoanModes[k]`, so a test
// expects box k to be the solved one when k equals the mode: 0 repayment, 1 principal, 2 period, 3
// rate.
const char* const kBoxes[4] = {"numMonRePay", "numPrinAmount", "numPeriod", "numIntRate"};  // solved, by mode

// The tests tell the solved box, painted yellow, from an editable one, painted white, by this
// palette colour.
QColor BaseOf(const QWidget* w) { return w->palette().color(QPalette::Base); }

// Gives exactly `columnCount` strings, with an empty string where a cell has no item, so a whole
// row can be compared with a worked case column by column.
QStringList GridRow(const QTableWidget* grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c) cells << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
    return cells;
}
// Turns the worked cases' standard strings into a `QStringList`, so they compare directly with
// grid texts and headings.
QStringList Strings(const std::vector<std::string>& v) {
    QStringList out;
    for (const std::string& s : v) out << QString::fromStdString(s);
    return out;
}
// Reads the horizontal heading texts in column order, for comparison with the case's heading
// lists.
QStringList Headings(const QTableWidget* grid) {
    QStringList out;
    for (int c = 0; c < grid->columnCount(); ++c) out << grid->horizontalHeaderItem(c)->text();
    return out;
}

// Every row of the grid can be brought into view: it lies inside the viewport, or the
// scroll bar reaches it.
bool EveryRowReachable(QTableWidget* grid) {
    // Only the last row is measured: once the view is scrolled to its end, every earlier row can
    // be reached by scrolling back up.
    const int last = grid->rowCount() - 1;
    QScrollBar* bar = grid->verticalScrollBar();
    // With a scroll bar, the view is moved to its end first; without one, nothing scrolls and the
    // last row must already lie in the viewport.
    if (bar->isVisible()) bar->setValue(bar->maximum());
    // Lets the scroll take effect before the row positions are read.
    QApplication::processEvents();
    // One past the last row's lowest pixel, in viewport coordinates.
    const int bottom = grid->rowViewportPosition(last) + grid->rowHeight(last);
    // For example, a last row at 280 and 20 px tall ends at 300 and passes in a 300 px viewport;
    // at 21 px tall it would fail.
    return grid->rowViewportPosition(last) >= 0 && bottom <= grid->viewport()->height();
}

// What keeps the grid's columns and its vertical scroll bar from lying wholly inside the
// window's client area, or a heading or figure from showing whole in its column; empty
// when everything fits.
QString GridFitProblem(QTableWidget* grid, QWidget* window) {
    // Lets pending layout and resizing settle, so the geometry read below is the geometry shown.
    QApplication::processEvents();
    // The window's own rectangle, starting at 0,0, serves as its client area.
    const QRect client = window->rect();
    // The viewport's rectangle in window coordinates, so column edges can be checked against both
    // the window and the grid's view.
    const QRect viewport(grid->viewport()->mapTo(window, QPoint(0, 0)), grid->viewport()->size());
    QStringList problems;
    for (int c = 0; c < grid->columnCount(); ++c) {
        // Column positions are relative to the viewport, so the viewport's left edge is added to
        // get a window x.
        const int left = viewport.left() + grid->columnViewportPosition(c);
        const int right = left + grid->columnWidth(c);  // one past the column
        // `QRect::right()` is left plus width minus one, hence the +1 against an exclusive end.
        // With a client width of 800, right() is 799, so a column ending at 800 fits and one
        // ending at 801 does not.
        if (left < client.left() || right > client.right() + 1)
            problems << QStringLiteral("column %1 at %2..%3 outside the window's 0..%4").arg(c).arg(left).arg(right).arg(client.width());
        // A column can lie inside the window and still be clipped by the grid's own view, so both
        // bounds are checked.
        if (left < viewport.left() || right > viewport.right() + 1)
            problems << QStringLiteral("column %1 at %2..%3 cut by the grid's view %4..%5")
                            .arg(c).arg(left).arg(right).arg(viewport.left()).arg(viewport.right() + 1);
    }
    QScrollBar* bar = grid->verticalScrollBar();
    // The bar is checked only when the grid asks for it always on; with any other policy it may be
    // hidden.
    if (grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
        const QRect barRect(bar->mapTo(window, QPoint(0, 0)), bar->size());
        if (!bar->isVisible()) problems << QStringLiteral("the scroll bar is not shown");
        // The whole bar, not just its corner, must lie within the client rectangle.
        if (!client.contains(barRect))
            problems << QStringLiteral("the scroll bar at %1..%2 outside the window's 0..%3")
                            .arg(barRect.left()).arg(barRect.right() + 1).arg(client.width());
    }
    // No text is elided: each fits its column within the margins the views draw it in.
    QStyle* style = grid->style();
    // The header leaves this margin on each side of a heading, so twice it comes off the column
    // width.
    const int headerMargin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    // Cell text is taken as inset by the focus frame margin plus one pixel on each side.
    const int cellMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const QFontMetrics headerFont(grid->horizontalHeader()->font());
    const QFontMetrics cellFont(grid->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString heading = grid->horizontalHeaderItem(c)->text();
        const int width = grid->columnWidth(c);
        // `elidedText` gives the text back unchanged when it fits. Any difference means it would
        // show cut with an ellipsis; for example, an 80 px column with a 3 px margin leaves 74 px
        // for the heading.
        if (headerFont.elidedText(heading, Qt::ElideRight, width - 2 * headerMargin) != heading)
            problems << QStringLiteral("heading \"%1\" elided in %2 px").arg(heading).arg(width);
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QString cell = grid->item(r, c) ? grid->item(r, c)->text() : QString();
            // The same margin rule applies to every cell of the column, and a cell with no item
            // counts as empty text.
            if (cellFont.elidedText(cell, Qt::ElideRight, width - 2 * cellMargin) != cell) {
                problems << QStringLiteral("cell \"%1\" elided in %2 px").arg(cell).arg(width);
                // One elided cell is enough to report a column, so a 600-row grid gives one
                // problem per column rather than one per row.
                break;
            }
        }
    }
    // The problems are joined with "; ", giving an empty string when none were found, which the
    // callers test with `isEmpty`.
    return problems.join(QStringLiteral("; "));
}

}  // namespace

// Overrides `windowUnderTest` from `WindowFixture`, so the widget lookups by name work inside the
// loans window of the current program.
class TestFrmLoans : public QObject, public WindowFixture {
    Q_OBJECT

    std::unique_ptr<FinanceProgram> program_;

    // The program is built lazily on first use. Because `cleanup` resets it after each test, every
    // test starts with a new program; the looping tests reset it themselves to start again part
    // way through.
    FinanceProgram& program() {
        if (!program_) program_ = std::make_unique<FinanceProgram>();
        return *program_;
    }
    // Returns the opened window, which some tests keep for measuring geometry.
    ChildWindow* open() { return program().open(kLoans); }
    // Tells the program the loans window became active again, after the shared state was changed
    // behind its back.
    void reactivate() { program().reactivate(kLoans); }
    // With no program or no loans window it stops the whole run with `qFatal`, rather than handing
    // a null window to the lookup helpers.
    QWidget* windowUnderTest() const override {
        ChildWindow* w = program_ ? program_->window(kLoans) : nullptr;
        if (!w) qFatal("no window %s open", qPrintable(kLoans));
        return w;
    }
    // Finds a number box by its object name.
    NumBox* box(const QString& name) { return child<NumBox>(name); }
    // What a box shows, as the worked cases write it (no blanks).
    QString shown(const QString& name) { return QString::fromStdString(Shown(box(name))); }
    // A single grid serves both the monthly and the annual schedule, so the tests read it straight
    // after pressing the matching button.
    QTableWidget* grid() { return child<QTableWidget>(QStringLiteral("grdPayments")); }

    // A fresh window in the case's mode with its figures typed and "&Calculate" pressed.
    void play(const cases::LoanCase& c) {
        // The mode is chosen before any typing, since a mode switch makes its solved box read-only
        // and unfocusable.
        open();
        click(QStringLiteral("optLoanCalc_%1").arg(c.mode));
        // The case names boxes of the window's field table, as the model tests replay it.
        for (const cases::LoanTyped& t : c.typed) QVERIFY2(FindField<Module1>(kLoansFields, t.box), t.box.c_str());
        // Figures are typed in the case's own order, as a user would.
        for (const cases::LoanTyped& t : c.typed) type(QString::fromStdString(t.box), QString::fromStdString(t.text));
        click(QStringLiteral("cmdCalculate"));
    }
    // Opens the print frame. Given a schedule option (Option1_0 annual, Option1_1 monthly) it
    // ticks Check1 and picks that option; an empty name leaves Check1 as it stands. It then
    // presses the button, by default cmdVR.
    void printWith(const QString& schedule, const QString& button = QStringLiteral("cmdVR")) {
        click(QStringLiteral("cmdPrint"));
        if (!schedule.isEmpty()) {
            child<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
            click(schedule);
        }
        click(button);
    }
    // Reads the Amort table of the print database at `crysprinPath` into a `PrintTable` of fields
    // and rows.
    PrintTable amort() {
        PrintTable t;
        ReadPrintTable(program().dir.folder().crysprinPath(), QStringLiteral("Amort"), t);
        return t;
    }

private slots:
    // Runs after each test function and after each data row, so the next one builds a fresh
    // program.
    void cleanup() { program_.reset(); }

    // ---- The acceptance cases --------------------------------------------------------

    void acceptanceCases_data() {
        // Each row carries only an index into `LoanCases()` and is named after its case, so a
        // failure names the case.
        QTest::addColumn<int>("index");
        for (int k = 0; k < static_cast<int>(cases::LoanCases().size()); ++k)
            QTest::newRow(cases::LoanCases()[k].name.c_str()) << k;
    }
    void acceptanceCases() {
        QFETCH(int, index);
        const cases::LoanCase& c = cases::LoanCases()[index];
        // Counts every message box shown from here on; no acceptance case may raise one.
        ModalCatcher catcher;
        play(c);
        QCOMPARE(catcher.count(), 0);
        // What the four boxes show, and with the totals down the two totals too.
        const auto expectBoxes = [&](bool totals) {
            QCOMPARE(shown("numPrinAmount"), QString::fromStdString(c.principal));
            QCOMPARE(shown("numPeriod"), QString::fromStdString(c.period));
            QCOMPARE(shown("numIntRate"), QString::fromStdString(c.rate));
            QCOMPARE(shown("numMonRePay"), QString::fromStdString(c.repayment));
            // Before cmdFinCharge is pressed the totals are hidden, so only the four boxes are
            // checked.
            if (!totals) return;
            QVERIFY(box("numAns1")->isVisible() && box("numAns2")->isVisible());
            QCOMPARE(shown("numAns1"), QString::fromStdString(c.totalInterest));
            QCOMPARE(shown("numAns2"), QString::fromStdString(c.totalRepayments));
        };
        expectBoxes(false);
        // A failed `QCOMPARE` inside the lambda returns only from the lambda, so the test asks
        // whether it failed and stops here.
        if (QTest::currentTestFailed()) return;
        // Text1 is the error marker, which the case says should or should not show.
        QCOMPARE(child("Text1")->isVisible(), c.marker);

        // The totals stay hidden after Calculate until cmdFinCharge shows them.
        QVERIFY(!box("numAns1")->isVisible());
        click("cmdFinCharge");
        expectBoxes(true);
        if (QTest::currentTestFailed()) return;

        click("cmdMonAmort");
        expectBoxes(true);
        if (QTest::currentTestFailed()) return;
        // The case's row counts include the heading row, so a 110-month case gives 111 against the
        // grid's 110 rows.
        QCOMPARE(child("fraGrid")->isVisible(), c.monthlyRows > 0);
        if (c.monthlyRows > 0) {
            QCOMPARE(grid()->rowCount() + 1, c.monthlyRows);
            QCOMPARE(Headings(grid()), Strings(cases::kMonthlyHeadings));
            // Only the first and last monthly rows are compared, and only when the case lists
            // them.
            if (!c.monthly.empty()) {
                QCOMPARE(GridRow(grid(), 0), Strings(c.monthly.front()));
                QCOMPARE(GridRow(grid(), grid()->rowCount() - 1), Strings(c.monthly.back()));
            }
            // Closing the monthly grid hands the focus to cmdOk; when no monthly grid opens, the
            // focus stays on the principal box.
            click("cmdGridClose");
            QVERIFY(!child("fraGrid")->isVisible());
            QCOMPARE(QApplication::focusWidget(), child("cmdOk"));
        } else {
            QCOMPARE(QApplication::focusWidget(), child("numPrinAmount"));
        }

        // The annual grid appears only for loans long enough to have a year row, which the case's
        // count tells.
        click("cmdAnnAmort");
        QCOMPARE(child("fraGrid")->isVisible(), c.annualRows > 0);
        if (c.annualRows > 0) {
            QCOMPARE(grid()->rowCount() + 1, c.annualRows);
            QCOMPARE(Headings(grid()), Strings(cases::kAnnualHeadings));
            // Each annual row the case lists is compared in order from the top.
            for (int y = 0; y < static_cast<int>(c.annual.size()); ++y) QCOMPARE(GridRow(grid(), y), Strings(c.annual[y]));
        }
        // The grids change no box.
        expectBoxes(true);
        if (QTest::currentTestFailed()) return;
        // The whole run, grids included, raised no message box.
        QCOMPARE(catcher.count(), 0);
    }

    // ---- Modes, activation, totals ---------------------------------------------------

    void modeSwitchRecoloursAndMovesTheFocusOnly() {
        // Principal, period and rate are typed, but no calculation is asked for.
        open();
        QCOMPARE(child<QLabel>("Label12_1")->text(), QString("Monthly repayment"));
        type("numPrinAmount", "1000");
        type("numPeriod", "12");
        type("numIntRate", "12");
        // The order 1, 2, 3, 0 visits every mode once and ends back at the default mode.
        for (int mode : {1, 2, 3, 0}) {
            click(QStringLiteral("optLoanCalc_%1").arg(mode));
            // The shared state and the label both carry the mode's name from `kLoanModes`.
            QCOMPARE(program().state.LoanCalcMode, std::string(kLoanModes[mode]));
            QCOMPARE(child<QLabel>("Label12_1")->text(), QString::fromLatin1(kLoanModes[mode]));
            for (int k = 0; k < 4; ++k) {
                NumBox* b = box(kBoxes[k]);
                const bool solved = k == mode;
                // Exactly one box is solved: yellow (255,255,0), read-only and unfocusable. The
                // other three are white and editable.
                QCOMPARE(BaseOf(b), solved ? QColor(255, 255, 0) : QColor(255, 255, 255));
                QCOMPARE(b->isReadOnly(), solved);
                QCOMPARE(b->focusPolicy() == Qt::NoFocus, solved);
            }
            // The focus lands on the first editable box: the period when the principal is solved,
            // otherwise the principal.
            QCOMPARE(QApplication::focusWidget(), box(mode == 1 ? "numPeriod" : "numPrinAmount"));
            // A mode switch calculates nothing, so the repayment box still shows its initial 0.00.
            QCOMPARE(shown("numMonRePay"), QString("0.00"));  // nothing calculated
        }
    }

    // The arrow keys on the mode options switch the mode as a click does: the focus goes to
    // the mode's box, not to the option the key reached. Past the last option nothing
    // changes.
    void arrowKeysSwitchTheModeAndMoveTheFocus_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("focus");
        // From mode 0, Down reaches mode 1, which solves the principal, so the focus goes to the
        // period box.
        QTest::newRow("down to principal") << 0 << int(Qt::Key_Down) << 1 << "numPeriod";
        QTest::newRow("down to period") << 1 << int(Qt::Key_Down) << 2 << "numPrinAmount";
        QTest::newRow("down to rate") << 2 << int(Qt::Key_Down) << 3 << "numPrinAmount";
        QTest::newRow("up to period") << 3 << int(Qt::Key_Up) << 2 << "numPrinAmount";
        QTest::newRow("up to principal") << 2 << int(Qt::Key_Up) << 1 << "numPeriod";
        QTest::newRow("up to repayment") << 1 << int(Qt::Key_Up) << 0 << "numPrinAmount";
        // Mode 3 is the last option, so Down leaves the mode and the focus on the option itself.
        QTest::newRow("down past the last") << 3 << int(Qt::Key_Down) << 3 << "optLoanCalc_3";
    }
    void arrowKeysSwitchTheModeAndMoveTheFocus() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(QString, focus);
        open();
        type("numPrinAmount", "1000");
        type("numPeriod", "12");
        // The starting mode is clicked first, then the option is given the focus as if by tabbing,
        // so the key reaches it.
        click(QStringLiteral("optLoanCalc_%1").arg(from));
        QWidget* option = child(QStringLiteral("optLoanCalc_%1").arg(from));
        option->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), option);
        // The key goes to the focused option, as a user's key press would.
        QTest::keyClick(option, Qt::Key(key));
        QCOMPARE(program().state.LoanCalcMode, std::string(kLoanModes[to]));
        QCOMPARE(child<QLabel>("Label12_1")->text(), QString::fromLatin1(kLoanModes[to]));
        QVERIFY(child<QRadioButton>(QStringLiteral("optLoanCalc_%1").arg(to))->isChecked());
        QCOMPARE(BaseOf(box(kBoxes[to])), QColor(255, 255, 0));
        QCOMPARE(QApplication::focusWidget(), child(focus));
        // The typed principal survives the switch and the repayment stays uncalculated.
        QCOMPARE(shown("numPrinAmount"), QString("1000.00"));  // nothing calculated
        QCOMPARE(shown("numMonRePay"), QString("0.00"));
    }

    void everyActivationFillsTheBoxesAndSolves() {
        // The shared state is written directly, before the window opens, as another window would
        // leave it.
        Module1& m = program().state;
        m.LoanPrincipal = 100000;
        m.LoanPeriod = 240;
        m.LoanRate = 12;
        // In repayment mode the stored 5 is not used: opening solves 100000 over 240 months at 12
        // % to 1101.09.
        m.LoanRepayment = 5;
        m.LoanCalcMode = "Monthly repayment";
        open();
        QCOMPARE(shown("numPrinAmount"), QString("100000.00"));
        QCOMPARE(shown("numMonRePay"), QString("1101.09"));

        // Another window (the loan buster) changes the repayment; back here it is used.
        m.LoanCalcMode = "Repayment period";
        // In period mode the stored 1500 is an input. Reactivating selects the period option,
        // solves 110 months and shows the repayment as 1503.07.
        m.LoanRepayment = 1500;
        reactivate();
        QVERIFY(child<QRadioButton>("optLoanCalc_2")->isChecked());
        QCOMPARE(BaseOf(box("numPeriod")), QColor(255, 255, 0));
        QCOMPARE(shown("numPeriod"), QString("110"));
        QCOMPARE(shown("numMonRePay"), QString("1503.07"));

        // A message box coming and going is no activation.
        ModalCatcher catcher;
        // The principal is changed in the state behind the window. If the message box's closing
        // counted as an activation, the boxes would refill and the principal would read 5.00.
        m.LoanPrincipal = 5;
        // A rate of 55 is over the 50 % bound, so moving to the repayment box leaves the rate box
        // and raises the bound message.
        type("numIntRate", "55");
        TypeInto(box("numMonRePay"), "1500");
        QVERIFY(catcher.waitForCount(1));
        // Lets the message box close and the window take its events before the principal is read.
        QApplication::processEvents();
        QCOMPARE(shown("numPrinAmount"), QString("100000.00"));

        // Closed with "&OK" and opened again: the same figures.
        m.LoanPrincipal = 100000;
        m.LoanRate = 12;
        click("cmdOk");
        // The window goes away asynchronously, so the test waits until the host no longer finds
        // it.
        QTRY_VERIFY(!program().host.Find(kLoans));
        open();
        QCOMPARE(shown("numPeriod"), QString("110"));
        QCOMPARE(shown("numMonRePay"), QString("1503.07"));
    }

    void afterTheResetOnlyThePrincipalStays() {
        open();
        click("optLoanCalc_3");
        type("numPrinAmount", "1000");
        type("numPeriod", "12");
        type("numMonRePay", "100");
        click("cmdCalculate");
        click("cmdFinCharge");
        click("cmdOk");
        QTRY_VERIFY(!program().host.Find(kLoans));
        // The shared state is reset while the window is closed. Reopening shows mode 0 with only
        // the principal kept.
        InitGlobals(program().state);
        open();
        QVERIFY(child<QRadioButton>("optLoanCalc_0")->isChecked());
        QCOMPARE(shown("numPrinAmount"), QString("1000.00"));
        for (const char* name : {"numPeriod", "numIntRate", "numMonRePay"})
            QCOMPARE(ReadNumber(box(name)->text().toStdString()), 0.0);
        QVERIFY(!child("numAns1")->isVisible());
    }

    void totalsToggleAndOutliveTheWindow() {
        open();
        type("numPrinAmount", "100000");
        type("numPeriod", "240");
        type("numIntRate", "12");
        click("cmdCalculate");
        for (const char* name : {"Label11_4", "Label11_5", "Label11_11", "Label11_12", "numAns1", "numAns2"})
            QVERIFY(!child(name)->isVisible());
        click("cmdFinCharge");
        // The totals' state reads "DOWN" while they show and "UP" while they are hidden, and it
        // lives in the shared state.
        QCOMPARE(program().state.FinChargesState, std::string("DOWN"));
        for (const char* name : {"Label11_4", "Label11_5", "Label11_11", "Label11_12", "numAns1", "numAns2"})
            QVERIFY(child(name)->isVisible());
        // For 100000 over 240 months at 12 %, the total interest is 164260.67, and the total
        // repayments below are that plus the principal: 264260.67.
        QCOMPARE(shown("numAns1"), QString("164260.67"));
        click("cmdFinCharge");
        QCOMPARE(program().state.FinChargesState, std::string("UP"));
        QVERIFY(!child("numAns1")->isVisible());
        // A third press leaves the totals shown, and because the state outlives the window they
        // are shown again on reopening.
        click("cmdFinCharge");
        click("cmdOk");
        QTRY_VERIFY(!program().host.Find(kLoans));
        open();
        QVERIFY(child("numAns2")->isVisible());
        QCOMPARE(shown("numAns2"), QString("264260.67"));
    }

    void errorMarkerOverTheRateBox() {
        open();
        click("optLoanCalc_3");
        type("numPrinAmount", "1000");
        type("numPeriod", "12");
        type("numMonRePay", "200");
        // Repaying 1000 with twelve payments of 200 needs a rate of 203.310 %, beyond the 50 % the
        // rate box allows, so the marker shows "   Error" beside the figure.
        click("cmdCalculate");
        QVERIFY(child("Text1")->isVisible());
        QCOMPARE(child<QLineEdit>("Text1")->text(), QString("   Error"));
        QCOMPARE(shown("numIntRate"), QString("203.310"));
        // A repayment no rate below the search's cap can match: the cap, with the marker.
        box("numMonRePay")->setValue(1000000);
        click("cmdCalculate");
        QVERIFY(child("Text1")->isVisible());
        // A repayment no rate can reach makes the search stop at its cap, which is also what the
        // state keeps.
        QCOMPARE(program().state.LoanRate, kRateSearchCap);
        // Exactly 50 %: no marker.
        Module1 fifty;
        fifty.LoanPrincipal = 1000;
        fifty.LoanPeriod = 12;
        fifty.LoanRate = 50;
        RPAYMENT(fifty);
        box("numMonRePay")->setValue(fifty.LoanRepayment);
        click("cmdCalculate");
        QVERIFY(!child("Text1")->isVisible());
        QCOMPARE(shown("numIntRate"), QString("50.000"));
    }

    void boundMessagesPutTheFocusBack() {
        struct Row {
            const char* box;
            const char* text;
            const char* message;
            const char* title;
            const char* valid;  // typed next, so the box may be left
        };
        // Each box is one step over its bound: 700 against 600 months, 50.5 against 50 %.
        const Row rows[] = {
            {"numPeriod", "700", "The maximum period  allowed is 600 months", "Incorrect Period!", "600"},
            {"numIntRate", "50.5", "The maximum interest rate allowed is 50%", "Incorrect Interest Rate!", "50"}};
        open();
        for (const Row& row : rows) {
            ModalCatcher catcher;
            type(row.box, row.text);
            // Tab leaves the box, which is when the bound is checked.
            QTest::keyClick(box(row.box), Qt::Key_Tab);
            QVERIFY(catcher.waitForCount(1));
            QCOMPARE(catcher.last().text, QString(row.message));
            QCOMPARE(catcher.last().title, QString(row.title));
            QCOMPARE(catcher.last().icon, QMessageBox::Critical);
            // The message text is also kept in the shared state's `MsgText`.
            QCOMPARE(program().state.MsgText, std::string(row.message));
            // The box the window gives the focus to (the message box closed offscreen
            // leaves no window active to hold it).
            QTRY_COMPARE(program().window(kLoans)->focusWidget(), static_cast<QWidget*>(box(row.box)));
            // A value within the bound lets the focus leave before the next row's box is tried.
            type(row.box, row.valid);
        }
        // Within the bounds: no message; an empty principal becomes 0 on leaving.
        ModalCatcher catcher;
        // An empty principal raises no message and reads 0.00 once left.
        type("numPrinAmount", "");
        QTest::keyClick(box("numPrinAmount"), Qt::Key_Tab);
        QCOMPARE(catcher.count(), 0);
        QCOMPARE(shown("numPrinAmount"), QString("0.00"));
    }

    // ---- The grids ---------------------------------------------------------------------

    void gridsSizeAndScrollToTheirRows() {
        struct Row {
            int months;
            bool monthlyScrollBar;
            int annualRows;  // with the heading row; 0: no annual grid
        };
        // Ten months fit without a scroll bar, and eleven or more force it on. The annual rows are
        // the years begun plus the heading: 18 months gives 2+1=3, 30 gives 3+1=4, 66 gives 6+1=7,
        // 126 and 130 give 11+1=12, and 600 gives 50+1=51. Twelve months or fewer give no annual
        // grid.
        const Row rows[] = {{10, false, 0}, {11, true, 0}, {12, true, 0}, {18, true, 3}, {24, true, 3},
                            {30, true, 4},  {66, true, 7}, {126, true, 12}, {130, true, 12}, {600, true, 51}};
        open();
        type("numPrinAmount", "100000");
        type("numIntRate", "12");
        for (const Row& row : rows) {
            const QString period = QString::number(row.months);
            // The same window is reused, with only the period changed between rows.
            type("numPeriod", period);
            click("cmdCalculate");
            click("cmdMonAmort");
            QVERIFY(child("fraGrid")->isVisible());
            QCOMPARE(grid()->rowCount(), row.months);
            QCOMPARE(grid()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, row.monthlyScrollBar);
            QVERIFY2(EveryRowReachable(grid()), qPrintable(period));
            // The last column of the final month reads ".00".
            QCOMPARE(GridRow(grid(), row.months - 1).last(), QString(".00"));
            click("cmdGridClose");

            click("cmdAnnAmort");
            QCOMPARE(child("fraGrid")->isVisible(), row.annualRows > 0);
            if (row.annualRows == 0) {
                // With no annual grid the focus goes back to the principal box.
                QCOMPARE(QApplication::focusWidget(), child("numPrinAmount"));
                continue;
            }
            QCOMPARE(grid()->rowCount() + 1, row.annualRows);
            QVERIFY2(EveryRowReachable(grid()), qPrintable(period + " annual"));
            // The final annual row ends at ".00" in its last column too.
            QCOMPARE(GridRow(grid(), grid()->rowCount() - 1).last(), QString(".00"));
            // The close button's bottom must lie within the grid frame's height, so it is not cut
            // off.
            QVERIFY(child("cmdGridClose")->geometry().bottom() < child("fraGrid")->height());
            click("cmdGridClose");
        }
    }

    void gridsLieInsideTheWindow_data() {
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("rate");
        // The periods straddle the 12/13-month edge, where the annual grid begins, and reach the
        // 600-month bound; each is also tried with the largest principal and rate.
        for (int months : {10, 11, 12, 13, 24, 30, 100, 131, 360, 599, 600}) {
            QTest::addRow("%d months", months) << months << QStringLiteral("100000") << QStringLiteral("12");
            // The widest figures the boxes allow.
            QTest::addRow("%d months, largest loan", months) << months << QStringLiteral("99999999.99") << QStringLiteral("50");
        }
    }
    void gridsLieInsideTheWindow() {
        QFETCH(int, months);
        QFETCH(QString, principal);
        QFETCH(QString, rate);
        ModalCatcher catcher;
        QWidget* window = open();
        type("numPrinAmount", principal);
        type("numIntRate", rate);
        type("numPeriod", QString::number(months));
        click("cmdCalculate");

        click("cmdMonAmort");
        QVERIFY(child("fraGrid")->isVisible());
        QCOMPARE(grid()->rowCount(), months);
        QCOMPARE(Headings(grid()), Strings(cases::kMonthlyHeadings));
        QString problem = GridFitProblem(grid(), window);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("monthly: ") + problem));
        // The close button's geometry is relative to fraGrid, so it is shifted by the frame's
        // position before being tested against the window's rectangle.
        QVERIFY(QRect(QPoint(0, 0), window->size()).contains(child("cmdGridClose")->geometry().translated(child("fraGrid")->pos())));
        click("cmdGridClose");

        click("cmdAnnAmort");
        // Twelve months or fewer open no annual grid, so nothing more is measured.
        if (months < 13) {
            QVERIFY(!child("fraGrid")->isVisible());
            return;
        }
        QVERIFY(child("fraGrid")->isVisible());
        QCOMPARE(Headings(grid()), Strings(cases::kAnnualHeadings));
        problem = GridFitProblem(grid(), window);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("annual: ") + problem));
        QVERIFY(QRect(QPoint(0, 0), window->size()).contains(child("cmdGridClose")->geometry().translated(child("fraGrid")->pos())));
        // Neither the widest figures nor the longest period raised a message box.
        QCOMPARE(catcher.count(), 0);
    }

    // ---- The printout ------------------------------------------------------------------

    void amortisationChoice() {
        open();
        click("cmdPrint");
        QVERIFY(child("fraPrint")->isVisible());
        auto* check = child<QCheckBox>("Check1");
        auto* annual = child<QRadioButton>("Option1_0");
        auto* monthly = child<QRadioButton>("Option1_1");
        // Before Check1 is ticked, neither schedule option is chosen and the annual option is
        // disabled.
        QVERIFY(!annual->isEnabled() && !annual->isChecked() && !monthly->isChecked());
        check->setChecked(true);
        // Ticking selects and enables the annual option, which the window records as `AmortKind`
        // 2; monthly is 1.
        QVERIFY(annual->isChecked() && annual->isEnabled());
        // The host gives back the window, cast to `frmLoans` so its choice fields can be read.
        auto* loans = static_cast<frmLoans*>(program().host.Find(kLoans));
        QCOMPARE(loans->AmortKind, 2);
        click("Option1_1");
        QCOMPARE(loans->AmortKind, 1);
        check->setChecked(false);
        // Unticking disables the options but leaves the monthly one checked, and clears
        // `IncludeAmort` to 0.
        QVERIFY(!monthly->isEnabled() && monthly->isChecked());
        QCOMPARE(loans->IncludeAmort, 0);
        // Ticking again returns to annual, whatever was chosen before.
        check->setChecked(true);
        QVERIFY(annual->isChecked());
        QCOMPARE(loans->AmortKind, 2);
        click("cmdPrintCancel");
        QVERIFY(!child("fraPrint")->isVisible());
    }

    void printWithMonthlyAndAnnualSchedules() {
        play(cases::LoanCases()[1]);  // 110 months at 1 503.07
        click("cmdFinCharge");
        // The monthly schedule goes to the preview (cmdVR).
        printWith("Option1_1");
        QVERIFY(!child("fraPrint")->isVisible());
        // Reads the Loans row of the print database as a map from field names to values.
        QVariantMap loans = program().row("Loans");
        QCOMPARE(loans["Heading"].toString(), QString("Repayment period"));
        QCOMPARE(loans["Num1"].toDouble(), 100000.0);
        QCOMPARE(loans["Num2"].toDouble(), 110.0);
        QCOMPARE(loans["Num3"].toDouble(), 12.0);
        QCOMPARE(loans["Num4"].toDouble(), program().state.LoanRepayment);
        QCOMPARE(loans["FinText1"].toString(), QString("Total Interest"));
        QCOMPARE(loans["FinText1A"].toString(), QString(": R"));
        QCOMPARE(loans["FinText2"].toString(), QString("Total Repayments"));
        // `FinNum2` is the repayment times the 110 months.
        QCOMPARE(loans["FinNum2"].toDouble(), program().state.LoanRepayment * 110);
        QCOMPARE(loans["YearMon"].toString(), QString("Month"));
        PrintTable rows = amort();
        QCOMPARE(rows.rows.size(), 110);
        // Column 0 of each Amort row is the month number, and column 1 of the last row matches the
        // state's `MonthCapital` for month 110.
        QCOMPARE(rows.rows.first().value(0).toInt(), 1);
        QCOMPARE(rows.rows.last().value(0).toInt(), 110);
        QCOMPARE(rows.rows.last().value(1).toDouble(), program().state.MonthCapital[110]);
        ReportControl& report = program().report;
        QCOMPARE(report.reportFileName(), program().dir.folder().file("LonRPerA.rpt"));
        QCOMPARE(report.windowTitle(), QString("Repayment period calculation of Loan with Monthly Amortisation - To export "
                                               "printout click on the suitcase button or goto Help"));
        QCOMPARE(report.destination(), 0);
        QString error;
        // On failure, `render` gives no document and fills `error`.
        std::unique_ptr<QTextDocument> document = report.render(&error);
        QVERIFY2(document, qPrintable(error));
        const QString text = document->toPlainText();
        QVERIFY(text.contains("Repayment period calculation of Loan with Amortisation"));
        QVERIFY(text.contains("Total Interest"));
        // The preview writes the figure with a space between thousands, as the worked cases do.
        QVERIFY(text.contains("1 503.07"));
        QVERIFY(text.contains("Month"));
        QVERIFY2(ExportsPdf(report, &error), qPrintable(error));

        // Annual: the whole years and the part year, whose balance is 0.
        printWith("Option1_0");
        QCOMPARE(program().row("Loans")["YearMon"].toString(), QString("Year"));
        rows = amort();
        // 110 months are 9 whole years and 2 months, so 10 rows, the last with a zero balance in
        // column 3.
        QCOMPARE(rows.rows.size(), 10);
        QCOMPARE(rows.rows.last().value(0).toInt(), 10);
        QCOMPARE(rows.rows.last().value(3).toDouble(), 0.0);
        QVERIFY2(ExportsPdf(report, &error), qPrintable(error));

        // Without a schedule: Amort and YearMon stay, the totals go when hidden, and the
        // preview carries the loans title, not the last one any window left.
        click("cmdFinCharge");
        // A title left by another window, which the next print must replace.
        report.setWindowTitle(QStringLiteral("Loan Buster"));
        click("cmdPrint");
        // Check1 is unticked directly rather than through `printWith`, which would tick it.
        child<QCheckBox>("Check1")->setChecked(false);
        click("cmdVR");
        loans = program().row("Loans");
        QCOMPARE(loans["YearMon"].toString(), QString("Year"));
        QCOMPARE(loans["FinText1"].toString(), QString());
        QCOMPARE(loans["FinNum1"].toDouble(), 0.0);
        // The Amort table keeps the 10 annual rows from the previous print.
        QCOMPARE(amort().rows.size(), 10);
        QCOMPARE(report.reportFileName(), program().dir.folder().file("LonRPer.rpt"));
        QCOMPARE(report.windowTitle(),
                 QString("Loans - To export printout click on the suitcase button or goto Help"));
        document = report.render(&error);
        QVERIFY2(document, qPrintable(error));
        QVERIFY(document->toPlainText().contains("Repayment period calculation of Loan"));
        QVERIFY(!document->toPlainText().contains("Total Interest"));
        QVERIFY2(ExportsPdf(report, &error), qPrintable(error));
    }

    void failedScheduleWriteLeavesThePreviousPrintoutWhole_data() {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QString>("reason");
        // The schedule's rows refused part way, after the table was emptied.
        QTest::newRow("row refused") << QStringList{QStringLiteral(
            "CREATE TRIGGER RefuseRow BEFORE INSERT ON Amort WHEN NEW.Year = 5 "
            "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")}
                                     << QStringLiteral("disk I/O error");
        // A schedule table without one of its fields.
        QTest::newRow("field missing") << QStringList{QStringLiteral("ALTER TABLE Amort DROP COLUMN Required")}
                                       << QStringLiteral("no field \"Required\"");
    }
    // The damage is done after one good print, so the test can see whether a failing print
    // disturbs what that print left.
    void failedScheduleWriteLeavesThePreviousPrintoutWhole() {
        QFETCH(QStringList, damage);
        QFETCH(QString, reason);
        play(cases::LoanCases()[1]);  // 110 months at 1 503.07
        printWith("Option1_1");
        const QString crysprin = program().dir.folder().crysprinPath();
        const QVariantMap loansBefore = program().row("Loans");
        const PrintTable amortBefore = amort();
        QCOMPARE(amortBefore.rows.size(), 110);
        // `ExecSql` gives an empty string when the statements run.
        QCOMPARE(ExecSql(crysprin, damage), QString());
        QVERIFY(QFile::remove(program().dir.folder().defaultCrysprinPath()));  // and nothing to make a new one from
        // Read after the damage, so the comparison uses the damaged table's fields, which differ
        // in the field-missing case.
        const PrintTable amortDamaged = amort();  // the same rows, in a damaged table

        ModalCatcher catcher;
        ReportControl& report = program().report;
        // Marker values that show whether the failing print touched the report settings.
        report.setReportFileName(QStringLiteral("unchanged"));
        report.setWindowTitle(QStringLiteral("unchanged"));
        // A new repayment makes any Loans row written by the failing print differ from the one
        // kept before.
        type("numMonRePay", "2000");
        printWith("Option1_0");
        QVERIFY(catcher.waitForCount(1));
        // The message names both the print database's path and the reason.
        QVERIFY2(catcher.last().text.contains(crysprin), qPrintable(catcher.last().text));
        QVERIFY2(catcher.last().text.contains(reason), qPrintable(catcher.last().text));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        // Nothing of the new print went in, and no report ran on the old figures.
        QCOMPARE(program().row("Loans"), loansBefore);
        QCOMPARE(amort().fields, amortDamaged.fields);
        QCOMPARE(amort().rows, amortDamaged.rows);
        QCOMPARE(report.reportFileName(), QStringLiteral("unchanged"));
        QCOMPARE(report.windowTitle(), QStringLiteral("unchanged"));
        // The print frame stays open after the failure.
        QVERIFY(child("fraPrint")->isVisible());
    }

    void printTemplatesOfEveryMode() {
        struct Row {
            int mode;
            const char* typed[3][2];
            const char* plain;
            const char* scheduled;
        };
        const Row rows[] = {
            {0, {{"numPrinAmount", "10000"}, {"numPeriod", "6"}, {"numIntRate", "10"}}, "Lonrepa.rpt", "LonrepaA.rpt"},
            {1, {{"numPeriod", "12"}, {"numIntRate", "10"}, {"numMonRePay", "1000"}}, "LonPrAm.rpt", "LonPrAmA.rpt"},
            {3, {{"numPrinAmount", "1000"}, {"numPeriod", "12"}, {"numMonRePay", "100"}}, "LonInRt.rpt", "LonInRtA.rpt"},
        };
        for (const Row& row : rows) {
            // Each mode starts in a fresh program and folder.
            program_.reset();
            open();
            click(QStringLiteral("optLoanCalc_%1").arg(row.mode));
            for (const auto& t : row.typed) type(t[0], t[1]);
            // With an empty schedule name, the plain template of the mode is chosen.
            printWith(QString());
            QCOMPARE(program().report.reportFileName(), program().dir.folder().file(row.plain));
            QString error;
            QVERIFY2(ExportsPdf(program().report, &error), qPrintable(error));
            // 6 months annual: one row, the whole principal; 12 months monthly: 12 rows.
            printWith(row.mode == 1 ? "Option1_1" : "Option1_0");
            QCOMPARE(program().report.reportFileName(), program().dir.folder().file(row.scheduled));
            QVERIFY2(ExportsPdf(program().report, &error), qPrintable(error));
            if (row.mode == 0) {
                // In the annual schedule the single row carries the whole 10000 as capital in
                // column 1 and a zero balance in column 3.
                QCOMPARE(amort().rows.size(), 1);
                QCOMPARE(amort().rows.first().value(1).toDouble(), 10000.0);
                QCOMPARE(amort().rows.first().value(3).toDouble(), 0.0);
            }
            if (row.mode == 1) QCOMPARE(amort().rows.size(), 12);
        }
    }

    void incompleteLoanPrintsNothing() {
        open();
        click("optLoanCalc_2");
        type("numPrinAmount", "100000");
        type("numIntRate", "12");
        type("numMonRePay", "1000");  // below a month's interest: no period
        const QString before = program().report.reportFileName();
        // The cmdPD button is used in place of the preview.
        printWith("Option1_0", "cmdPD");
        // Nothing printed: the frame stays, the report file is unchanged and the Loans heading is
        // empty.
        QVERIFY(child("fraPrint")->isVisible());
        QCOMPARE(program().report.reportFileName(), before);
        QCOMPARE(program().row("Loans")["Heading"].toString(), QString());
        // The period that cannot be solved shows 0.
        QCOMPARE(shown("numPeriod"), QString("0"));
    }

    // ---- The worst cases end -------------------------------------------------------------

    void worstCasesEnd() {
        struct Row {
            int mode;
            const char* typed[3][2];
            const char* period;
            bool marker;
            const char* repayment;  // what the repayment box then shows
        };
        const Row rows[] = {
            // One repayment above the principal and a month's interest.
            {2, {{"numPrinAmount", "1000"}, {"numIntRate", "12"}, {"numMonRePay", "1020"}}, "0", false, "1019.99"},
            // The rate search past any sensible rate: the cap, with the marker.
            {3, {{"numPrinAmount", "1"}, {"numPeriod", "1"}, {"numMonRePay", "9999999.99"}}, "1", true, "9999999.99"},
            {2, {{"numPrinAmount", "99999999.99"}, {"numIntRate", "0.001"}, {"numMonRePay", "0.01"}}, "0", false, "0.00"},
            {2, {{"numPrinAmount", "99999999.99"}, {"numIntRate", "0.001"}, {"numMonRePay", "9999999.99"}}, "10", false, nullptr},
            {3, {{"numPrinAmount", "99999999.99"}, {"numPeriod", "600"}, {"numMonRePay", "0.01"}}, "600", false, "0.01"},
            {0, {{"numPrinAmount", "99999999.99"}, {"numPeriod", "600"}, {"numIntRate", "0.001"}}, "600", false, nullptr},
            {0, {{"numPrinAmount", "99999999.99"}, {"numPeriod", "600"}, {"numIntRate", "50"}}, "600", false, nullptr},
        };
        for (const Row& row : rows) {
            // Each row starts in a fresh program and counts its own message boxes.
            program_.reset();
            ModalCatcher catcher;
            open();
            click(QStringLiteral("optLoanCalc_%1").arg(row.mode));
            for (const auto& t : row.typed) type(t[0], t[1]);
            click("cmdCalculate");
            QCOMPARE(shown("numPeriod"), QString(row.period));
            QCOMPARE(child("Text1")->isVisible(), row.marker);
            // A null repayment means that row does not check the repayment box.
            if (row.repayment) QCOMPARE(shown("numMonRePay"), QString(row.repayment));
            for (const char* name : {"numPrinAmount", "numPeriod", "numIntRate", "numMonRePay"})
                QVERIFY2(!shown(name).contains("nan") && !shown(name).contains("inf"), name);
            // Both grids are opened for the extreme figures too, and neither may raise a message
            // box.
            click("cmdMonAmort");
            click("cmdAnnAmort");
            QCOMPARE(catcher.count(), 0);
        }
    }
};

// Creates the application and runs every private slot as a test. The moc include is needed because
// the `Q_OBJECT` class lives in this .cpp file.
QTEST_MAIN(TestFrmLoans)
#include "tst_frmloans.moc"

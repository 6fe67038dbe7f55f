// The travel allowance window as a user meets it: the worked cases typed into boxes found
// by name, the opening state, the two methods, the moving date bounds and their messages,
// the wear and tear / lease payments rule, Enter and Esc, closing, and both printouts
// through the traveldeduction row and the preview. Every test works in its own temporary
// program folder.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <memory>

#include "platform/appcontext.h"
#include "platform/controls.h"
#include "report/reportcontrol.h"
#include "report/reportpreview.h"
#include "support/modalcatcher.h"
#include "support/windowprogram.h"
#include "vehicle/frmcarall1.h"
#include "vehicle/travelallowancecases.h"
#include "vehicle/vehiclewindows.h"

using namespace gravon;
using gravon::test::ModalCatcher;

namespace {

// Drives the car allowance window through a fixture that builds one WindowTestProgram per test and
// opens the window on it. Several openings within one test therefore share the program's Module1
// state, and cleanup() drops both the window and the program. Input goes through the fixture's
// helpers on boxes found by name, and a ModalCatcher records the message boxes raised while it
// exists. play() replays the steps of a case from test::AllowanceCases(). Printing is checked by
// reading the traveldeduction row back from the program folder's crysprin file with ReadRow, and
// by the preview the report control last produced; Q turns the cases' UTF-8 string_view texts into
// QString.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The traveldeduction row.
QVariantMap ReadRow(const QString& crysprin) { return test::ReadPrintRow(crysprin, QStringLiteral("traveldeduction")); }

// The start box's refusal text names the tax-year bounds 01/03/2013 and 28/02/2014.
// dateBoundsMoveAndRefuse expects this same text both after the start's upper bound has moved to
// an earlier end date and for an impossible date.
const QString kStartMessage =
    QStringLiteral("The date entered is not correct please enter a date between 01/03/2013 and 28/02/2014");

}  // namespace

// Test class for the window: the WindowFixture base supplies the find-by-name helpers (type,
// click, leave, shows, child) and reaches the window through the windowUnderTest() override below.
class TestFrmCarAll1 : public QObject, public test::WindowFixture {
    Q_OBJECT

    std::unique_ptr<test::WindowTestProgram> program_;
    // Holds the open window; it is reset on close() and in cleanup(), and a null value means no
    // window is open.
    std::unique_ptr<ChildWindow> window_;

    // Opens a fresh window each call, replacing any earlier one, and activates it; a window that
    // fails to become active only logs a warning. The cast assumes CreateFrmCarAll1 returns a
    // frmCarAll1.
    frmCarAll1* open() {
        // The program is made only on the first open() of a test and kept afterwards, so a
        // reopened window sees what the previous one stored in state().
        if (!program_) program_ = std::make_unique<test::WindowTestProgram>(test::StartState::Initialised);
        window_.reset(CreateFrmCarAll1(program_->app));
        window_->Load();
        window_->show();
        QApplication::setActiveWindow(window_.get());
        if (!QTest::qWaitForWindowActive(window_.get())) qWarning("window not active");
        return static_cast<frmCarAll1*>(window_.get());
    }
    // Unload() must report success for the test to go on; the window is then destroyed, so a later
    // open() builds a new one over the same program.
    void close() {
        QVERIFY(window_->Unload());
        window_.reset();
    }
    // The program-wide values the window writes into, such as AllowanceInput, AllowanceResult,
    // CarDescription and MsgText.
    Module1& state() { return program_->state; }

    // Any fixture helper used before open(), or after close(), stops the whole run here rather
    // than failing a single check.
    QWidget* windowUnderTest() const override {
        if (!window_) qFatal("no window open");
        return window_.get();
    }

    // A date typed into its box, then the focus moved on to `next` (which takes the date).
    void typeDate(const QString& name, const QString& digits, const QString& next = QStringLiteral("silgEdit1")) {
        // (A message box may have taken the activation; the user is back in the window.)
        type(name, digits);
        // Moving the focus away is what makes the date box take the typed digits, for example
        // "31052013" becoming 31/05/2013; by default the focus goes to silgEdit1.
        leave(next);
    }
    // The key goes to whichever widget holds the focus at that moment, so a test first sets the
    // focus where it wants the key to land.
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

    // Each step either clicks the named control or types its text into it, in the order the case
    // lists them.
    void play(const test::AllowanceCase& c) {
        for (const auto& step : c.steps) {
            if (step.kind == test::AllowanceStep::Click)
                click(Q(step.control));
            else
                type(Q(step.control), Q(step.text));
        }
    }

private slots:
    // Runs after every test; the window is dropped before the program it was created from.
    void cleanup() {
        window_.reset();
        program_.reset();
    }

    // Adds one data row per worked case, named after the case, and carries only its index;
    // workedCases looks the case up again by that index.
    void workedCases_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < test::AllowanceCases().size(); ++i)
            QTest::newRow(std::string(test::AllowanceCases()[i].name).c_str()) << static_cast<int>(i);
    }
    void workedCases() {
        QFETCH(int, index);
        const test::AllowanceCase& c = test::AllowanceCases()[index];
        open();
        // The catcher is set up after open() and before any step is played, so its count covers
        // only messages raised by the case's own input.
        ModalCatcher catcher;
        play(c);
        // Each expected box must show exactly the case's text, compared as displayed strings
        // rather than as numbers.
        for (const auto& expected : c.shows) QCOMPARE(shows(Q(expected.box)), Q(expected.text));
        // A case with an empty message text expects no message box at all. A case with a message
        // text expects exactly one Critical box whose text and title match it.
        if (c.message.text.empty()) {
            QCOMPARE(catcher.count(), 0);
        } else {
            QCOMPARE(catcher.count(), 1);
            QCOMPARE(catcher.last().text, Q(c.message.text));
            QCOMPARE(catcher.last().title, Q(c.message.title));
            QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        }
    }

    // The first opening after start-up is in the "&No" method (Option3), with both check boxes
    // ticked and the whole tax year as the period: 01/03/2013 to 28/02/2014, that is 365 days.
    void firstOpening() {
        open();
        QVERIFY(child<QRadioButton>("Option3")->isChecked());
        QVERIFY(!child<QRadioButton>("Option4")->isChecked());
        QVERIFY(child<QCheckBox>("Check1")->isChecked());
        QVERIFY(child<QCheckBox>("Check2")->isChecked());
        QCOMPARE(shows("Text1"), QString());
        for (int i = 1; i <= 11; ++i) QCOMPARE(shows(QStringLiteral("silgEdit%1").arg(i)), QStringLiteral("0"));
        QCOMPARE(shows("silgEdit12"), QStringLiteral("365"));
        QCOMPARE(shows("dtCarAlStartDate"), QStringLiteral("01/03/2013"));
        QCOMPARE(shows("dtCarAlEndDate"), QStringLiteral("28/02/2014"));
        // These result boxes belong to the deemed-cost method, so they are shown in that mode and
        // start at 0. The actual-cost boxes, silgEdit14 and the print panel Frame1 stay hidden.
        for (const char* box : {"sidbEdit3_0", "sidbEdit3_4", "silgEdit13_4", "silgEdit13_6", "sidbEdit1_4"}) {
            QVERIFY(child(box)->isVisible());
            QCOMPARE(shows(box), QStringLiteral("0"));
        }
        QCOMPARE(shows("sidbEdit1_3"), QStringLiteral("0.0"));
        QVERIFY(!child("sidbEdit2_0")->isVisible());
        QVERIFY(!child("silgEdit14")->isVisible());
        QVERIFY(!child("Frame1")->isVisible());
        QVERIFY(!child("silgEdit6")->isEnabled());
        QCOMPARE(child<QLabel>("Label1_8")->text(), QStringLiteral("Repairs/Miantenance     "));
        QCOMPARE(child<QLabel>("Label2_8")->text(), QStringLiteral("Deduction claim          R"));
        QCOMPARE(child<QLineEdit>("Text1")->maxLength(), 25);
    }

    // Each box refuses the keystroke that would take it past its bound instead of trimming
    // afterwards. Typing "400" into the period leaves "40", and PeriodDays follows the displayed
    // value at 40; the 30 typed x's stop at the 25 allowed by Text1.
    void boxesRefuseKeystrokesBeyondTheirBounds() {
        open();
        type("silgEdit1", "123456789");
        QCOMPARE(shows("silgEdit1"), QStringLiteral("1234567"));
        type("silgEdit2", "-5.5");  // no minus; the point is kept, never dropped into "55"
        QCOMPARE(shows("silgEdit2"), QStringLiteral("5.5"));
        type("silgEdit12", "400");
        QCOMPARE(shows("silgEdit12"), QStringLiteral("40"));
        QCOMPARE(state().AllowanceInput.PeriodDays, 40.0);
        type("Text1", QString(30, QLatin1Char('x')));
        QCOMPARE(state().CarDescription, std::string(25, 'x'));
        QVERIFY(child("sidbEdit1_4")->property("readOnly").toBool());
    }

    // Switching method changes which boxes are visible and enabled and sets RecordsKept (1 for
    // Option4, 0 for Option3), but the results change only when cmdCalculate is clicked.
    void switchingMethodsDoesNotRecalculate() {
        open();
        type("silgEdit3", "30000");
        // silgEdit6 is disabled in this mode, so the typed digits never reach it and FuelCost
        // stays 0.
        type("silgEdit6", "1000");  // disabled in the "&No" mode: nothing is typed
        QCOMPARE(state().AllowanceInput.FuelCost, 0.0);
        click("Option4");
        QCOMPARE(state().AllowanceInput.RecordsKept, Integer(1));
        QVERIFY(child("sidbEdit2_6")->isVisible());
        QVERIFY(!child("sidbEdit1_4")->isVisible());
        QVERIFY(!child("Label2_21")->isVisible());
        QVERIFY(child("silgEdit14")->isVisible());
        QVERIFY(!child("dtCarAlStartDate")->isEnabled());
        QVERIFY(!child("Label1_13")->isEnabled());
        QVERIFY(child("silgEdit6")->isEnabled());
        QVERIFY(child("silgEdit1")->isEnabled());
        // Right after the switch, sidbEdit2_2 still shows 0; only cmdCalculate fills in 30000 and
        // 1000.
        QCOMPARE(shows("sidbEdit2_2"), QStringLiteral("0"));  // no calculation yet
        type("silgEdit6", "1000");
        click("cmdCalculate");
        QCOMPARE(shows("sidbEdit2_2"), QStringLiteral("30000"));
        QCOMPARE(shows("sidbEdit2_3"), QStringLiteral("1000"));
        click("Option3");
        QCOMPARE(state().AllowanceInput.RecordsKept, Integer(0));
        QVERIFY(!child("silgEdit6")->isEnabled());
        QVERIFY(child("dtCarAlEndDate")->isEnabled());
        QVERIFY(child("sidbEdit1_4")->isVisible());
    }

    void dateBoundsMoveAndRefuse() {
        frmCarAll1* w = open();
        ModalCatcher catcher;
        typeDate("dtCarAlEndDate", "31052013");
        // Dates are held as day serials one apart per calendar day, so 31/05/2013 is 41425,
        // 01/03/2013 is 41334 and 01/05/2013 is 41395.
        QCOMPARE(w->endDate(), 41425.0);
        QCOMPARE(catcher.count(), 0);
        // The start box's upper bound is now the end date.
        typeDate("dtCarAlStartDate", "01062013");
        // 01/06/2013 lies after the end date 31/05/2013, which is now the start's upper bound. The
        // start is refused, the focus returns to the start box, and the start keeps 41334.
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, kStartMessage);
        QCOMPARE(catcher.last().title, QStringLiteral("Incorrect Date"));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QCOMPARE(window_->focusWidget(), child("dtCarAlStartDate"));
        QCOMPARE(w->startDate(), 41334.0);
        // A start within the bounds, then an end before it.
        typeDate("dtCarAlStartDate", "01052013");
        QCOMPARE(w->startDate(), 41395.0);
        click("cmdCalculate");
        // 41425 − 41395 + 1 = 31: the period counts both the start day and the end day.
        QCOMPARE(shows("silgEdit12"), QStringLiteral("31"));
        // The end's lower bound has moved to the start, so this end message names 01/05/2013,
        // while the start message above kept the tax-year dates.
        typeDate("dtCarAlEndDate", "30042013");
        QVERIFY(catcher.waitForCount(2));
        QCOMPARE(catcher.last().text,
                 QStringLiteral("The date entered is not correct please enter a date between 01/05/2013 and 28/02/2014"));
        QCOMPARE(window_->focusWidget(), child("dtCarAlEndDate"));
        QCOMPARE(w->endDate(), 41425.0);
        // Each message is kept in the program-wide message values as it shows.
        QCOMPARE(QString::fromStdString(state().MsgText), catcher.last().text);
        QCOMPARE(state().MsgTitle, std::string("Incorrect Date"));
        // An invalid date is answered alike.
        typeDate("dtCarAlEndDate", "31052013");
        QCOMPARE(catcher.count(), 2);
        // 31/02/2013 is not a real date; it gets the same start message as a date out of range.
        typeDate("dtCarAlStartDate", "31022013");
        QVERIFY(catcher.waitForCount(3));
        QCOMPARE(catcher.last().text, kStartMessage);
    }

    // In the Option4 method, once lease payments hold 5000, a wear and tear amount is refused. The
    // box is emptied to 0 and the focus is put back on it, while LeasePayments keeps 5000.
    void wearAndTearAndLeaseExcludeEachOther() {
        open();
        click("Option4");
        ModalCatcher catcher;
        type("silgEdit11", "5000");
        type("silgEdit10", "7");
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().text,
                 QStringLiteral("Only one amount for either Wear & Tear or Lease payments will be accepted"));
        QCOMPARE(catcher.last().title, QStringLiteral("Single Payment"));
        QCOMPARE(window_->focusWidget(), child("silgEdit10"));
        QCOMPARE(child<NumBox>("silgEdit10")->value(), 0.0);
        QCOMPARE(state().AllowanceInput.WearAndTear, 0.0);
        QCOMPARE(state().AllowanceInput.LeasePayments, 5000.0);
        QCOMPARE(state().MsgTitle, std::string("Single Payment"));
    }

    // Enter in an input box both calculates and moves the focus to cmdOk; with 200000, 30000 and
    // 18000 typed in, sidbEdit1_4 becomes 64258.
    void enterCalculatesAndFocusesOk() {
        open();
        type("silgEdit1", "200000");
        type("silgEdit3", "30000");
        type("silgEdit5", "18000");
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child("cmdOk"));
        QCOMPARE(shows("sidbEdit1_4"), QStringLiteral("64258"));
        // In the print panel's name box too: the panel stays up and nothing is printed.
        click("cmdPrint");
        QVERIFY(child("Frame1")->isVisible());
        // Text3 is the name box of the print panel. Enter there recalculates, so sidbEdit3_0 moves
        // from 18000 to 9000, but the panel stays open and no preview is made.
        type("Text3", "Ann");
        type("silgEdit5", "9000");  // the panel does not block the inputs
        child("Text3")->setFocus();
        key(Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), child("cmdOk"));
        QCOMPARE(shows("sidbEdit3_0"), QStringLiteral("9000"));
        QVERIFY(child("Frame1")->isVisible());
        QVERIFY(!program_->report.lastPreview());
    }

    // Enter on a focused button calculates and moves the focus to "&OK" too; it presses no
    // button, so "&Print"'s panel with the focus on "P&rint directly to printer" prints
    // nothing, and "&OK" does not close the window.
    void enterOnAButtonCalculatesAndFocusesOk_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("inPanel");
        QTest::newRow("ok") << "cmdOk" << false;
        QTest::newRow("calculate") << "cmdCalculate" << false;
        QTest::newRow("print") << "cmdPrint" << false;
        QTest::newRow("print directly") << "cmdPD" << true;
        QTest::newRow("view report") << "cmdVR" << true;
        QTest::newRow("cancel") << "cmdCancel" << true;
    }
    // When inPanel is true, cmdPrint first calculates (sidbEdit3_0 shows 18000) and puts the focus
    // on cmdPD. The 9000 typed afterwards only shows once Enter recalculates; the other rows never
    // see the 9000, so they keep 18000.
    void enterOnAButtonCalculatesAndFocusesOk() {
        QFETCH(QString, button);
        QFETCH(bool, inPanel);
        open();
        ModalCatcher catcher;
        type("silgEdit1", "200000");
        type("silgEdit3", "30000");
        type("silgEdit5", "18000");
        if (inPanel) {
            click("cmdPrint");
            QCOMPARE(QApplication::focusWidget(), child("cmdPD"));
            QCOMPARE(shows("sidbEdit3_0"), QStringLiteral("18000"));
            type("silgEdit5", "9000");  // typing does not recalculate
        }
        child(button)->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child("cmdOk"));
        QCOMPARE(shows("sidbEdit3_0"), inPanel ? QStringLiteral("9000") : QStringLiteral("18000"));
        QCOMPARE(child("Frame1")->isVisible(), inPanel);
        // The window must still be loaded, since Enter on cmdOk does not close it.
        QVERIFY(!window_->isUnloaded());
        QVERIFY(!program_->report.lastPreview());
        QCOMPARE(catcher.count(), 0);
        // And again on "&OK" itself (the keypad's Enter alike).
        type("silgEdit5", "6000");
        child("cmdOk")->setFocus(Qt::TabFocusReason);
        // The keypad Enter, sent with its modifier, behaves like Return: it recalculates to 6000
        // and leaves the focus on cmdOk.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), child("cmdOk"));
        QCOMPARE(shows("sidbEdit3_0"), QStringLiteral("6000"));
        QVERIFY(!window_->isUnloaded());
    }

    // Esc puts back the value the focused input held when it took the focus. 500 was committed
    // when the focus left silgEdit2, so typing 777 and pressing Esc brings back 500, both in the
    // box and in AllowanceReceived.
    void escUndoesTheFocusedInput() {
        open();
        type("silgEdit2", "500");
        child("silgEdit3")->setFocus();
        type("silgEdit2", "777");
        key(Qt::Key_Escape);
        QCOMPARE(shows("silgEdit2"), QStringLiteral("500"));
        QCOMPARE(state().AllowanceInput.AllowanceReceived, 500.0);
        QCOMPARE(QApplication::focusWidget(), child("silgEdit2"));
        // A check box click in between leaves the input to undo as it was.
        type("silgEdit2", "888");
        // Clicking the check box between the typing and the Esc does not change which value Esc
        // restores.
        click("Check1");
        key(Qt::Key_Escape);
        QCOMPARE(shows("silgEdit2"), QStringLiteral("500"));
        // The car box.
        type("Text1", "Polo");
        child("silgEdit1")->setFocus();
        type("Text1", "Golf");
        key(Qt::Key_Escape);
        QCOMPARE(shows("Text1"), QStringLiteral("Polo"));
        QCOMPARE(state().CarDescription, std::string("Polo"));
        // The period box: nothing.
        type("silgEdit12", "100");
        key(Qt::Key_Escape);
        QCOMPARE(shows("silgEdit12"), QStringLiteral("100"));
        // A date box: its text is put back.
        child("dtCarAlStartDate")->setFocus();
        auto* start = child<QLineEdit>("dtCarAlStartDate");
        // Typing "15" at the front of the date box changes only its text; Esc restores 01/03/2013.
        start->setCursorPosition(0);
        QTest::keyClicks(start, "15");
        key(Qt::Key_Escape);
        QCOMPARE(shows("dtCarAlStartDate"), QStringLiteral("01/03/2013"));
        // A button: nothing.
        child("cmdCalculate")->setFocus();
        key(Qt::Key_Escape);
        QCOMPARE(shows("Text1"), QStringLiteral("Polo"));
    }

    void checkBoxesRecalculate() {
        open();
        type("silgEdit1", "200000");
        type("silgEdit3", "30000");
        type("silgEdit5", "18000");
        // Unticking Check1 sets IncludeFuel to 0 and recalculates at once, so sidbEdit1_1 drops to
        // 0.0 and sidbEdit1_3 shows 258.3. Unticking Check2 then lowers sidbEdit1_3 to 218.9.
        click("Check1");
        QCOMPARE(state().IncludeFuel, Integer(0));
        QCOMPARE(shows("sidbEdit1_1"), QStringLiteral("0.0"));
        QCOMPARE(shows("sidbEdit1_3"), QStringLiteral("258.3"));
        click("Check2");
        QCOMPARE(shows("sidbEdit1_3"), QStringLiteral("218.9"));
    }

    void closingRecalculatesAndKeepsTheInputs() {
        open();
        type("Text1", "Sedan");
        type("silgEdit1", "200000");
        type("silgEdit3", "30000");
        type("silgEdit5", "18000");
        typeDate("dtCarAlEndDate", "31052013");
        // No calculation has happened yet, so DeductionClaim is still 0 before close().
        QCOMPARE(state().AllowanceResult.DeductionClaim, 0.0);  // typing alone never calculates
        close();
        // Closing recalculates: 41425 − 41334 + 1 = 92 days, from 01/03/2013 to 31/05/2013, is
        // stored as the period.
        QCOMPARE(state().AllowanceInput.PeriodDays, 92.0);
        QVERIFY(state().AllowanceResult.DeductionClaim > 0);
        // The inputs come back; the period is the whole tax year again.
        open();
        QCOMPARE(shows("Text1"), QStringLiteral("Sedan"));
        QCOMPARE(shows("silgEdit1"), QStringLiteral("200000"));
        QCOMPARE(shows("dtCarAlEndDate"), QStringLiteral("28/02/2014"));
        QCOMPARE(shows("silgEdit12"), QStringLiteral("365"));
        QCOMPARE(shows("sidbEdit1_4"), QStringLiteral("64258"));
        click("cmdOk");
        QVERIFY(static_cast<ChildWindow*>(window_.get())->isUnloaded());
        // After a reset the next opening starts empty.
        InitGlobals(state());
        open();
        QCOMPARE(shows("Text1"), QString());
        QCOMPARE(shows("silgEdit1"), QStringLiteral("0"));
        QVERIFY(child<QRadioButton>("Option3")->isChecked());
        QCOMPARE(shows("sidbEdit1_4"), QStringLiteral("0"));
    }

    void printsBothMethods() {
        open();
        // The path is read once, because both printouts rewrite the traveldeduction row in the
        // same file.
        const QString crysprin = program_->dir.folder().crysprinPath();
        const test::AllowanceCase& deemed = test::AllowanceCases()[0];
        play(deemed);
        click("Check2");
        click("cmdPrint");
        QCOMPARE(QApplication::focusWidget(), child("cmdPD"));
        // The name holds a quote, angle brackets and an ampersand; it must reach both the row and
        // the preview text unchanged.
        type("Text3", "O'Brien <b>&");
        click("cmdVR");
        QVERIFY(!child("Frame1")->isVisible());
        QVariantMap row = ReadRow(crysprin);
        QCOMPARE(row["TPName"].toString(), QStringLiteral("O'Brien <b>&"));
        QCOMPARE(row["CARNO"].toInt(), 1);
        QCOMPARE(row["mta01"].toString(), QStringLiteral("Sedan 2.0"));
        QCOMPARE(row["mta03"].toDouble(), 200000.0);
        QCOMPARE(row["mta04"].toDouble(), 72000.0);
        QCOMPARE(row["mta07"].toDouble(), 18000.0);
        QCOMPARE(row["mta14"].toDouble(), 365.0);
        QCOMPARE(row["MBD"].toDouble(), 18000.0);
        QCOMPARE(row["MTD"].toDouble(), 30000.0);
        QCOMPARE(row["cv"].toDouble(), 65667.0);
        QCOMPARE(row["mc"].toDouble(), 0.0);
        // These two fields are compared with what the calculation stored, not with fixed numbers.
        QCOMPARE(row["tatc"].toDouble(), state().AllowanceResult.TotalCostRate);
        QCOMPARE(row["tadeduction"].toDouble(), state().AllowanceResult.DeductionClaim);
        QCOMPARE(row["FCDet"].toString(), QStringLiteral("Fuel costs"));
        QCOMPARE(row["MCDet"].toString(), QStringLiteral("Maintenance costs not included"));
        QCOMPARE(row["DateStart"].toString(), QStringLiteral("01/03/2013"));
        QCOMPARE(row["DateEnd"].toString(), QStringLiteral("28/02/2014"));
        QCOMPARE(row["totcost"].toDouble(), 0.0);

        ReportPreview* preview = program_->report.lastPreview();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(),
                 QStringLiteral("Car Allowance - To export printout click on the suitcase button or goto Help"));
        // The deemed-cost print uses caepnrk.rpt, and the actual-cost print further down uses
        // caeprk.rpt.
        QVERIFY(program_->report.reportFileName().endsWith("caepnrk.rpt"));
        QString printed = preview->document().toPlainText();
        QVERIFY(printed.contains("O'Brien <b>&"));
        QVERIFY(printed.contains("Maintenance costs not included"));
        QTemporaryDir out;
        QString error;
        QVERIFY2(preview->exportTo(out.filePath("deemed.pdf"), &error), qPrintable(error));
        delete preview;

        // The actual cost: its own fields; the deemed-cost fields keep the earlier print's.
        click("Option4");
        type("silgEdit6", "30000");
        type("silgEdit11", "4000");
        click("cmdPrint");
        click("cmdVR");
        row = ReadRow(crysprin);
        QCOMPARE(row["mta08"].toDouble(), 30000.0);
        QCOMPARE(row["mta13"].toDouble(), 4000.0);
        QCOMPARE(row["totcost"].toDouble(), 34000.0);
        QCOMPARE(row["tadeduction"].toDouble(), 34000.0 * 18000 / 30000);
        QCOMPARE(row["pu"].toDouble(), 34000.0 * 12000 / 30000);
        QCOMPARE(row["TPName"].toString(), QStringLiteral("O'Brien <b>&"));
        QCOMPARE(row["cv"].toDouble(), 65667.0);
        QCOMPARE(row["MCDet"].toString(), QStringLiteral("Maintenance costs not included"));
        preview = program_->report.lastPreview();
        QVERIFY(preview);
        QVERIFY(program_->report.reportFileName().endsWith("caeprk.rpt"));
        printed = preview->document().toPlainText();
        QVERIFY(printed.contains("Sedan 2.0"));
        // The preview formats amounts with a space between thousands and two decimals.
        QVERIFY(printed.contains("34 000.00"));
        const QString pdf = out.filePath("actual.pdf");
        QVERIFY2(preview->exportTo(pdf, &error), qPrintable(error));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // An exported PDF starts with the bytes "%PDF".
        QCOMPARE(file.read(4), QByteArray("%PDF"));
    }

    void skippedDeemedCostPrintsWhatTheWindowShows() {
        open();
        play(test::AllowanceCases()[0]);
        // With silgEdit5 set to 0 the window shows a 0 result, and the printed row must carry the
        // same 0 for tadeduction, cv and MBD.
        type("silgEdit5", "0");
        click("cmdPrint");
        QCOMPARE(shows("sidbEdit1_4"), QStringLiteral("0"));
        click("cmdVR");
        const QVariantMap row = ReadRow(program_->dir.folder().crysprinPath());
        QCOMPARE(row["tadeduction"].toDouble(), 0.0);
        QCOMPARE(row["cv"].toDouble(), 0.0);
        QCOMPARE(row["MBD"].toDouble(), 0.0);
    }

    void aStoreFailureIsNamedAndRunsNoReport() {
        open();
        const QString crysprin = program_->dir.folder().crysprinPath();
        // The crysprin file is replaced with bytes that are not a database.
        QVERIFY(QFile::remove(crysprin));
        QFile damaged(crysprin);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a database");
        damaged.close();
        // The default copy is removed as well, so the file cannot be made again from it.
        QVERIFY(QFile::remove(program_->dir.folder().defaultCrysprinPath()));  // and nothing to make a new one from
        ModalCatcher catcher;
        click("cmdPrint");
        click("cmdPD");
        QVERIFY(catcher.waitForCount(1));
        // The message must name Crysprin.db, and no preview may appear.
        QVERIFY2(catcher.last().text.contains("Crysprin.db"), qPrintable(catcher.last().text));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY(!program_->report.lastPreview());
    }
};

// QTEST_MAIN supplies main(), creates the QApplication and runs each private slot as a test,
// calling cleanup() after each one.
QTEST_MAIN(TestFrmCarAll1)
#include "tst_frmcarall1.moc"

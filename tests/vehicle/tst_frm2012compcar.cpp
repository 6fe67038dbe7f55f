// The company car window as a user meets it: the empty list, adding, stepping and
// deleting entries with the enabled states each leaves, the worked case, the date
// rejections and the refusal to close, "Initialise All" under an open window, and the
// printout (compcar rows read back with SQL, the preview exported to PDF). Every test
// works in its own temporary program folder.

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
#include "platform/twips.h"
#include "support/modalcatcher.h"
#include "support/windowprogram.h"
#include "taxyear/dayserial.h"
#include "vehicle/compcarcases.h"
#include "vehicle/frm2012compcar.h"
#include "vehicle/vehiclewindows.h"

using namespace gravon;
using gravon::test::ModalCatcher;

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

const QString kDateMessageStart = "The date entered is not correct please enter a date between 01/03/2013 and 28/02/2014";
const QString kCloseRefused = "The dates entered are not correct please enter a dates between 01/03/2013 and 28/02/2014";

// The compcar rows in list order, each as field -> value.
QList<QVariantMap> ReadRows(const QString& crysprin) { return test::ReadPrintRows(crysprin, QStringLiteral("compcar")); }

}  // namespace

class TestCompCar : public QObject, public test::WindowFixture {
    Q_OBJECT

    std::unique_ptr<test::WindowTestProgram> program_;
    std::unique_ptr<ChildWindow> window_;

    Module1& state() { return program_->state; }

    frm2012CompCar* open() {
        if (!program_) program_ = std::make_unique<test::WindowTestProgram>(test::StartState::Initialised);
        window_.reset(CreateFrm2012CompCar(program_->app));
        window_->Load();
        window_->show();
        QApplication::setActiveWindow(window_.get());
        if (!QTest::qWaitForWindowActive(window_.get())) qWarning("window not active");
        window_->Form_Activate();
        return static_cast<frm2012CompCar*>(window_.get());
    }
    // Close the window as "&Ok" does; true when it closed.
    bool close() {
        const bool closed = window_->Unload();
        if (closed) window_.reset();
        return closed;
    }

    QWidget* windowUnderTest() const override {
        if (!window_) qFatal("no window open");
        return window_.get();
    }
    bool enabled(const QString& name) const { return child(name)->isEnabled(); }

    // A date typed as a user does: a click at the start of the box, then its digits over
    // the mask; the box keeps the focus.
    void typeDate(const QString& name, const QString& digits) {
        auto* box = child<QLineEdit>(name);
        test::ActivateWindowOf(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, digits);
    }
    // A check box clicked on its indicator.
    void tick(const QString& name) { child<QCheckBox>(name)->click(); }

    // Add `n` entries, each with a registration, price and make.
    void addEntries(int n) {
        for (int k = 1; k <= n; ++k) {
            click("cmdAdd");
            type("txtCCRegNumber", QString("CAR %1").arg(k));
            type("numCCPrice", QString::number(100000 * k));
        }
    }

    // The buttons of the button row that are enabled, in their order.
    QStringList enabledButtons() const {
        QStringList on;
        for (const char* b : {"cmdOk", "cmdBack", "cmdAdd", "cmdDelete", "cmdForward", "cmdCalculate", "cmdPrint"})
            if (enabled(b)) on << b;
        return on;
    }
    // Every input box, label and check box that is enabled.
    QStringList enabledInputs() const {
        QStringList on;
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            const bool input = name.startsWith("num") || name.startsWith("txt") || name.startsWith("dt") ||
                               name.startsWith("chk") || name.startsWith("Label1_") || name.startsWith("lable1_");
            if (input && w->isEnabled()) on << name;
        }
        on.sort();
        return on;
    }
    QString caption(int shown, int count) const {
        return QString("Full use of Company Car :  Vehicle number %1 of %2").arg(shown).arg(count);
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanup() {
        window_.reset();
        program_.reset();
    }

    void openingOnAnEmptyList() {
        open();
        QCOMPARE(window_->windowTitle(), caption(0, 0));
        QCOMPARE(enabledButtons(), QStringList({"cmdOk", "cmdAdd", "cmdCalculate"}));
        QCOMPARE(enabledInputs(), QStringList());
        QVERIFY(!child("chkAutoCalc3802")->isVisible());
        QVERIFY(!child("Frame1")->isVisible());
        QCOMPARE(shows("dtCCStartDate"), QString("01/03/2013"));
        QCOMPARE(shows("dtCCEndDate"), QString("28/02/2014"));
        QCOMPARE(state().VehicleRecord.size(), size_t(1));
        QCOMPARE(window_->size(), QSize(Twips(12720), Twips(6885)));
        QVERIFY(!window_->hasMinimiseButton());
        QVERIFY(!(window_->frameFlags() & Qt::WindowMaximizeButtonHint));
    }

    void workedCases() {
        for (const auto& c : test::CompCarCases()) {
            cleanup();
            open();
            for (const auto& step : c.steps) {
                if (step.kind == test::CompCarStep::Click)
                    click(Q(step.control));
                else
                    type(Q(step.control), Q(step.text));
            }
            for (const auto& expected : c.shows) {
                const QString got = shows(Q(expected.box));
                if (!expected.alsoAccepted.empty() && got == Q(expected.alsoAccepted)) continue;
                QVERIFY2(got == Q(expected.text),
                         qPrintable(QString("%1: %2 shows %3, expected %4").arg(Q(c.name), Q(expected.box), got, Q(expected.text))));
            }
        }
    }

    void addLocksTheEntryUntilItHasARegistration() {
        open();
        click("cmdAdd");
        QCOMPARE(window_->windowTitle(), caption(1, 1));
        QCOMPARE(enabledButtons(), QStringList({"cmdOk", "cmdAdd", "cmdDelete"}));
        QCOMPARE(enabledInputs(), QStringList({"Label1_6", "txtCCRegNumber"}));
        QCOMPARE(QApplication::focusWidget(), child("txtCCRegNumber"));
        QCOMPARE(shows("dtCCStartDate"), QString("01/03/2013"));
        QCOMPARE(shows("dtCCEndDate"), QString("28/02/2014"));
        click("cmdAdd");  // no registration yet: nothing happens
        QCOMPARE(state().VehicleCount, 1);

        QTest::keyClicks(child("txtCCRegNumber"), "C");
        QCOMPARE(enabledButtons(), QStringList({"cmdOk", "cmdAdd", "cmdDelete", "cmdCalculate", "cmdPrint"}));
        QVERIFY(enabled("numCCPrice") && enabled("dtCCEndDate") && enabled("Label1_31") && enabled("lable1_5"));
        QVERIFY(enabled("cmdPD") && enabled("cmdCancel"));
        QCOMPARE(state().VehicleRecord[1].CCRegNumber, std::string("C"));

        // The second entry brings the auto-split check box and the split.
        click("cmdAdd");
        QVERIFY(child("chkAutoCalc3802")->isVisible());
        QCOMPARE(state().AutoSplit3802, 1);
        QVERIFY(child<QCheckBox>("chkAutoCalc3802")->isChecked());
        QCOMPARE(window_->windowTitle(), caption(2, 2));
    }

    void backAndForwardWrapAround() {
        open();
        addEntries(3);
        QCOMPARE(window_->windowTitle(), caption(3, 3));
        QCOMPARE(enabledButtons(), QStringList({"cmdOk", "cmdBack", "cmdAdd", "cmdDelete", "cmdForward", "cmdCalculate", "cmdPrint"}));
        click("cmdForward");
        QCOMPARE(window_->windowTitle(), caption(1, 3));
        QCOMPARE(shows("txtCCRegNumber"), QString("CAR 1"));
        QCOMPARE(shows("numCCPrice"), QString("100000"));
        click("cmdBack");
        QCOMPARE(window_->windowTitle(), caption(3, 3));
        QCOMPARE(shows("txtCCRegNumber"), QString("CAR 3"));
        click("cmdBack");
        QCOMPARE(shows("txtCCRegNumber"), QString("CAR 2"));
        QCOMPARE(shows("numTrueInclusion"), QString("84000"));  // recalculated on arrival

        // Clearing the registration among several entries leaves only "&Delete" and the
        // registration itself usable.
        child<QLineEdit>("txtCCRegNumber")->clear();
        QCOMPARE(enabledButtons(), QStringList({"cmdDelete"}));
        QCOMPARE(enabledInputs(), QStringList({"Label1_6", "txtCCRegNumber"}));
    }

    void deletingTheMiddleOfThree() {
        open();
        addEntries(3);
        click("cmdBack");  // entry 2
        click("cmdDelete");
        QCOMPARE(state().VehicleCount, 2);
        QCOMPARE(window_->windowTitle(), caption(1, 2));
        QCOMPARE(shows("txtCCRegNumber"), QString("CAR 1"));
        QCOMPARE(state().VehicleRecord[2].CCRegNumber, std::string("CAR 3"));
        QVERIFY(child("chkAutoCalc3802")->isVisible());

        click("cmdDelete");  // down to one: no split box, no stepping
        QVERIFY(!child("chkAutoCalc3802")->isVisible());
        QVERIFY(!enabled("cmdBack") && !enabled("cmdForward"));
        QCOMPARE(shows("txtCCRegNumber"), QString("CAR 3"));

        type("numActual3802", "5000");
        click("cmdDelete");  // the only entry
        QCOMPARE(state().VehicleCount, 0);
        QCOMPARE(state().Actual3802, 0.0);
        QCOMPARE(window_->windowTitle(), caption(0, 0));
        QCOMPARE(enabledButtons(), QStringList({"cmdOk", "cmdAdd", "cmdCalculate", "cmdPrint"}));
        QCOMPARE(shows("txtCCRegNumber"), QString());
        QCOMPARE(shows("numActual3802"), QString("0"));
    }

    void sarsTableAndAutoSplitBoxes() {
        open();
        addEntries(2);
        type("numActualExpEmployee", "900");
        tick("chkSARSTable");
        QCOMPARE(shows("numActualExpEmployee"), QString("0"));
        QCOMPARE(state().VehicleRecord[2].ActualExpEmployee, 0.0);
        QCOMPARE(state().VehicleRecord[2].SARSTable, Integer(1));

        tick("chkAutoCalc3802");  // cleared: the share box can be typed into
        QCOMPARE(state().AutoSplit3802, 0);
        QVERIFY(enabled("numFB3802ThisCar"));
        tick("chkAutoCalc3802");
        QCOMPARE(state().AutoSplit3802, 1);
        QVERIFY(!enabled("numFB3802ThisCar"));
    }

    void boxesRefuseKeystrokesBeyondNineDigits() {
        open();
        addEntries(1);
        type("numCCPrice", "1234567890");
        QCOMPARE(shows("numCCPrice"), QString("123456789"));
        type("txtCCRegNumber", "ABCDEFGHIJKL");
        QCOMPARE(shows("txtCCRegNumber"), QString("ABCDEFGHIJ"));
    }

    void dateRejectionsAndTheCloseRefusal() {
        open();
        addEntries(1);
        ModalCatcher catcher;
        // A start date outside the tax year.
        type("dtCCStartDate", "01012013");
        QTest::keyClick(child("dtCCStartDate"), Qt::Key_Return);
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, kDateMessageStart);
        QCOMPARE(catcher.last().title, QString("Incorrect Date"));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QCOMPARE(window_->focusWidget(), child("dtCCStartDate"));
        QCOMPARE(state().VehicleRecord[1].CCStartDate, double(kTaxYearStart));

        type("dtCCStartDate", "01062013");
        QTest::keyClick(child("dtCCStartDate"), Qt::Key_Return);
        QCOMPARE(state().VehicleRecord[1].CCStartDate, double(DaySerial(2013, 6, 1)));

        // An end date before the start date names the start date's text.
        type("dtCCEndDate", "01052013");
        QTest::keyClick(child("dtCCEndDate"), Qt::Key_Return);
        QVERIFY(catcher.waitForCount(2));
        QCOMPARE(catcher.last().text, QString("The date entered is not correct please enter a date between 01/06/2013 and 28/02/2014"));
        QCOMPARE(state().DateErrorPending, Integer(1));
        QCOMPARE(window_->focusWidget(), child("dtCCEndDate"));

        // "&Ok" acts before the end date is judged again: the window refuses to close with
        // its own message and puts the focus in the start date, which clears the error; the
        // end date box shows the date it holds, and no second message follows.
        test::ActivateWindowOf(window_.get());
        click("cmdOk");
        QVERIFY(catcher.waitForCount(3));
        QCOMPARE(catcher.last().text, kCloseRefused);
        QCOMPARE(catcher.last().title, QString("Incorrect Date"));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY(window_ && !window_->isUnloaded());
        QTest::qWait(50);
        QCOMPARE(catcher.count(), 3);  // no second rejection of the same text
        QCOMPARE(window_->focusWidget(), child("dtCCStartDate"));
        QCOMPARE(state().DateErrorPending, Integer(0));
        QCOMPARE(shows("dtCCEndDate"), QString("28/02/2014"));

        // The stored period is the one taken; the window closes now, recalculating.
        QCOMPARE(state().VehicleRecord[1].CCEndDate, double(kTaxYearEnd));
        QVERIFY(close());
        QCOMPARE(state().VehicleRecord[1].AdjustTaxableInc, 31414.0);  // 100000 x 42 / 36500 x 273 days
    }

    // A click on a button takes the date being typed before the button acts.
    void aClickTakesTheTypedDateFirst_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shownAfter");  // the entry shown after the click
        QTest::newRow("calculate") << "cmdCalculate" << 2;
        QTest::newRow("print") << "cmdPrint" << 2;
        QTest::newRow("back") << "cmdBack" << 1;
        QTest::newRow("forward") << "cmdForward" << 1;
    }
    void aClickTakesTheTypedDateFirst() {
        QFETCH(QString, button);
        QFETCH(int, shownAfter);
        open();
        addEntries(2);
        ModalCatcher catcher;
        typeDate("dtCCEndDate", "31052013");
        click(button);
        QCOMPARE(catcher.count(), 0);
        QCOMPARE(state().VehicleRecord[2].CCEndDate, double(DaySerial(2013, 5, 31)));
        QCOMPARE(window_->windowTitle(), caption(shownAfter, 2));
        if (shownAfter == 2) {
            QCOMPARE(shows("numCCMonths"), QString("92"));
        }
        QCOMPARE(window_->focusWidget(), child(button));
    }

    // A click on a button while the end date box holds a date it refuses: "&Ok",
    // "&Calculate" and the print buttons act first, on the date taken (so "&Ok" closes at
    // once), and the box then judges its text while the window is open; a list button
    // ("&Back", "&Forward", "&Add", "&Delete") has the box judge it first, and does not
    // move past it: the message, the same entry, the focus back in the box.
    void aButtonActsFirstThenTheRefusedDateIsJudged_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("judgedFirst");
        for (const char* digits : {"31022014", "31052013"}) {  // not a date; before the start
            const QString d = QString::fromLatin1(digits);
            QTest::newRow(qPrintable("cmdOk " + d)) << "cmdOk" << d << true << false;
            for (const char* b : {"cmdCalculate", "cmdPrint", "cmdVR"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(b, d))) << b << d << false << false;
            for (const char* b : {"cmdBack", "cmdForward", "cmdAdd", "cmdDelete"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(b, d))) << b << d << false << true;
        }
    }
    void aButtonActsFirstThenTheRefusedDateIsJudged() {
        QFETCH(QString, button);
        QFETCH(QString, digits);
        QFETCH(bool, closes);
        QFETCH(bool, judgedFirst);
        open();
        addEntries(2);
        type("dtCCStartDate", "01062013");
        type("numCCPrice", "100000");  // leaves the start date, which takes it
        click("cmdCalculate");
        if (button == "cmdVR") click("cmdPrint");
        QCOMPARE(shows("numCCMonths"), QString("273"));
        const QString title = window_->windowTitle();
        ModalCatcher catcher;
        typeDate("dtCCEndDate", digits);
        click(button);
        QTest::qWait(50);
        if (closes) {
            QVERIFY(!window_ || window_->isUnloaded() || !window_->isVisible());
            QCOMPARE(catcher.count(), 0);
            return;
        }
        QVERIFY(window_ && !window_->isUnloaded());
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().text, QString("The date entered is not correct please enter a date between 01/06/2013 and 28/02/2014"));
        // The entry keeps the date taken before.
        QCOMPARE(state().VehicleRecord[2].CCEndDate, double(kTaxYearEnd));
        QCOMPARE(shows("numCCMonths"), QString("273"));
        if (judgedFirst) {
            QCOMPARE(window_->windowTitle(), title);
            QCOMPARE(state().VehicleCount, Integer(2));
            QTRY_COMPARE(window_->focusWidget(), child("dtCCEndDate"));
        } else {
            QCOMPARE(button == "cmdVR", program_->report.lastPreview() != nullptr);
        }
    }

    // The date boxes take the bounds of the entry shown: an end date between its own start
    // date and the end of the tax year is taken, and the window closes.
    void aShownEntryBringsItsOwnDateBounds() {
        open();
        addEntries(2);
        click("cmdBack");  // entry 1
        type("dtCCStartDate", "01062013");
        typeDate("dtCCEndDate", "31122013");
        click("cmdForward");  // entry 2, from 01/03/2013
        QCOMPARE(state().VehicleRecord[1].CCEndDate, double(DaySerial(2013, 12, 31)));
        QCOMPARE(window_->windowTitle(), caption(2, 2));
        QCOMPARE(shows("dtCCStartDate"), QString("01/03/2013"));
        QCOMPARE(child<DateBox>("dtCCEndDate")->minimum(), kTaxYearStart);
        QCOMPARE(child<DateBox>("dtCCStartDate")->maximum(), kTaxYearEnd);

        ModalCatcher catcher;
        typeDate("dtCCEndDate", "31052013");
        QTest::keyClick(child("dtCCEndDate"), Qt::Key_Return);
        QCOMPARE(catcher.count(), 0);
        QCOMPARE(state().VehicleRecord[2].CCEndDate, double(DaySerial(2013, 5, 31)));
        QCOMPARE(state().DateErrorPending, Integer(0));
        click("cmdForward");  // back on entry 1: its end date no earlier than 01/06/2013
        QCOMPARE(child<DateBox>("dtCCEndDate")->minimum(), DaySerial(2013, 6, 1));
        QCOMPARE(child<DateBox>("dtCCStartDate")->maximum(), DaySerial(2013, 12, 31));
        QVERIFY(close());
        QCOMPARE(catcher.count(), 0);
    }

    // "&Print" shows the print panel and leaves the focus on itself; Tab then enters the
    // panel.
    void printLeavesTheFocusWhereItIs() {
        open();
        addEntries(1);
        click("cmdPrint");
        QVERIFY(child("Frame1")->isVisible());
        QCOMPARE(window_->focusWidget(), child("cmdPrint"));
        QTest::keyClick(child("cmdPrint"), Qt::Key_Return);  // Enter on the focused "&Print"
        QVERIFY(child("Frame1")->isVisible());
        QCOMPARE(window_->focusWidget(), child("cmdPrint"));
        QTest::keyClick(child("cmdPrint"), Qt::Key_Tab);
        QCOMPARE(window_->focusWidget(), child("cmdPD"));
    }

    // Clearing the registration of one of several cars by keys: the focus stays in the
    // registration box, the one input left usable.
    void clearingARegistrationKeepsTheFocusInItsBox() {
        open();
        addEntries(3);
        click("cmdBack");  // entry 2
        auto* registration = child<QLineEdit>("txtCCRegNumber");
        QTest::mouseClick(registration, Qt::LeftButton);
        QTest::keyClick(registration, Qt::Key_End);
        for (int i = 0; i < 5; ++i) QTest::keyClick(registration, Qt::Key_Backspace);
        QCOMPARE(shows("txtCCRegNumber"), QString());
        QCOMPARE(enabledButtons(), QStringList({"cmdDelete"}));
        QCOMPARE(window_->focusWidget(), registration);
        QCOMPARE(QApplication::focusWidget(), registration);
        QTest::keyClicks(registration, "NEW 2");  // typing goes on where it was
        QCOMPARE(state().VehicleRecord[2].CCRegNumber, std::string("NEW 2"));
        QCOMPARE(enabledButtons().size(), 7);
    }

    void invalidEndDateNamesTheStartDate() {
        open();
        addEntries(1);
        ModalCatcher catcher;
        type("dtCCEndDate", "31022014");
        QTest::keyClick(child("dtCCEndDate"), Qt::Key_Return);
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, QString("The date entered is not correct please enter a date between 01/03/2013 and 28/02/2014"));
        QCOMPARE(state().DateErrorPending, Integer(0));  // not a date outside the bounds
        QCOMPARE(state().VehicleRecord[1].CCEndDate, double(kTaxYearEnd));
    }

    void initialiseAllRefusedThenDeleteOnTheEmptyList() {
        open();
        addEntries(3);
        state().DateErrorPending = 1;
        InitGlobals(state());
        ModalCatcher catcher;
        QVERIFY(!close());  // refused: still showing entry 3
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(shows("txtCCRegNumber"), QString("CAR 3"));
        state().DateErrorPending = 0;

        click("cmdDelete");  // the list is empty already: nothing is deleted
        QCOMPARE(state().VehicleCount, 0);
        QCOMPARE(state().CurrentVehicle, 0);
        QCOMPARE(window_->windowTitle(), caption(0, 0));
        QCOMPARE(shows("txtCCRegNumber"), QString());
        QCOMPARE(shows("dtCCStartDate"), QString("01/03/2013"));
        QCOMPARE(enabledButtons(), QStringList({"cmdOk", "cmdAdd", "cmdCalculate", "cmdPrint"}));
        click("cmdDelete");
        QCOMPARE(state().VehicleCount, 0);

        click("cmdAdd");  // a fresh entry, not the old entry 1
        QCOMPARE(state().VehicleCount, 1);
        QCOMPARE(state().VehicleRecord[1].CCRegNumber, std::string());
        QCOMPARE(state().VehicleRecord[1].CCPrice, 0.0);
    }

    // Opening on a kept list: the first entry's registration and the list's length give
    // the buttons, and a first entry without a registration keeps the inputs locked.
    void reopeningEnablesByTheFirstEntry_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("registered");  // the first entry has a registration
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("one") << 1 << true << QStringList{"cmdOk", "cmdAdd", "cmdDelete", "cmdCalculate", "cmdPrint"};
        QTest::newRow("several")
            << 2 << true
            << QStringList{"cmdOk", "cmdBack", "cmdAdd", "cmdDelete", "cmdForward", "cmdCalculate", "cmdPrint"};
        QTest::newRow("one unregistered") << 1 << false << QStringList{"cmdOk", "cmdAdd", "cmdCalculate", "cmdPrint"};
        QTest::newRow("several, the first unregistered")
            << 2 << false << QStringList{"cmdOk", "cmdBack", "cmdAdd", "cmdDelete", "cmdForward", "cmdCalculate"};
    }
    void reopeningEnablesByTheFirstEntry() {
        QFETCH(int, entries);
        QFETCH(bool, registered);
        QFETCH(QStringList, buttons);
        open();
        addEntries(entries);
        if (!registered) {
            if (entries > 1) click("cmdForward");  // round to the first entry
            child<QLineEdit>("txtCCRegNumber")->clear();
        }
        QVERIFY(close());
        open();
        QCOMPARE(enabledButtons(), buttons);
        if (registered)
            QVERIFY(enabled("numCCPrice") && enabled("dtCCEndDate") && enabled("Label1_31") && enabled("cmdPD"));
        else
            QCOMPARE(enabledInputs(), QStringList({"Label1_6", "txtCCRegNumber"}));
    }

    void closingKeepsTheListAndReopeningRecalculates() {
        open();
        addEntries(2);
        type("numActual3802", "30000");
        QVERIFY(close());
        QCOMPARE(state().VehicleRecord[1].AdjustTaxableInc, 42000.0 - 15000.0);  // recalculated as it closed
        open();
        QCOMPARE(window_->windowTitle(), caption(1, 2));
        QCOMPARE(shows("txtCCRegNumber"), QString("CAR 1"));
        QCOMPARE(shows("numTrueInclusion"), QString("42000"));
        QCOMPARE(shows("numTotAdjustTaxableInc"), QString(QString::number(42000 + 84000 - 30000)));
        QVERIFY(child("chkAutoCalc3802")->isVisible());
    }

    void printWritesOneRowPerCar() {
        open();
        addEntries(3);
        type("txtCCMake", "O'Brien <b>&");
        type("numActual3802", "90000");
        click("cmdPrint");
        QVERIFY(child("Frame1")->isVisible());
        click("cmdVR");
        QVERIFY(!child("Frame1")->isVisible());

        const QList<QVariantMap> rows = ReadRows(program_->dir.folder().crysprinPath());
        QCOMPARE(rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[i]["CarNum"].toInt(), i + 1);
            QCOMPARE(rows[i]["CMVMaxNum"].toInt(), 3);
            QCOMPARE(rows[i]["CCRegNumber"].toString(), QString("CAR %1").arg(i + 1));
            QCOMPARE(rows[i]["Actual3802"].toDouble(), 90000.0);
            QCOMPARE(rows[i]["CCMonths"].toDouble(), 365.0);
            QCOMPARE(rows[i]["CCStartDate"].toString(), QString("01/03/2013"));
            QCOMPARE(rows[i]["CCEndDate"].toString(), QString("28/02/2014"));
            QCOMPARE(rows[i]["MaintIncluded"].toString(), QString("No"));
            QCOMPARE(rows[i]["FB3802ThisCar"].toDouble(), 30000.0);
            QCOMPARE(rows[i]["TrueInclusion"].toDouble(), 42000.0 * (i + 1));
            QCOMPARE(rows[i]["MonFB80"].toDouble(), 2800.0 * (i + 1));
            QCOMPARE(rows[i]["TotalsTxt"].toString(), i == 2 ? QString("Totals for all vehicles") : QString());
        }
        QCOMPARE(rows[2]["CCMake"].toString(), QString("O'Brien <b>&"));
        QCOMPARE(rows[0]["TotAdjustTaxableInc"].toDouble(), 42000.0 * 6 - 90000);

        ReportPreview* preview = program_->report.lastPreview();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(),
                 QString("Full use of Company Car - To export printout click on the suitcase button or goto Help"));
        // The printout as text, exported from the preview.
        QTemporaryDir out;
        const QString txt = out.filePath("compcar.txt");
        QString error;
        QVERIFY2(preview->exportTo(txt, &error), qPrintable(error));
        QFile text(txt);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString printed = QString::fromUtf8(text.readAll());
        QVERIFY(printed.contains("O'Brien <b>&"));
        QVERIFY(printed.contains("Vehicle 3 of 3: CAR 3"));
        QVERIFY(printed.contains("Totals for all vehicles"));
        // Label and figure stand in cells of their own.
        QVERIFY(printed.contains("Total adjustment to taxable income"));
        QVERIFY(printed.contains("R 162 000.00"));
        const QString pdf = out.filePath("compcar.pdf");
        QVERIFY2(preview->exportTo(pdf, &error), qPrintable(error));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));

        // A later print of fewer cars leaves no row of this one behind.
        click("cmdDelete");
        click("cmdPrint");
        click("cmdVR");
        QCOMPARE(ReadRows(program_->dir.folder().crysprinPath()).size(), 2);
    }

    // The list emptied under the open window ("Initialise All" refused): the print
    // empties the table and still runs the report.
    void printOfAnEmptyListStillRunsTheReport() {
        open();
        addEntries(1);
        click("cmdPrint");
        click("cmdVR");
        QCOMPARE(ReadRows(program_->dir.folder().crysprinPath()).size(), 1);
        delete program_->report.lastPreview();
        InitGlobals(state());
        click("cmdPrint");
        click("cmdVR");
        QVERIFY(ReadRows(program_->dir.folder().crysprinPath()).isEmpty());
        QVERIFY(program_->report.lastPreview());
    }

    // A blank shown entry ends the window's run; the printout still carries every car's
    // own payroll amounts.
    void printAfterABlankEntryCarriesThePayrollAmounts() {
        open();
        addEntries(1);
        click("cmdAdd");
        type("txtCCRegNumber", "NEW");
        click("cmdPrint");
        click("cmdVR");
        const QList<QVariantMap> rows = ReadRows(program_->dir.folder().crysprinPath());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0]["MonFB80"].toDouble(), 2800.0);
        QCOMPARE(rows[0]["IRP53802"].toDouble(), 42000.0);
        QCOMPARE(rows[1]["MonFB80"].toDouble(), 0.0);
        QCOMPARE(shows("numMonFB80"), QString("0"));  // the window shows what it showed
    }

    void disabledPanelDoesNotReact() {
        open();
        addEntries(2);
        click("cmdPrint");
        child<QLineEdit>("txtCCRegNumber")->clear();  // locks every control but three
        click("cmdCancel");
        QVERIFY(child("Frame1")->isVisible());
        type("txtCCRegNumber", "BACK");
        click("cmdCancel");
        QVERIFY(!child("Frame1")->isVisible());
    }

    void aPrintDatabaseThatCannotBeWrittenIsNamed() {
        open();
        addEntries(1);
        QVERIFY(QFile::remove(program_->dir.folder().crysprinPath()));
        QVERIFY(QFile::remove(program_->dir.folder().defaultCrysprinPath()));  // and nothing to make a new one from
        ModalCatcher catcher;
        click("cmdPrint");
        click("cmdVR");
        QVERIFY(catcher.waitForCount(1));
        QVERIFY(catcher.last().text.contains(program_->dir.folder().crysprinPath()));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY(!program_->report.lastPreview());
    }
};

QTEST_MAIN(TestCompCar)
#include "tst_frm2012compcar.moc"

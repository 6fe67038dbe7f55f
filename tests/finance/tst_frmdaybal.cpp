// The daily balance window as a user meets it: the worked case typed and printed, the
// empty dates of a first opening, one date unset, the date messages and bounds, both
// spinners, activation refilling the boxes and the print guards.

#include <QPrinter>
#include <QTest>
#include <QToolButton>

#include "finance/financewindowfixture.h"
#include "platform/controls.h"
#include "taxyear/dayserial.h"
#include "taxyear/numbers.h"

using namespace gravon;
using namespace gravon::test;

namespace {
const QString kWindow = QStringLiteral("frmDayBal");
}

class TestDayBalWindow : public FinanceWindowTest {
    Q_OBJECT

public:
    TestDayBalWindow() : FinanceWindowTest(kWindow) {}

private:
    void leave() {
        ActivateWindowOf(child("numCapAmount"));
        child("numCapAmount")->setFocus(Qt::TabFocusReason);
    }
    std::string days() const { return Shown(child<QLineEdit>("numAnsDB2")); }
    std::string interest() const { return Shown(child<QLineEdit>("numAnsDB1")); }

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    void workedCase() { playWorkedCase(); }

    void printsStraightToThePrinter() {
        // The printer, here a PDF file chosen in the printer set-up.
        QTemporaryDir out;
        const QString pdf = out.filePath("direct.pdf");
        p_->report.printer().setOutputFileName(pdf);
        ModalCatcher catcher;
        p_->state.DayBalCapital = 10000;
        p_->state.DayBalRate = 10;
        p_->state.DayBalStartDate = kTaxYearStart;
        p_->state.DayBalEndDate = kTaxYearEnd;
        p_->open(kWindow);
        click("cmdPrint");
        click("cmdPD");
        QCOMPARE(catcher.count(), 0);
        QVERIFY(!child("fraPrint")->isVisible());
        QVERIFY(!p_->report.lastPreview());
        QCOMPARE(p_->report.destination(), 1);
        QCOMPARE(p_->row("DailyBal").value("ANS2").toInt(), 364);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));
    }

    void firstOpeningHasNoDatesAndNothingToPrint() {
        p_->open(kWindow);
        QCOMPARE(child<QLineEdit>("dtStartDate")->displayText(), QStringLiteral("__/__/____"));
        QCOMPARE(child<QLineEdit>("dtEndDate")->displayText(), QStringLiteral("__/__/____"));
        QCOMPARE(days(), std::string("0"));
        QCOMPARE(interest(), std::string("0.00"));
        expectPrintRefused();
    }

    void oneDateUnsetGivesNoResult() {
        ModalCatcher catcher;
        p_->state.DayBalCapital = 10000;
        p_->state.DayBalRate = 10;
        p_->state.DayBalEndDate = kTaxYearEnd;
        p_->open(kWindow);
        QCOMPARE(Shown(child<QLineEdit>("dtEndDate")), std::string("28/02/2014"));
        QCOMPARE(days(), std::string("0"));
        QCOMPARE(interest(), std::string("0.00"));
        // "&Calculate" with an empty box does nothing; the date spinner neither.
        click("cmdCalculate");
        spin("spDate", true);
        QCOMPARE(p_->state.DayBalEndDate, kTaxYearEnd);
        QCOMPARE(days(), std::string("0"));
        expectPrintRefused();

        // Both set: a result; the start emptied again: no date, no message.
        type("dtStartDate", "01/03/2013");
        leave();
        click("cmdCalculate");
        QCOMPARE(days(), std::string("364"));
        type("dtStartDate", "");
        leave();
        QCOMPARE(p_->state.DayBalStartDate, kNoDateSerial);
        p_->reactivate(kWindow);
        QCOMPARE(days(), std::string("0"));
        QCOMPARE(interest(), std::string("0.00"));
        QCOMPARE(catcher.count(), 0);
    }

    void dateMessages() {
        ModalCatcher catcher;
        p_->open(kWindow);
        type("dtStartDate", "01/03/2013");
        leave();
        // The end box takes the start as its lower bound when it gets the focus.
        type("dtEndDate", "28/02/2013");
        leave();
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text,
                 QStringLiteral("The date entered is more than 30 years(360 months) after 01/03/2013."));
        QCOMPARE(catcher.last().title, QStringLiteral("DATE OUT OF RANGE"));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QTRY_COMPARE(focused(), child("dtEndDate"));
        QCOMPARE(p_->state.DayBalEndDate, kNoDateSerial);

        type("dtEndDate", "05/03/2043");  // 10961 days on
        leave();
        QVERIFY(catcher.waitForCount(2));
        QCOMPARE(catcher.last().title, QStringLiteral("DATE OUT OF RANGE"));
        type("dtEndDate", "01/03/2013");  // the end may equal the start
        leave();
        QCOMPARE(p_->state.DayBalEndDate, kTaxYearStart);

        // The start must lie a day before the end.
        type("dtStartDate", "01/03/2013");
        leave();
        QVERIFY(catcher.waitForCount(3));
        QCOMPARE(catcher.last().text,
                 QStringLiteral("The date entered is more than 30 years(360 months) before 01/03/2013."));

        type("dtStartDate", "31/02/2013");
        leave();
        QVERIFY(catcher.waitForCount(4));
        QCOMPARE(catcher.last().text, QStringLiteral("The date entered is invalid please enter a valid date."));
        QCOMPARE(catcher.last().title, QStringLiteral("INVALID DATE"));
        QTRY_COMPARE(focused(), child("dtStartDate"));

        type("dtStartDate", "28/02/2013");
        leave();
        QCOMPARE(catcher.count(), 4);
        QCOMPARE(p_->state.DayBalStartDate, kTaxYearStart - 1);

        // A rate above 40 that the program wrote passes through the box untold.
        child<NumBox>("numIntRate")->setValue(45);
        ActivateWindowOf(child("numIntRate"));
        child("numIntRate")->setFocus(Qt::TabFocusReason);
        leave();
        QTest::qWait(50);
        QCOMPARE(catcher.count(), 4);
        // A rate typed above 40 is refused with its message; 40 itself is taken.
        type("numIntRate", "40.5");
        leave();
        QVERIFY(catcher.waitForCount(5));
        QCOMPARE(catcher.last().text, QStringLiteral("The maximum Interest Rate allowed is 40%"));
        QCOMPARE(catcher.last().title, QStringLiteral("Incorrect Interest Rate!"));
        QTRY_COMPARE(focused(), child("numIntRate"));
        type("numIntRate", "40");
        leave();
        QCOMPARE(catcher.count(), 5);
    }

    void rateSpinnerCycles() {
        p_->open(kWindow);
        type("numCapAmount", "36500");
        type("dtStartDate", "01/03/2013");
        type("dtEndDate", "02/03/2013");
        struct Step {
            const char* from;
            bool up;
            const char* to;
        };
        const Step steps[] = {{"39.75", true, "40.000"},
                              {"40", true, "0.250"},
                              {"0.25", false, "40.000"},
                              {"0.1", false, "40.000"},
                              {"10", false, "9.750"}};
        for (const Step& s : steps) {
            type("numIntRate", s.from);
            spin("spRate", s.up);
            QCOMPARE(child<QLineEdit>("numIntRate")->text().trimmed(), QString::fromLatin1(s.to));
            QCOMPARE(double(p_->state.DayBalRate), double(static_cast<Single>(ReadNumber(s.to))));
            QCOMPARE(focused(), child("cmdOK"));
        }
        // Each step recalculates: 36500 at 9.75 % over one day.
        QCOMPARE(interest(), std::string("9.75"));
        type("numIntRate", "0");
        spin("spRate", true);
        QCOMPARE(p_->state.DayBalRate, 0.0f);
        QCOMPARE(focused(), child("cmdOK"));
    }

    void dateSpinnerStepsTheEnd() {
        p_->open(kWindow);
        type("numCapAmount", "10000");
        type("numIntRate", "10");
        type("dtStartDate", "01/03/2013");
        type("dtEndDate", "01/03/2013");
        leave();
        spin("spDate", false);  // not before the start
        QCOMPARE(Shown(child<QLineEdit>("dtEndDate")), std::string("01/03/2013"));
        QCOMPARE(days(), std::string("0"));
        spin("spDate", true);
        QCOMPARE(Shown(child<QLineEdit>("dtEndDate")), std::string("02/03/2013"));
        QCOMPARE(days(), std::string("1"));
        QCOMPARE(interest(), std::string("2.74"));
        QCOMPARE(p_->state.DayBalEndDate, kTaxYearStart + 1);
    }

    void dateSpinnerStaysWithinTheEndBoxsDates() {
        struct Row {
            const char* start;
            const char* end;
            bool up;
            int steps;
            const char* restart;  // the start typed again before stepping, or nullptr
            const char* shows;    // the end box after the steps
            const char* days;
        };
        const Row rows[] = {
            // The last date a box shows.
            {"01/01/9999", "31/12/9999", true, 1, nullptr, "31/12/9999", "364"},
            {"01/01/9999", "30/12/9999", true, 3, nullptr, "31/12/9999", "364"},
            // The end box took the start 01/03/2013 as its lower bound; a start moved
            // earlier later does not let the end step below that bound.
            {"01/03/2013", "03/03/2013", false, 3, "01/02/2013", "01/03/2013", "28"},
        };
        for (const Row& row : rows) {
            stop();
            start();
            ModalCatcher catcher;
            p_->open(kWindow);
            type("numCapAmount", "10000");
            type("numIntRate", "10");
            type("dtStartDate", row.start);
            type("dtEndDate", row.end);
            if (row.restart) type("dtStartDate", row.restart);
            leave();
            for (int k = 0; k < row.steps; ++k) spin("spDate", row.up);
            QCOMPARE(Shown(child<QLineEdit>("dtEndDate")), std::string(row.shows));
            const std::optional<int> shown = ParseDate(row.shows);
            QVERIFY(shown);
            QCOMPARE(p_->state.DayBalEndDate, *shown);
            QCOMPARE(days(), std::string(row.days));
            // The printout holds the dates the boxes show.
            click("cmdPrint");
            QVERIFY(child("fraPrint")->isVisible());
            const QVariantMap printed = p_->row("DailyBal");
            QCOMPARE(printed.value("EndDate").toInt(), *shown);
            QCOMPARE(printed.value("StartDate").toInt(), *ParseDate(Shown(child<QLineEdit>("dtStartDate"))));
            QCOMPARE(printed.value("ANS2").toInt(), std::stoi(row.days));
            QCOMPARE(catcher.count(), 0);
        }
    }

    void activationRecalculatesFromTheProgramWideValues() {
        p_->open(kWindow);
        p_->state.DayBalCapital = 10000;
        p_->state.DayBalRate = 10;
        p_->state.DayBalStartDate = DaySerial(2015, 3, 1);
        p_->state.DayBalEndDate = DaySerial(2016, 3, 1);
        p_->reactivate(kWindow);
        QCOMPARE(Shown(child<QLineEdit>("dtStartDate")), std::string("01/03/2015"));
        QCOMPARE(days(), std::string("366"));
        QCOMPARE(interest(), std::string("1002.74"));
        // Closed and opened again: the inputs come back.
        closeAndReopen();
        QCOMPARE(Shown(child<QLineEdit>("numCapAmount")), std::string("10000.00"));
        QCOMPARE(days(), std::string("366"));
    }
};

QTEST_MAIN(TestDayBalWindow)
#include "tst_frmdaybal.moc"

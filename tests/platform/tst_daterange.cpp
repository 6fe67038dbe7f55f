// The date-range rule: the bounds each box takes when it gets the focus, the messages of
// its rejections with the focus back in the box, the pending end-date error, and a
// rejection while the window is not shown yet.

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "platform/controls.h"
#include "platform/daterange.h"
#include "support/modalcatcher.h"
#include "taxyear/dayserial.h"

using namespace gravon;
using gravon::test::ModalCatcher;

namespace {

int D(int day, int month, int year) { return DaySerial(year, month, day); }

// The daily balance window's rule: any date of the calendar's range, the start at least
// a day before the end, at most 10960 days apart, its own messages.
DateRangeRule DailyRule() {
    DateRangeRule r;
    r.outerMinimum = D(1, 1, 100);
    r.outerMaximum = D(31, 12, 9999);
    r.startGap = 1;
    r.maximumSpan = 10960;
    const DateMessage invalid{QStringLiteral("The date entered is invalid please enter a valid date."), DateQuote::None,
                              QString(), QStringLiteral("INVALID DATE"), true};
    r.messages.startInvalid = invalid;
    r.messages.endInvalid = invalid;
    r.messages.startOutOfRange = {QStringLiteral("The date entered is more than 30 years(360 months) before "),
                                  DateQuote::EndText, QStringLiteral("."), QStringLiteral("DATE OUT OF RANGE")};
    r.messages.endOutOfRange = {QStringLiteral("The date entered is more than 30 years(360 months) after "),
                                DateQuote::StartText, QStringLiteral("."), QStringLiteral("DATE OUT OF RANGE")};
    return r;
}

// A window with the two date boxes and a box to leave them for.
struct DateWindow {
    QWidget window;
    NumBox* other = new NumBox(&window, QStringLiteral("numOther"));  // first: it takes the focus at showing
    DateBox* start = new DateBox(&window, QStringLiteral("dtStartDate"));
    DateBox* end = new DateBox(&window, QStringLiteral("dtEndDate"));
    DateRange* range;

    explicit DateWindow(DateRangeRule rule = DateRangeRule(), bool show = true) {
        start->setGeometry(0, 0, 100, 24);
        end->setGeometry(0, 30, 100, 24);
        other->setGeometry(0, 60, 100, 24);
        range = new DateRange(&window, start, end, std::move(rule));
        start->setValue(kTaxYearStart);
        end->setValue(kTaxYearEnd);
        window.resize(200, 120);
        if (show) {
            window.show();
            activate();
            other->setFocus(Qt::OtherFocusReason);
        }
    }
    // After a message box the test makes the window active again, as the user's next
    // click would.
    void activate() {
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
    }
    QWidget* focused() const { return window.focusWidget(); }
    // Type a date's digits into the box, then move the focus to the other box.
    void typeAndLeave(DateBox* box, const QString& digits) {
        activate();
        box->setFocus(Qt::TabFocusReason);
        box->home(false);
        QTest::keyClicks(box, digits);
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void empty(DateBox* box) {
        box->setFocus(Qt::TabFocusReason);
        box->clear();
    }
};

}  // namespace

class DateRangeTest : public QObject {
    Q_OBJECT
private slots:
    void boundsMoveWhenABoxGetsTheFocus_data();
    void boundsMoveWhenABoxGetsTheFocus();
    void boundsStayWhileTheOtherBoxHoldsNoDate();
    void fixedBoundsTakeAnyDateOfTheTaxYear();
    void taxYearMessagesQuoteTheStartBox();
    void dailyMessagesAndTheSilentEmptyBox();
    void endDateErrorStaysPendingUntilTheBoxIsLeft();
    void rejectionBeforeTheWindowShowsRestoresTheOuterBound();
};

void DateRangeTest::boundsMoveWhenABoxGetsTheFocus_data() {
    QTest::addColumn<bool>("daily");
    QTest::addColumn<int>("startDate");
    QTest::addColumn<int>("endDate");
    QTest::addColumn<int>("startMin");
    QTest::addColumn<int>("startMax");
    QTest::addColumn<int>("endMin");
    QTest::addColumn<int>("endMax");
    QTest::newRow("tax year, part of it") << false << D(1, 4, 2013) << D(30, 6, 2013) << kTaxYearStart << D(30, 6, 2013)
                                          << D(1, 4, 2013) << kTaxYearEnd;
    QTest::newRow("tax year, one day") << false << D(5, 5, 2013) << D(5, 5, 2013) << kTaxYearStart << D(5, 5, 2013)
                                       << D(5, 5, 2013) << kTaxYearEnd;
    QTest::newRow("daily, a gap and a span") << true << D(1, 3, 2013) << D(1, 3, 2014) << D(1, 3, 2014) - 10960
                                             << D(1, 3, 2014) - 1 << D(1, 3, 2013) << D(1, 3, 2013) + 10960;
    QTest::newRow("daily, the span held by the last date")
        << true << D(20, 12, 9999) << D(30, 12, 9999) << D(30, 12, 9999) - 10960 << D(29, 12, 9999) << D(20, 12, 9999)
        << D(31, 12, 9999);
    QTest::newRow("daily, dates before 1900 move nothing")
        << true << D(1, 1, 1899) << D(2, 1, 1899) << D(1, 1, 100) << D(31, 12, 9999) << D(1, 1, 100) << D(31, 12, 9999);
}

void DateRangeTest::boundsMoveWhenABoxGetsTheFocus() {
    QFETCH(bool, daily);
    QFETCH(int, startDate);
    QFETCH(int, endDate);
    DateWindow w(daily ? DailyRule() : DateRangeRule());
    w.start->setValue(startDate);
    w.end->setValue(endDate);
    w.start->setFocus(Qt::TabFocusReason);
    QTEST(w.start->minimum(), "startMin");
    QTEST(w.start->maximum(), "startMax");
    w.end->setFocus(Qt::TabFocusReason);
    QTEST(w.end->minimum(), "endMin");
    QTEST(w.end->maximum(), "endMax");
}

void DateRangeTest::boundsStayWhileTheOtherBoxHoldsNoDate() {
    ModalCatcher catcher;
    DateWindow w(DailyRule());
    w.empty(w.end);
    w.start->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.start->minimum(), D(1, 1, 100));
    QCOMPARE(w.start->maximum(), D(31, 12, 9999));
    QCOMPARE(catcher.count(), 0);  // the emptied end box was left without a word
}

void DateRangeTest::fixedBoundsTakeAnyDateOfTheTaxYear() {
    ModalCatcher catcher;
    DateRangeRule rule;
    rule.moveBounds = false;
    DateWindow w(rule);
    w.end->setValue(D(30, 6, 2013));
    w.typeAndLeave(w.start, QStringLiteral("01072013"));  // after the end: the window's own check tells
    QCOMPARE(w.start->value(), D(1, 7, 2013));
    QCOMPARE(catcher.count(), 0);
    w.typeAndLeave(w.end, QStringLiteral("01032014"));
    QVERIFY(catcher.waitForCount(1));
    QCOMPARE(catcher.last().text,
             QStringLiteral("The date entered is not correct please enter a date between 01/07/2013 and 28/02/2014"));
    QCOMPARE(w.end->minimum(), kTaxYearStart);
}

void DateRangeTest::taxYearMessagesQuoteTheStartBox() {
    ModalCatcher catcher;
    DateWindow w;
    QSignalSpy startChanged(w.start, &DateBox::valueChanged);

    // A start after the end the box holds: the tax-year message, the focus back.
    w.end->setValue(D(30, 6, 2013));
    w.typeAndLeave(w.start, QStringLiteral("01072013"));
    QVERIFY(catcher.waitForCount(1));
    QCOMPARE(catcher.last().text,
             QStringLiteral("The date entered is not correct please enter a date between 01/03/2013 and 28/02/2014"));
    QCOMPARE(catcher.last().title, QStringLiteral("Incorrect Date"));
    QCOMPARE(catcher.last().icon, QMessageBox::Critical);
    QTRY_COMPARE(w.focused(), w.start);
    QCOMPARE(w.start->value(), kTaxYearStart);
    QCOMPARE(startChanged.count(), 0);
    w.typeAndLeave(w.start, QStringLiteral("30062013"));
    QCOMPARE(w.start->value(), D(30, 6, 2013));
    QCOMPARE(catcher.count(), 1);

    // An end before the start, and a date that does not exist: the start box's text.
    w.start->setValue(D(1, 4, 2013));
    w.end->setValue(kTaxYearEnd);
    for (const QString& typed : {QStringLiteral("31032013"), QStringLiteral("31022014")}) {
        catcher.clear();
        w.typeAndLeave(w.end, typed);
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text,
                 QStringLiteral("The date entered is not correct please enter a date between 01/04/2013 and 28/02/2014"));
        QCOMPARE(catcher.last().title, QStringLiteral("Incorrect Date"));
        QTRY_COMPARE(w.focused(), w.end);
        QCOMPARE(w.end->value(), kTaxYearEnd);
    }
}

void DateRangeTest::dailyMessagesAndTheSilentEmptyBox() {
    ModalCatcher catcher;
    DateWindow w(DailyRule());
    w.start->setValue(D(1, 3, 2013));
    w.end->setValue(D(1, 3, 2014));

    // The start may not equal the end; the end may equal the start.
    w.typeAndLeave(w.start, QStringLiteral("01032014"));
    QVERIFY(catcher.waitForCount(1));
    QCOMPARE(catcher.last().text, QStringLiteral("The date entered is more than 30 years(360 months) before 01/03/2014."));
    QCOMPARE(catcher.last().title, QStringLiteral("DATE OUT OF RANGE"));
    QTRY_COMPARE(w.focused(), w.start);
    w.typeAndLeave(w.start, QStringLiteral("28022014"));
    QCOMPARE(w.start->value(), D(28, 2, 2014));
    w.typeAndLeave(w.end, QStringLiteral("28022014"));
    QCOMPARE(w.end->value(), D(28, 2, 2014));
    QCOMPARE(catcher.count(), 1);

    catcher.clear();
    w.typeAndLeave(w.end, QStringLiteral("01032045"));
    QVERIFY(catcher.waitForCount(1));
    QCOMPARE(catcher.last().text, QStringLiteral("The date entered is more than 30 years(360 months) after 28/02/2014."));
    QCOMPARE(w.end->value(), D(28, 2, 2014));

    catcher.clear();
    w.typeAndLeave(w.end, QStringLiteral("30022014"));
    QVERIFY(catcher.waitForCount(1));
    QCOMPARE(catcher.last().text, QStringLiteral("The date entered is invalid please enter a valid date."));
    QCOMPARE(catcher.last().title, QStringLiteral("INVALID DATE"));

    // An emptied box is no date, and no message.
    catcher.clear();
    w.activate();
    w.empty(w.end);
    w.other->setFocus(Qt::TabFocusReason);
    QTest::qWait(50);
    QCOMPARE(catcher.count(), 0);
    QCOMPARE(w.focused(), w.other);
}

void DateRangeTest::endDateErrorStaysPendingUntilTheBoxIsLeft() {
    ModalCatcher catcher;
    std::vector<bool> calls;
    bool pending = false;
    DateRangeRule rule;
    rule.endOutOfRangePending = [&](bool p) {
        pending = p;
        calls.push_back(p);
    };
    DateWindow w(rule);
    w.start->setValue(D(1, 6, 2013));

    // Outside the bounds: pending while the focus is back in the box and the message is up.
    w.typeAndLeave(w.end, QStringLiteral("31052013"));
    QVERIFY(catcher.waitForCount(1));
    QTRY_COMPARE(w.focused(), w.end);
    QVERIFY(pending);

    // Leaving with a good date clears it.
    w.activate();
    w.end->home(false);
    QTest::keyClicks(w.end, QStringLiteral("30062013"));
    w.other->setFocus(Qt::TabFocusReason);
    QVERIFY(!pending);
    QCOMPARE(w.end->value(), D(30, 6, 2013));

    // A date that does not exist is no bounds error.
    catcher.clear();
    w.typeAndLeave(w.end, QStringLiteral("31062013"));
    QVERIFY(catcher.waitForCount(1));
    QVERIFY(!pending);
    QVERIFY(std::find(calls.begin(), calls.end(), true) != calls.end());
}

void DateRangeTest::rejectionBeforeTheWindowShowsRestoresTheOuterBound() {
    ModalCatcher catcher;
    DateWindow w(DateRangeRule(), false);
    w.start->setValue(D(1, 6, 2013));
    w.end->setValue(D(1, 7, 2013));
    QSignalSpy startChanged(w.start, &DateBox::valueChanged);
    emit w.start->rejectedOutOfRange();
    emit w.end->rejectedInvalid();
    QCOMPARE(catcher.count(), 2);
    QCOMPARE(w.start->value(), kTaxYearStart);
    QCOMPARE(w.end->value(), kTaxYearEnd);
    QCOMPARE(startChanged.count(), 1);
    QVERIFY(!w.start->hasFocus() && !w.end->hasFocus());
}

QTEST_MAIN(DateRangeTest)
#include "tst_daterange.moc"

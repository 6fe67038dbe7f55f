// What a number box shows: typed figures in the box's format once the user leaves it,
// whole figures, and edits judged one by one, also after the code wrote a value the user
// could not have typed.

#include <QFontMetrics>
#include <QtTest>

#include "platform/controls.h"

using namespace gravon;

namespace {

// A window with a box under test and a second box to leave it for.
struct Window {
    QWidget window;
    NumBox* box;
    NumBox* next;
    explicit Window(NumBox::Kind kind = NumBox::Kind::Double) {
        box = new NumBox(&window, QStringLiteral("numBox"), kind);
        next = new NumBox(&window, QStringLiteral("numNext"));
        box->setGeometry(0, 0, 100, 24);
        next->setGeometry(0, 30, 100, 24);
        window.resize(200, 100);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    void type(const QString& keys) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
    void typeAtEnd(const QString& keys) {
        box->setFocus(Qt::OtherFocusReason);
        box->end(false);
        QTest::keyClicks(box, keys);
    }
    void leave() { next->setFocus(Qt::TabFocusReason); }
};

}  // namespace

class NumBoxTest : public QObject {
    Q_OBJECT
private slots:
    void typedFigureTakesTheFormat_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("amount, Tab") << 2 << false << "25000" << false << "25000.00" << 25000.0;
        QTest::newRow("amount, Enter") << 2 << false << "25000" << true << "25000.00" << 25000.0;
        QTest::newRow("amount, one decimal") << 2 << false << "99.5" << false << "99.50" << 99.5;
        QTest::newRow("percentage") << 3 << false << "7.5" << false << "7.500" << 7.5;
        QTest::newRow("percentage, Enter") << 3 << false << "7.5" << true << "7.500" << 7.5;
        QTest::newRow("whole number") << 0 << true << "12" << false << "12" << 12.0;
        QTest::newRow("empty stays empty") << 2 << false << "" << false << "" << 0.0;
        QTest::newRow("a typed 0 stays") << 2 << false << "0" << false << "0" << 0.0;
    }
    void typedFigureTakesTheFormat() {
        QFETCH(int, decimals);
        QFETCH(bool, whole);
        QFETCH(QString, keys);
        QFETCH(bool, byEnter);
        QFETCH(QString, shown);
        QFETCH(double, value);
        Window w(whole ? NumBox::Kind::Whole : NumBox::Kind::Double);
        w.box->setDecimals(decimals);
        w.box->setDigits(8, decimals);
        w.box->setBounds(0, 99999999.99);
        w.box->setFocus(Qt::OtherFocusReason);
        w.box->selectAll();
        QTest::keyClick(w.box, Qt::Key_Backspace);
        QTest::keyClicks(w.box, keys);
        if (byEnter)
            QTest::keyClick(w.box, Qt::Key_Return);
        else
            w.leave();
        QCOMPARE(w.box->text(), shown);
        QCOMPARE(w.box->value(), value);
    }

    // A ten-digit total in a result box shows whole, its font shrunk just enough.
    void resultShowsItsWholeFigure() {
        Window w;
        w.box->setResult(true);
        w.box->setGeometry(0, 0, 60, 24);
        w.box->setValue(101289093.27);
        QCOMPARE(w.box->text(), QString("101289093.27"));
        QCOMPARE(w.box->cursorPosition(), 0);
        const int room = w.box->width() - 8;
        QVERIFY(QFontMetrics(w.box->font()).horizontalAdvance(w.box->text()) <= room);
        const double shrunk = w.box->font().pointSizeF();
        w.box->setValue(5);  // a short figure takes the full size again
        QVERIFY(w.box->font().pointSizeF() > shrunk);
    }

    // Away from the focus a box shows the start of its text, not its tail.
    void leftBoxesShowTheirStart() {
        Window w;
        w.box->setDigits(15, 2);
        w.box->clearBounds();
        w.box->setGeometry(0, 0, 30, 24);
        w.type(QStringLiteral("123456789012"));
        w.leave();
        QCOMPARE(w.box->cursorPosition(), 0);

        TextBox text(&w.window, QStringLiteral("txtName"), 50);
        text.setGeometry(0, 60, 40, 24);
        text.show();
        text.setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(&text, QStringLiteral("A rather long description of the expense"));
        w.leave();
        QCOMPARE(text.cursorPosition(), 0);
    }

    // After the code showed a value outside the box's limits, each keystroke is still
    // judged by itself: nothing unparsable, infinite or beyond the limits can be typed;
    // characters can always be taken out.
    void editsAfterAnOutOfRangeWrite_data() {
        QTest::addColumn<int>("wholeDigits");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("written");
        QTest::addColumn<QString>("typedAtEnd");
        QTest::addColumn<QString>("shown");
        QTest::newRow("percentage of 1000") << 3 << 3 << 100.0 << 1000.0 << "e308" << "1000.000";
        QTest::newRow("another digit") << 3 << 3 << 100.0 << 1000.0 << "5" << "1000.000";
        QTest::newRow("UIF limit of 12 345 678") << 6 << 2 << 999999.0 << 12345678.0 << "9999abc" << "12345678.00";
    }
    void editsAfterAnOutOfRangeWrite() {
        QFETCH(int, wholeDigits);
        QFETCH(int, decimals);
        QFETCH(double, maximum);
        QFETCH(double, written);
        QFETCH(QString, typedAtEnd);
        QFETCH(QString, shown);
        Window w;
        w.box->setDecimals(decimals);
        w.box->setDigits(wholeDigits, decimals);
        w.box->setBounds(0, maximum);
        w.box->setValue(written);
        w.typeAtEnd(typedAtEnd);
        QCOMPARE(w.box->text(), shown);
        QCOMPARE(w.box->value(), written);

        QTest::keyClick(w.box, Qt::Key_Backspace);  // taking out is allowed
        QCOMPARE(w.box->text(), shown.chopped(1));
        w.type(QStringLiteral("50"));  // a fresh figure within the limits is taken
        QCOMPARE(w.box->text(), QString("50"));
        QCOMPARE(w.box->value(), 50.0);
    }

    // Only the digits the number reader reads can be typed, so what a box shows is what
    // is calculated.
    void otherDigitsAreRefused() {
        Window w;
        w.box->setDigits(8, 2);
        w.box->setBounds(0, 99999999.99);
        for (const QString& digits : {QStringLiteral("５０００"), QStringLiteral("٥٠٠٠"), QStringLiteral("५०००")}) {
            w.type(QString());
            for (const QChar c : digits) {  // typed as keys whose text is the digit
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(w.box, &press);
            }
            QCOMPARE(w.box->value(), 0.0);
            QVERIFY2(!w.box->text().contains(digits.left(1)), qPrintable(w.box->text()));
        }
        w.type(QStringLiteral("5000"));
        QCOMPARE(w.box->value(), 5000.0);
    }
};

QTEST_MAIN(NumBoxTest)
#include "tst_numbox.moc"

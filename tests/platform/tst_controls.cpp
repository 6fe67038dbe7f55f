// The edit controls: what typing and code writes do to a box's value, text and signals.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QtTest>

#include "platform/controls.h"

using namespace gravon;

namespace {

// A window with two boxes, so the focus can leave the first for the second.
struct TwoBoxWindow {
    // The top-level window the tests build on; controls added to it after the constructor has
    // shown it stay hidden until each is shown itself, which is why the tests call show() on them.
    QWidget window;
    NumBox* first;
    NumBox* second;
    // Shows the window and waits until it is active, because the tests move the focus with
    // setFocus and judge what a box does when the focus leaves it; a failed wait fails the running
    // test from inside the constructor.
    TwoBoxWindow() {
        first = new NumBox(&window, QStringLiteral("numFirst"));
        second = new NumBox(&window, QStringLiteral("numSecond"));
        first->setGeometry(0, 0, 100, 24);
        second->setGeometry(0, 30, 100, 24);
        window.resize(200, 100);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The first box starts with the focus, so giving it to the second is a leave of the first.
        first->setFocus(Qt::OtherFocusReason);
    }
    // Focuses the box and selects its whole text, so the keys replace what it showed (a fresh box
    // shows 0.00) instead of being added to it.
    void type(NumBox* box, const QString& keys) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
};

}  // namespace

// Each private slot is one test run by QTEST_MAIN; a slot with a _data twin runs once per row of
// that table and reads the row's columns with QFETCH.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void typingRespectsDigitsAndBounds_data();
    void typingRespectsDigitsAndBounds();
    void typingStoresTheValueOnEveryKeystroke();
    void codeWritesKeepTheExactValueAndSignalOnlyOnChange();
    void deletingIsAllowedBeyondTheDigits();
    void resultBoxesAreYellowAndReadOnly();
    void lostFocusOnlyWhenTheFocusStaysInTheWindow();
    void belowTheLowerBoundIsRejectedOnLeaving();
    void dateBoxRejectsInvalidAndOutOfRangeDates();
    void textBoxRefusesBeyondItsLength();
    void optionCodeWritesSignalOnlyOnRealChange();
    void mnemonicsActOnlyInTheirOwnWindow();
    void twoControlsWithOneLetterTakeTheFocusInTurn();
    void wholeBoxesRoundTypedDecimalsHalfToEven_data();
    void wholeBoxesRoundTypedDecimalsHalfToEven();
    void aRefusedFigureIsNeverStored();
    void shownValueReadsTheBoxAsItShows();
    void spinnerSignalsUpAndDownAndLeavesTheFocus();
};

// Each row types keys into a fresh box and gives the text left: a money box has 8 digits before
// the point, 2 after and bounds 0 to 99999999.99, a whole box 3 digits, none after and bounds 0 to
// 999.
void ControlsTest::typingRespectsDigitsAndBounds_data() {
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // The ninth digit is refused, so the text stops at eight.
    QTest::newRow("eight digits before the point") << false << "123456789" << "12345678";
    QTest::newRow("two after") << false << "1.234" << "1.23";
    // The minus is refused because the lower bound is 0; the 5 after it is still taken.
    QTest::newRow("no minus when the bound is 0") << false << "-5" << "5";
    // What follows a refused character is refused too: "1a2" never becomes 12.
    QTest::newRow("no letters") << false << "1a2" << "1";
    // The second point is refused, and so is the 2 that follows it.
    QTest::newRow("one point") << false << "1..2" << "1.";
    // A box of whole figures takes the cents, never joining them to the figure.
    QTest::newRow("whole box takes a point") << true << "12.5" << "12.5";
    // Even a box of whole figures takes two decimals; the third 5 is refused.
    QTest::newRow("whole box takes two decimals") << true << "12.555" << "12.55";
    // The fourth digit goes past the three allowed.
    QTest::newRow("whole box, three digits") << true << "1000" << "100";
}

void ControlsTest::typingRespectsDigitsAndBounds() {
    QFETCH(bool, whole);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    TwoBoxWindow w;
    // The box is made after the window is shown, so it needs its own show() and focus before the
    // keys can reach it.
    NumBox box(&w.window, QStringLiteral("numBox"), whole ? NumBox::Kind::Whole : NumBox::Kind::Double);
    box.setDigits(whole ? 3 : 8, whole ? 0 : 2);
    box.setBounds(0, whole ? 999 : 99999999.99);
    box.show();
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, keys);
    QCOMPARE(box.text(), text);
}

void ControlsTest::typingStoresTheValueOnEveryKeystroke() {
    TwoBoxWindow w;
    QSignalSpy changed(w.first, &NumBox::valueChanged);
    w.type(w.first, QStringLiteral("1500.5"));
    // Six keys give six signals, the point included, though after it the figure is still 1500.
    QCOMPARE(changed.count(), 6);
    QCOMPARE(w.first->value(), 1500.5);
    QTest::keyClick(w.first, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.first, Qt::Key_Backspace);
    // Select all and Backspace leave the box empty, and an empty box reads as 0.
    QCOMPARE(w.first->text(), QString());
    QCOMPARE(w.first->value(), 0.0);
}

void ControlsTest::codeWritesKeepTheExactValueAndSignalOnlyOnChange() {
    TwoBoxWindow w;
    w.first->setBounds(0, 100);
    QSignalSpy changed(w.first, &NumBox::valueChanged);
    w.first->setValue(3.14159);
    // The text is rounded to two decimals while value() keeps every digit written.
    QCOMPARE(w.first->text(), QStringLiteral("3.14"));
    QCOMPARE(w.first->value(), 3.14159);
    QCOMPARE(changed.count(), 1);
    w.first->setValue(3.14159);
    QCOMPARE(changed.count(), 1);
    // 3.141 shows as 3.14 like 3.14159, yet the held value differs, so it signals.
    w.first->setValue(3.141);  // same text, other value: still a change
    QCOMPARE(changed.count(), 2);
    w.first->setValue(-250);  // outside the bounds: stored and shown all the same
    QCOMPARE(w.first->text(), QStringLiteral("-250.00"));
    QCOMPARE(w.first->value(), -250.0);
    // A value that is not a number is shown as zero.
    w.first->setValue(std::nan(""));
    QCOMPARE(w.first->text(), QStringLiteral("0.00"));

    NumBox whole(&w.window, QStringLiteral("numWhole"), NumBox::Kind::Whole);
    // In a whole box 2.5 is shown and read as 2: the half goes to the even figure.
    whole.setValue(2.5);
    QCOMPARE(whole.text(), QStringLiteral("2"));
    QCOMPARE(whole.wholeValue(), 2);
}

void ControlsTest::deletingIsAllowedBeyondTheDigits() {
    TwoBoxWindow w;
    // The box allows 3 digits before the point, yet a code write of 123456 is shown in full as
    // 123456.00; Backspace at the end still removes a character.
    w.first->setDigits(3, 2);
    w.first->setValue(123456);
    w.first->setFocus();
    w.first->end(false);
    QTest::keyClick(w.first, Qt::Key_Backspace);
    QCOMPARE(w.first->text(), QStringLiteral("123456.0"));
    QCOMPARE(w.first->value(), 123456.0);
}

void ControlsTest::resultBoxesAreYellowAndReadOnly() {
    TwoBoxWindow w;
    // Marking the box a result makes it read-only with a yellow background; the keys typed next
    // leave its 0.00 as it was.
    w.second->setResult(true);
    QVERIFY(w.second->isReadOnly());
    QCOMPARE(w.second->palette().color(QPalette::Base), QColor(255, 255, 0));
    QTest::keyClicks(w.second, QStringLiteral("12"));
    QCOMPARE(w.second->text(), QStringLiteral("0.00"));
    // The other box keeps its own background, so the colour comes only with setResult.
    QVERIFY(w.first->palette().color(QPalette::Base) != QColor(255, 255, 0));
}

void ControlsTest::lostFocusOnlyWhenTheFocusStaysInTheWindow() {
    TwoBoxWindow w;
    QSignalSpy lost(w.first, &NumBox::lostFocus);
    w.type(w.first, QStringLiteral("7"));
    // Typing 7 and then giving the focus to the second box is one leave and one lostFocus.
    w.second->setFocus(Qt::TabFocusReason);
    QCOMPARE(lost.count(), 1);

    // The focus comes back to the first box, then goes to another top-level window; that is no
    // leave within the window, so the count stays at one.
    w.first->setFocus(Qt::TabFocusReason);
    QWidget other;
    auto* elsewhere = new NumBox(&other, QStringLiteral("numElsewhere"));
    other.show();
    QApplication::setActiveWindow(&other);
    elsewhere->setFocus(Qt::OtherFocusReason);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(lost.count(), 1);
}

void ControlsTest::belowTheLowerBoundIsRejectedOnLeaving() {
    TwoBoxWindow w;
    // Bounds 1 to 10: typing 0 and leaving gives rejected and no lostFocus.
    w.first->setBounds(1, 10);
    QSignalSpy rejected(w.first, &NumBox::rejected);
    QSignalSpy lost(w.first, &NumBox::lostFocus);
    w.type(w.first, QStringLiteral("0"));
    w.second->setFocus(Qt::TabFocusReason);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(lost.count(), 0);
}

void ControlsTest::dateBoxRejectsInvalidAndOutOfRangeDates() {
    TwoBoxWindow w;
    DateBox date(&w.window, QStringLiteral("dtStart"));
    // The box opens at its lower bound, shown as 01/03/2013; 41348 further down is 14 days after
    // it, 15/03/2013.
    date.setBounds(41334, 41698);
    date.show();
    QCOMPARE(date.currentText(), QStringLiteral("01/03/2013"));
    QSignalSpy changed(&date, &DateBox::valueChanged);
    QSignalSpy invalid(&date, &DateBox::rejectedInvalid);
    QSignalSpy outside(&date, &DateBox::rejectedOutOfRange);

    // Puts the cursor at the start so the eight digits fill day, month and year in turn (the
    // slashes are the box's own), then leaves the box by giving the focus to the first box, which
    // is when the date is judged.
    auto typeAndLeave = [&](const QString& keys) {
        date.setFocus(Qt::OtherFocusReason);
        date.home(false);
        QTest::keyClicks(&date, keys);
        w.first->setFocus(Qt::TabFocusReason);
    };
    // 31/02/2014 is no date: the text stays as typed, rejectedInvalid fires once and the value
    // stays at the lower bound.
    typeAndLeave(QStringLiteral("31022014"));
    QCOMPARE(date.currentText(), QStringLiteral("31/02/2014"));
    QCOMPARE(invalid.count(), 1);
    QCOMPARE(date.value(), 41334);

    // 01/03/2012 is a real date before the lower bound, so rejectedOutOfRange fires; neither
    // refusal emits valueChanged.
    typeAndLeave(QStringLiteral("01032012"));
    QCOMPARE(outside.count(), 1);
    QCOMPARE(date.value(), 41334);
    QCOMPARE(changed.count(), 0);

    // 15/03/2013 lies inside the bounds: 41334 plus 14 days gives 41348, with one valueChanged.
    typeAndLeave(QStringLiteral("15032013"));
    QCOMPARE(date.value(), 41348);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(invalid.count() + outside.count(), 2);

    date.setValue(41000);  // code writes are not limited by the bounds
    QCOMPARE(date.currentText(), QStringLiteral("01/04/2012"));
    QCOMPARE(changed.count(), 2);
}

void ControlsTest::textBoxRefusesBeyondItsLength() {
    TwoBoxWindow w;
    // A text box of at most 50 characters: of 51 keys the last is refused and gives no changed
    // signal, so there are 50 of each.
    TextBox text(&w.window, QStringLiteral("Text1"), 50);
    text.show();
    text.setFocus();
    QSignalSpy changed(&text, &TextBox::changed);
    QTest::keyClicks(&text, QString(51, QLatin1Char('x')));
    QCOMPARE(text.text().size(), 50);
    QCOMPARE(changed.count(), 50);
}

void ControlsTest::optionCodeWritesSignalOnlyOnRealChange() {
    QWidget frameA, frameB;
    // The two options sharing frameA are one group; the option in frameB is a group of its own.
    OptionButton no(&frameA, QStringLiteral("Option3_1"), QStringLiteral("&No"));
    OptionButton yes(&frameA, QStringLiteral("Option3_0"), QStringLiteral("&Yes"));
    OptionButton other(&frameB, QStringLiteral("optOther"), QStringLiteral("Other"));
    no.select();
    other.select();
    QSignalSpy noSelected(&no, &OptionButton::selected);
    QSignalSpy yesSelected(&yes, &OptionButton::selected);
    // Selecting the option already selected emits nothing; selecting yes emits once and clears no.
    no.select();
    QCOMPARE(noSelected.count(), 0);
    yes.select();
    QCOMPARE(yesSelected.count(), 1);
    QVERIFY(!no.isChecked());
    QVERIFY(other.isChecked());  // another frame is another group

    // A click anywhere in the control's place counts, also right of a short caption.
    frameA.resize(400, 100);
    frameA.show();
    // The control is 300 wide, so a click at x 290 lands well right of its short caption and still
    // selects it; the check box below is ticked the same way.
    no.setGeometry(0, 0, 300, 24);
    QTest::mouseClick(&no, Qt::LeftButton, {}, QPoint(290, 12));
    QVERIFY(no.isChecked());
    CheckBox tick(&frameA, QStringLiteral("Check1"), QStringLiteral("Fuel"));
    tick.setGeometry(0, 40, 300, 24);
    tick.show();
    QTest::mouseClick(&tick, Qt::LeftButton, {}, QPoint(290, 12));
    QVERIFY(tick.isChecked());
}

void ControlsTest::mnemonicsActOnlyInTheirOwnWindow() {
    QMdiArea area;
    // The two windows have no parent of their own; addSubWindow gives each one to the area.
    auto* a = new QWidget;
    auto* b = new QWidget;
    auto* okA = new Button(a, QStringLiteral("cmdOk"), QStringLiteral("&OK"));
    auto* boxA = new NumBox(a, QStringLiteral("numA"));
    boxA->move(0, 40);
    auto* okB = new Button(b, QStringLiteral("cmdOk"), QStringLiteral("&OK"));
    area.addSubWindow(a)->show();
    area.addSubWindow(b)->show();
    area.resize(600, 400);
    area.show();
    QApplication::setActiveWindow(&area);
    QVERIFY(QTest::qWaitForWindowActive(&area));
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    boxA->setFocus();
    QSignalSpy clickedA(okA, &QPushButton::clicked);
    QSignalSpy clickedB(okB, &QPushButton::clicked);
    // Alt+O in window a clicks a's OK and never b's, though both buttons have the letter.
    QTest::keyClick(boxA, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(clickedA.count(), 1);
    QCOMPARE(clickedB.count(), 0);
    // With a's OK disabled the key clicks nothing, not even the usable OK in window b.
    okA->setEnabled(false);
    boxA->setFocus();
    QTest::keyClick(boxA, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(clickedA.count(), 1);
    QCOMPARE(clickedB.count(), 0);

    // A hidden or disabled button with the same letter does not take the key from a
    // usable one in the same window.
    okA->setEnabled(true);
    auto* hiddenPanel = new QWidget(a);
    auto* cancel = new Button(hiddenPanel, QStringLiteral("cmdCancel"), QStringLiteral("&OK too"));
    hiddenPanel->hide();
    auto* disabled = new Button(a, QStringLiteral("cmdRAOK"), QStringLiteral("&OK"));
    disabled->setEnabled(false);
    disabled->show();
    QSignalSpy clickedCancel(cancel, &QPushButton::clicked);
    boxA->setFocus();
    QTest::keyClick(boxA, Qt::Key_O, Qt::AltModifier);
    // The hidden panel's button and the disabled one share the letter, yet the key still goes to
    // the usable OK.
    QCOMPARE(clickedA.count(), 2);
    QCOMPARE(clickedCancel.count(), 0);
    // Once the panel is shown and a's OK hidden, the panel's button is the usable one and takes
    // the key.
    hiddenPanel->show();
    okA->hide();
    boxA->setFocus();
    QTest::keyClick(boxA, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(clickedCancel.count(), 1);
}

void ControlsTest::twoControlsWithOneLetterTakeTheFocusInTurn() {
    TwoBoxWindow w;
    auto* go = new Button(&w.window, QStringLiteral("cmdGo"), QStringLiteral("&Go"));
    auto* get = new Button(&w.window, QStringLiteral("cmdGet"), QStringLiteral("&Get"));
    go->setGeometry(0, 60, 40, 20);
    get->setGeometry(50, 60, 40, 20);
    go->show();
    get->show();
    QSignalSpy clickedGo(go, &QPushButton::clicked);
    QSignalSpy clickedGet(get, &QPushButton::clicked);
    w.first->setFocus();
    // Two buttons share G: each Alt+G moves the focus to the next of them in turn, go, get, go,
    // without clicking either.
    QTest::keyClick(w.first, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), go);
    QTest::keyClick(go, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), get);
    QTest::keyClick(get, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), go);
    QCOMPARE(clickedGo.count() + clickedGet.count(), 0);
    // One left with the letter is pressed.
    get->hide();
    QTest::keyClick(go, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(clickedGo.count(), 1);
}

void ControlsTest::wholeBoxesRoundTypedDecimalsHalfToEven_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("below a half") << "40.4" << 40.0 << "40";
    QTest::newRow("a half to even, down") << "40.5" << 40.0 << "40";
    QTest::newRow("a half to even, up") << "41.5" << 42.0 << "42";
    QTest::newRow("above a half") << "40.51" << 41.0 << "41";
}

void ControlsTest::wholeBoxesRoundTypedDecimalsHalfToEven() {
    QFETCH(QString, keys);
    QFETCH(double, value);
    QFETCH(QString, shown);
    TwoBoxWindow w;
    auto* age = new NumBox(&w.window, QStringLiteral("numAge"), NumBox::Kind::Whole);
    age->setGeometry(0, 60, 100, 24);
    // Three whole digits and no decimals shown, so leaving writes the rounded figure.
    age->setDigits(3, 0);
    age->setDecimals(0);
    age->show();
    w.type(age, keys);
    QCOMPARE(age->text(), keys);  // the point and its decimals stay as typed
    QCOMPARE(age->value(), value);
    // Leaving replaces the typed decimals with the rounded figure.
    w.second->setFocus(Qt::TabFocusReason);
    QCOMPARE(age->text(), shown);
}

void ControlsTest::aRefusedFigureIsNeverStored() {
    TwoBoxWindow w;
    w.first->setDecimals(0);
    w.first->setDigits(3, 0);
    w.first->setBounds(0, 600);
    w.first->setTypingAboveMaximum(true);
    // 60 is typed and the box left first, so 60 is the value the next entry begins with; the spies
    // are made after this, so they count only what follows.
    w.type(w.first, QStringLiteral("60"));
    w.second->setFocus(Qt::TabFocusReason);
    QSignalSpy changed(w.first, &NumBox::valueChanged);
    QSignalSpy rejected(w.first, &NumBox::rejected);
    QSignalSpy lost(w.first, &NumBox::lostFocus);
    // Typing 700: 7 and 70 are taken as typed, 700 never; the value goes back to the 60
    // the entry began with.
    w.type(w.first, QStringLiteral("700"));
    // With typing above the maximum allowed, 700 stays on screen while the value stays 60.
    QCOMPARE(w.first->text(), QStringLiteral("700"));
    QCOMPARE(w.first->value(), 60.0);
    QVERIFY(w.first->holdsRefusedFigure());
    w.second->setFocus(Qt::TabFocusReason);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(lost.count(), 0);
    // The refused entry is put back to the 60 it began with.
    QCOMPARE(w.first->text(), QStringLiteral("60"));
    QCOMPARE(w.first->value(), 60.0);
    // Once: leaving again is an ordinary leave.
    w.first->setFocus(Qt::TabFocusReason);
    w.second->setFocus(Qt::TabFocusReason);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(lost.count(), 1);
    // Enter refuses it as leaving does.
    w.type(w.first, QStringLiteral("601"));
    QTest::keyClick(w.first, Qt::Key_Return);
    QCOMPARE(rejected.count(), 2);
    QCOMPARE(w.first->value(), 60.0);
    // The keys 7, 70 and 6, 60 were stored as typed, so there were changes along the way.
    QVERIFY(changed.count() > 0);
}

void ControlsTest::shownValueReadsTheBoxAsItShows() {
    TwoBoxWindow w;
    w.first->setValue(2.675);  // held exactly, shown to two decimals
    // The text shows two decimals and value() the exact value written; shownValue() returns the
    // figure as the text shows it.
    QCOMPARE(w.first->text(), QStringLiteral("2.67"));
    QCOMPARE(w.first->value(), 2.675);
    QCOMPARE(w.first->shownValue(), 2.67);
    w.first->setDecimals(0);
    w.first->setValue(14872.6);
    // With no decimals 14872.6 shows as 14873, and that is what shownValue() reads.
    QCOMPARE(w.first->shownValue(), 14873.0);
    w.type(w.first, QStringLiteral("1500.5"));
    // A typed entry keeps its decimals until the box is left, so shownValue() reads 1500.5.
    QCOMPARE(w.first->shownValue(), 1500.5);
}

void ControlsTest::spinnerSignalsUpAndDownAndLeavesTheFocus() {
    TwoBoxWindow w;
    Spinner spinner(&w.window, QStringLiteral("spRate"));
    spinner.setGeometry(120, 0, 40, 24);
    spinner.show();
    // The arrows are children named after the spinner with _up and _down.
    auto* up = spinner.findChild<QAbstractButton*>(QStringLiteral("spRate_up"));
    auto* down = spinner.findChild<QAbstractButton*>(QStringLiteral("spRate_down"));
    QVERIFY(up && down);
    QSignalSpy ups(&spinner, &Spinner::up);
    QSignalSpy downs(&spinner, &Spinner::down);
    w.first->setFocus(Qt::OtherFocusReason);

    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(ups.count(), 2);
    QCOMPARE(downs.count(), 1);
    // Two ups and one down by mouse; the arrows take no focus, so the first box keeps it.
    QCOMPARE(w.window.focusWidget(), w.first);  // a click on an arrow keeps the focus where it was

    // One stop of the Tab order, its arrows none; there the Up and Down keys act.
    QVERIFY(spinner.focusPolicy() & Qt::TabFocus);
    QVERIFY(!(up->focusPolicy() & Qt::TabFocus) && !(down->focusPolicy() & Qt::TabFocus));
    spinner.setFocus(Qt::TabFocusReason);
    // One Up and two Downs with the keys bring the totals to three each.
    QTest::keyClick(&spinner, Qt::Key_Up);
    QTest::keyClick(&spinner, Qt::Key_Down);
    QTest::keyClick(&spinner, Qt::Key_Down);
    QCOMPARE(ups.count(), 3);
    QCOMPARE(downs.count(), 3);

    // A disabled spinner gives no signal for clicks on its arrows.
    spinner.setEnabled(false);
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(ups.count(), 3);
    QCOMPARE(downs.count(), 3);
}

// QTEST_MAIN makes the main function that creates the application and runs every test slot; the
// moc file is included here because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"

// The window builder: a small table of every kind of field built on a window, its labels
// named and placed beside their boxes, the controls handed back by name and type, each
// bound control storing into its record as the user changes it and showing the record
// again, and the leave rules and frames the table gives.

#include <QFrame>
#include <QtTest>
#include <memory>

#include "platform/form.h"
#include "platform/looks.h"
#include "platform/twips.h"
#include "support/modalcatcher.h"
#include "support/windowtest.h"

using namespace gravon;
using namespace gravon::test;

namespace {

struct Record {
    double salary = 0;
    std::int16_t members = 0;
    bool log = false;
    std::string make;
    double doubled = 0;  // through a setter: twice the box's value
    double rate = 0;
    std::string noted;   // the bound message, kept before it shows
};

const Field<Record> kFields[] = {
    {.kind = FieldKind::Number, .name = "numSalary", .place = {.top = 240}, .caption = {"Salary"},
     .lead = {"R", nullptr, 2460}, .format = AmountFormat(), .bind = {.amount = &Record::salary},
     .leave = LeaveRule::ZeroWhenReadsZero, .initial = 0},
    {.kind = FieldKind::Number, .name = "numMembers", .place = {.top = 540, .width = 600},
     .caption = {"Members", "Label7"}, .unit = {"people"}, .digits = Digits::Whole, .format = WholeFormat(2, 20),
     .bind = {.whole = &Record::members}},
    {.kind = FieldKind::Result, .name = "numTax", .place = {.top = 840}, .caption = {"Tax"},
     .format = AmountFormat()},
    {.kind = FieldKind::Frame, .name = "Frame1", .place = {120, 1200, 4000, 900}, .text = "Car", .shade = Shade::Cyan},
    {.kind = FieldKind::Text, .name = "txtMake", .place = {240, 300, 1500}, .bind = {.text = &Record::make},
     .in = "Frame1", .tab = 1},
    {.kind = FieldKind::Check, .name = "chkLog", .place = {1900, 300, 1800}, .text = "Log book",
     .bind = {.flag = &Record::log}, .in = "Frame1", .tab = 1},
    {.kind = FieldKind::Number, .name = "numTwice", .place = {.top = 2300}, .format = AmountFormat(),
     .bind = {.get = [](const Record& r) { return r.doubled / 2; }, .set = [](Record& r, double v) { r.doubled = 2 * v; }},
     .hidden = true},
    {.kind = FieldKind::Line, .name = "Line1", .place = {2640, 1100, 1215, 15}},
    {.kind = FieldKind::Button, .name = "cmdOK", .place = {120, 2600, 975, 375}, .text = "&OK"},
    {.kind = FieldKind::Number, .name = "numRate", .place = {.top = 3000}, .format = PercentFormat(2, 2, 50),
     .bind = {.amount = &Record::rate}, .leave = LeaveRule::BlankToZero, .message = "At most 50%", .title = "Rate!",
     .noted = [](Record& r, const char* text, const char*) { r.noted = text; }},
    {.kind = FieldKind::Spinner, .name = "spRate", .place = {3900, 3000, 495, 315}},
};

constexpr FormLayout kLayout{.boxLeft = 2640};

}  // namespace

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->setObjectName(QStringLiteral("frmTest"));
        window_->resize(Twips(6000), Twips(3600));
        form_ = BuildForm(window_.get(), kFields, kLayout, record_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        record_ = {};
    }

    void labelsStandBesideTheirBoxes() {
        NumBox* salary = form_.box("numSalary");
        QCOMPARE(salary->geometry(), TwipsRect(2640, 240, 1215, 255));
        auto* caption = Child<QLabel>(window_.get(), "lbl_numSalary");
        QCOMPARE(caption->text(), QStringLiteral("Salary"));
        QCOMPARE(caption->geometry(), TwipsRect(120, 240, 2400, 255));
        // The lead label runs from its left up to the box.
        QCOMPARE(Child<QLabel>(window_.get(), "lblR_numSalary")->geometry(), TwipsRect(2460, 240, 180, 255));
        // A caption of its own name; a unit after the box and the gap.
        QCOMPARE(Child<QLabel>(window_.get(), "Label7")->text(), QStringLiteral("Members"));
        QCOMPARE(Child<QLabel>(window_.get(), "lblUnit_numMembers")->geometry(),
                 TwipsRect(2640 + 600 + 105, 540, 735, 255));
        QVERIFY(!window_->findChild<QLabel*>("lblR_numMembers"));
        // The labels beside a box come back with it, whatever their names.
        const QList<QWidget*> besideSalary{caption, Child<QLabel>(window_.get(), "lblR_numSalary")};
        QCOMPARE(form_.beside("numSalary"), besideSalary);
        const QList<QWidget*> besideMembers{Child<QLabel>(window_.get(), "Label7"),
                                            Child<QLabel>(window_.get(), "lblUnit_numMembers")};
        QCOMPARE(form_.beside("numMembers"), besideMembers);
        QVERIFY(form_.beside("cmdOK").isEmpty());
    }

    void controlsComeBackByNameAndType() {
        QVERIFY(form_.get<CheckBox>("chkLog"));
        QVERIFY(form_.get<TextBox>("txtMake"));
        QVERIFY(form_.get<Button>("cmdOK"));
        QVERIFY(!form_.control("numNone"));
        // Frames hold their fields, placed relative to them.
        auto* frame = form_.get<Frame>("Frame1");
        QCOMPARE(form_.get<TextBox>("txtMake")->parentWidget(), frame);
        QCOMPARE(form_.get<TextBox>("txtMake")->geometry(), TwipsRect(240, 300, 1500, 255));
        QCOMPARE(form_.in("Frame1").size(), 2);
        QCOMPARE(frame->palette().color(QPalette::Window), PanelCyan());
        // A result is yellow, read-only and out of the tab order, without bounds.
        NumBox* tax = form_.box("numTax");
        QVERIFY(tax->isReadOnly());
        QCOMPARE(tax->focusPolicy(), Qt::NoFocus);
        QVERIFY(!tax->maximum());
        QVERIFY(form_.box("numTwice")->isHidden());
        QCOMPARE(qobject_cast<QFrame*>(form_.control("Line1"))->frameShape(), QFrame::HLine);
        QCOMPARE(form_.box("numSalary")->text(), QStringLiteral("0.00"));
    }

    void boundControlsStoreWhatTheUserChanges() {
        TypeInto(form_.box("numSalary"), QStringLiteral("12345.67"));
        QCOMPARE(record_.salary, 12345.67);
        TypeInto(form_.box("numMembers"), QStringLiteral("3"));
        QCOMPARE(record_.members, std::int16_t(3));
        TypeInto(form_.get<TextBox>("txtMake"), QStringLiteral("Cape"));
        QCOMPARE(record_.make, std::string("Cape"));
        Click(form_.get<CheckBox>("chkLog"));
        QVERIFY(record_.log);
        form_.box("numTwice")->setValue(21);
        QCOMPARE(record_.doubled, 42.0);
        // A keystroke beyond the bounds never reaches the record.
        TypeInto(form_.box("numMembers"), QStringLiteral("25"));
        QCOMPARE(record_.members, std::int16_t(2));
    }

    void theRecordShowsAgain() {
        const Record shown{1500.5, 4, true, "Blue", 10};
        ShowBound(form_, kFields, shown);
        QCOMPARE(form_.box("numSalary")->text(), QStringLiteral("1500.50"));
        QCOMPARE(form_.box("numMembers")->text(), QStringLiteral("4"));
        QVERIFY(form_.get<CheckBox>("chkLog")->isChecked());
        QCOMPARE(form_.get<TextBox>("txtMake")->text(), QStringLiteral("Blue"));
        QCOMPARE(form_.box("numTwice")->value(), 5.0);
        // Showing stores back through the bindings, so the record matches the boxes.
        QCOMPARE(record_.salary, 1500.5);
        QCOMPARE(record_.doubled, 10.0);
    }

    void theLeaveRuleRuns() {
        NumBox* salary = form_.box("numSalary");
        TypeInto(salary, QString());
        Leave(window_.get(), "numMembers");
        QCOMPARE(salary->text(), QStringLiteral("0.00"));
    }

    void aBoundMessageGoesWithAnyLeaveRule() {
        ModalCatcher catcher;
        NumBox* rate = form_.box("numRate");
        TypeInto(rate, QStringLiteral("51"));
        Leave(window_.get(), "numSalary");
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, QStringLiteral("At most 50%"));
        QCOMPARE(catcher.last().title, QStringLiteral("Rate!"));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QCOMPARE(record_.noted, std::string("At most 50%"));
        // The blank-to-zero rule still runs on an entry within bounds.
        TypeInto(rate, QString());
        Leave(window_.get(), "numSalary");
        QCOMPARE(rate->text(), QStringLiteral("0.00"));
        QCOMPARE(catcher.count(), 1);
        QVERIFY(form_.get<Spinner>("spRate"));
    }

    // A date box bound as an amount keeps its day serial, and shows the record's again.
    void aDateBoxKeepsItsDaySerial() {
        struct Dated {
            double start = 0;
        } dated;
        const Field<Dated> fields[] = {
            {.kind = FieldKind::Date, .name = "dtStart", .place = {2640, 240}, .bind = {.amount = &Dated::start}}};
        QWidget window;
        const FormControls form = BuildForm(&window, fields, kLayout, dated);
        auto* box = form.get<DateBox>("dtStart");
        box->setValue(41400);
        QCOMPARE(dated.start, 41400.0);
        ShowBound(form, fields, Dated{41364});
        QCOMPARE(box->text(), QStringLiteral("31/03/2013"));
        QCOMPARE(dated.start, 41364.0);
    }

private:
    std::unique_ptr<QWidget> window_;
    Record record_;
    FormControls form_;
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"

// A fault of a window's table or of the names its code asks the built form for ends the
// program at once, in every build, with a message naming the window (and panel) and the
// name: a field standing in a frame the table has not made before it, a control asked
// for by a name or a type it does not have, a field that notes its message in a table
// built without a record. The frames of a constant table are checked at compile time too.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/form.h"
#include "platform/printcaption.h"
#include "platform/printrecord.h"

using namespace gravon;

namespace {

struct Record {
    double salary = 0;
};

constexpr Field<Unbound> kFramed[] = {
    {.kind = FieldKind::Frame, .name = "Frame1", .place = {120, 120, 3000, 900}, .text = "Car"},
    {.kind = FieldKind::Button, .name = "cmdOK", .place = {120, 300, 975, 375}, .text = "&OK", .in = "Frame1"},
};
// "Frame1" misspelt.
constexpr Field<Unbound> kNoSuchFrame[] = {
    {.kind = FieldKind::Frame, .name = "Frame1", .place = {120, 120, 3000, 900}},
    {.kind = FieldKind::Button, .name = "cmdOK", .place = {120, 300, 975, 375}, .text = "&OK", .in = "Frmae1"},
};
// The frame comes after the field that stands in it.
constexpr Field<Unbound> kFrameLater[] = {
    {.kind = FieldKind::Button, .name = "cmdOK", .place = {120, 300, 975, 375}, .text = "&OK", .in = "Frame1"},
    {.kind = FieldKind::Frame, .name = "Frame1", .place = {120, 120, 3000, 900}},
};
// A field standing in a label.
constexpr Field<Unbound> kInALabel[] = {
    {.kind = FieldKind::Label, .name = "Label1", .place = {120, 120, 3000, 255}, .text = "Car"},
    {.kind = FieldKind::Button, .name = "cmdOK", .place = {120, 300, 975, 375}, .text = "&OK", .in = "Label1"},
};
constexpr Field<Record> kNoted[] = {
    {.kind = FieldKind::Number, .name = "numSalary", .format = AmountFormat(), .bind = {.amount = &Record::salary},
     .message = "Too much", .title = "Salary!", .noted = [](Record&, const char*, const char*) {}},
};

static_assert(FieldsStandInEarlierFrames(kFramed));
static_assert(!FieldsStandInEarlierFrames(kNoSuchFrame));
static_assert(!FieldsStandInEarlierFrames(kFrameLater));
static_assert(!FieldsStandInEarlierFrames(kInALabel));

// A window named frmTest with a panel named Frame9, in an application of its own (each
// death test runs in a process of its own).
struct TestWindow {
    TestWindow() : app(argc, argv) {
        window.setObjectName(QStringLiteral("frmTest"));
        panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("Frame9"));
    }
    int argc = 1;
    char name[16] = "formfaults";
    char* argv[2] = {name, nullptr};
    QApplication app;
    QWidget window;
    QWidget* panel = nullptr;
};

class FormFaults : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(FormFaults, AFieldInAFrameNotMadeBeforeItEndsTheProgram) {
    const auto build = [](const auto& fields) {
        TestWindow t;
        BuildForm(&t.window, fields);
    };
    EXPECT_DEATH(build(kNoSuchFrame), "frmTest: the field \"cmdOK\" stands in \"Frmae1\", which is no frame");
    EXPECT_DEATH(build(kFrameLater), "frmTest: the field \"cmdOK\" stands in \"Frame1\", which is no frame");
    EXPECT_DEATH(build(kInALabel), "frmTest: the field \"cmdOK\" stands in \"Label1\", which is no frame");
}

TEST_F(FormFaults, ANameOrTypeNotMadeEndsTheProgram) {
    const auto ask = [](auto&& askFor) {
        TestWindow t;
        askFor(BuildForm(t.panel, kFramed));
    };
    EXPECT_DEATH(ask([](const FormControls& form) { form.get<Button>("cmdOk"); }),
                 "frmTest/Frame9: its table made no control named \"cmdOk\" \\(a gravon::Button was asked for\\)");
    EXPECT_DEATH(ask([](const FormControls& form) { form.box("cmdOK"); }),
                 "frmTest/Frame9: the control \"cmdOK\" is a gravon::Button, not a gravon::NumBox");
    EXPECT_DEATH(ask([](const FormControls& form) { form.in("Frame2"); }),
                 "frmTest/Frame9: its table made no control named \"Frame2\"");
    EXPECT_DEATH(ask([](const FormControls& form) { form.beside("numSalary"); }),
                 "frmTest/Frame9: its table made no control named \"numSalary\"");
}

TEST_F(FormFaults, ANotedMessageWithoutARecordEndsTheProgram) {
    EXPECT_DEATH(
        {
            TestWindow t;
            BuildForm(&t.window, kNoted);
        },
        "frmTest: the field \"numSalary\" notes its message, but its table is built without a record");
}

TEST_F(FormFaults, APrintCaptionNotInItsDictionaryEndsTheProgram) {
    static constexpr PrintCaption kDictionary[] = {{"Sal", "Salary", "Salaris"}};
    EXPECT_DEATH(
        {
            TestWindow t;
            PrintRecordBuilder().caption("Sall", kDictionary);
        },
        "a print caption of no dictionary entry: \"Sall\"");
}

}  // namespace

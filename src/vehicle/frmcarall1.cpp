#include "taxyear/taxyear2014.h"
#include "vehicle/frmcarall1.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>

#include "platform/appcontext.h"
#include "platform/daterange.h"
#include "platform/looks.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "platform/printrecord.h"
#include "platform/reportrun.h"
#include "platform/twips.h"
#include "vehicle/model/travelallowance.h"

namespace gravon {

namespace {

constexpr int kWidth = 8820;
constexpr int kHeight = 4785;

// The left half: one line per input, top to bottom. The box's field is the model's
// input box of the same name; `code` is its Esc code (FocusField).
struct InputRow {
    const char* label;
    const char* caption;
    const char* rLabel;  // the "R" before an amount, or null
    const char* box;
    bool cost;           // one of the six costs, used only by the actual-cost method
    double maximum;
    int digits;
    int code;
};
constexpr int kRowTop = 700;
constexpr int kRowStep = 270;
constexpr int kCaptionLeft = 120, kCaptionWidth = 2400;
constexpr int kRLeft = 2460, kBoxLeft = 2640, kBoxWidth = 1320, kBoxHeight = 255;

const InputRow kInputRows[] = {
    {"Label1_2", "Original value of vehicle ", "Label4_0", "silgEdit1", false, 9999999, 7, 2},
    {"Label1_3", "Allowance received        ", "Label4_1", "silgEdit2", false, 9999999, 7, 3},
    {"Label1_4", "Close km reading", nullptr, "silgEdit3", false, 9999999, 7, 4},
    {"Label1_5", "Open km reading", nullptr, "silgEdit4", false, 9999999, 7, 5},
    {"Label1_6", "Business km", nullptr, "silgEdit5", false, 9999999, 7, 6},
    {"Label1_7", "Fuel/Oil                        ", "Label4_2", "silgEdit6", true, 9999999, 7, 7},
    {"Label1_8", "Repairs/Miantenance     ", "Label4_3", "silgEdit7", true, 9999999, 7, 8},
    {"Label1_9", "Insurance/Licence         ", "Label4_4", "silgEdit8", true, 9999999, 7, 9},
    {"Label1_10", "Other expenses             ", "Label4_5", "silgEdit9", true, 9999999, 7, 10},
    {"Label1_11", "Wear and tear               ", "Label4_6", "silgEdit10", true, 9999999, 7, 11},
    {"Label1_12", "Lease payments             ", "Label4_7", "silgEdit11", true, 9999999, 7, 12},
};
constexpr int kStartRow = 11, kEndRow = 12, kPeriodRow = 13;  // rows below the amounts
constexpr int kPeriodCode = 13, kStartCode = 14, kEndCode = 15, kCarCode = 1;

int RowTop(int row) { return kRowTop + row * kRowStep; }

// The right half. Which panel a control belongs to.
enum class Panel { Deemed, Actual };

struct LabelPlace {
    const char* name;
    const char* caption;
    int left, top, width;
    Panel panel;
};
constexpr int kPanelLeft = 4200, kPanelCaptionWidth = 1845;
constexpr int kResultLeft = 6060, kResultWidth = 1200, kUnitLeft = 7320, kUnitWidth = 900;
constexpr int kTimesLeft = 6810;  // the "X" between the fractions, clear of "Kms." before it
const LabelPlace kPanelLabels[] = {
    {"Label2_0", "Business distance", kPanelLeft, 480, kPanelCaptionWidth, Panel::Deemed},
    {"Label2_1", "Private distance", kPanelLeft, 750, kPanelCaptionWidth, Panel::Deemed},
    {"Label2_2", "Total distance", kPanelLeft, 1020, kPanelCaptionWidth, Panel::Deemed},
    {"Label2_3", "Fixed cost", kPanelLeft, 1440, 1000, Panel::Deemed},
    {"Label2_4", "Fixed cost", kPanelLeft, 2000, kPanelCaptionWidth, Panel::Deemed},
    {"Label2_5", "Fuel costs", kPanelLeft, 2270, kPanelCaptionWidth, Panel::Deemed},
    {"Label2_6", "Maintenance costs", kPanelLeft, 2540, kPanelCaptionWidth, Panel::Deemed},
    {"Label2_7", "Total costs", kPanelLeft, 2810, kPanelCaptionWidth, Panel::Deemed},
    // Its "R" ends the blanks just short of the box.
    {"Label2_8", "Deduction claim          R", kPanelLeft - 30, 3160, kPanelCaptionWidth, Panel::Deemed},
    {"Label2_9", "Kms.", kUnitLeft, 480, kUnitWidth, Panel::Deemed},
    {"Label2_10", "Kms.", kUnitLeft, 750, kUnitWidth, Panel::Deemed},
    {"Label2_11", "Kms.", kUnitLeft, 1020, kUnitWidth, Panel::Deemed},
    {"Label2_12", "X", kTimesLeft, 1410, 270, Panel::Deemed},
    {"Label2_13", "Kms.", 6330, 1620, 450, Panel::Deemed},
    {"Label2_14", "days", 7710, 1320, 450, Panel::Deemed},
    {"Label2_15", "days", 7710, 1620, 450, Panel::Deemed},
    {"Label2_16", "cents/km", kUnitLeft, 2000, kUnitWidth, Panel::Deemed},
    {"Label2_17", "cents/km", kUnitLeft, 2270, kUnitWidth, Panel::Deemed},
    {"Label2_18", "cents/km", kUnitLeft, 2540, kUnitWidth, Panel::Deemed},
    {"Label2_19", "cents/km", kUnitLeft, 2810, kUnitWidth, Panel::Deemed},
    {"Label2_20", "R", 5220, 1320, 150, Panel::Deemed},
    // Beside "Business km" on the left: the log book matters to the deemed cost only.
    {"Label2_21", " (if kept)", 1260, RowTop(4), 1000, Panel::Deemed},
    {"Label3_0", "Business Km's", kPanelLeft, 480, kPanelCaptionWidth, Panel::Actual},
    {"Label3_1", "Private Km's", kPanelLeft, 810, kPanelCaptionWidth, Panel::Actual},
    {"Label3_2", "Total Km's", kPanelLeft, 1140, kPanelCaptionWidth, Panel::Actual},
    {"Label3_3", "Total costs", kPanelLeft, 1470, kPanelCaptionWidth, Panel::Actual},
    {"Label3_4", "Less private use", kPanelLeft, 1800, kPanelCaptionWidth, Panel::Actual},
    {"Label3_5", "Travel expenses", kPanelLeft, 2130, kPanelCaptionWidth, Panel::Actual},
    {"Label3_6", "Deduction claim", kPanelLeft, 2460, kPanelCaptionWidth, Panel::Actual},
};

// Result boxes, in the order of the model's box tables.
struct BoxPlace {
    int left, top, width;
};
const BoxPlace kDeemedPlaces[] = {
    {kResultLeft, 480, kResultWidth},  {kResultLeft, 750, kResultWidth},  {kResultLeft, 1020, kResultWidth},
    {5400, 1320, 900},                 {5400, 1620, 900},                 {7080, 1320, 600},
    {7080, 1620, 600},                 {kResultLeft, 2000, kResultWidth}, {kResultLeft, 2270, kResultWidth},
    {kResultLeft, 2540, kResultWidth}, {kResultLeft, 2810, kResultWidth}, {kResultLeft, 3160, kResultWidth},
};
static_assert(std::size(kDeemedPlaces) == kDeemedCostBoxes.size());
constexpr int kActualTop = 480, kActualStep = 330;

// Sum and fraction lines: place and thickness in twips.
struct LinePlace {
    const char* name;
    int left, top, width, thickness;
    Panel panel;
};
const LinePlace kPanelLines[] = {
    {"Line2_0", kResultLeft, 1035, kResultWidth, 15, Panel::Deemed},
    {"Line2_1", 5400, 1590, 900, 15, Panel::Deemed},
    {"Line2_2", 7080, 1590, 600, 15, Panel::Deemed},
    {"Line3_0", kResultLeft, 810 + 285, kResultWidth, 15, Panel::Actual},
    {"Line3_1", kResultLeft, 1140 + 285, kResultWidth, 30, Panel::Actual},
    {"Line3_2", kResultLeft, 1800 + 285, kResultWidth, 15, Panel::Actual},
    {"Line3_3", kResultLeft, 2130 + 285, kResultWidth, 45, Panel::Actual},
};

QFrame* MakeLine(QWidget* parent, const QString& name, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

Label* MakeLabel(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
    auto* label = new Label(parent, QString::fromLatin1(name), QString::fromLatin1(caption));
    label->setFont(BoldFont());
    PlaceTwips(label, left, top, width, kBoxHeight);
    return label;
}

NumBox* MakeWholeInput(QWidget* parent, const QString& name, double maximum, int digits) {
    auto* box = new NumBox(parent, name, NumBox::Kind::Whole);
    ApplyFormat(box, BoxFormat{0, digits, 0, 0.0, maximum});
    return box;
}

NumBox* MakeResultBox(QWidget* parent, const QString& name, int decimals) {
    auto* box = new NumBox(parent, name, decimals == 0 && name.startsWith(QLatin1String("silg"))
                                             ? NumBox::Kind::Whole
                                             : NumBox::Kind::Double);
    MakeResult(box, Unbounded(BoxFormat{decimals, 9, decimals}));
    box->setValue(0);
    return box;
}

const QString kSinglePaymentText =
    QStringLiteral("Only one amount for either Wear & Tear or Lease payments will be accepted");
const QString kSinglePaymentTitle = QStringLiteral("Single Payment");

}  // namespace

frmCarAll1::frmCarAll1(AppContext& app)
    : ChildWindow(app, QStringLiteral("frmCarAll1"), QStringLiteral("Travel Allowance"), kWidth, kHeight) {
    buildInputs();
    buildResultPanels();
    buildButtons();
    buildPrintPanel();
    watchKeysAndFocus();
}

// ---- Building ------------------------------------------------------------------------

void frmCarAll1::buildInputs() {
    MakeLabel(this, "Label1_0", "Car :", kCaptionLeft, 100, 600);
    Text1 = new TextBox(this, QStringLiteral("Text1"), 25);
    PlaceTwips(Text1, 780, 100, 3180, 285);
    connect(Text1, &TextBox::changed, this, [this] { app().state.CarDescription = Text1->text().toStdString(); });
    focusCodes.insert(Text1, kCarCode);

    MakeLabel(this, "Label1_1", "Accurate record kept", kCaptionLeft, 400, kCaptionWidth);
    Option3 = new OptionButton(this, QStringLiteral("Option3"), QStringLiteral("&No"));
    PlaceTwips(Option3, kBoxLeft, 400, 700, 255);
    Option4 = new OptionButton(this, QStringLiteral("Option4"), QStringLiteral("&Yes"));
    PlaceTwips(Option4, kBoxLeft + 720, 400, 700, 255);
    for (auto [option, kept] : {std::pair{Option3, 0}, std::pair{Option4, 1}}) {
        connect(option, &OptionButton::selected, this, [this, kept = kept] {
            app().state.AllowanceInput.RecordsKept = static_cast<Integer>(kept);
            ShowResultPanel();
            SetInputsForMethod();
        });
        focusCodes.insert(option, 0);
    }

    int row = 0;
    for (const InputRow& r : kInputRows) {
        const int top = RowTop(row);
        QList<QWidget*> controls{MakeLabel(this, r.label, r.caption, kCaptionLeft, top, kCaptionWidth)};
        if (r.rLabel) controls << MakeLabel(this, r.rLabel, "R", kRLeft, top, 180);
        NumBox* box = MakeWholeInput(this, QString::fromLatin1(r.box), r.maximum, r.digits);
        PlaceTwips(box, kBoxLeft, top, kBoxWidth, kBoxHeight);
        controls << box;
        if (r.cost) costControls << controls;
        silgEdit[row] = box;
        focusCodes.insert(box, r.code);
        connect(box, &NumBox::valueChanged, this, [this, box, row] { onInputChanged(box, row); });
        ++row;
    }

    auto* startLabel = MakeLabel(this, "Label1_15", "Start Date", kCaptionLeft, RowTop(kStartRow), kCaptionWidth);
    dtCarAlStartDate = new DateBox(this, QStringLiteral("dtCarAlStartDate"));
    PlaceTwips(dtCarAlStartDate, kBoxLeft, RowTop(kStartRow), kBoxWidth, kBoxHeight);
    auto* endLabel = MakeLabel(this, "Label1_14", "End Date", kCaptionLeft, RowTop(kEndRow), kCaptionWidth);
    dtCarAlEndDate = new DateBox(this, QStringLiteral("dtCarAlEndDate"));
    PlaceTwips(dtCarAlEndDate, kBoxLeft, RowTop(kEndRow), kBoxWidth, kBoxHeight);
    // A date message, like every message of this window, is kept in MsgText and MsgTitle
    // just before it shows (these run before the range's own handlers).
    for (DateBox* box : {dtCarAlStartDate, dtCarAlEndDate}) {
        const bool start = box == dtCarAlStartDate;
        const auto keep = [this, start](bool invalid) {
            const DateRangeMessages& all = dateRange->rule().messages;
            const DateMessage& message = start ? (invalid ? all.startInvalid : all.startOutOfRange)
                                               : (invalid ? all.endInvalid : all.endOutOfRange);
            app().state.MsgText = dateRange->messageText(message).toStdString();
            app().state.MsgTitle = message.title.toStdString();
        };
        connect(box, &DateBox::rejectedInvalid, this, [keep] { keep(true); });
        connect(box, &DateBox::rejectedOutOfRange, this, [keep] { keep(false); });
    }
    // Bounds that move on getting the focus, the "Incorrect Date" messages, and the tax
    // year's own date put back while the window is not yet shown.
    dateRange = new DateRange(this, dtCarAlStartDate, dtCarAlEndDate);
    connect(dtCarAlStartDate, &DateBox::valueChanged, this, [this] { TAStartDate = dtCarAlStartDate->value(); });
    connect(dtCarAlEndDate, &DateBox::valueChanged, this, [this] { TAEndDate = dtCarAlEndDate->value(); });
    focusCodes.insert(dtCarAlStartDate, kStartCode);
    focusCodes.insert(dtCarAlEndDate, kEndCode);

    auto* periodLabel =
        MakeLabel(this, "Label1_13", "Period (number of days)", kCaptionLeft, RowTop(kPeriodRow), kCaptionWidth);
    NumBox* period = MakeWholeInput(this, QStringLiteral("silgEdit12"), TaxYear2014().days(), 3);
    PlaceTwips(period, kBoxLeft, RowTop(kPeriodRow), kBoxWidth, kBoxHeight);
    silgEdit[11] = period;
    focusCodes.insert(period, kPeriodCode);
    connect(period, &NumBox::valueChanged, this, [this, period] { onInputChanged(period, 11); });
    dateControls = {dtCarAlStartDate, dtCarAlEndDate, startLabel, endLabel, periodLabel};

    // Nothing is ever written to it: it hides the period in the actual-cost mode.
    silgEdit14 = new NumBox(this, QStringLiteral("silgEdit14"), NumBox::Kind::Whole);
    silgEdit14->setReadOnly(true);
    silgEdit14->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(silgEdit14, kBoxLeft, RowTop(kPeriodRow), kBoxWidth, kBoxHeight);
    silgEdit14->hide();

    Text2 = new TextBox(this, QStringLiteral("Text2"));
    Text2->setFrame(false);
    Text2->setFocusPolicy(Qt::ClickFocus);  // out of the tab order
    Text2->setAutoFillBackground(false);
    Text2->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    PlaceTwips(Text2, 60, kHeight - 60, 30, 30);

    auto* line1 = MakeLine(this, QStringLiteral("Line1"), QFrame::VLine);
    PlaceTwips(line1, 4080, 0, 30, kHeight);
}

void frmCarAll1::buildResultPanels() {
    Check1 = new CheckBox(this, QStringLiteral("Check1"), QStringLiteral("Include Fuel Costs"));
    PlaceTwips(Check1, 4180, 120, 1980, 255);
    Check2 = new CheckBox(this, QStringLiteral("Check2"), QStringLiteral("Include Maintenance Costs"));
    PlaceTwips(Check2, 6180, 120, 2600, 255);
    // The right half is reached by Tab after the whole left one.
    for (CheckBox* check : {Check1, Check2}) SetTabColumn(check, 1);
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        app().state.IncludeFuel = on ? 1 : 0;
        CalcAllowance();
    });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        app().state.IncludeMaintenance = on ? 1 : 0;
        CalcAllowance();
    });

    for (const LabelPlace& l : kPanelLabels) {
        Label* label = MakeLabel(this, l.name, l.caption, l.left, l.top, l.width);
        (l.panel == Panel::Deemed ? deemedPanel : actualPanel) << label;
    }
    auto* x = findChild<Label*>(QStringLiteral("Label2_12"));
    x->setFont(BoldFont(14.25));  // the windows' sans has the widths of the stated Arial
    PlaceTwips(x, kTimesLeft, 1410, 270, 360);

    for (std::size_t i = 0; i < kDeemedCostBoxes.size(); ++i) {
        const auto& b = kDeemedCostBoxes[i];
        NumBox* box = MakeResultBox(this, QString::fromLatin1(b.name.data(), b.name.size()), b.decimals);
        PlaceTwips(box, kDeemedPlaces[i].left, kDeemedPlaces[i].top, kDeemedPlaces[i].width, kBoxHeight);
        deemedBoxes << box;
        deemedPanel << box;
    }
    int row = 0;
    for (const auto& b : kActualCostBoxes) {
        NumBox* box = MakeResultBox(this, QString::fromLatin1(b.name.data(), b.name.size()), b.decimals);
        PlaceTwips(box, kResultLeft, kActualTop + row++ * kActualStep, kResultWidth, kBoxHeight);
        actualBoxes << box;
        actualPanel << box;
    }
    for (const LinePlace& l : kPanelLines) {
        QFrame* line = MakeLine(this, QString::fromLatin1(l.name), QFrame::HLine);
        line->setLineWidth(std::max(1, Twips(l.thickness)));
        PlaceTwips(line, l.left, l.top, l.width, std::max(l.thickness, 30));
        (l.panel == Panel::Deemed ? deemedPanel : actualPanel) << line;
    }
}

void frmCarAll1::buildButtons() {
    cmdOk = new Button(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"));
    PlaceTwips(cmdOk, 4560, 4260, 975, 375);
    cmdCalculate = new Button(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"));
    PlaceTwips(cmdCalculate, 5640, 4260, 1095, 375);
    cmdPrint = new Button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    PlaceTwips(cmdPrint, 6840, 4260, 975, 375);
    for (Button* b : {cmdOk, cmdCalculate, cmdPrint}) {
        b->setAutoDefault(false);
        focusCodes.insert(b, 0);
    }
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        CalcAllowance();
        Unload();
    });
    connect(cmdCalculate, &QPushButton::clicked, this, &frmCarAll1::CalcAllowance);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        CalcAllowance();
        Frame1->showInFront();
        Frame1->printDirectButton()->setFocus();
    });
}

void frmCarAll1::buildPrintPanel() {
    PrintPanelLayout layout;
    layout.nameLabel = {QStringLiteral("sivbLB1_32"), QStringLiteral("Employee name :"), 120, 240, 2175, 255};
    layout.nameHint = {QStringLiteral("sivbLB1_14"), QStringLiteral("(max.50 chrs.)"), 1560, 240, 1095, 255};
    layout.nameBox = {QStringLiteral("Text3"), QString(), 120, 600, 2415, 285};
    layout.nameMaxLength = 50;
    layout.printDirect = {QStringLiteral("cmdPD"), QStringLiteral("P&rint directly to printer"), 120, 960, 2415, 375};
    layout.viewReport = {QStringLiteral("cmdVR"), QStringLiteral("&View/Export report"), 120, 1440, 2415, 375};
    layout.cancel = {QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 840, 1920, 975, 375};
    Frame1 = new PrintPanel(this, QStringLiteral("Frame1"), layout);
    PlaceTwips(Frame1, 3240, 960, 2775, 2415);
    Frame1->printTo(app().state.PrintDestination, [this] { FinishPrint(); });
    connect(Frame1, &PrintPanel::cancelled, Frame1, &QWidget::hide);
    for (QWidget* b : {static_cast<QWidget*>(Frame1->printDirectButton()), static_cast<QWidget*>(Frame1->viewReportButton()),
                       static_cast<QWidget*>(Frame1->cancelButton())})
        focusCodes.insert(b, 0);
}

void frmCarAll1::watchKeysAndFocus() {
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// ---- Opening and closing -------------------------------------------------------------

void frmCarAll1::Form_Load() {
    Module1& m = app().state;
    TAStartDate = kTaxYearStart;
    TAEndDate = kTaxYearEnd;
    Text1->setText(QString::fromStdString(m.CarDescription));
    if (m.AllowanceInput.RecordsKept == 1)
        Option4->select();
    else
        Option3->select();
    Check1->setChecked(m.IncludeFuel == 1);
    Check2->setChecked(m.IncludeMaintenance == 1);
    // Each box's change stores its value again: the stored inputs come back as they were.
    const AllowanceInputRecord stored = m.AllowanceInput;
    for (std::size_t i = 0; i < silgEdit.size(); ++i)
        silgEdit[i]->setValue(stored.*kAllowanceInputBoxes[i].field);
    dtCarAlStartDate->setValue(kTaxYearStart);
    dtCarAlEndDate->setValue(kTaxYearEnd);
    SetInputsForMethod();
    ShowResultPanel();
    CalcAllowance();
}

void frmCarAll1::Form_Unload() { CalcAllowance(); }

// ---- The method ----------------------------------------------------------------------

void frmCarAll1::SetInputsForMethod() {
    const bool actual = Option4->isChecked();
    for (QWidget* w : costControls) w->setEnabled(actual);
    for (QWidget* w : dateControls) w->setEnabled(!actual);
    silgEdit14->setVisible(actual);
    if (actual) silgEdit14->raise();
}

void frmCarAll1::ShowResultPanel() {
    const bool actual = Option4->isChecked();
    for (QWidget* w : deemedPanel) w->setVisible(!actual);
    for (QWidget* w : actualPanel) w->setVisible(actual);
}

void frmCarAll1::CalcAllowance() {
    Module1& m = app().state;
    const AllowanceShown shown = gravon::CalcAllowance(m, TAStartDate, TAEndDate);
    silgEdit[11]->setValue(m.AllowanceInput.PeriodDays);
    if (shown.deemed)
        for (std::size_t i = 0; i < kDeemedCostBoxes.size(); ++i)
            deemedBoxes[i]->setValue(
                ShownFigure((*shown.deemed).*kDeemedCostBoxes[i].field, kDeemedCostBoxes[i].decimals));
    if (shown.actual)
        for (std::size_t i = 0; i < kActualCostBoxes.size(); ++i)
            actualBoxes[i]->setValue(
                ShownFigure((*shown.actual).*kActualCostBoxes[i].field, kActualCostBoxes[i].decimals));
}

// ---- Input events --------------------------------------------------------------------

void frmCarAll1::onInputChanged(NumBox* box, int row) {
    Module1& m = app().state;
    if (StoreAllowanceInput(m, kAllowanceInputBoxes[row], box->value()) != InputStore::SinglePayment) return;
    m.MsgText = kSinglePaymentText.toStdString();
    m.MsgTitle = kSinglePaymentTitle.toStdString();
    MsgBox(this, kSinglePaymentText, MsgIcon::Critical, kSinglePaymentTitle);
    box->setValue(0);
    box->setFocus();
}

void frmCarAll1::onGotFocus(QObject* control) {
    const auto code = focusCodes.constFind(control);
    if (code == focusCodes.constEnd()) return;  // the check boxes and the name box leave it
    FocusField = *code;
    if (FocusField == kCarCode) SavedCarText = Text1->text();
    if (auto* box = qobject_cast<NumBox*>(control)) SavedValue = box->value();
    if (auto* date = qobject_cast<DateBox*>(control)) SavedDateText = date->currentText();
}

void frmCarAll1::EnterKey() {
    // Leaving a date box takes (or refuses) its typed date before the calculation; after
    // a refusal the focus stays in that box.
    cmdOk->setFocus(Qt::OtherFocusReason);
    CalcAllowance();
}

void frmCarAll1::EscKey() {
    if (FocusField == 0 || FocusField == kPeriodCode) return;
    QWidget* input = nullptr;
    if (FocusField == kCarCode) {
        input = Text1;
    } else if (FocusField == kStartCode || FocusField == kEndCode) {
        DateBox* date = FocusField == kStartCode ? dtCarAlStartDate : dtCarAlEndDate;
        // The saved text is put back in place: leaving the box first would check the text
        // being undone and could refuse it.
        date->setText(SavedDateText);
        if (const std::optional<int> serial = ShownDate(date)) date->setValue(*serial);
        date->setFocus(Qt::OtherFocusReason);
        return;
    } else {
        input = silgEdit[FocusField - 2];
    }
    Text2->setFocus(Qt::OtherFocusReason);
    if (input == Text1)
        Text1->setText(SavedCarText);
    else
        static_cast<NumBox*>(input)->setValue(SavedValue);
    input->setFocus(Qt::OtherFocusReason);
}

bool frmCarAll1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        onGotFocus(watched);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter anywhere, on a focused button too, calculates; it presses no button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EnterKey();
            return true;
        }
        if (key == Qt::Key_Escape) {
            EscKey();
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

// ---- Printing ------------------------------------------------------------------------

void frmCarAll1::FinishPrint() {
    PrintCarAll1();
    Frame1->hide();
}

void frmCarAll1::PrintCarAll1() {
    const Module1& m = app().state;
    const AllowanceInputRecord& in = m.AllowanceInput;
    const AllowanceResultRecord& r = m.AllowanceResult;
    const bool actual = in.RecordsKept == 1;

    PrintRecordBuilder rec(PrintLanguage::English);
    rec.text(QStringLiteral("TPName"), Frame1->nameText())
        .whole(QStringLiteral("CARNO"), 1)
        .text(QStringLiteral("mta01"), QString::fromStdString(m.CarDescription))
        .number(QStringLiteral("mta04"), in.AllowanceReceived)
        .number(QStringLiteral("mta05"), in.ClosingKm)
        .number(QStringLiteral("mta06"), in.OpeningKm)
        .number(QStringLiteral("mta07"), in.RecordedBusinessKm)
        .number(QStringLiteral("tadeduction"), r.DeductionClaim)
        .number(QStringLiteral("MTD"), r.TotalKm)
        .number(QStringLiteral("MBD"), r.BusinessKm)
        .number(QStringLiteral("mpd"), r.PrivateKm);
    if (actual) {
        rec.number(QStringLiteral("mta08"), in.FuelCost)
            .number(QStringLiteral("mta09"), in.RepairCost)
            .number(QStringLiteral("mta10"), in.InsuranceCost)
            .number(QStringLiteral("mta11"), in.OtherCost)
            .number(QStringLiteral("mta12"), in.WearAndTear)
            .number(QStringLiteral("mta13"), in.LeasePayments)
            .number(QStringLiteral("totcost"), r.TotalCost)
            .number(QStringLiteral("pu"), r.PrivateUseCost);
    } else {
        rec.number(QStringLiteral("mta03"), in.VehicleValue)
            .number(QStringLiteral("mta14"), in.PeriodDays)
            .number(QStringLiteral("cv"), r.FixedCostPerYear)
            .number(QStringLiteral("fce"), r.FixedCostRate)
            .number(QStringLiteral("fc"), r.FuelRate)
            .number(QStringLiteral("mc"), r.MaintenanceRate)
            .number(QStringLiteral("tatc"), r.TotalCostRate)
            .text(QStringLiteral("FCDet"),
                  Check1->isChecked() ? QStringLiteral("Fuel costs") : QStringLiteral("Fuel costs not included"))
            .text(QStringLiteral("MCDet"), Check2->isChecked() ? QStringLiteral("Maintenance costs")
                                                               : QStringLiteral("Maintenance costs not included"))
            .date(QStringLiteral("DateStart"), static_cast<int>(TAStartDate))
            .date(QStringLiteral("DateEnd"), static_cast<int>(TAEndDate));
    }
    const StoreResult written = rec.write(app().folder.crysprinPath(), QStringLiteral("traveldeduction"));
    if (!written) {
        // The row would print an earlier calculation's figures as these.
        MsgBox(this, written.message, MsgIcon::Critical);
        return;
    }
    ReportRun(app(), actual ? QStringLiteral("caeprk.rpt") : QStringLiteral("caepnrk.rpt"),
              QStringLiteral("Car Allowance"));
}

}  // namespace gravon

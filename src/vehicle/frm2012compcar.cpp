#include "taxyear/taxyear2014.h"
#include "vehicle/frm2012compcar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>

#include "platform/appcontext.h"
#include "platform/daterange.h"
#include "platform/looks.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "platform/printrecord.h"
#include "platform/reportrun.h"
#include "taxyear/dayserial.h"

namespace gravon {

namespace {

// ---- The layout, twips ---------------------------------------------------------------

constexpr int kWidth = 12720;
constexpr int kHeight = 6885;
constexpr int kRowHeight = 255;
constexpr int Row(int r) { return 120 + r * 270; }

constexpr int kLabelLeft = 120;  // the longest caption, "Total code 3802 f/benefits on IRP5's", fits
constexpr int kBoxLeft = 3000;
constexpr int kBoxWidth = 1335;
constexpr int kLeftLabelWidth = kBoxLeft - kLabelLeft - 60;
constexpr int kExtraLeft = 4440;  // check boxes, notes and "kms" right of the left boxes
constexpr int kRightLabelLeft = 7080;
// The SARS table check box stands out left of the right column's labels, so that its
// caption, "Fuel component" and the box fit on one row with room between them.
constexpr int kSarsCheckLeft = kRightLabelLeft - 300;
constexpr int kRightBoxLeft = 11280;
constexpr int kRightBoxWidth = 1320;
constexpr int kRightLabelWidth = kRightBoxLeft - kRightLabelLeft - 60;
constexpr int k80Left = 10260;  // the 80 % boxes narrower, so the pay rows' captions fit
constexpr int k80Width = kRightBoxLeft - k80Left - 60;
constexpr int kPayLabelWidth = k80Left - kRightLabelLeft - 60;
constexpr int kFrame2Top = 5520;
constexpr int kButtonTop = 6240;

enum class Kind { Label, Heading, Note, Text, Number, Result, Date, Check, Button };
enum class Parent { Window, Frame2 };

// One control: kind, objectName, caption, place (height kRowHeight; buttons 375).
struct ControlRow {
    Kind kind;
    const char* name;
    const char* caption;
    int left, top, width;
    Parent parent = Parent::Window;
    int height = kRowHeight;
};

// Labels and their boxes, row by row: the left column first, then the right one, the
// totals in Frame2, the button row.
const ControlRow kControls[] = {
    {Kind::Label, "Label1_6", "Vehicle registration number", kLabelLeft, Row(0), kLeftLabelWidth},
    {Kind::Text, "txtCCRegNumber", "", kBoxLeft, Row(0), kBoxWidth},
    {Kind::Check, "chkBussMilage", "Did you keep a log book detailing business mileage?", kLabelLeft, Row(1), 5400},
    {Kind::Label, "Label1_16", "Car Make", kLabelLeft, Row(2), kLeftLabelWidth},
    {Kind::Text, "txtCCMake", "", kBoxLeft, Row(2), 2700},
    {Kind::Label, "Label1_3", "Car Model", kLabelLeft, Row(3), kLeftLabelWidth},
    {Kind::Text, "txtCCModel", "", kBoxLeft, Row(3), 2700},
    {Kind::Label, "Label1_34", "Year of manufacture", kLabelLeft, Row(4), kLeftLabelWidth},
    {Kind::Text, "txtYearOfManfact", "", kBoxLeft, Row(4), 735},
    {Kind::Label, "Label1_0", "Price of vehicle (incl VAT)", kLabelLeft, Row(5), kLeftLabelWidth},
    {Kind::Number, "numCCPrice", "", kBoxLeft, Row(5), kBoxWidth},
    {Kind::Check, "chkMaintIncluded", "Maint. plan included?   ", kExtraLeft, Row(5), 2400},
    {Kind::Label, "Label1_7", "Start date ", kLabelLeft, Row(6), 765},
    {Kind::Date, "dtCCStartDate", "", 1005, Row(6), 1215},
    {Kind::Label, "Label1_35", "End date", 2280, Row(6), 700},
    {Kind::Date, "dtCCEndDate", "", kBoxLeft, Row(6), 1215},
    {Kind::Label, "Label1_8", "No of days ", 4320, Row(6), 960},
    {Kind::Result, "numCCMonths", "", 5340, Row(6), 600},
    {Kind::Label, "Label1_26", "End mileage", kLabelLeft, Row(7), kLeftLabelWidth},
    {Kind::Number, "numEndMileage", "", kBoxLeft, Row(7), kBoxWidth},
    {Kind::Note, "Label1_9", "kms", kExtraLeft, Row(7), 480},
    {Kind::Label, "Label1_25", "Start mileage", kLabelLeft, Row(8), kLeftLabelWidth},
    {Kind::Number, "numStartMileage", "", kBoxLeft, Row(8), kBoxWidth},
    {Kind::Note, "Label1_10", "kms", kExtraLeft, Row(8), 480},
    {Kind::Label, "Label1_30", "Total distance", kLabelLeft, Row(9), kLeftLabelWidth},
    {Kind::Number, "numTotalDistance", "", kBoxLeft, Row(9), kBoxWidth},
    {Kind::Note, "Label1_11", "kms", kExtraLeft, Row(9), 480},
    {Kind::Label, "Label1_24", "Business distance", kLabelLeft, Row(10), kLeftLabelWidth},
    {Kind::Number, "numBusDistance", "", kBoxLeft, Row(10), kBoxWidth},
    {Kind::Note, "Label1_12", "kms", kExtraLeft, Row(10), 480},
    {Kind::Label, "Label1_13", "Private distance", kLabelLeft, Row(11), kLeftLabelWidth},
    {Kind::Result, "numPrivateDistance", "", kBoxLeft, Row(11), kBoxWidth},
    {Kind::Note, "Label1_14", "kms", kExtraLeft, Row(11), 480},
    {Kind::Label, "Label1_15", "True inclusion amount", kLabelLeft, Row(12), kLeftLabelWidth},
    {Kind::Result, "numTrueInclusion", "", kBoxLeft, Row(12), kBoxWidth},
    {Kind::Note, "Label1_17", "(adjusted for private mileage)", kExtraLeft, Row(12), 2520},
    {Kind::Label, "Label1_32", "Total code 3802 f/benefits on IRP5's", kLabelLeft, Row(13), kLeftLabelWidth},
    {Kind::Number, "numActual3802", "", kBoxLeft, Row(13), kBoxWidth},
    {Kind::Label, "Label1_36", "Code 3802 f/benefit for this car\t", kLabelLeft, Row(14), kLeftLabelWidth},
    {Kind::Number, "numFB3802ThisCar", "", kBoxLeft, Row(14), kBoxWidth},
    // A little left of the notes, so its caption keeps clear of the weekly amount's caption.
    {Kind::Check, "chkAutoCalc3802", "Auto-calculate f/benefit splits", kExtraLeft - 60, Row(14), 2610},
    {Kind::Label, "Label1_33", "True inclusion amount", kLabelLeft, Row(15), kLeftLabelWidth},
    {Kind::Result, "numTrueInclusion_1", "", kBoxLeft, Row(15), kBoxWidth},
    {Kind::Label, "Label1_31", "Less fuel & expenses", kLabelLeft, Row(16), kLeftLabelWidth},
    {Kind::Result, "numFuelExp", "", kBoxLeft, Row(16), kBoxWidth},
    {Kind::Label, "Label1_19", "Adjustment to taxable income", kLabelLeft, Row(17), kLeftLabelWidth},
    {Kind::Result, "numAdjustTaxableInc", "", kBoxLeft, Row(17), kBoxWidth},
    {Kind::Note, "Label1_38", "(SARS's claim awarded against taxable income)", kExtraLeft, Row(17), 1440, Parent::Window, 765},
    {Kind::Result, "numAdjustTaxableIncSARS", "", 5940, Row(17), 1020},

    {Kind::Heading, "Label1_1", "Fuel expenses paid by employee", kRightLabelLeft, Row(0), kRightLabelWidth},
    {Kind::Label, "Label1_20", "Actual fuel expenses paid by the employee", kRightLabelLeft, Row(1), kRightLabelWidth},
    {Kind::Number, "numActualExpEmployee", "", kRightBoxLeft, Row(1), kRightBoxWidth},
    {Kind::Check, "chkSARSTable", "Or use SARS's cents/km fuel table? ", kSarsCheckLeft, Row(2), 3150},
    {Kind::Label, "Label1_18", "Fuel component", kSarsCheckLeft + 3150, Row(2), 1275},
    {Kind::Result, "numFuelComponent", "", kRightBoxLeft, Row(2), kRightBoxWidth},
    {Kind::Label, "lable1_5", "Fuel expenses reimbursement\t by employer", kRightLabelLeft, Row(3), kRightLabelWidth},
    {Kind::Number, "numFuelReimbEmployer", "", kRightBoxLeft, Row(3), kRightBoxWidth},
    {Kind::Label, "Label1_4", "Fuel claim (adjusted for mileage)", kRightLabelLeft, Row(4), kRightLabelWidth},
    {Kind::Result, "numFuelClaim", "", kRightBoxLeft, Row(4), kRightBoxWidth},
    {Kind::Heading, "Label1_2", "Additional expenses paid by taxpayer", kRightLabelLeft, Row(5), kRightLabelWidth},
    {Kind::Label, "Label1_28", "Employee paid ALL insurance costs", kRightLabelLeft, Row(6), kRightLabelWidth},
    {Kind::Number, "numEmpPaidInsurance", "", kRightBoxLeft, Row(6), kRightBoxWidth},
    {Kind::Label, "Label1_27", "Employee paid ALL licensing fees", kRightLabelLeft, Row(7), kRightLabelWidth},
    {Kind::Number, "numEmpPaidLicence", "", kRightBoxLeft, Row(7), kRightBoxWidth},
    {Kind::Label, "Label1_22", "Employee paid ALL maintenance costs", kRightLabelLeft, Row(8), kRightLabelWidth},
    {Kind::Number, "numEmpPaidMaintenance", "", kRightBoxLeft, Row(8), kRightBoxWidth},
    {Kind::Label, "Label1_21", "Total additional expenses (adjusted for mileage)", kRightLabelLeft, Row(9), kRightLabelWidth},
    {Kind::Result, "numTotAddExpense", "", kRightBoxLeft, Row(9), kRightBoxWidth},
    {Kind::Label, "Label1_42", "IRP5 code 3802 amount for this car", kRightLabelLeft, Row(10), kRightLabelWidth},
    {Kind::Result, "numIRP53802", "", kRightBoxLeft, Row(10), kRightBoxWidth},
    {Kind::Label, "Label1_40", "80%", k80Left, Row(11), k80Width},
    {Kind::Label, "Label1_41", "20%", kRightBoxLeft, Row(11), kRightBoxWidth},
    {Kind::Label, "Label1_23", "Monthly f/benefit amount for this car", kRightLabelLeft, Row(12), kPayLabelWidth},
    {Kind::Result, "numMonFB80", "", k80Left, Row(12), k80Width},
    {Kind::Result, "numMonFB20", "", kRightBoxLeft, Row(12), kRightBoxWidth},
    {Kind::Label, "Label1_37", "Fortnightly f/benefit amount for this car ", kRightLabelLeft, Row(13), kPayLabelWidth},
    {Kind::Result, "numFortFB80", "", k80Left, Row(13), k80Width},
    {Kind::Result, "numFortFB20", "", kRightBoxLeft, Row(13), kRightBoxWidth},
    {Kind::Label, "Label1_39", "Weekly f/benefit amount for this car", kRightLabelLeft, Row(14), kPayLabelWidth},
    {Kind::Result, "numWeekFB80", "", k80Left, Row(14), k80Width},
    {Kind::Result, "numWeekFB20", "", kRightBoxLeft, Row(14), kRightBoxWidth},

    {Kind::Label, "Label1_5", "Total Adjustment to taxable income", 120, 240, 2790, Parent::Frame2},
    {Kind::Result, "numTotAdjustTaxableInc", "", 2940, 240, kBoxWidth, Parent::Frame2},
    {Kind::Label, "Label1_29", "(SARS's claim awarded against taxable income)", 4350, 240, 3780, Parent::Frame2},
    {Kind::Result, "numTotAdjustTaxableIncSARS", "", 8160, 240, kBoxWidth, Parent::Frame2},

    {Kind::Button, "cmdOk", "&Ok", 240, kButtonTop, 1215, Parent::Window, 375},
    {Kind::Button, "cmdBack", "&Back", 1575, kButtonTop, 1215, Parent::Window, 375},
    {Kind::Button, "cmdAdd", "&Add", 2910, kButtonTop, 1215, Parent::Window, 375},
    {Kind::Button, "cmdDelete", "&Delete", 4245, kButtonTop, 1215, Parent::Window, 375},
    {Kind::Button, "cmdForward", "&Forward", 5580, kButtonTop, 1215, Parent::Window, 375},
    {Kind::Button, "cmdCalculate", "&Calculate", 6915, kButtonTop, 1215, Parent::Window, 375},
    {Kind::Button, "cmdPrint", "&Print", 8250, kButtonTop, 1215, Parent::Window, 375},
};

// Whole numbers of at most nine digits, 0 to 999 999 999, shown as " 0".
const BoxFormat kWholeFormat = AmountFormat(9, 0, 999999999);

int MaxLengthOf(const QString& name) {
    for (const auto& input : VehicleTextInputs())
        if (QLatin1String(input.box.data(), static_cast<qsizetype>(input.box.size())) == name) return input.maxLength;
    return 32767;
}

QString Name(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

const QString kCompCarTemplate = QStringLiteral("compcar.rpt");
const QString kCompCarTitle = QStringLiteral("Full use of Company Car");

// ---- Enabled states ------------------------------------------------------------------

// What a list operation enables: every control switched first (or left), then the named
// ones switched on and off, and maybe the focus put in the registration box.
enum class Every { On, Off, Leave };
struct Enabling {
    Every every;
    std::vector<const char*> on;
    std::vector<const char*> off;
    bool focusRegistration = false;
};

// By [registration empty][two or more entries].
const Enabling kNavigationEnabling[2][2] = {
    {{Every::On, {}, {"cmdBack", "cmdForward"}}, {Every::On, {}, {}}},
    {{Every::Off, {"cmdOk", "cmdAdd"}, {}}, {Every::Off, {"cmdBack", "cmdForward", "cmdOk", "cmdAdd", "cmdDelete"}, {}}},
};
const Enabling kRegistrationRule[2][2] = {
    {{Every::On, {}, {"cmdBack", "cmdForward"}}, {Every::On, {}, {}}},
    {{Every::Off, {"cmdOk", "cmdAdd", "Label1_6", "txtCCRegNumber"}, {}, true},
     {Every::Off, {"cmdDelete", "Label1_6", "txtCCRegNumber"}, {}}},
};
// Opening the window with entries; the controls not named keep their states of creation.
const Enabling kLoadEnabling[2][2] = {
    {{Every::On, {}, {"cmdBack", "cmdForward"}}, {Every::On, {}, {}}},
    {{Every::Leave, {"cmdCalculate", "cmdPrint"}, {"cmdBack", "cmdForward"}},
     {Every::Leave, {"cmdBack", "cmdForward", "cmdDelete"}, {}}},
};
const Enabling kAddingEnabling{Every::Off, {"cmdAdd", "cmdOk", "cmdDelete"}, {}};
const Enabling kAddedEnabling{Every::Off, {"cmdAdd", "cmdOk", "cmdDelete", "Label1_6", "txtCCRegNumber"}, {}, true};
const Enabling kEmptiedEnabling{Every::Off, {"cmdAdd", "cmdOk", "cmdCalculate", "cmdPrint"}, {}};

}  // namespace

// ---- Building the window -------------------------------------------------------------

frm2012CompCar::frm2012CompCar(AppContext& app)
    : ChildWindow(app, QStringLiteral("frm2012CompCar"), kCompCarTitle, kWidth, kHeight, /*minimiseButton=*/false) {
    setFont(BoldFont());
    buildControls();
    buildPrintPanel();
    bindInputs();

    // At creation every label, box and check box is disabled; of the buttons only "&Add"
    // and the print panel's.
    setEveryControlEnabled(false);
    setControlsEnabled({cmdAdd, Frame1, Frame1->printDirectButton(), Frame1->viewReportButton(), Frame1->cancelButton(), Frame2},
               true);
}

void frm2012CompCar::buildControls() {
    Frame2 = new Frame(this, QStringLiteral("Frame2"), QString(), palette().color(QPalette::Window));
    PlaceTwips(Frame2, 120, kFrame2Top, kWidth - 240, 600);
    controls_.insert(Frame2->objectName(), Frame2);

    for (const ControlRow& row : kControls) {
        QWidget* parent = row.parent == Parent::Frame2 ? static_cast<QWidget*>(Frame2) : this;
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromLatin1(row.caption);
        QWidget* w = nullptr;
        switch (row.kind) {
        case Kind::Label:
        case Kind::Note:
        case Kind::Heading: {
            auto* label = new Label(parent, name, caption);
            if (row.kind == Kind::Heading) {
                QFont underlined = label->font();
                underlined.setUnderline(true);
                label->setFont(underlined);
            }
            if (row.height > kRowHeight) {  // a note over several lines
                label->setWordWrap(true);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            }
            w = label;
            break;
        }
        case Kind::Text: w = new TextBox(parent, name, MaxLengthOf(name)); break;
        case Kind::Number:
        case Kind::Result: {
            auto* box = new NumBox(parent, name, NumBox::Kind::Whole);
            box->setFont(BoldFont());
            if (row.kind == Kind::Result)
                MakeResult(box, Unbounded(kWholeFormat));
            else
                ApplyFormat(box, kWholeFormat);
            w = box;
            break;
        }
        case Kind::Date: {
            auto* box = new DateBox(parent, name);
            box->setFont(BoldFont());
            w = box;
            break;
        }
        case Kind::Check: w = new CheckBox(parent, name, caption); break;
        case Kind::Button: w = new Button(parent, name, caption); break;
        }
        PlaceTwips(w, row.left, row.top, row.width, row.height);
        // The right column is reached by Tab after the whole left one.
        if (row.parent == Parent::Window && row.kind != Kind::Button && row.left >= kSarsCheckLeft)
            SetTabColumn(w, 1);
        controls_.insert(name, w);
    }

    const auto get = [this](const char* name) { return controls_.value(QString::fromLatin1(name)); };
    txtCCRegNumber = static_cast<TextBox*>(get("txtCCRegNumber"));
    Label1_6 = static_cast<Label*>(get("Label1_6"));
    numActual3802 = static_cast<NumBox*>(get("numActual3802"));
    numFB3802ThisCar = static_cast<NumBox*>(get("numFB3802ThisCar"));
    numActualExpEmployee = static_cast<NumBox*>(get("numActualExpEmployee"));
    numFuelComponent = static_cast<NumBox*>(get("numFuelComponent"));
    numAdjustTaxableInc = static_cast<NumBox*>(get("numAdjustTaxableInc"));
    chkSARSTable = static_cast<CheckBox*>(get("chkSARSTable"));
    chkAutoCalc3802 = static_cast<CheckBox*>(get("chkAutoCalc3802"));
    dtCCStartDate = static_cast<DateBox*>(get("dtCCStartDate"));
    dtCCEndDate = static_cast<DateBox*>(get("dtCCEndDate"));
    cmdOk = static_cast<Button*>(get("cmdOk"));
    cmdBack = static_cast<Button*>(get("cmdBack"));
    cmdAdd = static_cast<Button*>(get("cmdAdd"));
    cmdDelete = static_cast<Button*>(get("cmdDelete"));
    cmdForward = static_cast<Button*>(get("cmdForward"));
    cmdCalculate = static_cast<Button*>(get("cmdCalculate"));
    cmdPrint = static_cast<Button*>(get("cmdPrint"));
    for (int b = 0; b < kCompCarBoxes; ++b)
        shownBoxes_[static_cast<std::size_t>(b)] = static_cast<NumBox*>(controls_.value(Name(BoxName(static_cast<CompCarBox>(b)))));

    // The day count box shows the days of use the calculation writes (1 to 365); the user
    // cannot type into it, so its month bounds never meet them.
    static_cast<NumBox*>(get("numCCMonths"))->setDigits(2, 0);

    // The code 3802 split is offered from two entries on; a new window shows it ticked.
    chkAutoCalc3802->setChecked(true);
    chkAutoCalc3802->hide();

    // Start date between 01/03/2013 and the end date, end date between the start date and
    // 28/02/2014; an end date outside them blocks closing until the box is left.
    DateRangeRule rule;
    rule.endOutOfRangePending = [this](bool pending) { this->app().state.DateErrorPending = pending ? 1 : 0; };
    dateRange_ = new DateRange(this, dtCCStartDate, dtCCEndDate, rule);
    dtCCEndDate->setValue(kTaxYearEnd);

    // A button takes the focus when it is clicked or its letter pressed, so the date box
    // being left takes its date (or refuses it, keeping the focus) before the button acts;
    // after a refusal the button is not pressed (Button, and the mnemonics).
    const std::pair<Button*, void (frm2012CompCar::*)()> actions[] = {
        {cmdOk, &frm2012CompCar::cmdOk_Click},
        {cmdBack, &frm2012CompCar::cmdBack_Click},
        {cmdForward, &frm2012CompCar::cmdForward_Click},
        {cmdAdd, &frm2012CompCar::cmdAdd_Click},
        {cmdDelete, &frm2012CompCar::cmdDelete_Click},
        {cmdCalculate, &frm2012CompCar::cmdCalculate_Click},
        {cmdPrint, &frm2012CompCar::cmdPrint_Click},
    };
    for (const auto& [button, action] : actions)
        connect(button, &QPushButton::clicked, this, action);
}

void frm2012CompCar::bindInputs() {
    // Typed changes store into the current entry; the program's own writes are stored
    // already.
    for (const auto& input : VehicleNumberInputs()) {
        auto* box = static_cast<NumBox*>(controls_.value(Name(input.box)));
        connect(box, &NumBox::valueChanged, this, [this, box, field = input.field] {
            if (VehicleEntry* e = quiet_ ? nullptr : current()) e->*field = box->value();
        });
    }
    connect(numActual3802, &NumBox::valueChanged, this, [this] {
        if (!quiet_) app().state.Actual3802 = numActual3802->value();
    });
    for (const auto& input : VehicleTextInputs()) {
        auto* box = static_cast<TextBox*>(controls_.value(Name(input.box)));
        connect(box, &TextBox::changed, this, [this, box, field = input.field] {
            if (VehicleEntry* e = quiet_ ? nullptr : current()) e->*field = box->text().toStdString();
            if (box == txtCCRegNumber) registrationRule();
        });
    }
    for (const auto& input : VehicleFlagInputs()) {
        auto* box = static_cast<CheckBox*>(controls_.value(Name(input.box)));
        connect(box, &QCheckBox::toggled, this, [this, box, field = input.field](bool ticked) {
            if (quiet_) return;
            if (VehicleEntry* e = current()) {
                e->*field = ticked ? 1 : 0;
                // On the SARS table the fuel cost is the cost scale's, not what was paid.
                if (box == chkSARSTable && ticked) e->ActualExpEmployee = 0;
            }
            ++quiet_;
            if (box == chkSARSTable) (ticked ? numActualExpEmployee : numFuelComponent)->setValue(0);
            --quiet_;
        });
    }
    connect(chkAutoCalc3802, &QCheckBox::toggled, this, [this](bool ticked) {
        app().state.AutoSplit3802 = ticked ? 1 : 0;
        numFB3802ThisCar->setEnabled(!ticked);
    });
    for (DateBox* box : {dtCCStartDate, dtCCEndDate}) {
        connect(box, &DateBox::valueChanged, this, [this, box] {
            if (VehicleEntry* e = quiet_ ? nullptr : current())
                (box == dtCCStartDate ? e->CCStartDate : e->CCEndDate) = box->value();
        });
    }
}

void frm2012CompCar::buildPrintPanel() {
    PrintPanelLayout layout;
    layout.hasNameBox = false;
    layout.printDirect.left = layout.viewReport.left = 120;
    layout.printDirect.top = 240;
    layout.viewReport.top = 720;
    layout.cancel.left = 720;
    layout.cancel.top = 1200;
    Frame1 = new PrintPanel(this, QStringLiteral("Frame1"), layout);
    PlaceTwips(Frame1, 5033, 2595, 2655, 1695);
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame1->printDirectButton()),
                       static_cast<QWidget*>(Frame1->viewReportButton()), static_cast<QWidget*>(Frame1->cancelButton())})
        controls_.insert(w->objectName(), w);
    Frame1->printTo(app().state.PrintDestination, [this] { FinishPrint(); });
    connect(Frame1, &PrintPanel::cancelled, this, [this] { Frame1->hide(); });
}

VehicleEntry* frm2012CompCar::current() { return EntryAt(app().state, app().state.CurrentVehicle); }

// ---- Showing -------------------------------------------------------------------------

void frm2012CompCar::showEntry(int k) {
    const VehicleEntry* e = EntryAt(app().state, k);
    if (!e) return;
    const VehicleEntry shown = *e;  // the writes below must not read a moving element
    ++quiet_;
    for (const auto& input : VehicleTextInputs())
        static_cast<TextBox*>(controls_.value(Name(input.box)))->setText(QString::fromStdString(shown.*input.field));
    for (const auto& input : VehicleNumberInputs())
        static_cast<NumBox*>(controls_.value(Name(input.box)))->setValue(shown.*input.field);
    for (const auto& input : VehicleFlagInputs())
        static_cast<CheckBox*>(controls_.value(Name(input.box)))->setChecked(shown.*input.field == 1);
    (shown.SARSTable == 1 ? numActualExpEmployee : numFuelComponent)->setValue(0);
    numActual3802->setValue(app().state.Actual3802);
    numAdjustTaxableInc->setValue(shown.AdjustTaxableInc);
    dtCCStartDate->setValue(static_cast<int>(shown.CCStartDate));
    dtCCEndDate->setValue(static_cast<int>(shown.CCEndDate));
    --quiet_;
    // The bounds of the entry shown, as getting the focus gives them: a start date up to
    // its end date, an end date from its start date.
    const DateRangeRule& rule = dateRange_->rule();
    const auto start = dateRange_->startBounds();
    dtCCStartDate->setBounds(start ? start->minimum : rule.outerMinimum, start ? start->maximum : rule.outerMaximum);
    const auto end = dateRange_->endBounds();
    dtCCEndDate->setBounds(end ? end->minimum : rule.outerMinimum, end ? end->maximum : rule.outerMaximum);
}

void frm2012CompCar::applyDisplay(const CompCarDisplay& display) {
    ++quiet_;
    for (const BoxWrite& write : display) shownBoxes_[static_cast<std::size_t>(write.box)]->setValue(write.value);
    --quiet_;
}

void frm2012CompCar::CompCarCalc() { applyDisplay(gravon::CompCarCalc(app().state, work_)); }

void frm2012CompCar::setCaption() {
    const Module1& m = app().state;
    setWindowTitle(QStringLiteral("Full use of Company Car : ") + QStringLiteral(" Vehicle number ") +
                   QString::number(m.ShownVehicle) + QStringLiteral(" of ") + QString::number(m.VehicleCount));
}

// ---- Enabled states --------------------------------------------------------------------

void frm2012CompCar::setEveryControlEnabled(bool enabled) {
    for (QWidget* w : std::as_const(controls_)) w->setEnabled(enabled);
}

void frm2012CompCar::setControlsEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* w : controls) w->setEnabled(enabled);
}

namespace {

// Each control is switched once, to its new state, and the one holding the focus last: it
// keeps the focus when it stays enabled, and one it must give up goes to a control that
// stays usable.
void Apply(const Enabling& rule, const QHash<QString, QWidget*>& controls, QWidget* registration, QWidget* window) {
    QHash<QWidget*, bool> enabled;
    if (rule.every != Every::Leave)
        for (QWidget* w : controls) enabled.insert(w, rule.every == Every::On);
    for (const char* name : rule.on) enabled.insert(controls.value(QString::fromLatin1(name)), true);
    for (const char* name : rule.off) enabled.insert(controls.value(QString::fromLatin1(name)), false);
    QWidget* focus = window->focusWidget();
    QList<QWidget*> holdingFocus;
    for (auto it = enabled.cbegin(); it != enabled.cend(); ++it) {
        if (focus && (it.key() == focus || it.key()->isAncestorOf(focus)))
            holdingFocus << it.key();
        else
            it.key()->setEnabled(it.value());
    }
    for (QWidget* w : holdingFocus) w->setEnabled(enabled.value(w));
    if (rule.focusRegistration) {
        registration->setFocus(Qt::OtherFocusReason);
    } else if (focus) {
        QWidget* now = window->focusWidget();
        if (!now || !now->isEnabled() || !now->isVisible()) MoveFocus(window, true);
    }
}

}  // namespace

bool frm2012CompCar::listHasMany() const { return app().state.VehicleCount >= 2; }

void frm2012CompCar::navigationEnabling() {
    Apply(kNavigationEnabling[txtCCRegNumber->text().isEmpty()][listHasMany()], controls_, txtCCRegNumber, this);
}

void frm2012CompCar::registrationRule() {
    Apply(kRegistrationRule[txtCCRegNumber->text().isEmpty()][listHasMany()], controls_, txtCCRegNumber, this);
}

// ---- The list buttons ------------------------------------------------------------------

void frm2012CompCar::cmdOk_Click() { Unload(); }

void frm2012CompCar::cmdBack_Click() {
    CompCarCalc();
    if (const int k = StepBack(app().state); k >= 0) showEntry(k);
    navigationEnabling();
    setCaption();
    CompCarCalc();
}

void frm2012CompCar::cmdForward_Click() {
    CompCarCalc();
    if (const int k = StepForward(app().state); k >= 0) showEntry(k);
    navigationEnabling();
    setCaption();
    CompCarCalc();
}

void frm2012CompCar::cmdAdd_Click() {
    Module1& m = app().state;
    if (!MayAddVehicle(m)) return;
    CompCarCalc();
    Apply(kAddingEnabling, controls_, txtCCRegNumber, this);
    const int n = AppendVehicle(m);
    if (m.VehicleCount >= 2) chkAutoCalc3802->show();
    showEntry(n);
    setCaption();
    CompCarCalc();
    Apply(kAddedEnabling, controls_, txtCCRegNumber, this);
}

void frm2012CompCar::cmdDelete_Click() {
    Module1& m = app().state;
    const int k = DeleteVehicle(m, work_);
    if (m.VehicleCount <= 1) chkAutoCalc3802->hide();
    showEntry(k);
    if (k == 0) Apply(kEmptiedEnabling, controls_, txtCCRegNumber, this);
    if (m.VehicleCount <= 1) setControlsEnabled({cmdBack, cmdForward}, false);
    CompCarCalc();
    setCaption();
}

void frm2012CompCar::cmdCalculate_Click() {
    Module1& m = app().state;
    GiveOnlyEntryTheTotal(m);
    if (m.VehicleCount == 1) {
        ++quiet_;
        numFB3802ThisCar->setValue(WholeBoxValue(m.Actual3802));
        --quiet_;
    }
    CompCarCalc();
    CompCarCalc();
}

// ---- The window's life -----------------------------------------------------------------

void frm2012CompCar::Form_Load() {
    Module1& m = app().state;
    cmdOk->setEnabled(true);
    work_.DeleteIndex = 0;
    const int k = OpenVehicleList(m);
    if (k == 0) {
        showEntry(0);
    } else {
        if (m.VehicleCount >= 2) chkAutoCalc3802->show();
        showEntry(1);
        Apply(kLoadEnabling[txtCCRegNumber->text().isEmpty()][listHasMany()], controls_, txtCCRegNumber, this);
        setControlsEnabled({Label1_6, txtCCRegNumber}, true);
        CompCarCalc();
    }
    cmdCalculate->setEnabled(true);
    setCaption();
}

void frm2012CompCar::Form_Activate() { cmdOk->setEnabled(true); }

bool frm2012CompCar::Form_QueryUnload() {
    Module1& m = app().state;
    if (m.DateErrorPending != 1) return true;
    MsgBox(this,
           QStringLiteral("The dates entered are not correct please enter a dates between %1 and %2")
               .arg(QLatin1String(TaxYear2014().texts.firstDay), QLatin1String(TaxYear2014().texts.lastDay)),
           MsgIcon::Critical, QStringLiteral("Incorrect Date"));
    // The focus moves from the end date to the start date, which ends the pending error
    // (also while the message box still keeps the window inactive). The end date box gets
    // back the last date it took, so leaving it does not reject the same text again.
    if (focusWidget() == dtCCEndDate) m.DateErrorPending = 0;
    if (const VehicleEntry* e = current()) {
        ++quiet_;
        dtCCEndDate->setValue(static_cast<int>(e->CCEndDate));
        --quiet_;
    }
    dtCCStartDate->setFocus(Qt::OtherFocusReason);
    return false;
}

void frm2012CompCar::Form_Unload() { CompCarCalc(); }

// ---- Printing --------------------------------------------------------------------------

void frm2012CompCar::cmdPrint_Click() {
    cmdCalculate_Click();
    // The panel comes up in front, as the scope of Tab, while the focus stays where it was.
    QWidget* focus = focusWidget();
    Frame1->showInFront();
    if (focus && focusWidget() != focus && focus->isEnabled() && focus->isVisible()) focus->setFocus(Qt::OtherFocusReason);
}

void frm2012CompCar::FinishPrint() {
    CompCarPrint();
    unsetCursor();
    Frame1->hide();
}

void frm2012CompCar::CompCarPrint() {
    Module1& m = app().state;
    PrintCalc(m, work_);
    const CompCarTotals totals = SumTotals(m, work_);
    const auto yesNo = [](Integer flag) { return flag == 1 ? QStringLiteral("Yes") : QStringLiteral("No"); };
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };

    PrintRowsBuilder rows;
    const int n = m.VehicleCount;
    for (int i = 1; i <= n; ++i) {
        const VehicleEntry* e = EntryAt(m, i);
        if (!e || i >= static_cast<int>(work_.VehicleResults.size())) break;
        const VehicleResult& r = work_.VehicleResults[static_cast<std::size_t>(i)];
        rows.addRow()
            .whole(QStringLiteral("CarNum"), i)
            .whole(QStringLiteral("CMVMaxNum"), n)
            .text(QStringLiteral("CCRegNumber"), text(e->CCRegNumber))
            .text(QStringLiteral("CCMake"), text(e->CCMake))
            .text(QStringLiteral("CCModel"), text(e->CCModel))
            .number(QStringLiteral("CCPrice"), e->CCPrice)
            .text(QStringLiteral("MaintIncluded"), yesNo(e->MaintIncluded))
            .number(QStringLiteral("CCMonths"), e->CCEndDate - e->CCStartDate + 1)
            .number(QStringLiteral("EndMileage"), e->EndMileage)
            .number(QStringLiteral("StartMileage"), e->StartMileage)
            .number(QStringLiteral("TotalDistance"), e->TotalDistance)
            .number(QStringLiteral("BusDistance"), e->BusDistance)
            .number(QStringLiteral("ActualExpEmployee"), e->ActualExpEmployee)
            .text(QStringLiteral("SARSTable"), yesNo(e->SARSTable))
            .number(QStringLiteral("FuelReimbEmployer"), e->FuelReimbEmployer)
            .number(QStringLiteral("EmpPaidInsurance"), e->EmpPaidInsurance)
            .number(QStringLiteral("EmpPaidLicence"), e->EmpPaidLicence)
            .number(QStringLiteral("EmpPaidMaintenance"), e->EmpPaidMaintenance)
            .number(QStringLiteral("Actual3802"), m.Actual3802)
            .number(QStringLiteral("FB3802ThisCar"), e->FB3802ThisCar)
            .number(QStringLiteral("AdjustTaxableInc"), e->AdjustTaxableInc)
            .number(QStringLiteral("SARSDeductionClaim"), r.SARSDeductionClaim)
            .number(QStringLiteral("PrivateDistance"), r.PrivateDistance)
            .number(QStringLiteral("TrueInclusion"), r.TrueInclusion)
            .number(QStringLiteral("FuelComponent"), e->FuelComponent)
            .number(QStringLiteral("Arr_FuelClaim"), r.Arr_FuelClaim)
            .number(QStringLiteral("TotAddExpense"), r.TotAddExpense)
            .number(QStringLiteral("FuelExp"), r.FuelExp)
            .text(QStringLiteral("BussMilage"), yesNo(e->BussMilage))
            .text(QStringLiteral("YearOfManfact"), text(e->YearOfManfact))
            .date(QStringLiteral("CCStartDate"), static_cast<int>(e->CCStartDate))
            .date(QStringLiteral("CCEndDate"), static_cast<int>(e->CCEndDate))
            .number(QStringLiteral("IRP53802"), r.IRP53802)
            .number(QStringLiteral("MonFB80"), r.MonFB80)
            .number(QStringLiteral("MonFB20"), r.MonFB20)
            .number(QStringLiteral("FortFB80"), r.FortFB80)
            .number(QStringLiteral("FortFB20"), r.FortFB20)
            .number(QStringLiteral("WeekFB80"), r.WeekFB80)
            .number(QStringLiteral("WeekFB20"), r.WeekFB20)
            // The list's totals, headed on the last car's row only, so the printout shows
            // them once after every car.
            .number(QStringLiteral("TotAdjustTaxableInc"), totals.TotAdjustTaxableInc)
            .number(QStringLiteral("TotAdjustTaxableIncSARS"), totals.TotAdjustTaxableIncSARS)
            .text(QStringLiteral("TotalsTxt"), i == n ? QStringLiteral("Totals for all vehicles") : QString());
    }
    const StoreResult written = rows.write(app().folder.crysprinPath(), QStringLiteral("compcar"));
    if (!written) {
        // The table keeps the previous print's rows: they must not print as this list.
        MsgBox(this, written.message, MsgIcon::Critical);
        return;
    }
    ReportRun(app(), kCompCarTemplate, kCompCarTitle);
}

}  // namespace gravon

/*
 * Runs the travel allowance window: it builds its controls from the field tables, wires every
 * input so that it writes straight into the program-wide state, and recalculates on demand through
 * the model's CalcAllowance. Inputs carry focus codes that the event filter uses: a focus change
 * records the code and the value to restore, Esc puts that value back, and Enter moves the focus
 * to OK and then calculates. The two option buttons pick the method, which decides the enabled
 * inputs, the visible result panel, the printed fields and the report that runs. The constructor
 * must build the form and the print panel before it installs the event filter on the children.
 */
#include "taxyear/taxyear2014.h"
#include "vehicle/frmcarall1.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <algorithm>

#include "platform/appcontext.h"
#include "platform/daterange.h"
#include "platform/form.h"
#include "platform/looks.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "platform/printrecord.h"
#include "report/reportrun.h"
#include "platform/twips.h"
#include "vehicle/frmcarall1fields.h"
#include "vehicle/model/travelallowance.h"

namespace gravon {

namespace {

using carall1::kHeight;
using carall1::kWidth;

// Esc codes. Each number box gets its table row plus 2, so silgEdit1 to silgEdit12 hold 2 to 13,
// and kPeriodCode is the period box silgEdit12. The car box holds 1 and the dates 14 and 15, and 0
// marks controls where Esc does nothing.
constexpr int kPeriodCode = 13, kStartCode = 14, kEndCode = 15, kCarCode = 1;

const QString kSinglePaymentText =
    QStringLiteral("Only one amount for either Wear & Tear or Lease payments will be accepted");
const QString kSinglePaymentTitle = QStringLiteral("Single Payment");

void MakeLabelsBold(const FormControls& form) {
    for (QWidget* w : form.all())
        if (auto* label = qobject_cast<Label*>(w)) label->setFont(BoldFont());
}

// True when the member pointer is one of kActualCosts; such boxes are enabled only in the
// actual-cost mode.
bool IsActualCost(double AllowanceInputRecord::*field) {
    return std::find(kActualCosts.begin(), kActualCosts.end(), field) != kActualCosts.end();
}

}  // namespace

frmCarAll1::frmCarAll1(AppContext& app)
    : ChildWindow(app, QStringLiteral("frmCarAll1"), QStringLiteral("Travel Allowance"), kWidth, kHeight) {
    // The order matters: watchKeysAndFocus filters only the children that exist when it runs, so
    // both builders must come first.
    buildForm();
    buildPrintPanel();
    watchKeysAndFocus();
}

// ---- Building ------------------------------------------------------------------------

void frmCarAll1::buildForm() {
    form_ = BuildForm(this, kCarAll1Fields);
    deemedForm_ = BuildForm(this, kDeemedCostFields);
    actualForm_ = BuildForm(this, kActualCostFields);
    for (const FormControls* form : {&form_, &deemedForm_, &actualForm_}) MakeLabelsBold(*form);
    // The windows' sans has the widths of the stated Arial.
    deemedForm_.get(deemedrows::Label2_12)->setFont(BoldFont(14.25));

    Text1 = form_.get(carall1rows::Text1);
    Text1->setMaxLength(25);
    // Typing goes straight into the shared state, with no recalculation.
    connect(Text1, &TextBox::changed, this, [this] { app().state.CarDescription = Text1->text().toStdString(); });
    focusCodes.insert(Text1, kCarCode);

    Option3 = form_.get(carall1rows::Option3);
    Option4 = form_.get(carall1rows::Option4);
    // Option3 stores RecordsKept 0 and Option4 stores 1. Choosing either switches the panel and
    // the enabled inputs but does not recalculate.
    for (auto [option, kept] : {std::pair{Option3, 0}, std::pair{Option4, 1}}) {
        connect(option, &OptionButton::selected, this, [this, kept = kept] {
            app().state.AllowanceInput.RecordsKept = static_cast<Integer>(kept);
            ShowResultPanel();
            SetInputsForMethod();
        });
        // Code 0, so Esc on an option button does nothing.
        focusCodes.insert(option, 0);
    }

    // The inputs in table order are silgEdit1 to silgEdit12; each stores its value through
    // the model's rule, and its Esc code follows the car's.
    std::size_t row = 0;
    for (const Field<AllowanceInputRecord>& f : kCarAll1Fields) {
        // Only number fields bound to an amount count as rows; silgEdit14 has no binding and is
        // skipped, which leaves exactly twelve rows.
        if (f.kind != FieldKind::Number || !f.bind.amount) continue;
        NumBox* box = form_.get<NumBox>(f);
        silgEdit[row] = box;
        focusCodes.insert(box, static_cast<int>(row) + 2);
        connect(box, &NumBox::valueChanged, this, [this, box, field = f.bind.amount] { onInputChanged(box, field); });
        // For an actual-cost field, the caption and "R" beside the box join the box in
        // costControls, so SetInputsForMethod toggles them together.
        if (IsActualCost(f.bind.amount)) costControls << form_.beside(f) << box;
        ++row;
    }
    Q_ASSERT(row == silgEdit.size());

    dtCarAlStartDate = form_.get(carall1rows::dtCarAlStartDate);
    dtCarAlEndDate = form_.get(carall1rows::dtCarAlEndDate);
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
    dateControls = {dtCarAlStartDate, dtCarAlEndDate};
    // Adds the captions beside the two dates and the period box, so the deemed method's date
    // inputs are disabled as a group.
    for (const FieldRef<QWidget> row : carall1rows::dated) dateControls << form_.beside(row);

    silgEdit14 = form_.get(carall1rows::silgEdit14);
    // It shares the period box's place and only covers it, so it is never edited or focused.
    silgEdit14->setReadOnly(true);
    silgEdit14->setFocusPolicy(Qt::NoFocus);

    Text2 = form_.get(carall1rows::Text2);
    Text2->setFrame(false);
    Text2->setFocusPolicy(Qt::ClickFocus);  // out of the tab order
    Text2->setAutoFillBackground(false);
    Text2->setStyleSheet(QStringLiteral("background: transparent; border: none;"));

    auto* line1 = form_.get(carall1rows::Line1);
    line1->setFrameShape(QFrame::VLine);
    line1->setLineWidth(1);

    Check1 = form_.get(carall1rows::Check1);
    Check2 = form_.get(carall1rows::Check2);
    // Each check box stores a flag of 1 or 0 and recalculates at once.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        app().state.IncludeFuel = on ? 1 : 0;
        CalcAllowance();
    });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        app().state.IncludeMaintenance = on ? 1 : 0;
        CalcAllowance();
    });

    cmdOk = form_.get(carall1rows::cmdOk);
    cmdCalculate = form_.get(carall1rows::cmdCalculate);
    cmdPrint = form_.get(carall1rows::cmdPrint);
    // Without auto-default, Enter does not press the focused button; the event filter handles it
    // instead.
    for (Button* b : {cmdOk, cmdCalculate, cmdPrint}) {
        b->setAutoDefault(false);
        focusCodes.insert(b, 0);
    }
    // CalcAllowance runs here and again in Form_Unload, so closing always leaves the results
    // current.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        CalcAllowance();
        Unload();
    });
    connect(cmdCalculate, &QPushButton::clicked, this, &frmCarAll1::CalcAllowance);
    // Calculates before the panel opens, so the printed row carries up-to-date figures.
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        CalcAllowance();
        Frame1->showInFront();
        Frame1->printDirectButton()->setFocus();
    });
}

void frmCarAll1::buildPrintPanel() {
    PrintPanelLayout layout;
    // Each entry is an object name, a caption, then left, top, width and height in twips.
    layout.nameLabel = {QStringLiteral("sivbLB1_32"), QStringLiteral("Employee name :"), 120, 240, 2175, 255};
    layout.nameHint = {QStringLiteral("sivbLB1_14"), QStringLiteral("(max.50 chrs.)"), 1560, 240, 1095, 255};
    layout.nameBox = {QStringLiteral("Text3"), QString(), 120, 600, 2415, 285};
    layout.nameMaxLength = 50;
    layout.printDirect = {QStringLiteral("cmdPD"), QStringLiteral("P&rint directly to printer"), 120, 960, 2415, 375};
    layout.viewReport = {QStringLiteral("cmdVR"), QStringLiteral("&View/Export report"), 120, 1440, 2415, 375};
    layout.cancel = {QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 840, 1920, 975, 375};
    Frame1 = new PrintPanel(this, QStringLiteral("Frame1"), layout);
    PlaceTwips(Frame1, 3240, 960, 2775, 2415);
    // A chosen destination calls FinishPrint, which writes the row and hides the panel.
    Frame1->printTo(app().state.PrintDestination, [this] { FinishPrint(); });
    connect(Frame1, &PrintPanel::cancelled, Frame1, &QWidget::hide);
    for (QWidget* b : {static_cast<QWidget*>(Frame1->printDirectButton()), static_cast<QWidget*>(Frame1->viewReportButton()),
                       static_cast<QWidget*>(Frame1->cancelButton())})
        focusCodes.insert(b, 0);
}

void frmCarAll1::watchKeysAndFocus() {
    installEventFilter(this);
    // Only widgets that exist now are filtered; a control created later gets no Enter, Esc or
    // focus handling.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// ---- Opening and closing -------------------------------------------------------------

void frmCarAll1::Form_Load() {
    Module1& m = app().state;
    // The period starts as the whole tax year at every opening, whatever was stored before.
    TAStartDate = kTaxYearStart;
    TAEndDate = kTaxYearEnd;
    Text1->setText(QString::fromStdString(m.CarDescription));
    // Any value other than 1 selects "No", the deemed-cost method.
    if (m.AllowanceInput.RecordsKept == 1)
        Option4->select();
    else
        Option3->select();
    Check1->setChecked(m.IncludeFuel == 1);
    Check2->setChecked(m.IncludeMaintenance == 1);
    // Each box's change stores its value again: the stored inputs come back as they were.
    const AllowanceInputRecord stored = m.AllowanceInput;
    ShowBound(form_, kCarAll1Fields, stored);
    dtCarAlStartDate->setValue(kTaxYearStart);
    dtCarAlEndDate->setValue(kTaxYearEnd);
    // The inputs and the panel are set for the method before the first calculation fills the
    // visible results.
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
    // Raised above silgEdit12, which sits in the same place, so the period box is hidden in the
    // actual-cost mode.
    if (actual) silgEdit14->raise();
}

void frmCarAll1::ShowResultPanel() {
    const bool actual = Option4->isChecked();
    for (QWidget* w : deemedForm_.all()) w->setVisible(!actual);
    for (QWidget* w : actualForm_.all()) w->setVisible(actual);
}

void frmCarAll1::CalcAllowance() {
    Module1& m = app().state;
    // Only the panels that the model filled come back; a panel that is absent keeps its old
    // figures.
    const AllowanceShown shown = gravon::CalcAllowance(m, TAStartDate, TAEndDate);
    // silgEdit[11] is silgEdit12. Setting it fires valueChanged, so onInputChanged stores
    // PeriodDays again through the model's rule.
    silgEdit[11]->setValue(m.AllowanceInput.PeriodDays);
    // AsShown rounds each figure to its box's decimals before the boxes are written.
    if (shown.deemed) ShowBound(deemedForm_, kDeemedCostFields, AsShown(*shown.deemed, kDeemedCostFields));
    if (shown.actual) ShowBound(actualForm_, kActualCostFields, AsShown(*shown.actual, kActualCostFields));
}

// ---- Input events --------------------------------------------------------------------

void frmCarAll1::onInputChanged(NumBox* box, double AllowanceInputRecord::*field) {
    Module1& m = app().state;
    // Only a SinglePayment result, where both Wear & Tear and Lease payments are entered, goes
    // further; every other store is silent.
    if (StoreAllowanceInput(m.AllowanceInput, field, box->value()) != InputStore::SinglePayment) return;
    m.MsgText = kSinglePaymentText.toStdString();
    m.MsgTitle = kSinglePaymentTitle.toStdString();
    MsgBox(this, kSinglePaymentText, MsgIcon::Critical, kSinglePaymentTitle);
    // Resetting to 0 fires valueChanged again, which stores 0 in the field, before the focus
    // returns to the box.
    box->setValue(0);
    box->setFocus();
}

void frmCarAll1::onGotFocus(QObject* control) {
    const auto code = focusCodes.constFind(control);
    // An unlisted control leaves FocusField and the saved values as they were, so Esc still undoes
    // the last listed input.
    if (code == focusCodes.constEnd()) return;  // the check boxes and the name box leave it
    FocusField = *code;
    if (FocusField == kCarCode) SavedCarText = Text1->text();
    // The value is saved on entry, so Esc restores what the box held when it got the focus, not
    // what it held when Esc was pressed.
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
    // Esc is ignored on code-0 controls and on the period box, which the calculation rewrites.
    if (FocusField == 0 || FocusField == kPeriodCode) return;
    QWidget* input = nullptr;
    if (FocusField == kCarCode) {
        input = Text1;
    } else if (FocusField == kStartCode || FocusField == kEndCode) {
        DateBox* date = FocusField == kStartCode ? dtCarAlStartDate : dtCarAlEndDate;
        // The saved text is put back in place: leaving the box first would check the text
        // being undone and could refuse it.
        date->setText(SavedDateText);
        // ShownDate parses the restored text; the stored value changes only when the text reads as
        // a date.
        if (const std::optional<int> serial = ShownDate(date)) date->setValue(*serial);
        date->setFocus(Qt::OtherFocusReason);
        return;
    } else {
        // Codes 2 to 12 map to indexes 0 to 10; for example, code 7 gives silgEdit[5], the
        // Fuel/Oil box silgEdit6.
        input = silgEdit[FocusField - 2];
    }
    // The focus leaves the input before its value is put back, then returns to it; Text2 has no
    // focus code, so FocusField stays.
    Text2->setFocus(Qt::OtherFocusReason);
    if (input == Text1)
        Text1->setText(SavedCarText);
    else
        static_cast<NumBox*>(input)->setValue(SavedValue);
    input->setFocus(Qt::OtherFocusReason);
}

bool frmCarAll1::eventFilter(QObject* watched, QEvent* event) {
    // Focus events from the window and every watched child update the Esc code.
    if (event->type() == QEvent::FocusIn) {
        onGotFocus(watched);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter anywhere, on a focused button too, calculates; it presses no button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EnterKey();
            // Returning true consumes the key, so neither the focused widget nor the window's
            // default handling sees Enter.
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
    // The stored RecordsKept, not the option buttons, decides which fields are printed and which
    // report runs.
    const bool actual = in.RecordsKept == 1;

    PrintRecordBuilder rec(PrintLanguage::English);
    // These fields are written under either method; CARNO is always 1.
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
    // On a failure the row would print an earlier calculation's figures as these.
    if (!TellWritten(this, rec.write(app().folder, QStringLiteral("traveldeduction")))) return;
    // Runs only after TellWritten reports that the row was written.
    ReportRun(app(), actual ? QStringLiteral("caeprk.rpt") : QStringLiteral("caepnrk.rpt"),
              QStringLiteral("Car Allowance"));
}

}  // namespace gravon

#include "periodic/frmspryla.h"

#include <QFrame>
#include <cmath>

#include "periodic/model/sprylamodel.h"
#include "platform/appcontext.h"
#include "platform/hourglass.h"
#include "platform/looks.h"
#include "platform/msgbox.h"
#include "platform/printpanel.h"
#include "platform/printrecord.h"
#include "platform/reportrun.h"

namespace gravon {

namespace {

constexpr int kWidth = 8835;
constexpr int kHeight = 3660;
constexpr int kRowHeight = 255;

// Where each of the ten boxes sits, with its caption label, its "R" in front and its
// unit behind (twips; a label width of 0: no such label).
struct SprylaPlace {
    int top;
    int captionLeft, captionWidth;
    int rLeft;  // 0: no "R"
    int boxLeft, boxWidth;
    int unitLeft;  // 0: no "%"
};

constexpr SprylaPlace kPlaces[periodic::kSprylaBoxCount] = {
    {240, 240, 2535, 2820, 3060, 1335, 0},   // Taxable Income
    {600, 240, 2535, 0, 3060, 615, 0},       // Age
    {960, 240, 2535, 2820, 3060, 1335, 0},   // Tax on taxable income
    {1320, 240, 1935, 0, 2175, 375, 0},      // + Portion @ M/Rate ( .. %) R
    {1320, 2580, 465, 0, 3060, 1335, 0},     // the portion, after "%) R"
    {1680, 240, 2535, 2820, 3060, 1335, 0},  // Total tax, below a thin line
    {2040, 240, 2535, 2820, 3060, 1335, 0},  // Less rebates
    {2400, 240, 2535, 2820, 3060, 1335, 0},  // Tax commitment, below a thick line
    {240, 4800, 2895, 0, 7740, 615, 8400},   // Average rate before rebates .. %
    {600, 4800, 2895, 0, 7740, 615, 8400},   // Average rate after rebates .. %
};

// A line across the figures' column above `top`.
void Rule(QWidget* parent, const QString& name, int top, int thickness) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, Qt::black);
    line->setPalette(p);
    PlaceTwips(line, 3060, top, 1335, thickness);
}

}  // namespace

frmSpryla::frmSpryla(AppContext& app)
    : ChildWindow(app, QStringLiteral("frmSpryla"), QStringLiteral("Spryla"), kWidth, kHeight) {
    setFont(BoldFont());
    for (int i = 0; i < periodic::kSprylaBoxCount; ++i) {
        const periodic::SprylaBox& spec = periodic::kSprylaBoxes[i];
        const SprylaPlace& place = kPlaces[i];
        const QString name = QStringLiteral("sidbEdit1_%1").arg(i);
        auto* caption = new Label(this, QStringLiteral("lbl_") + name, QString::fromLatin1(spec.caption));
        PlaceTwips(caption, place.captionLeft, place.top, place.captionWidth, kRowHeight);
        if (place.rLeft) PlaceTwips(new Label(this, QStringLiteral("lblR_") + name, QStringLiteral("R")), place.rLeft,
                                    place.top, 225, kRowHeight);
        if (place.unitLeft) PlaceTwips(new Label(this, QStringLiteral("lblUnit_") + name, QStringLiteral("%")),
                                       place.unitLeft, place.top, 255, kRowHeight);

        NumBox* box = new NumBox(this, name);
        PlaceTwips(box, place.boxLeft, place.top, place.boxWidth, kRowHeight);
        // Inputs take whole figures from 0 up within their digits; the breakdown is shown
        // in yellow result boxes. Each keeps its value unrounded behind its format.
        const BoxFormat format = AmountFormat(spec.wholeDigits, spec.decimals, std::pow(10.0, spec.wholeDigits) - 1);
        if (spec.set) {
            ApplyFormat(box, format);
            connect(box, &NumBox::valueChanged, this, [this, box, set = spec.set] { set(this->app().state, box->value()); });
        } else {
            MakeResult(box, Unbounded(format));
        }
        sidbEdit1[i] = box;
    }
    Rule(this, QStringLiteral("Line1"), 1620, 15);
    Rule(this, QStringLiteral("Line2"), 2340, 30);

    constexpr int buttonTop = 3000, buttonWidth = 1335, buttonHeight = 375;
    cmdOk = new Button(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"));
    PlaceTwips(cmdOk, 240, buttonTop, buttonWidth, buttonHeight);
    cmdCalculate = new Button(this, QStringLiteral("cmdCalculate"), QStringLiteral("&Calculate"));
    PlaceTwips(cmdCalculate, 1740, buttonTop, buttonWidth, buttonHeight);
    cmPrint = new Button(this, QStringLiteral("cmPrint"), QStringLiteral("&Print"));
    PlaceTwips(cmPrint, 3240, buttonTop, buttonWidth, buttonHeight);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdCalculate, &QPushButton::clicked, this, &frmSpryla::cmdCalculate_Click);
    connect(cmPrint, &QPushButton::clicked, this, [this] { Frame1->showInFront(); });
    // No default button: Enter does nothing here.

    PrintPanelLayout layout;
    layout.hasNameBox = false;
    layout.printDirect.left = 240;
    layout.printDirect.top = 240;
    layout.viewReport.left = 240;
    layout.viewReport.top = 720;
    layout.cancel.top = 1200;
    Frame1 = new PrintPanel(this, QStringLiteral("Frame1"), layout);
    PlaceTwips(Frame1, 5040, 1080, 2895, 1815);
    Frame1->printTo(this->app().state.PrintDestination, [this] { FinishPrint(); });
    connect(Frame1, &PrintPanel::cancelled, Frame1, &QWidget::hide);
}

void frmSpryla::NEWCALC() { periodic::NEWCALC(app().state); }

void frmSpryla::ShowValues() {
    // Each write passes through the box's binding, which gives the income and the age the
    // values they already hold.
    for (int i = 0; i < periodic::kSprylaBoxCount; ++i) sidbEdit1[i]->setValue(periodic::kSprylaBoxes[i].get(app().state));
}

void frmSpryla::cmdCalculate_Click() {
    periodic::SprylaCalculate(app().state);
    ShowValues();
}

void frmSpryla::Form_Activate() {
    cmdCalculate_Click();
    ShowValues();
}

void frmSpryla::FinishPrint() {
    SprylaPrint();
    Frame1->hide();
}

void frmSpryla::SprylaPrint() {
    StoreResult written;
    {
        ScreenHourglass hourglass;
        PrintRecordBuilder record;
        for (const auto& [field, value] : periodic::SprylaPrintFields(app().state)) {
            const QString name = QString::fromStdString(field);
            if (const auto* whole = std::get_if<Integer>(&value))
                record.whole(name, *whole);
            else
                record.number(name, std::get<double>(value));
        }
        written = record.write(app().folder.crysprinPath(), QStringLiteral("spryla"));
        if (written) ReportRun(app(), QStringLiteral("sprylep.rpt"), QStringLiteral("Spryla"));
    }
    // The row still holds an earlier print: its figures must not print as these.
    if (!written) MsgBox(this, written.message, MsgIcon::Critical);
}

}  // namespace gravon

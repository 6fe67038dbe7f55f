/*
 * Builds the About box as a non-minimisable child window placed in twips. It holds a product line
 * naming the tax year, three framed plain-text notices, a version line, a tick box and an OK
 * button. The tick box writes app().state.ViewAbout inverted, so a tick means the box is not shown
 * at start-up. Form_Load sets the tick from that state and fills in the version, and Form_Unload
 * writes the state to the program folder through WriteViewAbout.
 */
#include "app/frmabout.h"

#include <QGroupBox>

#include "app/startuppreference.h"
#include "app/version.h"
#include "platform/appcontext.h"
#include "platform/controls.h"
#include "taxyear/taxyear2014.h"

namespace gravon {

frmAbout::frmAbout(AppContext& app)
    : ChildWindow(app, QStringLiteral("frmAbout"), QStringLiteral("About Gravon 2014..."), 4965, 4680,
                  /*minimiseButton=*/false) {
    // The product line, the contact details in two frames and the legal notice in a third.
    const std::string_view year = TaxYear2014().texts.name;
    auto* product = new Label(this, QStringLiteral("Label1_0"),
                              QStringLiteral("Gravon 2014 — salary package, employees' tax, vehicle "
                                             "and finance calculators for the %1 tax year")
                                  .arg(QString::fromUtf8(year.data(), static_cast<qsizetype>(year.size()))));
    product->setWordWrap(true);
    PlaceTwips(product, 120, 120, 4725, 480);

    struct FrameText {
        const char* frame;
        const char* label;
        const char* text;
        int top, height;
    };
    // The frames sit 120 twips in at tops 660, 1320 and 1980. Each label is inset 120 within its
    // frame and is 180 shorter than it, so a frame height of 615 gives a label height of 435.
    const FrameText frames[] = {
        {"Frame1", "Label1_1",
         "Support by e-mail or cell phone: ask the supplier of your copy for the current details.", 660, 615},
        {"Frame2", "Label1_2",
         "Telephone, fax and postal address: see the supplier's invoice or the help document.", 1320, 615},
        {"Frame3", "Label1_4",
         "The results are a guide only and do not replace the advice of a tax practitioner. "
         "Check the figures before you rely on them. E.& O.E.",
         1980, 855},
    };
    for (const FrameText& f : frames) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QLatin1String(f.frame));
        PlaceTwips(frame, 120, f.top, 4725, f.height);
        auto* label = new Label(frame, QLatin1String(f.label), QString::fromUtf8(f.text));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        PlaceTwips(label, 120, 120, 4485, f.height - 180);
    }

    Label1_3 = new Label(this, QStringLiteral("Label1_3"), QStringLiteral("Version: "));
    PlaceTwips(Label1_3, 120, 2940, 4725, 255);

    Check1 = new CheckBox(this, QStringLiteral("Check1"),
                          QStringLiteral("Do not display this message again on start up"));
    PlaceTwips(Check1, 120, 3300, 4725, 375);
    // Ticked means: do not show at start-up.
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) { this->app().state.ViewAbout = !ticked; });

    Command1 = new Button(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    PlaceTwips(Command1, 1875, 3960, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmAbout::Form_Load() {
    // Setting the tick can fire toggled, which writes the same value back, so ViewAbout is left as
    // it was.
    Check1->setChecked(!app().state.ViewAbout);
    Label1_3->setText(QStringLiteral("Version: ") + ProgramVersion());
    Command1->setFocus();
}

void frmAbout::Form_Activate() {
    // The box opens (and comes back to the front) with the focus on "&OK".
    if (!focusWidget() || focusWidget() == this) Command1->setFocus();
}

void frmAbout::Form_Unload() { WriteViewAbout(app().folder, app().state.ViewAbout); }

}  // namespace gravon

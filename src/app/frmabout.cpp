#include "app/frmabout.h"

#include <QGroupBox>

#include "app/startuppreference.h"
#include "app/version.h"
#include "platform/appcontext.h"
#include "platform/controls.h"

namespace gravon {

frmAbout::frmAbout(AppContext& app)
    : ChildWindow(app, QStringLiteral("frmAbout"), QStringLiteral("About Gravon 2014..."), 4965, 4680,
                  /*minimiseButton=*/false) {
    auto* product = new Label(this, QStringLiteral("Label1_0"),
                              QStringLiteral("Gravon 2014 — salary package, employees' tax, vehicle "
                                             "and finance calculators"));
    product->setWordWrap(true);
    PlaceTwips(product, 120, 120, 4725, 480);

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(frame1, 120, 720, 4725, 735);
    auto* year = new Label(frame1, QStringLiteral("Label1_1"),
                           QStringLiteral("Figures for the 2013/14 South African tax year"));
    year->setWordWrap(true);
    PlaceTwips(year, 120, 180, 4485, 435);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceTwips(frame2, 120, 1560, 4725, 1335);
    auto* notice = new Label(frame2, QStringLiteral("Label1_2"),
                             QStringLiteral("The results are a guide only and do not replace the "
                                            "advice of a tax practitioner. Check the figures before "
                                            "you rely on them. E.& O.E."));
    notice->setWordWrap(true);
    notice->setTextFormat(Qt::PlainText);
    PlaceTwips(notice, 120, 180, 4485, 1035);

    Label1_3 = new Label(this, QStringLiteral("Label1_3"), QStringLiteral("Version: "));
    PlaceTwips(Label1_3, 120, 3000, 4725, 255);

    Check1 = new CheckBox(this, QStringLiteral("Check1"),
                          QStringLiteral("Do not display this message again on start up"));
    PlaceTwips(Check1, 120, 3360, 4725, 375);
    // Ticked means: do not show at start-up.
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) { this->app().state.ViewAbout = !ticked; });

    Command1 = new Button(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    PlaceTwips(Command1, 1875, 3960, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmAbout::Form_Load() {
    Check1->setChecked(!app().state.ViewAbout);
    Label1_3->setText(QStringLiteral("Version: ") + ProgramVersion());
}

void frmAbout::Form_Unload() { WriteViewAbout(app().folder, app().state.ViewAbout); }

}  // namespace gravon

#pragma once
// The about box: the product line, the contact details in two frames, the legal notice in a
// third, the version, and the choice whether it shows at start-up (ViewAbout, written to
// its store whenever the box closes). It opens with the focus on "&OK".

#include "platform/childwindow.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace gravon {

class frmAbout : public ChildWindow {
    Q_OBJECT
public:
    explicit frmAbout(AppContext& app);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    QLabel* Label1_3;
    QCheckBox* Check1;
    QPushButton* Command1;
};

}  // namespace gravon

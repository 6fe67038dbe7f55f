#pragma once
// A calculator window that is not in this version yet: its caption, size and window
// buttons, one instance, an "&OK" button that closes it and a line saying the calculator
// is not available yet. The shell treats it like the real window it stands for.

#include <functional>

#include "platform/childwindow.h"

class QLabel;
class QPushButton;

namespace gravon {

class StandInWindow : public ChildWindow {
    Q_OBJECT
public:
    // `mayClose`, when given, answers Form_QueryUnload (the window's own closing rule); it
    // gets the window, to parent a message box on.
    StandInWindow(AppContext& app, const QString& className, const QString& caption, int widthTwips,
                  int heightTwips, bool minimiseButton = true, std::function<bool(QWidget* self)> mayClose = {});

    // The closing button's name and caption where the window gives them otherwise than
    // `cmdOk` "&OK".
    void setOkButton(const QString& name, const QString& caption);

    // How often the window became the active child.
    int activations() const { return activations_; }

    void Form_Activate() override;
    bool Form_QueryUnload() override;

private:
    std::function<bool(QWidget* self)> mayClose_;
    int activations_ = 0;
    QLabel* notice_;
    QPushButton* cmdOk_;
};

}  // namespace gravon

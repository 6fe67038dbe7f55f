#pragma once
// The print panel of the printable calculators: a cyan frame, hidden until the window's
// "&Print" brings it to the front, with "P&rint directly to printer" (cmdPD), "&View/Export
// report" (cmdVR), a button that hides it again, and optionally a name box with its two
// labels. The window connects the signals; the panel itself decides nothing.
//
//   PrintPanelLayout layout;                // the salary package windows' panel
//   auto* frame1 = new PrintPanel(this, "Frame1", layout);
//   PlaceTwips(frame1, 2348, 1680, 2895, 2175);
//   frame1->printTo(app().state.PrintDestination, [this] { FinishPrint(); });
//   // or: connect(frame1, &PrintPanel::destinationChosen, this, &Window::PrintTo);
//
// Places are twips relative to the panel. Windows with another panel (other names,
// captions or places, no name box) change the fields of Layout; extra controls (language
// options) can be made with the panel as their parent.

#include <QString>
#include <functional>

#include "platform/controls.h"
#include "platform/looks.h"
#include "taxyear/module1.h"

namespace gravon {

// One control of the panel: its objectName, caption and place in twips.
struct PrintPanelControl {
    QString name;
    QString caption;
    int left = 0, top = 0, width = 0, height = 0;
};
struct PrintPanelLayout {
    // The name box and its two labels; without them the panel has no name box.
    bool hasNameBox = true;
    PrintPanelControl nameLabel{QStringLiteral("sivbLB1_31"), QStringLiteral("Taxpayer's name :(max50Chrs."), 120, 120, 1575, 255};
    PrintPanelControl nameHint{QStringLiteral("sivbLB1_34"), QStringLiteral("(max.50 chrs.)"), 1680, 120, 1215, 255};
    PrintPanelControl nameBox{QStringLiteral("Text1"), QString(), 120, 360, 2655, 285};
    int nameMaxLength = 50;
    PrintPanelControl printDirect{QStringLiteral("cmdPD"), QStringLiteral("P&rint directly to printer"), 240, 720, 2415, 375};
    PrintPanelControl viewReport{QStringLiteral("cmdVR"), QStringLiteral("&View/Export report"), 240, 1200, 2415, 375};
    PrintPanelControl cancel{QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 960, 1680, 975, 375};
};

class PrintPanel : public Frame {
    Q_OBJECT
public:
    using Control = PrintPanelControl;
    using Layout = PrintPanelLayout;

    // Made hidden, without a caption, on the cyan background.
    PrintPanel(QWidget* parent, const QString& name, const Layout& layout = Layout());

    // The name box (null when the layout has none) and its text (empty without a box).
    TextBox* nameBox() const { return nameBox_; }
    QString nameText() const;

    Button* printDirectButton() const { return printDirect_; }
    Button* viewReportButton() const { return viewReport_; }
    Button* cancelButton() const { return cancel_; }

    // Both print buttons run `print` after setting `destination` (the program's
    // PrintDestination) to the report destination they choose: 1 the printer, 0 the
    // preview. `destination` must outlive the panel.
    void printTo(Integer& destination, std::function<void()> print);

signals:
    void printDirect();  // "P&rint directly to printer"
    void viewReport();   // "&View/Export report"
    // After printDirect (1, the printer) or viewReport (0, the preview window).
    void destinationChosen(int destination);
    void cancelled();    // the cancel button

private:
    TextBox* nameBox_ = nullptr;
    Button* printDirect_ = nullptr;
    Button* viewReport_ = nullptr;
    Button* cancel_ = nullptr;
};

}  // namespace gravon

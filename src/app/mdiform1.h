#pragma once
// The main window: a multiple-document frame that hosts every calculator as a child
// window, with the menu bar through which each one is reached, "&Initialise All",
// printer setup, the system calculator, the help viewer, the about box and the exit.

#include <QMainWindow>
#include <QImage>
#include <QPointer>
#include <QStringList>

#include "platform/childwindow.h"

class QMdiArea;

namespace gravon {

class BackgroundArea;

struct AppContext;
struct Calculator;
class frmBrowser;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(AppContext& app);
    ~MDIForm1() override;

    // The start-up steps: show and paint, reset the program-wide state, set the database
    // paths, read ViewAbout and show the about box when it is set.
    void StartUp();

    // Open the calculator of a menu command: one instance per window, then nothing, a
    // cascade, or the company car rule.
    void OpenCalculator(const Calculator& calculator);
    // Show the calculator's window, made on first use (the host keeps one instance of each
    // class), or bring the open one to the front with its current contents; nothing
    // follows.
    ChildWindow* ShowCalculator(const Calculator& calculator);
    // "&Initialise All": reset the program-wide state, then close the calculator windows
    // and the help viewer in their fixed order.
    void InitialiseAll();
    // "&Printer Setup": the printer dialog on the report control's printer. Nothing is
    // passed or read back; a cancel is not reported.
    void PrinterSetup();
    // "&MS-Calculator": start the first calculator program found on the PATH.
    void LaunchCalculator();
    // "&About Gravon2014...": show the about box, placed over the main window.
    void ShowAbout();
    // "Gravon 2014 Help": show the help viewer.
    void ShowHelp();

    ChildWindowHost& host() { return *host_; }
    QMdiArea* mdiArea() const;
    // The open help viewer, or null.
    frmBrowser* helpViewer() const;
    const QImage& backgroundPicture() const;

    // The calculator programs looked for on the PATH, in order.
    static const QStringList& CalculatorPrograms();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void PlaceAbout(ChildWindow* about);

    AppContext& app_;
    BackgroundArea* area_;
    ChildWindowHost* host_;
    QPointer<frmBrowser> help_;
};

}  // namespace gravon

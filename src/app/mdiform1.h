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
class Calculators;
class frmBrowser;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The calculator windows come from the calculators module at `calculatorsModule`,
    // loaded on the first command that needs it.
    explicit MDIForm1(AppContext& app, QString calculatorsModule = CalculatorsModulePath());
    ~MDIForm1() override;

    // The start-up steps: show and paint, reset the program-wide state, set the database
    // paths, read ViewAbout and show the about box when it is set.
    void StartUp();

    // Open the calculator of a menu command ("mnuMonthly"): one instance per window,
    // then nothing, a cascade, or the company car rule. An unknown command opens nothing
    // and is warned of.
    void OpenCalculator(const QString& command);
    // "&Initialise All": reset the program-wide state, then close the calculator windows
    // and the help viewer in their fixed order.
    void InitialiseAll();
    // "&Printer Setup": the printer dialog on the report control's printer.
    void PrinterSetup();
    // The calculators module: its one fixed name in the executable's folder.
    static QString CalculatorsModulePath();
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
    // The windows "&Initialise All" closes, in order.
    static const QStringList& InitialiseAllOrder();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void PlaceAbout(ChildWindow* about);
    // The calculators module, loaded and given the report control on first use; null, once
    // the user is told why, when it cannot be loaded.
    Calculators* calculators();

    AppContext& app_;
    QString calculatorsModule_;
    Calculators* calculators_ = nullptr;
    BackgroundArea* area_;
    ChildWindowHost* host_;
    QPointer<frmBrowser> help_;
};

}  // namespace gravon

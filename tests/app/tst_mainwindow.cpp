// The main window driven as a user drives it: the menu tree, opening calculators, the
// cascade and company car rules, "&Initialise All", the exit, the system calculator and
// the printer dialog; and the program folder's own files in a bad state, met as a user
// meets them, each named with its real fault while the program goes on.

#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <algorithm>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/calculators.h"
#include "app/frmbrowser.h"
#include "app/startuppreference.h"
#include "app/version.h"
#include "finance/financewindows.h"
#include "package/packagewindows.h"
#include "periodic/periodicwindows.h"
#include "vehicle/vehiclewindows.h"
#include "support/modalcatcher.h"
#include "platform/twips.h"
#include "app/shellfixture.h"
#include "report/reportcontrol.h"
#include "report/reportpreview.h"
#include "support/storetesthelp.h"
#include "support/windowtest.h"

using namespace gravon;
using namespace gravon::test;

namespace {

const QString kCompCarMessage =
    "The dates entered are not correct please enter a dates between 01/03/2013 and 28/02/2014";

// The menu bar as lines "name|caption", items indented, separators captioned "-".
QStringList MenuTree(QMenuBar* bar) {
    // Walks only two levels, each action on the bar and then each action of its drop-down menu, so
    // a submenu's own items are not listed. A hidden or disabled action adds a marker line just
    // after its own, so the whole-list comparison in menuTree fails on any command turned off.
    QStringList lines;
    // The lines follow bar->actions() in order, so comparing the lists also checks the order of
    // the menus and of their items.
    for (QAction* top : bar->actions()) {
        lines << top->objectName() + "|" + top->text();
        if (!top->isVisible() || !top->isEnabled()) lines << "  (hidden or disabled)";
        // An action with no menu, such as a command standing on the bar itself, gives only its own
        // line.
        if (QMenu* menu = top->menu()) {
            for (QAction* item : menu->actions()) {
                // A separator has no text, so it is written as "-", giving lines such as "
                // Space1|-".
                lines << "  " + item->objectName() + "|" + (item->isSeparator() ? QString("-") : item->text());
                if (!item->isVisible() || !item->isEnabled()) lines << "  (hidden or disabled)";
            }
        }
    }
    // One line per action plus one per hidden or disabled action; an empty bar gives an empty
    // list.
    return lines;
}

// Where the user meets the file.
enum class Meeting {
    // The file is spoilt before the monthly window is created, so the fault is met as the window
    // reads the settings while it opens.
    OpenMonthly,      // "&Monthly" opens the monthly tax window, which reads the settings
    // The monthly window is opened while the file is still whole and spoilt only afterwards, so
    // only the print meets the fault.
    PrintMonthly,     // that window's "&Print" and "&View/Export report"
    // The viewer is built and loaded directly; its fault goes to a warning and to viewError, not
    // to a message box.
    OpenHelp,         // the help viewer loads its view module
};

// The message for the file at `path` with the fault `reason` (a clause without a stop).
QString MessageFor(const QString& file, const QString& path, const QString& reason) {
    // Settings that cannot be read give way to the installed defaults; saving the settings
    // makes a new file, keeping aside what stood there.
    if (file == QLatin1String("Settings.db"))
        return QStringLiteral("The settings database \"%1\" could not be read: %2. The installed defaults are used "
                              "instead; saving the settings %3.")
            .arg(path, reason,
                 reason == QLatin1String("the file does not exist")
                     ? QStringLiteral("makes a new one")
                     : QStringLiteral("keeps this file aside under another name and starts a new one"));
    // A print database that cannot be used gives way to a pristine one, and the print goes on.
    if (file == QLatin1String("Crysprin.db"))
        return QStringLiteral("The print database \"%1\" could not be used: %2. It is kept as \"%1.damaged\", and a new "
                              "one made from the installed \"%3\" takes the print in its place.")
            .arg(path, reason, QFileInfo(path).path() + QStringLiteral("/DefaultCrysprin.db"));
    // Every .rpt template gets the one-sentence form with no recovery clause, which matches the
    // Critical icon the print case expects for templates.
    if (file.endsWith(QLatin1String(".rpt")))
        return QStringLiteral("The report template \"%1\" could not be read: %2.").arg(path, reason);
    // Anything else is taken as the help viewer's module: `path` is the module and `reason` stands
    // in brackets, e.g. "...could not be loaded (the file does not exist).".
    return QStringLiteral("The help cannot be shown: its viewer %1 could not be loaded (%2).").arg(path, reason);
}

// The windows that close while it lives, in order, by their names: the calculator windows
// and the help viewer.
class CloseRecorder : public QObject {
public:
    // Installed on the application, the filter sees each object's Close event before that object
    // handles it.
    CloseRecorder() { qApp->installEventFilter(this); }
    // Names in the order the Close events arrived. A window that refuses to close is still
    // recorded, because the event is seen before the refusal.
    QStringList names;

protected:
    // Always returns false, so every event goes on to its target unchanged; the recorder only
    // watches.
    bool eventFilter(QObject* object, QEvent* event) override {
        // Only ChildWindow and frmBrowser objects are recorded, so the closing of other widgets,
        // menus or dialogs leaves the list alone.
        if (event->type() == QEvent::Close && (qobject_cast<ChildWindow*>(object) || qobject_cast<frmBrowser*>(object)))
            names << object->objectName();
        return false;
    }
};

}  // namespace

// Each test starts with a fresh program folder made in init and a program started from it by
// start. cleanup drops the program before the folder, so the program never outlives the files it
// reads.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> dir_;
    // Empty until start is called. Each call to start replaces the program the test was using.
    std::unique_ptr<Shell> shell_;

    // A started program whose about box stays closed.
    Shell& start() {
        // StartShell starts the program over the test's folder; a second call starts a second
        // program in place of the first.
        shell_ = StartShell(dir_->folder());
        return *shell_;
    }
    // Starts a program and then chooses "&Monthly", so call it at most once per test and before
    // any other use of shell_.
    ChildWindow* openMonthly() {
        start().choose(QStringLiteral("mnuMonthly"));
        // Null when the command did not open the window; callers verify it before use.
        return shell_->window(QStringLiteral("frmMonthly"));
    }

private slots:
    // Tests close every window of the program, up to the main window on exit, so the application
    // must not quit when the last one closes.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        dir_ = std::make_unique<TempProgramFolder>();
        // If the temporary program folder could not be made, the test stops here with its error.
        QVERIFY2(dir_->isValid(), qPrintable(dir_->error()));
    }
    void cleanup() {
        // The program goes first, while its files still exist; the folder goes after.
        shell_.reset();
        dir_.reset();
    }

    // The minor number is padded to two digits and the revision to three, e.g. 1, 5, 0 gives
    // "1.05.000". Wider numbers are kept whole, e.g. 2, 123, 4567 gives "2.123.4567".
    void versionText_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("text");
        QTest::newRow("this release") << 1 << 5 << 0 << "1.05.000";
        QTest::newRow("no padding needed") << 12 << 34 << 567 << "12.34.567";
        QTest::newRow("wider than the minimum") << 2 << 123 << 4567 << "2.123.4567";
        QTest::newRow("all zero") << 0 << 0 << 0 << "0.00.000";
    }
    void versionText() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, text);
        QCOMPARE(VersionText(major, minor, revision), text);
    }

    void startUpState() {
        Shell& s = start();
        s.state.CrysprinPath.clear();
        // The title is the program name followed by the version text of the "this release" row.
        QCOMPARE(s.main->windowTitle(), QString("Gravon 2014 Ver: 1.05.000"));
        // MainCaption must give the same text as the title the window shows.
        QCOMPARE(MainCaption(), s.main->windowTitle());
        QVERIFY(s.main->isVisible());
        QVERIFY(s.main->isMaximized());
        QVERIFY(!s.main->backgroundPicture().isNull());
        QVERIFY(s.openWindows().isEmpty());
        // No busy cursor is left behind once start-up is over.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(QString::fromStdString(s.state.SettingsPath), dir_->folder().settingsPath());
        QCOMPARE(s.state.LoanCalcMode, std::string("Monthly repayment"));  // the reset ran
        // Restored, it takes its normal size.
        s.main->showNormal();
        // QTRY_COMPARE is used because the window takes its normal size only after the window
        // system handles showNormal. The expected size is given in twips and converted by Twips.
        QTRY_COMPARE(s.main->size(), QSize(Twips(9870), Twips(7950)));
    }

    void missingPictureLeavesGrey() {
        // The background picture is removed before the program starts, so start-up meets it
        // missing.
        QVERIFY(QFile::remove(dir_->folder().file("Gravon.jpg")));
        // The catcher is made before start, so a message box shown during start-up would be
        // counted.
        ModalCatcher catcher;
        Shell& s = start();
        QVERIFY(s.main->backgroundPicture().isNull());
        // The short wait lets a message box that is shown late still appear before the count is
        // checked.
        QTest::qWait(30);
        QCOMPARE(catcher.count(), 0);
    }

    void menuTree() {
        Shell& s = start();
        const QStringList expected = {
            "mnuFile|&File",
            "  mnuNew|&Initialise All",
            "  Space1|-",
            "  mnuPrinterSet|&Printer Setup",
            "  Space2|-",
            "  mnuExit|E&xit",
            "mnuGravon|&Gravon",
            "  mnuGravonMon|&Monthly",
            "  mnuGravonAnn|&Annual",
            "mnuMaplor|M&aplor",
            "  mnuMaplorMon|&Monthly",
            "  mnuMaplorAnn|&Annual",
            "mnuNumora|&Numoras",
            "  mnuAnnual|&Annual",
            "  mnuMonthly|&Monthly",
            "  mnuFortNight|&FortNightly",
            "  mnuWeekly|&Weekly",
            "  mnuDaily|&Daily",
            "Spryla|Spryla",
            "mnuCarCalcs|&Car Calculations",
            "  mnuCompCar|&Company car",
            "  mnuCarAll1|Car Allowance",
            "mnuBusinessCalcs|Bu&siness Calculations",
            "  mnuInflationProject|Inflation Projections",
            "  mnuLoans|Loans",
            "  mnuLoansBuster|Loan buster",
            "  mnuLoansComparison|Loan comparison",
            "  mnuDailyBalance|Daily balance",
            "mnuMSCalculator|&MS-Calculator",
            "mnuHelp|&Help",
            "  mnuContents|Gravon 2014 Help",
            "  Space3|-",
            "  mnuAbout|&About Gravon2014...",
        };
        // The whole lists are compared, so a missing, extra, renamed, reordered, hidden or
        // disabled item fails the test.
        QCOMPARE(MenuTree(s.main->menuBar()), expected);
        // The two commands on the bar itself act there: no menu drops down.
        QVERIFY(!s.action("Spryla")->menu());
        // A menu here would make the command a drop-down, and choosing it would then open nothing.
        QVERIFY(!s.action("mnuMSCalculator")->menu());
    }

    void eachCommandOpensItsWindow_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<QString>("okName");
        QTest::addColumn<QString>("okCaption");
        // Only two rows expect no minimise button, this one and the company car. The button's
        // object name is "cmdOk" in most windows and "cmdOK" in some finance windows.
        QTest::newRow("mnuGravonMon") << "mnuGravonMon" << "frmGravonMon" << "Gravon : Monthly Calculation" << false << "cmdOk" << "&OK";
        QTest::newRow("mnuGravonAnn") << "mnuGravonAnn" << "frmGravonAnn" << "Gravon : Annual Calculation" << true << "cmdOk" << "&OK";
        QTest::newRow("mnuMaplorMon") << "mnuMaplorMon" << "frmMaplorMon" << "Maplor : Monthly Calculation" << true << "cmdOk" << "&OK";
        QTest::newRow("mnuMaplorAnn") << "mnuMaplorAnn" << "frmMaplorAnn" << "Maplor : Annual Calculation" << true << "cmdOk" << "&OK";
        QTest::newRow("mnuAnnual") << "mnuAnnual" << "frmAnnual" << "Annual" << true << "cmdOk" << "&OK";
        QTest::newRow("mnuMonthly") << "mnuMonthly" << "frmMonthly" << "Monthly" << true << "cmdOk" << "&OK";
        QTest::newRow("mnuFortNight") << "mnuFortNight" << "frmFortNight" << "Fortnightly" << true << "cmdOk" << "&OK";
        QTest::newRow("mnuWeekly") << "mnuWeekly" << "frmWeekly" << "Weekly" << true << "cmdOk" << "&OK";
        QTest::newRow("mnuDaily") << "mnuDaily" << "frmDaily" << "Daily" << true << "cmdOk" << "&OK";
        QTest::newRow("Spryla") << "Spryla" << "frmSpryla" << "Spryla" << true << "cmdOk" << "&OK";
        // The company car window's caption numbers the shown entry of its list as it loads.
        QTest::newRow("mnuCompCar") << "mnuCompCar" << "frm2012CompCar" << "Full use of Company Car :  Vehicle number 0 of 0" << false << "cmdOk" << "&Ok";
        QTest::newRow("mnuCarAll1") << "mnuCarAll1" << "frmCarAll1" << "Travel Allowance" << true << "cmdOk" << "&OK";
        QTest::newRow("mnuInflationProject") << "mnuInflationProject" << "frmInflation" << "Inflation" << true << "cmdOK" << "&OK";
        QTest::newRow("mnuLoans") << "mnuLoans" << "frmLoans" << "Loans" << true << "cmdOk" << "&OK";
        QTest::newRow("mnuLoansBuster") << "mnuLoansBuster" << "frmLoanBuster" << "Loan Buster" << true << "cmdOK" << "&OK";
        QTest::newRow("mnuLoansComparison") << "mnuLoansComparison" << "frmLoanComp" << "Loan Comparison" << true << "cmdOK" << "&OK";
        QTest::newRow("mnuDailyBalance") << "mnuDailyBalance" << "frmDayBal" << "Daily Balance" << true << "cmdOK" << "&OK";
    }
    void eachCommandOpensItsWindow() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(bool, minimise);
        QFETCH(QString, okName);
        QFETCH(QString, okCaption);
        Shell& s = start();
        s.choose(command);
        ChildWindow* w = s.window(window);
        QVERIFY(w);
        // Exactly one window is open, so no command may open a second window along with its own.
        QCOMPARE(s.openWindows(), QStringList{window});
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->isVisible());
        const Qt::WindowFlags flags = w->subWindow()->windowFlags();
        // No calculator window may offer a maximise button.
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimise);
        QCOMPARE(s.main->cursor().shape(), Qt::ArrowCursor);  // the hourglass is gone again
        // Its closing button closes it.
        auto* ok = w->findChild<QPushButton*>(okName);
        QVERIFY(ok);
        QCOMPARE(ok->text(), okCaption);
        // Clicking the closing button must remove the window, so the lookup by name then returns
        // null.
        ok->click();
        QVERIFY(!s.window(window));
    }

    // Every window "&Initialise All" closes, opened from the menus, closes in its fixed
    // order, the help viewer among them.
    void initialiseAllClosesInItsFixedOrder() {
        Shell& s = start();
        // Opens every calculator by its table's command, then the about box and the help viewer,
        // which the close order also covers.
        for (const Calculator& c : Calculators()) s.choose(QLatin1String(c.window.command));
        s.choose("mnuAbout");
        s.choose("mnuContents");
        QVERIFY(s.main->helpViewer());
        // The recorder is made after all the windows are open, so it records only the closes that
        // "&Initialise All" causes.
        CloseRecorder closed;
        s.choose("mnuNew");
        // frmBrowser falls between frmCarAll1 and frmInflation, so the help viewer is closed at
        // its fixed place within the list, not first or last.
        QCOMPARE(closed.names, QStringList({"frmAnnual", "frmMonthly", "frmWeekly", "frmDaily", "frm2012CompCar",
                                            "frmCarAll1", "frmBrowser", "frmInflation", "frmLoans", "frmLoanBuster",
                                            "frmLoanComp", "frmDayBal", "frmGravonMon", "frmGravonAnn",
                                            "frmMaplorMon", "frmMaplorAnn"}));
        // These three windows are not in the close list, so they stay open.
        QCOMPARE(s.openWindows(), QStringList({"frmAbout", "frmFortNight", "frmSpryla"}));
    }

    // The menus offer every window of the families' tables, each by one command that opens
    // the window of the row's class: a window a family lists but no command opens, or a
    // row whose class is not its window's, is caught here.
    void theMenusOpenEveryWindowOfTheFamilies() {
        Shell& s = start();
        // The four family tables are walked in a single loop by viewing each array as a span of
        // FamilyWindow.
        for (std::span<const FamilyWindow> table : {std::span<const FamilyWindow>(kPackageWindows),
                                                    std::span<const FamilyWindow>(kPeriodicWindows),
                                                    std::span<const FamilyWindow>(kVehicleWindows),
                                                    std::span<const FamilyWindow>(kFinanceWindows)}) {
            for (const FamilyWindow& w : table) {
                // Searching by object name finds both a command and any menu action with the same
                // name.
                QList<QAction*> commands = s.main->findChildren<QAction*>(QLatin1String(w.command));
                // Menu actions are dropped so that only the command itself is counted; the row's
                // command is printed if the count is not exactly one.
                commands.removeIf([](const QAction* a) { return a->menu() != nullptr; });
                QVERIFY2(commands.size() == 1, w.command);
                QCOMPARE(commands.first()->text(), QString::fromUtf8(w.caption));
                // The action is triggered directly, so the test goes through the command the menu
                // holds.
                commands.first()->trigger();
                QVERIFY2(s.window(QLatin1String(w.className)), w.className);
            }
        }
        // As many windows are open as there are calculators, so a row that opened an already open
        // window would leave the count short.
        QCOMPARE(s.main->host().Windows().size(), qsizetype(Calculators().size()));
    }

    void secondChoiceBringsTheOpenWindowForward() {
        Shell& s = start();
        // The spy is connected before the first command, so the monthly window's first activation
        // is counted.
        QSignalSpy activated(s.main->mdiArea(), &QMdiArea::subWindowActivated);
        s.choose("mnuMonthly");
        ChildWindow* monthly = s.window("frmMonthly");
        s.choose("mnuWeekly");
        QCOMPARE(s.main->mdiArea()->activeSubWindow(), s.window("frmWeekly")->subWindow());
        s.choose("mnuMonthly");
        // The same pointer shows that choosing the command again made no new window.
        QCOMPARE(s.window("frmMonthly"), monthly);
        QCOMPARE(s.openWindows(), QStringList({"frmMonthly", "frmWeekly"}));
        QCOMPARE(s.main->mdiArea()->activeSubWindow(), monthly->subWindow());
        // Counts only the activations whose sub-window is the monthly one; the weekly window's
        // activations are ignored.
        const auto activations = std::count_if(activated.begin(), activated.end(), [&](const QList<QVariant>& args) {
            return args.value(0).value<QMdiSubWindow*>() == monthly->subWindow();
        });
        QCOMPARE(activations, 2);  // its first show and its return to the front
    }

    // Windows are set apart by hand; a command that cascades lines them all up, one
    // that does not leaves them where they are.
    void cascadeOrNot_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("cascades");
        QTest::newRow("Gravon monthly") << "mnuGravonMon" << true;
        QTest::newRow("Maplor annual") << "mnuMaplorAnn" << true;
        QTest::newRow("car allowance") << "mnuCarAll1" << true;
        QTest::newRow("monthly tax") << "mnuMonthly" << false;
        QTest::newRow("loans") << "mnuLoans" << false;
        QTest::newRow("Spryla") << "Spryla" << false;
    }
    void cascadeOrNot() {
        QFETCH(QString, command);
        QFETCH(bool, cascades);
        Shell& s = start();
        s.choose("mnuAnnual");
        s.choose("mnuDaily");
        QMdiSubWindow* annual = s.window("frmAnnual")->subWindow();
        QMdiSubWindow* daily = s.window("frmDaily")->subWindow();
        annual->move(200, 150);
        daily->move(150, 200);
        s.choose(command);
        // Both windows must have moved for `moved` to be true, so a command that shifts only one
        // of them fails a cascading row.
        const bool moved = annual->pos() != QPoint(200, 150) && daily->pos() != QPoint(150, 200);
        QCOMPARE(moved, cascades);
        // After a cascade, the annual window, opened first, stands at the origin of the area.
        if (cascades) QCOMPARE(annual->pos(), QPoint(0, 0));
    }

    void companyCarWidthRule_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("widened");
        QTest::newRow("normal") << int(Qt::WindowNoState) << true;
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << false;
        QTest::newRow("minimised") << int(Qt::WindowMinimized) << false;
    }
    void companyCarWidthRule() {
        QFETCH(int, state);
        QFETCH(bool, widened);
        Shell& s = start();
        // The state is set before the company car opens; the short wait lets the window system
        // apply it.
        s.main->setWindowState(Qt::WindowState(state));
        QTest::qWait(20);
        s.choose("mnuAnnual");
        QMdiSubWindow* annual = s.window("frmAnnual")->subWindow();
        annual->move(200, 150);
        // The width is taken before the first company car command, so it is the width the rule
        // must leave alone.
        const int widthBefore = s.main->frameGeometry().width();
        for (int round = 0; round < 2; ++round) {  // also when the window is already open
            s.choose("mnuCompCar");
            // The outer width, borders included.
            QCOMPARE(s.main->frameGeometry().width(), widened ? Twips(13405) : widthBefore);
            // Widening comes with a cascade that moves the annual window; without widening the
            // window stays where it was put.
            QCOMPARE(annual->pos() != QPoint(200, 150), widened);
            // Putting the window back lets the second round, with the company car already open,
            // check the move again.
            annual->move(200, 150);
        }
        // Two choices of the command still leave a single company car window.
        QCOMPARE(s.openWindows(), QStringList({"frm2012CompCar", "frmAnnual"}));
    }

    void initialiseAllWithNothingOpen() {
        Shell& s = start();
        // Values are set that differ from their reset values, so the reset can be seen taking
        // effect.
        s.state.LoanCalcMode = "Interest rate";
        s.state.AnnualTax = 123;
        s.choose("mnuNew");
        // The reset runs even when no window is open.
        QCOMPARE(s.state.LoanCalcMode, std::string("Monthly repayment"));
        QCOMPARE(s.state.AnnualTax, 0.0);
        QVERIFY(s.openWindows().isEmpty());  // nothing created to be closed
        // No busy cursor is left behind after the reset.
        QVERIFY(!QApplication::overrideCursor());
    }

    void initialiseAllKeepsTheUnlistedWindows_data() {
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QStringList>("left");
        // Only the fortnightly window stays; the monthly window, which is in the close list,
        // closes.
        QTest::newRow("fortnightly") << QStringList({"mnuFortNight", "mnuMonthly"}) << QStringList({"frmFortNight"});
        QTest::newRow("Spryla") << QStringList({"Spryla", "mnuLoans", "mnuCarAll1"}) << QStringList({"frmSpryla"});
        QTest::newRow("every listed one")
            << QStringList({"mnuAnnual", "mnuMonthly", "mnuWeekly", "mnuDaily", "mnuCompCar", "mnuCarAll1",
                            "mnuInflationProject", "mnuLoans", "mnuLoansBuster", "mnuLoansComparison",
                            "mnuDailyBalance", "mnuGravonMon", "mnuGravonAnn", "mnuMaplorMon", "mnuMaplorAnn",
                            "mnuFortNight", "Spryla", "mnuAbout"})
            << QStringList({"frmAbout", "frmFortNight", "frmSpryla"});
    }
    void initialiseAllKeepsTheUnlistedWindows() {
        QFETCH(QStringList, open);
        QFETCH(QStringList, left);
        Shell& s = start();
        for (const QString& command : open) s.choose(command);
        // The help viewer is opened in every row, so each row also checks that it closes.
        s.choose("mnuContents");
        QVERIFY(s.main->helpViewer());
        // The last window expected to remain is kept here to check that it is the same object
        // afterwards.
        ChildWindow* kept = s.window(left.last());
        s.choose("mnuNew");
        QCOMPARE(s.openWindows(), left);
        QCOMPARE(s.window(left.last()), kept);  // the same window, with its contents
        // The help viewer is in the close list, so it is gone in every row.
        QVERIFY(!s.main->helpViewer());
    }

    void initialiseAllWithRefusingCompanyCar() {
        Shell& s = start();
        for (const char* c : {"mnuMonthly", "mnuCompCar", "mnuLoans", "mnuMaplorAnn"}) s.choose(c);
        // A pending date error makes the company car window refuse to close with its message.
        s.state.DateErrorPending = 1;
        ModalCatcher catcher;
        s.choose("mnuNew");
        // Only one message appears, for the company car; the other windows close without one.
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().text, kCompCarMessage);
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QCOMPARE(catcher.last().title, QString("Incorrect Date"));
        // The refusal stops only the company car from closing; the other windows close all the
        // same.
        QCOMPARE(s.openWindows(), QStringList{"frm2012CompCar"});
    }

    void exitClosesEverything() {
        Shell& s = start();
        for (const char* c : {"mnuMonthly", "mnuCompCar", "mnuFortNight", "mnuAbout"}) s.choose(c);
        s.choose("mnuContents");
        QPointer<frmBrowser> viewer = s.main->helpViewer();
        QVERIFY(viewer);
        s.state.ViewAbout = false;  // as the about box's check box leaves it
        // Opens the report preview, destination 0, before the exit, so the test can check that the
        // exit also ends it.
        s.report.setReportFileName(dir_->folder().file("Gravon.rpt"));
        s.report.setDestination(0);
        QVERIFY(s.report.setAction(1));
        // QPointer becomes null if the preview is deleted, so the later check accepts a preview
        // that is either deleted or hidden.
        QPointer<QWidget> preview = s.report.lastPreview();
        QVERIFY(preview && preview->isVisible());
        s.choose("mnuExit");
        QVERIFY(!s.main->isVisible());
        QVERIFY(!preview || !preview->isVisible());  // the report preview ends with the program
        QVERIFY(s.openWindows().isEmpty());
        QVERIFY(!s.main->helpViewer());
        // The setting read back from the folder shows that the about box saved its unchecked box
        // while it was closed.
        QVERIFY(!ReadViewAbout(dir_->folder()));  // the about box wrote its choice as it closed
    }

    void exitRefusedLeavesEverythingOpen_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("E&xit") << false;
        QTest::newRow("close box") << true;
    }
    void exitRefusedLeavesEverythingOpen() {
        QFETCH(bool, byCloseBox);
        Shell& s = start();
        for (const char* c : {"mnuMonthly", "mnuCompCar", "Spryla"}) s.choose(c);
        s.choose("mnuContents");
        s.state.DateErrorPending = 1;
        ModalCatcher catcher;
        if (byCloseBox) {
            // close() returns false when the close is refused.
            QVERIFY(!s.main->close());
        } else {
            s.choose("mnuExit");
        }
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().text, kCompCarMessage);
        QVERIFY(s.main->isVisible());
        // Unlike "&Initialise All", a refused exit leaves every window open, the help viewer too.
        QCOMPARE(s.openWindows(), QStringList({"frm2012CompCar", "frmMonthly", "frmSpryla"}));
        QVERIFY(s.main->helpViewer());
        // Once the date is right, the exit goes through.
        s.state.DateErrorPending = 0;
        // With the date error cleared, the same close now succeeds.
        QVERIFY(s.main->close());
        QVERIFY(s.openWindows().isEmpty());
        // The count is still one, so the exit that succeeds shows no further message.
        QCOMPARE(catcher.count(), 1);
    }

    void noCalculatorProgram() {
        Shell& s = start();
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        // PATH is set to an empty folder, so no calculator program can be found.
        qputenv("PATH", empty.path().toLocal8Bit());
        ModalCatcher catcher;
        s.choose("mnuMSCalculator");
        // PATH is restored right after the command, before any check that could end the test
        // early, so later tests see the real PATH.
        qputenv("PATH", path);
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().text, QString("The Microsoft Calculator is not installed or in the Windows directory"));
        // The message has no icon, and its title is the program name.
        QCOMPARE(catcher.last().icon, QMessageBox::NoIcon);
        QCOMPARE(catcher.last().title, QString("Gravon 2014"));
        QVERIFY(s.openWindows().isEmpty());
    }

    void firstCalculatorOnThePathStarts() {
        Shell& s = start();
        QTemporaryDir bin;
        // Two of the listed programs; the earlier one in the list is the one started.
        for (QString name : {"xcalc", "kcalc"}) {
            QFile script(bin.filePath(name));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QString("#!/bin/sh\necho started > '%1'\n").arg(bin.filePath(name + ".ran")).toUtf8());
            script.close();
            // The owner must be able to run the script for it to be found and started through
            // PATH.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
        ModalCatcher catcher;
        s.choose("mnuMSCalculator");
        qputenv("PATH", path);
        // The program is started without waiting, so the marker is polled for. Only kcalc's marker
        // appears, so kcalc stands before xcalc in the program's list.
        QTRY_VERIFY(QFile::exists(bin.filePath("kcalc.ran")));
        QVERIFY(!QFile::exists(bin.filePath("xcalc.ran")));
        // Starting a calculator shows no message.
        QCOMPARE(catcher.count(), 0);
    }

    void printerSetupCancelIsSilent() {
        Shell& s = start();
        ModalCatcher catcher;
        s.choose("mnuPrinterSet");
        // The catcher takes the printer dialog as the one modal window. Since it is not a message
        // box and no message follows, a cancelled setup is silent.
        QCOMPARE(catcher.count(), 1);
        QVERIFY(!catcher.last().isMessageBox);
        QVERIFY(catcher.last().className.contains("PrintDialog"));
        QVERIFY(s.main->isVisible());
    }

    // Printer Setup chooses the printer: its dialog says so, and its accept button does not
    // say that it prints.
    void printerSetupChoosesThePrinter() {
        Shell& s = start();
        ModalCatcher catcher;
        s.choose("mnuPrinterSet");
        QCOMPARE(catcher.count(), 1);
        // The dialog's title and its accept button name the choice of a printer, not a print.
        QCOMPARE(catcher.last().title, QString("Printer Setup"));
        QCOMPARE(catcher.last().acceptText, QString("OK"));
    }

    // The settings when a calculator opens, the print database and a report template when
    // it prints, the help viewer's module when the help is first asked for.
    void spoiltFileIsNamedWithItsFault_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("spoil");
        QTest::addColumn<qint64>("keep");  // the length a file is cut to
        QTest::addColumn<int>("meeting");
        QTest::addColumn<QString>("reason");  // empty: cut short, as the lengths say
        // `keep` defaults to 0 and is read only by cut-short rows.
        const auto row = [](const char* name, const char* file, Spoil spoil, Meeting meeting, const char* reason,
                            qint64 keep = 0) {
            QTest::newRow(name) << file << int(spoil) << keep << int(meeting) << reason;
        };
        // Cut to 5000 bytes; the empty reason lets the test build the message from the file's real
        // length.
        row("settings cut short", "Settings.db", Spoil::CutShort, Meeting::OpenMonthly, "", 5000);
        row("settings a folder", "Settings.db", Spoil::Folder, Meeting::OpenMonthly, "it is a folder, not a file");
        row("settings missing", "Settings.db", Spoil::Missing, Meeting::OpenMonthly, "the file does not exist");
        row("print database cut short", "Crysprin.db", Spoil::CutShort, Meeting::PrintMonthly, "", 5000);
        row("template missing", "Monthly.rpt", Spoil::Missing, Meeting::PrintMonthly, "the file does not exist");
        row("template a folder", "Monthly.rpt", Spoil::Folder, Meeting::PrintMonthly, "it is a folder, not a file");
        row("template unreadable", "Monthly.rpt", Spoil::Unreadable, Meeting::PrintMonthly,
            "the file may not be read (no read permission)");
        row("help view missing", "gravon_helpview.so", Spoil::Missing, Meeting::OpenHelp, "the file does not exist");
        row("help view a folder", "gravon_helpview.so", Spoil::Folder, Meeting::OpenHelp, "it is a folder, not a file");
        row("help view unreadable", "gravon_helpview.so", Spoil::Unreadable, Meeting::OpenHelp,
            "the file may not be read (no read permission)");
    }
    void spoiltFileIsNamedWithItsFault() {
        QFETCH(QString, file);
        QFETCH(int, spoil);
        QFETCH(qint64, keep);
        QFETCH(int, meeting);
        QFETCH(QString, reason);
        const Spoil how = Spoil(spoil);
        // A process that can read files without read permission cannot show the fault, so such
        // rows are skipped.
        if (how == Spoil::Unreadable && ReadsUnreadableFiles()) QSKIP("this process reads files without read permission");
        const QString path = dir_->folder().file(file);
        // The module lies beside the executable; here a copy lies in the program folder.
        if (file.endsWith(QLatin1String(".so")) && how == Spoil::Unreadable)
            QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file, path));
        // The intact size is read before the file is spoilt, e.g. a file of N bytes cut to 5000
        // gives "it is cut short (5000 of N bytes)".
        if (reason.isEmpty()) reason = QStringLiteral("it is cut short (%1 of %2 bytes)").arg(keep).arg(QFileInfo(path).size());
        const QString expected = MessageFor(file, path, reason);

        // The catcher exists before any window opens, so every message box the case shows is
        // counted.
        ModalCatcher catcher;
        switch (Meeting(meeting)) {
        case Meeting::OpenMonthly: {
            // SpoilFile returns an empty string on success, or otherwise what went wrong.
            QCOMPARE(SpoilFile(path, how, keep), QString());
            ChildWindow* w = openMonthly();
            QCOMPARE(catcher.count(), 1);
            QCOMPARE(catcher.last().text, expected);
            QCOMPARE(catcher.last().icon, QMessageBox::Critical);
            QVERIFY(w && w->isVisible());  // the window opens all the same
            break;
        }
        case Meeting::PrintMonthly: {
            ChildWindow* w = openMonthly();
            QVERIFY(w);
            QCOMPARE(catcher.count(), 0);
            // The file is spoilt only after the window opened without a message, so the fault is
            // met by the print alone.
            QCOMPARE(SpoilFile(path, how, keep), QString());
            Click(w, QStringLiteral("cmdPrint"));
            Click(w, QStringLiteral("cmdVR"));
            // The message may come after the click returns, so the test waits for it.
            QVERIFY(catcher.waitForCount(1));
            QCOMPARE(catcher.last().text, expected);
            // Only the print database has a way to go on: an Information message, then a preview
            // made with the new database. Templates give a Critical message and no preview.
            const bool goesOn = file == QLatin1String("Crysprin.db");
            QCOMPARE(catcher.last().icon, goesOn ? QMessageBox::Information : QMessageBox::Critical);
            QCOMPARE(shell_->report.lastPreview() != nullptr, goesOn);
            if (goesOn) shell_->report.lastPreview()->close();
            QVERIFY(w->isVisible());
            break;
        }
        case Meeting::OpenHelp: {
            QCOMPARE(SpoilFile(path, how, keep), QString());
            // The warning must be expected before it is logged, with its exact "frmBrowser: "
            // prefix. QTest fails the test if the expected message is never logged.
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("frmBrowser: ") + expected));
            // The viewer is built without a parent and owned by the unique_ptr, so it is deleted
            // when the case ends.
            auto viewer = std::make_unique<frmBrowser>(dir_->folder(), path, nullptr);
            viewer->Form_Load();
            QCOMPARE(viewer->viewError(), expected);
            QVERIFY(viewer->isVisible());
            QCOMPARE(catcher.count(), 0);
            break;
        }
        }
        // Owner read and write are given back, so a file made unreadable can be removed with the
        // folder in cleanup.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
};

// Runs each private slot of TestMainWindow, once per data row where the slot has a _data
// companion, with init before it and cleanup after it.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

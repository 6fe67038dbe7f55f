#include "app/mdiform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>

#include "app/frmabout.h"
#include "app/frmbrowser.h"
#include "app/startuppreference.h"
#include "app/version.h"
#include "finance/financewindows.h"
#include "package/packagewindows.h"
#include "periodic/periodicwindows.h"
#include "platform/appcontext.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/reportcontrol.h"
#include "platform/reportpreview.h"
#include "platform/twips.h"
#include "vehicle/vehiclewindows.h"

namespace gravon {

namespace {

const QColor kBackground(192, 192, 192);

// The area behind the child windows: light grey with the picture scaled to fit and
// centred.
class BackgroundArea : public QMdiArea {
public:
    BackgroundArea(const QPixmap& picture, QWidget* parent) : QMdiArea(parent), picture_(picture) {
        setBackground(kBackground);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QMdiArea::paintEvent(event);
        if (picture_.isNull()) return;
        const QSize room = viewport()->size();
        if (scaled_.isNull() || scaledFor_ != room) {
            scaled_ = picture_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scaledFor_ = room;
        }
        QPainter painter(viewport());
        painter.drawPixmap((room.width() - scaled_.width()) / 2, (room.height() - scaled_.height()) / 2, scaled_);
    }

private:
    const QPixmap& picture_;
    QPixmap scaled_;
    QSize scaledFor_;
};

enum class AfterShow { Nothing, Cascade, CompanyCar };

struct Calculator {
    const char* command;
    const char* window;
    ChildWindow* (*create)(AppContext&);
    AfterShow after;
};

const Calculator kCalculators[] = {
    {"mnuGravonMon", "frmGravonMon", CreateFrmGravonMon, AfterShow::Cascade},
    {"mnuGravonAnn", "frmGravonAnn", CreateFrmGravonAnn, AfterShow::Cascade},
    {"mnuMaplorMon", "frmMaplorMon", CreateFrmMaplorMon, AfterShow::Cascade},
    {"mnuMaplorAnn", "frmMaplorAnn", CreateFrmMaplorAnn, AfterShow::Cascade},
    {"mnuAnnual", "frmAnnual", CreateFrmAnnual, AfterShow::Nothing},
    {"mnuMonthly", "frmMonthly", CreateFrmMonthly, AfterShow::Nothing},
    {"mnuFortNight", "frmFortNight", CreateFrmFortNight, AfterShow::Nothing},
    {"mnuWeekly", "frmWeekly", CreateFrmWeekly, AfterShow::Nothing},
    {"mnuDaily", "frmDaily", CreateFrmDaily, AfterShow::Nothing},
    {"Spryla", "frmSpryla", CreateFrmSpryla, AfterShow::Nothing},
    {"mnuCompCar", "frm2012CompCar", CreateFrm2012CompCar, AfterShow::CompanyCar},
    {"mnuCarAll1", "frmCarAll1", CreateFrmCarAll1, AfterShow::Cascade},
    {"mnuInflationProject", "frmInflation", CreateFrmInflation, AfterShow::Nothing},
    {"mnuLoans", "frmLoans", CreateFrmLoans, AfterShow::Nothing},
    {"mnuLoansBuster", "frmLoanBuster", CreateFrmLoanBuster, AfterShow::Nothing},
    {"mnuLoansComparison", "frmLoanComp", CreateFrmLoanComp, AfterShow::Nothing},
    {"mnuDailyBalance", "frmDayBal", CreateFrmDayBal, AfterShow::Nothing},
};

const QString kHelpViewer = QStringLiteral("frmBrowser");
const QString kAboutBox = QStringLiteral("frmAbout");

}  // namespace

MDIForm1::MDIForm1(AppContext& app) : app_(app) {
    setObjectName(QStringLiteral("MDIForm1"));
    setAttribute(Qt::WA_QuitOnClose);
    // A missing or unreadable picture leaves the plain grey background.
    picture_.load(app_.folder.file(QStringLiteral("Gravon.jpg")));
    area_ = new BackgroundArea(picture_, this);
    area_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(area_);
    host_ = new ChildWindowHost(area_);
    setWindowTitle(MainCaption());
    BuildMenus();
    resize(Twips(9870), Twips(7950));
    setWindowState(Qt::WindowMaximized);
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::BuildMenus() {
    QMenuBar* bar = menuBar();
    auto menu = [&](const char* name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    auto item = [this](QWidget* on, const char* name, const QString& caption, auto handler) {
        auto* action = new QAction(caption, on);
        action->setObjectName(QLatin1String(name));
        on->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto separator = [](QMenu* m, const char* name) { m->addSeparator()->setObjectName(QLatin1String(name)); };
    auto calculator = [&](QWidget* on, const char* command, const QString& caption) {
        const QString name = QLatin1String(command);
        item(on, command, caption, [this, name] { OpenCalculator(name); });
    };

    QMenu* file = menu("mnuFile", QStringLiteral("&File"));
    item(file, "mnuNew", QStringLiteral("&Initialise All"), [this] { InitialiseAll(); });
    separator(file, "Space1");
    item(file, "mnuPrinterSet", QStringLiteral("&Printer Setup"), [this] { PrinterSetup(); });
    separator(file, "Space2");
    item(file, "mnuExit", QStringLiteral("E&xit"), [this] { close(); });

    QMenu* gravon = menu("mnuGravon", QStringLiteral("&Gravon"));
    calculator(gravon, "mnuGravonMon", QStringLiteral("&Monthly"));
    calculator(gravon, "mnuGravonAnn", QStringLiteral("&Annual"));

    QMenu* maplor = menu("mnuMaplor", QStringLiteral("M&aplor"));
    calculator(maplor, "mnuMaplorMon", QStringLiteral("&Monthly"));
    calculator(maplor, "mnuMaplorAnn", QStringLiteral("&Annual"));

    QMenu* numoras = menu("mnuNumora", QStringLiteral("&Numoras"));
    calculator(numoras, "mnuAnnual", QStringLiteral("&Annual"));
    calculator(numoras, "mnuMonthly", QStringLiteral("&Monthly"));
    calculator(numoras, "mnuFortNight", QStringLiteral("&FortNightly"));
    calculator(numoras, "mnuWeekly", QStringLiteral("&Weekly"));
    calculator(numoras, "mnuDaily", QStringLiteral("&Daily"));

    calculator(bar, "Spryla", QStringLiteral("Spryla"));

    QMenu* car = menu("mnuCarCalcs", QStringLiteral("&Car Calculations"));
    calculator(car, "mnuCompCar", QStringLiteral("&Company car"));
    calculator(car, "mnuCarAll1", QStringLiteral("Car Allowance"));

    QMenu* business = menu("mnuBusinessCalcs", QStringLiteral("Bu&siness Calculations"));
    calculator(business, "mnuInflationProject", QStringLiteral("Inflation Projections"));
    calculator(business, "mnuLoans", QStringLiteral("Loans"));
    calculator(business, "mnuLoansBuster", QStringLiteral("Loan buster"));
    calculator(business, "mnuLoansComparison", QStringLiteral("Loan comparison"));
    calculator(business, "mnuDailyBalance", QStringLiteral("Daily balance"));

    item(bar, "mnuMSCalculator", QStringLiteral("&MS-Calculator"), [this] { LaunchCalculator(); });

    QMenu* help = menu("mnuHelp", QStringLiteral("&Help"));
    item(help, "mnuContents", QStringLiteral("Gravon 2014 Help"), [this] { ShowHelp(); });
    separator(help, "Space3");
    item(help, "mnuAbout", QStringLiteral("&About Gravon2014..."), [this] { ShowAbout(); });
}

void MDIForm1::StartUp() {
    setWindowTitle(MainCaption());
    showMaximized();
    QCoreApplication::processEvents();  // let the window paint before the reset
    {
        ScreenHourglass hourglass;
        InitGlobals(app_.state);
    }
    app_.state.CrysprinPath = app_.folder.crysprinPath().toStdString();
    app_.state.SettingsPath = app_.folder.settingsPath().toStdString();
    app_.state.ViewAbout = ReadViewAbout(app_.folder);
    if (app_.state.ViewAbout) {
        ScreenHourglass hourglass;
        ShowAbout();
    }
}

void MDIForm1::OpenCalculator(const QString& command) {
    const Calculator* calculator = nullptr;
    for (const auto& c : kCalculators) {
        if (command == QLatin1String(c.command)) calculator = &c;
    }
    if (!calculator) return;

    WindowHourglass hourglass(this);
    host_->Show(QLatin1String(calculator->window), [this, calculator] { return calculator->create(app_); });
    switch (calculator->after) {
    case AfterShow::Nothing: break;
    case AfterShow::Cascade: host_->Cascade(); break;
    case AfterShow::CompanyCar:
        // Only a main window in its normal state is widened and rearranged.
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
            // The width is the outer one, borders included.
            resize(Twips(13405) - (frameGeometry().width() - width()), height());
            host_->Cascade();
        }
        break;
    }
}

const QStringList& MDIForm1::InitialiseAllOrder() {
    static const QStringList order = {
        "frmAnnual",     "frmMonthly", "frmWeekly",     "frmDaily",     "frm2012CompCar", "frmCarAll1",
        "frmBrowser",    "frmInflation", "frmLoans",    "frmLoanBuster", "frmLoanComp",   "frmDayBal",
        "frmGravonMon",  "frmGravonAnn", "frmMaplorMon", "frmMaplorAnn"};
    return order;
}

void MDIForm1::InitialiseAll() {
    {
        ScreenHourglass hourglass;
        InitGlobals(app_.state);
    }
    for (const QString& name : InitialiseAllOrder()) {
        if (name == kHelpViewer) {
            if (auto* viewer = helpViewer()) viewer->close();
        } else {
            host_->Close(name);  // a window that refuses stays; the rest still close
        }
    }
}

void MDIForm1::PrinterSetup() {
    // Nothing is passed or read back; a cancel is not reported.
    QPrintDialog dialog(&app_.rptMainPrint.printer(), this);
    dialog.exec();
}

const QStringList& MDIForm1::CalculatorPrograms() {
    static const QStringList programs = {"gnome-calculator", "kcalc",        "galculator", "mate-calc",
                                         "qalculate-gtk",    "qalculate-qt", "xcalc"};
    return programs;
}

void MDIForm1::LaunchCalculator() {
    for (const QString& program : CalculatorPrograms()) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty() && QProcess::startDetached(path, {})) return;
    }
    MsgBox(this, QStringLiteral("The Microsoft Calculator is not installed or in the Windows directory"),
           MsgIcon::None);
}

void MDIForm1::PlaceAbout(ChildWindow* about) {
    QMdiSubWindow* sub = about ? about->subWindow() : nullptr;
    if (!sub) return;
    // Left = (W - w) / 2, Top = (H - h) / 4 of the main window's and the box's outer sizes.
    const QSize outer = frameGeometry().size();
    sub->move((outer.width() - sub->width()) / 2, (outer.height() - sub->height()) / 4);
}

void MDIForm1::ShowAbout() {
    ChildWindow* about = host_->Show(kAboutBox, [this] { return new frmAbout(app_); });
    PlaceAbout(about);
}

frmBrowser* MDIForm1::helpViewer() const {
    // A viewer that was closed waits to be destroyed; it no longer counts as open.
    return help_ && help_->isVisible() ? help_.data() : nullptr;
}

void MDIForm1::ShowHelp() {
    if (auto* viewer = helpViewer()) {
        viewer->raise();
        viewer->activateWindow();
        return;
    }
    help_ = new frmBrowser(app_.folder, this);
    help_->Form_Load();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // Every child is asked first; one refusal keeps everything open.
    if (!host_->QueryCloseAll() || !host_->CloseAll(/*alreadyAsked=*/true)) {
        event->ignore();
        return;
    }
    if (auto* viewer = helpViewer()) viewer->close();
    // The report previews belong to the report control on this window and end with it,
    // so that no window outlives the program's exit.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<ReportPreview*>(window)) preview->close();
    }
    event->accept();
}

}  // namespace gravon

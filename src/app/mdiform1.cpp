#include "app/mdiform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QShortcut>
#include <QStandardPaths>
#include <algorithm>
#include <vector>

#include "app/backgroundarea.h"
#include "app/calculators.h"
#include "app/frmabout.h"
#include "app/frmbrowser.h"
#include "app/startuppreference.h"
#include "app/version.h"
#include "platform/appcontext.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "report/reportcontrol.h"
#include "report/reportpreview.h"
#include "platform/twips.h"

namespace gravon {

namespace {

const QString kAboutBox = QStringLiteral("frmAbout");

}  // namespace

MDIForm1::MDIForm1(AppContext& app) : app_(app) {
    setObjectName(QStringLiteral("MDIForm1"));
    setAttribute(Qt::WA_QuitOnClose);
    area_ = new BackgroundArea(app_.folder.file(QStringLiteral("Gravon.jpg")), this);
    area_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(area_);
    host_ = new ChildWindowHost(area_);
    setWindowTitle(MainCaption());
    BuildMenus();
    resize(Twips(9870), Twips(7950));
    setWindowState(Qt::WindowMaximized);
}

MDIForm1::~MDIForm1() = default;

const QImage& MDIForm1::backgroundPicture() const { return area_->picture(); }
QMdiArea* MDIForm1::mdiArea() const { return area_; }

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

    QMenu* file = menu("mnuFile", QStringLiteral("&File"));
    item(file, "mnuNew", QStringLiteral("&Initialise All"), [this] { InitialiseAll(); });
    separator(file, "Space1");
    item(file, "mnuPrinterSet", QStringLiteral("&Printer Setup"), [this] { PrinterSetup(); });
    separator(file, "Space2");
    item(file, "mnuExit", QStringLiteral("E&xit"), [this] { close(); });

    // The calculators, each in its menu; a menu is made where its first item stands.
    QHash<const CalculatorMenu*, QMenu*> menus;
    for (const Calculator& c : Calculators()) {
        QWidget* on = bar;
        if (c.menu) {
            if (!menus.contains(c.menu)) menus.insert(c.menu, menu(c.menu->name, QString::fromUtf8(c.menu->caption)));
            on = menus.value(c.menu);
        }
        item(on, c.window.command, QString::fromUtf8(c.window.caption), [this, &c] { OpenCalculator(c); });
    }

    item(bar, "mnuMSCalculator", QStringLiteral("&MS-Calculator"), [this] { LaunchCalculator(); });

    QMenu* help = menu("mnuHelp", QStringLiteral("&Help"));
    item(help, "mnuContents", QStringLiteral("Gravon 2014 Help"), [this] { ShowHelp(); });
    separator(help, "Space3");
    item(help, "mnuAbout", QStringLiteral("&About Gravon2014..."), [this] { ShowAbout(); });

    // F10 is the keyboard's way into the menus, whatever window has the focus.
    auto* intoMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(intoMenus, &QShortcut::activated, this, [bar, file] { bar->setActiveAction(file->menuAction()); });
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
    // Told once, at once: without a data folder nothing the user saves or prints is kept.
    if (!app_.folder.fault().isEmpty()) MsgBox(this, app_.folder.faultMessage(), MsgIcon::Critical);
    if (app_.state.ViewAbout) {
        ScreenHourglass hourglass;
        ShowAbout();
    }
}

void MDIForm1::OpenCalculator(const Calculator& calculator) {
    WindowHourglass hourglass(this);
    ShowCalculator(calculator);
    switch (calculator.after) {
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

ChildWindow* MDIForm1::ShowCalculator(const Calculator& calculator) {
    const FamilyWindow& window = calculator.window;
    return host_->Show(QString::fromLatin1(window.className), [this, &window] { return window.make(app_); });
}

void MDIForm1::InitialiseAll() {
    {
        ScreenHourglass hourglass;
        InitGlobals(app_.state);
    }
    // The windows close in a fixed order, the help viewer among them. A window that
    // refuses stays; the rest still close.
    std::vector<std::pair<int, const Calculator*>> order{{kHelpViewerInitialiseOrder, nullptr}};
    for (const Calculator& c : Calculators())
        if (c.initialiseOrder > 0) order.emplace_back(c.initialiseOrder, &c);
    std::sort(order.begin(), order.end());
    for (const auto& [place, calculator] : order) {
        if (!calculator) {
            if (auto* viewer = helpViewer()) viewer->close();
        } else if (ChildWindow* window = host_->Find(QString::fromLatin1(calculator->window.className))) {
            window->Unload();
        }
    }
}

void MDIForm1::PrinterSetup() { app_.rptMainPrint().printerSetup(this); }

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

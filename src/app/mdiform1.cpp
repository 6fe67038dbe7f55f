#include "app/mdiform1.h"

#include <QApplication>
#include <QHash>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QImageReader>
#include <QScreen>
#include <QGuiApplication>
#include <QMenuBar>
#include <QShortcut>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <future>

#include "app/calculators/calculators.h"
#include "app/frmabout.h"
#include "app/frmbrowser.h"
#include "app/programmodule.h"
#include "app/startuppreference.h"
#include "app/version.h"
#include "platform/appcontext.h"
#include "platform/hourglass.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

namespace gravon {

namespace {

const QColor kBackground(192, 192, 192);

// The background picture, decoded no larger than `room` (a smaller decode is faster and
// lighter than the whole picture scaled down afterwards). A missing or unreadable picture
// gives a null image. Safe on any thread.
QImage DecodeBackground(const QString& file, QSize room) {
    QImageReader reader(file);
    const QSize full = reader.size();
    if (room.isValid() && full.isValid() && (full.width() > room.width() || full.height() > room.height()))
        reader.setScaledSize(full.scaled(room, Qt::KeepAspectRatio));
    return reader.read();
}

}  // namespace

// The area behind the child windows: light grey with the picture scaled to fit and
// centred. The picture is decoded on a thread of its own while the rest of the main
// window is built, and taken when it is first needed.
class BackgroundArea : public QMdiArea {
public:
    BackgroundArea(std::future<QImage> decoding, QWidget* parent)
        : QMdiArea(parent), decoding_(std::move(decoding)) {
        setBackground(kBackground);
    }

    const QImage& picture() {
        if (decoding_.valid()) picture_ = decoding_.get();
        return picture_;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QMdiArea::paintEvent(event);
        if (picture().isNull()) return;
        const QSize room = viewport()->size();
        const QSize shown = picture_.size().scaled(room, Qt::KeepAspectRatio);
        QPainter painter(viewport());
        // Shrinking by less than a tenth is drawn unfiltered: the two cannot be told apart
        // (they differ by a fraction of a shade on average), and filtered shrinking sets up
        // a pool of threads, which at start costs more than all the rest of the paint. A
        // maximised main window shrinks its picture by about a hundredth.
        const bool slightShrink = shown.width() <= picture_.width() && shown.width() * 10 >= picture_.width() * 9;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !slightShrink);
        painter.drawImage(QRect(QPoint((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2), shown),
                          picture_);
    }

private:
    std::future<QImage> decoding_;
    QImage picture_;
};

namespace {

enum class AfterShow { Nothing, Cascade, CompanyCar };

// The calculator menus: objectName and caption.
struct CalculatorMenu {
    const char* name;
    const char* caption;
};
constexpr CalculatorMenu kGravonMenu{"mnuGravon", "&Gravon"};
constexpr CalculatorMenu kMaplorMenu{"mnuMaplor", "M&aplor"};
constexpr CalculatorMenu kNumorasMenu{"mnuNumora", "&Numoras"};
constexpr CalculatorMenu kCarMenu{"mnuCarCalcs", "&Car Calculations"};
constexpr CalculatorMenu kBusinessMenu{"mnuBusinessCalcs", "Bu&siness Calculations"};

// Each calculator once: its menu command, the menu it stands in (null: the menu bar
// itself) and its caption there, its window's class name (the calculators module makes
// the window by it), what follows its showing, and its place in the order in which
// "&Initialise All" closes the windows (0: "&Initialise All" leaves it open). Listed in
// the order of the menus.
struct Calculator {
    const char* command;
    const CalculatorMenu* menu;
    const char* caption;
    const char* window;
    AfterShow after;
    int initialiseOrder;
};

const Calculator kCalculators[] = {
    {"mnuGravonMon", &kGravonMenu, "&Monthly", "frmGravonMon", AfterShow::Cascade, 13},
    {"mnuGravonAnn", &kGravonMenu, "&Annual", "frmGravonAnn", AfterShow::Cascade, 14},
    {"mnuMaplorMon", &kMaplorMenu, "&Monthly", "frmMaplorMon", AfterShow::Cascade, 15},
    {"mnuMaplorAnn", &kMaplorMenu, "&Annual", "frmMaplorAnn", AfterShow::Cascade, 16},
    {"mnuAnnual", &kNumorasMenu, "&Annual", "frmAnnual", AfterShow::Nothing, 1},
    {"mnuMonthly", &kNumorasMenu, "&Monthly", "frmMonthly", AfterShow::Nothing, 2},
    {"mnuFortNight", &kNumorasMenu, "&FortNightly", "frmFortNight", AfterShow::Nothing, 0},
    {"mnuWeekly", &kNumorasMenu, "&Weekly", "frmWeekly", AfterShow::Nothing, 3},
    {"mnuDaily", &kNumorasMenu, "&Daily", "frmDaily", AfterShow::Nothing, 4},
    {"Spryla", nullptr, "Spryla", "frmSpryla", AfterShow::Nothing, 0},
    {"mnuCompCar", &kCarMenu, "&Company car", "frm2012CompCar", AfterShow::CompanyCar, 5},
    {"mnuCarAll1", &kCarMenu, "Car Allowance", "frmCarAll1", AfterShow::Cascade, 6},
    {"mnuInflationProject", &kBusinessMenu, "Inflation Projections", "frmInflation", AfterShow::Nothing, 8},
    {"mnuLoans", &kBusinessMenu, "Loans", "frmLoans", AfterShow::Nothing, 9},
    {"mnuLoansBuster", &kBusinessMenu, "Loan buster", "frmLoanBuster", AfterShow::Nothing, 10},
    {"mnuLoansComparison", &kBusinessMenu, "Loan comparison", "frmLoanComp", AfterShow::Nothing, 11},
    {"mnuDailyBalance", &kBusinessMenu, "Daily balance", "frmDayBal", AfterShow::Nothing, 12},
};

// The help viewer closes among the calculators, in this place.
constexpr int kHelpViewerInitialiseOrder = 7;

const QString kHelpViewer = QStringLiteral("frmBrowser");
const QString kAboutBox = QStringLiteral("frmAbout");

}  // namespace

MDIForm1::MDIForm1(AppContext& app, QString calculatorsModule)
    : app_(app), calculatorsModule_(std::move(calculatorsModule)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setAttribute(Qt::WA_QuitOnClose);
    // A missing or unreadable picture leaves the plain grey background.
    const QScreen* screen = QGuiApplication::primaryScreen();
    area_ = new BackgroundArea(std::async(std::launch::async, DecodeBackground,
                                          app_.folder.file(QStringLiteral("Gravon.jpg")),
                                          screen ? screen->availableSize() : QSize()),
                               this);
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
    for (const Calculator& c : kCalculators) {
        QWidget* on = bar;
        if (c.menu) {
            if (!menus.contains(c.menu)) menus.insert(c.menu, menu(c.menu->name, QString::fromUtf8(c.menu->caption)));
            on = menus.value(c.menu);
        }
        const QString command = QLatin1String(c.command);
        item(on, c.command, QString::fromUtf8(c.caption), [this, command] { OpenCalculator(command); });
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
    if (!calculator) {
        qWarning("MDIForm1: no calculator has the command \"%s\"", qPrintable(command));
        return;
    }

    WindowHourglass hourglass(this);
    Calculators* calculators = this->calculators();
    if (!calculators) return;
    const QString window = QLatin1String(calculator->window);
    if (!host_->Show(window, [this, calculators, window] { return calculators->Create(window, app_); })) {
        qWarning("MDIForm1: the calculators module makes no window \"%s\"", qPrintable(window));
        return;
    }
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
    static const QStringList order = [] {
        QList<QPair<int, QString>> places{{kHelpViewerInitialiseOrder, kHelpViewer}};
        for (const Calculator& c : kCalculators)
            if (c.initialiseOrder > 0) places.append({c.initialiseOrder, QLatin1String(c.window)});
        std::sort(places.begin(), places.end());
        QStringList names;
        for (const auto& p : places) names.append(p.second);
        return names;
    }();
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
    if (Calculators* calculators = this->calculators()) calculators->PrinterSetup(app_.rptMainPrint(), this);
}

QString MDIForm1::CalculatorsModulePath() { return ProgramModulePath(QStringLiteral(GRAVON_CALCULATORS_MODULE)); }

Calculators* MDIForm1::calculators() {
    if (calculators_) return calculators_;
    QString reason;
    calculators_ = LoadProgramModule<Calculators>(calculatorsModule_, QStringLiteral("it is not the calculators' module"),
                                                  reason);
    if (!calculators_) {
        MsgBox(this,
               QStringLiteral("The calculators cannot be opened: their module %1 could not be loaded (%2).")
                   .arg(QDir::toNativeSeparators(calculatorsModule_), reason),
               MsgIcon::Critical);
        return nullptr;
    }
    if (!app_.report) app_.report = calculators_->MakeReportControl(app_.folder, this);
    return calculators_;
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
    // so that no window outlives the program's exit. They are known by their class's name:
    // the report engine is the calculators module's.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("gravon::ReportPreview")) window->close();
    }
    event->accept();
}

}  // namespace gravon

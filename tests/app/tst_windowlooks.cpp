// Every calculator window and the about box as the shell opens them: one font at one
// size, captions that fit their controls, and a Tab order that visits only what the user
// can see, staying inside a panel while it is up. With GRAVON_PICTURES set to a folder,
// each window is also saved there as a picture, once plain and once with each of its
// panels up (scripts/screenshots does that); with GRAVON_TAB_ORDER set, each window's
// Tab order is listed.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include "app/frmabout.h"
#include "app/shellfixture.h"
#include "finance/financewindows.h"
#include "package/packagewindows.h"
#include "periodic/periodicwindows.h"
#include "platform/controls.h"
#include "vehicle/vehiclewindows.h"

using namespace gravon;
using namespace gravon::test;

namespace {

using Factory = ChildWindow* (*)(AppContext&);
struct Calculator {
    const char* className;
    Factory create;
};
ChildWindow* CreateAbout(AppContext& app) { return new frmAbout(app); }

const Calculator kCalculators[] = {
    {"frmGravonAnn", CreateFrmGravonAnn}, {"frmGravonMon", CreateFrmGravonMon},
    {"frmMaplorAnn", CreateFrmMaplorAnn}, {"frmMaplorMon", CreateFrmMaplorMon},
    {"frmAnnual", CreateFrmAnnual},       {"frmMonthly", CreateFrmMonthly},
    {"frmFortNight", CreateFrmFortNight}, {"frmWeekly", CreateFrmWeekly},
    {"frmDaily", CreateFrmDaily},         {"frmSpryla", CreateFrmSpryla},
    {"frm2012CompCar", CreateFrm2012CompCar}, {"frmCarAll1", CreateFrmCarAll1},
    {"frmInflation", CreateFrmInflation}, {"frmLoans", CreateFrmLoans},
    {"frmLoanBuster", CreateFrmLoanBuster}, {"frmLoanComp", CreateFrmLoanComp},
    {"frmDayBal", CreateFrmDayBal},       {"frmAbout", CreateAbout},
};

// The sizes the windows state for single captions: the loans title, the "X" of the
// travel allowance panel and the small hints beside the name boxes of the print panels.
bool StatedOtherSize(const QWidget* w) {
    const double size = w->font().pointSizeF();
    return size == 9.75 || size == 14.25 || size == 6.75;
}

QString Shown(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove('&');
    caption.replace('\x01', '&');
    return caption;
}

// Blanks at a caption's end take no room that shows.
QString WithoutTrailingBlanks(QString text) {
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

// Where a caption does not fit: its own width needed against the width it has.
QString CaptionFault(QWidget* w) {
    const QFontMetrics metrics(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) return {};
        int widest = 0;
        for (const QString& line : label->text().split('\n'))
            widest = std::max(widest, metrics.horizontalAdvance(WithoutTrailingBlanks(line)));
        if (widest > label->contentsRect().width())
            return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(label->objectName(), label->text()).arg(widest).arg(label->contentsRect().width());
        return {};
    }
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        const bool radio = qobject_cast<QRadioButton*>(w);
        const int indicator =
            w->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w) +
            w->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        const int need = indicator + metrics.horizontalAdvance(WithoutTrailingBlanks(Shown(button->text())));
        if (!button->text().isEmpty() && need > button->width())
            return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(w->objectName(), button->text()).arg(need).arg(button->width());
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        const int need = metrics.horizontalAdvance(Shown(button->text())) + 4;
        if (need > button->width())
            return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(w->objectName(), button->text()).arg(need).arg(button->width());
    }
    return {};
}

// The frames a window keeps hidden until one of its buttons brings them up.
QList<Frame*> HiddenPanels(ChildWindow* window) {
    QList<Frame*> panels;
    for (Frame* frame : window->findChildren<Frame*>()) {
        if (frame->parentWidget() == window && !frame->isVisibleTo(window) && !frame->findChildren<QWidget*>().isEmpty())
            panels << frame;
    }
    return panels;
}

// Press Tab from the focus until it comes round again; the names of the stops in order.
QList<QWidget*> TabWalk(QWidget* window) {
    QList<QWidget*> walk;
    for (int i = 0; i < 200; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        if (walk.contains(focus)) break;
        walk << focus;
        QTest::keyClick(focus, Qt::Key_Tab);
        if (!window->isVisible()) break;
    }
    return walk;
}

}  // namespace

class TestWindowLooks : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> dir_;
    std::unique_ptr<Shell> shell_;

    ChildWindow* open(const Calculator& calculator) {
        shell_->main->show();
        QApplication::setActiveWindow(shell_->main.get());
        ChildWindow* window =
            shell_->main->host().Show(QLatin1String(calculator.className), [this, calculator] { return calculator.create(shell_->app); });
        if (window && window->subWindow()) window->subWindow()->move(0, 0);
        if (!QTest::qWaitForWindowActive(shell_->main.get())) qWarning("main window not active");
        return window;
    }
    static void save(ChildWindow* window, const QString& suffix) {
        const QString folder = qEnvironmentVariable("GRAVON_PICTURES");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        QWidget* shown = window->subWindow() ? static_cast<QWidget*>(window->subWindow()) : window;
        shown->grab().save(QDir(folder).filePath(window->objectName() + suffix + QStringLiteral(".png")));
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        dir_ = std::make_unique<TempProgramFolder>();
        QVERIFY2(dir_->isValid(), qPrintable(dir_->error()));
        shell_ = std::make_unique<Shell>(dir_->folder());
    }
    void cleanup() {
        shell_.reset();
        dir_.reset();
    }

    void everyWindow_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kCalculators)); ++i) QTest::newRow(kCalculators[i].className) << i;
    }

    // One font family at 8.25 points on every caption, button, option and box (but for
    // the sizes stated for single captions), and every caption fits its control.
    void everyWindow() {
        QFETCH(int, index);
        QCOMPARE(QFontInfo(BoldFont()).family(), QStringLiteral("Liberation Sans"));  // installed and used
        ChildWindow* window = open(kCalculators[index]);
        QVERIFY(window);
        save(window, QString());
        QStringList faults;
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        for (QWidget* w : controls) {
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
            if (qobject_cast<NumBox*>(w) && static_cast<NumBox*>(w)->isReadOnly()) continue;  // may shrink a long figure
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || w->isHidden()) continue;
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->text().isEmpty()) continue;
            if (w->font().family() != QStringLiteral("Liberation Sans") && !StatedOtherSize(w))
                faults << QStringLiteral("%1 in %2").arg(w->objectName(), w->font().family());
            else if (w->font().pointSizeF() != 8.25 && !StatedOtherSize(w))
                faults << QStringLiteral("%1 at %2 pt").arg(w->objectName()).arg(w->font().pointSizeF());
            const QString fit = CaptionFault(w);
            if (!fit.isEmpty()) faults << fit;
        }
        // Options side by side never overlap, so no caption runs into the next circle.
        for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
            for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
                const QRect a = option->geometry(), b = other->geometry();
                const bool sameRow = std::abs(a.top() - b.top()) < a.height() / 2;
                if (other != option && !option->isHidden() && !other->isHidden() && sameRow &&
                    a.left() < b.right() && b.left() < a.right())
                    faults << QStringLiteral("%1 overlaps %2").arg(option->objectName(), other->objectName());
            }
        }
        for (Frame* panel : HiddenPanels(window)) {
            panel->showInFront();
            save(window, QStringLiteral("-") + panel->objectName());
            panel->hide();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // Tab visits only visible, enabled controls of the window, never the window's frame,
    // and comes round; with a panel up it stays inside the panel.
    void tabOrder() {
        QFETCH(int, index);
        ChildWindow* window = open(kCalculators[index]);
        QVERIFY(window);
        const auto check = [&](QWidget* scope, const QString& where) {
            const QList<QWidget*> walk = TabWalk(window);
            QVERIFY2(!walk.isEmpty(), qPrintable(where + ": no focus"));
            QStringList names;
            for (QWidget* w : walk) names << w->objectName();
            if (qEnvironmentVariableIsSet("GRAVON_TAB_ORDER")) qInfo("%s: %s", qPrintable(where), qPrintable(names.join(' ')));
            for (QWidget* w : walk) {
                QVERIFY2(scope->isAncestorOf(w), qPrintable(where + ": " + w->objectName() + " outside; " + names.join(' ')));
                QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(where + ": hidden " + w->objectName()));
            }
            // The walk is the scope's whole order, begun where the focus was.
            QList<QWidget*> stops = TabStops(scope);
            const qsizetype start = stops.indexOf(walk.first());
            QVERIFY2(start >= 0, qPrintable(where + ": started off the order at " + names.first()));
            stops = stops.mid(start) + stops.mid(0, start);
            QCOMPARE(walk, stops);
        };
        check(window, window->objectName());
        for (Frame* panel : HiddenPanels(window)) {
            panel->showInFront();
            if (TabStops(panel).isEmpty()) {
                panel->hide();
                continue;
            }
            check(panel, panel->objectName());
            panel->hide();
        }
    }
    void tabOrder_data() { everyWindow_data(); }
};

QTEST_MAIN(TestWindowLooks)
#include "tst_windowlooks.moc"

// The child-window base and its host: one instance per class, the hook order, refusals,
// the default button, the fixed frame and the Tab order.

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/appcontext.h"
#include "platform/childwindow.h"
#include "platform/controls.h"
#include "platform/looks.h"
#include "platform/twips.h"

using namespace gravon;

namespace {

class ProbeWindow : public ChildWindow {
public:
    ProbeWindow(AppContext& app, const QString& name, QStringList& log)
        : ChildWindow(app, name, name + " caption", 3000, 2000), log_(log) {
        edit = new QLineEdit(this);
        edit->setObjectName("edit");
        ok = new QPushButton("&OK", this);
        ok->setObjectName("cmdOk");
        ok->move(0, 40);
        connect(ok, &QPushButton::clicked, this, [this] { ++clicks; });
        setDefaultButton(ok);
    }
    void Form_Load() override { log_ << objectName() + ":load"; }
    void Form_Activate() override { log_ << objectName() + ":activate"; }
    bool Form_QueryUnload() override {
        log_ << objectName() + ":query";
        return allowClose;
    }
    void Form_Unload() override { log_ << objectName() + ":unload"; }

    QLineEdit* edit;
    QPushButton* ok;
    int clicks = 0;
    bool allowClose = true;

private:
    QStringList& log_;
};

// A form made out of order: the rows' controls created bottom up and right to left, a
// hidden box, a disabled one, a box below the window's edge, an option group, a result
// box, a second column and a panel that covers two rows.
class FormWindow : public ChildWindow {
public:
    explicit FormWindow(AppContext& app) : ChildWindow(app, "frmForm", "Form", 6000, 4000) {
        const auto box = [this](const char* name, int left, int top) {
            auto* b = new NumBox(this, name);
            PlaceTwips(b, left, top, 1200, 285);
            return b;
        };
        auto* ok = new Button(this, "cmdOk", "&OK");
        PlaceTwips(ok, 120, 3000, 1200, 375);
        auto* print = new Button(this, "cmdPrint", "&Print");
        PlaceTwips(print, 1440, 3000, 1200, 375);
        box("numC", 3000, 720);
        box("numB", 1440, 720);
        box("numA", 1440, 360);
        MakeResult(box("numResult", 1440, 1080));
        box("numHidden", 1440, 1440)->hide();
        box("numDisabled", 3000, 1440)->setEnabled(false);
        box("numBelow", 1440, 4500);
        auto* no = new OptionButton(this, "optNo", "&No");
        PlaceTwips(no, 1440, 1800, 900, 255);
        auto* yes = new OptionButton(this, "optYes", "&Yes");
        PlaceTwips(yes, 2400, 1800, 900, 255);
        no->select();
        box("numD", 1440, 2160);
        SetTabColumn(box("numRight", 4560, 360), 1);  // a second column, after the first
        panel = new Frame(this, "fraPanel", QString(), PanelCyan());
        PlaceTwips(panel, 1200, 300, 3600, 1000);
        auto* name = new TextBox(panel, "txtName");
        PlaceTwips(name, 120, 120, 2000, 285);
        auto* cancel = new Button(panel, "cmdCancel", "&Cancel");
        PlaceTwips(cancel, 120, 480, 1200, 375);
        panel->hide();
    }
    Frame* panel;
};

}  // namespace

class TestChildWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    Module1 state_;
    AppContext app_{state_, ProgramFolder(dir_.path()), nullptr};
    QStringList log_;
    int created_ = 0;

    ChildWindowHost::Factory factory(const QString& name) {
        return [this, name] {
            ++created_;
            return new ProbeWindow(app_, name, log_);
        };
    }

private slots:
    void init() {
        log_.clear();
        created_ = 0;
    }

    void oneInstanceAndHookOrder() {
        QMdiArea area;
        area.resize(800, 600);
        area.show();
        ChildWindowHost host(&area);

        auto* a = host.Show("frmA", factory("frmA"));
        QVERIFY(a);
        QCOMPARE(a->objectName(), QString("frmA"));
        QCOMPARE(a->windowTitle(), QString("frmA caption"));
        QCOMPARE(log_, QStringList({"frmA:load", "frmA:activate"}));

        auto* b = host.Show("frmB", factory("frmB"));
        QCOMPARE(created_, 2);
        // Showing the open one again: no second creation or load, it comes to the front.
        QCOMPARE(host.Show("frmA", factory("frmA")), a);
        QCOMPARE(created_, 2);
        QCOMPARE(area.activeSubWindow(), a->subWindow());
        QCOMPARE(log_.count("frmA:load"), 1);
        QCOMPARE(log_.count("frmA:activate"), 2);
        QCOMPARE(host.Find("frmB"), b);
        QCOMPARE(host.Windows(), QList<ChildWindow*>({a, b}));

        // Closing one not open does nothing and creates nothing.
        QVERIFY(host.Close("frmNone"));
        QCOMPARE(created_, 2);

        // After a close the next show creates it afresh.
        QPointer<QMdiSubWindow> sub = a->subWindow();
        QVERIFY(host.Close("frmA"));
        QVERIFY(!host.Find("frmA"));
        QTRY_VERIFY(sub.isNull());
        log_.clear();
        auto* again = host.Show("frmA", factory("frmA"));
        QCOMPARE(created_, 3);
        QCOMPARE(log_, QStringList({"frmA:load", "frmA:activate"}));
        QVERIFY(again->isVisible());
    }

    void refusingWindowStays() {
        QMdiArea area;
        area.show();
        ChildWindowHost host(&area);
        auto* a = static_cast<ProbeWindow*>(host.Show("frmA", factory("frmA")));
        auto* b = static_cast<ProbeWindow*>(host.Show("frmB", factory("frmB")));
        a->allowClose = false;

        // By the host, by its own Unload and by the title bar's close box.
        QVERIFY(!host.Close("frmA"));
        QVERIFY(!a->Unload());
        QVERIFY(!a->subWindow()->close());
        QCOMPARE(host.Find("frmA"), a);
        QVERIFY(!log_.contains("frmA:unload"));

        // Every window is asked, then nothing closes.
        log_.clear();
        QVERIFY(!host.QueryCloseAll());
        QCOMPARE(log_, QStringList({"frmA:query", "frmB:query"}));
        QCOMPARE(host.Windows().size(), 2);

        // Once it agrees, closing after the question does not ask again.
        a->allowClose = true;
        QVERIFY(host.QueryCloseAll());
        log_.clear();
        QVERIFY(host.CloseAll(true));
        QCOMPARE(log_, QStringList({"frmA:unload", "frmB:unload"}));
        QVERIFY(host.Windows().isEmpty());
        Q_UNUSED(b);
    }

    void enterClicksTheDefaultButton_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("return") << true << true << int(Qt::Key_Return) << 1;
        QTest::newRow("keypad enter") << true << true << int(Qt::Key_Enter) << 1;
        QTest::newRow("disabled") << false << true << int(Qt::Key_Return) << 0;
        QTest::newRow("hidden") << true << false << int(Qt::Key_Return) << 0;
        QTest::newRow("other key") << true << true << int(Qt::Key_Space) << 0;
    }
    void enterClicksTheDefaultButton() {
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(int, key);
        QFETCH(int, clicks);
        QMdiArea area;
        area.show();
        ChildWindowHost host(&area);
        auto* w = static_cast<ProbeWindow*>(host.Show("frmA", factory("frmA")));
        QVERIFY(w->ok->isDefault());  // drawn as the default button
        w->ok->setEnabled(enabled);
        w->ok->setVisible(visible);
        // Typed into a text box: the key goes on to the window.
        QTest::keyClick(w->edit, Qt::Key(key));
        QCOMPARE(w->clicks, clicks);
    }

    // Tab goes by the rows (a second column after the first), then the buttons, over what
    // can be reached: the option group is one stop (its selected option) and the arrows
    // move within it; Shift+Tab goes back; neither ever lands on the window's frame. A
    // panel brought to the front takes the focus and keeps it until it is hidden.
    void tabFollowsTheRows() {
        QMdiArea area;
        area.resize(800, 600);
        area.show();
        QApplication::setActiveWindow(&area);
        QVERIFY(QTest::qWaitForWindowActive(&area));
        ChildWindowHost host(&area);
        auto* w = static_cast<FormWindow*>(host.Show("frmForm", [this] { return new FormWindow(app_); }));
        const auto walk = [](bool backwards) {
            QStringList names;
            for (int i = 0; i < 20; ++i) {
                QWidget* focus = QApplication::focusWidget();
                if (!focus || names.contains(focus->objectName())) break;
                names << focus->objectName();
                QTest::keyClick(focus, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            }
            return names;
        };
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("numA"));  // the first stop at opening
        const QStringList order{"numA", "numB", "numC", "optNo", "numD", "numRight", "cmdOk", "cmdPrint"};
        QCOMPARE(walk(false), order);
        QCOMPARE(walk(true), QStringList({"numA", "cmdPrint", "cmdOk", "numRight", "numD", "optNo", "numC", "numB"}));

        w->findChild<QWidget*>("optNo")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("optYes"));
        QVERIFY(w->findChild<OptionButton*>("optYes")->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("numD"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("optYes"));  // the group's selected option

        w->findChild<QWidget*>("cmdPrint")->setFocus(Qt::TabFocusReason);
        w->panel->showInFront();
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtName"));
        QCOMPARE(walk(false), QStringList({"txtName", "cmdCancel"}));
        w->panel->hide();
        QVERIFY(!w->subWindow()->hasFocus());
        w->findChild<QWidget*>("numA")->setFocus(Qt::TabFocusReason);
        QCOMPARE(walk(false), QStringList({"numA", "numB", "numC", "optYes", "numD", "numRight", "cmdOk", "cmdPrint"}));
    }

    void enterOnAFocusedButtonClicksThatButton() {
        QMdiArea area;
        area.show();
        ChildWindowHost host(&area);
        auto* w = static_cast<ProbeWindow*>(host.Show("frmA", factory("frmA")));
        auto* other = new QPushButton("&Cancel", w);
        int otherClicks = 0;
        connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
        other->show();
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Return);
        QCOMPARE(otherClicks, 1);
        QCOMPARE(w->clicks, 0);
    }

    void fixedFrameWithoutMaximise_data() {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("with minimise") << true;
        QTest::newRow("without minimise") << false;
    }
    void fixedFrameWithoutMaximise() {
        QFETCH(bool, minimise);
        QMdiArea area;
        area.resize(900, 700);
        area.show();
        ChildWindowHost host(&area);
        auto* w = host.Show("frmA", [&] { return new ChildWindow(app_, "frmA", "A", 4000, 3000, minimise); });
        QCOMPARE(w->size(), QSize(Twips(4000), Twips(3000)));
        auto* sub = w->subWindow();
        const QSize before = sub->size();
        sub->resize(before + QSize(100, 100));
        QCOMPARE(sub->size(), before);
        QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(bool(sub->windowFlags() & Qt::WindowMinimizeButtonHint), minimise);
        QVERIFY(sub->testAttribute(Qt::WA_DeleteOnClose));
        // Minimised, then chosen again: back at its size.
        sub->showMinimized();
        QVERIFY(sub->isMinimized());
        QCOMPARE(host.Show("frmA", {}), w);
        QVERIFY(!sub->isMinimized());
        QCOMPARE(sub->size(), before);
    }

    void aWindowOfAnotherClassIsReported() {
#ifndef QT_NO_DEBUG
        QSKIP("a debug build stops at the mismatch");
#else
        QMdiArea area;
        area.show();
        ChildWindowHost host(&area);
        QTest::ignoreMessage(QtWarningMsg,
                             "ChildWindowHost: the window shown as \"frmA\" is a \"frmB\"");
        QVERIFY(host.Show("frmA", factory("frmB")));
#endif
    }
};

QTEST_MAIN(TestChildWindow)
#include "tst_childwindow.moc"

// Every calculator window and the about box as the shell opens them: one font at one
// size, captions that fit their controls and keep clear of their neighbours, and a Tab
// order that visits only what the user can see, staying inside a panel while it is up. With GRAVON_PICTURES set to a folder,
// each window is also saved there as a picture, once plain and once with each of its
// panels up (scripts/screenshots does that); with GRAVON_TAB_ORDER set, each window's
// Tab order is listed.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include "app/calculators.h"
#include "app/frmabout.h"
#include "app/shellfixture.h"
#include "platform/controls.h"

using namespace gravon;
using namespace gravon::test;

namespace {

// Every calculator window, named by its menu command, and the about box (no calculator).
struct ShownWindow {
    QByteArray command;
    const Calculator* calculator;
};
const std::vector<ShownWindow> kWindows = [] {
    std::vector<ShownWindow> all;
    for (const Calculator& c : Calculators()) all.push_back({c.window.command, &c});
    all.push_back({"mnuAbout", nullptr});
    return all;
}();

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

// Where a caption's text (and a check box's or option's mark) is drawn, in its parent's
// coordinates; empty for a control without a caption or without one showing. Blanks at the
// end of a line take no room that shows.
QRect CaptionRect(QWidget* w) {
    const QFontMetrics metrics(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
        const QRect room = label->contentsRect();
        QSize size;
        if (label->wordWrap()) {
            size = metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text()).size();
        } else {
            const QStringList lines = label->text().split('\n');
            int widest = 0;
            for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(WithoutTrailingBlanks(line)));
            size = QSize(widest, metrics.height() * int(lines.size()));
        }
        if (size.width() == 0) return {};
        // A label paints inside its own place only (that the caption fits is checked above).
        const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room) & room;
        return text.translated(label->pos());
    }
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        const bool radio = qobject_cast<QRadioButton*>(w);
        const int mark = w->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w);
        const int spacing =
            w->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        const QString shown = WithoutTrailingBlanks(Shown(button->text()));
        const int width = mark + (shown.isEmpty() ? 0 : spacing + metrics.horizontalAdvance(shown));
        const int height = std::max(mark, metrics.height());
        return QRect(w->x(), w->y() + (w->height() - height) / 2, width, height) & w->geometry();
    }
    return {};
}

// The controls a caption may not touch: the shown children of one parent, never Qt's own
// parts.
QList<QWidget*> ShownSiblings(QWidget* parent) {
    QList<QWidget*> shown;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || w->objectName().isEmpty() || w->objectName().startsWith("qt_") || w->isWindow()) continue;
        shown << w;
    }
    return shown;
}

// A caption too close to another control: their objectNames and a description.
struct Touching {
    QString caption, other;
    QString text;
};

// Every caption in `area` (the window, or a panel in front of it) that touches or overlaps
// another shown control of its parent, described as "where: a (rect) touches b (rect)".
// Against a box, button, frame or line a caption keeps at least two clear pixels; against
// another caption (its text) more than a blank's width, so that two captions never read as
// one. A panel in front covers what lies under it by design, so a panel is checked by
// itself.
QList<Touching> CaptionsTouching(QWidget* area, const QList<Frame*>& panels, const QString& where) {
    QList<Touching> faults;
    const auto describe = [](const QRect& r) { return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    QList<QWidget*> parents{area};
    for (QGroupBox* w : area->findChildren<QGroupBox*>())
        if (w->isVisibleTo(area) && !panels.contains(w)) parents << w;
    for (QWidget* parent : parents) {
        const QList<QWidget*> shown = ShownSiblings(parent);
        for (QWidget* a : shown) {
            const QRect caption = CaptionRect(a);
            if (caption.isEmpty()) continue;
            const auto blankOf = [](const QWidget* w) { return QFontMetrics(w->font()).horizontalAdvance(QLatin1Char(' ')); };
            for (QWidget* b : shown) {
                if (b == a || panels.contains(b)) continue;
                const QRect otherCaption = CaptionRect(b);
                const bool captions = !otherCaption.isEmpty();
                if (captions && b->objectName() < a->objectName()) continue;  // each pair of captions once
                const QRect other = captions ? otherCaption : b->geometry();
                // Pixels between them, at least (the narrower blank of two captions).
                const int clear = captions ? std::min(blankOf(a), blankOf(b)) + 1 : 2;
                if (caption.adjusted(-clear, -1, clear, 1).intersects(other))
                    faults << Touching{a->objectName(), b->objectName(),
                                       QStringLiteral("%1: %2 %3 touches %4 %5")
                                           .arg(where, a->objectName(), describe(caption), b->objectName(), describe(other))};
            }
        }
    }
    return faults;
}

// Captions of other windows that are known to touch a neighbour (window, the two controls
// in either order); they are reported as expected failures until their windows are mended.
struct KnownTouching {
    const char* window;
    const char* caption;
    const char* other;
};
const KnownTouching kKnownTouching[] = {
    {"frmGravonAnn", "lbl_numTotCostComp", "numTotCostComp"},
    {"frmGravonMon", "lbl_numTotCostComp", "numTotCostComp"},
    {"frmMaplorAnn", "lbl_numTotCostComp", "numTotCostComp"},
    {"frmMaplorMon", "lbl_numTotCostComp", "numTotCostComp"},
    {"frmMonthly", "lblR_silgEdit16", "lbl_silgEdit16"},
    {"frmLoans", "Check1", "fraIncAmort"},
    {"frmLoanBuster", "lblColon_numPrinAmount", "numPrinAmount"},
    {"frmLoanBuster", "lblColon_numMonRePay", "numMonRePay"},
    {"frmLoanBuster", "lblColon_numAns1_0", "numAns1_0"},
    {"frmLoanBuster", "lblColon_numAns1_1", "numAns1_1"},
    {"frmLoanBuster", "lblColon_numXtraPay", "lbl_numXtraPay"},
    {"frmLoanBuster", "lblColon_numXtraPay", "numXtraPay"},
    {"frmLoanBuster", "lblColon_numAns1_7", "numAns1_7"},
};
bool IsKnown(const QString& window, const Touching& t) {
    for (const KnownTouching& k : kKnownTouching) {
        if (window != QLatin1String(k.window)) continue;
        if ((t.caption == QLatin1String(k.caption) && t.other == QLatin1String(k.other)) ||
            (t.caption == QLatin1String(k.other) && t.other == QLatin1String(k.caption)))
            return true;
    }
    return false;
}

// Windows that show more controls in another state, and how a user gets there.
struct OtherState {
    const char* className;
    const char* name;
    void (*reach)(ChildWindow* window);
};
const OtherState kOtherStates[] = {
    // Two cars bring the auto-split check box.
    {"frm2012CompCar", "two cars",
     [](ChildWindow* w) {
         for (const char* registration : {"CAR 1", "CAR 2"}) {
             QTest::mouseClick(w->findChild<QPushButton*>("cmdAdd"), Qt::LeftButton);
             QTest::keyClicks(w->findChild<QLineEdit*>("txtCCRegNumber"), registration);
         }
     }},
    // "Accurate record kept" Yes shows the actual-cost panel.
    {"frmCarAll1", "actual cost",
     [](ChildWindow* w) { QTest::mouseClick(w->findChild<QRadioButton*>("Option4"), Qt::LeftButton); }},
};

}  // namespace

class TestWindowLooks : public QObject {
    Q_OBJECT

    FreshShell fresh_;

    ChildWindow* open(const ShownWindow& shown) {
        fresh_.shell->main->show();
        QApplication::setActiveWindow(fresh_.shell->main.get());
        ChildWindow* window = shown.calculator ? fresh_.shell->main->ShowCalculator(*shown.calculator)
                                               : fresh_.shell->main->host().Show(QStringLiteral("frmAbout"), [this] {
                                                     return new frmAbout(fresh_.shell->app);
                                                 });
        if (window && window->subWindow()) window->subWindow()->move(0, 0);
        if (!QTest::qWaitForWindowActive(fresh_.shell->main.get())) qWarning("main window not active");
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
        const QString failed = fresh_.make();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    void cleanup() { fresh_.reset(); }

    void everyWindow_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(kWindows.size()); ++i) QTest::newRow(kWindows[i].command.constData()) << i;
    }

    // One font family at 8.25 points on every caption, button, option and box (but for
    // the sizes stated for single captions), and every caption fits its control.
    void everyWindow() {
        QFETCH(int, index);
        QCOMPARE(QFontInfo(BoldFont()).family(), QStringLiteral("Liberation Sans"));  // installed and used
        ChildWindow* window = open(kWindows[index]);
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
        ChildWindow* window = open(kWindows[index]);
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

    // No caption (label, check box, option) touches or overlaps another shown control, in
    // the window as it opens and with each of its panels up.
    void captionsKeepClear() {
        QFETCH(int, index);
        ChildWindow* window = open(kWindows[index]);
        QVERIFY(window);
        const QList<Frame*> panels = HiddenPanels(window);
        QList<Touching> faults = CaptionsTouching(window, panels, window->objectName());
        for (Frame* panel : panels) {
            panel->showInFront();
            faults << CaptionsTouching(panel, panels, window->objectName() + "-" + panel->objectName());
            panel->hide();
        }
        for (const OtherState& state : kOtherStates) {
            if (window->objectName() != QLatin1String(state.className)) continue;
            state.reach(window);
            faults << CaptionsTouching(window, panels, window->objectName() + " (" + state.name + ")");
        }
        QStringList fresh, known;
        for (const Touching& t : faults) (IsKnown(window->objectName(), t) ? known : fresh) << t.text;
        QVERIFY2(fresh.isEmpty(), qPrintable(fresh.join("; ")));
        if (!known.isEmpty()) {
            QEXPECT_FAIL("", "captions of this window known to touch a neighbour", Continue);
            QVERIFY2(known.isEmpty(), qPrintable(known.join("; ")));
        }
    }
    void captionsKeepClear_data() { everyWindow_data(); }
};

QTEST_MAIN(TestWindowLooks)
#include "tst_windowlooks.moc"

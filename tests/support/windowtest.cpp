/*
 * Drives widgets the way a user does in window tests. It makes the offscreen application once,
 * activates a control's top window before each keystroke or click, and types through QTest. It
 * also reads print tables back as maps keyed by field name.
 */
#include "support/windowtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "store/printstore.h"

namespace gravon::test {

void EnsureWidgetApplication() {
    if (qApp) return;
    // Uses offscreen so tests need no display, but keeps any platform the caller has already
    // chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gravon2014";
    static char* argv[] = {name, nullptr};
    // Made once and never destroyed: a static application would be destroyed after the
    // database module's own statics, and its clean-up would then use them (a crash at
    // the end of every benchmark that printed).
    new QApplication(argc, argv);
}

ChildWindow* MakeOtherWindow(AppContext& app) {
    return new ChildWindow(app, QStringLiteral("frmOther"), QStringLiteral("Other"), 2000, 1500);
}

const FamilyWindow& WindowOf(std::span<const FamilyWindow> table, const QString& className) {
    const std::size_t at = WindowIndex(table, className.toStdString());
    // A result at or past the table's size means the name is not there; the run stops instead of
    // indexing out of range.
    if (at >= table.size()) qFatal("no window %s in the table", qPrintable(className));
    return table[at];
}

void ActivateWindowOf(QWidget* w) {
    QWidget* top = w->window();
    if (QApplication::activeWindow() == top) return;
    QApplication::setActiveWindow(top);
    if (!QTest::qWaitForWindowActive(top)) qWarning("window not active");
}

void TypeInto(QLineEdit* box, const QString& text, DateTyping dates) {
    ActivateWindowOf(box);
    box->setFocus(Qt::TabFocusReason);
    QString typed = text;
    // Masked boxes are typed without slashes because the mask supplies them; for example,
    // "01/02/2014" is typed as "01022014" from the first position.
    if (!box->inputMask().isEmpty()) {
        typed.remove(QLatin1Char('/'));
        // Deletes the whole old content first so that no old digits stay behind. An empty text on
        // a masked box falls through to select-all and Delete.
        if (dates == DateTyping::ClearedFirst && !typed.isEmpty()) {
            box->home(false);
            box->end(true);
            QTest::keyClick(box, Qt::Key_Delete);
        }
        if (!typed.isEmpty()) {
            box->home(false);
            QTest::keyClicks(box, typed);
            return;
        }
    }
    box->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, typed);
}

void TypeAndLeave(const QWidget* window, const QString& name, const QString& text, DateTyping dates) {
    QLineEdit* box = Child<QLineEdit>(window, name);
    TypeInto(box, text, dates);
    // Tab moves focus away as a user leaving the box would; it is skipped when typing has already
    // moved the focus.
    if (box->hasFocus()) QTest::keyClick(box, Qt::Key_Tab);
}

void Click(QWidget* control) {
    ActivateWindowOf(control);
    if (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control)) {
        const int mid = control->height() / 2;
        // Clicks the centre of a square at the left end, where the indicator sits, instead of the
        // widget's centre, which may fall on a wide label.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(mid, mid));
        return;
    }
    QTest::mouseClick(control, Qt::LeftButton);
}

QList<QVariantMap> ReadPrintRows(const QString& crysprinPath, const QString& table) {
    PrintTable t;
    QList<QVariantMap> rows;
    if (!ReadPrintTable(crysprinPath, table, t)) return rows;
    for (const QVariantList& values : t.rows) {
        QVariantMap row;
        // A row shorter than the field list gives an invalid QVariant for each missing field.
        for (int i = 0; i < t.fields.size(); ++i) row[t.fields[i]] = values.value(i);
        rows.append(row);
    }
    return rows;
}

QVariantMap ReadPrintRow(const QString& crysprinPath, const QString& table) {
    // Gives an empty map when the table has no rows or cannot be read.
    return ReadPrintRows(crysprinPath, table).value(0);
}

}  // namespace gravon::test

// The salary package windows from the keyboard, inside the main window's document area
// as the program shows them: the Tab order of the window and of its panels, typed
// figures taking their box's format, whole figures in the result boxes, the default
// button, and one unreadable settings field that costs no other setting.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <memory>

#include "package/packagewindow.h"
#include "package/packagewindows.h"
#include "platform/appcontext.h"
#include "platform/childwindow.h"
#include "platform/controls.h"
#include "report/reportcontrol.h"
#include "store/settings.h"
#include "support/installedsetup.h"
#include "support/modalcatcher.h"
#include "support/programfolderfixture.h"
#include "support/windowprogram.h"

using namespace gravon;
using gravon::test::ModalCatcher;

namespace {

using gravon::test::WindowOf;

// The main rows' stops (an option group written "first|second"); the gross-to-net
// windows have no "Medical deductions" box.
QStringList MainStops(bool medicalDeductions) {
    QStringList stops{"numAge", "numNetMonSalReq", "numCompCar", "numCCCompCar", "numTravAll", "numMedAidCont",
                      "numCCMedAidCont", "numPMems", "numOTaxFB", "Option3_1|Option3_0", "numRADeduct"};
    if (medicalDeductions) stops << "numMedDeduct";
    for (int k = 0; k < 4; ++k) stops << QStringLiteral("txtOtherDet_%1").arg(k) << QStringLiteral("numOtherDet_%1").arg(k);
    stops << "cmdOk" << "cmdCalculate" << "cmdSettings" << "cmdRAExpl" << "cmdPrint";
    return stops;
}

const QStringList kSetupStops{"numPenContPerc", "numPenPercentage", "numEmpEUIF", "numEmpRUIF", "numUIFLimit",
                              "numSkillPercent", "numProvContPerc", "numCCProvContPerc",
                              "optTAIncRate80|optTAIncRate20", "optCompCarFBRate80|optCompCarFBRate20",
                              "optCompCarMPYes|optCompCarMPNo", "cmdSetupOK"};
const QStringList kPrintStops{"Text1", "cmdPD", "cmdVR", "cmdCancel"};

// The program under a document area of 1000 by 800 pixels.
struct Program : gravon::test::MdiTestProgram {
    Program() : MdiTestProgram(gravon::test::StartState::AsConstructed, QSize(1000, 800)) {}
};

}  // namespace

class TestPackageKeyboard : public QObject, public gravon::test::WindowFixture {
    Q_OBJECT

    std::unique_ptr<Program> program_;
    ChildWindow* window_ = nullptr;

    PackageWindow* open(const QString& className, const SetupValues& settings = InstalledSetup()) {
        program_ = std::make_unique<Program>();
        const StoreResult saved = SaveSetup(program_->dir.folder().settingsPath(), SetupFields::All, settings);
        if (!saved) qFatal("%s", qPrintable(saved.message));
        return openAsStored(className);
    }
    PackageWindow* openAsStored(const QString& className) {
        window_ = program_->open(WindowOf(kPackageWindows, className));
        return static_cast<PackageWindow*>(window_);
    }

    QWidget* windowUnderTest() const override {
        if (!window_) qFatal("no window open");
        return window_;
    }

    // Press Tab (or Shift+Tab) from `from` round the order; the names of the stops met.
    QStringList walk(const QString& from, bool backwards = false) {
        child(from)->setFocus(Qt::OtherFocusReason);
        QStringList names;
        for (int i = 0; i < 100; ++i) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus) break;
            if (i > 0 && focus->objectName() == from) break;
            names << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return names;
    }
    // Compare a walk with the expected stops; an option group's stop is its selected one.
    static bool matches(const QStringList& walked, const QStringList& expected, QString& why) {
        if (walked.size() != expected.size()) {
            why = QStringLiteral("walked %1").arg(walked.join(' '));
            return false;
        }
        for (int i = 0; i < walked.size(); ++i) {
            if (!expected[i].split('|').contains(walked[i])) {
                why = QStringLiteral("stop %1 is %2, expected %3; walked %4").arg(i).arg(walked[i], expected[i], walked.join(' '));
                return false;
            }
        }
        return true;
    }

private slots:
    void cleanup() {
        program_.reset();
        window_ = nullptr;
    }

    void tabOrder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("medicalDeductions");
        QTest::newRow("frmGravonAnn") << "frmGravonAnn" << true;
        QTest::newRow("frmGravonMon") << "frmGravonMon" << true;
        QTest::newRow("frmMaplorAnn") << "frmMaplorAnn" << false;
        QTest::newRow("frmMaplorMon") << "frmMaplorMon" << false;
    }

    // The window opens on its first box; Tab follows the rows and then the buttons and
    // comes round without a stop on the window's frame; Shift+Tab goes back the same way.
    // The Setup panel and the print panel keep the focus while they are up (every row
    // and option group of the Setup panel reached), and once they are gone no hidden
    // control is reached.
    void tabOrder() {
        QFETCH(QString, window);
        QFETCH(bool, medicalDeductions);
        open(window);
        QCOMPARE(QApplication::focusWidget(), child("numAge"));
        const QStringList main = MainStops(medicalDeductions);
        QString why;
        QVERIFY2(matches(walk("numAge"), main, why), qPrintable(why));
        QStringList back = walk("numAge", true);
        back = back.mid(0, 1) + QStringList(back.crbegin(), back.crend() - 1);
        QVERIFY2(matches(back, main, why), qPrintable("backwards: " + why));

        click("cmdSettings");
        QVERIFY(child("Frame3")->isAncestorOf(QApplication::focusWidget()));
        QVERIFY2(matches(walk("numPenContPerc"), kSetupStops, why), qPrintable("Setup: " + why));
        // The arrow keys move within an option group; Tab then leaves it.
        child("optTAIncRate80")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), child("optTAIncRate20"));
        QVERIFY(child<QAbstractButton>("optTAIncRate20")->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->parentWidget(), child("Frame5"));
        click("cmdSetupOK");
        QVERIFY(!child("Frame3")->isVisible());
        QVERIFY2(matches(walk("numAge"), main, why), qPrintable("after O&K: " + why));

        click("cmdPrint");
        QVERIFY(child("Frame1")->isVisible());
        QVERIFY(child("Frame1")->isAncestorOf(QApplication::focusWidget()));
        QVERIFY2(matches(walk("Text1"), kPrintStops, why), qPrintable("print panel: " + why));
        click("cmdCancel");
        QVERIFY(!child("Frame1")->isVisible());
        QVERIFY2(matches(walk("numAge"), main, why), qPrintable("after the print panel: " + why));
        QVERIFY(!window_->subWindow()->hasFocus());
    }

    void typedFigureTakesTheFormat_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("amount") << "numNetMonSalReq" << "25000" << "25000.00";
        QTest::newRow("amount, one decimal") << "numOtherDet_1" << "12.5" << "12.50";
        QTest::newRow("whole number") << "numAge" << "045" << "45";
        QTest::newRow("beneficiaries") << "numPMems" << "3" << "3";
        QTest::newRow("percentage") << "numPenContPerc" << "7.5" << "7.500";
        QTest::newRow("UIF limit") << "numUIFLimit" << "15000" << "15000";
    }

    // A typed figure shows in its box's format once the user leaves the box by Tab, and
    // when Enter is pressed in it.
    void typedFigureTakesTheFormat() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
            open("frmGravonMon");
            if (box.startsWith("numPen") || box == "numUIFLimit") click("cmdSettings");
            type(box, typed);
            QCOMPARE(child<QLineEdit>(box)->text(), typed);
            QTest::keyClick(child(box), key);
            QCOMPARE(child<QLineEdit>(box)->text(), shown);
            cleanup();
        }
    }

    // A nine-figure total shows whole in "Total cost to company R".
    void largeTotalShowsWhole() {
        ModalCatcher catcher;
        PackageWindow* w = open("frmMaplorAnn");
        for (const char* box : {"numNetMonSalReq", "numCCCompCar", "numCCMedAidCont"}) type(box, "99999999.99");
        click("cmdCalculate");
        auto* total = child<NumBox>("numTotCostComp");
        QVERIFY2(total->text().size() >= 12, qPrintable(total->text()));
        QCOMPARE(total->shownValue(), total->value());
        QCOMPARE(total->cursorPosition(), 0);
        QVERIFY(QFontMetrics(total->font()).horizontalAdvance(total->text()) <= total->width() - 8);
        Q_UNUSED(w);
    }

    // "&Calculate" is drawn as the default button.
    void defaultButton() {
        open("frmGravonAnn");
        QVERIFY(child<QPushButton>("cmdCalculate")->isDefault());
        for (const char* other : {"cmdOk", "cmdSettings", "cmdRAExpl", "cmdPrint"})
            QVERIFY(!child<QPushButton>(other)->isDefault());
    }

    // A Setup row whose PensionCont is text: the message names the field, the window
    // reads every other field, and "O&K" saves them back unchanged (PensionCont as 0).
    void oneBadSettingsField() {
        SetupValues stored = InstalledSetup();
        stored.PensionCont = 7.5;
        stored.EmployerPenCont = 10;
        stored.ProvCont = 2.5;
        stored.EmployerProvCont = 4;
        stored.CompCarFBRate8020 = 0.2;
        program_ = std::make_unique<Program>();
        const QString path = program_->dir.folder().settingsPath();
        QVERIFY(SaveSetup(path, SetupFields::All, stored));
        const auto withDatabase = [&path](const std::function<void(QSqlDatabase&)>& use) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("keyboardTest"));
                db.setDatabaseName(path);
                QVERIFY(db.open());
                use(db);
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("keyboardTest"));
        };
        withDatabase([](QSqlDatabase& db) { QVERIFY(QSqlQuery(db).exec("UPDATE Setup SET PensionCont = 'abc'")); });

        ModalCatcher catcher;
        PackageWindow* w = openAsStored("frmGravonAnn");
        QCOMPARE(catcher.count(), 1);
        QVERIFY2(catcher.last().text.contains("PensionCont"), qPrintable(catcher.last().text));
        SetupValues expected = stored;
        expected.PensionCont = 0;
        QVERIFY(w->setupValues() == expected);

        click("cmdSettings");
        click("cmdSetupOK");
        withDatabase([&](QSqlDatabase& db) {
            QSqlQuery query(db);
            QVERIFY(query.exec("SELECT PensionCont, EmployerPenCont, EmployeeUIF, EmployerUIF, SkillLevy, ProvCont, "
                               "EmployerProvCont, UIFLimit, TAIncRate8020, CompCarFBRate8020 FROM Setup"));
            QVERIFY(query.next());
            const double want[] = {0, 10, 1, 1, 1, 2.5, 4, 14872, 0.8, 0.2};
            for (int i = 0; i < 10; ++i)
                QVERIFY2(query.value(i).toDouble() == want[i],
                         qPrintable(query.record().fieldName(i) + " = " + query.value(i).toString()));
        });
    }
};

QTEST_MAIN(TestPackageKeyboard)
#include "tst_packagekeyboard.moc"

// The four salary package windows as a user meets them: typing into boxes found by name,
// Calculate by Enter and by click, the binding and copies, the Setup panel through
// Settings.db, the print panel writing the SalPackage row, the preview and its export,
// and the messages. Every test works in its own temporary program folder.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <memory>

#include "package/packagecases.h"
#include "package/packagewindow.h"
#include "package/packagewindows.h"
#include "platform/appcontext.h"
#include "report/reportcontrol.h"
#include "report/reportpreview.h"
#include "store/printstore.h"
#include "store/settings.h"
#include "support/modalcatcher.h"
#include "support/storetesthelp.h"
#include "support/windowprogram.h"
#include "taxyear/numbers.h"

#include "support/installedsetup.h"

using namespace gravon;
using gravon::test::ModalCatcher;

namespace {

using gravon::test::WindowOf;

using Program = gravon::test::WindowTestProgram;

// "name=text" steps: the box's text is replaced by typing (an empty text clears it).
QPair<QString, QString> Split(const QString& step) {
    // Splits at the first '=' only, so the text may hold its own '='; for example "numOtherDet_0="
    // gives the name "numOtherDet_0" and an empty text.
    const qsizetype eq = step.indexOf('=');
    return {step.left(eq), step.mid(eq + 1)};
}

// Every print test reads the single SalPackage row from the Crysprin file at the given path,
// through the shared test helper.
QVariantMap ReadRow(const QString& crysprin) { return gravon::test::ReadPrintRow(crysprin, QStringLiteral("SalPackage")); }

}  // namespace

// Each test builds its own program folder and one window at a time. The window is made from the
// program's app object, so cleanup destroys the window before the program.
class TestPackageWindows : public QObject, public gravon::test::WindowFixture {
    Q_OBJECT

    std::unique_ptr<Program> program_;
    // Owned here. Replacing it through openAsStored destroys the window that was open before.
    std::unique_ptr<ChildWindow> window_;

    // Stores the settings, then opens a fresh window of the class, shown and active.
    PackageWindow* open(const QString& className, const SetupValues& settings = InstalledSetup()) {
        // The program is made only once per test. A second open in the same test keeps the same
        // folder and overwrites its Settings.db, so earlier settings do not carry over.
        if (!program_) program_ = std::make_unique<Program>();
        // All fields are saved before the window exists, so the window's Load reads exactly these
        // values.
        const StoreResult saved = SaveSetup(program_->dir.folder().settingsPath(), SetupFields::All, settings);
        // qFatal stops the whole run, because no test can be trusted to mean anything once its
        // settings could not be written.
        if (!saved) qFatal("%s", qPrintable(saved.message));
        return openAsStored(className);
    }
    // Opens on whatever Settings.db already holds. The tests use it after spoiling the file or
    // after "O&K" has written it, where open() would overwrite the very state under test.
    PackageWindow* openAsStored(const QString& className) {
        // The new window is made from the program's app before reset deletes the previous one,
        // since the argument is evaluated first.
        window_.reset(WindowOf(kPackageWindows, className).make(program_->app));
        // Load runs before show, so the settings and the opening state are in place when the
        // window first appears.
        window_->Load();
        window_->show();
        // The window is made active so that focus changes and key clicks sent by QTest reach it. A
        // failed wait only warns, and the assertions that follow then show what went wrong.
        QApplication::setActiveWindow(window_.get());
        if (!QTest::qWaitForWindowActive(window_.get())) qWarning("window not active");
        return static_cast<PackageWindow*>(window_.get());
    }

    // Stops with qFatal rather than return null when a control is looked up before any window is
    // open.
    QWidget* windowUnderTest() const override {
        if (!window_) qFatal("no window open");
        return window_.get();
    }

    // Steps run in order, so a later step for the same box replaces an earlier one, as in the "an
    // expense cleared" row.
    void typeAll(const QStringList& steps) {
        for (const QString& step : steps) {
            const auto [name, text] = Split(step);
            type(name, text);
        }
    }

private slots:
    // QtTest calls this after every test function. The window goes first because it was made from
    // the program's app.
    void cleanup() {
        window_.reset();
        program_.reset();
    }

    // ---- The worked cases: every box as a freshly opened window shows it ---------------

    void workedCases_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("label4");
        QTest::addColumn<QString>("label5");
        // Turns each case's box and text pairs into "box=text" strings, so that the inputs and the
        // expected figures both go through Split.
        const auto steps = [](const std::vector<gravon::test::PackageBoxText>& list) {
            QStringList out;
            for (const auto& s : list) out << QString::fromStdString(s.box + "=" + s.text);
            return out;
        };
        // One row per worked case, named after the case. label2_4 and label2_5 are the texts
        // expected in the retirement annuity explanation panel.
        for (const gravon::test::PackageWorkedCase& c : gravon::test::PackageWorkedCases())
            QTest::newRow(c.name.c_str()) << QString::fromLatin1(c.window->className) << steps(c.typed) << c.byEnter
                                          << steps(c.shown) << QString::fromStdString(c.label2_4)
                                          << QString::fromStdString(c.label2_5);
    }

    void workedCases() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(bool, byEnter);
        QFETCH(QStringList, expected);
        QFETCH(QString, label4);
        QFETCH(QString, label5);

        // Made before the window opens, so any message box raised while opening or calculating is
        // counted; the worked cases expect none.
        ModalCatcher catcher;
        open(window);
        typeAll(inputs);
        // Some cases calculate by pressing Enter in the net salary box and others by clicking
        // "&Calculate", so both routes must give the same figures.
        if (byEnter)
            QTest::keyClick(child<QLineEdit>("numNetMonSalReq"), Qt::Key_Return);
        else
            click("cmdCalculate");
        QCOMPARE(catcher.count(), 0);
        for (const QString& e : expected) {
            const auto [name, text] = Split(e);
            // QVERIFY2 is used instead of QCOMPARE so that the failure names the box as well as
            // both texts.
            QVERIFY2(shows(name) == text, qPrintable(name + " shows " + shows(name) + ", expected " + text));
        }
        // The wait cursor set during the calculation must be put back afterwards.
        QVERIFY(window_->cursor().shape() != Qt::WaitCursor);

        // The explanation panel is Frame4. Its two labels depend on the case, and "cmdRAOK" has to
        // hide the panel again.
        click("cmdRAExpl");
        QVERIFY(child("Frame4")->isVisible());
        QCOMPARE(child<QLabel>("Label2_4")->text(), label4);
        QCOMPARE(child<QLabel>("Label2_5")->text(), label5);
        click("cmdRAOK");
        QVERIFY(!child("Frame4")->isVisible());
    }

    // ---- Opening, binding and copies ---------------------------------------------------

    void openingState() {
        // Non-default pension and provident rates show that the stored values, not the built-in
        // ones, reach the Setup boxes.
        SetupValues stored = InstalledSetup();
        stored.PensionCont = 7.5;
        stored.ProvCont = 2.25;
        PackageWindow* w = open("frmMaplorMon", stored);
        // Every figure box outside the Setup panel opens at zero, written with its own number of
        // decimals.
        for (NumBox* box : w->findChildren<NumBox*>()) {
            // The Setup panel's boxes are skipped here because they show the stored settings,
            // which are checked below.
            if (box->parentWidget() == child("Frame3")) continue;
            QCOMPARE(box->text(), QString::fromStdString(FormatDisplay(0, box->decimals())));
        }
        for (int k = 0; k < 4; ++k) QVERIFY(shows(QString("txtOtherDet_%1").arg(k)).isEmpty());
        // Option3_1 is the "n" directive flag, as directiveOptions shows, and it is checked on
        // opening.
        QVERIFY(child<QAbstractButton>("Option3_1")->isChecked());
        QVERIFY(!child<QAbstractButton>("Option3_0")->isChecked());
        // Nothing typed and nothing calculated: the inputs and results equal default-constructed
        // values, and the settings equal what was stored.
        QVERIFY(w->inputs() == PackageInputs{});
        QVERIFY(w->results() == PackageResults{});
        QVERIFY(w->setupValues() == stored);
        // The print, Setup and explanation panels start hidden, along with the car note, the
        // once-off and additional benefit boxes, and the medical deductions box that this
        // gross-to-net window lacks.
        for (const char* hidden : {"Frame1", "Frame3", "Frame4", "sivbLB1_11", "numOnceOff", "sivbLB1_5", "numAddBens",
                                   "numMedDeduct"})
            QVERIFY2(!child(hidden)->isVisible(), hidden);
        QCOMPARE(shows("numPenContPerc"), "7.500");
        QCOMPARE(shows("numProvContPerc"), "2.250");
        // 14872 is the installed UIF limit, unchanged by the two rates set above. It shows as a
        // whole figure.
        QCOMPARE(shows("numUIFLimit"), "14872");
        QVERIFY(child<QAbstractButton>("optTAIncRate80")->isChecked());
        QVERIFY(child<QAbstractButton>("optCompCarMPYes")->isChecked());
        QCOMPARE(w->windowTitle(), "Maplor : Monthly Calculation");
        // Every control lies inside the window.
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // numAddBens is the only direct child exempt from the bounds check.
            if (c->objectName() == "numAddBens") continue;
            QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
        }
    }

    void bindingAndCopies_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<double>("otherExpenseTotal");

        // The cost-to-company copy follows the typed travel allowance at once. The results stay at
        // 0.00 because nothing has been calculated.
        QTest::newRow("travel allowance copied") << "frmGravonAnn" << QStringList{"numTravAll=1500"}
                                                 << QStringList{"numCCTravAll=1500.00", "numGrossSal=0.00", "numMAns=0.00"} << 0.0;
        QTest::newRow("fringe benefits copied") << "frmGravonMon" << QStringList{"numOTaxFB=250.5"}
                                                << QStringList{"numCCOTaxFB=250.50"} << 0.0;
        QTest::newRow("other expenses summed")
            << "frmGravonMon" << QStringList{"numOtherDet_0=100", "numOtherDet_2=200"}
            << QStringList{"numOtherDetCC_0=100.00", "numOtherDetCC_2=200.00", "numOtherDetCC_1=0.00"} << 300.0;
        QTest::newRow("an expense cleared") << "frmGravonMon"
                                            << QStringList{"numOtherDet_0=100", "numOtherDet_2=200", "numOtherDet_0="}
                                            << QStringList{"numOtherDetCC_0=0.00", "numOtherDetCC_2=200.00"} << 200.0;
        // In a gross-to-net window the package amount typed into numNetMonSalReq is copied to its
        // cost-to-company box.
        QTest::newRow("package copied") << "frmMaplorAnn" << QStringList{"numNetMonSalReq=300000"}
                                        << QStringList{"numCCNetMonSalReq=300000.00"} << 0.0;
    }

    void bindingAndCopies() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QFETCH(double, otherExpenseTotal);

        PackageWindow* w = open(window);
        typeAll(steps);
        for (const QString& e : expected) {
            const auto [name, text] = Split(e);
            QCOMPARE(shows(name), text);
        }
        QCOMPARE(w->inputs().OtherExpenseTotal, otherExpenseTotal);
        // Only the first row types a travel allowance, so every other row expects the model's
        // TravelAllowance to stay at 0.
        const double typedTravel = steps.contains("numTravAll=1500") ? 1500 : 0;
        QCOMPARE(w->inputs().TravelAllowance, typedTravel);
    }

    void directiveOptions() {
        PackageWindow* w = open("frmGravonAnn");
        // The two option buttons set the directive flag as text: Option3_0 gives "y" and Option3_1
        // gives "n".
        click("Option3_0");
        QCOMPARE(w->inputs().RADirectiveFlag, std::string("y"));
        click("Option3_1");
        QCOMPARE(w->inputs().RADirectiveFlag, std::string("n"));
    }

    // The calculation writes 0 into numPMems and numMedDeduct through the boxes, so the
    // next calculation uses what they show.
    void calculationWritesInputBoxes() {
        PackageWindow* w = open("frmGravonMon");
        // Members and medical deductions are typed so that the calculation can be seen resetting
        // them in both the boxes and the model.
        typeAll({"numAge=40", "numNetMonSalReq=20000", "numPMems=3", "numMedDeduct=500"});
        click("cmdCalculate");
        QCOMPARE(shows("numPMems"), "0");
        QCOMPARE(shows("numMedDeduct"), "0.00");
        QCOMPARE(w->inputs().MedAidMembers, 0.0);
        QCOMPARE(w->inputs().MedicalDeductions, 0.0);
        // With the members now 0, a medical aid contribution of 1000 gives a tax credit of 0.00,
        // so the next calculation reads the zeroed box.
        type("numMedAidCont", "1000");
        click("cmdCalculate");
        QCOMPARE(shows("numTaxCredit"), "0.00");

        // At age 65 the calculation disables numPMems and zeroes it, even though 2 was typed. At
        // 64 the box is enabled again, so the switch lies between those two ages.
        type("numAge", "65");
        type("numPMems", "2");
        click("cmdCalculate");
        QVERIFY(!child("numPMems")->isEnabled());
        QCOMPARE(shows("numPMems"), "0");
        type("numAge", "64");
        click("cmdCalculate");
        QVERIFY(child("numPMems")->isEnabled());
    }

    void closingDiscardsEverything() {
        open("frmGravonMon");
        typeAll({"numNetMonSalReq=20000", "numOtherDet_1=50"});
        type("txtOtherDet_1", "Rent");
        // Unload must report success. The window reopened on the same folder then shows none of
        // the typed figures or descriptions.
        QVERIFY(window_->Unload());
        PackageWindow* w = openAsStored("frmGravonMon");
        QCOMPARE(shows("numNetMonSalReq"), "0.00");
        QCOMPARE(shows("txtOtherDet_1"), QString());
        QVERIFY(w->inputs() == PackageInputs{});
        // Description boxes take at most 50 characters.
        QCOMPARE(child<QLineEdit>("txtOtherDet_1")->maxLength(), 50);
    }

    // ---- The messages ------------------------------------------------------------------

    void stopMessages_data() {
        // The icon is kept as an int because QFETCH needs a type that QVariant can hold.
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("pension");
        QTest::addColumn<double>("provident");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");

        // A travel allowance of 2000 against a net salary of 1000 stops the calculation with a
        // message that has no icon.
        QTest::newRow("fringe benefits") << "frmGravonMon" << 0.0 << 0.0
                                         << QStringList{"numNetMonSalReq=1000", "numTravAll=2000"}
                                         << "Fringe benefits more than salary required!" << int(QMessageBox::NoIcon);
        // Pension and provident contributions set to 60 and 40 make a net salary of 100000
        // impossible to reach, and the message carries a warning icon.
        QTest::newRow("unreachable") << "frmGravonAnn" << 60.0 << 40.0 << QStringList{"numNetMonSalReq=100000"}
                                     << "The required net salary cannot be reached with these settings."
                                     << int(QMessageBox::Warning);
    }

    void stopMessages() {
        QFETCH(QString, window);
        QFETCH(double, pension);
        QFETCH(double, provident);
        QFETCH(QStringList, inputs);
        QFETCH(QString, text);
        QFETCH(int, icon);

        // Only the two contribution rates differ from the installed setup, so they alone decide
        // the second row.
        SetupValues settings = InstalledSetup();
        settings.PensionCont = pension;
        settings.ProvCont = provident;
        ModalCatcher catcher;
        PackageWindow* w = open(window, settings);
        typeAll(inputs);
        click("cmdCalculate");
        // Exactly one message, with the program's own title.
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().text, text);
        QCOMPARE(int(catcher.last().icon), icon);
        QCOMPARE(catcher.last().title, "Gravon 2014");
        // The previous results (none yet) are shown again, the car note stays hidden.
        QCOMPARE(shows("numGrossSal"), QString::fromStdString(FormatDisplay(child<NumBox>("numNetMonSalReq")->value(), 2)));
        // No earlier result exists, so the tax box returns to 0.00 and the results record the stop
        // with NoResult equal to 1.
        QCOMPARE(shows("numMAns"), "0.00");
        QCOMPARE(w->results().NoResult, Integer(1));
        QVERIFY(w->cursor().shape() != Qt::WaitCursor);
    }

    // ---- The Setup panel ---------------------------------------------------------------

    void setupRoundTrip() {
        open("frmGravonMon");
        typeAll({"numAge=40", "numNetMonSalReq=20000"});
        click("cmdSettings");
        QVERIFY(child("Frame3")->isVisible());
        // While the Setup panel is up, every main button is disabled, so no calculation or print
        // can run against half-edited settings.
        for (const char* b : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint", "cmdRAExpl"})
            QVERIFY2(!child(b)->isEnabled(), b);
        // Three boxes are typed and all three option groups are moved off their installed choice,
        // so that every kind of field goes through the save.
        typeAll({"numPenContPerc=7.5", "numUIFLimit=15000", "numProvContPerc=2", "numEmpEUIF=1.5"});
        click("optTAIncRate20");
        click("optCompCarFBRate20");
        click("optCompCarMPNo");
        click("cmdSetupOK");
        QVERIFY(!child("Frame3")->isVisible());
        for (const char* b : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint", "cmdRAExpl"})
            QVERIFY2(child(b)->isEnabled(), b);
        QVERIFY(shows("numGrossSal") != "0.00");  // "O&K" recalculated

        // The "20%" choices are stored as 0.2 and "No" as false. Every other field keeps its
        // installed value.
        SetupValues expected = InstalledSetup();
        expected.PensionCont = 7.5;
        expected.UIFLimit = 15000;
        expected.ProvCont = 2;
        expected.EmployeeUIF = 1.5;
        expected.TAIncRate8020 = 0.2;
        expected.CompCarFBRate8020 = 0.2;
        expected.CompCarMPYesNo = false;
        SetupValues stored;
        // Reads the file directly, so that the check does not depend on the window's own copy.
        QVERIFY(ReadSetup(program_->dir.folder().settingsPath(), SetupFields::All, stored));
        QVERIFY(stored == expected);

        // A window of another class opened afterwards loads the same values, because all four
        // windows share Settings.db.
        PackageWindow* next = openAsStored("frmMaplorAnn");
        QVERIFY(next->setupValues() == expected);
        QCOMPARE(shows("numPenContPerc"), "7.500");
        QVERIFY(child<QAbstractButton>("optTAIncRate20")->isChecked());
        QVERIFY(child<QAbstractButton>("optCompCarFBRate20")->isChecked());
        QVERIFY(child<QAbstractButton>("optCompCarMPNo")->isChecked());
    }

    // A stored rate that is neither 0.8 nor 0.2 selects nothing ("80%" stays as created),
    // is used by the calculation and is written back by "O&K".
    void otherStoredRateIsKept() {
        // 0.5 matches neither option, so the opening choice must not overwrite it.
        SetupValues settings = InstalledSetup();
        settings.TAIncRate8020 = 0.5;
        settings.CompCarFBRate8020 = 0.5;
        PackageWindow* w = open("frmGravonMon", settings);
        // "80%" stays checked as created while the model keeps 0.5, so the buttons do not show the
        // rate actually in use.
        QVERIFY(child<QAbstractButton>("optTAIncRate80")->isChecked());
        QVERIFY(!child<QAbstractButton>("optTAIncRate20")->isChecked());
        QCOMPARE(w->setupValues().TAIncRate8020, 0.5);

        typeAll({"numAge=40", "numNetMonSalReq=20000", "numTravAll=5000", "numCompCar=200000"});
        // Opening the panel and pressing "O&K" without touching anything both recalculates and
        // writes the settings back.
        click("cmdSettings");
        click("cmdSetupOK");

        // The expected figures are worked out independently with the 0.5 settings and the same
        // four inputs, then formatted as the boxes format them. A window that used 0.8 instead
        // would show different amounts.
        PackageInputs in;
        in.TaxpayerAge = 40;
        in.NetRequired = 20000;
        in.TravelAllowance = 5000;
        in.CarValue = 200000;
        PackageResults r;
        GrossUpSearch(PackagePeriod::Monthly, settings, in, r);
        const PackageDisplay d = PackageDisplayValues(PackageDirection::NetToGross, in, r);
        QCOMPARE(shows("numGrossSal"), QString::fromStdString(FormatDisplay(d.salary, 2)));
        QCOMPARE(shows("numMAns"), QString::fromStdString(FormatDisplay(d.taxDue, 2)));

        // The 0.5 rates survive the write made by "O&K".
        SetupValues stored;
        QVERIFY(ReadSetup(program_->dir.folder().settingsPath(), SetupFields::All, stored));
        QCOMPARE(stored.TAIncRate8020, 0.5);
        QCOMPARE(stored.CompCarFBRate8020, 0.5);
    }

    void lostFocusNormaliser_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownAfter");
        // Emptied and zero percentage boxes are rewritten as "0.000" when they lose focus. A
        // non-zero figure takes the three-decimal format, the provident box is left as typed, and
        // the UIF limit always shows a whole figure.
        QTest::newRow("emptied, normalised") << "numEmpEUIF" << "" << "0.000";
        QTest::newRow("zero, normalised") << "numPenContPerc" << "0" << "0.000";
        QTest::newRow("non-zero takes the format") << "numSkillPercent" << "1.5" << "1.500";
        QTest::newRow("provident: no normaliser") << "numProvContPerc" << "" << "";
        QTest::newRow("UIF limit: a whole figure, 0 included") << "numUIFLimit" << "" << "0";
    }

    void lostFocusNormaliser() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shownAfter);
        PackageWindow* w = open("frmGravonAnn");
        click("cmdSettings");
        type(box, typed);
        // Focus moves to a different Setup box, so the box under test loses focus. numEmpRUIF is
        // chosen unless it is the box under test, in which case numEmpEUIF is used.
        child(box == "numEmpRUIF" ? "numEmpEUIF" : "numEmpRUIF")->setFocus(Qt::TabFocusReason);
        QCOMPARE(shows(box), shownAfter);
        const SetupValues& s = w->setupValues();
        // Maps the box to its settings member. Any box not named falls through to UIFLimit.
        const double member = box == "numEmpEUIF" ? s.EmployeeUIF
                              : box == "numPenContPerc" ? s.PensionCont
                              : box == "numSkillPercent" ? s.SkillLevy
                              : box == "numProvContPerc" ? s.ProvCont
                                                         : s.UIFLimit;
        // The member must equal what ReadNumber makes of the typed text, whatever the box shows
        // afterwards.
        QCOMPARE(member, ReadNumber(typed.toStdString()));
    }

    void unreadableSettings() {
        program_ = std::make_unique<Program>();
        // Plain text written over Settings.db leaves a file that exists but cannot be read as a
        // database.
        QFile file(program_->dir.folder().settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("this is no database at all, just some text to spoil the file");
        file.close();
        ModalCatcher catcher;
        PackageWindow* w = openAsStored("frmGravonAnn");
        // One critical message names the file and says the installed defaults are used. The window
        // then holds exactly InstalledSetup, and "80%" is checked.
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY(catcher.last().text.contains("Settings.db"));
        QVERIFY(catcher.last().text.contains("The installed defaults are used instead"));
        QVERIFY(w->setupValues() == InstalledSetup());
        QVERIFY(child<QAbstractButton>("optTAIncRate80")->isChecked());
    }

    // A settings file that cannot be written is named; the panel still closes and the
    // window recalculates with what it holds.
    void failedSaveStillClosesThePanel() {
        ModalCatcher catcher;
        open("frmGravonMon");
        typeAll({"numAge=40", "numNetMonSalReq=20000"});
        click("cmdSettings");
        // A folder in the file's place while the panel was up, and no installed defaults to
        // make a new one from: neither written nor kept aside.
        QCOMPARE(test::SpoilFile(program_->dir.folder().settingsPath(), test::Spoil::Folder), QString());
        // With the defaults file removed as well, there is nothing to rebuild Settings.db from, so
        // the save fails completely.
        QVERIFY(QFile::remove(program_->dir.folder().defaultSettingsPath()));
        click("cmdSetupOK");
        // The failure is reported once and the panel still closes with the buttons restored.
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY(catcher.last().text.contains("Settings.db"));
        QVERIFY(!child("Frame3")->isVisible());
        QVERIFY(child("cmdCalculate")->isEnabled());
        // The recalculation uses the unchanged installed settings that the window holds, for age
        // 40 and net 20000 a month.
        QCOMPARE(shows("numGrossSal"), "24425.77");
    }

    // ---- The print panel and the SalPackage row ------------------------------------------

    void printWritesTheRow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("monAnn");
        QTest::addColumn<QString>("monAnnSal");
        QTest::addColumn<QString>("amountLabel");
        // MonAnn is the report heading and MonAnnSal the label written to the row. amountLabel is
        // the label the preview prints, which for gross-to-net windows is "Total package amount".
        QTest::newRow("GravonMon") << "frmGravonMon" << "Gravon Salary Package Calculation : Monthly"
                                   << "Net monthly salary required" << "Net monthly salary required";
        QTest::newRow("MaplorAnn") << "frmMaplorAnn" << "Maplor Salary Package Calculation : Annual"
                                   << "Net annual salary required" << "Total package amount";
    }

    void printWritesTheRow() {
        QFETCH(QString, window);
        QFETCH(QString, monAnn);
        QFETCH(QString, monAnnSal);
        QFETCH(QString, amountLabel);
        // The Maplor windows are the gross-to-net ones, as the first file's stops also show.
        const bool grossToNet = window.startsWith("frmMaplor");

        ModalCatcher catcher;
        open(window);
        const QString crysprin = program_->dir.folder().crysprinPath();
        // The row is seeded with CostToComp 12345, so a window that does not write that field can
        // be told apart from one that writes 0.
        QVERIFY(WritePrintRow(crysprin, "SalPackage", {{"CostToComp", 12345.0}}));
        typeAll({"numAge=40", "numNetMonSalReq=300000", "numCompCar=150000.5", "numOtherDet_0=100", "numOtherDet_2=200"});
        type("txtOtherDet_0", "Rent");
        type("txtOtherDet_1", "typed, but no amount");
        type("txtOtherDet_2", "");

        click("cmdPrint");
        QVERIFY(child("Frame1")->isVisible());
        // While the print panel is up, only "&Print" stays enabled.
        for (const char* b : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdRAExpl"}) QVERIFY2(!child(b)->isEnabled(), b);
        QVERIFY(child("cmdPrint")->isEnabled());
        QVERIFY(child("sivbLB1_11")->isVisible());  // "&Print" recalculated: the car note shows
        // 51 characters are typed, and the name box keeps 50.
        type("Text1", QString(51, 'x'));
        QCOMPARE(shows("Text1").size(), 50);
        // A quote, a tag and an ampersand check that the name is stored and printed literally, not
        // as markup.
        type("Text1", "O'Brien <b>&");
        // "cmdVR" previews: destination 0, one preview, and the panel closes with the buttons
        // enabled again.
        click("cmdVR");

        QCOMPARE(catcher.count(), 0);
        QVERIFY(!child("Frame1")->isVisible());
        for (const char* b : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdRAExpl"}) QVERIFY2(child(b)->isEnabled(), b);
        // PrintDestination 0 records the preview; printDirectAndCancel checks 1 for the printer.
        QCOMPARE(program_->state.PrintDestination, Integer(0));

        const QVariantMap row = ReadRow(crysprin);
        QCOMPARE(row["MonAnn"].toString(), monAnn);
        QCOMPARE(row["TPName"].toString(), "O'Brien <b>&");
        QCOMPARE(row["TPAge"].toInt(), 40);
        QCOMPARE(row["MonAnnSal"].toString(), monAnnSal);
        QCOMPARE(row["NetMonSal"].toDouble(), 300000.0);
        QCOMPARE(row["CostToComp"].toDouble(), grossToNet ? 300000.0 : 12345.0);  // only gross-to-net writes it
        QCOMPARE(row["CompCar"].toDouble(), 150000.5);
        QCOMPARE(row["CompCarCC"].toDouble(), 0.0);
        QCOMPARE(row["RADirective"].toString(), "No");
        QCOMPARE(row["TaxFreeMedPrint"].toDouble(), 0.0);
        // The member rate texts are in the row but must not appear in the preview, as checked
        // below.
        QCOMPARE(row["PrinMembers"].toString(), "(R 720pm each)");
        QCOMPARE(row["BenMembers"].toString(), "(R 440pm each)");
        // Figures as the boxes show them (two decimals), not the unrounded values behind them.
        for (const auto& [field, box] : {std::pair{"GSal", "numGrossSal"}, std::pair{"TotCostComp", "numTotCostComp"},
                                         std::pair{"TaxDue", "numMAns"}, std::pair{"UIFCont", "numUIFCont"}})
            QCOMPARE(row[field].toDouble(), ReadNumber(shows(box).toStdString()));
        // Shown only because a car value was typed. expenseLineBlanking checks that both texts are
        // blank without one.
        QCOMPARE(row["PlusCompCar1"].toString(), "(plus a 'once-off' cost of R 150000.5");
        QCOMPARE(row["PlusCompCar2"].toString(), "for the company car and this does not include fuel, maintenance etc).");
        QCOMPARE(row["OEXPTXT"].toString(), "Other Expenses :");
        QCOMPARE(row["ODedTxt0"].toString(), "Rent");
        QCOMPARE(row["ODedR0"].toString(), "R");
        QCOMPARE(row["ODedNum0"].toDouble(), 100.0);
        QCOMPARE(row["ODedNumCC0"].toDouble(), 100.0);
        // A description with no amount is written blank, while an amount without a description
        // keeps its "R" and its figure.
        QCOMPARE(row["ODedTxt1"].toString(), QString());  // no amount: a blank line
        QCOMPARE(row["ODedR1"].toString(), QString());
        QCOMPARE(row["ODedTxt2"].toString(), QString());  // an amount without a description
        QCOMPARE(row["ODedR2"].toString(), "R");
        QCOMPARE(row["ODedNum2"].toDouble(), 200.0);

        // The preview: its title, the name printed literally, the right amount label, no
        // member-rate texts; then the export to PDF.
        ReportPreview* preview = program_->report.lastPreview();
        QVERIFY(preview);
        // The title depends on the brand and, for Maplor, on the period. The Gravon case here is
        // only the monthly window.
        QCOMPARE(preview->windowTitle(), QString(grossToNet ? (window.endsWith("Ann") ? "Maplor2011 Annual" : "Maplor2011 Monthly")
                                                            : "Gravon2014 Monthly") +
                                             " - To export printout click on the suitcase button or goto Help");
        const QString printed = preview->document().toPlainText();
        QVERIFY(printed.contains("O'Brien <b>&"));
        QVERIFY(printed.contains(amountLabel));
        QVERIFY(!printed.contains("720pm"));
        QVERIFY(!printed.contains("440pm"));
        if (grossToNet) QVERIFY(!printed.contains("salary required"));
        // The export goes to a temporary folder, and the file must begin with the PDF signature.
        QTemporaryDir out;
        const QString pdf = out.filePath("package.pdf");
        QString error;
        QVERIFY2(preview->exportTo(pdf, &error), qPrintable(error));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));
    }

    void expenseLineBlanking_data() {
        QTest::addColumn<QStringList>("amounts");  // numOtherDet_0 .. _3
        QTest::addColumn<QString>("filled");       // the lines written filled, as digits
        QTest::newRow("no expenses") << QStringList{"", "", "", ""} << "";
        QTest::newRow("lines 1 and 3") << QStringList{"10", "", "30", ""} << "02";
        QTest::newRow("all four") << QStringList{"1", "2", "3", "4.5"} << "0123";
        QTest::newRow("a zero line among others") << QStringList{"0", "5", "0", ""} << "1";
    }

    void expenseLineBlanking() {
        QFETCH(QStringList, amounts);
        QFETCH(QString, filled);
        open("frmGravonAnn");
        // Every line gets a description, and an amount only when the row gives one, so blanking
        // depends on the amount alone.
        for (int k = 0; k < 4; ++k) {
            type(QString("txtOtherDet_%1").arg(k), QString("line %1").arg(k));
            if (!amounts[k].isEmpty()) type(QString("numOtherDet_%1").arg(k), amounts[k]);
        }
        click("cmdPrint");
        click("cmdVR");
        const QVariantMap row = ReadRow(program_->dir.folder().crysprinPath());
        // The "Other Expenses :" heading is written only when at least one line is written.
        QCOMPARE(row["OEXPTXT"].toString(), filled.isEmpty() ? QString() : QString("Other Expenses :"));
        for (int k = 0; k < 4; ++k) {
            const bool on = filled.contains(QChar('0' + k));
            const QString n = QString::number(k);
            QCOMPARE(row["ODedTxt" + n].toString(), on ? QString("line %1").arg(k) : QString());
            QCOMPARE(row["ODedR" + n].toString(), on ? QString("R") : QString());
            QCOMPARE(row["ODedNum" + n].toDouble(), on ? ReadNumber(amounts[k].toStdString()) : 0.0);
            QCOMPARE(row["ODedNumCC" + n].toDouble(), on ? ReadNumber(amounts[k].toStdString()) : 0.0);
        }
        // No car value was typed, so both car texts are blank.
        QCOMPARE(row["PlusCompCar1"].toString(), QString());
        QCOMPARE(row["PlusCompCar2"].toString(), QString());
    }

    void printDirectAndCancel() {
        open("frmMaplorMon");
        const QString crysprin = program_->dir.folder().crysprinPath();
        typeAll({"numAge=30", "numNetMonSalReq=25000"});
        click("Option3_0");

        // "&Cancel" writes nothing and runs nothing.
        QVERIFY(WritePrintRow(crysprin, "SalPackage", {{"MonAnn", QString("before")}}));
        click("cmdPrint");
        click("cmdCancel");
        QVERIFY(!child("Frame1")->isVisible());
        QVERIFY(child("cmdCalculate")->isEnabled());
        QCOMPARE(ReadRow(crysprin)["MonAnn"].toString(), "before");
        // No preview was made either.
        QVERIFY(!program_->report.lastPreview());

        // Straight to the printer, here a PDF file chosen in the printer set-up.
        QTemporaryDir out;
        const QString pdf = out.filePath("direct.pdf");
        // The printer's output file turns the direct print into a PDF that can be checked.
        program_->report.printer().setOutputFileName(pdf);
        ModalCatcher catcher;
        click("cmdPrint");
        click("cmdPD");
        QCOMPARE(catcher.count(), 0);
        // PrintDestination 1 records the direct print.
        QCOMPARE(program_->state.PrintDestination, Integer(1));
        const QVariantMap row = ReadRow(crysprin);
        QCOMPARE(row["MonAnn"].toString(), "Maplor Salary Package Calculation : Monthly");
        // Option3_0 was clicked, so the directive prints as "Yes". As a gross-to-net window, this
        // one writes CostToComp equal to the 25000 typed.
        QCOMPARE(row["RADirective"].toString(), "Yes");
        QCOMPARE(row["CostToComp"].toDouble(), 25000.0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));
        QVERIFY(!child("Frame1")->isVisible());
    }

    // A row that cannot be written must not print the previous person's figures.
    void failedWriteRunsNoReport() {
        ModalCatcher catcher;
        open("frmGravonAnn");
        typeAll({"numAge=40", "numNetMonSalReq=240000"});
        click("cmdPrint");
        // The print file is spoiled after the panel opened, so the failure happens at the write,
        // not when the panel is shown.
        QFile file(program_->dir.folder().crysprinPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database: the print file was spoilt after the panel opened");
        file.close();
        QVERIFY(QFile::remove(program_->dir.folder().defaultCrysprinPath()));  // and nothing to make a new one from
        click("cmdVR");
        // One critical message names Crysprin.db, and no preview runs on whatever the row held
        // before.
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY(catcher.last().text.contains("Crysprin.db"));
        QVERIFY(!program_->report.lastPreview());
        // The panel still closes and the main buttons come back, just as after a successful print.
        QVERIFY(!child("Frame1")->isVisible());
        for (const char* b : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdRAExpl"}) QVERIFY2(child(b)->isEnabled(), b);
    }
};

// QTEST_MAIN supplies main with a QApplication. The moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestPackageWindows)
#include "tst_packagewindows.moc"

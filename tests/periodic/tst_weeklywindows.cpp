// The fortnightly and weekly windows as a user meets them: the worked cases typed in, both
// variants' captions and constants, the day check, the rules on leaving a box, the Setup
// panel through Settings.db, the IRP5Week row in English and Afrikaans with its preview,
// and Spryla taking up the annualised income. Every test works in its own temporary
// program folder.

#include <QTextBlock>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "mdiprogram.h"
#include "periodic/printfoot.h"
#include "periodic/periodicwindows.h"
#include "periodic/weeklysprylacases.h"
#include "periodic/weeklywindow.h"
#include "platform/twips.h"
#include "store/settings.h"
#include "support/installedsetup.h"
#include "support/modalcatcher.h"
#include "support/reportpdftext.h"
#include "taxyear/numbers.h"

using namespace gravon;
using namespace gravon::test;

namespace {

// Rows of kPeriodicWindows looked up by class name at compile time, for the three windows this
// file opens again and again.
constexpr const FamilyWindow& kWeekly = WindowRow(kPeriodicWindows, "frmWeekly");
constexpr const FamilyWindow& kFortNight = WindowRow(kPeriodicWindows, "frmFortNight");
constexpr const FamilyWindow& kSpryla = WindowRow(kPeriodicWindows, "frmSpryla");

// The weekly window opened; a window of another kind stops the run.
WeeklyWindow* AsWeekly(ChildWindow* w) {
    // qobject_cast gives null for a null window or a window of another class. qFatal then ends the
    // run and names the class, since every later line needs a WeeklyWindow.
    auto* weekly = qobject_cast<WeeklyWindow*>(w);
    if (!weekly) qFatal("no weekly window %s", qPrintable(w ? w->className() : QString()));
    return weekly;
}

}  // namespace

class TestWeeklyWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<MdiProgram> p_;

    // Stores the settings, then opens the window as its menu command does.
    WeeklyWindow* open(const QString& className, const SetupValues& settings = InstalledSetup()) {
        // All setup fields are saved to Settings.db first, because the window reads them when it
        // opens. A failed save ends the run with the store's message.
        const StoreResult saved = SaveSetup(p_->dir.folder().settingsPath(), SetupFields::All, settings);
        if (!saved) qFatal("%s", qPrintable(saved.message));
        return AsWeekly(p_->open(WindowOf(kPeriodicWindows, className)));
    }
    // Type each box and leave it for the next one (the last for "&Calculate").
    void typeAndLeave(ChildWindow* w, const BoxTexts& steps) {
        // Each box is left for cmdCalculate, so the rules that run on leaving a box (the age rule,
        // blank to zero) take effect before the next box or the click.
        for (const auto& [name, text] : steps) {
            Type(w, QString::fromStdString(name), QString::fromStdString(text));
            Leave(w, "cmdCalculate");
        }
    }
    // IRP5Week is the single row both variants print to, read back from the Crysprin database.
    QVariantMap row() const { return ReadPrintRow(p_->dir.folder().crysprinPath(), "IRP5Week"); }

private slots:
    void init() { p_ = std::make_unique<MdiProgram>(); }
    void cleanup() { p_.reset(); }

    // Each case names the window it is typed into. The window is unloaded after each case, so
    // every case starts on a fresh one.
    void workedCases() {
        for (const WorkedCase& c : FortnightWeeklyCases()) {
            ModalCatcher catcher;
            WeeklyWindow* w = open(c.window);
            typeAndLeave(w, c.inputs);
            Click(w, "cmdCalculate");
            QCOMPARE(catcher.count(), 0);
            for (const auto& [name, text] : c.shows) {
                const QString shown = Shows(w, QString::fromStdString(name));
                // On a mismatch the message names the case, the box and the text it shows.
                QVERIFY2(shown == QString::fromStdString(text),
                         qPrintable(QString("%1 %2 shows %3").arg(c.name, name.c_str(), shown)));
            }
            w->Unload();
        }
    }

    void variants_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("thisDays");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("tooMany");
        QTest::addColumn<QString>("taken");  // what the day box shows after typing tooMany over its text
        // Fortnight: typing "15" over the text keeps "1", because the "5" would make 15, more than
        // 14 days. Week: "8" alone is more than 7, so it is refused and the box keeps its 7.
        QTest::newRow("fortnight") << "frmFortNight" << "Fortnightly" << "Normal fortnight" << "This fortnight" << "14"
                                   << "15" << "1";
        QTest::newRow("week") << "frmWeekly" << "Weekly" << "Normal work week" << "This work week" << "7" << "8"
                              << "7";
    }
    // Opening with the installed settings calculates once on the default days and shows
    // 0.00 everywhere; the day boxes take no more than a period's days.
    void variants() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, normal);
        QFETCH(QString, thisDays);
        QFETCH(QString, days);
        QFETCH(QString, tooMany);
        QFETCH(QString, taken);
        // The catcher is set before opening, so any message raised by the opening calculation
        // would be counted.
        ModalCatcher catcher;
        WeeklyWindow* w = open(window);
        QCOMPARE(catcher.count(), 0);
        QCOMPARE(w->windowTitle(), caption);
        // Both variants are 4860 by 5715 twips and have no maximise button.
        QCOMPARE(w->size(), QSize(Twips(4860), Twips(5715)));
        QVERIFY(!(w->subWindow()->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Child<QLabel>(w, "lbl_silgEdit21")->text(), normal);
        QCOMPARE(Child<QLabel>(w, "lbl_silgEdit22")->text(), thisDays);
        QCOMPARE(Child<QLabel>(w, "sivbLB1_1")->text(), "Medical aid fund beneficiaries");
        QCOMPARE(Shows(w, "silgEdit21"), days);
        // Both day boxes start at a full period: 7 for the week, 14 for the fortnight.
        QCOMPARE(Shows(w, "silgEdit22"), days);
        for (const char* r : {"numMAns1", "numMAns2", "numMAns3", "numMAns", "numTaxCredit", "numTaxLiability", "sidbEdit1"})
            QCOMPARE(Shows(w, r), "0.00");
        QCOMPARE(Shows(w, "silgEdit15"), "0");
        // cmdCalculate is the default button, so Enter in a box calculates; ageRule relies on
        // this.
        QCOMPARE(w->defaultButton(), Child<QPushButton>(w, "cmdCalculate"));
        for (const char* hidden : {"Frame3", "fraPrint"}) QVERIFY2(!Child(w, hidden)->isVisible(), hidden);
        // The hidden Setup and print panels keep fixed twip rectangles.
        QCOMPARE(Child(w, "Frame3")->geometry(), TwipsRect(720, 1440, 3495, 2250));
        QCOMPARE(Child(w, "fraPrint")->geometry(), TwipsRect(1080, 1200, 2775, 2775));
        QVERIFY(Child<QAbstractButton>(w, "Option1")->isChecked());
        QCOMPARE(Child<QLineEdit>(w, "Text1")->text(), QString());
        // Every control but the tax deduction box lies inside the window.
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (c->objectName().endsWith("sidbEdit1")) {
                // sidbEdit1 sits at or below the window's bottom edge, so it is never seen.
                QVERIFY(c->geometry().top() >= w->height());
                continue;
            }
            QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
        }
        // Keystrokes beyond a box's digits and bounds are refused.
        Type(w, "numMedAidBens", "-1");
        // The minus sign is refused, so typing -1 leaves 1.
        QCOMPARE(Shows(w, "numMedAidBens"), "1");
        Type(w, "silgEdit22", tooMany);
        QCOMPARE(Shows(w, "silgEdit22"), taken);
        Type(w, "silgEdit14", "1234");
        // silgEdit14 takes three digits, sidbEdit2 seven, and numComm two decimals; any further
        // keystroke is dropped.
        QCOMPARE(Shows(w, "silgEdit14"), "123");
        Type(w, "sidbEdit2", "12345678");
        QCOMPARE(Shows(w, "sidbEdit2"), "1234567");
        Type(w, "numComm", "1.234");
        QCOMPARE(Shows(w, "numComm"), "1.23");
    }

    void dayCheck_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("thisDays");
        QTest::addColumn<QString>("message");
        const QString fortnight = "The number of 'Normal fortnight' days must be = to or larger than 'This fortnight'.";
        const QString week = "The number of 'Normal work-week' days must be = to or larger than 'This work-week'.";
        // In the first two rows "This" is one day more than "Normal".
        QTest::newRow("fortnight one above") << "frmFortNight" << "10" << "11" << fortnight;
        QTest::newRow("week one above") << "frmWeekly" << "5" << "6" << week;
        QTest::newRow("fortnight no days") << "frmFortNight" << "14" << "0"
                                           << "The number of 'This fortnight' days must be at least 1.";
        // With both boxes emptied the at-least-1 message appears, so an empty box counts as no
        // days.
        QTest::newRow("week both empty") << "frmWeekly" << "" << ""
                                         << "The number of 'This work-week' days must be at least 1.";
    }
    // The day check stops the calculation with its message; the results stay as they were.
    void dayCheck() {
        QFETCH(QString, window);
        QFETCH(QString, normal);
        QFETCH(QString, thisDays);
        QFETCH(QString, message);
        WeeklyWindow* w = open(window);
        // A first good calculation gives results to compare with after the refused one.
        typeAndLeave(w, {{"silgEdit14", "40"}, {"sidbEdit2", "5000"}});
        Click(w, "cmdCalculate");
        const QString tax = Shows(w, "numMAns");
        const double annual = p_->state.AnnualTaxable;
        QVERIFY(tax != "0.00");

        // The salary changes to 9000 along with the bad days, so results left unchanged show that
        // the calculation stopped before using it.
        typeAndLeave(w, {{"sidbEdit2", "9000"}, {"silgEdit21", normal.toStdString()}, {"silgEdit22", thisDays.toStdString()}});
        ModalCatcher catcher;
        Click(w, "cmdCalculate");
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().text, message);
        QCOMPARE(catcher.last().title, "Incorrect Number of Days");
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        // The focus stays on cmdCalculate and does not move to a day box.
        QCOMPARE(w->focusWidget(), Child(w, "cmdCalculate"));
        QCOMPARE(Shows(w, "numMAns"), tax);
        QCOMPARE(p_->state.AnnualTaxable, annual);
        // No box may show nan or inf after the refusal, including with zero days.
        for (const char* r : {"numMAns", "numMAns1", "numMAns3", "numTaxLiability", "sidbEdit1"})
            QVERIFY2(!Shows(w, r).contains("nan") && !Shows(w, r).contains("inf"), r);

        // Equal counts pass.
        typeAndLeave(w, {{"silgEdit21", "5"}, {"silgEdit22", "5"}});
        Click(w, "cmdCalculate");
        // Still one message: the 5 and 5 pair raised none. The new salary and days change the tax.
        QCOMPARE(catcher.count(), 1);
        QVERIFY(Shows(w, "numMAns") != tax);
    }

    // Leaving the age box at 65 or more disables and clears the beneficiaries; leaving it
    // at 64 enables them again. "&Calculate" disables from 65 but never enables.
    void ageRule() {
        WeeklyWindow* w = open("frmFortNight");
        QWidget* bens = Child(w, "numMedAidBens");
        QWidget* label = Child(w, "sivbLB1_1");
        // Contributions of 1000 and 500 and three beneficiaries, then the age box left at 65.
        typeAndLeave(w, {{"numEmpERMedAidCont", "1000"}, {"numEmpEEMedAidCont", "500"}, {"numMedAidBens", "3"},
                         {"silgEdit14", "65"}});
        QVERIFY(!bens->isEnabled());
        QVERIFY(!label->isEnabled());
        QCOMPARE(Shows(w, "numMedAidBens"), "0");
        // The clearing reaches the window's state as well as the box.
        QCOMPARE(w->state().MedAidBeneficiaries, Integer(0));
        typeAndLeave(w, {{"silgEdit14", "64"}});
        QVERIFY(bens->isEnabled());
        QVERIFY(label->isEnabled());
        // Enabling the box again does not bring back the 3.
        QCOMPARE(Shows(w, "numMedAidBens"), "0");

        typeAndLeave(w, {{"numMedAidBens", "2"}});
        Type(w, "silgEdit14", "70");  // typed, not left: Enter calculates
        QTest::keyClick(Child(w, "silgEdit14"), Qt::Key_Return);
        QVERIFY(!bens->isEnabled());
        QCOMPARE(Shows(w, "numMedAidBens"), "0");
        // At 70 the calculation shows the deduction 1500 = 1000 + 500, and a credit of 0.00 with
        // the beneficiaries cleared.
        QCOMPARE(Shows(w, "silgEdit15"), "1500");
        QCOMPARE(Shows(w, "numTaxCredit"), "0.00");
        Type(w, "silgEdit14", "40");
        QTest::keyClick(Child(w, "silgEdit14"), Qt::Key_Return);
        QVERIFY(!bens->isEnabled());  // only leaving the age box enables it
        // At 40 the same contributions leave the deduction box at 0.
        QCOMPARE(Shows(w, "silgEdit15"), "0");
    }

    void blankToZero() {
        WeeklyWindow* w = open("frmWeekly");
        // The salary box sidbEdit2 is set to 5000 and then emptied; the emptied salary box and
        // bonus box sidbEdit4 both turn into 0.00, and Salary in the state becomes 0.
        typeAndLeave(w, {{"sidbEdit2", "5000"}, {"sidbEdit2", ""}, {"sidbEdit4", ""}});
        QCOMPARE(Shows(w, "sidbEdit2"), "0.00");
        QCOMPARE(Shows(w, "sidbEdit4"), "0.00");
        QCOMPARE(w->state().Salary, 0.0);
        typeAndLeave(w, {{"numComm", "12.5"}});
        QCOMPARE(Shows(w, "numComm"), "12.50");  // any other entry is kept, in the box's format
        QCOMPARE(w->state().Commission, 12.5);
        // The other amount boxes keep what is left in them.
        typeAndLeave(w, {{"numEmpERMedAidCont", ""}});
        // Not every box turns a blank into 0.00: numEmpERMedAidCont stays empty.
        QCOMPARE(Shows(w, "numEmpERMedAidCont"), QString());
    }

    // The stored rate selects its option and the first calculation uses it; "O&K" saves
    // the panel's values and recalculates with them.
    void setupRoundTrip() {
        SetupValues stored = InstalledSetup();
        stored.TAIncRate8020 = 0.2;
        WeeklyWindow* w = open("frmWeekly", stored);
        QVERIFY(Child<QAbstractButton>(w, "optTAIncRate20")->isChecked());
        // The installed limit is 14872, and the employee rate is shown with three decimals.
        QCOMPARE(Shows(w, "numUIFLimit"), "14872");
        QCOMPARE(Shows(w, "numEmpEUIF"), "1.000");
        typeAndLeave(w, {{"sidbEdit6", "1000"}});
        // 1000 × 0.2 = 200 is taxable, and the installed 1 % employee rate gives 2.00.
        Click(w, "cmdCalculate");
        QCOMPARE(Shows(w, "numMAns1"), "2.00");  // 20 % of the allowance

        Click(w, "cmdSettings");
        QVERIFY(Child(w, "Frame3")->isVisible());
        for (const char* b : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"}) QVERIFY2(!Child(w, b)->isEnabled(), b);
        Click(w, "optTAIncRate80");
        // These two are typed without leaving the box, and O&K still saves them.
        Type(w, "numUIFLimit", "13000");
        Type(w, "numEmpEUIF", "2");
        // The salary of 5000 is above the weekly ceiling of 3000, so both UIF figures come from
        // the ceiling.
        typeAndLeave(w, {{"sidbEdit2", "5000"}});
        Click(w, "cmdSetupOK");
        QVERIFY(!Child(w, "Frame3")->isVisible());
        for (const char* b : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"}) QVERIFY2(Child(w, b)->isEnabled(), b);
        SetupValues saved;
        QVERIFY(ReadSetup(p_->dir.folder().settingsPath(), SetupFields::Periodic, saved));
        QCOMPARE(saved.TAIncRate8020, 0.8);
        QCOMPARE(saved.UIFLimit, 13000.0);
        QCOMPARE(saved.EmployeeUIF, 2.0);
        // Recalculated: the weekly ceiling 13000 x 12 / 52 = 3000, at 2 % and 1 %.
        QCOMPARE(Shows(w, "numMAns1"), "60.00");
        // The panel did not change the employer's 1 %, so 3000 × 1 % = 30.
        QCOMPARE(Shows(w, "numMAns2"), "30.00");

        // The next opening reads what was saved.
        w->Unload();
        // Reopened through the menu row, not through open(), so no settings are saved first and
        // the window must read the 13000 and the 80 % that O&K stored.
        w = AsWeekly(p_->open(kWeekly));
        QCOMPARE(w->setupValues().UIFLimit, 13000.0);
        QVERIFY(Child<QAbstractButton>(w, "optTAIncRate80")->isChecked());
    }

    void printRows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("afrikaans");
        QTest::newRow("fortnight English") << "frmFortNight" << false;
        QTest::newRow("fortnight Afrikaans") << "frmFortNight" << true;
        QTest::newRow("week English") << "frmWeekly" << false;
        QTest::newRow("week Afrikaans") << "frmWeekly" << true;
    }
    // Every field of the row, read back with SQL; the preview, wholly in its language,
    // exported to PDF.
    void printRows() {
        QFETCH(QString, window);
        QFETCH(bool, afrikaans);
        const bool week = window == "frmWeekly";
        WeeklyWindow* w = open(window);
        // Age 40, salary 10000, contributions of 1000 and 500, three beneficiaries, commission
        // 250, travel allowance 300, pension 400 and R/A 100.
        typeAndLeave(w, {{"silgEdit14", "40"}, {"sidbEdit2", "10000"}, {"numEmpERMedAidCont", "1000"},
                         {"numEmpEEMedAidCont", "500"}, {"numMedAidBens", "3"}, {"numComm", "250"},
                         {"sidbEdit6", "300"}, {"silgEdit19", "400"}, {"silgEdit20", "100"}});
        Click(w, "cmdCalculate");
        // Changed after the calculation: printed as it now stands, beside the old results.
        typeAndLeave(w, {{"sidbEdit4", "777"}});
        Click(w, "cmdPrint");
        QVERIFY(Child(w, "fraPrint")->isVisible());
        // The print panel leaves cmdCalculate enabled, unlike the Setup panel.
        QVERIFY(Child(w, "cmdCalculate")->isEnabled());
        if (afrikaans) Click(w, "Option2");
        // A name with an apostrophe, a tag and an ampersand, which must come through unchanged in
        // the row and the printout.
        Type(w, "Text1", "O'Brien <b>&");
        ModalCatcher catcher;
        Click(w, "cmdVR");
        QCOMPARE(catcher.count(), 0);
        QVERIFY(!Child(w, "fraPrint")->isVisible());
        QVERIFY(!QApplication::overrideCursor());

        const QVariantMap r = row();
        // IRP5Week has 46 fields, against 48 in the monthly IRP5Mon row.
        QCOMPARE(r.size(), 46);
        // pick returns the English or Afrikaans caption for this row's language.
        const auto pick = [afrikaans](const char* en, const char* af) { return QString::fromUtf8(afrikaans ? af : en); };
        QCOMPARE(r["TypeAM"].toString(), week ? pick("Weekly Check", "Weeklikse Inkomste")
                                              : pick("Fortnightly Check", "Twee Weeklikse Inkomste"));
        QCOMPARE(r["Employee"].toString(), pick(" For : ", "Vir : ") + "O'Brien <b>&");
        QCOMPARE(r["Age"].toString(), pick("Age : ", "Ouderdom : "));
        QCOMPARE(r["Sal"].toString(), pick("Remuneration/salary", "Besoldiging"));
        QCOMPARE(r["DirFees"].toString(), pick("Commissions", "Kommissie"));
        QCOMPARE(r["TravAll"].toString(), pick("Travel allowance ", "Reistoelae ontvang"));
        // "Bonus" and "S.D.L." read the same in both languages.
        QCOMPARE(r["Bonus"].toString(), "Bonus");
        QCOMPARE(r["MedExp"].toString(), pick("Medical expenses", "Mediese onkoste"));
        QCOMPARE(r["PenCont"].toString(), pick("Allowable pension contributions", "Toelaatbare pension bydrae"));
        QCOMPARE(r["RACont"].toString(), pick("Allowable R/A contributions", "Toelaatbare U/T bydrae"));
        QCOMPARE(r["SDate"].toString(), week ? pick("Normal work week", "Normale werk week")
                                             : pick("Normal fortnight", "Normale twee weke"));
        QCOMPARE(r["EDate"].toString(), week ? pick("This work week", "Hierdie werk week")
                                             : pick("This fortnight", "Hierdie twee weke"));
        QCOMPARE(r["UIFEMPE"].toString(), pick("U.I.F. contribution employee", "U.I.F. bydrae werknemer"));
        QCOMPARE(r["UIFEMPR"].toString(), pick("U.I.F. contribution employer", "U.I.F. bydrae werkgewer"));
        QCOMPARE(r["SDL"].toString(), "S.D.L.");
        QCOMPARE(r["EOE"].toString(), pick("(E.& O.E.)", "(B.& F.W.)"));
        QCOMPARE(r["Taxliability"].toString(), pick("Tax liability", "Belasting verpligting"));
        QCOMPARE(r["EmpERMedAidCont"].toString(), pick("Employer's med aid contrib.", "Werkgewer se bydrae aan mediesefonds"));
        QCOMPARE(r["EmpEEMedAidCont"].toString(), pick("Employee's med aid contrib.", "Werknemer se bydrae aan mediesefonds"));
        QCOMPARE(r["AnnCalcBens3"].toString(), pick("Medical aid fund beneficiaries", "Getal mediesefondslede en afhanklikes"));
        QCOMPARE(r["MedAidBens"].toString(), pick("Med Aid contribution deduction", "Mediesfondsbydrae afrekking"));
        QCOMPARE(r["TaxCredit"].toString(), pick("Tax credit", "Belastingkrediet"));
        QCOMPARE(r["Total"].toString(), pick("Total tax deduction", "Totaal belasting"));
        QCOMPARE(r["FootTaxYear"].toString(), pick("Tax year 1 March 2013 to 28 February 2014",
                                                   "Belastingjaar 1 Maart 2013 tot 28 Februarie 2014"));
        QCOMPARE(r["FootPrinted"].toString(), pick("Printed", "Gedruk"));
        QCOMPARE(r["FootPageOf"].toString(), pick("of", "van"));

        const periodic::PeriodState& s = w->state();
        QCOMPARE(r["AgeNum"].toInt(), 40);
        QCOMPARE(r["SalNum"].toDouble(), 10000.0);
        QCOMPARE(r["DirFeesNum"].toDouble(), 250.0);
        QCOMPARE(r["RecBefNum"].toDouble(), 300.0);  // received, not the taxable part
        QCOMPARE(r["BonusNum"].toDouble(), 777.0);
        QCOMPARE(r["MedExpNum"].toDouble(), 0.0);
        QCOMPARE(r["PenContNum"].toDouble(), 400.0);
        QCOMPARE(r["RAContNum"].toDouble(), 100.0);
        // The day fields are strings with a leading space: " 7" or " 14".
        QCOMPARE(r["SDateNum"].toString(), week ? " 7" : " 14");
        QCOMPARE(r["EDateNum"].toString(), week ? " 7" : " 14");
        // Each money result must equal what its box shows, parsed back with ReadNumber.
        QCOMPARE(r["UIFEMPENum"].toDouble(), ReadNumber(Shows(w, "numMAns1").toStdString()));
        QCOMPARE(r["UIFEMPRNum"].toDouble(), ReadNumber(Shows(w, "numMAns2").toStdString()));
        QCOMPARE(r["SDLNum"].toDouble(), ReadNumber(Shows(w, "numMAns3").toStdString()));
        QCOMPARE(r["Taxliabilitynum"].toDouble(), s.PeriodTax);  // the old calculation, unrounded
        QCOMPARE(r["EmpERMedAidContnum"].toDouble(), 1000.0);
        QCOMPARE(r["EmpEEMedAidContnum"].toDouble(), 500.0);
        QCOMPARE(r["AnnCalcBens3num"].toInt(), 3);
        // MedAidBensnum is 0 here while AnnCalcBens3num holds the three beneficiaries.
        QCOMPARE(r["MedAidBensnum"].toInt(), 0);
        // The weekly credit of 161.5 is exactly half the fortnightly 323.
        QCOMPARE(r["Taxcreditnum"].toDouble(), week ? 161.5 : 323.0);
        // TotalNum is the unrounded tax less the medical credit.
        QCOMPARE(r["TotalNum"].toDouble(), s.PeriodTax - s.MedicalCredit);

        ReportPreview* preview = p_->report.lastPreview();
        QVERIFY(preview);
        // The fortnight preview's title spells the name "FortNightly", while its window caption is
        // "Fortnightly".
        QCOMPARE(preview->windowTitle(), QString(week ? "Weekly" : "FortNightly") +
                                             " - To export printout click on the suitcase button or goto Help");
        const QString printed = preview->document().toPlainText();
        QVERIFY(printed.contains("O'Brien <b>&"));
        QVERIFY(printed.contains(r["TypeAM"].toString()));
        // Each of these English words appears in the printout only for the English row.
        for (const char* english : {"Remuneration", "Commissions", "Tax liability", "contribution", "Total tax"})
            QCOMPARE(printed.contains(english), !afrikaans);
        QTemporaryDir out;
        const QString pdf = out.filePath("weekly.pdf");
        QString error;
        QVERIFY2(preview->exportTo(pdf, &error), qPrintable(error));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));
        // The foot line in the printout's language, at its end, and no English one.
        QVERIFY2(preview->document().lastBlock().text().startsWith(test::PrintoutFoot(afrikaans)),
                 qPrintable(preview->document().lastBlock().text()));
        QCOMPARE(printed.contains("Tax year"), !afrikaans);
        file.seek(0);
        // The PDF is read back page by page; the foot line, compared with its spaces squeezed,
        // must be on the last page.
        const test::PdfText pdfText(file.readAll());
        QVERIFY(!pdfText.pages().isEmpty());
        QVERIFY2(pdfText.pages().last().contains(test::PdfText::Squeezed(test::PrintoutFoot(afrikaans))),
                 qPrintable(pdfText.pages().last()));

        // The choice and the name stay for the next print.
        Click(w, "cmdPrint");
        // Both the language choice and the name are kept when the panel opens again.
        QCOMPARE(Child<QAbstractButton>(w, "Option2")->isChecked(), afrikaans);
        QCOMPARE(Child<QLineEdit>(w, "Text1")->text(), "O'Brien <b>&");
    }

    // The two windows share the row: each print writes its own texts back.
    void printsOverwriteEachOther() {
        // Both windows are open at the same time, and open() saves the installed settings each
        // time.
        WeeklyWindow* f = open("frmFortNight");
        WeeklyWindow* wk = open("frmWeekly");
        Click(wk, "cmdPrint");
        Click(wk, "cmdVR");
        QCOMPARE(row()["TypeAM"].toString(), "Weekly Check");
        QCOMPARE(row()["SDate"].toString(), "Normal work week");
        // The fortnight window is brought to the front again before it prints.
        p_->open(kFortNight);
        Click(f, "cmdPrint");
        Click(f, "cmdVR");
        QCOMPARE(row()["TypeAM"].toString(), "Fortnightly Check");
        QCOMPARE(row()["EDate"].toString(), "This fortnight");
        // No name was typed in the fortnight window, so its print replaces the weekly row's
        // Employee with just " For : ".
        QCOMPARE(row()["Employee"].toString(), " For : ");
    }

    // A 50-character name is taken whole, the 51st character refused.
    void longName() {
        WeeklyWindow* w = open("frmWeekly");
        Click(w, "cmdPrint");
        const QString name(50, QChar('x'));
        Type(w, "Text1", name + "y");
        // employeeName holds the first 50 characters; the "y" is refused.
        QCOMPARE(w->employeeName(), name);
        QTemporaryDir out;
        // The printer writes to a PDF file, so cmdPD can be checked by the file it leaves.
        p_->report.printer().setOutputFileName(out.filePath("direct.pdf"));
        ModalCatcher catcher;
        Click(w, "cmdPD");
        QCOMPARE(catcher.count(), 0);
        QVERIFY(QFile::exists(out.filePath("direct.pdf")));  // to the printer: here a PDF file chosen in the printer set-up
        // " For : " plus 50 characters gives 57.
        QCOMPARE(row()["Employee"].toString().size(), 57);
        Click(w, "cmdPrint");
        Click(w, "Option2");
        Click(w, "cmdVR");
        // "Vir : " plus 50 characters gives 56.
        QCOMPARE(row()["Employee"].toString().size(), 56);
    }

    // With neither language option selected nothing is written and no report runs.
    void neitherLanguage() {
        WeeklyWindow* w = open("frmFortNight");
        QVERIFY(WritePrintRow(p_->dir.folder().crysprinPath(), "IRP5Week", {{"TypeAM", QString("before")}}));
        Click(w, "cmdPrint");
        for (const char* o : {"Option1", "Option2"}) {
            auto* option = Child<QAbstractButton>(w, o);
            // Exclusivity is turned off so that both options can be unchecked, which clicking
            // alone cannot do.
            if (QButtonGroup* group = option->group()) group->setExclusive(false);
            option->setChecked(false);
        }
        ModalCatcher catcher;
        Click(w, "cmdVR");
        QCOMPARE(catcher.count(), 0);
        // The earlier row is untouched and no preview opens, yet the panel still closes.
        QCOMPARE(row()["TypeAM"].toString(), "before");
        QVERIFY(!p_->report.lastPreview());
        QVERIFY(!Child(w, "fraPrint")->isVisible());
        QVERIFY(!QApplication::overrideCursor());
    }

    // A print file spoilt after the panel opened: named in a message, no report, the
    // window's figures kept.
    void failedWriteRunsNoReport() {
        WeeklyWindow* w = open("frmWeekly");
        typeAndLeave(w, {{"sidbEdit2", "5000"}});
        Click(w, "cmdCalculate");
        Click(w, "cmdPrint");
        // The file is spoilt after the panel opened, and the default copy is removed, so writing
        // the row fails.
        QFile file(p_->dir.folder().crysprinPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
        file.close();
        QVERIFY(QFile::remove(p_->dir.folder().defaultCrysprinPath()));  // and nothing to make a new one from
        ModalCatcher catcher;
        Click(w, "cmdVR");
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY(catcher.last().text.contains("Crysprin.db"));
        QVERIFY(!p_->report.lastPreview());
        QVERIFY(!QApplication::overrideCursor());
        // After the failure, the salary box and the state both keep 5000.
        QCOMPARE(Shows(w, "sidbEdit2"), "5000.00");
        QCOMPARE(w->state().Salary, 5000.0);
    }

    // Spryla, activated after a fortnightly calculation, breaks down the annualised
    // income without the bonus, with its own age.
    void sprylaTakesTheAnnualisedIncome() {
        ChildWindow* spryla = p_->open(kSpryla);
        // Age 65 is typed in Spryla before the fortnight window opens, and Spryla keeps its own
        // age.
        Type(spryla, "sidbEdit1_1", "65");
        WeeklyWindow* w = open("frmFortNight");
        typeAndLeave(w, {{"silgEdit14", "40"}, {"sidbEdit2", "10000"}, {"sidbEdit4", "5000"}});
        Click(w, "cmdCalculate");
        // 10000 × 26 fortnights = 260000; the 5000 bonus in sidbEdit4 is left out.
        QCOMPARE(p_->state.AnnualTaxable, 260000.0);
        // Bringing Spryla to the front again recalculates it from AnnualTaxable.
        p_->open(kSpryla);
        QCOMPARE(Shows(spryla, "sidbEdit1_0"), "260000");
        QCOMPARE(Shows(spryla, "sidbEdit1_5"), "53471");
        // 18830 is the rebate shown for the age 65 typed in Spryla, not for the fortnight window's
        // age of 40.
        QCOMPARE(Shows(spryla, "sidbEdit1_6"), "18830");
    }
};

QTEST_MAIN(TestWeeklyWindows)
#include "tst_weeklywindows.moc"

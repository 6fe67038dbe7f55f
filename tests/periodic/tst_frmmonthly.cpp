// The monthly employees' tax window as a user meets it: the worked cases, the date boxes
// and their messages, the two period checks, the age rule, the Setup panel through
// Settings.db, the print panel writing IRP5Mon in both languages, and the preview.

#include <QTextBlock>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>

#include "periodic/frmmonthly.h"
#include "periodic/periodicwindows.h"
#include "periodic/periodicwindowfixture.h"
#include "periodic/printfoot.h"
#include "support/modalcatcher.h"

using namespace gravon;
using gravon::test::ModalCatcher;

namespace {
// Expected text of the start box's refusal; its range is the whole tax year, 01/03/2013 to
// 28/02/2014, which both date boxes accept.
const QString kStartMessage =
    QStringLiteral("The date entered is not correct please enter a date between 01/03/2013 and 28/02/2014");
}

// Every test opens a fresh frmMonthly through the fixture f, which is built on CreateFrmMonthly;
// cleanup resets it so no window or state carries into the next test.
class TestFrmMonthly : public QObject {
    Q_OBJECT
    gravon::test::PeriodicWindowFixture f{CreateFrmMonthly};

    // Opens the window on the given setup values, by default the installed ones, so a test can
    // change one field such as TAIncRate8020 and open on it.
    frmMonthly* open(const SetupValues& s = InstalledSetup()) { return f.open<frmMonthly>(s); }

private slots:
    void cleanup() { f.reset(); }

    // One row for each worked case of frmMonthly; the row's index picks the case in workedCases.
    void workedCases_data() { gravon::test::AddWorkedCaseRows("frmMonthly"); }
    void workedCases() {
        QFETCH(int, index);
        ModalCatcher catcher;
        // playWorkedCase types the case's inputs and returns one entry for each box whose shown
        // text differs from the case, so an empty list means every box matched.
        const QStringList wrong = f.playWorkedCase<frmMonthly>(periodic::cases::WorkedCasesOf("frmMonthly")[index]);
        // A worked case must run without raising a single message box.
        QCOMPARE(catcher.count(), 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    void openingState() {
        frmMonthly* w = open();
        QCOMPARE(w->windowTitle(), "Monthly");
        // The default period is the first month of the tax year, 01/03/2013 to 31/03/2013.
        QCOMPARE(f.shows("dtMStartDate"), "01/03/2013");
        QCOMPARE(f.shows("dtMEndDate"), "31/03/2013");
        // These boxes show whole numbers, so they read "0"; the result boxes below use two
        // decimals and read "0.00".
        for (const char* whole : {"silgEdit9", "silgEdit10", "numMTAAns", "silgEdit15", "numMedAidBens"})
            QCOMPARE(f.shows(whole), "0");
        for (const char* result : {"numMAns1", "numMAns2", "numMAns3", "numMAns", "numTaxCredit", "numTaxLiability"})
            QCOMPARE(f.shows(result), "0.00");
        QVERIFY(!f.child("Frame3")->isVisible());
        QVERIFY(!f.child("fraPrint")->isVisible());
        QVERIFY(f.child<QAbstractButton>("Option1")->isChecked());
        // 14872 is the installed setup's UIF limit, the same figure behind the employee UIF of
        // 148.72 in the print test.
        QCOMPARE(w->setupValues().UIFLimit, 14872.0);
    }

    // A date outside the tax year, or none, is refused by its box with its message; the
    // end message quotes the start box's text. An emptied box shows its date again.
    void dateRejections_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("start before the year") << "dtMStartDate" << "28/02/2013" << kStartMessage;
        // 31/02/2014 is no calendar date, so this row checks more than the range.
        QTest::newRow("start no date") << "dtMStartDate" << "31/02/2014" << kStartMessage;
        QTest::newRow("start emptied") << "dtMStartDate" << "" << kStartMessage;
        const QString endMessage =
            "The date entered is not correct please enter a date between 01/03/2013 and 28/02/2014";
        QTest::newRow("end no date") << "dtMEndDate" << "31/02/2014" << endMessage;
        QTest::newRow("end after the year") << "dtMEndDate" << "01/03/2014" << endMessage;
        QTest::newRow("end emptied") << "dtMEndDate" << "" << endMessage;
    }
    void dateRejections() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        frmMonthly* w = open();
        // Taken before typing so the test can show that a refused entry leaves StartDate and
        // EndDate in values() unchanged.
        const periodic::MonthlyValues before = w->values();
        ModalCatcher catcher;
        f.typeAndLeave(box, typed);
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, message);
        QCOMPARE(catcher.last().title, "Incorrect Date");
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        // The refusing box keeps the focus, so the user corrects it at once.
        QCOMPARE(f.focused(), f.child(box));
        QCOMPARE(w->values().StartDate, before.StartDate);
        QCOMPARE(w->values().EndDate, before.EndDate);
        // The text is checked only for an emptied box: it shows its previous date again,
        // 01/03/2013 or 31/03/2013.
        if (typed.isEmpty()) QCOMPARE(f.shows(box), box == "dtMStartDate" ? "01/03/2013" : "31/03/2013");
    }

    void endMessageQuotesTheStartBox() {
        open();
        ModalCatcher catcher;
        // 15/04/2013 is accepted as the start, and the end refusal then quotes it as its lower
        // bound in place of 01/03/2013.
        f.typeAndLeave("dtMStartDate", "15/04/2013");
        f.typeAndLeave("dtMEndDate", "01/03/2014");
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text,
                 "The date entered is not correct please enter a date between 15/04/2013 and 28/02/2014");
    }

    void periodChecks_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");  // empty: calculates
        QTest::addColumn<QString>("focus");
        // A one-day period, with start equal to end, passes both checks and calculates.
        QTest::newRow("one day") << "15/03/2013" << "15/03/2013" << "" << "";
        QTest::newRow("start after end") << "20/03/2013" << "10/03/2013"
                                         << "The Start date entered must be before the End date" << "dtMStartDate";
        QTest::newRow("two months") << "31/03/2013" << "01/04/2013"
                                    << "The Start and End dates entered must be for the same Month" << "dtMEndDate";
        // 20/04/2013 to 10/03/2013 breaks both rules. The month message and the focus on the end
        // box show that the same-month check runs before the order check.
        QTest::newRow("both: the month check first") << "20/04/2013" << "10/03/2013"
                                                     << "The Start and End dates entered must be for the same Month"
                                                     << "dtMEndDate";
    }
    void periodChecks() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        frmMonthly* w = open();
        // Age 70, contributions of 1000 and 500 and a salary of 20000 in silgEdit10, so a
        // calculation that passes the checks gives a tax above zero.
        f.typeAndLeave("silgEdit9", "70");
        f.typeAndLeave("numEmpERMedAidCont", "1000");
        f.typeAndLeave("numEmpEEMedAidCont", "500");
        f.typeAndLeave("silgEdit10", "20000");
        f.typeAndLeave("dtMStartDate", start);
        f.typeAndLeave("dtMEndDate", end);
        ModalCatcher catcher;
        f.click("cmdCalculate");
        // The deduction box is refreshed before the checks.
        QCOMPARE(f.shows("silgEdit15"), "1500");
        // 1500 is the 1000 employer contribution plus the 500 employee contribution. It reaches
        // values() even when a period check then stops the calculation.
        QCOMPARE(w->values().MedAidDeduction, 1500.0);
        if (message.isEmpty()) {
            QCOMPARE(catcher.count(), 0);
            QVERIFY(f.shows("numMAns") != "0.00");
            return;
        }
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, message);
        QCOMPARE(catcher.last().title, "Incorrect Date");
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        // The focus goes to the box named in the row: the start box for the order check, the end
        // box for the month check.
        QCOMPARE(f.focused(), f.child(focus));
        QCOMPARE(f.shows("numMAns"), "0.00");  // the last results stay
    }

    // Leaving silgEdit9 at 65 disables both the beneficiaries box and its label sivbLB1_14, and
    // clears the typed 3 to 0 in the box and in MedAidMembers.
    void ageRule() {
        frmMonthly* w = open();
        f.typeAndLeave("numMedAidBens", "3");
        f.typeAndLeave("silgEdit9", "65");
        QVERIFY(!f.child("numMedAidBens")->isEnabled());
        QVERIFY(!f.child("sivbLB1_14")->isEnabled());
        QCOMPARE(f.shows("numMedAidBens"), "0");
        QCOMPARE(w->values().MedAidMembers, Integer(0));
        // Leaving silgEdit9 at 64 enables both again.
        f.typeAndLeave("silgEdit9", "64");
        QVERIFY(f.child("numMedAidBens")->isEnabled());
        QVERIFY(f.child("sivbLB1_14")->isEnabled());
        f.typeAndLeave("numMedAidBens", "4");
        f.typeAndLeave("numEmpEEMedAidCont", "1000");
        f.click("cmdCalculate");
        // 808.00 is the credit for four beneficiaries with an employee contribution of 1000 at age
        // 64.
        QCOMPARE(f.shows("numTaxCredit"), "808.00");
    }

    // The taxable travel allowance has no 16-bit limit.
    void taxableTravelAboveSixteenBits() {
        open();
        // 50000 is above 32767, the largest signed 16-bit value; at the installed 80 % rate the
        // taxable part is 40000.
        f.typeAndLeave("silgEdit13", "50000");
        f.click("cmdCalculate");
        QCOMPARE(f.shows("numMTAAns"), "40000");
        // 99999999 × 0.8 = 79999999.2, shown rounded to the whole 79999999.
        f.typeAndLeave("silgEdit13", "99999999");
        f.click("cmdCalculate");
        QCOMPARE(f.shows("numMTAAns"), "79999999");
    }

    void levyNeverBelowZero() {
        open();
        // The 5000 in silgEdit16 is larger than the 1000 salary in silgEdit10; the levy in
        // numMAns3 is held at 0.00 instead of going negative.
        f.typeAndLeave("silgEdit10", "1000");
        f.typeAndLeave("silgEdit16", "5000");
        f.click("cmdCalculate");
        QCOMPARE(f.shows("numMAns3"), "0.00");
    }

    // "O&K" saves the five fields, UIFLimit from its box, and recalculates; the date
    // check may then show its message after the save.
    void setupRoundTrip() {
        SetupValues stored = InstalledSetup();
        stored.TAIncRate8020 = 0.2;
        frmMonthly* w = open(stored);
        // An exact stored 0.2 selects the 20 % option, and 1000 × 0.2 gives the 200 shown after
        // calculating.
        QVERIFY(f.child<QAbstractButton>("optTAIncRate20")->isChecked());
        f.typeAndLeave("silgEdit13", "1000");
        f.click("cmdCalculate");
        QCOMPARE(f.shows("numMTAAns"), "200");

        f.click("cmdSettings");
        QVERIFY(f.child("Frame3")->isVisible());
        // While the Setup panel Frame3 is open, the four main buttons stay disabled until O&K
        // closes it.
        for (const char* b : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"}) QVERIFY(!f.child(b)->isEnabled());
        f.typeAndLeave("numEmpEUIF", "2");
        f.typeAndLeave("numUIFLimit", "10000");
        f.click("optTAIncRate80");
        f.typeAndLeave("silgEdit10", "20000");
        // An end date in April makes the period span two months, so the recalculation after the
        // save raises the same-month message.
        f.typeAndLeave("dtMEndDate", "01/04/2013");
        ModalCatcher catcher;
        f.click("cmdSetupOK");
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, "The Start and End dates entered must be for the same Month");
        QVERIFY(!f.child("Frame3")->isVisible());
        for (const char* b : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"}) QVERIFY(f.child(b)->isEnabled());
        SetupValues read;
        // Reading Settings.db back shows that O&K wrote the values, rather than only keeping them
        // in the window.
        QVERIFY(ReadSetup(f.program->dir.folder().settingsPath(), SetupFields::Periodic, read));
        QCOMPARE(read.EmployeeUIF, 2.0);
        QCOMPARE(read.UIFLimit, 10000.0);
        QCOMPARE(read.TAIncRate8020, 0.8);

        // The end date goes back into March so the next calculation passes the checks.
        f.typeAndLeave("dtMEndDate", "31/03/2013");
        catcher.clear();
        f.click("cmdCalculate");
        // If a message does appear, its text is reported in the failure.
        QVERIFY2(catcher.count() == 0, qPrintable(catcher.last().text));
        QCOMPARE(f.shows("numMAns1"), "200.00");  // 2 % of the 10000 limit
        // 1000 × 0.8 under the newly saved 80 % rate.
        QCOMPARE(f.shows("numMTAAns"), "800");
        QCOMPARE(w->setupValues().UIFLimit, 10000.0);

        // A rate that is neither 0.8 nor 0.2 shows "80%" while the stored rate is used.
        stored.TAIncRate8020 = 0.5;
        open(stored);
        QVERIFY(f.child<QAbstractButton>("optTAIncRate80")->isChecked());
        f.typeAndLeave("silgEdit13", "1000");
        f.click("cmdCalculate");
        QCOMPARE(f.shows("numMTAAns"), "500");
    }

    // A stored rate selects its option only when it is exactly 0.8 or 0.2; any other rate
    // leaves "80%" selected as the window was made, and is the rate the calculation uses.
    void storedRateSelectsItsOptionOnlyWhenExact_data() {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("taxable");  // of an allowance of 99 999 999
        QTest::newRow("0.8") << 0.8 << "optTAIncRate80" << "79999999";
        // 99999999 × 0.2 = 19999999.8, which rounds to 20000000.
        QTest::newRow("0.2") << 0.2 << "optTAIncRate20" << "20000000";
        // 99999999 × 0.5 = 49999999.5, which rounds up to 50000000.
        QTest::newRow("0.5: neither") << 0.5 << "optTAIncRate80" << "50000000";
        // 99999999 × 0.8000001 = 80000009.2 (rounded), shown as 80000009. The next row gives
        // 20000009.8, shown as 20000010.
        QTest::newRow("0.8000001: neither") << 0.8000001 << "optTAIncRate80" << "80000009";
        QTest::newRow("0.2000001: neither") << 0.2000001 << "optTAIncRate80" << "20000010";
    }
    void storedRateSelectsItsOptionOnlyWhenExact() {
        QFETCH(double, rate);
        QFETCH(QString, option);
        QFETCH(QString, taxable);
        SetupValues stored = InstalledSetup();
        stored.TAIncRate8020 = rate;
        frmMonthly* w = open(stored);
        QVERIFY(f.child<QAbstractButton>(option)->isChecked());
        // The window keeps the stored rate unchanged, whatever option it shows.
        QCOMPARE(w->setupValues().TAIncRate8020, rate);
        f.typeAndLeave("silgEdit13", "99999999");
        f.click("cmdCalculate");
        QCOMPARE(f.shows("numMTAAns"), taxable);
    }

    void printBothLanguages() {
        open();
        // A 50-character name: 20 characters with an apostrophe, quotes, markup and an ampersand,
        // then 30 x's. It must reach the row and the preview exactly as typed.
        const QString name = QStringLiteral("O'Brien <b>& \"Sons\" ") + QString(30, QChar('x'));
        QCOMPARE(name.size(), 50);
        f.typeAndLeave("silgEdit9", "70");
        f.typeAndLeave("silgEdit10", "20000");
        f.typeAndLeave("numEmpERMedAidCont", "1000");
        f.typeAndLeave("numEmpEEMedAidCont", "500");
        f.typeAndLeave("dtMStartDate", "16/03/2013");
        f.click("cmdCalculate");
        f.typeAndLeave("silgEdit10", "30000");  // typed after the calculation: printed beside the old results

        f.click("cmdPrint");
        QVERIFY(f.child("fraPrint")->isVisible());
        // Text1 takes at most 50 characters, so "extra" is dropped and the row holds the name
        // alone.
        f.type("Text1", name + "extra");
        ModalCatcher catcher;
        f.click("cmdVR");
        QCOMPARE(catcher.count(), 0);
        QVERIFY(!f.child("fraPrint")->isVisible());
        // cmdVR leaves PrintDestination at 0, the preview.
        QCOMPARE(f.program->state.PrintDestination, Integer(0));
        // No override cursor is left behind once printing ends.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        const QVariantMap en = f.row("IRP5Mon");
        QCOMPARE(en.size(), 48);
        QCOMPARE(en["TravTaxable"].toString(), "Taxable");
        QCOMPARE(en["TypeAM"].toString(), "Monthly Check");
        // " For : " is 7 characters long, so 7 + 50 = 57.
        QCOMPARE(en["Employee"].toString(), " For : " + name);
        QCOMPARE(en["Employee"].toString().size(), 57);
        // SalNum is the salary as it now stands, 30000, while the results come from the
        // calculation on 20000.
        QCOMPARE(en["SalNum"].toDouble(), 30000.0);
        QCOMPARE(en["SDateNum"].toString(), "16/03/2013");
        QCOMPARE(en["EDateNum"].toString(), "31/03/2013");
        QCOMPARE(en["MedExpNum"].toDouble(), 1500.0);
        // MedAidBensnum holds the 1500 deduction as an integer; AnnCalcBens3num holds the
        // beneficiary count, 0.
        QCOMPARE(en["MedAidBensnum"].toInt(), 1500);
        QCOMPARE(en["AnnCalcBens3num"].toInt(), 0);
        QCOMPARE(en["Taxcreditnum"].toDouble(), 0.0);
        // 148.72 is 1 % of the 14872 limit, because the 20000 salary was above it; SDLNum 200 is 1
        // % of the 20000.
        QCOMPARE(en["UIFEMPENum"].toDouble(), 148.72);
        QCOMPARE(en["SDLNum"].toDouble(), 200.0);
        const double tax = en["Taxliabilitynum"].toDouble();
        // The unrounded liability in the row, formatted to two decimals, equals the shown numMAns.
        // TotalNum equals it because the credit is 0.
        QCOMPARE(QString::number(tax, 'f', 2), f.shows("numMAns"));
        QCOMPARE(en["TotalNum"].toDouble(), tax);

        ReportPreview* preview = f.program->report.lastPreview();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), "Monthly - To export printout click on the suitcase button or goto Help");
        const QString printed = preview->document().toPlainText();
        QVERIFY(printed.contains(name));
        QVERIFY(printed.contains("Remuneration/salary"));
        // The printout's last block starts with the English foot line.
        QVERIFY(preview->document().lastBlock().text().startsWith(test::PrintoutFoot(false)));
        QTemporaryDir out;
        const QString pdf = out.filePath("monthly.pdf");
        QString error;
        QVERIFY2(preview->exportTo(pdf, &error), qPrintable(error));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF file starts with the bytes "%PDF".
        QCOMPARE(file.read(4), QByteArray("%PDF"));

        // Afrikaans: the same values, only the captions differ.
        f.click("cmdPrint");
        f.click("Option2");
        f.click("cmdVR");
        const QVariantMap af = f.row("IRP5Mon");
        QCOMPARE(af["TypeAM"].toString(), "Maandelikse Inkomste");
        // "Vir : " is one character shorter than " For : ", so this field is 56 long.
        QCOMPARE(af["Employee"].toString(), "Vir : " + name);
        QCOMPARE(af["EOE"].toString(), "(B.& F.W.)");
        QCOMPARE(af["Sal"].toString(), "Besoldiging");
        QCOMPARE(af["TravTaxable"].toString(), "Belasbaar");
        // Numbers and the two date strings must match the English row exactly; any other string is
        // a caption and may differ.
        for (auto it = en.begin(); it != en.end(); ++it)
            if (it.value().typeId() != QMetaType::QString || it.key().endsWith("DateNum"))
                QVERIFY2(af[it.key()] == it.value(), qPrintable(it.key()));
        QVERIFY(f.program->report.lastPreview()->document().toPlainText().contains("Besoldiging"));
        QVERIFY(f.program->report.lastPreview()->document().lastBlock().text().startsWith(test::PrintoutFoot(true)));
        // The Afrikaans printout carries no English "Printed" from the foot.
        QVERIFY(!f.program->report.lastPreview()->document().toPlainText().contains("Printed"));
        f.click("cmdPrint");
        QVERIFY(f.child<QAbstractButton>("Option2")->isChecked());  // the choice stays
        // cmdCancel closes the print panel.
        f.click("cmdCancel");
        QVERIFY(!f.child("fraPrint")->isVisible());
    }

    void failedWriteRunsNoReport() {
        open();
        // Both the print database and the default copy it could be remade from are removed, so
        // writing the row must fail.
        QFile::remove(f.program->dir.folder().crysprinPath());
        QFile::remove(f.program->dir.folder().defaultCrysprinPath());  // and nothing to make a new one from
        ModalCatcher catcher;
        f.click("cmdPrint");
        f.click("cmdVR");
        QVERIFY(catcher.waitForCount(1));
        // The message names the file that could not be written.
        QVERIFY(catcher.last().text.contains("Crysprin.db"));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        // No report runs after the failed write, and the cursor is restored.
        QVERIFY(!f.program->report.lastPreview());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(TestFrmMonthly)
#include "tst_frmmonthly.moc"

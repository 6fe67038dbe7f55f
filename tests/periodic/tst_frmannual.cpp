// The annual employees' tax window as a user meets it: the worked case, the moving date
// bounds and their messages, the month boxes with their cap and "Duplicate", the age
// rule, the Setup panel through Settings.db and the IRP5Ann row in both languages.

#include <QTextBlock>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>

#include "periodic/frmannual.h"
#include "periodic/periodicwindows.h"
#include "periodic/periodicwindowfixture.h"
#include "periodic/printfoot.h"
#include "support/modalcatcher.h"

using namespace gravon;
using gravon::test::ModalCatcher;

namespace {
// The message expected from a month box when it is given more than 24 members.
const QString kCap = QStringLiteral("Only a maximum of 24 are allowed i.e. Principal member & first beneficiary!");
// Month m's box is numAnnCalcBens_m, so 1 is January and 3 is March.
QString Month(int m) { return QStringLiteral("numAnnCalcBens_%1").arg(m); }
}  // namespace

// Each slot opens its own window through the fixture, and cleanup() drops both the window and the
// temporary program, so no state carries from one slot to the next.
class TestFrmAnnual : public QObject {
    Q_OBJECT
    gravon::test::PeriodicWindowFixture f{CreateFrmAnnual};

    frmAnnual* open(const SetupValues& s = InstalledSetup()) { return f.open<frmAnnual>(s); }

private slots:
    void cleanup() { f.reset(); }

    // Adds one data row per annual worked case, and workedCases() plays the row's case by its
    // index.
    void workedCases_data() { gravon::test::AddWorkedCaseRows("frmAnnual"); }
    void workedCases() {
        QFETCH(int, index);
        // The catcher is in place before the case is played, so any message box raised while
        // typing or calculating makes the count non-zero.
        ModalCatcher catcher;
        const QStringList wrong = f.playWorkedCase<frmAnnual>(periodic::cases::WorkedCasesOf("frmAnnual")[index]);
        QCOMPARE(catcher.count(), 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    void openingState() {
        frmAnnual* w = open();
        QCOMPARE(w->windowTitle(), "Annual");
        QCOMPARE(f.shows("dtStartDate"), "01/03/2013");
        QCOMPARE(f.shows("dtEndDate"), "28/02/2014");
        // On opening, every month box reads 0 and every result reads 0.00.
        for (int m = 1; m <= 12; ++m) QCOMPARE(f.shows(Month(m)), "0");
        for (const char* result : {"numMAns", "numTaxCredit", "numTaxLiability", "numAns_1"})
            QCOMPARE(f.shows(result), "0.00");
        // March on the left, February on the right.
        QVERIFY(f.child(Month(3))->x() < f.child(Month(4))->x());
        QVERIFY(f.child(Month(12))->x() < f.child(Month(1))->x());
        QVERIFY(f.child(Month(1))->x() < f.child(Month(2))->x());
    }

    void memberCap() {
        frmAnnual* w = open();
        ModalCatcher catcher;
        // Leaving the box with 30 raises the cap message once and writes 24 into both the box and
        // MembersByMonth.
        f.typeAndLeave(Month(7), "30");
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text, kCap);
        QCOMPARE(f.shows(Month(7)), "24");
        QCOMPARE(w->values().MembersByMonth[7], Integer(24));
        catcher.clear();
        // Exactly 24 is allowed and raises no message.
        f.typeAndLeave(Month(8), "24");
        QCOMPARE(catcher.count(), 0);
    }

    void duplicate_data() {
        QTest::addColumn<int>("march");
        QTest::addColumn<int>("august");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("all");
        // Each row gives the March and August values, the number of messages expected, and the
        // value every month should then hold. An August value above the cap still raises one
        // message even though March's 2 is copied over it. A March value of 30 is capped to 24
        // before it is copied.
        QTest::newRow("March 3") << 3 << 0 << 0 << 3;
        QTest::newRow("August above the cap") << 2 << 40 << 1 << 2;
        QTest::newRow("March above the cap") << 30 << 0 << 1 << 24;
    }
    void duplicate() {
        QFETCH(int, march);
        QFETCH(int, august);
        QFETCH(int, messages);
        QFETCH(int, all);
        frmAnnual* w = open();
        // Written without leaving the boxes, so only the button caps them.
        f.child<NumBox>(Month(3))->setValue(march);
        f.child<NumBox>(Month(8))->setValue(august);
        ModalCatcher catcher;
        f.click("cmdDuplicate");
        QCOMPARE(catcher.count(), messages);
        for (int m = 1; m <= 12; ++m) {
            QCOMPARE(f.shows(Month(m)), QString::number(all));
            QCOMPARE(w->values().MembersByMonth[m], Integer(all));
        }
    }

    void ageRule() {
        frmAnnual* w = open();
        f.typeAndLeave(Month(5), "3");
        // At 70 the month boxes and Duplicate are disabled, and the box, like the values, is reset
        // to 0.
        f.typeAndLeave("silgEdit1", "70");
        QVERIFY(!f.child("cmdDuplicate")->isEnabled());
        for (int m = 1; m <= 12; ++m) {
            QVERIFY(!f.child(Month(m))->isEnabled());
            QCOMPARE(f.shows(Month(m)), "0");
        }
        QCOMPARE(w->values().MembersByMonth[5], Integer(0));
        f.typeAndLeave("silgEdit1", "40");
        QVERIFY(f.child("cmdDuplicate")->isEnabled());
        QVERIFY(f.child(Month(5))->isEnabled());
        // Going back under the age limit enables the boxes again but does not bring back the
        // cleared 3.
        QCOMPARE(f.shows(Month(5)), "0");
    }

    void movingDateBounds() {
        frmAnnual* w = open();
        ModalCatcher catcher;
        // The end date is moved first, so a start date equal to it, 30/06/2013, is accepted
        // without a message.
        f.typeAndLeave("dtEndDate", "30/06/2013");
        f.typeAndLeave("dtStartDate", "30/06/2013");
        QCOMPARE(catcher.count(), 0);
        // A start date after the end date is refused. The message still quotes the full tax year,
        // focus goes back to the box, and the earlier start is kept.
        f.typeAndLeave("dtStartDate", "01/07/2013");
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text,
                 "The date entered is not correct please enter a date between 01/03/2013 and 28/02/2014");
        QCOMPARE(catcher.last().title, "Incorrect Date");
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QCOMPARE(f.focused(), f.child("dtStartDate"));
        // 41455 is 30/06/2013 as a serial day count: it lies 121 days after 41334, which is
        // 01/03/2013.
        QCOMPARE(w->values().StartDate, 41455.0);  // 30/06/2013 kept

        // This opens a fresh window in the same program, and the catcher keeps counting, so it is
        // cleared first.
        open();
        catcher.clear();
        f.typeAndLeave("dtStartDate", "01/04/2013");
        // An end date before the start date is refused, and here the message's lower bound is the
        // start date, 01/04/2013.
        f.typeAndLeave("dtEndDate", "31/03/2013");
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().text,
                 "The date entered is not correct please enter a date between 01/04/2013 and 28/02/2014");
        QCOMPARE(f.focused(), f.child("dtEndDate"));
    }

    void emptiedDateKeepsItsDate() {
        frmAnnual* w = open();
        ModalCatcher catcher;
        // Emptying the date raises one message and puts back 01/03/2013, which is serial 41334. A
        // later calculation still gives a result.
        f.typeAndLeave("dtStartDate", "");
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(f.shows("dtStartDate"), "01/03/2013");
        QCOMPARE(w->values().StartDate, 41334.0);
        f.typeAndLeave("silgEdit2", "100000");
        f.click("cmdCalculate");
        QVERIFY(f.shows("numMAns") != "0.00");
    }

    // A February-only period counts February, not January.
    void februaryAloneCountsNoJanuary() {
        open();
        f.typeAndLeave("numEmpEEMedAidCont", "100");
        f.typeAndLeave(Month(1), "2");
        f.typeAndLeave(Month(2), "1");
        f.typeAndLeave("dtStartDate", "01/02/2014");
        f.click("cmdCalculate");
        // Only February falls in the period, so a single member earns 242. The January box, being
        // outside the period, is cleared to 0 by the calculation.
        QCOMPARE(f.shows("numTaxCredit"), "242.00");
        QCOMPARE(f.shows(Month(1)), "0");
    }

    void setupRoundTripLeavesTheResults() {
        frmAnnual* w = open();
        f.typeAndLeave("silgEdit2", "200000");
        f.typeAndLeave("silgEdit8", "10000");
        f.click("cmdCalculate");
        // numMAns is recorded after one calculation so that the later steps can check whether the
        // Setup panel changes it.
        const QString before = f.shows("numMAns");
        f.click("cmdSettings");
        f.typeAndLeave("numEmpEUIF", "3");
        f.typeAndLeave("numSkillPercent", "2");
        f.click("cmdSetupOK");
        // New UIF and skills levy percentages leave numMAns as it was, yet Settings.db holds both
        // new values.
        QCOMPARE(f.shows("numMAns"), before);
        SetupValues read;
        QVERIFY(ReadSetup(f.program->dir.folder().settingsPath(), SetupFields::Periodic, read));
        QCOMPARE(read.EmployeeUIF, 3.0);
        QCOMPARE(read.SkillLevy, 2.0);
        // The inclusion rate is used: 20 % lowers the tax, after "O&K" recalculates.
        f.click("cmdSettings");
        f.click("optTAIncRate20");
        f.click("cmdSetupOK");
        // Selecting the 20 % option changes the result and also sets TAIncRate8020 to 0.2 in the
        // window's setup values.
        QVERIFY(f.shows("numMAns") != before);
        QCOMPARE(w->setupValues().TAIncRate8020, 0.2);
    }

    // At age 66 the medical credit is 0, and the two aid contributions are printed together as
    // 1200 + 600 = 1800.
    void printBothLanguages() {
        open();
        f.typeAndLeave("silgEdit1", "66");
        f.typeAndLeave("silgEdit2", "240000");
        f.typeAndLeave("numEmpERMedAidCont", "1200");
        f.typeAndLeave("numEmpEEMedAidCont", "600");
        f.click("cmdCalculate");
        f.click("cmdPrint");
        // The name is typed with an ampersand, and the row and the preview both carry it
        // unchanged.
        f.type("Text1", "A & B");
        f.click("cmdVR");
        const QVariantMap en = f.row("IRP5Ann");
        QCOMPARE(en.size(), 67);
        QCOMPARE(en["TypeAM"].toString(), "Annual Check");
        QCOMPARE(en["Employee"].toString(), " For : A & B");
        QCOMPARE(en["SDateNum"].toString(), "01/03/2013");
        QCOMPARE(en["EDateNum"].toString(), "28/02/2014");
        QCOMPARE(en["AnnCalcBens4"].toString(), "Apr ");
        QCOMPARE(en["SITENum"].toDouble(), 0.0);
        QCOMPARE(en["MedExpNum"].toDouble(), 0.0);
        QCOMPARE(en["MedAidBensnum"].toInt(), 1800);
        QCOMPARE(en["Taxcreditnum"].toDouble(), 0.0);
        // PAYE equals the total, and the liability, shown to two decimals, matches the numMAns
        // box.
        QCOMPARE(en["PAYENum"].toDouble(), en["TotalNum"].toDouble());
        QCOMPARE(QString::number(en["Taxliabilitynum"].toDouble(), 'f', 2), f.shows("numMAns"));
        ReportPreview* preview = f.program->report.lastPreview();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), "Annual - To export printout click on the suitcase button or goto Help");
        QVERIFY(preview->document().toPlainText().contains("A & B"));
        QVERIFY(preview->document().lastBlock().text().startsWith(test::PrintoutFoot(false)));
        QTemporaryDir out;
        QString error;
        // The exported file is checked only by its first four bytes, the PDF signature.
        QVERIFY2(preview->exportTo(out.filePath("annual.pdf"), &error), qPrintable(error));
        QFile file(out.filePath("annual.pdf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));

        f.click("cmdPrint");
        // Option2 prints in Afrikaans, and the row's labels and month names change to match.
        f.click("Option2");
        f.click("cmdVR");
        const QVariantMap af = f.row("IRP5Ann");
        QCOMPARE(af["TypeAM"].toString(), "Jaarlikse Inkomste");
        QCOMPARE(af["AnnCalcBens5"].toString(), "Mei");
        QCOMPARE(af["AnnCalcBens10"].toString(), "Okt");
        QCOMPARE(af["PAYE"].toString(), "LBS");
        QCOMPARE(af["Total"].toString(), "Totaal");
        QVERIFY(f.program->report.lastPreview()->document().lastBlock().text().startsWith(test::PrintoutFoot(true)));
        // Every value that is not a string, and every date string, must be the same in both
        // languages. Only the text labels may differ.
        for (auto it = en.begin(); it != en.end(); ++it)
            if (it.value().typeId() != QMetaType::QString || it.key().endsWith("DateNum"))
                QVERIFY2(af[it.key()] == it.value(), qPrintable(it.key()));
        QVERIFY(f.program->report.lastPreview()->document().toPlainText().contains("Jaarlikse Inkomste"));
    }
};

QTEST_MAIN(TestFrmAnnual)
#include "tst_frmannual.moc"

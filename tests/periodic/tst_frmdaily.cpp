// The daily employees' tax window as a user meets it: the worked case, the lost-focus
// normaliser, the age rule, the credit for any member count, the Setup panel through
// Settings.db and the IRP5Day row in both languages.

#include <QTextBlock>
#include <QFile>
#include <QPrinter>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>

#include "periodic/frmdaily.h"
#include "periodic/periodicwindows.h"
#include "periodic/periodicwindowfixture.h"
#include "periodic/printfoot.h"
#include "support/modalcatcher.h"

using namespace gravon;
using gravon::test::ModalCatcher;

// Covers the daily window through the same fixture as the annual tests. cleanup() resets it
// between slots, so each slot starts from a fresh program folder and a fresh window.
class TestFrmDaily : public QObject {
    Q_OBJECT
    gravon::test::PeriodicWindowFixture f{CreateFrmDaily};

    frmDaily* open(const SetupValues& s = InstalledSetup()) { return f.open<frmDaily>(s); }

private slots:
    void cleanup() { f.reset(); }

    // Adds one data row per daily worked case, and workedCases() plays the row's case by its
    // index. The catcher fails the case if any message appears.
    void workedCases_data() { gravon::test::AddWorkedCaseRows("frmDaily"); }
    void workedCases() {
        QFETCH(int, index);
        ModalCatcher catcher;
        const QStringList wrong = f.playWorkedCase<frmDaily>(periodic::cases::WorkedCasesOf("frmDaily")[index]);
        QCOMPARE(catcher.count(), 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    // A fresh window shows the age as 0 and the salary and every result as 0.00.
    void openingState() {
        frmDaily* w = open();
        QCOMPARE(w->windowTitle(), "Daily");
        QCOMPARE(f.shows("silgEdit23"), "0");
        QCOMPARE(f.shows("sidbEdit1"), "0.00");
        for (const char* result : {"numMAns1", "numMAns2", "numMAns3", "numMAns", "numTaxCredit", "numTaxLiability"})
            QCOMPARE(f.shows(result), "0.00");
    }

    void normaliserOnLeaving_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        for (const char* box : {"sidbEdit1", "numComm", "sidbEdit4", "sidbEdit6"}) {
            // In each of the four boxes, an empty entry and a bare zero both become 0.00 on
            // leaving, and an amount is shown with two decimals.
            QTest::newRow(QByteArray(box) + " empty") << box << "" << "0.00";
            QTest::newRow(QByteArray(box) + " zero") << box << "0.0" << "0.00";
            QTest::newRow(QByteArray(box) + " amount") << box << "12.50" << "12.50";
        }
        // The employer's contribution box is not normalised, so an empty entry stays empty.
        QTest::newRow("others have none") << "numEmpERMedAidCont" << "" << "";
    }
    void normaliserOnLeaving() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        open();
        f.typeAndLeave(box, typed);
        QCOMPARE(f.shows(box), shown);
    }

    void ageRule() {
        frmDaily* w = open();
        f.typeAndLeave("numMedAidBens", "3");
        // At 65 the member box and sivbLB1_14 are disabled, and the stored member count drops to
        // 0. At 40 both are enabled again.
        f.typeAndLeave("silgEdit23", "65");
        QVERIFY(!f.child("numMedAidBens")->isEnabled());
        QVERIFY(!f.child("sivbLB1_14")->isEnabled());
        QCOMPARE(w->values().MedAidMembers, Integer(0));
        f.typeAndLeave("silgEdit23", "40");
        QVERIFY(f.child("numMedAidBens")->isEnabled());
        QVERIFY(f.child("sivbLB1_14")->isEnabled());
    }

    // Every count the box takes gets the formula's credit, without a message.
    void creditForLargeCounts() {
        open();
        f.typeAndLeave("numEmpEEMedAidCont", "10");
        f.typeAndLeave("numMedAidBens", "99");
        ModalCatcher catcher;
        f.click("cmdCalculate");
        QCOMPARE(catcher.count(), 0);
        // The expected credit is the yearly credit spread over 260. Here 5808 is 12 × 484 for the
        // first two members and 1944 is 12 × 162 for each of the other 97. A count of 99 therefore
        // raises no message and is still credited in full.
        QCOMPARE(f.shows("numTaxCredit"), QString::number((5808.0 + 1944.0 * 97) / 260, 'f', 2));
    }

    void setupRoundTrip() {
        frmDaily* w = open();
        f.typeAndLeave("sidbEdit1", "1000");
        f.click("cmdSettings");
        // Emptying the UIF limit is stored in Settings.db as 0.0, and the window's own setup
        // values hold the same 0.0.
        f.typeAndLeave("numUIFLimit", "");
        f.click("cmdSetupOK");
        QCOMPARE(f.shows("numMAns1"), "0.00");  // no limit: no UIF
        SetupValues read;
        QVERIFY(ReadSetup(f.program->dir.folder().settingsPath(), SetupFields::Periodic, read));
        QCOMPARE(read.UIFLimit, 0.0);
        QCOMPARE(w->setupValues().UIFLimit, 0.0);
    }

    // A member of 70 with a salary of 500 gives UIF of 5.00, which is 1 % of 500. The
    // contributions of 50 and 30.4 read back as 80.
    void printBothLanguages() {
        open();
        f.typeAndLeave("silgEdit23", "70");
        f.typeAndLeave("sidbEdit1", "500");
        f.typeAndLeave("numEmpERMedAidCont", "50");
        f.typeAndLeave("numEmpEEMedAidCont", "30.4");
        f.typeAndLeave("silgEdit25", "600");
        f.click("cmdCalculate");
        f.click("cmdPrint");
        f.click("cmdVR");
        const QVariantMap en = f.row("IRP5Day");
        // The daily row has 42 fields. With no name typed, Employee holds only its label.
        QCOMPARE(en.size(), 42);
        QCOMPARE(en["TypeAM"].toString(), "Daily Check");
        QCOMPARE(en["Employee"].toString(), " For : ");
        QCOMPARE(en["TravAll"].toString(), "Travel allowance ");
        QCOMPARE(en["MedAidBensnum"].toInt(), 80);
        QCOMPARE(en["AnnCalcBens3num"].toInt(), 0);
        QCOMPARE(en["SDLNum"].toDouble(), 0.0);  // pension above the rest: no negative levy
        QCOMPARE(en["UIFEMPENum"].toDouble(), 5.0);
        QCOMPARE(en["MedExpNum"].toDouble(), 0.0);
        ReportPreview* preview = f.program->report.lastPreview();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), "Daily - To export printout click on the suitcase button or goto Help");
        QTemporaryDir out;
        QString error;
        QVERIFY2(preview->exportTo(out.filePath("daily.pdf"), &error), qPrintable(error));

        f.click("cmdPrint");
        f.click("Option2");
        f.click("cmdVR");
        const QVariantMap af = f.row("IRP5Day");
        QCOMPARE(af["TypeAM"].toString(), "Daaglikse Inkomste");
        QCOMPARE(af["Employee"].toString(), "Vir : ");
        QCOMPARE(af["TravAll"].toString(), "Reistoelae ");
        QVERIFY(f.program->report.lastPreview()->document().lastBlock().text().startsWith(test::PrintoutFoot(true)));
        // Only the values that are not strings are compared across the languages, because every
        // string field here is allowed to change with the language.
        for (auto it = en.begin(); it != en.end(); ++it)
            if (it.value().typeId() != QMetaType::QString)
                QVERIFY2(af[it.key()] == it.value(), qPrintable(it.key()));
    }

    // Straight to the printer, here a PDF file chosen in the printer set-up.
    void printDirect() {
        // Output goes to the PDF file set on the report's printer. After cmdPD there is no
        // message, PrintDestination is 1, the row still holds the salary, the print frame is
        // hidden and no override cursor is left behind.
        open();
        f.typeAndLeave("sidbEdit1", "800");
        f.click("cmdCalculate");
        QTemporaryDir out;
        const QString pdf = out.filePath("direct.pdf");
        f.program->report.printer().setOutputFileName(pdf);
        ModalCatcher catcher;
        f.click("cmdPrint");
        f.click("cmdPD");
        QCOMPARE(catcher.count(), 0);
        QCOMPARE(f.program->state.PrintDestination, Integer(1));
        QCOMPARE(f.row("IRP5Day")["SalNum"].toDouble(), 800.0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));
        QVERIFY(!f.child("fraPrint")->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(TestFrmDaily)
#include "tst_frmdaily.moc"

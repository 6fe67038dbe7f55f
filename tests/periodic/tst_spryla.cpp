// The Spryla window as a user meets it: the worked case typed in, recalculation on every
// real activation (and not on the return from a message box), the program-wide values
// kept across closing and "&Initialise All", and the spryla row with its preview.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "mdiprogram.h"
#include "periodic/periodicwindows.h"
#include "periodic/weeklysprylacases.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "support/modalcatcher.h"

using namespace gravon;
using namespace gravon::test;

namespace {

constexpr const FamilyWindow& kSpryla = WindowRow(kPeriodicWindows, "frmSpryla");

}  // namespace

class TestSpryla : public QObject {
    Q_OBJECT

    std::unique_ptr<MdiProgram> p_;

    ChildWindow* openSpryla() { return p_->open(kSpryla); }
    QString box(ChildWindow* w, int i) { return Shows(w, QStringLiteral("sidbEdit1_%1").arg(i)); }

private slots:
    void init() { p_ = std::make_unique<MdiProgram>(); }
    void cleanup() { p_.reset(); }

    void workedCases() {
        for (const WorkedCase& c : SprylaCases()) {
            ChildWindow* w = openSpryla();
            for (const auto& [name, text] : c.inputs) {
                Type(w, QString::fromStdString(name), QString::fromStdString(text));
                Leave(w, "cmdCalculate");
            }
            Click(w, "cmdCalculate");
            for (const auto& [name, text] : c.shows)
                QCOMPARE(Shows(w, QString::fromStdString(name)), QString::fromStdString(text));
            w->Unload();
        }
    }

    // A fresh program: AnnualTaxable 0, the breakdown shown at the first activation.
    void openingOnNoIncome() {
        ChildWindow* w = openSpryla();
        QCOMPARE(w->windowTitle(), "Spryla");
        QCOMPARE(w->size(), QSize(Twips(8835), Twips(3660)));
        const QStringList expected = {"0", "0", "0", "18", "0", "0", "12080", "0", "18.0", "0.0"};
        for (int i = 0; i < 10; ++i) QCOMPARE(box(w, i), expected[i]);
        QVERIFY(!w->defaultButton());
        QVERIFY(!Child(w, "Frame1")->isVisible());
        QVERIFY(Child(w, "cmPrint"));
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
        // Enter does not calculate: the window has no default button.
        Type(w, "sidbEdit1_0", "260000");
        QTest::keyClick(Child(w, "sidbEdit1_0"), Qt::Key_Return);
        QCOMPARE(box(w, 5), "0");
        QCOMPARE(p_->state.AnnualTaxable, 260000.0);
    }

    // Typing never recalculates; a message box coming and going is no activation; bringing
    // the window to the front after another window changed AnnualTaxable is.
    void recalculatesOnRealActivationsOnly() {
        ChildWindow* w = openSpryla();
        Type(w, "sidbEdit1_1", "70");
        Type(w, "sidbEdit1_0", "100000");
        QCOMPARE(box(w, 5), "0");
        {
            ModalCatcher catcher;
            MsgBox(w, "a message", MsgIcon::Information);
            QCOMPARE(catcher.count(), 1);
        }
        QApplication::processEvents();
        QCOMPARE(box(w, 5), "0");

        p_->open(kOtherWindow);
        p_->state.AnnualTaxable = 260000;  // as another calculator leaves it
        QCOMPARE(p_->open(kSpryla), w);
        QCOMPARE(box(w, 0), "260000");
        QCOMPARE(box(w, 5), "53471");
        QCOMPARE(box(w, 6), "18830");  // the age typed here
        QCOMPARE(box(w, 7), "34641");
        QCOMPARE(p_->state.SprylaIncome, 260000.0);
    }

    // A cent typed into the income box, which shows whole rand, is kept: one cent above
    // the first bracket's ceiling is taxed in the second.
    void aTypedCentIsKept() {
        ChildWindow* w = openSpryla();
        Type(w, "sidbEdit1_0", "165600.01");
        Leave(w, "cmdCalculate");
        QCOMPARE(box(w, 0), "165600");
        QCOMPARE(p_->state.AnnualTaxable, 165600.01);
        Click(w, "cmdCalculate");
        QCOMPARE(box(w, 3), "25");
        QCOMPARE(p_->state.BracketBaseTax, 29808.0);
    }

    // The values live program-wide: closing and reopening shows them again.
    void closingKeepsTheValues() {
        p_->state.AnnualTaxable = 123456.7;  // as another calculator leaves it
        ChildWindow* w = openSpryla();
        QCOMPARE(box(w, 0), "123457");
        QCOMPARE(p_->state.AnnualTaxable, 123456.7);  // unrounded behind " 0"
        Type(w, "sidbEdit1_1", "75");
        Type(w, "sidbEdit1_0", "123456.7");  // the decimals are taken, never joined
        QCOMPARE(box(w, 0), "123456.7");
        QCOMPARE(p_->state.AnnualTaxable, 123456.7);
        Type(w, "sidbEdit1_0", "123456");
        Click(w, "cmdCalculate");
        Click(w, "cmdOk");
        QVERIFY(!p_->host.Find("frmSpryla"));
        w = openSpryla();
        QCOMPARE(box(w, 1), "75");
        QCOMPARE(box(w, 6), "21080");
        QCOMPARE(box(w, 0), "123456");
        QCOMPARE(p_->state.SprylaIncome, 123456.0);
    }

    void printRowAndPreview() {
        ChildWindow* w = openSpryla();
        Type(w, "sidbEdit1_0", "260000");
        Type(w, "sidbEdit1_1", "40");
        Click(w, "cmdCalculate");
        Click(w, "cmPrint");
        QVERIFY(Child(w, "Frame1")->isVisible());
        ModalCatcher catcher;
        Click(w, "cmdVR");
        QCOMPARE(catcher.count(), 0);
        QVERIFY(!Child(w, "Frame1")->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(p_->state.PrintDestination, Integer(0));

        const QVariantMap row = ReadPrintRow(p_->dir.folder().crysprinPath(), "spryla");
        QCOMPARE(row["AGE"].toInt(), 40);
        QCOMPARE(row["TAXINCOME"].toDouble(), 260000.0);
        QCOMPARE(row["TAXTOPAY"].toDouble(), 53096.0);
        QCOMPARE(row["MARGRATE"].toDouble(), 30.0);
        QCOMPARE(row["PORTION"].toDouble(), 375.0);
        QCOMPARE(row["TOTTAX"].toDouble(), 53471.0);
        QCOMPARE(row["REBATE"].toDouble(), 12080.0);
        QCOMPARE(row["TAXCOM4"].toDouble(), 41391.0);
        QCOMPARE(row["AVRATE"].toDouble(), 53471 / 260000.0 * 100);
        QCOMPARE(row["AVRATEAFT"].toDouble(), 41391 / 260000.0 * 100);
        QCOMPARE(row["TAXCOM4/2"].toDouble(), 41391.0 / 12);

        ReportPreview* preview = p_->report.lastPreview();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), "Spryla - To export printout click on the suitcase button or goto Help");
        const QString printed = preview->document().toPlainText();
        QVERIFY(printed.contains("41 391"));
        QVERIFY(printed.contains("3 449.25"));  // the monthly commitment
        QVERIFY(printed.contains("20.6"));
        QTemporaryDir out;
        const QString pdf = out.filePath("spryla.pdf");
        QString error;
        QVERIFY2(preview->exportTo(pdf, &error), qPrintable(error));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("%PDF"));
    }

    // "&Initialise All" leaves the window open and active; printing without a new
    // calculation writes the reset values as 0 and keeps the others.
    void printAfterInitialiseAll() {
        ChildWindow* w = openSpryla();
        Type(w, "sidbEdit1_0", "260000");
        Type(w, "sidbEdit1_1", "40");
        Click(w, "cmdCalculate");
        InitGlobals(p_->state);
        Click(w, "cmPrint");
        Click(w, "cmdVR");
        const QVariantMap row = ReadPrintRow(p_->dir.folder().crysprinPath(), "spryla");
        for (const char* zero : {"TOTTAX", "TAXCOM4", "TAXCOM4/2", "AVRATE", "MARGRATE"})
            QVERIFY2(row[zero].toDouble() == 0, zero);
        QCOMPARE(row["AGE"].toInt(), 40);
        QCOMPARE(row["TAXINCOME"].toDouble(), 260000.0);
        QCOMPARE(row["TAXTOPAY"].toDouble(), 53096.0);
        QCOMPARE(row["REBATE"].toDouble(), 12080.0);
        // The next activation works everything out again.
        p_->open(kOtherWindow);
        p_->open(kSpryla);
        QCOMPARE(box(w, 5), "53471");
    }

    void cancelAndFailedWrite() {
        ChildWindow* w = openSpryla();
        const QString crysprin = p_->dir.folder().crysprinPath();
        QVERIFY(WritePrintRow(crysprin, "spryla", {{"AGE", 99}}));
        Click(w, "cmPrint");
        Click(w, "cmdCancel");
        QVERIFY(!Child(w, "Frame1")->isVisible());
        QCOMPARE(ReadPrintRow(crysprin, "spryla")["AGE"].toInt(), 99);
        QVERIFY(!p_->report.lastPreview());

        // A print file spoilt after the panel opened: named in a message, no report.
        Click(w, "cmPrint");
        QFile file(crysprin);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
        file.close();
        QVERIFY(QFile::remove(p_->dir.folder().defaultCrysprinPath()));  // and nothing to make a new one from
        ModalCatcher catcher;
        Click(w, "cmdPD");
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY(catcher.last().text.contains("Crysprin.db"));
        QVERIFY(!Child(w, "Frame1")->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(p_->state.PrintDestination, Integer(1));
    }
};

QTEST_MAIN(TestSpryla)
#include "tst_spryla.moc"

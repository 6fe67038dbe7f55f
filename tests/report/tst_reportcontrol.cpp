// The report control and ReportRun: the four properties, the preview window with its
// export, the direct print, and the messages for what cannot be run.

#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

#include "fixtures/reportfixture.h"
#include "platform/appcontext.h"
#include "report/reportcontrol.h"
#include "report/reportpreview.h"
#include "report/reportrun.h"
#include "support/filesizelimit.h"
#include "support/modalcatcher.h"
#include "support/programfolderfixture.h"

using namespace gravon;

namespace {
// Suffix that a preview run adds to the report's title; ExportHintTitle builds the same text.
const QString kHint = QStringLiteral(" - To export printout click on the suitcase button or goto Help");

}

// Each test runs against a fresh fixture folder, report control and program state, made in init.
class TestReportControl : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Built from the fixtures test data, so a test that deletes or adds files leaves the next
        // one a fresh folder.
        folder_ = std::make_unique<test::ReportFixtureFolder>(QFINDTESTDATA("fixtures"));
        QVERIFY2(folder_->isValid(), qPrintable(folder_->error()));
        // The control reads its data from that folder's print database.
        control_ = std::make_unique<ReportControl>(folder_->crysprinPath());
        state_ = std::make_unique<Module1>();
    }
    void cleanup() {
        // The preview is a window of its own, so it is deleted here before the control goes,
        // rather than staying open into the next test.
        if (control_ && control_->lastPreview()) delete control_->lastPreview();
        control_.reset();
    }

    void previewRunSetsTitleAndShowsTheReport() {
        AppContext app{*state_, ProgramFolder(folder_->path()), control_.get()};
        // Destination 0 is the preview.
        state_->PrintDestination = 0;
        // Records each message box shown while it exists; a count of 0 means the run raised none.
        test::ModalCatcher catcher;
        QVERIFY(ReportRun(app, "sample.rpt", "Monthly"));
        QCOMPARE(catcher.count(), 0);
        // The template name is resolved against the program folder.
        QCOMPARE(control_->reportFileName(), folder_->path() + "/sample.rpt");
        QCOMPARE(control_->windowTitle(), "Monthly" + kHint);
        QCOMPARE(control_->destination(), 0);

        ReportPreview* preview = control_->lastPreview();
        QVERIFY(preview);
        QCOMPARE(preview->objectName(), QString("ReportPreview"));
        // The preview stays open without blocking, so ReportRun returns while it is still shown.
        QVERIFY(preview->isWindow() && preview->isVisible() && !preview->isModal());
        QCOMPARE(preview->windowTitle(), "Monthly" + kHint);
        // Quote, angle brackets and ampersand appear as plain text, not read as markup.
        QVERIFY(preview->document().toPlainText().contains("Name: O'Brien <b>&"));
        auto* exportButton = preview->findChild<QToolButton*>("cmdExport");
        QVERIFY(exportButton && !exportButton->icon().isNull());
        for (const char* name : {"cmdZoomIn", "cmdZoomOut", "cmdFitPage", "cmdPrint"})
            QVERIFY2(preview->findChild<QToolButton*>(name), name);
    }

    void printerRunKeepsTheTitle() {
        // Skipped where printers exist, so that the test never sends a job to a real one.
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here; nothing is printed on it");
        AppContext app{*state_, ProgramFolder(folder_->path()), control_.get()};
        // A title set beforehand shows whether the run changes it.
        control_->setWindowTitle("Earlier preview");
        state_->PrintDestination = 1;
        test::ModalCatcher catcher;
        // With no printer the run fails and reports it in one critical message; the file name and
        // destination are still set, but the title stays and no preview is made.
        QVERIFY(!ReportRun(app, "sample.rpt", "Monthly"));
        QCOMPARE(control_->reportFileName(), folder_->path() + "/sample.rpt");
        QCOMPARE(control_->windowTitle(), QString("Earlier preview"));
        QCOMPARE(control_->destination(), 1);
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().text,
                 QString("No printer is available. Use View/Export report to preview the printout and export it."));
        QCOMPARE(catcher.last().title, QString("Gravon 2014"));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY(!control_->lastPreview());
    }

    void otherDestinationStopsAfterTheReportFile() {
        AppContext app{*state_, ProgramFolder(folder_->path()), control_.get()};
        control_->setWindowTitle("Earlier preview");
        control_->setDestination(0);
        // Destination 2 is neither preview nor printer: the run sets the file name, then stops
        // without a message, leaving the title and destination as they were.
        state_->PrintDestination = 2;
        test::ModalCatcher catcher;
        QVERIFY(!ReportRun(app, "lines.rpt", "Monthly"));
        QCOMPARE(control_->reportFileName(), folder_->path() + "/lines.rpt");
        QCOMPARE(control_->windowTitle(), QString("Earlier preview"));
        QCOMPARE(control_->destination(), 0);
        QCOMPARE(catcher.count(), 0);
        QVERIFY(!control_->lastPreview());
    }

    void directPrintGoesToTheChosenFile() {
        // Printer Setup may choose printing to a file; the job is a fresh printer set up so.
        const QString out = folder_->file("printed.pdf");
        // An output file name makes the printer write a PDF instead of sending to a device.
        control_->printer().setOutputFileName(out);
        control_->printer().setPageOrientation(QPageLayout::Landscape);
        control_->setReportFileName(folder_->file("lines.rpt"));
        control_->setDestination(1);
        test::ModalCatcher catcher;
        // Runs the control's report to its current destination, here the printer.
        QVERIFY(control_->setAction(1));
        QCOMPARE(catcher.count(), 0);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(4) == "%PDF");
    }

    // The financial windows' run: a plain title, or none, which keeps the last one.
    void runReportSetsAPlainTitleOrKeepsTheLast() {
        AppContext app{*state_, ProgramFolder(folder_->path()), control_.get()};
        test::ModalCatcher catcher;
        // A title given here is set as it is, without the export hint.
        QVERIFY(RunReportTo(app, "sample.rpt", 0, QString("Loan Buster")));
        QCOMPARE(control_->windowTitle(), QString("Loan Buster"));
        QVERIFY(control_->lastPreview());
        QCOMPARE(control_->lastPreview()->windowTitle(), QString("Loan Buster"));
        // Deleted so the next run's preview is the one checked.
        delete control_->lastPreview();

        // With no title the control keeps the one from the last run, and the new preview shows it.
        QVERIFY(RunReportTo(app, "lines.rpt", 0, std::nullopt));
        QCOMPARE(control_->reportFileName(), folder_->path() + "/lines.rpt");
        QCOMPARE(control_->windowTitle(), QString("Loan Buster"));
        QVERIFY(control_->lastPreview());
        QCOMPARE(control_->lastPreview()->windowTitle(), QString("Loan Buster"));
        QVERIFY(control_->lastPreview()->document().toPlainText().contains("Second <car>"));

        // Straight to the printer (a file here): the title stays as it was.
        control_->printer().setOutputFileName(folder_->file("direct.pdf"));
        // A run straight to the printer (a file here) sets destination 1 but leaves the title
        // alone.
        QVERIFY(RunReportTo(app, "sample.rpt", 1, std::nullopt));
        QCOMPARE(control_->destination(), 1);
        QCOMPARE(control_->windowTitle(), QString("Loan Buster"));
        QCOMPARE(catcher.count(), 0);
        QCOMPARE(ExportHintTitle("Inflation"), "Inflation" + kHint);
    }

    // Printer Setup and every print share one printer: what the dialog chose stays chosen.
    void everyPrintUsesThePrinterOfPrinterSetup() {
        // Held by reference: the same printer object must be the one checked after every print.
        QPrinter& printer = control_->printer();
        const QString out = folder_->file("setup.pdf");
        printer.setOutputFileName(out);
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setResolution(600);
        printer.setFullPage(true);
        printer.setCopyCount(2);
        control_->setReportFileName(folder_->file("lines.rpt"));
        control_->setDestination(1);
        test::ModalCatcher catcher;
        // Two prints in a row; the checks below show neither reset what was set before them.
        for (int run = 0; run < 2; ++run) QVERIFY(control_->setAction(1));
        QCOMPARE(catcher.count(), 0);
        QCOMPARE(&control_->printer(), &printer);
        QCOMPARE(printer.outputFileName(), out);
        QCOMPARE(printer.resolution(), 600);
        QVERIFY(printer.fullPage());
        QCOMPARE(printer.copyCount(), 2);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // 841 or 842 points is the long side of an A4 page, so the page came out in landscape.
        QVERIFY2(pdf.contains("/MediaBox [0 0 841") || pdf.contains("/MediaBox [0 0 842"), "not an A4 landscape page");

        // The preview shows its pages as the printer has them, and prints on that printer.
        control_->setDestination(0);
        // Destination 0 now opens a preview over the same printer.
        QVERIFY(control_->setAction(1));
        ReportPreview* preview = control_->lastPreview();
        QCOMPARE(preview->findChild<ReportPageView*>("previewView")->orientation(), QPageLayout::Landscape);
        // Removed so that the file's return proves the preview's own print wrote it.
        QVERIFY(QFile::remove(out));
        // The print button opens a modal dialog; this timer accepts it from inside the dialog's
        // event loop.
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
        });
        preview->findChild<QToolButton*>("cmdPrint")->click();
        QCOMPARE(catcher.count(), 0);
        QCOMPARE(&control_->printer(), &printer);
        QCOMPARE(printer.resolution(), 600);
        QVERIFY(printer.fullPage());
        QVERIFY(QFile::exists(out));
    }

    void faultsShowACriticalMessageNamingTheFile_data() {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<bool>("removeDatabase");
        QTest::addColumn<QString>("expected");
        // Each row gives a part the critical message must contain: the missing file, or the field
        // the template names but the database lacks.
        QTest::newRow("missing template") << "Gone.rpt" << false << "Gone.rpt\" could not be read";
        QTest::newRow("unknown field") << "unknown.rpt" << false << "\"NoSuchField\"";
        QTest::newRow("missing print database") << "sample.rpt" << true << "Crysprin.db\" could not be read";
    }
    void faultsShowACriticalMessageNamingTheFile() {
        QFETCH(QString, templateName);
        QFETCH(bool, removeDatabase);
        QFETCH(QString, expected);
        // Removing the print database must make the run fail, and the check at the end shows the
        // run did not create it again.
        if (removeDatabase) QVERIFY(QFile::remove(folder_->crysprinPath()));
        control_->setReportFileName(folder_->file(templateName));
        control_->setDestination(0);
        test::ModalCatcher catcher;
        // A failed run returns false, shows one critical message and opens no preview.
        QVERIFY(!control_->setAction(1));
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY2(catcher.last().text.contains(expected), qPrintable(catcher.last().text));
        QVERIFY(!control_->lastPreview());
        QCOMPARE(QFile::exists(folder_->crysprinPath()), !removeDatabase);
    }

    void exportWritesEachKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");  // the file's start, or a part of it
        QTest::addColumn<bool>("atStart");
        QTest::newRow("pdf") << "out.pdf" << QByteArray("%PDF") << true;
        // An ODT file is a zip archive, so it starts with "PK".
        QTest::newRow("odt") << "out.odt" << QByteArray("PK") << true;
        // The upper-case extension still chooses HTML, whose text has the markup characters
        // escaped; the plain text keeps them as they are.
        QTest::newRow("html") << "out.HTML" << QByteArray("O'Brien &lt;b&gt;&amp;") << false;
        QTest::newRow("txt") << "out.txt" << QByteArray("Name: O'Brien <b>&") << false;
    }
    void exportWritesEachKind() {
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        QFETCH(bool, atStart);
        ReportPreview* preview = openPreview();
        QVERIFY(preview);
        QString error;
        QVERIFY2(preview->exportTo(folder_->file(name), &error), qPrintable(error));
        QFile f(folder_->file(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(atStart ? bytes.startsWith(expected) : bytes.contains(expected));
    }

    // An export that cannot be written whole (the disk full, a folder in its place) is
    // told, naming the file and why, and leaves nothing behind: an earlier export of that
    // name stays as it was, and no part of the new one is left beside it. Once the disk
    // has room again it is written whole.
    void exportIsWrittenWholeOrNotAtAll_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");  // the start of the file written whole
        QTest::addColumn<bool>("folder");       // a folder stands in the file's place
        // Each of the four kinds runs twice: once over a full disk, once with a folder at the
        // path.
        for (const auto& [name, start] : {std::pair("out.pdf", "%PDF"), std::pair("out.odt", "PK"),
                                          std::pair("out.html", "<!DOCTYPE"), std::pair("out.txt", "Sample printout")}) {
            QTest::addRow("%s, the disk full", name) << QString(name) << QByteArray(start) << false;
            QTest::addRow("%s, a folder in its place", name) << QString(name) << QByteArray(start) << true;
        }
    }
    void exportIsWrittenWholeOrNotAtAll() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QFETCH(bool, folder);
        ReportPreview* preview = openPreview();
        QVERIFY(preview);
        QTemporaryDir out;
        const QString path = out.filePath(name);
        // About 2.4 KB, written before any limit is set, so that a failed export over it can be
        // seen to leave it unchanged.
        const QByteArray earlier = QByteArray("An earlier export of this name, which a failed export keeps.\n").repeated(40);
        if (folder) {
            QVERIFY(QDir(out.path()).mkdir(name));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        }
        // Hidden entries are listed too, so a leftover temporary file of the export would show as
        // a change.
        const QStringList before = QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QString error;
        bool saved = true;
        if (folder) {
            saved = preview->exportTo(path, &error);
        } else {
            // The limit of 64 holds only inside this block, so the retry further down runs without
            // it.
            const test::FileSizeLimit full(64);
            QVERIFY(full.isSet());
            saved = preview->exportTo(path, &error);
        }
        QVERIFY(!saved);
        QVERIFY2(error.startsWith(QString("The report could not be saved as \"%1\": ").arg(path)), qPrintable(error));
        // Only a short write gets the disk-full ending; a folder in the path gets some other
        // reason.
        if (!folder) QVERIFY2(error.endsWith("not all of it could be written (the disk may be full)."), qPrintable(error));
        // No partial file or leftover is found beside the earlier one.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        if (folder) {
            QVERIFY(QFileInfo(path).isDir());
            // The folder is left as it was, and there is no earlier file to compare.
            return;
        }
        QCOMPARE(test::FileBytes(path), earlier);

        // With room again: written whole, in the earlier file's place.
        QVERIFY2(preview->exportTo(path, &error), qPrintable(error));
        const QByteArray bytes = test::FileBytes(path);
        QVERIFY2(bytes.startsWith(start), bytes.left(40).constData());
        // The listing matches the earlier one: the new file took the old one's place, with nothing
        // beside it.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    void exportRefusesWhatItCannotWrite() {
        ReportPreview* preview = openPreview();
        QVERIFY(preview);
        QString error;
        // An extension the export cannot write is refused, and the message names the file.
        QVERIFY(!preview->exportTo(folder_->file("out.doc"), &error));
        QVERIFY(error.contains("out.doc"));
        const QString nowhere = folder_->file("no/such/folder/out.pdf");
        // A path whose folders are missing is refused, naming the whole path.
        QVERIFY(!preview->exportTo(nowhere, &error));
        QVERIFY(error.contains(nowhere));
    }

private:
    // Runs sample.rpt to the preview under the title "Sample"; a failed run gives nullptr, which
    // the callers' QVERIFY stops on.
    ReportPreview* openPreview() {
        control_->setReportFileName(folder_->file("sample.rpt"));
        control_->setWindowTitle("Sample");
        control_->setDestination(0);
        return control_->setAction(1) ? control_->lastPreview() : nullptr;
    }

    // Made in init; the preview left by a run is deleted in cleanup.
    std::unique_ptr<test::ReportFixtureFolder> folder_;
    std::unique_ptr<ReportControl> control_;
    std::unique_ptr<Module1> state_;
};

QTEST_MAIN(TestReportControl)
#include "tst_reportcontrol.moc"

// The preview window of a long printout: the longest loan schedule and a list of 1 000
// company cars previewed through the report control, kept up while the whole list is laid
// out, paged to the end, printed and exported from, then closed; and the preview closed
// (as the program's exit closes it) while its own print or export dialog is open.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "fixtures/reportfixture.h"
#include "report/reportcontrol.h"
#include "report/reportdocument.h"
#include "report/reportpreview.h"
#include "store/printstore.h"
#include "support/modalcatcher.h"
#include "support/printfill.h"
#include "support/programfolderfixture.h"
#include "support/reportpdftext.h"
#include "support/zipentry.h"

using namespace gravon;
using gravon::test::PdfText;

namespace {

// Once the next modal dialog is up, `act` on it (once); any modal after it is recorded
// and closed, so that none can hold the test up.
class OnNextModal : public QObject {
public:
    explicit OnNextModal(std::function<void(QWidget*)> act) : act_(std::move(act)) {
        connect(&poll_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_) return;
            last_ = modal;
            if (seen_.isEmpty()) {
                seen_ = QString::fromLatin1(modal->metaObject()->className());
                act_(modal);
                return;
            }
            others_.append(QString::fromLatin1(modal->metaObject()->className()));
            if (auto* box = qobject_cast<QMessageBox*>(modal)) others_.last() += ": " + box->text();
            modal->close();
        });
        poll_.start(10);
    }
    // The class of the dialog acted on; empty when none came up.
    const QString& seen() const { return seen_; }
    // The modals that came up after it.
    const QStringList& others() const { return others_; }

private:
    std::function<void(QWidget*)> act_;
    QTimer poll_;
    QPointer<QWidget> last_;
    QString seen_;
    QStringList others_;
};

// A print table field as the long-list printouts are filled here: each row numbered in
// its figures (row r holds r + 1), texts that say which row they belong to.
QVariant FieldOfRow(const QString&, const QString& name, bool isText, int row) {
    if (!isText) return row + 1;
    if (name.compare(QLatin1String("TotalsTxt"), Qt::CaseInsensitive) == 0) return QString();
    return QStringLiteral("%1 of row %2").arg(name.left(5)).arg(row + 1);
}

// Fill the print tables of `templateFile` in `program` with its long list: 1 000 company
// cars, 600 months of a loan schedule (FieldOfRow). Empty, or what failed.
QString FillLongList(const test::TempProgramFolder& program, const QString& templateFile) {
    const auto rowsOf = [](const QString& table) {
        if (table.compare(QLatin1String("compcar"), Qt::CaseInsensitive) == 0) return 1000;
        if (table.compare(QLatin1String("Amort"), Qt::CaseInsensitive) == 0) return 600;
        return 1;
    };
    return test::FillTemplateTables(program.folder().crysprinPath(), program.folder().file(templateFile), rowsOf,
                                    [](const QString&) { return FieldOfRow; });
}

// The progress dialog of a print or export under way, if any.
QProgressDialog* Progress() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("reportProgress")) return qobject_cast<QProgressDialog*>(w);
    return nullptr;
}

// A long list run through the control: its preview, laid out whole.
ReportPreview* WholePreview(ReportControl& control, const QString& templatePath) {
    control.setReportFileName(templatePath);
    control.setWindowTitle("Long list");
    control.setDestination(0);
    if (!control.setAction(1)) return nullptr;
    ReportPreview* preview = control.lastPreview();
    QElapsedTimer waited;
    waited.start();
    while (preview && !preview->isComplete() && waited.elapsed() < 240000) QTest::qWait(5);
    return preview && preview->isComplete() ? preview : nullptr;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestReportPreview : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<ReportPreview*>(w)) delete preview;
    }

    // What a worker thread may make of a report: its document, not laid out, so no font
    // of that thread goes along with it.
    void aReportDocumentIsMadeWithoutALayout() {
        test::ReportFixtureFolder folder(QFINDTESTDATA("fixtures"));
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        ReportSource source;
        QString error;
        QVERIFY2(ReadReport(folder.file("sample.rpt"), folder.crysprinPath(), source, &error, QDate::currentDate()),
                 qPrintable(error));
        const std::unique_ptr<QTextDocument> document = MakeReportDocument(source);
        QVERIFY(document->toPlainText().contains("O'Brien"));
        QVERIFY(!document->findChild<QAbstractTextDocumentLayout*>());
    }

    // A long list is filled in only as far as its first part (the preview's first pages):
    // before the first row at which the part has its rows and its text, if at least as
    // many rows follow it, and only where each row opens and closes its own tables.
    void aLongListIsFilledToItsFirstPart_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstRows");
        QTest::addColumn<int>("firstText");
        QTest::addColumn<int>("cutBefore");  // the row the first part ends before; -1: not cut
        QTest::addColumn<int>("openTables");
        const QString inOneTable = "<!-- table: T -->\n<p>Head</p><table>{{#rows}}<tr><td>Row {{N|0}}</td></tr>{{/rows}}</table><p>End</p>\n<!-- end -->\n";
        const QString tablePerRow = "<!-- table: T -->\n<p>Head</p>{{#rows}}<table><tr><td>Row {{N|0}}</td></tr></table>{{/rows}}<p>End</p>\n<!-- end -->\n";
        const QString rowsLeaveTablesOpen = "<!-- table: T -->\n<p>Head</p>{{#rows}}<table><tr><td>Row {{N|0}}</td></tr>{{/rows}}</table><p>End</p>\n<!-- end -->\n";
        QTest::newRow("rows in one table") << inOneTable << 30 << 12 << 0 << 12 << 1;
        QTest::newRow("a table for each row") << tablePerRow << 30 << 12 << 0 << 12 << 0;
        QTest::newRow("text wanted: a row further") << tablePerRow << 30 << 12 << 500 << 13 << 0;
        QTest::newRow("exactly half") << inOneTable << 24 << 12 << 0 << 12 << 1;
        QTest::newRow("fewer rows than the part would leave") << inOneTable << 23 << 12 << 0 << -1 << 0;
        QTest::newRow("not enough text") << inOneTable << 30 << 12 << 100000 << -1 << 0;
        QTest::newRow("rows leave tables open") << rowsLeaveTablesOpen << 30 << 12 << 0 << -1 << 0;
    }
    void aLongListIsFilledToItsFirstPart() {
        QFETCH(QString, body);
        QFETCH(int, rows);
        QFETCH(int, firstRows);
        QFETCH(int, firstText);
        QFETCH(int, cutBefore);
        QFETCH(int, openTables);
        ReportTemplate report;
        QString error;
        QVERIFY2(report.parse(body, &error), qPrintable(error));
        PrintTable table{{"N"}, {}};
        for (int n = 1; n <= rows; ++n) table.rows.append(QVariantList{n});
        const QString whole = report.fill(table, &error);
        QVERIFY2(!whole.isEmpty(), qPrintable(error));
        const FirstPart first{firstRows, firstText};
        ReportCut cut;
        const QString part = report.fill({table}, &error, &first, &cut);
        QCOMPARE(cut.cut, cutBefore >= 0);
        if (cutBefore < 0) {
            QCOMPARE(part, whole);
            return;
        }
        // The first `cutBefore` rows, cut where the next row begins.
        QVERIFY2(whole.startsWith(part), qPrintable(part.right(80) + " // " + whole.mid(part.size() - 80, 120)));
        const QString rest = whole.mid(part.size());
        QVERIFY2(rest.startsWith("<t"), qPrintable(rest.left(60)));
        QCOMPARE(rest.mid(rest.indexOf("Row "), 7), QString("Row %1<").arg(cutBefore + 1).left(7));
        QCOMPARE(part.mid(part.lastIndexOf("Row "), 7), QString("Row %1<").arg(cutBefore).left(7));
        QCOMPARE(cut.openTables, openTables);
    }

    // What follows the first part is still checked: a fault in the list's last row is
    // told at the click, as for a short list, and no preview opens.
    void aFaultBeyondTheFirstPartIsToldAtOnce() {
        test::ReportFixtureFolder folder(QFINDTESTDATA("fixtures"));
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        QVERIFY(folder.exec({"CREATE TABLE Cars (N INTEGER, Price TEXT)"}).isEmpty());
        QList<PrintRecord> cars;
        for (int n = 1; n <= 400; ++n) cars.append({{"N", n}, {"Price", n < 400 ? QString::number(n) : QString("lots")}});
        QVERIFY(WritePrintRows(folder.crysprinPath(), "Cars", cars));
        QVERIFY(folder.writeTemplate("cars.rpt", "<!-- table: Cars -->\n{{#rows}}<table><tr><td>Car {{N|0}} with a long "
                                                 "enough line of text to make pages</td><td>{{Price|### ##0.00}}</td></tr>"
                                                 "</table>{{/rows}}\n<!-- end -->\n"));
        ReportControl control(folder.crysprinPath());
        control.setReportFileName(folder.file("cars.rpt"));
        control.setDestination(0);
        test::ModalCatcher catcher;
        QVERIFY(!control.setAction(1));
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY2(catcher.last().text.contains("\"Price\" holds text that is no number"), qPrintable(catcher.last().text));
        QVERIFY(!control.lastPreview());
    }

    void longListIsPreviewedPagedPrintedAndExported_data() {
        QTest::addColumn<QString>("templateFile");
        QTest::addColumn<QString>("lastRow");  // the end of the list's last row, as printed
        QTest::newRow("loan schedule of 600 months") << "LonrepaA.rpt" << "600R600.00R600.00R600.00";
        QTest::newRow("1 000 company cars") << "compcar.rpt" << "WeeklyR1000.00R1000.00";
    }
    void longListIsPreviewedPagedPrintedAndExported() {
        QFETCH(QString, templateFile);
        QFETCH(QString, lastRow);
        test::TempProgramFolder program;
        QVERIFY2(program.isValid(), qPrintable(program.error()));
        const QString crysprin = program.folder().crysprinPath();
        const QString failed = FillLongList(program, templateFile);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        ReportControl control(crysprin);
        const QString printed = program.folder().file("printed.pdf");
        control.printer().setOutputFileName(printed);
        control.setReportFileName(program.folder().file(templateFile));
        control.setWindowTitle("Long list");
        control.setDestination(0);
        {
            test::ModalCatcher messages;
            QVERIFY(control.setAction(1));
            QCOMPARE(messages.count(), 0);
        }
        QPointer<ReportPreview> preview = control.lastPreview();
        QVERIFY(preview);
        auto* view = preview->findChild<ReportPageView*>("previewView");
        QVERIFY(view);
        // Its first pages at once; the rest laid out behind them while the preview is up and
        // drawn, a page further down at each turn.
        QVERIFY(!preview->isComplete());
        const int firstPages = view->pageCount();
        QVERIFY(firstPages > 1);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QScrollBar* bar = view->verticalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT((QTest::keyClick(view, Qt::Key_PageDown), view->viewport()->repaint(),
                                  preview->isComplete()),
                                 240000);
        const int pages = view->pageCount();
        QVERIFY2(pages > firstPages, qPrintable(QString("%1 pages, %2 at first").arg(pages).arg(firstPages)));
        QCOMPARE(preview->document().thread(), QThread::currentThread());

        // To the end, drawn there.
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QTest::keyClick(view, Qt::Key_PageDown);
        view->viewport()->repaint();
        QCOMPARE(bar->value(), bar->maximum());

        // Printed from the preview, through its print dialog, on the control's printer.
        {
            OnNextModal accept([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
            QTest::mouseClick(preview->findChild<QToolButton*>("cmdPrint"), Qt::LeftButton);
            QCOMPARE(accept.seen(), QString("QPrintDialog"));
            QCOMPARE(accept.others(), QStringList());
        }
        const PdfText pdf(ReadAll(printed));
        QVERIFY2(pdf.error().isEmpty(), qPrintable(pdf.error()));
        QCOMPARE(pdf.pages().size(), pages);
        QVERIFY2(pdf.pages().last().contains(lastRow), qPrintable(pdf.pages().last().right(400)));

        // Exported through the export button's file dialog.
        const QString exported = program.folder().file("exported.txt");
        {
            OnNextModal save([&](QWidget* dialog) {
                // The name typed into its file name box, which has the keyboard.
                auto* files = qobject_cast<QFileDialog*>(dialog);
                files->findChild<QLineEdit*>("fileNameEdit")->setText(exported);
                static_cast<QDialog*>(files)->accept();
            });
            QTest::mouseClick(preview->findChild<QToolButton*>("cmdExport"), Qt::LeftButton);
            QCOMPARE(save.seen(), QString("QFileDialog"));
            QCOMPARE(save.others(), QStringList());
        }
        QVERIFY(PdfText::Squeezed(QString::fromUtf8(ReadAll(exported))).contains(lastRow));

        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!preview);
    }

    // The program's exit closes every preview; a test program deletes them. Either, while
    // the preview's own dialog is open, ends the dialog and the preview and nothing else:
    // nothing is printed or saved, and the control works on.
    void closingWhileItsDialogIsOpenEndsCleanly_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("deleted");  // deleted at once rather than closed
        QTest::addColumn<bool>("longList");  // the whole list still being laid out
        for (const char* button : {"cmdPrint", "cmdExport"})
            for (bool deleted : {false, true})
                for (bool longList : {false, true})
                    QTest::addRow("%s, %s, %s", button, deleted ? "deleted" : "closed",
                                  longList ? "long list still coming" : "one page")
                        << button << deleted << longList;
    }
    void closingWhileItsDialogIsOpenEndsCleanly() {
        QFETCH(QString, button);
        QFETCH(bool, deleted);
        QFETCH(bool, longList);
        test::ReportFixtureFolder folder(QFINDTESTDATA("fixtures"));
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        if (longList) {
            const QString failed = folder.exec({"CREATE TABLE Cars (N INTEGER, Name TEXT, Price REAL)"});
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            QList<PrintRecord> cars;
            for (int n = 1; n <= 400; ++n) cars.append({{"N", n}, {"Name", QString("Car %1").arg(n)}, {"Price", 1000.0 * n}});
            QVERIFY(WritePrintRows(folder.crysprinPath(), "Cars", cars));
            QVERIFY(folder.writeTemplate(
                "cars.rpt", "<!-- table: Cars -->\n<p>Cars</p>\n{{#rows}}<p>Car {{N|0}}</p>\n<table class=\"figures\">"
                            "<tr><td class=\"label\">{{Name}}</td><td class=\"figure\">{{Price|### ##0.00}}</td></tr>"
                            "<tr><td>Price again</td><td class=\"figure\">{{Price|### ##0.00}}</td></tr></table>\n"
                            "{{/rows}}<p>End</p>\n<!-- end -->\n"));
        }
        ReportControl control(folder.crysprinPath());
        const QString out = folder.file("out.pdf");
        control.printer().setOutputFileName(out);
        control.setReportFileName(folder.file(longList ? "cars.rpt" : "sample.rpt"));
        control.setWindowTitle("Sample");
        control.setDestination(0);
        QVERIFY(control.setAction(1));
        QPointer<ReportPreview> preview = control.lastPreview();
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        if (longList && button == "cmdExport") QVERIFY(!preview->isComplete());

        QString dialogTitle;
        {
            OnNextModal closeThePreview([&](QWidget* dialog) {
                dialogTitle = dialog->windowTitle();
                if (qobject_cast<QFileDialog*>(dialog)) qobject_cast<QFileDialog*>(dialog)->selectFile(out);
                if (deleted)
                    delete preview.data();
                else
                    preview->close();
            });
            QTest::mouseClick(preview->findChild<QToolButton*>(button), Qt::LeftButton);
            QCOMPARE(closeThePreview.seen(), QString(button == "cmdPrint" ? "QPrintDialog" : "QFileDialog"));
            QCOMPARE(closeThePreview.others(), QStringList());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!preview);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QFile::exists(out));

        // The control previews again as before.
        QVERIFY(control.setAction(1));
        QVERIFY(control.lastPreview());
        QVERIFY(control.lastPreview()->document().toPlainText().contains(longList ? "Car 400" : "O'Brien"));
    }

    // A print or an export of a long list is done a few pages at a time while the events
    // go on (a timer of no interval keeps firing), its progress shown meanwhile (the pages
    // done of all, for its pages), and it ends with the whole file.
    void longJobsLetTheEventsGoOn_data() {
        QTest::addColumn<QString>("templateFile");
        QTest::addColumn<QString>("job");  // the suffix of an export, or "print", "direct print"
        QTest::addColumn<QString>("lastRow");
        for (const char* job : {"pdf", "odt", "html", "txt", "print", "direct print"})
            QTest::addRow("1 000 company cars, %s", job) << "compcar.rpt" << job << "WeeklyR1000.00R1000.00";
        for (const char* job : {"pdf", "print"})
            QTest::addRow("loan schedule of 600 months, %s", job) << "LonrepaA.rpt" << job << "600R600.00R600.00R600.00";
    }
    void longJobsLetTheEventsGoOn() {
        QFETCH(QString, templateFile);
        QFETCH(QString, job);
        QFETCH(QString, lastRow);
        test::TempProgramFolder program;
        QVERIFY2(program.isValid(), qPrintable(program.error()));
        const QString failed = FillLongList(program, templateFile);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        ReportControl control(program.folder().crysprinPath());
        const bool printing = job.contains("print");
        const QString out = program.folder().file(printing ? "printed.pdf" : "exported." + job);
        if (printing) control.printer().setOutputFileName(out);
        QPointer<ReportPreview> preview = WholePreview(control, program.folder().file(templateFile));
        QVERIFY(preview);
        const int pages = preview->findChild<ReportPageView*>("previewView")->pageCount();

        int turns = 0;  // turns of the event loop while the progress is shown
        int total = 0;
        QString told;
        QTimer turn;
        turn.setInterval(0);
        connect(&turn, &QTimer::timeout, [&] {
            if (QProgressDialog* progress = Progress()) {
                ++turns;
                total = std::max(total, progress->maximum());
                if (!progress->labelText().isEmpty()) told = progress->labelText();
            }
        });
        // No message comes up: the print dialog is the print's only modal.
        OnNextModal modals([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
        turn.start();
        if (job == "print") {
            QTest::mouseClick(preview->findChild<QToolButton*>("cmdPrint"), Qt::LeftButton);
            QCOMPARE(modals.seen(), QString("QPrintDialog"));
        } else if (job == "direct print") {
            control.setDestination(1);
            QVERIFY(control.setAction(1));
        } else {
            QString error;
            QVERIFY2(preview->exportTo(out, &error), qPrintable(error));
        }
        turn.stop();
        QCOMPARE(modals.others(), QStringList());
        if (job != "print") QCOMPARE(modals.seen(), QString());
        QVERIFY(turns > 0);
        if (job == "pdf" || printing) {
            QCOMPARE(total, pages);
            QVERIFY2(told == QString("Page %1 of %2").arg(pages).arg(pages) || told.endsWith(QString(" of %1").arg(pages)),
                     qPrintable(told));
        }
        const QByteArray written = ReadAll(out);
        if (job == "pdf" || printing) {
            const PdfText pdf(written);
            QVERIFY2(pdf.error().isEmpty(), qPrintable(pdf.error()));
            QCOMPARE(pdf.pages().size(), pages);
            QVERIFY2(pdf.pages().last().contains(lastRow), qPrintable(pdf.pages().last().right(300)));
        } else {
            QString text = QString::fromUtf8(job == "odt" ? test::ZipEntry(written, "content.xml") : written);
            const QString squeezed =
                PdfText::Squeezed(text.remove(QRegularExpression("<[^>]*>")).replace("&nbsp;", " ").replace(QChar(0xa0), ' '));
            QVERIFY2(squeezed.contains(lastRow), qPrintable(squeezed.right(300)));
        }
    }

    // A print or an export cancelled in its progress dialog leaves no file: an earlier file
    // of that name stays as it was, and nothing is left beside it.
    void cancelledJobLeavesNoFile_data() {
        QTest::addColumn<QString>("job");  // the suffix of an export, or "direct print"
        for (const char* job : {"pdf", "odt", "direct print"}) QTest::newRow(job) << job;
    }
    void cancelledJobLeavesNoFile() {
        QFETCH(QString, job);
        test::TempProgramFolder program;
        QVERIFY2(program.isValid(), qPrintable(program.error()));
        QVERIFY(FillLongList(program, "compcar.rpt").isEmpty());
        ReportControl control(program.folder().crysprinPath());
        QTemporaryDir out;
        const bool printing = job == "direct print";
        const QString path = out.filePath(printing ? "printed.pdf" : "exported." + job);
        const QByteArray earlier = QByteArray("An earlier file of this name, which a cancelled job keeps.\n").repeated(20);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        }
        const QStringList before = QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (printing) control.printer().setOutputFileName(path);
        QPointer<ReportPreview> preview = WholePreview(control, program.folder().file("compcar.rpt"));
        QVERIFY(preview);

        // Its Cancel clicked as soon as the progress shows.
        bool cancelled = false;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, [&] {
            QProgressDialog* progress = Progress();
            if (cancelled || !progress || !progress->isVisible()) return;
            cancelled = true;
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        });
        test::ModalCatcher messages;
        watch.start();
        QString error;
        const bool done = printing ? (control.setDestination(1), control.setAction(1)) : preview->exportTo(path, &error);
        watch.stop();
        QVERIFY(cancelled);
        QVERIFY(!done);
        QCOMPARE(messages.count(), 0);
        QCOMPARE(test::FileBytes(path), earlier);
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        if (printing) QCOMPARE(control.printer().outputFileName(), path);
    }

    // Closing the preview of a long list while its whole is still being made does not wait
    // for it: the preview goes at once, and the work ends on its own.
    void closingDoesNotWaitForTheWholeList() {
        test::TempProgramFolder program;
        QVERIFY2(program.isValid(), qPrintable(program.error()));
        QVERIFY(FillLongList(program, "compcar.rpt").isEmpty());
        ReportControl control(program.folder().crysprinPath());
        control.setReportFileName(program.folder().file("compcar.rpt"));
        control.setDestination(0);
        QVERIFY(control.setAction(1));
        QPointer<ReportPreview> preview = control.lastPreview();
        QVERIFY(preview && !preview->isComplete());
        const QPointer<QThread> worker = preview->findChild<QThread*>("reportWorker");
        QVERIFY(worker && worker->isRunning());
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!preview);
        QVERIFY(worker && worker->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!worker, 240000);
    }

    // As in every viewer: Esc closes the preview, Ctrl+P prints it through the print dialog.
    void keysCloseAndPrint_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc closes") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
        QTest::newRow("Ctrl+P prints") << int(Qt::Key_P) << int(Qt::ControlModifier) << false;
    }
    void keysCloseAndPrint() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        test::ReportFixtureFolder folder(QFINDTESTDATA("fixtures"));
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        ReportControl control(folder.crysprinPath());
        const QString out = folder.file("out.pdf");
        control.printer().setOutputFileName(out);
        control.setReportFileName(folder.file("sample.rpt"));
        control.setDestination(0);
        QVERIFY(control.setAction(1));
        QPointer<ReportPreview> preview = control.lastPreview();
        QVERIFY(preview);
        preview->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(preview));
        OnNextModal accept([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
        QTest::keyClick(preview->findChild<ReportPageView*>("previewView"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(!preview, closes);
        QCOMPARE(accept.seen(), QString(closes ? "" : "QPrintDialog"));
        QCOMPARE(QFile::exists(out), !closes);
    }

    // Exported as HTML or ODF text, a schedule is a table of a row a month, and each block of
    // the car list a table of a row a line: each cell a column, no line a paragraph that
    // begins with a tab.
    void schedulesAndBlocksExportAsTables_data() {
        QTest::addColumn<QString>("templateFile");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("rows");    // the table rows at least
        QTest::addColumn<int>("tables");  // the tables at least
        QTest::addColumn<QStringList>("lastCells");  // the cells of its last row
        const QStringList month{"600", "R 600.00", "R 600.00", "R 600.00"};
        const QStringList weekly{"Weekly", "", "R 1 000.00", "R 1 000.00"};
        for (const char* suffix : {"html", "odt"}) {
            QTest::addRow("loan schedule of 600 months, %s", suffix) << "LonrepaA.rpt" << suffix << 601 << 1 << month;
            QTest::addRow("1 000 company cars, %s", suffix) << "compcar.rpt" << suffix << 20000 << 1000 << weekly;
        }
    }
    void schedulesAndBlocksExportAsTables() {
        QFETCH(QString, templateFile);
        QFETCH(QString, suffix);
        QFETCH(int, rows);
        QFETCH(int, tables);
        QFETCH(QStringList, lastCells);
        test::TempProgramFolder program;
        QVERIFY2(program.isValid(), qPrintable(program.error()));
        QVERIFY(FillLongList(program, templateFile).isEmpty());
        ReportControl control(program.folder().crysprinPath());
        ReportPreview* preview = WholePreview(control, program.folder().file(templateFile));
        QVERIFY(preview);
        const QString path = program.folder().file("exported." + suffix);
        QString error;
        QVERIFY2(preview->exportTo(path, &error), qPrintable(error));
        const bool odt = suffix == "odt";
        const QString text = QString::fromUtf8(odt ? test::ZipEntry(ReadAll(path), "content.xml") : ReadAll(path));
        QVERIFY(!text.isEmpty());
        const QString row = odt ? "<table:table-row" : "<tr";
        const QString table = odt ? "<table:table " : "<table";
        QVERIFY2(text.count(row) >= rows, qPrintable(QString::number(text.count(row))));
        QVERIFY2(text.count(table) >= tables, qPrintable(QString::number(text.count(table))));
        const QRegularExpression tabFirst(odt ? "<text:p[^>]*><text:tab/>" : "<p[^>]*>\t");
        QVERIFY2(!text.contains(tabFirst), qPrintable(text.mid(text.indexOf(tabFirst), 200)));
        // The last row of the list, cell by cell.
        const qsizetype last = text.lastIndexOf(row);
        const QString lastRow = text.mid(last, text.indexOf(odt ? "</table:table-row>" : "</tr>", last) - last);
        QStringList cells = lastRow.split(QRegularExpression(odt ? "<table:table-cell[ >]" : "<td[ >]"));
        cells.removeFirst();  // the row's own tag
        for (QString& cell : cells)
            cell = cell.remove(QRegularExpression("<[^>]*>|^[^>]*>")).replace("&nbsp;", " ").replace(QChar(0xa0), ' ').trimmed();
        QCOMPARE(cells, lastCells);
    }
};

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"

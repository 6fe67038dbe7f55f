// The longest printouts previewed as a user keeps them up: the start shown at once, the
// whole report laid out meanwhile, every page drawn down to the last, printed and exported
// from the preview, then closed. Run under the sanitizers too, where a page drawn with a
// layout of a thread that has ended is a use after free.

#include <QApplication>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "platform/reportcontrol.h"
#include "platform/reportpreview.h"
#include "platform/reporttemplate.h"
#include "support/modalcatcher.h"
#include "support/printfill.h"
#include "support/windowtest.h"

using namespace gravon;

class TestLongPreview : public QObject {
    Q_OBJECT
private slots:
    void theWholeListIsShownPrintedAndExported_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        QTest::newRow("a 600-month schedule") << "LonrepaA.rpt" << "Amort" << 600;
        QTest::newRow("1 000 company cars") << "compcar.rpt" << "compcar" << 1000;
    }
    void theWholeListIsShownPrintedAndExported() {
        QFETCH(QString, report);
        QFETCH(QString, table);
        QFETCH(int, rows);
        test::WindowTestProgram program;
        const QString filled = test::FillTemplateTables(
            program.dir.folder().crysprinPath(), program.dir.folder().file(report),
            [&](const QString& t) { return t.compare(table, Qt::CaseInsensitive) == 0 ? rows : 1; },
            [](const QString&) {
                return [](const QString&, const QString& name, bool isText, int r) {
                    if (isText) return QVariant(QStringLiteral("%1 %2").arg(name).arg(r));
                    if (name.contains(QStringLiteral("Date"), Qt::CaseInsensitive)) return QVariant(41334 + r % 365);
                    return QVariant(1000.25 + r);
                };
            });
        QVERIFY2(filled.isEmpty(), qPrintable(filled));

        test::ModalCatcher catcher;
        program.report.setReportFileName(program.dir.folder().file(report));
        program.report.setWindowTitle(QStringLiteral("Long"));
        program.report.setDestination(0);
        QVERIFY(program.report.setAction(1));
        QPointer<ReportPreview> preview = program.report.lastPreview();
        QVERIFY(preview);
        auto* view = preview->findChild<ReportPageView*>(QStringLiteral("previewView"));
        QVERIFY(view);
        // The preview stays up, drawn, while the rest of the report is laid out.
        QTRY_VERIFY_WITH_TIMEOUT(preview->isComplete(), 60000);
        QTest::qWait(200);
        const int pages = view->pageCount();
        QVERIFY(pages > 2);
        // Paged to the end, every page drawn on its way.
        QScrollBar* bar = view->verticalScrollBar();
        for (int at = 0; at <= bar->maximum(); at += std::max(1, bar->pageStep())) {
            bar->setValue(at);
            view->viewport()->repaint();
        }
        bar->setValue(bar->maximum());
        view->viewport()->repaint();
        QVERIFY(!view->grab().isNull());

        // Printed (to a PDF printer) and exported from the preview's own document.
        QTemporaryDir out;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath(QStringLiteral("printed.pdf")));
        QCOMPARE(PrintReport(const_cast<QTextDocument&>(preview->document()), printer), pages);
        QString error;
        QVERIFY2(preview->exportTo(out.filePath(QStringLiteral("exported.pdf")), &error), qPrintable(error));
        QVERIFY(QFileInfo(out.filePath(QStringLiteral("exported.pdf"))).size() > 0);

        preview->close();
        QTRY_VERIFY(!preview);
        QCOMPARE(catcher.count(), 0);
    }

    // The preview deleted (as the program's quit deletes it) while its own print or
    // export dialog is open: the program goes on, nothing is freed twice.
    void closingWhileItsDialogIsOpen_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("print") << "cmdPrint";
        QTest::newRow("export") << "cmdExport";
    }
    void closingWhileItsDialogIsOpen() {
        QFETCH(QString, button);
        test::WindowTestProgram program;
        program.report.setReportFileName(program.dir.folder().file(QStringLiteral("Monthly.rpt")));
        program.report.setDestination(0);
        QVERIFY(program.report.setAction(1));
        QPointer<ReportPreview> preview = program.report.lastPreview();
        QVERIFY(preview);
        bool sawDialog = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !preview) return;
            sawDialog = true;
            delete preview.data();
        });
        poll.start(20);
        QMetaObject::invokeMethod(preview->findChild<QToolButton*>(button), "click", Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(!preview, 10000);
        poll.stop();
        QVERIFY(sawDialog);
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestLongPreview)
#include "tst_longpreview.moc"

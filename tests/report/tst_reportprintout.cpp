// Printouts as the user gets them: a report over two tables breaking across pages with its
// header on each page, the foot line with the tax year and the print date, and the salary
// package printouts listing only the filled expense lines, read back from exported PDFs
// and laid-out documents.

#include <QDate>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

#include "fixtures/reportfixture.h"
#include "report/reportblockdrawing.h"
#include "report/reportcontrol.h"
#include "report/reportdocument.h"
#include "report/reportfoot.h"
#include "report/reportpages.h"
#include "report/reportpreview.h"
#include "support/reportpdftext.h"
#include "store/printstore.h"
#include "support/modalcatcher.h"
#include "support/programfolderfixture.h"

using namespace gravon;
using gravon::test::PdfText;

namespace {

// The loans printout with a schedule: the single Loans row, then the Amort rows.
const char* const kScheduleTemplate = R"(<!-- tables: Loans, Amort -->
<h2>{{Heading}}</h2>
<p>Principal: R {{Num1|### ### ##0.00}}</p>
<table border="1" cellpadding="2" cellspacing="0" width="100%">
<thead><tr><th>{{YearMon}}</th><th>Capital repaid</th><th>Balance outstanding</th></tr></thead>
{{#rows Amort}}<tr><td>{{Year|0}}</td><td align="right">{{Capital|### ### ##0.00}}</td><td align="right">{{Required|### ### ##0.00}}</td></tr>
{{/rows}}</table>
<p>End of schedule</p>
<!-- end -->
)";

// The first-column texts of the table that holds `cellText`.
QStringList FirstColumn(QTextDocument& document, const QString& cellText) {
    QTextTable* table = QTextCursor(document.find(cellText)).currentTable();
    QStringList column;
    for (int r = 0; table && r < table->rows(); ++r) {
        QTextCursor cell = table->cellAt(r, 0).firstCursorPosition();
        cell.setPosition(table->cellAt(r, 0).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        column.append(cell.selectedText());
    }
    return column;
}

}  // namespace

class TestReportPrintout : public QObject {
    Q_OBJECT
private slots:
    void init() {
        folder_ = std::make_unique<test::ReportFixtureFolder>(QFINDTESTDATA("fixtures"));
        QVERIFY2(folder_->isValid(), qPrintable(folder_->error()));
        control_ = std::make_unique<ReportControl>(folder_->crysprinPath());
    }
    void cleanup() {
        if (control_ && control_->lastPreview()) delete control_->lastPreview();
        control_.reset();
    }

    void twoTablesBreakAcrossPagesWithTheirHeader() {
        const QString failed = folder_->exec(
            {"CREATE TABLE Loans (Heading TEXT, Num1 REAL, YearMon TEXT)",
             "INSERT INTO Loans VALUES ('Repayment period', 250000, 'Month')",
             "CREATE TABLE Amort (Year INTEGER, Capital REAL, Interest REAL, Required REAL)"});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QList<PrintRecord> schedule;
        for (int m = 1; m <= 600; ++m)
            schedule.append({{"Year", m}, {"Capital", 400.0 + m}, {"Interest", 100.0}, {"Required", 250000.0 - 400.0 * m}});
        QVERIFY(WritePrintRows(folder_->crysprinPath(), "Amort", schedule));
        QVERIFY(folder_->writeTemplate("schedule.rpt", kScheduleTemplate));

        const PdfText pdf(exported("schedule.rpt"));
        QVERIFY2(pdf.error().isEmpty(), qPrintable(pdf.error()));
        const QStringList& pages = pdf.pages();
        QVERIFY2(pages.size() > 3, qPrintable(QString::number(pages.size())));
        // The header row heads every page of the table; the single row prints once.
        for (const QString& page : pages)
            QVERIFY2(page.contains("MonthCapitalrepaidBalanceoutstanding"), qPrintable(page.left(300)));
        QCOMPARE(pages.join("").count("Repaymentperiod"), 1);
        QVERIFY(pages.first().contains("Principal:R250000.00"));
        QVERIFY(pages.first().contains("1401.00249600.00"));
        QVERIFY2(pages.last().contains("6001000.0010000.00"), qPrintable(pages.last().right(300)));
        QVERIFY(pages.last().contains("Endofschedule"));
        // Every row once, in order.
        const QString all = pages.join("");
        qsizetype at = 0;
        for (int m = 1; m <= 600; m += 37) {
            const qsizetype next = all.indexOf(QString("%1%2").arg(m).arg(400.0 + m, 0, 'f', 2), at);
            QVERIFY2(next > at, qPrintable(QString::number(m)));
            at = next;
        }
    }

    // A long list shows its first rows at once and the whole list as soon as it is laid
    // out: the same pages, in the same order, as the list laid out at once; whether each
    // row is a table of its own, a block of its own, or the rows stand in one table.
    void longListPreviewsItsStartThenTheWholeOnTheSamePages_data() {
        QTest::addColumn<QString>("body");
        // Six prices and distances, the row's own line written with its number.
        const auto sixTimes = [](const char* line) {
            QString lines;
            for (int n = 0; n < 6; ++n) lines += QString(QLatin1String(line)).arg(n);
            return lines;
        };
        const QString perRow = "<!-- table: Cars -->\n<p class=\"title\">Cars</p>\n{{#rows}}<p class=\"section\">Car {{N|0}}: {{Name}}</p>\n"
                               "<table class=\"figures\">\n" +
                               sixTimes("  <tr><td class=\"label\">Price %1</td><td class=\"figure\">R&nbsp;{{Price|### ### ##0.00}}</td></tr>\n"
                                        "  <tr><td>Distance %1</td><td class=\"figure\">{{Km|### ### ##0}}&nbsp;km</td></tr>\n") +
                               "</table>\n{{/rows}}<p class=\"note\">End of list</p>\n<!-- end -->\n";
        QTest::newRow("a table for each row") << perRow;
        const QString perBlock = "<!-- table: Cars -->\n<p class=\"title\">Cars</p>\n{{#rows}}<table class=\"block\">\n"
                                 "  <tr><td class=\"part\" colspan=\"2\">Car {{N|0}}: {{Name}}</td></tr>\n" +
                                 sixTimes("  <tr><td width=\"60%\">Price %1</td><td class=\"figure\" width=\"40%\">{{Price|R ### ### ##0.00}}</td></tr>\n"
                                          "  <tr class=\"rule\"><td>Distance %1</td><td class=\"figure\">{{Km|### ### ##0}}&nbsp;km</td></tr>\n") +
                                 "</table>\n{{/rows}}<p class=\"note\">End of list</p>\n<!-- end -->\n";
        QTest::newRow("a block for each row") << perBlock;
        QTest::newRow("the rows in one table")
            << QString("<!-- table: Cars -->\n<p class=\"title\">Cars</p>\n<table class=\"grid\">\n"
                       "<tr><th>Car</th><th>Name</th><th>Price</th><th>Distance</th></tr>\n"
                       "{{#rows}}<tr><td class=\"number\">Car {{N|0}}</td><td>{{Name}}</td>"
                       "<td class=\"figure\">{{Price|### ### ##0.00}}</td><td class=\"figure\">{{Km|### ### ##0}}</td></tr>\n"
                       "{{/rows}}</table>\n<p class=\"note\">End of list</p>\n<!-- end -->\n");
    }
    void longListPreviewsItsStartThenTheWholeOnTheSamePages() {
        QFETCH(QString, body);
        const QString failed = folder_->exec({"CREATE TABLE Cars (N INTEGER, Name TEXT, Price REAL, Km REAL)"});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QList<PrintRecord> cars;
        for (int n = 1; n <= 500; ++n)
            cars.append({{"N", n}, {"Name", QString("Car <%1> of O'Brien").arg(n)}, {"Price", 100000.0 + n}, {"Km", 1000.0 * n}});
        QVERIFY(WritePrintRows(folder_->crysprinPath(), "Cars", cars));
        QVERIFY(folder_->writeTemplate("cars.rpt", body));

        // The list laid out at once, as the preview lays it out, exported.
        QString error;
        std::unique_ptr<QTextDocument> atOnce = RenderReport(folder_->file("cars.rpt"), folder_->crysprinPath(), &error,
                                                             QDate::currentDate());
        QVERIFY2(atOnce, qPrintable(error));
        QPrinter screenPrinter(QPrinter::HighResolution);
        screenPrinter.setPageLayout(control_->printer().pageLayout());
        { const ReportPages pages(*atOnce, screenPrinter); QVERIFY(pages.count() > 8); }
        const QString direct = folder_->file("direct.pdf");
        {
            QPdfWriter writer(direct);
            writer.setResolution(300);
            writer.setPageLayout(control_->printer().pageLayout());
            QVERIFY(PrintReport(*atOnce, writer) > 8);
        }
        QFile directFile(direct);
        QVERIFY(directFile.open(QIODevice::ReadOnly));
        const PdfText expected(directFile.readAll());

        bool startedWithPart = false;
        const PdfText previewed(exported("cars.rpt", &startedWithPart));
        QVERIFY(startedWithPart);
        QVERIFY(control_->lastPreview()->isComplete());
        QCOMPARE(previewed.pages().size(), expected.pages().size());
        QCOMPARE(previewed.pages(), expected.pages());
        QVERIFY(previewed.pages().last().contains("Car500"));
        QVERIFY(previewed.pages().join("").contains("Car<500>ofO'Brien"));
        QVERIFY(previewed.pages().last().contains("Endoflist"));
        QVERIFY(control_->lastPreview()->document().lastBlock().text().startsWith("Tax year 1 March 2013"));
    }

    // A block of figures (a vehicle of a list) is drawn at its tab stops and stands whole
    // on one page, its heading wrapped where it is long; exported as text, its cells stand
    // apart by tabs; a figure with no room beside its caption is drawn smaller.
    void blocksStandWholeOnTheirPage() {
        const QString failed = folder_->exec({"CREATE TABLE Cars (N INTEGER, Name TEXT, Price REAL, Km REAL)"});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QList<PrintRecord> cars;
        for (int n = 1; n <= 40; ++n)
            cars.append({{"N", n}, {"Name", n % 3 ? QString("Car %1").arg(n) : QString("Car %1 ").arg(n).repeated(12)},
                         {"Price", n == 40 ? 123456789012345.0 : 100000.0 + n}, {"Km", 1000.0 * n}});
        QVERIFY(WritePrintRows(folder_->crysprinPath(), "Cars", cars));
        QString body = "<!-- table: Cars -->\n<p class=\"title\">Cars</p>\n{{#rows}}<table class=\"block\">\n"
                       "  <tr><td class=\"part\" colspan=\"3\">Heading {{N|0}}: {{Name}}</td></tr>\n";
        for (int line = 0; line < 12; ++line)
            body += QString("  <tr%1><td width=\"50%\">%2</td><td class=\"figure\" width=\"25%\">{{Price|R ### ### ##0.00}}</td>"
                            "<td class=\"figure\" width=\"25%\">{{Km|### ### ##0}}&nbsp;km</td></tr>\n")
                        .arg(line % 4 ? "" : " class=\"rule\"",
                             line ? QString("Price of the car %1").arg(line) : QString("Price of the car with all the extras that its buyer chose and paid for"));
        body += "  <tr class=\"total\"><td colspan=\"2\">Last line</td><td class=\"figure\">{{N|0}}</td></tr>\n</table>\n{{/rows}}\n<!-- end -->\n";
        QVERIFY(folder_->writeTemplate("blocks.rpt", body));

        const PdfText pdf(exported("blocks.rpt"));
        QVERIFY2(pdf.error().isEmpty(), qPrintable(pdf.error()));
        QVERIFY2(pdf.pages().size() > 5, qPrintable(QString::number(pdf.pages().size())));
        int cars_ = 0;
        for (const QString& page : pdf.pages()) {
            const qsizetype heads = page.count("Heading");
            QVERIFY(heads > 0);
            QCOMPARE(page.count("Lastline"), heads);
            cars_ += int(heads);
        }
        QCOMPARE(cars_, 40);
        const QString all = pdf.pages().join("");
        QVERIFY2(all.contains("Heading3:" + QString("Car3").repeated(12) + "PriceofthecarwithalltheextrasthatitsbuyerchoseandpaidforR100003.003000km"),
                 qPrintable(all.left(600)));
        QVERIFY(all.contains("Priceofthecar11R100039.0039000kmLastline39"));
        // The price of the last car leaves no room beside its caption: it is drawn smaller.
        QVERIFY(all.contains("PriceofthecarwithalltheextrasthatitsbuyerchoseandpaidforR123456789012345.0040000km"));
        QCOMPARE(CrampedBlockCell(control_->lastPreview()->document()), QString("R\u00a0123\u00a0456\u00a0789\u00a0012\u00a0345.00"));

        const QString txt = folder_->file("blocks.txt");
        QString error;
        QVERIFY2(control_->lastPreview()->exportTo(txt, &error), qPrintable(error));
        QFile text(txt);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(text.readAll());
        QVERIFY2(written.contains("Price of the car 1\tR 100 001.00\t1 000 km\n"), qPrintable(written.left(400)));
        QVERIFY(written.contains("Last line\t\t40\n"));
    }

    // A schedule (a grid whose rows a rows block repeats), however long and wherever it
    // begins on its page: its rows in order, each page after its first beginning with its
    // heading row, no page holding a single row of it (its first alone under the heading,
    // or its last alone), the heading never alone at the foot of a page, every row as high.
    void noPageHoldsASingleRowOfASchedule_data() {
        QTest::addColumn<int>("lines");  // the lines of text before the schedule
        QTest::addColumn<int>("rows");
        for (int lines = 0; lines <= 48; lines += 3) QTest::addRow("%d lines before, 40 rows", lines) << lines << 40;
        for (int rows = 30; rows <= 100; rows += 7) QTest::addRow("%d rows", rows) << 0 << rows;
    }
    void noPageHoldsASingleRowOfASchedule() {
        QFETCH(int, lines);
        QFETCH(int, rows);
        QVERIFY(folder_->exec({"CREATE TABLE Plan (Title TEXT)", "INSERT INTO Plan VALUES ('Plan')",
                               "CREATE TABLE Months (M INTEGER, Amount REAL)"}).isEmpty());
        QList<PrintRecord> months;
        for (int m = 1; m <= rows; ++m) months.append({{"M", m}, {"Amount", -1234567.75 * m}});
        QVERIFY(WritePrintRows(folder_->crysprinPath(), "Months", months));
        QString body = "<!-- tables: Plan, Months -->\n<p class=\"title\">{{Title}}</p>\n";
        for (int l = 0; l < lines; ++l) body += QString("<p>Line %1 before the schedule</p>\n").arg(l + 1);
        body += "<p class=\"section\">Schedule</p>\n<table class=\"grid\">\n"
                "<thead><tr><th class=\"number\">Month</th><th class=\"figure\">Amount</th></tr></thead>\n"
                "{{#rows Months}}<tr><td class=\"number\">{{M|0}}</td><td class=\"figure\">{{Amount|R ### ### ##0.00}}</td></tr>\n"
                "{{/rows}}</table>\n<p class=\"note\">End</p>\n<!-- end -->\n";
        QVERIFY(folder_->writeTemplate("plan.rpt", body));
        const PdfText pdf(exported("plan.rpt"));
        QVERIFY2(pdf.error().isEmpty(), qPrintable(pdf.error()));
        static const QRegularExpression row("^(\\d+)-R");
        int next = 1;
        qreal height = 0;
        for (qsizetype p = 0; p < pdf.pages().size(); ++p) {
            const QList<PdfText::Line>& page = pdf.lines()[p];
            QList<qreal> tops;
            bool heading = false;
            for (const PdfText::Line& line : page) {
                if (line.text == "MonthAmount") {
                    QVERIFY2(tops.isEmpty() && !heading, qPrintable(QString("page %1").arg(p + 1)));
                    heading = true;
                }
                const auto m = row.match(line.text);
                if (!m.hasMatch()) continue;
                QVERIFY2(heading, qPrintable(QString("page %1: month %2 without the heading above").arg(p + 1).arg(m.captured(1))));
                QCOMPARE(m.captured(1).toInt(), next++);
                if (!tops.isEmpty() && height == 0) height = line.y - tops.last();
                if (!tops.isEmpty()) QVERIFY(qAbs(line.y - tops.last() - height) < 0.05);
                tops << line.y;
            }
            QVERIFY2(tops.size() != 1, qPrintable(QString("page %1 holds one row").arg(p + 1)));
            // Ruled above the heading, between the rows and below the last, all as far apart.
            const QList<qreal>& rules = pdf.rules()[p];
            if (!tops.isEmpty()) QCOMPARE(rules.size(), tops.size() + 2);
            for (qsizetype i = 1; i < rules.size(); ++i)
                QVERIFY2(qAbs(rules[i] - rules[i - 1] - (rules[1] - rules[0])) < 0.1,
                         qPrintable(QString("page %1: rules %2 pt apart, not %3").arg(p + 1).arg(rules[i] - rules[i - 1]).arg(rules[1] - rules[0])));
            QVERIFY2(!heading || !tops.isEmpty(), qPrintable(QString("page %1 holds the heading alone").arg(p + 1)));
        }
        QCOMPARE(next, rows + 1);
        QVERIFY(pdf.pages().last().contains("End"));
    }

    // The pages are laid out once, whatever they are drawn on: a PDF of any resolution and
    // the printer show the same on every page.
    void everyDeviceShowsTheSamePages() {
        QVERIFY(folder_->exec({"CREATE TABLE Cars (N INTEGER, Name TEXT, Price REAL)"}).isEmpty());
        QList<PrintRecord> cars;
        for (int n = 1; n <= 300; ++n) cars.append({{"N", n}, {"Name", QString("Car %1 of a long list").arg(n)}, {"Price", 1000.5 * n}});
        QVERIFY(WritePrintRows(folder_->crysprinPath(), "Cars", cars));
        QVERIFY(folder_->writeTemplate("cars.rpt", "<!-- table: Cars -->\n<p class=\"title\">Cars</p>\n{{#rows}}<p>Car {{N|0}}</p>\n"
                                                   "<table class=\"figures\"><tr><td class=\"label\">{{Name}}</td><td class=\"figure\">{{Price|R ### ##0.00}}</td></tr>"
                                                   "<tr><td>Price again</td><td class=\"figure\">{{Price|R ### ##0.00}}</td></tr></table>\n{{/rows}}\n"
                                                   "<!-- end -->\n"));
        QString error;
        const auto printed = [&](QPagedPaintDevice& device) {
            std::unique_ptr<QTextDocument> document = RenderReport(folder_->file("cars.rpt"), folder_->crysprinPath(), &error, QDate(2013, 3, 5));
            if (!document) return QStringList{error};
            PrintReport(*document, device);
            return QStringList();
        };
        QStringList pages;
        for (int dpi : {72, 300, 1200}) {
            const QString path = folder_->file(QString("cars%1.pdf").arg(dpi));
            {
                QPdfWriter writer(path);
                writer.setResolution(dpi);
                writer.setPageLayout(control_->printer().pageLayout());
                QCOMPARE(printed(writer), QStringList());
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList these = PdfText(file.readAll()).pages();
            QVERIFY(these.size() > 5);
            if (pages.isEmpty()) pages = these;
            QCOMPARE(these, pages);
        }
        const QString path = folder_->file("printer.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(control_->printer().pageLayout());
        printer.setOutputFileName(path);
        QCOMPARE(printed(printer), QStringList());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(PdfText(file.readAll()).pages(), pages);
    }

    // Every page is numbered "n of N"; a template that words its page numbers in a
    // {{#pages}} block numbers them in its language ("1 van 3"), its fields read from the
    // first row of their table.
    void pagesAreNumberedInTheirLanguage_data() {
        QTest::addColumn<QString>("pages");  // the template's pages block
        QTest::addColumn<QString>("of");     // the table's word for "of"
        QTest::addColumn<QString>("expected");  // a page's number: %1 the page, %2 the number of pages
        QTest::newRow("default") << "" << "van" << "%1of%2";
        QTest::newRow("English") << "{{#pages}}{{@Page}} {{Of}} {{@Pages}}{{/pages}}" << "of" << "%1of%2";
        QTest::newRow("Afrikaans") << "{{#pages}}{{@Page}} {{Of}} {{@Pages}}{{/pages}}" << "van" << "%1van%2";
        QTest::newRow("another wording") << "{{#pages}}Page {{@Page}}/{{@Pages}}{{/pages}}" << "" << "Page%1/%2";
    }
    void pagesAreNumberedInTheirLanguage() {
        QFETCH(QString, pages);
        QFETCH(QString, of);
        QFETCH(QString, expected);
        QVERIFY(folder_->exec({"CREATE TABLE Numbered (N INTEGER, Of TEXT)"}).isEmpty());
        QList<PrintRecord> rows;
        for (int n = 1; n <= 150; ++n) rows.append({{"N", n}, {"Of", of}});
        QVERIFY(WritePrintRows(folder_->crysprinPath(), "Numbered", rows));
        QVERIFY(folder_->writeTemplate("numbered.rpt", "<!-- table: Numbered -->\n{{#rows}}<p>Line {{N|0}}</p>{{/rows}}\n" + pages + "\n<!-- end -->\n"));
        const PdfText pdf(exported("numbered.rpt"));
        QVERIFY(pdf.pages().size() >= 3);
        const qsizetype count = pdf.pages().size();
        for (qsizetype p = 0; p < count; ++p) {
            const QString number = expected.arg(p + 1).arg(count);
            QVERIFY2(pdf.lines()[p].last().text.endsWith(number), qPrintable(pdf.lines()[p].last().text + " / " + number));
        }
    }

    void footLineStatesTheTaxYearAndThePrintDate() {
        QCOMPARE(ReportFootLine(QDate(2013, 3, 5)), QString("Tax year 1 March 2013 to 28 February 2014 - Printed 05/03/2013"));
        const QDate today = QDate::currentDate();
        const PdfText pdf(exported("sample.rpt"));
        QVERIFY(!pdf.pages().isEmpty());
        const QString last = pdf.pages().last();
        // (Either day, should the test run across midnight.)
        QVERIFY2(last.contains(PdfText::Squeezed(ReportFootLine(today))) ||
                     last.contains(PdfText::Squeezed(ReportFootLine(today.addDays(1)))),
                 qPrintable(last));
        // At the foot, after the report, and smaller than the report's text.
        QVERIFY(last.indexOf("Taxyear") > last.indexOf("Note:[][0.00]"));
        const QTextDocument& doc = control_->lastPreview()->document();
        const QTextBlock foot = doc.lastBlock();
        QVERIFY(foot.text().startsWith("Tax year 1 March 2013 to 28 February 2014 - Printed "));
        QVERIFY(foot.charFormat().fontPointSize() < doc.defaultFont().pointSizeF());
    }

    // The package printouts: the filled expense lines one after the other, no empty rows.
    void packagePrintoutsListOnlyFilledExpenseLines_data() {
        QTest::addColumn<QString>("templateFile");
        QTest::addColumn<QString>("filled");  // the lines written filled, as digits
        for (const char* file : {"Gravon.rpt", "Maplor.rpt"}) {
            QTest::addRow("%s none", file) << file << "";
            QTest::addRow("%s lines 1 and 3", file) << file << "02";
            QTest::addRow("%s all four", file) << file << "0123";
            QTest::addRow("%s line 4 alone", file) << file << "3";
        }
    }
    void packagePrintoutsListOnlyFilledExpenseLines() {
        QFETCH(QString, templateFile);
        QFETCH(QString, filled);
        test::TempProgramFolder program;
        QVERIFY2(program.isValid(), qPrintable(program.error()));
        const QString crysprin = program.folder().crysprinPath();
        // The row as the package window writes it: blank lines empty and 0.
        const auto writeLines = [&](const QString& lines) {
            PrintRecord row{{"OEXPTXT", lines.isEmpty() ? QString() : QString("Other Expenses :")}};
            for (int k = 0; k < 4; ++k) {
                const bool on = lines.contains(QChar('0' + k));
                const QString n = QString::number(k);
                row.append({"ODedTxt" + n, on ? QString("Expense %1").arg(k + 1) : QString()});
                row.append({"ODedR" + n, on ? QString("R") : QString()});
                row.append({"ODedNum" + n, on ? 100.0 * (k + 1) : 0.0});
                row.append({"ODedNumCC" + n, on ? 10.0 * (k + 1) : 0.0});
            }
            return WritePrintRow(crysprin, "SalPackage", row);
        };
        ReportControl control(crysprin);
        control.setReportFileName(program.folder().file(templateFile));
        QString error;
        QVERIFY(writeLines(""));
        auto bare = control.render(&error);
        QVERIFY2(bare, qPrintable(error));
        const QStringList without = FirstColumn(*bare, "Tax deduction");

        QVERIFY(writeLines(filled));
        auto doc = control.render(&error);
        QVERIFY2(doc, qPrintable(error));
        const QStringList rows = FirstColumn(*doc, "Tax deduction");
        QStringList expected = without;
        if (!filled.isEmpty()) {
            QStringList lines{"Other Expenses :"};
            for (QChar k : filled) lines.append(QString("Expense %1").arg(k.digitValue() + 1));
            for (int i = 0; i < lines.size(); ++i) expected.insert(without.indexOf("Tax deduction") + 1 + i, lines[i]);
        }
        QCOMPARE(rows, expected);
        if (filled.contains('2')) QVERIFY(doc->toPlainText().contains("Expense 3\nR 300.00\nR 30.00"));
    }

    void maplorPrintoutUsesTheWindowsCaptions() {
        test::TempProgramFolder program;
        QVERIFY2(program.isValid(), qPrintable(program.error()));
        ReportControl control(program.folder().crysprinPath());
        control.setReportFileName(program.folder().file("Maplor.rpt"));
        QString error;
        auto doc = control.render(&error);
        QVERIFY2(doc, qPrintable(error));
        const QString text = doc->toPlainText();
        for (const char* caption : {"Total package amount", "Skills Development Levy", "Net salary(take-home)"})
            QVERIFY2(text.contains(caption), caption);
        QVERIFY(!text.contains("Gross salary"));
    }

private:
    // Run the report into the preview and export it to PDF; the file's bytes.
    // `startedWithPart`: whether the preview first showed only the start of the report.
    QByteArray exported(const QString& templateFile, bool* startedWithPart = nullptr) {
        control_->setReportFileName(folder_->file(templateFile));
        control_->setDestination(0);
        test::ModalCatcher catcher;
        if (!control_->setAction(1) || catcher.count() != 0) {
            qWarning() << (catcher.count() ? catcher.last().text : QString("no preview"));
            return {};
        }
        if (startedWithPart) *startedWithPart = !control_->lastPreview()->isComplete();
        const QString path = folder_->file(QFileInfo(templateFile).completeBaseName() + ".pdf");
        QString error;
        if (!control_->lastPreview()->exportTo(path, &error)) {
            qWarning() << error;
            return {};
        }
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<test::ReportFixtureFolder> folder_;
    std::unique_ptr<ReportControl> control_;
};

QTEST_MAIN(TestReportPrintout)
#include "tst_reportprintout.moc"

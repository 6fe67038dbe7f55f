// The report template engine: placeholders filled from the print tables, values escaped,
// rows repeated, blocks shown for filled fields, faults reported with the file's name.

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "fixtures/reportfixture.h"
#include "report/reportblocks.h"
#include "report/reportdocument.h"
#include "report/reportfoot.h"
#include "report/reportformats.h"

using namespace gravon;

namespace {
// The line every template ends with.
const QString kEndLine = QStringLiteral("\n<!-- end -->\n");
}  // namespace

// Every test renders against one fixture folder: sample.rpt and lines.rpt come from it, and the
// fault, whole and foot cases write fault.rpt, whole.rpt and foot.rpt into it, replacing the file
// each time, so each case sees only the text it has just written.
class TestReportTemplate : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every other slot. The folder is built from the test data found beside the
    // test, and every later slot depends on it, so an invalid folder stops the run here with the
    // fixture's own message.
    void initTestCase() {
        folder_ = std::make_unique<test::ReportFixtureFolder>(QFINDTESTDATA("fixtures"));
        QVERIFY2(folder_->isValid(), qPrintable(folder_->error()));
    }

    // sample.rpt reads the Sample table. The expected lines show the typed name with its quote,
    // angle brackets and ampersand kept as text; one amount in three formats (grouped, two
    // decimals, as stored); and an empty note shown as [] bare and as [0.00] under a number
    // format.
    void fillsPlaceholdersAndEscapesValues() {
        QString error;
        auto doc = RenderReport(folder_->file("sample.rpt"), folder_->crysprinPath(), &error);
        QVERIFY2(doc, qPrintable(error));
        const QString text = doc->toPlainText();
        QVERIFY2(text.contains("Sample printout"), qPrintable(text));
        QVERIFY2(text.contains("Name: O'Brien <b>&"), qPrintable(text));
        QVERIFY2(text.contains("Amount: 1 234 567.50 / 1234567.50 / 1234567.5"), qPrintable(text));
        QVERIFY2(text.contains("Tax: 13"), qPrintable(text));
        QVERIFY2(text.contains("Date: 01/03/2013"), qPrintable(text));
        QVERIFY2(text.contains("Note: [] [0.00]"), qPrintable(text));

        // The typed name is text, not markup: no fragment of it is bold.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text().contains("Brien"))
                    QVERIFY(it.fragment().charFormat().fontWeight() < QFont::Bold);
        // The HTML must carry the name's brackets and ampersand as entities and never as a raw
        // "<b>&". Together with the bold check above, this proves the value did not become markup.
        const QString html = doc->toHtml();
        QVERIFY(html.contains("O'Brien &lt;b&gt;&amp;"));
        QVERIFY(!html.contains("<b>&"));
    }

    // lines.rpt repeats its rows; the indexes prove the three rows print in table order. "Second
    // <car>" is found as plain text, so a row value is escaped like a single field.
    void repeatsRowsInOrder() {
        QString error;
        auto doc = RenderReport(folder_->file("lines.rpt"), folder_->crysprinPath(), &error);
        QVERIFY2(doc, qPrintable(error));
        const QString text = doc->toPlainText();
        const qsizetype first = text.indexOf("First car"), second = text.indexOf("Second <car>"),
                        third = text.indexOf("Third car");
        QVERIFY2(first >= 0 && first < second && second < third, qPrintable(text));
        // The row amount 250000.25 shown grouped with spaces by thousands.
        QVERIFY(text.contains("250 000.25"));
        QVERIFY(text.contains("First listed: First car"));
        // Exactly two matches: the "First car" row and the "First listed" line. This shows the
        // rows block prints that row only once.
        QCOMPARE(text.count("First car"), 2);
    }

    // Each row is a template that must fail, whether the database is to be missing, and a part of
    // the error message.
    void reportsFaults_data() {
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<bool>("missingDatabase");
        QTest::addColumn<QString>("expected");  // part of the message
        // Each template is written whole, with its end line.
        QTest::newRow("unknown field") << "<!-- table: Sample -->\n{{TPName}} {{NoSuchField}}" << false
                                       << "the field \"NoSuchField\" is not in the print table \"Sample\"";
        // A block over a table with no rows still has its fields checked: an unknown field fails
        // even though the block would print nothing. Compare the empty-block cases further down,
        // where known fields pass.
        QTest::newRow("unknown field in empty block") << "<!-- table: NoRows -->\n{{#rows}}{{Colour}}{{/rows}}" << false
                                                      << "the field \"Colour\"";
        // A field outside any block needs a row to read, so a table with no rows is refused rather
        // than printing blank.
        QTest::newRow("no row") << "<!-- table: NoRows -->\n{{Make}}" << false << "holds no row";
        // A number format on a text field is refused, not shown as zero.
        QTest::newRow("text for a number") << "<!-- table: Sample -->\n{{TPName|0.00}}" << false << "no number";
        QTest::newRow("missing table") << "<!-- table: Gone -->\n{{Make}}" << false << "no table \"Gone\"";
        // Only this row points the render at None.db. The slot checks afterwards that the file was
        // never created.
        QTest::newRow("missing database") << "<!-- table: Sample -->\n{{TPName}}" << true << "does not exist";
        QTest::newRow("no table line") << "<p>{{TPName}}</p>" << false << "does not name a print table";
        QTest::newRow("unclosed placeholder") << "<!-- table: Sample -->\n{{TPName" << false << "not closed";
        QTest::newRow("unended block") << "<!-- table: Lines -->\n{{#rows}}{{Make}}" << false << "not ended";
        QTest::newRow("stray block end") << "<!-- table: Lines -->\n{{Make}}{{/rows}}" << false << "ends no";
        QTest::newRow("nested block") << "<!-- table: Lines -->\n{{#rows}}{{#rows}}{{/rows}}{{/rows}}" << false
                                      << "inside another";
        QTest::newRow("unknown format") << "<!-- table: Sample -->\n{{Amount|abc}}" << false << "unknown number format";
        // A rounding part is accepted only after a known number format. The next two rows show
        // that an empty format or a date format with a rounding part is refused with the same
        // message.
        QTest::newRow("unknown rounding") << "<!-- table: Sample -->\n{{Amount|0.00|odd}}" << false << "unknown number format";
        QTest::newRow("rounding without a format") << "<!-- table: Sample -->\n{{Amount||even}}" << false << "unknown number format";
        QTest::newRow("a date rounded") << "<!-- table: Sample -->\n{{Amount|dd/mm/yyyy|even}}" << false << "unknown number format";
        // A qualified field outside the block reads its table's row, so it fails when that table
        // is empty even though the block over Lines is fine.
        QTest::newRow("field outside a block, table empty") << "<!-- tables: Lines, NoRows -->\n{{#rows}}{{Make}}{{/rows}}{{NoRows.Make}}"
                                                            << false << "the print table \"NoRows\" holds no row";
        QTest::newRow("unknown field in a named block") << "<!-- tables: Lines, NoRows -->\n{{#rows NoRows}}{{Colour}}{{/rows}}"
                                                        << false << "the field \"Colour\" is not in the print table \"NoRows\"";
        // Inside a block named for Lines, a bare field reads Lines and not the first table. So
        // TPName, which Sample has, is unknown here.
        QTest::newRow("bare field in a block reads its table") << "<!-- tables: Sample, Lines -->\n{{#rows Lines}}{{TPName}}{{/rows}}"
                                                               << false << "the field \"TPName\" is not in the print table \"Lines\"";
        // A block may only name a table from the tables line; Sample is not listed, so the block
        // is refused.
        QTest::newRow("block over an unnamed table") << "<!-- tables: Lines -->\n{{#rows Sample}}{{/rows}}" << false
                                                     << "the first line does not name";
        // Table names are matched without regard to case: "Lines, lines" names one table twice and
        // is refused with the same message as a missing tables line.
        QTest::newRow("table named twice") << "<!-- tables: Lines, lines -->\n{{Make}}" << false << "does not name a print table";
        QTest::newRow("unended if") << "<!-- table: Lines -->\n{{#if Make}}{{Make}}" << false << "not ended with {{/if}}";
        QTest::newRow("stray if end") << "<!-- table: Lines -->\n{{Make}}{{/if}}" << false << "{{/if}} ends no";
        // An end tag must close the innermost open block; here {{/if}} meets an open {{#rows}} and
        // is refused.
        QTest::newRow("crossed blocks") << "<!-- table: Lines -->\n{{#if Make}}{{#rows}}{{/if}}{{/rows}}" << false << "ends no";
        QTest::newRow("if without a field") << "<!-- table: Lines -->\n{{#if}}x{{/if}}" << false << "names no field";
        QTest::newRow("if on an unknown field") << "<!-- table: Sample -->\n{{#if Colour}}x{{/if}}" << false
                                                << "the field \"Colour\"";
        QTest::newRow("second foot") << "<!-- table: Sample -->\n{{#foot}}a{{/foot}}{{#foot}}b{{/foot}}" << false
                                     << "a second {{#foot}}";
        QTest::newRow("foot inside a block") << "<!-- table: Lines -->\n{{#rows}}{{#foot}}a{{/foot}}{{/rows}}" << false
                                             << "inside another block";
        QTest::newRow("unended foot") << "<!-- table: Sample -->\n{{#foot}}{{TPName}}" << false << "not ended with {{/foot}}";
        // {{@PrintDate}} is accepted only inside the foot block. The rows from here to the end
        // hold {{@Page}} and {{@Pages}} to the pages block in the same way.
        QTest::newRow("print date outside the foot") << "<!-- table: Sample -->\n{{@PrintDate}}" << false
                                                     << "outside the {{#foot}} block";
        // A table of class block must be closed like any other table.
        QTest::newRow("unended block table") << "<!-- table: Sample -->\n<table class=\"block\"><tr><td>{{TPName}}</td></tr>" << false
                                             << "a <table> is not closed with </table>";
        // A block table may not hold a nested table. A plain table may, as the whole-template case
        // with a table in a cell shows.
        QTest::newRow("table in a block table")
            << "<!-- table: Sample -->\n<table class=\"block\"><tr><td><table><tr><td>x</td></tr></table></td></tr></table>" << false
            << "a block table holds another table";
        QTest::newRow("unknown field in the foot") << "<!-- table: Sample -->\nx{{#foot}}{{Colour}}{{/foot}}" << false
                                                   << "the field \"Colour\"";
        QTest::newRow("second pages block") << "<!-- table: Sample -->\n{{#pages}}a{{/pages}}{{#pages}}b{{/pages}}" << false
                                            << "a second {{#pages}} block";
        QTest::newRow("pages inside a block") << "<!-- table: Lines -->\n{{#rows}}{{#pages}}a{{/pages}}{{/rows}}" << false
                                              << "{{#pages}} block begins inside another";
        QTest::newRow("unended pages") << "<!-- table: Sample -->\n{{#pages}}{{@Page}}" << false << "not ended with {{/pages}}";
        QTest::newRow("page number outside the pages") << "<!-- table: Sample -->\n{{@Page}}" << false
                                                       << "{{@Page}} stands outside the {{#pages}} block";
        QTest::newRow("page count outside the pages") << "<!-- table: Sample -->\n{{#foot}}{{@Pages}}{{/foot}}" << false
                                                      << "{{@Pages}} stands outside the {{#pages}} block";
        QTest::newRow("unknown field in the pages") << "<!-- table: Sample -->\nx{{#pages}}{{@Page}} {{Colour}}{{/pages}}" << false
                                                    << "the field \"Colour\"";
    }
    // The end line is appended so that only the fault in the row makes the render fail. The render
    // must return no document and an error holding the expected part.
    void reportsFaults() {
        QFETCH(QString, templateText);
        QFETCH(bool, missingDatabase);
        QFETCH(QString, expected);
        const QString path = folder_->file("fault.rpt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((templateText + kEndLine).toUtf8());
        f.close();
        // For the missing-database row the path is a file that does not exist in the fixture
        // folder.
        const QString db = missingDatabase ? folder_->file("None.db") : folder_->crysprinPath();
        QString error;
        QVERIFY(!RenderReport(path, db, &error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        // The message names the database for a missing database or a missing table, and the
        // template file for every other fault.
        QVERIFY2(error.contains(missingDatabase || expected.contains("no table") ? db : path), qPrintable(error));
        // Rendering against a missing database must not leave a new database file behind.
        QVERIFY(!QFile::exists(folder_->file("None.db")));
    }

    // A template that is not whole is refused, naming the file: one that does not end with
    // its end line (cut short), or that leaves a table or a table row open or closes one it
    // never opened. Blanks may follow the end line, and a table may stand in a cell.
    void refusesATemplateThatIsNotWhole_data() {
        QTest::addColumn<QString>("templateText");  // written as it stands
        QTest::addColumn<QString>("expected");      // part of the message; empty: it is whole
        // A valid tables line and one paragraph; each row adds, or leaves out, the ending under
        // test.
        const QString head = "<!-- table: Sample -->\n<p>{{TPName}}</p>\n";
        // One message covers every way of being cut short. The rows compare against this same
        // text.
        const QString cut = "it does not end with the line \"<!-- end -->\", so it is not whole";
        QTest::newRow("no end line") << head << cut;
        QTest::newRow("cut inside the end line") << head + "<!-- en" << cut;
        // Anything but blanks after the end line counts as cut. So does an end line that shares
        // its line with text, in the row after.
        QTest::newRow("text after the end line") << head + "<!-- end -->\n<p>More</p>\n" << cut;
        QTest::newRow("the end line after text on its line") << head + "<p>More</p><!-- end -->\n" << cut;
        // A tables line alone, with no end line, is also refused as cut.
        QTest::newRow("empty after its tables line") << "<!-- table: Sample -->\n" << cut;
        QTest::newRow("a table left open") << head + "<table><tr><td>x</td></tr>\n<!-- end -->\n"
                                           << "a <table> is not closed with </table>";
        QTest::newRow("a row left open") << head + "<table><tr><td>x</td>\n</table>\n<!-- end -->\n"
                                         << "a table row <tr> is not closed with </tr>";
        QTest::newRow("a row left open at the end") << head + "<table><tr><td>x</td>\n<!-- end -->\n"
                                                    << "a table row <tr> is not closed with </tr>";
        QTest::newRow("a table closed twice") << head + "<table><tr><td>x</td></tr></table></table>\n<!-- end -->\n"
                                              << "a </table> closes no table";
        QTest::newRow("a row closed twice") << head + "<table><tr><td>x</td></tr></tr></table>\n<!-- end -->\n"
                                            << "a </tr> closes no table row";
        QTest::newRow("a row outside a table") << head + "<tr><td>x</td></tr>\n<!-- end -->\n"
                                               << "a table row <tr> stands outside a table";
        // Blank lines and spaces after the end line are allowed.
        QTest::newRow("whole, blanks after the end line") << head + "<!-- end -->\n\n  \n" << "";
        // Upper-case TABLE tags count. A nested table inside a cell is fine, and a row inside an
        // if block still balances its table.
        QTest::newRow("whole, a table in a cell, rows in blocks")
            << head + "<TABLE><tr><td><table class=\"x\"><tr><td>{{TPName}}</td></tr></table></td></tr>\n"
                      "{{#if TPName}}<tr><td>y</td></tr>{{/if}}</TABLE>\n<!-- end -->" << "";
    }
    // The text is written as it stands, without kEndLine, so each row decides its own ending.
    void refusesATemplateThatIsNotWhole() {
        QFETCH(QString, templateText);
        QFETCH(QString, expected);
        const QString path = folder_->file("whole.rpt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(templateText.toUtf8());
        f.close();
        QString error;
        const std::unique_ptr<QTextDocument> doc = RenderReport(path, folder_->crysprinPath(), &error);
        if (expected.isEmpty()) {
            QVERIFY2(doc, qPrintable(error));
            // A whole template must also render; O'Brien comes from the TPName field of the Sample
            // table.
            QVERIFY(doc->toPlainText().contains("O'Brien"));
            return;
        }
        QVERIFY(!doc);
        // Every refusal starts with this prefix naming the template path, and the specific reason
        // follows it.
        QVERIFY2(error.startsWith(QString("The report template \"%1\" is not valid: ").arg(path)), qPrintable(error));
        QVERIFY2(error.contains(expected), qPrintable(error));
    }

    // Two tables, as the loans printouts have them: a single row and a schedule.
    void fillsFromSeveralTables_data() {
        // Each row lists Loans, Amort and Empty in that order, so Loans is the first table that
        // bare fields read.
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<QString>("filled");
        const QString tables = "<!-- tables: Loans, Amort, Empty -->\n";
        // Heading and Num1 come from Loans; Amort.Year and AMORT.Capital read Amort's first row (1
        // and 60000). The lower-case loans shows that table names in fields match without case.
        QTest::newRow("bare, qualified and case-free fields")
            << tables + "{{Heading}} {{Amort.Year}} {{loans.Num1|0.00}} {{AMORT.Capital|0.00}}"
            << "Repayment period 1 100000.00 60000.00";
        // Inside the block the bare fields and Amort.Year read the current row, giving years 1, 2,
        // 3. Loans.Heading still reaches the single Loans row.
        QTest::newRow("a block over the second table")
            << tables + "{{#rows Amort}}[{{Year}} {{Capital|0.00}} {{Amort.Year}} {{Loans.Heading}}]{{/rows}}"
            << "[1 60000.00 1 Repayment period][2 40000.00 2 Repayment period][3 0.00 3 Repayment period]";
        QTest::newRow("a bare block is over the first table") << tables + "{{#rows}}({{Heading}}){{/rows}}"
                                                              << "(Repayment period)";
        // A block over a table with no rows prints nothing, so A and B meet directly.
        QTest::newRow("an empty block prints nothing") << tables + "A{{#rows Empty}}x{{Make}}{{/rows}}B" << "AB";
        // A non-empty heading and 100000 are shown; a note holding only a space and a zero are
        // not, giving "ac".
        QTest::newRow("if: text, blank text, number, zero")
            << tables + "{{#if Heading}}a{{/if}}{{#if Note}}b{{/if}}{{#if Num1}}c{{/if}}{{#if Zero}}d{{/if}}"
            << "ac";
        // The Capital values 60000, 40000 and 0 show only the first two years.
        QTest::newRow("if inside a block reads the row")
            << tables + "{{#rows Amort}}{{#if Capital}}{{Year}};{{/if}}{{/rows}}" << "1;2;";
        // Outside a block, Amort.Capital reads the first row (60000), so the if holds and the
        // inner block prints all three years: "(123)".
        QTest::newRow("nested ifs and a block inside an if")
            << tables + "{{#if Num1}}({{#if Zero}}no{{/if}}{{#if Amort.Capital}}{{#rows Amort}}{{Year}}{{/rows}}{{/if}}){{/if}}"
            << "(123)";
        QTest::newRow("an if over an empty table's field is never shown")
            << tables + "{{#rows Empty}}{{#if Make}}x{{/if}}{{/rows}}-" << "-";
    }
    // A template's own foot line takes the default's place, at the end, whatever its place
    // in the template; without one the default English line ends the printout.
    void footLineFromTheTemplate() {
        // A fixed print day, so that the foot line's date can be compared.
        const QDate printed(2013, 3, 5);
        const QString path = folder_->file("foot.rpt");
        // Writes the template with its end line, renders it with the print day and returns the
        // plain text, or the error if rendering fails.
        const auto render = [&](const QString& text) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString("not written");
            f.write((text + kEndLine).toUtf8());
            f.close();
            QString error;
            auto doc = RenderReport(path, folder_->crysprinPath(), &error, printed);
            return doc ? doc->toPlainText() : error;
        };
        // The foot stands at the start of the paragraph but appears after Body. Its bold tag and
        // line break fold into plain spaced text, and the typed name stays literal.
        QCOMPARE(render("<!-- table: Sample -->\n<p>{{#foot}}{{Heading}} <b>{{TPName}}</b>\n {{@PrintDate}}{{/foot}}Body</p>"),
                 QString("Body\nSample printout O'Brien <b>& 05/03/2013"));
        // Without a foot block, the default line names the tax year from 1 March 2013 to 28
        // February 2014 for a print day of 5 March 2013.
        QCOMPARE(render("<!-- table: Sample -->\n<p>Body</p>"),
                 QString("Body\nTax year 1 March 2013 to 28 February 2014 - Printed 05/03/2013"));
        QString error;
        // The file still holds the Body-only template from the last render. With no print day
        // passed, no foot line is added at all.
        auto doc = RenderReport(path, folder_->crysprinPath(), &error);  // no print day: no foot line
        QVERIFY2(doc, qPrintable(error));
        QCOMPARE(doc->toPlainText(), QString("Body"));
    }

    // Parses and fills directly from in-memory tables, with no database. parse must succeed before
    // fill.
    void fillsFromSeveralTables() {
        QFETCH(QString, templateText);
        QFETCH(QString, filled);
        ReportTemplate report;
        QString error;
        QVERIFY2(report.parse(templateText + kEndLine, &error), qPrintable(error));
        // tables() keeps the names in their order and spelling from the tables line.
        QCOMPARE(report.tables(), QStringList({"Loans", "Amort", "Empty"}));
        const PrintTable loans{{"Heading", "Num1", "Note", "Zero"},
                               {{QString("Repayment period"), 100000.0, QString(" "), 0.0}}};
        const PrintTable amort{{"Year", "Capital"}, {{1, 60000.0}, {2, 40000.0}, {3, 0.0}}};
        const PrintTable empty{{"Make"}, {}};
        // fill gets the tables in the order the tables line names them. The returned HTML is read
        // through a QTextDocument so the check compares plain text.
        const QString html = report.fill({loans, amort, empty}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QTextDocument doc;
        doc.setHtml(html);
        QCOMPARE(doc.toPlainText(), filled);
    }

    void formatsValues_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        // With no format a number is shown as stored, and so is text.
        QTest::newRow("plain number") << QVariant(1234.5) << "" << "1234.5";
        QTest::newRow("text as stored") << QVariant(QStringLiteral("R")) << "" << "R";
        QTest::newRow("two decimals") << QVariant(1234.5) << "0.00" << "1234.50";
        QTest::newRow("grouped") << QVariant(1234.5) << "### ### ##0.00" << "1 234.50";
        // 41334 read as a day number shows as 01/03/2013, the same number that the reference test
        // feeds to every date format.
        QTest::newRow("date") << QVariant(41334) << "dd/mm/yyyy" << "01/03/2013";
        // The part after ';' replaces a zero value: empty blanks it, and "nil" prints the word. A
        // non-zero value like -5 keeps the number format.
        QTest::newRow("zero blanked") << QVariant(0.0) << "### ### ##0.00;" << "";
        QTest::newRow("zero as a word") << QVariant(0.0) << "0.00;nil" << "nil";
        QTest::newRow("non-zero keeps its format") << QVariant(-5.0) << "### ### ##0.00;" << "-5.00";
        // Empty text under a number format counts as 0.
        QTest::newRow("empty text is 0") << QVariant(QString()) << "0.00" << "0.00";
        // Without a rounding part a half goes away from zero: 2400.5 becomes 2401. With "|even" it
        // goes to the even neighbour: 2400.5 gives 2400 and 2401.5 gives 2402.
        QTest::newRow("whole rand: a half away from zero") << QVariant(2400.5) << "R ### ### ##0" << "R 2 401";
        QTest::newRow("whole rand: a half to even, down") << QVariant(2400.5) << "R ### ### ##0|even" << "R 2 400";
        QTest::newRow("whole rand: a half to even, up") << QVariant(2401.5) << "R ### ### ##0|even" << "R 2 402";
        QTest::newRow("whole rand to even: no half") << QVariant(2400.8) << "R ### ### ##0|even" << "R 2 401";
        // The sign stands before the R: -2400.5 to even gives "-R 2 400".
        QTest::newRow("a negative half to even") << QVariant(-2400.5) << "R ### ### ##0|even" << "-R 2 400";
        // Amounts below R 1 in whole rand, in the one format of every amount.
        QTest::newRow("whole rand: below R 1") << QVariant(0.4) << "R ### ### ##0" << "R 0";
        QTest::newRow("whole rand: nothing") << QVariant(0.0) << "R ### ### ##0" << "R 0";
        // -0.4 rounds to nothing and is shown as "R 0", with no minus sign.
        QTest::newRow("whole rand: below R 1, negative") << QVariant(-0.4) << "R ### ### ##0" << "R 0";
        // 0.5 rounds away from zero to R 1.
        QTest::newRow("whole rand: a half to R 1") << QVariant(0.5) << "R ### ### ##0" << "R 1";
        QTest::newRow("whole rand: thousands") << QVariant(9000.0) << "R ### ### ##0" << "R 9 000";
        // To even at two decimals, 0.125 gives 0.12.
        QTest::newRow("cents: a half to even") << QVariant(0.125) << "0.00|even" << "0.12";
        // Rounding and the zero part combine in this order: format, "|even", then ";nil".
        QTest::newRow("to even, zero as a word") << QVariant(0.0) << "0|even;nil" << "nil";
    }

    // FormatReportValue returns whether the format was accepted and writes the shown text into
    // out.
    void formatsValues() {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QString out;
        QVERIFY(FormatReportValue(value, format, out));
        QCOMPARE(out, shown);
    }

    // A block table is written as lines: a line a row, its cells apart by tabs, one tab
    // for each stop passed (the stops worked out from the first row's widths: a figure
    // ends at its column's right edge, a gap cell starts 12 pixels into its column), a
    // rule a line of its own, a heading row a line that may wrap.
    void blockTablesAreWrittenAsLines() {
        // One block table in a rows block: a part row over four columns, a row whose widths are
        // 40, 10, 30 and 20 percent, a rule row inside an if, and a total row.
        QString body = "<p>Before</p>{{#rows}}<table class=\"block\">\n"
                       "  <tr><td class=\"part\" colspan=\"4\">Car {{N}}</td></tr>\n"
                       "  <tr><td width=\"40%\">Price</td><td class=\"figure\" width=\"10%\">{{P}}</td>"
                       "<td class=\"gap\" width=\"30%\">Plan</td><td class=\"figure\" width=\"20%\">Yes</td></tr>\n"
                       "  {{#if X}}<tr class=\"rule\"><td colspan=\"2\">Monthly</td><td></td><td class=\"figure\">{{M}}</td></tr>{{/if}}\n"
                       "  <tr class=\"total\"><td colspan=\"3\">Total</td><td class=\"figure\">{{T}}</td></tr>\n"
                       "</table>{{/rows}}";
        // WriteBlocksAsLines rewrites body in place and adds one BlockColumns entry for each block
        // table it finds.
        QList<BlockColumns> columns;
        QString error;
        QVERIFY2(WriteBlocksAsLines(body, columns, &error), qPrintable(error));
        QCOMPARE(columns.size(), 1);
        // From the first full row: the figure in column two ends at 40+10, which is 0.5, as a
        // right stop. The gap cell starts at 0.5 plus 12 pixels, as a left stop. The last figure
        // ends at 1.0, as a right stop.
        const QList<BlockTab> stops{{0.5, 0, QTextOption::RightTab}, {0.5, 12, QTextOption::LeftTab}, {1.0, 0, QTextOption::RightTab}};
        QCOMPARE(columns[0].stops, stops);
        QVERIFY(columns[0].rules.isEmpty());
        // The table is replaced by lines between block markers, and the rows block tags around it
        // are kept.
        QVERIFY2(body.startsWith("<p>Before</p>{{#rows}}<!--block-->"), qPrintable(body));
        QVERIFY(body.endsWith("<!--/block-->{{/rows}}"));
        // Price passes one stop per cell. Monthly spans the first stop, the empty cell the gap
        // stop and the figure the last, so it has three tabs; Total's span of three gives the
        // same. The part row is bold, and two lines hold only a non-breaking space, one grey and
        // one black.
        for (const char* line : {"\"><span style=\"font-weight: bold;\">Car {{N}}</span></div>", "\">Price\t{{P}}\tPlan\tYes</div>",
                                 "{{#if X}}<div", "#808080;\">&nbsp;</div>", "\">Monthly\t\t\t{{M}}</div>{{/if}}",
                                 "#000000;\">&nbsp;</div>", "font-weight: bold;\">Total\t\t\t{{T}}</div>"})
            QVERIFY2(body.contains(QLatin1String(line)), line);
        // The blanks around a block go, so that no line ends in one.
        QCOMPARE(WithoutBlanksAroundBlocks("<p>a</p>\n <!--block-->x<!--/block-->\n\n<!--block-->"),
                 QString("<p>a</p><!--block-->x<!--/block--><!--block-->"));
    }

    // A template file that does not exist gets this exact message, naming its path.
    void missingTemplateIsNamed() {
        QString error;
        const QString path = folder_->file("Nothing.rpt");
        QVERIFY(!RenderReport(path, folder_->crysprinPath(), &error));
        QCOMPARE(error, QString("The report template \"%1\" could not be read: the file does not exist.").arg(path));
    }

private:
    // Made in initTestCase, after the test data folder is found, and shared by every test slot.
    std::unique_ptr<test::ReportFixtureFolder> folder_;
};

QTEST_MAIN(TestReportTemplate)
#include "tst_reporttemplate.moc"

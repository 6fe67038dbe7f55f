// Every printout of the program folder as a payroll office files it: each template laid
// out over its print tables filled with long figures (and once with zeros), exported to
// PDF through the preview and read back line by line. No figure breaks across two lines,
// every zero shows its leading digit, amounts carry two decimals, distances whole
// kilometres, and every page carries the foot line; the loan schedules repeat their title
// and loan line on every page.
//
// With GRAVON_PICTURES set to a folder, every page is also saved there as a picture
// (scripts/printouts), so the house style can be checked by eye.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QtTest>
#include <QTextTable>
#include <QTextCursor>
#include <QTemporaryDir>
#include <algorithm>
#include <tuple>

#include "periodic/frmmonthly.h"
#include "periodic/periodicwindowfixture.h"
#include "periodic/periodicwindows.h"
#include "report/reportblockdrawing.h"
#include "report/reportcontrol.h"
#include "report/reportdocument.h"
#include "report/reportpages.h"
#include "report/reportpreview.h"
#include "support/modalcatcher.h"
#include "support/printfill.h"
#include "support/reportpdftext.h"
#include "support/windowprogram.h"

using namespace gravon;

namespace {

// The fields a template shows as dates.
QStringList DateFields(const QString& templateText) {
    static const QRegularExpression date(QStringLiteral("\\{\\{\\s*([^{}|#/@\\s]+)\\s*\\|dd/mm/yyyy\\}\\}"));
    QStringList fields;
    for (auto it = date.globalMatch(templateText); it.hasNext();) fields << it.next().captured(1).toLower();
    return fields;
}

enum class Filling { LongFigures, Zeros, Negatives };

// How many rows a print writes into the tables of many rows.
int RowsOf(const QString& table) {
    if (table.compare(QStringLiteral("compcar"), Qt::CaseInsensitive) == 0) return 3;
    if (table.compare(QStringLiteral("Amort"), Qt::CaseInsensitive) == 0) return 240;
    return 1;
}

// A text field as the windows write it: the foot captions their own texts, flags "Yes",
// the company car's second car only its registration, other texts caption-like.
QVariant TextOf(const QString& table, const QString& field, int row) {
    const QString name = field.toLower();
    if (name == QLatin1String("foottaxyear")) return QStringLiteral("Tax year 1 March 2013 to 28 February 2014");
    if (name == QLatin1String("footprinted")) return QStringLiteral("Printed");
    if (name == QLatin1String("footpageof")) return QStringLiteral("of");
    if (name == QLatin1String("totalstxt")) return row + 1 == RowsOf(table) ? QStringLiteral("Totals for all vehicles") : QString();
    if (table.compare(QStringLiteral("compcar"), Qt::CaseInsensitive) == 0 && row == 1 &&
        (name == QLatin1String("ccmake") || name == QLatin1String("ccmodel") || name == QLatin1String("yearofmanfact")))
        return QString();
    if (name.startsWith(QLatin1String("oded")) && name.size() == 6 && name[4] == QLatin1Char('r')) return QStringLiteral("R");
    if (name == QLatin1String("ccregnumber")) return QStringLiteral("XYZ%1GP").arg(row + 1);
    if (name == QLatin1String("employee")) return QStringLiteral(" For : O'Brien <b>&");
    return QStringLiteral("%1 text").arg(field);
}

// A number field: a long figure (with cents, so every group and the decimals show) or 0;
// the schedule runs down to a balance of 0.
QVariant NumberOf(const QString& table, const QString& field, int row, bool isDate, Filling filling) {
    if (isDate) return 41334 + row;
    if (field.compare(QStringLiteral("CarNum"), Qt::CaseInsensitive) == 0) return row + 1;
    if (field.compare(QStringLiteral("CMVMaxNum"), Qt::CaseInsensitive) == 0) return RowsOf(table);
    if (filling == Filling::Zeros) return 0.0;
    if (filling == Filling::Negatives) return -(24392.65 + 1000 * row);
    if (table.compare(QStringLiteral("Amort"), Qt::CaseInsensitive) == 0) {
        if (field.compare(QStringLiteral("Year"), Qt::CaseInsensitive) == 0) return row + 1;
        if (field.compare(QStringLiteral("Required"), Qt::CaseInsensitive) == 0) return (RowsOf(table) - 1 - row) * 5255.5;
        return 5255.25 + row;
    }
    return 1234567.75 + 1000 * row;
}

// Texts of the first row written in place of TextOf()'s: field name (lower case), text.
using TextsOfFirstRow = QHash<QString, QString>;

// Fill the template's tables as a print does; empty, or what failed.
QString FillTables(const QString& crysprin, const QString& templatePath, Filling filling,
                   const TextsOfFirstRow& texts = {}) {
    return test::FillTemplateTables(crysprin, templatePath, RowsOf, [filling, texts](const QString& text) {
        return [dates = DateFields(text), filling, texts](const QString& table, const QString& name, bool isText, int r) {
            if (isText && r == 0 && texts.contains(name.toLower())) return QVariant(texts[name.toLower()]);
            return isText ? TextOf(table, name, r) : QVariant(NumberOf(table, name, r, dates.contains(name.toLower()), filling));
        };
    });
}

// The lines of a text file.
QStringList LinesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// A line of the laid-out printout that begins inside a figure: "5" at the end of one line
// and "255.00" at the start of the next, or an "R" left behind by its amount.
QString BrokenFigure(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int i = 1; layout && i < layout->lineCount(); ++i) {
            const int start = layout->lineAt(i).textStart();
            if (start <= 0 || start >= text.size()) continue;
            int before = start - 1;
            while (before > 0 && text[before].isSpace()) --before;
            const bool inFigure = text[before].isDigit() && text[start].isDigit();
            const bool amountLeft = text[before] == QLatin1Char('R') && (before == 0 || text[before - 1].isSpace()) &&
                                    text[start].isDigit();
            if (inFigure || amountLeft)
                return text + QStringLiteral(": ") + text.mid(layout->lineAt(i - 1).textStart(), start - layout->lineAt(i - 1).textStart()) +
                       QStringLiteral(" / ") + text.mid(start, layout->lineAt(i).textLength());
        }
    }
    return {};
}

// A table cell whose text the layout wrapped onto a second line: a caption squeezed by
// its column.
QString WrappedCell(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor at(block);
        if (at.currentTable() && block.layout() && block.layout()->lineCount() > 1) return block.text();
    }
    return {};
}

// The printouts that show whole rand by design, as their windows do.
bool ShowsWholeRand(const QString& file) {
    return file == QLatin1String("sprylep.rpt") || file == QLatin1String("Inflatin.rpt");
}

// The employees' tax printouts, each made by its window: the window, its print table.
struct TaxPrintout {
    const char* name;
    ChildWindow* (*make)(AppContext&);
    const char* table;
};
constexpr TaxPrintout kTaxPrintouts[] = {
    {"Annual", CreateFrmAnnual, "IRP5Ann"},       {"Monthly", CreateFrmMonthly, "IRP5Mon"},
    {"FortNightly", CreateFrmFortNight, "IRP5Week"}, {"Weekly", CreateFrmWeekly, "IRP5Week"},
    {"Daily", CreateFrmDaily, "IRP5Day"},
};

// A schedule's lines on a page: its rows, the month each begins with, where each stands.
struct ScheduleRows {
    QList<int> months;
    QList<qreal> tops;
};
ScheduleRows RowsOnPage(const QList<test::PdfText::Line>& lines) {
    static const QRegularExpression row(QStringLiteral("^(\\d+)-?R"));
    ScheduleRows rows;
    for (const test::PdfText::Line& l : lines) {
        const auto m = row.match(l.text);
        if (!m.hasMatch()) continue;
        rows.months << m.captured(1).toInt();
        rows.tops << l.y;
    }
    return rows;
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestPrintouts : public QObject {
    Q_OBJECT
private:
    // The printout exported to PDF from its preview, pages saved as pictures when asked:
    // the text of each page (without blanks), and in `broken` a figure that the layout
    // broke across two lines.
    QStringList exportPdf(test::WindowTestProgram& program, const QString& file, Filling filling,
                          QString* broken = nullptr, QString* wrapped = nullptr, const TextsOfFirstRow& texts = {},
                          const QString& alsoAs = QString()) {
        const QString fault = FillTables(program.dir.folder().crysprinPath(), program.dir.folder().file(file), filling, texts);
        if (!fault.isEmpty()) {
            qWarning() << file << fault;
            return {};
        }
        program.report.setReportFileName(program.dir.folder().file(file));
        program.report.setWindowTitle(file);
        program.report.setDestination(0);
        test::ModalCatcher catcher;
        if (!program.report.setAction(1) || catcher.count() != 0) {
            qWarning() << file << (catcher.count() ? catcher.last().text : QStringLiteral("no preview"));
            return {};
        }
        const QString path = program.dir.folder().file(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
        QString error;
        ReportPreview* preview = program.report.lastPreview();
        bool exported = preview->exportTo(path, &error);
        // The same export as another kind, for the test to read.
        if (exported && !alsoAs.isEmpty()) exported = preview->exportTo(alsoAs, &error);
        if (broken) *broken = BrokenFigure(preview->document());
        if (wrapped) {
            *wrapped = WrappedCell(preview->document());
            // The pages are drawn: no cell of a block was drawn smaller than its type.
            if (wrapped->isEmpty()) *wrapped = CrampedBlockCell(preview->document());
        }
        // A copy for scripts/printouts, which turns its pages into pictures.
        const QString pictures = qEnvironmentVariable("GRAVON_PICTURES");
        if (exported && !pictures.isEmpty() && filling == Filling::LongFigures) {
            QDir().mkpath(pictures);
            const QString copy = QDir(pictures).filePath(QFileInfo(path).fileName());
            QFile::remove(copy);
            QFile::copy(path, copy);
        }
        delete preview;
        if (!exported) {
            qWarning() << error;
            return {};
        }
        QFile pdf(path);
        if (!pdf.open(QIODevice::ReadOnly)) return {};
        const test::PdfText text(pdf.readAll());
        return text.pages();
    }

    // A print through a periodic window's print panel: the language option, then "&View/
    // Export report". The row written and the lines of the preview's document; no caption
    // may wrap. With GRAVON_PICTURES set and a picture name, the print is exported there.
    struct Printed {
        QVariantMap row;
        QStringList lines;
        QString foot;  // the last line of its first page, exported, blanks dropped
    };
    Printed printThroughWindow(test::PeriodicWindowFixture& f, const char* option, const QString& table,
                               const QString& picture = QString()) {
        f.click(QStringLiteral("cmdPrint"));
        f.click(QLatin1String(option));
        f.click(QStringLiteral("cmdVR"));
        Printed printed{f.row(table), {}};
        ReportPreview* preview = f.program->report.lastPreview();
        if (!preview) {
            qWarning() << table << "no preview";
            return printed;
        }
        const QString wrapped = WrappedCell(preview->document());
        if (!wrapped.isEmpty()) qWarning() << table << "a caption wraps:" << wrapped;
        for (QTextBlock b = preview->document().begin(); b.isValid(); b = b.next())
            printed.lines << b.text().replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
        if (!wrapped.isEmpty()) printed.lines.clear();
        const QString pictures = qEnvironmentVariable("GRAVON_PICTURES");
        if (!pictures.isEmpty() && !picture.isEmpty()) {
            QDir().mkpath(pictures);
            preview->exportTo(QDir(pictures).filePath(picture + QStringLiteral(".pdf")));
        }
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("printed.pdf"));
        if (preview->exportTo(pdf)) {
            const test::PdfText text(ReadFile(pdf));
            if (!text.lines().isEmpty() && !text.lines().first().isEmpty()) printed.foot = text.lines().first().last().text;
        }
        return printed;
    }

    // The first line where an English and an Afrikaans print of the same window differ in
    // anything but a caption field of their rows (or the foot's tax year), or where both
    // print a text of the template's own; else empty.
    static QString OtherThanCaptions(const Printed& en, const Printed& af) {
        if (en.lines.size() != af.lines.size())
            return QStringLiteral("%1 lines against %2").arg(en.lines.size()).arg(af.lines.size());
        const QString foot = QStringLiteral("FootTaxYear");
        for (qsizetype i = 0; i < en.lines.size(); ++i) {
            const QString& e = en.lines[i];
            const QString& a = af.lines[i];
            if (e.startsWith(en.row[foot].toString()) && a.startsWith(af.row[foot].toString())) continue;
            bool caption = false;
            for (auto it = en.row.cbegin(); it != en.row.cend() && !caption; ++it)
                caption = it.value().typeId() == QMetaType::QString && it.value().toString().trimmed() == e.trimmed() &&
                          af.row[it.key()].toString().trimmed() == a.trimmed();
            // A text the same in both prints is a figure, or a caption field the same in
            // both languages ("Bonus"); any other is the template's own, in one language.
            static const QRegularExpression figure(QStringLiteral("^[-R0-9 .,%]*$"));
            if (e == a && !caption && !figure.match(e).hasMatch()) return e + QStringLiteral(" (in both prints)");
            if (e != a && !caption) return e + QStringLiteral(" / ") + a;
        }
        return {};
    }

    static QStringList Templates() {
        return QDir(QStringLiteral(GRAVON_BIN_DIR)).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name);
    }

private slots:
    void printout_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("filling");
        const QStringList files = Templates();
        QVERIFY(files.size() == 23);
        for (const QString& file : files) {
            QTest::addRow("%s long figures", qPrintable(file)) << file << int(Filling::LongFigures);
            QTest::addRow("%s zeros", qPrintable(file)) << file << int(Filling::Zeros);
            QTest::addRow("%s negatives", qPrintable(file)) << file << int(Filling::Negatives);
        }
    }
    void printout() {
        QFETCH(QString, file);
        QFETCH(int, filling);
        test::WindowTestProgram program;
        QString broken;
        QString wrapped;
        const QStringList pages = exportPdf(program, file, Filling(filling), &broken, &wrapped);
        QVERIFY(!pages.isEmpty());
        // No figure broken across two lines, no caption wrapped.
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped));
        // The foot line on every page, after the page's text, and the page's number.
        for (qsizetype p = 0; p < pages.size(); ++p) {
            QVERIFY2(pages[p].contains(QStringLiteral("Taxyear1March2013to28February2014-Printed")), qPrintable(pages[p].right(200)));
            QVERIFY2(pages[p].endsWith(QStringLiteral("%1of%2").arg(p + 1).arg(pages.size())), qPrintable(pages[p].right(80)));
        }
        const QString all = pages.join(QString());
        // Every zero shows its leading digit.
        static const QRegularExpression bareDecimals(QStringLiteral("(^|[^\\d])\\.\\d\\d(?!\\d)"));
        QVERIFY2(!bareDecimals.match(all).hasMatch(),
                 qPrintable(all.mid(std::max<qsizetype>(0, bareDecimals.match(all).capturedStart() - 40), 60)));
        // Amounts carry their two decimals, except where the window shows whole rand.
        if (!ShowsWholeRand(file)) {
            static const QRegularExpression wholeRand(QStringLiteral("R\\d+(?![\\d.])"));
            const auto m = wholeRand.match(all);
            QVERIFY2(!m.hasMatch(), qPrintable(all.mid(std::max<qsizetype>(0, m.capturedStart() - 40), 60)));
        }
        // Distances in whole kilometres; cents per kilometre with one decimal, as the window.
        static const QRegularExpression kmWithDecimals(QStringLiteral("\\d\\.\\d+km"));
        QVERIFY2(!kmWithDecimals.match(all).hasMatch(), qPrintable(kmWithDecimals.match(all).captured(0)));
        static const QRegularExpression cents(QStringLiteral("(\\d+(\\.\\d+)?)cents/km"));
        for (auto it = cents.globalMatch(all); it.hasNext();) {
            const QString figure = it.next().captured(1);
            QVERIFY2(figure.contains(QRegularExpression(QStringLiteral("\\.\\d$"))), qPrintable(figure));
        }
        // A negative amount carries its sign before the currency: "-R 24 392.65".
        if (Filling(filling) == Filling::Negatives) {
            QVERIFY2(!all.contains(QStringLiteral("R-")), qPrintable(all.mid(std::max<qsizetype>(0, all.indexOf(QStringLiteral("R-")) - 40), 60)));
            if (!ShowsWholeRand(file)) QVERIFY2(all.contains(QStringLiteral("-R24392.65")), qPrintable(all.left(300)));
        }
        // No empty field between separators.
        QVERIFY2(!all.contains(QStringLiteral(",,")), qPrintable(file));
    }

    // The schedules: the title, the loan line and the heading row on every page, and the
    // last balance a zero with its leading digit.
    void schedulesRepeatTheirTitleOnEveryPage_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("LonrepaA") << "LonrepaA.rpt" << "Repayment calculation of Loan with Amortisation";
        QTest::newRow("LonPrAmA") << "LonPrAmA.rpt" << "Principal calculation of Loan with Amortisation";
        QTest::newRow("LonRPerA") << "LonRPerA.rpt" << "Repayment period calculation of Loan with Amortisation";
        QTest::newRow("LonInRtA") << "LonInRtA.rpt" << "Interest rate calculation of Loan with Amortisation";
    }
    void schedulesRepeatTheirTitleOnEveryPage() {
        QFETCH(QString, file);
        QFETCH(QString, title);
        test::WindowTestProgram program;
        const QStringList pages = exportPdf(program, file, Filling::LongFigures);
        QVERIFY2(pages.size() > 2, qPrintable(QString::number(pages.size())));
        const QString heading = QStringLiteral("CapitalpaymentsInterestpaymentBalance");
        for (const QString& page : pages) {
            const QString squeezed = test::PdfText::Squeezed(title);
            QVERIFY2(page.startsWith(squeezed), qPrintable(page.left(200)));
            QVERIFY2(page.indexOf(QStringLiteral("principalR1234567.75")) > 0 ||
                         page.indexOf(QStringLiteral("PrincipalamountR1234567.75")) > 0,
                     qPrintable(page.left(300)));
            QVERIFY2(page.indexOf(heading) > page.indexOf(squeezed), qPrintable(page.left(300)));
        }
        QVERIFY2(pages.last().contains(QStringLiteral("240R5494.25R5494.25R0.00Taxyear")), qPrintable(pages.last().right(300)));
    }

    // A schedule as long as a loan runs, read back from its preview's export and prints:
    // page n of the export holds what page n of the preview's print and of the direct print
    // hold; every page after the first repeats the title, the loan line (on one line) and
    // the heading row; every row once, in order, each page at least two of them, every row
    // as high as the others; and every page numbered "n of N".
    void scheduleExportIsItsPrint_data() {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("filling");
        QTest::newRow("600 months, long figures") << 600 << int(Filling::LongFigures);
        QTest::newRow("600 months, zeros") << 600 << int(Filling::Zeros);
        QTest::newRow("600 months, negatives") << 600 << int(Filling::Negatives);
        QTest::newRow("360 months, long figures") << 360 << int(Filling::LongFigures);
        QTest::newRow("240 months, negatives") << 240 << int(Filling::Negatives);
        // A length whose last month would stand alone on its page.
        QTest::newRow("74 months, long figures") << 74 << int(Filling::LongFigures);
    }
    void scheduleExportIsItsPrint() {
        QFETCH(int, months);
        QFETCH(int, filling);
        test::WindowTestProgram program;
        const QString file = QStringLiteral("LonrepaA.rpt");
        const QString fault = test::FillTemplateTables(
            program.dir.folder().crysprinPath(), program.dir.folder().file(file),
            [months](const QString& table) { return table.compare(QStringLiteral("Amort"), Qt::CaseInsensitive) == 0 ? months : 1; },
            [months, filling](const QString&) {
                return [months, filling](const QString& table, const QString& name, bool isText, int r) -> QVariant {
                    if (isText) return QStringLiteral("%1 text").arg(name);
                    const bool amort = table.compare(QStringLiteral("Amort"), Qt::CaseInsensitive) == 0;
                    if (amort && name.compare(QStringLiteral("Year"), Qt::CaseInsensitive) == 0) return r + 1;
                    if (!amort && name.compare(QStringLiteral("Num2"), Qt::CaseInsensitive) == 0) return months;
                    if (Filling(filling) == Filling::Zeros) return 0.0;
                    if (Filling(filling) == Filling::Negatives) return -(1234567.75 + r);
                    return 1234567.75 + r;
                };
            });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        ReportControl& report = program.report;
        report.setReportFileName(program.dir.folder().file(file));
        report.setDestination(0);
        QVERIFY(report.setAction(1));
        ReportPreview* preview = report.lastPreview();
        QVERIFY(preview);
        const QString exported = program.dir.folder().file(QStringLiteral("exported.pdf"));
        const QString printed = program.dir.folder().file(QStringLiteral("printed.pdf"));
        const QString direct = program.dir.folder().file(QStringLiteral("direct.pdf"));
        QString error;
        QVERIFY2(preview->exportTo(exported, &error), qPrintable(error));
        report.printer().setOutputFileName(printed);
        QVERIFY(report.print(const_cast<QTextDocument&>(preview->document()), preview));
        delete preview;
        report.printer().setOutputFileName(direct);
        report.setDestination(1);
        QVERIFY(report.setAction(1));

        const test::PdfText pdf(ReadFile(exported));
        QVERIFY2(pdf.error().isEmpty(), qPrintable(pdf.error()));
        QCOMPARE(test::PdfText(ReadFile(printed)).pages(), pdf.pages());
        QCOMPARE(test::PdfText(ReadFile(direct)).pages(), pdf.pages());

        const qsizetype count = pdf.pages().size();
        QVERIFY(count > 1);
        int next = 1;  // the month the next row must begin with
        qreal height = 0;  // a row's height
        for (qsizetype p = 0; p < count; ++p) {
            const QList<test::PdfText::Line>& lines = pdf.lines()[p];
            const QString where = QStringLiteral("page %1 of %2").arg(p + 1).arg(count);
            if (p > 0) {
                QVERIFY2(lines.size() > 3, qPrintable(where));
                QCOMPARE(lines[0].text, QStringLiteral("RepaymentcalculationofLoanwithAmortisation"));
                QVERIFY2(lines[1].text.startsWith(QStringLiteral("Headingtext:principal")) && lines[1].text.contains(QStringLiteral("monthlyrepayment")),
                         qPrintable(where + ": " + lines[1].text + " / " + lines[2].text));
                QCOMPARE(lines[2].text, QStringLiteral("YearMontextCapitalpaymentsInterestpaymentBalance"));
            }
            const ScheduleRows rows = RowsOnPage(lines);
            QVERIFY2(rows.months.size() >= 2, qPrintable(where + QStringLiteral(": %1 rows").arg(rows.months.size())));
            // The schedule's rules, from the one above its heading row: as many rows as
            // rules apart, all as high, the last of the page too.
            const qreal spacing = rows.tops[1] - rows.tops[0];
            QList<qreal> rules;
            for (qreal rule : pdf.rules()[p])
                if (rule > rows.tops.first() - 2 * spacing) rules << rule;
            QCOMPARE(rules.size(), rows.months.size() + 2);  // above the heading, between the rows, below the last
            for (qsizetype i = 1; i < rules.size(); ++i)
                QVERIFY2(qAbs(rules[i] - rules[i - 1] - spacing) < 0.1,
                         qPrintable(where + QStringLiteral(": the rows ruled %1 pt apart at %2, not %3").arg(rules[i] - rules[i - 1]).arg(i).arg(spacing)));
            for (qsizetype i = 0; i < rows.months.size(); ++i) {
                QCOMPARE(rows.months[i], next++);
                if (i == 0) continue;
                if (height == 0) height = rows.tops[i] - rows.tops[i - 1];
                QVERIFY2(qAbs(rows.tops[i] - rows.tops[i - 1] - height) < 0.05,
                         qPrintable(where + QStringLiteral(": month %1 stands %2 pt below the row above, not %3")
                                                .arg(rows.months[i]).arg(rows.tops[i] - rows.tops[i - 1]).arg(height)));
            }
            QVERIFY2(lines.last().text.endsWith(QStringLiteral("%1of%2").arg(p + 1).arg(count)), qPrintable(lines.last().text));
        }
        QCOMPARE(next, months + 1);
    }

    // The monthly printout through its window, in English and in Afrikaans: the two differ
    // only in the caption fields of the print row (no heading of the other language), every
    // caption stands on one line, and the taxable travel figure prints as the window shows
    // it (an exact half to the even rand) while the row keeps its value.
    void monthlyPrintsInOneLanguage_data() {
        QTest::addColumn<double>("inclusionRate");
        QTest::addColumn<QString>("travelAllowance");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("kept");
        QTest::addColumn<QString>("printedFigure");
        QTest::newRow("80 %, rounded up") << 0.8 << "3001" << "2401" << 2400.8 << "R 2 401.00";
        // Whole-rand allowances give no exact half at 80 % or 20 %; a settings file may hold
        // another rate.
        QTest::newRow("50 %, an exact half to even") << 0.5 << "4801" << "2400" << 2400.5 << "R 2 400.00";
    }
    void monthlyPrintsInOneLanguage() {
        QFETCH(double, inclusionRate);
        QFETCH(QString, travelAllowance);
        QFETCH(QString, shown);
        QFETCH(double, kept);
        QFETCH(QString, printedFigure);
        test::PeriodicWindowFixture f{CreateFrmMonthly};
        SetupValues setup = InstalledSetup();
        setup.TAIncRate8020 = inclusionRate;
        f.open<frmMonthly>(setup);
        f.typeAndLeave(QStringLiteral("silgEdit13"), travelAllowance);
        f.click(QStringLiteral("cmdCalculate"));
        QCOMPARE(f.shows(QStringLiteral("numMTAAns")), shown);
        const Printed english = printThroughWindow(f, "Option1", QStringLiteral("IRP5Mon"));
        const Printed afrikaans = printThroughWindow(f, "Option2", QStringLiteral("IRP5Mon"));
        QCOMPARE(english.row[QStringLiteral("TravTwo")].toDouble(), kept);
        QVERIFY2(english.lines.contains(printedFigure), qPrintable(english.lines.join(QLatin1Char('|'))));
        const QString apart = OtherThanCaptions(english, afrikaans);
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
    }

    // Every employees' tax printout through its window, in English and in Afrikaans: the
    // two differ only in the caption fields, every caption stands on one line, and the page
    // is numbered in the print's language. With GRAVON_PICTURES set, both prints are saved
    // there for scripts/printouts.
    void everyTaxPrintoutIsInOneLanguage_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kTaxPrintouts)); ++i) QTest::newRow(kTaxPrintouts[i].name) << i;
    }
    void everyTaxPrintoutIsInOneLanguage() {
        QFETCH(int, index);
        const TaxPrintout& printout = kTaxPrintouts[index];
        test::PeriodicWindowFixture f{printout.make};
        f.open<ChildWindow>();
        const QString table = QLatin1String(printout.table);
        const QString name = QLatin1String(printout.name);
        const Printed english = printThroughWindow(f, "Option1", table, name + QStringLiteral("-English"));
        const Printed afrikaans = printThroughWindow(f, "Option2", table, name + QStringLiteral("-Afrikaans"));
        QVERIFY(!english.lines.isEmpty());
        const QString apart = OtherThanCaptions(english, afrikaans);
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
        QVERIFY2(english.foot.startsWith(QStringLiteral("Taxyear1March2013to28February2014-Printed")) && english.foot.endsWith(QStringLiteral("1of1")),
                 qPrintable(english.foot));
        QVERIFY2(afrikaans.foot.startsWith(QStringLiteral("Belastingjaar1Maart2013tot28Februarie2014-Gedruk")) && afrikaans.foot.endsWith(QStringLiteral("1van1")),
                 qPrintable(afrikaans.foot));
    }

    // The closing note of the employees' tax printouts, "(E.& O.E.)", stands as far below
    // their total on each.
    void noteStandsAsFarBelowTheTotalOnEveryTaxPrintout() {
        QList<qreal> gaps;
        for (const char* file : {"Annual.rpt", "Monthly.rpt", "FortNightly.rpt", "Weekly.rpt", "Daily.rpt"}) {
            test::WindowTestProgram program;
            QVERIFY(!exportPdf(program, QLatin1String(file), Filling::LongFigures).isEmpty());
            // The preview is gone with the export: the report laid out again, as it prints.
            std::unique_ptr<QTextDocument> document = program.report.render();
            QVERIFY(document);
            const ReportPages pages(*document, program.report.printer());
            QAbstractTextDocumentLayout* layout = document->documentLayout();
            qreal tableBottom = -1;
            qreal noteTop = -1;
            for (QTextFrame* frame : document->rootFrame()->childFrames()) tableBottom = layout->frameBoundingRect(frame).bottom();
            for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
                if (b.text().startsWith(QStringLiteral("EOE"))) noteTop = layout->blockBoundingRect(b).top();
            QVERIFY2(tableBottom > 0 && noteTop > tableBottom, file);
            gaps << noteTop - tableBottom;
        }
        for (qsizetype i = 1; i < gaps.size(); ++i) QVERIFY2(qAbs(gaps[i] - gaps[0]) < 0.5, qPrintable(QString::number(gaps[i]) + " / " + QString::number(gaps[0])));
    }

    // A company car is a labelled block: its make, model and year in its heading, amounts
    // with "R", distances with "km", the 80 % and 20 % amounts in two columns, and a car
    // with only its registration shows no empty make, model or year.
    void companyCarIsALabelledBlock() {
        test::WindowTestProgram program;
        const QStringList pages = exportPdf(program, QStringLiteral("compcar.rpt"), Filling::LongFigures);
        const QString all = pages.join(QString());
        for (const char* line : {"Vehicle1of3:XYZ1GP,CCMaketext,CCModeltext,manufacturedYearOfManfacttext,"
                                 "usedCCStartDatetexttoCCEndDatetextPrice(inclVAT)R1234567.75Maintenanceplan",
                                 "Daysofuse1234568Mileageatthestart1234568km", "FuelclaimR1234567.75",
                                 "Mileageattheend1234568km", "Payroll:IRP5code3802R1234567.7580%20%",
                                 "MonthlyR1234567.75R1234567.75",
                                 "Vehicle2of3:XYZ2GP,usedCCStartDatetexttoCCEndDatetextPrice(inclVAT)R1235567.75",
                                 "TotaladjustmenttotaxableincomeR1236567.75"})
            QVERIFY2(all.contains(QLatin1String(line)), line);
        QCOMPARE(pages.size(), 2);  // three cars
    }

    // A list of cars, however long, never cuts a vehicle across two pages; later pages
    // carry the running head; a make of one long word stands whole in its vehicle's
    // heading, and its period ("01/03/2013 to 28/02/2014") on one line of it, however long
    // the model before it; every page is numbered "n of N".
    void companyCarListKeepsEveryVehicleWhole_data() {
        QTest::addColumn<int>("cars");
        QTest::addColumn<int>("mostPages");
        QTest::newRow("3 cars") << 3 << 2;
        QTest::newRow("60 cars") << 60 << 22;
    }
    void companyCarListKeepsEveryVehicleWhole() {
        QFETCH(int, cars);
        QFETCH(int, mostPages);
        test::WindowTestProgram program;
        const QString fault = test::FillTemplateTables(
            program.dir.folder().crysprinPath(), program.dir.folder().file(QStringLiteral("compcar.rpt")),
            [cars](const QString& table) { return table.compare(QStringLiteral("compcar"), Qt::CaseInsensitive) == 0 ? cars : 1; },
            [cars](const QString&) {
                return [cars](const QString&, const QString& name, bool isText, int r) -> QVariant {
                    if (!isText) return name.compare(QStringLiteral("CarNum"), Qt::CaseInsensitive) == 0 ? r + 1
                                        : name.compare(QStringLiteral("CMVMaxNum"), Qt::CaseInsensitive) == 0 ? cars
                                                                                                           : 123456.75 + r;
                    if (name.compare(QStringLiteral("TotalsTxt"), Qt::CaseInsensitive) == 0)
                        return r + 1 == cars ? QStringLiteral("Totals for all vehicles") : QString();
                    if (name.compare(QStringLiteral("CCMake"), Qt::CaseInsensitive) == 0) return QStringLiteral("Volkswagencaravelletdiaut");
                    if (name.compare(QStringLiteral("CCRegNumber"), Qt::CaseInsensitive) == 0) return QStringLiteral("CAR %1 GP").arg(r + 1);
                    if (name.compare(QStringLiteral("CCStartDate"), Qt::CaseInsensitive) == 0) return QStringLiteral("01/03/2013");
                    if (name.compare(QStringLiteral("CCEndDate"), Qt::CaseInsensitive) == 0) return QStringLiteral("28/02/2014");
                    // Models of every length, so that some heading wraps just at its period.
                    if (name.compare(QStringLiteral("CCModel"), Qt::CaseInsensitive) == 0)
                        return QStringLiteral("Yes") + QStringLiteral(" long").repeated(r % 30);
                    return QStringLiteral("Yes");
                };
            });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        program.report.setReportFileName(program.dir.folder().file(QStringLiteral("compcar.rpt")));
        program.report.setDestination(0);
        QVERIFY(program.report.setAction(1));
        ReportPreview* preview = program.report.lastPreview();
        QVERIFY(preview);
        QTRY_VERIFY_WITH_TIMEOUT(preview->isComplete(), 30000);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("cars.pdf"));
        QString error;
        QVERIFY2(preview->exportTo(path, &error), qPrintable(error));
        delete preview;
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const test::PdfText text(pdf.readAll());
        const QStringList pages = text.pages();
        QVERIFY2(pages.size() <= mostPages, qPrintable(QString::number(pages.size())));
        int wrapped = 0;  // headings whose period begins a line of its own
        for (qsizetype i = 0; i < pages.size(); ++i) {
            for (const test::PdfText::Line& line : text.lines()[i]) {
                if (!line.text.contains(QStringLiteral("28/02/2014")) && !line.text.contains(QStringLiteral("01/03/2013"))) continue;
                QVERIFY2(line.text.contains(QStringLiteral("01/03/2013to28/02/2014")), qPrintable(line.text));
                if (!line.text.startsWith(QStringLiteral("Vehicle"))) ++wrapped;
            }
            QVERIFY2(text.lines()[i].last().text.endsWith(QStringLiteral("%1of%2").arg(i + 1).arg(pages.size())), qPrintable(text.lines()[i].last().text));
        }
        int vehicles = 0;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            // Each vehicle's block begins with its heading and ends with its weekly line.
            const qsizetype heads = pages[i].count(QStringLiteral("Vehicle"));
            QCOMPARE(pages[i].count(QStringLiteral("WeeklyR")), heads);
            QCOMPARE(pages[i].count(QStringLiteral("GP,Volkswagencaravelletdiaut,Yes")), heads);
            QCOMPARE(pages[i].count(QStringLiteral(",manufacturedYes,used01/03/2013to28/02/2014")), heads);
            vehicles += int(heads);
            if (i > 0) QVERIFY(pages[i].startsWith(QStringLiteral("FulluseofCompanyCar(continued)")));
        }
        QCOMPARE(vehicles, cars);
        if (cars > 30) QVERIFY(wrapped > 0);
    }

    // A template that is not whole is told, naming the file, and nothing of it prints (not
    // even the foot line): every template of the program folder cut to half its length or
    // without its last line, and some empty or garbage. The tables are filled, so that the
    // template alone is at fault.
    void aTemplateNotWholeIsToldNamingTheFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("reason");
        const QString cut = QStringLiteral("it does not end with the line \"<!-- end -->\", so it is not whole");
        for (const QString& file : Templates()) {
            QTest::addRow("%s cut to half", qPrintable(file)) << file << "half" << cut;
            QTest::addRow("%s without its last line", qPrintable(file)) << file << "last line" << cut;
        }
        const QString noTable = QStringLiteral("its first line does not name a print table");
        for (const char* file : {"Gravon.rpt", "Monthly.rpt", "LonrepaA.rpt", "compcar.rpt"}) {
            QTest::addRow("%s empty", file) << file << "empty" << noTable;
            QTest::addRow("%s garbage", file) << file << "garbage" << noTable;
        }
    }
    void aTemplateNotWholeIsToldNamingTheFile() {
        QFETCH(QString, file);
        QFETCH(QString, spoil);
        QFETCH(QString, reason);
        test::WindowTestProgram program;
        const QString path = program.dir.folder().file(file);
        const QString fault = FillTables(program.dir.folder().crysprinPath(), path, Filling::LongFigures);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QByteArray bytes = test::FileBytes(path);
        QVERIFY(bytes.trimmed().endsWith("<!-- end -->"));
        if (spoil == QLatin1String("half")) bytes.truncate(bytes.size() / 2);
        if (spoil == QLatin1String("last line")) bytes.truncate(bytes.trimmed().lastIndexOf('\n') + 1);
        if (spoil == QLatin1String("empty")) bytes.clear();
        if (spoil == QLatin1String("garbage")) bytes = QByteArray("\x89PNG\r\n\x1a\n\0\0\xff\xfe garbage {{", 20).repeated(50);
        {
            QFile spoilt(path);
            QVERIFY(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(spoilt.write(bytes), bytes.size());
        }
        // Previewed, and straight to the printer (a file here).
        const QString printed = program.dir.folder().file(QStringLiteral("printed.pdf"));
        program.report.printer().setOutputFileName(printed);
        program.report.setReportFileName(path);
        for (int destination : {0, 1}) {
            program.report.setDestination(destination);
            test::ModalCatcher catcher;
            QVERIFY(!program.report.setAction(1));
            QCOMPARE(catcher.count(), 1);
            QCOMPARE(catcher.last().icon, QMessageBox::Critical);
            const QString expected = QStringLiteral("The report template \"%1\" is not valid: %2").arg(path, reason);
            QVERIFY2(catcher.last().text.startsWith(expected), qPrintable(catcher.last().text));
            QVERIFY(!program.report.lastPreview());
            QVERIFY(!QFile::exists(printed));
        }
    }

    // The text export of a printout: a paragraph a line, a table row a line with its cells
    // apart by tabs, so a schedule is a month a line; with long figures, zeros and
    // negatives.
    void textExportIsARowALine_data() {
        QTest::addColumn<int>("filling");
        QTest::newRow("long figures") << int(Filling::LongFigures);
        QTest::newRow("zeros") << int(Filling::Zeros);
        QTest::newRow("negatives") << int(Filling::Negatives);
    }
    void textExportIsARowALine() {
        QFETCH(int, filling);
        test::WindowTestProgram program;
        const QString txt = program.dir.folder().file(QStringLiteral("schedule.txt"));
        QVERIFY(!exportPdf(program, QStringLiteral("LonrepaA.rpt"), Filling(filling), nullptr, nullptr, {}, txt).isEmpty());
        const QStringList lines = LinesOf(txt);
        const int months = RowsOf(QStringLiteral("Amort"));
        QVERIFY2(lines.size() > months && lines.size() < months + 20, qPrintable(QString::number(lines.size())));
        const qsizetype heading = lines.indexOf(QStringLiteral("YearMon text\tCapital payments\tInterest payment\tBalance"));
        QVERIFY2(heading > 0, qPrintable(lines.join(QLatin1Char('|')).left(600)));
        for (int m = 1; m <= months; ++m) {
            const QStringList cells = lines.value(heading + m).split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), 4);
            // The month's number (a figure like any other where every figure is 0 or negative).
            if (Filling(filling) == Filling::LongFigures) QCOMPARE(cells[0], QString::number(m));
            QVERIFY2(cells[0].contains(QRegularExpression(QStringLiteral("^-?\\d+$"))), qPrintable(cells[0]));
            for (int c = 1; c < 4; ++c)
                QVERIFY2(cells[c].contains(QRegularExpression(QStringLiteral("^-?R \\d{1,3}( \\d{3})*\\.\\d\\d$"))),
                         qPrintable(lines.value(heading + m)));
        }
        if (Filling(filling) == Filling::LongFigures) {
            QCOMPARE(lines.value(heading + 1), QStringLiteral("1\tR 5 255.25\tR 5 255.25\tR 1 256 064.50"));
            QCOMPARE(lines.value(heading + months), QStringLiteral("240\tR 5 494.25\tR 5 494.25\tR 0.00"));
        }
        if (Filling(filling) == Filling::Negatives)
            QCOMPARE(lines.value(heading + 1), QStringLiteral("-24393\t-R 24 392.65\t-R 24 392.65\t-R 24 392.65"));
        QVERIFY(lines.contains(QStringLiteral("Principal amount\t%1").arg(
            Filling(filling) == Filling::Zeros ? "R 0.00" : Filling(filling) == Filling::Negatives ? "-R 24 392.65" : "R 1 234 567.75")));
        QVERIFY2(lines.last().startsWith(QStringLiteral("Tax year 1 March 2013 to 28 February 2014 - Printed ")), qPrintable(lines.last()));
    }

    // The monthly printout's text export in both languages: the taxable travel figure in
    // the column its caption heads.
    void monthlyTextExportCaptionsTheTaxableTravel() {
        test::PeriodicWindowFixture f{CreateFrmMonthly};
        f.open<frmMonthly>();
        f.typeAndLeave(QStringLiteral("silgEdit13"), QStringLiteral("3001"));
        f.click(QStringLiteral("cmdCalculate"));
        for (const auto& [option, caption, travel] : {std::tuple("Option1", "Taxable", "Travel allowance"),
                                                      std::tuple("Option2", "Belasbaar", "Reistoelae")}) {
            printThroughWindow(f, option, QStringLiteral("IRP5Mon"));
            ReportPreview* preview = f.program->report.lastPreview();
            QVERIFY(preview);
            const QString txt = f.program->dir.folder().file(QStringLiteral("monthly.txt"));
            QString error;
            QVERIFY2(preview->exportTo(txt, &error), qPrintable(error));
            const QStringList lines = LinesOf(txt);
            QVERIFY2(lines.contains(QStringLiteral("\t\t") + QLatin1String(caption)), qPrintable(lines.join(QLatin1Char('|'))));
            QVERIFY2(lines.contains(QLatin1String(travel) + QStringLiteral("\tR 3 001.00\tR 2 401.00")),
                     qPrintable(lines.join(QLatin1Char('|'))));
        }
    }

    // What a user typed stays text in its place on every printout, whatever the print
    // table holds: a tab, line break or paragraph separator is a blank, never a column
    // break (the vehicle heading stays one heading in its type), and a right-to-left
    // override turns only its own text around, never the printout's words and dates.
    void userTextStaysInItsPlace_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");   // the PDF's first page as it reads, without blanks
        QTest::addColumn<QString>("exported");  // a line of the text export
        const QChar rlo(0x202E);
        const QString heading = QStringLiteral("Vehicle1of3:%1,CCMaketext,CCModeltext,manufacturedYearOfManfacttext,"
                                               "used01/03/2013to28/02/2014Price(inclVAT)R1234567.75");
        QTest::newRow("a tab in a registration") << "compcar.rpt" << "ccregnumber" << "CA\t123 456" << heading.arg("CA123456")
                                                 << "Vehicle 1 of 3: CA 123 456, CCMake text, CCModel text,";
        QTest::newRow("an override in a registration")
            << "compcar.rpt" << "ccregnumber" << QString("CA 123") + rlo + "GP" << heading.arg("CA123PG")
            << QString("Vehicle 1 of 3: \u2068CA 123") + rlo + "GP\u2069, CCMake text,";
        QTest::newRow("an override and a tab in a make")
            << "compcar.rpt" << "ccmake" << QString("Toyota") + rlo + "\tCorolla"
            << "Vehicle1of3:XYZ1GP,ToyotaalloroC,CCModeltext,manufacturedYearOfManfacttext,used01/03/2013to28/02/2014Price"
            << QString("Vehicle 1 of 3: XYZ1GP, \u2068Toyota") + rlo + " Corolla\u2069, CCModel text,";
        QTest::newRow("line breaks in a model")
            << "compcar.rpt" << "ccmodel" << "1.6\nGLS\r\n\u2029Auto\u2028"
            << "Vehicle1of3:XYZ1GP,CCMaketext,1.6GLSAuto,manufacturedYearOfManfacttext,used01/03/2013to28/02/2014Price"
            << "Vehicle 1 of 3: XYZ1GP, CCMake text, 1.6 GLS   Auto , manufactured";
        QTest::newRow("an override and a tab in the employee")
            << "Monthly.rpt" << "employee" << QString(" For : ") + rlo + "Smith\tJones" << "TypeAMtextFor:senoJhtimSTravTaxabletext"
            << QString("\u2068 For : ") + rlo + "Smith Jones\u2069";
        QTest::newRow("an isolate closed early in the taxpayer")
            << "Gravon.rpt" << "tpname" << QString("\u2069") + rlo + "Nel 1" << "Taxpayer'sname:1leNTaxpayer'sage1234568"
            << QString("Taxpayer's name: \u2068") + rlo + "Nel 1\u2069";
    }
    void userTextStaysInItsPlace() {
        QFETCH(QString, file);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, printed);
        QFETCH(QString, exported);
        test::WindowTestProgram program;
        const QString txt = program.dir.folder().file(QStringLiteral("user.txt"));
        QString broken;
        QString wrapped;
        const TextsOfFirstRow texts{{field, text}, {QStringLiteral("ccstartdate"), QStringLiteral("01/03/2013")},
                                    {QStringLiteral("ccenddate"), QStringLiteral("28/02/2014")}};
        QVERIFY(!exportPdf(program, file, Filling::LongFigures, &broken, &wrapped, texts, txt).isEmpty());
        // As the first page reads, from the left, its lines one after the other.
        const test::PdfText pdf(test::FileBytes(program.dir.folder().file(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"))));
        const QString read = pdf.lineTexts(0).join(QString());
        QVERIFY2(read.contains(printed), qPrintable(pdf.lineTexts(0).join(QLatin1Char('|')).left(500)));
        // In its type and its place as any text.
        QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped));
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        const QStringList lines = LinesOf(txt);
        const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const QString& l) { return l.contains(exported); });
        QVERIFY2(line != lines.cend(), qPrintable(lines.join(QLatin1Char('|')).left(800)));
        QVERIFY2(!line->contains(QLatin1Char('\t')), qPrintable(*line));
    }
};

QTEST_MAIN(TestPrintouts)
#include "tst_printouts.moc"

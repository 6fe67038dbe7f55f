// Speed of every printout, from the print database to the page: for each template of the
// program folder (the copied ones and the loans ones made at build time), the report laid
// out over its tables filled as a print fills them, and the preview window opened on it.
// The goals: the preview of a one-page printout shown within 60 ms of the click, of the
// loan schedules (600 periods, some 19 pages) within 200 ms. LayOut is the report read,
// filled in and laid out on the printer's pages, as a print or export takes it.
//
// Filling: every caption and text field holds a caption-length text, every figure a
// number of many digits (a day serial where the template shows a date); the company car
// list holds 20 cars and the loan schedule 600 periods, the longest a loan runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <memory>

#include "platform/reportcontrol.h"
#include "platform/reportpreview.h"
#include "platform/reporttemplate.h"
#include "support/printfill.h"
#include "support/windowtest.h"

using namespace gravon;

namespace {

// How many rows a print writes into the tables of many rows.
int RowsOf(const QString& table) {
    if (table.compare(QStringLiteral("compcar"), Qt::CaseInsensitive) == 0) return 20;
    if (table.compare(QStringLiteral("Amort"), Qt::CaseInsensitive) == 0) return 600;
    return 1;
}

// The fields a template shows in a number or date format, by lower-case name, with
// whether the format is a date.
QHash<QString, bool> FormattedFields(const QString& templateText) {
    static const QRegularExpression formatted(QStringLiteral("\\{\\{\\s*(?:[^{}|.#/@]+\\.)?([^{}|.#/@\\s]+)\\s*\\|([^}]*)\\}\\}"));
    QHash<QString, bool> fields;
    for (auto it = formatted.globalMatch(templateText); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(2).isEmpty()) fields.insert(m.captured(1).toLower(), m.captured(2).startsWith(QStringLiteral("dd")));
    }
    return fields;
}

// Fill the template's tables as a print does; empty, or what failed.
QString FillTables(const QString& crysprin, const QString& templatePath) {
    return test::FillTemplateTables(crysprin, templatePath, RowsOf, [](const QString& text) {
        return [formatted = FormattedFields(text)](const QString&, const QString& name, bool isText, int r) {
            const auto format = formatted.constFind(name.toLower());
            if (format != formatted.cend()) return *format ? QVariant(41334 + r % 365) : QVariant(1234567.89 + r);
            if (isText) return QVariant(QStringLiteral("Caption text of %1 as printed").arg(name));
            return QVariant(1234567.89 + r);
        };
    });
}

// The program folder with every print table filled, and the report control over it.
struct Printouts : test::WindowTestProgram {
    Printouts() {
        test::EnsureWidgetApplication();
        for (const QString& file : QDir(dir.path()).entryList({QStringLiteral("*.rpt")}, QDir::Files))
            if (error.isEmpty()) error = FillTables(dir.folder().crysprinPath(), dir.folder().file(file));
    }
    static Printouts& get() {
        static Printouts printouts;
        return printouts;
    }

    QString error;  // why the tables could not be filled
};

// The report laid out: the template read, its tables read and filled in, the document
// made and paginated at the printer's page size.
void LayOut(benchmark::State& state, const QString& file) {
    Printouts& p = Printouts::get();
    if (!p.error.isEmpty()) {
        state.SkipWithError(qPrintable(p.error));
        return;
    }
    p.report.setReportFileName(p.dir.folder().file(file));
    int pages = 0;
    for (auto _ : state) {
        QString error;
        std::unique_ptr<QTextDocument> document = p.report.render(&error);
        if (!document) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        const ReportPages laidOut(*document, p.report.printer());
        pages = laidOut.count();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

// The preview as the user gets it: the report run to destination 0 and its window shown
// with the pages drawn (a long report's first pages while the rest is laid out).
void Preview(benchmark::State& state, const QString& file) {
    Printouts& p = Printouts::get();
    if (!p.error.isEmpty()) {
        state.SkipWithError(qPrintable(p.error));
        return;
    }
    QString error;
    p.report.setReportFileName(p.dir.folder().file(file));
    if (!p.report.render(&error)) {  // a fault would open a message box
        state.SkipWithError(qPrintable(error));
        return;
    }
    p.report.setWindowTitle(QStringLiteral("Preview"));
    p.report.setDestination(0);
    for (auto _ : state) {
        if (!p.report.setAction(1)) {
            state.SkipWithError("the preview did not open");
            return;
        }
        QApplication::processEvents();
        // Closing waits for the rest of a long report, laid out behind the preview: not
        // part of what the user waits for.
        state.PauseTiming();
        delete p.report.lastPreview();
        state.ResumeTiming();
    }
}

// One pair of benchmarks for each template of the built program folder.
bool RegisterPrintouts() {
    const QStringList files = QDir(QStringLiteral(GRAVON_BIN_DIR)).entryList({QStringLiteral("*.rpt")}, QDir::Files);
    for (const QString& file : files) {
        const std::string name = file.toStdString();
        benchmark::RegisterBenchmark(("LayOut/" + name).c_str(), [file](benchmark::State& s) { LayOut(s, file); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Preview/" + name).c_str(), [file](benchmark::State& s) { Preview(s, file); })
            ->Unit(benchmark::kMillisecond);
    }
    return !files.isEmpty();
}

const bool kRegistered = RegisterPrintouts();

}  // namespace

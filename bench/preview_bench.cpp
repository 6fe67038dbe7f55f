// Speed of every printout, from the print database to the page: for each template of the
// program folder (the copied ones and the loans ones made at build time), the report laid
// out over its tables filled as a print fills them, and the preview window opened on it.
// The goals: the preview of any printout shown with its first pages within 60 ms of the
// click (a one-page printout, the loan schedules of 600 periods, a list of 1 000 company
// cars), the long lists laid out whole (every page known, ready to print) within 1 s, and
// meanwhile no wait of the preview's events longer than 50 ms; each says in its label
// whether it was met. LayOut is the report read, filled in and laid out on the printer's
// pages, as a print or export takes it; Preview the preview up with its first pages
// drawn; PreviewWhole the preview until the whole report is laid out and shown.
//
// Every row carries the same counters (pages: the pages laid out; hold_ms: the longest
// wait of the preview's events; 0 where a row does not measure it), so that each output
// format (console, JSON, CSV) takes them.
//
// The long lists (1 000 cars, 600 periods) are also exported from their preview, once the
// preview has laid them out, as PDF (ExportPdf) and ODF text (ExportOdt), and printed from
// it through its print dialog (Print) and straight from the control (PrintDirect, the
// destination 1), each on a printer that writes a PDF. The goals: the whole done within
// 1 s for the 1 000 cars, and meanwhile no wait of the events longer than 50 ms.
//
// The long lists (1 000 cars, 600 periods) are also timed step by step: Read (the
// template and its tables read and filled in; ReadFirstPart as the preview reads them,
// filling in only the first part), Parse (the rich text made a document) and Paginate
// (that document laid out on the printer's pages, at once).
//
// Filling: every caption and text field holds a caption-length text, every figure a
// number of many digits (a day serial where the template shows a date); the company car
// list holds 20 cars and the loan schedule 600 periods, the longest a loan runs. The list
// of 1 000 cars holds short texts, as the company car window writes them, with the
// totals after the last car only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "report/reportcontrol.h"
#include "report/reportdocument.h"
#include "report/reportpages.h"
#include "report/reportpreview.h"
#include "support/printfill.h"
#include "support/windowprogram.h"

using namespace gravon;

namespace {

constexpr int kLongCarList = 1000;

// The goals, in ms.
constexpr qint64 kFirstPagesGoal = 60;
constexpr qint64 kWholeGoal = 1000;
constexpr qint64 kWaitGoal = 50;

// Every row's counters, each 0 until measured.
void StartCounters(benchmark::State& state) {
    state.counters["pages"] = 0;
    state.counters["hold_ms"] = 0;
}

bool IsTable(const QString& table, const char* name) { return table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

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

// Fill the template's tables as a print does, with `cars` company cars; empty, or what
// failed. A long car list carries short texts and its totals after the last car.
QString FillTables(const QString& crysprin, const QString& templatePath, int cars) {
    const auto rowsOf = [cars](const QString& table) {
        if (IsTable(table, "compcar")) return cars;
        if (IsTable(table, "Amort")) return 600;
        return 1;
    };
    const bool longList = cars >= kLongCarList;
    return test::FillTemplateTables(crysprin, templatePath, rowsOf, [cars, longList](const QString& text) {
        return [cars, longList, formatted = FormattedFields(text)](const QString&, const QString& name, bool isText, int r) {
            const auto format = formatted.constFind(name.toLower());
            if (format != formatted.cend()) return *format ? QVariant(41334 + r % 365) : QVariant(1234567.89 + r);
            if (!isText) return QVariant(1234567.89 + r);
            if (!longList) return QVariant(QStringLiteral("Caption text of %1 as printed").arg(name));
            if (name.compare(QLatin1String("TotalsTxt"), Qt::CaseInsensitive) == 0)
                return QVariant(r == cars - 1 ? QStringLiteral("Totals for all vehicles") : QString());
            return QVariant(QStringLiteral("%1 %2").arg(name.left(6)).arg(r + 1));
        };
    });
}

// The program folder with every print table filled (`cars` company cars), and the
// report control over it.
struct Printouts : test::WindowTestProgram {
    explicit Printouts(int cars) {
        test::EnsureWidgetApplication();
        for (const QString& file : QDir(dir.path()).entryList({QStringLiteral("*.rpt")}, QDir::Files))
            if (error.isEmpty()) error = FillTables(dir.folder().crysprinPath(), dir.folder().file(file), cars);
    }
    static Printouts& get(int cars = 20) {
        if (cars == 20) {
            static Printouts printouts(20);
            return printouts;
        }
        static Printouts longList(kLongCarList);
        return longList;
    }

    // Point the control at the template; false, with the benchmark skipped, when the
    // tables could not be filled or the report cannot be made (a fault would open a
    // message box).
    bool use(benchmark::State& state, const QString& file) {
        if (!error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            return false;
        }
        report.setReportFileName(dir.folder().file(file));
        report.setWindowTitle(QStringLiteral("Preview"));
        report.setDestination(0);
        QString why;
        if (!report.render(&why)) {
            state.SkipWithError(qPrintable(why));
            return false;
        }
        return true;
    }

    QString error;  // why the tables could not be filled
};

// The longest wait of the event loop while it is measured: a timer of no interval fires
// at each of its turns, and the longest time between two turns is kept.
struct EventWaits {
    EventWaits() {
        turns.setInterval(0);
        QObject::connect(&turns, &QTimer::timeout, [this] { turn(); });
    }
    void start() {
        since.start();
        turns.start();
    }
    void stop() {
        turn();
        turns.stop();
    }
    void turn() {
        longest = std::max(longest, since.nsecsElapsed());
        since.restart();
    }
    double longestMs() const { return static_cast<double>(longest) / 1e6; }

    QTimer turns;
    QElapsedTimer since;
    qint64 longest = 0;
};

// The report laid out: the template read, its tables read and filled in, the document
// made and paginated at the printer's page size.
void LayOut(benchmark::State& state, const QString& file, int cars) {
    StartCounters(state);
    Printouts& p = Printouts::get(cars);
    if (!p.use(state, file)) return;
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<QTextDocument> document = p.report.render();
        const ReportPages laidOut(*document, p.report.printer());
        pages = laidOut.count();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

// The preview as the user gets it: the report run to destination 0 and its window shown
// with the pages drawn (a long report's first pages while the rest is laid out); with
// `whole`, until the whole report is laid out and shown, and the longest the preview's
// events waited meanwhile (hold, in ms: how long the window did not answer at worst).
// With a goal (in ms), the label says whether the slowest run met it, and with `whole`
// whether every wait met its goal.
void Preview(benchmark::State& state, const QString& file, int cars, bool whole, qint64 goalMs = 0) {
    StartCounters(state);
    Printouts& p = Printouts::get(cars);
    if (!p.use(state, file)) return;
    qint64 slowest = 0;
    QElapsedTimer run;
    EventWaits waits;
    for (auto _ : state) {
        run.start();
        if (!p.report.setAction(1)) {
            state.SkipWithError("the preview did not open");
            return;
        }
        ReportPreview* preview = p.report.lastPreview();
        QApplication::processEvents();
        if (whole) {
            waits.start();
            while (!preview->isComplete()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            waits.stop();
        }
        slowest = std::max(slowest, run.elapsed());
        // Closing a preview whose report is still coming is not part of what the user
        // waits for.
        state.PauseTiming();
        delete preview;
        state.ResumeTiming();
    }
    const double holdMs = waits.longestMs();
    if (whole) state.counters["hold_ms"] = holdMs;
    if (goalMs > 0 && whole)
        state.SetLabel(QStringLiteral("goal <= %1 ms, waits <= %2 ms: %3 (slowest %4 ms, longest wait %5 ms)")
                           .arg(goalMs)
                           .arg(kWaitGoal)
                           .arg(slowest <= goalMs && holdMs <= kWaitGoal ? QStringLiteral("met") : QStringLiteral("not met"))
                           .arg(slowest)
                           .arg(holdMs, 0, 'f', 1)
                           .toStdString());
    else if (goalMs > 0)
        state.SetLabel(QStringLiteral("goal <= %1 ms: %2 (slowest %3 ms)")
                           .arg(goalMs)
                           .arg(slowest <= goalMs ? QStringLiteral("met") : QStringLiteral("not met"))
                           .arg(slowest)
                           .toStdString());
}

// What is timed of a long list once its preview has laid it out.
enum class Job { ExportPdf, ExportOdt, Print, PrintDirect };

// The export or print of a long list from its preview (the preview opened and laid out
// before the clock runs), or its direct print; with the longest wait of the events
// meanwhile (hold_ms) and the pages of the report. The label says whether the slowest run
// met the goal (`goalMs`, 0 for none) and every wait its goal.
void LongListJob(benchmark::State& state, const QString& file, int cars, Job job, qint64 goalMs) {
    StartCounters(state);
    Printouts& p = Printouts::get(cars);
    if (!p.use(state, file)) return;
    const QString out = p.dir.folder().file(job == Job::ExportOdt ? QStringLiteral("job.odt") : QStringLiteral("job.pdf"));
    QPrinter& printer = p.report.printer();
    printer.setOutputFileName(job == Job::Print || job == Job::PrintDirect ? out : QString());
    qint64 slowest = 0;
    int pages = 0;
    EventWaits waits;
    QTimer printDialog;  // the preview's print dialog, accepted as it comes up
    printDialog.setInterval(5);
    QObject::connect(&printDialog, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(out);
        ReportPreview* preview = nullptr;
        if (job != Job::PrintDirect) {
            p.report.setDestination(0);
            if (!p.report.setAction(1)) {
                state.SkipWithError("the preview did not open");
                return;
            }
            preview = p.report.lastPreview();
            while (!preview->isComplete()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            pages = preview->findChild<ReportPageView*>(QStringLiteral("previewView"))->pageCount();
        }
        QElapsedTimer run;
        state.ResumeTiming();
        run.start();
        waits.start();
        bool done = true;
        switch (job) {
        case Job::ExportPdf:
        case Job::ExportOdt:
            done = preview->exportTo(out);
            break;
        case Job::Print:
            printDialog.start();
            preview->printReport();
            printDialog.stop();
            break;
        case Job::PrintDirect:
            p.report.setDestination(1);
            done = p.report.setAction(1);
            p.report.setDestination(0);
            break;
        }
        waits.stop();
        slowest = std::max(slowest, run.elapsed());
        state.PauseTiming();
        delete preview;
        if (!done || !QFile::exists(out)) {
            state.SkipWithError("nothing was written");
            return;
        }
        if (job == Job::PrintDirect) {
            // The pages of the report, from the preview that shows them.
            p.report.setDestination(0);
            p.report.setAction(1);
            while (!p.report.lastPreview()->isComplete()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            pages = p.report.lastPreview()->findChild<ReportPageView*>(QStringLiteral("previewView"))->pageCount();
            delete p.report.lastPreview();
        }
        state.ResumeTiming();
    }
    printer.setOutputFileName(QString());
    const double holdMs = waits.longestMs();
    state.counters["pages"] = pages;
    state.counters["hold_ms"] = holdMs;
    const bool met = (goalMs <= 0 || slowest <= goalMs) && holdMs <= kWaitGoal;
    state.SetLabel(QStringLiteral("%1waits <= %2 ms: %3 (slowest %4 ms, longest wait %5 ms)")
                       .arg(goalMs > 0 ? QStringLiteral("goal <= %1 ms, ").arg(goalMs) : QString())
                       .arg(kWaitGoal)
                       .arg(met ? QStringLiteral("met") : QStringLiteral("not met"))
                       .arg(slowest)
                       .arg(holdMs, 0, 'f', 1)
                       .toStdString());
}

// The steps of a long list: what each costs. ReadFirstPart is the read of the preview,
// which fills in only the first part of a long list (and checks the rest).
enum class Step { Read, ReadFirstPart, Parse, Paginate };

void LongListStep(benchmark::State& state, const QString& file, Step step) {
    StartCounters(state);
    Printouts& p = Printouts::get(kLongCarList);
    if (!p.use(state, file)) return;
    QPrinter& printer = p.report.printer();
    int pages = 0;
    for (auto _ : state) {
        ReportSource source;
        QString error;
        const bool reading = step == Step::Read || step == Step::ReadFirstPart;
        const FirstPart first = kPreviewFirstPart;
        if (!reading) state.PauseTiming();
        ReadReport(p.report.reportFileName(), p.report.crysprinPath(), source, &error, QDate::currentDate(),
                   step == Step::ReadFirstPart ? &first : nullptr);
        if (reading) continue;
        if (step == Step::Parse) state.ResumeTiming();
        std::unique_ptr<QTextDocument> document = MakeReportDocument(source);
        if (step == Step::Parse) {
            state.PauseTiming();
            document.reset();  // not part of the making
            state.ResumeTiming();
            continue;
        }
        state.ResumeTiming();
        pages = ReportPages(*document, printer).count();
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    if (step == Step::Paginate) state.counters["pages"] = pages;
}

// For each template of the built program folder: its lay-out, its preview to the first
// pages and to the whole; for the long lists also each step, and the car list of 1 000.
bool RegisterPrintouts() {
    const QStringList files = QDir(QStringLiteral(GRAVON_BIN_DIR)).entryList({QStringLiteral("*.rpt")}, QDir::Files);
    const auto add = [](const std::string& name, auto run) {
        benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMillisecond);
    };
    for (const QString& file : files) {
        const std::string name = file.toStdString();
        add("LayOut/" + name, [file](benchmark::State& s) { LayOut(s, file, 20); });
        // A loan schedule (the files ending in "A") runs to 600 periods, 16 pages; the car
        // list holds 20 cars here (the list of 1 000 follows).
        add("Preview/" + name, [file](benchmark::State& s) { Preview(s, file, 20, false, kFirstPagesGoal); });
        add("PreviewWhole/" + name, [file](benchmark::State& s) { Preview(s, file, 20, true, kWholeGoal); });
    }
    for (const char* longList : {"compcar.rpt", "LonrepaA.rpt"}) {
        const QString file = QString::fromLatin1(longList);
        const std::string name = std::string(longList) + (file == QLatin1String("compcar.rpt") ? "/1000cars" : "/600months");
        add("Read/" + name, [file](benchmark::State& s) { LongListStep(s, file, Step::Read); });
        add("ReadFirstPart/" + name, [file](benchmark::State& s) { LongListStep(s, file, Step::ReadFirstPart); });
        add("Parse/" + name, [file](benchmark::State& s) { LongListStep(s, file, Step::Parse); });
        add("Paginate/" + name, [file](benchmark::State& s) { LongListStep(s, file, Step::Paginate); });
        // The whole within 1 s for the 1 000 cars; for every list no wait over 50 ms.
        const int cars = file == QLatin1String("compcar.rpt") ? kLongCarList : 20;
        const qint64 goal = file == QLatin1String("compcar.rpt") ? kWholeGoal : 0;
        for (const auto& [job, jobName] : {std::pair(Job::ExportPdf, "ExportPdf/"), std::pair(Job::ExportOdt, "ExportOdt/"),
                                           std::pair(Job::Print, "Print/"), std::pair(Job::PrintDirect, "PrintDirect/")}) {
            const Job j = job;
            add(jobName + name, [file, cars, j, goal](benchmark::State& s) { LongListJob(s, file, cars, j, goal); });
        }
        if (file != QLatin1String("compcar.rpt")) continue;
        add("LayOut/" + name, [file](benchmark::State& s) { LayOut(s, file, kLongCarList); });
        add("Preview/" + name, [file](benchmark::State& s) { Preview(s, file, kLongCarList, false, kFirstPagesGoal); });
        // Every page known and ready to print.
        add("PreviewWhole/" + name, [file](benchmark::State& s) { Preview(s, file, kLongCarList, true, kWholeGoal); });
    }
    return !files.isEmpty();
}

const bool kRegistered = RegisterPrintouts();

}  // namespace


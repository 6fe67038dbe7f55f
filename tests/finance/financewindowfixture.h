#pragma once
// The financial windows as the shell shows them: a multiple-document area with its
// window host over a temporary program folder, the program-wide state after the reset
// and the report control; the window verbs of support/windowtest.h on the window under
// test, activating a window again and reading a print row back.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "finance/casehelp.h"
#include "finance/financecases.h"
#include "finance/financewindows.h"
#include "finance/frmdaybalfields.h"
#include "finance/frminflationfields.h"
#include "finance/frmloanbusterfields.h"
#include "finance/frmloancompfields.h"
#include "report/reportpreview.h"
#include "store/printstore.h"
#include "support/modalcatcher.h"
#include "support/windowprogram.h"

namespace gravon::test {

// The object names of a window's field table, the names its worked case uses.
inline std::vector<std::string> FieldNames(const QString& className) {
    std::vector<std::string> names;
    const auto add = [&names](const auto& fields) {
        for (const auto& f : fields)
            if (f.name) names.emplace_back(f.name);
    };
    if (className == "frmInflation") add(kInflationFields);
    if (className == "frmDayBal") add(kDayBalFields);
    if (className == "frmLoanComp") add(kLoanCompFields);
    if (className == "frmLoanBuster") add(kLoanBusterFields);
    return names;
}

class FinanceProgram : public MdiTestProgram {
public:
    FinanceProgram() : MdiTestProgram(StartState::Initialised, QSize(1200, 900)) {}

    using MdiTestProgram::open;

    // Open (or bring to the front) the window of this class, as its menu command does.
    ChildWindow* open(const QString& className) { return MdiTestProgram::open(WindowOf(kFinanceWindows, className)); }
    // Another window takes the front, then this one again: its activation runs.
    void reactivate(const QString& className) {
        MdiTestProgram::open(kOtherWindow);
        open(className);
    }
    ChildWindow* window(const QString& className) const { return host.Find(className); }

    // The row of a print table as the report engine reads it: field -> value.
    QVariantMap row(const QString& table) const { return ReadPrintRow(dir.folder().crysprinPath(), table); }
};

// What a box shows, as the worked cases write it (no blanks).
inline std::string Shown(const QLineEdit* box) { return cases::WithoutBlanks(box->text().toStdString()); }

// Export the open preview to PDF; true when a PDF file came out.
inline bool ExportsPdf(ReportControl& report, QString* error) {
    ReportPreview* preview = report.lastPreview();
    if (!preview) {
        *error = QStringLiteral("no preview");
        return false;
    }
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("report.pdf"));
    if (!preview->exportTo(pdf, error)) return false;
    QFile file(pdf);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "%PDF";
}

// The helpers of one window's tests: its controls by name, and the worked case played
// through: typed, calculated, printed to the preview, the row read back and exported.
class FinanceWindowTest : public QObject, public WindowFixture {
protected:
    explicit FinanceWindowTest(QString className) : window_(std::move(className)) {}

    void start() { p_ = std::make_unique<FinanceProgram>(); }
    void stop() { p_.reset(); }

    QWidget* windowUnderTest() const override {
        ChildWindow* w = p_ ? p_->window(window_) : nullptr;
        if (!w) qFatal("no window %s open", qPrintable(window_));
        return w;
    }
    QWidget* focused() const { return windowUnderTest()->focusWidget(); }
    void spin(const QString& spinner, bool up) const { click(spinner + (up ? "_up" : "_down")); }
    // "&OK" closes the window; the menu command opens a new one.
    void closeAndReopen() {
        click("cmdOK");
        QApplication::processEvents();
        QVERIFY(!p_->window(window_));
        p_->open(window_);
    }
    // "&Print" refused: no panel, no report, the focus on "&OK".
    void expectPrintRefused() const {
        click("cmdPrint");
        QVERIFY(!child("fraPrint")->isVisible());
        QCOMPARE(focused(), child("cmdOK"));
        QVERIFY(!p_->report.lastPreview());
    }
    void checkShows(const std::vector<cases::Shows>& shows) const {
        for (const auto& s : shows) QCOMPARE(Shown(child<QLineEdit>(QString::fromStdString(s.box))), s.text);
    }

    // `alsoShows` checks what the case's boxes do not cover (the comparison grid), after
    // the calculation and again after the print.
    void playWorkedCase(const std::function<void()>& alsoShows = {}) {
        const cases::WorkedCase& c = cases::WorkedCaseOf(window_.toStdString());
        // The case names the boxes of the window's table, as the model test replays it.
        const std::vector<std::string> fields = FieldNames(window_);
        for (const auto& t : c.typed) QVERIFY2(std::ranges::count(fields, t.box) == 1, t.box.c_str());
        for (const auto& s : c.shows) QVERIFY2(std::ranges::count(fields, s.box) == 1, s.box.c_str());
        ModalCatcher catcher;
        p_->open(window_);
        for (const auto& t : c.typed) type(QString::fromStdString(t.box), QString::fromStdString(t.text));
        click("cmdCalculate");
        checkShows(c.shows);
        if (alsoShows) alsoShows();

        click("cmdPrint");
        QVERIFY(child("fraPrint")->isVisible());
        click("cmdVR");
        QVERIFY(!child("fraPrint")->isVisible());
        QCOMPARE(catcher.count(), 0);
        checkShows(c.shows);
        if (alsoShows) alsoShows();

        const QVariantMap row = p_->row(QString::fromStdString(c.table));
        for (const auto& f : c.row)
            QCOMPARE(cases::SixDigits(row.value(QString::fromStdString(f.name)).toDouble()), f.value);
        QCOMPARE(p_->report.reportFileName(), p_->dir.folder().file(QString::fromStdString(c.reportFile)));
        QCOMPARE(p_->report.windowTitle(), QString::fromStdString(c.title));
        QCOMPARE(p_->report.destination(), 0);
        QString error;
        QVERIFY2(ExportsPdf(p_->report, &error), qPrintable(error));
    }

    std::unique_ptr<FinanceProgram> p_;
    QString window_;
};

}  // namespace gravon::test

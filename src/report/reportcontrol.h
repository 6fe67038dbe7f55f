#pragma once
// The one report runner of the program. Callers set four properties in this order:
// report file, window title (preview only), destination, action; the control keeps each
// until it is set again, by any window. Setting the action to 1 runs the report: the
// template names its print table, the control reads it from the print database and lays
// it out, then shows it in a preview window (destination 0) or prints it (1), a few pages
// at a time between the windows' events (see ReportPrinter::print()).
// Template format: see data/templates/README.md.

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace gravon {

class ReportPreview;
class ReportPrinter;
struct ReportSource;

class ReportControl : public QObject {
    Q_OBJECT
public:
    // `crysprinPath`: the print database the templates read.
    explicit ReportControl(QString crysprinPath, QObject* parent = nullptr);
    ~ReportControl() override;

    void setReportFileName(const QString& path) { reportFileName_ = path; }
    const QString& reportFileName() const { return reportFileName_; }
    void setWindowTitle(const QString& title) { windowTitle_ = title; }
    const QString& windowTitle() const { return windowTitle_; }
    void setDestination(int destination) { destination_ = destination; }
    int destination() const { return destination_; }

    // 1 runs the report now with the properties as they stand; other values do nothing
    // (and return false). Returns false when the report could not be made or printed; the
    // control has then shown a critical message naming the file (or saying that no printer
    // is available, or that the destination is neither 0 nor 1).
    bool setAction(int action);

    // Lay out the current report file over the print database, without showing it, with
    // the foot line (tax year and today's date; the template's own foot where it writes
    // one) at its end. Empty on failure, with the
    // reason in `error`.
    std::unique_ptr<QTextDocument> render(QString* error = nullptr) const;

    // The one printer of the program, and a print on it (see ReportPrinter).
    QPrinter& printer();
    bool print(QTextDocument& document, QWidget* messageParent);
    // The Printer Setup dialog on that printer (see ReportPrinter::setup()).
    void printerSetup(QWidget* parent);

    // The preview window of the last preview run, while it is open.
    ReportPreview* lastPreview() const;

    // The print database the templates read.
    const QString& crysprinPath() const { return crysprinPath_; }

private:
    bool showPreview(std::unique_ptr<QTextDocument> document, std::shared_ptr<const ReportSource> whole);
    bool printDirect(std::shared_ptr<const ReportSource> source);

    QString crysprinPath_;
    QString reportFileName_;
    QString windowTitle_;
    int destination_ = 0;
    ReportPrinter* printer_;  // a child of the control
    QPointer<ReportPreview> lastPreview_;
};

}  // namespace gravon

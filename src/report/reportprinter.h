#pragma once
// The one printer of the program and the printing of a report on it, a few pages at a time
// between the window's events, with a message where it cannot print.

#include <QObject>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace gravon {

class ReportJob;
class ReportPagePrinting;
struct ReportProgress;

class ReportPrinter : public QObject {
    Q_OBJECT
public:
    explicit ReportPrinter(QObject* parent = nullptr);
    ~ReportPrinter() override;

    // The one printer of the program: "&Printer Setup" sets it up, and every print (direct
    // prints and prints from the preview) goes to it, so whatever the printer dialog
    // chose (printer or output file, page layout, resolution, paper source, full page,
    // copies, colour, duplex) holds for each of them.
    QPrinter& printer();

    // The Printer Setup dialog (titled so, its accept button "OK") on printer(): what it
    // chooses holds for the prints that follow.
    void setup(QWidget* parent);

    // Whether printer() can print: with no printer installed and no output file chosen,
    // or a printer that cannot be used, a critical message (on `messageParent`) says so.
    bool canPrint(QWidget* messageParent);

    // Print the document on printer(), as a job (`job`, or one of its own on
    // `messageParent`): a few pages at a time between the events, its progress shown after
    // a moment, its Cancel ending the print. A print to a file is written beside it and takes
    // its place once whole. False when it cannot print (see canPrint()), when the print
    // fails (a critical message says so), when it is cancelled, or while another print runs
    // on the printer. The document must outlive the job unless the job is cancelled first.
    bool print(QTextDocument& document, QWidget* messageParent, ReportJob* job = nullptr);

private:
    std::unique_ptr<QPrinter> printer_;
    bool printing_ = false;
};

// How far a print is: its layout, then the pages printed of all.
ReportProgress PrintProgress(const ReportPagePrinting& printing);

}  // namespace gravon

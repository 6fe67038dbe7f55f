#pragma once
// The one printer of the program and the printing of a report on it, with a message
// where it cannot print.

#include <QObject>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace gravon {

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

    // Print the document on printer(). With no printer installed and no output file
    // chosen, or a printer that cannot be used, a critical message (on `messageParent`)
    // says so and the result is false; so it is when the print fails.
    bool print(QTextDocument& document, QWidget* messageParent);

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace gravon

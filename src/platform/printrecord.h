#pragma once
// The print-record builder: a window's printout row written as its record table reads,
// field by field in order, with bilingual captions as data, and stored through the print
// store in one transaction.
//
//   static const PrintCaption kHead[] = {
//       {"TypeAM", "Monthly Check", "Maandelikse Inkomste"},
//   };
//   PrintRecordBuilder rec(LanguageOf(ReportLanguage));   // 0 English, 1 Afrikaans
//   rec.captions(kHead)
//      .caption("Employee", " For : ", "Vir : ", EmployeeName)   // caption + text
//      .caption("Age", "Age : ", "Ouderdom : ").whole("AgeNum", EmployeeAge)
//      .caption("Sal", kPeriodicCaptions)                  // texts from a caption dictionary
//      .number("SalNum", Salary)
//      .date("SDateNum", StartDate)                         // "01/03/2013"
//      .shown("UIFEMPENum", numMAns1);                      // the box's text as a number
//   StoreResult written = rec.write(app().folder, "IRP5Mon");
//
// A table of many rows: PrintRowsBuilder, one builder per row, written together.

#include <QList>
#include <QString>
#include <deque>
#include <span>

#include "platform/printcaption.h"
#include "store/printstore.h"
#include "store/storeresult.h"

namespace gravon {

class NumBox;

// The language of a printout's captions.
enum class PrintLanguage { English = 0, Afrikaans = 1 };
// A window's language number (0 English, 1 Afrikaans) as a PrintLanguage; any other
// number is English.
PrintLanguage LanguageOf(int number);

class PrintRecordBuilder {
public:
    explicit PrintRecordBuilder(PrintLanguage language = PrintLanguage::English);

    PrintLanguage language() const { return language_; }

    // A caption field: the text of the builder's language, followed by `follow` (a name
    // that stands in the same field, " For : " + name).
    PrintRecordBuilder& caption(const QString& field, const QString& english, const QString& afrikaans,
                                const QString& follow = QString());
    // Caption fields from a table, in its order.
    PrintRecordBuilder& captions(std::span<const PrintCaption> table);
    // The caption field `field` with its texts from a caption dictionary, followed by
    // `follow`; a field the dictionary does not hold is a fault of the window's code: it
    // ends the program at once, in every build, naming the field.
    PrintRecordBuilder& caption(const char* field, std::span<const PrintCaption> dictionary,
                                const QString& follow = QString());
    // A text field, the same in both languages (written as given; the report escapes it).
    PrintRecordBuilder& text(const QString& field, const QString& value);
    // A number field (double, unrounded).
    PrintRecordBuilder& number(const QString& field, double value);
    // A whole-number field.
    PrintRecordBuilder& whole(const QString& field, int value);
    // A day serial written as "dd/mm/yyyy" text.
    PrintRecordBuilder& date(const QString& field, int serial);
    // A box's figure as the box shows it: its text read as a number (NumBox::shownValue).
    PrintRecordBuilder& shown(const QString& field, const NumBox* box);

    // The fields in the order they were given.
    const PrintRecord& record() const { return record_; }

    // Overwrite the single row of `table` of the folder's print database with these
    // fields, in one transaction (WritePrintTables: a print database that cannot be used
    // gives way to a pristine one).
    StoreResult write(const ProgramFolder& folder, const QString& table) const;

private:
    PrintLanguage language_;
    PrintRecord record_;
};

// The rows of a many-row print table, each built like a single record.
class PrintRowsBuilder {
public:
    explicit PrintRowsBuilder(PrintLanguage language = PrintLanguage::English);

    // Start a new row and return its builder (it stays valid while this builder lives).
    PrintRecordBuilder& addRow();
    int rowCount() const { return static_cast<int>(rows_.size()); }
    QList<PrintRecord> records() const;

    // Empty `table` of the folder's print database and insert every row, in one
    // transaction (WritePrintTables); on a failure the table keeps its old rows. No rows:
    // the table is emptied.
    StoreResult write(const ProgramFolder& folder, const QString& table) const;

private:
    PrintLanguage language_;
    std::deque<PrintRecordBuilder> rows_;
};

}  // namespace gravon

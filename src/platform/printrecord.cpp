/*
 * Collects a print record's fields in call order, choosing each caption's text by the builder's
 * language, and hands the finished record, or a list of records, to WritePrintTables as one table
 * write. Caption texts may be given inline, taken from a whole table, or looked up by field name
 * in a dictionary, where a missing name stops the program.
 */
#include "platform/printrecord.h"

#include "platform/controls.h"
#include "taxyear/dayserial.h"

namespace gravon {

PrintLanguage LanguageOf(int number) { return number == 1 ? PrintLanguage::Afrikaans : PrintLanguage::English; }

PrintRecordBuilder::PrintRecordBuilder(PrintLanguage language) : language_(language) {}

PrintRecordBuilder& PrintRecordBuilder::caption(const QString& field, const QString& english,
                                                const QString& afrikaans, const QString& follow) {
    // Only the chosen language's text is kept: in Afrikaans, ("Employee", " For : ", "Vir : ",
    // name) stores "Vir : " followed by the name.
    record_.append({field, (language_ == PrintLanguage::Afrikaans ? afrikaans : english) + follow});
    return *this;
}

PrintRecordBuilder& PrintRecordBuilder::captions(std::span<const PrintCaption> table) {
    for (const PrintCaption& c : table)
        caption(QString::fromUtf8(c.field), QString::fromUtf8(c.english), QString::fromUtf8(c.afrikaans));
    return *this;
}

PrintRecordBuilder& PrintRecordBuilder::caption(const char* field, std::span<const PrintCaption> dictionary,
                                                const QString& follow) {
    // A linear search that skips entries with a null field; with duplicate field names the first
    // entry wins.
    const PrintCaption* found = FindPrintCaption(dictionary, field);
    // A field the dictionary does not hold is a misspelt name in the window's code.
    if (!found) qFatal("a print caption of no dictionary entry: \"%s\"", field);
    return caption(QString::fromUtf8(found->field), QString::fromUtf8(found->english),
                   QString::fromUtf8(found->afrikaans), follow);
}

PrintRecordBuilder& PrintRecordBuilder::text(const QString& field, const QString& value) {
    record_.append({field, value});
    return *this;
}

PrintRecordBuilder& PrintRecordBuilder::number(const QString& field, double value) {
    record_.append({field, value});
    return *this;
}

PrintRecordBuilder& PrintRecordBuilder::whole(const QString& field, int value) {
    record_.append({field, value});
    return *this;
}

PrintRecordBuilder& PrintRecordBuilder::date(const QString& field, int serial) {
    return text(field, QString::fromStdString(FormatDate(serial)));
}

PrintRecordBuilder& PrintRecordBuilder::shown(const QString& field, const NumBox* box) {
    // The box is dereferenced without a check, so it must not be null.
    return number(field, box->shownValue());
}

StoreResult PrintRecordBuilder::write(const ProgramFolder& folder, const QString& table) const {
    return WritePrintTables(folder, {PrintTableWrite::SingleRow(table, record_)});
}

PrintRowsBuilder::PrintRowsBuilder(PrintLanguage language) : language_(language) {}

// Rows live in a deque, and appending to a deque keeps references to its existing elements valid,
// so builders returned earlier stay usable.
PrintRecordBuilder& PrintRowsBuilder::addRow() { return rows_.emplace_back(language_); }

QList<PrintRecord> PrintRowsBuilder::records() const {
    QList<PrintRecord> out;
    out.reserve(static_cast<qsizetype>(rows_.size()));
    // Each row's record is copied out in the order addRow created the rows.
    for (const PrintRecordBuilder& row : rows_) out.append(row.record());
    return out;
}

StoreResult PrintRowsBuilder::write(const ProgramFolder& folder, const QString& table) const {
    return WritePrintTables(folder, {PrintTableWrite::Rows(table, records())});
}

}  // namespace gravon

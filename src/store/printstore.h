#pragma once
// The print store: one table per printout in the print database, written before each
// print and read only by the report engine.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "store/programfolder.h"
#include "store/storeresult.h"
#include "taxyear/printrow.h"

namespace gravon {

// Field values in the order a writer sets them: (field name, value). Text as QString,
// numbers as double, whole numbers as int.
using PrintRecord = QList<QPair<QString, QVariant>>;

// A calculation's print row as a record, field by field in its order.
PrintRecord RecordOf(const PrintRow& row);

// Overwrite the table's single row with the given fields, in one transaction; fields not
// given keep their old values. Identifiers are quoted, values bound. A missing file,
// table, field or row is reported and nothing is changed.
StoreResult WritePrintRow(const QString& crysprinPath, const QString& table, const PrintRecord& fields);

// Empty the table and insert each record as a new row, all in one transaction. A missing
// file, table or field is reported and the table keeps its old rows.
StoreResult WritePrintRows(const QString& crysprinPath, const QString& table, const QList<PrintRecord>& rows);

// One table's share of a print that writes several tables together: its single row
// overwritten with `fields` (as WritePrintRow), or, with `manyRows`, the table emptied
// and refilled with `rows` (as WritePrintRows).
struct PrintTableWrite {
    QString table;
    bool manyRows = false;
    PrintRecord fields;
    QList<PrintRecord> rows;

    static PrintTableWrite SingleRow(QString table, PrintRecord fields) { return {std::move(table), false, std::move(fields), {}}; }
    static PrintTableWrite Rows(QString table, QList<PrintRecord> rows) { return {std::move(table), true, {}, std::move(rows)}; }
};

// Write every table's share, in the order given, in one transaction: a missing file,
// table, field or row, or any statement that fails, is reported and no table changes.
StoreResult WritePrintTables(const QString& crysprinPath, const QList<PrintTableWrite>& tables);

// Write as above into the print database of `folder`. One that cannot be used gives way,
// since it holds only the last printouts: when it is missing, damaged (no database, cut
// short, a table, row or field missing) or in the way (a folder, an entry this user may
// not read or write), a pristine copy of the installed one takes the print, whatever
// stood there is kept aside under its name with ".damaged" (and a number when that is
// taken), and the copy takes its place; the result is then a success, with a note naming
// both files when something was kept aside. A file locked beyond a brief wait, or one
// that fails otherwise (a full disk), is reported and nothing changes.
StoreResult WritePrintTables(const ProgramFolder& folder, const QList<PrintTableWrite>& tables);

// A print table as the report engine reads it: the column names in their declared order
// and every row (values in column order), in the order the rows were stored.
struct PrintTable {
    QStringList fields;
    QList<QVariantList> rows;
};

// Read the whole table. A missing or damaged file or a missing table is reported.
StoreResult ReadPrintTable(const QString& crysprinPath, const QString& table, PrintTable& out);

}  // namespace gravon

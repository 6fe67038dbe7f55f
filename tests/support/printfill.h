#pragma once
// Filling a printout's print tables for tests and benchmarks that lay out every template:
// each field of each table the template reads gets a value from the caller.
//
//   FillTemplateTables(crysprin, "Monthly.rpt", [](const QString&) { return 1; },
//       [](const QString& templateText) {
//           return [](const QString& table, const QString& field, bool isText, int row) {
//               return isText ? QVariant("text") : QVariant(1234.5);
//           };
//       });

#include <QFile>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <functional>

#include "report/reportdocument.h"
#include "store/printstore.h"

namespace gravon::test {

// The columns of `table` in the print database `crysprin`, each with whether it holds
// text; none when the table cannot be read.
inline QList<QPair<QString, bool>> PrintTableColumns(const QString& crysprin, const QString& table) {
    const QString connection = QStringLiteral("printtablecolumns");
    QList<QPair<QString, bool>> columns;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(crysprin);
        if (db.open()) {
            const QSqlRecord record = db.record(table);
            for (int i = 0; i < record.count(); ++i)
                columns.append({record.fieldName(i), record.field(i).metaType().id() == QMetaType::QString});
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return columns;
}

// The value of one field of one row: table, field, whether the column holds text, row.
using FieldValue = std::function<QVariant(const QString& table, const QString& field, bool isText, int row)>;

// Fill every table the template at `templatePath` reads, as a print does: `rowsOf(table)`
// rows each (a table of one row is overwritten, one of many rows refilled), each field
// from the function `valuesFor(templateText)` gives. Empty, or what failed.
inline QString FillTemplateTables(const QString& crysprin, const QString& templatePath,
                                  const std::function<int(const QString& table)>& rowsOf,
                                  const std::function<FieldValue(const QString& templateText)>& valuesFor) {
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    const QString text = QString::fromUtf8(file.readAll());
    ReportTemplate report;
    QString error;
    if (!report.parse(text, &error)) return error;
    const FieldValue valueOf = valuesFor(text);
    for (const QString& table : report.tables()) {
        const auto columns = PrintTableColumns(crysprin, table);
        if (columns.isEmpty()) return QStringLiteral("no table %1").arg(table);
        const int count = rowsOf(table);
        QList<PrintRecord> rows;
        for (int r = 0; r < count; ++r) {
            PrintRecord row;
            for (const auto& [name, isText] : columns) row.append({name, valueOf(table, name, isText, r)});
            rows.append(row);
        }
        const StoreResult written = count == 1 ? WritePrintRow(crysprin, table, rows.first()) : WritePrintRows(crysprin, table, rows);
        if (!written) return written.message;
    }
    return {};
}

}  // namespace gravon::test

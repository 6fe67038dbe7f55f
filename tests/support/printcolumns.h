#pragma once
// The columns of a print table, for tests and benchmarks that fill every field of a
// printout's tables.

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>
#include <QString>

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

}  // namespace gravon::test

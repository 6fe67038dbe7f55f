#include "store/printstore.h"

#include <QSqlError>
#include <QSqlQuery>

#include "store/sqlitefile.h"

namespace gravon {

namespace {

StoreResult Failed(const QString& path, const char* verb, const QString& reason) {
    return StoreResult::Failure(
        path, QStringLiteral("The print database \"%1\" could not be %2: %3").arg(path, QLatin1String(verb), reason));
}

// Every field named in the records must be a column of the table; the first that is not
// is named in the reason.
QString CheckFields(const QStringList& columns, const QString& table, const QList<PrintRecord>& records) {
    for (const PrintRecord& record : records)
        for (const auto& field : record)
            if (FindColumn(columns, field.first) < 0)
                return QStringLiteral("the table \"%1\" has no field \"%2\".").arg(table, field.first);
    return {};
}

// Runs `work` inside one transaction on an opened file; `work` returns an empty string on
// success or the reason it failed, in which case everything is rolled back.
template <typename Work>
StoreResult InTransaction(const QString& path, const QString& table, const QList<PrintRecord>& records, Work work) {
    SqliteFile file(path, SqliteFile::Mode::Write);
    if (!file.ok()) return Failed(path, "written", file.error());
    QString problem;
    const QStringList columns = file.columns(table, problem);
    if (columns.isEmpty()) return Failed(path, "written", problem);
    problem = CheckFields(columns, table, records);
    if (!problem.isEmpty()) return Failed(path, "written", problem);

    QSqlDatabase& db = file.db();
    if (!db.transaction()) return Failed(path, "written", Reason(db.lastError()));
    problem = work(db);
    if (problem.isEmpty() && !db.commit()) problem = Reason(db.lastError());
    if (!problem.isEmpty()) {
        db.rollback();
        return Failed(path, "written", problem);
    }
    return StoreResult::Success();
}

// A null text is stored as empty text, as the printouts expect, never as NULL.
QVariant Bindable(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QString && value.toString().isNull()) return QString(QLatin1String(""));
    return value;
}

}  // namespace

StoreResult WritePrintRow(const QString& crysprinPath, const QString& table, const PrintRecord& fields) {
    return InTransaction(crysprinPath, table, {fields}, [&](QSqlDatabase& db) -> QString {
        const QString quotedTable = QuoteIdentifier(table);
        QSqlQuery query(db);
        if (fields.isEmpty()) {
            // Nothing to set; the row must still be there.
            if (!query.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(quotedTable))) return Reason(query.lastError());
            return query.next() ? QString() : QStringLiteral("the table \"%1\" holds no row.").arg(table);
        }
        QStringList assignments;
        for (const auto& field : fields) assignments << QuoteIdentifier(field.first) + QStringLiteral(" = ?");
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT min(rowid) FROM %1)")
                                .arg(quotedTable, assignments.join(QStringLiteral(", ")));
        if (!query.prepare(sql)) return Reason(query.lastError());
        for (const auto& field : fields) query.addBindValue(Bindable(field.second));
        if (!query.exec()) return Reason(query.lastError());
        if (query.numRowsAffected() < 1) return QStringLiteral("the table \"%1\" holds no row.").arg(table);
        return {};
    });
}

StoreResult WritePrintRows(const QString& crysprinPath, const QString& table, const QList<PrintRecord>& rows) {
    return InTransaction(crysprinPath, table, rows, [&](QSqlDatabase& db) -> QString {
        const QString quotedTable = QuoteIdentifier(table);
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(quotedTable))) return Reason(query.lastError());
        for (const PrintRecord& row : rows) {
            QStringList names, marks;
            for (const auto& field : row) {
                names << QuoteIdentifier(field.first);
                marks << QStringLiteral("?");
            }
            const QString sql = row.isEmpty()
                                    ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable)
                                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(quotedTable, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
            if (!query.prepare(sql)) return Reason(query.lastError());
            for (const auto& field : row) query.addBindValue(Bindable(field.second));
            if (!query.exec()) return Reason(query.lastError());
        }
        return {};
    });
}

StoreResult ReadPrintTable(const QString& crysprinPath, const QString& table, PrintTable& out) {
    SqliteFile file(crysprinPath, SqliteFile::Mode::Read);
    if (!file.ok()) return Failed(crysprinPath, "read", file.error());
    QString problem;
    PrintTable read;
    read.fields = file.columns(table, problem);
    if (read.fields.isEmpty()) return Failed(crysprinPath, "read", problem);
    {
        QStringList names;
        for (const QString& f : read.fields) names << QuoteIdentifier(f);
        QSqlQuery query(file.db());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                            .arg(names.join(QStringLiteral(", ")), QuoteIdentifier(table))))
            return Failed(crysprinPath, "read", Reason(query.lastError()));
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < read.fields.size(); ++i) row << query.value(i);
            read.rows << row;
        }
    }
    out = std::move(read);
    return StoreResult::Success();
}

}  // namespace gravon

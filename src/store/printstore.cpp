#include "store/printstore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QFileInfo>
#include <optional>

#include "store/sqlitefile.h"

namespace gravon {

namespace {

// How writing the print went: done (fault None), or the fault and its reason.
struct WriteAttempt {
    SqliteFault fault = SqliteFault::None;
    QString reason;
};

// A statement's failure as a write attempt.
WriteAttempt FailedOn(const QSqlError& error) { return {FaultOf(error), Reason(error)}; }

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

// A null text is stored as empty text, as the printouts expect, never as NULL.
QVariant Bindable(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QString && value.toString().isNull()) return QString(QLatin1String(""));
    return value;
}

// Overwrite the table's single row, inside the caller's transaction.
WriteAttempt UpdateSingleRow(QSqlDatabase& db, const QString& table, const PrintRecord& fields) {
    const QString quotedTable = QuoteIdentifier(table);
    QSqlQuery query(db);
    if (fields.isEmpty()) {
        // Nothing to set; the row must still be there.
        if (!query.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(quotedTable))) return FailedOn(query.lastError());
        if (query.next()) return {};
        return {SqliteFault::Damaged, QStringLiteral("the table \"%1\" holds no row.").arg(table)};
    }
    QStringList assignments;
    for (const auto& field : fields) assignments << QuoteIdentifier(field.first) + QStringLiteral(" = ?");
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT min(rowid) FROM %1)")
                            .arg(quotedTable, assignments.join(QStringLiteral(", ")));
    if (!query.prepare(sql)) return FailedOn(query.lastError());
    for (const auto& field : fields) query.addBindValue(Bindable(field.second));
    if (!query.exec()) return FailedOn(query.lastError());
    if (query.numRowsAffected() < 1) return {SqliteFault::Damaged, QStringLiteral("the table \"%1\" holds no row.").arg(table)};
    return {};
}

// The field names of a record, in its order.
QStringList FieldNames(const PrintRecord& record) {
    QStringList names;
    names.reserve(record.size());
    for (const auto& field : record) names << field.first;
    return names;
}

// Empty the table and insert the rows, inside the caller's transaction. Rows of the same
// fields as the row before them (a list's rows all are) reuse its prepared statement.
WriteAttempt ReplaceRows(QSqlDatabase& db, const QString& table, const QList<PrintRecord>& rows) {
    const QString quotedTable = QuoteIdentifier(table);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DELETE FROM %1").arg(quotedTable))) return FailedOn(query.lastError());
    std::optional<QStringList> prepared;  // the fields of the statement prepared last
    for (const PrintRecord& row : rows) {
        QStringList fields = FieldNames(row);
        if (fields != prepared) {
            QStringList names, marks;
            for (const QString& field : fields) {
                names << QuoteIdentifier(field);
                marks << QStringLiteral("?");
            }
            const QString sql = row.isEmpty()
                                    ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable)
                                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(quotedTable, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
            if (!query.prepare(sql)) return FailedOn(query.lastError());
            prepared = std::move(fields);
        }
        for (int i = 0; i < row.size(); ++i) query.bindValue(i, Bindable(row[i].second));
        if (!query.exec()) return FailedOn(query.lastError());
    }
    return {};
}

// Write every table's share into the print database at `path` in one transaction; every
// table and field is checked before anything is written.
WriteAttempt TryWrite(const QString& path, const QList<PrintTableWrite>& tables) {
    SqliteFile file(path, SqliteFile::Mode::Write);
    if (!file.ok()) return {file.fault(), file.error()};
    for (const PrintTableWrite& t : tables) {
        QString problem;
        SqliteFault fault = SqliteFault::None;
        const QStringList columns = file.columns(t.table, problem, &fault);
        if (columns.isEmpty()) return {fault, problem};
        problem = CheckFields(columns, t.table, t.manyRows ? t.rows : QList<PrintRecord>{t.fields});
        if (!problem.isEmpty()) return {SqliteFault::Damaged, problem};
    }

    QSqlDatabase& db = file.db();
    if (!db.transaction()) return FailedOn(db.lastError());
    WriteAttempt attempt;
    for (const PrintTableWrite& t : tables) {
        attempt = t.manyRows ? ReplaceRows(db, t.table, t.rows) : UpdateSingleRow(db, t.table, t.fields);
        if (attempt.fault != SqliteFault::None) break;
    }
    if (attempt.fault == SqliteFault::None && !db.commit()) attempt = FailedOn(db.lastError());
    if (attempt.fault != SqliteFault::None) db.rollback();
    return attempt;
}

}  // namespace

StoreResult WritePrintTables(const QString& crysprinPath, const QList<PrintTableWrite>& tables) {
    const WriteAttempt attempt = TryWrite(crysprinPath, tables);
    if (attempt.fault != SqliteFault::None) return Failed(crysprinPath, "written", attempt.reason);
    return StoreResult::Success();
}

StoreResult WritePrintTables(const ProgramFolder& folder, const QList<PrintTableWrite>& tables) {
    const QString path = folder.crysprinPath();
    if (!folder.fault().isEmpty() && !QFileInfo::exists(path)) return Failed(path, "written", folder.fault());
    const WriteAttempt attempt = TryWrite(path, tables);
    if (attempt.fault == SqliteFault::None) return StoreResult::Success();
    if (!GivesWay(attempt.fault)) return Failed(path, "written", attempt.reason);
    // It holds only the last printouts: a pristine one takes its place once it has taken
    // this print, and whatever stood there is kept aside.
    QString kept;
    const QString problem = ReplaceWithPristine(
        folder.defaultCrysprinPath(), path,
        [&tables](const QString& made) {
            const WriteAttempt fresh = TryWrite(made, tables);
            return fresh.fault == SqliteFault::None ? QString() : fresh.reason;
        },
        kept);
    if (!problem.isEmpty()) return Failed(path, "written", attempt.reason + QLatin1Char(' ') + problem);
    folder.keepOwn(path);
    if (kept.isEmpty()) return StoreResult::Success();
    return StoreResult::Note(path, QStringLiteral("The print database \"%1\" could not be used: %2 It is kept as "
                                                  "\"%3\", and a new one made from the installed \"%4\" takes the "
                                                  "print in its place.")
                                       .arg(path, attempt.reason, kept, folder.defaultCrysprinPath()));
}

PrintRecord RecordOf(const PrintRow& row) {
    PrintRecord record;
    for (const auto& [field, value] : row) {
        QVariant v;
        if (const auto* text = std::get_if<std::string>(&value))
            v = QString::fromStdString(*text);
        else if (const auto* whole = std::get_if<int>(&value))
            v = *whole;
        else
            v = std::get<double>(value);
        record.append({QString::fromStdString(field), v});
    }
    return record;
}

StoreResult WritePrintRow(const QString& crysprinPath, const QString& table, const PrintRecord& fields) {
    return WritePrintTables(crysprinPath, {PrintTableWrite::SingleRow(table, fields)});
}

StoreResult WritePrintRows(const QString& crysprinPath, const QString& table, const QList<PrintRecord>& rows) {
    return WritePrintTables(crysprinPath, {PrintTableWrite::Rows(table, rows)});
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

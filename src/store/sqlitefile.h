#pragma once
// Opening one of the program's SQLite files for a single store call: the file must exist
// (a missing file is never created), the connection has a name of its own and is removed
// when the call ends.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace gravon {

class SqliteFile {
public:
    enum class Mode { Read, Write };

    // Opens `path`; check ok() and, when it failed, error() (a reason without the file name).
    SqliteFile(const QString& path, Mode mode);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    QSqlDatabase& db() { return db_; }

    // The table's column names in their declared order; empty with `error` set when the
    // table is missing or the file cannot be read.
    QStringList columns(const QString& table, QString& error);

private:
    QString connection_;
    QSqlDatabase db_;
    QString error_;
};

// The reason of a database error as a sentence ("file is not a database.").
QString Reason(const QSqlError& error);

// An SQL identifier in double quotes, with any double quote in it doubled.
QString QuoteIdentifier(const QString& name);

// The column of `columns` that `name` matches, compared without regard to case as SQLite
// does; -1 when there is none.
int FindColumn(const QStringList& columns, const QString& name);

}  // namespace gravon

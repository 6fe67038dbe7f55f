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
    // The file failed for what it holds (empty, cut short), not for where it lies or who
    // may read it.
    bool damaged() const { return damaged_; }
    QSqlDatabase& db() { return db_; }

    // The table's column names in their declared order; empty with `error` set when the
    // table is missing or the file cannot be read.
    QStringList columns(const QString& table, QString& error);

private:
    QString connection_;
    QSqlDatabase db_;
    QString error_;
    bool damaged_ = false;
};

// Whether a database error tells of what the file holds: it is no database, it is
// malformed, or a table the statement names is not in it (never a busy or locked file).
bool IsDamage(const QSqlError& error);

// The version of its tables that a database file keeps (PRAGMA user_version, set from
// the SQL script that made it); -1 when the file cannot be read as a database.
int UserVersion(const QString& path);

// A copy of the file `from` beside `path` (its name with ".new"), with the permissions
// of the file at `path` where there is one, to be changed and then put in its place;
// empty when it cannot be made.
QString CopyBeside(const QString& from, const QString& path);

// Puts the file `made` in the place of `path` in one step; false (and `made` removed)
// when it cannot.
bool PutInPlace(const QString& made, const QString& path);

// The reason of a database error as a sentence ("file is not a database.").
QString Reason(const QSqlError& error);

// An SQL identifier in double quotes, with any double quote in it doubled.
QString QuoteIdentifier(const QString& name);

// The column of `columns` that `name` matches, compared without regard to case as SQLite
// does; -1 when there is none.
int FindColumn(const QStringList& columns, const QString& name);

}  // namespace gravon

#pragma once
// Opening one of the program's SQLite files for a single store call: the file must exist
// (a missing file is never created), the connection has a name of its own and is removed
// when the call ends.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <functional>

namespace gravon {

// Why one of the program's files could not be used, as what may be done about it.
enum class SqliteFault {
    None,
    Missing,   // nothing stands at its path
    InTheWay,  // something stands there that cannot be used: a folder, a dangling link,
               // another kind of entry, a file this user may not read (or, to write, write)
    Damaged,   // what the file holds: empty, cut short, no database, a table, row or field missing
    Busy,      // another process holds it locked beyond the brief wait
    Other,     // anything else (a full disk, an I/O error): trying again later may help
};

// How long a store call waits for a lock that another process holds before it counts
// as a fault: long enough for another program's write to pass, short enough that a
// window never seems to hang.
inline constexpr int kBusyWaitMs = 250;

class SqliteFile {
public:
    enum class Mode { Read, Write };

    // Opens `path`; check ok() and, when it failed, error() (a reason without the file
    // name) and fault(). To write, the file must also be writable by this user.
    SqliteFile(const QString& path, Mode mode);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    // What kind of fault error() tells of; None when the file is open.
    SqliteFault fault() const { return fault_; }
    QSqlDatabase& db() { return db_; }

    // The table's column names in their declared order; empty with `error` set (and the
    // fault in `fault` when given) when the table is missing or the file cannot be read.
    QStringList columns(const QString& table, QString& error, SqliteFault* fault = nullptr);

private:
    QString connection_;
    QSqlDatabase db_;
    QString error_;
    SqliteFault fault_ = SqliteFault::None;
};

// Whether a file of that fault gives way to a pristine one when written: nothing readable
// of it stands there (missing, damaged, in the way), so nothing of it is lost by keeping
// it aside. A locked file, or one that fails otherwise, is never replaced.
constexpr bool GivesWay(SqliteFault fault) {
    return fault == SqliteFault::Missing || fault == SqliteFault::Damaged || fault == SqliteFault::InTheWay;
}

// The kind of a database error: what the file holds (no database, malformed, a table the
// statement names is not in it), a lock held too long, a file this user may not write,
// or Other.
SqliteFault FaultOf(const QSqlError& error);

// The version of its tables that a database file keeps (PRAGMA user_version, set from
// the SQL script that made it); -1 when the file cannot be read as a database.
int UserVersion(const QString& path);

// A copy of the file `from` beside `path` (its name with ".new"), written whole or not at
// all, with the permissions of the file at `path` where a file stands there (else those
// of `from`), always readable and writable by its owner, to be changed and then put in
// its place; empty when it cannot be made, with the reason in `why` when given.
QString CopyBeside(const QString& from, const QString& path, QString* why = nullptr);

// Puts the file `made` in the place of `path` in one step; false (and `made` removed)
// when it cannot.
bool PutInPlace(const QString& made, const QString& path);

// Where an entry that cannot be used is kept aside: its name with ".damaged", and a
// number after it when an earlier one is kept there already (".damaged-2", ...).
QString KeptAsideName(const QString& path);

// Put a new file made from `pristine` in the place of whatever stands at `path` (nothing,
// a damaged file, a folder or an entry this user may not use): the copy is made beside
// it and `prepare` run on it (empty when done, else why not); only then is the entry at
// `path` kept aside under KeptAsideName (its name in `kept`, empty when nothing stood
// there) and the copy put in its place. Empty when done; else a sentence telling why
// not, and everything is as it was.
QString ReplaceWithPristine(const QString& pristine, const QString& path,
                            const std::function<QString(const QString& made)>& prepare, QString& kept);

// The reason of a database error as a sentence ("file is not a database.").
QString Reason(const QSqlError& error);

// An SQL identifier in double quotes, with any double quote in it doubled.
QString QuoteIdentifier(const QString& name);

// The column of `columns` that `name` matches, compared without regard to case as SQLite
// does; -1 when there is none.
int FindColumn(const QStringList& columns, const QString& name);

}  // namespace gravon

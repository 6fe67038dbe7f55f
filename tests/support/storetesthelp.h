#pragma once
// Raw SQL on a test's own database files, outside the store under test, and the ways a
// test spoils a file of its program folder.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace gravon::test {

// Runs each statement on the SQLite file at `path` (made if missing); returns the first
// error, empty when all ran.
inline QString ExecSql(const QString& path, const QStringList& statements) {
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-raw"));
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            for (const QString& s : statements)
                if (!q.exec(s)) {
                    error = q.lastError().text() + QStringLiteral(" in ") + s;
                    break;
                }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-raw"));
    return error;
}

// The first column of the first row of a query on the file at `path`; invalid when the
// query fails or gives no row.
inline QVariant QueryValue(const QString& path, const QString& sql) {
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-raw"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next()) value = q.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-raw"));
    return value;
}

// How a test spoils a file of the program folder.
enum class Spoil {
    Missing,       // removed
    Folder,        // removed, a folder of that name in its place
    DanglingLink,  // removed, a link of that name to a file that does not exist
    Unreadable,    // no read permission
    Empty,         // cut to 0 bytes
    CutShort,      // cut to its first `keep` bytes
};

// Spoils the file at `path` (which must exist, except for Missing, Folder and
// DanglingLink); returns what failed, empty when done.
inline QString SpoilFile(const QString& path, Spoil how, qint64 keep = 0) {
    const auto removed = [&path] { return !QFile::exists(path) || QFile::remove(path); };
    switch (how) {
    case Spoil::Missing:
        return removed() ? QString() : QStringLiteral("cannot remove ") + path;
    case Spoil::Folder:
        return removed() && QDir().mkdir(path) ? QString() : QStringLiteral("cannot make a folder at ") + path;
    case Spoil::DanglingLink:
        return removed() && QFile::link(path + QStringLiteral(".gone"), path) ? QString()
                                                                               : QStringLiteral("cannot link ") + path;
    case Spoil::Unreadable:
        return QFile::setPermissions(path, QFile::WriteOwner) ? QString() : QStringLiteral("cannot protect ") + path;
    case Spoil::Empty:
    case Spoil::CutShort:
        return QFile::resize(path, how == Spoil::Empty ? 0 : keep) ? QString() : QStringLiteral("cannot cut ") + path;
    }
    return QStringLiteral("unknown spoil");
}

// Whether this process reads files without read permission (it runs as root): then an
// unreadable file cannot be shown.
inline bool ReadsUnreadableFiles() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("probe")));
    if (!file.open(QIODevice::WriteOnly)) return true;
    file.close();
    file.setPermissions(QFile::WriteOwner);
    const bool read = file.open(QIODevice::ReadOnly);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return read;
}

}  // namespace gravon::test

#include "store/sqlitefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>
#include <cstdio>

#include "store/filefault.h"

namespace gravon {

namespace {

QString NextConnectionName() {
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("gravon-store-%1").arg(++counter);
}

// A database file shorter than its own pages: SQLite reads the missing part as zeros and
// reports nothing, so a cut file would give zero figures. Its length is checked against
// the header (page size at byte 16, page count at byte 28, which holds while the change
// counter at byte 24 matches the one at byte 92). Empty when the length is whole, or when
// the file is no SQLite database at all (SQLite itself says so then).
QString CutShortFault(const QString& path) {
    QFile file(path);
    const qint64 size = file.size();
    if (size == 0) return QStringLiteral("the file is empty.");
    // A rollback journal or write-ahead log beside the file may still complete it.
    if (QFileInfo::exists(path + QStringLiteral("-journal")) || QFileInfo::exists(path + QStringLiteral("-wal")))
        return {};
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(100);
    if (!head.startsWith(QByteArrayView("SQLite format 3\0", 16))) return {};
    if (head.size() < 100) return QStringLiteral("it is cut short (%1 bytes, less than its header).").arg(size);
    const auto byte = [&head](int at) { return static_cast<quint32>(static_cast<unsigned char>(head[at])); };
    const auto word = [&byte](int at) { return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3); };
    const quint32 pageSize = (byte(16) << 8 | byte(17)) == 1 ? 65536 : (byte(16) << 8 | byte(17));
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return {};
    const quint32 pages = word(24) == word(92) ? word(28) : 0;
    const qint64 whole = pages > 0 ? qint64(pages) * pageSize : (size + pageSize - 1) / pageSize * pageSize;
    if (size < whole) return QStringLiteral("it is cut short (%1 of %2 bytes).").arg(size).arg(whole);
    return {};
}

}  // namespace

SqliteFile::SqliteFile(const QString& path, Mode mode) : connection_(NextConnectionName()) {
    if (const QString fault = FileFault(path); !fault.isEmpty()) {
        error_ = fault + QLatin1Char('.');
        return;
    }
    error_ = CutShortFault(path);
    damaged_ = !error_.isEmpty();
    if (damaged_) return;
    const QFileInfo info(path);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db_.isValid()) {
        error_ = QStringLiteral("the SQLite database driver is not available.");
        return;
    }
    // As a URI with an explicit mode, SQLite opens the existing file only: a file that
    // vanished since the check above is reported rather than created empty.
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
    const QString uri = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)
                        + (mode == Mode::Read ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
    db_.setDatabaseName(uri);
    if (!db_.open()) {
        error_ = Reason(db_.lastError());
    }
}

SqliteFile::~SqliteFile() {
    if (db_.isValid()) db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

QStringList SqliteFile::columns(const QString& table, QString& error) {
    QStringList names;
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(table)))) {
        error = Reason(query.lastError());
        return {};
    }
    while (query.next()) names << query.value(1).toString();
    if (names.isEmpty()) error = QStringLiteral("it has no table \"%1\".").arg(table);
    return names;
}

bool IsDamage(const QSqlError& error) {
    // SQLite's primary result codes: SQLITE_ERROR (a missing table, as the store's fixed
    // statements meet it), SQLITE_CORRUPT, SQLITE_FORMAT and SQLITE_NOTADB.
    bool known = false;
    const int code = error.nativeErrorCode().toInt(&known) & 0xff;
    return known && (code == 1 || code == 11 || code == 24 || code == 26);
}

int UserVersion(const QString& path) {
    SqliteFile file(path, SqliteFile::Mode::Read);
    if (!file.ok()) return -1;
    QSqlQuery query(file.db());
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return -1;
    return query.value(0).toInt();
}

QString CopyBeside(const QString& from, const QString& path) {
    const QString made = path + QStringLiteral(".new");
    if (QFileInfo::exists(made) && !QFile::remove(made)) return {};
    if (!QFile::copy(from, made)) return {};
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions kept = QFileInfo::exists(path) ? QFile::permissions(path) : QFile::permissions(made);
    if (!QFile::setPermissions(made, kept | own)) {
        QFile::remove(made);
        return {};
    }
    return made;
}

bool PutInPlace(const QString& made, const QString& path) {
    if (std::rename(QFile::encodeName(made).constData(), QFile::encodeName(path).constData()) == 0) return true;
    QFile::remove(made);
    return false;
}

QString Reason(const QSqlError& error) {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty()) text = error.driverText().trimmed();
    if (text.isEmpty()) text = QStringLiteral("unknown database error");
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return text;
}

QString QuoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

int FindColumn(const QStringList& columns, const QString& name) {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

}  // namespace gravon

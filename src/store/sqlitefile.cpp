/*
 * Opens the program's SQLite files for one store call each, and keeps or replaces them on disk.
 * SqliteFile runs its checks in a fixed order: FileFault on the entry, a write-permission test,
 * CutShortFault on the header, and only then a named QSQLITE connection. The first check that
 * fails sets error_ and fault_ and leaves no connection open. FaultOf sorts database errors into
 * the same SqliteFault kinds. ReplaceWithPristine chains CopyBeside, the caller's prepare step,
 * KeptAsideName and PutInPlace, and removes the copy or moves the kept entry back when a later
 * step fails.
 */
#include "store/sqlitefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "store/filefault.h"

namespace gravon {

namespace {

// The atomic counter gives every SqliteFile a connection name no other live one has, even when
// several threads open files at once, so no two ever share or remove each other's connection.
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
    // size() works without opening the file, so an empty file is reported as empty even when a
    // journal lies beside it.
    QFile file(path);
    const qint64 size = file.size();
    if (size == 0) return QStringLiteral("the file is empty.");
    // A rollback journal or write-ahead log beside the file may still complete it.
    if (QFileInfo::exists(path + QStringLiteral("-journal")) || QFileInfo::exists(path + QStringLiteral("-wal")))
        return {};
    // A file that cannot be opened or lacks the SQLite magic is left for SQLite to report when it
    // opens it, so only real databases are measured.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(100);
    if (!head.startsWith(QByteArrayView("SQLite format 3\0", 16))) return {};
    if (head.size() < 100) return QStringLiteral("it is cut short (%1 bytes, less than its header).").arg(size);
    // Reads header bytes as unsigned values; `word` joins four of them big-endian.
    const auto byte = [&head](int at) { return static_cast<quint32>(static_cast<unsigned char>(head[at])); };
    const auto word = [&byte](int at) { return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3); };
    // The header cannot hold 65536 in two bytes and stores it as 1; for example, bytes 0x10 0x00
    // give 4096.
    const quint32 pageSize = (byte(16) << 8 | byte(17)) == 1 ? 65536 : (byte(16) << 8 | byte(17));
    // A page size that is not a power of two from 512 up means the header cannot be trusted, so
    // the file is left for SQLite to judge.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return {};
    // When the change counters differ the page count may be stale, and 0 marks it unknown.
    const quint32 pages = word(24) == word(92) ? word(28) : 0;
    // With an unknown count the length is rounded up to whole pages, so only a partial last page
    // is caught: 10000 bytes with 4096-byte pages gives 12288, reported as "10000 of 12288"; with
    // a known count of 3 pages, 12288 bytes are needed.
    const qint64 whole = pages > 0 ? qint64(pages) * pageSize : (size + pageSize - 1) / pageSize * pageSize;
    if (size < whole) return QStringLiteral("it is cut short (%1 of %2 bytes).").arg(size).arg(whole);
    return {};
}

}  // namespace

SqliteFile::SqliteFile(const QString& path, Mode mode) : connection_(NextConnectionName()) {
    const QFileInfo info(path);
    QString fault = FileFault(path);
    // Only Write mode asks for write permission, so a read-only file is refused here rather than
    // at its first write.
    if (fault.isEmpty() && mode == Mode::Write && !info.isWritable())
        fault = QStringLiteral("the file may not be written (no write permission)");
    if (!fault.isEmpty()) {
        error_ = fault + QLatin1Char('.');
        // An entry that exists, or a link even when dangling, counts as in the way; otherwise
        // nothing stands at the path.
        fault_ = info.exists() || info.isSymLink() ? SqliteFault::InTheWay : SqliteFault::Missing;
        return;
    }
    // Runs before any connection is made, since SQLite would read the missing pages as zeros.
    error_ = CutShortFault(path);
    if (!error_.isEmpty()) {
        fault_ = SqliteFault::Damaged;
        return;
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db_.isValid()) {
        error_ = QStringLiteral("the SQLite database driver is not available.");
        fault_ = SqliteFault::Other;
        return;
    }
    // As a URI with an explicit mode, SQLite opens the existing file only: a file that
    // vanished since the check above is reported rather than created empty.
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
    // The absolute path is URL-encoded, so characters such as '?' or spaces in it are not read as
    // parts of the URI.
    const QString uri = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)
                        + (mode == Mode::Read ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
    db_.setDatabaseName(uri);
    if (!db_.open()) {
        error_ = Reason(db_.lastError());
        // For example, a file that is not a database fails here with SQLITE_NOTADB and counts as
        // Damaged.
        fault_ = FaultOf(db_.lastError());
    }
}

// The handle is reset before removeDatabase because Qt cannot drop a connection that a
// QSqlDatabase still refers to; queries on db() must be gone by then.
SqliteFile::~SqliteFile() {
    if (db_.isValid()) db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

QStringList SqliteFile::columns(const QString& table, QString& error, SqliteFault* fault) {
    QStringList names;
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(table)))) {
        error = Reason(query.lastError());
        if (fault) *fault = FaultOf(query.lastError());
        return {};
    }
    while (query.next()) names << query.value(1).toString();
    if (names.isEmpty()) {
        error = QStringLiteral("it has no table \"%1\".").arg(table);
        if (fault) *fault = SqliteFault::Damaged;
    }
    return names;
}

SqliteFault FaultOf(const QSqlError& error) {
    // SQLite's primary result codes.
    bool known = false;
    // Extended result codes keep the primary code in the low byte: 261 becomes 5, which counts as
    // Busy. An empty or non-numeric code counts as Other.
    const int code = error.nativeErrorCode().toInt(&known) & 0xff;
    if (!known) return SqliteFault::Other;
    switch (code) {
    case 1:   // SQLITE_ERROR: a missing table, as the store's fixed statements meet it
    case 11:  // SQLITE_CORRUPT
    case 24:  // SQLITE_FORMAT
    case 26:  // SQLITE_NOTADB
        return SqliteFault::Damaged;
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return SqliteFault::Busy;
    case 8:   // SQLITE_READONLY
    case 14:  // SQLITE_CANTOPEN
        return SqliteFault::InTheWay;
    default:
        return SqliteFault::Other;
    }
}

int UserVersion(const QString& path) {
    SqliteFile file(path, SqliteFile::Mode::Read);
    // -1 for every failure, so a caller can tell an unreadable file from one at version 0.
    if (!file.ok()) return -1;
    QSqlQuery query(file.db());
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) return -1;
    return query.value(0).toInt();
}

QString CopyBeside(const QString& from, const QString& path, QString* why) {
    const auto fail = [why](const QString& reason) {
        if (why) *why = reason;
        return QString();
    };
    const QString made = path + QStringLiteral(".new");
    // A copy left from an earlier call is removed first; if it cannot be, nothing is made.
    if (QFileInfo::exists(made) && !QFile::remove(made)) return fail(QStringLiteral("an earlier copy is in the way"));
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return fail(in.errorString());
    // Written whole or not at all: a full disk leaves nothing beside the file.
    QSaveFile out(made);
    if (!out.open(QIODevice::WriteOnly)) return fail(out.errorString());
    const QByteArray bytes = in.readAll();
    if (out.write(bytes) != bytes.size() || !out.commit()) return fail(out.errorString());
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner;
    // Taking the permissions of the file it will replace keeps who may read it unchanged, and
    // adding the owner's bits lets the prepare step write the copy.
    const QFile::Permissions kept = QFileInfo(path).isFile() ? QFile::permissions(path) : QFile::permissions(from);
    if (!QFile::setPermissions(made, kept | own)) {
        QFile::remove(made);
        return fail(QStringLiteral("its permissions could not be set"));
    }
    return made;
}

bool PutInPlace(const QString& made, const QString& path) {
    // QFile::encodeName passes the names to the C library in the local 8-bit encoding.
    if (std::rename(QFile::encodeName(made).constData(), QFile::encodeName(path).constData()) == 0) return true;
    QFile::remove(made);
    return false;
}

QString KeptAsideName(const QString& path) {
    const QString kept = path + QStringLiteral(".damaged");
    // exists() follows links and is false for a dangling one, so isSymLink also counts such a link
    // as taken.
    const auto taken = [](const QString& name) { return QFileInfo::exists(name) || QFileInfo(name).isSymLink(); };
    if (!taken(kept)) return kept;
    // Numbers start at 2 and the first free one is used: ".damaged", then ".damaged-2",
    // ".damaged-3".
    for (int n = 2;; ++n) {
        const QString numbered = kept + QStringLiteral("-%1").arg(n);
        if (!taken(numbered)) return numbered;
    }
}

QString ReplaceWithPristine(const QString& pristine, const QString& path,
                            const std::function<QString(const QString& made)>& prepare, QString& kept) {
    kept.clear();
    if (const QString fault = FileFault(pristine); !fault.isEmpty())
        return QStringLiteral("No new one can be made from the installed \"%1\": %2.").arg(pristine, fault);
    const QString folder = QFileInfo(path).absolutePath();
    // Renaming entries in the folder needs write permission on it, so this is checked before any
    // copy is made.
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("Its folder \"%1\" may not be written, so nothing can take its place: let yourself write "
                              "that folder, or move \"%2\" out of it, then try again.")
            .arg(folder, path);
    QString why;
    const QString made = CopyBeside(pristine, path, &why);
    if (made.isEmpty())
        return QStringLiteral("No new one could be made from the installed \"%1\": %2.").arg(pristine, why);
    if (const QString problem = prepare ? prepare(made) : QString(); !problem.isEmpty()) {
        QFile::remove(made);
        return QStringLiteral("A new one made from the installed \"%1\" could not be written either: %2")
            .arg(pristine, problem);
    }
    const QFileInfo standing(path);
    if (standing.exists() || standing.isSymLink()) {
        const QString aside = KeptAsideName(path);
        // std::rename is used so that errno gives the reason when it fails.
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            QFile::remove(made);
            return QStringLiteral("It could not be kept aside as \"%1\" (%2): move or remove it yourself, then try "
                                  "again.")
                .arg(aside, reason);
        }
        // A journal beside it belongs to it: left there, SQLite would play it into the new file.
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            const QString companion = path + QLatin1String(suffix);
            // Companions follow the kept entry under its name, for example "x.db-wal" becomes
            // "x.db.damaged-wal".
            if (QFileInfo::exists(companion)) QFile::rename(companion, aside + QLatin1String(suffix));
        }
        kept = aside;
    }
    if (!PutInPlace(made, path)) {
        // The kept entry is moved back to its path; its companions stay under the kept name.
        if (!kept.isEmpty()) std::rename(QFile::encodeName(kept).constData(), QFile::encodeName(path).constData());
        kept.clear();
        return QStringLiteral("The new one could not take its place.");
    }
    return {};
}

QString Reason(const QSqlError& error) {
    // SQLite's own message comes first, then the driver's. The full stop lets the reason end a
    // sentence such as "...: file is not a database."
    QString text = error.databaseText().trimmed();
    if (text.isEmpty()) text = error.driverText().trimmed();
    if (text.isEmpty()) text = QStringLiteral("unknown database error");
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return text;
}

QString QuoteIdentifier(const QString& name) {
    QString quoted = name;
    // For example, a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

int FindColumn(const QStringList& columns, const QString& name) {
    // The first match wins when several names differ only in case.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

}  // namespace gravon

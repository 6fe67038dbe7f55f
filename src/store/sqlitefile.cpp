#include "store/sqlitefile.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>

namespace gravon {

namespace {

QString NextConnectionName() {
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("gravon-store-%1").arg(++counter);
}

}  // namespace

SqliteFile::SqliteFile(const QString& path, Mode mode) : connection_(NextConnectionName()) {
    const QFileInfo info(path);
    if (!info.exists()) {
        error_ = QStringLiteral("the file does not exist.");
        return;
    }
    if (!info.isFile()) {
        error_ = QStringLiteral("it is not a file.");
        return;
    }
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

#pragma once
// Raw SQL on a test's own database files, outside the store under test.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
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

}  // namespace gravon::test

#include "store/settings.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <vector>

#include "store/sqlitefile.h"

namespace gravon {

namespace {

const QString kTable = QStringLiteral("Setup");

constexpr SetupField kFields[] = {
    {"PensionCont", &SetupValues::PensionCont, false},
    {"EmployerPenCont", &SetupValues::EmployerPenCont, false},
    {"EmployeeUIF", &SetupValues::EmployeeUIF, true},
    {"EmployerUIF", &SetupValues::EmployerUIF, true},
    {"SkillLevy", &SetupValues::SkillLevy, true},
    {"ProvCont", &SetupValues::ProvCont, false},
    {"EmployerProvCont", &SetupValues::EmployerProvCont, false},
    {"UIFLimit", &SetupValues::UIFLimit, true},
    {"TAIncRate8020", &SetupValues::TAIncRate8020, true},
    {"CompCarFBRate8020", &SetupValues::CompCarFBRate8020, false},
    {"CompCarMPYesNo", nullptr, false},
};

std::vector<const SetupField*> FieldsOf(SetupFields which) {
    std::vector<const SetupField*> list;
    for (const SetupField& f : kFields)
        if (which == SetupFields::All || f.periodic) list.push_back(&f);
    return list;
}

StoreResult Failed(const QString& path, const char* verb, const QString& reason) {
    return StoreResult::Failure(
        path, QStringLiteral("The settings database \"%1\" could not be %2: %3").arg(path, QLatin1String(verb), reason));
}

// The first row of the table, for files that (against the rule) hold more than one.
const QString kFirstRow = QStringLiteral("(SELECT min(rowid) FROM %1)").arg(QuoteIdentifier(kTable));

}  // namespace

std::span<const SetupField> SetupRecord() { return kFields; }

StoreResult ReadSetup(const QString& settingsPath, SetupFields which, SetupValues& values) {
    const auto fields = FieldsOf(which);
    SetupValues read = values;
    {
        SqliteFile file(settingsPath, SqliteFile::Mode::Read);
        if (!file.ok()) return Failed(settingsPath, "read", file.error());
        // Every column of the row, so that a missing field is told from an unreadable one
        // (SQLite would read an unknown quoted name as a text literal).
        QSqlQuery query(file.db());
        const QString sql = QStringLiteral("SELECT * FROM %1 WHERE rowid = %2").arg(QuoteIdentifier(kTable), kFirstRow);
        if (!query.exec(sql)) return Failed(settingsPath, "read", Reason(query.lastError()));
        if (!query.next())
            return Failed(settingsPath, "read", QStringLiteral("the table \"%1\" holds no row.").arg(kTable));
        const QSqlRecord row = query.record();
        std::vector<int> columns;
        for (const SetupField* f : fields) {
            const int column = row.indexOf(QString::fromLatin1(f->name));
            if (column < 0)
                return Failed(settingsPath, "read",
                              QStringLiteral("the table \"%1\" has no field \"%2\".").arg(kTable, QLatin1String(f->name)));
            columns.push_back(column);
        }
        // A field that holds no number is read as 0 and named; the others are read as
        // usual, so that a later save loses nothing that was readable.
        QStringList unreadable;
        for (int i = 0; i < int(fields.size()); ++i) {
            const SetupField& f = *fields[i];
            const QVariant v = query.value(columns[i]);
            bool ok = false;
            double number = v.toDouble(&ok);
            if (v.isNull() || !ok || !std::isfinite(number)) {
                unreadable << QStringLiteral("\"%1\"").arg(QLatin1String(f.name));
                number = 0;
            }
            if (f.number)
                read.*(f.number) = number;
            else
                read.CompCarMPYesNo = number != 0;
        }
        values = read;
        if (!unreadable.isEmpty())
            return Failed(settingsPath, "read",
                          QStringLiteral("the field%1 %2 hold%3 no number and %4 taken as 0.")
                              .arg(unreadable.size() > 1 ? QStringLiteral("s") : QString(),
                                   unreadable.join(QStringLiteral(", ")),
                                   unreadable.size() > 1 ? QString() : QStringLiteral("s"),
                                   unreadable.size() > 1 ? QStringLiteral("are") : QStringLiteral("is")));
    }
    return StoreResult::Success();
}

StoreResult SaveSetup(const QString& settingsPath, SetupFields which, const SetupValues& values) {
    const auto fields = FieldsOf(which);
    SqliteFile file(settingsPath, SqliteFile::Mode::Write);
    if (!file.ok()) return Failed(settingsPath, "written", file.error());
    QSqlDatabase& db = file.db();
    QStringList assignments;
    for (const SetupField* f : fields) assignments << QuoteIdentifier(QString::fromLatin1(f->name)) + QStringLiteral(" = ?");
    if (!db.transaction()) return Failed(settingsPath, "written", Reason(db.lastError()));
    QString problem;
    {
        QSqlQuery query(db);
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = %3")
                                .arg(QuoteIdentifier(kTable), assignments.join(QStringLiteral(", ")), kFirstRow);
        if (!query.prepare(sql)) {
            problem = Reason(query.lastError());
        } else {
            for (const SetupField* f : fields) {
                if (f->number)
                    query.addBindValue(values.*(f->number));
                else
                    query.addBindValue(values.CompCarMPYesNo ? 1 : 0);
            }
            if (!query.exec())
                problem = Reason(query.lastError());
            else if (query.numRowsAffected() < 1)
                problem = QStringLiteral("the table \"%1\" holds no row.").arg(kTable);
        }
    }
    if (!problem.isEmpty()) {
        db.rollback();
        return Failed(settingsPath, "written", problem);
    }
    if (!db.commit()) {
        const QString reason = Reason(db.lastError());
        db.rollback();
        return Failed(settingsPath, "written", reason);
    }
    return StoreResult::Success();
}

}  // namespace gravon

#include "store/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <algorithm>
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

QString FailedText(const QString& path, const char* verb, const QString& reason) {
    return QStringLiteral("The settings database \"%1\" could not be %2: %3").arg(path, QLatin1String(verb), reason);
}

StoreResult Failed(const QString& path, const char* verb, const QString& reason) {
    return StoreResult::Failure(path, FailedText(path, verb, reason));
}

// The first row of the table, for files that (against the rule) hold more than one.
const QString kFirstRow = QStringLiteral("(SELECT min(rowid) FROM %1)").arg(QuoteIdentifier(kTable));
// Every column of that row, so that a missing field is told from an unreadable one
// (SQLite would read an unknown quoted name as a text literal).
const QString kSelectFirstRow = QStringLiteral("SELECT * FROM %1 WHERE rowid = %2").arg(QuoteIdentifier(kTable), kFirstRow);

using FieldList = std::vector<const SetupField*>;

// A field's value in `values`: the number, or the flag as 1 and 0.
double NumberOf(const SetupField& f, const SetupValues& values) {
    return f.number ? values.*(f.number) : (values.CompCarMPYesNo ? 1 : 0);
}

// The value as the field stores it: a number, the flag as the whole number 1 or 0.
QVariant ValueOf(const SetupField& f, const SetupValues& values) {
    return f.number ? QVariant(values.*(f.number)) : QVariant(values.CompCarMPYesNo ? 1 : 0);
}

void SetValue(const SetupField& f, double number, SetupValues& values) {
    if (f.number)
        values.*(f.number) = number;
    else
        values.CompCarMPYesNo = number != 0;
}

// How reading the row went: every field read (fault None), some of them holding no
// number (read as 0, named in `noNumber`), or nothing read, for the fault `reason` tells.
struct RowRead {
    SqliteFault fault = SqliteFault::None;
    QString reason;  // a sentence
    FieldList noNumber;
    bool whole() const { return fault == SqliteFault::None && noNumber.empty(); }
};

// "the field "UIFLimit" holds" / "the fields "A", "B" hold".
QString NoNumberText(const FieldList& fields) {
    QStringList names;
    for (const SetupField* f : fields) names << QStringLiteral("\"%1\"").arg(QLatin1String(f->name));
    return fields.size() > 1 ? QStringLiteral("the fields %1 hold no number").arg(names.join(QStringLiteral(", ")))
                             : QStringLiteral("the field %1 holds no number").arg(names.join(QString()));
}

// Read `fields` of the Setup row of the open database into `values`; only a read without
// a fault changes them.
RowRead ReadOpenRow(QSqlDatabase& db, const FieldList& fields, SetupValues& values) {
    RowRead outcome;
    QSqlQuery query(db);
    if (!query.exec(kSelectFirstRow)) {
        outcome.reason = Reason(query.lastError());
        outcome.fault = FaultOf(query.lastError());
        return outcome;
    }
    if (!query.next()) {
        outcome.reason = QStringLiteral("the table \"%1\" holds no row.").arg(kTable);
        outcome.fault = SqliteFault::Damaged;
        return outcome;
    }
    const QSqlRecord row = query.record();
    std::vector<int> columns;
    for (const SetupField* f : fields) {
        const int column = row.indexOf(QString::fromLatin1(f->name));
        if (column < 0) {
            outcome.reason = QStringLiteral("the table \"%1\" has no field \"%2\".").arg(kTable, QLatin1String(f->name));
            outcome.fault = SqliteFault::Damaged;
            return outcome;
        }
        columns.push_back(column);
    }
    // A field that holds no number is read as 0 and named; the others are read as usual,
    // so that a later save loses nothing that was readable.
    SetupValues read = values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QVariant v = query.value(columns[i]);
        bool ok = false;
        double number = v.toDouble(&ok);
        if (v.isNull() || !ok || !std::isfinite(number)) {
            outcome.noNumber.push_back(fields[i]);
            number = 0;
        }
        SetValue(*fields[i], number, read);
    }
    values = read;
    return outcome;
}

// Read `fields` of the Setup row at `path` as ReadOpenRow does.
RowRead ReadRow(const QString& path, const FieldList& fields, SetupValues& values) {
    SqliteFile file(path, SqliteFile::Mode::Read);
    if (!file.ok()) return {file.fault(), file.error(), {}};
    return ReadOpenRow(file.db(), fields, values);
}

// Set the fields of the first row to their values, bound, inside the caller's
// transaction; the reason when it failed, empty when done.
QString UpdateRow(QSqlDatabase& db, const QStringList& names, const QVariantList& values) {
    QStringList assignments;
    for (const QString& name : names) assignments << QuoteIdentifier(name) + QStringLiteral(" = ?");
    QSqlQuery query(db);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = %3")
                            .arg(QuoteIdentifier(kTable), assignments.join(QStringLiteral(", ")), kFirstRow);
    if (!query.prepare(sql)) return Reason(query.lastError());
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec()) return Reason(query.lastError());
    if (query.numRowsAffected() < 1) return QStringLiteral("the table \"%1\" holds no row.").arg(kTable);
    return {};
}

QString UpdateRow(QSqlDatabase& db, const FieldList& fields, const SetupValues& values) {
    QStringList names;
    QVariantList bound;
    for (const SetupField* f : fields) {
        names << QString::fromLatin1(f->name);
        bound << ValueOf(*f, values);
    }
    return UpdateRow(db, names, bound);
}

// UpdateRow in a transaction of its own: nothing changes when it fails.
template <class Names, class Values>
QString UpdateFirstRow(QSqlDatabase& db, const Names& names, const Values& values) {
    if (!db.transaction()) return Reason(db.lastError());
    QString problem = UpdateRow(db, names, values);
    if (problem.isEmpty() && !db.commit()) problem = Reason(db.lastError());
    if (!problem.isEmpty()) db.rollback();
    return problem;
}

// What a window's save finds in the file it saves into.
struct SaveAttempt {
    SqliteFault fault = SqliteFault::None;
    QString reason;
};

// Write into the readable record at `path` the fields the user changed (their value in
// `values` differs from `shown`) and those that hold no number, leaving every other
// stored value as it is, all while holding the file's write lock; `values` then holds
// the record as stored.
SaveAttempt SaveChanges(const QString& path, const FieldList& fields, const SetupValues& shown, SetupValues& values) {
    SqliteFile file(path, SqliteFile::Mode::Write);
    if (!file.ok()) return {file.fault(), file.error()};
    QSqlDatabase& db = file.db();
    QSqlQuery lock(db);
    if (!lock.exec(QStringLiteral("BEGIN IMMEDIATE"))) return {FaultOf(lock.lastError()), Reason(lock.lastError())};
    const auto failed = [&lock](SqliteFault fault, const QString& reason) {
        lock.exec(QStringLiteral("ROLLBACK"));
        return SaveAttempt{fault, reason};
    };
    SetupValues stored = values;
    const RowRead read = ReadOpenRow(db, fields, stored);
    if (read.fault != SqliteFault::None) return failed(read.fault, read.reason);
    FieldList changed;
    for (const SetupField* f : fields) {
        const bool noNumber = std::find(read.noNumber.begin(), read.noNumber.end(), f) != read.noNumber.end();
        if (noNumber || NumberOf(*f, values) != NumberOf(*f, shown)) changed.push_back(f);
    }
    if (!changed.empty()) {
        if (const QString problem = UpdateRow(db, changed, values); !problem.isEmpty())
            return failed(SqliteFault::Other, problem);
    }
    if (!lock.exec(QStringLiteral("COMMIT"))) return failed(FaultOf(lock.lastError()), Reason(lock.lastError()));
    for (const SetupField* f : changed) SetValue(*f, NumberOf(*f, values), stored);
    values = stored;
    return {};
}

}  // namespace

std::span<const SetupField> SetupRecord() { return kFields; }

StoreResult ReadSetup(const QString& settingsPath, SetupFields which, SetupValues& values) {
    const RowRead read = ReadRow(settingsPath, FieldsOf(which), values);
    if (read.whole()) return StoreResult::Success();
    if (read.fault != SqliteFault::None) return Failed(settingsPath, "read", read.reason);
    return Failed(settingsPath, "read", NoNumberText(read.noNumber) + QStringLiteral(" and taken as 0."));
}

StoreResult ReadSetup(const ProgramFolder& folder, SetupFields which, SetupValues& values) {
    const QString path = folder.settingsPath();
    const FieldList fields = FieldsOf(which);
    const RowRead read = ReadRow(path, fields, values);
    if (read.whole()) return StoreResult::Success();

    SetupValues defaults = values;
    RowRead fallback = ReadRow(folder.defaultSettingsPath(), fields, defaults);
    if (fallback.fault == SqliteFault::None && !fallback.noNumber.empty())
        fallback.reason = NoNumberText(fallback.noNumber) + QLatin1Char('.');
    const QString noDefaults = QStringLiteral(" The installed defaults \"%1\" could not be read either: %2")
                                   .arg(folder.defaultSettingsPath(), fallback.reason);

    if (read.fault == SqliteFault::None) {
        // Only some fields hold no number: each takes its installed default, the others
        // keep what was read.
        if (!fallback.whole())
            return Failed(path, "read", NoNumberText(read.noNumber) + QStringLiteral(" and taken as 0.") + noDefaults);
        for (const SetupField* f : read.noNumber) SetValue(*f, NumberOf(*f, defaults), values);
        const bool one = read.noNumber.size() == 1;
        return Failed(path, "read",
                      NoNumberText(read.noNumber) +
                          (one ? QStringLiteral(". The installed default is used for it, and saving the settings stores it.")
                               : QStringLiteral(". The installed defaults are used for them, and saving the settings "
                                                "stores them.")));
    }
    // Nothing of the file: the calculations go on with the installed defaults.
    if (!fallback.whole()) return Failed(path, "read", read.reason + noDefaults);
    values = defaults;
    // A data folder that could not be made was told of at start.
    if (read.fault == SqliteFault::Missing && !folder.fault().isEmpty()) return StoreResult::Success();
    QString tail = QStringLiteral(" The installed defaults are used instead.");
    if (read.fault == SqliteFault::Missing)
        tail = QStringLiteral(" The installed defaults are used instead; saving the settings makes a new one.");
    else if (GivesWay(read.fault))
        tail = QStringLiteral(" The installed defaults are used instead; saving the settings keeps this file aside "
                              "under another name and starts a new one.");
    return Failed(path, "read", read.reason + tail);
}

StoreResult SaveSetup(const QString& settingsPath, SetupFields which, const SetupValues& values) {
    SqliteFile file(settingsPath, SqliteFile::Mode::Write);
    if (!file.ok()) return Failed(settingsPath, "written", file.error());
    if (const QString problem = UpdateFirstRow(file.db(), FieldsOf(which), values); !problem.isEmpty())
        return Failed(settingsPath, "written", problem);
    return StoreResult::Success();
}

StoreResult SaveSetup(const ProgramFolder& folder, SetupFields which, const SetupValues& shown, SetupValues& values) {
    const QString path = folder.settingsPath();
    const FieldList fields = FieldsOf(which);
    if (!folder.fault().isEmpty() && !QFileInfo::exists(path)) return Failed(path, "written", folder.fault());
    const SaveAttempt attempt = SaveChanges(path, fields, shown, values);
    if (attempt.fault == SqliteFault::None) return StoreResult::Success();
    if (attempt.fault == SqliteFault::Busy)
        return Failed(path, "written",
                      attempt.reason + QStringLiteral(" Another program is using it, so nothing was saved: save the "
                                                      "settings again in a moment."));
    if (!GivesWay(attempt.fault)) return Failed(path, "written", attempt.reason);
    // Nothing readable stands there: the window's settings go into a new file made from
    // the installed defaults, and whatever stood there is kept aside.
    QString kept;
    const QString problem = ReplaceWithPristine(
        folder.defaultSettingsPath(), path,
        [&](const QString& made) {
            SqliteFile file(made, SqliteFile::Mode::Write);
            return file.ok() ? UpdateFirstRow(file.db(), fields, values) : file.error();
        },
        kept);
    if (!problem.isEmpty()) return Failed(path, "written", attempt.reason + QLatin1Char(' ') + problem);
    folder.keepOwn(path);
    if (kept.isEmpty()) return StoreResult::Success();
    return StoreResult::Note(path, QStringLiteral("The settings database \"%1\" could not be used: %2 It is kept as "
                                                  "\"%3\", and the settings are saved in a new one made from the "
                                                  "installed defaults.")
                                       .arg(path, attempt.reason, kept));
}

StoreResult UpgradeSetup(const ProgramFolder& folder) {
    const QString path = folder.settingsPath();
    const int own = UserVersion(path);
    if (own < 0 || UserVersion(folder.defaultSettingsPath()) <= own) return StoreResult::Success();
    // The user's row as it stands, every field by name; a file whose row cannot be read is
    // left for the windows to tell.
    QSqlRecord row;
    {
        SqliteFile file(path, SqliteFile::Mode::Read);
        if (!file.ok()) return Failed(path, "read", file.error());
        QSqlQuery query(file.db());
        if (!query.exec(kSelectFirstRow)) return Failed(path, "read", Reason(query.lastError()));
        if (!query.next()) return Failed(path, "read", QStringLiteral("the table \"%1\" holds no row.").arg(kTable));
        row = query.record();
    }
    const QString made = CopyBeside(folder.defaultSettingsPath(), path);
    if (made.isEmpty())
        return Failed(path, "written",
                      QStringLiteral("no copy of the installed defaults \"%1\" could be made beside it.")
                          .arg(folder.defaultSettingsPath()));
    QString problem;
    {
        SqliteFile file(made, SqliteFile::Mode::Write);
        const QStringList columns = file.ok() ? file.columns(kTable, problem) : QStringList();
        if (!file.ok()) problem = file.error();
        QStringList names;
        QVariantList kept;
        for (int i = 0; i < row.count(); ++i) {
            if (FindColumn(columns, row.fieldName(i)) < 0) continue;
            names << row.fieldName(i);
            kept << row.value(i);
        }
        if (problem.isEmpty() && !names.isEmpty()) problem = UpdateFirstRow(file.db(), names, kept);
    }
    if (!problem.isEmpty()) {
        QFile::remove(made);
        return Failed(path, "written", problem);
    }
    if (!PutInPlace(made, path)) return Failed(path, "written", QStringLiteral("the new file could not take its place."));
    return StoreResult::Success();
}

}  // namespace gravon

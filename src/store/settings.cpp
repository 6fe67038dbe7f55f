#include "store/settings.h"

#include <QFile>
#include <QFileInfo>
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

// How reading the row went: every field read; read, with fields that hold no number
// taken as 0; nothing read because of what the file holds (it is cut short or no
// database, its table, its row or a field is missing); nothing read because the file
// cannot be reached (missing, a folder, no read permission, busy).
enum class RowRead { Read, NoNumber, Damaged, Unreachable };

// Read `fields` of the Setup row at `path` into `values`, with the reason of anything
// short of Read in `reason` (a sentence). Only Read and NoNumber change `values`.
RowRead ReadRow(const QString& path, const std::vector<const SetupField*>& fields, SetupValues& values,
                QString& reason) {
    SetupValues read = values;
    SqliteFile file(path, SqliteFile::Mode::Read);
    if (!file.ok()) {
        reason = file.error();
        return file.damaged() ? RowRead::Damaged : RowRead::Unreachable;
    }
    QSqlQuery query(file.db());
    if (!query.exec(kSelectFirstRow)) {
        reason = Reason(query.lastError());
        return IsDamage(query.lastError()) ? RowRead::Damaged : RowRead::Unreachable;
    }
    if (!query.next()) {
        reason = QStringLiteral("the table \"%1\" holds no row.").arg(kTable);
        return RowRead::Damaged;
    }
    const QSqlRecord row = query.record();
    std::vector<int> columns;
    for (const SetupField* f : fields) {
        const int column = row.indexOf(QString::fromLatin1(f->name));
        if (column < 0) {
            reason = QStringLiteral("the table \"%1\" has no field \"%2\".").arg(kTable, QLatin1String(f->name));
            return RowRead::Damaged;
        }
        columns.push_back(column);
    }
    // A field that holds no number is read as 0 and named; the others are read as usual,
    // so that a later save loses nothing that was readable.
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
    if (unreadable.isEmpty()) return RowRead::Read;
    reason = QStringLiteral("the field%1 %2 hold%3 no number and %4 taken as 0.")
                 .arg(unreadable.size() > 1 ? QStringLiteral("s") : QString(), unreadable.join(QStringLiteral(", ")),
                      unreadable.size() > 1 ? QString() : QStringLiteral("s"),
                      unreadable.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"));
    return RowRead::NoNumber;
}

// Set the named fields of the first row to the values, bound, in one transaction; the
// reason when it failed (nothing changed then), empty when done.
QString UpdateFirstRow(QSqlDatabase& db, const QStringList& names, const QVariantList& values) {
    QStringList assignments;
    for (const QString& name : names) assignments << QuoteIdentifier(name) + QStringLiteral(" = ?");
    if (!db.transaction()) return Reason(db.lastError());
    QString problem;
    {
        QSqlQuery query(db);
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = %3")
                                .arg(QuoteIdentifier(kTable), assignments.join(QStringLiteral(", ")), kFirstRow);
        if (!query.prepare(sql)) {
            problem = Reason(query.lastError());
        } else {
            for (const QVariant& value : values) query.addBindValue(value);
            if (!query.exec())
                problem = Reason(query.lastError());
            else if (query.numRowsAffected() < 1)
                problem = QStringLiteral("the table \"%1\" holds no row.").arg(kTable);
        }
    }
    if (problem.isEmpty() && !db.commit()) problem = Reason(db.lastError());
    if (!problem.isEmpty()) db.rollback();
    return problem;
}

// Where a damaged settings file is kept: its name with ".damaged", and a number after it
// when an earlier one is kept there already.
QString KeptAsideName(const QString& path) {
    const QString kept = path + QStringLiteral(".damaged");
    if (!QFileInfo::exists(kept)) return kept;
    for (int n = 2;; ++n) {
        const QString numbered = kept + QStringLiteral("-%1").arg(n);
        if (!QFileInfo::exists(numbered)) return numbered;
    }
}

}  // namespace

std::span<const SetupField> SetupRecord() { return kFields; }

StoreResult ReadSetup(const QString& settingsPath, SetupFields which, SetupValues& values) {
    QString reason;
    if (ReadRow(settingsPath, FieldsOf(which), values, reason) == RowRead::Read) return StoreResult::Success();
    return Failed(settingsPath, "read", reason);
}

StoreResult ReadSetup(const ProgramFolder& folder, SetupFields which, SetupValues& values) {
    const QString path = folder.settingsPath();
    const auto fields = FieldsOf(which);
    QString reason;
    const RowRead read = ReadRow(path, fields, values, reason);
    if (read == RowRead::Read) return StoreResult::Success();
    if (read == RowRead::NoNumber) return Failed(path, "read", reason);
    // Nothing of the file: the calculations go on with the installed defaults.
    QString told = FailedText(path, "read", reason);
    SetupValues defaults = values;
    QString defaultsReason;
    if (ReadRow(folder.defaultSettingsPath(), fields, defaults, defaultsReason) == RowRead::Read) {
        values = defaults;
        told += read == RowRead::Damaged ? QStringLiteral(" The installed defaults are used instead; saving the settings "
                                                          "keeps this file aside under another name and starts a new one.")
                                         : QStringLiteral(" The installed defaults are used instead.");
    } else {
        told += QStringLiteral(" The installed defaults \"%1\" could not be read either: %2")
                    .arg(folder.defaultSettingsPath(), defaultsReason);
    }
    return StoreResult::Failure(path, told);
}

StoreResult SaveSetup(const QString& settingsPath, SetupFields which, const SetupValues& values) {
    SqliteFile file(settingsPath, SqliteFile::Mode::Write);
    if (!file.ok()) return Failed(settingsPath, "written", file.error());
    QStringList names;
    QVariantList bound;
    for (const SetupField* f : FieldsOf(which)) {
        names << QString::fromLatin1(f->name);
        bound << (f->number ? QVariant(values.*(f->number)) : QVariant(values.CompCarMPYesNo ? 1 : 0));
    }
    if (const QString problem = UpdateFirstRow(file.db(), names, bound); !problem.isEmpty())
        return Failed(settingsPath, "written", problem);
    return StoreResult::Success();
}

StoreResult SaveSetup(const ProgramFolder& folder, SetupFields which, const SetupValues& values) {
    const QString path = folder.settingsPath();
    SetupValues ignored;
    QString damage;
    if (ReadRow(path, FieldsOf(which), ignored, damage) != RowRead::Damaged)
        return SaveSetup(path, which, values);
    // A damaged file is never written into: it is kept aside, and the settings go into a
    // new one made from the installed defaults, which then takes its place.
    const QString made = CopyBeside(folder.defaultSettingsPath(), path);
    if (made.isEmpty() || !SaveSetup(made, which, values)) {
        if (!made.isEmpty()) QFile::remove(made);
        return Failed(path, "written",
                      damage + QStringLiteral(" No new one could be made from the installed defaults \"%1\".")
                                   .arg(folder.defaultSettingsPath()));
    }
    const QString kept = KeptAsideName(path);
    if (!QFile::rename(path, kept)) {
        QFile::remove(made);
        return Failed(path, "written", damage + QStringLiteral(" It could not be kept aside as \"%1\".").arg(kept));
    }
    if (!PutInPlace(made, path)) {
        QFile::rename(kept, path);
        return Failed(path, "written", damage + QStringLiteral(" The new one could not take its place."));
    }
    folder.keepOwn(path);
    return StoreResult::Note(path, QStringLiteral("The settings database \"%1\" was damaged: %2 It is kept as \"%3\", and "
                                                  "the settings are saved in a new one made from the installed defaults.")
                                       .arg(path, damage, kept));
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

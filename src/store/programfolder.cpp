#include "store/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "store/settings.h"
#include "store/sqlitefile.h"

namespace gravon {

namespace {

// The files the program writes that come installed.
const char* const kDatabases[] = {"Settings.db", "Crysprin.db"};

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// Copy the installed `name` from `from` into `to` unless it is there already; false when
// it is missing and could not be copied. The copy is the user's to write.
bool CopyWhenAbsent(const QString& from, const QString& to, const QString& name) {
    const QString target = to + QLatin1Char('/') + name;
    if (QFileInfo::exists(target)) return true;
    if (!QFile::copy(from + QLatin1Char('/') + name, target)) return false;
    return QFile::setPermissions(target, kOwnerOnly);
}

// The user's print database replaced by the installed one when that is of a later
// version: an older one lacks the fields the program now prints, and it holds only the
// last printouts. A copy that cannot be read is left for the print to tell of.
void RefreshPrintDatabase(const ProgramFolder& folder) {
    const QString installed = folder.file(QStringLiteral("Crysprin.db"));
    const int own = UserVersion(folder.crysprinPath());
    if (own < 0 || UserVersion(installed) <= own) return;
    const QString made = CopyBeside(installed, folder.crysprinPath());
    if (!made.isEmpty()) PutInPlace(made, folder.crysprinPath());
}

}  // namespace

ProgramFolder::ProgramFolder(const QString& dir, const QString& dataDir)
    : dir_(QDir(dir).absolutePath()), dataDir_(QDir(dataDir).absolutePath()) {}

ProgramFolder ProgramFolder::OfApplication() { return Locate(QCoreApplication::applicationDirPath()); }

ProgramFolder ProgramFolder::Locate(const QString& dir) {
    if (QFileInfo(dir).isWritable()) {
        const ProgramFolder folder(dir);
        UpgradeSetup(folder);
        return folder;
    }
    const QString userDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (userDataDir.isEmpty() || !QDir().mkpath(userDataDir)) return ProgramFolder(dir);
    QFile::setPermissions(userDataDir, kOwnerOnly | QFile::ExeOwner);
    for (const char* name : kDatabases) {
        if (!CopyWhenAbsent(dir, userDataDir, QLatin1String(name))) return ProgramFolder(dir);
    }
    const ProgramFolder folder(dir, userDataDir);
    RefreshPrintDatabase(folder);
    UpgradeSetup(folder);
    // Also what an earlier run left readable by all.
    for (const QFileInfo& entry : QDir(userDataDir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        folder.keepOwn(entry.absoluteFilePath());
    return folder;
}

void ProgramFolder::keepOwn(const QString& path) const {
    if (dataDir_ != dir_) QFile::setPermissions(path, kOwnerOnly);
}

}  // namespace gravon

#include "store/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace gravon {

namespace {

// The files the program writes that come installed.
const char* const kDatabases[] = {"Settings.db", "Crysprin.db"};

// Copy the installed `name` from `from` into `to` unless it is there already; false when
// it is missing and could not be copied. The copy is the user's to write.
bool CopyWhenAbsent(const QString& from, const QString& to, const QString& name) {
    const QString target = to + QLatin1Char('/') + name;
    if (QFileInfo::exists(target)) return true;
    if (!QFile::copy(from + QLatin1Char('/') + name, target)) return false;
    QFile copy(target);
    return copy.setPermissions(copy.permissions() | QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

ProgramFolder::ProgramFolder(const QString& dir, const QString& dataDir)
    : dir_(QDir(dir).absolutePath()), dataDir_(QDir(dataDir).absolutePath()) {}

ProgramFolder ProgramFolder::OfApplication() { return Locate(QCoreApplication::applicationDirPath()); }

ProgramFolder ProgramFolder::Locate(const QString& dir) {
    if (QFileInfo(dir).isWritable()) return ProgramFolder(dir);
    const QString userDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (userDataDir.isEmpty() || !QDir().mkpath(userDataDir)) return ProgramFolder(dir);
    for (const char* name : kDatabases) {
        if (!CopyWhenAbsent(dir, userDataDir, QLatin1String(name))) return ProgramFolder(dir);
    }
    return ProgramFolder(dir, userDataDir);
}

}  // namespace gravon

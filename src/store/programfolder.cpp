#include "store/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "store/settings.h"
#include "store/sqlitefile.h"

namespace gravon {

namespace {

// The files the program writes that come installed, each with its pristine source.
struct Database {
    const char* name;
    const char* pristine;
};
constexpr Database kDatabases[] = {{"Settings.db", "DefaultSettings.db"}, {"Crysprin.db", "DefaultCrysprin.db"}};

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The user's data folder: $XDG_DATA_HOME, else $HOME/.local/share, with the program's
// name after it (a relative path names no folder); empty with the reason in `why` when
// neither names one.
QString UserDataFolder(QString& why) {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home)) {
            why = QStringLiteral("there is no data folder: neither XDG_DATA_HOME nor HOME names a folder.");
            return {};
        }
        base = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(base + QLatin1Char('/') + QCoreApplication::applicationName());
}

// What one fill of the data folder made, so that a fill that fails takes it all back.
class Made {
public:
    ~Made() {
        if (kept_) return;
        for (auto it = files_.crbegin(); it != files_.crend(); ++it) QFile::remove(*it);
        for (auto it = folders_.crbegin(); it != folders_.crend(); ++it) QDir().rmdir(*it);
    }
    void folder(const QString& path) { folders_ << path; }
    void file(const QString& path) { files_ << path; }
    void keep() { kept_ = true; }

private:
    QStringList folders_;
    QStringList files_;
    bool kept_ = false;
};

// Make `dir` and every folder above it that is missing, each the user's alone; empty
// when done, else why not.
QString MakeFolders(const QString& dir, Made& made) {
    QStringList missing;
    for (QString p = dir; !QFileInfo::exists(p) && !QFileInfo(p).isSymLink(); p = QFileInfo(p).path()) {
        missing.prepend(p);
        if (QFileInfo(p).path() == p) break;
    }
    for (const QString& p : missing) {
        if (::mkdir(QFile::encodeName(p).constData(), 0700) != 0) return ErrnoText();
        made.folder(p);
    }
    if (!QFileInfo(dir).isDir()) return QStringLiteral("something other than a folder stands in its place");
    return {};
}

// Make the data folder and copy each database it lacks from the pristine ones of the
// program folder; empty when done, else why not (and nothing of this fill is left).
QString FillDataFolder(const ProgramFolder& installed, const QString& dataDir) {
    Made made;
    if (const QString why = MakeFolders(dataDir, made); !why.isEmpty())
        return QStringLiteral("the data folder \"%1\" could not be made: %2.").arg(dataDir, why);
    QFile::setPermissions(dataDir, kOwnerOnly | QFile::ExeOwner);
    for (const Database& db : kDatabases) {
        const QString target = dataDir + QLatin1Char('/') + QLatin1String(db.name);
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) continue;
        QString why;
        const QString copy = CopyBeside(installed.file(QLatin1String(db.pristine)), target, &why);
        if (copy.isEmpty() || !QFile::setPermissions(copy, kOwnerOnly) || !PutInPlace(copy, target)) {
            if (!copy.isEmpty()) QFile::remove(copy);
            if (why.isEmpty()) why = QStringLiteral("it could not be put in place");
            return QStringLiteral("the data folder \"%1\" could not be filled: %2 could not be copied into it from "
                                  "\"%3\": %4.")
                .arg(dataDir, QLatin1String(db.name), installed.file(QLatin1String(db.pristine)), why);
        }
        made.file(target);
    }
    made.keep();
    return {};
}

// The user's print database replaced by the pristine one when that is of a later
// version: an older one lacks the fields the program now prints, and it holds only the
// last printouts. A copy that cannot be read is left for the print to tell of.
void RefreshPrintDatabase(const ProgramFolder& folder) {
    const QString pristine = folder.defaultCrysprinPath();
    const int own = UserVersion(folder.crysprinPath());
    if (own < 0 || UserVersion(pristine) <= own) return;
    const QString made = CopyBeside(pristine, folder.crysprinPath());
    if (!made.isEmpty()) PutInPlace(made, folder.crysprinPath());
}

}  // namespace

ProgramFolder::ProgramFolder(const QString& dir, const QString& dataDir, const QString& fault)
    : dir_(QDir(dir).absolutePath()), dataDir_(dataDir.isEmpty() ? QString() : QDir(dataDir).absolutePath()),
      fault_(fault) {}

ProgramFolder ProgramFolder::OfApplication() { return Locate(QCoreApplication::applicationDirPath()); }

ProgramFolder ProgramFolder::Locate(const QString& dir) {
    const bool installed = QFileInfo(dir + QLatin1Char('/') + QLatin1String(kInstalledMark)).isFile();
    if (!installed && QFileInfo(dir).isWritable()) {
        const ProgramFolder folder(dir);
        UpgradeSetup(folder);
        return folder;
    }
    QString why;
    const QString userDataDir = UserDataFolder(why);
    if (userDataDir.isEmpty()) return ProgramFolder(dir, QString(), why);
    if (const QString fault = FillDataFolder(ProgramFolder(dir), userDataDir); !fault.isEmpty())
        return ProgramFolder(dir, userDataDir, fault);
    const ProgramFolder folder(dir, userDataDir);
    RefreshPrintDatabase(folder);
    UpgradeSetup(folder);
    // Also what an earlier run left readable by all.
    for (const QFileInfo& entry : QDir(userDataDir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        folder.keepOwn(entry.absoluteFilePath());
    return folder;
}

QString ProgramFolder::faultMessage() const {
    if (fault_.isEmpty()) return {};
    QString clause = fault_;
    clause[0] = clause[0].toUpper();
    return clause + QStringLiteral(" Settings and printouts cannot be kept in this run; the calculations still work, "
                                   "with the installed default settings.");
}

void ProgramFolder::keepOwn(const QString& path) const {
    if (dataDir_ != dir_) QFile::setPermissions(path, kOwnerOnly);
}

}  // namespace gravon

#pragma once
// The program folder: the executable's folder, where every file the program reads lies.
// The files it writes (the two databases and the start-up preference) lie there too,
// unless this user may not write the folder (a program installed by another user): they
// then lie in the user's own data folder. Windows get both from here, never from a
// global, so tests can point them at temporary folders.

#include <QString>

namespace gravon {

class ProgramFolder {
public:
    // Everything in `dir`.
    explicit ProgramFolder(const QString& dir) : ProgramFolder(dir, dir) {}
    // The program's files in `dir`, the files it writes in `dataDir`.
    ProgramFolder(const QString& dir, const QString& dataDir);

    // The folder of the running executable, as Locate finds it.
    static ProgramFolder OfApplication();

    // `dir` as the program folder. When this user may not write it, the files the program
    // writes lie in the user's data folder (QStandardPaths::AppDataLocation), which with
    // every file in it is made the user's own (no one else may read the names and
    // salaries of the last printouts); the two databases are copied there from `dir` when
    // absent (the user's first run), so each user starts from the installed ones, and
    // the user's print database is replaced by the installed one when that is of a later
    // version (it holds only the last printouts). Should the data folder or a copy not be
    // made, everything stays in `dir`: the settings can still be read, and whatever cannot
    // be written is reported as it is met. Either way settings older than the installed
    // defaults are brought up to them (UpgradeSetup), keeping the user's values.
    static ProgramFolder Locate(const QString& dir);

    const QString& dir() const { return dir_; }
    // Where the files the program writes lie: dir(), or the user's data folder.
    const QString& dataDir() const { return dataDir_; }
    // Program folder + "/" + a file name.
    QString file(const QString& name) const { return dir_ + QLatin1Char('/') + name; }
    // Data folder + "/" + a file name.
    QString dataFile(const QString& name) const { return dataDir_ + QLatin1Char('/') + name; }
    QString settingsPath() const { return dataFile(QStringLiteral("Settings.db")); }
    QString crysprinPath() const { return dataFile(QStringLiteral("Crysprin.db")); }
    // The installed defaults of the settings record, in the program folder.
    QString defaultSettingsPath() const { return file(QStringLiteral("DefaultSettings.db")); }

    // Make a file the program wrote in the data folder the user's own (read and written
    // by the owner alone) when the data folder is the user's; leave it as it is when the
    // data folder is the program folder.
    void keepOwn(const QString& path) const;

private:
    QString dir_;
    QString dataDir_;
};

}  // namespace gravon

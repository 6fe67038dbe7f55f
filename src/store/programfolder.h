#pragma once
// The program folder: the executable's folder, where every file the program reads lies.
// The files it writes (the two databases and the start-up preference) lie there too when
// it is a build's folder that this user may write; an installed program, or a folder this
// user may not write, keeps them in the user's own data folder instead. Windows get both
// from here, never from a global, so tests can point them at temporary folders.

#include <QString>

namespace gravon {

// The file that marks a program folder as installed (cmake --install puts it there): its
// program never writes that folder, whoever runs it.
inline constexpr char kInstalledMark[] = "installed";

class ProgramFolder {
public:
    // Everything in `dir`.
    explicit ProgramFolder(const QString& dir) : ProgramFolder(dir, dir) {}
    // The program's files in `dir`, the files it writes in `dataDir`; `fault`, when not
    // empty, says why `dataDir` could not be made or filled (see fault()).
    ProgramFolder(const QString& dir, const QString& dataDir, const QString& fault = QString());

    // The folder of the running executable, as Locate finds it.
    static ProgramFolder OfApplication();

    // `dir` as the program folder. A build's folder that this user may write keeps the
    // files the program writes. An installed folder (it holds kInstalledMark) or one this
    // user may not write keeps them in the user's data folder: $XDG_DATA_HOME, else
    // $HOME/.local/share, with the program's name. That folder and every file in it are
    // made the user's own (no one else may read the names and salaries of the last
    // printouts); each database it lacks is copied there from the pristine one of `dir`
    // (DefaultSettings.db, DefaultCrysprin.db), and the user's print database is replaced
    // by the pristine one when that is of a later version (it holds only the last
    // printouts). When the data folder cannot be made or filled, nothing half-made is left
    // and fault() says why. Settings older than the installed defaults are brought up to
    // them (UpgradeSetup), keeping the user's values.
    static ProgramFolder Locate(const QString& dir);

    const QString& dir() const { return dir_; }
    // Where the files the program writes lie: dir(), or the user's data folder; empty when
    // the user has none (no home folder).
    const QString& dataDir() const { return dataDir_; }
    // Why the data folder could not be made or filled, as a clause naming it that ends
    // with a full stop ("the data folder \"...\" could not be made: Permission denied.");
    // empty when it holds the program's files. Settings and printouts that are not there
    // then cannot be kept: the stores say so, naming the folder, and read the installed
    // defaults in place of settings that are not there, without a word of their own.
    const QString& fault() const { return fault_; }
    // The message that tells the user of fault() at start; empty when there is none.
    QString faultMessage() const;
    // Program folder + "/" + a file name.
    QString file(const QString& name) const { return dir_ + QLatin1Char('/') + name; }
    // Data folder + "/" + a file name; empty when there is no data folder.
    QString dataFile(const QString& name) const {
        return dataDir_.isEmpty() ? QString() : dataDir_ + QLatin1Char('/') + name;
    }
    QString settingsPath() const { return dataFile(QStringLiteral("Settings.db")); }
    QString crysprinPath() const { return dataFile(QStringLiteral("Crysprin.db")); }
    // The pristine databases, in the program folder: the installed defaults of the
    // settings record and the print database as its script makes it. The program never
    // writes them.
    QString defaultSettingsPath() const { return file(QStringLiteral("DefaultSettings.db")); }
    QString defaultCrysprinPath() const { return file(QStringLiteral("DefaultCrysprin.db")); }

    // Make a file the program wrote in the data folder the user's own (read and written
    // by the owner alone) when the data folder is the user's; leave it as it is when the
    // data folder is the program folder.
    void keepOwn(const QString& path) const;

private:
    QString dir_;
    QString dataDir_;
    QString fault_;
};

}  // namespace gravon

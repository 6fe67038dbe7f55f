#pragma once
// The program folder: the executable's folder, where every file the program reads or
// writes lies. Windows get it from here, never from a global, so tests can point it at a
// temporary folder.

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace gravon {

class ProgramFolder {
public:
    explicit ProgramFolder(QString dir) : dir_(QDir(dir).absolutePath()) {}

    // The folder of the running executable.
    static ProgramFolder OfApplication() { return ProgramFolder(QCoreApplication::applicationDirPath()); }

    const QString& dir() const { return dir_; }
    // Program folder + "/" + a file name.
    QString file(const QString& name) const { return dir_ + QLatin1Char('/') + name; }
    QString settingsPath() const { return file(QStringLiteral("Settings.db")); }
    QString crysprinPath() const { return file(QStringLiteral("Crysprin.db")); }

private:
    QString dir_;
};

}  // namespace gravon

#pragma once
// Tests that touch files work in a temporary program folder with fresh copies of the
// built databases, report templates, background picture and help document.
//
//   TempProgramFolder dir;
//   ASSERT_TRUE(dir.isValid()) << dir.error().toStdString();
//   ReadSetup(dir.folder().settingsPath(), ...);

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "store/programfolder.h"

namespace gravon::test {

class TempProgramFolder {
public:
    // Copies Settings.db and Crysprin.db as their scripts make them, and the pristine
    // DefaultSettings.db and DefaultCrysprin.db, every *.rpt, Gravon.jpg and
    // GV2014Help.pdf from the built program folder.
    TempProgramFolder();

    // False when the folder could not be made or a file could not be copied.
    bool isValid() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

    QString path() const { return dir_.path(); }
    ProgramFolder folder() const { return ProgramFolder(dir_.path()); }

private:
    QTemporaryDir dir_;
    QString error_;
};

// The bytes of the file at `path`; empty when it cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The permission bits of the file or folder at `path` (0700: its owner's alone); -1 when
// there is none.
int FileMode(const QString& path);

// Store tests run without a QApplication; the SQLite driver needs at least a
// QCoreApplication to be found. Makes one when there is none.
void EnsureCoreApplication();

}  // namespace gravon::test

/*
 * Builds the temporary program folder that tests work in by copying the built databases,
 * templates, picture and help document into a QTemporaryDir. It records the first failure in
 * error_ and stops there. It also reads a path's permission bits and makes a QCoreApplication when
 * none exists.
 */
#include "programfolderfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace gravon::test {

namespace {

// Copies the file under its own name. QFile::copy does not overwrite, so a name already present in
// dir fails and fills error.
bool CopyInto(const QString& from, const QString& dir, QString& error) {
    const QString to = QDir(dir).filePath(QFileInfo(from).fileName());
    if (!QFile::copy(from, to)) {
        error = QStringLiteral("cannot copy %1 to %2").arg(from, dir);
        return false;
    }
    // Copies of read-only sources must still be writable by the test.
    QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner | QFile::ReadOwner);
    return true;
}

}  // namespace

TempProgramFolder::TempProgramFolder() {
    if (!dir_.isValid()) {
        error_ = QStringLiteral("cannot make a temporary folder: %1").arg(dir_.errorString());
        return;
    }
    const QDir bin(QStringLiteral(GRAVON_BIN_DIR));
    // The databases as their scripts make them, never what a developer saved or printed
    // in build/bin.
    const QDir made(bin.filePath(QStringLiteral("../data/defaults")));
    QStringList files = {made.filePath(QStringLiteral("Settings.db")), made.filePath(QStringLiteral("Crysprin.db")),
                         bin.filePath(QStringLiteral("DefaultSettings.db")), bin.filePath(QStringLiteral("DefaultCrysprin.db")),
                         bin.filePath(QStringLiteral("Gravon.jpg")),
                         bin.filePath(QStringLiteral("GV2014Help.pdf"))};
    // Takes every *.rpt in the bin folder, however many there are; finding none is not an error.
    for (const QString& rpt : bin.entryList({QStringLiteral("*.rpt")}, QDir::Files)) files << bin.filePath(rpt);
    // Stops at the first failed copy, so error_ is set and isValid() is false; files copied before
    // that stay in the folder.
    for (const QString& f : files)
        if (!CopyInto(f, dir_.path(), error_)) return;
}

int FileMode(const QString& path) {
    struct stat info;
    if (stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    // Masks off the file-type bits of st_mode, leaving the permissions and the setuid, setgid and
    // sticky bits.
    return int(info.st_mode & 07777);
}

void EnsureCoreApplication() {
    if (QCoreApplication::instance()) return;
    // These are statics because QCoreApplication keeps referring to argc and argv for its whole
    // life, which lasts until the process exits.
    static int argc = 1;
    static char name[] = "gravon-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

}  // namespace gravon::test

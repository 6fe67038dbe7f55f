#include "programfolderfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gravon::test {

namespace {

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
    // The installed defaults, never the settings a developer may have saved in build/bin.
    QString settings = QDir(bin.filePath(QStringLiteral("../data/defaults"))).filePath(QStringLiteral("Settings.db"));
    if (!QFileInfo::exists(settings)) settings = bin.filePath(QStringLiteral("Settings.db"));

    QStringList files = {settings, bin.filePath(QStringLiteral("Crysprin.db")), bin.filePath(QStringLiteral("Gravon.jpg")),
                         bin.filePath(QStringLiteral("GV2014Help.pdf"))};
    for (const QString& rpt : bin.entryList({QStringLiteral("*.rpt")}, QDir::Files)) files << bin.filePath(rpt);
    for (const QString& f : files)
        if (!CopyInto(f, dir_.path(), error_)) return;
}

void EnsureCoreApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "gravon-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

}  // namespace gravon::test

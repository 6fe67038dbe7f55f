// Where the files the program writes lie: in the program folder while this user may write
// it, else in the user's own data folder, made from the installed databases on first use
// and kept from then on.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "store/programfolder.h"
#include "support/otheruser.h"
#include "support/programfolderfixture.h"

namespace gravon {
namespace {

enum class DataHome {
    Fresh,        // an empty folder of the user's
    WithSettings, // the user's own settings from an earlier run
    AFile,        // a file stands where the data folder would be made
};

struct Case {
    const char* name;
    bool readOnly;      // the program folder may not be written by the user
    DataHome home;
    bool inUserFolder;  // the written files lie in the user's data folder
};

const Case kCases[] = {
    {"writable folder keeps everything in it", false, DataHome::Fresh, false},
    {"read-only folder, first run copies the databases", true, DataHome::Fresh, true},
    {"read-only folder, a later run keeps the user's settings", true, DataHome::WithSettings, true},
    {"read-only folder, no data folder can be made", true, DataHome::AFile, false},
};

// Locate over a fresh program folder as the case sets it up.
void CheckCase(const Case& c) {
    test::TempProgramFolder dir;
    ASSERT_TRUE(dir.isValid()) << dir.error().toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString dataHome = c.home == DataHome::AFile ? home.filePath("not-a-folder") : home.path();
    if (c.home == DataHome::AFile) {
        QFile file(dataHome);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(userDir.startsWith(dataHome)) << userDir.toStdString();
    const QByteArray userSettings = "the user's own settings";
    if (c.home == DataHome::WithSettings) {
        ASSERT_TRUE(QDir().mkpath(userDir));
        QFile file(userDir + "/Settings.db");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(userSettings);
    }
    const QByteArray installedSettings = test::FileBytes(dir.folder().settingsPath());
    const QByteArray installedCrysprin = test::FileBytes(dir.folder().crysprinPath());
    // Read and searched, never written, as an installed folder is to a user.
    if (c.readOnly) {
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
    }

    ProgramFolder folder = ProgramFolder(dir.path());
    {
        QStringList theUsers = {home.path(), dataHome};
        if (c.home == DataHome::WithSettings) theUsers << userDir << userDir + "/Settings.db";
        test::AsOtherUser user(theUsers);
        ASSERT_TRUE(user.ok()) << user.error().toStdString();
        if (c.readOnly) {
            ASSERT_FALSE(QFileInfo(dir.path()).isWritable());
        }
        folder = ProgramFolder::Locate(dir.path());
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(folder.dir(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(folder.file("Gravon.jpg"), dir.path() + "/Gravon.jpg");  // what it reads stays in the program folder
    const QString dataDir = c.inUserFolder ? QDir(userDir).absolutePath() : QDir(dir.path()).absolutePath();
    EXPECT_EQ(folder.dataDir(), dataDir);
    EXPECT_EQ(folder.settingsPath(), dataDir + "/Settings.db");
    EXPECT_EQ(folder.crysprinPath(), dataDir + "/Crysprin.db");
    if (!c.inUserFolder) {
        EXPECT_FALSE(QFileInfo::exists(userDir + "/Crysprin.db"));
        return;
    }
    EXPECT_EQ(test::FileBytes(folder.settingsPath()), c.home == DataHome::WithSettings ? userSettings : installedSettings);
    EXPECT_EQ(test::FileBytes(folder.crysprinPath()), installedCrysprin);
    EXPECT_TRUE(QFileInfo(folder.settingsPath()).permissions() & QFile::WriteOwner);
    EXPECT_TRUE(QFileInfo(folder.crysprinPath()).permissions() & QFile::WriteOwner);
    // The installed files are as they were.
    EXPECT_EQ(test::FileBytes(dir.folder().settingsPath()), installedSettings);
    EXPECT_EQ(test::FileBytes(dir.folder().crysprinPath()), installedCrysprin);
}

TEST(ProgramFolderTest, WrittenFilesLieWhereTheUserMayWrite) {
    test::EnsureCoreApplication();
    if (const test::AsOtherUser user; !user.ok()) GTEST_SKIP() << user.error().toStdString();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CheckCase(c);
    }
}

}  // namespace
}  // namespace gravon

// Where the files the program writes lie: in the program folder while this user may write
// it, else in the user's own data folder, made from the installed databases on first use
// and kept from then on.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cctype>
#include <string>

#include "store/programfolder.h"
#include "support/otheruser.h"
#include "support/programfolderfixture.h"

namespace gravon {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

class ProgramFolderTest : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramFolderTest, WrittenFilesLieWhereTheUserMayWrite) {
    const Case& c = GetParam();
    test::EnsureCoreApplication();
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
    const QByteArray installedSettings = Bytes(dir.folder().settingsPath());
    const QByteArray installedCrysprin = Bytes(dir.folder().crysprinPath());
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
        if (!user.ok()) GTEST_SKIP() << user.error().toStdString();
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
    EXPECT_EQ(Bytes(folder.settingsPath()), c.home == DataHome::WithSettings ? userSettings : installedSettings);
    EXPECT_EQ(Bytes(folder.crysprinPath()), installedCrysprin);
    EXPECT_TRUE(QFileInfo(folder.settingsPath()).permissions() & QFile::WriteOwner);
    EXPECT_TRUE(QFileInfo(folder.crysprinPath()).permissions() & QFile::WriteOwner);
    // The installed files are as they were.
    EXPECT_EQ(Bytes(dir.folder().settingsPath()), installedSettings);
    EXPECT_EQ(Bytes(dir.folder().crysprinPath()), installedCrysprin);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramFolderTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

}  // namespace
}  // namespace gravon

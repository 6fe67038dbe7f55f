// Where the files the program writes lie: in the program folder while this user may write
// it, else in the user's own data folder, the user's alone, made from the installed
// databases on first use and kept from then on; and how what an earlier version left
// there is brought up to the installed databases.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "store/programfolder.h"
#include "store/settings.h"
#include "support/filesizelimit.h"
#include "support/installedsetup.h"
#include "support/otheruser.h"
#include "support/programfolderfixture.h"
#include "support/storetesthelp.h"

namespace gravon {
namespace {

enum class DataHome {
    Fresh,         // an empty folder of the user's
    WithSettings,  // the user's own settings from an earlier run
    AFile,         // a file stands where the data folder would be made
    NotWritable,   // the home the data folder would be made in may not be written
    Unset,         // neither XDG_DATA_HOME nor HOME is set
    FullDisk,      // the disk fills while the data folder is being filled
};

enum class Kept { InProgramFolder, InUserFolder, Nowhere };

struct Case {
    const char* name;
    bool installed;   // the folder holds the installed mark
    bool readOnly;    // the program folder may not be written by the user
    bool asRoot;      // run by the user who installed it
    DataHome home;
    Kept kept;        // where the written files lie
    const char* fault;  // how fault() begins after the data folder's name
};

const Case kCases[] = {
    {"a build's folder of the user's own keeps everything in it", false, false, false, DataHome::Fresh,
     Kept::InProgramFolder, nullptr},
    {"read-only folder, first run copies the pristine databases", false, true, false, DataHome::Fresh,
     Kept::InUserFolder, nullptr},
    {"read-only folder, a later run keeps the user's settings", false, true, false, DataHome::WithSettings,
     Kept::InUserFolder, nullptr},
    {"installed, run by an ordinary user", true, true, false, DataHome::Fresh, Kept::InUserFolder, nullptr},
    {"installed, run by the user who installed it", true, false, true, DataHome::Fresh, Kept::InUserFolder, nullptr},
    {"installed, a file where the data folder would be", true, true, false, DataHome::AFile, Kept::Nowhere,
     "\" could not be made: Not a directory."},
    {"installed, a home that may not be written", true, true, false, DataHome::NotWritable, Kept::Nowhere,
     "\" could not be made: Permission denied."},
    {"installed, no home at all", true, true, false, DataHome::Unset, Kept::Nowhere, nullptr},
    {"installed, the disk full on the first run", true, false, true, DataHome::FullDisk, Kept::Nowhere,
     "\" could not be filled: Crysprin.db could not be copied into it from \""},
};

// Locate over a fresh program folder as the case sets it up.
void CheckCase(const Case& c) {
    test::TempProgramFolder dir;
    ASSERT_TRUE(dir.isValid()) << dir.error().toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Files a run may have written in the program folder, never a user's first copies.
    ASSERT_EQ(test::ExecSql(dir.folder().settingsPath(), {"UPDATE Setup SET UIFLimit = 1"}), QString());
    ASSERT_EQ(test::ExecSql(dir.folder().crysprinPath(), {"UPDATE IRP5Mon SET Employee = 'root''s printout'"}), QString());
    if (c.installed) {
        QFile mark(dir.path() + "/" + kInstalledMark);
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    }
    const QString dataHome = c.home == DataHome::AFile ? home.filePath("not-a-folder") : home.path();
    if (c.home == DataHome::AFile) {
        QFile file(dataHome);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(userDir.startsWith(dataHome)) << userDir.toStdString();
    const QByteArray userSettings = "the user's own settings";
    if (c.home == DataHome::WithSettings) {
        // As an earlier version left it: readable by all.
        ASSERT_TRUE(QDir().mkpath(userDir));
        QFile file(userDir + "/Settings.db");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(userSettings);
        file.close();
        ASSERT_EQ(chmod(QFile::encodeName(userDir).constData(), 0755), 0);
        ASSERT_EQ(chmod(QFile::encodeName(file.fileName()).constData(), 0644), 0);
    }
    const auto snapshot = [&dir] {
        QStringList files;
        for (const QFileInfo& f : QDir(dir.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            files << f.fileName() + ":" + QString::number(qHash(test::FileBytes(f.absoluteFilePath())));
        return files;
    };
    const QStringList programFolderBefore = snapshot();
    // Read and searched, never written, as an installed folder is to a user.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), c.readOnly ? readOnly : readOnly | QFile::WriteOwner));

    ProgramFolder folder = ProgramFolder(dir.path());
    {
        QStringList theUsers;
        if (c.home != DataHome::NotWritable) theUsers << home.path() << dataHome;
        if (c.home == DataHome::WithSettings) theUsers << userDir << userDir + "/Settings.db";
        if (!c.readOnly) theUsers << dir.path();
        std::optional<test::AsOtherUser> user;
        if (!c.asRoot) {
            user.emplace(theUsers);
            ASSERT_TRUE(user->ok()) << user->error().toStdString();
            ASSERT_EQ(QFileInfo(dir.path()).isWritable(), !c.readOnly);
        }
        if (c.home == DataHome::Unset) {
            qunsetenv("XDG_DATA_HOME");
            qunsetenv("HOME");
        }
        {
            // Room for the settings, not for the print database.
            std::optional<test::FileSizeLimit> full;
            if (c.home == DataHome::FullDisk) full.emplace(QFileInfo(dir.folder().defaultSettingsPath()).size() + 1);
            folder = ProgramFolder::Locate(dir.path());
        }
        qputenv("HOME", savedHome);
    }
    if (getuid() == 0) chown(QFile::encodeName(dir.path()).constData(), 0, 0);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(folder.dir(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(folder.file("Gravon.jpg"), dir.path() + "/Gravon.jpg");  // what it reads stays in the program folder
    if (c.kept != Kept::InProgramFolder) {
        EXPECT_EQ(snapshot(), programFolderBefore) << "the program folder is never written";
    }
    if (c.kept == Kept::Nowhere) {
        EXPECT_FALSE(folder.fault().isEmpty());
        if (c.fault) {
            EXPECT_TRUE(folder.fault().startsWith(QStringLiteral("the data folder \"%1%2").arg(userDir, c.fault)))
                << folder.fault().toStdString();
            EXPECT_EQ(folder.dataDir(), QDir(userDir).absolutePath());
        } else {
            EXPECT_EQ(folder.fault(), "there is no data folder: neither XDG_DATA_HOME nor HOME names a folder.");
            EXPECT_TRUE(folder.settingsPath().isEmpty());
        }
        // Nothing half-made is left.
        EXPECT_FALSE(QFileInfo::exists(userDir));
        if (c.home == DataHome::FullDisk) {
            EXPECT_TRUE(QDir(dataHome).isEmpty());
        }
        return;
    }
    EXPECT_TRUE(folder.fault().isEmpty()) << folder.fault().toStdString();
    const QString dataDir = c.kept == Kept::InUserFolder ? QDir(userDir).absolutePath() : QDir(dir.path()).absolutePath();
    EXPECT_EQ(folder.dataDir(), dataDir);
    EXPECT_EQ(folder.settingsPath(), dataDir + "/Settings.db");
    EXPECT_EQ(folder.crysprinPath(), dataDir + "/Crysprin.db");
    if (c.kept == Kept::InProgramFolder) {
        EXPECT_FALSE(QFileInfo::exists(userDir + "/Crysprin.db"));
        return;
    }
    EXPECT_EQ(test::FileBytes(folder.settingsPath()), c.home == DataHome::WithSettings
                                                          ? userSettings
                                                          : test::FileBytes(dir.folder().defaultSettingsPath()));
    EXPECT_EQ(test::FileBytes(folder.crysprinPath()), test::FileBytes(dir.folder().defaultCrysprinPath()));
    // The names and salaries of the last printouts are the user's alone.
    EXPECT_EQ(test::FileMode(userDir), 0700);
    EXPECT_EQ(test::FileMode(folder.settingsPath()), 0600);
    EXPECT_EQ(test::FileMode(folder.crysprinPath()), 0600);
}

TEST(ProgramFolderTest, WrittenFilesLieWhereTheUserMayWrite) {
    test::EnsureCoreApplication();
    if (const test::AsOtherUser user; !user.ok()) GTEST_SKIP() << user.error().toStdString();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CheckCase(c);
    }
}

// What an earlier version left: settings without a field the installed defaults have,
// a print database without a field the program prints.
enum class Left {
    Older,  // older versions of both
    Alike,  // the installed versions, a field missing all the same (damage, told on use)
};

struct UpgradeCase {
    const char* name;
    bool readOnly;  // the program folder may not be written: the files lie in the user's folder
    Left left;
};

const UpgradeCase kUpgradeCases[] = {
    {"program folder of the user's own, older settings", false, Left::Older},
    {"user's data folder, older settings and print database", true, Left::Older},
    {"user's data folder, files of the installed versions", true, Left::Alike},
};

void CheckUpgrade(const UpgradeCase& c) {
    test::TempProgramFolder dir;
    ASSERT_TRUE(dir.isValid()) << dir.error().toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString dataDir = c.readOnly ? userDir : dir.path();
    const QString settings = dataDir + "/Settings.db";
    const QString crysprin = dataDir + "/Crysprin.db";
    if (c.readOnly) {
        ASSERT_TRUE(QDir().mkpath(userDir));
        ASSERT_TRUE(QFile::copy(dir.folder().settingsPath(), settings));
        ASSERT_TRUE(QFile::copy(dir.folder().crysprinPath(), crysprin));
    }
    const QString version = c.left == Left::Older ? "PRAGMA user_version = 0" : "SELECT 1";
    ASSERT_EQ(test::ExecSql(settings, {"ALTER TABLE Setup DROP COLUMN CompCarMPYesNo",
                                       "UPDATE Setup SET EmployeeUIF = 2, UIFLimit = 12000", version}),
              QString());
    ASSERT_EQ(test::ExecSql(crysprin, {"ALTER TABLE IRP5Mon DROP COLUMN UIFEMPENum",
                                       "UPDATE IRP5Mon SET Employee = 'the last printout'", version}),
              QString());
    const QByteArray leftSettings = test::FileBytes(settings);
    const QByteArray leftCrysprin = test::FileBytes(crysprin);
    if (c.readOnly) {
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
    }
    ProgramFolder folder = ProgramFolder(dir.path());
    {
        test::AsOtherUser user({c.readOnly ? home.path() : dir.path(), dataDir, settings, crysprin});
        ASSERT_TRUE(user.ok()) << user.error().toStdString();
        folder = ProgramFolder::Locate(dir.path());
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(folder.settingsPath(), settings);

    if (c.left == Left::Alike) {
        EXPECT_EQ(test::FileBytes(settings), leftSettings);
        EXPECT_EQ(test::FileBytes(crysprin), leftCrysprin);
        return;
    }
    // The user's values kept, the new field at the installed default.
    SetupValues read;
    const StoreResult readBack = ReadSetup(settings, SetupFields::All, read);
    ASSERT_TRUE(readBack.ok) << readBack.message.toStdString();
    SetupValues expected = InstalledSetup();
    expected.EmployeeUIF = 2;
    expected.UIFLimit = 12000;
    EXPECT_EQ(read, expected);
    EXPECT_EQ(test::QueryValue(settings, "PRAGMA user_version"),
              test::QueryValue(folder.defaultSettingsPath(), "PRAGMA user_version"));
    // The user's print database is the pristine one; a build's program folder keeps its
    // own (the build remakes it).
    if (c.readOnly)
        EXPECT_EQ(test::FileBytes(crysprin), test::FileBytes(dir.folder().defaultCrysprinPath()));
    else
        EXPECT_EQ(test::FileBytes(crysprin), leftCrysprin);
}

TEST(ProgramFolderTest, WhatAnEarlierVersionLeftIsBroughtUpToTheInstalledDatabases) {
    test::EnsureCoreApplication();
    if (const test::AsOtherUser user; !user.ok()) GTEST_SKIP() << user.error().toStdString();
    for (const UpgradeCase& c : kUpgradeCases) {
        SCOPED_TRACE(c.name);
        CheckUpgrade(c);
    }
}

}  // namespace
}  // namespace gravon

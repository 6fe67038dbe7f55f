// The settings record: read and save by field name, the row edited in place, failures
// reported with the file's name.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "store/printstore.h"
#include "store/settings.h"
#include "support/installedsetup.h"
#include "support/otheruser.h"
#include "support/programfolderfixture.h"
#include "support/storetesthelp.h"

namespace gravon {
namespace {

using test::ExecSql;

// Each test gets a fresh program folder; path is its settings database, which SetUp leaves as the
// folder was built.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureCoreApplication();
        ASSERT_TRUE(dir.isValid()) << dir.error().toStdString();
        path = dir.folder().settingsPath();
    }
    test::TempProgramFolder dir;
    QString path;
};

// Eleven values in the declaration order of SetupValues, the last being the flag false; tests
// start reads from these, so a member a read leaves alone still holds its value here and shows up
// when compared.
SetupValues Distinct() {
    return {1.5, 2.5, 0.75, 0.5, 1.25, 3.5, 4.5, 15000.5, 0.2, 0.2, false};
}

TEST_F(SettingsTest, InstalledDefaultsAreRead) {
    // Starting from Distinct, v can only equal InstalledSetup if the read overwrote every member
    // whose installed value differs.
    SetupValues v = Distinct();
    ASSERT_TRUE(ReadSetup(path, SetupFields::All, v).ok);
    EXPECT_EQ(v, InstalledSetup());
}

TEST_F(SettingsTest, AllFieldsRoundTripInTheOneRow) {
    ASSERT_TRUE(SaveSetup(path, SetupFields::All, Distinct()).ok);
    // Saving the same values a second time must still leave one row: the row is updated in place,
    // never joined by a new one.
    ASSERT_TRUE(SaveSetup(path, SetupFields::All, Distinct()).ok);  // the same values again
    SetupValues v;
    ASSERT_TRUE(ReadSetup(path, SetupFields::All, v).ok);
    EXPECT_EQ(v, Distinct());
    EXPECT_EQ(test::QueryValue(path, QStringLiteral("SELECT count(*) FROM Setup")).toInt(), 1);
}

TEST_F(SettingsTest, PeriodicReadsAndSavesOnlyItsFive) {
    const SetupValues mine = Distinct();
    // The Periodic set is EmployeeUIF, EmployerUIF, SkillLevy, UIFLimit and TAIncRate8020; the six
    // other stored members must stay at their installed values.
    ASSERT_TRUE(SaveSetup(path, SetupFields::Periodic, mine).ok);
    SetupValues all;
    ASSERT_TRUE(ReadSetup(path, SetupFields::All, all).ok);
    SetupValues expected = InstalledSetup();
    expected.EmployeeUIF = mine.EmployeeUIF;
    expected.EmployerUIF = mine.EmployerUIF;
    expected.SkillLevy = mine.SkillLevy;
    expected.UIFLimit = mine.UIFLimit;
    expected.TAIncRate8020 = mine.TAIncRate8020;
    EXPECT_EQ(all, expected);

    // A periodic read leaves the members it does not use as they were.
    SetupValues periodic = Distinct();
    // These five were saved from Distinct above, so a read that fills them puts the two zeroed
    // members back to their Distinct values and leaves the six others as Distinct set them.
    periodic.EmployeeUIF = periodic.UIFLimit = 0;
    ASSERT_TRUE(ReadSetup(path, SetupFields::Periodic, periodic).ok);
    EXPECT_EQ(periodic, Distinct());
}

TEST_F(SettingsTest, MaintenancePlanIsAnyNonZeroValue) {
    const struct {
        const char* stored;
        bool expected;
    } cases[] = {{"0", false}, {"1", true}, {"-1", true}, {"2", true}, {"0.5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The value goes into the SQL unquoted, so it is stored as a number, not as text.
        ASSERT_EQ(ExecSql(path, {QStringLiteral("UPDATE Setup SET CompCarMPYesNo = %1").arg(c.stored)}), QString());
        SetupValues v;
        ASSERT_TRUE(ReadSetup(path, SetupFields::All, v).ok);
        EXPECT_EQ(v.CompCarMPYesNo, c.expected);
    }
}

TEST_F(SettingsTest, FaultsAreReportedNamingTheFile) {
    const struct {
        const char* what;
        // Each case damages its own fresh folder, because the damage stays on the file.
        QStringList damage;  // SQL run on the file first; empty: the file is removed
        bool garbage;        // the file is overwritten with text
    } cases[] = {
        {"missing file", {}, false},
        {"damaged file", {}, true},
        {"missing table", {"DROP TABLE Setup"}, false},
        {"missing row", {"DELETE FROM Setup"}, false},
        {"missing field", {"ALTER TABLE Setup DROP COLUMN SkillLevy"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempProgramFolder fresh;
        ASSERT_TRUE(fresh.isValid());
        const QString file = fresh.folder().settingsPath();
        if (c.garbage) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(4096, 'x'));
        } else if (c.damage.isEmpty()) {
            ASSERT_TRUE(QFile::remove(file));
        } else {
            ASSERT_EQ(ExecSql(file, c.damage), QString());
        }

        // v starts from Distinct, so any member a failed read partly filled would show up as a
        // mismatch.
        SetupValues v = Distinct();
        const StoreResult read = ReadSetup(file, SetupFields::All, v);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.file, file);
        EXPECT_TRUE(read.message.startsWith(QStringLiteral("The settings database \"%1\" could not be read: ").arg(file)))
            << read.message.toStdString();
        EXPECT_EQ(v, Distinct()) << "nothing is half read";

        // Saving must fail on the same damage; contains is used because only the quoted path and
        // "could not be written" are fixed here.
        const StoreResult saved = SaveSetup(file, SetupFields::All, InstalledSetup());
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(saved.message.contains(QStringLiteral("\"%1\" could not be written: ").arg(file)))
            << saved.message.toStdString();
        // Only the missing-file case can show whether a save creates a file; the other cases leave
        // one there.
        if (c.damage.isEmpty() && !c.garbage) {
            EXPECT_FALSE(QFileInfo::exists(file)) << "no file is created";
        }
    }
}

// A file that is not what it should be is named with its own fault, read and save
// alike; nothing is read from it and nothing is written into it. A file cut short is
// caught by its length, which SQLite itself would read as zero figures without a word.
TEST_F(SettingsTest, SpoiltFileIsNamedWithItsFault) {
    // The size of the intact settings file, which the expected message for a cut file quotes as
    // the length it should have.
    const qint64 whole = QFileInfo(path).size();
    const QString cut = QStringLiteral("it is cut short (%1 of %2 bytes).");
    // keep is used only by CutShort, and reasons are compared as whole sentences; keeping 4096
    // bytes, for example, must give it is cut short (4096 of <whole> bytes).
    const struct {
        const char* what;
        test::Spoil how;
        qint64 keep;
        QString reason;
    } cases[] = {
        {"cut inside its last page", test::Spoil::CutShort, 5000, cut.arg(5000).arg(whole)},
        {"cut by one byte", test::Spoil::CutShort, whole - 1, cut.arg(whole - 1).arg(whole)},
        {"cut after its first page", test::Spoil::CutShort, 4096, cut.arg(4096).arg(whole)},
        {"cut inside its header", test::Spoil::CutShort, 60, "it is cut short (60 bytes, less than its header)."},
        {"empty", test::Spoil::Empty, 0, "the file is empty."},
        {"a folder in its place", test::Spoil::Folder, 0, "it is a folder, not a file."},
        {"a link to nothing", test::Spoil::DanglingLink, 0, "it is a link to a file that does not exist."},
        {"unreadable", test::Spoil::Unreadable, 0, "the file may not be read (no read permission)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // When the test runs as a user who can read files without read permission, the unreadable
        // case cannot be made, so it is skipped.
        if (c.how == test::Spoil::Unreadable && test::ReadsUnreadableFiles()) continue;  // running as root
        test::TempProgramFolder fresh;
        ASSERT_TRUE(fresh.isValid());
        const QString file = fresh.folder().settingsPath();
        ASSERT_EQ(test::SpoilFile(file, c.how, c.keep), QString());
        // Size and kind are taken after spoiling, so the save is judged against the spoilt entry,
        // not the intact file.
        const QFileInfo before(file);

        SetupValues v = Distinct();
        const StoreResult read = ReadSetup(file, SetupFields::All, v);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.file, file);
        EXPECT_EQ(read.message, QStringLiteral("The settings database \"%1\" could not be read: %2").arg(file, c.reason));
        EXPECT_EQ(v, Distinct()) << "nothing is read";

        // A periodic save, which touches only five fields, must still be turned away with the same
        // reason as the read.
        const StoreResult saved = SaveSetup(file, SetupFields::Periodic, InstalledSetup());
        EXPECT_EQ(saved.message, QStringLiteral("The settings database \"%1\" could not be written: %2").arg(file, c.reason));
        const QFileInfo after(file);
        EXPECT_EQ(after.size(), before.size()) << "nothing is written";
        EXPECT_EQ(after.isDir(), before.isDir());
        // Read and write permission are given back so the temporary folder can be removed at the
        // end of the case.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST_F(SettingsTest, FieldWithoutValueIsReported) {
    // Setup is rebuilt with all eleven columns, but its one row sets only PensionCont, so every
    // other field is NULL.
    ASSERT_EQ(ExecSql(path, {"DROP TABLE Setup",
                             "CREATE TABLE Setup (PensionCont REAL, EmployerPenCont REAL, EmployeeUIF REAL, "
                             "EmployerUIF REAL, SkillLevy REAL, ProvCont REAL, EmployerProvCont REAL, UIFLimit REAL, "
                             "TAIncRate8020 REAL, CompCarFBRate8020 REAL, CompCarMPYesNo INTEGER)",
                             "INSERT INTO Setup (PensionCont) VALUES (0)"}),
              QString());
    SetupValues v;
    const StoreResult read = ReadSetup(path, SetupFields::Periodic, v);
    EXPECT_FALSE(read.ok);
    // Each NULL field the read needs is named, quoted and separated by commas; EmployeeUIF and
    // EmployerUIF are the first two of the five.
    EXPECT_TRUE(read.message.contains(QStringLiteral("\"EmployeeUIF\", \"EmployerUIF\""))) << read.message.toStdString();
}

// One unreadable field is named and read as 0; the others are read, so a save right after
// writes back every readable value unchanged.
TEST_F(SettingsTest, OneUnreadableFieldLeavesTheOthersRead) {
    // Under SQLite's REAL affinity 'abc' cannot become a number and stays stored as text, so this
    // field alone holds no number.
    ASSERT_EQ(ExecSql(path, {"UPDATE Setup SET PensionCont = 'abc'"}), QString());
    SetupValues v = Distinct();
    const StoreResult read = ReadSetup(path, SetupFields::All, v);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.file, path);
    EXPECT_TRUE(read.message.contains(QStringLiteral("the field \"PensionCont\" holds no number"))) << read.message.toStdString();
    // UIFLimit is readable, so it is not named in the message; only the faulty field is.
    EXPECT_FALSE(read.message.contains(QStringLiteral("UIFLimit")));
    SetupValues expected = InstalledSetup();
    // PensionCont reads as 0, not as its installed value nor as Distinct's, while every other
    // member takes the value stored in the file.
    expected.PensionCont = 0;
    EXPECT_EQ(v, expected);

    // Saving what was read writes 0 into PensionCont, after which the whole record reads without
    // fault and matches expected.
    ASSERT_TRUE(SaveSetup(path, SetupFields::All, v).ok);
    SetupValues after;
    ASSERT_TRUE(ReadSetup(path, SetupFields::All, after).ok);
    EXPECT_EQ(after, expected);
}

// The settings of a program folder: a file nothing can be read from gives way to the
// installed defaults and, when the settings are saved, to a new file made from them, what
// stood there kept aside; a field without a number takes its installed default and is
// written on saving; the defaults missing too are told.
TEST_F(SettingsTest, UnreadableSettingsGiveWayToTheInstalledDefaults) {
    const QString asideTail = QStringLiteral(
        " The installed defaults are used instead; saving the settings keeps this file aside under another name "
        "and starts a new one.");
    // KeptAside: the old entry is moved to ".damaged" and a new file is made; Made: a new file is
    // made where none stood; Repaired: the file stays and the bad field is written; Refused: the
    // save fails and the file is left alone.
    enum class Saved { KeptAside, Made, Repaired, Refused };
    const struct {
        const char* what;
        std::optional<test::Spoil> spoil;  // else SQL run on it
        QStringList sql;
        bool defaultsMissing;
        QString readTail;  // how the read's message ends
        Saved saved;
    } cases[] = {
        {"not a database", {}, {}, false, asideTail, Saved::KeptAside},
        {"cut short", test::Spoil::CutShort, {}, false, asideTail, Saved::KeptAside},
        {"a folder in its place", test::Spoil::Folder, {}, false, asideTail, Saved::KeptAside},
        {"a link to nothing", test::Spoil::DanglingLink, {}, false, asideTail, Saved::KeptAside},
        {"missing", test::Spoil::Missing, {},  false,
         " The installed defaults are used instead; saving the settings makes a new one.", Saved::Made},
        {"a field holds no number", {}, {"UPDATE Setup SET UIFLimit = 'abc'"}, false,
         ": the field \"UIFLimit\" holds no number. The installed default is used for it, and saving the settings "
         "stores it.",
         Saved::Repaired},
        {"not a database, the defaults missing too", {}, {}, true,
         " could not be read either: the file does not exist.", Saved::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempProgramFolder fresh;
        ASSERT_TRUE(fresh.isValid());
        const ProgramFolder folder = fresh.folder();
        const QString file = folder.settingsPath();
        // SkillLevy is set to 1.25 first; only the Repaired case, whose file can still be read,
        // keeps it, while the others fall back to the installed value.
        ASSERT_EQ(ExecSql(file, {"UPDATE Setup SET SkillLevy = 1.25"}), QString());
        if (c.spoil) {
            // The 5000 matters only for CutShort; the other spoils ignore it.
            ASSERT_EQ(test::SpoilFile(file, *c.spoil, 5000), QString());
        } else if (c.sql.isEmpty()) {
            // With no spoil and no SQL, plain text over the file makes it something other than a
            // database.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("no settings database at all");
        } else {
            ASSERT_EQ(ExecSql(file, c.sql), QString());
        }
        if (c.defaultsMissing) {
            ASSERT_TRUE(QFile::remove(folder.defaultSettingsPath()));
        }
        const QByteArray left = test::FileBytes(file);

        SetupValues v = Distinct();
        // ReadSetup is given the folder rather than a path, which is what lets it fall back to the
        // installed defaults, found at defaultSettingsPath, when the user's file cannot be used.
        const StoreResult read = ReadSetup(folder, SetupFields::All, v);
        EXPECT_FALSE(read.ok);
        EXPECT_TRUE(read.message.startsWith(QStringLiteral("The settings database \"%1\" could not be read: ").arg(file)))
            << read.message.toStdString();
        EXPECT_TRUE(read.message.endsWith(c.readTail)) << read.message.toStdString();
        // With the defaults missing too nothing is read, so v keeps Distinct.
        SetupValues expected = c.defaultsMissing ? Distinct() : InstalledSetup();
        if (c.saved == Saved::Repaired) expected.SkillLevy = 1.25;  // what could be read is kept
        EXPECT_EQ(v, expected);

        // The user changes nothing but presses "O&K".
        const SetupValues shown = v;
        // The form taking both shown and v writes the settings into the file and hands back in v
        // the record as it then stands.
        const StoreResult saved = SaveSetup(folder, SetupFields::All, shown, v);
        EXPECT_EQ(saved.ok, c.saved != Saved::Refused) << saved.message.toStdString();
        // A dangling link moved aside does not exist for QFileInfo::exists, but it is still a
        // symbolic link, so either test counts as set aside.
        EXPECT_EQ(QFileInfo::exists(file + ".damaged") || QFileInfo(file + ".damaged").isSymLink(),
                  c.saved == Saved::KeptAside);
        if (c.saved == Saved::Refused) {
            EXPECT_EQ(test::FileBytes(file), left) << "nothing is written";
            continue;
        }
        SetupValues after;
        ASSERT_TRUE(ReadSetup(file, SetupFields::All, after).ok);
        EXPECT_EQ(after, expected);
        EXPECT_EQ(v, expected) << "the record as stored";
        if (c.saved == Saved::KeptAside) {
            EXPECT_TRUE(saved.message.startsWith(QStringLiteral("The settings database \"%1\" could not be used: ").arg(file)))
                << saved.message.toStdString();
            EXPECT_TRUE(saved.message.endsWith(QStringLiteral(" It is kept as \"%1.damaged\", and the settings are saved "
                                                              "in a new one made from the installed defaults.")
                                                   .arg(file)))
                << saved.message.toStdString();
            // A folder set aside has no bytes to compare.
            if (!QFileInfo(file + ".damaged").isDir()) {
                EXPECT_EQ(test::FileBytes(file + ".damaged"), left);
            }
        } else {
            // Made and Repaired both succeed with an empty message.
            EXPECT_TRUE(saved.message.isEmpty()) << saved.message.toStdString();
        }
    }
}

// A save writes only what the user changed, reading the record again first: values the
// window could not read (it showed the installed defaults) stay as stored, and the
// window is handed the record as it now stands.
TEST_F(SettingsTest, ASaveWritesOnlyWhatTheUserChanged) {
    // These three stored fields now differ from the installed values the window shows, so the test
    // can tell when a save overwrites them with what was only shown.
    ASSERT_EQ(ExecSql(path, {"UPDATE Setup SET SkillLevy = 1.25, PensionCont = 7.5, CompCarMPYesNo = 0"}), QString());
    const ProgramFolder folder = dir.folder();
    const SetupValues shown = InstalledSetup();  // as a window shows them when the file was locked
    const struct {
        const char* what;
        SetupFields fields;
        // change is applied to the window's copy and also to a copy of the stored record; the
        // latter is what the file must hold when only the user's edits are laid over it.
        void (*change)(SetupValues&);
    } cases[] = {
        {"one rate", SetupFields::Periodic, [](SetupValues& v) { v.EmployeeUIF = 2.5; }},
        {"the flag and a rate", SetupFields::All, [](SetupValues& v) {
             v.CompCarMPYesNo = false;
             v.ProvCont = 3;
         }},
        {"nothing", SetupFields::All, [](SetupValues&) {}},
    };
    SetupValues stored;
    ASSERT_TRUE(ReadSetup(path, SetupFields::All, stored).ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetupValues v = shown;
        c.change(v);
        SetupValues changed = stored;
        c.change(changed);
        const StoreResult saved = SaveSetup(folder, c.fields, shown, v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        SetupValues after;
        ASSERT_TRUE(ReadSetup(path, SetupFields::All, after).ok);
        EXPECT_EQ(after, changed);
        EXPECT_EQ(after.SkillLevy, 1.25);
        // After an All save the whole stored record is handed back; after a Periodic save only the
        // five periodic members are, and of those only SkillLevy differs from what the window
        // held, so handed is v with SkillLevy 1.25.
        SetupValues handed = c.fields == SetupFields::All ? changed : v;
        if (c.fields == SetupFields::Periodic) handed.SkillLevy = 1.25;
        EXPECT_EQ(v, handed);
        // Each case starts from what the one before it left stored.
        stored = after;
    }
}

// A lock that another program lets go of in a moment is waited for: the save goes in.
TEST_F(SettingsTest, ABriefLockIsWaitedFor) {
    std::promise<void> locked;
    std::thread other([this, &locked] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other-program");
            db.setDatabaseName(path);
            // An exclusive transaction keeps every other connection from writing until it ends.
            const bool held = db.open() && QSqlQuery(db).exec("BEGIN EXCLUSIVE");
            // The signal comes only once the lock is held, so the save below starts while the file
            // is locked.
            locked.set_value();
            // The lock is held for 30 ms; the save must wait it out rather than fail on its first
            // attempt.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            if (held) QSqlQuery(db).exec("ROLLBACK");
            db.close();
        }
        // The connection is removed only after db has gone out of scope, since Qt warns when a
        // connection still in use is removed.
        QSqlDatabase::removeDatabase("other-program");
    });
    locked.get_future().wait();
    const SetupValues shown = InstalledSetup();
    SetupValues v = shown;
    v.EmployeeUIF = 2.5;
    const StoreResult saved = SaveSetup(dir.folder(), SetupFields::Periodic, shown, v);
    // The other thread is joined before the checks, so its lock and connection are gone when the
    // file is queried.
    other.join();
    EXPECT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(test::QueryValue(path, "SELECT EmployeeUIF FROM Setup").toDouble(), 2.5);
}

// An entry that the user who runs the program may not read or write, in a folder of the
// user's: saving the settings or printing keeps it aside and starts a new file; where not
// even that can be done, the message names what is in the way and what to do.
TEST(EntriesInTheWay, AreKeptAsideOrNamed) {
    test::EnsureCoreApplication();
    // A default-constructed AsOtherUser that is not ok means no other user is available, so the
    // test is skipped.
    if (const test::AsOtherUser probe; !probe.ok()) GTEST_SKIP() << probe.error().toStdString();
    enum class Entry { Unreadable, ReadOnly, InAFolderTheUserMayNotWrite };
    const struct {
        const char* what;
        Entry entry;
        QString reason;
    } cases[] = {
        {"a file the user may not read", Entry::Unreadable, "the file may not be read (no read permission)."},
        {"a file the user may not write", Entry::ReadOnly, "the file may not be written (no write permission)."},
        {"a folder the user may not write", Entry::InAFolderTheUserMayNotWrite, ""},
    };
    for (const auto& c : cases) {
        // Each case is run once against the settings database and once against the print database.
        for (const bool print : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (print ? ", the print database" : ", the settings"));
            test::TempProgramFolder dir;
            ASSERT_TRUE(dir.isValid());
            const ProgramFolder folder = dir.folder();
            const QString file = print ? folder.crysprinPath() : folder.settingsPath();
            // The folder and the file are handed to AsOtherUser; in the third case the folder is
            // taken out of this list, alongside being made read and search only.
            QStringList handed = {dir.path(), file};
            // Write only, read only, or read-write that is then narrowed to read only just below,
            // where the folder itself is also made unwritable.
            const QFile::Permissions mode = c.entry == Entry::Unreadable ? QFile::WriteOwner
                                            : c.entry == Entry::ReadOnly ? QFile::ReadOwner
                                                                         : QFile::ReadOwner | QFile::WriteOwner;
            ASSERT_TRUE(QFile::setPermissions(file, mode));
            if (c.entry == Entry::InAFolderTheUserMayNotWrite) {
                ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner));
                ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                                  QFile::ExeOther));
                handed.removeFirst();
            }
            const QByteArray left = test::FileBytes(file);
            StoreResult r;
            {
                test::AsOtherUser user(handed);
                ASSERT_TRUE(user.ok()) << user.error().toStdString();
                if (print) {
                    r = WritePrintTables(folder, {PrintTableWrite::SingleRow("spryla", {{"AGE", 42}})});
                } else {
                    SetupValues v = InstalledSetup();
                    const SetupValues shown = v;
                    v.EmployeeUIF = 2.5;
                    r = SaveSetup(folder, SetupFields::Periodic, shown, v);
                }
            }
            // Write permission on the folder is given back so the checks can reach the file and
            // the folder can be removed.
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            const QString kind = print ? QStringLiteral("print") : QStringLiteral("settings");
            if (c.entry == Entry::InAFolderTheUserMayNotWrite) {
                EXPECT_FALSE(r.ok);
                EXPECT_TRUE(r.message.startsWith(
                    QStringLiteral("The %1 database \"%2\" could not be written: the file may not be written (no write "
                                   "permission). ")
                        .arg(kind, file)))
                    << r.message.toStdString();
                EXPECT_TRUE(r.message.endsWith(QStringLiteral("Its folder \"%1\" may not be written, so nothing can take "
                                                              "its place: let yourself write that folder, or move "
                                                              "\"%2\" out of it, then try again.")
                                                   .arg(dir.path(), file)))
                    << r.message.toStdString();
                // The file is made readable again before its bytes are compared.
                QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
                EXPECT_EQ(test::FileBytes(file), left) << "nothing changes";
                continue;
            }
            EXPECT_TRUE(r.ok) << r.message.toStdString();
            EXPECT_TRUE(r.message.startsWith(QStringLiteral("The %1 database \"%2\" could not be used: %3 It is kept as "
                                                            "\"%2.damaged\"")
                                                 .arg(kind, file, c.reason)))
                << r.message.toStdString();
            // The copy set aside keeps the file's own permissions, so it is made readable before
            // its bytes are compared.
            QFile::setPermissions(file + ".damaged", QFile::ReadOwner | QFile::WriteOwner);
            EXPECT_EQ(test::FileBytes(file + ".damaged"), left);
            if (print) {
                EXPECT_EQ(test::QueryValue(file, "SELECT AGE FROM spryla").toInt(), 42);
            } else {
                EXPECT_EQ(test::QueryValue(file, "SELECT EmployeeUIF FROM Setup").toDouble(), 2.5);
            }
        }
    }
}

}  // namespace
}  // namespace gravon

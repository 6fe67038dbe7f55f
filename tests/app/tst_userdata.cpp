// The users' data. An installed program, or a program folder not writable by the one who
// runs it: the user prints, saves a setting and keeps the about box closed as anywhere
// else, all of it in the user's own data folder, which no one else may read, while the
// program folder stays as it was, root's run included; a data folder of an earlier
// version is brought up to the installed databases. Settings that cannot be read give way
// to the installed defaults, are never overwritten with values the window could not read,
// and are kept aside when the settings are saved; a print database that cannot be used
// gives way to a pristine one; a data folder that cannot be made is told once, at start.

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/shellfixture.h"
#include "app/startuppreference.h"
#include "periodic/frmmonthly.h"
#include "report/reportpreview.h"
#include "store/settings.h"
#include "support/filesizelimit.h"
#include "support/installedsetup.h"
#include "support/modalcatcher.h"
#include "support/otheruser.h"
#include "support/storetesthelp.h"
#include "support/windowtest.h"

using namespace gravon;
using namespace gravon::test;

// A home of the user's own as XDG_DATA_HOME, and the program's data folder in it (not
// made yet).
struct UsersHome {
    UsersHome() {
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QTemporaryDir home;
    QString userDir;
};

// Every entry of a folder with a digest of its bytes: what a run may have changed there.
QStringList Snapshot(const QString& dir) {
    QStringList entries;
    for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        entries << f.fileName() + ":" + QString::number(qHash(FileBytes(f.absoluteFilePath())));
    return entries;
}

// Holds the database at `path` locked, as another program writing it does, until it goes.
class HeldLock {
public:
    explicit HeldLock(const QString& path) {
        db_ = QSqlDatabase::addDatabase("QSQLITE", "held-lock");
        db_.setDatabaseName(path);
        locked_ = db_.open() && QSqlQuery(db_).exec("BEGIN EXCLUSIVE");
    }
    ~HeldLock() { release(); }
    bool locked() const { return locked_; }
    void release() {
        if (!db_.isValid()) return;
        if (locked_) QSqlQuery(db_).exec("ROLLBACK");
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase("held-lock");
        locked_ = false;
    }

private:
    QSqlDatabase db_;
    bool locked_ = false;
};

// Ways a settings file is damaged.
enum class Damage { CutShort, NotADatabase, NoTable, NoField, NoRow };

class TestUserData : public QObject {
    Q_OBJECT

    // The folder and every file in it are the user's alone.
    static void checkOwnersOnly(const QString& dir) {
        QCOMPARE(FileMode(dir), 0700);
        const QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(files.contains("Settings.db") && files.contains("Crysprin.db") && files.contains("Gravon2014.ini"));
        for (const QString& file : files) QVERIFY2(FileMode(QDir(dir).filePath(file)) == 0600, qPrintable(file));
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void theProgramFolderIsNeverWritten_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("asRoot");  // the user who installed it, who may write the folder
        QTest::newRow("a build's folder the user may not write") << false << false;
        QTest::newRow("installed, run by an ordinary user") << true << false;
        QTest::newRow("installed, run by root") << true << true;
    }
    void theProgramFolderIsNeverWritten() {
        QFETCH(bool, installed);
        QFETCH(bool, asRoot);
        TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        if (installed) QVERIFY(QFile(dir.path() + "/" + kInstalledMark).open(QIODevice::WriteOnly));
        const UsersHome users;
        QVERIFY(users.home.isValid());
        const QString& userDir = users.userDir;
        const QStringList programFolder = Snapshot(dir.path());
        if (!asRoot)
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                          QFile::ExeOther));
        {
            std::optional<AsOtherUser> user;
            if (!asRoot) {
                user.emplace(QStringList{users.home.path()});
                if (!user->ok()) QSKIP(qPrintable(user->error()));
                QVERIFY(!QFileInfo(dir.path()).isWritable());
            }

            auto shell = StartShell(ProgramFolder::Locate(dir.path()));
            QCOMPARE(shell->app.folder.dataDir(), QDir(userDir).absolutePath());
            QCOMPARE(QString::fromStdString(shell->state.SettingsPath), userDir + "/Settings.db");
            QCOMPARE(QString::fromStdString(shell->state.CrysprinPath), userDir + "/Crysprin.db");
            QVERIFY(!ReadViewAbout(shell->app.folder));  // kept closed as the user chose

            ModalCatcher catcher;
            shell->choose("mnuMonthly");
            ChildWindow* w = shell->window("frmMonthly");
            QVERIFY(w);
            Type(w, "silgEdit10", "20000");
            Click(w, "cmdPrint");
            Click(w, "cmdVR");
            QVERIFY2(catcher.count() == 0, qPrintable(catcher.last().text));
            ReportPreview* preview = shell->report.lastPreview();
            QVERIFY(preview);
            QCOMPARE(ReadPrintRow(shell->app.folder.crysprinPath(), "IRP5Mon").value("SalNum").toDouble(), 20000.0);
            preview->close();

            Click(w, "cmdSettings");
            Type(w, "numUIFLimit", "10000");
            Click(w, "cmdSetupOK");
            QVERIFY2(catcher.count() == 0, qPrintable(catcher.last().text));
            SetupValues read;
            QVERIFY(ReadSetup(shell->app.folder.settingsPath(), SetupFields::Periodic, read));
            QCOMPARE(read.UIFLimit, 10000.0);

            // The next run finds what this one saved.
            shell.reset();
            shell = StartShell(ProgramFolder::Locate(dir.path()));
            shell->choose("mnuMonthly");
            auto* monthly = qobject_cast<frmMonthly*>(shell->window("frmMonthly"));
            QVERIFY(monthly);
            QCOMPARE(monthly->setupValues().UIFLimit, 10000.0);
        }
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        checkOwnersOnly(userDir);
        QCOMPARE(Snapshot(dir.path()), programFolder);
    }

    // The data folder of a user who ran an earlier version: its print table lacks a field
    // that the program now prints, its settings a field that the installed defaults
    // have, and the folder and files are readable by all. The next start prints, keeps
    // the user's settings with the new field added, and makes it all the user's own.
    void earlierVersionsDataIsBroughtUpToTheInstalledOnes() {
        TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        const UsersHome users;
        QVERIFY(users.home.isValid());
        const QString& userDir = users.userDir;
        QVERIFY(QDir().mkpath(userDir));
        const QString userSettings = userDir + "/Settings.db";
        const QString userCrysprin = userDir + "/Crysprin.db";
        QVERIFY(QFile::copy(dir.folder().settingsPath(), userSettings));
        QVERIFY(QFile::copy(dir.folder().crysprinPath(), userCrysprin));
        QCOMPARE(ExecSql(userSettings, {"ALTER TABLE Setup DROP COLUMN CompCarFBRate8020",
                                        "UPDATE Setup SET UIFLimit = 10000, PensionCont = 7.5", "PRAGMA user_version = 0"}),
                 QString());
        QCOMPARE(ExecSql(userCrysprin, {"ALTER TABLE IRP5Mon DROP COLUMN UIFEMPENum",
                                        "UPDATE IRP5Mon SET Employee = 'an earlier printout'", "PRAGMA user_version = 0"}),
                 QString());
        const QFile::Permissions readableByAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(userDir, readableByAll | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        for (const QString& file : {userSettings, userCrysprin}) QVERIFY(QFile::setPermissions(file, readableByAll));
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        {
            AsOtherUser user({users.home.path(), userDir, userSettings, userCrysprin});
            if (!user.ok()) QSKIP(qPrintable(user.error()));
            auto shell = StartShell(ProgramFolder::Locate(dir.path()));
            QCOMPARE(shell->app.folder.dataDir(), QDir(userDir).absolutePath());

            ModalCatcher catcher;
            shell->choose("mnuMonthly");
            auto* w = qobject_cast<frmMonthly*>(shell->window("frmMonthly"));
            QVERIFY(w);
            QCOMPARE(w->setupValues().UIFLimit, 10000.0);
            Type(w, "silgEdit10", "20000");
            Click(w, "cmdCalculate");
            Click(w, "cmdPrint");
            Click(w, "cmdVR");
            QVERIFY2(catcher.count() == 0, qPrintable(catcher.last().text));
            QVERIFY(shell->report.lastPreview());
            shell->report.lastPreview()->close();
            QCOMPARE(ReadPrintRow(userCrysprin, "IRP5Mon").value("UIFEMPENum").toDouble(), 100.0);
        }
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SetupValues kept;
        QVERIFY(ReadSetup(userSettings, SetupFields::All, kept));
        SetupValues expected = InstalledSetup();
        expected.UIFLimit = 10000;
        expected.PensionCont = 7.5;
        QCOMPARE(kept, expected);
        checkOwnersOnly(userDir);
    }

    // A damaged settings file is told when a window reads it; the window then works and
    // prints with the installed defaults, and the file stays as it is until the settings
    // are saved, which keeps it aside and saves into a new one.
    void damagedSettingsGiveWayToTheInstalledDefaults_data() {
        QTest::addColumn<int>("damage");
        QTest::newRow("cut short") << int(Damage::CutShort);
        QTest::newRow("not a database") << int(Damage::NotADatabase);
        QTest::newRow("its table missing") << int(Damage::NoTable);
        QTest::newRow("a field missing") << int(Damage::NoField);
        QTest::newRow("its row missing") << int(Damage::NoRow);
    }
    void damagedSettingsGiveWayToTheInstalledDefaults() {
        QFETCH(int, damage);
        TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        const QString settings = dir.folder().settingsPath();
        switch (Damage(damage)) {
        case Damage::CutShort: QCOMPARE(SpoilFile(settings, Spoil::CutShort, 5000), QString()); break;
        case Damage::NotADatabase: {
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("the settings, overwritten by something else entirely");
            break;
        }
        case Damage::NoTable: QCOMPARE(ExecSql(settings, {"DROP TABLE Setup"}), QString()); break;
        case Damage::NoField: QCOMPARE(ExecSql(settings, {"ALTER TABLE Setup DROP COLUMN UIFLimit"}), QString()); break;
        case Damage::NoRow: QCOMPARE(ExecSql(settings, {"DELETE FROM Setup"}), QString()); break;
        }
        const QByteArray damaged = FileBytes(settings);

        auto shell = StartShell(dir.folder());
        ModalCatcher catcher;
        shell->choose("mnuMonthly");
        ChildWindow* w = shell->window("frmMonthly");
        QVERIFY(w);
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY2(catcher.last().text.startsWith(QString("The settings database \"%1\" could not be read: ").arg(settings)),
                 qPrintable(catcher.last().text));
        QVERIFY2(catcher.last().text.endsWith(" The installed defaults are used instead; saving the settings keeps this "
                                              "file aside under another name and starts a new one."),
                 qPrintable(catcher.last().text));

        Type(w, "silgEdit10", "20000");
        Click(w, "cmdCalculate");
        QCOMPARE(Shows(w, "numMAns1"), QString("148.72"));  // 1 % of the 14 872 limit
        QCOMPARE(Shows(w, "numMAns3"), QString("200.00"));  // 1 % skills levy
        Click(w, "cmdPrint");
        Click(w, "cmdVR");
        QCOMPARE(catcher.count(), 1);
        QVERIFY(shell->report.lastPreview());
        shell->report.lastPreview()->close();
        QCOMPARE(ReadPrintRow(dir.folder().crysprinPath(), "IRP5Mon").value("UIFEMPENum").toDouble(), 148.72);
        QCOMPARE(FileBytes(settings), damaged);

        Click(w, "cmdSettings");
        Type(w, "numUIFLimit", "15000");
        Click(w, "cmdSetupOK");
        QCOMPARE(catcher.count(), 2);
        const QString kept = settings + ".damaged";
        QCOMPARE(catcher.last().icon, QMessageBox::Information);
        QVERIFY2(catcher.last().text.startsWith(QString("The settings database \"%1\" could not be used: ").arg(settings)),
                 qPrintable(catcher.last().text));
        QVERIFY2(catcher.last().text.endsWith(QString(" It is kept as \"%1\", and the settings are saved in a new one "
                                                      "made from the installed defaults.").arg(kept)),
                 qPrintable(catcher.last().text));
        QCOMPARE(FileBytes(kept), damaged);
        SetupValues saved;
        QVERIFY(ReadSetup(settings, SetupFields::All, saved));
        SetupValues expected = InstalledSetup();
        expected.UIFLimit = 15000;
        QCOMPARE(saved, expected);
    }

    // A second damage is kept beside the first, never over it.
    void aSecondDamagedSettingsFileIsKeptBesideTheFirst() {
        TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        const QString settings = dir.folder().settingsPath();
        const QByteArray first = "the first damaged settings";
        const QByteArray second = "the second damaged settings";
        for (const QByteArray& bytes : {first, second}) {
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            file.close();
            SetupValues values = InstalledSetup();
            const StoreResult saved = SaveSetup(dir.folder(), SetupFields::Periodic, values, values);
            QVERIFY2(saved && !saved.message.isEmpty(), qPrintable(saved.message));
        }
        QCOMPARE(FileBytes(settings + ".damaged"), first);
        QCOMPARE(FileBytes(settings + ".damaged-2"), second);
        SetupValues read;
        QVERIFY(ReadSetup(settings, SetupFields::All, read));
        QCOMPARE(read, InstalledSetup());
    }

    // A field that holds no number takes its installed default, on screen and in print,
    // and saving the settings stores it.
    void aFieldWithoutANumberTakesItsInstalledDefault() {
        TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        const QString settings = dir.folder().settingsPath();
        QCOMPARE(ExecSql(settings, {"UPDATE Setup SET UIFLimit = 'abc', SkillLevy = 1.25"}), QString());
        auto shell = StartShell(dir.folder());
        ModalCatcher catcher;
        shell->choose("mnuMonthly");
        ChildWindow* w = shell->window("frmMonthly");
        QVERIFY(w);
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().text, QString("The settings database \"%1\" could not be read: the field \"UIFLimit\" "
                                              "holds no number. The installed default is used for it, and saving "
                                              "the settings stores it.")
                                          .arg(settings));
        Type(w, "silgEdit10", "20000");
        Click(w, "cmdCalculate");
        QCOMPARE(Shows(w, "numMAns1"), QString("148.72"));  // 1 % of the installed 14 872 limit
        QCOMPARE(Shows(w, "numMAns3"), QString("250.00"));  // the stored 1.25 % skills levy
        Click(w, "cmdPrint");
        Click(w, "cmdVR");
        QCOMPARE(catcher.count(), 1);
        QVERIFY(shell->report.lastPreview());
        shell->report.lastPreview()->close();
        QCOMPARE(ReadPrintRow(dir.folder().crysprinPath(), "IRP5Mon").value("UIFEMPENum").toDouble(), 148.72);

        Click(w, "cmdSettings");
        Click(w, "cmdSetupOK");
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(QueryValue(settings, "SELECT UIFLimit FROM Setup").toDouble(), 14872.0);
        QCOMPARE(QueryValue(settings, "SELECT SkillLevy FROM Setup").toDouble(), 1.25);
    }

    // Settings a user deleted to start afresh: the installed defaults, and a new file
    // made from them when the settings are saved, which every later window reads.
    void missingSettingsAreMadeAnewOnSaving() {
        TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        const QString settings = dir.folder().settingsPath();
        QVERIFY(QFile::remove(settings));
        auto shell = StartShell(dir.folder());
        ModalCatcher catcher;
        shell->choose("mnuMonthly");
        ChildWindow* w = shell->window("frmMonthly");
        QVERIFY(w);
        QCOMPARE(catcher.count(), 1);
        QVERIFY2(catcher.last().text.endsWith("the file does not exist. The installed defaults are used instead; saving "
                                              "the settings makes a new one."),
                 qPrintable(catcher.last().text));
        Click(w, "cmdSettings");
        Type(w, "numEmpEUIF", "2");
        Click(w, "cmdSetupOK");
        QVERIFY2(catcher.count() == 1, qPrintable(catcher.last().text));
        SetupValues saved;
        QVERIFY(ReadSetup(settings, SetupFields::All, saved));
        SetupValues expected = InstalledSetup();
        expected.EmployeeUIF = 2;
        QCOMPARE(saved, expected);

        Click(w, "cmdOk");
        shell->choose("mnuMonthly");
        auto* monthly = qobject_cast<frmMonthly*>(shell->window("frmMonthly"));
        QVERIFY(monthly);
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(monthly->setupValues().EmployeeUIF, 2.0);
    }

    // Settings locked by another program while a window opens: the window works with the
    // installed defaults; saving while the lock holds is refused at once, nothing changed;
    // once it is gone, the save writes what the user changed and nothing else.
    void lockedSettingsAreNeverOverwrittenWithTheDefaults() {
        TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        const QString settings = dir.folder().settingsPath();
        QCOMPARE(ExecSql(settings, {"UPDATE Setup SET SkillLevy = 1.25, UIFLimit = 12000"}), QString());
        auto shell = StartShell(dir.folder());
        ModalCatcher catcher;
        HeldLock lock(settings);
        QVERIFY(lock.locked());
        shell->choose("mnuMonthly");
        auto* w = qobject_cast<frmMonthly*>(shell->window("frmMonthly"));
        QVERIFY(w);
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().text, QString("The settings database \"%1\" could not be read: database is locked. The "
                                              "installed defaults are used instead.")
                                          .arg(settings));
        QCOMPARE(w->setupValues().SkillLevy, 1.0);
        QCOMPARE(w->setupValues().UIFLimit, 14872.0);

        Click(w, "cmdSettings");
        Type(w, "numEmpEUIF", "2.5");
        Click(w, "cmdSetupOK");
        QCOMPARE(catcher.count(), 2);
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY2(catcher.last().text.endsWith("database is locked. Another program is using it, so nothing was saved: "
                                              "save the settings again in a moment."),
                 qPrintable(catcher.last().text));
        lock.release();
        QCOMPARE(QueryValue(settings, "SELECT EmployeeUIF FROM Setup").toDouble(), 1.0);

        Click(w, "cmdSettings");
        Click(w, "cmdSetupOK");
        QCOMPARE(catcher.count(), 2);
        SetupValues stored;
        QVERIFY(ReadSetup(settings, SetupFields::All, stored));
        SetupValues expected = InstalledSetup();
        expected.EmployeeUIF = 2.5;
        expected.SkillLevy = 1.25;
        expected.UIFLimit = 12000;
        QCOMPARE(stored, expected);
        // The window now works with the stored record.
        QCOMPARE(w->setupValues().SkillLevy, 1.25);
        QCOMPARE(w->setupValues().UIFLimit, 12000.0);
        QCOMPARE(Shows(w, "numUIFLimit"), QString("12000"));
    }

    // A print database that cannot be used is kept aside, a pristine one takes the print,
    // the message names both, and the preview opens; the next print says nothing.
    void aPrintDatabaseThatCannotBeUsedGivesWay_data() {
        QTest::addColumn<QStringList>("sql");  // run on it; empty: spoilt as `spoil` says
        QTest::addColumn<int>("spoil");
        QTest::addColumn<QString>("reason");
        const int none = -1;
        QTest::newRow("not a database") << QStringList() << none << "file is not a database.";
        QTest::newRow("cut to half") << QStringList() << int(Spoil::CutShort) << "it is cut short";
        QTest::newRow("its table dropped") << QStringList{"DROP TABLE IRP5Mon"} << none << "no table \"IRP5Mon\".";
        QTest::newRow("a later version that lacks a field")
            << QStringList{"ALTER TABLE IRP5Mon DROP COLUMN SalNum", "PRAGMA user_version = 99"} << none
            << "the table \"IRP5Mon\" has no field \"SalNum\".";
        QTest::newRow("a folder in its place") << QStringList() << int(Spoil::Folder) << "it is a folder, not a file.";
    }
    void aPrintDatabaseThatCannotBeUsedGivesWay() {
        QFETCH(QStringList, sql);
        QFETCH(int, spoil);
        QFETCH(QString, reason);
        TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        const QString crysprin = dir.folder().crysprinPath();
        if (!sql.isEmpty()) {
            QCOMPARE(ExecSql(crysprin, sql), QString());
        } else if (spoil >= 0) {
            QCOMPARE(SpoilFile(crysprin, Spoil(spoil), QFileInfo(crysprin).size() / 2), QString());
        } else {
            QFile file(crysprin);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("garbage");
        }
        const QByteArray damaged = FileBytes(crysprin);

        auto shell = StartShell(dir.folder());
        ModalCatcher catcher;
        shell->choose("mnuMonthly");
        ChildWindow* w = shell->window("frmMonthly");
        QVERIFY(w);
        for (int print = 0; print < 2; ++print) {
            Type(w, "silgEdit10", "20000");
            Click(w, "cmdPrint");
            Click(w, "cmdVR");
            QVERIFY(shell->report.lastPreview());
            shell->report.lastPreview()->close();
            QCOMPARE(ReadPrintRow(crysprin, "IRP5Mon").value("SalNum").toDouble(), 20000.0);
        }
        QCOMPARE(catcher.count(), 1);
        QCOMPARE(catcher.last().icon, QMessageBox::Information);
        const QString text = catcher.last().text;
        QVERIFY2(text.startsWith(QString("The print database \"%1\" could not be used: ").arg(crysprin)), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(text.endsWith(QString(" It is kept as \"%1.damaged\", and a new one made from the installed \"%2\" takes "
                                       "the print in its place.")
                                   .arg(crysprin, dir.folder().defaultCrysprinPath())),
                 qPrintable(text));
        QCOMPARE(FileBytes(crysprin + ".damaged"), damaged);
    }

    // No data folder can be made: one message at start names it and why; the windows
    // calculate with the installed defaults; a save and a print name that folder; nothing
    // half-made is left.
    void noDataFolderIsToldOnceAtStart_data() {
        QTest::addColumn<int>("home");
        QTest::addColumn<QString>("why");
        QTest::newRow("no home") << 0 << "there is no data folder: neither XDG_DATA_HOME nor HOME names a folder.";
        QTest::newRow("a home the user may not write") << 1 << "could not be made: Permission denied.";
        QTest::newRow("the disk full") << 2 << "could not be filled: Crysprin.db could not be copied into it";
    }
    void noDataFolderIsToldOnceAtStart() {
        QFETCH(int, home);
        QFETCH(QString, why);
        TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        QVERIFY(QFile(dir.path() + "/" + kInstalledMark).open(QIODevice::WriteOnly));
        const UsersHome users;
        QVERIFY(users.home.isValid());
        const QByteArray savedHome = qgetenv("HOME");
        ProgramFolder folder(dir.path());
        {
            std::optional<AsOtherUser> user;
            if (home == 1) {
                user.emplace();
                if (!user->ok()) QSKIP(qPrintable(user->error()));
            }
            if (home == 0) {
                qunsetenv("XDG_DATA_HOME");
                qunsetenv("HOME");
            }
            std::optional<FileSizeLimit> full;
            if (home == 2) full.emplace(QFileInfo(dir.folder().defaultSettingsPath()).size() + 1);
            folder = ProgramFolder::Locate(dir.path());
        }
        qputenv("HOME", savedHome);
        QVERIFY(!QFileInfo::exists(users.userDir));
        QVERIFY(QDir(users.home.path()).isEmpty());

        ModalCatcher catcher;
        auto shell = StartShell(folder);
        QVERIFY(catcher.waitForCount(1));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QVERIFY2(catcher.last().text.contains(why, Qt::CaseInsensitive), qPrintable(catcher.last().text));
        if (home != 0) QVERIFY2(catcher.last().text.contains(users.userDir), qPrintable(catcher.last().text));
        QVERIFY2(catcher.last().text.endsWith(" Settings and printouts cannot be kept in this run; the calculations still "
                                              "work, with the installed default settings."),
                 qPrintable(catcher.last().text));

        shell->choose("mnuMonthly");
        ChildWindow* w = shell->window("frmMonthly");
        QVERIFY(w);
        QCOMPARE(catcher.count(), 1);
        Type(w, "silgEdit10", "20000");
        Click(w, "cmdCalculate");
        QCOMPARE(Shows(w, "numMAns1"), QString("148.72"));
        Click(w, "cmdSettings");
        Click(w, "cmdSetupOK");
        Click(w, "cmdPrint");
        Click(w, "cmdVR");
        QVERIFY(catcher.waitForCount(3));
        QVERIFY(!shell->report.lastPreview());
        for (const char* file : {"Settings.db", "Crysprin.db"}) {
            const QString told = catcher.all()[file[0] == 'S' ? 1 : 2].text;
            QVERIFY2(told.contains(why), qPrintable(told));
            if (home != 0) QVERIFY2(told.contains(users.userDir + "/" + file), qPrintable(told));
        }
        QVERIFY(!QFileInfo::exists(users.userDir));
    }
};

QTEST_MAIN(TestUserData)
#include "tst_userdata.moc"

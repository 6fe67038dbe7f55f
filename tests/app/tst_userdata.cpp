// The users' data. The program installed by another user, its program folder not
// writable by the one who runs it: the user prints, saves a setting and keeps the about
// box closed as anywhere else, all of it in the user's own data folder, which no one else
// may read, while the installed files stay as they were; a data folder of an earlier
// version is brought up to the installed databases. Damaged settings give way to the
// installed defaults and are kept aside when the settings are saved.

#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/shellfixture.h"
#include "store/storetesthelp.h"
#include "app/startuppreference.h"
#include "periodic/frmmonthly.h"
#include "report/reportpreview.h"
#include "store/settings.h"
#include "support/installedsetup.h"
#include "support/modalcatcher.h"
#include "support/otheruser.h"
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

    void readOnlyProgramFolderWritesInTheUsersFolder() {
        TempProgramFolder dir;
        QVERIFY2(dir.isValid(), qPrintable(dir.error()));
        const UsersHome users;
        QVERIFY(users.home.isValid());
        const QString& userDir = users.userDir;
        const QByteArray installedSettings = FileBytes(dir.folder().settingsPath());
        const QByteArray installedCrysprin = FileBytes(dir.folder().crysprinPath());
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        {
            AsOtherUser user({users.home.path()});
            if (!user.ok()) QSKIP(qPrintable(user.error()));
            QVERIFY(!QFileInfo(dir.path()).isWritable());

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
        QCOMPARE(FileBytes(dir.folder().settingsPath()), installedSettings);
        QCOMPARE(FileBytes(dir.folder().crysprinPath()), installedCrysprin);
        QVERIFY(!QFileInfo::exists(dir.folder().file("Gravon2014.ini")));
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
        QVERIFY2(catcher.last().text.startsWith(QString("The settings database \"%1\" was damaged: ").arg(settings)),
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
            const StoreResult saved = SaveSetup(dir.folder(), SetupFields::Periodic, InstalledSetup());
            QVERIFY2(saved && !saved.message.isEmpty(), qPrintable(saved.message));
        }
        QCOMPARE(FileBytes(settings + ".damaged"), first);
        QCOMPARE(FileBytes(settings + ".damaged-2"), second);
        SetupValues read;
        QVERIFY(ReadSetup(settings, SetupFields::All, read));
        QCOMPARE(read, InstalledSetup());
    }
};

QTEST_MAIN(TestUserData)
#include "tst_userdata.moc"
